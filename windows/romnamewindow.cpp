/*
 * Edits the ROM's name in one line edit, limited to 48 characters and checked by a Latin-1
 * validator. Apply passes the text to the ROM and then commits it as the edit's new original
 * value. Later changes are then compared with what was just applied.
 */
#include "windows/romnamewindow.h"

#include "model/rom.h"
#include "ui_romnamewindow.h"
#include "windows/latin1validator.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

const int nameLength = 48;

} // namespace

RomNameWindow::RomNameWindow(Rom *rom, QWidget *parent)
    : DorlSubWindow(rom, parent), ui(new Ui_RomNameWindow)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("ROM Name"));
    connect(ui->buttonBox->button(QDialogButtonBox::Apply), SIGNAL(clicked()), this, SLOT(apply()));
    connect(ui->buttonBox->button(QDialogButtonBox::Help), SIGNAL(clicked()), this, SLOT(help()));
    ui->lneName->setValidator(new Latin1Validator(this));
    // The original value is the name the ROM held when the window was built, and it is not read
    // again afterwards.
    ui->lneName->setOriginalValue(rom->romName);
    ui->lneName->setMaxLength(nameLength);
}

RomNameWindow::~RomNameWindow()
{
    delete ui;
}

void RomNameWindow::apply()
{
    rom->setRomName(ui->lneName->text());
    ui->lneName->commitCurrentValue();
}

void RomNameWindow::help()
{
    QMessageBox::information(
        this, tr("ROM Name"),
        tr("You can change the name of the ROM as it appears in the emulator title bar."),
        QMessageBox::Ok);
}

void RomNameWindow::closeEvent(QCloseEvent *event)
{
    DorlSubWindow::closeEvent(event);
}

void RomNameWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
