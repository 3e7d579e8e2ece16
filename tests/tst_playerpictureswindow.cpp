#include "model/rom.h"
#include "model/teaminfo.h"
#include "support/imagefiles.h"
#include "support/modalanswerer.h"
#include "support/picturemessages.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "windows/playerpictureswindow.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace {

const QString defaultsPath = QStringLiteral("PlayerCardsDefault.txt");

// A value of 0x1A2 for every player, through the fallback keys.
QByteArray everyFallbackKey()
{
    QByteArray defaults;
    for (const char *key : {"Goalie Right", "Goalie Left", "Player Right", "Player Left",
                            "Default Goalie", "Default Right", "Default Left"})
        defaults += QByteArray(key) + ",1A2\n";
    return defaults;
}

RomBuilder oneTeam()
{
    RomBuilder builder;
    builder.teams({RomBuilder::team("Testville", "TST", 2, 4, 2)});
    return builder;
}

// An image loaded with a defaults file in the working folder, and the window on it.
struct Fixture
{
    explicit Fixture(const QByteArray &defaults = everyFallbackKey(),
                     const RomBuilder &image = oneTeam())
        : builder(image)
    {
        writeFile(TestEnvironment::path(defaultsPath), defaults);
        rom = std::make_unique<Rom>(
            builder.writeTo(TestEnvironment::path(QStringLiteral("image.bin"))));
        if (!QFile::remove(TestEnvironment::path(defaultsPath)))
            qFatal("cannot remove the defaults file");
        window = std::make_unique<PlayerPicturesWindow>(rom.get(), nullptr);
    }

    QPushButton *button() const
    {
        return window->findChild<QPushButton *>(QStringLiteral("btnSetPlayerPictures"));
    }
    int firstPicture() const { return rom->getLong(builder.pictureTableAddress(0)); }
    // How many entries of team t's table the game reads before the end marker.
    int reach(int t) const
    {
        int e = 0;
        while (rom->getLong(builder.pictureTableAddress(t) + 6 * e) != 0)
            ++e;
        return e;
    }

    RomBuilder builder;
    std::unique_ptr<Rom> rom;
    std::unique_ptr<PlayerPicturesWindow> window;
};

QString plainText(const QString &richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

} // namespace

class TestPlayerPicturesWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsItsTexts();
    void buttonSetsThePictures();
    void eachPressRunsTheOperationAgain();
    void noTableEndsEarly_data();
    void noTableEndsEarly();
};

void TestPlayerPicturesWindow::showsItsTexts()
{
    Fixture fixture;
    QCOMPARE(fixture.window->windowTitle(), QStringLiteral("Set Player Pictures"));
    auto *groupBox = fixture.window->findChild<QGroupBox *>(QStringLiteral("groupBox"));
    QVERIFY(groupBox);
    QCOMPARE(groupBox->title(), QStringLiteral("Set Player Pictures"));
    QVERIFY(fixture.button());
    QCOMPARE(fixture.button()->text(), QStringLiteral("Set Player Pictures"));
    auto *label = fixture.window->findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(label);
    QCOMPARE(
        plainText(label->text()),
        QStringLiteral(
            "Use this option if your ROM uses the original NHL94 players, but on different teams.  "
            "It uses your No Line Changes line to set up the player pictures in the game intro "
            "screens.\n\n(NOTE:  there is a way to do custom/ updated player pictures.  "
            "See \"Help.txt.\")"));
    QVERIFY(label->wordWrap());
    QCOMPARE(label->maximumWidth(), 222);
}

void TestPlayerPicturesWindow::buttonSetsThePictures()
{
    Fixture fixture;
    QVERIFY(fixture.firstPicture() != 0);
    ModalAnswerer answerer;
    answerer.press(QMessageBox::Ok);

    QTest::mouseClick(fixture.button(), Qt::LeftButton);

    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes()[0].icon, QMessageBox::Information);
    QCOMPARE(answerer.boxes()[0].title, QStringLiteral("Set Player Pictures"));
    QCOMPARE(answerer.boxes()[0].text, PictureMessages::confirmation());
    QCOMPARE(answerer.pending(), 0);
    QVERIFY(fixture.rom->isModified());
    QCOMPARE(fixture.firstPicture(), 0x1A2);
}

void TestPlayerPicturesWindow::eachPressRunsTheOperationAgain()
{
    Fixture fixture;
    ModalAnswerer answerer;
    answerer.press(QMessageBox::Ok, 2);

    fixture.button()->click();
    QVERIFY(fixture.rom->isModified());
    QVERIFY(fixture.rom->saveAs(TestEnvironment::path(QStringLiteral("saved.bin"))));
    fixture.button()->click();

    QCOMPARE(answerer.boxes().size(), 2);
    QCOMPARE(answerer.boxes()[1].text, PictureMessages::confirmation());
    QVERIFY(fixture.rom->isModified()); // written again after the save
    QCOMPARE(fixture.firstPicture(), 0x1A2);
}

void TestPlayerPicturesWindow::noTableEndsEarly_data()
{
    QTest::addColumn<QList<int>>("named"); // players of the first team in the file
    QTest::addRow("a value for nobody of this ROM") << QList<int>{};
    QList<int> allButOneForward;
    for (int k = 0; k < 21; ++k) {
        if (k != 10)
            allButOneForward << k;
    }
    QTest::addRow("the first team but one forward") << allButOneForward;
}

// The first team holds 2 goalies, 12 forwards and 7 defensemen; each player
// named in the file gets 0x500 plus his roster index.
void TestPlayerPicturesWindow::noTableEndsEarly()
{
    QFETCH(QList<int>, named);
    const RomBuilder demo = RomBuilder::demo();
    auto first = std::make_unique<Rom>(demo.writeTo(TestEnvironment::path("first.bin")));
    QByteArray defaults("Nobody,1\n");
    for (int k : named)
        defaults += first->teams[0]->players[k].name.toLatin1() + ','
                    + QByteArray::number(0x500 + k, 16) + '\n';
    Fixture fixture(defaults, demo);
    QList<int> reachBefore;
    for (int t = 0; t < fixture.rom->getNumTeams(); ++t)
        reachBefore << fixture.reach(t);
    ModalAnswerer answerer;
    answerer.press(QMessageBox::Ok);

    QTest::mouseClick(fixture.button(), Qt::LeftButton);

    QList<int> reachAfter;
    for (int t = 0; t < fixture.rom->getNumTeams(); ++t)
        reachAfter << fixture.reach(t);
    QCOMPARE(reachAfter, reachBefore);
    QList<int> written;
    for (int e = 0; e < reachAfter[0]; ++e) {
        const int at = fixture.builder.pictureTableAddress(0) + 6 * e;
        if (fixture.rom->getLong(at) == 0x500 + fixture.rom->getWord(at + 4))
            written << fixture.rom->getWord(at + 4);
    }
    std::sort(written.begin(), written.end());
    QCOMPARE(written, named);
    QCOMPARE(fixture.rom->isModified(), !named.isEmpty());
    QCOMPARE(answerer.boxes().size(), 1);
    const ModalAnswerer::Box box = answerer.boxes()[0];
    QCOMPARE(box.title, QStringLiteral("Set Player Pictures"));
    QCOMPARE(box.parent, nullptr);
    if (named.isEmpty()) {
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.text, PictureMessages::noEntry());
    } else {
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.text, PictureMessages::confirmation());
    }
}

DORL_TEST_MAIN(TestPlayerPicturesWindow)
#include "tst_playerpictureswindow.moc"
