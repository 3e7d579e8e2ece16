/*
 * Decodes one player record: a counted name, a byte whose two nibbles give the number as tens and
 * units, then seven bytes split into fourteen attribute nibbles. read returns the record's byte
 * span, so callers step to the next record by it.
 */
#include "model/playerinfo.h"

#include "model/rom.h"

#include <QDebug>

PlayerInfo::PlayerInfo() : address(0), size(0), number(0), card(0) {}

int PlayerInfo::read(Rom *rom, qint64 pos)
{
    // The record's 32-bit offset, as the image's own pointers hold offsets.
    address = int(quint32(pos));
    const int length = rom->readCountedString(name, pos);
    const qint64 q = pos + length;
    number = 10 * rom->getHighNibble(q) + rom->getLowNibble(q);
    attributes.clear();
    for (int k = 0; k < 7; ++k) {
        attributes.push_back(rom->getHighNibble(q + 1 + k));
        attributes.push_back(rom->getLowNibble(q + 1 + k));
    }
    // The stored length word counts itself and the name, so the number byte and seven attribute
    // bytes add 8: a length word of 10 gives an 18-byte record.
    size = length + 8;

    QDebug trace = qDebug();
    trace << pos << position << name << number << uint(size);
    for (unsigned char attribute : attributes)
        trace << int(attribute);
    return size;
}

int PlayerInfo::getAttribute(int i) const
{
    if (i < 0 || i >= int(attributes.size()))
        return 0;
    return attributes[i];
}
