#ifndef DORL_TESTS_FUZZSEEDS_H
#define DORL_TESTS_FUZZSEEDS_H

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// The fuzzer's starting inputs, by file name: valid and nearly valid team
// tables and the hostile shapes, each at most 64 KiB, so teams lie low in
// the image. make_fuzz_seeds writes them; the regression replay loads them.
std::vector<std::pair<QString, QByteArray>> fuzzSeeds();

#endif
