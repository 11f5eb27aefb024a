// The titles view with its hover highlight, the ten articles the titles open, and
// the locked box that shows them.

#include "harness.h"

#include "texts/articles.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/textbox.h"

namespace {

const QColor black(0x00, 0x00, 0x00);
const QColor highlight(0xFF, 0x00, 0x00);

QString storedBody(int article)
{
    return ::articles[article].body();
}

std::unique_ptr<MainWindow> openTitles()
{
    auto window = openWindow();
    click(control(window.get(), "textsButton"));
    return window;
}

ui::LockedTextBox *articleBox(const QWidget *window)
{
    return control<ui::LockedTextBox>(window, "articleBox");
}

QString titleColours(const QWidget *window)
{
    QStringList colours;
    for (int index = 0; index < articleCount; ++index)
        colours << title(window, index)->foreColor().name();
    return colours.join(u' ');
}

// The colours all ten titles should show, with one of them red, or none for -1.
QString expectedColours(int red)
{
    QStringList colours;
    for (int index = 0; index < articleCount; ++index)
        colours << (index == red ? highlight : black).name();
    return colours.join(u' ');
}

// Pixels drawn in the red of a highlighted title, counted on a grab of the window.
int redPixels(QWidget *window, QRect area)
{
    const QImage image = window->grab().toImage();
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            red += colour.red() > 200 && colour.green() < 80 && colour.blue() < 80;
        }
    return red;
}

// A point of the titles view that no title covers.
QPoint frameBackground(const QWidget *window, int step = 0)
{
    return placeInWindow(control(window, "titlesFrame")).topLeft() + QPoint(250, 100 + step);
}

// Sets the application's text colour for as long as it lives, so that the toolkit's
// default can be told apart from the black that the highlight sets.
class DefaultTextColour {
public:
    explicit DefaultTextColour(const QColor &colour)
    {
        QPalette changed = saved_;
        changed.setColor(QPalette::WindowText, colour);
        QApplication::setPalette(changed);
    }
    ~DefaultTextColour() { QApplication::setPalette(saved_); }

private:
    QPalette saved_ = QApplication::palette();
};

} // namespace

class tst_Texts : public QObject {
    Q_OBJECT
private slots:
    void titles_data() { articles(); }
    void titles();
    void bodies_data() { articles(); }
    void bodies();
    void eachTitleOpensItsBody_data() { articles(); }
    void eachTitleOpensItsBody();
    void articleView();
    void defaultColourUntilTheFirstMove_data();
    void defaultColourUntilTheFirstMove();
    void highlightFollowsThePointer();
    void backKeepsTitleAndBody();
    void reopeningRestoresTheWholeBody_data();
    void reopeningRestoresTheWholeBody();
    void articleCannotBeChangedButCanBeCopied();

private:
    void articles();
};

void tst_Texts::articles()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QStringList>("mentions");
    QTest::newRow("0 the periodic table")
        << 0 << "La tavola periodica degli elementi" << 600 << 1218 << 2
        << QStringList {"idrogeno", "calcio", "oro", "sette", "periodi", "gruppi", "metallo alcalino",
               "gas nobile", "protoni", "109", "lantanidi", "57 a 71", "attinidi", "89 a 103"};
    QTest::newRow("1 periods") << 1 << "Periodi" << 840 << 1724 << 2
                               << QStringList {"metalli ai non metalli", "idrogeno e l'elio", "litio", "neon",
                                      "sodio", "argo", "potassio", "cripton", "rubidio e lo stronzio", "xeno",
                                      "32 elementi", "lantanidi", "radon", "francio", "radio", "attinidi"};
    QTest::newRow("2 groups") << 2 << "Gruppi" << 1080 << 2369 << 3
                              << QStringList {"guscio più esterno", "L'idrogeno non appartiene", "L'elio",
                                     "metalli alcalini", "famiglia del sodio", "alcalino-terrosi",
                                     "famiglia del calcio", "gruppo 3", "gruppo 4", "fosforo", "arsenico",
                                     "antimonio", "bismuto", "famiglia dell'ossigeno", "polonio", "alogeni",
                                     "fluoro", "gas inerti", "gas nobili"};
    QTest::newRow("3 transition elements") << 3 << "Elementi di transizione" << 1320 << 231 << 1
                                           << QStringList {"stesso periodo", "elettroni", "guscio"};
    QTest::newRow("4 lanthanides and actinides")
        << 4 << "Serie dei lantanidi e degli attinidi" << 1560 << 564 << 1
        << QStringList {"57 a 71", "terre rare", "alluminio", "dall'89 al 103", "radioattivi",
               "artificialmente", "transuranici", "93 a 109", "104 al 109", "nomi ufficiali nel 1997"};
    QTest::newRow("5 metals") << 5 << "Metalli" << 1800 << 488 << 1
                              << QStringList {"ioni positivi", "calore", "elettricità", "malleabili",
                                     "duttili", "solidi", "lucente", "cristallina", "mercurio"};
    QTest::newRow("6 activity series") << 6 << "Serie di attività" << 2040 << 142 << 1
                                       << QStringList {"ioni positivi", "più attivi", "litio", "oro"};
    QTest::newRow("7 native metals") << 7 << "Metalli allo stato nativo" << 2280 << 332 << 1
                                     << QStringList {"quattro", "rame", "argento", "platino", "oro",
                                            "crosta terrestre", "minerali"};
    QTest::newRow("8 metalloids") << 8 << "Metalloidi" << 2520 << 491 << 1
                                  << QStringList {"isolanti", "conduttori", "semiconduttori", "computer",
                                         "boro", "silicio", "germanio", "arsenico", "antimonio", "tellurio",
                                         "polonio", "astato"};
    QTest::newRow("9 alloys") << 9 << "Leghe" << 2760 << 446 << 1
                              << QStringList {"miscela", "bronzo", "ottone", "cupronichel", "peltro",
                                     "acciaio inossidabile", "argento sterling", "9, 18 e 22 carati",
                                     "amalgama dentale", "saldature"};
}

void tst_Texts::titles()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(int, top);
    auto window = openTitles();
    ui::Label *label = title(window.get(), index);
    QVERIFY(shown(label));
    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->pos(), QPoint(8, top / 15));
    QCOMPARE(label->height(), 16);
    // Sized to the caption: all of it shows, with nothing to spare.
    const int captionWidth = QFontMetrics(label->font()).horizontalAdvance(caption);
    QVERIFY2(label->width() >= captionWidth && label->width() <= captionWidth + 2,
        qPrintable(QString("%1 px for a caption of %2 px").arg(label->width()).arg(captionWidth)));
    const QFontInfo font(label->font());
    QCOMPARE(font.family(), QString("Liberation Sans"));
    QCOMPARE(font.pixelSize(), 13);
    QVERIFY(!font.bold());
    QVERIFY(!font.italic());
}

void tst_Texts::bodies()
{
    QFETCH(int, index);
    QFETCH(int, length);
    QFETCH(int, pieces);
    QFETCH(QStringList, mentions);
    const QString body = storedBody(index);

    QVERIFY2(body.length() >= length * 0.9 && body.length() <= length * 1.1,
        qPrintable(QString("%1 characters, about %2 wanted").arg(body.length()).arg(length)));
    // One paragraph, each accented letter one character, plain apostrophes.
    for (QChar breaking : {QChar(u'\n'), QChar(u'\r'), QChar(0x2028), QChar(0x2029)})
        QVERIFY(!body.contains(breaking));
    QCOMPARE(body.normalized(QString::NormalizationForm_C), body);
    QVERIFY(!body.contains(QChar(0x2019)));
    QVERIFY(!body.contains(QStringLiteral("  ")));
    QVERIFY(!body.startsWith(u' '));
    QVERIFY(body.endsWith(u'.'));

    const std::span<const std::string_view> stored = ::articles[index].pieces;
    QCOMPARE(int(stored.size()), pieces);
    for (std::size_t later = 1; later < stored.size(); ++later) {
        QVERIFY2(stored[later].starts_with(' '), "a later piece begins with its separating blank");
        QVERIFY2(stored[later - 1].ends_with('.'), "pieces break between sentences");
    }

    for (const QString &mention : mentions)
        QVERIFY2(body.contains(mention), qPrintable(mention));
}

void tst_Texts::eachTitleOpensItsBody()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    auto window = openTitles();
    click(title(window.get(), index));
    QCOMPARE(viewShown(window.get()), QString("article"));
    QCOMPARE(control<ui::Label>(window.get(), "articleTitle")->caption(), caption);
    QCOMPARE(articleBox(window.get())->text(), storedBody(index));
}

void tst_Texts::articleView()
{
    auto window = openTitles();
    click(title(window.get(), 2));
    auto *articleTitle = control<ui::Label>(window.get(), "articleTitle");
    QCOMPARE(placeInWindow(articleTitle).topLeft(), QPoint(16, 24));
    QCOMPARE(articleTitle->width(), articleTitle->sizeHint().width());
    QCOMPARE(articleTitle->foreColor(), highlight);
    QCOMPARE(QFontInfo(articleTitle->font()).pixelSize(), 13);
    QVERIFY(redPixels(window.get(), placeInWindow(articleTitle)) > 0);

    ui::LockedTextBox *box = articleBox(window.get());
    QCOMPARE(placeInWindow(box), QRect(16, 40, 289, 241));
    QCOMPARE(QFontInfo(box->font()).pixelSize(), 11);
    // The longest article wraps at the box's width and scrolls down, never across.
    QVERIFY(box->verticalScrollBar()->isVisible());
    QVERIFY(box->verticalScrollBar()->maximum() > 0);
    QVERIFY(!box->horizontalScrollBar()->isVisible());
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(box->verticalScrollBar()->value(), 0);
}

void tst_Texts::defaultColourUntilTheFirstMove_data()
{
    QTest::addColumn<int>("over");
    QTest::addColumn<int>("red");
    QTest::newRow("first move over the frame") << -1 << -1;
    QTest::newRow("first move over the top title") << 0 << 0;
    QTest::newRow("first move over a title") << 7 << 7;
}

void tst_Texts::defaultColourUntilTheFirstMove()
{
    QFETCH(int, over);
    QFETCH(int, red);
    const QColor blu(0x00, 0x00, 0x80);
    const DefaultTextColour defaultColour(blu);
    auto window = openTitles();
    QStringList defaults;
    for (int index = 0; index < articleCount; ++index)
        defaults << blu.name();
    QCOMPARE(titleColours(window.get()), defaults.join(u' '));

    if (over < 0)
        moveTo(window.get(), frameBackground(window.get()));
    else
        moveOver(title(window.get(), over));
    QCOMPARE(titleColours(window.get()), expectedColours(red));
}

void tst_Texts::highlightFollowsThePointer()
{
    auto window = openTitles();
    QWidget *form = window.get();
    moveOver(title(form, 3));
    QCOMPARE(titleColours(form), expectedColours(3));
    QVERIFY(redPixels(form, placeInWindow(title(form, 3))) > 0);
    QCOMPARE(redPixels(form, placeInWindow(title(form, 5))), 0);

    moveOver(title(form, 5), QPoint(-10, 2));
    QCOMPARE(titleColours(form), expectedColours(5));
    QCOMPARE(redPixels(form, placeInWindow(title(form, 3))), 0);
    QVERIFY(redPixels(form, placeInWindow(title(form, 5))) > 0);

    // Off the frame the last title under the pointer stays red.
    moveOver(control(form, "makersMark"));
    QCOMPARE(titleColours(form), expectedColours(5));
    moveOver(control(form, "textsButton"));
    QCOMPARE(titleColours(form), expectedColours(5));

    moveTo(form, frameBackground(form));
    QCOMPARE(titleColours(form), expectedColours(-1));
    moveOver(title(form, 9));
    QCOMPARE(titleColours(form), expectedColours(9));
    // From the last title straight into the frame just below it.
    moveTo(form, placeInWindow(title(form, 9)).bottomLeft() + QPoint(4, 3));
    QCOMPARE(titleColours(form), expectedColours(-1));
}

void tst_Texts::backKeepsTitleAndBody()
{
    auto window = openTitles();
    QWidget *form = window.get();
    moveOver(title(form, 6));
    click(title(form, 6));
    QCOMPARE(viewShown(form), QString("article"));

    click(control(form, "backButton"));
    QCOMPARE(viewShown(form), QString("titles"));
    QCOMPARE(control<QPushButton>(form, "textsButton")->text(), QString("Tavola"));
    QCOMPARE(titleColours(form), expectedColours(6));
    QCOMPARE(control<ui::Label>(form, "articleTitle")->caption(), QString("Serie di attività"));
    QCOMPARE(articleBox(form)->text(), storedBody(6));

    // Back on the table and again on the titles, nothing of the article is lost.
    click(control(form, "textsButton"));
    click(control(form, "textsButton"));
    QCOMPARE(titleColours(form), expectedColours(6));
    QCOMPARE(control<ui::Label>(form, "articleTitle")->caption(), QString("Serie di attività"));
    QCOMPARE(articleBox(form)->text(), storedBody(6));
}

void tst_Texts::reopeningRestoresTheWholeBody_data()
{
    QTest::addColumn<QList<int>>("opened");
    QTest::newRow("the same body of two pieces twice") << QList<int> {0, 0};
    QTest::newRow("the same body of three pieces twice") << QList<int> {2, 2};
    QTest::newRow("the same single piece twice") << QList<int> {9, 9};
    QTest::newRow("another body in between") << QList<int> {2, 1, 2};
    QTest::newRow("a short body after a long one") << QList<int> {2, 6};
    QTest::newRow("a long body after a short one") << QList<int> {3, 1};
}

void tst_Texts::reopeningRestoresTheWholeBody()
{
    QFETCH(QList<int>, opened);
    auto window = openTitles();
    QWidget *form = window.get();
    ui::LockedTextBox *box = articleBox(form);
    for (int article : opened) {
        click(title(form, article));
        // Read to the end before going back.
        click(box->viewport());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());
        click(control(form, "backButton"));
    }
    click(title(form, opened.last()));
    QCOMPARE(control<ui::Label>(form, "articleTitle")->caption(), title(form, opened.last())->caption());
    QCOMPARE(box->text(), storedBody(opened.last()));
    QCOMPARE(box->verticalScrollBar()->value(), 0);
}

void tst_Texts::articleCannotBeChangedButCanBeCopied()
{
    auto window = openTitles();
    QWidget *form = window.get();
    click(title(form, 0));
    ui::LockedTextBox *box = articleBox(form);
    click(box->viewport());
    QCOMPARE(QApplication::focusWidget(), box);
    QWidget *focus = QApplication::focusWidget();

    QTest::keyClicks(focus, "Cloro");
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Space})
        QTest::keyClick(focus, key);
    QApplication::clipboard()->setText(QStringLiteral("incollato"));
    QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_Delete);
    // Nor does what an input method commits, such as an "é" made with a dead key.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(focus, &query);
    QVERIFY(!query.value(Qt::ImEnabled).toBool());
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(focus, &composed);
    QCOMPARE(box->text(), storedBody(0));

    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box->textCursor().selectedText(), storedBody(0));
    QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), storedBody(0));

    QTest::keyClick(focus, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(box->textCursor().selectedText().trimmed(), QString("La"));
}

TAVOLA_TEST_MAIN(tst_Texts)
#include "tst_texts.moc"
