/*
 * Drives RomNameWindow on a Rom loaded from a 0x1000-byte image whose name field at 0x150 each
 * test fills. Text reaches the window's DorlLineEdit, found by its object name lneName, through
 * key events and the clipboard paste key, as a user's would. apply() or the Apply button then
 * writes the field, which nameField reads back byte by byte, and a save and reopen checks the name
 * the Rom reads on load. Comparing the edit's style sheet with plain and yellow shows whether the
 * text differs from the loaded name.
 */
#include "model/rom.h"
#include "support/modalanswerer.h"
#include "support/rombuilder.h"
#include "support/testmain.h"
#include "widgets/dorllineedit.h"
#include "windows/romnamewindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// These match the offset and length where Rom reads romName.
const int nameOffset = 0x150;
const int nameLength = 48;
// Every test writes this one file, and the reopen checks read it back by this name.
const QString imageName = QStringLiteral("name.bin");

// An image whose header name field holds exactly the 48 bytes given.
std::unique_ptr<Rom> openImage(const QByteArray &field)
{
    RomBuilder builder(0x1000);
    builder.bytes(nameOffset, field);
    return std::make_unique<Rom>(builder.writeTo(TestEnvironment::path(imageName)));
}

// Fills to exactly nameLength: padded("NHL") gives NHL and 45 fill bytes.
QByteArray padded(const QByteArray &text, char fill = ' ')
{
    return text + QByteArray(nameLength - text.size(), fill);
}

// Reads the raw bytes through getByte instead of romName, so the blanks and NULs that romName
// trims still show.
QByteArray nameField(const Rom &rom)
{
    QByteArray field;
    for (int offset = nameOffset; offset < nameOffset + nameLength; ++offset)
        field += char(rom.getByte(offset));
    return field;
}

// Returns null if no such child exists, yet every helper below dereferences the result.
DorlLineEdit *nameEdit(RomNameWindow &window)
{
    return window.findChild<DorlLineEdit *>(QStringLiteral("lneName"));
}

// Replaces the text by typing, as the user does; key events carry their
// text, so characters beyond ASCII are typed too.
void type(RomNameWindow &window, const QString &text)
{
    DorlLineEdit *edit = nameEdit(window);
    // Select all, then Delete, clears the old text before the new characters go in.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Key_unknown carrying the character as its text sends it as typed input with no key code.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Pastes text at the cursor with the paste key, as the user does.
void paste(RomNameWindow &window, const QString &text)
{
    // This overwrites whatever the system clipboard held.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(nameEdit(window), Qt::Key_V, Qt::ControlModifier);
}

// The edit shows plain while its text matches the loaded name and yellow while a change is not
// applied.
const QString plain = QStringLiteral("DorlLineEdit{}");
const QString yellow = QStringLiteral("DorlLineEdit{background:yellow}");

} // namespace

class TestRomNameWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsLoadedName_data();
    void showsLoadedName();
    void refusesA49thCharacter();
    void refusesCharactersTheImageCannotHold_data();
    void refusesCharactersTheImageCannotHold();
    void applyWritesNamePaddedWithBlanks_data();
    void applyWritesNamePaddedWithBlanks();
    void applyRunsThroughTheBaseSlot_data();
    void applyRunsThroughTheBaseSlot();
};

void TestRomNameWindow::showsLoadedName_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("shown");

    QTest::addRow("four letters and 44 blanks") << padded("NHLX") << "NHLX";
    QTest::addRow("only blanks") << padded("") << "";
    QTest::addRow("starts with NUL") << padded(QByteArray("\0NHL", 4)) << "";
    // Padding with NULs instead of blanks: the name ends at the NUL after the trimmed text.
    QTest::addRow("blanks around, NUL after") << padded("  NHL 94 ", '\0') << "NHL 94";
}

void TestRomNameWindow::showsLoadedName()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, shown);

    auto rom = openImage(field);
    RomNameWindow window(rom.get(), nullptr);

    QCOMPARE(window.windowTitle(), QStringLiteral("ROM Name"));
    QCOMPARE(nameEdit(window)->text(), shown);
    QCOMPARE(nameEdit(window)->styleSheet(), plain);
    // maxLength equals the 48-byte field, which is what refuses a 49th character.
    QCOMPARE(nameEdit(window)->maxLength(), nameLength);
    // Opening the window writes nothing to the Rom.
    QVERIFY(!rom->isModified());
}

void TestRomNameWindow::refusesA49thCharacter()
{
    auto rom = openImage(padded("NHL"));
    RomNameWindow window(rom.get(), nullptr);
    type(window, QString(nameLength + 1, QLatin1Char('x')));
    QCOMPARE(nameEdit(window)->text(), QString(nameLength, QLatin1Char('x')));
}

void TestRomNameWindow::refusesCharactersTheImageCannotHold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted"); // after the typed text
    QTest::addColumn<QString>("shown");  // once "!" is typed behind it

    const QString dashed = QString::fromUtf8("Ligue – Est 1994");
    // The en dash is dropped, leaving its two surrounding blanks side by side.
    QTest::addRow("en dash typed") << dashed << QString() << "Ligue  Est 1994!";
    QTest::addRow("euro sign typed") << QString::fromUtf8("NHL€94") << QString() << "NHL94!";
    QTest::addRow("en dash pasted") << QString() << dashed << "Ligue  Est 1994!";
    // The paste holds a euro sign and a character outside the BMP; both are dropped, the surrogate
    // pair as a whole.
    QTest::addRow("pasted behind typed text") << "NHL"
                                              << QString::fromUtf8(" €9"
                                                                   "\U0001F3D2"
                                                                   "4")
                                              << "NHL 94!";
    QTest::addRow("pasted NUL") << QString()
                                << QStringLiteral("NHL") + QChar(0) + QStringLiteral(" 94")
                                << "NHL 94!";
    QTest::addRow("Latin-1 letters stay")
        << QString::fromUtf8("Montréal ÿ") << QString() << QString::fromUtf8("Montréal ÿ!");
}

// A character beyond U+00FF would be stored as a byte 0 and end the name;
// U+0000 would end it too. Such characters never enter the text, so the
// name shown is the name stored, and typing goes on where it stopped.
void TestRomNameWindow::refusesCharactersTheImageCannotHold()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);

    auto rom = openImage(padded("OLD"));
    RomNameWindow window(rom.get(), nullptr);
    type(window, typed);
    if (!pasted.isNull())
        paste(window, pasted);
    // The "!" typed last shows that the cursor stayed at the end of the accepted text.
    QTest::keyClick(nameEdit(window), Qt::Key_Exclam, Qt::NoModifier);
    QCOMPARE(nameEdit(window)->text(), shown);

    window.apply();
    // toLatin1 loses nothing here because every character shown is Latin-1.
    QCOMPARE(nameField(*rom), padded(shown.toLatin1()));
    QVERIFY(rom->save());
    QCOMPARE(Rom(TestEnvironment::path(imageName)).romName, shown);
}

void TestRomNameWindow::applyWritesNamePaddedWithBlanks_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed"); // null: the loaded name left as it is
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("reopened");

    QTest::addRow("edited name") << padded("OLD NAME") << "New Name" << padded("New Name")
                                 << "New Name";
    // An unchanged name is still rewritten on apply: the NULs after it become blanks.
    QTest::addRow("unchanged, NUL after the name")
        << padded("NHL 94", '\0') << QString() << padded("NHL 94") << "NHL 94";
    // The leading blanks, trimmed when the name was loaded, are not written back.
    QTest::addRow("unchanged, blanks before the name")
        << padded("   NHL 94") << QString() << padded("NHL 94") << "NHL 94";
    QTest::addRow("48 characters") << padded("A") << QString(48, QLatin1Char('Z'))
                                   << QByteArray(48, 'Z') << QString(48, QLatin1Char('Z'));
    QTest::addRow("Latin-1 letter") << padded("A") << QString::fromUtf8("Montréal")
                                    << padded("Montr\xe9"
                                              "al")
                                    << QString::fromUtf8("Montréal");
}

void TestRomNameWindow::applyWritesNamePaddedWithBlanks()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    QFETCH(QString, reopened);

    auto rom = openImage(field);
    RomNameWindow window(rom.get(), nullptr);
    const QString loaded = nameEdit(window)->text();
    if (!typed.isNull())
        type(window, typed);
    const QString shown = nameEdit(window)->text();
    // The edit turns yellow only while its text differs from the name it loaded.
    QCOMPARE(nameEdit(window)->styleSheet(), shown == loaded ? plain : yellow);

    window.apply();
    // apply marks the Rom modified even when the name is unchanged.
    QVERIFY(rom->isModified());
    QCOMPARE(nameField(*rom), written);
    QCOMPARE(nameEdit(window)->text(), shown);
    // After apply the shown text becomes the new baseline, so the style returns to plain.
    QCOMPARE(nameEdit(window)->styleSheet(), plain);

    QVERIFY(rom->save());
    QCOMPARE(Rom(TestEnvironment::path(imageName)).romName, reopened);
}

void TestRomNameWindow::applyRunsThroughTheBaseSlot_data()
{
    QTest::addColumn<bool>("applyButton");

    QTest::addRow("Apply button") << true;
    QTest::addRow("signal connected by signature") << false;
}

void TestRomNameWindow::applyRunsThroughTheBaseSlot()
{
    QFETCH(bool, applyButton);

    auto rom = openImage(padded("NHL"));
    RomNameWindow window(rom.get(), nullptr);
    // qobject_cast succeeds only if the window's meta-object inherits DorlSubWindow; the compare
    // checks that the pointer is the window itself.
    DorlSubWindow *base = qobject_cast<DorlSubWindow *>(static_cast<QWidget *>(&window));
    QCOMPARE(base, &window);
    type(window, "NHL 95");

    if (applyButton) {
        window.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Apply)->click();
    } else {
        QPushButton button;
        // The string form looks up apply() by signature in the receiver's meta-object at run time;
        // the field written below shows the window's apply ran.
        QVERIFY(QObject::connect(&button, SIGNAL(clicked()), base, SLOT(apply())));
        button.click();
    }
    QCOMPARE(nameField(*rom), padded("NHL 95"));
    QVERIFY(rom->isModified());
}

DORL_TEST_MAIN(TestRomNameWindow)
#include "tst_romnamewindow.moc"
