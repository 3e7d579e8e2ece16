#ifndef DORL_TEAMS_H
#define DORL_TEAMS_H

#include "windows/dorlsubwindow.h"

#include <QHash>

class DorlComboBox;
class DorlSpinBox;
class TeamInfo;
class Ui_Teams;

// Every team's rating and six strengths in one table; Apply writes them all.
class Teams : public DorlSubWindow
{
    Q_OBJECT

public:
    Teams(Rom *rom, QWidget *parent = nullptr);
    ~Teams() override;

public slots:
    void apply() override;
    void help() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fillTable();
    void fillRow(int row, const TeamInfo &team);
    void addRating(int row, int rating);
    void addStrength(int row, int strength, int value);
    void showStoredStrength(DorlComboBox *box, int strength, int value);
    template <typename Cell, typename Signal>
    void keepStoredValue(Cell *cell, Signal changed, int value);
    bool rowEdited(int row) const;
    void applyRow(int row);
    void showStrengthsOf(int row, const TeamInfo &stored);
    void commitShownValues(int row);
    int ratingToApply(int row) const;
    int strengthToApply(int row, int strength) const;
    DorlSpinBox *ratingBox(int row) const;
    DorlComboBox *strengthBox(int row, int strength) const;

    Ui_Teams *ui;
    // Stored values that their cell cannot show, by cell, until the user
    // changes the cell: Apply writes these back instead of the bound or the
    // empty choice the widget shows.
    QHash<const QWidget *, int> keptValues;
};

#endif
