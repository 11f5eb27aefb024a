// Linked only into the benchmark builds, the bare window and tavola_bench: with
// TAVOLA_QUIT_AFTER_FIRST_FRAME set, the program ends by itself once its window has
// painted its first frame, so that a whole start-up and quit can be counted under
// callgrind. The shipped program links none of this and reads no environment.
#include <QApplication>
#include <QTimer>
#include <QWidget>

// Callgrind splits its count here (--dump-before=benchmarkQuit): start-up before,
// quit after. Not in the anonymous namespace, so its name stays plain.
void benchmarkQuit();

void benchmarkQuit()
{
    QCoreApplication::quit();
}

namespace {

class FirstFrameWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            // Queued: the window paints its children and flushes the frame to the
            // screen before the quit runs.
            QTimer::singleShot(0, qApp, &benchmarkQuit);
        }
        return false;
    }
};

void watchForFirstFrame()
{
    if (qEnvironmentVariableIsSet("TAVOLA_QUIT_AFTER_FIRST_FRAME"))
        qApp->installEventFilter(new FirstFrameWatcher(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstFrame)
