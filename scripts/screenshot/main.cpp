// Saves a picture of the window, for the README and for the tests of a dense
// screen: as it opens, or on another view reached by the clicks a user makes, at
// the screen's usual ratio or at a device pixel ratio of its own:
//   build/screenshot docs/finestra.png
//   build/screenshot docs/finestra@2x.png 2
//   build/screenshot scheda.png 1 elemento
// The views are named by their frames: sistema (the table, as it opens), elemento
// (the card of iron), testi (the titles) and articoli (the first article).
#include "window/appearance.h"
#include "window/form1.h"
#include "window/label.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// A press and a release of the left button in the middle of a control.
void clickOn(QWidget *control)
{
    const QPointF middle = QRectF(control->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, middle, control->mapToGlobal(middle), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(control, &event);
    }
}

QWidget *member(const Form1 &form, const char *array, int index)
{
    for (ui::Label *label : form.findChildren<ui::Label *>(QString::fromLatin1(array)))
        if (label->index() == index)
            return label;
    qFatal("no %s(%d)", array, index);
}

bool bringUp(Form1 &form, const QString &view)
{
    if (view == QLatin1String("elemento")) {
        clickOn(member(form, "Label1", 26));
    } else if (view == QLatin1String("testi") || view == QLatin1String("articoli")) {
        clickOn(form.findChild<QWidget *>(QStringLiteral("bottonetesti")));
        if (view == QLatin1String("articoli"))
            clickOn(member(form, "Label4", 0));
    } else if (view != QLatin1String("sistema")) {
        return false;
    }
    QApplication::processEvents();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 4) {
        qWarning("usage: screenshot FILE.png [RATIO [sistema|elemento|testi|articoli]]");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads the ratio once, as the application starts.
    if (argc >= 3)
        qputenv("QT_SCALE_FACTOR", argv[2]);
    QApplication app(argc, argv);
    prepareApplication();
    Form1 form;
    form.show();
    QApplication::processEvents();
    if (!bringUp(form, argc == 4 ? QString::fromLatin1(argv[3]) : QStringLiteral("sistema"))) {
        qWarning("no view named %s", argv[3]);
        return 2;
    }
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
