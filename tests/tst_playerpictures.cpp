/*
 * Tests how a Rom reads the picture values in PlayerCardsDefault.txt when it loads, and how
 * Rom::setPlayerPictures then rewrites each team's picture table. Each test builds an image with
 * RomBuilder, writes the defaults file for the load only, and runs the operation with a
 * ModalAnswerer pressing Ok; it then checks the boxes shown, the trace and the table bytes. A
 * table is a run of six-byte entries, a 32-bit value followed by a 16-bit player index, closed by
 * an entry whose value is 0. The expectations fix the rules: values are fixed at load time;
 * starters are written first, then the rest of the roster; a value comes from the player's own
 * line, a fallback key or his index's first entry; no byte outside the written tables may change.
 */
#include "model/rom.h"
#include "model/teaminfo.h"
#include "support/imagefiles.h"
#include "support/modalanswerer.h"
#include "support/picturemessages.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "support/tracecapture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Bytes per table entry: the long value at +0 and the player index word at +4.
const int pictureEntrySize = 6;

// The defaults file lives in the working folder for one test only.
class DefaultsFile
{
public:
    // Removing the file on destruction keeps its values out of the loads of later tests; if
    // removal fails, the run stops.
    explicit DefaultsFile(const QByteArray &contents) { writeFile(path(), contents); }
    ~DefaultsFile()
    {
        if (QFile::exists(path()) && !QFile::remove(path()))
            qFatal("cannot remove the defaults file");
    }
    // Copying is deleted so that exactly one object removes the file.
    DefaultsFile(const DefaultsFile &) = delete;
    DefaultsFile &operator=(const DefaultsFile &) = delete;

    static QString path()
    {
        return TestEnvironment::path(QStringLiteral("PlayerCardsDefault.txt"));
    }
};

// Writes the bytes to image.bin in the test folder and opens that file as the Rom.
std::unique_ptr<Rom> load(const QByteArray &image)
{
    return std::make_unique<Rom>(
        writeFile(TestEnvironment::path(QStringLiteral("image.bin")), image));
}

// Two goalies (0, 1), four forwards (2-5), two defensemen (6, 7).
TeamSpec eightPlayers(const QByteArray &city, int firstSerial)
{
    // The abbreviation is the city's first three letters in capitals, e.g. "TES" for Testville.
    return RomBuilder::team(city, city.left(3).toUpper(), 2, 4, 2, firstSerial);
}

// One "name,value" line per player, the value being base + roster index.
QByteArray cardLines(const TeamSpec &team, int base)
{
    QByteArray lines;
    for (int k = 0; k < int(team.players.size()); ++k)
        lines += team.players[k].name + ',' + QByteArray::number(base + k, 16) + '\n';
    return lines;
}

// The entries of a picture table as "index:value" items, for readable comparisons.
QString tableText(const Rom &rom, int table, int entries)
{
    QStringList items;
    for (int e = 0; e < entries; ++e) {
        const int at = table + pictureEntrySize * e;
        // The quint32 cast keeps a value with its top bit set from printing as a negative number.
        items << QStringLiteral("%1:%2")
                     .arg(rom.getWord(at + 4))
                     .arg(quint32(rom.getLong(at)), 0, 16);
    }
    return items.join(QLatin1Char(' '));
}

QString entriesText(const QList<QPair<int, quint32>> &entries)
{
    QStringList items;
    for (const auto &entry : entries)
        items << QStringLiteral("%1:%2").arg(entry.first).arg(entry.second, 0, 16);
    return items.join(QLatin1Char(' '));
}

// What the builder writes as entry e of team t's table.
quint32 builtValue(int team, int e)
{
    // Example: team 1, entry 2 gives 0x10000 + 0x100 + 2 + 1 = 0x10103.
    return 0x00010000u + quint32(team) * 0x100u + quint32(e) + 1;
}

// Runs the operation, pressing Ok in its confirmation box.
QList<ModalAnswerer::Box> setPictures(Rom &rom, int *result = nullptr)
{
    // The answer is armed before the call, because the confirmation box appears while
    // setPlayerPictures runs.
    ModalAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    const int value = rom.setPlayerPictures();
    if (result)
        *result = value;
    return answerer.boxes();
}

bool isConfirmation(const QList<ModalAnswerer::Box> &boxes)
{
    // Any extra box, such as a warning next to the confirmation, makes this false.
    return boxes.size() == 1 && boxes[0].icon == QMessageBox::Information
           && boxes[0].title == QLatin1String("Set Player Pictures")
           && boxes[0].text == PictureMessages::confirmation();
}

} // namespace

class TestPlayerPictures : public QObject
{
    Q_OBJECT

private slots:
    void defaultsFileLines_data();
    void defaultsFileLines();
    void unreadableDefaultsFileGivesNoCards_data();
    void unreadableDefaultsFileGivesNoCards();
    void cardsAreSetForEveryTeam();
    void eachLoadReadsTheFileAnew();
    void tablesFollowLineZeroThenRoster_data();
    void tablesFollowLineZeroThenRoster();
    void valueHeldIsTheIndexsFirstEntry_data();
    void valueHeldIsTheIndexsFirstEntry();
    void teamWithoutPlayersKeepsItsTable();
    void fallbackKeys_data();
    void fallbackKeys();
    void noPictureValuesLeaveTheTablesAlone_data();
    void noPictureValuesLeaveTheTablesAlone();
    void positionsOutsideTheImageAreSkipped_data();
    void positionsOutsideTheImageAreSkipped();
    void setLongAndWordWritesOneEntry();
    void numberToStringFollowsManipulator_data();
    void numberToStringFollowsManipulator();
};

void TestPlayerPictures::defaultsFileLines_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("picture");
    // The value reaches the starting goalie through the "Goalie Left" fallback key or, in the
    // Latin-1 row, through his own name. An expected 0 means his entry keeps its built value.
    QTest::addRow("key, comma, digits") << QByteArray("Goalie Left,1A2\n") << 0x1A2;
    // The key is the text before the first comma, matched exactly. The value may begin with blanks
    // and 0x or 0X, and its hex digits end at the first other character.
    QTest::addRow("blank and 0x before the digits") << QByteArray("Goalie Left, 0x1a2\n") << 0x1A2;
    QTest::addRow("CR LF line end") << QByteArray("Goalie Left,1a2\r\n") << 0x1A2;
    QTest::addRow("further part ignored") << QByteArray("Goalie Left,1A2,3B4 more\n") << 0x1A2;
    QTest::addRow("last line without line feed")
        << QByteArray("Other,5\nGoalie Left,0X1A2") << 0x1A2;
    QTest::addRow("text after the digits") << QByteArray("Goalie Left,1A2g7\n") << 0x1A2;
    QTest::addRow("leading zeros beyond eight digits")
        << QByteArray("Goalie Left,00000000001A2\n") << 0x1A2;
    // FFFFFFFF is compared as an int, so the expected value is -1.
    QTest::addRow("all 32 bits") << QByteArray("Goalie Left,FFFFFFFF\n") << -1;
    QTest::addRow("blank before the comma") << QByteArray("Goalie Left ,1A2\n") << 0;
    QTest::addRow("other case") << QByteArray("goalie left,1A2\n") << 0;
    // A later line for the same key replaces the earlier one, and so does a later line without a
    // comma, which stores 0.
    QTest::addRow("later line wins") << QByteArray("Goalie Left,1A2\nGoalie Left,3\n") << 3;
    QTest::addRow("later line without comma stores 0")
        << QByteArray("Goalie Left,1A2\nGoalie Left\n") << 0;
    // Here the key keeps its CR, "Goalie Left\r", so it does not replace the earlier line.
    QTest::addRow("CR kept in a key without comma")
        << QByteArray("Goalie Left,1A2\nGoalie Left\r\n") << 0x1A2;
    // The NUL ends the line, so the second line is a key without a comma and stores 0.
    QTest::addRow("line cut at NUL") << QByteArray("Goalie Left,1A2\nGoalie Left") + '\0' + ",5\n"
                                     << 0;
    QTest::addRow("empty value") << QByteArray("Goalie Left,\n") << 0;
    QTest::addRow("value not hexadecimal") << QByteArray("Goalie Left,x1A2\n") << 0;
    QTest::addRow("value with a sign") << QByteArray("Goalie Left,-1\n") << 0;
    // Nine significant digits overflow 32 bits and give 0; the leading zeros above do not.
    QTest::addRow("wider than 32 bits") << QByteArray("Goalie Left,100000000\n") << 0;
    QTest::addRow("empty file") << QByteArray() << 0;
    // Names are matched as the ROM's Latin-1 bytes, so the UTF-8 spelling of the same name matches
    // nothing.
    QTest::addRow("player's name in Latin-1") << QByteArray("J\xF6rg Keeper,1A2\n") << 0x1A2;
    QTest::addRow("player's name in UTF-8") << QByteArray("J\xC3\xB6rg Keeper,1A2\n") << 0;
}

// The picture written for the starting goalie, even-handed and named
// "J\u00F6rg Keeper" in the ROM's Latin-1, shows what the file stored. A
// stored 0 is no value: then his entry keeps what the table held.
void TestPlayerPictures::defaultsFileLines()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, picture);
    TeamSpec team = RomBuilder::team("Testville", "TST", 1, 1, 1);
    team.players[0].name = "J\xF6rg Keeper";
    // Attribute 7 is the hand; 0 makes the goalie even-handed, so "Goalie Left" is his fallback
    // key.
    team.players[0].attributes[7] = 0;
    team.lines[0] = {0, -1, -1, -1, -1, -1, -1};
    RomBuilder builder;
    builder.teams({team});
    // A value for nobody, so that the operation also runs where the row gives none.
    DefaultsFile file("Nobody,1\n" + contents);
    auto rom = load(builder.image());
    // Confirms that the name came through Latin-1 decoding before its matching is tested.
    QCOMPARE(rom->teams[0]->players[0].name, QStringLiteral("J\u00F6rg Keeper"));

    setPictures(*rom);

    QCOMPARE(rom->getLong(builder.pictureTableAddress(0)),
             picture != 0 ? picture : int(builtValue(0, 0)));
}

void TestPlayerPictures::unreadableDefaultsFileGivesNoCards_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addRow("missing") << false;
    QTest::addRow("a folder of that name") << true;
}

// A folder named like the file exists during the load and is removed after it; neither that nor a
// missing file may give any player a card.
void TestPlayerPictures::unreadableDefaultsFileGivesNoCards()
{
    QFETCH(bool, folder);
    QDir work(TestEnvironment::workDir());
    QVERIFY(!folder || work.mkdir(QStringLiteral("PlayerCardsDefault.txt")));
    auto rom = load(RomBuilder().teams({eightPlayers("Testville", 0)}).image());
    QVERIFY(!folder || work.rmdir(QStringLiteral("PlayerCardsDefault.txt")));
    QVERIFY(rom->isValid());
    for (const PlayerInfo &player : rom->teams[0]->players)
        QCOMPARE(player.card, 0);
}

void TestPlayerPictures::cardsAreSetForEveryTeam()
{
    TeamSpec first = eightPlayers("Testville", 0);
    TeamSpec second = eightPlayers("Otherton", 100);
    // A name on two teams gets the file's value on both teams; players the file does not name keep
    // card 0.
    second.players[3].name = first.players[5].name; // one name on two teams
    DefaultsFile file(first.players[5].name + ",55\n" + second.players[7].name + ",77\n"
                      + first.players[1].name + ",11\n");
    auto rom = load(RomBuilder().teams({first, second}).image());
    // The file's values are hex: "55" gives 0x55, to first-team player 5 and second-team player 3.
    const QList<QList<int>> expected = {{0, 0x11, 0, 0, 0, 0x55, 0, 0},
                                        {0, 0, 0, 0x55, 0, 0, 0, 0x77}};
    for (int t = 0; t < 2; ++t) {
        QList<int> cards;
        for (const PlayerInfo &player : rom->teams[t]->players)
            cards << player.card;
        QCOMPARE(cards, expected[t]);
    }
}

void TestPlayerPictures::eachLoadReadsTheFileAnew()
{
    const TeamSpec team = eightPlayers("Testville", 0);
    RomBuilder builder;
    builder.teams({team});
    // The first file is removed at the closing brace, before the second is written, so each load
    // sees only its own file.
    std::unique_ptr<Rom> first;
    {
        DefaultsFile file(cardLines(team, 0x100));
        first = load(builder.image());
    }
    DefaultsFile file(cardLines(team, 0x200));
    auto second = load(builder.image());
    QCOMPARE(first->teams[0]->players[2].card, 0x102);
    QCOMPARE(second->teams[0]->players[2].card, 0x202);

    setPictures(*first); // the file changed on disk; the first ROM keeps what it read
    // Entry 0 is the starting goalie, player 0, whose card read at load was 0x100 + 0, not the
    // 0x200 now on disk.
    QCOMPARE(first->getLong(builder.pictureTableAddress(0)), 0x100);
}

void TestPlayerPictures::tablesFollowLineZeroThenRoster_data()
{
    QTest::addColumn<QList<int>>("line");
    QTest::addColumn<int>("tableEntries");
    QTest::addColumn<QList<int>>("unnamed");
    QTest::addColumn<QList<int>>("written");
    QTest::addColumn<QList<int>>("lost"); // reported without a picture value
    const QList<int> none;
    const QList<int> starters = {0, 6, 7, 2, 3, 4, 5};
    // Slot 6 holds player 5 throughout: it takes no part in the first phase.
    QTest::addRow("starters in slot order, then the rest")
        << starters << 8 << none << QList<int>{0, 6, 7, 2, 3, 4, 1, 5} << none;
    // An empty slot (-1) is skipped, and the rest fills in after the starters: 0, 6, 7, 3, 4, then
    // 1, 2, 5.
    QTest::addRow("empty slot 3") << QList<int>{0, 6, 7, -1, 3, 4, 5} << 8 << none
                                  << QList<int>{0, 6, 7, 3, 4, 1, 2, 5} << none;
    // An index past the roster is skipped just like an empty slot.
    QTest::addRow("slot beyond the roster") << QList<int>{0, 6, 7, 20, 3, 4, 5} << 8 << none
                                            << QList<int>{0, 6, 7, 3, 4, 1, 2, 5} << none;
    // A duplicate starter is written twice; the rest then yields 1 and 3, and with only eight
    // entries player 5 gets no entry and is not reported.
    QTest::addRow("duplicate starter") << QList<int>{0, 6, 7, 2, 2, 4, 5} << 8 << none
                                       << QList<int>{0, 6, 7, 2, 2, 4, 1, 3} << none;
    // With no starters, the whole roster is written in roster order.
    QTest::addRow("empty line") << QList<int>{-1, -1, -1, -1, -1, -1, -1} << 8 << none
                                << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << none;
    // Writing stops at the table's entry count, so player 5 is dropped.
    QTest::addRow("table shorter than the roster")
        << starters << 7 << none << QList<int>{0, 6, 7, 2, 3, 4, 1} << none;
    // The first three slots fill all three entries.
    QTest::addRow("table shorter than the starters")
        << starters << 3 << none << QList<int>{0, 6, 7} << none;
    // With no entries, nothing is written and only the end entry is compared.
    QTest::addRow("empty table") << starters << 0 << none << QList<int>{} << none;
    // Entries 8 and 9 keep their built values, and the end entry after them stays.
    QTest::addRow("table longer than the roster")
        << starters << 10 << none << QList<int>{0, 6, 7, 2, 3, 4, 1, 5} << none;
    // The file gives no fallback value to a starter, nor to an odd-handed
    // player in the rest (3, 5): a player these rows leave out has no value
    // but the one his index held.
    QTest::addRow("starter not named, amid the starters")
        << starters << 8 << QList<int>{3} << QList<int>{0, 6, 7, 2, 3, 4, 1, 5} << none;
    // Player 3 is written in roster order with the value his index held.
    QTest::addRow("player not named, amid the rest")
        << QList<int>{0, 6, 7, -1, -1, -1, -1} << 8 << QList<int>{3}
        << QList<int>{0, 6, 7, 1, 2, 3, 4, 5} << none;
    // Both unnamed players keep their held values; entries 8 and 9 are untouched.
    QTest::addRow("two not named, table longer than the roster")
        << starters << 10 << QList<int>{3, 5} << QList<int>{0, 6, 7, 2, 3, 4, 1, 5} << none;
    // The unnamed duplicate gets his held value in both entries.
    QTest::addRow("duplicate starter not named")
        << QList<int>{0, 6, 7, 2, 2, 4, 5} << 8 << QList<int>{2}
        << QList<int>{0, 6, 7, 2, 2, 4, 1, 3} << none;
    // Index 6 comes after the table's end entry, in the next team's table.
    QTest::addRow("not named, with and without an entry, table shorter than the roster")
        << starters << 6 << QList<int>{3, 6} << QList<int>{0, 7, 2, 3, 4, 1} << QList<int>{6};
}

// A player left out of the file keeps the value his index held; only one
// whose index held no entry gets none. "Default Left" would give a value to
// any index past the roster, so it shows that none is examined.
void TestPlayerPictures::tablesFollowLineZeroThenRoster()
{
    QFETCH(QList<int>, line);
    QFETCH(int, tableEntries);
    QFETCH(QList<int>, unnamed);
    QFETCH(QList<int>, written);
    QFETCH(QList<int>, lost);
    TeamSpec team = eightPlayers("Testville", 0);
    std::copy(line.begin(), line.end(), team.lines[0].begin());
    team.pictureEntries = tableEntries;
    const TeamSpec other = eightPlayers("Otherton", 100);
    RomBuilder builder;
    builder.teams({team, other});
    // Only the file's copy is renamed: the ROM keeps the real names, so these players match no
    // line of the file.
    TeamSpec named = team;
    for (int k : unnamed)
        named.players[k].name = "Nobody";
    // Team 0's players get 0xA00 + index and team 1's get 0xB00 + index.
    DefaultsFile file(cardLines(named, 0xA00) + cardLines(other, 0xB00) + "Default Left,D1\n");
    auto rom = load(builder.image());

    TraceCapture trace;
    QVERIFY(isConfirmation(setPictures(*rom)));
    // Each player left out for lack of any value must be traced by name; in the last row, player 6
    // has an index only past the end entry, so he is dropped and player 7 moves up.
    const QStringList lines = trace.lines().filter(QStringLiteral("has no picture value"));
    QCOMPARE(lines.size(), lost.size());
    for (int i = 0; i < lost.size(); ++i)
        QVERIFY2(lines[i].contains(QString::fromLatin1(team.players[lost[i]].name)),
                 qPrintable(lines[i]));

    QList<QPair<int, quint32>> expected;
    // A named player gets his file value, 0xA00 + index; an unnamed one gets the value built for
    // his index, builtValue(0, index).
    for (int index : written)
        expected << qMakePair(index, unnamed.contains(index) ? builtValue(0, index)
                                                             : 0xA00u + quint32(index));
    // Entries past the written ones keep what the builder put there.
    for (int e = int(written.size()); e < tableEntries; ++e)
        expected << qMakePair(e, builtValue(0, e));
    expected << qMakePair(0, 0u); // the end entry stays
    const int table = builder.pictureTableAddress(0);
    // Reads one entry past the count, to include the end entry.
    QCOMPARE(tableText(*rom, table, tableEntries + 1), entriesText(expected));
}

void TestPlayerPictures::valueHeldIsTheIndexsFirstEntry_data()
{
    QTest::addColumn<int>("tableAt");        // 0: where the builder puts it
    QTest::addColumn<QList<int>>("indexes"); // of the entries before the run, -1 for an end entry
    QTest::addColumn<QString>("after");
    // Players 0, 1 and 2 are written in that order. Player 0's first entry with index 0 is entry 1
    // (0x702), player 1's is entry 2 (0x703) and player 2's is entry 0 (0x701). Entries 3 and 4
    // are not rewritten.
    QTest::addRow("first of two entries")
        << 0 << QList<int>{2, 0, 1, 2, 0, -1} << "0:702 1:703 2:701 2:704 0:705 0:0";
    // Players 0 and 1 have no entry before the end entry, so only player 2 is written, to entry 0.
    QTest::addRow("none after the end entry")
        << 0 << QList<int>{2, 2, -1, 1, -1} << "2:701 2:702 0:0 1:704 0:0";
    // Player 0 has no entry. Player 1 is found at entry 8, the ninth and last one searched, so
    // entries 0 and 1 become 1:709 and 2:701.
    QTest::addRow("the ninth entry is read")
        << 0 << QList<int>(8, 2) + QList<int>{1, -1}
        << "1:709 2:701 2:703 2:704 2:705 2:706 2:707 2:708 1:709 0:0";
    // Player 1's entry is the tenth and is never read, so only player 2 is written.
    QTest::addRow("none past the ninth")
        << 0 << QList<int>(9, 2) + QList<int>{1, -1}
        << "2:701 2:702 2:703 2:704 2:705 2:706 2:707 2:708 2:709 1:70a 0:0";
    // The index word of the third entry would lie past the image end.
    QTest::addRow("none cut by the image end")
        << 0xFFFF0 << QList<int>{2, 2, 0} << "2:701 2:702 0:703";
}

// The file names nobody of this three-player team, so each value written is
// one his index held. Entry e held 0x701 + e; at most six entries plus one
// per player, nine here, are read.
void TestPlayerPictures::valueHeldIsTheIndexsFirstEntry()
{
    QFETCH(int, tableAt);
    QFETCH(QList<int>, indexes);
    QFETCH(QString, after);
    // Player 0 is the goalie, 1 the forward and 2 the defenseman.
    TeamSpec team = RomBuilder::team("Testville", "TST", 1, 1, 1);
    team.lines[0] = {0, -1, -1, -1, -1, -1, -1};
    // The builder writes no entries of its own; the loop below supplies all of them.
    team.pictureEntries = 0;
    RomBuilder builder;
    builder.teams({team});
    // A tableAt of 0 keeps the builder's address.
    const int table = tableAt != 0 ? tableAt : builder.pictureTableAddress(0);
    // Points team 0's slot in the picture list at the table.
    builder.longValue(RomBuilder::pictureList, quint32(table));
    for (int e = 0; e < indexes.size(); ++e) {
        const int at = table + pictureEntrySize * e;
        // An end entry (-1) gets value 0 and index 0; every other entry gets 0x701 + e and its
        // index.
        builder.longValue(at, indexes[e] < 0 ? 0u : 0x701u + quint32(e));
        // The index word is written only if it fits in the cartridge, which leaves the last row's
        // third entry without one.
        if (at + pictureEntrySize <= RomBuilder::cartridgeSize)
            builder.word(at + 4, std::max(indexes[e], 0));
    }
    // Values are read, but none applies to this team, so every value written must come from the
    // table itself.
    DefaultsFile file("Nobody,1\n");
    auto rom = load(builder.image());

    QVERIFY(isConfirmation(setPictures(*rom)));

    QCOMPARE(tableText(*rom, table, int(indexes.size())), after);
}

void TestPlayerPictures::teamWithoutPlayersKeepsItsTable()
{
    TeamSpec empty = RomBuilder::team("Nowhere", "NOW", 0, 0, 0);
    empty.lines[0] = {0, 1, 2, 3, 4, 5, 6}; // stale indexes, none valid
    empty.pictureEntries = 3;
    const TeamSpec other = eightPlayers("Otherton", 100);
    RomBuilder builder;
    builder.teams({empty, other});
    // Only the second team's players are in the file.
    DefaultsFile file(cardLines(other, 0xB00));
    auto rom = load(builder.image());
    QVERIFY(rom->teams[0]->players.empty());

    setPictures(*rom);

    const int table = builder.pictureTableAddress(0);
    // The empty team's three built entries and its end entry stay as they were.
    QCOMPARE(
        tableText(*rom, table, 4),
        entriesText({{0, builtValue(0, 0)}, {1, builtValue(0, 1)}, {2, builtValue(0, 2)}, {0, 0}}));
    // The second team's entry 0 is its starting goalie, player 0, with 0xB00 + 0.
    QCOMPARE(quint32(rom->getLong(builder.pictureTableAddress(1))), 0xB00u);
}

void TestPlayerPictures::fallbackKeys_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("hand");
    QTest::addColumn<bool>("starter");
    QTest::addColumn<QByteArray>("ownLine");
    QTest::addColumn<QString>("key");
    // A starter's key follows the parity of his hand, even Left and odd Right, with "Goalie" for
    // goalies and "Player" for skaters.
    QTest::addRow("starting goalie, hand 0") << "G" << 0 << true << QByteArray() << "Goalie Left";
    QTest::addRow("starting goalie, hand 1") << "G" << 1 << true << QByteArray() << "Goalie Right";
    QTest::addRow("starting goalie, hand 2 is even")
        << "G" << 2 << true << QByteArray() << "Goalie Left";
    QTest::addRow("starting forward, hand 3 is odd")
        << "F" << 3 << true << QByteArray() << "Player Right";
    QTest::addRow("starting forward, hand 0") << "F" << 0 << true << QByteArray() << "Player Left";
    QTest::addRow("starting defenseman, hand 1")
        << "D" << 1 << true << QByteArray() << "Player Right";
    QTest::addRow("starting defenseman, hand 14")
        << "D" << 14 << true << QByteArray() << "Player Left";
    QTest::addRow("spare goalie, hand 1") << "G" << 1 << false << QByteArray() << "Default Goalie";
    QTest::addRow("spare goalie, hand 0") << "G" << 0 << false << QByteArray() << "Default Goalie";
    QTest::addRow("spare forward, hand 1") << "F" << 1 << false << QByteArray() << "Default Right";
    QTest::addRow("spare defenseman, hand 2")
        << "D" << 2 << false << QByteArray() << "Default Left";
    // The player's own line wins over every key; an own value of 0 counts as none and falls back
    // to the key.
    QTest::addRow("own value wins") << "G" << 0 << true << QByteArray(",77") << "own";
    QTest::addRow("own value wins in the rest") << "D" << 1 << false << QByteArray(",77") << "own";
    QTest::addRow("own value 0 falls back")
        << "F" << 1 << false << QByteArray(",0") << "Default Right";
}

// The subject is goalie 0, forward 2 or defenseman 3 of a four-man team; as
// a starter he stands alone in line 0, in his position's slot.
void TestPlayerPictures::fallbackKeys()
{
    QFETCH(QString, position);
    QFETCH(int, hand);
    QFETCH(bool, starter);
    QFETCH(QByteArray, ownLine);
    QFETCH(QString, key);
    // Goalie 0 sits in slot 0, forward 2 in slot 3 and defenseman 3 in slot 1 of a team ordered G,
    // G, F, D.
    const int subject = position == "G" ? 0 : position == "F" ? 2 : 3;
    const int slot = position == "G" ? 0 : position == "F" ? 3 : 1;
    TeamSpec team = RomBuilder::team("Testville", "TST", 2, 1, 1);
    team.players[subject].attributes[7] = hand;
    team.lines[0].fill(-1);
    if (starter)
        team.lines[0][slot] = subject;
    const QList<QByteArray> keys = {"Goalie Right", "Goalie Left",    "Player Right",
                                    "Player Left",  "Default Goalie", "Default Right",
                                    "Default Left"};
    QByteArray contents;
    // Each key gets its own value, 0xF1 + k, so the written value shows which key was used:
    // "Default Right", k = 5, gives 0xF6.
    for (int k = 0; k < keys.size(); ++k)
        contents += keys[k] + ',' + QByteArray::number(0xF1 + k, 16) + '\n';
    if (!ownLine.isNull())
        contents += team.players[subject].name + ownLine + '\n';
    DefaultsFile file(contents);
    RomBuilder builder;
    builder.teams({team});
    auto rom = load(builder.image());
    QCOMPARE(rom->teams[0]->players[subject].position, position);

    setPictures(*rom);

    const int expected = key == "own" ? 0x77 : 0xF1 + int(keys.indexOf(key.toLatin1()));
    const int table = builder.pictureTableAddress(0);
    const int e = starter ? 0 : subject; // with line 0 empty, the rest follows roster order
    QCOMPARE(rom->getWord(table + pictureEntrySize * e + 4), subject);
    QCOMPARE(rom->getLong(table + pictureEntrySize * e), expected);
}

void TestPlayerPictures::noPictureValuesLeaveTheTablesAlone_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("valuesRead");
    QTest::addColumn<QString>("loadFolder"); // in the working folder; none: the working folder
    // The demo image serves every row in which no value is read at all.
    const QByteArray demo = RomBuilder::demo().image();
    QTest::addRow("no defaults file") << QByteArray() << false << demo << false << QString();
    QTest::addRow("a folder of that name") << QByteArray() << true << demo << false << QString();
    QTest::addRow("empty file") << QByteArray("") << false << demo << false << QString();
    QTest::addRow("only zeros") << QByteArray("Goalie Left,0\nDefault Right,0x0\nNobody\n") << false
                                << demo << false << QString();
    // The folder is shown as it stands, not as rich text without its "<u>".
    QTest::addRow("markup in the folder's name")
        << QByteArray() << false << demo << false << QStringLiteral("<u>cards");
    // Each stale entry holds index 8 + e, past the eight players, so no player has an entry of his
    // own. With only "Nobody" in the file and no fallback key, no player has a value.
    RomBuilder stale;
    stale.teams({eightPlayers("Testville", 0)});
    for (int e = 0; e < 8; ++e)
        stale.word(stale.pictureTableAddress(0) + pictureEntrySize * e + 4, 8 + e);
    QTest::addRow("a value for no player, and no entry for any")
        << QByteArray("Nobody,1\n") << false << stale.image() << true << QString();
}

// Nothing may be written when the file gave no value, nor when no player has
// one by name, fallback key or an entry of his own. When no value at all was
// read, the box names the folder the defaults were looked for in, not today's.
void TestPlayerPictures::noPictureValuesLeaveTheTablesAlone()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, folder);
    QFETCH(QByteArray, image);
    QFETCH(bool, valuesRead);
    QFETCH(QString, loadFolder);
    QDir work(TestEnvironment::workDir());
    QVERIFY(!folder || work.mkdir(QStringLiteral("PlayerCardsDefault.txt")));
    // The ROM is loaded with loadPath as the current folder, and the folder is changed before the
    // operation runs, so the box must name the load folder.
    const QString loadPath = work.filePath(loadFolder);
    QVERIFY(work.mkpath(loadPath) && QDir::setCurrent(loadPath));
    std::unique_ptr<Rom> rom;
    {
        std::unique_ptr<DefaultsFile> file;
        // A null contents means no file is written; an empty one writes an empty file.
        if (!contents.isNull())
            file = std::make_unique<DefaultsFile>(contents);
        rom = load(image);
    }
    QVERIFY(!folder || work.rmdir(QStringLiteral("PlayerCardsDefault.txt")));
    QVERIFY(work.mkpath(QStringLiteral("elsewhere")));
    QVERIFY(QDir::setCurrent(work.filePath(QStringLiteral("elsewhere"))));

    // Starts at -1 so that a returned 0 is actually observed.
    int result = -1;
    const QList<ModalAnswerer::Box> boxes = setPictures(*rom, &result);
    QVERIFY(QDir::setCurrent(TestEnvironment::workDir()));

    QCOMPARE(result, 0);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes[0].title, QStringLiteral("Set Player Pictures"));
    const QString noValues =
        QStringLiteral("No pictures were set: no picture values were read from "
                       "\"PlayerCardsDefault.txt\" in %1 when this ROM was opened.")
            .arg(QDir::toNativeSeparators(QDir(loadPath).absolutePath()));
    QCOMPARE(boxes[0].text, valuesRead ? PictureMessages::noEntry() : noValues);
    QVERIFY(!boxes[0].richText);
    QCOMPARE(boxes[0].parent, nullptr);
    QVERIFY(!rom->isModified());
    QByteArray expected = image;
    // The saved image is expected to differ from the input only in the six bytes at 0x300.
    expected.replace(0x300, 6, QByteArray::fromHex("4e714e714e71"));
    QVERIFY(imageOf(*rom, QStringLiteral("saved.bin")) == expected);
}

void TestPlayerPictures::positionsOutsideTheImageAreSkipped_data()
{
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<QList<int>>("longs"); // offset, value, offset, value ...
    QTest::addColumn<QList<int>>("writtenTeams");
    QTest::addColumn<QString>("message");
    // Team t's table address is the long at P + 4t, where P is the long at 0xFAE2C; writing at
    // list sets team 0's table.
    const int list = RomBuilder::pictureList;
    const QString noEntry = PictureMessages::noEntry();
    const QString someSkipped = PictureMessages::someSkipped();
    // Cut after its first half, the pointer would still read as the list's address.
    QTest::addRow("pointer at 0xFAE2C cut by the image end")
        << 0xFAE2E << QList<int>{} << QList<int>{} << noEntry;
    // Team 0's pointer, cut after 00 0F, would read as the list's own address.
    QTest::addRow("team pointer cut by the image end")
        << 0 << QList<int>{0xFAE2C, 0xFFFFE, 0xFFFFC, 0x0000000F} << QList<int>{} << noEntry;
    // The list moves to 0xFFFFC: its first long, team 0's pointer, names the built tables, but
    // team 1's pointer lies past the image end.
    QTest::addRow("second team's pointer beyond the image end")
        << 0 << QList<int>{0xFAE2C, 0xFFFFC, 0xFFFFC, RomBuilder::pictureTables} << QList<int>{0}
        << someSkipped;
    // Team 0's table is skipped and team 1's is written, so the message reports skipped teams.
    QTest::addRow("team table beyond the image")
        << 0 << QList<int>{list, 0x200000} << QList<int>{1} << someSkipped;
    // Team 0's table starts in the image's last four bytes, so its first entry's index word lies
    // past the end.
    QTest::addRow("team table running past the image end")
        << 0 << QList<int>{list, 0xFFFFC, 0xFFFFC, 0x12345678} << QList<int>{1} << someSkipped;
    // Three entries inside the image, the fourth cut by its end.
    QTest::addRow("team table running past the image end after three entries")
        << 0 << QList<int>{list, 0xFFFEA, 0xFFFEA, 1, 0xFFFF0, 1, 0xFFFF6, 1, 0xFFFFC, 1}
        << QList<int>{0, 1} << someSkipped;
    // The entries at 0xFFFE8, 0xFFFEE and 0xFFFF4 fit within the image, so both teams are written
    // and the plain confirmation is shown.
    QTest::addRow("team table ending in the image's last six bytes")
        << 0 << QList<int>{list, 0xFFFE8, 0xFFFE8, 1, 0xFFFEE, 1, 0xFFFF4, 1} << QList<int>{0, 1}
        << PictureMessages::confirmation();
}

// A written table's entries are compared as the run left them; every other
// byte of the image must be as it was.
void TestPlayerPictures::positionsOutsideTheImageAreSkipped()
{
    QFETCH(int, imageSize);
    QFETCH(QList<int>, longs);
    QFETCH(QList<int>, writtenTeams);
    QFETCH(QString, message);
    const std::vector<TeamSpec> teams = {eightPlayers("Testville", 0),
                                         eightPlayers("Otherton", 100)};
    RomBuilder builder;
    builder.teams(teams);
    for (int i = 0; i + 1 < longs.size(); i += 2)
        builder.longValue(longs[i], quint32(longs[i + 1]));
    QByteArray expected = builder.image();
    // An imageSize of 0 keeps the builder's full image.
    if (imageSize > 0)
        expected.truncate(imageSize);
    DefaultsFile file(cardLines(teams[0], 0xA00) + cardLines(teams[1], 0xB00));
    auto rom = load(expected);

    const QList<ModalAnswerer::Box> boxes = setPictures(*rom);

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(rom->isModified(), !writtenTeams.isEmpty());
    const QByteArray saved = imageOf(*rom, QStringLiteral("saved.bin"));
    expected.replace(0x300, 6, QByteArray::fromHex("4e714e714e71"));
    // Taken from the loaded ROM, so each written team is found through the pointers each row set.
    const qint64 tables = quint32(rom->getLong(0xFAE2C));
    for (int t : writtenTeams) {
        const int table = rom->getLong(tables + 4 * t);
        // The starting goalie's entry shows that the table really was written with that team's
        // file values.
        QCOMPARE(rom->getLong(table), 0xA00 + 0x100 * t); // the starting goalie, player 0
        // The first eight entries of each written table are copied from the saved image into the
        // expectation, so the final comparison checks only the bytes outside them; mid stops at
        // the image end when a table lies near it.
        const QByteArray entries = saved.mid(table, 8 * pictureEntrySize);
        expected.replace(table, entries.size(), entries);
    }
    QCOMPARE(saved.size(), expected.size());
    QVERIFY(saved == expected);
}

void TestPlayerPictures::setLongAndWordWritesOneEntry()
{
    auto rom = load(RomBuilder(0x400).bytes(0x200, QByteArray(8, '\x55')).image());
    // Writes the long at +0 and the word at +4 and returns the six bytes written; the word after
    // them keeps 0x5555.
    QCOMPARE(rom->setLongAndWord(0x200, 0x1234, int(0x89ABCDEF)), 6);
    QCOMPARE(rom->getLong(0x200), int(0x89ABCDEF));
    QCOMPARE(rom->getWord(0x204), 0x1234);
    QCOMPARE(rom->getWord(0x206), 0x5555);
    QVERIFY(rom->isModified());
}

void TestPlayerPictures::numberToStringFollowsManipulator_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<int>("base");
    QTest::addColumn<QByteArray>("text");
    QTest::addRow("zero") << 0u << 16 << QByteArray("0");
    QTest::addRow("lower case, no prefix") << 0xFAE2Cu << 16 << QByteArray("fae2c");
    QTest::addRow("all 32 bits, unsigned") << 0xFFFFFFFFu << 16 << QByteArray("ffffffff");
    QTest::addRow("decimal") << 0xFFFFFFFFu << 10 << QByteArray("4294967295");
}

void TestPlayerPictures::numberToStringFollowsManipulator()
{
    QFETCH(quint32, value);
    QFETCH(int, base);
    // std::hex gives lower-case digits without a prefix, and the value prints unsigned, so
    // 0xFFFFFFFF is "ffffffff", not a negative number.
    const std::string text = numberToString(value, base == 16 ? std::hex : std::dec);
    QTEST(QByteArray::fromStdString(text), "text");
}

DORL_TEST_MAIN(TestPlayerPictures)
#include "tst_playerpictures.moc"
