#include "windows/teams.h"

#include "model/rom.h"
#include "model/teaminfo.h"
#include "ui_teams.h"
#include "widgets/dorlcombobox.h"
#include "widgets/dorlspinbox.h"
#include "windows/combopopupdeferral.h"
#include "windows/focusedwheelfilter.h"
#include "windows/readonlytable.h"
#include "windows/unstoredvalues.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

#include <iterator>

namespace {

const int ratingColumn = 2;
const int firstStrengthColumn = 3;

// A strength column lists its choices from weakest to strongest; where a
// smaller stored value means a stronger team the index runs the other way.
struct StrengthColumn
{
    int count;
    bool inverted;
    const char *items[8];

    // Stored value to item index and back: the mapping is its own inverse.
    int map(int valueOrIndex) const { return inverted ? count - 1 - valueOrIndex : valueOrIndex; }
    bool lists(int value) const { return value >= 0 && value < count; }
};

const StrengthColumn strengthColumns[] = {
    {8, false, {"0 - Weak", "1", "2", "3", "4", "5", "6", "7 - Strong"}}, // offense
    {8, true, {"7 - Weak", "6", "5", "4", "3", "2", "1", "0 - Strong"}},  // defense
    {3, false, {"0 - Weak", "1 - Average", "2 - Strong"}},                // power play
    {3, true, {"2 - Weak", "1 - Average", "0 - Strong"}},                 // penalty kill
    {3, false, {"0 - Weak", "1 - Average", "2 - Strong"}},                // home
    {4, true, {"3 - Brutal", "2 - Weak", "1 - Average", "0 - Strong"}},   // away
};

const int strengthCount = int(std::size(strengthColumns));

} // namespace

Teams::Teams(Rom *rom, QWidget *parent)
    : DorlSubWindow(rom, parent), ui(new Ui_Teams), wheelFilter(new FocusedWheelFilter(this))
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Teams"));
    connect(ui->buttonBox->button(QDialogButtonBox::Apply), SIGNAL(clicked()), this, SLOT(apply()));
    connect(ui->buttonBox->button(QDialogButtonBox::Help), SIGNAL(clicked()), this, SLOT(help()));
    fillTable();
}

Teams::~Teams()
{
    delete ui;
}

void Teams::fillTable()
{
    const ComboPopupDeferral deferral(this);
    ui->table->setColumnCount(firstStrengthColumn + strengthCount);
    ui->table->setHorizontalHeaderLabels({tr("City"), tr("Abbr"), tr("Rating"), tr("Offense"),
                                          tr("Defense"), tr("PP"), tr("PK"), tr("Home"),
                                          tr("Away")});
    ui->table->setRowCount(rom->getNumTeams());
    for (int row = 0; row < rom->getNumTeams(); ++row)
        fillRow(row, *rom->teams[row]);
    ui->table->resizeColumnsToContents();
    ui->table->resizeRowsToContents();
}

void Teams::fillRow(int row, const TeamInfo &team)
{
    putTableItem(ui->table, row, 0, team.city, false);
    putTableItem(ui->table, row, 1, team.abbreviation, false);
    addRating(row, team.rating);
    for (int k = 0; k < strengthCount; ++k)
        addStrength(row, k, team.strengths[k]);
}

void Teams::addRating(int row, int rating)
{
    auto *box = new DorlSpinBox(this);
    box->setRange(1, 99);
    ui->table->setCellWidget(row, ratingColumn, box);
    wheelFilter->watch(box);
    forgetKeptValueOnChange(box, &QSpinBox::valueChanged);
    showStoredRating(box, rating);
}

void Teams::addStrength(int row, int strength, int value)
{
    const StrengthColumn &column = strengthColumns[strength];
    auto *box = new DorlComboBox(this);
    for (int i = 0; i < column.count; ++i)
        box->addItem(QString::fromLatin1(column.items[i]));
    ui->table->setCellWidget(row, firstStrengthColumn + strength, box);
    wheelFilter->watch(box);
    forgetKeptValueOnChange(box, &QComboBox::currentIndexChanged);
    showStoredStrength(box, strength, value);
}

// Any change of the cell drops its kept value. Showing a stored value is a
// change too, and keeps the value again afterwards where the cell cannot show it.
template <typename Cell, typename Signal>
void Teams::forgetKeptValueOnChange(Cell *cell, Signal changed)
{
    connect(cell, changed, this, [this, cell] { keptValues.remove(cell); });
}

void Teams::showStored(int row)
{
    const TeamInfo &team = *rom->teams[row];
    showStoredRating(ratingBox(row), team.rating);
    for (int k = 0; k < strengthCount; ++k)
        showStoredStrength(strengthBox(row, k), k, team.strengths[k]);
}

void Teams::showStoredRating(DorlSpinBox *box, int rating)
{
    box->setOriginalValue(rating);
    keepUnshownValue(box, box->value() != rating, rating);
}

void Teams::showStoredStrength(DorlComboBox *box, int strength, int value)
{
    const StrengthColumn &column = strengthColumns[strength];
    box->setOriginalIndex(column.map(value));
    keepUnshownValue(box, !column.lists(value), value);
}

void Teams::keepUnshownValue(const QWidget *cell, bool unshown, int value)
{
    if (unshown)
        keptValues.insert(cell, value);
    else
        keptValues.remove(cell);
}

// Two rows can show one team record: they share its strengths, while each
// has its own rating. Afterwards every row shows what the image holds, read
// back once every team is written: a crafted image can hold one team's
// values where another's lie, and the next Apply must not write typed values
// that were not stored.
void Teams::apply()
{
    const std::map<int, Strengths> strengths = strengthsToStore();
    bool complete = true;
    for (int row = 0; row < rom->getNumTeams(); ++row) {
        TeamInfo &team = *rom->teams[row];
        team.rating = ratingToApply(row);
        team.strengths = strengths.at(team.address);
        complete &= team.save();
    }
    if (!complete)
        warnUnstoredValues(this);
    for (int row = 0; row < rom->getNumTeams(); ++row) {
        rom->teams[row]->readValues();
        showStored(row);
    }
}

// By record address: the stored strengths with every edited cell put in, row
// by row, so where two rows edited one strength the lower row wins.
std::map<int, Teams::Strengths> Teams::strengthsToStore() const
{
    std::map<int, Strengths> byRecord;
    for (int row = 0; row < rom->getNumTeams(); ++row) {
        const TeamInfo &team = *rom->teams[row];
        Strengths &strengths = byRecord.try_emplace(team.address, team.strengths).first->second;
        for (int k = 0; k < strengthCount; ++k) {
            const int value = strengthToApply(row, k);
            if (value != team.strengths[k])
                strengths[k] = value;
        }
    }
    return byRecord;
}

// What Apply stores for a cell: the stored value kept for it, or its own.
int Teams::ratingToApply(int row) const
{
    const DorlSpinBox *box = ratingBox(row);
    return keptValues.value(box, box->value());
}

int Teams::strengthToApply(int row, int strength) const
{
    const DorlComboBox *box = strengthBox(row, strength);
    return keptValues.value(box, strengthColumns[strength].map(box->currentIndex()));
}

DorlSpinBox *Teams::ratingBox(int row) const
{
    return qobject_cast<DorlSpinBox *>(ui->table->cellWidget(row, ratingColumn));
}

DorlComboBox *Teams::strengthBox(int row, int strength) const
{
    return qobject_cast<DorlComboBox *>(ui->table->cellWidget(row, firstStrengthColumn + strength));
}

void Teams::help()
{
    QMessageBox::information(
        this, tr("Teams"),
        tr("You can change the offense/defense/powerplay/penaltykill/home/away strengths of the "
           "teams."),
        QMessageBox::Ok);
}

void Teams::closeEvent(QCloseEvent *event)
{
    DorlSubWindow::closeEvent(event);
}

void Teams::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
