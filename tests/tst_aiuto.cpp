// The "?" help: the timed hints of the table, titles and article views, the credit
// line, and the card's legend, each followed through its ticks.

#include "harness.h"

#include "texts/bodies.h"
#include "window/label.h"
#include "window/shape.h"
#include "window/textbox.h"
#include "window/timer.h"

namespace {

const QString tableHint = "Seleziona un elemento per vederne le caratteristiche oppure attua una ricerca mirata";
const QString titlesHintText = "Seleziona un argomento per approfondirlo";
const QString articleHintText = "Leggi questi articoli per approfondire un argomento";
const QStringList legend {"-Nome",
                          "-Numero atomico",
                          "-Simbolo",
                          "-Peso atomico (u)",
                          "-Numeri di ossidazione",
                          "-Temperatura di fusione (°C)",
                          "-Temperatura di ebollizione (°C)",
                          "-Energia di ioniz- zazione (Kj/mol)",
                          "-Elettronegatività (secondo Pauling)"};
const QStringList iron {"ferro", "26", "Fe", "55,85", "+2+3", "1535", "2750", "759", "1,8"};
const QStringList cobalt {"cobalto", "27", "Co", "58,93", "+2+3", "1495", "2870", "758", "1,8"};

QString body(int article)
{
    QString whole;
    for (std::string_view piece : bodyPieces(article))
        whole += QString::fromUtf8(piece);
    return whole;
}

QStringList enabledTimers(const QWidget *window)
{
    QStringList enabled;
    for (const char *name : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5"})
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
    return control<ui::LockedTextBox>(window, "Testox")->text();
}

void openArticle(QWidget *window, int index)
{
    click(title(window, index));
}

void openTitles(QWidget *window)
{
    click(control(window, "bottonetesti"));
}

void openCard(QWidget *window, int element)
{
    click(cell(window, element));
}

void pressHelp(QWidget *window)
{
    click(control(window, "dom2"));
}

} // namespace

class tst_Aiuto : public QObject {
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

void tst_Aiuto::idleAtStartUp()
{
    auto window = openWindow();
    QCOMPARE(enabledTimers(window.get()), QStringList());
    const std::pair<const char *, int> intervals[]
        = {{"Timer1", 4000}, {"Timer2", 5000}, {"Timer3", 5000}, {"Timer4", 4000}, {"Timer5", 4000}};
    for (const auto &[name, milliseconds] : intervals)
        QCOMPARE(timer(window.get(), name)->interval(), milliseconds);
    QVERIFY(!shown(label(window.get(), "Label3")));
    QVERIFY(!shown(label(window.get(), "polko")));
    QCOMPARE(placeInWindow(label(window.get(), "Label3")), QRect(8 + 24, 8 + 248, 257, 25));
    QCOMPARE(placeInWindow(label(window.get(), "polko")), QRect(8 + 8, 8 + 248, 289, 17));
}

void tst_Aiuto::tableHintThenCreditLine()
{
    auto window = openWindow();
    ui::Label *hint = label(window.get(), "Label3");
    pressHelp(window.get());
    QVERIFY(shown(hint));
    QCOMPARE(hint->caption(), tableHint);
    QCOMPARE(enabledTimers(window.get()), QStringList {"Timer2"});

    tick(window.get(), "Timer2");
    QVERIFY(shown(hint));
    QVERIFY(hint->caption().contains("Qvl"));
    const QString credit = hint->caption();
    QCOMPARE(enabledTimers(window.get()), QStringList {"Timer3"});

    tick(window.get(), "Timer3");
    QVERIFY(!shown(hint));
    QCOMPARE(hint->caption(), credit);
    QCOMPARE(enabledTimers(window.get()), QStringList());

    // The next press puts the hint back before it shows the label.
    pressHelp(window.get());
    QVERIFY(shown(hint));
    QCOMPARE(hint->caption(), tableHint);
}

void tst_Aiuto::tableHintRunsOnWhileAnotherViewIsShown()
{
    auto window = openWindow();
    pressHelp(window.get());
    openTitles(window.get());
    tick(window.get(), "Timer2");
    tick(window.get(), "Timer3");
    QCOMPARE(enabledTimers(window.get()), QStringList());
    openTitles(window.get());
    QCOMPARE(viewShown(window.get()), QString("table"));
    QVERIFY(!shown(label(window.get(), "Label3")));
}

void tst_Aiuto::secondPressWhileTheCreditLineShows()
{
    auto window = openWindow();
    ui::Label *hint = label(window.get(), "Label3");
    pressHelp(window.get());
    tick(window.get(), "Timer2");
    pressHelp(window.get());
    QCOMPARE(hint->caption(), tableHint);
    QVERIFY(shown(hint));
    QCOMPARE(enabledTimers(window.get()), (QStringList {"Timer2", "Timer3"}));

    // The credit line's own timer still ends the label early ...
    tick(window.get(), "Timer3");
    QVERIFY(!shown(hint));
    // ... and the second credit line goes onto the hidden label, never to be seen.
    tick(window.get(), "Timer2");
    QVERIFY(!shown(hint));
    QVERIFY(hint->caption().contains("Qvl"));
    tick(window.get(), "Timer3");
    QVERIFY(!shown(hint));
    QCOMPARE(enabledTimers(window.get()), QStringList());
}

void tst_Aiuto::titlesHint()
{
    auto window = openWindow();
    openTitles(window.get());
    ui::Label *hint = label(window.get(), "polko");
    pressHelp(window.get());
    QVERIFY(shown(hint));
    QCOMPARE(hint->caption(), titlesHintText);
    QCOMPARE(enabledTimers(window.get()), QStringList {"Timer4"});
    tick(window.get(), "Timer4");
    QVERIFY(!shown(hint));
    QCOMPARE(enabledTimers(window.get()), QStringList());
}

void tst_Aiuto::leavingTheTitlesDuringTheirHint()
{
    auto window = openWindow();
    openTitles(window.get());
    pressHelp(window.get());
    openArticle(window.get(), 3);
    tick(window.get(), "Timer4");
    click(control(window.get(), "tdietro"));
    QCOMPARE(viewShown(window.get()), QString("titles"));
    QVERIFY(!shown(label(window.get(), "polko")));
    // The article view's own hint was never started.
    QCOMPARE(article(window.get()), body(3));
}

void tst_Aiuto::articleHint()
{
    auto window = openWindow();
    openTitles(window.get());
    openArticle(window.get(), 5);
    pressHelp(window.get());
    QCOMPARE(article(window.get()), articleHintText);
    QCOMPARE(enabledTimers(window.get()), QStringList {"Timer5"});
    QCOMPARE(control<ui::Label>(window.get(), "titolo")->caption(), QString("Metalli"));
    tick(window.get(), "Timer5");
    QCOMPARE(article(window.get()), body(5));
    QCOMPARE(enabledTimers(window.get()), QStringList());
}

void tst_Aiuto::secondPressWhileTheArticleHintShows()
{
    auto window = openWindow();
    openTitles(window.get());
    openArticle(window.get(), 2);
    pressHelp(window.get());
    pressHelp(window.get());
    QCOMPARE(article(window.get()), articleHintText);
    tick(window.get(), "Timer5");
    QCOMPARE(article(window.get()), body(2));
}

void tst_Aiuto::articleOpenedWhileTheHintRuns()
{
    auto window = openWindow();
    openTitles(window.get());
    openArticle(window.get(), 0);
    pressHelp(window.get());
    click(control(window.get(), "tdietro"));
    openArticle(window.get(), 9);
    QCOMPARE(article(window.get()), body(9));
    tick(window.get(), "Timer5");
    QCOMPARE(control<ui::Label>(window.get(), "titolo")->caption(), QString("Leghe"));
    QCOMPARE(article(window.get()), body(9));

    // A hint started on the new article ends on it too.
    pressHelp(window.get());
    tick(window.get(), "Timer5");
    QCOMPARE(article(window.get()), body(9));
}

void tst_Aiuto::cardLegend()
{
    auto window = openWindow();
    openCard(window.get(), 26);
    const QColor background = control<ui::Shape>(window.get(), "sfondo")->backColor();
    click(control(window.get(), "dom"));
    QCOMPARE(cardCaptions(window.get()), legend);
    QCOMPARE(label(window.get(), "tnumeroatomico")->fontSize(), 12.0);
    QCOMPARE(label(window.get(), "tsimbolo")->fontSize(), 18.0);
    QVERIFY(label(window.get(), "tsimbolo")->bold());
    QCOMPARE(enabledTimers(window.get()), QStringList {"Timer1"});
    QCOMPARE(control<ui::Shape>(window.get(), "sfondo")->backColor(), background);

    tick(window.get(), "Timer1");
    QCOMPARE(cardCaptions(window.get()), iron);
    QCOMPARE(label(window.get(), "tnumeroatomico")->fontSize(), 18.0);
    QCOMPARE(label(window.get(), "tsimbolo")->fontSize(), 24.0);
    QCOMPARE(control<ui::Shape>(window.get(), "sfondo")->backColor(), background);
    QCOMPARE(enabledTimers(window.get()), QStringList());
}

void tst_Aiuto::stepsDuringTheLegend_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("click on >") << false << cobalt;
    // A key held on "<" steps back to 25; its release has not come yet at the tick.
    QTest::newRow("key held on <") << true
                                   << QStringList {"manganese", "25", "Mn", "54,94", "+2+3+4+6+7", "1244",
                                                   "1962", "717", "1,5"};
}

void tst_Aiuto::stepsDuringTheLegend()
{
    QFETCH(bool, byKey);
    QFETCH(QStringList, values);
    auto window = openWindow();
    openCard(window.get(), 26);
    click(control(window.get(), "dom"));
    if (byKey) {
        control(window.get(), "indietro")->setFocus();
        pressKey(Qt::Key_Return);
    } else {
        click(control(window.get(), "avanti"));
    }
    QCOMPARE(cardCaptions(window.get()), values);
    QCOMPARE(label(window.get(), "tnumeroatomico")->fontSize(), 12.0);
    QCOMPARE(label(window.get(), "tsimbolo")->fontSize(), 18.0);
    tick(window.get(), "Timer1");
    QCOMPARE(cardCaptions(window.get()), values);
    QCOMPARE(label(window.get(), "tnumeroatomico")->fontSize(), 18.0);
    QCOMPARE(label(window.get(), "tsimbolo")->fontSize(), 24.0);
}

void tst_Aiuto::leavingTheCardDuringTheLegend()
{
    auto window = openWindow();
    openCard(window.get(), 26);
    click(control(window.get(), "dom"));
    click(control(window.get(), "tdietro"));
    QCOMPARE(viewShown(window.get()), QString("table"));
    tick(window.get(), "Timer1");
    QCOMPARE(cardCaptions(window.get()), iron);
    QCOMPARE(label(window.get(), "tsimbolo")->fontSize(), 24.0);
}

TAVOLA_TEST_MAIN(tst_Aiuto)
#include "tst_aiuto.moc"
