/*
 * Installs itself on chosen widgets and swallows their wheel events while they lack focus.
 */
#include "windows/focusedwheelfilter.h"

#include <QEvent>
#include <QWidget>

FocusedWheelFilter::FocusedWheelFilter(QObject *parent) : QObject(parent) {}

void FocusedWheelFilter::watch(QWidget *widget)
{
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(this);
}

bool FocusedWheelFilter::eventFilter(QObject *watched, QEvent *event)
{
    // The cast relies on the filter sitting only on widgets, as watch puts it.
    if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
        return false;
    event->ignore();
    return true;
}
