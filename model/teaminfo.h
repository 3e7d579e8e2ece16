#ifndef DORL_TEAMINFO_H
#define DORL_TEAMINFO_H

#include "model/lineinfo.h"
#include "model/playerinfo.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

class Rom;

// One team as decoded from its team record.
class TeamInfo
{
public:
    // address holds the record's 32-bit offset; offsets from it are taken as unsigned.
    TeamInfo(Rom *rom, int address, int index);
    // Another table entry that names the record sameRecord decoded: it shares
    // that decoding and differs only in its index and the rating read for it.
    TeamInfo(const TeamInfo &sameRecord, int index);

    // Returns whether every byte lay inside the image and was written.
    bool save();
    // Reads the rating and the strengths from the image again.
    void readValues();
    LineInfo getLine(int i) const;
    PlayerInfo getPlayer(int i) const;
    void setPlayerCards(std::map<QString, int> &cards);
    // Whether the name block starts where the player list ends.
    bool isConsistent() const;

    Rom *rom;
    int address;
    int index;
    QString city;
    QString abbreviation;
    int rating;
    int numForwards;
    int numDefensemen;
    int numGoalies;
    std::array<int, 4> goalies;
    std::array<int, 6> strengths;
    std::vector<PlayerInfo> players;
    std::vector<LineInfo> lines;

private:
    qint64 at(qint64 offset) const;
    qint64 ratingOffset() const;
    qint64 readRoster(qint64 pos);
    void readPlayers(PlayerInfo &player, qint64 &pos, const QString &position, int count);
    void readNames();
    void traceDecoded() const;

    qint64 nameBlock;
    // Where the name block should start: 2 bytes into the terminator record.
    qint64 expectedNameBlock;
    const TeamInfo *sameRecord;
};

#endif
