#ifndef DORL_TESTS_MESSAGEBOXPARENTS_H
#define DORL_TESTS_MESSAGEBOXPARENTS_H

#include <QList>
#include <QObject>

class QWidget;

// Records the parent widget of every message box shown while it lives, in
// order (nullptr for a box without a parent window).
class MessageBoxParents : public QObject
{
public:
    MessageBoxParents();
    ~MessageBoxParents() override;

    const QList<QWidget *> &parents() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QWidget *> seen;
};

#endif
