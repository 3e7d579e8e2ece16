#include "model/rom.h"
#include "model/rommessage.h"
#include "model/teaminfo.h"
#include "support/editinginvariants.h"
#include "support/fuzzinput.h"
#include "support/fuzzseeds.h"
#include "support/imagefiles.h"
#include "support/testmain.h"

#include <QDir>
#include <QTest>

namespace {

const int picturePointers = 0xFAE2C;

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

QByteArray seedNamed(const QString &name)
{
    for (const auto &[seedName, input] : fuzzSeeds()) {
        if (seedName == name)
            return input;
    }
    qFatal("no seed %s", qPrintable(name));
}

// The image fuzz_rom makes of input, as a file.
QString imageFile(const QByteArray &input)
{
    return writeFile(TestEnvironment::path(QStringLiteral("image.bin")), imageFromFuzzInput(input));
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
    void leagueSeedReachesTheCountsRatingsAndPictureTables();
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
    QTest::addColumn<QByteArray>("input");
    for (const auto &[name, input] : fuzzSeeds())
        QTest::addRow("seed %s", qPrintable(name)) << input;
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
    QFETCH(QByteArray, input);
    const QString broken = brokenEditingInvariant(
        imageFile(input), TestEnvironment::path(QStringLiteral("saved.bin")));
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

// The places the model reads at fixed offsets high in the cartridge must hold
// the seed's data, or the fuzzer never works on them.
void TestFuzzRegressions::leagueSeedReachesTheCountsRatingsAndPictureTables()
{
    Rom rom(imageFile(seedNamed(QStringLiteral("league.bin"))));
    QCOMPARE(rom.getNumTeams(), 28);
    QCOMPARE(rom.getSelectableTeamsRegularSeason(), 26);
    QCOMPARE(rom.getSelectableTeamsPlayoffs(), 16);
    for (int t = 0; t < 28; ++t)
        QCOMPARE(rom.teams[t]->rating, 60 + t);

    rom.setPlayerPictures();
    const qint64 tables = quint32(rom.getLong(picturePointers));
    for (int t = 0; t < 28; ++t) {
        const qint64 table = quint32(rom.getLong(tables + 4 * t));
        // The value PlayerCardsDefault.txt gives every fallback key.
        QCOMPARE(rom.getLong(table), 0x1A2);
    }
}

DORL_TEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
