#ifndef DORL_DORLSUBWINDOW_H
#define DORL_DORLSUBWINDOW_H

#include <QWidget>

class Rom;

// Base of the editing windows that write into the image. A close request only
// minimises the window: the main window deletes it when the ROM is closed.
class DorlSubWindow : public QWidget
{
    Q_OBJECT

public:
    DorlSubWindow(Rom *rom, QWidget *parent = nullptr);

public slots:
    virtual void apply() = 0;
    virtual void help() = 0;

protected:
    void closeEvent(QCloseEvent *event) override;

    Rom *rom; // not owned
};

#endif
