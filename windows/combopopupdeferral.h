#ifndef DORL_COMBOPOPUPDEFERRAL_H
#define DORL_COMBOPOPUPDEFERRAL_H

#include <QObject>

class QWidget;

// While it lives, combo boxes inside `root` that have not built their pop-up
// list yet receive no style-change events. Qt answers each style change of a
// combo box by building its pop-up list, only to choose the list's delegate,
// and restyles that whole list on every later change of the style sheet: for
// a table of highlighting combo boxes that was most of the build time. The
// list is built, with the same delegate, when it is first needed, and style
// changes after the deferral (Qt drops a deleted filter itself) reach the
// combo boxes as usual.
class ComboPopupDeferral : public QObject
{
public:
    explicit ComboPopupDeferral(QWidget *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *root;
};

#endif
