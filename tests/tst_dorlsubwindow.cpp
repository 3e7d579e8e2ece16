/*
 * Checks, through a minimal subclass that records each call, that DorlSubWindow's apply and help
 * are virtual slots. A string-based connection made through a base pointer must run the subclass's
 * override. qobject_cast and inherits must recognise the class. Its meta-object must derive
 * directly from QWidget and declare just two methods of its own, apply() and then help().
 */
#include "support/testmain.h"
#include "windows/dorlsubwindow.h"

#include <QMetaMethod>
#include <QPushButton>
#include <QTest>

namespace {

// The least an editing window adds: its own Apply and Help.
class Window : public DorlSubWindow
{
    Q_OBJECT

public:
    Window() : DorlSubWindow(nullptr, nullptr) {}

    // Names of the overrides that ran, in call order; every test builds a fresh window, so the
    // list starts empty.
    QStringList calls;

public slots:
    void apply() override { calls << "apply"; }
    void help() override { calls << "help"; }
};

} // namespace

class TestDorlSubWindow : public QObject
{
    Q_OBJECT

private slots:
    void slotsConnectedBySignatureRunTheSubclass_data();
    void slotsConnectedBySignatureRunTheSubclass();
    void castsToTheBase();
    void baseDeclaresApplyThenHelp();
};

void TestDorlSubWindow::slotsConnectedBySignatureRunTheSubclass_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("call");

    // SLOT() gives the signature string with the method-type prefix that the string form of
    // connect() expects.
    QTest::addRow("apply") << QByteArray(SLOT(apply())) << "apply";
    QTest::addRow("help") << QByteArray(SLOT(help())) << "help";
}

void TestDorlSubWindow::slotsConnectedBySignatureRunTheSubclass()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, call);

    Window window;
    DorlSubWindow *base = &window;
    QPushButton button;
    // The old string syntax looks the slot up by name through the base pointer, so the click
    // reaching Window's list shows that the base slot dispatches to the override.
    QVERIFY(QObject::connect(&button, SIGNAL(clicked()), base, slot.constData()));
    button.click();
    // Exactly one entry: one click runs one slot and never the other.
    QCOMPARE(window.calls, QStringList{call});
}

void TestDorlSubWindow::castsToTheBase()
{
    Window window;
    QWidget plain;
    QCOMPARE(qobject_cast<DorlSubWindow *>(static_cast<QWidget *>(&window)), &window);
    QCOMPARE(qobject_cast<DorlSubWindow *>(&plain), nullptr);
    QVERIFY(window.inherits("DorlSubWindow"));
}

void TestDorlSubWindow::baseDeclaresApplyThenHelp()
{
    const QMetaObject &meta = DorlSubWindow::staticMetaObject;
    QCOMPARE(meta.superClass(), &QWidget::staticMetaObject);
    // methodOffset is where the class's own methods begin, so the difference counts only what
    // DorlSubWindow itself declares and excludes the overrides Window repeats under its own slots.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 2);
    QCOMPARE(meta.method(meta.methodOffset()).methodSignature(), QByteArray("apply()"));
    QCOMPARE(meta.method(meta.methodOffset() + 1).methodSignature(), QByteArray("help()"));
    QCOMPARE(meta.method(meta.methodOffset() + 1).methodType(), QMetaMethod::Slot);
}

DORL_TEST_MAIN(TestDorlSubWindow)
#include "tst_dorlsubwindow.moc"
