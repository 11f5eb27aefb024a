// Saves a picture of the window as it opens, for the README, at the screen's usual
// ratio or at a device pixel ratio of its own (2 for a high-density screen):
//   build/screenshot docs/finestra.png
//   build/screenshot docs/finestra@2x.png 2
#include "window/appearance.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3) {
        qWarning("usage: screenshot FILE.png [RATIO]");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads the ratio once, as the application starts.
    if (argc == 3)
        qputenv("QT_SCALE_FACTOR", argv[2]);
    QApplication app(argc, argv);
    prepareApplication();
    Form1 form;
    form.show();
    QApplication::processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
