#include "child_processes.h"

#include <cerrno>
#include <csignal>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int endAtOnce(void *)
{
    _exit(0);
}

} // namespace

QString childProcessesRefused()
{
    QProcess trial;
    trial.start(QStringLiteral("/bin/true"));
    if (trial.waitForFinished())
        return {};
    // The call Qt made, made here directly, tells the emulator's refusal apart from
    // any other reason a program fails to start.
    alignas(16) static char stack[64 * 1024];
    int pidfd = -1;
    const pid_t child = clone(endAtOnce, stack + sizeof stack, CLONE_PIDFD | SIGCHLD, nullptr, &pidfd);
    if (child > 0) {
        close(pidfd);
        waitpid(child, nullptr, 0);
        return {};
    }
    if (errno != EINVAL)
        return {};
    return QStringLiteral("no child process starts here: clone() with CLONE_PIDFD, which QProcess makes, "
                          "fails with EINVAL (as under qemu-user 7.2), and /bin/true did not start: %1")
        .arg(trial.errorString());
}

QImage screenshot(
    const QString &tool, const QTemporaryDir &directory, const QString &view, double ratio, int zoom)
{
    const QString file = directory.filePath(QStringLiteral("%1-%2-%3.png").arg(view).arg(ratio).arg(zoom));
    QProcess drawing;
    drawing.start(tool, {file, QString::number(ratio), view, QString::number(zoom)});
    if (!drawing.waitForFinished() || drawing.exitStatus() != QProcess::NormalExit || drawing.exitCode() != 0)
        qFatal("the screenshot tool failed at ratio %g and zoom %d: %s %s", ratio, zoom,
            qPrintable(drawing.errorString()), drawing.readAllStandardError().constData());
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}
