#include "windows/teams.h"

#include "model/rom.h"
#include "model/teaminfo.h"
#include "ui_teams.h"
#include "widgets/dorlcombobox.h"
#include "widgets/dorlspinbox.h"
#include "windows/combopopupdeferral.h"
#include "windows/readonlytable.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

#include <iterator>
#include <map>
#include <vector>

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

template <typename Cell, typename Signal>
void Teams::keepStoredValue(Cell *cell, Signal changed, int value)
{
    keptValues.insert(cell, value);
    const auto forget = [this, cell] { keptValues.remove(cell); };
    connect(cell, changed, this, forget, Qt::SingleShotConnection);
}

Teams::Teams(Rom *rom, QWidget *parent) : DorlSubWindow(rom, parent), ui(new Ui_Teams)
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
    box->setOriginalValue(rating);
    if (box->value() != rating)
        keepStoredValue(box, &QSpinBox::valueChanged, rating);
}

void Teams::addStrength(int row, int strength, int value)
{
    const StrengthColumn &column = strengthColumns[strength];
    auto *box = new DorlComboBox(this);
    for (int i = 0; i < column.count; ++i)
        box->addItem(QString::fromLatin1(column.items[i]));
    ui->table->setCellWidget(row, firstStrengthColumn + strength, box);
    showStoredStrength(box, strength, value);
}

void Teams::showStoredStrength(DorlComboBox *box, int strength, int value)
{
    const StrengthColumn &column = strengthColumns[strength];
    box->setOriginalIndex(column.map(value));
    if (!column.lists(value))
        keepStoredValue(box, &QComboBox::currentIndexChanged, value);
}

// Two rows can show one team record. Rows without an edit go first, so an
// unedited row never writes its old values over an edit of the same record;
// afterwards every row of a record shows what was stored for it, so the next
// Apply cannot write old values back either.
void Teams::apply()
{
    std::vector<int> order;
    std::vector<int> edited;
    for (int row = 0; row < rom->getNumTeams(); ++row)
        (rowEdited(row) ? edited : order).push_back(row);
    order.insert(order.end(), edited.begin(), edited.end());

    std::map<int, const TeamInfo *> lastWritten; // by record address
    for (int row : order) {
        applyRow(row);
        lastWritten[rom->teams[row]->address] = rom->teams[row];
    }
    for (int row = 0; row < rom->getNumTeams(); ++row)
        showStrengthsOf(row, *lastWritten[rom->teams[row]->address]);
}

// The strengths live in the team record; the rating is the row's own.
void Teams::showStrengthsOf(int row, const TeamInfo &stored)
{
    TeamInfo &team = *rom->teams[row];
    for (int k = 0; k < strengthCount; ++k) {
        if (team.strengths[k] == stored.strengths[k])
            continue;
        team.strengths[k] = stored.strengths[k];
        showStoredStrength(strengthBox(row, k), k, stored.strengths[k]);
    }
}

bool Teams::rowEdited(int row) const
{
    const TeamInfo &team = *rom->teams[row];
    bool edited = ratingToApply(row) != team.rating;
    for (int k = 0; k < strengthCount; ++k)
        edited = edited || strengthToApply(row, k) != team.strengths[k];
    return edited;
}

void Teams::applyRow(int row)
{
    TeamInfo &team = *rom->teams[row];
    team.rating = ratingToApply(row);
    for (int k = 0; k < strengthCount; ++k)
        team.strengths[k] = strengthToApply(row, k);
    commitShownValues(row);
    team.save();
}

// A cell that keeps a stored value it cannot show is left as it is.
void Teams::commitShownValues(int row)
{
    if (!keptValues.contains(ratingBox(row)))
        ratingBox(row)->commitCurrentValue();
    for (int k = 0; k < strengthCount; ++k) {
        if (!keptValues.contains(strengthBox(row, k)))
            strengthBox(row, k)->commitCurrentIndex();
    }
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
