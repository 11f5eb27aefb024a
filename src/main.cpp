#include "window/appearance.h"
#include "window/form1.h"

#include <QApplication>

int main(int, char *argv[])
{
    // The program takes no command line: Qt sees only the program's name.
    static int argumentCount = 1;
    QApplication app(argumentCount, argv);
    prepareApplication();
    Form1 form;
    form.show();
    return app.exec();
}
