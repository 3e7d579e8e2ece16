/*
 * Holds one decoded player record: its offset and byte span in the image, its name, number and
 * fourteen nibble attributes, plus the position and picture value that the owning team fills in.
 */
#ifndef DORL_PLAYERINFO_H
#define DORL_PLAYERINFO_H

#include <QString>

#include <vector>

class Rom;

// One player record of a team's player list.
class PlayerInfo
{
public:
    PlayerInfo();
    PlayerInfo(const PlayerInfo &other) = default;
    PlayerInfo &operator=(const PlayerInfo &other) = default;

    int read(Rom *rom, qint64 pos);
    int getAttribute(int i) const;

    int address;
    int size;
    QString position;
    QString name;
    int number;
    std::vector<unsigned char> attributes;
    int card;
};

#endif
