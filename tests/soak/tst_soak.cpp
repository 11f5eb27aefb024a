// The random-action soak: a seeded run of random user actions on the real window,
// with the window compared after every action with a model of what the user should
// see and with what must always hold. On a failure it prints the seed and the
// shortest list of actions it could find that still fails, and saves that list for
// SOAK_REPLAY.
//
//   SOAK_SEED=n          the seed (default 1); "random" takes one from the clock
//   SOAK_ACTIONS=n       how many actions (default 3000)
//   SOAK_REPLAY=file     runs a saved list of actions instead
//   SOAK_SHRINK_SECONDS  how long a failure may spend looking for a shorter list (120)
//
// QtTest stops a test function after five minutes; a long run needs a larger
// QTEST_FUNCTION_TIMEOUT (in milliseconds).

#include "actiontext.h"
#include "generator.h"
#include "harness.h"
#include "session.h"
#include "shrinker.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

quint64 seedFromEnvironment()
{
    const QByteArray given = qgetenv("SOAK_SEED");
    if (given == "random")
        return quint64(QDateTime::currentMSecsSinceEpoch());
    return given.isEmpty() ? 1 : given.toULongLong();
}

int numberFromEnvironment(const char *name, int otherwise)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

QtMessageHandler testLog = nullptr;

// Popups ask the offscreen platform for things it cannot do, and it says so at every
// popup; everything else goes to the test's log.
void quietPopups(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == u"This plugin does not support raise()"
        || message == u"This plugin does not support grabbing the keyboard"
        || message == u"This plugin does not support propagateSizeHints()")
        return;
    testLog(type, context, message);
}

// Prints the failure, the shortest list of actions found that still fails, and saves
// that list; returns the message to fail with.
QString report(const QString &what, QList<Action> actions, const Failure &failure)
{
    actions = actions.mid(0, failure.at + 1);
    QList<Action> shortest = shrink(actions, numberFromEnvironment("SOAK_SHRINK_SECONDS", 120));
    const Failure again = replay(shortest);
    QFile saved(QStringLiteral("soak-failure.txt"));
    if (saved.open(QIODevice::WriteOnly | QIODevice::Text))
        saved.write(listing(shortest).toUtf8());
    std::fprintf(stderr, "%s: after action %lld: %s\n", qPrintable(what),
        static_cast<long long>(failure.at + 1), qPrintable(failure.problems.join(QStringLiteral("; "))));
    std::fprintf(stderr, "%lld actions that still fail (%s), saved in %s for SOAK_REPLAY:\n%s",
        static_cast<long long>(shortest.size()), qPrintable(again.problems.join(QStringLiteral("; "))),
        qPrintable(QFileInfo(saved).absoluteFilePath()), qPrintable(listing(shortest)));
    return what + QStringLiteral(": ") + failure.problems.join(QStringLiteral("; "));
}

} // namespace

class tst_Soak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void randomActions();
    void savedActionsReadBack();
};

void tst_Soak::initTestCase()
{
    testLog = qInstallMessageHandler(quietPopups);
}

void tst_Soak::cleanup()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

void tst_Soak::randomActions()
{
    const QByteArray replayFile = qgetenv("SOAK_REPLAY");
    if (!replayFile.isEmpty()) {
        QFile file(QString::fromLocal8Bit(replayFile));
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), replayFile.constData());
        ReadActions read = readActions(QString::fromUtf8(file.readAll()));
        QVERIFY2(read.unreadable.isEmpty(), qPrintable("cannot read the action " + read.unreadable));
        const Failure failure = replay(read.actions);
        if (failure.at >= 0)
            QFAIL(qPrintable(report(QStringLiteral("the saved actions fail"), read.actions, failure)));
        return;
    }

    const quint64 seed = seedFromEnvironment();
    const int count = numberFromEnvironment("SOAK_ACTIONS", 3000);
    qInfo("soak: seed %llu, %d actions", static_cast<unsigned long long>(seed), count);
    QElapsedTimer clock;
    clock.start();
    Generator generator(seed);
    QList<Action> actions;
    actions.reserve(count);
    Failure failure;
    // Written before each action runs, so that a crash or a hang leaves the list too.
    QFile log(QStringLiteral("soak-actions.txt"));
    QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered));
    qInfo("soak: the actions go to %s as they run", qPrintable(QFileInfo(log).absoluteFilePath()));
    {
        Session session;
        for (int at = 0; at < count && failure.at < 0; ++at) {
            actions << generator.next(session);
            log.write((describe(actions.last(), true) + u'\n').toUtf8());
            const QStringList problems = session.step(actions.last());
            if (!problems.isEmpty())
                failure = {at, problems};
            if ((at + 1) % 10000 == 0)
                qInfo("soak: %d actions in %.1f s", at + 1, clock.elapsed() / 1000.0);
        }
        qInfo("soak: %s", qPrintable(session.tally()));
    }
    if (failure.at >= 0)
        QFAIL(qPrintable(report(QStringLiteral("seed %1 (SOAK_SEED=%1 SOAK_ACTIONS=%2 runs it again)")
                                    .arg(seed)
                                    .arg(failure.at + 1),
            actions, failure)));
    qInfo("soak: seed %llu, %d actions passed in %.1f s", static_cast<unsigned long long>(seed), count,
        clock.elapsed() / 1000.0);
}

// Every kind of action, and every awkward text, reads back from its line unchanged.
void tst_Soak::savedActionsReadBack()
{
    Generator generator(7);
    Session session;
    for (int made = 0; made < 2000; ++made) {
        Action action = generator.next(session);
        action.boxOpened = made % 3 == 0;
        action.menuOpened = made % 5 == 0;
        for (bool withPlans : {false, true}) {
            const QString line = describe(action, withPlans);
            const std::optional<Action> back = parse(line);
            QVERIFY2(back, qPrintable(line));
            QCOMPARE(describe(*back, withPlans), line);
            QCOMPARE(back->text, action.text);
        }
    }
}

TAVOLA_TEST_MAIN(tst_Soak)
#include "tst_soak.moc"
