#include "model/rom.h"
#include "model/rommessage.h"
#include "support/decodinginvariants.h"
#include "support/testmain.h"

#include <QDir>
#include <QTest>

namespace {

int messagesShown = 0;
QtMessageHandler previousHandler = nullptr;

// Like the fuzz target: the model's boxes are counted, not shown, since an
// input may hold thousands of inconsistent teams.
void countMessage(QMessageBox::Icon, const QString &, const QString &)
{
    ++messagesShown;
}

void dropTrace(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, message);
}

QStringList regressionInputs()
{
    const QString folder = QFINDTESTDATA("../fuzz/regressions");
    QStringList inputs;
    for (const QFileInfo &input : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        if (input.fileName() != QLatin1String("README"))
            inputs << input.absoluteFilePath();
    }
    return inputs;
}

} // namespace

// Replays every input that fuzz_rom keeps in fuzz/regressions; an empty
// folder passes.
class TestFuzzRegressions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyInputLoads();
};

void TestFuzzRegressions::init()
{
    messagesShown = 0;
    setRomMessageHandler(countMessage);
    previousHandler = qInstallMessageHandler(dropTrace);
}

void TestFuzzRegressions::cleanup()
{
    qInstallMessageHandler(previousHandler);
    setRomMessageHandler(nullptr);
}

void TestFuzzRegressions::everyInputLoads()
{
    QVERIFY2(!QFINDTESTDATA("../fuzz/regressions").isEmpty(), "fuzz/regressions not found");
    for (const QString &path : regressionInputs()) {
        Rom rom(path);
        const QString broken = brokenDecodingInvariant(rom);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("input %1: %2").arg(path, broken)));
    }
}

DORL_TEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
