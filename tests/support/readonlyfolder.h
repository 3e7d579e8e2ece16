#ifndef DORL_TESTS_READONLYFOLDER_H
#define DORL_TESTS_READONLYFOLDER_H

#include <QFileDevice>
#include <QString>

// While it lives, nothing can be created in the folder, even by a test that
// runs as root: the folder loses its write bits, and the process sets aside
// the capability that lets root pass over them.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

private:
    QString path;
    QFileDevice::Permissions previous;
    bool overrideWasEffective;
};

#endif
