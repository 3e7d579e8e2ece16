#include "model/rommessage.h"
#include "support/editinginvariants.h"
#include "support/fuzzseeds.h"
#include "support/imagefiles.h"
#include "support/testmain.h"

#include <QDir>
#include <QTest>

namespace {

int messagesShown = 0;
QtMessageHandler previousHandler = nullptr;

// Like the fuzz target: the model's boxes are counted, not shown, since an
// input may hold many inconsistent teams.
void countMessage(QMessageBox::Icon, const QString &, const QString &)
{
    ++messagesShown;
}

void dropTrace(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// Replays the fuzzer's seeds and every input kept in fuzz/regressions through
// the same loading, editing and saving as fuzz_rom.
class TestFuzzRegressions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyInputKeepsThePromises_data();
    void everyInputKeepsThePromises();
};

void TestFuzzRegressions::initTestCase()
{
    writePictureDefaults();
}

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

void TestFuzzRegressions::everyInputKeepsThePromises_data()
{
    QTest::addColumn<QByteArray>("image");
    for (const auto &[name, image] : fuzzSeeds())
        QTest::addRow("seed %s", qPrintable(name)) << image;
    const QString folder = QFINDTESTDATA("../fuzz/regressions");
    QVERIFY2(!folder.isEmpty(), "fuzz/regressions not found");
    for (const QFileInfo &input : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        if (input.fileName() != QLatin1String("README"))
            QTest::addRow("regression %s", qPrintable(input.fileName()))
                << readFile(input.filePath());
    }
}

void TestFuzzRegressions::everyInputKeepsThePromises()
{
    QFETCH(QByteArray, image);
    const QString path = writeFile(TestEnvironment::path(QStringLiteral("input.bin")), image);
    const QString broken =
        brokenEditingInvariant(path, TestEnvironment::path(QStringLiteral("saved.bin")));
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

DORL_TEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
