#ifndef DORL_LINESWINDOW_H
#define DORL_LINESWINDOW_H

#include <QDialog>

class QTableWidget;
class Rom;
class TeamInfo;
class Ui_LinesWindow;

// The eight lines of one team as a read-only grid of player names; the tool
// bar's team selector chooses the team.
class LinesWindow : public QDialog
{
    Q_OBJECT

public:
    LinesWindow(Rom *rom, QWidget *parent);
    ~LinesWindow() override;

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
    void setUpGrid();
    void showLines(const TeamInfo &team);
    void warnOfMissingPlayer();

    Ui_LinesWindow *ui;
    Rom *rom;
    bool linesErrorShown;
};

#endif
