// The programs under measurement, as processes: started with a clean environment of
// our choosing, stopped, and read from /proc while they run.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

// Milliseconds from one moment to the next.
double millisecondsBetween(Clock::time_point from, Clock::time_point to);

// Starts the program with the driver's environment, less the benchmark switch, plus
// the given NAME=VALUE settings; its output goes nowhere.
pid_t launch(const std::vector<std::string> &command, const std::vector<std::string> &settings = {});

// Runs the program to its end, as launch() starts it, and returns what it printed;
// throws unless it ends with status 0.
std::string outputOf(const std::vector<std::string> &command, const std::vector<std::string> &settings = {});

// Whether the process has ended, and its exit status if so (-1 for a signal).
bool hasEnded(pid_t pid, int &status);
int waitForEnd(pid_t pid);
void stop(pid_t pid);

// The process's resident and private dirty memory, and where the private dirty pages
// lie: the heap, anonymous maps (where glibc serves allocations of 128 KiB or more),
// the program's own file, the other files mapped (the shared libraries, the fonts),
// and the rest (the stack and the kernel's own maps).
struct Memory {
    double rssMiB = 0;
    double privateDirtyMiB = 0;
    double heapKiB = 0;
    double anonymousKiB = 0;
    double programKiB = 0;
    double librariesKiB = 0;
    double otherKiB = 0;
};
Memory memoryOf(pid_t pid);

// What all threads of a process have done so far: CPU time in clock ticks and the
// times they were put to sleep or woken (context switches), each thread by name.
struct ThreadActivity {
    pid_t tid = 0;
    std::string name;
    long cpuTicks = 0;
    long switches = 0;
};
std::vector<ThreadActivity> activityOf(pid_t pid);
double millisecondsPerTick();
