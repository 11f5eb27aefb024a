// The "?" help: the timed hints of the table, titles and article views, the credit
// line, and the card's legend, each followed to its end on its own clock, and through
// single ticks where another action comes between.

#include "harness.h"

#include "toolkit/label.h"

namespace {

const QStringList iron {"ferro", "26", "Fe", "55,85", "+2+3", "1535", "2750", "759", "1,8"};
const QStringList cobalt {"cobalto", "27", "Co", "58,93", "+2+3", "1495", "2870", "758", "1,8"};
const QStringList manganese {"manganese", "25", "Mn", "54,94", "+2+3+4+6+7", "1244", "1962", "717", "1,5"};

// Intervals that a test can wait for: one short enough that the tick comes at once,
// one long enough to press again part of the way through it (a running timer's clock
// may be shifted by 5 % of its interval, and 4 seconds would cost the test its time),
// and the longest wait for a tick.
constexpr int shortInterval = 10;
constexpr int countdownInterval = 300;
constexpr int tickWait = 1000;

Label *label(const QWidget *window, const char *name)
{
    return control<Label>(window, name);
}

void pressHelp(QWidget *window)
{
    click(control(window, "hintButton"));
}

// The window as snapshot() gives it, but for the two hint labels, which keep the last
// text a hint gave them once hidden.
QStringList apartFromTheHintLabels(const QWidget *window)
{
    QStringList lines = snapshot(window);
    lines.removeIf([](const QString &line) {
        return line.startsWith(QLatin1String("tableHint '"))
            || line.startsWith(QLatin1String("titlesHint '"));
    });
    return lines;
}

} // namespace

class tst_Help : public QObject {
    Q_OBJECT
private slots:
    void idleAtStartUp();
    void runsItsCourseOnItsClocks_data();
    void runsItsCourseOnItsClocks();
    void tableHintRunsOnWhileAnotherViewIsShown();
    void secondPressWhileTheCreditLineShows();
    void leavingTheTitlesDuringTheirHint();
    void articleOpenedWhileTheHintRuns();
    void legendOverTheSteps_data();
    void legendOverTheSteps();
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

// Each help from the press to its end, every stage ended by its timer's clock through
// the event loop: the clock is set to the program's interval, then made to run out
// soon.
void tst_Help::runsItsCourseOnItsClocks_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("button");
    // What shows from the press on, stage by stage, and the timer that ends each stage
    // with its interval in milliseconds.
    QTest::addColumn<QStringList>("stages");
    QTest::addColumn<QStringList>("timers");
    QTest::addColumn<QList<int>>("intervals");
    QTest::newRow("table hint, then the credit line")
        << "table"
        << "hintButton" << QStringList {"table hint", "credit line"}
        << QStringList {"tableHintTimer", "creditTimer"} << QList<int> {5000, 5000};
    QTest::newRow("titles hint") << "titles"
                                 << "hintButton" << QStringList {"titles hint"}
                                 << QStringList {"titlesHintTimer"} << QList<int> {4000};
    QTest::newRow("article hint") << "article"
                                  << "hintButton" << QStringList {"article hint"}
                                  << QStringList {"articleHintTimer"} << QList<int> {4000};
    QTest::newRow("card legend") << "card"
                                 << "legendButton" << QStringList {"legend"} << QStringList {"legendTimer"}
                                 << QList<int> {4000};
}

void tst_Help::runsItsCourseOnItsClocks()
{
    QFETCH(QString, view);
    QFETCH(QString, button);
    QFETCH(QStringList, stages);
    QFETCH(QStringList, timers);
    QFETCH(QList<int>, intervals);
    auto window = openWindow();
    openView(window.get(), view);
    const QStringList before = apartFromTheHintLabels(window.get());
    QWidget *pressed = control(window.get(), qPrintable(button));
    click(pressed);
    for (qsizetype stage = 0; stage < stages.size(); ++stage) {
        QCOMPARE(helpShown(window.get()), QStringList {stages[stage]});
        QCOMPARE(enabledTimers(window.get()), QStringList {timers[stage]});
        QTimer *clock = timer(window.get(), qPrintable(timers[stage]));
        QCOMPARE(clock->interval(), intervals[stage]);
        if (stage == 0) {
            // Part of the way through a countdown, a second press enables the running
            // timer, which goes on counting down from where it was.
            clock->setInterval(countdownInterval);
            QTRY_VERIFY(clock->remainingTime() < countdownInterval * 2 / 3);
            QVERIFY(clock->isActive());
            const int left = clock->remainingTime();
            click(pressed);
            const int leftAfter = clock->remainingTime();
            QVERIFY2(leftAfter <= left,
                qPrintable(
                    QString("%1 ms left after the second press, %2 before it").arg(leftAfter).arg(left)));
            QCOMPARE(helpShown(window.get()), QStringList {stages[stage]});
        }
        clock->setInterval(shortInterval);
        const QStringList next = stage + 1 < stages.size() ? QStringList {stages[stage + 1]} : QStringList();
        QTRY_COMPARE_WITH_TIMEOUT(helpShown(window.get()), next, tickWait);
    }
    QCOMPARE(enabledTimers(window.get()), QStringList());
    QCOMPARE(apartFromTheHintLabels(window.get()), before);
    // The next press starts the help afresh.
    click(pressed);
    QCOMPARE(helpShown(window.get()), QStringList {stages[0]});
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
    QCOMPARE(helpShown(window.get()), QStringList());
}

void tst_Help::secondPressWhileTheCreditLineShows()
{
    auto window = openWindow();
    Label *hint = label(window.get(), "tableHint");
    pressHelp(window.get());
    tick(window.get(), "tableHintTimer");
    pressHelp(window.get());
    QCOMPARE(helpShown(window.get()), QStringList {"table hint"});
    QCOMPARE(enabledTimers(window.get()), (QStringList {"tableHintTimer", "creditTimer"}));

    // The credit line's own timer still ends the label early ...
    tick(window.get(), "creditTimer");
    QVERIFY(!shown(hint));
    // ... and the second credit line goes onto the hidden label, never to be seen.
    tick(window.get(), "tableHintTimer");
    QVERIFY(!shown(hint));
    QCOMPARE(hint->text(), creditText);
    tick(window.get(), "creditTimer");
    QVERIFY(!shown(hint));
    QCOMPARE(enabledTimers(window.get()), QStringList());
}

void tst_Help::leavingTheTitlesDuringTheirHint()
{
    auto window = openWindow();
    openTitles(window.get());
    pressHelp(window.get());
    openArticle(window.get(), 3);
    const QString opened = articleText(window.get());
    QVERIFY(opened.startsWith("Gli elementi di transizione sono metalli"));
    tick(window.get(), "titlesHintTimer");
    click(control(window.get(), "backButton"));
    QCOMPARE(viewShown(window.get()), QString("titles"));
    QCOMPARE(helpShown(window.get()), QStringList());
    // The article view's own hint was never started.
    QCOMPARE(articleText(window.get()), opened);
}

void tst_Help::articleOpenedWhileTheHintRuns()
{
    auto window = openWindow();
    openArticle(window.get(), 0);
    pressHelp(window.get());
    click(control(window.get(), "backButton"));
    openArticle(window.get(), 9);
    const QString alloys = articleText(window.get());
    QVERIFY(alloys.startsWith("Una lega è una miscela di un metallo con altri elementi"));
    tick(window.get(), "articleHintTimer");
    QCOMPARE(control<Label>(window.get(), "articleTitle")->text(), QString("Leghe"));
    QCOMPARE(articleText(window.get()), alloys);

    // A hint started on the new article ends on it too.
    pressHelp(window.get());
    tick(window.get(), "articleHintTimer");
    QCOMPARE(articleText(window.get()), alloys);
}

void tst_Help::legendOverTheSteps_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("during");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("no step") << "none" << legendCaptions << iron;
    QTest::newRow("click on >") << "click" << cobalt << cobalt;
    // A key held on "<" steps back to 25; its release has not come yet at the tick.
    QTest::newRow("key held on <") << "key" << manganese << manganese;
}

// The legend shrinks the two large labels and the one of its longest line, and writes
// over the card; a step while it shows fills the card with the new element in the
// legend's sizes, and the tick puts the sizes back on whatever element is then on the
// card. The card keeps its color.
void tst_Help::legendOverTheSteps()
{
    QFETCH(QString, step);
    QFETCH(QStringList, during);
    QFETCH(QStringList, after);
    auto window = openWindow();
    openCard(window.get(), 26);
    auto *background = control<QFrame>(window.get(), "cardBackground");
    click(control(window.get(), "legendButton"));
    if (step == "key") {
        control(window.get(), "previousButton")->setFocus();
        pressKey(Qt::Key_Return);
    } else if (step == "click") {
        click(control(window.get(), "nextButton"));
    }
    QCOMPARE(cardCaptions(window.get()), during);
    QCOMPARE(label(window.get(), "atomicNumberValue")->fontSize(), 12.0);
    QCOMPARE(label(window.get(), "symbolValue")->fontSize(), 18.0);
    QVERIFY(label(window.get(), "symbolValue")->font().bold());
    QCOMPARE(label(window.get(), "electronegativityValue")->fontSize(), 11.25);
    QCOMPARE(background->palette().color(QPalette::Window), colorOfCategory(3));

    tick(window.get(), "legendTimer");
    QCOMPARE(cardCaptions(window.get()), after);
    QCOMPARE(label(window.get(), "atomicNumberValue")->fontSize(), 18.0);
    QCOMPARE(label(window.get(), "symbolValue")->fontSize(), 24.0);
    QCOMPARE(label(window.get(), "electronegativityValue")->fontSize(), 12.0);
    QCOMPARE(background->palette().color(QPalette::Window), colorOfCategory(3));
    QCOMPARE(enabledTimers(window.get()), QStringList());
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
