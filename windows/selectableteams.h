#ifndef DORL_SELECTABLETEAMS_H
#define DORL_SELECTABLETEAMS_H

#include "windows/dorlsubwindow.h"

class DorlComboBox;
class Ui_SelectableTeams;

// How many teams the game's menus offer in the regular season and in the
// playoffs, each chosen as the last team that may be selected.
class SelectableTeams : public DorlSubWindow
{
    Q_OBJECT

public:
    SelectableTeams(Rom *rom, QWidget *parent = nullptr);
    ~SelectableTeams() override;

public slots:
    void apply() override;
    void help() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void addTeams();
    void showCount(DorlComboBox *box, int count, const QString &inconsistency);
    void showStoredCount(DorlComboBox *box, int count);

    Ui_SelectableTeams *ui;
};

#endif
