#ifndef DORL_TESTS_STYLECHANGECOUNTER_H
#define DORL_TESTS_STYLECHANGECOUNTER_H

#include <QEvent>
#include <QObject>

// Counts the style changes that reach the widgets it filters. Every
// setStyleSheet call restyles, same text or not, so this shows which are made.
class StyleChangeCounter : public QObject
{
public:
    int count = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
};

#endif
