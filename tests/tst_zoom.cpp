// The zoom: Ctrl++ (with Shift, as a keyboard whose "+" takes it sends it, or as
// Ctrl+=, or on the keypad), Ctrl+- and Ctrl+0, whatever has the focus on each view,
// and Ctrl with the wheel over any control; the steps, the screen's limit and the
// window's place; what a screen reader hears; every control where the window drawn
// at twice the density has it, and the same pixels where fonts allow; and at 100 %
// the window as it was before any zoom.
//
// The offscreen platform runs here with two screens: a large one that holds every
// step, where windows open, and beside it one of the platform's usual 800 by 600
// pixels, where the window fits up to 150 %.

#include "child_processes.h"
#include "harness.h"

#include "toolkit/focuswheelcombobox.h"
#include "toolkit/labelbutton.h"
#include "toolkit/readonlytextedit.h"

#include <QAccessible>

namespace {

// The window's size at each step, written out here rather than taken from the program.
const QList<std::pair<int, QSize>> sizes {{100, {320, 334}}, {125, {400, 418}}, {150, {480, 501}},
    {200, {640, 668}}, {250, {800, 835}}, {300, {960, 1002}}, {400, {1280, 1336}}};

QSize sizeAt(int percent)
{
    for (const auto &[step, size] : sizes)
        if (step == percent)
            return size;
    return {};
}

QScreen *smallScreen()
{
    return QGuiApplication::screens().value(1);
}

// What a screen reader was last told of the zoom.
QString toldOfTheZoom(QWidget *window)
{
    QWidget *announcer = control(window, "windowAnnouncer");
    return QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name);
}

// The keys as a keyboard sends them, Ctrl (and Shift) pressed first, through the window.
struct ZoomKey {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int change; // +1 a step up, -1 a step down, 0 back to 100 %
};

const std::array<ZoomKey, 7> zoomKeys = {{
    {"Ctrl+Shift++", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, +1},
    {"Ctrl++", Qt::Key_Plus, Qt::ControlModifier, +1},
    {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, +1},
    {"Ctrl and the keypad's +", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, +1},
    {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier, -1},
    {"Ctrl and the keypad's -", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, -1},
    {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, 0},
}};

void press(QWidget *window, const ZoomKey &key)
{
    QTest::keyClick(window->windowHandle(), key.key, key.modifiers);
}

const ZoomKey &keyNamed(const char *name)
{
    return *std::find_if(
        zoomKeys.begin(), zoomKeys.end(), [&](const ZoomKey &key) { return qstrcmp(key.name, name) == 0; });
}

// A wheel turned with the modifiers over a point of the window, by that many eighths
// of a degree, to the control there, as Qt delivers it from the platform.
void turnWheel(QWidget *window, QPoint inWindow, int eighths, Qt::KeyboardModifiers modifiers)
{
    QWidget *under = window->childAt(inWindow);
    if (!under)
        under = window;
    const QPointF local = under->mapFrom(window, QPointF(inWindow));
    QWheelEvent wheel(local, window->mapToGlobal(QPointF(inWindow)), QPoint(), QPoint(0, eighths),
        Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(under, &wheel);
}

// What the user sees of the controls a key could type into or a wheel could scroll.
QStringList contents(const QWidget *window)
{
    return {control<QLineEdit>(window, "valueBox")->text(),
        control<FocusWheelComboBox>(window, "propertyList")->text(),
        control<FocusWheelComboBox>(window, "comparisonList")->text(), articleText(window),
        QString::number(control<ReadOnlyTextEdit>(window, "articleBox")->verticalScrollBar()->value())};
}

// Every control the window shows, and Qt's parts of it, with its place in the window
// in device pixels at a device pixel ratio: the window's own, or the one given.
QStringList placesOfEverything(const QWidget *window, int ratio)
{
    QStringList places;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isWindow() || !widget->isVisibleTo(window))
            continue;
        const QRect place = placeInWindow(widget);
        places << QStringLiteral("%1 (%2) %3,%4 %5x%6")
                      .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()))
                      .arg(place.x() * ratio)
                      .arg(place.y() * ratio)
                      .arg(place.width() * ratio)
                      .arg(place.height() * ratio);
    }
    return places;
}

} // namespace

class tst_Zoom : public QObject {
    Q_OBJECT
private slots:
    void keysZoomWhateverHasTheFocus_data();
    void keysZoomWhateverHasTheFocus();
    void stepsUpAndDown();
    void largestStepThatFitsTheScreen();
    void keepsItsPlace_data();
    void keepsItsPlace();
    void wheelWithCtrlZooms_data();
    void wheelWithCtrlZooms();
    void fineWheelZoomsOncePerNotch();
    void wheelWithoutCtrlStillScrolls();
    void screenReaderHearsTheZoom();
    void everythingWhereTwiceTheDensityHasIt_data();
    void everythingWhereTwiceTheDensityHasIt();
    void keyboardFrameGrowsWithTheZoom_data();
    void keyboardFrameGrowsWithTheZoom();
    void sameWindowBackAtFullSize_data();
    void sameWindowBackAtFullSize();
    void samePixelsAsTwiceTheDensity_data();
    void samePixelsAsTwiceTheDensity();

private:
    QTemporaryDir directory;
};

void tst_Zoom::keysZoomWhateverHasTheFocus_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("key");
    // Where the focus can be on each view: the value box, the two lists and a button
    // of the search, a cell, a title, the article's box, the card's buttons.
    const QList<std::pair<QString, QStringList>> places {
        {"table", {"valueBox", "propertyList", "comparisonList", "searchButton", "cell26", "textsButton"}},
        {"card", {"previousButton", "nextButton", "legendButton", "backButton"}},
        {"titles", {"title0", "title3", "hintButton"}},
        {"article", {"articleBox", "backButton"}},
    };
    for (const auto &[view, focuses] : places)
        for (const QString &focus : focuses)
            for (const ZoomKey &key : zoomKeys)
                QTest::addRow("%s, %s, %s", qPrintable(view), qPrintable(focus), key.name)
                    << view << focus << QString::fromLatin1(key.name);
}

// Each key from 150 %, where a step either way is there to take; the key types nothing
// and scrolls nothing, and the focus stays where it was.
void tst_Zoom::keysZoomWhateverHasTheFocus()
{
    QFETCH(QString, view);
    QFETCH(QString, focus);
    QFETCH(QString, key);
    auto window = openWindow();
    openView(window.get(), view);
    // The comparison list shows for a numeric property only. Once the property list's
    // drop-down has closed, a desktop makes the window active again, and the offscreen
    // platform leaves that to the test.
    if (focus == u"comparisonList") {
        choose(control<QComboBox>(window.get(), "propertyList"), QStringLiteral("Peso atomico"));
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.get());
    }
    if (focus.startsWith(u"cell"))
        enterCells(window.get(), 26);
    else if (focus.startsWith(u"title"))
        title(window.get(), focus.mid(5).toInt())->setFocus(Qt::TabFocusReason);
    else
        control(window.get(), qPrintable(focus))->setFocus(Qt::TabFocusReason);
    QCOMPARE(focused(), focus);
    press(window.get(), keyNamed("Ctrl+Shift++"));
    press(window.get(), keyNamed("Ctrl+Shift++"));
    QCOMPARE(window->zoom(), 150);
    const QStringList before = contents(window.get());

    const ZoomKey &pressed = keyNamed(qPrintable(key));
    press(window.get(), pressed);
    const int expected = pressed.change > 0 ? 200 : pressed.change < 0 ? 125 : 100;
    QCOMPARE(window->zoom(), expected);
    QCOMPARE(window->size(), sizeAt(expected));
    QCOMPARE(contents(window.get()), before);
    QCOMPARE(focused(), focus);
    QCOMPARE(viewShown(window.get()), view);
}

// From 100 % up through every step to 400 %, where it stays, and down again to 100 %,
// where it stays; Ctrl+0 from any step goes back at once.
void tst_Zoom::stepsUpAndDown()
{
    auto window = openWindow();
    QCOMPARE(window->size(), sizeAt(100));
    QList<int> up;
    for (int press = 0; press < 7; ++press) {
        ::press(window.get(), keyNamed("Ctrl++"));
        QCOMPARE(window->size(), sizeAt(window->zoom()));
        up << window->zoom();
    }
    QCOMPARE(up, QList<int>({125, 150, 200, 250, 300, 400, 400}));
    QList<int> down;
    for (int press = 0; press < 7; ++press) {
        ::press(window.get(), keyNamed("Ctrl+-"));
        QCOMPARE(window->size(), sizeAt(window->zoom()));
        down << window->zoom();
    }
    QCOMPARE(down, QList<int>({300, 250, 200, 150, 125, 100, 100}));
    for (const auto &[step, size] : sizes) {
        window->zoomTo(step);
        ::press(window.get(), keyNamed("Ctrl+0"));
        QCOMPARE(window->zoom(), 100);
        QCOMPARE(window->size(), sizeAt(100));
    }
}

// On the platform's usual screen of 800 by 600 pixels the window with its frame fits
// up to 150 %: the keys and the zoom asked for stop there, and 100 % stays.
void tst_Zoom::largestStepThatFitsTheScreen()
{
    QScreen *small = smallScreen();
    QVERIFY(small);
    QCOMPARE(small->availableGeometry().size(), QSize(800, 600));
    auto window = openWindow();
    window->windowHandle()->setScreen(small);
    window->move(small->availableGeometry().topLeft());
    QTRY_COMPARE(window->screen(), small);
    QList<int> up;
    for (int press = 0; press < 4; ++press) {
        ::press(window.get(), keyNamed("Ctrl++"));
        up << window->zoom();
    }
    QCOMPARE(up, QList<int>({125, 150, 150, 150}));
    QVERIFY(small->availableGeometry().contains(window->frameGeometry()));
    window->zoomTo(400);
    QCOMPARE(window->zoom(), 150);
    QCOMPARE(window->size(), sizeAt(150));
    window->zoomTo(250);
    QCOMPARE(window->zoom(), 150);
    ::press(window.get(), keyNamed("Ctrl+0"));
    QCOMPARE(window->size(), sizeAt(100));
}

void tst_Zoom::keepsItsPlace_data()
{
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("expected");
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("near the top left, to 400 %") << QPoint(40, 30) << 400 << QPoint(40, 30);
    QTest::newRow("in the middle, to 200 %") << QPoint(700, 500) << 200 << QPoint(700, 500);
    // The frame's corner moves in just as far as the frame needs.
    QTest::newRow("near the bottom right, to 200 %")
        << room.bottomRight() - QPoint(400, 400) << 200 << QPoint(-1, -1);
    QTest::newRow("near the bottom right, to 400 %")
        << room.bottomRight() - QPoint(400, 400) << 400 << QPoint(-1, -1);
}

// The frame's top left corner stays where it was, unless the larger window would
// reach past the screen's free area; then the window moves in, just far enough.
void tst_Zoom::keepsItsPlace()
{
    QFETCH(QPoint, corner);
    QFETCH(int, zoom);
    QFETCH(QPoint, expected);
    auto window = openWindow();
    window->move(corner);
    QTRY_COMPARE(window->frameGeometry().topLeft(), corner);
    const QSize frame = window->frameGeometry().size() - window->size();
    window->zoomTo(zoom);
    const QRect room = window->screen()->availableGeometry();
    if (expected == QPoint(-1, -1))
        expected = room.bottomRight() + QPoint(1, 1) - QPoint(sizeAt(zoom).width(), sizeAt(zoom).height())
            - QPoint(frame.width(), frame.height());
    QTRY_COMPARE(window->frameGeometry().topLeft(), expected);
    QVERIFY(room.contains(window->frameGeometry()));
}

void tst_Zoom::wheelWithCtrlZooms_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("focusThere");
    QTest::newRow("a cell") << "table"
                            << "cell26" << false;
    QTest::newRow("the table's background") << "table"
                                            << "" << false;
    QTest::newRow("the property list") << "table"
                                       << "propertyList" << false;
    QTest::newRow("the property list, focused") << "table"
                                                << "propertyList" << true;
    QTest::newRow("the comparison list, focused") << "table"
                                                  << "comparisonList" << true;
    QTest::newRow("the value box, focused") << "table"
                                            << "valueBox" << true;
    QTest::newRow("the card's value") << "card"
                                      << "nameValue" << false;
    QTest::newRow("a title") << "titles"
                             << "title2" << false;
    QTest::newRow("the article's box") << "article"
                                       << "articleBox" << false;
    QTest::newRow("the article's box, focused") << "article"
                                                << "articleBox" << true;
    QTest::newRow("the article's scroll bar") << "article"
                                              << "qt_scrollarea_vcontainer" << false;
}

// A notch up zooms in, a notch down out, wherever the pointer is over the window; no
// list changes its entry and no box scrolls.
void tst_Zoom::wheelWithCtrlZooms()
{
    QFETCH(QString, view);
    QFETCH(QString, over);
    QFETCH(bool, focusThere);
    auto window = openWindow();
    openView(window.get(), view);
    if (over == u"comparisonList") {
        choose(control<QComboBox>(window.get(), "propertyList"), QStringLiteral("Peso atomico"));
        QTRY_VERIFY(window->isActiveWindow());
    }
    QWidget *under = over.isEmpty() ? nullptr : control(window.get(), qPrintable(over));
    if (focusThere)
        under->setFocus(Qt::MouseFocusReason);
    const QStringList before = contents(window.get());
    const auto point
        = [&] { return under ? placeInWindow(under).center() : tableBackground * window->zoom() / 100; };
    QList<int> steps;
    for (const int notch : {120, 120, 120, -120, -120, -120, -120}) {
        turnWheel(window.get(), point(), notch, Qt::ControlModifier);
        steps << window->zoom();
        QCOMPARE(window->size(), sizeAt(window->zoom()));
    }
    QCOMPARE(steps, QList<int>({125, 150, 200, 150, 125, 100, 100}));
    QCOMPARE(contents(window.get()), before);
}

// A wheel that reports in finer steps than a notch zooms once a notch's worth is
// turned.
void tst_Zoom::fineWheelZoomsOncePerNotch()
{
    auto window = openWindow();
    QList<int> steps;
    for (const int turned : {40, 40, 40, 60, 60, -30, -90, -120})
        turnWheel(window.get(), placeInWindow(cell(window.get(), 1)).center(), turned, Qt::ControlModifier),
            steps << window->zoom();
    QCOMPARE(steps, QList<int>({100, 100, 125, 125, 150, 150, 125, 100}));
}

// Without Ctrl the wheel scrolls the article as before, and the window stays as it is.
void tst_Zoom::wheelWithoutCtrlStillScrolls()
{
    auto window = openWindow();
    openView(window.get(), "article");
    auto *box = control<ReadOnlyTextEdit>(window.get(), "articleBox");
    QCOMPARE(box->verticalScrollBar()->value(), 0);
    turnWheel(window.get(), placeInWindow(box).center(), -120, Qt::NoModifier);
    QVERIFY(box->verticalScrollBar()->value() > 0);
    QCOMPARE(window->zoom(), 100);
}

// Each step is told, and so is the limit where a key takes the zoom no further.
void tst_Zoom::screenReaderHearsTheZoom()
{
    auto window = openWindow();
    QStringList heard;
    for (const char *key : {"Ctrl++", "Ctrl++", "Ctrl++", "Ctrl+-", "Ctrl+0", "Ctrl+-"}) {
        press(window.get(), keyNamed(key));
        heard << toldOfTheZoom(window.get());
    }
    QCOMPARE(heard,
        QStringList({"Ingrandimento 125 %", "Ingrandimento 150 %", "Ingrandimento 200 %",
            "Ingrandimento 150 %", "Ingrandimento 100 %", "Ingrandimento 100 %"}));
}

void tst_Zoom::everythingWhereTwiceTheDensityHasIt_data()
{
    QTest::addColumn<QString>("view");
    for (const char *view :
        {"table", "card", "titles", "article", "table with the hint", "card with the hint"})
        QTest::newRow(view) << view;
}

// At 200 % every control, and every part Qt makes it of, lies where the window at
// 100 % lies on a screen of twice the density (QT_SCALE_FACTOR=2, which enlarges
// every logical pixel to two), in device pixels.
void tst_Zoom::everythingWhereTwiceTheDensityHasIt()
{
    QFETCH(QString, view);
    const bool legend = view == u"card with the hint";
    const QString plainView = legend ? QStringLiteral("card") : view;
    auto atFull = openWindow();
    openView(atFull.get(), plainView);
    auto zoomed = openWindow();
    openView(zoomed.get(), plainView);
    if (legend) {
        click(control(atFull.get(), "legendButton"));
        click(control(zoomed.get(), "legendButton"));
    }
    zoomed->zoomTo(200);
    QCOMPARE(placesOfEverything(zoomed.get(), 1), placesOfEverything(atFull.get(), 2));
}

void tst_Zoom::keyboardFrameGrowsWithTheZoom_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("thickness");
    for (const auto &[zoom, thickness] :
        {std::pair {100, 2}, {125, 3}, {150, 3}, {200, 4}, {250, 5}, {300, 6}, {400, 8}})
        QTest::addRow("%d %%", zoom) << zoom << thickness;
}

// The frame of the keyboard's cell is two pixels wide at 100 %, and as much wider as
// the zoom: counted down from the top edge of aluminium, above its symbol.
void tst_Zoom::keyboardFrameGrowsWithTheZoom()
{
    QFETCH(int, zoom);
    QFETCH(int, thickness);
    auto window = openWindow();
    window->zoomTo(zoom);
    enterCells(window.get(), 13);
    QCOMPARE(focused(), QString("cell13"));
    const QRect place = placeInWindow(cell(window.get(), 13));
    const QImage drawn = window->grab().toImage();
    int framed = 0;
    while (framed < place.height() && drawn.pixelColor(place.center().x(), place.top() + framed) == Qt::black)
        ++framed;
    QCOMPARE(framed, thickness);
}

void tst_Zoom::sameWindowBackAtFullSize_data()
{
    QTest::addColumn<QString>("view");
    for (const char *view : {"table", "card", "titles", "article", "table with the hint"})
        QTest::newRow(view) << view;
}

// Zoomed to each step and back to 100 %, the window is drawn pixel for pixel as it
// was before.
void tst_Zoom::sameWindowBackAtFullSize()
{
    QFETCH(QString, view);
    auto window = openWindow();
    openView(window.get(), view);
    const QImage before = window->grab().toImage();
    const QStringList placesBefore = placesOfEverything(window.get(), 1);
    for (const auto &[step, size] : sizes) {
        window->zoomTo(step);
        window->zoomTo(100);
        QCOMPARE(placesOfEverything(window.get(), 1), placesBefore);
        const QImage after = window->grab().toImage();
        QRect differ;
        for (int y = 0; y < std::min(after.height(), before.height()); ++y)
            for (int x = 0; x < std::min(after.width(), before.width()); ++x)
                if (after.pixel(x, y) != before.pixel(x, y))
                    differ |= QRect(x, y, 1, 1);
        const QWidget *under = differ.isEmpty() ? nullptr : window->childAt(differ.center());
        const QString differing = QStringLiteral("after %1 %: pixels differ within %2,%3 %4x%5 (%6)")
                                      .arg(step)
                                      .arg(differ.x())
                                      .arg(differ.y())
                                      .arg(differ.width())
                                      .arg(differ.height())
                                      .arg(under ? under->objectName() : QString());
        QVERIFY2(after == before, qPrintable(differing));
    }
}

void tst_Zoom::samePixelsAsTwiceTheDensity_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("ratio");
    for (const char *view : {"table", "card", "legend", "titles", "article", "marks", "keyboard"})
        QTest::addRow("%s", view) << view << 1;
    // The zoom and the screen's density multiply: 200 % at twice the density draws
    // what four times the density draws.
    for (const char *view : {"table", "card"})
        QTest::addRow("%s at twice the density", view) << view << 2;
}

// Drawn at 200 %, the window shows the pixels of the window at twice the density
// wherever it draws no text: text is drawn at its own size in each, and its edges
// fall differently.
void tst_Zoom::samePixelsAsTwiceTheDensity()
{
    SKIP_WITHOUT_CHILD_PROCESSES();
    QFETCH(QString, view);
    QFETCH(int, ratio);
    QVERIFY(directory.isValid());
    const QImage dense = screenshot(QStringLiteral(SCREENSHOT_TOOL), directory, view, 2 * ratio);
    const QImage zoomed = screenshot(QStringLiteral(SCREENSHOT_TOOL), directory, view, ratio, 200);
    QCOMPARE(zoomed.size(), 2 * ratio * sizeAt(100));
    QCOMPARE(dense.size(), zoomed.size());
    // Where the window draws text: the marks and the keyboard's frame change none of it.
    auto window = openWindow();
    const bool legend = view == u"legend";
    openView(window.get(),
        legend                                        ? QStringLiteral("card")
            : view == u"marks" || view == u"keyboard" ? QStringLiteral("table")
                                                      : view);
    if (legend)
        click(control(window.get(), "legendButton"));
    window->zoomTo(200);
    const QRegion text = textAreas(window.get());
    QStringList wrong;
    int differing = 0;
    for (int y = 0; y < dense.height(); ++y)
        for (int x = 0; x < dense.width(); ++x) {
            if (dense.pixel(x, y) == zoomed.pixel(x, y))
                continue;
            ++differing;
            const QPoint inWindow(x / ratio, y / ratio);
            if (text.contains(inWindow))
                continue;
            const QWidget *under = window->childAt(inWindow);
            wrong << QStringLiteral("%1,%2 (%3) %4 against %5")
                         .arg(x)
                         .arg(y)
                         .arg(under ? under->objectName() : QStringLiteral("mainWindow"),
                             QColor(zoomed.pixel(x, y)).name(), QColor(dense.pixel(x, y)).name());
        }
    qInfo("%s at ratio %d: %d of %d pixels differ, %lld of them outside text", qPrintable(view), ratio,
        differing, int(dense.width() * dense.height()), wrong.size());
    QVERIFY2(wrong.isEmpty(),
        qPrintable(
            QStringLiteral("%1 pixels differ, first %2").arg(wrong.size()).arg(wrong.mid(0, 8).join("; "))));
}

int main(int argc, char *argv[])
{
    QTemporaryFile screens;
    if (!screens.open())
        qFatal("no file for the screens");
    screens.write(R"({"screens": [
        {"name": "large", "x": 0, "y": 0, "width": 2560, "height": 1600},
        {"name": "small", "x": 2560, "y": 0, "width": 800, "height": 600}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    setUpApplication();
    tst_Zoom test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoom.moc"
