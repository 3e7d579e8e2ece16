// Writes the fuzzer's seeds into a folder and prints the length of an input
// that fills every part of the image, the fuzzer's largest input.
#include "support/fuzzinput.h"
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
    for (const auto &[name, input] : fuzzSeeds())
        writeFile(folder.filePath(name), input);
    QTextStream(stdout) << fuzzInputSize() << '\n';
    return 0;
}
