/*
 * Builds synthetic cartridge images in a byte array, writing big-endian words and longs, counted
 * texts, team records, rosters and per-team picture tables at fixed addresses. teams() drives the
 * layout: for each TeamSpec it writes a pointer-table entry, a rating byte, the record through
 * writeTeam and writePlayer, and a picture table through writePictureTable. It also records the
 * addresses for teamAddress and pictureTableAddress. team() invents a roster with every line
 * filled, and demo() joins 28 such teams into one image. A write past the end grows the array with
 * zeros, so any offset can be written.
 */
#include "support/rombuilder.h"

#include "support/imagefiles.h"

namespace {

const int teamPointerTable = 0x30E;
const int ratingTablePointer = 0xFE17C;
const int picturePointer = 0xFAE2C;
const int playerListOffset = 0x92;

int bcd(int number)
{
    // Valid for 0 to 99: bcd(27) is 2*16 + 7 = 0x27.
    return (number / 10) * 16 + number % 10;
}

QByteArray inventedName(int serial)
{
    static const char *firsts[] = {"Alex", "Ben",  "Carl", "Dan",  "Erik", "Frank", "Gord",
                                   "Hank", "Ivan", "Jon",  "Kurt", "Leo",  "Matt",  "Nils",
                                   "Owen", "Pete", "Rick", "Sam",  "Tom",  "Vic"};
    static const char *stems[] = {"Bar", "Kel", "Mor", "Tan", "Vil", "Hol",
                                  "Dre", "Sko", "Pel", "Rud", "Gar", "Lun"};
    static const char *endings[] = {"ick", "sen", "ov",  "ley",  "berg", "ton",
                                    "ard", "ine", "ski", "well", "ault", "mark"};
    // Unique for the first 720 serials: the surname repeats every 144, and
    // the first name, stepping by 7, every 20.
    return QByteArray(firsts[(serial * 7) % 20]) + ' ' + stems[serial % 12]
           + endings[(serial / 12) % 12];
}

} // namespace

TeamSpec::TeamSpec()
{
    // -1 marks an empty slot; writeTeam adds 1 to each slot, so an empty slot is written as byte
    // 0.
    for (auto &line : lines)
        line.fill(-1);
}

RomBuilder::RomBuilder(int size) : data(size, '\0') {}

RomBuilder &RomBuilder::byte(int offset, int value)
{
    // With a size of 16, byte(20, …) appends 5 zeros and leaves the size at 21.
    if (offset >= data.size())
        data.append(QByteArray(offset + 1 - data.size(), '\0'));
    // Only the low byte is kept, which is why word() can pass value >> 8 unmasked.
    data[offset] = char(value & 0xFF);
    return *this;
}

RomBuilder &RomBuilder::word(int offset, int value)
{
    // Big-endian: word(o, 0x1234) writes 0x12 at o and 0x34 at o+1.
    return byte(offset, value >> 8).byte(offset + 1, value);
}

RomBuilder &RomBuilder::longValue(int offset, quint32 value)
{
    // longValue(o, 0x00F10000) writes the word 0x00F1 and then the word 0x0000.
    return word(offset, int(value >> 16)).word(offset + 2, int(value & 0xFFFF));
}

RomBuilder &RomBuilder::bytes(int offset, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        byte(offset + i, quint8(bytes.at(i)));
    return *this;
}

RomBuilder &RomBuilder::fixedText(int offset, const QByteArray &text, int length, char fill)
{
    // With truncation on, longer text is cut, so exactly length bytes are written.
    return bytes(offset, text.leftJustified(length, fill, true));
}

int RomBuilder::countedText(int offset, const QByteArray &text)
{
    // "Anaheim" has 7 bytes, so it is padded to 8; the length word is 10, and 10 is returned.
    const int padded = text.size() + text.size() % 2;
    word(offset, 2 + padded);
    bytes(offset + 2, text.leftJustified(padded, '\0'));
    return 2 + padded;
}

RomBuilder &RomBuilder::romName(const QByteArray &name)
{
    return fixedText(0x150, name, 48);
}

RomBuilder &RomBuilder::placeTeamsAt(int address)
{
    // Affects only later calls of teams().
    teamStart = address;
    return *this;
}

RomBuilder &RomBuilder::teams(const std::vector<TeamSpec> &teams)
{
    // Clearing lets a later teams() call replace the recorded addresses instead of appending to
    // them.
    teamAddresses.clear();
    pictureTableAddresses.clear();
    longValue(ratingTablePointer, ratingTable);
    longValue(picturePointer, pictureList);
    int address = teamStart;
    int table = pictureTables;
    // Records are packed one after another from teamStart, and picture tables one after another
    // from pictureTables.
    for (int i = 0; i < int(teams.size()); ++i) {
        teamAddresses.push_back(address);
        longValue(teamPointerTable + 4 * i, address);
        byte(ratingTable + i, teams[i].rating);
        address = writeTeam(address, teams[i]);
        pictureTableAddresses.push_back(table);
        longValue(pictureList + 4 * i, table);
        table = writePictureTable(table, i, teams[i]);
    }
    // The entry after the last team points at the header, which has no signature.
    longValue(teamPointerTable + 4 * int(teams.size()), 0);
    return *this;
}

// Returns the even address behind the team's name block.
int RomBuilder::writeTeam(int address, const TeamSpec &team)
{
    // The player list starts playerListOffset bytes into the record; the word at offset 4, set
    // below, holds the name block's offset, also relative to the record.
    word(address, playerListOffset);
    byte(address + 7, 'R').byte(address + 9, 'L').byte(address + 11, 'P');
    for (int k = 0; k < 3; ++k)
        byte(address + 0x4C + k, team.strengths[2 * k] * 16 + team.strengths[2 * k + 1]);
    byte(address + 0x4F, team.forwardNibble * 16);
    byte(address + 0x50, team.goalieNibbles[0] * 16 + team.goalieNibbles[1]);
    byte(address + 0x51, team.goalieNibbles[2] * 16 + team.goalieNibbles[3]);
    for (int r = 0; r < 8; ++r)
        for (int k = 0; k < 7; ++k)
            byte(address + 0x52 + 8 * r + k, team.lines[r][k] + 1);

    int pos = address + playerListOffset;
    for (const PlayerSpec &player : team.players)
        pos = writePlayer(pos, player);
    word(pos, 0); // terminator: its name reads empty
    // nameBlockGap lets a test move the name block away from the terminator.
    const int nameBlock = pos + 2 + team.nameBlockGap;
    word(address + 4, nameBlock - address);

    // A city with an embedded '\0' is written whole, but the abbreviation is placed after only the
    // part before the '\0'. This is why the end address below is the later of the two blocks'
    // ends.
    const int cityLength =
        team.city.indexOf('\0') >= 0 ? team.city.indexOf('\0') : team.city.size();
    countedText(nameBlock, team.city);
    // The game finds the abbreviation behind the decoded city.
    const int abbreviation = nameBlock + 2 + cityLength + cityLength % 2;
    const int end = abbreviation + countedText(abbreviation, team.abbreviation);
    const int last = qMax(end, nameBlock + 2 + int(team.city.size()));
    // With nameBlock at N and city "Anaheim", the abbreviation "ANH" starts at N+10 and ends at
    // N+16, so the next record starts at N+18.
    return (last + 3) & ~1;
}

int RomBuilder::writePlayer(int address, const PlayerSpec &player)
{
    const int length = countedText(address, player.name);
    byte(address + length, player.jersey);
    for (int k = 0; k < 7; ++k)
        byte(address + length + 1 + k,
             player.attributes[2 * k] * 16 + player.attributes[2 * k + 1]);
    // Each record is the counted name, one jersey byte and seven attribute bytes.
    return address + length + 8;
}

int RomBuilder::writePictureTable(int address, int team, const TeamSpec &spec)
{
    // pictureEntries lets a test give a team fewer or more picture entries than it has players.
    const int entries = spec.pictureEntries < 0 ? int(spec.players.size()) : spec.pictureEntries;
    for (int e = 0; e < entries; ++e) {
        // Each entry holds a distinct value and its index: team 2's first entry is 0x00010201 with
        // word 0.
        longValue(address, 0x00010000u + quint32(team) * 0x100u + quint32(e) + 1);
        word(address + 4, e);
        address += 6;
    }
    // An all-zero six-byte entry ends the table, and the next team's table starts right behind it.
    longValue(address, 0);
    word(address + 4, 0);
    return address + 6;
}

RomBuilder &RomBuilder::selectableCounts(int regularSeason, int playoffs)
{
    regularSeasonBytes(regularSeason, regularSeason, regularSeason, regularSeason);
    // selectableCounts(26, 16) writes 26 to all four regular-season bytes and 16, 15, 15 to the
    // playoff bytes.
    return playoffBytes(playoffs, playoffs - 1, playoffs - 1);
}

RomBuilder &RomBuilder::regularSeasonBytes(int a, int b, int c, int d)
{
    return byte(0xF7923, a).byte(0xF7925, b).byte(0xF7935, c).byte(0xF7937, d);
}

RomBuilder &RomBuilder::playoffBytes(int count, int countLess1, int countLess1Copy)
{
    return byte(0xF79E5, count).byte(0x17D37, countLess1).byte(0x17D3D, countLess1Copy);
}

QByteArray RomBuilder::image() const
{
    return data;
}

QString RomBuilder::writeTo(const QString &path) const
{
    return writeFile(path, data);
}

int RomBuilder::teamAddress(int team) const
{
    // vector::at throws std::out_of_range for a team beyond those laid out by the last teams()
    // call.
    return teamAddresses.at(team);
}

int RomBuilder::pictureTableAddress(int team) const
{
    return pictureTableAddresses.at(team);
}

TeamSpec RomBuilder::team(const QByteArray &city, const QByteArray &abbreviation, int goalies,
                          int forwards, int defensemen, int firstSerial)
{
    int serial = firstSerial;
    TeamSpec spec;
    spec.city = city;
    spec.abbreviation = abbreviation;
    for (int g = 0; g < goalies; ++g)
        spec.goalieNibbles[g] = g + 1;
    spec.forwardNibble = forwards;
    const int count = goalies + forwards + defensemen;
    for (int k = 0; k < count; ++k, ++serial) {
        PlayerSpec player;
        player.name = inventedName(serial);
        // Numbers stay within 1 to 98: k = 3 gives 22, written as 0x22.
        player.jersey = bcd(1 + (k * 7) % 98);
        for (int a = 0; a < 14; ++a)
            player.attributes[a] = (serial * 5 + a * 3) % 16;
        player.attributes[7] = k % 2;
        spec.players.push_back(player);
    }
    auto pick = [](int first, int size, int k) { return size > 0 ? first + k % size : -1; };
    for (int r = 0; r < 8; ++r) {
        spec.lines[r][0] = pick(0, goalies, 0);
        spec.lines[r][1] = pick(goalies + forwards, defensemen, 2 * r);
        spec.lines[r][2] = pick(goalies + forwards, defensemen, 2 * r + 1);
        for (int k = 0; k < 4; ++k)
            spec.lines[r][3 + k] = pick(goalies, forwards, 3 * r + k);
    }
    return spec;
}

RomBuilder RomBuilder::demo()
{
    static const char *clubs[][2] = {
        {"Anaheim", "ANH"},       {"Boston", "BOS"},       {"Buffalo", "BUF"},
        {"Calgary", "CGY"},       {"Chicago", "CHI"},      {"Dallas", "DAL"},
        {"Detroit", "DET"},       {"Edmonton", "EDM"},     {"Florida", "FLA"},
        {"Hartford", "HFD"},      {"Los Angeles", "LA"},   {"Montreal", "MTL"},
        {"New Jersey", "NJ"},     {"NY Islanders", "NYI"}, {"NY Rangers", "NYR"},
        {"Ottawa", "OTT"},        {"Philadelphia", "PHI"}, {"Pittsburgh", "PIT"},
        {"Quebec", "QUE"},        {"San Jose", "SJ"},      {"St. Louis", "STL"},
        {"Tampa Bay", "TB"},      {"Toronto", "TOR"},      {"Vancouver", "VAN"},
        {"Washington", "WSH"},    {"Winnipeg", "WPG"},     {"All Stars East", "ASE"},
        {"All Stars West", "ASW"}};
    std::vector<TeamSpec> teams;
    int serial = 0;
    for (int i = 0; i < 28; ++i) {
        // Teams get 2–3 goalies, 12–14 forwards and 7–9 defensemen. The serial runs on across
        // teams, giving 656 players in all, below 720, so every name is distinct.
        TeamSpec spec =
            team(clubs[i][0], clubs[i][1], 2 + i % 2, 12 + i % 3, 7 + (i / 3) % 3, serial);
        serial += int(spec.players.size());
        // Ratings range from 40 to 94.
        spec.rating = 40 + (i * 17) % 55;
        spec.strengths = {i % 8, (i * 3) % 8, i % 3, (i + 1) % 3, (i + 2) % 3, i % 4};
        teams.push_back(spec);
    }
    RomBuilder builder;
    builder.romName("NHL HOCKEY DEMO LEAGUE").teams(teams).selectableCounts(26, 16);
    return builder;
}
