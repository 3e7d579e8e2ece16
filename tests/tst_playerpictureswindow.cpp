/*
 * Tests the window that sets player pictures: each case loads an image while a picture defaults
 * file sits in the working folder, presses the window's button and checks the picture tables and
 * the single message box. Fixture shares the builder, image and window among the cases, and its
 * entries() reads a team's table back as a map from player index to values. ModalAnswerer must be
 * armed with its answers before the click, because the window's message box is modal; its recorded
 * boxes give icon, title, text, parent and buttons.
 */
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
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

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

// The other cases compare table values against the roster, and they rely on a single team of 2
// goalies, 4 forwards and 2 defensemen.
RomBuilder oneTeam()
{
    RomBuilder builder;
    builder.teams({RomBuilder::team("Testville", "TST", 2, 4, 2)});
    return builder;
}

using Entries = QMap<int, QList<quint32>>;

// An image loaded with a defaults file in the working folder, and the window on it.
struct Fixture
{
    // The defaults file must exist while the Rom is built, since the image reads it during
    // loading. It is removed right after so that a later fixture or test never reads a leftover
    // file; a failed removal aborts the run instead of leaking state. The members are destroyed in
    // reverse order, so the window, which holds a raw pointer to rom, goes before it.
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
    // Reads the first value of team 0's table, which is the value of its first entry.
    int firstPicture() const { return rom->getLong(builder.pictureTableAddress(0)); }
    // The values of the entries of team t's table that the game reads before
    // the end marker, by player index.
    Entries entries(int t) const
    {
        Entries values;
        // Each entry is 6 bytes: a long value followed by a word player index, and a zero long
        // ends the table. Values are collected in lists per index, so a duplicated index would
        // show up as a list of two and fail the comparisons.
        for (int at = builder.pictureTableAddress(t); rom->getLong(at) != 0; at += 6)
            values[rom->getWord(at + 4)] << quint32(rom->getLong(at));
        return values;
    }

    RomBuilder builder;
    std::unique_ptr<Rom> rom;
    std::unique_ptr<PlayerPicturesWindow> window;
};

// Converts the label's rich text to plain text, so the comparison checks the words and paragraph
// breaks rather than the markup.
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
    void namedPlayersGetTheirValuesTheRestKeepTheirs_data();
    void namedPlayersGetTheirValuesTheRestKeepTheirs();
    void skippedTablesTurnTheConfirmationIntoAWarning_data();
    void skippedTablesTurnTheConfirmationIntoAWarning();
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
    // Only one Ok is queued; pending() returning 0 afterwards shows that exactly one box was
    // opened and answered.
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
    // Two answers are queued, one for each click.
    answerer.press(QMessageBox::Ok, 2);

    fixture.button()->click();
    QVERIFY(fixture.rom->isModified());
    // The save comes between the clicks, so the second isModified check shows the second press
    // wrote the image again.
    QVERIFY(fixture.rom->saveAs(TestEnvironment::path(QStringLiteral("saved.bin"))));
    fixture.button()->click();

    QCOMPARE(answerer.boxes().size(), 2);
    QCOMPARE(answerer.boxes()[1].text, PictureMessages::confirmation());
    QVERIFY(fixture.rom->isModified()); // written again after the save
    QCOMPARE(fixture.firstPicture(), 0x1A2);
}

void TestPlayerPicturesWindow::namedPlayersGetTheirValuesTheRestKeepTheirs_data()
{
    QTest::addColumn<QList<int>>("named"); // players of the first team in the file
    // The file then holds only the "Nobody" line, so every entry must keep its old value.
    QTest::addRow("a value for nobody of this ROM") << QList<int>{};
    // The indices are out of order on purpose, so the result must not depend on the order of lines
    // in the file.
    QTest::addRow("three players of the first team") << QList<int>{0, 3, 1};
    QList<int> allButOneForward;
    // Index 10 is one of the forwards, since indices 0 and 1 are the goalies; all 20 other players
    // of the 21 are named.
    for (int k = 0; k < 21; ++k) {
        if (k != 10)
            allButOneForward << k;
    }
    QTest::addRow("the first team but one forward") << allButOneForward;
}

// The first team holds 2 goalies, 12 forwards and 7 defensemen; each player
// named in the file gets 0x500 plus his roster index. Every player of every
// team had one entry, and still has one: with his new value if named, with
// the one he had if not.
void TestPlayerPicturesWindow::namedPlayersGetTheirValuesTheRestKeepTheirs()
{
    QFETCH(QList<int>, named);
    const RomBuilder demo = RomBuilder::demo();
    auto first = std::make_unique<Rom>(demo.writeTo(TestEnvironment::path("first.bin")));
    // The image is loaded once without the fixture to read the player names, and the defaults file
    // is then built from them. For example, k = 3 gives the line "<name>,503", because 0x500 + 3
    // is written in hex without a prefix.
    QByteArray defaults("Nobody,1\n");
    for (int k : named)
        defaults += first->teams[0]->players[k].name.toLatin1() + ','
                    + QByteArray::number(0x500 + k, 16) + '\n';
    Fixture fixture(defaults, demo);
    QList<Entries> expected;
    // Records every team's table before the click, and checks that each player has exactly one
    // index in it.
    for (int t = 0; t < fixture.rom->getNumTeams(); ++t) {
        expected << fixture.entries(t);
        QCOMPARE(expected[t].size(), int(fixture.rom->teams[t]->players.size()));
    }
    for (int k : named)
        expected[0][k] = {0x500u + quint32(k)};
    ModalAnswerer answerer;
    answerer.press(QMessageBox::Ok);

    QTest::mouseClick(fixture.button(), Qt::LeftButton);

    for (int t = 0; t < fixture.rom->getNumTeams(); ++t)
        QCOMPARE(fixture.entries(t), expected[t]);
    QVERIFY(fixture.rom->isModified());
    QCOMPARE(answerer.boxes().size(), 1);
    const ModalAnswerer::Box box = answerer.boxes()[0];
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.title, QStringLiteral("Set Player Pictures"));
    QCOMPARE(box.text, PictureMessages::confirmation());
    // A null parent shows that the box is not attached to the window.
    QCOMPARE(box.parent, nullptr);
}

void TestPlayerPicturesWindow::skippedTablesTurnTheConfirmationIntoAWarning_data()
{
    // Each pair writes a long at an offset in the built image before it is loaded, which lets a
    // row move the first team's table or add entries of its own.
    QTest::addColumn<QList<int>>("longs"); // offset, value, offset, value ...
    QTest::addColumn<int>("firstTableEntries");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("text");
    const int list = RomBuilder::pictureList;
    // Points the first team's table outside the image, so the window must skip it and still write
    // the second team.
    QTest::addRow("a table beyond the image end")
        << QList<int>{list, 0x200000} << -1 << QMessageBox::Warning
        << PictureMessages::someSkipped();
    // Two entries inside the image, the third cut by its end.
    QTest::addRow("a table running past the image end after two entries")
        << QList<int>{list, 0xFFFF0, 0xFFFF0, 1, 0xFFFF6, 1, 0xFFFFC, 1} << -1
        << QMessageBox::Warning << PictureMessages::someSkipped();
    // A short table that lies wholly inside the image is not counted as skipped, so the plain
    // confirmation is expected.
    QTest::addRow("a table shorter than its roster")
        << QList<int>{} << 3 << QMessageBox::Information << PictureMessages::confirmation();
}

// The second team's table is written in every row.
void TestPlayerPicturesWindow::skippedTablesTurnTheConfirmationIntoAWarning()
{
    QFETCH(QList<int>, longs);
    QFETCH(int, firstTableEntries);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, text);
    TeamSpec first = RomBuilder::team("Testville", "TST", 2, 4, 2);
    first.pictureEntries = firstTableEntries;
    RomBuilder builder;
    builder.teams({first, RomBuilder::team("Otherton", "OTH", 2, 4, 2, 100)});
    // The loop reads pairs; an odd trailing element would be ignored.
    for (int i = 0; i + 1 < longs.size(); i += 2)
        builder.longValue(longs[i], quint32(longs[i + 1]));
    Fixture fixture(everyFallbackKey(), builder);
    ModalAnswerer answerer;
    answerer.press(QMessageBox::Ok);

    QTest::mouseClick(fixture.button(), Qt::LeftButton);

    // Shows the window went on to the second team after any skip, since its first entry now holds
    // the fallback value 0x1A2.
    QCOMPARE(fixture.rom->getLong(builder.pictureTableAddress(1)), 0x1A2);
    QCOMPARE(answerer.boxes().size(), 1);
    const ModalAnswerer::Box box = answerer.boxes()[0];
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.title, QStringLiteral("Set Player Pictures"));
    QCOMPARE(box.text, text);
    QCOMPARE(box.parent, nullptr);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(answerer.pending(), 0);
}

DORL_TEST_MAIN(TestPlayerPicturesWindow)
#include "tst_playerpictureswindow.moc"
