#include "support/testenvironment.h"

#include <QDir>
#include <QSettings>

namespace {
QString currentWorkDir;
}

TestEnvironment::TestEnvironment()
    : previousDir(QDir::currentPath())
{
    if (!root.isValid())
        qFatal("cannot create a temporary folder for the test");
    QDir(root.path()).mkpath(QStringLiteral("config"));
    QDir(root.path()).mkpath(QStringLiteral("work"));
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    currentWorkDir = root.filePath(QStringLiteral("work"));
    QDir::setCurrent(currentWorkDir);
}

TestEnvironment::~TestEnvironment()
{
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
