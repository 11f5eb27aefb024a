// The window as it opens, its fixed geometry, and the switches between views.

#include "harness.h"

#include "window/frame.h"
#include "window/label.h"
#include "window/shape.h"

// Drives a freshly opened window through harness helpers and checks its look and behaviour. Qt
// Test calls the private slots in the order declared here, and each test opens its own window, so
// no click or focus change carries over to the next. Controls are looked up by object name, which
// makes those names part of what is tested. places() runs once for each row that places_data()
// supplies.
class tst_Finestra : public QObject {
    Q_OBJECT
private slots:
    void captionSizeAndBorder();
    void icon();
    void places_data();
    void places();
    void opensOnTheTableView();
    void hiddenTemplates();
    void fonts();
    void textsToggleBetweenTableAndTitles();
    void aSwitchChangesNothingElse();
    void tabOrder();
    void tabPassesOverHiddenControls();
};

void tst_Finestra::captionSizeAndBorder()
{
    auto window = openWindow();
    QCOMPARE(window->windowTitle(), QString("Tavola degli elementi"));
    QCOMPARE(window->size(), QSize(320, 334));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
}

void tst_Finestra::icon()
{
    auto window = openWindow();
    // QIcon may return a pixmap smaller than the one asked for, so the size is checked before
    // single pixels are read.
    const QImage tile = window->windowIcon().pixmap(48, 48).toImage();
    QCOMPARE(tile.size(), QSize(48, 48));
    QCOMPARE(tile.pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(tile.pixelColor(4, 4), QColor(0xFF, 0xFF, 0x00));
    // Adds 1 for each pixel that is exactly black; blended edge shades do not count. More than 40
    // of the 48 * 48 = 2304 pixels must match.
    int black = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            black += tile.pixelColor(x, y) == Qt::black;
    QVERIFY2(black > 40, "the letters of the mark are drawn in black");
}

void tst_Finestra::places_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("caption");
    // All four frames take the same rectangle. Its last row is 8 + 281 - 1 = 288, the row where
    // the controls below begin, so the edges overlap by one pixel.
    for (const char *frame : {"sistema", "elemento", "testi", "articoli"})
        QTest::newRow(frame) << frame << QRect(8, 8, 305, 281) << "";
    QTest::newRow("indietro") << "indietro" << QRect(8, 288, 17, 17) << "<";
    // Neighbours share a pixel column here too: indietro ends at 8 + 17 - 1 = 24, where barra1
    // starts, and barra1 ends at 24 + 273 - 1 = 296, where avanti starts.
    QTest::newRow("barra1") << "barra1" << QRect(24, 288, 273, 17) << "";
    QTest::newRow("barra2") << "barra2" << QRect(24, 288, 9, 17) << "";
    QTest::newRow("Label2") << "Label2" << QRect(24, 288, 273, 17) << "Qvl";
    QTest::newRow("avanti") << "avanti" << QRect(296, 288, 17, 17) << ">";
    QTest::newRow("tdietro") << "tdietro" << QRect(8, 312, 57, 17) << "Indietro";
    QTest::newRow("bottonetesti") << "bottonetesti" << QRect(208, 312, 57, 17) << "Testi";
    // dom2 and dom have the same place and caption, so only their names tell them apart.
    QTest::newRow("dom2") << "dom2" << QRect(264, 312, 49, 17) << "?";
    QTest::newRow("dom") << "dom" << QRect(264, 312, 49, 17) << "?";
}

void tst_Finestra::places()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(QString, caption);
    auto window = openWindow();
    QWidget *widget = control(window.get(), qPrintable(name));
    QCOMPARE(placeInWindow(widget), pixels);
    // qobject_cast gives null for any other type, so a row's caption is compared only if the
    // control is a button or a ui::Label.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), caption);
    if (auto *label = qobject_cast<ui::Label *>(widget))
        QCOMPARE(label->caption(), caption);
}

void tst_Finestra::opensOnTheTableView()
{
    auto window = openWindow();
    QCOMPARE(viewShown(window.get()), QString("table"));
    QCOMPARE(control<ui::Frame>(window.get(), "sistema")->caption(), QString("Sistema periodico degli elementi"));
    QCOMPARE(control<ui::Frame>(window.get(), "elemento")->caption(), QString("Elemento"));
    QCOMPARE(control<ui::Frame>(window.get(), "testi")->caption(), QString("Testi"));
    QCOMPARE(control<ui::Frame>(window.get(), "articoli")->caption(), QString("Articolo"));
    // The mark lies above the position bar, which lies above its track.
    const QWidgetList children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Qt keeps sibling widgets in stacking order, the lowest first, so a smaller index means
    // further down.
    QVERIFY(children.indexOf(control(window.get(), "barra1")) < children.indexOf(control(window.get(), "barra2")));
    QVERIFY(children.indexOf(control(window.get(), "barra2")) < children.indexOf(control(window.get(), "Label2")));
}

void tst_Finestra::hiddenTemplates()
{
    auto window = openWindow();
    const std::pair<const char *, QColor> swatches[] = {
        {"col1", QColor(0xFF, 0xFF, 0x00)},
        {"col2", QColor(0xFF, 0x80, 0x00)},
        {"col3", QColor(0xFF, 0xC0, 0xC0)},
        {"col4", QColor(0x00, 0xC0, 0xC0)},
    };
    for (const auto &[name, colour] : swatches) {
        QVERIFY(!shown(control(window.get(), name)));
        QCOMPARE(control<ui::Shape>(window.get(), name)->backColor(), colour);
    }
    auto *grass = control<ui::Label>(window.get(), "grass");
    QCOMPARE(grass->foreColor(), QColor(0xFF, 0x00, 0xFF));
    QVERIFY(grass->bold());
    QVERIFY(grass->font().italic());
    auto *grass2 = control<ui::Label>(window.get(), "grass2");
    // Compared with the application's palette, not a fixed colour, as the default text colour
    // depends on the style in use.
    QCOMPARE(grass2->foreColor(), QApplication::palette().color(QPalette::ButtonText));
    QVERIFY(!grass2->bold());
    const std::pair<const char *, double> sizes[] = {{"oknum1", 18}, {"oksim1", 24}, {"oknum2", 12}, {"oksim2", 18}};
    for (const auto &[name, points] : sizes)
        QCOMPARE(control<ui::Label>(window.get(), name)->fontSize(), points);
    // The name is passed as the failure message, since the line alone would not tell which control
    // of the loop was showing.
    for (const char *name : {"grass", "grass2", "usami", "oknum1", "oksim1", "oknum2", "oksim2"})
        QVERIFY2(!shown(control(window.get(), name)), name);
}

void tst_Finestra::fonts()
{
    auto window = openWindow();
    // MS Sans Serif is drawn in Liberation Sans, whose letters have Arial's widths.
    const QFontInfo regular(control(window.get(), "Label2")->font());
    QCOMPARE(regular.family(), QString("Liberation Sans"));
    QCOMPARE(regular.pixelSize(), 11);
    // At 96 dots per inch, 9.75 points make 9.75 * 96 / 72 = 13 pixels.
    QCOMPARE(QFontInfo(msSansSerif(9.75)).pixelSize(), 13);
}

void tst_Finestra::textsToggleBetweenTableAndTitles()
{
    auto window = openWindow();
    auto *bottonetesti = control<QPushButton>(window.get(), "bottonetesti");
    click(bottonetesti);
    QCOMPARE(viewShown(window.get()), QString("titles"));
    // The caption names the view that the next click leads to, not the one on show.
    QCOMPARE(bottonetesti->text(), QString("Tavola"));
    click(bottonetesti);
    QCOMPARE(viewShown(window.get()), QString("table"));
    QCOMPARE(bottonetesti->text(), QString("Testi"));
}

void tst_Finestra::aSwitchChangesNothingElse()
{
    auto window = openWindow();
    const QStringList before = snapshot(window.get());
    click(control(window.get(), "bottonetesti"));
    QStringList titles = snapshot(window.get());
    // replaceInStrings() changes the list in place, so it works on a copy; before must stay intact
    // for the last comparison.
    const QStringList expected = QStringList(before).replaceInStrings("bottonetesti 'Testi'", "bottonetesti 'Tavola'");
    QCOMPARE(titles, expected);
    click(control(window.get(), "bottonetesti"));
    QCOMPARE(snapshot(window.get()), before);
}

void tst_Finestra::tabOrder()
{
    auto window = openWindow();
    const QStringList order {"indietro", "avanti", "dom", "testocerca", "tastocerca", "sceglicerca",
                             "Command2", "mum", "dom2", "Testox", "bottonetesti", "tdietro"};
    QStringList chain;
    QWidget *first = control(window.get(), "indietro");
    QWidget *widget = first;
    // The focus chain is a ring that also holds widgets outside the list, hence the filter by
    // name. The test comes last because widget starts out equal to first, and a plain while loop
    // would end at once.
    do {
        if (order.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QStringList expected;
    // Names with no widget in the window are dropped, so the list fixes the relative order of
    // those that exist.
    for (const QString &name : order)
        if (window->findChild<QWidget *>(name))
            expected << name;
    QCOMPARE(chain, expected);
}

void tst_Finestra::tabPassesOverHiddenControls()
{
    auto window = openWindow();
    QWidget *dom2 = control(window.get(), "dom2");
    dom2->setFocus();
    QStringList visited;
    // Records only where each Tab lands, not the starting point. Finding both bottonetesti and
    // dom2 afterwards therefore shows that the focus moved on and came round again.
    for (int step = 0; step < 12; ++step) {
        pressKey(Qt::Key_Tab);
        releaseKey(Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    for (const QString &name : visited)
        QVERIFY2(shown(control(window.get(), qPrintable(name))), qPrintable(name));
    QVERIFY(visited.contains("bottonetesti"));
    QVERIFY(visited.contains("dom2"));
}

TAVOLA_TEST_MAIN(tst_Finestra)
#include "tst_finestra.moc"
