#ifndef DORL_FOCUSEDWHEELFILTER_H
#define DORL_FOCUSEDWHEELFILTER_H

#include <QObject>

class QWidget;

// Gives the wheel to a watched widget only while it has the keyboard focus.
// Over an unfocused one the wheel event is left unaccepted, so Qt passes it
// on to the parent: in a table the viewport, which scrolls. A user rolling
// the wheel to reach other rows thus changes no value on the way.
class FocusedWheelFilter : public QObject
{
public:
    explicit FocusedWheelFilter(QObject *parent);

    // Also keeps the wheel from giving widget the focus.
    void watch(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif
