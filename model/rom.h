#ifndef DORL_ROM_H
#define DORL_ROM_H

#include <QByteArray>
#include <QString>

#include <ios>
#include <map>
#include <string>
#include <vector>

class PlayerInfo;
class QFile;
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
    // Why the last save failed, or why the file was too large to hold, for the user.
    QString errorString() const;

    // Offsets are 64-bit so that offsets computed from the image's 32-bit
    // pointers never overflow, whatever the image's size.
    int getByte(qint64 offset) const;
    int getHighNibble(qint64 offset) const;
    int getLowNibble(qint64 offset) const;
    int getWord(qint64 offset) const;
    int getLong(qint64 offset) const;

    void setByte(qint64 offset, int value);
    void setHighNibble(qint64 offset, int value);
    void setLowNibble(qint64 offset, int value);
    void setWord(qint64 offset, int value);
    void setLong(qint64 offset, int value);

    qint64 size() const;
    // Whether the length bytes from offset on all lie inside the image.
    bool contains(qint64 offset, qint64 length) const;

    QString getFixedString(qint64 offset, int length) const;
    QString getCountedString(qint64 offset) const;
    int readCountedString(QString &text, qint64 offset) const;
    void setFixedString(qint64 offset, const QString &text);
    void setRomName(QString name);

    bool save();
    bool saveAs(const QString &fileName);

    int loadTeams();
    int getNumTeams();

    int getSelectableTeamsRegularSeason();
    int getSelectableTeamsPlayoffs();
    // Each writes all copies of its count, or none where one lies beyond the
    // end of the image; returns whether it wrote them.
    bool setSelectableTeamsRegularSeason(int n);
    bool setSelectableTeamsPlayoffs(int n);

    void loadPlayerCards();
    int setLongAndWord(qint64 position, int word, int value);
    int setPlayerPictures();

    QString romName;
    std::vector<TeamInfo *> teams;

private:
    bool readImage(QFile &file);
    int byteAt(qint64 offset) const;
    void putByte(qint64 offset, int value);
    QString textAt(qint64 offset, qint64 maxLength) const;
    bool hasTeamSignature(quint32 address) const;
    TeamInfo *decodeTeam(quint32 address, int index, std::map<quint32, const TeamInfo *> &decoded);
    void readPlayerCardsFile();
    // One team's pass over its picture table.
    struct PictureRun
    {
        int team = 0;
        const TeamInfo *info = nullptr;
        qint64 position = 0;     // of the next entry
        std::map<int, int> held; // index -> value of its first entry before the pass
        int written = 0;
        bool outside = false; // its pointer, or a position it reached, lies beyond the image
    };

    bool hasPictureValues() const;
    int setEveryTeamsPictures(bool &skipped);
    PictureRun setTeamPictures(int team, qint64 tablePointers);
    std::map<int, int> heldPictures(qint64 table, int limit) const;
    void writeStarterPictures(PictureRun &run);
    void writeOtherPictures(PictureRun &run);
    bool pictureTableEnds(PictureRun &run) const;
    void writePicture(PictureRun &run, int index, bool starter);
    int pictureValue(const PlayerInfo &player, bool starter);

    QByteArray data;
    QString fileName;
    bool valid;
    bool modified;
    int numTeams;
    int selectableTeamsRegularSeason;
    int selectableTeamsPlayoffs;
    std::map<QString, int> playerCards;
    // The working folder in which PlayerCardsDefault.txt was looked for.
    QString playerCardsFolder;
    QString errorText;
};

// The text of value, written through manipulator, as the trace lines show it.
std::string numberToString(quint32 value, std::ios_base &(*manipulator)(std::ios_base &));

#endif
