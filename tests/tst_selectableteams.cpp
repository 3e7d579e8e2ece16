/*
 * Tests the Selectable Teams window, whose two combo boxes show one item per team, item i standing
 * for a count of i + 1, one box for regular-season games and one for playoffs. Each test builds an
 * image with RomBuilder, opens a Rom and the window on it through Fixture, drives the boxes with
 * pick and the Apply button, then reads the stored bytes back through bytesAt. Message boxes
 * raised while opening or applying are answered and recorded by the fixture's ModalAnswerer, so
 * their texts and order can be compared. A box turns yellow after a warning or when the user picks
 * an item other than the last applied one, and turns plain again on Apply or on picking the
 * applied item back.
 */
#include "model/rom.h"
#include "support/imagefiles.h"
#include "support/modalanswerer.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "widgets/dorlcombobox.h"
#include "windows/selectableteams.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Style sheets are compared as exact strings, so these must match what the window sets character
// for character.
const QString yellow = QStringLiteral("DorlComboBox{background:yellow}");
const QString plain = QStringLiteral("DorlComboBox{}");

// Both opening warnings are compared word for word; a load where both counts are inconsistent
// shows the regular-season one first.
const QString regularSeasonWarning = QStringLiteral(
    "There was in inconsistency with the number of selectable teams in Regular Season games.  "
    "The number has been set to 1.  Please select the number of teams you desire on the "
    "\"Selectable Teams\" window and click \"Apply\".");
const QString playoffWarning = QStringLiteral(
    "There was in inconsistency with the number of selectable teams in Playoff games.  "
    "The number has been set to 1.  Please select the number of teams you desire on the "
    "\"Selectable Teams\" window and click \"Apply\".");

// Shown at most once per Apply, whichever counts failed, with the window as parent and "DORL" as
// title.
const QString unstoredWarning = QStringLiteral(
    "Some values could not be stored: their place lies beyond the end of this ROM image.");

// Four copies of the regular-season count; Apply writes the same value into each, so count 3 reads
// 3, 3, 3, 3.
const int regularSeasonOffsets[] = {0xF7923, 0xF7925, 0xF7935, 0xF7937};
// The first playoff byte holds the count and the other two hold one less, so item 3 writes 4, 3,
// 3. The last two offsets lie below 0x80000, so they survive the 512 KiB cut of the demo image
// while the other five do not.
const int playoffOffsets[] = {0xF79E5, 0x17D37, 0x17D3D};

// Four teams, so each box offers items 0 to 3, that is counts 1 to 4; a stored count above 4
// matches no item.
RomBuilder fourTeams()
{
    RomBuilder builder;
    builder.teams({RomBuilder::team("Aston", "AST", 2, 2, 2, 0),
                   RomBuilder::team("Brent", "BRE", 2, 2, 2, 6),
                   RomBuilder::team("Corby", "COR", 2, 2, 2, 12),
                   RomBuilder::team("Derby", "DER", 2, 2, 2, 18)});
    return builder;
}

// The window on a fresh Rom, built with every message box answered and kept.
struct Fixture
{
    // The Rom is built before the window that keeps its raw pointer; answerer already exists
    // because it is a member, so it catches the warnings both constructors raise. The boxes are
    // found by object name, so a renamed widget leaves a null pointer here.
    explicit Fixture(const QByteArray &image)
    {
        rom = std::make_unique<Rom>(
            writeFile(TestEnvironment::path(QStringLiteral("selectable.bin")), image));
        window = std::make_unique<SelectableTeams>(rom.get(), nullptr);
        regularSeason = window->findChild<DorlComboBox *>(QStringLiteral("cmbRegSsn"));
        playoffs = window->findChild<DorlComboBox *>(QStringLiteral("cmbPlayoffs"));
    }

    // Looks the dialog's button box up by name on every call and returns the requested standard
    // button, such as Apply.
    QPushButton *button(QDialogButtonBox::StandardButton which) const
    {
        return window->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
    }

    // Texts of every box recorded so far, in the order they were shown.
    QStringList texts() const
    {
        QStringList result;
        for (const ModalAnswerer::Box &box : answerer.boxes())
            result << box.text;
        return result;
    }

    // Declared before rom and window, so it is constructed first and destroyed last, outliving
    // every box the window can raise.
    ModalAnswerer answerer;
    std::unique_ptr<Rom> rom;
    // Members are destroyed in reverse order, so the window goes before the Rom whose pointer it
    // holds.
    std::unique_ptr<SelectableTeams> window;
    DorlComboBox *regularSeason = nullptr;
    DorlComboBox *playoffs = nullptr;
};

// What choosing an item in the pop-up amounts to: Qt's own setter.
void pick(DorlComboBox *box, int index)
{
    // Calling through a QComboBox pointer selects QComboBox::setCurrentIndex even if DorlComboBox
    // declares a function of the same name.
    static_cast<QComboBox *>(box)->setCurrentIndex(index);
}

// The user's picks in both boxes; -1 leaves a box as it is.
void pickItems(Fixture &f, int regularSeasonItem, int playoffItem)
{
    // -1 skips a box, so a test can apply with the item the window chose at opening.
    if (regularSeasonItem != -1)
        pick(f.regularSeason, regularSeasonItem);
    if (playoffItem != -1)
        pick(f.playoffs, playoffItem);
}

// Reads each offset through Rom::getByte; the expectations below count on a byte past the image
// end reading 0.
QList<int> bytesAt(Rom &rom, const int *offsets, int count)
{
    QList<int> values;
    for (int i = 0; i < count; ++i)
        values << rom.getByte(offsets[i]);
    return values;
}

QList<int> regularSeasonBytes(Rom &rom)
{
    return bytesAt(rom, regularSeasonOffsets, 4);
}

QList<int> playoffBytes(Rom &rom)
{
    return bytesAt(rom, playoffOffsets, 3);
}

} // namespace

class TestSelectableTeams : public QObject
{
    Q_OBJECT

private slots:
    void itemsNameEachTeamFromOne();
    void startState_data();
    void startState();
    void warnedBoxStaysYellowUntilApply_data();
    void warnedBoxStaysYellowUntilApply();
    void applyWritesChosenItemPlusOne_data();
    void applyWritesChosenItemPlusOne();
    void boxWithoutItemKeepsItsBytes_data();
    void boxWithoutItemKeepsItsBytes();
    void applyReportsCountsItCouldNotStore_data();
    void applyReportsCountsItCouldNotStore();
};

// The demo image holds 28 teams; items read "<number> - <city>" numbered from 1, so item 10 is
// team 11.
void TestSelectableTeams::itemsNameEachTeamFromOne()
{
    Fixture f(RomBuilder::demo().image());
    for (DorlComboBox *box : {f.regularSeason, f.playoffs}) {
        QCOMPARE(box->count(), 28);
        QCOMPARE(box->itemText(0), QStringLiteral("1 - Anaheim"));
        QCOMPARE(box->itemText(10), QStringLiteral("11 - Los Angeles"));
        QCOMPARE(box->itemText(27), QStringLiteral("28 - All Stars West"));
    }
}

void TestSelectableTeams::startState_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("regularSeasonItem");
    QTest::addColumn<QString>("regularSeasonStyle");
    QTest::addColumn<int>("playoffItem");
    QTest::addColumn<QString>("playoffStyle");
    QTest::addColumn<QStringList>("warnings");

    // The demo stores 26 and 16, shown as items 25 and 15 with no warning and no yellow.
    QTest::addRow("consistent 26 and 16")
        << RomBuilder::demo().image() << 25 << plain << 15 << plain << QStringList();
    // Regular-season copies 3, 3, 3, 2 disagree, so that box drops to item 0 in yellow, while the
    // playoff bytes 2, 1, 1 keep the one-less rule and show item 1.
    QTest::addRow("regular-season copies disagree")
        << fourTeams().regularSeasonBytes(3, 3, 3, 2).playoffBytes(2, 1, 1).image() << 0 << yellow
        << 1 << plain << QStringList{regularSeasonWarning};
    // The playoff rule would need 2, 1, 1 after count 2, so 2, 2, 2 makes only the playoff box
    // warn and fall back to item 0.
    QTest::addRow("playoff bytes disagree")
        << fourTeams().selectableCounts(3, 2).playoffBytes(2, 2, 2).image() << 2 << plain << 0
        << yellow << QStringList{playoffWarning};
    // Four zero copies agree yet still warn, and playoff bytes 0, 255, 255 warn as well.
    QTest::addRow("both disagree, regular season first")
        << fourTeams().regularSeasonBytes(0, 0, 0, 0).playoffBytes(0, 255, 255).image() << 0
        << yellow << 0 << yellow << QStringList{regularSeasonWarning, playoffWarning};
}

void TestSelectableTeams::startState()
{
    QFETCH(QByteArray, image);
    QFETCH(int, regularSeasonItem);
    QFETCH(QString, regularSeasonStyle);
    QFETCH(int, playoffItem);
    QFETCH(QString, playoffStyle);
    QFETCH(QStringList, warnings);

    Fixture f(image);
    QCOMPARE(f.texts(), warnings);
    for (const ModalAnswerer::Box &box : f.answerer.boxes()) {
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Selectable Teams inconsistency"));
    }
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Selectable Teams"));
    QCOMPARE(f.regularSeason->currentIndex(), regularSeasonItem);
    QCOMPARE(f.regularSeason->styleSheet(), regularSeasonStyle);
    QCOMPARE(f.playoffs->currentIndex(), playoffItem);
    QCOMPARE(f.playoffs->styleSheet(), playoffStyle);
    // Opening and warning write nothing; bytes change only on Apply.
    QVERIFY(!f.rom->isModified());
}

void TestSelectableTeams::warnedBoxStaysYellowUntilApply_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("regularSeasonWarned");

    QTest::addRow("regular season")
        << fourTeams().regularSeasonBytes(1, 2, 3, 4).playoffBytes(2, 1, 1).image() << true;
    QTest::addRow("playoffs") << fourTeams().selectableCounts(3, 2).playoffBytes(3, 1, 1).image()
                              << false;
}

void TestSelectableTeams::warnedBoxStaysYellowUntilApply()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, regularSeasonWarned);

    Fixture f(image);
    DorlComboBox *box = regularSeasonWarned ? f.regularSeason : f.playoffs;
    // Any pick on a warned box, item 0 included, keeps it yellow until Apply.
    for (int item : {2, 0, 3}) {
        pick(box, item);
        QCOMPARE(box->styleSheet(), yellow);
    }
    // Apply stores item 3; from then on item 1 differs from the applied item and turns yellow, and
    // picking item 3 back turns it plain.
    f.button(QDialogButtonBox::Apply)->click();
    QCOMPARE(box->styleSheet(), plain);
    pick(box, 1);
    QCOMPARE(box->styleSheet(), yellow);
    pick(box, 3);
    QCOMPARE(box->styleSheet(), plain);
}

void TestSelectableTeams::applyWritesChosenItemPlusOne_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("regularSeasonPick"); // -1: left as it is
    QTest::addColumn<int>("playoffPick");
    QTest::addColumn<QList<int>>("regularSeasonBytes");
    QTest::addColumn<QList<int>>("playoffBytes");

    // Counts 3 and 2, shown as items 2 and 1.
    const QByteArray threeAndTwo = fourTeams().selectableCounts(3, 2).image();
    // Item 0 stands for count 1: regular season 1 in all four copies, playoffs 1, 0, 0.
    QTest::addRow("first items") << threeAndTwo << 0 << 0 << QList<int>{1, 1, 1, 1}
                                 << QList<int>{1, 0, 0};
    QTest::addRow("last items") << threeAndTwo << 3 << 3 << QList<int>{4, 4, 4, 4}
                                << QList<int>{4, 3, 3};
    // Apply writes even when nothing was picked, so the Rom counts as modified although the bytes
    // are unchanged.
    QTest::addRow("no change rewrites the counts")
        << threeAndTwo << -1 << -1 << QList<int>{3, 3, 3, 3} << QList<int>{2, 1, 1};
    // Copies 7, 7, 7, 8 disagree and 8, 8, 8 break the playoff rule, so both boxes open on item 0
    // and Apply stores count 1.
    QTest::addRow("first items offered after the warnings")
        << fourTeams().regularSeasonBytes(7, 7, 7, 8).playoffBytes(8, 8, 8).image() << -1 << -1
        << QList<int>{1, 1, 1, 1} << QList<int>{1, 0, 0};
    QTest::addRow("demo counts kept") << RomBuilder::demo().image() << -1 << -1
                                      << QList<int>{26, 26, 26, 26} << QList<int>{16, 15, 15};
}

void TestSelectableTeams::applyWritesChosenItemPlusOne()
{
    QFETCH(QByteArray, image);
    QFETCH(int, regularSeasonPick);
    QFETCH(int, playoffPick);
    QFETCH(QList<int>, regularSeasonBytes);
    QFETCH(QList<int>, playoffBytes);

    Fixture f(image);
    pickItems(f, regularSeasonPick, playoffPick);
    f.button(QDialogButtonBox::Apply)->click();

    QCOMPARE(::regularSeasonBytes(*f.rom), regularSeasonBytes);
    QCOMPARE(::playoffBytes(*f.rom), playoffBytes);
    QVERIFY(f.rom->isModified());
    QCOMPARE(f.regularSeason->styleSheet(), plain);
    QCOMPARE(f.playoffs->styleSheet(), plain);
}

// A stored count beyond the last team, or an image without teams, leaves a
// box with no current item; Apply must not turn that into a count of 0.
void TestSelectableTeams::boxWithoutItemKeepsItsBytes_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QList<int>>("regularSeasonBytes"); // after the first Apply
    QTest::addColumn<QList<int>>("playoffBytes");
    QTest::addColumn<QString>("styleWithoutItem");

    // Count 9's four copies agree, so there is no warning; with four teams it matches no item and
    // the box stays empty and plain.
    QTest::addRow("regular-season count beyond the last team")
        << fourTeams().selectableCounts(9, 2).image() << QStringList() << QList<int>{9, 9, 9, 9}
        << QList<int>{2, 1, 1} << plain;
    QTest::addRow("playoff count beyond the last team")
        << fourTeams().selectableCounts(3, 5).image() << QStringList() << QList<int>{3, 3, 3, 3}
        << QList<int>{5, 4, 4} << plain;
    // Without teams both boxes are empty whatever the counts, so Apply writes nothing and the Rom
    // stays unmodified.
    QTest::addRow("no teams, consistent counts")
        << RomBuilder().selectableCounts(26, 16).image() << QStringList()
        << QList<int>{26, 26, 26, 26} << QList<int>{16, 15, 15} << plain;
    // Disagreeing copies still warn and both boxes turn yellow, but with no item to fall back on
    // the stored bytes survive Apply.
    QTest::addRow("no teams, disagreeing counts")
        << RomBuilder().regularSeasonBytes(1, 2, 3, 4).playoffBytes(3, 3, 3).image()
        << QStringList{regularSeasonWarning, playoffWarning} << QList<int>{1, 2, 3, 4}
        << QList<int>{3, 3, 3} << yellow;
}

void TestSelectableTeams::boxWithoutItemKeepsItsBytes()
{
    QFETCH(QByteArray, image);
    QFETCH(QStringList, warnings);
    QFETCH(QList<int>, regularSeasonBytes);
    QFETCH(QList<int>, playoffBytes);
    QFETCH(QString, styleWithoutItem);

    Fixture f(image);
    QCOMPARE(f.texts(), warnings);
    // With teams only the box given an out-of-range count is empty; without teams both are.
    const bool hasTeams = f.rom->getNumTeams() > 0;
    QList<DorlComboBox *> empty;
    for (DorlComboBox *box : {f.regularSeason, f.playoffs}) {
        if (box->currentIndex() == -1)
            empty << box;
    }
    QCOMPARE(empty.size(), hasTeams ? 1 : 2);
    for (DorlComboBox *box : empty)
        QCOMPARE(box->styleSheet(), styleWithoutItem);

    f.button(QDialogButtonBox::Apply)->click();
    QCOMPARE(::regularSeasonBytes(*f.rom), regularSeasonBytes);
    QCOMPARE(::playoffBytes(*f.rom), playoffBytes);
    // With teams the box that has an item is written, which marks the Rom modified.
    QCOMPARE(f.rom->isModified(), hasTeams);
    for (DorlComboBox *box : empty) {
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->styleSheet(), styleWithoutItem);
    }
    if (!hasTeams)
        return;

    // Once the user picks an item, that box's count is written like any other.
    pick(empty.first(), 1);
    QCOMPARE(empty.first()->styleSheet(), yellow);
    f.button(QDialogButtonBox::Apply)->click();
    const QList<int> written =
        empty.first() == f.regularSeason ? ::regularSeasonBytes(*f.rom) : ::playoffBytes(*f.rom);
    // Item 1 stands for count 2, found in the first byte of whichever count was written.
    QCOMPARE(written.first(), 2);
    QCOMPARE(empty.first()->styleSheet(), plain);
}

void TestSelectableTeams::applyReportsCountsItCouldNotStore_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("warningsAtOpen");
    QTest::addColumn<int>("regularSeasonPick"); // -1: left as it is
    QTest::addColumn<int>("playoffPick");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<int>("regularSeasonShown"); // item after Apply
    QTest::addColumn<QString>("regularSeasonStyle");
    QTest::addColumn<int>("playoffShown");
    QTest::addColumn<QString>("playoffStyle");
    QTest::addColumn<QList<int>>("regularSeasonBytes"); // 0 beyond the end
    QTest::addColumn<QList<int>>("playoffBytes");

    const QByteArray threeAndTwo = fourTeams().selectableCounts(3, 2).image();
    // The whole image: both counts are stored and no box appears.
    QTest::addRow("whole image") << threeAndTwo << 0 << 1 << 3 << false << 1 << plain << 3 << plain
                                 << QList<int>{2, 2, 2, 2} << QList<int>{4, 3, 3};
    // Cutting at 0xF79E5 drops the playoff count byte, which reads 0 and warns at opening. Apply
    // stores the regular season (item 1 gives 2) but writes none of the playoff bytes, so the two
    // in-image copies keep 1, 1 instead of 3, 3, and the box returns to item 0 in yellow.
    QTest::addRow("image ends just before the playoff count")
        << threeAndTwo.left(0xF79E5) << 1 << 1 << 3 << true << 1 << plain << 0 << yellow
        << QList<int>{2, 2, 2, 2} << QList<int>{0, 1, 1};
    const QByteArray demo = RomBuilder::demo().image();
    // At 512 KiB both counts lie beyond the end, so both warn at opening and Apply raises one
    // unstored box; the in-image playoff copies keep 15, 15.
    QTest::addRow("first 512 KiB of the demo image")
        << demo.left(0x80000) << 2 << -1 << 3 << true << 0 << yellow << 0 << yellow
        << QList<int>{0, 0, 0, 0} << QList<int>{0, 15, 15};
    // With no picks at all Apply still tries both counts, so the unstored box appears all the
    // same.
    QTest::addRow("first 512 KiB of the demo image, first teams as shown")
        << demo.left(0x80000) << 2 << -1 << -1 << true << 0 << yellow << 0 << yellow
        << QList<int>{0, 0, 0, 0} << QList<int>{0, 15, 15};
    // 900 KiB is 0xE1000, still short of 0xF7923, so the result matches the 512 KiB cut although
    // item 4 was picked.
    QTest::addRow("first 900 KiB of the demo image")
        << demo.left(900 * 1024) << 2 << 4 << 3 << true << 0 << yellow << 0 << yellow
        << QList<int>{0, 0, 0, 0} << QList<int>{0, 15, 15};
}

// Where a count byte lies beyond the end, that count is not written at all
// and one box says so, without the inconsistency warnings of the window's
// opening; each box shows the count that the image holds: its first team,
// yellow, where the image holds none.
void TestSelectableTeams::applyReportsCountsItCouldNotStore()
{
    QFETCH(QByteArray, image);
    QFETCH(int, warningsAtOpen);
    QFETCH(int, regularSeasonPick);
    QFETCH(int, playoffPick);
    QFETCH(bool, warned);
    QFETCH(QList<int>, regularSeasonBytes);
    QFETCH(QList<int>, playoffBytes);

    Fixture f(image);
    QCOMPARE(f.answerer.boxes().size(), warningsAtOpen);
    pickItems(f, regularSeasonPick, playoffPick);
    f.button(QDialogButtonBox::Apply)->click();

    // The opening warnings come first in the recorded list, so skipping them leaves only what
    // Apply raised.
    const QList<ModalAnswerer::Box> boxes = f.answerer.boxes().mid(warningsAtOpen);
    QCOMPARE(boxes.size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(boxes.first().icon, QMessageBox::Warning);
        QCOMPARE(boxes.first().title, QStringLiteral("DORL"));
        QCOMPARE(boxes.first().text, unstoredWarning);
        QCOMPARE(boxes.first().parent, f.window.get());
    }
    QTEST(f.regularSeason->currentIndex(), "regularSeasonShown");
    QTEST(f.regularSeason->styleSheet(), "regularSeasonStyle");
    QTEST(f.playoffs->currentIndex(), "playoffShown");
    QTEST(f.playoffs->styleSheet(), "playoffStyle");
    QCOMPARE(::regularSeasonBytes(*f.rom), regularSeasonBytes);
    QCOMPARE(::playoffBytes(*f.rom), playoffBytes);
}

DORL_TEST_MAIN(TestSelectableTeams)
#include "tst_selectableteams.moc"
