#ifndef DORL_TEAMS_H
#define DORL_TEAMS_H

#include "windows/dorlsubwindow.h"

#include <QHash>

#include <array>
#include <map>

class DorlComboBox;
class DorlSpinBox;
class FocusedWheelFilter;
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
    using Strengths = std::array<int, 6>;

    void fillTable();
    void fillRow(int row, const TeamInfo &team);
    void addRating(int row, int rating);
    void addStrength(int row, int strength, int value);
    template <typename Cell, typename Signal>
    void forgetKeptValueOnChange(Cell *cell, Signal changed);
    void showStored(int row);
    void showStoredRating(DorlSpinBox *box, int rating);
    void showStoredStrength(DorlComboBox *box, int strength, int value);
    void keepUnshownValue(const QWidget *cell, bool unshown, int value);
    std::map<int, Strengths> strengthsToStore() const;
    int ratingToApply(int row) const;
    int strengthToApply(int row, int strength) const;
    DorlSpinBox *ratingBox(int row) const;
    DorlComboBox *strengthBox(int row, int strength) const;

    Ui_Teams *ui;
    // Stored values that their cell cannot show, by cell, until the user
    // changes the cell: Apply writes these back instead of the bound or the
    // empty choice the widget shows.
    QHash<const QWidget *, int> keptValues;
    FocusedWheelFilter *wheelFilter;
};

#endif
