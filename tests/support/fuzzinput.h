#ifndef DORL_TESTS_FUZZINPUT_H
#define DORL_TESTS_FUZZINPUT_H

#include <QByteArray>

// How a fuzz input stands for a cartridge image, shared by fuzz_rom and the
// replay of its inputs. The model reads some places at fixed offsets high in
// the cartridge (selectable counts, picture and rating pointers), so a plain
// input as long as the fuzzer can afford would never reach them: the input is
// cut into parts that land on a few windows of the image instead, the low
// 64 KiB first.

// The image an input stands for: its parts laid over the windows in order,
// the bytes between them 0. The image ends where the input does, so a short
// input is an image of its own bytes.
QByteArray imageFromFuzzInput(const QByteArray &input);

// The input that stands for image: the bytes of every window, in order, a
// byte past the image's end as 0.
QByteArray fuzzInputFromImage(const QByteArray &image);

// The length of an input that fills every window.
int fuzzInputSize();

#endif
