/*
 * A 10 ms timer polls for the active modal widget. Each newly visible one is recorded if it is a
 * message box, then handled by the oldest queued answer, or rejected when none waits. Answers
 * click, accept or reject through queued calls, so they run from the modal's own event loop after
 * poll returns.
 */
#include "support/modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextDocument>

namespace {

// AutoText leaves the box to guess from its text, so the same guess is made here with
// Qt::mightBeRichText; every other format counts as rich.
bool showsRichText(const QMessageBox &box)
{
    switch (box.textFormat()) {
    case Qt::PlainText:
        return false;
    case Qt::AutoText:
        return Qt::mightBeRichText(box.text());
    default:
        return true;
    }
}

} // namespace

ModalAnswerer::ModalAnswerer()
{
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer.start();
}

void ModalAnswerer::press(QMessageBox::StandardButton button, int times)
{
    for (int i = 0; i < times; ++i) {
        // One answer is queued per press. A modal that is not a message box, or lacks the button,
        // is rejected instead, so the step still ends.
        answers.append([button](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QAbstractButton *target = box ? box->button(button) : nullptr;
            if (target)
                QMetaObject::invokeMethod(target, "click", Qt::QueuedConnection);
            else
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        });
    }
}

void ModalAnswerer::chooseFile(const QString &path)
{
    answers.append([path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            return;
        }
        const QFileInfo info(path);
        dialog->setDirectory(info.absolutePath());
        // The name goes into the child line edit called fileNameEdit when the dialog has one;
        // otherwise only the folder is set before the accept.
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(info.fileName());
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
}

void ModalAnswerer::cancelDialog()
{
    answers.append(
        [](QWidget *modal) { QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection); });
}

const QList<ModalAnswerer::Box> &ModalAnswerer::boxes() const
{
    return seen;
}

int ModalAnswerer::pending() const
{
    return int(answers.size());
}

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    // A modal met in an earlier poll is skipped, because its queued answer may not have closed it
    // yet.
    if (!modal || handled.contains(modal) || !modal->isVisible())
        return;
    handled.append(modal);
    answer(modal);
}

void ModalAnswerer::answer(QWidget *modal)
{
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        seen.append({box->icon(), box->windowTitle(), box->text(), box->parentWidget(),
                     box->standardButtons(), showsRichText(*box)});
    if (answers.isEmpty()) {
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        return;
    }
    answers.takeFirst()(modal);
}
