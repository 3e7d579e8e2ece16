/*
 * Checks the four highlighting widgets (combo box, spin box, line edit and check box) through one
 * Probe shape that passes every value as text. Each widget keeps a reference value. Its style
 * sheet is "Class{}" while the shown value equals the reference, and "Class{background:yellow}"
 * while it differs. A commit makes the shown value the new reference. Most cases are lists of
 * Steps run in order, checking the style sheet and, if given, the shown value after each step.
 * Other tests check the meta-object class names and slots, the real painted pixels, and that an
 * unchanged style sheet is not set again.
 */
#include "support/stylechangecounter.h"
#include "support/testmain.h"
#include "widgets/dorlcheckbox.h"
#include "widgets/dorlcombobox.h"
#include "widgets/dorllineedit.h"
#include "widgets/dorlspinbox.h"

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QMetaMethod>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// One member of the widget family behind a common face, values as text: an
// item index, a number, the text itself, or unchecked / partial / checked.
struct Probe
{
    // The probe owns the widget. Every lambda below captures the raw pointer, so the lambdas work
    // only while this unique_ptr holds the widget.
    std::unique_ptr<QWidget> widget;
    // Sets the value that the shown value is compared with.
    std::function<void(const QString &)> setReference;
    // Makes the value now shown the new reference.
    std::function<void()> commit;
    std::function<void(const QString &)> setter; // the widget's own setter slot
    std::function<void(const QString &)> edit;   // Qt's setter, as a user's change
    // The value the widget shows now, in the same text form the steps use.
    std::function<QString()> shown;
};

Probe comboProbe()
{
    // Five items, so the valid indexes are 0 to 4. The cases with reference 5 and 9 depend on
    // this.
    auto *box = new DorlComboBox;
    box->addItems({"A", "B", "C", "D", "E"});
    Probe probe;
    probe.widget.reset(box);
    probe.setReference = [box](const QString &v) { box->setOriginalIndex(v.toInt()); };
    probe.commit = [box] { box->commitCurrentIndex(); };
    probe.setter = [box](const QString &v) { box->setCurrentIndex(v.toInt()); };
    probe.edit = [box](const QString &v) {
        // The static_cast selects QComboBox's own slot. DorlComboBox declares a setCurrentIndex of
        // its own, and this call goes around it.
        static_cast<QComboBox *>(box)->setCurrentIndex(v.toInt());
    };
    probe.shown = [box] { return QString::number(box->currentIndex()); };
    return probe;
}

Probe spinProbe()
{
    auto *box = new DorlSpinBox;
    // Range 1 to 99. The cases with references below and above the range depend on these bounds.
    box->setRange(1, 99);
    Probe probe;
    probe.widget.reset(box);
    probe.setReference = [box](const QString &v) { box->setOriginalValue(v.toInt()); };
    probe.commit = [box] { box->commitCurrentValue(); };
    probe.setter = [box](const QString &v) { box->setCurrentValue(v.toInt()); };
    probe.edit = [box](const QString &v) { box->setValue(v.toInt()); };
    probe.shown = [box] { return QString::number(box->value()); };
    return probe;
}

Probe lineProbe()
{
    auto *edit = new DorlLineEdit;
    // Six characters at most, so "Toronto" is cut to "Toront".
    edit->setMaxLength(6);
    Probe probe;
    probe.widget.reset(edit);
    probe.setReference = [edit](const QString &v) { edit->setOriginalValue(v); };
    probe.commit = [edit] { edit->commitCurrentValue(); };
    probe.setter = [edit](const QString &v) { edit->setCurrentValue(v); };
    probe.edit = [edit](const QString &v) { edit->setText(v); };
    probe.shown = [edit] { return edit->text(); };
    return probe;
}

// Listed in the order of Qt::CheckState: 0 unchecked, 1 partial, 2 checked. indexOf gives the enum
// value, and value() maps the state back to its text.
const QStringList checkStates = {"unchecked", "partial", "checked"};

Probe checkProbe()
{
    auto *box = new DorlCheckBox;
    box->setText("X");
    Probe probe;
    probe.widget.reset(box);
    // The reference is only checked or not. Any text other than "checked", including "partial",
    // sets it to unchecked.
    probe.setReference = [box](const QString &v) { box->setOriginalChecked(v == "checked"); };
    probe.commit = [box] { box->commitChecked(); };
    probe.setter = [box](const QString &v) { box->setChecked(v == "checked"); };
    probe.edit = [box](const QString &v) {
        box->setCheckState(Qt::CheckState(checkStates.indexOf(v)));
    };
    probe.shown = [box] { return checkStates.value(box->checkState()); };
    return probe;
}

// Any name other than the first three gives a check box probe.
Probe makeProbe(const QString &className)
{
    if (className == "DorlComboBox")
        return comboProbe();
    if (className == "DorlSpinBox")
        return spinProbe();
    if (className == "DorlLineEdit")
        return lineProbe();
    return checkProbe();
}

// None runs nothing, so a step can check the state just after construction.
enum class Action { None, SetReference, Commit, Setter, Edit };
// Unset means an empty style sheet. Plain is "Class{}", and Yellow is the highlighted sheet.
enum class Sheet { Unset, Plain, Yellow };

struct Step
{
    Action action;
    QString value; // ignored by None and Commit
    Sheet sheet;
    // A null string skips the check of the shown value. An empty but non-null string would still
    // be compared.
    QString shows = QString(); // not checked when null
};
using Steps = QList<Step>;

void run(Probe &probe, const Step &step)
{
    switch (step.action) {
    case Action::None:
        break;
    case Action::SetReference:
        probe.setReference(step.value);
        break;
    case Action::Commit:
        probe.commit();
        break;
    case Action::Setter:
        probe.setter(step.value);
        break;
    case Action::Edit:
        probe.edit(step.value);
        break;
    }
}

QString sheetText(const QString &className, Sheet sheet)
{
    // Yellow leaves the switch and reaches the final return, so every enum value returns a string.
    switch (sheet) {
    case Sheet::Unset:
        return QString();
    case Sheet::Plain:
        return className + "{}";
    case Sheet::Yellow:
        break;
    }
    return className + "{background:yellow}";
}

struct Member
{
    const char *className;
    // a and b must differ. Most cases switch between them to make the widget's value match or
    // differ from the reference.
    QString a, b; // two values the widget can show
    // The three value widgets start yellow. The check box starts with no style sheet at all.
    Sheet built;  // the style sheet before any reference
};

const QList<Member> family = {
    {"DorlComboBox", "1", "3", Sheet::Yellow},
    {"DorlSpinBox", "50", "51", Sheet::Yellow},
    {"DorlLineEdit", "Bruins", "Bruin", Sheet::Yellow},
    {"DorlCheckBox", "unchecked", "checked", Sheet::Unset},
};

// Share of clearly yellow pixels; Fusion paints some of them as a gradient.
double yellowShare(const QImage &image)
{
    // Hue from 50 to 70 is around yellow's 60 degrees. Saturation and value above 150 (of 255)
    // leave out pale or dark pixels, and grey pixels report hue -1. At 120 by 30, more than 1800
    // of the 3600 pixels must count for the share to pass 0.5.
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.hsvHue() >= 50 && c.hsvHue() <= 70 && c.hsvSaturation() > 150 && c.value() > 150)
                ++yellow;
        }
    }
    return double(yellow) / (image.width() * image.height());
}

} // namespace

// Registering Steps with the meta-type system lets a QList of Step be a QTest data column.
Q_DECLARE_METATYPE(Steps)

class TestHighlightWidgets : public QObject
{
    Q_OBJECT

private slots:
    void metaObjectNamesAndSlots_data();
    void metaObjectNamesAndSlots();
    void highlightRules_data();
    void highlightRules();
    void yellowIsPainted_data();
    void yellowIsPainted();
    void unchangedSheetIsNotSetAgain_data();
    void unchangedSheetIsNotSetAgain();
};

void TestHighlightWidgets::metaObjectNamesAndSlots_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("setter");
    QTest::addColumn<QByteArray>("highlight");

    QTest::addRow("combo box") << "DorlComboBox" << QByteArray("setCurrentIndex(int)")
                               << QByteArray("doHighlight(int)");
    QTest::addRow("spin box") << "DorlSpinBox" << QByteArray("setCurrentValue(int)")
                              << QByteArray("doHighlight(int)");
    QTest::addRow("line edit") << "DorlLineEdit" << QByteArray("setCurrentValue(QString)")
                               << QByteArray("doHighlight(QString)");
    QTest::addRow("check box") << "DorlCheckBox" << QByteArray("setChecked(bool)")
                               << QByteArray("doHighlight(int)");
}

// The style sheets' type selectors and connections by signature rely on these.
void TestHighlightWidgets::metaObjectNamesAndSlots()
{
    QFETCH(QString, className);
    QFETCH(QByteArray, setter);
    QFETCH(QByteArray, highlight);

    const Probe probe = makeProbe(className);
    const QMetaObject *meta = probe.widget->metaObject();
    QCOMPARE(QString(meta->className()), className);
    // methodOffset is the index of the first method the class declares itself. So the widget must
    // add exactly two methods to those it inherits: the setter, then doHighlight.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 2);
    const QMetaMethod slot0 = meta->method(meta->methodOffset());
    const QMetaMethod slot1 = meta->method(meta->methodOffset() + 1);
    QCOMPARE(slot0.methodSignature(), setter);
    QCOMPARE(slot1.methodSignature(), highlight);
    QCOMPARE(slot0.methodType(), QMetaMethod::Slot);
    QCOMPARE(slot1.methodType(), QMetaMethod::Slot);
    // Only the setter's access is checked.
    QCOMPARE(slot0.access(), QMetaMethod::Public);
}

void TestHighlightWidgets::highlightRules_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<Steps>("steps");

    for (const Member &m : family) {
        const char *name = m.className;
        // Without a reference, no edit or setter call changes the style sheet from its built
        // state.
        QTest::addRow("%s: no reference, no change of style", name)
            << name
            << Steps{
                   {Action::None, "", m.built},    {Action::Edit, m.b, m.built},
                   {Action::Setter, m.a, m.built}, {Action::Setter, m.a, m.built},
                   {Action::Edit, m.a, m.built},
               };
        // Setting a reference equal to the value already shown turns the sheet plain.
        QTest::addRow("%s: reference already shown", name)
            << name
            << Steps{
                   {Action::Setter, m.a, m.built},
                   {Action::SetReference, m.a, Sheet::Plain, m.a},
               };
        QTest::addRow("%s: yellow while different", name)
            << name
            << Steps{
                   {Action::SetReference, m.a, Sheet::Plain, m.a},
                   {Action::Edit, m.b, Sheet::Yellow},
                   {Action::Edit, m.a, Sheet::Plain},
                   {Action::Setter, m.b, Sheet::Yellow, m.b},
                   {Action::Setter, m.a, Sheet::Plain, m.a},
               };
        // Calling the setter with the value already shown changes neither the sheet nor its
        // colour.
        QTest::addRow("%s: setter without change of value", name)
            << name
            << Steps{
                   {Action::SetReference, m.a, Sheet::Plain},
                   {Action::Setter, m.a, Sheet::Plain},
                   {Action::Edit, m.b, Sheet::Yellow},
                   {Action::Setter, m.b, Sheet::Yellow},
               };
        // A new reference equal to the edited value makes it plain. Going back to a then shows
        // yellow, because a is no longer the reference.
        QTest::addRow("%s: new reference over an edit", name)
            << name
            << Steps{
                   {Action::SetReference, m.a, Sheet::Plain},
                   {Action::Edit, m.b, Sheet::Yellow},
                   {Action::SetReference, m.b, Sheet::Plain},
                   {Action::Edit, m.a, Sheet::Yellow},
               };
        // After commit, b is the reference, so a shows yellow and b shows plain.
        QTest::addRow("%s: commit", name)
            << name
            << Steps{
                   {Action::SetReference, m.a, Sheet::Plain}, {Action::Edit, m.b, Sheet::Yellow},
                   {Action::Commit, "", Sheet::Plain, m.b},   {Action::Edit, m.a, Sheet::Yellow},
                   {Action::Edit, m.b, Sheet::Plain},
               };
        // Commit works with no earlier reference too: the value shown becomes the reference.
        QTest::addRow("%s: commit before any reference", name)
            << name
            << Steps{
                   {Action::Edit, m.b, m.built},
                   {Action::Commit, "", Sheet::Plain, m.b},
                   {Action::Edit, m.a, Sheet::Yellow},
               };
    }

    // The spin box shows the clamped 1, but the reference stays 0. So even showing 1 again is
    // yellow until a commit makes 1 the reference.
    QTest::addRow("spin box: reference below its range")
        << "DorlSpinBox"
        << Steps{
               {Action::SetReference, "0", Sheet::Plain, "1"},
               {Action::Edit, "2", Sheet::Yellow},
               {Action::Edit, "1", Sheet::Yellow},
               {Action::Commit, "", Sheet::Plain, "1"},
               {Action::Edit, "2", Sheet::Yellow},
           };
    QTest::addRow("spin box: reference above its range")
        << "DorlSpinBox"
        << Steps{
               {Action::SetReference, "150", Sheet::Plain, "99"},
               {Action::Edit, "98", Sheet::Yellow},
               {Action::Edit, "99", Sheet::Yellow},
               {Action::Commit, "", Sheet::Plain, "99"},
           };
    // The setter judges the value asked for, not the bound Qt shows instead.
    QTest::addRow("spin box: setter beyond its range")
        << "DorlSpinBox"
        << Steps{
               {Action::SetReference, "99", Sheet::Plain},
               {Action::Setter, "150", Sheet::Yellow, "99"},
               {Action::Setter, "99", Sheet::Plain},
           };
    // A reference of -1 leaves the combo box with no selection, and the sheet is plain.
    QTest::addRow("combo box: reference -1")
        << "DorlComboBox"
        << Steps{
               {Action::SetReference, "-1", Sheet::Plain, "-1"},
               {Action::Edit, "0", Sheet::Yellow},
               {Action::Commit, "", Sheet::Plain, "0"},
           };
    // A reference past the last item shows no selection (-1) and still starts plain. Only after a
    // commit does a valid index become the reference.
    for (const char *index : {"5", "9"}) {
        QTest::addRow("combo box: reference %s of 5 items", index)
            << "DorlComboBox"
            << Steps{
                   {Action::SetReference, index, Sheet::Plain, "-1"},
                   {Action::Edit, "4", Sheet::Yellow},
                   {Action::Commit, "", Sheet::Plain, "4"},
                   {Action::Edit, "0", Sheet::Yellow},
               };
    }
    // The line edit shows "Toront", but the reference keeps all seven characters. So "Toront"
    // stays yellow until commit.
    QTest::addRow("line edit: reference longer than its maximum")
        << "DorlLineEdit"
        << Steps{
               {Action::SetReference, "Toronto", Sheet::Plain, "Toront"},
               {Action::Edit, "Toron", Sheet::Yellow},
               {Action::Edit, "Toront", Sheet::Yellow},
               {Action::Commit, "", Sheet::Plain, "Toront"},
           };
    // Text is compared exactly, with no case folding or trimming of blanks.
    QTest::addRow("line edit: case and blanks count")
        << "DorlLineEdit"
        << Steps{
               {Action::SetReference, "Bos", Sheet::Plain}, {Action::Edit, "bos", Sheet::Yellow},
               {Action::Edit, "Bos ", Sheet::Yellow},       {Action::Edit, " Bos", Sheet::Yellow},
               {Action::Edit, "Bos", Sheet::Plain},
           };
    // Partial is compared as checked. Against an unchecked reference it is yellow, against a
    // checked one it is plain. Committing while partial stores checked, as the yellow on unchecked
    // afterwards shows.
    QTest::addRow("check box: partial counts as checked")
        << "DorlCheckBox"
        << Steps{
               {Action::SetReference, "unchecked", Sheet::Plain},
               {Action::Edit, "partial", Sheet::Yellow},
               {Action::Edit, "checked", Sheet::Yellow},
               {Action::Edit, "partial", Sheet::Yellow},
               {Action::Edit, "unchecked", Sheet::Plain},
               {Action::SetReference, "checked", Sheet::Plain},
               {Action::Edit, "partial", Sheet::Plain},
               {Action::Commit, "", Sheet::Plain},
               {Action::Edit, "unchecked", Sheet::Yellow},
           };
}

void TestHighlightWidgets::highlightRules()
{
    QFETCH(QString, className);
    QFETCH(Steps, steps);

    Probe probe = makeProbe(className);
    for (int i = 0; i < steps.size(); ++i) {
        const Step &step = steps.at(i);
        run(probe, step);
        // Putting the step index in front of both sides makes a failed comparison report which
        // step broke.
        const QString prefix = QStringLiteral("step %1: ").arg(i);
        QCOMPARE(prefix + probe.widget->styleSheet(), prefix + sheetText(className, step.sheet));
        if (!step.shows.isNull())
            QCOMPARE(prefix + probe.shown(), prefix + step.shows);
    }
}

void TestHighlightWidgets::yellowIsPainted_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("other");

    for (const Member &m : family)
        QTest::addRow("%s", m.className) << m.className << m.a << m.b;
}

void TestHighlightWidgets::yellowIsPainted()
{
    QFETCH(QString, className);
    QFETCH(QString, reference);
    QFETCH(QString, other);

    Probe probe = makeProbe(className);
    // A fixed size gives the grabbed image enough pixels for the yellow share to mean something.
    probe.widget->resize(120, 30);
    probe.setReference(reference);
    probe.edit(other);
    QVERIFY(yellowShare(probe.widget->grab().toImage()) > 0.5);
    probe.edit(reference);
    // Exactly zero: with the values equal, no pixel may pass the yellow test.
    QCOMPARE(yellowShare(probe.widget->grab().toImage()), 0.0);
}

void TestHighlightWidgets::unchangedSheetIsNotSetAgain_data()
{
    // Same rows as the painting test: each widget with its two values.
    yellowIsPainted_data();
}

// Tables of these widgets re-test their values often; restyling each time
// would make them several times slower to build.
void TestHighlightWidgets::unchangedSheetIsNotSetAgain()
{
    QFETCH(QString, className);
    QFETCH(QString, reference);
    QFETCH(QString, other);

    Probe probe = makeProbe(className);
    probe.widget->ensurePolished(); // as in a shown window
    // The reference is set before the counter is installed, so the first plain sheet is not
    // counted.
    probe.setReference(reference);
    StyleChangeCounter counter;
    probe.widget->installEventFilter(&counter);
    // Setting the shown value again, committing it, and setting the same reference again all leave
    // the sheet as it is. None of them may cause a counted event.
    probe.setter(reference);
    probe.commit();
    probe.setReference(reference);
    QCOMPARE(counter.count, 0);
    probe.edit(other);
    // A real edit to a different value must restyle the widget. This shows the counter sees style
    // changes at all.
    QVERIFY(counter.count > 0);
    counter.count = 0;
    // The widget is already yellow, so a second differing value must not set the sheet again.
    probe.setter(other);
    QCOMPARE(counter.count, 0);
}

DORL_TEST_MAIN(TestHighlightWidgets)
#include "tst_highlightwidgets.moc"
