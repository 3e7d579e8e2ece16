/*
 * Checks LinesWindow's grid, built from RomBuilder images. There are eight rows of lines and seven
 * position columns, and each cell shows the name of the player the slot points to. A cell is empty
 * when the slot is empty, points past the roster, or names a player with no name. A missing player
 * raises a "Lines Error" warning only once for each window. A team number outside the image leaves
 * every cell empty. A ModalAnswerer records each message box so the tests can count and inspect
 * it.
 */
#include "model/rom.h"
#include "support/modalanswerer.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "windows/lineswindow.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using TeamEdit = std::function<void(TeamSpec &)>;

// Column i matches slot i of a line, and row r matches line r of the TeamSpec.
const QStringList columnHeaders{"Goalie", "LD", "RD", "LW", "C", "RW", "EA"};
const QStringList rowHeaders{"NLC", "Sc1", "Sc2", "Chk", "PP1", "PP2", "PK1", "PK2"};
const QString warningText = QStringLiteral(
    "The currently-selected team has at least one line that is missing a player at some "
    "position.  Please use TULK to fix the problem.  This message will not be displayed again "
    "for this ROM until it's closed.");

// Every full team has the same shape. Only the last argument differs between the calls in this
// file.
TeamSpec fullTeam(int serial)
{
    return RomBuilder::team("Full", "FUL", 2, 6, 4, serial);
}

std::unique_ptr<Rom> load(const std::vector<TeamSpec> &teams)
{
    RomBuilder builder;
    builder.teams(teams);
    return std::make_unique<Rom>(
        builder.writeTo(TestEnvironment::path(QStringLiteral("lines.bin"))));
}

QStringList headers(const QTableWidget *table, Qt::Orientation orientation)
{
    QStringList texts;
    const bool across = orientation == Qt::Horizontal;
    for (int i = 0; i < (across ? table->columnCount() : table->rowCount()); ++i)
        texts.append(
            (across ? table->horizontalHeaderItem(i) : table->verticalHeaderItem(i))->text());
    return texts;
}

// The name the grid should show for a slot of the builder's lines.
QString expectedName(const TeamSpec &team, int line, int slot)
{
    const int index = team.lines[line][slot];
    // An index outside the roster gives an empty cell. For example, slot 40 on a team with fewer
    // players.
    if (index < 0 || index >= int(team.players.size()))
        return QString();
    return QString::fromLatin1(team.players[index].name);
}

QTableWidget *tableOf(LinesWindow &window)
{
    return window.findChild<QTableWidget *>(QStringLiteral("table"));
}

// Every cell holds an item, read-only but selectable, with the expected name.
void verifyGrid(QTableWidget *table, const TeamSpec &team)
{
    // The headers are checked on every call, so changing team must not change them.
    QCOMPARE(headers(table, Qt::Horizontal), columnHeaders);
    QCOMPARE(headers(table, Qt::Vertical), rowHeaders);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 7; ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            QVERIFY(item);
            QCOMPARE(item->text(), expectedName(team, row, column));
            QVERIFY(!(item->flags() & Qt::ItemIsEditable));
            QVERIFY(item->flags() & Qt::ItemIsSelectable);
        }
    }
}

void verifyWarning(const ModalAnswerer::Box &box)
{
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QStringLiteral("Lines Error"));
    QCOMPARE(box.text, warningText);
}

} // namespace

Q_DECLARE_METATYPE(TeamEdit)

class TestLinesWindow : public QObject
{
    Q_OBJECT

private slots:
    void fullTeamsFillEveryCellWithoutWarning();
    void cellsAreReadOnlyButSelectable();
    void missingPlayerLeavesEmptyCellAndWarns_data();
    void missingPlayerLeavesEmptyCellAndWarns();
    void warningShownOncePerWindow();
    void teamOutsideTheImageShowsEmptyGrid_data();
    void teamOutsideTheImageShowsEmptyGrid();
};

void TestLinesWindow::fullTeamsFillEveryCellWithoutWarning()
{
    const std::vector<TeamSpec> teams{fullTeam(0), RomBuilder::team("Other", "OTH", 3, 5, 5, 20)};
    ModalAnswerer answerer;
    auto rom = load(teams);
    LinesWindow window(rom.get(), nullptr);
    QTableWidget *table = tableOf(window);
    verifyGrid(table, teams[0]);

    // Calling changeTeam by name through the meta-object shows that it can be reached that way,
    // not only as an ordinary method.
    QVERIFY(QMetaObject::invokeMethod(&window, "changeTeam", Q_ARG(int, 1)));
    verifyGrid(table, teams[1]);
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(table->columnCount(), 7);
    QVERIFY(answerer.boxes().isEmpty());
}

void TestLinesWindow::cellsAreReadOnlyButSelectable()
{
    ModalAnswerer answerer;
    auto rom = load({fullTeam(0)});
    LinesWindow window(rom.get(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableWidget *table = tableOf(window);
    QTableWidgetItem *cell = table->item(3, 4);
    const QString name = cell->text();

    // editItem on an item that is not editable prints this Qt warning, so the test declares it as
    // expected.
    QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
    table->editItem(cell);
    // A double-click only selects the cell, and F2 afterwards opens no line editor. The text does
    // not change either way.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(cell).center());
    QVERIFY(cell->isSelected());
    QTest::keyClick(table, Qt::Key_F2);
    QVERIFY(!table->findChild<QLineEdit *>());
    QCOMPARE(cell->text(), name);
}

void TestLinesWindow::missingPlayerLeavesEmptyCellAndWarns_data()
{
    QTest::addColumn<TeamEdit>("edit");
    QTest::addRow("empty slot") << TeamEdit([](TeamSpec &team) { team.lines[2][5] = -1; });
    QTest::addRow("slot past the roster")
        << TeamEdit([](TeamSpec &team) { team.lines[6][1] = 40; });
    QTest::addRow("player without a name")
        << TeamEdit([](TeamSpec &team) { team.players[3].name.clear(); });
}

// The first team shown is the one with the gap, so the warning comes while
// the window is built.
void TestLinesWindow::missingPlayerLeavesEmptyCellAndWarns()
{
    QFETCH(TeamEdit, edit);
    std::vector<TeamSpec> teams{fullTeam(0)};
    edit(teams[0]);
    ModalAnswerer answerer;
    // An Ok answer is queued before the window is built, because the team shown first has the gap.
    answerer.press(QMessageBox::Ok);
    auto rom = load(teams);
    LinesWindow window(rom.get(), nullptr);

    QCOMPARE(answerer.boxes().size(), 1);
    verifyWarning(answerer.boxes().at(0));
    // The warning box has no parent widget.
    QCOMPARE(answerer.boxes().at(0).parent, nullptr);
    verifyGrid(tableOf(window), teams[0]);
}

void TestLinesWindow::warningShownOncePerWindow()
{
    std::vector<TeamSpec> teams{fullTeam(0), fullTeam(20), fullTeam(40)};
    // Team 0 is complete, so building the window shows no warning. Teams 1 and 2 each have a gap.
    teams[1].lines[0][3] = -1;
    teams[1].lines[7][6] = -1;
    teams[2].lines[4][2] = 99;
    ModalAnswerer answerer;
    auto rom = load(teams);
    LinesWindow window(rom.get(), nullptr);
    QVERIFY(answerer.boxes().isEmpty());

    // Visiting teams 1, 2, 1, 0 and 2 gives only the first warning, on team 1. Later gaps in the
    // same window stay silent.
    for (int team : {1, 2, 1, 0, 2}) {
        window.changeTeam(team);
        verifyGrid(tableOf(window), teams[team]);
    }
    QCOMPARE(answerer.boxes().size(), 1);
    verifyWarning(answerer.boxes().at(0));

    // A new window, as a newly opened image gets, warns again.
    LinesWindow another(rom.get(), nullptr);
    another.changeTeam(2);
    another.changeTeam(1);
    // The second window warns on its first gap, team 2. Team 1 afterwards adds no further box.
    QCOMPARE(answerer.boxes().size(), 2);
    verifyWarning(answerer.boxes().at(1));
}

void TestLinesWindow::teamOutsideTheImageShowsEmptyGrid_data()
{
    QTest::addColumn<bool>("withTeams");
    QTest::addColumn<int>("team");
    // In an image with no teams, even team 0 lies outside it.
    QTest::addRow("image without teams") << false << 0;
    QTest::addRow("number past the last team") << true << 1;
    QTest::addRow("negative number") << true << -1;
}

void TestLinesWindow::teamOutsideTheImageShowsEmptyGrid()
{
    QFETCH(bool, withTeams);
    QFETCH(int, team);
    ModalAnswerer answerer;
    auto rom = load(withTeams ? std::vector<TeamSpec>{fullTeam(0)} : std::vector<TeamSpec>{});
    LinesWindow window(rom.get(), nullptr);
    window.changeTeam(team);

    QTableWidget *table = tableOf(window);
    QCOMPARE(headers(table, Qt::Horizontal), columnHeaders);
    QCOMPARE(headers(table, Qt::Vertical), rowHeaders);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 7; ++column)
            QVERIFY(!table->item(row, column) || table->item(row, column)->text().isEmpty());
    }
    // A team outside the image shows no warning.
    QVERIFY(answerer.boxes().isEmpty());
}

DORL_TEST_MAIN(TestLinesWindow)
#include "tst_lineswindow.moc"
