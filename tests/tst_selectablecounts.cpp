/*
 * Checks how Rom reads and writes the selectable team counts, each stored in several bytes at
 * countOffsets. Images come from RomBuilder, are written with writeFile and are loaded while a
 * TraceCapture is alive; countBytes reads the seven bytes back in countOffsets order. The
 * expectations show four rules: a count whose copies disagree reads 0, counts are read once and
 * then cached, setters write every copy of a count or none, and a truncated image reads 0 for any
 * count whose bytes it lacks.
 */
#include "model/rom.h"
#include "support/imagefiles.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "support/tracecapture.h"

#include <QTest>

#include <memory>

namespace {

// The seven count bytes: the four regular-season copies, then the playoff
// count and its two "count minus one" copies.
const int countOffsets[] = {0xF7923, 0xF7925, 0xF7935, 0xF7937, 0xF79E5, 0x17D37, 0x17D3D};

std::unique_ptr<Rom> loadImage(const QByteArray &image,
                               const QString &name = QStringLiteral("counts.bin"))
{
    // The file is written before the TraceCapture exists; only the Rom's construction runs inside
    // its scope.
    const QString path = writeFile(TestEnvironment::path(name), image);
    TraceCapture quiet;
    return std::make_unique<Rom>(path);
}

QList<int> countBytes(const Rom &rom)
{
    QList<int> bytes;
    for (int offset : countOffsets)
        bytes << rom.getByte(offset);
    return bytes;
}

} // namespace

class TestSelectableCounts : public QObject
{
    Q_OBJECT

private slots:
    void regularSeasonCount_data();
    void regularSeasonCount();
    void playoffCount_data();
    void playoffCount();
    void imageEndingBeforeTheCountBytes_data();
    void imageEndingBeforeTheCountBytes();
    void countsAreCachedAfterTheFirstRead_data();
    void countsAreCachedAfterTheFirstRead();
    void settersWriteEveryCopyAndMarkModified_data();
    void settersWriteEveryCopyAndMarkModified();
    void writtenCountsReadBackAfterSaveAndReopen();
    void settersWriteWholeCountsOnly_data();
    void settersWriteWholeCountsOnly();
};

void TestSelectableCounts::regularSeasonCount_data()
{
    QTest::addColumn<QList<int>>("copies");
    QTest::addColumn<int>("expected");

    QTest::addRow("12 12 12 12") << QList<int>{12, 12, 12, 12} << 12;
    // A single copy that differs makes the count read 0, whichever of the four it is.
    QTest::addRow("12 12 12 13") << QList<int>{12, 12, 12, 13} << 0;
    QTest::addRow("13 12 12 12") << QList<int>{13, 12, 12, 12} << 0;
    QTest::addRow("12 13 12 12") << QList<int>{12, 13, 12, 12} << 0;
    QTest::addRow("12 12 13 12") << QList<int>{12, 12, 13, 12} << 0;
    QTest::addRow("all 0") << QList<int>{0, 0, 0, 0} << 0;
    // 255 reads back whole, the largest value a byte holds.
    QTest::addRow("all 255") << QList<int>{255, 255, 255, 255} << 255;
}

void TestSelectableCounts::regularSeasonCount()
{
    QFETCH(QList<int>, copies);
    auto rom = loadImage(
        RomBuilder().regularSeasonBytes(copies[0], copies[1], copies[2], copies[3]).image());
    QTEST(rom->getSelectableTeamsRegularSeason(), "expected");
}

void TestSelectableCounts::playoffCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("less1");
    QTest::addColumn<int>("less1Copy");
    QTest::addColumn<int>("expected");

    // The playoff count reads only when both minus-one copies equal count - 1.
    QTest::addRow("8 7 7") << 8 << 7 << 7 << 8;
    QTest::addRow("8 7 6") << 8 << 7 << 6 << 0;
    QTest::addRow("8 6 7") << 8 << 6 << 7 << 0;
    // Copies equal to the count itself, not one less, read 0.
    QTest::addRow("8 8 8") << 8 << 8 << 8 << 0;
    QTest::addRow("0 255 255") << 0 << 255 << 255 << 0;
    // 1 with copies of 0 reads 1, the smallest playoff count that reads nonzero.
    QTest::addRow("1 0 0") << 1 << 0 << 0 << 1;
    QTest::addRow("255 254 254") << 255 << 254 << 254 << 255;
    QTest::addRow("all 0") << 0 << 0 << 0 << 0;
}

void TestSelectableCounts::playoffCount()
{
    QFETCH(int, count);
    QFETCH(int, less1);
    QFETCH(int, less1Copy);
    auto rom = loadImage(RomBuilder().playoffBytes(count, less1, less1Copy).image());
    QTEST(rom->getSelectableTeamsPlayoffs(), "expected");
}

void TestSelectableCounts::imageEndingBeforeTheCountBytes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("regularSeason");
    QTest::addColumn<int>("playoffs");

    QTest::addRow("before every count byte") << 0x1000 << 0 << 0;
    // 0xF79E5 is the playoff count's own offset, so this image lacks only that byte; its two
    // minus-one copies at 0x17D37 and 0x17D3D lie far before it.
    QTest::addRow("just before the playoff count") << 0xF79E5 << 12 << 0;
    QTest::addRow("just after the playoff count") << 0xF79E6 << 12 << 8;
}

void TestSelectableCounts::imageEndingBeforeTheCountBytes()
{
    QFETCH(int, size);
    auto rom = loadImage(RomBuilder().selectableCounts(12, 8).image().left(size));
    QTEST(rom->getSelectableTeamsRegularSeason(), "regularSeason");
    QTEST(rom->getSelectableTeamsPlayoffs(), "playoffs");
}

void TestSelectableCounts::countsAreCachedAfterTheFirstRead_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<int>("regularSeason");
    QTest::addColumn<int>("playoffs");

    // After the first reads, all seven bytes change, yet the getters still return the first
    // values.
    QTest::addRow("consistent counts")
        << QList<int>{12, 12, 12, 12, 8, 7, 7} << QList<int>{20, 20, 20, 20, 9, 8, 8} << 12 << 8;
    // A mismatch cached as 0 stays 0 even after the bytes are made consistent.
    QTest::addRow("cached 0") << QList<int>{12, 12, 12, 13, 8, 8, 8}
                              << QList<int>{12, 12, 12, 12, 8, 7, 7} << 0 << 0;
}

void TestSelectableCounts::countsAreCachedAfterTheFirstRead()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(int, regularSeason);
    QFETCH(int, playoffs);

    auto rom = loadImage(RomBuilder()
                             .regularSeasonBytes(before[0], before[1], before[2], before[3])
                             .playoffBytes(before[4], before[5], before[6])
                             .image());
    QCOMPARE(rom->getSelectableTeamsRegularSeason(), regularSeason);
    QCOMPARE(rom->getSelectableTeamsPlayoffs(), playoffs);
    for (int i = 0; i < 7; ++i)
        rom->setByte(countOffsets[i], after[i]);
    QCOMPARE(rom->getSelectableTeamsRegularSeason(), regularSeason);
    QCOMPARE(rom->getSelectableTeamsPlayoffs(), playoffs);
}

void TestSelectableCounts::settersWriteEveryCopyAndMarkModified_data()
{
    QTest::addColumn<bool>("playoffs");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("bytes");

    QTest::addRow("regular season 26") << false << 26 << QList<int>{26, 26, 26, 26, 8, 7, 7};
    // 261 is 0x105, so only its low byte 5 is written.
    QTest::addRow("regular season 261 keeps low 8 bits")
        << false << 261 << QList<int>{5, 5, 5, 5, 8, 7, 7};
    // Writing the value already held still marks the Rom modified.
    QTest::addRow("regular season unchanged") << false << 12 << QList<int>{12, 12, 12, 12, 8, 7, 7};
    QTest::addRow("playoffs 1") << true << 1 << QList<int>{12, 12, 12, 12, 1, 0, 0};
    QTest::addRow("playoffs 16") << true << 16 << QList<int>{12, 12, 12, 12, 16, 15, 15};
    // Playoffs 0 writes 255 for both minus-one copies: 0 - 1 wraps within a byte.
    QTest::addRow("playoffs 0") << true << 0 << QList<int>{12, 12, 12, 12, 0, 255, 255};
    // 256 keeps the low byte 0 and so writes exactly like 0.
    QTest::addRow("playoffs 256") << true << 256 << QList<int>{12, 12, 12, 12, 0, 255, 255};
    QTest::addRow("playoffs unchanged") << true << 8 << QList<int>{12, 12, 12, 12, 8, 7, 7};
}

void TestSelectableCounts::settersWriteEveryCopyAndMarkModified()
{
    QFETCH(bool, playoffs);
    QFETCH(int, count);
    QFETCH(QList<int>, bytes);

    auto rom = loadImage(RomBuilder().selectableCounts(12, 8).image());
    // The snapshot taken before the setter receives the expected count bytes, so the final compare
    // shows that no other byte changed.
    QByteArray expected = imageOf(*rom, QStringLiteral("before.bin"));
    if (playoffs)
        rom->setSelectableTeamsPlayoffs(count);
    else
        rom->setSelectableTeamsRegularSeason(count);
    QVERIFY(rom->isModified());
    QCOMPARE(countBytes(*rom), bytes);
    for (int i = 0; i < 7; ++i)
        expected[countOffsets[i]] = char(bytes[i]);
    QCOMPARE(imageOf(*rom, QStringLiteral("after.bin")), expected);
}

void TestSelectableCounts::writtenCountsReadBackAfterSaveAndReopen()
{
    // Both counts' copies disagree, so both read 0 on load; the setters must write over them
    // anyway.
    auto rom =
        loadImage(RomBuilder().regularSeasonBytes(12, 12, 12, 13).playoffBytes(8, 8, 8).image());
    rom->setSelectableTeamsRegularSeason(20);
    rom->setSelectableTeamsPlayoffs(5);
    const QString saved = TestEnvironment::path(QStringLiteral("saved.bin"));
    {
        TraceCapture quiet;
        QVERIFY(rom->saveAs(saved));
    }
    TraceCapture quiet;
    Rom reopened(saved);
    QCOMPARE(reopened.getSelectableTeamsRegularSeason(), 20);
    QCOMPARE(reopened.getSelectableTeamsPlayoffs(), 5);
}

void TestSelectableCounts::settersWriteWholeCountsOnly_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("regularSeasonComplete");
    QTest::addColumn<bool>("playoffsComplete");
    QTest::addRow("image before every count byte") << 0x1000 << false << false;
    // 0x17D38 holds the first playoff minus-one copy at 0x17D37 but not the second at 0x17D3D.
    QTest::addRow("image ends after the first playoff copy") << 0x17D38 << false << false;
    QTest::addRow("image ends after both playoff copies") << 0x17D3E << false << false;
    // 0xF7924 holds only the first regular-season copy at 0xF7923.
    QTest::addRow("image ends after the first regular-season copy") << 0xF7924 << false << false;
    // All four regular-season copies fit, but the playoff count at 0xF79E5 does not.
    QTest::addRow("image ends just before the playoff count") << 0xF79E5 << true << false;
    QTest::addRow("image ends just after the playoff count") << 0xF79E6 << true << true;
}

// A count is written whole or not at all: some copies alone would make the
// copies disagree in a new way. Setting the counts never grows the image.
void TestSelectableCounts::settersWriteWholeCountsOnly()
{
    QFETCH(int, size);
    QFETCH(bool, regularSeasonComplete);
    QFETCH(bool, playoffsComplete);
    auto rom = loadImage(RomBuilder().selectableCounts(12, 8).image().left(size));
    QByteArray expected = imageOf(*rom, QStringLiteral("before.bin"));

    // Each setter returns whether it wrote its count, which happens only when the image holds
    // every copy.
    QCOMPARE(rom->setSelectableTeamsRegularSeason(20), regularSeasonComplete);
    QCOMPARE(rom->setSelectableTeamsPlayoffs(9), playoffsComplete);

    QCOMPARE(rom->isModified(), regularSeasonComplete || playoffsComplete);
    // 20 goes to the four regular-season copies, 9 to the playoff count, and 8 to its two
    // minus-one copies.
    const int written[] = {20, 20, 20, 20, 9, 8, 8};
    for (int i = 0; i < 7; ++i) {
        if (i < 4 ? regularSeasonComplete : playoffsComplete)
            expected[countOffsets[i]] = char(written[i]);
    }
    const QByteArray after = imageOf(*rom, QStringLiteral("after.bin"));
    // Equal sizes show that setting the counts never grew the image.
    QCOMPARE(after.size(), expected.size());
    QVERIFY(after == expected);
}

DORL_TEST_MAIN(TestSelectableCounts)
#include "tst_selectablecounts.moc"
