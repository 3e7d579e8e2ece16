#include "model/teaminfo.h"

#include "model/rom.h"
#include "model/rommessage.h"

#include <QDebug>

namespace {

const int ratingTablePointer = 0xFE17C;
const int strengthBytes = 0x4C;
const int forwardsByte = 0x4F;
const int goalieBytes = 0x50;
const int lineRecords = 0x52;
const int lineCount = 8;

// Offsets built from values in the image may wrap; wrapping keeps the
// arithmetic defined and lands outside the image, where bytes read as 0.
int offsetPlus(int base, int delta)
{
    return int(quint32(base) + quint32(delta));
}

} // namespace

TeamInfo::TeamInfo(Rom *rom, int address, int index)
    : rom(rom), address(address), index(index), rating(0), numForwards(0), numDefensemen(0),
      numGoalies(0), goalies{}, strengths{}
{
    rating = rom->getByte(offsetPlus(rom->getLong(ratingTablePointer), index));
    const int playerList = rom->getWord(address);
    const int nameBlock = address + rom->getWord(address + 4);

    for (int k = 0; k < 3; ++k) {
        strengths[2 * k] = rom->getHighNibble(address + strengthBytes + k);
        strengths[2 * k + 1] = rom->getLowNibble(address + strengthBytes + k);
    }
    numForwards = rom->getHighNibble(address + forwardsByte);
    for (int k = 0; k < 2; ++k) {
        goalies[2 * k] = rom->getHighNibble(address + goalieBytes + k);
        goalies[2 * k + 1] = rom->getLowNibble(address + goalieBytes + k);
    }
    for (int goalie : goalies)
        numGoalies += goalie != 0 ? 1 : 0;

    LineInfo line;
    int pos = address + lineRecords;
    for (int k = 0; k < lineCount; ++k) {
        pos += line.read(rom, pos);
        lines.push_back(line);
    }

    const int terminator = readRoster(address + playerList);
    checkNameBlock(terminator + 2, nameBlock);
    readNames(nameBlock);
    qDebug() << "TeamInfo::TeamInfo(..)" << "City:" << city << "Abbr:" << abbreviation << numForwards
             << numDefensemen << numGoalies;
}

// Reads goalies, forwards and defensemen; returns where the terminator record starts.
int TeamInfo::readRoster(int pos)
{
    PlayerInfo player;
    readPlayers(player, pos, QStringLiteral("G"), numGoalies);
    readPlayers(player, pos, QStringLiteral("F"), numForwards);
    for (;;) {
        const int start = pos;
        player.position = QStringLiteral("D");
        pos += player.read(rom, pos);
        if (player.name.isEmpty())
            return start;
        players.push_back(player);
        ++numDefensemen;
    }
}

void TeamInfo::readPlayers(PlayerInfo &player, int &pos, const QString &position, int count)
{
    for (int k = 0; k < count; ++k) {
        player.position = position;
        pos += player.read(rom, pos);
        players.push_back(player);
    }
}

void TeamInfo::checkNameBlock(int expected, int actual) const
{
    if (expected == actual)
        return;
    qDebug() << uint(expected) << uint(actual);
    showRomMessage(QMessageBox::Warning, QStringLiteral("DORL - ROM inconsistency"),
                   QStringLiteral("The number of Defensemen byte is not set correctly in this ROM.  "
                                  "Please open it in TULK and save it to fix the problem."));
}

void TeamInfo::readNames(int nameBlock)
{
    city = rom->getCountedString(nameBlock);
    const int n = city.size();
    // The abbreviation follows the decoded city, padded to an even length.
    abbreviation = rom->getCountedString(nameBlock + 2 + n + n % 2);
}

void TeamInfo::save()
{
    rom->setByte(offsetPlus(rom->getLong(ratingTablePointer), index), rating);
    for (int k = 0; k < 3; ++k) {
        rom->setHighNibble(address + strengthBytes + k, strengths[2 * k]);
        rom->setLowNibble(address + strengthBytes + k, strengths[2 * k + 1]);
    }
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

void TeamInfo::setPlayerCards(std::map<QString, int> &cards)
{
    for (PlayerInfo &player : players)
        player.card = cards[player.name];
}
