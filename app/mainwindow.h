#ifndef DORL_MAINWINDOW_H
#define DORL_MAINWINDOW_H

#include <QMainWindow>
#include <QString>

class QAction;
class QCloseEvent;
class QComboBox;
class QMdiSubWindow;
class LinesWindow;
class PlayerPicturesWindow;
class PlayersWindow;
class Rom;
class RomNameWindow;
class SelectableTeams;
class Teams;
class Ui_MainWindow;

// The frame of the editor: menus, tool bar, status bar and the document
// area, and the one ROM image that is open.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    bool openFile(const QString &fileName, bool rememberDir);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void open();
    void save();
    void saveAs();
    // Closes the ROM, not the window.
    bool close();
    void openRecentFile();
    void about();

private:
    static constexpr int maxRecentFiles = 5;

    void createTeamSelector();
    void createSubWindows();
    void addSubWindow(QWidget *window);
    void frameWindow(QWidget *window);
    void releaseCloseKey(QMdiSubWindow *frame);
    void fillTeamSelector();
    void deleteSubWindows();
    static QString unreadableReason(const QString &fileName);
    QString loadRom(const QString &fileName);
    void setRomActionsEnabled(bool enabled);
    bool chooseFileAndSave();
    bool saveFile(const QString &fileName);
    void warnCannotWrite(const QString &fileName, const QString &reason);
    bool maybeSave();
    void createRecentFileActions();
    void insertRecentFileActions();
    void updateRecentFileActions();
    void setCurrentFile(const QString &fileName);
    QString strippedName(const QString &fullFileName) const;
    static QString loadDefaultFileDirectory();
    static void storeDefaultFileDirectory(QString path);

    // The tests look at the held Rom itself: whether one is held, valid or
    // modified shows nowhere in the window.
    friend class TestMainWindow;

    Ui_MainWindow *ui;
    SelectableTeams *selectableTeamsWindow;
    Teams *teamsWindow;
    PlayersWindow *playersWindow;
    LinesWindow *linesWindow;
    PlayerPicturesWindow *playerPicturesWindow;
    RomNameWindow *romNameWindow;
    QComboBox *teamComboBox;
    QString curFile;
    Rom *rom;
    QAction *recentFileActs[maxRecentFiles];
};

#endif
