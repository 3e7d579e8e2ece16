/*
 * Filters every event of the application while the object lives. On each Show of a QMessageBox it
 * appends the box's parent widget. Returning false lets every event still reach its object.
 */
#include "support/messageboxparents.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>

MessageBoxParents::MessageBoxParents()
{
    QCoreApplication::instance()->installEventFilter(this);
}

MessageBoxParents::~MessageBoxParents()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

const QList<QWidget *> &MessageBoxParents::parents() const
{
    return seen;
}

bool MessageBoxParents::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<QMessageBox *>(watched))
            seen.append(box->parentWidget());
    }
    return false;
}
