// Loads arbitrary bytes as a cartridge image through the real Rom. A crash, a
// sanitizer report, a slow input or a broken decoding invariant is a finding.
#include "model/rom.h"
#include "model/rommessage.h"
#include "support/decodinginvariants.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

long messagesShown = 0;

// An input with thousands of inconsistent teams would show thousands of boxes.
void countMessage(QMessageBox::Icon, const QString &, const QString &)
{
    ++messagesShown;
}

void dropTrace(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

void require(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

QString inputPath()
{
    static QTemporaryDir folder;
    require(folder.isValid(), "temporary folder");
    return folder.filePath(QStringLiteral("input.bin"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setRomMessageHandler(countMessage);
    qInstallMessageHandler(dropTrace);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = inputPath();
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "input file opens");
    require(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size), "input written");
    file.close();

    Rom rom(path);
    const QString broken = brokenDecodingInvariant(rom);
    require(broken.isEmpty(), qPrintable(broken));
    return 0;
}
