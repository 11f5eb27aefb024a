// Saves a picture of the window as it opens, for the README:
//   build/screenshot docs/finestra.png
#include "window/appearance.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication();
    if (argc != 2) {
        qWarning("usage: screenshot FILE.png");
        return 2;
    }
    Form1 form;
    form.show();
    QApplication::processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
