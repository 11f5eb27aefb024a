// The bare reference window, started as the program starts.
#include "barewindow.h"

#include "window/application.h"

#include <QApplication>

int main(int, char *argv[])
{
    static int argumentCount = 1;
    QApplication app(argumentCount, argv);
    setUpApplication();
    BareWindow window;
    window.show();
    return app.exec();
}
