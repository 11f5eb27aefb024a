#include "toolkit/appearance.h"
#include "window/mainwindow.h"

#include <QApplication>

int main(int, char *argv[])
{
    // The program takes no command line: Qt sees only the program's name.
    static int argumentCount = 1;
    QApplication app(argumentCount, argv);
    prepareApplication();
    MainWindow window;
    window.show();
    return app.exec();
}
