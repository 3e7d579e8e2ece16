/*
 * Shows one team's lines in an eight-by-seven table built once by setUpGrid and refilled by
 * changeTeam, which clears the cells, looks the team up in rom->teams and lets showLines write one
 * name per slot. Each empty name asks warnOfMissingPlayer for a warning, which appears once for
 * the window's lifetime through linesErrorShown. Closing, including by Escape, only minimises the
 * window.
 */
#include "windows/lineswindow.h"

#include "model/rom.h"
#include "model/teaminfo.h"
#include "ui_lineswindow.h"
#include "windows/readonlytable.h"

#include <QCloseEvent>
#include <QMessageBox>

namespace {
// Rows and columns match the eight vertical and seven horizontal labels set in setUpGrid.
const int lineCount = 8;
const int slotCount = 7;
} // namespace

LinesWindow::LinesWindow(Rom *rom, QWidget *parent)
    : QDialog(parent), ui(new Ui_LinesWindow), rom(rom), linesErrorShown(false)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Lines"));
    setUpGrid();
    changeTeam(0);
}

LinesWindow::~LinesWindow()
{
    delete ui;
}

void LinesWindow::reject()
{
    close();
}

void LinesWindow::setUpGrid()
{
    QTableWidget *table = ui->table;
    table->setColumnCount(slotCount);
    table->setRowCount(lineCount);
    table->setHorizontalHeaderLabels(
        {tr("Goalie"), tr("LD"), tr("RD"), tr("LW"), tr("C"), tr("RW"), tr("EA")});
    table->setVerticalHeaderLabels(
        {tr("NLC"), tr("Sc1"), tr("Sc2"), tr("Chk"), tr("PP1"), tr("PP2"), tr("PK1"), tr("PK2")});
}

void LinesWindow::setTableItem(QTableWidget *table, int row, int column, const QString &text,
                               bool editable)
{
    putTableItem(table, row, column, text, editable);
}

void LinesWindow::help()
{
    QMessageBox::information(this, tr("DORL - Lines"), tr("You can't do anything in this window."));
}

void LinesWindow::changeTeam(int index)
{
    // Removes the items but keeps the labels and size, so with no team found the grid stays blank.
    ui->table->clearContents();
    // Only an image without teams sends a number outside them (the constructor's 0).
    if (index >= 0 && index < int(rom->teams.size()))
        showLines(*rom->teams[index]);
    ui->table->resizeColumnsToContents();
    ui->table->resizeRowsToContents();
}

void LinesWindow::showLines(const TeamInfo &team)
{
    // Rows follow the team's own line count, so a team with fewer lines leaves the lower rows
    // empty.
    for (int row = 0; row < int(team.lines.size()); ++row) {
        const LineInfo line = team.getLine(row);
        for (int column = 0; column < slotCount; ++column) {
            // An empty slot and an index past the roster both give the nameless player.
            const QString name = team.getPlayer(line.getSlot(column)).name;
            setTableItem(ui->table, row, column, name, false);
            if (name.isEmpty())
                warnOfMissingPlayer();
        }
    }
}

void LinesWindow::warnOfMissingPlayer()
{
    if (linesErrorShown)
        return;
    // No parent, so the box is not tied to this window.
    QMessageBox::warning(nullptr, tr("Lines Error"),
                         tr("The currently-selected team has at least one line that is missing a "
                            "player at some position.  Please use TULK to fix the problem.  This "
                            "message will not be displayed again for this ROM until it's closed."));
    linesErrorShown = true;
}

void LinesWindow::closeEvent(QCloseEvent *event)
{
    // This is a dialog, not a DorlSubWindow, so it repeats that minimise-on-close rule here.
    event->ignore();
    showMinimized();
}

void LinesWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
