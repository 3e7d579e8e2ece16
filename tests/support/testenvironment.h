#ifndef DORL_TESTS_TESTENVIRONMENT_H
#define DORL_TESTS_TESTENVIRONMENT_H

#include <QString>
#include <QTemporaryDir>

// Gives a test process its own settings folder and working folder, so no
// test touches the user's settings or a PlayerCardsDefault.txt lying around.
// Create it in main() before the application object.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    // The process's working folder: a fresh temporary folder.
    static QString workDir();
    // A path inside the working folder.
    static QString path(const QString &name);
    // Empties the settings of organisation "Velmorlab", application "DORL".
    static void clearSettings();

private:
    QTemporaryDir root;
    QString previousDir;
};

#endif
