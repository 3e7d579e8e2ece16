/*
 * Checks how PlayerInfo::read decodes one player record from a Rom built around it, and how
 * getAttribute guards its index. Each case writes a record with RomBuilder at a chosen address,
 * loads the image, reads the record and compares every field with the size read returns. The
 * expected values fix the layout: a big-endian length word L, then L - 2 name bytes cut short by a
 * NUL, then one number byte, then seven bytes of attribute nibbles, L + 8 bytes in all. A second
 * read on the same object shows which fields it replaces and which it keeps, and what each read
 * traces.
 */
#include "model/playerinfo.h"
#include "model/rom.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "support/tracecapture.h"

#include <QTest>
#include <QtEndian>

#include <climits>
#include <memory>

namespace {

const int imageSize = 0x1000;

// Writes the image to players.bin in the test folder and opens it as a Rom; the TraceCapture is
// held only while the Rom is made, and its lines are never examined.
std::unique_ptr<Rom> load(const RomBuilder &builder)
{
    TraceCapture quiet;
    return std::make_unique<Rom>(
        builder.writeTo(TestEnvironment::path(QStringLiteral("players.bin"))));
}

// High byte first: word(10) gives 00 0A, the length word that opens a record.
QByteArray word(int value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(quint16(value), bytes.data());
    return bytes;
}

// Copies the fourteen attributes into a QList so QCOMPARE and QTEST can match them against a data
// column.
QList<int> attributesOf(const PlayerInfo &player)
{
    return QList<int>(player.attributes.begin(), player.attributes.end());
}

// Seven bytes whose nibbles, high nibble first, run 1 to 14, matching the ascending list.
const QByteArray oneToFourteen = QByteArray::fromHex("123456789abcde");

} // namespace

class TestPlayerInfo : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void rereadReplacesValuesAndKeepsPositionAndCard();
    void getAttribute_data();
    void getAttribute();
};

void TestPlayerInfo::read_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("attributes");

    const QList<int> none(14, 0);
    QList<int> ascending;
    for (int i = 1; i <= 14; ++i)
        ascending << i;
    // L = 10 leaves 10 - 2 = 8 name bytes, 0x27 is the number byte, and the size is 10 + 8 = 18.
    QTest::addRow("L 10 with an eight-character name")
        << 0x800 << word(10) + "Abcdefgh" + '\x27' + oneToFourteen << "Abcdefgh" << 27 << 18
        << ascending;
    // The number byte is decoded as high nibble times ten plus low nibble: 0x09 gives 9, 0x1F
    // gives 1*10 + 15 = 25 and 0xFF gives 15*10 + 15 = 165.
    QTest::addRow("jersey 0x09") << 0x800 << word(4) + "Al" + '\x09' + QByteArray(7, '\0') << "Al"
                                 << 9 << 12 << none;
    QTest::addRow("jersey 0x1F") << 0x800 << word(4) + "Al" + '\x1F' + QByteArray(7, '\0') << "Al"
                                 << 25 << 12 << none;
    QTest::addRow("jersey 0xFF") << 0x800 << word(4) + "Al" + '\xFF' + QByteArray(7, '\0') << "Al"
                                 << 165 << 12 << none;
    // Each attribute byte yields two values, high nibble first: A5 gives 10 and then 5.
    QTest::addRow("attribute byte A5")
        << 0x800 << word(4) + "Al" + '\x10' + '\xA5' + QByteArray(6, '\0') << "Al" << 10 << 12
        << QList<int>{10, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::addRow("NUL after three characters")
        << 0x800 << word(10) + QByteArray("Abc\0efgh", 8) + '\x27' + oneToFourteen << "Abc" << 27
        << 18 << ascending;
    // With L below 2 the number and attributes overlap the length word and the name.
    QTest::addRow("length word 0") << 0x800 << word(0) + "Al" + QByteArray(8, '\0') << "Al" << 0
                                   << 8 << QList<int>{0, 0, 4, 1, 6, 12, 0, 0, 0, 0, 0, 0, 0, 0};
    // The number is the length word's low byte, 01, and the attributes start at the name: 'A'
    // (0x41) and 'l' (0x6C) give 4, 1, 6, 12. The size is 1 + 8 = 9.
    QTest::addRow("length word 1") << 0x800 << word(1) + "Al" + QByteArray(8, '\0') << "Al" << 1
                                   << 9 << QList<int>{4, 1, 6, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::addRow("empty name still decodes")
        << 0x800 << word(2) + '\x42' + oneToFourteen << "" << 42 << 10 << ascending;
    // Only the length word and the name fit before the image end; the number and attributes read
    // as zero, yet the size still counts all 12 bytes.
    QTest::addRow("record runs past the image end") << imageSize - 4 << word(4) + "AB"
                                                    << "AB" << 0 << 12 << none;
}

void TestPlayerInfo::read()
{
    QFETCH(int, at);
    QFETCH(QByteArray, record);
    QFETCH(int, size);

    auto rom = load(RomBuilder(imageSize).bytes(at, record));
    PlayerInfo player;
    TraceCapture quiet;
    // The count read returns is also expected in size, so a caller can step from record to record
    // with it.
    QCOMPARE(player.read(rom.get(), at), size);
    QCOMPARE(player.address, at);
    QCOMPARE(player.size, size);
    QTEST(player.name, "name");
    QTEST(player.number, "number");
    QTEST(attributesOf(player), "attributes");
}

// The second read replaces name, number and attributes but keeps the position and card set
// beforehand. Each read traces one line: the address in decimal (0x800 is 2048), then position,
// name, number, size and the attributes.
void TestPlayerInfo::rereadReplacesValuesAndKeepsPositionAndCard()
{
    auto rom =
        load(RomBuilder(imageSize)
                 .bytes(0x800, word(10) + "Abcdefgh" + '\x27' + oneToFourteen)
                 .bytes(0x900, word(6) + "Bert" + '\x09' + QByteArray::fromHex("f0000000000001")));
    PlayerInfo player;
    player.position = QStringLiteral("F");
    player.card = 0x1234;
    TraceCapture capture;
    player.read(rom.get(), 0x800);
    player.read(rom.get(), 0x900);

    QCOMPARE(player.name, QStringLiteral("Bert"));
    QCOMPARE(player.number, 9);
    QCOMPARE(attributesOf(player), QList<int>({15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    QCOMPARE(player.position, QStringLiteral("F"));
    QCOMPARE(player.card, 0x1234);
    QCOMPARE(capture.lines(),
             QStringList({"2048 \"F\" \"Abcdefgh\" 27 18 1 2 3 4 5 6 7 8 9 10 11 12 13 14",
                          "2304 \"F\" \"Bert\" 9 14 15 0 0 0 0 0 0 0 0 0 0 0 0 1"}));
}

void TestPlayerInfo::getAttribute_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");

    QTest::addRow("first") << true << 0 << 1;
    QTest::addRow("last") << true << 13 << 14;
    QTest::addRow("one past the last") << true << 14 << 0;
    // Any index outside 0 to 13 gives 0, the extremes of int included.
    QTest::addRow("-1") << true << -1 << 0;
    QTest::addRow("INT_MIN") << true << INT_MIN << 0;
    QTest::addRow("INT_MAX") << true << INT_MAX << 0;
    // A player that was never read gives 0, even for a valid index.
    QTest::addRow("never read") << false << 0 << 0;
}

void TestPlayerInfo::getAttribute()
{
    QFETCH(bool, read);
    QFETCH(int, index);

    auto rom = load(RomBuilder(imageSize).bytes(0x800, word(4) + "Al" + '\x27' + oneToFourteen));
    PlayerInfo player;
    TraceCapture quiet;
    if (read)
        player.read(rom.get(), 0x800);
    QTEST(player.getAttribute(index), "expected");
}

DORL_TEST_MAIN(TestPlayerInfo)
#include "tst_playerinfo.moc"
