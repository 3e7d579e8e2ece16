/*
 * Qt Test cases for the Teams window. Each test builds a ROM image with RomBuilder, or uses its
 * demo image, writes it to one shared file and opens it as a Rom. It then builds a Teams window
 * over that Rom and changes cells the way a user would, through Qt setters, key clicks, mouse
 * clicks and the wheel. After pressing Apply it checks three things: the cells' stylesheets, the
 * Rom's in-memory TeamInfo values, and what a fresh load of the saved file holds. Highlighting is
 * read from stylesheets: a yellow background marks a pending edit, and an empty rule block marks
 * none.
 */
#include "model/rom.h"
#include "model/teaminfo.h"
#include "support/imagefiles.h"
#include "support/modalanswerer.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "support/wheelevent.h"
#include "widgets/dorlcombobox.h"
#include "widgets/dorlspinbox.h"
#include "windows/teams.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <utility>

namespace {

// Table column of the rating spin box; columns 0 and 1 are the city and abbreviation text items.
const int ratingColumn = 2;
// Strength columns in table order; column minus offense indexes TeamInfo::strengths, so offense is
// 0 and away is 5.
const int offense = 3, defense = 4, powerPlay = 5, penaltyKill = 6, home = 7, away = 8;

// Every test writes its image to this one path, so each image replaces the previous one, and
// savedAndReopened reloads whatever the last save put there.
const QString imageName = QStringLiteral("teams.bin");

// Writes an image holding exactly the given teams to the shared path and opens it; the caller owns
// the returned Rom.
std::unique_ptr<Rom> openImage(const std::vector<TeamSpec> &teams)
{
    RomBuilder builder;
    builder.teams(teams);
    return std::make_unique<Rom>(builder.writeTo(TestEnvironment::path(imageName)));
}

// A team whose rating or strength in the given column holds value.
TeamSpec teamWith(int column, int value, const QByteArray &city = "Boston")
{
    // The abbreviation is the city's first three letters upper-cased, so "Detroit" gives "DET".
    TeamSpec spec = RomBuilder::team(city, city.left(3).toUpper(), 2, 12, 7);
    // Default strengths: offense 3, defense 4, power play 1, penalty kill 1, home 1, away 2; each
    // lies inside its column's item range.
    spec.strengths = {3, 4, 1, 1, 1, 2};
    // For example, teamWith(defense, 7) keeps the rating and sets strengths[4 - 3], i.e.
    // strengths[1], to 7.
    if (column == ratingColumn)
        spec.rating = value;
    else
        spec.strengths[column - offense] = value;
    return spec;
}

// The image as a fresh load of the saved file sees it.
std::unique_ptr<Rom> savedAndReopened(Rom &rom)
{
    // A failed save aborts the whole run, so no later comparison can read a file the save did not
    // write.
    if (!rom.save())
        qFatal("cannot save the test image: %s", qPrintable(rom.errorString()));
    // The reopened Rom is separate from the one saved, so it reflects only what reached the file.
    return std::make_unique<Rom>(TestEnvironment::path(imageName));
}

int storedValue(const Rom &rom, int team, int column)
{
    // Same column mapping as teamWith: the rating for column 2, otherwise strengths[column - 3].
    const TeamInfo &info = *rom.teams.at(team);
    return column == ratingColumn ? info.rating : info.strengths[column - offense];
}

int storedAfterReopen(Rom &rom, int team, int column)
{
    // Saves the given Rom first, so calling this writes the shared file as a side effect.
    return storedValue(*savedAndReopened(rom), team, column);
}

QTableWidget *tableOf(Teams &window)
{
    // The window's table is found by its object name "table".
    return window.findChild<QTableWidget *>(QStringLiteral("table"));
}

DorlSpinBox *ratingCell(Teams &window, int row)
{
    // Rating cells are DorlSpinBox widgets; qobject_cast yields null for any other cell type.
    return qobject_cast<DorlSpinBox *>(tableOf(window)->cellWidget(row, ratingColumn));
}

DorlComboBox *strengthCell(Teams &window, int row, int column)
{
    // Strength columns hold DorlComboBox widgets, whose item index is not always the stored value.
    return qobject_cast<DorlComboBox *>(tableOf(window)->cellWidget(row, column));
}

// The cell's value as the user sees it: the rating, or the item index.
int shownValue(Teams &window, int row, int column)
{
    if (column == ratingColumn)
        return ratingCell(window, row)->value();
    return strengthCell(window, row, column)->currentIndex();
}

// A user's change of the cell: Qt's own setter, which emits the change signal.
void choose(Teams &window, int row, int column, int value)
{
    // Casting to the Qt base class calls QSpinBox::setValue and QComboBox::setCurrentIndex even if
    // the Dorl subclass hides those names with members of its own.
    if (column == ratingColumn)
        static_cast<QSpinBox *>(ratingCell(window, row))->setValue(value);
    else
        static_cast<QComboBox *>(strengthCell(window, row, column))->setCurrentIndex(value);
}

// Expected stylesheet of an unhighlighted cell, built from the widget's meta-object class name,
// such as "<class>{}".
QString plain(const QWidget *cell)
{
    return QLatin1String(cell->metaObject()->className()) + "{}";
}

// Expected stylesheet of a highlighted cell: the same selector with a yellow background.
QString yellow(const QWidget *cell)
{
    return QLatin1String(cell->metaObject()->className()) + "{background:yellow}";
}

QWidget *cell(Teams &window, int row, int column)
{
    return tableOf(window)->cellWidget(row, column);
}

// Collects every item text in order, so a test compares the whole list, its order included.
QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Reads one header text per column; every column is expected to have a horizontal header item.
QStringList headerTexts(QTableWidget *table)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << table->horizontalHeaderItem(c)->text();
    return texts;
}

// Nine columns; only the rating and six strength columns, 2 through 8, hold editing widgets.
const QStringList headers = {"City", "Abbr", "Rating", "Offense", "Defense",
                             "PP",   "PK",   "Home",   "Away"};

// Exact text of the warning box that Apply shows when some value has no place in the image.
const QString unstoredWarning = QStringLiteral(
    "Some values could not be stored: their place lies beyond the end of this ROM image.");

QPushButton *applyButton(Teams &window)
{
    // The first QDialogButtonBox found in the window, and its Apply button.
    return window.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Apply);
}

// What every cell shows, and whether it is highlighted, by row and column.
QMap<std::pair<int, int>, QString> cellStates(Teams &window)
{
    // Columns 0 and 1 are skipped. A value reads like "61 <class>{}", so comparing two maps
    // compares the shown value and the highlight of each editable cell.
    QMap<std::pair<int, int>, QString> states;
    for (int row = 0; row < tableOf(window)->rowCount(); ++row) {
        for (int column = ratingColumn; column <= away; ++column) {
            states.insert({row, column}, QString::number(shownValue(window, row, column)) + ' '
                                             + cell(window, row, column)->styleSheet());
        }
    }
    return states;
}

// An image whose table entries 0 and 1 both name one team record.
QString twoRowsOfOneRecord()
{
    // Starts from a single team with offense 3 and the default defense 4.
    RomBuilder builder;
    builder.teams({teamWith(offense, 3)});
    builder.longValue(0x30E + 4, builder.teamAddress(0)).longValue(0x30E + 8, 0);
    // Gives row 1 a rating of 40 of its own; the tests expect row 0 to read 50 from the same
    // image.
    builder.byte(RomBuilder::ratingTable + 1, 40);
    // Returns the written path, which the caller opens as a Rom itself.
    return builder.writeTo(TestEnvironment::path(imageName));
}

// One team whose record the image cuts off after its signature, before the
// strengths; its name block is placed where its empty roster ends, so the
// image loads without an inconsistency warning.
QByteArray recordCutBeforeItsStrengths()
{
    RomBuilder builder;
    builder.teams({teamWith(offense, 3)});
    // Offset of the only team record within the image.
    const int record = builder.teamAddress(0);
    builder.word(record + 4, 0x92 + 2);
    // left() keeps only the bytes before record + 0x4C, so nothing of the record from that offset
    // on exists in the file.
    return builder.image().left(record + 0x4C);
}

// Two teams whose rating table starts on a strength byte of team
// ratingsOn: the ratings that Apply writes and the strengths overlap.
QString ratingsOnStrengths(int ratingsOn)
{
    RomBuilder builder;
    builder.teams({teamWith(offense, 3, "Boston"), teamWith(offense, 3, "Detroit")});
    // With ratingsOn 0, team 0's rating shares a byte with its own strengths; with ratingsOn 1, it
    // shares a byte with team 1's strengths.
    builder.longValue(0xFE17C, builder.teamAddress(ratingsOn) + 0x4C);
    return builder.writeTo(TestEnvironment::path(imageName));
}

} // namespace

// QtTest runs these private slots in declaration order, and each _data slot supplies the rows for
// the test slot of the same name.
class TestTeams : public QObject
{
    Q_OBJECT

private slots:
    void tableShowsEveryTeam();
    void columnsListTheirItems_data();
    void columnsListTheirItems();
    void mappingRunsBothWays_data();
    void mappingRunsBothWays();
    void ratingStaysWithinOneToNinetyNine();
    void applyWritesEveryTeamEvenUnchanged();
    void imageWithoutTeams();
    void unshowableValueIsKeptUntilChanged_data();
    void unshowableValueIsKeptUntilChanged();
    void applyRunsThroughTheBaseSlot_data();
    void applyRunsThroughTheBaseSlot();
    void editsOfOneRecordSurviveItsOtherRow_data();
    void editsOfOneRecordSurviveItsOtherRow();
    void applyNeverGrowsTheImage();
    void applyReportsValuesItCouldNotStore_data();
    void applyReportsValuesItCouldNotStore();
    void applyShowsWhatTheImageHolds_data();
    void applyShowsWhatTheImageHolds();
    void wheelScrollsUnlessTheCellHasFocus_data();
    void wheelScrollsUnlessTheCellHasFocus();
};

void TestTeams::tableShowsEveryTeam()
{
    auto rom =
        openImage({teamWith(ratingColumn, 61, "Boston"), teamWith(ratingColumn, 7, "Detroit")});
    Teams window(rom.get(), nullptr);
    QTableWidget *table = tableOf(window);

    QCOMPARE(window.windowTitle(), QStringLiteral("Teams"));
    QCOMPARE(headerTexts(table), headers);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Detroit"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("DET"));
    // City and abbreviation cells can be selected but not edited.
    for (int column : {0, 1}) {
        const Qt::ItemFlags flags = table->item(0, column)->flags();
        QVERIFY(!(flags & Qt::ItemIsEditable));
        QVERIFY(flags & Qt::ItemIsSelectable && flags & Qt::ItemIsEnabled);
    }
    QCOMPARE(ratingCell(window, 0)->value(), 61);
    QCOMPARE(ratingCell(window, 1)->value(), 7);
    // No cell starts highlighted, since every shown value equals what the image holds.
    for (int row = 0; row < 2; ++row) {
        for (int column = ratingColumn; column <= away; ++column)
            QCOMPARE(cell(window, row, column)->styleSheet(), plain(cell(window, row, column)));
    }
    // Building the window must not mark the Rom as modified.
    QVERIFY(!rom->isModified());
}

void TestTeams::columnsListTheirItems_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("items");

    const QStringList weakToStrong = {"0 - Weak", "1 - Average", "2 - Strong"};
    // Offense runs upward, so its item index equals the stored value.
    QTest::addRow("offense") << offense
                             << QStringList{"0 - Weak", "1", "2", "3", "4", "5", "6", "7 - Strong"};
    // Defense runs downward, so its item index is 7 minus the stored value; a stored 5 is the
    // third item, index 2.
    QTest::addRow("defense") << defense
                             << QStringList{"7 - Weak", "6", "5", "4", "3", "2", "1", "0 - Strong"};
    QTest::addRow("power play") << powerPlay << weakToStrong;
    // Penalty kill and away also run downward, so index 0 means the highest stored value.
    QTest::addRow("penalty kill") << penaltyKill
                                  << QStringList{"2 - Weak", "1 - Average", "0 - Strong"};
    QTest::addRow("home") << home << weakToStrong;
    QTest::addRow("away") << away
                          << QStringList{"3 - Brutal", "2 - Weak", "1 - Average", "0 - Strong"};
}

void TestTeams::columnsListTheirItems()
{
    QFETCH(int, column);
    QFETCH(QStringList, items);

    auto rom = openImage({teamWith(ratingColumn, 50)});
    Teams window(rom.get(), nullptr);
    QCOMPARE(itemTexts(strengthCell(window, 0, column)), items);
}

// Row 0 holds the stored value and must show its item; row 1 starts on
// another value, the user picks that item there, and Apply must store it.
void TestTeams::mappingRunsBothWays_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("item");

    // Each row pairs a stored value with the item text it must show; for example, defense 0 must
    // show "0 - Strong", the last item.
    QTest::addRow("offense 7") << offense << 7 << "7 - Strong";
    QTest::addRow("offense 2") << offense << 2 << "2";
    QTest::addRow("defense 7") << defense << 7 << "7 - Weak";
    QTest::addRow("defense 0") << defense << 0 << "0 - Strong";
    QTest::addRow("defense 5") << defense << 5 << "5";
    QTest::addRow("power play 2") << powerPlay << 2 << "2 - Strong";
    QTest::addRow("penalty kill 2") << penaltyKill << 2 << "2 - Weak";
    QTest::addRow("penalty kill 0") << penaltyKill << 0 << "0 - Strong";
    QTest::addRow("home 0") << home << 0 << "0 - Weak";
    QTest::addRow("away 3") << away << 3 << "3 - Brutal";
    QTest::addRow("away 0") << away << 0 << "0 - Strong";
    QTest::addRow("away 1") << away << 1 << "1 - Average";
}

void TestTeams::mappingRunsBothWays()
{
    QFETCH(int, column);
    QFETCH(int, stored);
    QFETCH(QString, item);

    // Row 1 starts on a different value, so choosing row 0's index is a real change; stored 7
    // gives 1, and stored 1 gives 0.
    const int other = stored == 1 ? 0 : 1;
    auto rom = openImage({teamWith(column, stored, "Boston"), teamWith(column, other, "Calgary")});
    Teams window(rom.get(), nullptr);

    DorlComboBox *shown = strengthCell(window, 0, column);
    QCOMPARE(shown->currentText(), item);
    QCOMPARE(shown->styleSheet(), plain(shown));

    DorlComboBox *chosen = strengthCell(window, 1, column);
    const int start = chosen->currentIndex();
    // Picking the item that row 0 shows turns row 1 yellow.
    choose(window, 1, column, shown->currentIndex());
    QCOMPARE(chosen->styleSheet(), yellow(chosen));
    // Returning to the starting index clears the highlight, so the highlight follows a difference
    // from the loaded value, not the mere act of editing.
    choose(window, 1, column, start);
    QCOMPARE(chosen->styleSheet(), plain(chosen));
    choose(window, 1, column, shown->currentIndex());

    // Apply must clear the highlight and turn the item back into the stored value, both in memory
    // and in the saved file.
    window.apply();
    QCOMPARE(chosen->styleSheet(), plain(chosen));
    QCOMPARE(rom->teams[1]->strengths[column - offense], stored);
    QCOMPARE(storedAfterReopen(*rom, 1, column), stored);
}

void TestTeams::ratingStaysWithinOneToNinetyNine()
{
    auto rom = openImage({teamWith(ratingColumn, 50)});
    Teams window(rom.get(), nullptr);
    DorlSpinBox *box = ratingCell(window, 0);

    QCOMPARE(box->minimum(), 1);
    QCOMPARE(box->maximum(), 99);
    // "15" is accepted, and the final "0" would make 150, above the maximum 99, so the spin box
    // rejects that key and keeps 15.
    box->selectAll();
    QTest::keyClicks(box, "150");
    QCOMPARE(box->value(), 15);
    QCOMPARE(box->styleSheet(), yellow(box));
    window.apply();
    QCOMPARE(box->styleSheet(), plain(box));
    QCOMPARE(storedAfterReopen(*rom, 0, ratingColumn), 15);
}

// The image is scribbled over after the window is built: Apply must put the
// window's values back into every team, though no cell was touched.
void TestTeams::applyWritesEveryTeamEvenUnchanged()
{
    std::vector<TeamSpec> specs;
    for (int i = 0; i < 3; ++i) {
        // Teams "TeamA" to "TeamC" with ratings 20, 21 and 22.
        TeamSpec spec = teamWith(ratingColumn, 20 + i, QByteArray("Team") + char('A' + i));
        // Each team gets distinct strengths that stay inside every column's item range; for
        // example, i = 2 gives {2, 5, 2, 0, 0, 1}.
        spec.strengths = {i, 7 - i, i, 2 - i, (i + 1) % 3, 3 - i};
        specs.push_back(spec);
    }
    auto rom = openImage(specs);
    Teams window(rom.get(), nullptr);
    // Overwrites every team behind the window's back, so the image no longer matches any cell.
    for (TeamInfo *team : rom->teams) {
        team->rating = 99;
        team->strengths = {5, 5, 0, 0, 0, 0};
        team->save();
    }
    // Saving clears the modified flag, so the isModified check after Apply proves that Apply
    // itself wrote.
    QVERIFY(rom->save());
    QVERIFY(!rom->isModified());

    // A second Apply, made after the image already matches, must again write every team.
    for (int round = 0; round < 2; ++round) {
        window.apply();
        QVERIFY(rom->isModified());
        const auto reopened = savedAndReopened(*rom);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(storedValue(*reopened, i, ratingColumn), specs[i].rating);
            for (int column = offense; column <= away; ++column)
                QCOMPARE(storedValue(*reopened, i, column), specs[i].strengths[column - offense]);
        }
    }
}

void TestTeams::imageWithoutTeams()
{
    auto rom = openImage({});
    // The builder produced an image with no teams at all.
    QCOMPARE(rom->getNumTeams(), 0);
    Teams window(rom.get(), nullptr);

    QCOMPARE(headerTexts(tableOf(window)), headers);
    QCOMPARE(tableOf(window)->rowCount(), 0);
    // With no rows, Apply must leave the Rom unmodified.
    window.apply();
    QVERIFY(!rom->isModified());
}

// A stored value that the cell cannot show stays what Apply writes until the
// user changes the cell; then the value the user chose is written.
void TestTeams::unshowableValueIsKeptUntilChanged_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");  // the rating or item index the cell shows
    QTest::addColumn<int>("choice"); // what the user then picks
    QTest::addColumn<int>("written");

    // A rating of 0 shows as the minimum 1, and picking 1 must then store 1.
    QTest::addRow("rating 0, user picks the bound it shows") << ratingColumn << 0 << 1 << 1 << 1;
    // Ratings above 99 show as the maximum 99.
    QTest::addRow("rating 150") << ratingColumn << 150 << 99 << 40 << 40;
    QTest::addRow("rating 255") << ratingColumn << 255 << 99 << 99 << 99;
    // A strength past its item list shows no item, index -1.
    QTest::addRow("offense 8") << offense << 8 << -1 << 7 << 7;
    QTest::addRow("offense 15") << offense << 15 << -1 << 0 << 0;
    // The written value is the chosen item's value: defense index 0 is "7 - Weak", which writes 7.
    QTest::addRow("defense 8") << defense << 8 << -1 << 0 << 7;
    QTest::addRow("defense 15") << defense << 15 << -1 << 7 << 0;
    QTest::addRow("power play 3") << powerPlay << 3 << -1 << 2 << 2;
    // Penalty kill index 0 is "2 - Weak", which writes 2; away index 3 is "0 - Strong", which
    // writes 0.
    QTest::addRow("penalty kill 3") << penaltyKill << 3 << -1 << 0 << 2;
    QTest::addRow("home 9") << home << 9 << -1 << 1 << 1;
    QTest::addRow("away 4") << away << 4 << -1 << 3 << 0;
    QTest::addRow("away 15") << away << 15 << -1 << 0 << 3;
}

void TestTeams::unshowableValueIsKeptUntilChanged()
{
    QFETCH(int, column);
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(int, choice);
    QFETCH(int, written);

    auto rom = openImage({teamWith(column, stored)});
    Teams window(rom.get(), nullptr);
    QWidget *box = cell(window, 0, column);
    QCOMPARE(shownValue(window, 0, column), shown);
    QCOMPARE(box->styleSheet(), plain(box));

    // Two rounds: each Apply marks the Rom modified, yet it keeps the stored value in memory and
    // in the file, even though the cell shows something else.
    for (int round = 0; round < 2; ++round) {
        window.apply();
        QVERIFY(rom->isModified());
        QCOMPARE(box->styleSheet(), plain(box));
        QCOMPARE(storedValue(*rom, 0, column), stored);
        QCOMPARE(storedAfterReopen(*rom, 0, column), stored);
    }

    // Through another value first, so that picking what the cell showed is a change too.
    choose(window, 0, column, choice == 1 ? 2 : 1);
    // For the first row, the detour goes 2 then 1, so the final pick of 1 still counts as a
    // change.
    choose(window, 0, column, choice);
    // The cell is highlighted even where the choice equals what it showed at load, since that
    // choice differs from the stored value.
    QCOMPARE(box->styleSheet(), yellow(box));
    window.apply();
    QCOMPARE(box->styleSheet(), plain(box));
    QCOMPARE(storedAfterReopen(*rom, 0, column), written);
}

void TestTeams::applyRunsThroughTheBaseSlot_data()
{
    QTest::addColumn<bool>("applyButton");

    QTest::addRow("Apply button") << true;
    QTest::addRow("signal connected by signature") << false;
}

void TestTeams::applyRunsThroughTheBaseSlot()
{
    QFETCH(bool, applyButton);

    auto rom = openImage({teamWith(ratingColumn, 50)});
    Teams window(rom.get(), nullptr);
    // Casting up through QWidget and back down with qobject_cast checks that Teams is a
    // DorlSubWindow at the same address.
    DorlSubWindow *base = qobject_cast<DorlSubWindow *>(static_cast<QWidget *>(&window));
    QCOMPARE(base, &window);
    choose(window, 0, ratingColumn, 64);

    if (applyButton) {
        window.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Apply)->click();
    } else {
        QPushButton button;
        // An old-style connect looks apply() up by signature in the meta-object at run time and
        // returns false if no such slot exists.
        QVERIFY(QObject::connect(&button, SIGNAL(clicked()), base, SLOT(apply())));
        button.click();
    }
    // Either way, the rating of 64 reaches the in-memory team.
    QCOMPARE(rom->teams[0]->rating, 64);
    QVERIFY(rom->isModified());
}

void TestTeams::editsOfOneRecordSurviveItsOtherRow_data()
{
    QTest::addColumn<QList<QList<int>>>("edits"); // row, column, rating or item index
    QTest::addColumn<int>("offenseStored");
    QTest::addColumn<int>("defenseStored");
    QTest::addColumn<QList<int>>("ratingsStored"); // by row

    // With no edits, the shared record holds offense 3 and defense 4, and the rows' ratings are 50
    // and 40.
    QTest::addRow("offense in the first row")
        << QList<QList<int>>{{0, offense, 6}} << 6 << 4 << QList<int>{50, 40};
    QTest::addRow("offense in the second row")
        << QList<QList<int>>{{1, offense, 6}} << 6 << 4 << QList<int>{50, 40};
    QTest::addRow("offense in the first row, rating in the second")
        << QList<QList<int>>{{0, offense, 6}, {1, ratingColumn, 61}} << 6 << 4
        << QList<int>{50, 61};
    QTest::addRow("rating in the first row, offense in the second")
        << QList<QList<int>>{{0, ratingColumn, 61}, {1, offense, 6}} << 6 << 4
        << QList<int>{61, 40};
    // Defense item index 5 stores 7 - 5, which is 2.
    QTest::addRow("offense in the first row, defense in the second")
        << QList<QList<int>>{{0, offense, 6}, {1, defense, 5}} << 6 << 2 << QList<int>{50, 40};
    // Although row 0 is edited last, the expected offense is row 1's 6.
    QTest::addRow("one strength in both rows: the lower row wins")
        << QList<QList<int>>{{1, offense, 6}, {0, offense, 1}} << 6 << 4 << QList<int>{50, 40};
}

// Table entries 0 and 1 name one team record, so two rows show its strengths,
// each row with a rating of its own.
void TestTeams::editsOfOneRecordSurviveItsOtherRow()
{
    QFETCH(QList<QList<int>>, edits);
    QFETCH(int, offenseStored);
    QFETCH(int, defenseStored);
    QFETCH(QList<int>, ratingsStored);

    auto rom = std::make_unique<Rom>(twoRowsOfOneRecord());
    Teams window(rom.get(), nullptr);
    // Both table entries give a row of their own.
    QCOMPARE(tableOf(window)->rowCount(), 2);
    for (const QList<int> &edit : edits)
        choose(window, edit[0], edit[1], edit[2]);

    // A second Apply must store the same again.
    for (int round = 0; round < 2; ++round) {
        applyButton(window)->click();
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(shownValue(window, row, ratingColumn), ratingsStored[row]);
            QCOMPARE(shownValue(window, row, offense), offenseStored);
            // Defense runs downward, so its shown index is 7 minus the stored value.
            QCOMPARE(shownValue(window, row, defense), 7 - defenseStored);
            for (int column = ratingColumn; column <= away; ++column)
                QCOMPARE(cell(window, row, column)->styleSheet(), plain(cell(window, row, column)));
        }
        // The strengths are read through team 0 alone, since both rows name one record.
        const auto reopened = savedAndReopened(*rom);
        QCOMPARE(storedValue(*reopened, 0, offense), offenseStored);
        QCOMPARE(storedValue(*reopened, 0, defense), defenseStored);
        for (int row = 0; row < 2; ++row)
            QCOMPARE(storedValue(*reopened, row, ratingColumn), ratingsStored[row]);
    }
}

// The rating table's pointer names a place far past the end of the image.
void TestTeams::applyNeverGrowsTheImage()
{
    RomBuilder builder;
    // Only one team, with offense 3, and the rating table pointed at 0x04000000.
    builder.teams({teamWith(offense, 3)}).longValue(0xFE17C, 0x04000000);
    auto rom = std::make_unique<Rom>(builder.writeTo(TestEnvironment::path(imageName)));
    Teams window(rom.get(), nullptr);

    // The offense lies inside the image and must still be stored, even though the rating cannot
    // be.
    choose(window, 0, offense, 6);
    // One Ok press is queued for the expected warning box.
    ModalAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    applyButton(window)->click();

    QCOMPARE(answerer.boxes().size(), 1);
    QVERIFY(rom->isModified());
    QCOMPARE(storedAfterReopen(*rom, 0, offense), 6);
    // Apply drops writes past the end rather than extending the file, so its size stays that of
    // the built image.
    QCOMPARE(QFileInfo(TestEnvironment::path(imageName)).size(), qint64(builder.image().size()));
}

void TestTeams::applyReportsValuesItCouldNotStore_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<int>("ratingHeld"); // what the image holds after Apply
    QTest::addColumn<int>("offenseHeld");

    const QByteArray demo = RomBuilder::demo().image();
    // The demo image stores both edits, so no box appears.
    QTest::addRow("whole image") << demo << false << 80 << 6;
    // 0x80000 bytes is the first 512 KiB. The offense still stores 6, and the rating place lies
    // beyond the end, so it reads 0.
    QTest::addRow("first 512 KiB, rating table beyond its end")
        << demo.left(0x80000) << true << 0 << 6;
    // Neither place exists here, so both values read 0.
    QTest::addRow("team record cut before its strengths")
        << recordCutBeforeItsStrengths() << true << 0 << 0;
}

// The user sets the first team's rating to 80 and its offense to 6. Where a
// value cannot be stored, one box says so and the cell shows what the image
// holds: a rating of 0 as the bound 1, without highlight.
void TestTeams::applyReportsValuesItCouldNotStore()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, warned);
    QFETCH(int, ratingHeld);
    QFETCH(int, offenseHeld);

    auto rom = std::make_unique<Rom>(writeFile(TestEnvironment::path(imageName), image));
    Teams window(rom.get(), nullptr);
    choose(window, 0, ratingColumn, 80);
    choose(window, 0, offense, 6);
    ModalAnswerer answerer;
    answerer.press(QMessageBox::Ok);
    applyButton(window)->click();

    QCOMPARE(answerer.boxes().size(), warned ? 1 : 0);
    if (warned) {
        const ModalAnswerer::Box &box = answerer.boxes().first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("DORL"));
        QCOMPARE(box.text, unstoredWarning);
        QCOMPARE(box.parent, &window);
    }
    // The spin box cannot go below 1, so a held 0 shows as 1, while a held 80 shows as 80.
    QCOMPARE(shownValue(window, 0, ratingColumn), qMax(1, ratingHeld));
    QCOMPARE(shownValue(window, 0, offense), offenseHeld);
    for (int column : {ratingColumn, offense})
        QCOMPARE(cell(window, 0, column)->styleSheet(), plain(cell(window, 0, column)));
    // The in-memory Rom and a fresh load of its saved file must agree.
    QCOMPARE(storedValue(*rom, 0, ratingColumn), ratingHeld);
    QCOMPARE(storedValue(*rom, 0, offense), offenseHeld);
    const auto reopened = savedAndReopened(*rom);
    QCOMPARE(storedValue(*reopened, 0, ratingColumn), ratingHeld);
    QCOMPARE(storedValue(*reopened, 0, offense), offenseHeld);
}

void TestTeams::applyShowsWhatTheImageHolds_data()
{
    QTest::addColumn<int>("ratingsOn");
    QTest::addColumn<int>("column"); // the user's edit in row 0
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("ratingShown"); // row 0's rating after Apply

    // Offense 3 and defense 4 make the byte 0x34, 52; offense 5 makes it 0x54.
    QTest::addRow("rating on its own strengths, offense edited") << 0 << offense << 5 << 84;
    // Row 0's rating of 70 lands on team 1's strength byte; the test expects 52, the byte that
    // team 1's unchanged offense 3 and defense 4 make.
    QTest::addRow("rating on the next team's strengths, rating edited")
        << 1 << ratingColumn << 70 << 52;
}

// Where the image holds one value in the place of another, Apply cannot
// store every value typed. Afterwards each cell shows what the image holds,
// as a fresh open of the saved file shows it, without highlight.
void TestTeams::applyShowsWhatTheImageHolds()
{
    QFETCH(int, ratingsOn);
    QFETCH(int, column);
    QFETCH(int, value);

    auto rom = std::make_unique<Rom>(ratingsOnStrengths(ratingsOn));
    Teams window(rom.get(), nullptr);
    choose(window, 0, column, value);
    ModalAnswerer answerer;
    // No press is queued, since no box may appear.
    applyButton(window)->click();

    QVERIFY(answerer.boxes().isEmpty());
    // QTEST compares against the current data row's "ratingShown" column.
    QTEST(ratingCell(window, 0)->value(), "ratingShown");
    auto reopened = savedAndReopened(*rom);
    // A second window built from a fresh load gives the reference for every editable cell,
    // highlights included.
    Teams fresh(reopened.get(), nullptr);
    QCOMPARE(cellStates(window), cellStates(fresh));
}

void TestTeams::wheelScrollsUnlessTheCellHasFocus_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("focused");

    QTest::addRow("rating") << ratingColumn << false;
    QTest::addRow("offense") << offense << false;
    QTest::addRow("defense") << defense << false;
    QTest::addRow("rating clicked into") << ratingColumn << true;
    QTest::addRow("offense tabbed into") << offense << true;
}

// One notch over a cell of the demo image's 28 rows, more than the window
// shows: over a cell the user has not clicked or tabbed into, the table
// scrolls and nothing else changes, focus included; over the focused cell,
// that cell alone changes.
void TestTeams::wheelScrollsUnlessTheCellHasFocus()
{
    QFETCH(int, column);
    QFETCH(bool, focused);

    // The demo image holds more rows than the window shows, so the table can scroll.
    auto rom = std::make_unique<Rom>(RomBuilder::demo().writeTo(TestEnvironment::path(imageName)));
    Teams window(rom.get(), nullptr);
    window.show();
    // Waiting until the window is active lets focus changes and wheel events reach its widgets.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const int row = 1;
    QWidget *target = cell(window, row, column);
    // Row 1 must lie inside the visible viewport, so that the wheel lands on the target cell.
    QVERIFY(tableOf(window)->viewport()->rect().contains(target->geometry().center()));
    if (focused) {
        // Clicking the rating cell's line edit focuses row 1's rating.
        QTest::mouseClick(cell(window, row, ratingColumn)->findChild<QLineEdit *>(),
                          Qt::LeftButton);
        // One Tab per column between the rating and the target: none for the rating, and one for
        // offense.
        for (int c = ratingColumn; c < column; ++c)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(target->hasFocus());
    }
    QWidget *focusBefore = QApplication::focusWidget();
    QScrollBar *scrollBar = tableOf(window)->verticalScrollBar();
    const int top = scrollBar->value();
    // Snapshot of every cell's value and highlight before the wheel turns.
    auto states = cellStates(window);
    const int valueBefore = shownValue(window, row, column);

    // One notch with a negative delta, which scrolls the table downward.
    rollWheel(target, -1);

    QCOMPARE(QApplication::focusWidget(), focusBefore);
    if (!focused) {
        // The unfocused case: the view moved down, and no cell's value or highlight changed.
        QVERIFY(scrollBar->value() > top);
        QCOMPARE(cellStates(window), states);
        return;
    }
    // In the focused case, the cell takes the wheel, so the view stays put, and only that cell
    // changes value and turns yellow.
    QCOMPARE(scrollBar->value(), top);
    QVERIFY(shownValue(window, row, column) != valueBefore);
    QCOMPARE(target->styleSheet(), yellow(target));
    auto after = cellStates(window);
    after.remove({row, column});
    states.remove({row, column});
    QCOMPARE(after, states);
}

DORL_TEST_MAIN(TestTeams)
#include "tst_teams.moc"
