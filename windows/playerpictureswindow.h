#ifndef DORL_PLAYERPICTURESWINDOW_H
#define DORL_PLAYERPICTURESWINDOW_H

#include <QDialog>

class QCloseEvent;
class QEvent;
class Rom;
class Ui_PlayerPicturesWindow;

// Runs the player-picture operation on the open ROM at the press of its one button.
class PlayerPicturesWindow : public QDialog
{
    Q_OBJECT

public:
    PlayerPicturesWindow(Rom *rom, QWidget *parent);
    ~PlayerPicturesWindow() override;

    // Escape rejects a dialog, which would hide it inside its frame and
    // leave the frame empty; here it is a close request like any other.
    void reject() override;

public slots:
    void setPlayerPictures();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui_PlayerPicturesWindow *ui;
    Rom *rom;
};

#endif
