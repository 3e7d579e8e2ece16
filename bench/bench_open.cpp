// Opening the 28-team demo image until all six editing windows are shown,
// beside starting an empty main window. Run by hand, offscreen.
#include "app/mainwindow.h"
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

private:
    QString demoPath;
};

void BenchOpen::initTestCase()
{
    TestEnvironment::clearSettings();
    demoPath = RomBuilder::demo().writeTo(TestEnvironment::path(QStringLiteral("demo.bin")));
    // Trace lines would dominate the figure.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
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
        MainWindow window;
        window.show();
        window.openFile(demoPath, false);
        QApplication::processEvents();
    }
}

DORL_TEST_MAIN(BenchOpen)
#include "bench_open.moc"
