// How much the change-highlighting widgets cost when the Teams window is
// built for a full league, against the same table of plain Qt widgets.
#include "model/rom.h"
#include "model/teaminfo.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "windows/teams.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// One strength column's combo box entries. Inverted marks a list that runs from the highest value
// down, so a stored value maps to index count - 1 - value.
struct Column
{
    QStringList items;
    bool inverted;
};

// Six columns in the order of strengths[0] to strengths[5], shown as table columns 3 to 8 under
// Offense to Away.
const QList<Column> strengthColumns = {
    {{"0 - Weak", "1", "2", "3", "4", "5", "6", "7 - Strong"}, false},
    {{"7 - Weak", "6", "5", "4", "3", "2", "1", "0 - Strong"}, true},
    {{"0 - Weak", "1 - Average", "2 - Strong"}, false},
    {{"2 - Weak", "1 - Average", "0 - Strong"}, true},
    {{"0 - Weak", "1 - Average", "2 - Strong"}, false},
    {{"3 - Brutal", "2 - Weak", "1 - Average", "0 - Strong"}, true},
};

void addTextItem(QTableWidget *table, int row, int column, const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Clearing the editable flag keeps the city and abbreviation cells read-only text.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    table->setItem(row, column, item);
}

void fillPlainRow(QWidget *window, QTableWidget *table, int row, const TeamInfo &team)
{
    addTextItem(table, row, 0, team.city);
    addTextItem(table, row, 1, team.abbreviation);
    // The range is set before the value, so a stored rating outside 1 to 99 is clamped by the spin
    // box.
    auto *rating = new QSpinBox(window);
    rating->setRange(1, 99);
    table->setCellWidget(row, 2, rating);
    rating->setValue(team.rating);
    for (int k = 0; k < int(strengthColumns.size()); ++k) {
        const Column &column = strengthColumns[k];
        auto *box = new QComboBox(window);
        box->addItems(column.items);
        table->setCellWidget(row, 3 + k, box);
        const int value = team.strengths[k];
        // With the second column's eight items and a value of 2, the index is 8 - 1 - 2 = 5, whose
        // item reads "2".
        box->setCurrentIndex(column.inverted ? int(column.items.size()) - 1 - value : value);
    }
}

// The Teams window's form and table, built from Qt's own widgets without
// style sheets.
std::unique_ptr<QWidget> buildPlainTable(Rom &rom)
{
    auto window = std::make_unique<QWidget>();
    window->resize(400, 300);
    auto *layout = new QVBoxLayout(window.get());
    auto *table = new QTableWidget(window.get());
    layout->addWidget(table);
    layout->addWidget(
        new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Help, window.get()));
    // City, abbreviation and rating come first; the six strength columns follow from index 3.
    table->setColumnCount(9);
    table->setHorizontalHeaderLabels(
        {"City", "Abbr", "Rating", "Offense", "Defense", "PP", "PK", "Home", "Away"});
    table->setRowCount(rom.getNumTeams());
    for (int row = 0; row < rom.getNumTeams(); ++row)
        fillPlainRow(window.get(), table, row, *rom.teams[row]);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    return window;
}

using Builder = std::function<std::unique_ptr<QWidget>(Rom &)>;

} // namespace

// Declaring the std::function type lets it travel as a QTest data column.
Q_DECLARE_METATYPE(Builder)

class BenchTeams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildTable_data();
    void buildTable();

private:
    std::unique_ptr<Rom> rom;
};

void BenchTeams::initTestCase()
{
    // The demo image is written and loaded once; every benchmark row builds from the same Rom.
    rom = std::make_unique<Rom>(RomBuilder::demo().writeTo(TestEnvironment::path("demo.bin")));
    // The figure is meant for a full league of 28 teams.
    QCOMPARE(rom->getNumTeams(), 28);
}

void BenchTeams::buildTable_data()
{
    QTest::addColumn<Builder>("build");

    // Made without a parent, so the returned unique_ptr alone owns the window.
    QTest::addRow("Teams window") << Builder(
        [](Rom &rom) { return std::unique_ptr<QWidget>(new Teams(&rom, nullptr)); });
    QTest::addRow("plain Qt widgets") << Builder(buildPlainTable);
}

void BenchTeams::buildTable()
{
    QFETCH(Builder, build);

    // The returned widget is destroyed at the end of each iteration, so its teardown is timed
    // along with its building.
    QBENCHMARK {
        build(*rom);
    }
}

DORL_TEST_MAIN(BenchTeams)
#include "bench_teams.moc"
