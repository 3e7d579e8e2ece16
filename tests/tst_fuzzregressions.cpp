#include "model/rom.h"
#include "model/rommessage.h"
#include "model/teaminfo.h"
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

// Loads one input and checks what the decoding promises whatever the bytes.
void checkLoads(const QString &path)
{
    Rom rom(path);
    QVERIFY(rom.isValid());
    QVERIFY(!rom.isModified());
    QCOMPARE(rom.getNumTeams(), int(rom.teams.size()));
    for (int i = 0; i < int(rom.teams.size()); ++i) {
        const TeamInfo &team = *rom.teams[i];
        QCOMPARE(team.index, i);
        QCOMPARE(int(team.lines.size()), 8);
        QCOMPARE(int(team.players.size()), team.numGoalies + team.numForwards + team.numDefensemen);
        for (const PlayerInfo &player : team.players)
            QCOMPARE(int(player.attributes.size()), 14);
    }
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
        checkLoads(path);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("input %1").arg(path)));
    }
}

DORL_TEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
