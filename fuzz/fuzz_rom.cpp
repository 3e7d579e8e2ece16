// Spreads arbitrary bytes over a cartridge image, loads it through the real
// Rom, runs every operation that writes, saves and loads again. A crash, a
// sanitizer report, a slow input or a broken invariant is a finding. Run it in
// a folder of its own (scripts/fuzz.sh does): it writes a
// PlayerCardsDefault.txt there.
#include "model/rommessage.h"
#include "support/editinginvariants.h"
#include "support/fuzzinput.h"
#include "support/imagefiles.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// An input can make the model show its boxes; they are dropped here.
void dropMessage(QMessageBox::Icon, const QString &, const QString &) {}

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

// Every input is written and saved once; a TMPDIR on a memory file system
// spares each run a disk sync.
QString scratchPath(const QString &name)
{
    static QTemporaryDir folder;
    require(folder.isValid(), "temporary folder");
    return folder.filePath(name);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setRomMessageHandler(dropMessage);
    qInstallMessageHandler(dropTrace);
    // The Rom reads its picture values from the working folder.
    writePictureDefaults();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString image =
        writeFile(scratchPath(QStringLiteral("image.bin")), imageFromFuzzInput(input));
    const QString broken = brokenEditingInvariant(image, scratchPath(QStringLiteral("saved.bin")));
    require(broken.isEmpty(), qPrintable(broken));
    return 0;
}
