#ifndef DORL_ROM_H
#define DORL_ROM_H

#include <QByteArray>
#include <QString>

#include <ios>
#include <map>
#include <string>
#include <vector>

class TeamInfo;

// One loaded cartridge image and what is decoded from it.
class Rom
{
public:
    explicit Rom(const QString &fileName);
    ~Rom();
    Rom(const Rom &) = delete;
    Rom &operator=(const Rom &) = delete;

    bool isValid() const;
    bool isModified() const;
    // Why the last save failed, for the user.
    QString errorString() const;

    int getByte(int offset) const;
    int getHighNibble(int offset) const;
    int getLowNibble(int offset) const;
    int getWord(int offset) const;
    int getLong(int offset) const;

    void setByte(int offset, int value);
    void setHighNibble(int offset, int value);
    void setLowNibble(int offset, int value);
    void setWord(int offset, int value);
    void setLong(int offset, int value);

    QString getFixedString(int offset, int length) const;
    QString getCountedString(int offset) const;
    int readCountedString(QString &text, int offset) const;
    void setFixedString(int offset, const QString &text);
    void setRomName(QString name);

    bool save();
    bool saveAs(const QString &fileName);

    int loadTeams();
    int getNumTeams();

    int getSelectableTeamsRegularSeason();
    int getSelectableTeamsPlayoffs();
    void setSelectableTeamsRegularSeason(int n);
    void setSelectableTeamsPlayoffs(int n);

    void loadPlayerCards();
    int setLongAndWord(int position, int word, int value);
    int setPlayerPictures();

    QString romName;
    std::vector<TeamInfo *> teams;

private:
    int byteAt(qint64 offset) const;
    void putByte(qint64 offset, int value);
    QString textAt(qint64 offset, qint64 maxLength) const;
    bool contains(qint64 offset, int length) const;
    void readPlayerCardsFile();
    void setTeamPictures(int team, int tablePointers);

    QByteArray data;
    QString fileName;
    bool valid;
    bool modified;
    int numTeams;
    int selectableTeamsRegularSeason;
    int selectableTeamsPlayoffs;
    std::map<QString, int> playerCards;
    QString saveError;
};

// The text of value, written through manipulator, as the trace lines show it.
std::string numberToString(quint32 value, std::ios_base &(*manipulator)(std::ios_base &));

#endif
