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
