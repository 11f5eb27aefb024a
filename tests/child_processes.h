// For the tests that start a child process: the screenshot tool, or the test program
// itself under another language.
#pragma once

#include <QtTest>

// Why no child process can start on this system, or nothing where one can. Qt's
// QProcess starts a program by clone() with a pidfd asked for (CLONE_PIDFD), as the
// kernel has allowed since Linux 5.2; qemu-user 7.2 (Debian 12's), which runs the
// programs of another processor, refuses that flag with EINVAL, so that under it no
// QProcess starts at all, at once and with no word from the child.
QString childProcessesRefused();

// Skips the test function where no child process can start, saying why. Anywhere else
// the test goes on, and a child that fails to start or fails fails the test.
#define SKIP_WITHOUT_CHILD_PROCESSES()                                                                       \
    do {                                                                                                     \
        if (const QString refused = childProcessesRefused(); !refused.isEmpty())                             \
            QSKIP(qPrintable(refused));                                                                      \
    } while (false)

// The window on one of its views as the screenshot tool, in a process of its own,
// draws it at a device pixel ratio and a zoom, saved in the folder; a tool that fails
// ends the test program.
QImage screenshot(
    const QString &tool, const QTemporaryDir &directory, const QString &view, double ratio, int zoom = 100);
