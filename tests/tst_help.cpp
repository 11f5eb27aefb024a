// The "?" help: the timed hints of the table, titles and article views, the credit
// line, and the card's legend, each followed through its ticks.

#include "harness.h"

#include "texts/articles.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"
#include "toolkit/textbox.h"
#include "toolkit/timer.h"

namespace {

const QString tableHint
    = "Seleziona un elemento per vederne le caratteristiche oppure attua una ricerca mirata";
const QString titlesHintText = "Seleziona un argomento per approfondirlo";
const QString articleHintText = "Leggi questi articoli per approfondire un argomento";
const QStringList legend {"-Nome", "-Numero atomico", "-Simbolo", "-Peso atomico (u)",
    "-Numeri di ossidazione", "-Temperatura di fusione (°C)", "-Temperatura di ebollizione (°C)",
    "-Energia di ioniz- zazione (Kj/mol)", "-Elettronegatività (secondo Pauling)"};
const QStringList iron {"ferro", "26", "Fe", "55,85", "+2+3", "1535", "2750", "759", "1,8"};
const QStringList cobalt {"cobalto", "27", "Co", "58,93", "+2+3", "1495", "2870", "758", "1,8"};

QString body(int article)
{
    return ::articles[article].body();
}

QStringList enabledTimers(const QWidget *window)
{
    QStringList enabled;
    for (const char *name :
        {"legendTimer", "tableHintTimer", "creditTimer", "titlesHintTimer", "articleHintTimer"})
        if (timer(window, name)->isEnabled())
            enabled << name;
    return enabled;
}

ui::Label *label(const QWidget *window, const char *name)
{
    return control<ui::Label>(window, name);
}

QString article(const QWidget *window)
{
    return control<ui::LockedTextBox>(window, "articleBox")->text();
}

void openArticle(QWidget *window, int index)
{
    click(title(window, index));
}

void openTitles(QWidget *window)
{
    click(control(window, "textsButton"));
}

void openCard(QWidget *window, int element)
{
    click(cell(window, element));
}

void pressHelp(QWidget *window)
{
    click(control(window, "hintButton"));
}

} // namespace

class tst_Help : public QObject {
    Q_OBJECT
private slots:
    void idleAtStartUp();
    void tableHintThenCreditLine();
    void tableHintRunsOnWhileAnotherViewIsShown();
    void secondPressWhileTheCreditLineShows();
    void titlesHint();
    void leavingTheTitlesDuringTheirHint();
    void articleHint();
    void secondPressWhileTheArticleHintShows();
    void articleOpenedWhileTheHintRuns();
    void cardLegend();
    void stepsDuringTheLegend_data();
    void stepsDuringTheLegend();
    void leavingTheCardDuringTheLegend();
};

void tst_Help::idleAtStartUp()
{
    auto window = openWindow();
    QCOMPARE(enabledTimers(window.get()), QStringList());
    const std::pair<const char *, int> intervals[] = {{"legendTimer", 4000}, {"tableHintTimer", 5000},
        {"creditTimer", 5000}, {"titlesHintTimer", 4000}, {"articleHintTimer", 4000}};
    for (const auto &[name, milliseconds] : intervals)
        QCOMPARE(timer(window.get(), name)->interval(), milliseconds);
    QVERIFY(!shown(label(window.get(), "tableHint")));
    QVERIFY(!shown(label(window.get(), "titlesHint")));
    QCOMPARE(placeInWindow(label(window.get(), "tableHint")), QRect(8 + 24, 8 + 248, 257, 25));
    QCOMPARE(placeInWindow(label(window.get(), "titlesHint")), QRect(8 + 8, 8 + 248, 289, 17));
}

void tst_Help::tableHintThenCreditLine()
{
    auto window = openWindow();
    ui::Label *hint = label(window.get(), "tableHint");
    pressHelp(window.get());
    QVERIFY(shown(hint));
    QCOMPARE(hint->caption(), tableHint);
    QCOMPARE(enabledTimers(window.get()), QStringList {"tableHintTimer"});

    tick(window.get(), "tableHintTimer");
    QVERIFY(shown(hint));
    QVERIFY(hint->caption().contains("Qvl"));
    const QString credit = hint->caption();
    QCOMPARE(enabledTimers(window.get()), QStringList {"creditTimer"});

    tick(window.get(), "creditTimer");
    QVERIFY(!shown(hint));
    QCOMPARE(hint->caption(), credit);
    QCOMPARE(enabledTimers(window.get()), QStringList());

    // The next press puts the hint back before it shows the label.
    pressHelp(window.get());
    QVERIFY(shown(hint));
    QCOMPARE(hint->caption(), tableHint);
}

void tst_Help::tableHintRunsOnWhileAnotherViewIsShown()
{
    auto window = openWindow();
    pressHelp(window.get());
    openTitles(window.get());
    tick(window.get(), "tableHintTimer");
    tick(window.get(), "creditTimer");
    QCOMPARE(enabledTimers(window.get()), QStringList());
    openTitles(window.get());
    QCOMPARE(viewShown(window.get()), QString("table"));
    QVERIFY(!shown(label(window.get(), "tableHint")));
}

void tst_Help::secondPressWhileTheCreditLineShows()
{
    auto window = openWindow();
    ui::Label *hint = label(window.get(), "tableHint");
    pressHelp(window.get());
    tick(window.get(), "tableHintTimer");
    pressHelp(window.get());
    QCOMPARE(hint->caption(), tableHint);
    QVERIFY(shown(hint));
    QCOMPARE(enabledTimers(window.get()), (QStringList {"tableHintTimer", "creditTimer"}));

    // The credit line's own timer still ends the label early ...
    tick(window.get(), "creditTimer");
    QVERIFY(!shown(hint));
    // ... and the second credit line goes onto the hidden label, never to be seen.
    tick(window.get(), "tableHintTimer");
    QVERIFY(!shown(hint));
    QVERIFY(hint->caption().contains("Qvl"));
    tick(window.get(), "creditTimer");
    QVERIFY(!shown(hint));
    QCOMPARE(enabledTimers(window.get()), QStringList());
}

void tst_Help::titlesHint()
{
    auto window = openWindow();
    openTitles(window.get());
    ui::Label *hint = label(window.get(), "titlesHint");
    pressHelp(window.get());
    QVERIFY(shown(hint));
    QCOMPARE(hint->caption(), titlesHintText);
    QCOMPARE(enabledTimers(window.get()), QStringList {"titlesHintTimer"});
    tick(window.get(), "titlesHintTimer");
    QVERIFY(!shown(hint));
    QCOMPARE(enabledTimers(window.get()), QStringList());
}

void tst_Help::leavingTheTitlesDuringTheirHint()
{
    auto window = openWindow();
    openTitles(window.get());
    pressHelp(window.get());
    openArticle(window.get(), 3);
    tick(window.get(), "titlesHintTimer");
    click(control(window.get(), "backButton"));
    QCOMPARE(viewShown(window.get()), QString("titles"));
    QVERIFY(!shown(label(window.get(), "titlesHint")));
    // The article view's own hint was never started.
    QCOMPARE(article(window.get()), body(3));
}

void tst_Help::articleHint()
{
    auto window = openWindow();
    openTitles(window.get());
    openArticle(window.get(), 5);
    pressHelp(window.get());
    QCOMPARE(article(window.get()), articleHintText);
    QCOMPARE(enabledTimers(window.get()), QStringList {"articleHintTimer"});
    QCOMPARE(control<ui::Label>(window.get(), "articleTitle")->caption(), QString("Metalli"));
    tick(window.get(), "articleHintTimer");
    QCOMPARE(article(window.get()), body(5));
    QCOMPARE(enabledTimers(window.get()), QStringList());
}

void tst_Help::secondPressWhileTheArticleHintShows()
{
    auto window = openWindow();
    openTitles(window.get());
    openArticle(window.get(), 2);
    pressHelp(window.get());
    pressHelp(window.get());
    QCOMPARE(article(window.get()), articleHintText);
    tick(window.get(), "articleHintTimer");
    QCOMPARE(article(window.get()), body(2));
}

void tst_Help::articleOpenedWhileTheHintRuns()
{
    auto window = openWindow();
    openTitles(window.get());
    openArticle(window.get(), 0);
    pressHelp(window.get());
    click(control(window.get(), "backButton"));
    openArticle(window.get(), 9);
    QCOMPARE(article(window.get()), body(9));
    tick(window.get(), "articleHintTimer");
    QCOMPARE(control<ui::Label>(window.get(), "articleTitle")->caption(), QString("Leghe"));
    QCOMPARE(article(window.get()), body(9));

    // A hint started on the new article ends on it too.
    pressHelp(window.get());
    tick(window.get(), "articleHintTimer");
    QCOMPARE(article(window.get()), body(9));
}

void tst_Help::cardLegend()
{
    auto window = openWindow();
    openCard(window.get(), 26);
    const QColor background = control<ui::Shape>(window.get(), "cardBackground")->backColor();
    click(control(window.get(), "legendButton"));
    QCOMPARE(cardCaptions(window.get()), legend);
    QCOMPARE(label(window.get(), "atomicNumberValue")->fontSize(), 12.0);
    QCOMPARE(label(window.get(), "symbolValue")->fontSize(), 18.0);
    QVERIFY(label(window.get(), "symbolValue")->bold());
    QCOMPARE(enabledTimers(window.get()), QStringList {"legendTimer"});
    QCOMPARE(control<ui::Shape>(window.get(), "cardBackground")->backColor(), background);

    tick(window.get(), "legendTimer");
    QCOMPARE(cardCaptions(window.get()), iron);
    QCOMPARE(label(window.get(), "atomicNumberValue")->fontSize(), 18.0);
    QCOMPARE(label(window.get(), "symbolValue")->fontSize(), 24.0);
    QCOMPARE(control<ui::Shape>(window.get(), "cardBackground")->backColor(), background);
    QCOMPARE(enabledTimers(window.get()), QStringList());
}

void tst_Help::stepsDuringTheLegend_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("click on >") << false << cobalt;
    // A key held on "<" steps back to 25; its release has not come yet at the tick.
    QTest::newRow("key held on <") << true
                                   << QStringList {"manganese", "25", "Mn", "54,94", "+2+3+4+6+7", "1244",
                                          "1962", "717", "1,5"};
}

void tst_Help::stepsDuringTheLegend()
{
    QFETCH(bool, byKey);
    QFETCH(QStringList, values);
    auto window = openWindow();
    openCard(window.get(), 26);
    click(control(window.get(), "legendButton"));
    if (byKey) {
        control(window.get(), "previousButton")->setFocus();
        pressKey(Qt::Key_Return);
    } else {
        click(control(window.get(), "nextButton"));
    }
    QCOMPARE(cardCaptions(window.get()), values);
    QCOMPARE(label(window.get(), "atomicNumberValue")->fontSize(), 12.0);
    QCOMPARE(label(window.get(), "symbolValue")->fontSize(), 18.0);
    tick(window.get(), "legendTimer");
    QCOMPARE(cardCaptions(window.get()), values);
    QCOMPARE(label(window.get(), "atomicNumberValue")->fontSize(), 18.0);
    QCOMPARE(label(window.get(), "symbolValue")->fontSize(), 24.0);
}

void tst_Help::leavingTheCardDuringTheLegend()
{
    auto window = openWindow();
    openCard(window.get(), 26);
    click(control(window.get(), "legendButton"));
    click(control(window.get(), "backButton"));
    QCOMPARE(viewShown(window.get()), QString("table"));
    tick(window.get(), "legendTimer");
    QCOMPARE(cardCaptions(window.get()), iron);
    QCOMPARE(label(window.get(), "symbolValue")->fontSize(), 24.0);
}

TAVOLA_TEST_MAIN(tst_Help)
#include "tst_help.moc"
