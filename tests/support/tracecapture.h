#ifndef DORL_TESTS_TRACECAPTURE_H
#define DORL_TESTS_TRACECAPTURE_H

#include <QStringList>
#include <QtGlobal>

// Collects the debug lines written while it lives, one entry per line, and
// keeps them off the console; other messages go on to the previous handler.
class TraceCapture
{
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture &) = delete;
    TraceCapture &operator=(const TraceCapture &) = delete;

    QStringList lines() const;
    QStringList linesStartingWith(const QString &prefix) const;
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler previous;
    TraceCapture *outer;
    QStringList captured;
};

#endif
