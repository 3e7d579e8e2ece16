#include "app/mainwindow.h"

#include "app/teamselector.h"
#include "model/rom.h"
#include "model/rommessage.h"
#include "model/teaminfo.h"
#include "ui_mainwindow.h"
#include "windows/lineswindow.h"
#include "windows/playerpictureswindow.h"
#include "windows/playerswindow.h"
#include "windows/romnamewindow.h"
#include "windows/selectableteams.h"
#include "windows/teams.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>

namespace {

const char organisation[] = "Velmorlab";
const char application[] = "DORL";
const char recentFileListKey[] = "recentFileList";
const char defaultFileDirectoryKey[] = "defaultFileDirectory";
const int statusTimeout = 2000;
const int teamSelectorVisibleItems = 32;

QStringList readRecentFiles()
{
    return QSettings(organisation, application).value(recentFileListKey).toStringList();
}

void writeRecentFiles(const QStringList &files)
{
    QSettings(organisation, application).setValue(recentFileListKey, files);
}

template <typename Window>
void deleteWindow(Window *&window)
{
    delete window;
    window = nullptr;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui_MainWindow), selectableTeamsWindow(nullptr),
      teamsWindow(nullptr), playersWindow(nullptr), linesWindow(nullptr),
      playerPicturesWindow(nullptr), romNameWindow(nullptr), teamComboBox(nullptr), rom(nullptr)
{
    ui->setupUi(this);
    setWindowTitle(tr("DORL"));
    ui->verticalLayout->setContentsMargins(1, 1, 1, 1);
    createRecentFileActions();
    insertRecentFileActions();
    setRomActionsEnabled(false);
    ui->mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui->mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    connect(ui->actionExit, SIGNAL(triggered()), qApp, SLOT(closeAllWindows()));
    connect(ui->actionOpen, SIGNAL(triggered()), this, SLOT(open()));
    connect(ui->actionSave, SIGNAL(triggered()), this, SLOT(save()));
    connect(ui->actionSave_As, SIGNAL(triggered()), this, SLOT(saveAs()));
    connect(ui->actionClose, SIGNAL(triggered()), this, SLOT(close()));
    connect(ui->actionAbout, SIGNAL(triggered()), this, SLOT(about()));

    createTeamSelector();
}

// The editing windows go before the Rom they point at, as when closing,
// but without the question: destruction is no close request.
MainWindow::~MainWindow()
{
    deleteSubWindows();
    delete rom;
    delete ui;
}

void MainWindow::createTeamSelector()
{
    ui->mainToolBar->addSeparator();
    teamComboBox = new TeamSelector(ui->mainToolBar);
    teamComboBox->setEnabled(false);
    teamComboBox->setEditable(false);
    teamComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    teamComboBox->setMaxVisibleItems(teamSelectorVisibleItems);
    ui->mainToolBar->addWidget(teamComboBox);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (close())
        event->accept();
    else
        event->ignore();
}

void MainWindow::open()
{
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Open ROM"), loadDefaultFileDirectory(), tr("Genesis ROM Files (*.bin)"));
    if (fileName.isEmpty() || !close())
        return;
    openFile(fileName, true);
}

void MainWindow::openRecentFile()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // Read before closing: a save under a new name there moves the recent
    // list, and with it the path behind each entry.
    const QString fileName = action->data().toString();
    if (rom && !close())
        return;
    openFile(fileName, false);
}

bool MainWindow::openFile(const QString &fileName, bool rememberDir)
{
    qDebug() << "MainWindow::openFile()";
    QString reason = unreadableReason(fileName);
    if (reason.isEmpty())
        reason = loadRom(fileName);
    const bool readable = reason.isEmpty();
    if (!readable)
        showPlainTextMessage(this, QMessageBox::Warning, tr("DORL"),
                             tr("Cannot read file \"%1\":\n%2.").arg(fileName, reason));
    if (rememberDir)
        storeDefaultFileDirectory(fileName);
    return readable;
}

// Empty when the file can be read; only tests that, the Rom reads it by
// itself. No open of anything but a regular file: a pipe would wait for a
// writer, and a device may never end.
QString MainWindow::unreadableReason(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        return tr("Not a regular file");
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
}

// Returns why the file could not be read: empty when it was. An image that
// reports itself invalid for no reason it can tell stays held, silently,
// until the next close; one too large to hold is not kept.
QString MainWindow::loadRom(const QString &fileName)
{
    rom = new Rom(fileName);
    if (!rom->isValid()) {
        const QString reason = rom->errorString();
        if (!reason.isEmpty()) {
            delete rom;
            rom = nullptr;
        }
        return reason;
    }
    setCurrentFile(fileName);
    ui->statusBar->showMessage(tr("File opened"), statusTimeout);
    createSubWindows();
    setRomActionsEnabled(true);
    return QString();
}

void MainWindow::createSubWindows()
{
    selectableTeamsWindow = new SelectableTeams(rom, this);
    addSubWindow(selectableTeamsWindow);
    teamsWindow = new Teams(rom, this);
    addSubWindow(teamsWindow);
    playersWindow = new PlayersWindow(rom, this);
    addSubWindow(playersWindow);
    linesWindow = new LinesWindow(rom, this);
    addSubWindow(linesWindow);
    playerPicturesWindow = new PlayerPicturesWindow(rom, this);
    frameWindow(playerPicturesWindow);
    playerPicturesWindow->showMinimized();
    romNameWindow = new RomNameWindow(rom, this);
    addSubWindow(romNameWindow);

    // Filled before it is connected: adding the first item must reach no window.
    fillTeamSelector();
    teamComboBox->setEnabled(true);
    connect(teamComboBox, SIGNAL(currentIndexChanged(int)), playersWindow, SLOT(changeTeam(int)));
    connect(teamComboBox, SIGNAL(currentIndexChanged(int)), linesWindow, SLOT(changeTeam(int)));
}

void MainWindow::addSubWindow(QWidget *window)
{
    frameWindow(window);
    window->show();
}

// The document area would size a frame of its own making from the window's
// size hint, mostly smaller than the form. This frame gets the form's size,
// or the hint where a large font needs more, before it is added, so that the
// area also places it at that size; minimised, it keeps the size for when
// it is restored.
void MainWindow::frameWindow(QWidget *window)
{
    const QSize size = window->size().expandedTo(window->sizeHint());
    auto *frame = new QMdiSubWindow(ui->mdiArea);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWidget(window);
    frame->resize(size.grownBy(frame->contentsMargins()));
    releaseCloseKey(frame);
    ui->mdiArea->addSubWindow(frame);
}

// The frame's own Close entry carries the platform's Close key, File > Close's
// key too; while both hold it, Qt runs neither.
void MainWindow::releaseCloseKey(QMdiSubWindow *frame)
{
    const QKeySequence closeKey = ui->actionClose->shortcut();
    for (QAction *entry : frame->systemMenu()->actions()) {
        QList<QKeySequence> keys = entry->shortcuts();
        if (keys.removeAll(closeKey) > 0)
            entry->setShortcuts(keys);
    }
}

void MainWindow::fillTeamSelector()
{
    for (int i = 0; i < rom->getNumTeams(); ++i) {
        const TeamInfo *team = rom->teams[i];
        teamComboBox->insertItem(teamComboBox->count(),
                                 tr("%1 - %2").arg(team->city, team->abbreviation));
    }
}

// In the order they were created; the frames they leave are closed afterwards.
void MainWindow::deleteSubWindows()
{
    deleteWindow(selectableTeamsWindow);
    deleteWindow(teamsWindow);
    deleteWindow(playersWindow);
    deleteWindow(linesWindow);
    deleteWindow(playerPicturesWindow);
    deleteWindow(romNameWindow);
}

void MainWindow::setRomActionsEnabled(bool enabled)
{
    ui->actionSave->setEnabled(enabled);
    ui->actionSave_As->setEnabled(enabled);
    ui->actionClose->setEnabled(enabled);
}

void MainWindow::save()
{
    if (curFile.isEmpty()) {
        saveAs();
        return;
    }
    if (rom->isModified())
        saveFile(curFile);
}

void MainWindow::saveAs()
{
    chooseFileAndSave();
}

bool MainWindow::chooseFileAndSave()
{
    const QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Save As..."),
                                                          loadDefaultFileDirectory());
    return !fileName.isEmpty() && saveFile(fileName);
}

bool MainWindow::saveFile(const QString &fileName)
{
    QFile file(fileName);
    // A file that this check creates is removed again if the save fails.
    const bool created = file.open(QIODevice::ReadWrite | QIODevice::NewOnly);
    if (!created && !file.open(QIODevice::ReadWrite)) {
        warnCannotWrite(fileName, file.errorString());
        return false;
    }
    file.close();
    if (!rom->saveAs(fileName)) {
        if (created)
            file.remove();
        warnCannotWrite(fileName, rom->errorString());
        return false;
    }
    setCurrentFile(fileName);
    ui->statusBar->showMessage(tr("File saved"), statusTimeout);
    return true;
}

void MainWindow::warnCannotWrite(const QString &fileName, const QString &reason)
{
    showPlainTextMessage(this, QMessageBox::Warning, tr("DORL"),
                         tr("Cannot write file %1:\n%2.").arg(fileName, reason));
}

// True lets the closing go on. Save goes on only once the image is written,
// so a cancelled dialog or a failed write loses nothing.
bool MainWindow::maybeSave()
{
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, QStringLiteral("Save?"),
        QStringLiteral("The ROM was modified.  Save changes (you will be asked for a file name), "
                       "Discard changes, or Cancel?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return chooseFileAndSave();
    return answer == QMessageBox::Discard;
}

bool MainWindow::close()
{
    if (!rom)
        return true;
    if (rom->isModified() && !maybeSave())
        return false;
    deleteSubWindows();
    delete rom;
    rom = nullptr;
    setRomActionsEnabled(false);
    ui->mdiArea->closeAllSubWindows();
    teamComboBox->clear();
    teamComboBox->setEnabled(false);
    setCurrentFile(QString());
    return true;
}

void MainWindow::about()
{
    QMessageBox::about(this, tr("About DORL"),
                       tr("DORL (Dorl ROM Editor) v1.0\nCopyright (C) 2026 the DORL developers"));
}

void MainWindow::createRecentFileActions()
{
    for (QAction *&action : recentFileActs) {
        action = new QAction(this);
        action->setVisible(false);
        connect(action, SIGNAL(triggered()), this, SLOT(openRecentFile()));
    }
}

void MainWindow::insertRecentFileActions()
{
    ui->menu_File->addSeparator();
    for (QAction *action : recentFileActs)
        ui->menu_File->addAction(action);
    ui->menu_File->addSeparator();
    updateRecentFileActions();
}

void MainWindow::updateRecentFileActions()
{
    const QStringList files = readRecentFiles();
    const int shown = qMin(int(files.size()), maxRecentFiles);
    for (int i = 0; i < shown; ++i) {
        const QString number = QString::number(i + 1);
        // Only the number is a shortcut: an "&" of the name shows as it is.
        QString name = strippedName(files[i]);
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        recentFileActs[i]->setText(tr("&%1 %2").arg(number, name));
        recentFileActs[i]->setData(files[i]);
        recentFileActs[i]->setVisible(true);
    }
    for (int i = shown; i < maxRecentFiles; ++i)
        recentFileActs[i]->setVisible(false);
}

void MainWindow::setCurrentFile(const QString &fileName)
{
    // Where the backslash is no separator it belongs to the file's name, and
    // replacing it would name another file.
    curFile = QDir::fromNativeSeparators(fileName);
    if (curFile.isEmpty()) {
        setWindowTitle(tr("DORL"));
        return;
    }
    // "[*]" of a name is text, not the place of the modified mark.
    QString name = strippedName(curFile);
    name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(tr("%1 - %2").arg(name, tr("DORL")));

    QStringList files = readRecentFiles();
    files.removeAll(curFile);
    files.prepend(curFile);
    while (files.size() > maxRecentFiles)
        files.removeLast();
    writeRecentFiles(files);

    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow *>(widget))
            window->updateRecentFileActions();
    }
}

QString MainWindow::strippedName(const QString &fullFileName) const
{
    return QFileInfo(fullFileName).fileName();
}

QString MainWindow::loadDefaultFileDirectory()
{
    return QSettings(organisation, application)
        .value(defaultFileDirectoryKey, QString())
        .toString();
}

// Cuts at the last separator of either kind and keeps the path's own separators.
void MainWindow::storeDefaultFileDirectory(QString path)
{
    const qsizetype last =
        qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (last >= 0)
        path.truncate(last);
    QSettings(organisation, application).setValue(defaultFileDirectoryKey, path);
}
