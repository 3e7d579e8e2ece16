/*
 * Tests the main window of the ROM editor through its actions, menus, toolbar, status bar and
 * stored settings, using ROM images that RomBuilder writes into the test folder. Before each test,
 * init clears the settings, and the helpers read the recent-file list and the default directory
 * back through QSettings, using the same organisation and application names the window uses. A
 * ModalAnswerer is created, and given its answers, before an action is triggered, so the modal
 * file dialogs and message boxes the window raises find their replies waiting and are recorded for
 * later checks. Two tests start the built program as a separate offscreen process and watch the
 * settings it writes. The private static helpers read and change the window's rom and curFile
 * members directly.
 */
#include "app/mainwindow.h"
#include "model/rom.h"
#include "support/filesizelimit.h"
#include "support/imagefiles.h"
#include "support/modalanswerer.h"
#include "support/namedpipe.h"
#include "support/oversizedfile.h"
#include "support/readonlyfolder.h"
#include "support/rombuilder.h"
#include "support/testmain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace {

// Window title when no file is open; with a file open, the title is the file name followed by " -
// DORL".
const QString dorlTitle = QStringLiteral("DORL");
// Exact text of the question raised before a modified ROM is closed or replaced; it is compared
// character for character, including the two spaces after the first sentence.
const QString saveQuestion = QStringLiteral("The ROM was modified.  Save changes (you will be "
                                            "asked for a file name), Discard changes, or Cancel?");
// Offset of the byte that writeImage sets to the image's mark and that modify changes to 0x22, so
// reading a file here tells whether the edited ROM was written into it (0x22) or not (the mark,
// 0x11 by default).
const int changedOffset = 0x200;
// Reason shown for a folder, a device or a named pipe, each of which is refused as not a regular
// file.
const QString notRegular = QStringLiteral("Not a regular file");
// Template of the read-error box: %1 is the path as given and %2 the reason. The path is quoted
// here, unlike in the write-error text the write tests build.
const QString cannotRead = QStringLiteral("Cannot read file \"%1\":\n%2.");

// Writes an image without teams whose patch bytes differ from the load-time
// patch, so a write of the image is visible in the file. Its selectable counts
// agree, so opening it shows no warning. A distinct mark tells images apart.
QString writeImage(const QString &name, int mark = 0x11)
{
    // Equal selectable counts avoid the warning, the long at 0x300 is what a save replaces, and
    // the mark tells images apart; writeTo returns the full path under the test folder.
    return RomBuilder()
        .selectableCounts(1, 1)
        .longValue(0x300, 0x11223344)
        .byte(changedOffset, mark)
        .writeTo(TestEnvironment::path(name));
}

QStringList recentFiles()
{
    // A temporary QSettings opened with the window's own names, so this reads exactly what the
    // window stored; an absent key gives an empty list.
    return QSettings(QStringLiteral("Velmorlab"), QStringLiteral("DORL"))
        .value(QStringLiteral("recentFileList"))
        .toStringList();
}

void setRecentFiles(const QStringList &files)
{
    // Called before a MainWindow is constructed, so the new window builds its recent entries from
    // this list.
    QSettings(QStringLiteral("Velmorlab"), QStringLiteral("DORL"))
        .setValue(QStringLiteral("recentFileList"), files);
}

QString storedDirectory()
{
    // An absent key reads as an empty string, which is what the tests compare against when no
    // directory may have been stored.
    return QSettings(QStringLiteral("Velmorlab"), QStringLiteral("DORL"))
        .value(QStringLiteral("defaultFileDirectory"))
        .toString();
}

void storeDirectory(const QString &directory)
{
    // Used to plant a directory that a later open must leave untouched.
    QSettings(QStringLiteral("Velmorlab"), QStringLiteral("DORL"))
        .setValue(QStringLiteral("defaultFileDirectory"), directory);
}

QAction *action(const MainWindow &window, const char *name)
{
    // Looks the action up by its object name; the result is null when no action has that name.
    return window.findChild<QAction *>(QLatin1String(name));
}

QComboBox *teamSelector(const MainWindow &window)
{
    // The team selector is found as the first QComboBox under the toolbar named mainToolBar.
    return window.findChild<QToolBar *>(QStringLiteral("mainToolBar"))->findChild<QComboBox *>();
}

QString statusMessage(const MainWindow &window)
{
    // Empty when no message is shown or after clearMessage.
    return window.findChild<QStatusBar *>(QStringLiteral("statusBar"))->currentMessage();
}

// The visible recent-file entries of the File menu, as their texts.
QStringList recentEntries(const MainWindow &window)
{
    QStringList texts;
    // Walks the File menu's actions in their menu order, so the result lists entries from &1 down.
    for (QAction *entry : window.findChild<QMenu *>(QStringLiteral("menu_File"))->actions()) {
        // Recent entries are the File menu actions that carry a path as data; unused slots are
        // hidden, so only visible entries with a path count.
        if (!entry->data().toString().isEmpty() && entry->isVisible())
            texts << entry->text();
    }
    return texts;
}

QAction *recentEntry(const MainWindow &window, const QString &path)
{
    // Compares the full path held as data, not the shown text, so two entries with the same file
    // name in different folders are told apart.
    for (QAction *entry : window.findChild<QMenu *>(QStringLiteral("menu_File"))->actions()) {
        if (entry->isVisible() && entry->data().toString() == path)
            return entry;
    }
    // No visible entry holds this exact path.
    return nullptr;
}

// Starts the program this build made, offscreen, in workDir and with its
// settings under configHome.
void startProgram(QProcess &dorl, const QStringList &arguments, const QString &workDir,
                  const QString &configHome)
{
    // Keeps the test's own environment and overrides two variables: the offscreen platform needs
    // no display, and XDG_CONFIG_HOME decides where the program's QSettings file is written.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    dorl.setProcessEnvironment(environment);
    dorl.setWorkingDirectory(workDir);
    // Both output channels go to the null device; the test never reads them.
    dorl.setStandardOutputFile(QProcess::nullDevice());
    dorl.setStandardErrorFile(QProcess::nullDevice());
    // DORL_PROGRAM is the program path given by the build. start returns at once, so callers wait
    // with waitForStarted.
    dorl.start(QString::fromUtf8(DORL_PROGRAM), arguments);
}

// How the Save As dialog raised during a close is answered: it is not expected, a file is chosen,
// or it is cancelled.
enum class SaveDialog { None, Choose, Cancel };
// The three ways a path reaches openFile; the pipe and oversized-file tests run once per route.
enum class OpenRoute { Dialog, RecentEntry, CommandLine };

} // namespace

// Registers both enums with the meta-type system, which QTest needs to use them as data columns.
Q_DECLARE_METATYPE(SaveDialog)
Q_DECLARE_METATYPE(OpenRoute)

namespace {

void addRouteRows()
{
    // Shared by the data functions of the pipe and oversized-file tests, so every route gets the
    // same checks.
    QTest::addColumn<OpenRoute>("route");
    QTest::addRow("Open dialog") << OpenRoute::Dialog;
    QTest::addRow("recent entry") << OpenRoute::RecentEntry;
    QTest::addRow("command line") << OpenRoute::CommandLine;
}

} // namespace

// Each private slot is a QTest case, with init run before each; the static helpers let the slots
// reach the window's rom and call openFile directly.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startState();
    void actionsOfTheForm_data();
    void actionsOfTheForm();
    void teamSelectorShowsAtMost32Items();
    void commandLineOpensFirstPathBehindQtOptions();
    void commandLineRelativePathIsRememberedAbsolute();
    void openFromDialog();
    void openAsksAboutModifiedRomOnlyAfterAFileWasChosen();
    void openRecentEntry();
    void recentEntryOfDeletedFile();
    void recentEntryOpensItsFileAfterSaveAs();
    void cannotReadFile_data();
    void cannotReadFile();
    void namedPipeIsNotOpened_data();
    void namedPipeIsNotOpened();
    void fileTooLargeToHoldIsNotOpened_data();
    void fileTooLargeToHoldIsNotOpened();
    void invalidRomIsHeldSilently();
    void saveWritesOnlyAModifiedRom();
    void saveAsMakesTheNewFileCurrent();
    void titleShowsTheFileNameAsItStands_data();
    void titleShowsTheFileNameAsItStands();
    void cannotWriteFile_data();
    void cannotWriteFile();
    void failedSaveAsToANewPathLeavesNothing_data();
    void failedSaveAsToANewPathLeavesNothing();
    void closeAsksAboutModifiedRom_data();
    void closeAsksAboutModifiedRom();
    void openingUpdatesRecentList_data();
    void openingUpdatesRecentList();
    void recentEntriesShowTheList_data();
    void recentEntriesShowTheList();
    void backslashPathIsSavedIntoTheFileOpened();
    void recentEntryShowsAnAmpersandOfTheName();
    void defaultDirectory_data();
    void defaultDirectory();
    void exitClosesTheWindowUnlessCancelled_data();
    void exitClosesTheWindowUnlessCancelled();
    void aboutBox();
    void destroyingTheWindowDeletesTheEditingWindowsBeforeTheRom();

private:
    static Rom *heldRom(const MainWindow &window);
    static bool modify(MainWindow &window);
    static bool openValid(MainWindow &window, const QString &path);
    static void openByRoute(MainWindow &window, ModalAnswerer &answerer, OpenRoute route,
                            const QString &path);
    static void openOversizedFile(OpenRoute route, const QString &path);
};

Rom *TestMainWindow::heldRom(const MainWindow &window)
{
    // Null when the window holds no ROM.
    return window.rom;
}

bool TestMainWindow::modify(MainWindow &window)
{
    // Returns false with no ROM held, so QVERIFY(modify(...)) fails instead of reaching through a
    // null pointer.
    if (!window.rom)
        return false;
    // 0x22 differs from writeImage's default mark 0x11, so the change is both visible to
    // isModified and recognisable in any file the ROM is later written to.
    window.rom->setByte(changedOffset, 0x22);
    return window.rom->isModified();
}

// Opens path as the open commands do: closing the current ROM first.
bool TestMainWindow::openValid(MainWindow &window, const QString &path)
{
    // close() runs first and deals with any modified ROM; if it is refused, the open is never
    // tried. openFile gets false here where the command-line route passes true, and success also
    // needs a held Rom that reports itself valid.
    return window.close() && window.openFile(path, false) && window.rom && window.rom->isValid();
}

// Opens path the way route does; the recent entry for it must be listed. As
// at start-up, the command line finds no ROM open.
void TestMainWindow::openByRoute(MainWindow &window, ModalAnswerer &answerer, OpenRoute route,
                                 const QString &path)
{
    // The file name is queued before Open is triggered, because the dialog is modal and must find
    // its answer waiting.
    if (route == OpenRoute::Dialog) {
        answerer.chooseFile(path);
        action(window, "actionOpen")->trigger();
    } else if (route == OpenRoute::RecentEntry) {
        // The caller must have put path into the recent list before the window was built.
        recentEntry(window, path)->trigger();
    } else if (window.close()) {
        window.openFile(path, true);
    }
}

void TestMainWindow::init()
{
    // Clearing before every test keeps recent files and the default directory of one test from
    // reaching the next.
    TestEnvironment::clearSettings();
}

void TestMainWindow::startState()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), dorlTitle);
    // 960 by 600 is the window's initial size.
    QCOMPARE(window.size(), QSize(960, 600));
    QVERIFY(!heldRom(window));

    QStringList menus;
    for (QAction *menu : window.menuBar()->actions())
        menus << menu->text();
    // Only two top-level menus, with their mnemonic ampersands.
    QCOMPARE(menus, QStringList({"&File", "&About"}));

    QStringList fileMenu;
    for (QAction *item : window.findChild<QMenu *>(QStringLiteral("menu_File"))->actions())
        fileMenu << (item->isSeparator() ? QStringLiteral("-") : item->objectName());
    // Four file commands, a separator, Exit, a separator, five unnamed recent-entry slots and a
    // closing separator; the slots exist from the start but stay hidden while the list is empty.
    QCOMPARE(fileMenu, QStringList({"actionOpen", "actionSave", "actionSave_As", "actionClose", "-",
                                    "actionExit", "-", "", "", "", "", "", "-"}));
    QVERIFY(recentEntries(window).isEmpty());

    auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QCOMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    const QList<QAction *> tools = toolBar->actions();
    // Open, Save, a separator, and the action that holds the team selector widget.
    QCOMPARE(tools.size(), 4);
    QCOMPARE(tools.at(0), action(window, "actionOpen"));
    QCOMPARE(tools.at(1), action(window, "actionSave"));
    QVERIFY(tools.at(2)->isSeparator());
    QCOMPARE(toolBar->widgetForAction(tools.at(3)), teamSelector(window));
    // The Save tool button shows its icon text, which has no mnemonic ampersand.
    QCOMPARE(qobject_cast<QToolButton *>(toolBar->widgetForAction(tools.at(1)))->text(), "Save");

    QComboBox *selector = teamSelector(window);
    QCOMPARE(selector->count(), 0);
    // With no ROM held, the selector is empty and disabled.
    QVERIFY(!selector->isEnabled());
    QVERIFY(!selector->isEditable());
    QCOMPARE(selector->sizeAdjustPolicy(), QComboBox::AdjustToContents);
    // teamSelectorShowsAtMost32Items checks on screen what this limit of 32 does.
    QCOMPARE(selector->maxVisibleItems(), 32);

    auto *mdiArea = window.findChild<QMdiArea *>(QStringLiteral("mdiArea"));
    // The layout of the central widget leaves a one-pixel margin around the MDI area.
    QCOMPARE(mdiArea->parentWidget()->layout()->contentsMargins(), QMargins(1, 1, 1, 1));
    QCOMPARE(mdiArea->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(mdiArea->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

void TestMainWindow::actionsOfTheForm_data()
{
    // One row per action on the window's form. The enabled column is the state with no ROM held,
    // so Save, Save As and Close start disabled; an empty shortcut or icon column means the action
    // has none.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iconText");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("enabled");
    QTest::addRow("open") << "actionOpen"
                          << "&Open..."
                          << "Open..."
                          << "Ctrl+O"
                          << ":/icons/img/folder.png" << true;
    QTest::addRow("save") << "actionSave"
                          << "&Save"
                          << "Save"
                          << "Ctrl+S"
                          << ":/icons/img/disk.png" << false;
    QTest::addRow("save as") << "actionSave_As"
                             << "Save &As"
                             << "Save As"
                             << ""
                             << "" << false;
    QTest::addRow("close") << "actionClose"
                           << "&Close"
                           << "Close"
                           << "Ctrl+W"
                           << "" << false;
    QTest::addRow("exit") << "actionExit"
                          << "E&xit"
                          << "Exit"
                          << "Ctrl+Q"
                          << "" << true;
    QTest::addRow("about") << "actionAbout"
                           << "&About"
                           << "About"
                           << ""
                           << "" << true;
}

void TestMainWindow::actionsOfTheForm()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, iconText);
    QFETCH(QString, shortcut);
    QFETCH(QString, icon);
    QFETCH(bool, enabled);
    MainWindow window;
    QAction *item = action(window, qPrintable(name));
    QVERIFY(item);
    QCOMPARE(item->text(), text);
    QCOMPARE(item->iconText(), iconText);
    // The tooltip is expected to be the same as the icon text.
    QCOMPARE(item->toolTip(), iconText);
    // QKeySequence of an empty string is the empty sequence, which matches an action without a
    // shortcut.
    QCOMPARE(item->shortcut(), QKeySequence(shortcut));
    QCOMPARE(item->isEnabled(), enabled);
    // An empty icon column requires a null icon, and a path requires a non-null one.
    QCOMPARE(item->icon().isNull(), icon.isEmpty());
    if (!icon.isEmpty()) {
        // The icon file is loaded again from its resource path to check its own size and
        // transparency, independent of how QIcon scales it.
        const QImage image(icon);
        QCOMPARE(image.size(), QSize(16, 16));
        QVERIFY(image.hasAlphaChannel());
        QVERIFY(item->isIconVisibleInMenu());
    }
}

void TestMainWindow::teamSelectorShowsAtMost32Items()
{
    MainWindow window;
    // The popup can only be shown once the window is exposed.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QComboBox *selector = teamSelector(window);
    // Forty items, more than the popup may show at once.
    for (int i = 0; i < 40; ++i)
        selector->addItem(QStringLiteral("Team %1").arg(i));
    selector->setEnabled(true);
    selector->showPopup();
    QAbstractItemView *view = selector->view();
    // showPopup may finish asynchronously, so the check retries until the view is visible.
    QTRY_VERIFY(view->isVisible());
    const int height = view->viewport()->height();
    // The last pixel row of the viewport falls on row 31, the 32nd item, and row 32 starts at or
    // below the bottom edge, so exactly 32 rows fit.
    QCOMPARE(view->indexAt(QPoint(1, height - 1)).row(), 31);
    QVERIFY(view->visualRect(selector->model()->index(32, 0)).top() >= height);
    selector->hidePopup();
}

// Runs the program itself: Qt takes its own options out, the first path
// behind them opens even with non-ASCII letters in it, the second is ignored.
void TestMainWindow::commandLineOpensFirstPathBehindQtOptions()
{
    // A folder with non-ASCII letters, so the path has to pass through the command line and back
    // into a QString intact.
    QVERIFY(QDir(TestEnvironment::workDir()).mkpath(QStringLiteral("Göteborg")));
    const QString first = writeImage(QStringLiteral("Göteborg/Frölunda.bin"));
    const QString second = writeImage(QStringLiteral("second.bin"));

    QProcess dorl;
    // Kills and reaps the child on every way out of the test, including a failed check that
    // returns early.
    const auto end = qScopeGuard([&dorl] {
        dorl.kill();
        dorl.waitForFinished();
    });
    // -style and fusion come before the paths; second follows first, so only first appearing in
    // the recent list shows that a later path is not opened.
    startProgram(dorl, {QStringLiteral("-style"), QStringLiteral("fusion"), first, second},
                 TestEnvironment::workDir(), qEnvironmentVariable("XDG_CONFIG_HOME"));
    QVERIFY(dorl.waitForStarted());
    // The child writes its settings on its own schedule, so both checks poll for up to 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(recentFiles(), QStringList{first}, 20000);
    // The directory is stored last, after the editing windows were built.
    QTRY_COMPARE_WITH_TIMEOUT(storedDirectory(), TestEnvironment::path(QStringLiteral("Göteborg")),
                              20000);
    // The program must still be running after opening, not have exited.
    QCOMPARE(dorl.state(), QProcess::Running);
}

// A path relative to the folder the program starts in is remembered by its
// absolute form: started later from another folder, the recent entry and the
// default directory still name this file.
void TestMainWindow::commandLineRelativePathIsRememberedAbsolute()
{
    // A private tree with its own configuration folder, so the child's settings file can be read
    // at a known path.
    const QDir root(TestEnvironment::path(QStringLiteral("relative")));
    QVERIFY(root.mkpath(QStringLiteral("roms")) && root.mkpath(QStringLiteral("config")));
    writeImage(QStringLiteral("relative/roms/game.bin"));
    // The expected values use the canonical path of the folder that holds the file.
    const QString folder = QDir(root.filePath(QStringLiteral("roms"))).canonicalPath();
    // Where the child's QSettings file lands under the given XDG_CONFIG_HOME.
    const QString settingsFile = root.filePath(QStringLiteral("config/Velmorlab/DORL.conf"));
    const QString directoryKey = QStringLiteral("defaultFileDirectory");

    QProcess dorl;
    const auto end = qScopeGuard([&dorl] {
        dorl.kill();
        dorl.waitForFinished();
    });
    // Only the bare file name is passed, with the working directory set to the folder that holds
    // it.
    startProgram(dorl, {QStringLiteral("game.bin")}, folder,
                 root.filePath(QStringLiteral("config")));
    QVERIFY(dorl.waitForStarted());
    // The directory is stored last, after the editing windows were built.
    QTRY_VERIFY_WITH_TIMEOUT(QSettings(settingsFile, QSettings::IniFormat).contains(directoryKey),
                             20000);
    // A fresh QSettings reads the file as it stands after the directory key appeared.
    const QSettings settings(settingsFile, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("recentFileList")).toStringList(),
             QStringList{folder + QStringLiteral("/game.bin")});
    QCOMPARE(settings.value(directoryKey).toString(), folder);
    QCOMPARE(dorl.state(), QProcess::Running);
}

void TestMainWindow::openFromDialog()
{
    const QString path = writeImage(QStringLiteral("dialog.bin"));
    MainWindow window;
    ModalAnswerer answerer;
    // The path is queued before Open is triggered, so the modal dialog finds it.
    answerer.chooseFile(path);
    action(window, "actionOpen")->trigger();

    // pending 0 shows the dialog used the queued answer; no boxes shows no question or warning
    // came up.
    QCOMPARE(answerer.pending(), 0);
    QVERIFY(answerer.boxes().isEmpty());
    QVERIFY(heldRom(window));
    QCOMPARE(window.windowTitle(), "dialog.bin - DORL");
    QCOMPARE(statusMessage(window), "File opened");
    QVERIFY(action(window, "actionSave")->isEnabled());
    QVERIFY(action(window, "actionSave_As")->isEnabled());
    QVERIFY(action(window, "actionClose")->isEnabled());
    QCOMPARE(recentFiles(), QStringList{path});
    // Entries are numbered from &1 and show only the file name.
    QCOMPARE(recentEntries(window), QStringList{"&1 dialog.bin"});
    // Opening through the dialog stores the folder of the opened file.
    QCOMPARE(storedDirectory(), TestEnvironment::workDir());
}

void TestMainWindow::openAsksAboutModifiedRomOnlyAfterAFileWasChosen()
{
    const QString first = writeImage(QStringLiteral("first.bin"));
    const QString next = writeImage(QStringLiteral("next.bin"));
    MainWindow window;
    QVERIFY(openValid(window, first));
    QVERIFY(modify(window));
    ModalAnswerer answerer;

    // First try: the file dialog is cancelled, and no Save? question may come up because no file
    // was chosen.
    answerer.cancelDialog();
    action(window, "actionOpen")->trigger();
    QVERIFY(answerer.boxes().isEmpty());
    QVERIFY(heldRom(window)->isModified());

    // Second try: a file is chosen and Cancel answers the Save? question, so the modified
    // first.bin stays open.
    answerer.chooseFile(next);
    answerer.press(QMessageBox::Cancel);
    action(window, "actionOpen")->trigger();
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().at(0).title, "Save?");
    QCOMPARE(window.windowTitle(), "first.bin - DORL");
    QVERIFY(heldRom(window)->isModified());

    // Third try: Discard lets next.bin open, and first.bin on disk keeps its mark 0x11 because
    // nothing was written.
    answerer.chooseFile(next);
    answerer.press(QMessageBox::Discard);
    action(window, "actionOpen")->trigger();
    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(window.windowTitle(), "next.bin - DORL");
    QVERIFY(!heldRom(window)->isModified());
    QCOMPARE(readFile(first).at(changedOffset), '\x11');
}

void TestMainWindow::openRecentEntry()
{
    const QString older = writeImage(QStringLiteral("older.bin"));
    const QString newer = writeImage(QStringLiteral("newer.bin"));
    // Neither openValid nor the recent entry may change this directory; the last check shows it is
    // still there.
    storeDirectory(QStringLiteral("/elsewhere"));
    MainWindow window;
    QVERIFY(openValid(window, older));
    QVERIFY(openValid(window, newer));
    // The file opened last is at the front.
    QCOMPARE(recentEntries(window), QStringList({"&1 newer.bin", "&2 older.bin"}));
    QVERIFY(modify(window));

    ModalAnswerer answerer;
    answerer.press(QMessageBox::Cancel);
    // Cancel keeps newer.bin open; boxes() counts every box the answerer saw, so the next check
    // expects two.
    recentEntry(window, older)->trigger();
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(window.windowTitle(), "newer.bin - DORL");

    answerer.press(QMessageBox::Discard);
    recentEntry(window, older)->trigger();
    QCOMPARE(answerer.boxes().size(), 2);
    QCOMPARE(window.windowTitle(), "older.bin - DORL");
    QCOMPARE(statusMessage(window), "File opened");
    // older.bin moves to the front of the list.
    QCOMPARE(recentEntries(window), QStringList({"&1 older.bin", "&2 newer.bin"}));
    QCOMPARE(storedDirectory(), "/elsewhere");
}

void TestMainWindow::recentEntryOfDeletedFile()
{
    const QString gone = writeImage(QStringLiteral("gone.bin"));
    const QString open = writeImage(QStringLiteral("open.bin"));
    MainWindow window;
    QVERIFY(openValid(window, gone));
    QVERIFY(openValid(window, open));
    // The file is deleted after it was listed, so its entry is still shown.
    QVERIFY(QFile::remove(gone));

    ModalAnswerer answerer;
    // Triggering it first closes the unmodified open.bin, so after the read error no ROM is held.
    recentEntry(window, gone)->trigger();
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().at(0).text,
             cannotRead.arg(gone, QStringLiteral("No such file or directory")));
    QVERIFY(!heldRom(window));
    QCOMPARE(window.windowTitle(), dorlTitle);
    // A read error from a recent entry neither removes the failing path nor moves it to the front.
    QCOMPARE(recentFiles(), QStringList({open, gone}));
    // Settings were cleared in init and openValid stores no directory, so the empty value shows
    // the failed recent open stored none either.
    QCOMPARE(storedDirectory(), QString());
}

// Saving under a new name on the way moves the recent list: the entry clicked
// must still open the file it showed, and the list must read as the user
// went, the saved copy behind it.
void TestMainWindow::recentEntryOpensItsFileAfterSaveAs()
{
    const QString a = writeImage(QStringLiteral("a.bin"));
    // b gets mark 0x33 so its contents can be told from a's.
    const QString b = writeImage(QStringLiteral("b.bin"), 0x33);
    const QString d = TestEnvironment::path(QStringLiteral("d.bin"));
    MainWindow window;
    QVERIFY(openValid(window, b));
    QVERIFY(openValid(window, a));
    QVERIFY(modify(window));
    QAction *entry = recentEntry(window, b);
    QVERIFY(entry);
    // b was opened first, so a is &1 and b is &2.
    QCOMPARE(entry->text(), "&2 b.bin");

    ModalAnswerer answerer;
    // The answers are used in order: Save answers the Save? question, then d is the name for Save
    // As.
    answerer.press(QMessageBox::Save);
    answerer.chooseFile(d);
    entry->trigger();

    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(answerer.boxes().size(), 1);
    // The modified a was written into d, and a itself keeps 0x11.
    QCOMPARE(readFile(d).at(changedOffset), '\x22');
    QCOMPARE(readFile(a).at(changedOffset), '\x11');
    // Save As put d at the front of the list, yet the clicked entry still opened b, whose mark the
    // held ROM now carries.
    QCOMPARE(window.windowTitle(), "b.bin - DORL");
    QCOMPARE(window.curFile, b);
    QCOMPARE(heldRom(window)->getByte(changedOffset), 0x33);
    QVERIFY(!heldRom(window)->isModified());
    // Final order: b opened last, d from Save As, then a.
    QCOMPARE(recentFiles(), QStringList({b, d, a}));
    QCOMPARE(recentEntries(window), QStringList({"&1 b.bin", "&2 d.bin", "&3 a.bin"}));
}

void TestMainWindow::cannotReadFile_data()
{
    // Each row gives a path that cannot be read and the reason the box must show for it.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::addRow("missing file") << TestEnvironment::path(QStringLiteral("missing.bin"))
                                  << "No such file or directory";
    // The work folder is a directory, not a regular file.
    QTest::addRow("folder") << TestEnvironment::workDir() << notRegular;
    // Not /dev/zero: opened as before, it would be read until memory ran out.
    QTest::addRow("device") << "/dev/null" << notRegular;
    // The path is shown as it stands, not as rich text without its "<u>".
    QTest::addRow("markup in the path")
        << TestEnvironment::path(QStringLiteral("<u>roms/game.bin")) << "No such file or directory";
}

void TestMainWindow::cannotReadFile()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    MainWindow window;
    ModalAnswerer answerer;
    // openFile returns false when the file cannot be read.
    QVERIFY(!window.openFile(path, true));

    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().at(0).icon, QMessageBox::Warning);
    QCOMPARE(answerer.boxes().at(0).title, dorlTitle);
    QCOMPARE(answerer.boxes().at(0).text, cannotRead.arg(path, reason));
    // richText false means the path is shown literally, markup and all.
    QVERIFY(!answerer.boxes().at(0).richText);
    QVERIFY(!heldRom(window));
    QCOMPARE(window.windowTitle(), dorlTitle);
    // Close stays disabled because no ROM is held.
    QVERIFY(!action(window, "actionClose")->isEnabled());
    // A file that fails to open is not added to the recent list.
    QVERIFY(recentFiles().isEmpty());
}

void TestMainWindow::namedPipeIsNotOpened_data()
{
    addRouteRows();
}

// Nobody writes into the pipe: opening it would wait for ever. The answer
// must come at once, and the recent list and directory follow the rules of
// any file that cannot be read.
void TestMainWindow::namedPipeIsNotOpened()
{
    QFETCH(OpenRoute, route);
    // The pipe lives in the test folder, so the dialog and command-line routes store that folder
    // as the directory.
    const QString path = TestEnvironment::path(QStringLiteral("pipe.bin"));
    // No process writes into the pipe, so reading from it would wait.
    const NamedPipe pipe(path);
    QVERIFY(pipe.isValid());
    // The recent route needs the path listed before the window reads the list in its constructor.
    if (route == OpenRoute::RecentEntry)
        setRecentFiles({path});
    MainWindow window;
    ModalAnswerer answerer;
    openByRoute(window, answerer, route, path);

    // Fails with its message if the window waited for a writer on the pipe.
    QVERIFY2(!pipe.releasedAReader(), "the window waited for a writer");
    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().at(0).icon, QMessageBox::Warning);
    QCOMPARE(answerer.boxes().at(0).title, dorlTitle);
    QCOMPARE(answerer.boxes().at(0).text, cannotRead.arg(path, notRegular));
    // The box is parented to the main window.
    QCOMPARE(answerer.boxes().at(0).parent, &window);
    QVERIFY(!heldRom(window));
    QCOMPARE(window.windowTitle(), dorlTitle);
    const bool fromRecent = route == OpenRoute::RecentEntry;
    // Only the recent route leaves the path listed, because it was listed before; the recent route
    // stores no directory, while the other two store the test folder.
    QCOMPARE(recentFiles(), fromRecent ? QStringList{path} : QStringList());
    QCOMPARE(storedDirectory(), fromRecent ? QString() : TestEnvironment::workDir());
}

void TestMainWindow::fileTooLargeToHoldIsNotOpened_data()
{
    addRouteRows();
}

// A file larger than the memory the editor can take, such as a disc image,
// must end in the read-error box, not end the editor.
void TestMainWindow::fileTooLargeToHoldIsNotOpened()
{
    QFETCH(OpenRoute, route);
    // The parent process only starts the child run and returns; the checks run where isChild is
    // true.
    if (!OversizedFile::isChild()) {
        OversizedFile::runInChild();
        return;
    }
    openOversizedFile(route, OversizedFile::path());
}

// The child's part: a ROM is open when the file is chosen, and afterwards
// none is held, the recent list and directory follow the rules of any file
// that cannot be read, and the next file opens as usual.
void TestMainWindow::openOversizedFile(OpenRoute route, const QString &path)
{
    const QString valid = writeImage(QStringLiteral("valid.bin"));
    // The recent route needs the oversized path listed before the window is built.
    if (route == OpenRoute::RecentEntry)
        setRecentFiles({path});
    MainWindow window;
    // A valid ROM is held when the large file is opened, so each route must first close it.
    QVERIFY(openValid(window, valid));
    ModalAnswerer answerer;
    openByRoute(window, answerer, route, path);

    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(answerer.boxes().size(), 1);
    const ModalAnswerer::Box &box = answerer.boxes().at(0);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, dorlTitle);
    QCOMPARE(box.text, cannotRead.arg(path, "Not enough memory to read the whole file"));
    QCOMPARE(box.parent, &window);
    // The warning offers only OK.
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!heldRom(window));
    QCOMPARE(window.windowTitle(), dorlTitle);
    // No editing windows remain, and the ROM-dependent actions and the selector are disabled
    // again.
    QVERIFY(window.findChild<QMdiArea *>(QStringLiteral("mdiArea"))->subWindowList().isEmpty());
    QVERIFY(!action(window, "actionSave")->isEnabled());
    QVERIFY(!action(window, "actionSave_As")->isEnabled());
    QVERIFY(!action(window, "actionClose")->isEnabled());
    QVERIFY(!teamSelector(window)->isEnabled());
    const bool fromRecent = route == OpenRoute::RecentEntry;
    // With the recent route the list keeps valid and the listed path; otherwise only valid. The
    // directory is the large file's folder except on the recent route, which stores none.
    QCOMPARE(recentFiles(), fromRecent ? QStringList({valid, path}) : QStringList{valid});
    QCOMPARE(storedDirectory(), fromRecent ? QString() : QFileInfo(path).absolutePath());

    // A later ordinary open works and raises no further box.
    QVERIFY(openValid(window, valid));
    QCOMPARE(window.windowTitle(), "valid.bin - DORL");
    QCOMPARE(answerer.boxes().size(), 1);
}

// The test open of the main window succeeds on this file while the Rom's
// read of it fails, which is what leaves an invalid Rom held.
void TestMainWindow::invalidRomIsHeldSilently()
{
    // Skipped where this path does not exist.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    if (!QFileInfo::exists(unreadable))
        QSKIP("needs a file that opens but cannot be read");
    const QString valid = writeImage(QStringLiteral("valid.bin"));
    MainWindow window;
    ModalAnswerer answerer;
    // openFile reports success because the window's own open test passed, though the Rom's read
    // failed.
    QVERIFY(window.openFile(unreadable, true));

    // No box is raised for the failed read.
    QVERIFY(answerer.boxes().isEmpty());
    QVERIFY(heldRom(window));
    QVERIFY(!heldRom(window)->isValid());
    // The title, actions, status bar and recent list look as with no file open, but the directory
    // was still stored.
    QCOMPARE(window.windowTitle(), dorlTitle);
    QVERIFY(!action(window, "actionSave")->isEnabled());
    QVERIFY(!action(window, "actionSave_As")->isEnabled());
    QVERIFY(!action(window, "actionClose")->isEnabled());
    QVERIFY(statusMessage(window).isEmpty());
    QVERIFY(recentFiles().isEmpty());
    QCOMPARE(storedDirectory(), "/proc/self");

    // A later Open replaces the invalid Rom without asking whether to save it.
    answerer.chooseFile(valid);
    action(window, "actionOpen")->trigger();
    QVERIFY(answerer.boxes().isEmpty());
    QVERIFY(heldRom(window)->isValid());
    QCOMPARE(window.windowTitle(), "valid.bin - DORL");
}

void TestMainWindow::saveWritesOnlyAModifiedRom()
{
    const QString path = writeImage(QStringLiteral("save.bin"));
    const QByteArray original = readFile(path);
    MainWindow window;
    QVERIFY(openValid(window, path));
    // Clears "File opened" so an empty message afterwards shows that Save did nothing.
    window.statusBar()->clearMessage();
    ModalAnswerer answerer;

    // Save on an unmodified ROM leaves the file byte for byte and shows no message.
    action(window, "actionSave")->trigger();
    QCOMPARE(readFile(path), original);
    QVERIFY(statusMessage(window).isEmpty());

    QVERIFY(modify(window));
    action(window, "actionSave")->trigger();
    const QByteArray saved = readFile(path);
    // The save keeps the file size and writes the changed byte.
    QCOMPARE(saved.size(), original.size());
    QCOMPARE(saved.at(changedOffset), '\x22');
    // The six bytes from 0x300 must be these after the save, not the long that writeImage put
    // there.
    QCOMPARE(saved.mid(0x300, 6), QByteArray::fromHex("4e714e714e71"));
    QCOMPARE(statusMessage(window), "File saved");
    QVERIFY(!heldRom(window)->isModified());
    QVERIFY(answerer.boxes().isEmpty());
}

void TestMainWindow::saveAsMakesTheNewFileCurrent()
{
    const QString path = writeImage(QStringLiteral("source.bin"));
    const QString copy = TestEnvironment::path(QStringLiteral("copy.bin"));
    // Save As must leave this stored directory unchanged.
    storeDirectory(QStringLiteral("/start"));
    MainWindow window;
    QVERIFY(openValid(window, path));
    ModalAnswerer answerer;

    answerer.chooseFile(copy);
    action(window, "actionSave_As")->trigger();
    QCOMPARE(answerer.pending(), 0);
    // The copy holds the ROM as saved, including the bytes at 0x300 that differ from the source
    // file.
    QCOMPARE(readFile(copy).mid(0x300, 6), QByteArray::fromHex("4e714e714e71"));
    QCOMPARE(window.windowTitle(), "copy.bin - DORL");
    QCOMPARE(statusMessage(window), "File saved");
    // The copy goes in front of the source in the recent list.
    QCOMPARE(recentFiles(), QStringList({copy, path}));
    QCOMPARE(storedDirectory(), "/start");

    QVERIFY(modify(window));
    // Save now writes to the copy, and the source keeps 0x11.
    action(window, "actionSave")->trigger();
    QCOMPARE(readFile(copy).at(changedOffset), '\x22');
    QCOMPARE(readFile(path).at(changedOffset), '\x11');
    QVERIFY(answerer.boxes().isEmpty());
}

void TestMainWindow::titleShowsTheFileNameAsItStands_data()
{
    QTest::addColumn<QString>("name");
    // Names that contain the "[*]" placeholder QWidget uses in titles for the modified mark, at
    // several positions.
    QTest::addRow("plain name") << "title.bin";
    QTest::addRow("placeholder of the modified mark") << "hack[*].bin";
    QTest::addRow("two placeholders in a row") << "[*][*].bin";
    QTest::addRow("placeholder behind a bracket") << "[[*]].bin";
    QTest::addRow("placeholder at the end") << "rom[*]";
}

// The title the window system gets names the file as it is, with any "[*]"
// of the name in it: the name is no template for the modified mark.
void TestMainWindow::titleShowsTheFileNameAsItStands()
{
    QFETCH(QString, name);
    const QString path = writeImage(name);
    MainWindow window;
    window.show();
    QVERIFY(openValid(window, path));
    // windowHandle's title is what the window system receives after QWidget has processed any
    // placeholder.
    QCOMPARE(window.windowHandle()->title(), name + " - DORL");
    QCOMPARE(recentEntries(window), QStringList{"&1 " + name});

    QVERIFY(window.close());
    // Closing returns the title to the bare program name.
    QCOMPARE(window.windowHandle()->title(), dorlTitle);
}

void TestMainWindow::cannotWriteFile_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<bool>("folderRemoved");
    QTest::addColumn<QString>("reason");
    // folderRemoved true makes opening the file for writing fail; false keeps the folder, and the
    // write fails under the size limit instead.
    QTest::addRow("folder of the file removed") << "roms" << true << "No such file or directory";
    QTest::addRow("the Rom's write fails") << "roms" << false << "File too large";
    // The path is shown as it stands, not as rich text without its "<b>".
    QTest::addRow("markup in the path, folder removed")
        << "<b>roms" << true << "No such file or directory";
    QTest::addRow("markup in the path, the Rom's write fails")
        << "<b>roms" << false << "File too large";
}

// Save on the current file: first when the file cannot even be opened, then
// when the open works but the Rom's own write fails.
void TestMainWindow::cannotWriteFile()
{
    QFETCH(QString, folderName);
    QFETCH(bool, folderRemoved);
    QFETCH(QString, reason);
    QDir folder(TestEnvironment::path(folderName));
    // mkpath of "." creates the folder itself, markup characters and all.
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString path = writeImage(folderName + "/kept.bin");
    const QByteArray original = readFile(path);
    MainWindow window;
    QVERIFY(openValid(window, path));
    QVERIFY(modify(window));
    window.statusBar()->clearMessage();
    ModalAnswerer answerer;
    if (folderRemoved) {
        // With its folder gone, the file cannot even be opened for the save.
        QVERIFY(folder.removeRecursively());
        action(window, "actionSave")->trigger();
    } else {
        // Within this scope the Rom's write fails with File too large, as the data rows expect.
        FileSizeLimit limit(0x800);
        action(window, "actionSave")->trigger();
    }

    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().at(0).icon, QMessageBox::Warning);
    QCOMPARE(answerer.boxes().at(0).title, dorlTitle);
    QCOMPARE(answerer.boxes().at(0).text,
             QStringLiteral("Cannot write file %1:\n%2.").arg(path, reason));
    QVERIFY(!answerer.boxes().at(0).richText);
    // After a failed save the ROM stays modified, and the title and recent list are unchanged.
    QVERIFY(heldRom(window)->isModified());
    QCOMPARE(window.windowTitle(), "kept.bin - DORL");
    QCOMPARE(recentFiles(), QStringList{path});
    QVERIFY(statusMessage(window).isEmpty());
    if (!folderRemoved)
        QCOMPARE(readFile(path), original);
}

void TestMainWindow::failedSaveAsToANewPathLeavesNothing_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("reason");
    QTest::addRow("read-only folder") << true << "Permission denied";
    QTest::addRow("full disk") << false << "File too large";
}

void TestMainWindow::failedSaveAsToANewPathLeavesNothing()
{
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, reason);
    const QString path = writeImage(QStringLiteral("source.bin"));
    QDir folder(TestEnvironment::path(QStringLiteral("target")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    // new.bin does not exist yet, so Save As has to create it.
    const QString target = folder.filePath(QStringLiteral("new.bin"));
    MainWindow window;
    QVERIFY(openValid(window, path));
    ModalAnswerer answerer;
    answerer.chooseFile(target);
    if (readOnlyFolder) {
        // The folder is read-only within this scope, so creating new.bin is refused.
        ReadOnlyFolder readOnly(folder.path());
        action(window, "actionSave_As")->trigger();
    } else {
        // Within this scope new.bin can be created, but writing the image into it fails with File
        // too large.
        FileSizeLimit limit(0x800);
        action(window, "actionSave_As")->trigger();
    }

    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().at(0).text,
             QStringLiteral("Cannot write file %1:\n%2.").arg(target, reason));
    // Not even an empty or hidden file may remain in the target folder.
    QVERIFY(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // The window keeps the source file as current, and the failed target is not listed.
    QCOMPARE(window.windowTitle(), "source.bin - DORL");
    QCOMPARE(recentFiles(), QStringList{path});
}

void TestMainWindow::closeAsksAboutModifiedRom_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<SaveDialog>("dialog");
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    // Columns: whether the ROM is modified, the answer to Save?, the answer to the Save As dialog,
    // whether the write fails, and the expected outcome: ROM closed, copy written.
    QTest::addRow("unmodified closes without asking")
        << false << QMessageBox::NoButton << SaveDialog::None << false << true << false;
    QTest::addRow("cancel keeps the ROM")
        << true << QMessageBox::Cancel << SaveDialog::None << false << false << false;
    QTest::addRow("discard closes without writing")
        << true << QMessageBox::Discard << SaveDialog::None << false << true << false;
    // Save on close asks for a file name through Save As rather than writing the current file.
    QTest::addRow("save writes through Save As, then closes")
        << true << QMessageBox::Save << SaveDialog::Choose << false << true << true;
    QTest::addRow("save with the dialog cancelled keeps the ROM")
        << true << QMessageBox::Save << SaveDialog::Cancel << false << false << false;
    QTest::addRow("save with a failed write keeps the ROM")
        << true << QMessageBox::Save << SaveDialog::Choose << true << false << false;
}

void TestMainWindow::closeAsksAboutModifiedRom()
{
    QFETCH(bool, modified);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(SaveDialog, dialog);
    QFETCH(bool, writeFails);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    const QString path = writeImage(QStringLiteral("current.bin"));
    const QString copy = TestEnvironment::path(QStringLiteral("saved.bin"));
    // Removes any saved.bin left by an earlier row, so written reflects this row alone.
    QVERIFY(!QFile::exists(copy) || QFile::remove(copy));
    MainWindow window;
    QVERIFY(openValid(window, path));
    if (modified)
        QVERIFY(modify(window));
    ModalAnswerer answerer;
    // An answer is queued only when a box will be asked, so pending() ends at zero on the
    // unmodified row too.
    if (modified)
        answerer.press(answer);
    if (dialog == SaveDialog::Choose)
        answerer.chooseFile(copy);
    else if (dialog == SaveDialog::Cancel)
        answerer.cancelDialog();
    if (writeFails) {
        FileSizeLimit limit(0x800);
        action(window, "actionClose")->trigger();
    } else {
        action(window, "actionClose")->trigger();
    }

    QCOMPARE(answerer.pending(), 0);
    // The question comes up only for a modified ROM.
    QCOMPARE(answerer.boxes().isEmpty(), !modified);
    if (modified) {
        QCOMPARE(answerer.boxes().at(0).icon, QMessageBox::Question);
        QCOMPARE(answerer.boxes().at(0).title, "Save?");
        QCOMPARE(answerer.boxes().at(0).text, saveQuestion);
    }
    // closed is true exactly when no ROM is held afterwards.
    QCOMPARE(!heldRom(window), closed);
    QCOMPARE(action(window, "actionClose")->isEnabled(), !closed);
    QCOMPARE(window.windowTitle(), closed ? dorlTitle : QStringLiteral("current.bin - DORL"));
    if (!closed)
        QVERIFY(heldRom(window)->isModified());
    // The copy counts as written only if it has the full cartridge size and the modified byte.
    QCOMPARE(readFile(copy).size() == RomBuilder::cartridgeSize
                 && readFile(copy).at(changedOffset) == '\x22',
             written);
    // Close never writes into the current file.
    QCOMPARE(readFile(path).at(changedOffset), '\x11');
    // A closed ROM also empties and disables the selector and removes the editing windows.
    if (closed) {
        QVERIFY(!teamSelector(window)->isEnabled());
        QCOMPARE(teamSelector(window)->count(), 0);
        QVERIFY(window.findChild<QMdiArea *>()->subWindowList().isEmpty());
    }
}

void TestMainWindow::openingUpdatesRecentList_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("expected");
    // Each row: the stored list, the name opened, and the list expected afterwards.
    QTest::addRow("new file goes to the front")
        << QStringList{"a.bin", "b.bin"} << "c.bin" << QStringList{"c.bin", "a.bin", "b.bin"};
    QTest::addRow("listed file moves to the front once")
        << QStringList{"a.bin", "b.bin", "c.bin"} << "c.bin"
        << QStringList{"c.bin", "a.bin", "b.bin"};
    // Paths compare exactly, so letter case and a backslash make distinct entries.
    QTest::addRow("letter case makes another entry")
        << QStringList{"A.bin"} << "a.bin" << QStringList{"a.bin", "A.bin"};
    // The list holds at most five paths; the newest is added and the oldest fall off.
    QTest::addRow("longer list is cut to five")
        << QStringList{"1.bin", "2.bin", "3.bin", "4.bin", "5.bin", "6.bin", "7.bin"} << "new.bin"
        << QStringList{"new.bin", "1.bin", "2.bin", "3.bin", "4.bin"};
    QTest::addRow("a backslash belongs to the name")
        << QStringList{"sub/g.bin"} << "sub\\g.bin" << QStringList{"sub\\g.bin", "sub/g.bin"};
}

void TestMainWindow::openingUpdatesRecentList()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, opened);
    QFETCH(QStringList, expected);
    // The data rows give bare names, turned here into full paths under the test folder.
    for (QString &name : stored)
        name = TestEnvironment::path(name);
    for (QString &name : expected)
        name = TestEnvironment::path(name);
    setRecentFiles(stored);
    MainWindow window;
    // writeImage creates the file under the opened name, so openValid succeeds.
    QVERIFY(openValid(window, writeImage(opened)));

    QCOMPARE(recentFiles(), expected);
    QStringList shown;
    for (int i = 0; i < expected.size(); ++i)
        shown << QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(expected.at(i)).fileName());
    QCOMPARE(recentEntries(window), shown);
}

void TestMainWindow::recentEntriesShowTheList_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown");
    QTest::addRow("none") << QStringList() << QStringList();
    QTest::addRow("three") << QStringList{"/r/a.bin", "C:/roms/game.bin", "/r/b.bin"}
                           << QStringList{"&1 a.bin", "&2 game.bin", "&3 b.bin"};
    QTest::addRow("same name in two folders")
        << QStringList{"/x/g.bin", "/y/g.bin"} << QStringList{"&1 g.bin", "&2 g.bin"};
    QTest::addRow("first five of seven")
        << QStringList{"/1.bin", "/2.bin", "/3.bin", "/4.bin", "/5.bin", "/6.bin", "/7.bin"}
        << QStringList{"&1 1.bin", "&2 2.bin", "&3 3.bin", "&4 4.bin", "&5 5.bin"};
}

void TestMainWindow::recentEntriesShowTheList()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    // Stored before construction, so the window builds its entries from this list.
    setRecentFiles(stored);
    MainWindow window;
    QCOMPARE(recentEntries(window), shown);
    // Each shown entry carries its full stored path as data.
    for (int i = 0; i < shown.size(); ++i)
        QVERIFY(recentEntry(window, stored.at(i)));
    int hidden = 0;
    for (QAction *entry : window.findChild<QMenu *>(QStringLiteral("menu_File"))->actions())
        hidden += entry->objectName().isEmpty() && !entry->isSeparator() && !entry->isVisible();
    // There are always five slots, so three shown entries leave two hidden.
    QCOMPARE(hidden, 5 - int(shown.size()));
}

// Here a backslash is an ordinary character of a file name: Save must write
// the file that was opened, not the one its slash form names.
void TestMainWindow::backslashPathIsSavedIntoTheFileOpened()
{
    QVERIFY(QDir(TestEnvironment::workDir()).mkpath(QStringLiteral("sub")));
    // A backslash is an ordinary name character here, so sub\game.bin is one file in the work
    // folder, while sub/game.bin lies in the sub folder.
    const QString backslashed = writeImage(QStringLiteral("sub\\game.bin"));
    const QString slashed = writeImage(QStringLiteral("sub/game.bin"));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(openValid(window, backslashed));
    QCOMPARE(window.windowTitle(), "sub\\game.bin - DORL");
    QCOMPARE(recentFiles(), QStringList{backslashed});

    QVERIFY(modify(window));
    // Ctrl+S goes to the window handle, so the save runs through the shortcut rather than a direct
    // trigger.
    QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(readFile(backslashed).at(changedOffset), '\x22');
    // The file its slash form names keeps its mark.
    QCOMPARE(readFile(slashed).at(changedOffset), '\x11');
    QCOMPARE(statusMessage(window), "File saved");
    QCOMPARE(recentFiles(), QStringList{backslashed});
}

// "&" in a name would otherwise mark the next letter as a shortcut and vanish.
void TestMainWindow::recentEntryShowsAnAmpersandOfTheName()
{
    const QString path = writeImage(QStringLiteral("R&D.bin"));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(openValid(window, path));
    // Closing leaves the recent entry in the menu with no ROM held.
    QVERIFY(window.close());

    QAction *entry = recentEntry(window, path);
    QVERIFY(entry);
    // QAction's iconText drops a single mnemonic ampersand and turns a doubled one into one, so
    // the entry's text must double the name's ampersand for "R&D" to come out whole.
    QCOMPARE(QAction(entry->text()).iconText(), "1 R&D.bin");
    auto *menu = window.findChild<QMenu *>(QStringLiteral("menu_File"));
    menu->popup(window.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Pressing 1 in the open menu triggers the &1 entry.
    QTest::keyClick(menu, Qt::Key_1);
    QCOMPARE(window.windowTitle(), "R&D.bin - DORL");
}

void TestMainWindow::defaultDirectory_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");
    // The stored directory is the path up to its last slash or backslash, taken as it stands: for
    // /game.bin that is empty, and a path with no separator is stored whole.
    QTest::addRow("slashes") << "C:/roms/game.bin"
                             << "C:/roms";
    QTest::addRow("backslashes stay") << "C:\\roms\\game.bin"
                                      << "C:\\roms";
    QTest::addRow("last separator of either kind") << "C:/roms\\old\\game.bin"
                                                   << "C:/roms\\old";
    QTest::addRow("file in the root") << "/game.bin"
                                      << "";
    QTest::addRow("no separator keeps the whole path") << "game.bin"
                                                       << "game.bin";
}

// Opening stores the directory even when the file cannot be read.
void TestMainWindow::defaultDirectory()
{
    QFETCH(QString, path);
    QFETCH(QString, stored);
    MainWindow window;
    ModalAnswerer answerer;
    window.openFile(path, true);
    // None of these paths exists, so exactly one read-error box comes up.
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(storedDirectory(), stored);
}

void TestMainWindow::exitClosesTheWindowUnlessCancelled_data()
{
    QTest::addColumn<bool>("withRom");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closes");
    // closes means Exit ends with the window hidden and the ROM released; only a cancelled Save?
    // keeps both.
    QTest::addRow("no ROM") << false << false << QMessageBox::NoButton << true;
    QTest::addRow("unmodified ROM") << true << false << QMessageBox::NoButton << true;
    QTest::addRow("modified ROM, cancelled") << true << true << QMessageBox::Cancel << false;
    QTest::addRow("modified ROM, discarded") << true << true << QMessageBox::Discard << true;
}

void TestMainWindow::exitClosesTheWindowUnlessCancelled()
{
    QFETCH(bool, withRom);
    QFETCH(bool, modified);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closes);
    MainWindow window;
    if (withRom)
        QVERIFY(openValid(window, writeImage(QStringLiteral("exit.bin"))));
    if (modified)
        QVERIFY(modify(window));
    window.show();
    // Exit is tested on a shown window, so visibility afterwards says whether it closed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalAnswerer answerer;
    if (modified)
        answerer.press(answer);
    action(window, "actionExit")->trigger();

    // The question comes up only for a modified ROM.
    QCOMPARE(answerer.boxes().size(), modified ? 1 : 0);
    QCOMPARE(window.isVisible(), !closes);
    QCOMPARE(heldRom(window) != nullptr, !closes);
    // A cancelled Exit keeps the edits unsaved in the held ROM.
    if (!closes)
        QVERIFY(heldRom(window)->isModified());
}

void TestMainWindow::aboutBox()
{
    MainWindow window;
    ModalAnswerer answerer;
    // The about box is modal and is answered and recorded by the answerer.
    action(window, "actionAbout")->trigger();
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().at(0).title, "About DORL");
    // Title and text are compared exactly.
    QCOMPARE(answerer.boxes().at(0).text,
             "DORL (Dorl ROM Editor) v1.0\nCopyright (C) 2026 the DORL developers");
}

// Stands in for a window that reads its Rom while it is being destroyed:
// the Rom must still be there. The destructor asks nothing, even about a
// modified ROM.
void TestMainWindow::destroyingTheWindowDeletesTheEditingWindowsBeforeTheRom()
{
    auto *window = new MainWindow;
    QVERIFY(openValid(*window, writeImage(QStringLiteral("destroyed.bin"))));
    QVERIFY(modify(*window));
    // The Rom pointer is kept before the window is deleted, so the lambdas can read the Rom while
    // each editing widget is destroyed.
    const Rom *rom = heldRom(*window);
    QList<bool> romSeenModified;
    // One connection for each MDI sub-window's widget; each appends whether the Rom still reports
    // modified when that widget goes.
    for (QMdiSubWindow *frame : window->findChild<QMdiArea *>()->subWindowList()) {
        connect(frame->widget(), &QObject::destroyed, this,
                [&] { romSeenModified << rom->isModified(); });
    }
    ModalAnswerer answerer;
    delete window;

    // Six editing widgets were destroyed, each while the Rom was still there and modified.
    QCOMPARE(romSeenModified, QList<bool>(6, true));
    QVERIFY(answerer.boxes().isEmpty());
}

// The class with Q_OBJECT is defined in this source file, so its moc output is included at the
// end.
DORL_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
