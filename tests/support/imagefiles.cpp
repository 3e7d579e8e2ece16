/*
 * Reads and writes test files through QFile. Any failure ends the process with qFatal, except a
 * missing file on read, which reads as empty. imageOf saves a Rom into the test folder and reads
 * the file back.
 */
#include "support/imagefiles.h"

#include "model/rom.h"
#include "support/testenvironment.h"
#include "support/tracecapture.h"

#include <QFile>

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s: %s", qPrintable(path), qPrintable(file.errorString()));
    const QByteArray bytes = file.readAll();
    // A read that returns fewer bytes than the file holds counts as a failure rather than as a
    // short image.
    if (bytes.size() != file.size())
        qFatal("cannot read all of %s", qPrintable(path));
    return bytes;
}

QByteArray imageOf(Rom &rom, const QString &name)
{
    const QString path = TestEnvironment::path(name);
    TraceCapture quiet;
    if (!rom.saveAs(path))
        qFatal("cannot save the test image %s: %s", qPrintable(path),
               qPrintable(rom.errorString()));
    return readFile(path);
}
