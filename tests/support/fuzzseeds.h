#ifndef DORL_TESTS_FUZZSEEDS_H
#define DORL_TESTS_FUZZSEEDS_H

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// The fuzzer's starting inputs, by file name, as fuzz inputs (fuzzinput.h):
// whole cartridges with valid and nearly valid teams, their picture tables,
// ratings and selectable counts, and the hostile shapes, which fill only the
// low end of the image. make_fuzz_seeds writes them; the regression replay
// loads them.
std::vector<std::pair<QString, QByteArray>> fuzzSeeds();

#endif
