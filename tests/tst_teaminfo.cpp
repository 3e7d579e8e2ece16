/*
 * Tests how a Rom walks its team table and how TeamInfo decodes and saves each team record. Each
 * test builds an image with RomBuilder and loads it through load, which writes it to a file and
 * captures the trace lines and answered message boxes of the Rom constructor, then inspects
 * Rom::teams. The table holds 4-byte record addresses from 0x30E on; a record counts only if its
 * signature bytes sit at offsets 7, 9 and 11, and the walk ends at the first entry that fails or
 * after 255 teams. Within a record, the word at 0 gives the roster start and the word at 4 the
 * name block, both relative to the record, and save touches only the rating and strength bytes,
 * skipping any beyond the image end.
 */
#include "model/rom.h"
#include "model/teaminfo.h"
#include "support/decodinginvariants.h"
#include "support/imagefiles.h"
#include "support/modalanswerer.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "support/tracecapture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// The box raised when a roster's end and its name block disagree, compared word for word.
const QString warningTitle = QStringLiteral("DORL - ROM inconsistency");
const QString warningText =
    QStringLiteral("The number of Defensemen byte is not set correctly in this ROM.  "
                   "Please open it in TULK and save it to fix the problem.");

// A Rom loaded from image, with the trace lines and boxes of its loading.
struct Loaded
{
    std::unique_ptr<Rom> rom;
    QStringList trace;
    QList<ModalAnswerer::Box> boxes;
};

// Answerer and capture exist before the Rom is built, so they see every box and trace line its
// constructor produces; warningsToAnswer sets how many boxes get Ok. The lines and boxes are
// copied out before both helpers go away.
Loaded load(const QByteArray &image, int warningsToAnswer = 0)
{
    const QString path = writeFile(TestEnvironment::path(QStringLiteral("teams.bin")), image);
    ModalAnswerer answerer;
    answerer.press(QMessageBox::Ok, warningsToAnswer);
    TraceCapture capture;
    Loaded loaded;
    loaded.rom = std::make_unique<Rom>(path);
    loaded.trace = capture.lines();
    loaded.boxes = answerer.boxes();
    return loaded;
}

// Big-endian 16-bit read, the layout of a record's roster and name-block offsets.
int wordAt(const QByteArray &image, int offset)
{
    return qFromBigEndian<quint16>(image.constData() + offset);
}

// Inverse of wordAt: word(8) gives the bytes 00 08.
QByteArray word(int value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(quint16(value), bytes.data());
    return bytes;
}

// Three teams with differing goalie, forward and defenseman counts, used wherever the walk needs
// more than one record.
std::vector<TeamSpec> threeTeams()
{
    return {RomBuilder::team("Boston", "BOS", 2, 3, 2, 0),
            RomBuilder::team("Anaheim", "ANH", 1, 2, 3, 10),
            RomBuilder::team("Ottawa", "OTT", 3, 1, 1, 20)};
}

// A header whose bytes 7, 9 and 11 hold the signature, so that every table
// entry reading 0 would point at a valid-looking record.
RomBuilder signatureInHeader(int size)
{
    // The word at 4 set to 2 puts the header record's name block at byte 2.
    RomBuilder builder(size);
    builder.byte(7, 'R').byte(9, 'L').byte(11, 'P').word(4, 2);
    return builder;
}

// The line the walk traces for each entry it examines, such as "Team 3 0X00000000".
QString teamsTrace(int team, const char *entry)
{
    return QStringLiteral("Team %1 %2").arg(team).arg(QLatin1String(entry));
}

// One letter per player in roster order, such as "GFD".
QString positionsOf(const TeamInfo &team)
{
    QString positions;
    for (const PlayerInfo &player : team.players)
        positions += player.position;
    return positions;
}

// A 2-byte word, the name padded to even length and 8 more bytes; a 3-byte name takes 2 + 4 + 8 =
// 14.
int recordSize(const PlayerSpec &player)
{
    return 2 + int(player.name.size() + player.name.size() % 2) + 8;
}

// Everything decoded from a team record, index and rating aside, as text.
QString decodedText(const TeamInfo &team)
{
    // The address goes through quint32 so that a high address prints unsigned.
    QStringList items = {QString::number(quint32(team.address)), team.city, team.abbreviation};
    for (int value : team.goalies)
        items << QString::number(value);
    for (int value : team.strengths)
        items << QString::number(value);
    items << QString::number(team.numForwards) << QString::number(team.numDefensemen)
          << QString::number(team.numGoalies);
    for (const LineInfo &line : team.lines) {
        for (int slot : line.playerIndexes)
            items << QString::number(slot);
    }
    for (const PlayerInfo &player : team.players) {
        items << QString::number(player.address) << QString::number(player.size) << player.position
              << player.name << QString::number(player.number) << QString::number(player.card);
        for (unsigned char attribute : player.attributes)
            items << QString::number(attribute);
    }
    return items.join(QLatin1Char('|'));
}

} // namespace

class TestTeamInfo : public QObject
{
    Q_OBJECT

private slots:
    void walkEndsAtFirstFailingEntry_data();
    void walkEndsAtFirstFailingEntry();
    void eachSignatureByteIsRequired_data();
    void eachSignatureByteIsRequired();
    void getNumTeamsDoesNotWalkAgain();
    void getNumTeamsWalksWhenTeamsWereNeverLoaded();
    void rosterFollowsCountNibbles_data();
    void rosterFollowsCountNibbles();
    void recordFieldsAreDecoded();
    void inconsistentNameBlockWarnsAndLoadingGoesOn_data();
    void inconsistentNameBlockWarnsAndLoadingGoesOn();
    void abbreviationFollowsDecodedCity_data();
    void abbreviationFollowsDecodedCity();
    void longPlayerNameIsCutAndTheRosterGoesOn();
    void outOfRangeRequestsGiveEmptyObjects_data();
    void outOfRangeRequestsGiveEmptyObjects();
    void saveWritesRatingAndStrengthsOnly_data();
    void saveWritesRatingAndStrengthsOnly();
    void saveReadsRatingTablePointerAfresh();
    void recordPartlyBeyondTheEndLoads_data();
    void recordPartlyBeyondTheEndLoads();
    void saveWritesOnlyInsideTheImage_data();
    void saveWritesOnlyInsideTheImage();
    void walkStopsAfter255Teams_data();
    void walkStopsAfter255Teams();
    void playerListStopsAfter255Players_data();
    void playerListStopsAfter255Players();
    void entriesOfOneRecordShareItsDecoding();
    void recordOffsetsNeverOverflow_data();
    void recordOffsetsNeverOverflow();
};

void TestTeamInfo::walkEndsAtFirstFailingEntry_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("teams");
    QTest::addColumn<QString>("lastTrace");

    // Entry 0 reads 0 and fails, yet it is traced, so the trace always holds one Team line more
    // than there are teams unless the 255-team stop ends the walk.
    QTest::addRow("first entry without signature")
        << RomBuilder().teams({}).image() << 0 << teamsTrace(0, "0X00000000");
    QTest::addRow("three teams") << RomBuilder().teams(threeTeams()).image() << 3
                                 << teamsTrace(3, "0X00000000");
    // The third entry equals the 1 MiB image size, one past the last byte, so the walk keeps two
    // teams.
    QTest::addRow("entry equal to the image size")
        << RomBuilder().teams(threeTeams()).longValue(0x30E + 8, 0x100000).image() << 2
        << teamsTrace(2, "0X00100000");
    // Both values lie far past the end and must fail rather than wrap or read as negative offsets.
    QTest::addRow("entry 0xFFFFFFFF")
        << RomBuilder().teams(threeTeams()).longValue(0x30E + 4, 0xFFFFFFFF).image() << 1
        << teamsTrace(1, "0XFFFFFFFF");
    QTest::addRow("entry 0x80000000")
        << RomBuilder().teams(threeTeams()).longValue(0x30E + 4, 0x80000000).image() << 1
        << teamsTrace(1, "0X80000000");
    // (0x400 - 0x30E) / 4 = 60 whole entries, all pointing at the header.
    QTest::addRow("table runs into the image end")
        << signatureInHeader(0x400).image() << 60 << teamsTrace(60, "0X00000000");
    // The first entry's four bytes end at 0x312, past the 0x310 end, so it fails although a read
    // of 0 would point at the header's signature.
    QTest::addRow("image ends inside the first entry")
        << signatureInHeader(0x310).image() << 0 << teamsTrace(0, "0X00000000");
}

void TestTeamInfo::walkEndsAtFirstFailingEntry()
{
    QFETCH(QByteArray, image);
    QFETCH(int, teams);
    QFETCH(QString, lastTrace);

    const Loaded loaded = load(image);
    Rom &rom = *loaded.rom;
    QCOMPARE(rom.getNumTeams(), teams);
    QCOMPARE(int(rom.teams.size()), teams);
    // Each team's index is its table position and its address the entry read through getLong.
    for (int i = 0; i < teams; ++i) {
        QCOMPARE(rom.teams[i]->index, i);
        QCOMPARE(rom.teams[i]->address, rom.getLong(0x30E + 4 * i));
    }
    const QStringList walked = loaded.trace.filter(QRegularExpression(QStringLiteral("^Team ")));
    QCOMPARE(walked.size(), teams + 1);
    QCOMPARE(walked.last(), lastTrace);
    QVERIFY(loaded.boxes.isEmpty());
}

void TestTeamInfo::eachSignatureByteIsRequired_data()
{
    QTest::addColumn<int>("signatureByte");
    QTest::addRow("R at +7") << 7;
    QTest::addRow("L at +9") << 9;
    QTest::addRow("P at +11") << 11;
}

void TestTeamInfo::eachSignatureByteIsRequired()
{
    QFETCH(int, signatureByte);
    RomBuilder builder;
    builder.teams(threeTeams());
    // Zeroing one signature byte of team 1 ends the walk there: one team kept, two entries traced.
    builder.byte(builder.teamAddress(1) + signatureByte, 0);

    const Loaded loaded = load(builder.image());
    QCOMPARE(loaded.rom->getNumTeams(), 1);
    QCOMPARE(loaded.trace.filter(QRegularExpression(QStringLiteral("^Team "))).size(), 2);
}

void TestTeamInfo::getNumTeamsDoesNotWalkAgain()
{
    const Loaded loaded = load(RomBuilder().teams(threeTeams()).image());
    // The capture starts after loading, so any line here would come from a second walk.
    TraceCapture capture;
    QCOMPARE(loaded.rom->getNumTeams(), 3);
    QCOMPARE(loaded.rom->getNumTeams(), 3);
    QVERIFY2(capture.lines().isEmpty(), qPrintable(capture.lines().join('\n')));
    QCOMPARE(int(loaded.rom->teams.size()), 3);
}

void TestTeamInfo::getNumTeamsWalksWhenTeamsWereNeverLoaded()
{
    // A missing file gives a Rom whose teams were never loaded: the first getNumTeams traces
    // "SHOULDN'T HAPPEN" and walks once, finding no team, and the next call neither traces nor
    // walks.
    Rom rom(TestEnvironment::path(QStringLiteral("missing.bin")));
    TraceCapture capture;
    QCOMPARE(rom.getNumTeams(), 0);
    QCOMPARE(capture.lines(), QStringList({"SHOULDN'T HAPPEN", teamsTrace(0, "0X00000000")}));
    capture.clear();
    QCOMPARE(rom.getNumTeams(), 0);
    QVERIFY(capture.lines().isEmpty());
}

void TestTeamInfo::rosterFollowsCountNibbles_data()
{
    QTest::addColumn<QList<int>>("goalieNibbles");
    QTest::addColumn<int>("forwards");
    QTest::addColumn<int>("defensemen");
    QTest::addColumn<QString>("positions");

    // Each nonzero goalie nibble adds one goalie wherever it stands, so 0, 3, 0, 1 gives two.
    QTest::addRow("goalie nibbles 0 3 0 1") << QList<int>{0, 3, 0, 1} << 2 << 2 << "GGFFDD";
    QTest::addRow("four goalies") << QList<int>{1, 2, 3, 4} << 1 << 1 << "GGGGFD";
    // Nibble 15 alone still means one goalie.
    QTest::addRow("only the last nibble") << QList<int>{0, 0, 0, 15} << 1 << 1 << "GFD";
    QTest::addRow("no goalies") << QList<int>{0, 0, 0, 0} << 2 << 1 << "FFD";
    QTest::addRow("zero forwards") << QList<int>{1, 2, 0, 0} << 0 << 3 << "GGDDD";
    QTest::addRow("zero defensemen") << QList<int>{1, 0, 0, 0} << 3 << 0 << "GFFF";
    QTest::addRow("fifteen forwards")
        << QList<int>{1, 0, 0, 0} << 15 << 1 << "G" + QString(15, 'F') + "D";
    QTest::addRow("empty roster") << QList<int>{0, 0, 0, 0} << 0 << 0 << "";
}

void TestTeamInfo::rosterFollowsCountNibbles()
{
    QFETCH(QList<int>, goalieNibbles);
    QFETCH(int, forwards);
    QFETCH(int, defensemen);
    QFETCH(QString, positions);

    // The goalie count the row expects: one per nonzero nibble.
    const int goalies = int(std::count_if(goalieNibbles.begin(), goalieNibbles.end(),
                                          [](int nibble) { return nibble != 0; }));
    TeamSpec spec = RomBuilder::team("Boston", "BOS", goalies, forwards, defensemen);
    // Replaces the nibbles RomBuilder::team chose with the row's pattern, keeping the same number
    // of nonzero ones.
    std::copy(goalieNibbles.begin(), goalieNibbles.end(), spec.goalieNibbles.begin());

    const Loaded loaded = load(RomBuilder().teams({spec}).image());
    QVERIFY(loaded.boxes.isEmpty());
    QCOMPARE(int(loaded.rom->teams.size()), 1);
    const TeamInfo &team = *loaded.rom->teams[0];
    QCOMPARE(QList<int>(team.goalies.begin(), team.goalies.end()), goalieNibbles);
    QCOMPARE(team.numGoalies, goalies);
    QCOMPARE(team.numForwards, forwards);
    QCOMPARE(team.numDefensemen, defensemen);
    QCOMPARE(positionsOf(team), positions);
    QCOMPARE(int(team.players.size()), int(spec.players.size()));
    for (int i = 0; i < int(spec.players.size()); ++i)
        QCOMPARE(team.players[i].name, QString::fromLatin1(spec.players[i].name));
    // The constructor traces city and abbreviation, then forwards, defensemen and goalies in that
    // order.
    QVERIFY(loaded.trace.contains(
        QStringLiteral("TeamInfo::TeamInfo(..) City: \"Boston\" Abbr: \"BOS\" %1 %2 %3")
            .arg(forwards)
            .arg(defensemen)
            .arg(goalies)));
}

void TestTeamInfo::recordFieldsAreDecoded()
{
    std::vector<TeamSpec> specs = threeTeams();
    specs[1].rating = 0xC8;
    specs[1].strengths = {1, 2, 3, 4, 5, 15};
    // Slots -1 and 254 must read back unchanged.
    specs[1].lines[7] = {0, 5, -1, 1, 2, 3, 254};
    const Loaded loaded = load(RomBuilder().teams(specs).image());

    const TeamInfo &team = *loaded.rom->teams[1];
    QCOMPARE(team.rating, 0xC8);
    QCOMPARE(std::vector<int>(team.strengths.begin(), team.strengths.end()),
             std::vector<int>({1, 2, 3, 4, 5, 15}));
    QCOMPARE(team.city, QStringLiteral("Anaheim"));
    QCOMPARE(team.abbreviation, QStringLiteral("ANH"));
    QCOMPARE(int(team.lines.size()), 8);
    for (int r = 0; r < 8; ++r) {
        for (int k = 0; k < 7; ++k)
            QCOMPARE(team.lines[r].getSlot(k), specs[1].lines[r][k]);
    }
    // Neighbouring teams keep their own ratings, so each reads its own rating entry.
    QCOMPARE(loaded.rom->teams[0]->rating, specs[0].rating);
    QCOMPARE(loaded.rom->teams[2]->rating, specs[2].rating);
}

void TestTeamInfo::inconsistentNameBlockWarnsAndLoadingGoesOn_data()
{
    QTest::addColumn<QList<int>>("gaps");
    QTest::addRow("consistent") << QList<int>{0, 0, 0};
    QTest::addRow("one team off") << QList<int>{0, 4, 0};
    QTest::addRow("every team off") << QList<int>{2, 6, 10};
}

void TestTeamInfo::inconsistentNameBlockWarnsAndLoadingGoesOn()
{
    QFETCH(QList<int>, gaps);
    std::vector<TeamSpec> specs = threeTeams();
    QStringList expectedTrace;
    RomBuilder builder;
    for (int i = 0; i < 3; ++i)
        specs[i].nameBlockGap = gaps[i];
    builder.teams(specs);
    for (int i = 0; i < 3; ++i) {
        // The name block sits at the record address plus the word at offset 4.
        const int nameBlock =
            builder.teamAddress(i) + wordAt(builder.image(), builder.teamAddress(i) + 4);
        if (gaps[i] != 0)
            expectedTrace << QStringLiteral("%1 %2").arg(nameBlock - gaps[i]).arg(nameBlock);
    }

    // One box per load, however many teams are off; each of them traces.
    const int warnings = expectedTrace.isEmpty() ? 0 : 1;
    const Loaded loaded = load(builder.image(), warnings);
    QCOMPARE(loaded.boxes.size(), warnings);
    for (const ModalAnswerer::Box &box : loaded.boxes) {
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, warningTitle);
        QCOMPARE(box.text, warningText);
    }
    // The filter keeps only lines of two numbers, the mismatch traces.
    QCOMPARE(loaded.trace.filter(QRegularExpression(QStringLiteral("^\\d+ \\d+$"))), expectedTrace);
    QCOMPARE(int(loaded.rom->teams.size()), 3);
    for (int i = 0; i < 3; ++i) {
        const TeamInfo &team = *loaded.rom->teams[i];
        QCOMPARE(int(team.players.size()), int(specs[i].players.size()));
        // City and abbreviation come from the name block itself, so they decode correctly although
        // the roster end disagrees.
        QCOMPARE(team.city, QString::fromLatin1(specs[i].city));
        QCOMPARE(team.abbreviation, QString::fromLatin1(specs[i].abbreviation));
    }
    QVERIFY(!loaded.rom->isModified());
}

void TestTeamInfo::abbreviationFollowsDecodedCity_data()
{
    QTest::addColumn<QByteArray>("nameBlock");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("abbreviation");

    // The abbreviation's block: word 6, then "BOS" and its NUL.
    const QByteArray bos("BOS\0", 4);
    // The length word before the city is not used; the city ends at a NUL or after 255 characters,
    // and the abbreviation block follows the city rounded up to even length: 6 characters put it
    // at 8, 7 at 10, 3 at 6, none at 2.
    QTest::addRow("six characters") << word(8) + "Boston" + word(6) + bos << "Boston"
                                    << "BOS";
    QTest::addRow("seven characters") << word(10) + QByteArray("Anaheim\0", 8) + word(6) + "ANH"
                                      << "Anaheim"
                                      << "ANH";
    QTest::addRow("empty city") << word(2) + word(6) + bos << ""
                                << "BOS";
    // Following word 10 would put the abbreviation at 10; decoding "Bos" puts it at 6, where BOS
    // lies, with the XXX block further on.
    QTest::addRow("NUL after three characters")
        << word(10) + QByteArray("Bos\0", 4) + word(6) + bos + word(6) + "XXX"
        << "Bos"
        << "BOS";
    // A length word of 0 still yields the whole city.
    QTest::addRow("city length word 0") << word(0) + "Boston" + word(6) + bos << "Boston"
                                        << "BOS";
    // Decoded as 255 characters, the city puts the abbreviation at 2 + 255 + 1.
    QByteArray longCity = word(1002) + QByteArray(1000, 'C');
    longCity.replace(2 + 255 + 1, 6, word(6) + bos);
    QTest::addRow("city of 1000 characters") << longCity << QString(255, 'C') << "BOS";
}

void TestTeamInfo::abbreviationFollowsDecodedCity()
{
    QFETCH(QByteArray, nameBlock);
    RomBuilder builder;
    builder.teams({RomBuilder::team("Boston", "BOS", 1, 1, 1)});
    const int address = builder.teamAddress(0);
    // Overwrites the name block in place; 16 trailing zero bytes give any string read past it a
    // NUL to stop on.
    builder.bytes(address + wordAt(builder.image(), address + 4), nameBlock + QByteArray(16, '\0'));

    const Loaded loaded = load(builder.image());
    QTEST(loaded.rom->teams[0]->city, "city");
    QTEST(loaded.rom->teams[0]->abbreviation, "abbreviation");
}

void TestTeamInfo::longPlayerNameIsCutAndTheRosterGoesOn()
{
    TeamSpec spec = RomBuilder::team("Boston", "BOS", 1, 1, 1);
    spec.players[1].name = QByteArray(1000, 'F');
    const Loaded loaded = load(RomBuilder().teams({spec}).image());

    QVERIFY(loaded.boxes.isEmpty()); // the name block is still where the roster ends
    const TeamInfo &team = *loaded.rom->teams[0];
    QCOMPARE(positionsOf(team), QStringLiteral("GFD"));
    // The name is cut to 255 characters, but size counts all 1000 stored bytes with the word and
    // the 8 trailing bytes, so the next player starts 1010 bytes on.
    QCOMPARE(team.players[1].name, QString(255, QLatin1Char('F')));
    QCOMPARE(team.players[1].size, 1002 + 8);
    QCOMPARE(team.players[2].address, team.players[1].address + 1002 + 8);
    QCOMPARE(team.players[2].name, QString::fromLatin1(spec.players[2].name));
}

void TestTeamInfo::outOfRangeRequestsGiveEmptyObjects_data()
{
    QTest::addColumn<bool>("line");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("empty");

    // Lines run from 0 to 7; 8 and any negative index, INT_MIN included, give an empty line.
    QTest::addRow("line 7") << true << 7 << false;
    QTest::addRow("line 8") << true << 8 << true;
    QTest::addRow("line -1") << true << -1 << true;
    QTest::addRow("line INT_MIN") << true << INT_MIN << true;
    // One goalie, three forwards and two defensemen make players 0 to 5.
    QTest::addRow("last player") << false << 5 << false;
    QTest::addRow("player at the count") << false << 6 << true;
    QTest::addRow("player -1") << false << -1 << true;
}

void TestTeamInfo::outOfRangeRequestsGiveEmptyObjects()
{
    QFETCH(bool, line);
    QFETCH(int, index);
    QFETCH(bool, empty);

    const Loaded loaded =
        load(RomBuilder().teams({RomBuilder::team("Boston", "BOS", 1, 3, 2)}).image());
    const TeamInfo &team = *loaded.rom->teams[0];
    if (line) {
        const LineInfo got = team.getLine(index);
        QCOMPARE(got.playerIndexes.empty(), empty);
        if (!empty)
            QCOMPARE(got.playerIndexes, team.lines[index].playerIndexes);
        // An empty line still answers getSlot with -1 for each of its seven slots.
        for (int k = 0; empty && k < 7; ++k)
            QCOMPARE(got.getSlot(k), -1);
    } else {
        const PlayerInfo got = team.getPlayer(index);
        QCOMPARE(got.name.isEmpty(), empty);
        QCOMPARE(got.position.isEmpty(), empty);
        QCOMPARE(got.attributes.empty(), empty);
        if (!empty)
            QCOMPARE(got.name, team.players[index].name);
    }
}

void TestTeamInfo::saveWritesRatingAndStrengthsOnly_data()
{
    QTest::addColumn<int>("rating");
    QTest::addColumn<QList<int>>("strengths");
    QTest::addColumn<int>("ratingByte");
    QTest::addColumn<QByteArray>("strengthBytes");

    // Strengths are packed two per byte from address + 0x4C, the first in the high nibble: 1 to 6
    // give 12 34 56.
    QTest::addRow("unchanged values")
        << 0x37 << QList<int>{1, 2, 3, 4, 5, 6} << 0x37 << QByteArray::fromHex("123456");
    QTest::addRow("new values") << 99 << QList<int>{15, 0, 7, 8, 0, 15} << 99
                                << QByteArray::fromHex("f0780f");
    // Only the low bits are stored: 256 gives rating 0, and 16, 17 and 31 give nibbles 0, 1 and
    // 15, so the bytes read 0F 10 F1.
    QTest::addRow("16 is nibble 0, 256 is byte 0")
        << 256 << QList<int>{16, 15, 17, 0, 31, 1} << 0 << QByteArray::fromHex("0f10f1");
    // -1 is stored as its low byte, 0xFF.
    QTest::addRow("rating -1") << -1 << QList<int>{0, 0, 0, 0, 0, 0} << 0xFF << QByteArray(3, '\0');
}

void TestTeamInfo::saveWritesRatingAndStrengthsOnly()
{
    QFETCH(int, rating);
    QFETCH(QList<int>, strengths);
    QFETCH(int, ratingByte);
    QFETCH(QByteArray, strengthBytes);

    std::vector<TeamSpec> specs = threeTeams();
    specs[1].rating = 0x37;
    specs[1].strengths = {1, 2, 3, 4, 5, 6};
    const Loaded loaded = load(RomBuilder().teams(specs).image());
    Rom &rom = *loaded.rom;
    // Snapshot before save; afterwards only the rating byte and the three strength bytes may
    // differ.
    QByteArray expected = imageOf(rom, QStringLiteral("before.bin"));

    TeamInfo &team = *rom.teams[1];
    team.rating = rating;
    std::copy(strengths.begin(), strengths.end(), team.strengths.begin());
    team.save();
    QVERIFY(rom.isModified());

    // Team 1's rating is byte 1 of the rating table.
    expected[RomBuilder::ratingTable + 1] = char(ratingByte);
    expected.replace(team.address + 0x4C, 3, strengthBytes);
    QCOMPARE(imageOf(rom, QStringLiteral("after.bin")), expected);
}

void TestTeamInfo::saveReadsRatingTablePointerAfresh()
{
    const Loaded loaded = load(RomBuilder().teams(threeTeams()).image());
    Rom &rom = *loaded.rom;
    // The long at 0xFE17C locates the rating table; changing it after loading must redirect the
    // next save, so save reads the pointer again.
    rom.setLong(0xFE17C, 0xFE100);
    rom.teams[2]->rating = 0x5A;
    rom.teams[2]->save();
    QCOMPARE(rom.getByte(0xFE100 + 2), 0x5A);
    QCOMPARE(rom.getByte(RomBuilder::ratingTable + 2), threeTeams()[2].rating);
}

void TestTeamInfo::recordPartlyBeyondTheEndLoads_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QStringList>("defensemen");

    // The last 12 bytes hold the record's start; everything from its
    // strengths on lies beyond the end.
    const int cut = 0x1000 - 12;
    // The next table entry, at 0x312, is left unset by this builder chain, and the loader must
    // still come through with a valid Rom.
    QTest::addRow("record cut after the signature") << RomBuilder(0x1000)
                                                           .longValue(0x30E, cut)
                                                           .word(cut + 4, 2)
                                                           .byte(cut + 7, 'R')
                                                           .byte(cut + 9, 'L')
                                                           .byte(cut + 11, 'P')
                                                           .image()
                                                    << QStringList();
    // A defenseman whose number and attributes lie beyond the end; the
    // terminator and the name block are wholly beyond it.
    QTest::addRow("roster runs off the end") << signatureInHeader(0x1000)
                                                    .word(0, 0xFFC)
                                                    .word(4, 0x100A)
                                                    .longValue(0x30E + 4, 0xFFFFFFFF)
                                                    .bytes(0xFFC, word(4) + "AB")
                                                    .image()
                                             << QStringList{"AB"};
}

void TestTeamInfo::recordPartlyBeyondTheEndLoads()
{
    QFETCH(QByteArray, image);
    QFETCH(QStringList, defensemen);

    const Loaded loaded = load(image);
    Rom &rom = *loaded.rom;
    QVERIFY(rom.isValid());
    QVERIFY(loaded.boxes.isEmpty());
    QVERIFY(!rom.teams.empty());
    const TeamInfo &team = *rom.teams[0];
    QStringList names;
    for (const PlayerInfo &player : team.players)
        names << player.name;
    QCOMPARE(names, defensemen);
    QCOMPARE(team.numDefensemen, int(defensemen.size()));
    QCOMPARE(int(team.lines.size()), 8);
    QCOMPARE(team.abbreviation, QString());
    QVERIFY(!rom.isModified());
    // Loading a record that runs off the end neither grows the image nor marks it modified.
    QCOMPARE(imageOf(rom, QStringLiteral("after.bin")).size(), image.size());
}

void TestTeamInfo::saveWritesOnlyInsideTheImage_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("team");
    QTest::addColumn<int>("ratingByte");    // where the rating lands; -1: nowhere
    QTest::addColumn<int>("strengthBytes"); // how many of the three are written

    RomBuilder builder;
    builder.teams(threeTeams());
    const QByteArray full = builder.image();
    // Each call copies builder, so every row differs from full only in the rating-table pointer.
    auto ratingTableAt = [&builder](quint32 table) {
        return RomBuilder(builder).longValue(0xFE17C, table).image();
    };
    // Team 1's rating lands at byte 1 of the table.
    QTest::addRow("rating table inside") << full << 1 << RomBuilder::ratingTable + 1 << 3;
    // Table 0xFFFFD plus team 2 gives 0xFFFFF, the last byte of the 1 MiB image.
    QTest::addRow("rating byte is the last one") << ratingTableAt(0xFFFFD) << 2 << 0xFFFFF << 3;
    // 0xFFFFE + 2 is 0x100000, one past the end: the rating is skipped, the strengths are still
    // written.
    QTest::addRow("rating byte just past the end") << ratingTableAt(0xFFFFE) << 2 << -1 << 3;
    QTest::addRow("rating table far past the end") << ratingTableAt(0x04000000) << 1 << -1 << 3;
    // 32-bit arithmetic would wrap this offset round to byte 1 of the header.
    QTest::addRow("rating offset past 4 GiB") << ratingTableAt(0xFFFFFFFF) << 2 << -1 << 3;
    // The pointer's first half reads 0x000F, the rest would read as 0.
    QTest::addRow("image ends inside the rating pointer") << full.left(0xFE17E) << 1 << -1 << 3;
    // The image stops long before the pointer, so no rating is written.
    QTest::addRow("image shorter than the rating pointer") << full.left(0x30000) << 2 << -1 << 3;
    // cut + 0x4C is 0xFFF, so only the first strength byte fits; the rating pointer at 0xFE17C
    // lies beyond this 4 KiB image.
    const int cut = 0x1000 - 0x4D;
    QTest::addRow("record cut after its first strength byte") << RomBuilder(0x1000)
                                                                     .longValue(0x30E, cut)
                                                                     .byte(cut + 7, 'R')
                                                                     .byte(cut + 9, 'L')
                                                                     .byte(cut + 11, 'P')
                                                                     .image()
                                                              << 0 << -1 << 1;
    // The record starts at 0xFF4, so its strengths would begin at 0x1040, all beyond the end.
    QTest::addRow("record cut before its strengths") << RomBuilder(0x1000)
                                                            .longValue(0x30E, 0xFF4)
                                                            .byte(0xFFB, 'R')
                                                            .byte(0xFFD, 'L')
                                                            .byte(0xFFF, 'P')
                                                            .image()
                                                     << 0 << -1 << 0;
}

// A team save writes only bytes inside the image; a write that it skips
// neither grows the image nor counts as a change.
void TestTeamInfo::saveWritesOnlyInsideTheImage()
{
    QFETCH(QByteArray, image);
    QFETCH(int, team);
    QFETCH(int, ratingByte);
    QFETCH(int, strengthBytes);

    const Loaded loaded = load(image);
    Rom &rom = *loaded.rom;
    QByteArray expected = imageOf(rom, QStringLiteral("before.bin"));
    TeamInfo &info = *rom.teams.at(team);
    info.rating = 0x5A;
    info.strengths = {1, 2, 3, 4, 5, 6};
    info.save();

    // The Rom counts as modified only when at least one byte was written.
    QCOMPARE(rom.isModified(), ratingByte >= 0 || strengthBytes > 0);
    if (ratingByte >= 0)
        expected[ratingByte] = char(0x5A);
    // The first strengthBytes bytes of 12 34 56 land at address + 0x4C; with 0 nothing is
    // replaced.
    expected.replace(info.address + 0x4C, strengthBytes,
                     QByteArray::fromHex("123456").left(strengthBytes));
    const QByteArray after = imageOf(rom, QStringLiteral("after.bin"));
    // A skipped write must not have grown the image.
    QCOMPARE(after.size(), expected.size());
    QVERIFY(after == expected);
}

void TestTeamInfo::walkStopsAfter255Teams_data()
{
    QTest::addColumn<int>("built");
    QTest::addColumn<int>("teams");
    QTest::addColumn<bool>("stopped");
    QTest::addRow("254 teams") << 254 << 254 << false;
    QTest::addRow("255 teams") << 255 << 255 << true;
    QTest::addRow("300 teams") << 300 << 255 << true;
}

// A selectable-team count is one byte: entry 255 is never examined.
void TestTeamInfo::walkStopsAfter255Teams()
{
    QFETCH(int, built);
    QFETCH(int, teams);
    QFETCH(bool, stopped);

    std::vector<TeamSpec> specs;
    // One goalie and one defenseman per team; the last argument varies with i.
    for (int i = 0; i < built; ++i)
        specs.push_back(RomBuilder::team("City", "CTY", 1, 0, 1, 2 * i));
    const Loaded loaded = load(RomBuilder().teams(specs).image());
    QCOMPARE(loaded.rom->getNumTeams(), teams);
    QCOMPARE(int(loaded.rom->teams.size()), teams);
    const QStringList walked = loaded.trace.filter(QRegularExpression(QStringLiteral("^Team ")));
    // At 255 teams the walk stops before examining entry 255, so no failing entry is traced and
    // the last line names team 254; below that, the failing entry adds one line.
    QCOMPARE(walked.size(), stopped ? teams : teams + 1);
    QVERIFY(walked.last().startsWith(QStringLiteral("Team %1 ").arg(stopped ? teams - 1 : teams)));
    QCOMPARE(loaded.trace.contains(QStringLiteral("Rom::loadTeams() stops after 255 teams")),
             stopped);
}

void TestTeamInfo::playerListStopsAfter255Players_data()
{
    QTest::addColumn<int>("defensemen");
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("consistent");
    // 2 + 12 + 300 gives 314 players, cut to 255, so the roster end falls short of the name block
    // and one box appears.
    QTest::addRow("300 defensemen") << 300 << 255 << true << false;
    // 2 + 12 + 241 is exactly 255: the stop is traced, but the terminator sits where the name
    // block is expected, so no box.
    QTest::addRow("255 players, then the terminator") << 241 << 255 << true << true;
    QTest::addRow("254 players") << 240 << 254 << false << true;
}

// Two goalies and twelve forwards before the defensemen; the list ends after
// 255 players, and where the next record starts stands for the terminator.
void TestTeamInfo::playerListStopsAfter255Players()
{
    QFETCH(int, defensemen);
    QFETCH(int, players);
    QFETCH(bool, stopped);
    QFETCH(bool, consistent);

    const TeamSpec spec = RomBuilder::team("Boston", "BOS", 2, 12, defensemen);
    RomBuilder builder;
    builder.teams({spec});
    const Loaded loaded = load(builder.image(), consistent ? 0 : 1);

    const TeamInfo &team = *loaded.rom->teams[0];
    QCOMPARE(int(team.players.size()), players);
    QCOMPARE(team.numDefensemen, players - 14);
    QCOMPARE(positionsOf(team), "GG" + QString(12, 'F') + QString(players - 14, 'D'));
    QCOMPARE(team.players.back().name, QString::fromLatin1(spec.players[players - 1].name));
    QCOMPARE(loaded.trace.contains(
                 QStringLiteral("TeamInfo::TeamInfo(..) stops the player list after 255 players")),
             stopped);
    // Roster end: record address plus roster offset plus the sizes of the players kept; a
    // consistent name block starts 2 bytes after it.
    int end = builder.teamAddress(0) + wordAt(builder.image(), builder.teamAddress(0));
    for (int k = 0; k < players; ++k)
        end += recordSize(spec.players[k]);
    const int nameBlock = team.address + wordAt(builder.image(), team.address + 4);
    QCOMPARE(loaded.boxes.size(), consistent ? 0 : 1);
    QCOMPARE(loaded.trace.filter(QRegularExpression(QStringLiteral("^\\d+ \\d+$"))),
             consistent ? QStringList()
                        : QStringList{QStringLiteral("%1 %2").arg(end + 2).arg(nameBlock)});
    // The city is still decoded, since the name block is found from the record's own offset word.
    QCOMPARE(team.city, QStringLiteral("Boston"));
}

// Entries 0, 2 and 3 name one record, whose name block is off; entry 1
// another. The copies must be what decoding each entry on its own gives.
void TestTeamInfo::entriesOfOneRecordShareItsDecoding()
{
    std::vector<TeamSpec> specs = {RomBuilder::team("Boston", "BOS", 2, 3, 2, 0),
                                   RomBuilder::team("Anaheim", "ANH", 1, 2, 3, 10)};
    specs[0].nameBlockGap = 4;
    RomBuilder builder;
    builder.teams(specs);
    const int shared = builder.teamAddress(0);
    // Entries 2 and 3 point back at team 0's record and entry 4 reads 0, ending the walk at four
    // teams.
    builder.longValue(0x30E + 8, shared).longValue(0x30E + 12, shared).longValue(0x30E + 16, 0);
    for (int i = 0; i < 4; ++i)
        builder.byte(RomBuilder::ratingTable + i, 10 + i);
    // A player-card file with the line "<name>,2B" for team 0's second player, written before
    // loading and removed after, sets that player's card to 0x2B.
    const QString cards = writeFile(TestEnvironment::path(QStringLiteral("PlayerCardsDefault.txt")),
                                    specs[0].players[1].name + ",2B\n");
    const Loaded loaded = load(builder.image(), 1);
    QVERIFY(QFile::remove(cards));

    Rom &rom = *loaded.rom;
    // An empty string means every decoding invariant held.
    QCOMPARE(brokenDecodingInvariant(rom), QString());
    QCOMPARE(int(rom.teams.size()), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(rom.teams[i]->index, i);
        QCOMPARE(rom.teams[i]->rating, 10 + i);
    }
    QCOMPARE(rom.teams[0]->players[1].card, 0x2B);
    // decodedText leaves out index and rating, the two fields that differ from entry to entry.
    QCOMPARE(decodedText(*rom.teams[2]), decodedText(*rom.teams[0]));
    QCOMPARE(decodedText(*rom.teams[3]), decodedText(*rom.teams[0]));
    QCOMPARE(rom.teams[1]->city, QStringLiteral("Anaheim"));
    // Each of the three entries naming team 0's record traces its own mismatch and each of the
    // four entries its own constructor line, yet the load raises one box.
    QCOMPARE(loaded.trace.filter(QRegularExpression(QStringLiteral("^\\d+ \\d+$"))).size(), 3);
    QCOMPARE(loaded.trace.filter(QRegularExpression(QStringLiteral("^TeamInfo::TeamInfo"))).size(),
             4);
    QCOMPARE(loaded.boxes.size(), 1);
}

void TestTeamInfo::recordOffsetsNeverOverflow_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addRow("8 bytes below 2 GiB") << 0x7FFFFFF8u;
    QTest::addRow("16 bytes below 4 GiB") << 0xFFFFFFF0u;
}

// Records this high exist only in images of 2 GiB or more; a small image
// drives the same offset arithmetic. Everything then lies beyond the end,
// and nothing may wrap round into the header.
void TestTeamInfo::recordOffsetsNeverOverflow()
{
    QFETCH(quint32, address);
    // 4 KiB of 0x11 bytes: the table entry at 0x30E reads far beyond the end, so the Rom loads
    // with no teams and the TeamInfo is built by hand.
    QByteArray image(0x1000, '\x11');
    const Loaded loaded = load(image);
    Rom &rom = *loaded.rom;
    // Both live only to swallow the trace lines and answer any box the hand-built TeamInfo raises.
    TraceCapture quiet;
    ModalAnswerer closesAnyBox;
    // Both addresses lie within 16 bytes of a 32-bit limit, so adding a field offset such as 0x4C
    // in 32 bits would overflow.
    TeamInfo team(&rom, int(address), 0);

    // With nothing readable, all six strengths stay 0, every count is 0 and slots read -1.
    QCOMPARE(team.strengths, (std::array<int, 6>{}));
    QCOMPARE(team.numForwards + team.numGoalies + team.numDefensemen, 0);
    QCOMPARE(team.lines[0].getSlot(0), -1);
    QCOMPARE(team.city, QString());
    team.strengths = {1, 2, 3, 4, 5, 6};
    team.save();
    QVERIFY(!rom.isModified());
    // The raw image is compared with what imageOf gives, so the six bytes that output carries at
    // 0x300 are placed by hand; any other difference would be a write that wrapped round.
    image.replace(0x300, 6, QByteArray::fromHex("4e714e714e71"));
    QVERIFY(imageOf(rom, QStringLiteral("after.bin")) == image);
}

DORL_TEST_MAIN(TestTeamInfo)
#include "tst_teaminfo.moc"
