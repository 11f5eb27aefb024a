// The window as it opens, its fixed geometry, and the switches between views with the
// clicks that make them.

#include "harness.h"

#include "toolkit/label.h"
#include "toolkit/labelbutton.h"
#include "toolkit/titledpanel.h"

class tst_Window : public QObject {
    Q_OBJECT
private slots:
    void captionSizeAndBorder();
    void icon();
    void places_data();
    void places();
    void opensOnTheTableView();
    void fonts();
    void textsToggleBetweenTableAndTitles();
    void onlyALeftClickOverTheControlOpens_data();
    void onlyALeftClickOverTheControlOpens();
    void aSwitchChangesNothingElse();
    void keysOnAButtonDoWhatAClickDoes_data();
    void keysOnAButtonDoWhatAClickDoes();
    void tabOrder();
    void tabPassesOverHiddenControls();
    void tabReachesTheCellsAndTitlesLast_data();
    void tabReachesTheCellsAndTitlesLast();
};

void tst_Window::captionSizeAndBorder()
{
    auto window = openWindow();
    QCOMPARE(window->windowTitle(), QString("Tavola degli elementi"));
    QCOMPARE(window->size(), QSize(320, 334));
    // Equal minimum and maximum sizes are what fix the geometry; the size check above would also
    // pass for a window the user can stretch.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
}

void tst_Window::icon()
{
    auto window = openWindow();
    const QImage tile = window->windowIcon().pixmap(48, 48).toImage();
    // QIcon may hand back a pixmap smaller than the one asked for, and the coordinates below would
    // then fall on other parts of the drawing, so the size is settled first.
    QCOMPARE(tile.size(), QSize(48, 48));
    QCOMPARE(tile.pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(tile.pixelColor(4, 4), QColor(0xFF, 0xFF, 0x00));
    // Only pure black counts, each match adding 1, so blended pixels at the edges of the letters
    // are left out. The check is therefore a lower bound, more than 40 of the 48 x 48 = 2304
    // pixels, and not an exact figure that would change with the drawing of the letters.
    int black = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            black += tile.pixelColor(x, y) == Qt::black;
    QVERIFY2(black > 40, "the letters of the mark are drawn in black");
}

void tst_Window::places_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("caption");
    // The four frames lie on the same rectangle, one over the other. Their empty caption is only a
    // filler for the column; their titles are checked in opensOnTheTableView().
    for (const char *frame : {"tableFrame", "cardFrame", "titlesFrame", "articleFrame"})
        QTest::newRow(frame) << frame << QRect(8, 8, 305, 281) << "";
    // Neighbours overlap by one pixel so that their borders coincide. This button covers x from 8
    // to 8 + 17 - 1 = 24, where the track begins; the track ends at 24 + 273 - 1 = 296, where
    // nextButton begins. The frames above end at y = 8 + 281 - 1 = 288, the first row of this bar.
    QTest::newRow("previousButton") << "previousButton" << QRect(8, 288, 17, 17) << "<";
    QTest::newRow("track") << "track" << QRect(24, 288, 273, 17) << "";
    QTest::newRow("thumb") << "thumb" << QRect(24, 288, 9, 17) << "";
    QTest::newRow("makersMark") << "makersMark" << QRect(24, 288, 273, 17) << "Qvl";
    QTest::newRow("nextButton") << "nextButton" << QRect(296, 288, 17, 17) << ">";
    QTest::newRow("backButton") << "backButton" << QRect(8, 312, 57, 17) << "Indietro";
    QTest::newRow("textsButton") << "textsButton" << QRect(208, 312, 57, 17) << "Testi";
    // The two "?" buttons share one rectangle and one caption, so only their names tell them
    // apart.
    QTest::newRow("hintButton") << "hintButton" << QRect(264, 312, 49, 17) << "?";
    QTest::newRow("legendButton") << "legendButton" << QRect(264, 312, 49, 17) << "?";
}

void tst_Window::places()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(QString, caption);
    auto window = openWindow();
    QWidget *widget = control(window.get(), qPrintable(name));
    QCOMPARE(placeInWindow(widget), pixels);
    // The type of the widget decides how its caption is read. For one that is neither a button nor
    // a Label only the rectangle is compared.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), caption);
    if (auto *label = qobject_cast<Label *>(widget))
        QCOMPARE(label->text(), caption);
}

void tst_Window::opensOnTheTableView()
{
    auto window = openWindow();
    QCOMPARE(viewShown(window.get()), QString("table"));
    QCOMPARE(control<TitledPanel>(window.get(), "tableFrame")->title(),
        QString("Sistema periodico degli elementi"));
    QCOMPARE(control<TitledPanel>(window.get(), "cardFrame")->title(), QString("Elemento"));
    QCOMPARE(control<TitledPanel>(window.get(), "titlesFrame")->title(), QString("Testi"));
    QCOMPARE(control<TitledPanel>(window.get(), "articleFrame")->title(), QString("Articolo"));
    // The mark lies above the card's position bar, whose thumb lies above its track.
    QWidget *card = control(window.get(), "thumb")->parentWidget();
    QCOMPARE(control(window.get(), "track")->parentWidget(), card);
    // Qt keeps sibling widgets in stacking order, the lowest first, so a smaller index means lying
    // further below. indexOf() gives -1 for a widget that is not in the list, which would pass as
    // the lowest; that is why the track's parent is compared before its index is used.
    const QWidgetList onCard = card->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QVERIFY(onCard.indexOf(control(window.get(), "track")) < onCard.indexOf(control(window.get(), "thumb")));
    const QWidgetList children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QVERIFY(children.indexOf(card) < children.indexOf(control(window.get(), "makersMark")));
}

void tst_Window::fonts()
{
    auto window = openWindow();
    // MS Sans Serif is drawn in Liberation Sans, whose letters have Arial's widths.
    const QFontInfo regular(control(window.get(), "makersMark")->font());
    // QFontInfo describes the font that was really matched, while QFont would only repeat the
    // family requested. A machine without this font fails here, before widths that depend on it
    // cause puzzling failures elsewhere.
    QCOMPARE(regular.family(), QString("Liberation Sans"));
    QCOMPARE(regular.pixelSize(), 11);
    QCOMPARE(QFontInfo(captionFont()).pixelSize(), 13);
}

void tst_Window::textsToggleBetweenTableAndTitles()
{
    auto window = openWindow();
    auto *textsButton = control<QPushButton>(window.get(), "textsButton");
    click(textsButton);
    QCOMPARE(viewShown(window.get()), QString("titles"));
    // The caption names the view that the next click leads to, not the one on show.
    QCOMPARE(textsButton->text(), QString("Tavola"));
    click(textsButton);
    QCOMPARE(viewShown(window.get()), QString("table"));
    QCOMPARE(textsButton->text(), QString("Testi"));
}

// A cell opens its card and a title its article when the left button is pressed and
// released over it; any other button, or a release anywhere else, opens nothing.
void tst_Window::onlyALeftClickOverTheControlOpens_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("releasedOver");
    // The view shown after the release, the name on the card and the article's title.
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("cardName");
    QTest::addColumn<QString>("articleTitle");
    const std::pair<Qt::MouseButton, const char *> buttons[]
        = {{Qt::LeftButton, "left"}, {Qt::RightButton, "right"}, {Qt::MiddleButton, "middle"}};
    // Two kinds, three buttons and three places make 18 rows, of which just two open something:
    // the left button released over the cell itself, and the same for the title.
    for (const QString kind : {"cell", "title"})
        for (const auto &[button, buttonName] : buttons)
            for (const QString place : {"itself", "its neighbour", "the background"}) {
                // For the left button over the cell itself the row expects "card", "ferro" and
                // "Titolo"; for the title, "article", "idrogeno" and "Metalli". In the other rows
                // the view stays "table" or "titles", and the card and article keep "idrogeno" and
                // "Titolo", which they hold before anything is opened.
                const bool opens = button == Qt::LeftButton && place == "itself";
                const bool cell = kind == "cell";
                QTest::addRow(
                    "%s, %s button, released over %s", qPrintable(kind), buttonName, qPrintable(place))
                    << kind << button << place
                    << (opens ? (cell ? "card" : "article") : (cell ? "table" : "titles"))
                    << (opens && cell ? "ferro" : "idrogeno") << (opens && !cell ? "Metalli" : "Titolo");
            }
}

void tst_Window::onlyALeftClickOverTheControlOpens()
{
    QFETCH(QString, kind);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, releasedOver);
    QFETCH(QString, view);
    QFETCH(QString, cardName);
    QFETCH(QString, articleTitle);
    auto window = openWindow();
    const bool onCell = kind == "cell";
    if (!onCell)
        openTitles(window.get());
    // Cells are counted from 1, by atomic number, but titles from 0, so 5 is the sixth title.
    // These two must match "ferro" and "Metalli" in the rows.
    QWidget *pressed = onCell ? cell(window.get(), 26) : title(window.get(), 5);
    QWidget *neighbour = onCell ? cell(window.get(), 27) : title(window.get(), 6);
    // The background is the starting value, and it stands for the third place in the rows; the
    // other two replace it below.
    QPoint release = onCell ? tableBackground : titlesBackground;
    if (releasedOver == "itself")
        release = placeInWindow(pressed).center();
    else if (releasedOver == "its neighbour")
        release = placeInWindow(neighbour).center();
    // Taken before the press, so that a click which opens nothing can be shown to have left the
    // article's text alone as well as its title.
    const QString articleBefore = articleText(window.get());

    // Both events go to the window and not to the widget, so Qt finds the target itself. It then
    // sends the release to the widget that took the press, wherever the pointer is by then, and
    // the control has to judge by the position whether to open.
    QTest::mousePress(window->windowHandle(), button, {}, placeInWindow(pressed).center());
    QTest::mouseRelease(window->windowHandle(), button, {}, release);
    QCOMPARE(viewShown(window.get()), view);
    QCOMPARE(cardCaptions(window.get()).first(), cardName);
    QCOMPARE(control<Label>(window.get(), "articleTitle")->text(), articleTitle);
    if (articleTitle == "Metalli")
        QVERIFY(articleText(window.get()).startsWith("Un metallo è un elemento i cui atomi"));
    else
        QCOMPARE(articleText(window.get()), articleBefore);
}

void tst_Window::aSwitchChangesNothingElse()
{
    auto window = openWindow();
    const QStringList before = snapshot(window.get());
    click(control(window.get(), "textsButton"));
    QStringList titles = snapshot(window.get());
    // replaceInStrings() changes the list it is called on, so it works on a copy: the untouched
    // list is needed again for the comparison after the second click.
    const QStringList expected
        = QStringList(before).replaceInStrings("textsButton 'Testi'", "textsButton 'Tavola'");
    QCOMPARE(titles, expected);
    click(control(window.get(), "textsButton"));
    QCOMPARE(snapshot(window.get()), before);
}

// Space, Return and the keypad's Enter on a focused button do what a click does; the
// view reached, the help shown and the card's element tell what the button did.
void tst_Window::keysOnAButtonDoWhatAClickDoes_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("help");
    QTest::addColumn<QString>("cardName");
    struct Press {
        const char *from;
        const char *button;
        const char *view;
        QStringList help;
        const char *cardName;
    };
    const Press presses[] = {
        {"table", "textsButton", "titles", {}, "idrogeno"},
        {"titles", "textsButton", "table", {}, "idrogeno"},
        {"card", "backButton", "table", {}, "ferro"},
        {"article", "backButton", "titles", {}, "idrogeno"},
        {"table", "hintButton", "table", {"table hint"}, "idrogeno"},
        {"card", "nextButton", "card", {}, "cobalto"},
        {"card", "previousButton", "card", {}, "manganese"},
        {"card", "legendButton", "card", {"legend"}, "-Nome"},
    };
    const std::pair<Qt::Key, const char *> keys[]
        = {{Qt::Key_Space, "Space"}, {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}};
    for (const Press &press : presses)
        for (const auto &[key, keyName] : keys)
            QTest::addRow("%s on %s of the %s", keyName, press.button, press.from)
                << press.from << press.button << int(key) << press.view << press.help << press.cardName;
}

void tst_Window::keysOnAButtonDoWhatAClickDoes()
{
    QFETCH(QString, from);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, view);
    QFETCH(QStringList, help);
    QFETCH(QString, cardName);
    auto window = openWindow();
    openView(window.get(), from);
    control(window.get(), qPrintable(button))->setFocus();
    typeKey(window.get(), Qt::Key(key));
    QCOMPARE(viewShown(window.get()), view);
    QCOMPARE(helpShown(window.get()), help);
    QCOMPARE(cardCaptions(window.get()).first(), cardName);
}

void tst_Window::tabOrder()
{
    auto window = openWindow();
    const QStringList order {"previousButton", "nextButton", "legendButton", "valueBox", "searchButton",
        "propertyList", "resetButton", "comparisonList", "hintButton", "articleBox", "textsButton",
        "backButton"};
    QStringList chain;
    QWidget *first = control(window.get(), "previousButton");
    QWidget *widget = first;
    // The focus chain is a ring that also holds widgets without a place in the list, which are
    // skipped by name. The test comes at the end of the loop because the walk starts on the very
    // widget that ends it.
    do {
        if (order.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QStringList expected;
    // Names that no widget in the window bears are dropped, so the comparison is about the order
    // of those that exist.
    for (const QString &name : order)
        if (window->findChild<QWidget *>(name))
            expected << name;
    QCOMPARE(chain, expected);
}

void tst_Window::tabPassesOverHiddenControls()
{
    auto window = openWindow();
    control(window.get(), "hintButton")->setFocus();
    QStringList visited;
    // The table view has seven stops, so twelve steps go more than once round. The starting button
    // is not recorded, and finding it in the list afterwards proves that the focus came back to
    // it.
    for (int step = 0; step < 12; ++step) {
        pressKey(Qt::Key_Tab);
        releaseKey(Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    for (const QString &name : visited)
        QVERIFY2(shown(control(window.get(), qPrintable(name))), qPrintable(name));
    QVERIFY(visited.contains("textsButton"));
    QVERIFY(visited.contains("hintButton"));
}

// The keyboard goes round each view's stops from the focus the view opens with; the
// cells and the titles are one stop each, after the view's other stops.
void tst_Window::tabReachesTheCellsAndTitlesLast_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("visited");
    // Each list begins with the focus before any key and ends on the same stop, so seven stops
    // give eight entries. A backwards row is the forward one read from its end.
    QTest::newRow("table") << "table" << false
                           << QStringList {"valueBox", "searchButton", "propertyList", "resetButton",
                                  "hintButton", "textsButton", "cell1", "valueBox"};
    QTest::newRow("table, backwards") << "table" << true
                                      << QStringList {"valueBox", "cell1", "textsButton", "hintButton",
                                             "resetButton", "propertyList", "searchButton", "valueBox"};
    // The cells' stop moves to the element the card showed; the focus of "Indietro",
    // which hides, goes on to the value box.
    QTest::newRow("table after iron's card")
        << "table after iron's card" << false
        << QStringList {"valueBox", "searchButton", "propertyList", "resetButton", "hintButton",
               "textsButton", "cell26", "valueBox"};
    // The round is hintButton, textsButton, title0, but this view opens with the focus on
    // textsButton, so the titles' stop comes second in the list.
    QTest::newRow("titles") << "titles" << false
                            << QStringList {"textsButton", "title0", "hintButton", "textsButton"};
    QTest::newRow("titles, backwards")
        << "titles" << true << QStringList {"textsButton", "hintButton", "title0", "textsButton"};
}

void tst_Window::tabReachesTheCellsAndTitlesLast()
{
    QFETCH(QString, view);
    QFETCH(bool, backwards);
    QFETCH(QStringList, visited);
    auto window = openWindow();
    // This row needs a card opened and left again, which is a path and not a view that openView()
    // could be given by name.
    if (view == u"table after iron's card") {
        openCard(window.get(), 26);
        click(control(window.get(), "backButton"));
    } else {
        openView(window.get(), view);
    }
    QStringList went {focused()};
    // The starting focus is already in the list, so eight expected entries mean seven key presses.
    while (went.size() < visited.size()) {
        // QWidget takes Tab with Shift as a step backwards, just like Qt::Key_Backtab.
        typeKey(window.get(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        went << focused();
    }
    QCOMPARE(went, visited);
}

TAVOLA_TEST_MAIN(tst_Window)
#include "tst_window.moc"
