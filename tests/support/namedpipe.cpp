#include "support/namedpipe.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const std::chrono::milliseconds retryInterval(10);
}

NamedPipe::NamedPipe(const QString &path, std::chrono::milliseconds patience)
    : encodedPath(QFile::encodeName(path)), patience(patience),
      created(::mkfifo(encodedPath.constData(), 0600) == 0), released(false), stopping(false)
{
    if (created)
        watchdog = std::thread(&NamedPipe::watch, this);
}

NamedPipe::~NamedPipe()
{
    if (!created)
        return;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    stopRequested.notify_all();
    watchdog.join();
    ::unlink(encodedPath.constData());
}

bool NamedPipe::isValid() const
{
    return created;
}

bool NamedPipe::releasedAReader() const
{
    return released;
}

void NamedPipe::watch()
{
    std::unique_lock<std::mutex> lock(mutex);
    if (stopRequested.wait_for(lock, patience, [this] { return stopping; }))
        return;
    while (!stopping) {
        lock.unlock();
        releaseReaders();
        lock.lock();
        stopRequested.wait_for(lock, retryInterval, [this] { return stopping; });
    }
}

// A reader waiting in its open counts as a reader, so a non-blocking open for
// writing succeeds exactly then; closing at once gives that reader an empty
// pipe. A reader that opens again waits again, hence the repeats.
void NamedPipe::releaseReaders()
{
    const int fd = ::open(encodedPath.constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return;
    released = true;
    ::close(fd);
}
