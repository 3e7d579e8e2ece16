#ifndef DORL_TESTS_MODALANSWERER_H
#define DORL_TESTS_MODALANSWERER_H

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// Answers the modal boxes and file dialogs that a step shows, in order, and
// records every message box it meets. A box that finds no answer waiting is
// recorded and closed, so a test fails on its assertions instead of hanging.
class ModalAnswerer : public QObject
{
public:
    struct Box
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        const QWidget *parent; // for comparing only: it may be gone by then
        QMessageBox::StandardButtons buttons;
        // Whether its label takes the text for markup, set or guessed.
        bool richText;
    };

    ModalAnswerer();

    // Presses button in each of the next `times` message boxes.
    void press(QMessageBox::StandardButton button, int times = 1);
    // Accepts the next file dialog with path chosen.
    void chooseFile(const QString &path);
    // Cancels the next file dialog.
    void cancelDialog();

    const QList<Box> &boxes() const;
    // Answers queued but not used yet.
    int pending() const;

private:
    void poll();
    void answer(QWidget *modal);

    QTimer timer;
    QList<std::function<void(QWidget *)>> answers;
    QList<QPointer<QWidget>> handled;
    QList<Box> seen;
};

#endif
