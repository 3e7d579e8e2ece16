/*
 * Shows one team's players as a table of cells that cannot be edited, one row per player: name,
 * position, number, the hand attribute and the card value in hex. changeTeam rebuilds the whole
 * table from the ROM's team list. The constructor calls it with index 0, so the first team shows
 * when the window opens. A close request only minimizes the window.
 */
#include "windows/playerswindow.h"

#include "model/rom.h"
#include "model/teaminfo.h"
#include "ui_playerswindow.h"
#include "windows/readonlytable.h"

#include <QCloseEvent>
#include <QMessageBox>

namespace {
const int columnCount = 5;
// Attribute index that the Hand column passes to getAttribute.
const int handAttribute = 7;
} // namespace

PlayersWindow::PlayersWindow(Rom *rom, QWidget *parent)
    : QDialog(parent), ui(new Ui_PlayersWindow), rom(rom)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Players"));
    ui->table->setColumnCount(columnCount);
    ui->table->setHorizontalHeaderLabels({tr("Name"), tr("Pos"), tr("#"), tr("Hand"), tr("Image")});
    changeTeam(0);
}

PlayersWindow::~PlayersWindow()
{
    delete ui;
}

void PlayersWindow::reject()
{
    close();
}

void PlayersWindow::setTableItem(QTableWidget *table, int row, int column, const QString &text,
                                 bool editable)
{
    putTableItem(table, row, column, text, editable);
}

void PlayersWindow::help()
{
    QMessageBox::information(this, tr("DORL - Players"),
                             tr("You can't do anything in this window."));
}

void PlayersWindow::changeTeam(int index)
{
    QTableWidget *table = ui->table;
    // clearContents drops the old items but keeps the header labels set in the constructor.
    table->clearContents();
    // Only an image without teams sends a number outside them (the constructor's 0).
    const bool known = index >= 0 && index < int(rom->teams.size());
    const TeamInfo *team = known ? rom->teams[index] : nullptr;
    table->setRowCount(team ? int(team->players.size()) : 0);
    for (int row = 0; row < table->rowCount(); ++row)
        showPlayer(row, team->getPlayer(row));
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void PlayersWindow::showPlayer(int row, const PlayerInfo &player)
{
    const QString texts[columnCount] = {player.name, player.position,
                                        QString::number(player.number),
                                        QString::number(player.getAttribute(handAttribute)),
                                        QString::number(quint32(player.card), 16)};
    for (int column = 0; column < columnCount; ++column)
        setTableItem(ui->table, row, column, texts[column], false);
}

void PlayersWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    showMinimized();
}

void PlayersWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
