#include "app/mainwindow.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    // arguments() holds what is left once Qt has taken its own options out,
    // decoded in the system's encoding, so non-ASCII paths open.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        window.openFile(arguments.at(1), true);
    return app.exec();
}
