// Times single user events inside one process, on the offscreen platform: pointer
// moves over the program's window and over the bare window, sent through the window
// as a real pointer sends them, each followed by the repaint it causes; presses of
// "cerca"; and steps of the zoom between 300 % and 400 %, on a screen that holds the
// window at 400 %. Prints one line per figure for the driver (bench/driver):
//   NAME <tab> BARE <tab> TAVOLA        ("-" where the bare window has no such thing)
#include "bare/barewindow.h"
#include "catalogue/catalogue.h"
#include "toolkit/messagebox.h"
#include "window/application.h"
#include "window/mainwindow.h"

#include <QtTest>
#include <QtWidgets>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int rounds = 5;
constexpr int movesPerRound = 2000;
constexpr int pressesPerRound = 40;

void print(const char *name, double bare, double program)
{
    std::printf("%s\t%.4f\t%.4f\n", name, bare, program);
}

void print(const char *name, double program)
{
    std::printf("%s\t-\t%.4f\n", name, program);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The table's cells, from hydrogen on.
QList<QWidget *> cellsOf(const QWidget *window)
{
    QList<QWidget *> cells;
    for (int index = 1; index <= lastElement; ++index) {
        auto *cell = window->findChild<QWidget *>(QStringLiteral("cell%1").arg(index));
        if (!cell)
            qFatal("no cell %d", index);
        cells << cell;
    }
    return cells;
}

// Counts the paint events of the table's cells.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const QWidget *window)
    {
        for (QWidget *cell : cellsOf(window))
            cell->installEventFilter(this);
    }

    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

QPoint centreOf(const QWidget *window, int index)
{
    const QWidget *cell = cellsOf(window).at(index - 1);
    return QRect(cell->mapTo(window, QPoint(0, 0)), cell->size()).center();
}

struct PerMove {
    double microseconds = 0;
    double paints = 0;
};

// Moves the pointer back and forth between two points, each move followed by the
// repaint it asks for; the time and the cells' paint events per move.
PerMove movesBetween(QWidget *window, QPoint from, QPoint to, int moves)
{
    PaintCounter counter(window);
    QElapsedTimer clock;
    clock.start();
    for (int move = 0; move < moves; ++move) {
        QTest::mouseMove(window->windowHandle(), move % 2 ? from : to);
        QCoreApplication::processEvents();
    }
    return {static_cast<double>(clock.nsecsElapsed()) / 1000.0 / moves, double(counter.paints) / moves};
}

// Stands in for a hover on the bare window: the cell under the pointer and the one
// it has left are repainted, as the program must repaint them, with no color set.
class RepaintUnderPointer : public QObject {
public:
    explicit RepaintUnderPointer(const QWidget *window)
    {
        for (QWidget *cell : cellsOf(window))
            cell->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove) {
            auto *cell = static_cast<QWidget *>(watched);
            cell->update();
            if (last_ && last_ != cell)
                last_->update();
            last_ = cell;
        }
        return false;
    }

private:
    QPointer<QWidget> last_;
};

// The windows in turn, round after round: the bare window, the bare window with
// the cells repainted as a hover would (when asked), and the program; the median of
// the rounds.
void pointerMoves(const std::string &name, QWidget *bare, QWidget *program, QPoint before, QPoint from,
    QPoint to, bool alsoRepainting = false)
{
    enum { plain, repainting, tavola };
    std::vector<double> times[3];
    std::vector<double> paints[3];
    for (int round = 0; round < rounds; ++round)
        for (int which : {plain, repainting, tavola}) {
            if (which == repainting && !alsoRepainting)
                continue;
            QWidget *window = which == tavola ? program : bare;
            std::optional<RepaintUnderPointer> hover;
            if (which == repainting)
                hover.emplace(bare);
            QTest::mouseMove(window->windowHandle(), before);
            QCoreApplication::processEvents();
            const PerMove measured = movesBetween(window, from, to, movesPerRound);
            times[which].push_back(measured.microseconds);
            paints[which].push_back(measured.paints);
        }
    print((name + ".us").c_str(), median(times[plain]), median(times[tavola]));
    print((name + ".paints").c_str(), median(paints[plain]), median(paints[tavola]));
    if (alsoRepainting)
        print((name + ".repainting.us").c_str(), median(times[repainting]), median(times[tavola]));
}

// Closes the message box that the next event opens, as soon as it is up.
void answerTheBox(QObject *context)
{
    QTimer::singleShot(0, context, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
}

template<class Control> Control *control(const QWidget *window, const char *name)
{
    auto *found = window->findChild<Control *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

// Marks the cell of a symbol with a search, untimed.
void mark(QWidget *window, const QString &symbol)
{
    control<QComboBox>(window, "propertyList")->setEditText(QStringLiteral("Simbolo"));
    control<QLineEdit>(window, "valueBox")->setText(symbol);
    QTest::mouseClick(control<QWidget>(window, "searchButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
}

// The time of one press of "cerca" on a search set up beforehand; "Azzera", untimed,
// takes the marks off between presses, so that every press marks its cells anew.
double press(QWidget *window, const QString &property, const QString &comparison, const QString &value,
    bool findsNothing = false)
{
    control<QComboBox>(window, "propertyList")->setEditText(property);
    control<QComboBox>(window, "comparisonList")->setEditText(comparison);
    std::vector<double> times;
    for (int round = 0; round < pressesPerRound; ++round) {
        QTest::mouseClick(control<QWidget>(window, "resetButton"), Qt::LeftButton);
        control<QLineEdit>(window, "valueBox")->setText(value);
        QCoreApplication::processEvents();
        if (findsNothing)
            answerTheBox(window);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(control<QWidget>(window, "searchButton"), Qt::LeftButton);
        QCoreApplication::processEvents();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
    }
    return median(times);
}

double boxAlone(QWidget *window)
{
    std::vector<double> times;
    for (int round = 0; round < pressesPerRound; ++round) {
        answerTheBox(window);
        QElapsedTimer clock;
        clock.start();
        showMessage(window, QStringLiteral("La ricerca non ha dato esiti positivi"));
        QCoreApplication::processEvents();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
    }
    return median(times);
}

// Counts the paint events of the window itself: every repaint of the window, of any
// of its parts, is one.
class WindowPaintCounter : public QObject {
public:
    explicit WindowPaintCounter(QWidget *window) { window->installEventFilter(this); }

    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Ctrl++ from 300 % and Ctrl+- from 400 %, pressed through the window, each timed
// with the repaint it causes; the time and the window's repaints per step.
void zoomSteps(MainWindow *window)
{
    window->zoomTo(300);
    // The keys reach the window while it is the active one, as the message boxes of
    // the searches have left it.
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        qFatal("the window never became active");
    if (window->zoom() != 300)
        qFatal("the screen holds no window at 300 %%");
    std::vector<double> times[2];
    std::vector<double> paints[2];
    for (int round = 0; round < 2 * pressesPerRound; ++round) {
        const bool up = round % 2 == 0;
        WindowPaintCounter counter(window);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(window->windowHandle(), up ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
        QCoreApplication::processEvents();
        times[up].push_back(static_cast<double>(clock.nsecsElapsed()) / 1000000.0);
        paints[up].push_back(counter.paints);
        window->removeEventFilter(&counter);
        if (window->zoom() != (up ? 400 : 300))
            qFatal("the zoom did not step between 300 %% and 400 %%");
    }
    print("zoom.up.ms", median(times[1]));
    print("zoom.up.paints", median(paints[1]));
    print("zoom.down.ms", median(times[0]));
    print("zoom.down.paints", median(paints[0]));
    window->zoomTo(100);
    QCoreApplication::processEvents();
}

void searchPresses(QWidget *window)
{
    const QString fusione = QStringLiteral("Temperatura di fusione");
    const QString equal = QStringLiteral("Uguale a");
    print("search.equal.us", press(window, QStringLiteral("Simbolo"), equal, QStringLiteral("Fe")));
    print("search.less.us", press(window, fusione, QStringLiteral("Minore di"), QStringLiteral("0")));
    print("search.greater.us", press(window, fusione, QStringLiteral("Maggiore di"), QStringLiteral("3000")));
    // A search that finds nothing ends in the message box; its own time, measured
    // alone, is taken off.
    const double box = boxAlone(window);
    print("search.box.us", box);
    print("search.notfound.us",
        press(window, QStringLiteral("Nome"), equal, QStringLiteral("nessuno"), true) - box);
    for (const int length : {1000, 10000, 100000}) {
        const QString digits(length, u'9');
        const std::string name = "search.long" + std::to_string(length);
        print((name + ".equal.us").c_str(), press(window, QStringLiteral("Nome"), equal, digits, true) - box);
        print((name + ".greater.us").c_str(),
            press(window, fusione, QStringLiteral("Maggiore di"), digits, true) - box);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryFile largeScreen;
    if (!largeScreen.open())
        qFatal("no file for the screen");
    largeScreen.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 2560, "height": 1600}]})");
    largeScreen.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + largeScreen.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    setUpApplication();
    BareWindow bare;
    MainWindow program;
    for (QWidget *window : {static_cast<QWidget *>(&bare), static_cast<QWidget *>(&program)}) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qFatal("a window was never exposed");
    }

    // Iron and cobalt, side by side; a point of the frame that no control covers.
    const QPoint iron = centreOf(&program, 26);
    const QPoint cobalt = centreOf(&program, 27);
    const QPoint background(30, 30);
    pointerMoves("move.cell", &bare, &program, background, iron, cobalt, true);
    pointerMoves(
        "move.background", &bare, &program, background, background + QPoint(1, 0), background + QPoint(0, 1));
    pointerMoves("move.red", &bare, &program, iron, iron + QPoint(1, 0), iron + QPoint(0, 1));
    // The same two cells, marked by two searches: a marked symbol is drawn with its
    // ring, and must cost no more than a plain one.
    for (const QString &symbol : {QStringLiteral("Fe"), QStringLiteral("Co")})
        mark(&program, symbol);
    pointerMoves("move.marked", &bare, &program, background, iron, cobalt, true);
    QTest::mouseClick(control<QWidget>(&program, "resetButton"), Qt::LeftButton);
    searchPresses(&program);
    zoomSteps(&program);
    return 0;
}
