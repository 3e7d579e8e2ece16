#ifndef DORL_ROMNAMEWINDOW_H
#define DORL_ROMNAMEWINDOW_H

#include "windows/dorlsubwindow.h"

class Ui_RomNameWindow;

// The name in the cartridge header that emulators show in their title bar.
class RomNameWindow : public DorlSubWindow
{
    Q_OBJECT

public:
    RomNameWindow(Rom *rom, QWidget *parent = nullptr);
    ~RomNameWindow() override;

public slots:
    void apply() override;
    void help() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui_RomNameWindow *ui;
};

#endif
