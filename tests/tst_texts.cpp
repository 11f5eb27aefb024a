// The titles view with its hover highlight, the ten articles the titles open, and
// the locked box that shows them.

#include "articlelengths.h"
#include "harness.h"

#include "texts/articles.h"
#include "toolkit/label.h"
#include "toolkit/labelbutton.h"
#include "toolkit/readonlytextedit.h"
#include "toolkit/titledpanel.h"

namespace {

const QColor black(0x00, 0x00, 0x00);
const QColor highlight(0xFF, 0x00, 0x00);

// The two bodies of a single sentence, written out whole.
const QString transitionElementsBody
    = "Gli elementi di transizione sono metalli; di solito ciascuno di essi ha, rispetto a quello che lo "
      "precede nello stesso periodo, un elettrone in più nel guscio subito sotto quello più esterno, ma ci "
      "sono eccezioni, come il cromo e il rame.";
const QString activitySeriesBody = "I metalli che formano ioni positivi più facilmente sono chimicamente più "
                                   "attivi: il litio, per esempio, è un metallo molto più attivo dell'oro.";

// From the table, "Testi", then Tab from "Tavola" on to the titles.
void enterTitles(QWidget *window)
{
    openTitles(window);
    typeKey(window, Qt::Key_Tab);
}

std::unique_ptr<MainWindow> windowOnTheTitles()
{
    auto window = openWindow();
    openTitles(window.get());
    return window;
}

ReadOnlyTextEdit *articleBox(const QWidget *window)
{
    return control<ReadOnlyTextEdit>(window, "articleBox");
}

QString titleColors(const QWidget *window)
{
    QStringList colors;
    for (int index = 0; index < articleCount; ++index)
        colors << title(window, index)->textColor().name();
    return colors.join(u' ');
}

// The colors all ten titles should show, with one of them red, or none for -1.
QString expectedColors(int red)
{
    QStringList colors;
    for (int index = 0; index < articleCount; ++index)
        colors << (index == red ? highlight : black).name();
    return colors.join(u' ');
}

// The titles drawn underlined, as the keyboard's is while the titles have the focus.
QList<int> underlinedTitles(const QWidget *window)
{
    QList<int> found;
    for (int index = 0; index < articleCount; ++index)
        if (title(window, index)->underlined())
            found << index;
    return found;
}

// Pixels drawn in the red of a highlighted title, counted on a grab of the window.
int redPixels(QWidget *window, QRect area)
{
    const QImage image = window->grab().toImage();
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor color = image.pixelColor(x, y);
            red += color.red() > 200 && color.green() < 80 && color.blue() < 80;
        }
    return red;
}

// Sets the application's text color for as long as it lives, so that the toolkit's
// default can be told apart from the black that the highlight sets.
class DefaultTextColor {
public:
    explicit DefaultTextColor(const QColor &color)
    {
        QPalette changed = saved_;
        changed.setColor(QPalette::WindowText, color);
        QApplication::setPalette(changed);
    }
    ~DefaultTextColor() { QApplication::setPalette(saved_); }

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
    void defaultColorUntilTheFirstMove_data();
    void defaultColorUntilTheFirstMove();
    void highlightFollowsThePointer();
    void backKeepsTitleAndBody();
    void reopeningRestoresTheWholeBody_data();
    void reopeningRestoresTheWholeBody();
    void articleCannotBeChangedButCanBeCopied();
    void keysMoveAmongTheTitles_data();
    void keysMoveAmongTheTitles();
    void enterAndSpaceOpenWhatAClickOpens_data();
    void enterAndSpaceOpenWhatAClickOpens();
    void thePointersRedAndTheKeyboardsUnderlineApart_data();
    void thePointersRedAndTheKeyboardsUnderlineApart();

private:
    void articles();
};

void tst_Texts::articles()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QStringList>("mentions");
    // The first sentence and the close of the body.
    QTest::addColumn<QString>("begins");
    QTest::addColumn<QString>("ends");
    QTest::newRow("0 the periodic table")
        << 0 << "La tavola periodica degli elementi" << 600 << 2
        << QStringList {"idrogeno", "calcio", "oro", "sette", "periodi", "gruppi", "metallo alcalino",
               "gas nobile", "protoni", "109", "110 al 118", "lantanidi", "58 al 71", "attinidi", "90 al 103"}
        << "La tavola periodica è uno schema che ordina e classifica tutti gli elementi chimici conosciuti. "
        << " perché la tavola non diventi troppo larga e resti facile da leggere.";
    QTest::newRow("1 periods")
        << 1 << "Periodi" << 840 << 2
        << QStringList {"metalli ai non metalli", "idrogeno e l'elio", "litio", "neon", "sodio", "argo",
               "potassio", "cripton", "rubidio e lo stronzio", "xeno", "32 elementi", "lantanidi", "radon",
               "francio", "radio", "attinidi", "110 al 118", "gas nobili"}
        << "Un periodo è una riga orizzontale della tavola periodica. "
        << " che occupano i gruppi dal 10 al 18 della numerazione moderna, fino a quello dei gas nobili.";
    QTest::newRow("2 groups")
        << 2 << "Gruppi" << 1080 << 3
        << QStringList {"guscio più esterno", "L'idrogeno non appartiene", "L'elio", "metalli alcalini",
               "famiglia del sodio", "alcalino-terrosi", "famiglia del calcio", "gruppo 3", "gruppo 4",
               "gruppi B", "IUPAC", "da 13 a 18", "fosforo", "arsenico", "antimonio", "bismuto",
               "famiglia dell'ossigeno", "selenio", "polonio", "alogeni", "fluoro", "gas inerti",
               "gas nobili"}
        << "I gruppi sono le colonne verticali della tavola periodica. "
        << " Il loro guscio esterno è completo, e per questo reagiscono pochissimo con le "
           "altre sostanze.";
    QTest::newRow("3 transition elements")
        << 3 << "Elementi di transizione" << 1320 << 1
        << QStringList {"stesso periodo", "elettrone", "guscio", "eccezioni", "cromo", "rame"}
        << transitionElementsBody << transitionElementsBody;
    QTest::newRow("4 lanthanides and actinides")
        << 4 << "Serie dei lantanidi e degli attinidi" << 1560 << 1
        << QStringList {"dal 57 al 71", "terre rare", "scandio", "ittrio", "dall'89 al 103", "radioattivi",
               "artificialmente", "transuranici", "maggiore di 92", "fino al 118", "104 al 109",
               "nomi ufficiali nel 1997"}
        << "I lantanidi sono i quindici elementi con numero atomico dal 57 al 71; hanno proprietà molto "
           "simili tra loro e, insieme allo scandio e all'ittrio, formano le terre rare. "
        << " Gli elementi dal 104 al 109 hanno ricevuto i loro nomi ufficiali nel 1997.";
    QTest::newRow("5 metals")
        << 5 << "Metalli" << 1800 << 1
        << QStringList {"ioni positivi", "calore", "elettricità", "malleabili", "duttili", "solidi",
               "lucente", "cristallina", "mercurio", "cesio", "gallio"}
        << "Un metallo è un elemento i cui atomi tendono a cedere elettroni, "
           "trasformandosi così in ioni positivi. "
        << " a temperatura ambiente sono solidi: l'unica eccezione è il mercurio, che è liquido, ma il cesio "
           "e il gallio fondono già intorno ai 30 °C.";
    QTest::newRow("6 activity series") << 6 << "Serie di attività" << 2040 << 1
                                       << QStringList {"ioni positivi", "più attivi", "litio", "oro"}
                                       << activitySeriesBody << activitySeriesBody;
    QTest::newRow("7 native metals")
        << 7 << "Metalli allo stato nativo" << 2280 << 1
        << QStringList {"crosta terrestre", "rame", "argento", "platino", "oro", "palladio", "osmio",
               "iridio", "rutenio", "mercurio", "bismuto", "ferro", "per lo più", "ossidi", "solfuri",
               "carbonati"}
        << "Alcuni metalli si trovano nella crosta terrestre allo stato nativo, cioè non combinati con altri "
           "elementi: soprattutto il rame, l'argento, il platino e l'oro, tra i meno attivi, e più di rado "
           "il "
           "palladio, l'osmio, l'iridio, il rutenio, il mercurio, il bismuto e il ferro. "
        << " Gli altri si trovano per lo più in composti, come ossidi, solfuri e carbonati, da cui si "
           "ricava il metallo.";
    QTest::newRow("8 metalloids")
        << 8 << "Metalloidi" << 2520 << 1
        << QStringList {"isolanti", "conducibilità", "semiconduttori", "computer", "boro", "silicio",
               "germanio", "arsenico", "antimonio", "tellurio", "polonio", "astato"}
        << "I metalloidi sono elementi che hanno proprietà intermedie tra quelle dei "
           "metalli e quelle dei non metalli. "
        << " Di solito se ne contano sei: il boro, il silicio, il germanio, l'arsenico, l'antimonio e il "
           "tellurio; a volte si aggiungono il polonio e l'astato.";
    QTest::newRow("9 alloys")
        << 9 << "Leghe" << 2760 << 1
        << QStringList {"miscela", "bronzo", "ottone", "peltro", "acciaio inossidabile", "argento sterling",
               "9, 18 e 22 carati", "amalgama dentale", "saldature"}
        << "Una lega è una miscela di un metallo con altri elementi, per lo più metalli. "
        << " la lega per saldature più usata in elettronica (stagno, argento e rame) e l'amalgama dentale "
           "(mercurio, argento, stagno e rame), il cui uso l'UE vieta dal 2025, salvo stretta necessità.";
}

void tst_Texts::titles()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(int, top);
    auto window = windowOnTheTitles();
    LabelButton *label = title(window.get(), index);
    QVERIFY(shown(label));
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->mapTo(control(window.get(), "titlesFrame"), QPoint(0, 0)), QPoint(8, top / 15));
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
    QFETCH(int, pieces);
    QFETCH(QStringList, mentions);
    const QString body = ::articles[index].body();

    QVERIFY2(nearItsLength(index, body),
        qPrintable(QString("%1 characters, about %2 wanted").arg(body.length()).arg(articleLengths[index])));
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
    QFETCH(QString, begins);
    QFETCH(QString, ends);
    auto window = windowOnTheTitles();
    click(title(window.get(), index));
    QCOMPARE(viewShown(window.get()), QString("article"));
    QCOMPARE(control<Label>(window.get(), "articleTitle")->text(), caption);
    const QString shown = articleText(window.get());
    QVERIFY2(shown.startsWith(begins), qPrintable(shown.left(begins.size())));
    QVERIFY2(shown.endsWith(ends), qPrintable(shown.right(ends.size())));
}

void tst_Texts::articleView()
{
    auto window = windowOnTheTitles();
    click(title(window.get(), 2));
    auto *articleTitle = control<Label>(window.get(), "articleTitle");
    QCOMPARE(placeInWindow(articleTitle).topLeft(), QPoint(16, 24));
    QCOMPARE(articleTitle->width(), articleTitle->sizeHint().width());
    QCOMPARE(articleTitle->textColor(), highlight);
    QCOMPARE(QFontInfo(articleTitle->font()).pixelSize(), 13);
    QVERIFY(redPixels(window.get(), placeInWindow(articleTitle)) > 0);

    ReadOnlyTextEdit *box = articleBox(window.get());
    QCOMPARE(placeInWindow(box), QRect(16, 40, 289, 241));
    QCOMPARE(QFontInfo(box->font()).pixelSize(), 11);
    // The longest article wraps at the box's width and scrolls down, never across.
    QVERIFY(box->verticalScrollBar()->isVisible());
    QVERIFY(box->verticalScrollBar()->maximum() > 0);
    QVERIFY(!box->horizontalScrollBar()->isVisible());
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(box->verticalScrollBar()->value(), 0);
}

void tst_Texts::defaultColorUntilTheFirstMove_data()
{
    QTest::addColumn<int>("over");
    QTest::addColumn<int>("red");
    QTest::newRow("first move over the frame") << -1 << -1;
    QTest::newRow("first move over the top title") << 0 << 0;
    QTest::newRow("first move over a title") << 7 << 7;
    QTest::newRow("the keyboard alone changes no color") << -2 << -2;
}

void tst_Texts::defaultColorUntilTheFirstMove()
{
    QFETCH(int, over);
    QFETCH(int, red);
    const QColor blue(0x00, 0x00, 0x80);
    const DefaultTextColor defaultColor(blue);
    auto window = windowOnTheTitles();
    QStringList defaults;
    for (int index = 0; index < articleCount; ++index)
        defaults << blue.name();
    QCOMPARE(titleColors(window.get()), defaults.join(u' '));

    if (over == -2) {
        typeKey(window.get(), Qt::Key_Tab);
        typeKey(window.get(), Qt::Key_Down);
        QCOMPARE(underlinedTitles(window.get()), QList<int> {1});
    } else if (over < 0) {
        moveTo(window.get(), titlesBackground);
    } else {
        moveOver(title(window.get(), over));
    }
    QCOMPARE(titleColors(window.get()), red == -2 ? defaults.join(u' ') : expectedColors(red));
}

void tst_Texts::highlightFollowsThePointer()
{
    auto window = windowOnTheTitles();
    moveOver(title(window.get(), 3));
    QCOMPARE(titleColors(window.get()), expectedColors(3));
    QVERIFY(redPixels(window.get(), placeInWindow(title(window.get(), 3))) > 0);
    QCOMPARE(redPixels(window.get(), placeInWindow(title(window.get(), 5))), 0);

    moveOver(title(window.get(), 5), QPoint(-10, 2));
    QCOMPARE(titleColors(window.get()), expectedColors(5));
    QCOMPARE(redPixels(window.get(), placeInWindow(title(window.get(), 3))), 0);
    QVERIFY(redPixels(window.get(), placeInWindow(title(window.get(), 5))) > 0);

    // Off the frame the last title under the pointer stays red.
    moveOver(control(window.get(), "makersMark"));
    QCOMPARE(titleColors(window.get()), expectedColors(5));
    moveOver(control(window.get(), "textsButton"));
    QCOMPARE(titleColors(window.get()), expectedColors(5));

    moveTo(window.get(), titlesBackground);
    QCOMPARE(titleColors(window.get()), expectedColors(-1));
    moveOver(title(window.get(), 9));
    QCOMPARE(titleColors(window.get()), expectedColors(9));
    // From the last title straight into the frame just below it.
    moveTo(window.get(), placeInWindow(title(window.get(), 9)).bottomLeft() + QPoint(4, 3));
    QCOMPARE(titleColors(window.get()), expectedColors(-1));
}

void tst_Texts::backKeepsTitleAndBody()
{
    auto window = windowOnTheTitles();
    moveOver(title(window.get(), 6));
    click(title(window.get(), 6));
    QCOMPARE(viewShown(window.get()), QString("article"));

    click(control(window.get(), "backButton"));
    QCOMPARE(viewShown(window.get()), QString("titles"));
    QCOMPARE(control<QPushButton>(window.get(), "textsButton")->text(), QString("Tavola"));
    QCOMPARE(titleColors(window.get()), expectedColors(6));
    QCOMPARE(control<Label>(window.get(), "articleTitle")->text(), QString("Serie di attività"));
    QCOMPARE(articleText(window.get()), activitySeriesBody);

    // Back on the table and again on the titles, nothing of the article is lost.
    click(control(window.get(), "textsButton"));
    click(control(window.get(), "textsButton"));
    QCOMPARE(titleColors(window.get()), expectedColors(6));
    QCOMPARE(control<Label>(window.get(), "articleTitle")->text(), QString("Serie di attività"));
    QCOMPARE(articleText(window.get()), activitySeriesBody);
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
    auto window = windowOnTheTitles();
    ReadOnlyTextEdit *box = articleBox(window.get());
    QMap<int, QString> firstShown;
    for (int article : opened) {
        click(title(window.get(), article));
        if (!firstShown.contains(article))
            firstShown.insert(article, box->toPlainText());
        // Read to the end before going back.
        click(box->viewport());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());
        click(control(window.get(), "backButton"));
    }
    click(title(window.get(), opened.last()));
    QCOMPARE(
        control<Label>(window.get(), "articleTitle")->text(), title(window.get(), opened.last())->text());
    QCOMPARE(box->toPlainText(), firstShown.value(opened.last()));
    QCOMPARE(box->verticalScrollBar()->value(), 0);
}

void tst_Texts::articleCannotBeChangedButCanBeCopied()
{
    auto window = windowOnTheTitles();
    click(title(window.get(), 0));
    ReadOnlyTextEdit *box = articleBox(window.get());
    click(box->viewport());
    QCOMPARE(QApplication::focusWidget(), box);
    QWidget *focus = QApplication::focusWidget();
    const QString body = box->toPlainText();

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
    QCOMPARE(box->toPlainText(), body);

    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box->textCursor().selectedText(), body);
    QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), body);

    QTest::keyClick(focus, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(box->textCursor().selectedText().trimmed(), QString("La"));
}

// From the first title, each key in turn, a held key at every auto-repeat; the
// keyboard ends on the title, which is underlined and the only one underlined, and no
// title turns red.
void tst_Texts::keysMoveAmongTheTitles_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<int>("to");
    QTest::newRow("none") << QList<int>() << 0 << 0;
    QTest::newRow("down") << QList<int> {Qt::Key_Down} << 0 << 1;
    QTest::newRow("down held") << QList<int> {Qt::Key_Down} << 4 << 5;
    QTest::newRow("up from the first") << QList<int> {Qt::Key_Up} << 0 << 0;
    QTest::newRow("down and up") << QList<int> {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 0 << 1;
    QTest::newRow("end") << QList<int> {Qt::Key_End} << 0 << 9;
    QTest::newRow("down from the last") << QList<int> {Qt::Key_End, Qt::Key_Down} << 0 << 9;
    QTest::newRow("home") << QList<int> {Qt::Key_End, Qt::Key_Up, Qt::Key_Home} << 0 << 0;
    QTest::newRow("left and right stay") << QList<int> {Qt::Key_Down, Qt::Key_Right, Qt::Key_Left} << 0 << 1;
}

void tst_Texts::keysMoveAmongTheTitles()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, repeats);
    QFETCH(int, to);
    auto window = openWindow();
    enterTitles(window.get());
    for (const int key : keys)
        pressRow(window.get(), key, repeats);
    QCOMPARE(focused(), QStringLiteral("title%1").arg(to));
    QCOMPARE(underlinedTitles(window.get()), QList<int> {to});
    const QRect place = placeInWindow(title(window.get(), to));
    const QImage underlined = window->grab().toImage().copy(place);
    for (int index = 0; index < articleCount; ++index)
        QCOMPARE(redPixels(window.get(), placeInWindow(title(window.get(), index))), 0);
    typeKey(window.get(), Qt::Key_Tab);
    QCOMPARE(underlinedTitles(window.get()), QList<int>());
    QVERIFY(window->grab().toImage().copy(place) != underlined);
}

// A key opens the article of the keyboard's title as a click on the title does,
// once, however long it is held; the keyboard enters the titles again on it.
void tst_Texts::enterAndSpaceOpenWhatAClickOpens_data()
{
    addClickingKeyRows();
}

void tst_Texts::enterAndSpaceOpenWhatAClickOpens()
{
    QFETCH(int, key);
    QFETCH(int, repeats);
    QStringList afterTheClick;
    {
        auto window = windowOnTheTitles();
        moveTo(window.get(), titlesBackground);
        click(title(window.get(), 6));
        afterTheClick = snapshot(window.get());
    }
    auto window = openWindow();
    enterTitles(window.get());
    holdKey(Qt::Key_Down, 5);
    QSignalSpy clicks(title(window.get(), 6)->group(), &QButtonGroup::idClicked);
    pressRow(window.get(), key, repeats);
    QCOMPARE(clicks, (QList<QVariantList> {{6}}));
    QCOMPARE(viewShown(window.get()), QString("article"));
    QCOMPARE(control<Label>(window.get(), "articleTitle")->text(), QString("Serie di attività"));
    QCOMPARE(articleText(window.get()), activitySeriesBody);
    QCOMPARE(snapshot(window.get()), afterTheClick);

    click(control(window.get(), "backButton"));
    QCOMPARE(underlinedTitles(window.get()), QList<int>());
    typeKey(window.get(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), QString("title6"));
    QCOMPARE(underlinedTitles(window.get()), QList<int> {6});
}

// Steps, each followed by the title then red and the title then underlined, -1 for
// none: "enter" (Tab from "Tavola", onto the first title), "over N" (the pointer over
// title N), "background" (the pointer over the view's background), "Down", "leave"
// (Tab on to "?"). The red is the pointer's alone, and the underline the keyboard's
// while the titles have the focus.
void tst_Texts::thePointersRedAndTheKeyboardsUnderlineApart_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("reds");
    QTest::addColumn<QList<int>>("underlines");
    const auto row = [](const char *name, QStringList steps, QList<int> reds, QList<int> underlines) {
        QTest::newRow(name) << steps << reds << underlines;
    };
    row("the pointer moves the red and a key the underline", {"enter", "over 4", "Down"}, {-1, 4, 4},
        {0, 0, 1});
    row("both on one title", {"enter", "over 0"}, {-1, 0}, {0, 0});
    row("the background takes the red away only", {"enter", "over 4", "background"}, {-1, 4, -1}, {0, 0, 0});
    row("leaving takes the underline away", {"enter", "Down", "leave"}, {-1, -1, -1}, {0, 1, -1});
    row("leaving leaves the pointer's red", {"enter", "over 4", "leave"}, {-1, 4, 4}, {0, 0, -1});
}

void tst_Texts::thePointersRedAndTheKeyboardsUnderlineApart()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, reds);
    QFETCH(QList<int>, underlines);
    auto window = openWindow();
    for (qsizetype at = 0; at < steps.size(); ++at) {
        const QString &step = steps[at];
        if (step == u"enter")
            enterTitles(window.get());
        else if (step.startsWith(u"over "))
            moveOver(title(window.get(), step.mid(5).toInt()));
        else if (step == u"background")
            moveTo(window.get(), titlesBackground);
        else if (step == u"leave")
            typeKey(window.get(), Qt::Key_Tab);
        else
            typeKey(window.get(), Qt::Key_Down);
        QCOMPARE(titleColors(window.get()), expectedColors(reds[at]));
        QCOMPARE(
            underlinedTitles(window.get()), underlines[at] < 0 ? QList<int>() : QList<int> {underlines[at]});
    }
}

TAVOLA_TEST_MAIN(tst_Texts)
#include "tst_texts.moc"
