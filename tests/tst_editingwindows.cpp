/*
 * Puts each editing window on a small image from RomBuilder, leaves an edit unapplied, and checks
 * behaviour all windows share. A close request, by any of three routes, must only minimise the
 * window; a language change must refill the form's texts; help must show one information box with
 * the window's own text. What a window shows is captured as a list of strings by walking its child
 * widgets: tables cell by cell, titles, labels, button texts and editor values, with a mark for
 * yellow highlights and for cell flags. Comparing two captures is how each test proves that an
 * action changed nothing, and WindowCase lists strings each capture must contain.
 */
#include "model/rom.h"
#include "support/imagefiles.h"
#include "support/modalanswerer.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "windows/dorlsubwindow.h"
#include "windows/lineswindow.h"
#include "windows/playerpictureswindow.h"
#include "windows/playerswindow.h"
#include "windows/romnamewindow.h"
#include "windows/selectableteams.h"
#include "windows/teams.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <memory>

namespace {

// One editing window on its test image, and an edit the user leaves unapplied.
struct WindowCase
{
    // Returns the Rom to edit; the base case returns an empty pointer, so the close test allows a
    // null Rom.
    std::function<std::unique_ptr<Rom>()> open;
    // Builds the window on the given Rom; the caller owns the result.
    std::function<QWidget *(Rom *)> create;
    std::function<void(QWidget *)> edit; // may do nothing
    QStringList shows;                   // entries of shownTexts() after the edit
};

// The window of a case, as the main window holds it: the Rom outlives it.
struct Opened
{
    // Opens, builds and edits in that order, so every capture comes after the edit; members are
    // destroyed in reverse order, the window before the Rom.
    explicit Opened(const WindowCase &windowCase)
        : rom(windowCase.open()), window(windowCase.create(rom.get()))
    {
        windowCase.edit(window.get());
    }

    std::unique_ptr<Rom> rom;
    std::unique_ptr<QWidget> window;
};

// How a close request reaches the window: its own close() as a top-level widget, its QMdiSubWindow
// frame's close(), or QMdiArea::closeAllSubWindows().
enum class Closing { ownWindow, documentWindow, documentAreaClosingAll };

// The least a window adds to the base.
class BaseWindow : public DorlSubWindow
{
public:
    BaseWindow() : DorlSubWindow(nullptr, nullptr) {}
    void apply() override {}
    void help() override {}
};

std::unique_ptr<Rom> openImage(const RomBuilder &builder)
{
    return std::make_unique<Rom>(
        builder.writeTo(TestEnvironment::path(QStringLiteral("image.bin"))));
}

// Every window type used here takes the Rom and a parent; no parent is given.
template <typename Window>
QWidget *create(Rom *rom)
{
    return new Window(rom, nullptr);
}

void noEdit(QWidget *) {}

// What choosing an item in the pop-up amounts to: Qt's own setter.
void pick(QWidget *window, const QString &name, int index)
{
    window->findChild<QComboBox *>(name)->setCurrentIndex(index);
}

void typeInto(QWidget *edit, const QString &text)
{
    // Ctrl+A selects the current text first, so the typed text replaces it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

bool insideTable(const QWidget *widget, const QWidget *window)
{
    // Walks up from the parent to the window; widgets in a table are already reported by the
    // table's own listing, so shownTexts skips them.
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (qobject_cast<const QTableWidget *>(w))
            return true;
    }
    return false;
}

QString nameOf(const QWidget *widget)
{
    // Unnamed widgets go by their class name, such as QLabel.
    return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                          : widget->objectName();
}

// An editing widget's value, marked when it is highlighted.
QString valueOf(const QWidget *widget)
{
    QString value;
    // Only combo boxes, spin boxes and line edits give a value; for any other widget the value is
    // empty, though a highlight is still marked.
    if (auto *box = qobject_cast<const QComboBox *>(widget))
        value = box->currentText();
    else if (auto *spinBox = qobject_cast<const QAbstractSpinBox *>(widget))
        value = spinBox->text();
    else if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        value = edit->text();
    // The highlight is read from the style sheet text, so a yellow field shows as, say, "51
    // (yellow)".
    if (widget->styleSheet().contains(QLatin1String("background:yellow")))
        value += QLatin1String(" (yellow)");
    return value;
}

QString cellText(const QTableWidget *table, int row, int column)
{
    if (const QWidget *cell = table->cellWidget(row, column))
        return valueOf(cell);
    // A cell with neither widget nor item reads as empty.
    const QTableWidgetItem *item = table->item(row, column);
    if (!item)
        return QString();
    QString text = item->text();
    // The flags join the text, so a cell that turns editable or unselectable counts as a change in
    // what is shown.
    if (item->flags() & Qt::ItemIsEditable)
        text += QLatin1String(" (editable)");
    if (!(item->flags() & Qt::ItemIsSelectable))
        text += QLatin1String(" (not selectable)");
    return text;
}

QStringList tableTexts(const QTableWidget *table)
{
    QStringList columns;
    for (int c = 0; c < table->columnCount(); ++c)
        columns << table->horizontalHeaderItem(c)->text();
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        if (const QTableWidgetItem *header = table->verticalHeaderItem(r))
            rows << header->text();
    }
    // Column headers joined with bars, as in "table columns: City|Abbr|Rating|...".
    QStringList texts{QStringLiteral("%1 columns: %2").arg(nameOf(table), columns.join('|'))};
    // The rows line appears only if some row has a header item; rows without one are left out of
    // it.
    if (!rows.isEmpty())
        texts << QStringLiteral("%1 rows: %2").arg(nameOf(table), rows.join('|'));
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << cellText(table, r, c);
        // One line per row, cells joined with bars, as in "table row 0: Boston|BOS|51
        // (yellow)|...".
        texts << QStringLiteral("%1 row %2: %3").arg(nameOf(table)).arg(r).arg(cells.join('|'));
    }
    return texts;
}

QString plainText(const QString &text)
{
    // Plain text is returned as is; rich text is turned into its visible words, so only those
    // count in a comparison.
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// One widget's part of what the window shows; empty for widgets that show
// nothing of their own.
QStringList widgetTexts(const QWidget *widget)
{
    const QString name = nameOf(widget) + QLatin1String(": ");
    // Tables come first and give their whole grid; QAbstractButton covers every kind of button,
    // not only push buttons.
    if (auto *table = qobject_cast<const QTableWidget *>(widget))
        return tableTexts(table);
    if (auto *groupBox = qobject_cast<const QGroupBox *>(widget))
        return {name + groupBox->title()};
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return {name + plainText(label->text())};
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return {name + button->text()};
    const QWidget *parent = widget->parentWidget();
    // The inner parts of spin boxes and combo boxes, such as their line edits, give nothing, so a
    // value is never counted twice.
    if (qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QComboBox *>(parent))
        return {};
    if (qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QLineEdit *>(widget))
        return {name + valueOf(widget)};
    return {};
}

// Everything the window shows but its title: texts of its form, tables and
// values of its editing widgets, highlights included.
QStringList shownTexts(const QWidget *window)
{
    QStringList texts;
    // Each capture is compared as an ordered list, so widgets appearing, vanishing or changing
    // order also count as a change.
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!insideTable(widget, window))
            texts << widgetTexts(widget);
    }
    return texts;
}

// Empties the texts that the form sets, so a language change must set them again.
void blankFormTexts(QWidget *window)
{
    for (QGroupBox *groupBox : window->findChildren<QGroupBox *>())
        groupBox->setTitle(QString());
    for (QLabel *label : window->findChildren<QLabel *>())
        label->setText(QString());
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        // Buttons of a QDialogButtonBox keep their texts, so only the form's own buttons must be
        // refilled.
        if (!qobject_cast<QDialogButtonBox *>(button->parentWidget()))
            button->setText(QString());
    }
}

QStringList missing(const QStringList &expected, const QStringList &shown)
{
    // Expected strings absent from the capture; an empty result means every one is shown.
    QStringList absent;
    for (const QString &text : expected) {
        if (!shown.contains(text))
            absent << text;
    }
    return absent;
}

QByteArrayList slotSignatures(const QWidget *window)
{
    const QMetaObject *meta = window->metaObject();
    QByteArrayList signatures;
    // Only methods the window's own class declares, from methodOffset on; DorlSubWindow's apply
    // and help appear only when the subclass lists its overrides again.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        signatures << meta->method(i).methodSignature();
    return signatures;
}

WindowCase baseCase()
{
    // No Rom, and a window whose meta-object is DorlSubWindow's, since BaseWindow has no Q_OBJECT.
    return {[] { return std::unique_ptr<Rom>(); },
            [](Rom *) -> QWidget * { return new BaseWindow; },
            noEdit,
            {}};
}

WindowCase selectableTeamsCase()
{
    RomBuilder builder;
    // Four teams with counts 3 and 2; the edit picks indices 0 and 3, which the entries show as "1
    // - Aston" and "4 - Derby", and both boxes turn yellow.
    builder
        .teams({RomBuilder::team("Aston", "AST", 2, 2, 2, 0),
                RomBuilder::team("Brent", "BRE", 2, 2, 2, 6),
                RomBuilder::team("Corby", "COR", 2, 2, 2, 12),
                RomBuilder::team("Derby", "DER", 2, 2, 2, 18)})
        .selectableCounts(3, 2);
    auto edit = [](QWidget *window) {
        pick(window, QStringLiteral("cmbRegSsn"), 0);
        pick(window, QStringLiteral("cmbPlayoffs"), 3);
    };
    return {[builder] { return openImage(builder); },
            create<SelectableTeams>,
            edit,
            {"groupBox: Selectable Teams", "label: Regular Season", "label_3: Playoffs",
             "cmbRegSsn: 1 - Aston (yellow)", "cmbPlayoffs: 4 - Derby (yellow)"}};
}

WindowCase teamsCase()
{
    // Rating 50 and strengths 3, 4, 1, 1, 1 and 2 in the image; the edit types 51 into the rating
    // cell in column 2 and sets the Away box in column 8 to its first entry, "3 - Brutal", so
    // those two cells turn yellow.
    TeamSpec boston = RomBuilder::team("Boston", "BOS", 2, 4, 3);
    boston.rating = 50;
    boston.strengths = {3, 4, 1, 1, 1, 2};
    RomBuilder builder;
    builder.teams({boston});
    auto edit = [](QWidget *window) {
        auto *table = window->findChild<QTableWidget *>(QStringLiteral("table"));
        typeInto(table->cellWidget(0, 2), QStringLiteral("51"));
        static_cast<QComboBox *>(table->cellWidget(0, 8))->setCurrentIndex(0);
    };
    return {[builder] { return openImage(builder); },
            create<Teams>,
            edit,
            {"table columns: City|Abbr|Rating|Offense|Defense|PP|PK|Home|Away",
             "table row 0: Boston|BOS|51 (yellow)|3|4|1 - Average|1 - Average|1 - Average|3 - "
             "Brutal (yellow)"}};
}

WindowCase romNameCase()
{
    const RomBuilder builder = RomBuilder(0x1000).romName("NHL");
    auto edit = [](QWidget *window) {
        typeInto(window->findChild<QLineEdit *>(QStringLiteral("lneName")),
                 QStringLiteral("NHL 95"));
    };
    return {[builder] { return openImage(builder); },
            create<RomNameWindow>,
            edit,
            {"groupBox: ROM Name", "label: Name", "lneName: NHL 95 (yellow)"}};
}

// The picture values come from the picture file read while the image loads.
WindowCase playersCase()
{
    const TeamSpec team = RomBuilder::team("Small", "SML", 1, 1, 1, 40);
    // The picture file is written just before the image loads and removed right after, so only
    // this load reads it; its "1A" for the first player shows as "1a" in the Image column.
    auto open = [team] {
        const QString cards =
            writeFile(TestEnvironment::path(QStringLiteral("PlayerCardsDefault.txt")),
                      team.players[0].name + ",1A\n");
        RomBuilder builder;
        builder.teams({team});
        auto rom = openImage(builder);
        // A file left behind would be read by every later load, so a failed removal stops the run.
        if (!QFile::remove(cards))
            qFatal("cannot remove the picture file");
        return rom;
    };
    return {open,
            create<PlayersWindow>,
            noEdit,
            {"table columns: Name|Pos|#|Hand|Image", "table row 0: Alex Villey|G|1|0|1a",
             "table row 1: Hank Holley|F|8|1|0", "table row 2: Owen Dreley|D|15|0|0"}};
}

// The grid the Lines window should show for the builder's lines.
QStringList linesOf(const TeamSpec &team)
{
    QStringList texts{"table columns: Goalie|LD|RD|LW|C|RW|EA",
                      "table rows: NLC|Sc1|Sc2|Chk|PP1|PP2|PK1|PK2"};
    // Eight rows, one per line of the builder's team; each names the players whose indices the
    // builder put in that line, in their order.
    for (int line = 0; line < 8; ++line) {
        QStringList names;
        for (int player : team.lines[line])
            names << QString::fromLatin1(team.players[player].name);
        texts << QStringLiteral("table row %1: %2").arg(line).arg(names.join('|'));
    }
    return texts;
}

WindowCase linesCase()
{
    const TeamSpec team = RomBuilder::team("Full", "FUL", 2, 6, 4);
    RomBuilder builder;
    builder.teams({team});
    return {[builder] { return openImage(builder); }, create<LinesWindow>, noEdit, linesOf(team)};
}

WindowCase playerPicturesCase()
{
    RomBuilder builder;
    builder.teams({RomBuilder::team("Testville", "TST", 2, 4, 2)});
    return {[builder] { return openImage(builder); },
            create<PlayerPicturesWindow>,
            noEdit,
            {"groupBox: Set Player Pictures", "btnSetPlayerPictures: Set Player Pictures"}};
}

} // namespace

// Needed for the cases and closings to be data columns; WindowCase's function members are copied
// with each row.
Q_DECLARE_METATYPE(WindowCase)
Q_DECLARE_METATYPE(Closing)

class TestEditingWindows : public QObject
{
    Q_OBJECT

private slots:
    void closeRequestMinimises_data();
    void closeRequestMinimises();
    void languageChangeSetsFormTexts_data();
    void languageChangeSetsFormTexts();
    void helpShowsItsTextAndChangesNothing_data();
    void helpShowsItsTextAndChangesNothing();
};

void TestEditingWindows::closeRequestMinimises_data()
{
    QTest::addColumn<WindowCase>("windowCase");
    QTest::addColumn<Closing>("closing");

    // Seven windows, the base included, times three ways of closing: 21 rows.
    const QList<QPair<const char *, WindowCase>> windows{
        {"base", baseCase()},
        {"Selectable Teams", selectableTeamsCase()},
        {"Teams", teamsCase()},
        {"ROM Name", romNameCase()},
        {"Players", playersCase()},
        {"Lines", linesCase()},
        {"Set Player Pictures", playerPicturesCase()}};
    const QList<QPair<const char *, Closing>> closings{
        {"window of its own", Closing::ownWindow},
        {"document window", Closing::documentWindow},
        {"document area closing all", Closing::documentAreaClosingAll}};
    for (const auto &window : windows) {
        for (const auto &closing : closings)
            QTest::addRow("%s, %s", window.first, closing.first) << window.second << closing.second;
    }
}

// Each window is asked to close twice: it stays, minimised, and shows what it
// showed before once restored.
void TestEditingWindows::closeRequestMinimises()
{
    QFETCH(WindowCase, windowCase);
    QFETCH(Closing, closing);

    // Alive through the whole test, so any message box during opening, closing or restoring fails
    // the last check.
    ModalAnswerer answerer;
    Opened opened(windowCase);
    QMdiArea area;
    // QPointer turns null if its widget is deleted, which is how the test would see a close that
    // destroyed the window.
    QPointer<QWidget> window = opened.window.get();
    QPointer<QWidget> frame = window.data();
    QList<QMdiSubWindow *> documentWindows;
    // In the area the frame is the QMdiSubWindow that takes over the window from the unique_ptr;
    // for ownWindow the window is its own top-level frame and both lists stay empty.
    if (closing != Closing::ownWindow) {
        documentWindows << area.addSubWindow(opened.window.release());
        frame = documentWindows.first();
        area.show();
    }
    frame->show();
    // Captured only once shown, so the capture is what a user would see.
    QVERIFY(QTest::qWaitForWindowExposed(frame->window()));
    const QStringList shown = shownTexts(window);

    // Two requests, so a close on an already minimised window must also only minimise.
    for (int request = 0; request < 2; ++request) {
        if (closing == Closing::documentAreaClosingAll)
            area.closeAllSubWindows();
        else
            QVERIFY(!frame->close());
        QCoreApplication::processEvents();
        QVERIFY(window && frame);
        QVERIFY(frame->isMinimized());
        QVERIFY(frame->isVisible());
        // No frame may leave the area's list.
        QCOMPARE(area.subWindowList(), documentWindows);
    }
    frame->showNormal();
    // The restored window shows exactly what it showed before, yellow marks of the unapplied edit
    // included, and the edit has not reached the Rom.
    QCOMPARE(shownTexts(window), shown);
    QCOMPARE(missing(windowCase.shows, shown), QStringList());
    QVERIFY(!opened.rom || !opened.rom->isModified());
    QVERIFY(answerer.boxes().isEmpty());
}

void TestEditingWindows::languageChangeSetsFormTexts_data()
{
    QTest::addColumn<WindowCase>("windowCase");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("formTitle");

    QTest::addRow("Selectable Teams") << selectableTeamsCase() << "Selectable Teams"
                                      << "Form";
    QTest::addRow("Teams") << teamsCase() << "Teams"
                           << "Form";
    QTest::addRow("ROM Name") << romNameCase() << "ROM Name"
                              << "Form";
    QTest::addRow("Players") << playersCase() << "Players"
                             << "Dialog";
    QTest::addRow("Lines") << linesCase() << "Lines"
                           << "Dialog";
    QTest::addRow("Set Player Pictures") << playerPicturesCase() << "Set Player Pictures"
                                         << "Dialog";
}

// The title becomes the form's own; the form's other texts are set again and
// every value stays as it was, highlights included.
void TestEditingWindows::languageChangeSetsFormTexts()
{
    QFETCH(WindowCase, windowCase);
    QFETCH(QString, title);
    QFETCH(QString, formTitle);

    ModalAnswerer answerer;
    Opened opened(windowCase);
    QWidget *window = opened.window.get();
    QCOMPARE(window->windowTitle(), title);
    const QStringList shown = shownTexts(window);
    // With the texts blanked, the equal capture below can only come from the window setting them
    // again.
    blankFormTexts(window);

    QEvent change(QEvent::LanguageChange);
    // Sent straight to the window, the same event Qt sends when the application's translator
    // changes.
    QCoreApplication::sendEvent(window, &change);

    // The window's title becomes the one its form declares, such as "Form" or "Dialog", in place
    // of the title it was given.
    QCOMPARE(window->windowTitle(), formTitle);
    QCOMPARE(shownTexts(window), shown);
    QCOMPARE(missing(windowCase.shows, shown), QStringList());
    QVERIFY(!opened.rom->isModified());
    QVERIFY(answerer.boxes().isEmpty());
}

void TestEditingWindows::helpShowsItsTextAndChangesNothing_data()
{
    QTest::addColumn<WindowCase>("windowCase");
    QTest::addColumn<bool>("helpButton"); // otherwise reachable only through the meta-object
    QTest::addColumn<QByteArrayList>("ownSlots");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // Windows with their own apply and help and a Help button.
    const QByteArrayList applyAndHelp{"apply()", "help()"};
    // Players and Lines declare help and changeTeam of their own but no apply, and their button
    // box is empty.
    const QByteArrayList helpAndTeam{"help()", "changeTeam(int)"};
    const QString nothingToDo = QStringLiteral("You can't do anything in this window.");
    QTest::addRow("Selectable Teams")
        << selectableTeamsCase() << true << applyAndHelp << "Selectable Teams"
        << "The team you indicate and the teams before it will be selectable in the game menu.  "
           "Teams after the team you select will not be selectable.  NOTE: You must use TULK to "
           "change the playoff matchups so the teams you don't want to appear don't appear as the "
           "away team.";
    QTest::addRow("Teams") << teamsCase() << true << applyAndHelp << "Teams"
                           << "You can change the offense/defense/powerplay/penaltykill/home/away "
                              "strengths of the teams.";
    QTest::addRow("ROM Name")
        << romNameCase() << true << applyAndHelp << "ROM Name"
        << "You can change the name of the ROM as it appears in the emulator title bar.";
    QTest::addRow("Players") << playersCase() << false << helpAndTeam << "DORL - Players"
                             << nothingToDo;
    QTest::addRow("Lines") << linesCase() << false << helpAndTeam << "DORL - Lines" << nothingToDo;
}

void TestEditingWindows::helpShowsItsTextAndChangesNothing()
{
    QFETCH(WindowCase, windowCase);
    QFETCH(bool, helpButton);
    QFETCH(QByteArrayList, ownSlots);
    QFETCH(QString, title);
    QFETCH(QString, text);

    ModalAnswerer answerer;
    Opened opened(windowCase);
    QWidget *window = opened.window.get();
    window->show();
    QCOMPARE(slotSignatures(window), ownSlots);
    const QStringList shown = shownTexts(window);
    // The image before help, compared byte for byte afterwards.
    const QByteArray image = imageOf(*opened.rom, QStringLiteral("before.bin"));

    // Set before help runs, as the box it shows would otherwise wait for an answer.
    answerer.press(QMessageBox::Ok);
    auto *buttonBox = window->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    if (helpButton) {
        QTest::mouseClick(buttonBox->button(QDialogButtonBox::Help), Qt::LeftButton);
    } else {
        QVERIFY(buttonBox->buttons().isEmpty());
        // Called by name through the meta-object, the only way in for windows without buttons.
        QVERIFY(QMetaObject::invokeMethod(window, "help"));
    }

    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().at(0).icon, QMessageBox::Information);
    QCOMPARE(answerer.boxes().at(0).title, title);
    QCOMPARE(answerer.boxes().at(0).text, text);
    // The box's parent must be the window itself.
    QCOMPARE(answerer.boxes().at(0).parent, window);
    QVERIFY(!opened.rom->isModified());
    // Help writes nothing into the Rom: the image is unchanged byte for byte.
    QCOMPARE(imageOf(*opened.rom, QStringLiteral("after.bin")), image);
    QCOMPARE(shownTexts(window), shown);
    QCOMPARE(missing(windowCase.shows, shown), QStringList());
}

DORL_TEST_MAIN(TestEditingWindows)
#include "tst_editingwindows.moc"
