/*
 * A dialog whose one button asks the open ROM to set the player pictures and writes the returned
 * code to debug output. It owns its generated form and keeps a pointer to the ROM it does not own.
 * A close request only minimizes it.
 */
#include "windows/playerpictureswindow.h"

#include "model/rom.h"
#include "ui_playerpictureswindow.h"

#include <QCloseEvent>
#include <QDebug>

PlayerPicturesWindow::PlayerPicturesWindow(Rom *rom, QWidget *parent)
    : QDialog(parent), ui(new Ui_PlayerPicturesWindow), rom(rom)
{
    ui->setupUi(this);
    setWindowTitle(tr("Set Player Pictures"));
    connect(ui->btnSetPlayerPictures, SIGNAL(clicked()), this, SLOT(setPlayerPictures()));
}

PlayerPicturesWindow::~PlayerPicturesWindow()
{
    delete ui;
}

void PlayerPicturesWindow::reject()
{
    close();
}

void PlayerPicturesWindow::setPlayerPictures()
{
    // The result is only logged; nothing shown to the user depends on it.
    const int result = rom->setPlayerPictures();
    qDebug() << "PlayerPicturesWindow::setPlayerPictures()" << result;
}

// The window lives as long as the ROM is open; closing it only puts it aside.
void PlayerPicturesWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    showMinimized();
}

void PlayerPicturesWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
