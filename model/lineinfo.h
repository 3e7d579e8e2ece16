#ifndef DORL_LINEINFO_H
#define DORL_LINEINFO_H

#include <QtGlobal>

#include <vector>

class Rom;

// One of a team's eight lines: seven slots holding player indexes, -1 when empty.
class LineInfo
{
public:
    LineInfo();

    int read(Rom *rom, qint64 pos);
    int getSlot(int i) const;
    void setSlot(int i, int v);

    std::vector<int> playerIndexes;
};

#endif
