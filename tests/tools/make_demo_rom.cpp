// Writes the synthetic 28-team demo image, so DORL can be tried without a
// cartridge image of one's own.
#include "support/rombuilder.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: make_demo_rom OUTPUT.bin\n";
        return 2;
    }
    RomBuilder::demo().writeTo(args.at(1));
    return 0;
}
