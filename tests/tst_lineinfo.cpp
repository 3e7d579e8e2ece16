/*
 * Checks LineInfo, which reads an 8-byte line record from a Rom. The first seven bytes become
 * seven slots, each one less than its byte, so a zero byte is an empty slot (-1). The eighth byte
 * is read but gives no slot. Records are placed into a blank image built by RomBuilder and loaded
 * from a file. The tests cover getSlot and setSlot on lines that were read and on a
 * default-constructed, empty LineInfo.
 */
#include "model/lineinfo.h"
#include "model/rom.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "support/tracecapture.h"

#include <QTest>

#include <climits>
#include <memory>

namespace {

std::unique_ptr<Rom> load(const RomBuilder &builder)
{
    // The TraceCapture exists only while the Rom is constructed from the file.
    TraceCapture quiet;
    return std::make_unique<Rom>(
        builder.writeTo(TestEnvironment::path(QStringLiteral("lines.bin"))));
}

QList<int> slotsOf(const LineInfo &line)
{
    return QList<int>(line.playerIndexes.begin(), line.playerIndexes.end());
}

// A line read from the record 01 02 03 04 05 06 07 00: slots 0 to 6.
LineInfo countingLine()
{
    // A 0x1000-byte image with the record at 0x800. Bytes 01 to 07 give slots 0 to 6, and the
    // final 00 is the eighth byte.
    auto rom = load(RomBuilder(0x1000).bytes(0x800, QByteArray::fromHex("0102030405060700")));
    LineInfo line;
    line.read(rom.get(), 0x800);
    return line;
}

} // namespace

class TestLineInfo : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void rereadReplacesSlots();
    void getSlot_data();
    void getSlot();
    void setSlot_data();
    void setSlot();
};

void TestLineInfo::read_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QList<int>>("slots");

    QTest::addRow("01 00 05 FF") << QByteArray::fromHex("010005ff02030400")
                                 << QList<int>{0, -1, 4, 254, 1, 2, 3};
    QTest::addRow("all empty") << QByteArray(8, '\0') << QList<int>(7, -1);
    // A non-zero eighth byte still adds no slot.
    QTest::addRow("eighth byte is no slot")
        << QByteArray::fromHex("0000000000000009") << QList<int>(7, -1);
}

void TestLineInfo::read()
{
    QFETCH(QByteArray, record);
    auto rom = load(RomBuilder(0x1000).bytes(0x800, record));
    LineInfo line;
    // read returns the 8 bytes the record takes up.
    QCOMPARE(line.read(rom.get(), 0x800), 8);
    QTEST(slotsOf(line), "slots");
}

void TestLineInfo::rereadReplacesSlots()
{
    auto rom = load(RomBuilder(0x1000).bytes(0x808, QByteArray::fromHex("0a0b0c0d0e0f1000")));
    LineInfo line = countingLine();
    line.read(rom.get(), 0x808);
    // The second read replaces the earlier seven slots instead of adding to them: 0a gives 9, and
    // so on up to 10, which gives 15.
    QCOMPARE(slotsOf(line), QList<int>({9, 10, 11, 12, 13, 14, 15}));
}

void TestLineInfo::getSlot_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");

    QTest::addRow("first") << true << 0 << 0;
    QTest::addRow("last") << true << 6 << 6;
    QTest::addRow("one past the last") << true << 7 << -1;
    QTest::addRow("-1") << true << -1 << -1;
    // Even the most negative index gives -1, not a slot.
    QTest::addRow("INT_MIN") << true << INT_MIN << -1;
    // A LineInfo that was never read has no slots, so every index gives -1.
    QTest::addRow("empty line") << false << 0 << -1;
}

void TestLineInfo::getSlot()
{
    QFETCH(bool, read);
    QFETCH(int, index);
    const LineInfo line = read ? countingLine() : LineInfo();
    QTEST(line.getSlot(index), "expected");
}

void TestLineInfo::setSlot_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("slots");

    QTest::addRow("slot 3") << true << 3 << QList<int>{0, 1, 2, 99, 4, 5, 6};
    QTest::addRow("slot 1") << true << 1 << QList<int>{0, 99, 2, 3, 4, 5, 6};
    QTest::addRow("last slot") << true << 6 << QList<int>{0, 1, 2, 3, 4, 5, 99};
    // Slot 0 keeps its value even when setSlot names it.
    QTest::addRow("first slot stays") << true << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::addRow("one past the last") << true << 7 << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::addRow("-1") << true << -1 << QList<int>{0, 1, 2, 3, 4, 5, 6};
    // setSlot adds no slot to a line that was never read.
    QTest::addRow("empty line stays empty") << false << 3 << QList<int>();
}

void TestLineInfo::setSlot()
{
    QFETCH(bool, read);
    QFETCH(int, index);
    LineInfo line = read ? countingLine() : LineInfo();
    line.setSlot(index, 99);
    QTEST(slotsOf(line), "slots");
}

DORL_TEST_MAIN(TestLineInfo)
#include "tst_lineinfo.moc"
