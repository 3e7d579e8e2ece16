/*
 * Keeps the image pointer for subclasses and turns closing into minimising.
 */
#include "windows/dorlsubwindow.h"

#include <QCloseEvent>

DorlSubWindow::DorlSubWindow(Rom *rom, QWidget *parent) : QWidget(parent), rom(rom) {}

void DorlSubWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    showMinimized();
}
