/*
 * Reads a line record of seven player slots, each stored byte minus one, so a zero byte gives -1;
 * the record spans eight bytes, the eighth unread. getSlot answers -1 outside the slots.
 */
#include "model/lineinfo.h"

#include "model/rom.h"

namespace {
const int slotCount = 7;
const int recordSize = 8;
} // namespace

LineInfo::LineInfo() = default;

int LineInfo::read(Rom *rom, qint64 pos)
{
    playerIndexes.clear();
    for (int k = 0; k < slotCount; ++k)
        playerIndexes.push_back(rom->getByte(pos + k) - 1);
    return recordSize;
}

int LineInfo::getSlot(int i) const
{
    if (i < 0 || i >= int(playerIndexes.size()))
        return -1;
    return playerIndexes[i];
}

void LineInfo::setSlot(int i, int v)
{
    // Slot 0 (the goalie) is never replaced.
    if (i < 1 || i >= int(playerIndexes.size()))
        return;
    playerIndexes[i] = v;
}
