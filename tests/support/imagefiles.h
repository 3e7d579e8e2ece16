#ifndef DORL_TESTS_IMAGEFILES_H
#define DORL_TESTS_IMAGEFILES_H

#include <QByteArray>
#include <QString>

class Rom;

// The files that tests write and read back. A write or read that fails ends
// the test process, so a broken set-up can never pass for a result.

// Writes bytes to path and returns path.
QString writeFile(const QString &path, const QByteArray &bytes);
// The bytes of the file at path; a file that does not exist reads as empty,
// so a test can check what a step should not have written.
QByteArray readFile(const QString &path);
// The image as the Rom holds it now, read back through a save as name in the
// working folder.
QByteArray imageOf(Rom &rom, const QString &name);

#endif
