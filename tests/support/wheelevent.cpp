#include "support/wheelevent.h"

#include <QCoreApplication>
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <QWindow>

// Qt Test offers no wheel counterpart to its mouse functions, and the header
// of this window-system entry is not installed; it is exported from Qt GUI.
class QWindowSystemInterface
{
public:
    static bool handleWheelEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                 QPoint pixelDelta, QPoint angleDelta, Qt::KeyboardModifiers mods,
                                 Qt::ScrollPhase phase, Qt::MouseEventSource source);
};

void rollWheel(QWidget *widget, int notches)
{
    QWidget *window = widget->window();
    const QPoint local = widget->mapTo(window, widget->rect().center());
    const QPoint global = window->mapToGlobal(local);
    // One notch is 15 degrees, reported in eighths of a degree.
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), local, global, QPoint(),
                                             QPoint(0, 120 * notches), Qt::NoModifier,
                                             Qt::NoScrollPhase, Qt::MouseEventNotSynthesized);
    QCoreApplication::processEvents();
}
