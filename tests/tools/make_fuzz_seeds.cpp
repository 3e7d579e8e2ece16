// Writes the fuzzer's seed images into a folder.
#include "support/fuzzseeds.h"
#include "support/imagefiles.h"

#include <QCoreApplication>
#include <QDir>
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
    for (const auto &[name, image] : fuzzSeeds())
        writeFile(folder.filePath(name), image);
    return 0;
}
