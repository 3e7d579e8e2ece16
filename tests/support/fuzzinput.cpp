#include "support/fuzzinput.h"

#include "support/rombuilder.h"

#include <algorithm>
#include <iterator>

namespace {

struct Window
{
    int offset;
    int length;
};

// In image order. The tables lie where the builder puts them, so that seeds
// gathered from builder images point the fuzzer at real table data.
const Window windows[] = {
    {0x0, 0x10000},                      // header, team pointer table, team records
    {0x17D30, 0x10},                     // playoff count less one, both copies
    {RomBuilder::pictureList, 0x400},    // a picture table pointer per team, 255 teams
    {RomBuilder::pictureTables, 0x1800}, // the picture tables
    {0xF7920, 0x18},                     // regular-season count, four copies
    {0xF79E0, 0x8},                      // playoff count
    {0xFAE2C, 4},                        // where the picture table pointers are
    {RomBuilder::ratingTable, 0x180},    // rating table, its pointer at 0xFE17C
};

} // namespace

QByteArray imageFromFuzzInput(const QByteArray &input)
{
    // Built in place: the fuzzer makes one image per run.
    const Window &last = windows[std::size(windows) - 1];
    QByteArray image;
    image.reserve(last.offset + last.length);
    qsizetype used = 0;
    for (const Window &window : windows) {
        if (used >= input.size())
            break;
        const qsizetype length = std::min<qsizetype>(window.length, input.size() - used);
        image.resize(window.offset, '\0');
        image.append(input.constData() + used, length);
        used += length;
    }
    return image;
}

QByteArray fuzzInputFromImage(const QByteArray &image)
{
    QByteArray input;
    for (const Window &window : windows)
        input += image.mid(window.offset, window.length).leftJustified(window.length, '\0');
    return input;
}

int fuzzInputSize()
{
    int size = 0;
    for (const Window &window : windows)
        size += window.length;
    return size;
}
