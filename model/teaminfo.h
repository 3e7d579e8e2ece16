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
    TeamInfo(Rom *rom, int address, int index);

    void save();
    LineInfo getLine(int i) const;
    PlayerInfo getPlayer(int i) const;
    void setPlayerCards(std::map<QString, int> &cards);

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
    int readRoster(int pos);
    void readPlayers(PlayerInfo &player, int &pos, const QString &position, int count);
    void checkNameBlock(int expected, int actual) const;
    void readNames(int nameBlock);
};

#endif
