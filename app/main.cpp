#include "app/mainwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    // arguments() holds what is left once Qt has taken its own options out,
    // decoded in the system's encoding, so non-ASCII paths open. The path is
    // kept by its absolute form: in the recent list and as the default
    // directory a relative one would name another file once the program
    // starts from another folder.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        window.openFile(QFileInfo(arguments.at(1)).absoluteFilePath(), true);
    return app.exec();
}
