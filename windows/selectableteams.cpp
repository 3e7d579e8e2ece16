#include "windows/selectableteams.h"

#include "model/rom.h"
#include "model/teaminfo.h"
#include "ui_selectableteams.h"
#include "windows/focusedwheelfilter.h"
#include "windows/unstoredvalues.h"

#include <QMessageBox>
#include <QPushButton>

SelectableTeams::SelectableTeams(Rom *rom, QWidget *parent)
    : DorlSubWindow(rom, parent), ui(new Ui_SelectableTeams)
{
    ui->setupUi(this);
    setWindowTitle(tr("Selectable Teams"));
    connect(ui->buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &SelectableTeams::apply);
    connect(ui->buttonBox->button(QDialogButtonBox::Help), &QPushButton::clicked, this,
            &SelectableTeams::help);
    // A wheel rolled to scroll the document area must not change a count on its way.
    auto *wheelFilter = new FocusedWheelFilter(this);
    wheelFilter->watch(ui->cmbRegSsn);
    wheelFilter->watch(ui->cmbPlayoffs);
    addTeams();
    showCount(ui->cmbRegSsn, rom->getSelectableTeamsRegularSeason(),
              tr("There was in inconsistency with the number of selectable teams in Regular "
                 "Season games.  The number has been set to 1.  Please select the number of "
                 "teams you desire on the \"Selectable Teams\" window and click \"Apply\"."));
    showCount(ui->cmbPlayoffs, rom->getSelectableTeamsPlayoffs(),
              tr("There was in inconsistency with the number of selectable teams in Playoff "
                 "games.  The number has been set to 1.  Please select the number of teams "
                 "you desire on the \"Selectable Teams\" window and click \"Apply\"."));
}

SelectableTeams::~SelectableTeams()
{
    delete ui;
}

// Item i stands for the count i + 1: teams 0 to i can be chosen.
void SelectableTeams::addTeams()
{
    for (int k = 1; k <= rom->getNumTeams(); ++k) {
        const QString text =
            QStringLiteral("%1 - %2").arg(QString::number(k), rom->teams[k - 1]->city);
        ui->cmbRegSsn->addItem(text);
        ui->cmbPlayoffs->addItem(text);
    }
}

// A count of 0 means the image's copies disagree. The first team is then only
// shown, not taken as the reference, so the box stays yellow until Apply.
void SelectableTeams::showCount(DorlComboBox *box, int count, const QString &inconsistency)
{
    if (count != 0) {
        box->setOriginalIndex(count - 1);
        return;
    }
    QMessageBox::warning(nullptr, tr("Selectable Teams inconsistency"), inconsistency,
                         QMessageBox::Ok, QMessageBox::NoButton);
    box->setCurrentIndex(0);
}

// A box without a current item (a stored count beyond the last team, or no
// teams at all) has no count to offer: its bytes stay as they are rather
// than being overwritten with a count of 0. Afterwards both boxes show what
// the image holds, which is the choice itself unless a copy lay beyond the
// image's end.
void SelectableTeams::apply()
{
    bool complete = true;
    if (const int regularSeason = ui->cmbRegSsn->currentIndex(); regularSeason != -1)
        complete &= rom->setSelectableTeamsRegularSeason(regularSeason + 1);
    if (const int playoffs = ui->cmbPlayoffs->currentIndex(); playoffs != -1)
        complete &= rom->setSelectableTeamsPlayoffs(playoffs + 1);
    if (!complete)
        warnUnstoredValues(this);
    showStoredCount(ui->cmbRegSsn, rom->getSelectableTeamsRegularSeason());
    showStoredCount(ui->cmbPlayoffs, rom->getSelectableTeamsPlayoffs());
}

// No inconsistency warning here: copies can only disagree after an Apply
// that left one beyond the image's end, and its box has told the user. Such
// a count (0) has no item to stand for, so the first team is shown against
// no reference, and stays yellow until an Apply.
void SelectableTeams::showStoredCount(DorlComboBox *box, int count)
{
    box->setOriginalIndex(count - 1);
    if (count == 0)
        box->setCurrentIndex(0);
}

void SelectableTeams::help()
{
    QMessageBox::information(
        this, tr("Selectable Teams"),
        tr("The team you indicate and the teams before it will be selectable in the game menu.  "
           "Teams after the team you select will not be selectable.  NOTE: You must use TULK to "
           "change the playoff matchups so the teams you don't want to appear don't appear as "
           "the away team."),
        QMessageBox::Ok, QMessageBox::NoButton);
}

void SelectableTeams::closeEvent(QCloseEvent *event)
{
    DorlSubWindow::closeEvent(event);
}

void SelectableTeams::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
