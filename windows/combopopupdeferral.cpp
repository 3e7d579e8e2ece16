#include "windows/combopopupdeferral.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>

ComboPopupDeferral::ComboPopupDeferral(QWidget *root) : root(root)
{
    // On the application, not on each combo box: the widgets set their style
    // sheet in their constructors, before a filter could be put on them.
    qApp->installEventFilter(this);
}

bool ComboPopupDeferral::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::StyleChange)
        return false;
    auto *box = qobject_cast<QComboBox *>(watched);
    // A built pop-up list is the combo box's QFrame child; once it exists
    // it must follow every style change.
    return box && root->isAncestorOf(box)
           && !box->findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
}
