/*
 * Checks that while a ComboPopupDeferral lives for a root widget, restyling a combo box under that
 * root does not build its popup list, while a combo box elsewhere still builds one. It also checks
 * that after the deferral ends, the next style change builds the list, and that a combo box whose
 * list already exists gets exactly one style change.
 */
#include "support/stylechangecounter.h"
#include "support/testmain.h"
#include "windows/combopopupdeferral.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QTest>

#include <optional>

namespace {

bool hasPopupList(const QComboBox *box)
{
    // A direct QFrame child is taken as the sign that the popup list was built.
    return box->findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

const QString sheet = QStringLiteral("QComboBox{background:yellow}");

} // namespace

class TestComboPopupDeferral : public QObject
{
    Q_OBJECT

private slots:
    void sparesOnlyCombosInsideRootWhileItLives();
    void builtPopupListStillFollowsStyleChanges();
};

void TestComboPopupDeferral::sparesOnlyCombosInsideRootWhileItLives()
{
    QWidget root;
    QWidget elsewhere;
    auto *inside = new QComboBox(&root);
    auto *outside = new QComboBox(&elsewhere);
    // Held in an optional so that reset() can end the deferral partway through the test.
    std::optional<ComboPopupDeferral> deferral(std::in_place, &root);

    inside->setStyleSheet(sheet);
    outside->setStyleSheet(sheet);
    QVERIFY(!hasPopupList(inside));
    QVERIFY(hasPopupList(outside));

    deferral.reset();
    // After the reset, a plain StyleChange event should build the deferred list.
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(inside, &change);
    QVERIFY(hasPopupList(inside));
}

void TestComboPopupDeferral::builtPopupListStillFollowsStyleChanges()
{
    QWidget root;
    auto *box = new QComboBox(&root);
    // Calling view() builds the popup list before the deferral exists.
    box->view();
    StyleChangeCounter counter;
    box->installEventFilter(&counter);
    const ComboPopupDeferral deferral(&root);

    box->setStyleSheet(sheet);
    QCOMPARE(counter.count, 1);
}

DORL_TEST_MAIN(TestComboPopupDeferral)
#include "tst_combopopupdeferral.moc"
