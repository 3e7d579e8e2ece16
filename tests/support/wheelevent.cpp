#include "support/wheelevent.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

void rollWheel(QWidget *widget, int notches)
{
    QWidget *window = widget->window();
    const QPoint inWindow = widget->mapTo(window, widget->rect().center());
    // The window system hands the wheel to the deepest widget under the pointer.
    QWidget *target = window->childAt(inWindow);
    if (!target)
        target = window;
    // One notch is 15 degrees, reported in eighths of a degree.
    QWheelEvent event(target->mapFrom(window, inWindow), window->mapToGlobal(inWindow), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // Only an event marked as the window system's is passed on to the parents
    // and may give the focus, as Qt Test's own key events are marked.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
}
