#ifndef DORL_TESTS_TESTMAIN_H
#define DORL_TESTS_TESTMAIN_H

#include "support/testenvironment.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, with settings and working folder isolated first and the
// Qt file dialogs forced so the modal-box helper can drive them.
#define DORL_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TestEnvironment environment;                                                               \
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);                               \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

#endif
