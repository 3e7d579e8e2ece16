// Writes the fuzzer's seed images into a folder.
#include "support/fuzzseeds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: make_fuzz_seeds OUTPUT-FOLDER\n";
        return 2;
    }
    const QDir folder(args.at(1));
    for (const auto &[name, image] : fuzzSeeds()) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size()) {
            QTextStream(stderr) << "cannot write " << file.fileName() << "\n";
            return 1;
        }
    }
    return 0;
}
