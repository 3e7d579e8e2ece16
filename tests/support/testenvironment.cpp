/*
 * Gives the test process a temporary root holding "config" and "work" folders. It points
 * XDG_CONFIG_HOME at the first and makes the second the current folder. workDir and path read a
 * file-scope copy, so they only hold a path once a TestEnvironment has been built.
 */
#include "support/testenvironment.h"

#include <QDir>
#include <QSettings>

namespace {
QString currentWorkDir;
}

TestEnvironment::TestEnvironment() : previousDir(QDir::currentPath())
{
    const QDir rootDir(root.path());
    if (!root.isValid() || !rootDir.mkpath(QStringLiteral("config"))
        || !rootDir.mkpath(QStringLiteral("work")))
        qFatal("cannot create a temporary folder for the test");
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    currentWorkDir = root.filePath(QStringLiteral("work"));
    if (!QDir::setCurrent(currentWorkDir))
        qFatal("cannot enter the test's working folder");
}

TestEnvironment::~TestEnvironment()
{
    // The destructor body runs before root is destroyed, so the process leaves the temporary tree
    // before that tree is removed.
    QDir::setCurrent(previousDir);
}

QString TestEnvironment::workDir()
{
    return currentWorkDir;
}

QString TestEnvironment::path(const QString &name)
{
    return QDir(currentWorkDir).filePath(name);
}

void TestEnvironment::clearSettings()
{
    QSettings(QStringLiteral("Velmorlab"), QStringLiteral("DORL")).clear();
}
