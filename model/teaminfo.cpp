#include "model/teaminfo.h"

#include "model/rom.h"

#include <QDebug>

namespace {

const qint64 ratingTablePointer = 0xFE17C;
const int strengthBytes = 0x4C;
const int forwardsByte = 0x4F;
const int goalieBytes = 0x50;
const int lineRecords = 0x52;
const int lineCount = 8;
// A line slot is one byte, so no line can name a player past index 254.
const int maxPlayers = 255;

} // namespace

TeamInfo::TeamInfo(Rom *rom, int address, int index)
    : rom(rom), address(address), index(index), rating(0), numForwards(0), numDefensemen(0),
      numGoalies(0), goalies{}, strengths{}, nameBlock(0), expectedNameBlock(0), sameRecord(nullptr)
{
    readValues();
    const qint64 playerList = at(rom->getWord(at(0)));
    nameBlock = at(rom->getWord(at(4)));

    numForwards = rom->getHighNibble(at(forwardsByte));
    for (int k = 0; k < 2; ++k) {
        goalies[2 * k] = rom->getHighNibble(at(goalieBytes + k));
        goalies[2 * k + 1] = rom->getLowNibble(at(goalieBytes + k));
    }
    for (int goalie : goalies)
        numGoalies += goalie != 0 ? 1 : 0;

    LineInfo line;
    qint64 pos = at(lineRecords);
    for (int k = 0; k < lineCount; ++k) {
        pos += line.read(rom, pos);
        lines.push_back(line);
    }

    expectedNameBlock = readRoster(playerList) + 2;
    readNames();
    traceDecoded();
}

TeamInfo::TeamInfo(const TeamInfo &sameRecord, int index) : TeamInfo(sameRecord)
{
    this->index = index;
    this->sameRecord = &sameRecord;
    readValues();
    traceDecoded();
}

void TeamInfo::readValues()
{
    rating = rom->getByte(ratingOffset());
    for (int k = 0; k < 3; ++k) {
        strengths[2 * k] = rom->getHighNibble(at(strengthBytes + k));
        strengths[2 * k + 1] = rom->getLowNibble(at(strengthBytes + k));
    }
}

qint64 TeamInfo::at(qint64 offset) const
{
    return qint64(quint32(address)) + offset;
}

// The rating table exists only where its pointer lies wholly inside the
// image; -1 otherwise, which reads as 0 and is never written.
qint64 TeamInfo::ratingOffset() const
{
    if (!rom->contains(ratingTablePointer, 4))
        return -1;
    return qint64(quint32(rom->getLong(ratingTablePointer))) + index;
}

// Reads goalies, forwards and defensemen, at most maxPlayers in all; returns
// where the terminator record starts, or would start after the last one read.
qint64 TeamInfo::readRoster(qint64 pos)
{
    PlayerInfo player;
    readPlayers(player, pos, QStringLiteral("G"), numGoalies);
    readPlayers(player, pos, QStringLiteral("F"), numForwards);
    for (;;) {
        if (int(players.size()) == maxPlayers) {
            qDebug() << "TeamInfo::TeamInfo(..) stops the player list after" << maxPlayers
                     << "players";
            return pos;
        }
        const qint64 start = pos;
        player.position = QStringLiteral("D");
        pos += player.read(rom, pos);
        if (player.name.isEmpty())
            return start;
        players.push_back(player);
        ++numDefensemen;
    }
}

void TeamInfo::readPlayers(PlayerInfo &player, qint64 &pos, const QString &position, int count)
{
    for (int k = 0; k < count; ++k) {
        player.position = position;
        pos += player.read(rom, pos);
        players.push_back(player);
    }
}

bool TeamInfo::isConsistent() const
{
    return expectedNameBlock == nameBlock;
}

void TeamInfo::readNames()
{
    city = rom->getCountedString(nameBlock);
    const int n = city.size();
    // The abbreviation follows the decoded city, padded to an even length.
    abbreviation = rom->getCountedString(nameBlock + 2 + n + n % 2);
}

// Every team writes these lines, also one that shares another's decoding.
void TeamInfo::traceDecoded() const
{
    if (!isConsistent())
        qDebug() << expectedNameBlock << nameBlock;
    qDebug() << "TeamInfo::TeamInfo(..)"
             << "City:" << city << "Abbr:" << abbreviation << numForwards << numDefensemen
             << numGoalies;
}

// Writes only where the bytes lie inside the image: a rating table or a
// record outside it must neither grow the image nor land in the header.
bool TeamInfo::save()
{
    const qint64 ratingAt = ratingOffset();
    bool complete = rom->contains(ratingAt, 1);
    if (complete)
        rom->setByte(ratingAt, rating);
    for (int k = 0; k < 3; ++k) {
        const qint64 byte = at(strengthBytes + k);
        if (!rom->contains(byte, 1)) {
            complete = false;
            continue;
        }
        rom->setHighNibble(byte, strengths[2 * k]);
        rom->setLowNibble(byte, strengths[2 * k + 1]);
    }
    return complete;
}

LineInfo TeamInfo::getLine(int i) const
{
    if (i < 0 || i >= int(lines.size()))
        return LineInfo();
    return lines[i];
}

PlayerInfo TeamInfo::getPlayer(int i) const
{
    if (i < 0 || i >= int(players.size()))
        return PlayerInfo();
    return players[i];
}

// A team that shares another's decoding holds the same names, which the
// first team of the record has already looked up.
void TeamInfo::setPlayerCards(std::map<QString, int> &cards)
{
    if (sameRecord) {
        for (std::size_t k = 0; k < players.size(); ++k)
            players[k].card = sameRecord->players[k].card;
        return;
    }
    for (PlayerInfo &player : players)
        player.card = cards[player.name];
}
