#include "support/hostileimages.h"

#include "support/rombuilder.h"

#include <functional>
#include <map>

namespace {

const int teamPointerTable = 0x30E;
const int firstRecord = 0x1000;
const int playerListOffset = 0x92;
const int maxPlayers = 255;
const int maxLengthWord = 0xFFFF;
// 255 records this far apart end below the player lists, which every record
// reaches through its 16-bit player-list offset.
const int recordStride = 0x60;
const int playerLists = 0x8000;

// The signature and the counts of a record: two goalies and twelve forwards,
// the defensemen running on until an empty name. The name block sits inside
// the record, so the roster never ends where it should.
void writeRecord(RomBuilder &builder, int address, int playerList)
{
    builder.word(address, playerList - address).word(address + 4, 0x10);
    builder.byte(address + 7, 'R').byte(address + 9, 'L').byte(address + 11, 'P');
    builder.byte(address + 0x4F, 0xC0).word(address + 0x50, 0x1200);
    builder.countedText(address + 0x10, "Hostile");
    builder.countedText(address + 0x1A, "HST");
}

// Letters only, so that no NUL ends a name early; the last two tell records apart.
QByteArray letters(int length, int serial)
{
    QByteArray text(length, 'A');
    if (length >= 2) {
        text[length - 2] = char('A' + serial / 26 % 26);
        text[length - 1] = char('A' + serial % 26);
    }
    return text;
}

// A record whose name has length letters, with NUL-free jersey and attributes.
int writePlayer(RomBuilder &builder, int address, int lengthWord, int serial)
{
    builder.word(address, lengthWord);
    builder.bytes(address + 2, letters(lengthWord - 2, serial));
    builder.bytes(address + lengthWord, QByteArray(8, 'Z'));
    return address + lengthWord + 8;
}

int shortRoster(RomBuilder &builder, int pos, int end)
{
    for (int serial = 0; pos + 8 <= end; ++serial, pos += 8)
        builder.word(pos, 0).bytes(pos + 2, letters(6, serial));
    return pos;
}

int longRoster(RomBuilder &builder, int pos, int end)
{
    const int lengthWord = qBound(3, (end - pos) / maxPlayers - 8, maxLengthWord);
    for (int serial = 0; serial < maxPlayers && pos + lengthWord + 8 <= end; ++serial)
        pos = writePlayer(builder, pos, lengthWord, serial);
    return pos;
}

// Both bytes of every later length word are non-zero: nothing stops the
// first name before the terminator.
int runningRoster(RomBuilder &builder, int pos, int end)
{
    builder.word(pos, 1).bytes(pos + 2, QByteArray(7, 'Z'));
    pos += 9;
    int lengthWord = qBound(0x0101, (end - pos) / (maxPlayers - 1) - 8, maxLengthWord);
    if ((lengthWord & 0xFF) == 0)
        --lengthWord;
    for (int serial = 1; serial < maxPlayers && pos + lengthWord + 8 <= end; ++serial)
        pos = writePlayer(builder, pos, lengthWord, serial);
    return pos;
}

using ImageMaker = std::function<QByteArray(int size)>;

const std::map<QString, ImageMaker> &imageMakers()
{
    static const std::map<QString, ImageMaker> makers = {
        {"short-names", [](int size) { return oneRecordEverywhere(size, RosterNames::Short); }},
        {"long-names", [](int size) { return oneRecordEverywhere(size, RosterNames::Long); }},
        {"running-name", [](int size) { return oneRecordEverywhere(size, RosterNames::RunToEnd); }},
        {"rosters-apart", [](int size) { return rostersOneByteApart(size); }},
        {"rosters-apart-ff", [](int size) { return rostersOneByteApart(size, '\xFF'); }},
        {"one-roster", oneRosterUnderEveryRecord}};
    return makers;
}

} // namespace

QByteArray oneRecordEverywhere(int size, RosterNames names)
{
    RomBuilder builder(size);
    for (int entry = teamPointerTable; entry + 4 <= firstRecord; entry += 4)
        builder.longValue(entry, firstRecord);
    const int playerList = firstRecord + playerListOffset;
    writeRecord(builder, firstRecord, playerList);
    const int end = size - 2; // room for the terminator's length word, 0
    if (names == RosterNames::Short)
        shortRoster(builder, playerList, end);
    else if (names == RosterNames::Long)
        longRoster(builder, playerList, end);
    else
        runningRoster(builder, playerList, end);
    return builder.image().left(size);
}

QByteArray rostersOneByteApart(int size, char fill)
{
    RomBuilder builder(size);
    builder.bytes(playerLists, QByteArray(size - playerLists, fill));
    for (int i = 0; i < maxPlayers; ++i) {
        const int address = firstRecord + recordStride * i;
        builder.longValue(teamPointerTable + 4 * i, address);
        writeRecord(builder, address, playerLists + i);
    }
    return builder.image();
}

QByteArray oneRosterUnderEveryRecord(int size)
{
    RomBuilder builder(size);
    for (int i = 0; i < maxPlayers; ++i) {
        const int address = firstRecord + recordStride * i;
        builder.longValue(teamPointerTable + 4 * i, address);
        writeRecord(builder, address, playerLists);
    }
    runningRoster(builder, playerLists, size - 2);
    return builder.image().left(size);
}

QStringList hostileShapes()
{
    QStringList shapes;
    for (const auto &maker : imageMakers())
        shapes << maker.first;
    return shapes;
}

QByteArray hostileImage(const QString &shape, int size)
{
    const auto maker = imageMakers().find(shape);
    return maker == imageMakers().end() ? QByteArray() : maker->second(size);
}
