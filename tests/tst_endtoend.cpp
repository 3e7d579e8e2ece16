/*
 * Drives a whole MainWindow the way a user would and checks what each step shows. Every test opens
 * the demo image through the Open action, and a ModalAnswerer supplies the file path to the modal
 * dialog. Then it inspects the six document windows, the toolbar's team selector, and the Players,
 * Lines and Teams tables. init runs before each test and writes a fresh demo file, so an edit
 * saved by one test never reaches the next. Expected values come from a separate Rom read straight
 * from the same file, not from the window's own model.
 */
#include "app/mainwindow.h"
#include "model/rom.h"
#include "model/teaminfo.h"
#include "support/modalanswerer.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "widgets/dorlcombobox.h"
#include "windows/lineswindow.h"
#include "windows/playerpictureswindow.h"
#include "windows/playerswindow.h"
#include "windows/romnamewindow.h"
#include "windows/selectableteams.h"
#include "windows/teams.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

namespace {

// Column of the Teams table whose cell widget is the offense DorlComboBox. editApplySaveAndReopen
// expects it to hold the team's strengths[0].
const int offenseColumn = 3;

QComboBox *teamSelector(const MainWindow &window)
{
    // Takes the first combo box that is a direct child of the toolbar, so a combo box nested
    // deeper inside it is never picked.
    return window.findChild<QToolBar *>(QStringLiteral("mainToolBar"))
        ->findChild<QComboBox *>(QString(), Qt::FindDirectChildrenOnly);
}

QMdiArea *documentArea(const MainWindow &window)
{
    return window.findChild<QMdiArea *>(QStringLiteral("mdiArea"));
}

QTableWidget *tableOf(QWidget *window)
{
    return window->findChild<QTableWidget *>(QStringLiteral("table"));
}

void trigger(const MainWindow &window, const char *actionName)
{
    // The action is looked up by its object name, such as "actionOpen", not by its visible text.
    window.findChild<QAction *>(QLatin1String(actionName))->trigger();
}

void openThroughDialog(MainWindow &window, const QString &path)
{
    // The path is queued before the action fires, because the file dialog is modal. The checks
    // after it show that the queued answer was used up and that opening raised no message box.
    ModalAnswerer answerer;
    answerer.chooseFile(path);
    trigger(window, "actionOpen");
    QCOMPARE(answerer.pending(), 0);
    QVERIFY(answerer.boxes().isEmpty());
}

DorlComboBox *offenseCell(const MainWindow &window, int team)
{
    auto *teams = window.findChild<Teams *>();
    // Rows of the Teams table are team numbers, so team 2 is row 2.
    return qobject_cast<DorlComboBox *>(tableOf(teams)->cellWidget(team, offenseColumn));
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void openingShowsTheSixWindowsAndTheTeams();
    void selectorSwitchesPlayersAndLines();
    void editApplySaveAndReopen();
    void reopeningAnotherImageLeavesOnlyTheNewSet();

private:
    QString demoPath;
};

void TestEndToEnd::init()
{
    // Clearing stored settings first keeps values saved by an earlier test from changing how this
    // one opens.
    TestEnvironment::clearSettings();
    demoPath = RomBuilder::demo().writeTo(TestEnvironment::path(QStringLiteral("demo.bin")));
}

void TestEndToEnd::openingShowsTheSixWindowsAndTheTeams()
{
    MainWindow window;
    window.show();
    openThroughDialog(window, demoPath);

    const QList<QMdiSubWindow *> frames = documentArea(window)->subWindowList();
    // The order of the subwindows is fixed. Only the picture window starts minimized; the other
    // five are shown normally.
    QCOMPARE(frames.size(), 6);
    const QStringList titles = {"Selectable Teams",    "Teams",   "Players", "Lines",
                                "Set Player Pictures", "ROM Name"};
    for (int i = 0; i < frames.size(); ++i) {
        QCOMPARE(frames[i]->widget()->windowTitle(), titles[i]);
        QCOMPARE(frames[i]->isMinimized(), titles[i] == "Set Player Pictures");
    }

    QComboBox *selector = teamSelector(window);
    QVERIFY(selector->isEnabled());
    // The demo image has 28 teams, listed as "name - abbreviation", and the first team is selected
    // after opening.
    QCOMPARE(selector->count(), 28);
    QCOMPARE(selector->itemText(0), QStringLiteral("Anaheim - ANH"));
    QCOMPARE(selector->itemText(27), QStringLiteral("All Stars West - ASW"));
    QCOMPARE(selector->currentIndex(), 0);
}

void TestEndToEnd::selectorSwitchesPlayersAndLines()
{
    MainWindow window;
    window.show();
    openThroughDialog(window, demoPath);
    // An independent Rom on the same file gives the values the tables must show.
    Rom rom(demoPath);
    QTableWidget *players = tableOf(window.findChild<PlayersWindow *>());
    QTableWidget *lines = tableOf(window.findChild<LinesWindow *>());
    QCOMPARE(players->item(0, 0)->text(), rom.teams[0]->players[0].name);

    // The order 5, 27, 0 ends on team 0. Team 0 was already shown at the start, so this last step
    // checks that switching back also refreshes both tables.
    for (int team : {5, 27, 0}) {
        teamSelector(window)->setCurrentIndex(team);
        const TeamInfo *info = rom.teams[team];
        QCOMPARE(players->rowCount(), int(info->players.size()));
        QCOMPARE(players->item(players->rowCount() - 1, 0)->text(), info->players.back().name);
        const int center = info->lines[1].getSlot(4);
        QCOMPARE(lines->item(1, 4)->text(), info->players[center].name);
    }
}

void TestEndToEnd::editApplySaveAndReopen()
{
    MainWindow window;
    window.show();
    openThroughDialog(window, demoPath);

    DorlComboBox *offense = offenseCell(window, 2);
    // Adding 3 modulo 8 always gives a value different from the current one and keeps it within 0
    // to 7. For example, 6 becomes 1.
    const int newOffense = (offense->currentIndex() + 3) % 8;
    // Calling the QComboBox setter directly acts as a user's change. The DorlComboBox slot of the
    // same name is not used here.
    offense->QComboBox::setCurrentIndex(newOffense);
    QCOMPARE(offense->styleSheet(), QStringLiteral("DorlComboBox{background:yellow}"));
    window.findChild<Teams *>()
        ->findChild<QDialogButtonBox *>()
        ->button(QDialogButtonBox::Apply)
        ->click();
    // After Apply, the cell's style sheet goes back to plain. This shows that the edited value has
    // become the cell's new reference.
    QCOMPARE(offense->styleSheet(), QStringLiteral("DorlComboBox{}"));

    trigger(window, "actionSave");
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("demo.bin")));
    trigger(window, "actionClose"); // saved, so no question
    QVERIFY(documentArea(window)->subWindowList().isEmpty());

    // Reading the saved file without the window shows that the edit reached the image itself.
    // After reopening, the cell shows the new value and is not highlighted.
    QCOMPARE(Rom(demoPath).teams[2]->strengths[0], newOffense);
    openThroughDialog(window, demoPath);
    QCOMPARE(offenseCell(window, 2)->currentIndex(), newOffense);
    QCOMPARE(offenseCell(window, 2)->styleSheet(), QStringLiteral("DorlComboBox{}"));
}

void TestEndToEnd::reopeningAnotherImageLeavesOnlyTheNewSet()
{
    MainWindow window;
    window.show();
    openThroughDialog(window, demoPath);

    // A second, smaller image with only two teams. After it replaces the demo, no count of 28
    // teams or demo roster may remain.
    std::vector<TeamSpec> teams = {RomBuilder::team("Kiruna", "KIR", 2, 3, 2),
                                   RomBuilder::team("Lulea", "LUL", 1, 2, 2, 100)};
    RomBuilder other;
    other.teams(teams).selectableCounts(2, 2);
    const QString otherPath = other.writeTo(TestEnvironment::path(QStringLiteral("other.bin")));
    openThroughDialog(window, otherPath);

    // Still six subwindows, and one of each window type. This shows the new image's windows
    // replaced the old ones rather than being added beside them.
    QCOMPARE(documentArea(window)->subWindowList().size(), 6);
    QCOMPARE(window.findChildren<Teams *>().size(), 1);
    QCOMPARE(window.findChildren<PlayersWindow *>().size(), 1);
    QComboBox *selector = teamSelector(window);
    QCOMPARE(selector->count(), 2);
    QCOMPARE(selector->itemText(1), QStringLiteral("Lulea - LUL"));
    QCOMPARE(tableOf(window.findChild<Teams *>())->rowCount(), 2);
    selector->setCurrentIndex(1);
    QCOMPARE(tableOf(window.findChild<PlayersWindow *>())->rowCount(), 5);
}

DORL_TEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
