/*
 * Runs the current Qt Test row again in a child copy of the test executable that has a memory cap,
 * and hands that child a 64 GiB sparse file through an environment variable. runInChild creates
 * the file in the working folder and removes it through a scope guard on every way out. It then
 * calls runChild, which sets the variable, caps memory with limitMemory, starts the executable on
 * the row's name and waits. The row passes only if the child exits normally with code 0 and prints
 * Qt Test's PASS line for that same row. In every other case, the last lines of output, followed
 * by a note on how the child ended, become the failure message. isChild and path read the same
 * variable on the child's side.
 */
#include "support/oversizedfile.h"

#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>

#include <sys/resource.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DORL_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define DORL_ADDRESS_SANITIZER
#endif

namespace {

const char pathVariable[] = "DORL_OVERSIZED_FILE";
// 2 << 30 bytes is 2 GiB; the AddressSanitizer option takes it in megabytes, 2048.
const qint64 memoryLimit = qint64(2) << 30;
// 64 GiB, 32 times the memory cap, so the whole file can never fit under it.
const qint64 fileSize = qint64(64) << 30;
// In milliseconds; ending() divides it by 1000 to report 120 s.
const int childTimeout = 120000;
const int reportLines = 8;

bool makeSparseFile(const QString &path)
{
    QFile file(path);
    // Resizing the new, empty file extends it without writing any data; a failure in either open
    // or resize makes the caller skip the row.
    return file.open(QIODevice::WriteOnly) && file.resize(fileSize);
}

void limitMemory(QProcess &child)
{
#ifdef DORL_ADDRESS_SANITIZER
    QProcessEnvironment environment = child.processEnvironment();
    // Options already set for the child are kept, and the new ones are appended after a ':'
    // separator.
    QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    if (!options.isEmpty())
        options += QLatin1Char(':');
    options += QStringLiteral("allocator_may_return_null=1:max_allocation_size_mb=%1")
                   .arg(memoryLimit >> 20);
    environment.insert(QStringLiteral("ASAN_OPTIONS"), options);
    child.setProcessEnvironment(environment);
#else
    // Runs between fork and exec: system calls only.
    child.setChildProcessModifier([] {
        rlimit limit;
        // If the current limit cannot be read, the child runs without a cap.
        if (getrlimit(RLIMIT_AS, &limit) != 0)
            return;
        // The soft limit is only ever lowered: a tighter limit that is already in force stays. The
        // hard limit is left as it is.
        if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > rlim_t(memoryLimit)) {
            limit.rlim_cur = rlim_t(memoryLimit);
            setrlimit(RLIMIT_AS, &limit);
        }
    });
#endif
}

// The current test function and row, as the command line names them.
QString currentRow()
{
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // For function "readsWhole" and tag "empty" this gives "readsWhole:empty"; a row with no tag
    // is named by the function alone.
    return tag.isEmpty() ? function : function + QLatin1Char(':') + tag;
}

// The line Qt Test prints for the current row once it passed.
QRegularExpression passLine()
{
    // The pattern escapes the row name because data tags can hold parentheses and other
    // metacharacters. \w+ accepts any test class name, and MultilineOption lets ^ and $ match on
    // each line of the merged output.
    const QString row =
        QStringLiteral("%1(%2)").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                     QString::fromLatin1(QTest::currentDataTag()));
    const QString line = QStringLiteral("^PASS   : \\w+::%1$");
    return QRegularExpression(line.arg(QRegularExpression::escape(row)),
                              QRegularExpression::MultilineOption);
}

QString ending(const QProcess &child, bool finished)
{
    if (!finished)
        return QStringLiteral("[the child did not end within %1 s]").arg(childTimeout / 1000);
    // A crash is checked before the exit code, since the code carries no meaning after a crash
    // exit.
    if (child.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("[the child crashed]");
    return QStringLiteral("[the child ended with exit code %1]").arg(child.exitCode());
}

// Qt Test cuts a long failure message: the end of the output tells most.
QString lastLines(const QString &output)
{
    const QStringList lines = output.split(QLatin1Char('\n'));
    // With 20 lines of output, mid(12) keeps the last 8; with fewer than 8 lines, qMax starts at 0
    // and keeps them all.
    return QStringLiteral("the child's last lines:\n")
           + lines.mid(qMax(0, int(lines.size()) - reportLines)).join(QLatin1Char('\n'));
}

bool runChild(const QString &path, QString &report)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(pathVariable), path);
    child.setProcessEnvironment(environment);
    // stderr is merged into stdout so that crash and sanitizer messages land in the report next to
    // Qt Test's lines.
    child.setProcessChannelMode(QProcess::MergedChannels);
    limitMemory(child);
    // Without Qt Test's crash report, which would push the failure out of
    // the lines reported.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-nocrashhandler"), currentRow()});
    // If the child fails to start, this also counts as not finished, so it is killed and reported
    // as timed out.
    const bool finished = child.waitForStarted() && child.waitForFinished(childTimeout);
    if (!finished)
        child.kill();
    // After a kill, this waits once more so that the output and exit state are final before they
    // are read.
    child.waitForFinished();
    const QString output = QString::fromLocal8Bit(child.readAll());
    // The ending note is appended before the output is cut down, so it is always among the
    // reported lines.
    report = lastLines(output + QLatin1Char('\n') + ending(child, finished));
    // A skipped row also exits with code 0 but prints no PASS line, so the pattern match is what
    // tells a pass apart.
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
           && passLine().match(output).hasMatch();
}

} // namespace

namespace OversizedFile {

bool isChild()
{
    return qEnvironmentVariableIsSet(pathVariable);
}

QString path()
{
    return qEnvironmentVariable(pathVariable);
}

void runInChild()
{
    const QString file = TestEnvironment::path(QStringLiteral("oversized.bin"));
    // The guard also runs when QSKIP or a failing QVERIFY2 returns early from this function.
    const auto remove = qScopeGuard([&file] { QFile::remove(file); });
    if (!makeSparseFile(file))
        QSKIP("the file system cannot hold a sparse file of that size");
    QString report;
    QVERIFY2(runChild(file, report), qPrintable(report));
}

} // namespace OversizedFile
