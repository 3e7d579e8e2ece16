#include "model/rom.h"
#include "support/imagefiles.h"
#include "support/modalanswerer.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "windows/playerpictureswindow.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <memory>

namespace {

const QString confirmationText =
    QStringLiteral("OK, the pictures have been set!  Save when you're ready.");

const QString defaultsPath = QStringLiteral("PlayerCardsDefault.txt");

// A one-team image loaded with a defaults file that gives every player 0x1A2
// through the fallback keys, and the window on it.
struct Fixture
{
    Fixture()
    {
        QByteArray defaults;
        for (const char *key : {"Goalie Right", "Goalie Left", "Player Right", "Player Left",
                                "Default Goalie", "Default Right", "Default Left"})
            defaults += QByteArray(key) + ",1A2\n";
        writeFile(TestEnvironment::path(defaultsPath), defaults);
        builder.teams({RomBuilder::team("Testville", "TST", 2, 4, 2)});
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
    QCOMPARE(answerer.boxes()[0].text, confirmationText);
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
    QCOMPARE(answerer.boxes()[1].text, confirmationText);
    QVERIFY(fixture.rom->isModified()); // written again after the save
    QCOMPARE(fixture.firstPicture(), 0x1A2);
}

DORL_TEST_MAIN(TestPlayerPicturesWindow)
#include "tst_playerpictureswindow.moc"
