#ifndef DORL_TESTS_ROMBUILDER_H
#define DORL_TESTS_ROMBUILDER_H

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

// One player record as the builder writes it.
struct PlayerSpec
{
    QByteArray name;
    int jersey = 0x00;                // the raw BCD byte, 0x27 for number 27
    std::array<int, 14> attributes{}; // nibbles, in record order
};

// One team as the builder lays it out: record, roster, lines and names.
struct TeamSpec
{
    QByteArray city;
    QByteArray abbreviation;
    int rating = 50;
    std::array<int, 6> strengths{}; // offense, defense, PP, PK, home, away
    std::array<int, 4> goalieNibbles{};
    int forwardNibble = 0;
    std::vector<PlayerSpec> players;         // goalies, forwards, defensemen, in roster order
    std::array<std::array<int, 7>, 8> lines; // player index per slot, -1 for empty
    int nameBlockGap = 0;                    // bytes between terminator and name block
    int pictureEntries = -1;                 // entries of its picture table; -1: one per player

    TeamSpec();
};

// Builds small synthetic cartridge images laid out as the game's data is.
class RomBuilder
{
public:
    static const int cartridgeSize = 0x100000;
    static const int teamArea = 0x20000;
    static const int ratingTable = 0xFE000;
    static const int pictureList = 0xF0000;
    static const int pictureTables = 0xF1000;

    explicit RomBuilder(int size = cartridgeSize);

    RomBuilder &byte(int offset, int value);
    RomBuilder &word(int offset, int value);
    RomBuilder &longValue(int offset, quint32 value);
    RomBuilder &bytes(int offset, const QByteArray &bytes);
    // Writes text and pads it with fill up to length bytes.
    RomBuilder &fixedText(int offset, const QByteArray &text, int length, char fill = ' ');
    // Writes a counted text (length word counting itself, text, even padding);
    // returns the number of bytes written.
    int countedText(int offset, const QByteArray &text);
    RomBuilder &romName(const QByteArray &name);
    // Lays the next teams() out from address instead of teamArea.
    RomBuilder &placeTeamsAt(int address);

    // Pointer table at 0x30E, rating table, team records, and one picture
    // table per team behind the pointer at 0xFAE2C.
    RomBuilder &teams(const std::vector<TeamSpec> &teams);
    RomBuilder &selectableCounts(int regularSeason, int playoffs);
    RomBuilder &regularSeasonBytes(int a, int b, int c, int d);
    RomBuilder &playoffBytes(int count, int countLess1, int countLess1Copy);

    QByteArray image() const;
    // Writes the image to path and returns path.
    QString writeTo(const QString &path) const;
    int teamAddress(int team) const;
    int pictureTableAddress(int team) const;

    // A team of invented players with full lines.
    static TeamSpec team(const QByteArray &city, const QByteArray &abbreviation, int goalies,
                         int forwards, int defensemen, int firstSerial = 0);
    // The 1 MiB image of 28 teams that demos, benchmarks and end-to-end tests use.
    static RomBuilder demo();

private:
    int writeTeam(int address, const TeamSpec &team);
    int writePlayer(int address, const PlayerSpec &player);
    int writePictureTable(int address, int team, const TeamSpec &spec);

    QByteArray data;
    int teamStart = teamArea;
    std::vector<int> teamAddresses;
    std::vector<int> pictureTableAddresses;
};

#endif
