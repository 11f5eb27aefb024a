// The bare reference window, started as the program starts.
#include "barewindow.h"

#include "toolkit/appearance.h"

#include <QApplication>

int main(int, char *argv[])
{
    static int argumentCount = 1;
    QApplication app(argumentCount, argv);
    prepareApplication();
    BareWindow window;
    window.show();
    return app.exec();
}
