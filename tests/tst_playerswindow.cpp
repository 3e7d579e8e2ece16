/*
 * Tests the window that lists one team's players in a read-only five-column table of name,
 * position, jersey, hand and picture value. initTestCase builds a single image with four teams,
 * whose order must match the Team enum, while a picture file is present, and every case opens its
 * own window on that shared rom. namesOf gives the expected rows from the same specs, and gives
 * none for a team number out of range. A ModalAnswerer in each case records any message box, and
 * the cases expect none.
 */
#include "model/rom.h"
#include "support/imagefiles.h"
#include "support/modalanswerer.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "windows/playerswindow.h"

#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

enum Team { textsTeam, bigTeam, smallTeam, emptyTeam, teamCount };

// Fills the 14 attributes with 15 down to 2, then puts hand into attribute 7, the value the Hand
// column shows in the cellTexts rows.
PlayerSpec player(const QByteArray &name, int jersey, int hand)
{
    PlayerSpec spec;
    spec.name = name;
    spec.jersey = jersey;
    for (int a = 0; a < 14; ++a)
        spec.attributes[a] = 15 - a;
    spec.attributes[7] = hand;
    return spec;
}

// One goalie, one forward, one defenseman whose texts cover the number formats.
TeamSpec textsTeamSpec()
{
    TeamSpec spec;
    spec.city = "Texts";
    spec.abbreviation = "TXT";
    spec.goalieNibbles = {1, 0, 0, 0};
    spec.forwardNibble = 1;
    // The jerseys cover a single-digit value and two two-digit values: 0x07 shows as "7", 0x27
    // shows as "27" and 0x99 shows as "99", so the cell prints the byte's hex digits.
    spec.players = {player("Gus Seven", 0x07, 1), player("Al Zero", 0x27, 0),
                    player("Top Bit", 0x99, 15)};
    return spec;
}

std::vector<TeamSpec> teamSpecs()
{
    // A team with no players, used to check that switching to it empties the table.
    TeamSpec empty;
    empty.city = "Empty";
    empty.abbreviation = "EMP";
    return {textsTeamSpec(), RomBuilder::team("Big", "BIG", 2, 4, 3, 10),
            RomBuilder::team("Small", "SML", 1, 1, 1, 40), empty};
}

// Calls teamSpecs() again instead of reading the image, so teamSpecs() must give the same specs on
// every call. Numbers outside the enum give an empty list, matching the zero rows the window is
// expected to show.
QStringList namesOf(int team)
{
    QStringList names;
    if (team < 0 || team >= teamCount)
        return names;
    const TeamSpec spec = teamSpecs().at(team);
    for (const PlayerSpec &player : spec.players)
        names.append(QString::fromLatin1(player.name));
    return names;
}

QStringList headers(const QTableWidget *table)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts.append(table->horizontalHeaderItem(c)->text());
    return texts;
}

QTableWidget *tableOf(PlayersWindow &window)
{
    return window.findChild<QTableWidget *>(QStringLiteral("table"));
}

} // namespace

class TestPlayersWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cellTexts_data();
    void cellTexts();
    void cellsAreReadOnlyButSelectable();
    void rowsFollowTheChosenTeam_data();
    void rowsFollowTheChosenTeam();
    void imageWithoutTeamsShowsNoRows();

private:
    std::unique_ptr<Rom> rom;
};

// The file is removed once the image is built, so it cannot leak into other test binaries that
// share the working folder.
void TestPlayersWindow::initTestCase()
{
    // The picture values come from the picture file read while the image loads.
    const QString cards = writeFile(TestEnvironment::path(QStringLiteral("PlayerCardsDefault.txt")),
                                    "Gus Seven,1A\nTop Bit,FEDCBA98\n");
    RomBuilder builder;
    builder.teams(teamSpecs());
    rom =
        std::make_unique<Rom>(builder.writeTo(TestEnvironment::path(QStringLiteral("teams.bin"))));
    QVERIFY(QFile::remove(cards));
    QVERIFY(rom->isValid());
    QCOMPARE(int(rom->teams.size()), int(teamCount));
}

void TestPlayersWindow::cellTexts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts");
    // The picture column prints lowercase hex without leading zeros, and a player missing from the
    // file shows "0".
    QTest::addRow("jersey 7, hand 1, picture 1a")
        << 0 << QStringList{"Gus Seven", "G", "7", "1", "1a"};
    QTest::addRow("hand 0, picture not listed") << 1 << QStringList{"Al Zero", "F", "27", "0", "0"};
    // FEDCBA98 checks that a value with its top bit set prints in full rather than as a negative
    // number.
    QTest::addRow("hand 15, picture with the top bit set")
        << 2 << QStringList{"Top Bit", "D", "99", "15", "fedcba98"};
}

void TestPlayersWindow::cellTexts()
{
    QFETCH(int, row);
    QFETCH(QStringList, texts);
    ModalAnswerer answerer;
    // Without a changeTeam call the window shows the first team, which has three rows.
    PlayersWindow window(rom.get(), nullptr);
    QTableWidget *table = tableOf(window);

    QCOMPARE(headers(table), (QStringList{"Name", "Pos", "#", "Hand", "Image"}));
    QCOMPARE(table->rowCount(), 3);
    for (int column = 0; column < texts.size(); ++column)
        QCOMPARE(table->item(row, column)->text(), texts.at(column));
    QVERIFY(answerer.boxes().isEmpty());
}

void TestPlayersWindow::cellsAreReadOnlyButSelectable()
{
    PlayersWindow window(rom.get(), nullptr);
    QTableWidget *table = tableOf(window);
    window.changeTeam(bigTeam);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const Qt::ItemFlags flags = table->item(row, column)->flags();
            QVERIFY(!(flags & Qt::ItemIsEditable));
            QVERIFY(flags & Qt::ItemIsSelectable);
            QVERIFY(flags & Qt::ItemIsEnabled);
        }
    }
    QTableWidgetItem *cell = table->item(2, 0);
    // QAbstractItemView prints this warning when editItem is called on an item that cannot be
    // edited; declaring it makes the warning expected instead of failing the test.
    QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
    table->editItem(cell);
    // A double-click and F2 would open an editor on an editable cell; no QLineEdit child must
    // appear, and the text must stay the name of row 2.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(cell).center());
    QVERIFY(cell->isSelected());
    QTest::keyClick(table, Qt::Key_F2);
    QVERIFY(!table->findChild<QLineEdit *>());
    QCOMPARE(cell->text(), namesOf(bigTeam).at(2));
}

void TestPlayersWindow::rowsFollowTheChosenTeam_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addRow("larger to smaller team") << int(bigTeam) << int(smallTeam);
    QTest::addRow("smaller to larger team") << int(smallTeam) << int(bigTeam);
    QTest::addRow("to a team without players") << int(bigTeam) << int(emptyTeam);
    // teamCount and -1 are outside the range of teams; the window must show zero rows rather than
    // fail.
    QTest::addRow("to a number past the last team") << int(bigTeam) << int(teamCount);
    QTest::addRow("to a negative number") << int(bigTeam) << -1;
}

// The team number arrives by signature, as the main window's selector sends it.
void TestPlayersWindow::rowsFollowTheChosenTeam()
{
    QFETCH(int, from);
    QFETCH(int, to);
    ModalAnswerer answerer;
    PlayersWindow window(rom.get(), nullptr);
    QTableWidget *table = tableOf(window);
    // invokeMethod fails unless changeTeam is callable through the meta-object, so this also
    // checks that it is exposed that way.
    QVERIFY(QMetaObject::invokeMethod(&window, "changeTeam", Q_ARG(int, from)));
    QCOMPARE(table->rowCount(), namesOf(from).size());

    QVERIFY(QMetaObject::invokeMethod(&window, "changeTeam", Q_ARG(int, to)));
    const QStringList names = namesOf(to);
    QCOMPARE(table->rowCount(), names.size());
    QCOMPARE(table->columnCount(), 5);
    QCOMPARE(headers(table), (QStringList{"Name", "Pos", "#", "Hand", "Image"}));
    for (int row = 0; row < names.size(); ++row) {
        QCOMPARE(table->item(row, 0)->text(), names.at(row));
        // Every row of the new team must fill the other four columns, so no cell keeps an empty
        // text after a switch.
        for (int column = 1; column < 5; ++column)
            QVERIFY(!table->item(row, column)->text().isEmpty());
    }
    QVERIFY(answerer.boxes().isEmpty());
}

void TestPlayersWindow::imageWithoutTeamsShowsNoRows()
{
    ModalAnswerer answerer;
    // An image with no team data loads with an empty team list, and the window must still set its
    // headers while showing no rows.
    Rom noTeams(RomBuilder(0x1000).writeTo(TestEnvironment::path(QStringLiteral("noteams.bin"))));
    QVERIFY(noTeams.teams.empty());
    PlayersWindow window(&noTeams, nullptr);
    QTableWidget *table = tableOf(window);
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(headers(table), (QStringList{"Name", "Pos", "#", "Hand", "Image"}));
    QVERIFY(answerer.boxes().isEmpty());
}

DORL_TEST_MAIN(TestPlayersWindow)
#include "tst_playerswindow.moc"
