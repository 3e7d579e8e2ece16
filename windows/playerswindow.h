#ifndef DORL_PLAYERSWINDOW_H
#define DORL_PLAYERSWINDOW_H

#include <QDialog>

class PlayerInfo;
class QTableWidget;
class Rom;
class Ui_PlayersWindow;

// The roster of one team as a read-only table; the tool bar's team selector
// chooses the team.
class PlayersWindow : public QDialog
{
    Q_OBJECT

public:
    PlayersWindow(Rom *rom, QWidget *parent);
    ~PlayersWindow() override;

    // Escape rejects a dialog, which would hide it inside its frame and
    // leave the frame empty; here it is a close request like any other.
    void reject() override;

    void setTableItem(QTableWidget *table, int row, int column, const QString &text, bool editable);

public slots:
    void help();
    void changeTeam(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showPlayer(int row, const PlayerInfo &player);

    Ui_PlayersWindow *ui;
    Rom *rom;
};

#endif
