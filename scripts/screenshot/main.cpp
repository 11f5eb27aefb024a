// Saves a picture of the window, for the README and for the tests of a dense
// screen and of the zoom: as it opens, or on another view reached by the clicks a
// user makes, at the screen's usual ratio or at a device pixel ratio of its own, at
// the window's own size or zoomed:
//   build/screenshot docs/finestra.png
//   build/screenshot docs/finestra@2x.png 2
//   build/screenshot card.png 1 card
//   build/screenshot docs/finestra-200.png 1 table 200
// The views: table (as it opens), hint (the table with its hint showing), card (the
// card of iron), legend (that card with its legend showing), titles, article (the first article), marks (the
// table after three searches by name) and keyboard (the table with the keyboard on a cell).
#include "window/application.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryFile>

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

QWidget *named(const MainWindow &window, const QString &name)
{
    if (auto *found = window.findChild<QWidget *>(name))
        return found;
    qFatal("no %s", qPrintable(name));
}

// A press and a release of the key, to whatever has the focus.
void typeKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }
}

bool bringUp(MainWindow &window, const QString &view)
{
    if (view == QLatin1String("card") || view == QLatin1String("legend")) {
        clickOn(named(window, QStringLiteral("cell26")));
        if (view == QLatin1String("legend"))
            clickOn(named(window, QStringLiteral("legendButton")));
    } else if (view == QLatin1String("hint")) {
        clickOn(named(window, QStringLiteral("hintButton")));
    } else if (view == QLatin1String("titles") || view == QLatin1String("article")) {
        clickOn(named(window, QStringLiteral("textsButton")));
        if (view == QLatin1String("article"))
            clickOn(named(window, QStringLiteral("title0")));
    } else if (view == QLatin1String("marks")) {
        auto *valueBox = qobject_cast<QLineEdit *>(named(window, QStringLiteral("valueBox")));
        for (const QString &name :
            {QStringLiteral("ferro"), QStringLiteral("idrogeno"), QStringLiteral("uranio")}) {
            valueBox->setText(name);
            clickOn(named(window, QStringLiteral("searchButton")));
        }
    } else if (view == QLatin1String("keyboard")) {
        named(window, QStringLiteral("valueBox"))->setFocus();
        typeKey(Qt::Key_Backtab, Qt::ShiftModifier);
        for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
            typeKey(key);
    } else if (view != QLatin1String("table")) {
        return false;
    }
    QApplication::processEvents();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 5) {
        qWarning("usage: screenshot FILE.png [RATIO [table|hint|card|legend|titles|article|marks|keyboard "
                 "[ZOOM]]]");
        return 2;
    }
    // The offscreen platform's one screen is 800 by 600 pixels, where the window
    // fits up to 150 %: the zoomed window is drawn on a screen that holds every step.
    const int zoom = argc == 5 ? QByteArray(argv[4]).toInt() : 100;
    QTemporaryFile largeScreen;
    if (zoom != 100 && largeScreen.open()) {
        largeScreen.write(
            R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 8000, "height": 8000}]})");
        largeScreen.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + largeScreen.fileName().toLocal8Bit());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt reads the ratio once, as the application starts.
    if (argc >= 3)
        qputenv("QT_SCALE_FACTOR", argv[2]);
    QApplication app(argc, argv);
    setUpApplication();
    MainWindow window;
    if (zoom != 100)
        window.zoomTo(zoom);
    if (window.zoom() != zoom) {
        qWarning("no zoom of %s", argv[4]);
        return 2;
    }
    window.show();
    QApplication::processEvents();
    if (!bringUp(window, argc >= 4 ? QString::fromLatin1(argv[3]) : QStringLiteral("table"))) {
        qWarning("no view named %s", argv[3]);
        return 2;
    }
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
