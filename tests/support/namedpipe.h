#ifndef DORL_TESTS_NAMEDPIPE_H
#define DORL_TESTS_NAMEDPIPE_H

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A named pipe that nobody writes to: opening it for reading waits for a
// writer. So that a test whose code under test waits there fails instead of
// hanging, a watchdog thread plays the writer once `patience` has passed,
// again and again until the pipe is destroyed, and records that it had to.
class NamedPipe
{
public:
    explicit NamedPipe(const QString &path,
                       std::chrono::milliseconds patience = std::chrono::seconds(5));
    ~NamedPipe();
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    bool isValid() const;
    // True once the watchdog found a reader waiting and let it go on.
    bool releasedAReader() const;

private:
    void watch();
    void releaseReaders();

    const QByteArray encodedPath;
    const std::chrono::milliseconds patience;
    const bool created;
    std::atomic<bool> released;
    std::mutex mutex;
    std::condition_variable stopRequested;
    bool stopping;
    std::thread watchdog;
};

#endif
