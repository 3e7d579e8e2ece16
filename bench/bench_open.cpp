// Opening an image until all six editing windows are shown, beside starting
// an empty main window: the 28-team demo image, and each hostile shape at
// 4 MiB. Run by hand, offscreen.
#include "app/mainwindow.h"
#include "model/rommessage.h"
#include "support/hostileimages.h"
#include "support/imagefiles.h"
#include "support/modalanswerer.h"
#include "support/rombuilder.h"
#include "support/testmain.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTest>

class BenchOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyMainWindow();
    void openDemoImage();
    void openHostileImage_data();
    void openHostileImage();

private:
    QString demoPath;
};

namespace {

// The hostile images are inconsistent; their warning would wait for a click.
void ignoreBox(QMessageBox::Icon, const QString &, const QString &) {}

void openAndShow(const QString &path)
{
    MainWindow window;
    window.show();
    window.openFile(path, false);
    QApplication::processEvents();
}

} // namespace

void BenchOpen::initTestCase()
{
    TestEnvironment::clearSettings();
    demoPath = RomBuilder::demo().writeTo(TestEnvironment::path(QStringLiteral("demo.bin")));
    // Trace lines would dominate the figure.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    setRomMessageHandler(ignoreBox);
}

void BenchOpen::emptyMainWindow()
{
    QBENCHMARK {
        MainWindow window;
        window.show();
        QApplication::processEvents();
    }
}

void BenchOpen::openDemoImage()
{
    QBENCHMARK {
        openAndShow(demoPath);
    }
}

void BenchOpen::openHostileImage_data()
{
    QTest::addColumn<QString>("shape");
    for (const QString &shape : hostileShapes())
        QTest::addRow("%s", qPrintable(shape)) << shape;
}

// Once each: a slow shape would otherwise be opened again and again. The
// windows' own warnings about the image are closed as soon as they show,
// within the answerer's 10 ms poll.
void BenchOpen::openHostileImage()
{
    QFETCH(QString, shape);
    const QString path = writeFile(TestEnvironment::path(shape + QStringLiteral(".bin")),
                                   hostileImage(shape, 4 << 20));
    ModalAnswerer answerer;
    QBENCHMARK_ONCE
    {
        openAndShow(path);
    }
    qInfo() << "boxes closed:" << answerer.boxes().size();
}

DORL_TEST_MAIN(BenchOpen)
#include "bench_open.moc"
