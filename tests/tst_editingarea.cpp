/*
 * Drives a whole MainWindow the way a user would: it is shown and activated, then opens an image
 * that RomBuilder wrote, and the open counts only if six editing windows result. The tests then
 * press keys on the window handle, trigger frame menus, change the application font, move the
 * window on screen and roll the wheel, and check the document area, the frames and the toolbar's
 * team selector. Helpers find those widgets by object name or by window title and give focus as a
 * click would. init clears settings and rewrites the demo image before every row, so no test sees
 * another's state.
 */
#include "app/mainwindow.h"
#include "support/modalanswerer.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "support/wheelevent.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

namespace {

// The main window's title once no ROM is open.
const QString dorlTitle = QStringLiteral("DORL");

QMdiArea *documentArea(const MainWindow &window)
{
    // Found by object name, so every test depends on the main window keeping that name for its
    // area.
    return window.findChild<QMdiArea *>(QStringLiteral("mdiArea"));
}

QMdiSubWindow *frameTitled(const MainWindow &window, const QString &title)
{
    // Matches the title of the inner widget, not the frame's, and skips frames without a widget;
    // the first match wins.
    for (QMdiSubWindow *frame : documentArea(window)->subWindowList()) {
        if (frame->widget() && frame->widget()->windowTitle() == title)
            return frame;
    }
    return nullptr;
}

QComboBox *teamSelector(const MainWindow &window)
{
    // Any name matches, so this relies on the toolbar having a single direct combo box child.
    return window.findChild<QToolBar *>(QStringLiteral("mainToolBar"))
        ->findChild<QComboBox *>(QString(), Qt::FindDirectChildrenOnly);
}

// The first widget of the window that a user can tab to.
QWidget *firstFocusable(QWidget *window)
{
    // findChildren searches the whole subtree, so nested widgets count too; the TabFocus bit is
    // set for tab, strong and wheel focus, and hidden widgets are skipped.
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if ((child->focusPolicy() & Qt::TabFocus) && child->isVisible())
            return child;
    }
    return nullptr;
}

QString fortyTeamImage()
{
    std::vector<TeamSpec> teams;
    // Forty teams, more than the 32 rows the popup can show at the window's default place, so the
    // list must scroll; names run from Skelleftea 0 to Skelleftea 39 and abbreviations from S0 to
    // S39, and the last argument grows by ten per team, 30 for team 3.
    for (int i = 0; i < 40; ++i) {
        const QByteArray number = QByteArray::number(i);
        teams.push_back(RomBuilder::team("Skelleftea " + number, "S" + number, 2, 3, 2, 10 * i));
    }
    RomBuilder builder;
    builder.teams(teams).selectableCounts(40, 40);
    return builder.writeTo(TestEnvironment::path(QStringLiteral("forty.bin")));
}

// As the program starts: the main window is shown and active, then the ROM opens.
bool openShown(MainWindow &window, const QString &path)
{
    // Keys are later sent to the window handle and focus can only land in an active window, so a
    // failure to activate makes the whole open fail.
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    // The answerer exists during openFile; requiring its boxes() list to stay empty makes any
    // message box during the open fail the check.
    ModalAnswerer answerer;
    // Six frames, one per editing window, mark a complete open.
    return window.openFile(path, false) && answerer.boxes().isEmpty()
           && documentArea(window)->subWindowList().size() == 6;
}

// Gives the focus to the editing window titled so, restoring it first if it
// is minimised, as a user clicking into it would.
QWidget *focusIn(MainWindow &window, const QString &title)
{
    QMdiSubWindow *frame = frameTitled(window, title);
    if (!frame)
        return nullptr;
    if (frame->isMinimized())
        frame->showNormal();
    documentArea(window)->setActiveSubWindow(frame);
    QWidget *target = firstFocusable(frame->widget());
    if (!target)
        return nullptr;
    target->setFocus(Qt::MouseFocusReason);
    // Null unless the focus really landed on the target, so QVERIFY on the result catches a window
    // that refused it.
    return QApplication::focusWidget() == target ? target : nullptr;
}

// Where the team popup finds room: at the window's default place, or with the selector moved near
// the screen's middle so that the screen edge below or above the selector limits the list.
enum class ListRoom { Ample, LimitedBelow, LimitedAbove };

// Moves the main window so that its team selector stands a row above the
// screen's middle, or a row below it.
bool moveSelectorNearTheMiddle(MainWindow &window, bool aboveTheMiddle)
{
    QComboBox *selector = teamSelector(window);
    // One popup row's height, the step either side of the middle.
    const int rowHeight = selector->view()->sizeHintForRow(0);
    // With the available area centred at y 540 and a selector 24 high, middle is 528; with rows 20
    // high the selector's top goes to 508 when above the middle and 548 when below it.
    const int middle =
        QGuiApplication::primaryScreen()->availableGeometry().center().y() - selector->height() / 2;
    const int top = middle + (aboveTheMiddle ? -rowHeight : rowHeight);
    // Shifts the window by the gap between the selector's global top and the target, keeping x.
    window.move(window.x(), window.y() + top - selector->mapToGlobal(QPoint(0, 0)).y());
    // The window system can apply the move later, so this polls until the selector reaches the
    // target and returns false on timeout.
    return QTest::qWaitFor([&] { return selector->mapToGlobal(QPoint(0, 0)).y() == top; });
}

} // namespace

// Needed before ListRoom can be a data column and be fetched.
Q_DECLARE_METATYPE(ListRoom)

class TestEditingArea : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void ctrlWClosesTheRomWhicheverWindowHasTheFocus_data();
    void ctrlWClosesTheRomWhicheverWindowHasTheFocus();
    void frameCloseEntryStillOnlyMinimises();
    void windowsGetAtLeastTheirFormSize_data();
    void windowsGetAtLeastTheirFormSize();
    void escapeMinimisesAndRestoringShowsTheContents_data();
    void escapeMinimisesAndRestoringShowsTheContents();
    void teamListShowsWholeRowsAndAScrollBar_data();
    void teamListShowsWholeRowsAndAScrollBar();
    void wheelOverSelectableTeamsScrollsTheArea_data();
    void wheelOverSelectableTeamsScrollsTheArea();

private:
    // Rewritten by init before each test function and data row.
    QString demoPath;
};

void TestEditingArea::init()
{
    TestEnvironment::clearSettings();
    demoPath = RomBuilder::demo().writeTo(TestEnvironment::path(QStringLiteral("demo.bin")));
}

void TestEditingArea::ctrlWClosesTheRomWhicheverWindowHasTheFocus_data()
{
    QTest::addColumn<QString>("title");
    // One row per editing window; the six titles match the six frames openShown requires.
    for (const char *title :
         {"Selectable Teams", "Teams", "Players", "Lines", "Set Player Pictures", "ROM Name"})
        QTest::addRow("%s", title) << QString::fromLatin1(title);
}

void TestEditingArea::ctrlWClosesTheRomWhicheverWindowHasTheFocus()
{
    QFETCH(QString, title);
    // When two shortcuts in reach share a key, Qt warns of an ambiguous shortcut and triggers
    // neither, so the warning fails the test here.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Ambiguous shortcut")));
    MainWindow window;
    QVERIFY(openShown(window, demoPath));
    QVERIFY(focusIn(window, title));

    // Sent to the window handle, the key goes through Qt's shortcut handling as a typed key would,
    // starting from whichever widget holds the focus.
    QTest::keyClick(window.windowHandle(), Qt::Key_W, Qt::ControlModifier);

    // A closed ROM leaves no frames, the bare title and an empty selector.
    QVERIFY(documentArea(window)->subWindowList().isEmpty());
    QCOMPARE(window.windowTitle(), dorlTitle);
    QCOMPARE(teamSelector(window)->count(), 0);
}

// The frames gave up a key of their Close entry; the entry itself still
// only puts the window aside.
void TestEditingArea::frameCloseEntryStillOnlyMinimises()
{
    MainWindow window;
    QVERIFY(openShown(window, demoPath));
    for (QMdiSubWindow *frame : documentArea(window)->subWindowList()) {
        QAction *closeEntry = nullptr;
        // The entry is matched by its text, mnemonic included; if several entries carried it, the
        // last one found would be kept.
        for (QAction *entry : frame->systemMenu()->actions()) {
            if (entry->text() == QLatin1String("&Close"))
                closeEntry = entry;
        }
        QVERIFY(closeEntry);
        // trigger() runs the entry as a click would; the frame must end minimised with its widget
        // still in place.
        closeEntry->trigger();
        QVERIFY(frame->isMinimized());
        QVERIFY(frame->widget());
    }
    // All six frames remain and the title still names the file, so nothing closed the ROM.
    QCOMPARE(documentArea(window)->subWindowList().size(), 6);
    QVERIFY(window.windowTitle().startsWith(QLatin1String("demo.bin")));
}

void TestEditingArea::windowsGetAtLeastTheirFormSize_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("form");
    QTest::addColumn<int>("fontSize");
    // Least width and height, in pixels, that each editing window must reach.
    const QList<QPair<QString, QSize>> forms = {{"Selectable Teams", QSize(248, 142)},
                                                {"Teams", QSize(400, 300)},
                                                {"Players", QSize(400, 300)},
                                                {"Lines", QSize(512, 200)},
                                                {"Set Player Pictures", QSize(226, 224)},
                                                {"ROM Name", QSize(265, 200)}};
    // 0 keeps the application's font; 16 sets a 16-point font for every row of the second round.
    for (int fontSize : {0, 16}) {
        for (const auto &form : forms) {
            QTest::addRow("%s, %s", qPrintable(form.first), fontSize ? "large font" : "usual font")
                << form.first << form.second << fontSize;
        }
    }
}

// Set Player Pictures opens minimised: its size counts once it is restored.
// A large font can need more than the form: the window's whole form shows.
void TestEditingArea::windowsGetAtLeastTheirFormSize()
{
    QFETCH(QString, title);
    QFETCH(QSize, form);
    QFETCH(int, fontSize);
    const QFont usualFont = QApplication::font();
    QFont font = usualFont;
    if (fontSize)
        font.setPointSize(fontSize);
    // The font applies only while the window is built and the ROM opens, and is restored before
    // the first check, so a failing row cannot leave the large font to the rows after it.
    QApplication::setFont(font);
    MainWindow window;
    const bool opened = openShown(window, demoPath);
    QApplication::setFont(usualFont);
    QVERIFY(opened);
    QMdiSubWindow *frame = frameTitled(window, title);
    QVERIFY(frame);
    if (frame->isMinimized())
        frame->showNormal();
    // Lets the restore and the layout settle before sizes are read.
    QCoreApplication::processEvents();

    const QSize shown = frame->widget()->size();
    // The least size the window's layout needs; with a large font it can exceed the form size, and
    // the window must reach both in each direction.
    const QSize whole = frame->widget()->minimumSizeHint();
    // On failure the message shows the size the window got.
    QVERIFY2(shown.width() >= form.width() && shown.height() >= form.height()
                 && shown.width() >= whole.width() && shown.height() >= whole.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
}

void TestEditingArea::escapeMinimisesAndRestoringShowsTheContents_data()
{
    QTest::addColumn<QString>("title");
    QTest::addRow("Players") << "Players";
    QTest::addRow("Lines") << "Lines";
    QTest::addRow("Set Player Pictures") << "Set Player Pictures";
}

void TestEditingArea::escapeMinimisesAndRestoringShowsTheContents()
{
    QFETCH(QString, title);
    MainWindow window;
    QVERIFY(openShown(window, demoPath));
    QWidget *focused = focusIn(window, title);
    QVERIFY(focused);
    QMdiSubWindow *frame = frameTitled(window, title);
    // Only some of these windows have a table; for those, the first cell's text is kept to check
    // that minimising and restoring leave the contents alone.
    auto *table = frame->widget()->findChild<QTableWidget *>();
    const QString firstCell = table ? table->item(0, 0)->text() : QString();

    // Escape goes to the focused widget inside the editing window just given the focus.
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);

    QVERIFY(frame->isMinimized());
    // The frame is minimised, not closed, and its inner widget was never explicitly hidden, so
    // restoring shows it again without extra steps.
    QVERIFY(!frame->widget()->isHidden());
    QCOMPARE(documentArea(window)->subWindowList().size(), 6);
    frame->showNormal();
    QVERIFY(frame->widget()->isVisible());
    // The widget that held the focus must be visible again too, not only the window.
    QVERIFY(focused->isVisible());
    if (table)
        QCOMPARE(table->item(0, 0)->text(), firstCell);
}

void TestEditingArea::teamListShowsWholeRowsAndAScrollBar_data()
{
    QTest::addColumn<ListRoom>("room");
    QTest::addRow("list fits below the selector") << ListRoom::Ample;
    QTest::addRow("screen edge limits the list below") << ListRoom::LimitedBelow;
    QTest::addRow("screen edge limits the list above") << ListRoom::LimitedAbove;
}

// The main window at the screen's top leaves room for 32 rows below the
// selector. Near the middle there is room for fewer on either side, and the
// list goes to the side with more.
void TestEditingArea::teamListShowsWholeRowsAndAScrollBar()
{
    QFETCH(ListRoom, room);
    MainWindow window;
    QVERIFY(openShown(window, fortyTeamImage()));
    QComboBox *selector = teamSelector(window);
    QCOMPARE(selector->count(), 40);
    // Waits until the selector has grown to its size hint with the forty names, so the popup is
    // measured at the selector's final width.
    QTRY_COMPARE(selector->width(), selector->sizeHint().width());
    if (room != ListRoom::Ample)
        QVERIFY(moveSelectorNearTheMiddle(window, room == ListRoom::LimitedBelow));

    selector->showPopup();
    QAbstractItemView *list = selector->view();
    QTRY_VERIFY(list->isVisible());
    const int height = list->viewport()->height();
    // The row at the viewport's last pixel must exist and end exactly there, and row 0 must start
    // at pixel 0, so the popup shows only whole rows and is not scrolled.
    const QModelIndex bottom = list->indexAt(QPoint(1, height - 1));
    QVERIFY(bottom.isValid());
    QCOMPARE(list->visualRect(bottom).bottom(), height - 1);
    QCOMPARE(list->visualRect(selector->model()->index(0, 0)).top(), 0);
    // At the default place rows 0 to 31 fit; near the middle fewer do on either side.
    if (room == ListRoom::Ample)
        QCOMPARE(bottom.row(), 31);
    else
        QVERIFY(bottom.row() < 31);
    const QRect popup = list->window()->geometry();
    const QRect box(selector->mapToGlobal(QPoint(0, 0)), selector->size());
    // The popup touches the selector either just below it or just above it; QRect's bottom() is
    // inclusive.
    QVERIFY(popup.top() == box.bottom() || popup.bottom() == box.top());
    // Forty rows need a vertical scroll bar, while the list is wide enough for its widest entry,
    // so no horizontal bar appears.
    QVERIFY(list->verticalScrollBar()->isVisible());
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    QVERIFY(list->viewport()->width() >= list->sizeHintForColumn(0));
    selector->hidePopup();
}

void TestEditingArea::wheelOverSelectableTeamsScrollsTheArea_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("shownAfter"); // the demo image's counts are 26 and 16

    // Unfocused, the boxes keep the indices 25 and 15 that the counts 26 and 16 load with;
    // focused, one notch down moves each to the next index, 26 or 16.
    QTest::addRow("regular season") << "cmbRegSsn" << false << 25;
    QTest::addRow("playoffs") << "cmbPlayoffs" << false << 15;
    QTest::addRow("regular season tabbed into") << "cmbRegSsn" << true << 26;
    QTest::addRow("playoffs tabbed into") << "cmbPlayoffs" << true << 16;
}

// A main window too short for its editing windows: one notch down over a
// count the user has not tabbed into scrolls the document area and changes
// nothing else, focus included; over the focused count, that count alone
// changes.
void TestEditingArea::wheelOverSelectableTeamsScrollsTheArea()
{
    QFETCH(QString, box);
    QFETCH(bool, focused);
    MainWindow window;
    // 260 pixels is shorter than the editing windows need, so the document area gets a vertical
    // scroll bar, checked below.
    window.resize(960, 260);
    QVERIFY(openShown(window, demoPath));
    QMdiSubWindow *frame = frameTitled(window, QStringLiteral("Selectable Teams"));
    QVERIFY(frame);
    // Brings the Selectable Teams frame above the frames that overlap it.
    frame->raise();
    auto *count = frame->widget()->findChild<QComboBox *>(box);
    QVERIFY(count);
    if (focused) {
        // The frame must be the active one for the count box to take the focus; TabFocusReason
        // stands for tabbing into it.
        documentArea(window)->setActiveSubWindow(frame);
        count->setFocus(Qt::TabFocusReason);
    }
    QCOMPARE(count->hasFocus(), focused);
    // Kept to check that the wheel moves no focus.
    QWidget *focusBefore = QApplication::focusWidget();
    QScrollBar *scrollBar = documentArea(window)->verticalScrollBar();
    QVERIFY(scrollBar->maximum() > 0);
    QCOMPARE(scrollBar->value(), 0);
    // The style sheet carries the highlight, so it must change exactly when the value changes.
    const QString style = count->styleSheet();

    // -1 is one notch down.
    rollWheel(count, -1);

    QTEST(count->currentIndex(), "shownAfter");
    // Focused: the value and its highlight change and the area stays put; unfocused: the value and
    // style stay and the area scrolls.
    QCOMPARE(count->styleSheet() == style, !focused);
    QCOMPARE(QApplication::focusWidget(), focusBefore);
    QCOMPARE(scrollBar->value() > 0, !focused);
}

DORL_TEST_MAIN(TestEditingArea)
#include "tst_editingarea.moc"
