/*
 * Installs a handler that stores debug messages in the innermost live TraceCapture and passes
 * other message types on to the handler it replaced. Captures nest through outer and previous, so
 * they must be destroyed in the reverse order of their creation.
 */
#include "support/tracecapture.h"

namespace {
TraceCapture *current = nullptr;
}

TraceCapture::TraceCapture() : outer(current)
{
    current = this;
    previous = qInstallMessageHandler(handle);
}

TraceCapture::~TraceCapture()
{
    qInstallMessageHandler(previous);
    current = outer;
}

QStringList TraceCapture::lines() const
{
    return captured;
}

QStringList TraceCapture::linesStartingWith(const QString &prefix) const
{
    QStringList matching;
    for (const QString &line : captured) {
        if (line.startsWith(prefix))
            matching.append(line);
    }
    return matching;
}

void TraceCapture::clear()
{
    captured.clear();
}

void TraceCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The handler is static, so it reaches the active capture through current.
    if (type == QtDebugMsg)
        current->captured.append(message);
    else if (current->previous)
        current->previous(type, context, message);
}
