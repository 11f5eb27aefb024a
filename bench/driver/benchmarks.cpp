#include "benchmarks.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto patience = 20s;

// Starts a program, waits for its first frame and hands the running process and its
// window to `whileRunning`; ends the process and waits for its window to go, so that the next
// start finds the server as this one did.
template<class Action> void runToFirstFrame(Display &display, const std::string &program, Action whileRunning)
{
    display.forgetEarlierEvents();
    const Clock::time_point started = Clock::now();
    const pid_t pid = launch({program});
    try {
        Clock::time_point painted;
        const xcb_window_t window = display.waitForFirstFrame(pid, started + patience, painted);
        whileRunning(pid, window, started, painted);
        stop(pid);
        display.waitUntilDestroyed(window, Clock::now() + patience);
    } catch (...) {
        stop(pid);
        throw;
    }
}

double startUpOnce(Display &display, const std::string &program)
{
    double milliseconds = 0;
    runToFirstFrame(
        display, program, [&](pid_t, xcb_window_t, Clock::time_point started, Clock::time_point painted) {
            milliseconds = millisecondsBetween(started, painted);
        });
    return milliseconds;
}

// From exec to the window mapped and drawn whole, the two programs taking turns to
// go first, so that a drift in the machine's speed weighs on both alike.
void startUp(Bench &bench, Report &report)
{
    // One start each to fill the caches (libraries, fonts) before anything counts.
    startUpOnce(bench.display, bench.bare);
    startUpOnce(bench.display, bench.program);
    std::vector<double> bare;
    std::vector<double> program;
    for (int round = 0; round < bench.startUpRounds; ++round) {
        if (round % 2 == 0) {
            bare.push_back(startUpOnce(bench.display, bench.bare));
            program.push_back(startUpOnce(bench.display, bench.program));
        } else {
            program.push_back(startUpOnce(bench.display, bench.program));
            bare.push_back(startUpOnce(bench.display, bench.bare));
        }
    }
    const std::string rounds = std::to_string(bench.startUpRounds) + " rounds";
    report.add({"start-up to first frame, minimum of " + rounds, "ms", minimum(bare), minimum(program)});
    report.add({"start-up to first frame, median of " + rounds, "ms", median(bare), median(program),
        Row::Target::ratio, 1.10});
}

struct BusyThread {
    std::string name;
    long switches = 0;
    double cpuMilliseconds = 0;
};

struct Idle {
    double cpuMilliseconds = 0;
    double switches = 0;
    std::vector<BusyThread> busyThreads;
};

// Five seconds of doing nothing: the CPU time and the wake-ups of every thread.
Idle idleFiveSeconds(pid_t pid)
{
    Idle idle;
    std::map<pid_t, ThreadActivity> before;
    for (const ThreadActivity &thread : activityOf(pid))
        before[thread.tid] = thread;
    std::this_thread::sleep_for(5s);
    for (const ThreadActivity &thread : activityOf(pid)) {
        const ThreadActivity &earlier = before[thread.tid];
        const double milliseconds = (thread.cpuTicks - earlier.cpuTicks) * millisecondsPerTick();
        const long switches = thread.switches - earlier.switches;
        idle.cpuMilliseconds += milliseconds;
        idle.switches += static_cast<double>(switches);
        if (switches > 0 || milliseconds > 0)
            idle.busyThreads.push_back({thread.name, switches, milliseconds});
    }
    return idle;
}

struct AtRest {
    Memory memory;
    std::optional<Idle> idle;
};

// Memory one second after the start, then, when asked, five idle seconds.
AtRest atRestOnce(Display &display, const std::string &program, bool idleToo)
{
    AtRest rest;
    runToFirstFrame(
        display, program, [&](pid_t pid, xcb_window_t, Clock::time_point started, Clock::time_point) {
            std::this_thread::sleep_until(started + 1s);
            rest.memory = memoryOf(pid);
            if (idleToo)
                rest.idle = idleFiveSeconds(pid);
        });
    return rest;
}

// Names in the notes the threads that did anything while idle, the most they did.
void noteBusyThreads(Report &report, const std::string &who, const std::vector<BusyThread> &threads)
{
    for (const BusyThread &thread : threads)
        report.note("Idle, " + who + ": thread " + thread.name + " woke " + std::to_string(thread.switches)
            + " times and ran for " + std::to_string(std::lround(thread.cpuMilliseconds)) + " ms in 5 s.");
}

// Where the private dirty memory lies, each part a median over the starts.
struct MemoryParts {
    const char *where;
    double Memory::*kibibytes;
};

constexpr std::array<MemoryParts, 5> memoryParts = {{
    {"in the heap", &Memory::heapKiB},
    {"in anonymous maps", &Memory::anonymousKiB},
    {"in the program's own file", &Memory::programKiB},
    {"in the other files mapped", &Memory::librariesKiB},
    {"elsewhere", &Memory::otherKiB},
}};

double medianOf(const std::vector<Memory> &starts, double Memory::*figure)
{
    std::vector<double> values;
    for (const Memory &memory : starts)
        values.push_back(memory.*figure);
    return median(values);
}

// Memory one second after the start of the bare window, the program and the plain
// window, taking turns; idle too, in the first rounds, of the bare window and the
// program. The program is held against both windows.
void memoryAndIdle(Bench &bench, Report &report)
{
    enum { bare, program, plain };
    std::vector<Memory> memory[3];
    std::vector<double> cpu[2];
    std::vector<double> wakeUps[2];
    // Private dirty memory varies by a tenth of a MiB from one start to the next,
    // with the heap's layout; idle, far steadier, is watched in the first rounds.
    for (int round = 0; round < bench.memoryRounds; ++round)
        for (int which : {bare, program, plain}) {
            const std::string &started = which == bare ? bench.bare
                : which == program                     ? bench.program
                                                       : bench.plain;
            const AtRest rest
                = atRestOnce(bench.display, started, which != plain && round < bench.idleRounds);
            memory[which].push_back(rest.memory);
            if (!rest.idle)
                continue;
            cpu[which].push_back(rest.idle->cpuMilliseconds);
            wakeUps[which].push_back(rest.idle->switches);
            noteBusyThreads(report,
                (which == bare ? "bare, round " : "tavola, round ") + std::to_string(round + 1),
                rest.idle->busyThreads);
        }
    const std::string rounds = ", median of " + std::to_string(bench.memoryRounds);
    const auto both = [&](int reference, double Memory::*figure) {
        return std::pair {medianOf(memory[reference], figure), medianOf(memory[program], figure)};
    };
    const auto [bareRss, rss] = both(bare, &Memory::rssMiB);
    const auto [bareDirty, dirty] = both(bare, &Memory::privateDirtyMiB);
    const auto [plainRss, rssAgain] = both(plain, &Memory::rssMiB);
    const auto [plainDirty, dirtyAgain] = both(plain, &Memory::privateDirtyMiB);
    report.add({"memory 1 s after start, RSS" + rounds, "MiB", bareRss, rss, Row::Target::none, 0, 2});
    report.add({"memory 1 s after start, private dirty" + rounds, "MiB", bareDirty, dirty,
        Row::Target::difference, 0.3, 2});
    report.add({"against the plain Qt window: memory 1 s after start, RSS" + rounds, "MiB", plainRss,
        rssAgain, Row::Target::none, 0, 2});
    report.add({"against the plain Qt window: memory 1 s after start, private dirty" + rounds, "MiB",
        plainDirty, dirtyAgain, Row::Target::difference, 0.15, 2});
    for (const auto &[where, figure] : memoryParts) {
        const auto [plainPart, part] = both(plain, figure);
        report.add({std::string("against the plain Qt window: private dirty ") + where + rounds, "KiB",
            plainPart, part, Row::Target::none, 0, 0});
    }
    for (const auto &[where, figure] : memoryParts) {
        const auto [barePart, part] = both(bare, figure);
        report.add(
            {std::string("private dirty ") + where + rounds, "KiB", barePart, part, Row::Target::none, 0, 0});
    }
    const std::string worst = ", most of " + std::to_string(bench.idleRounds);
    report.add({"idle 5 s after start-up, CPU time" + worst, "ms", maximum(cpu[0]), maximum(cpu[1]),
        Row::Target::atMost, 0, 0});
    report.add({"idle 5 s after start-up, wake-ups" + worst, "count", maximum(wakeUps[0]),
        maximum(wakeUps[1]), Row::Target::atMost, 0, 0});
}

double instructionsIn(const std::filesystem::path &profile)
{
    std::ifstream file(profile);
    for (std::string line; std::getline(file, line);)
        if (line.starts_with("summary:"))
            return std::stod(line.substr(8)) / 1e6;
    throw std::runtime_error("no summary in " + profile.string());
}

struct Instructions {
    double startUp = 0;
    double quit = 0;
};

// The program under callgrind, ending itself after its first frame. The count is
// split where the quit begins: the first part is the start-up, the rest the quit.
Instructions instructionsOnce(const std::string &program, const std::filesystem::path &folder)
{
    const std::filesystem::path profile = folder / "callgrind.out";
    const pid_t pid = launch({"valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile.string(),
                                 "--dump-before=benchmarkQuit()", program},
        {"TAVOLA_QUIT_AFTER_FIRST_FRAME=1"});
    const Clock::time_point deadline = Clock::now() + 10 * patience;
    int status = 0;
    while (!hasEnded(pid, status)) {
        if (Clock::now() > deadline) {
            stop(pid);
            throw std::runtime_error(program + " did not end by itself under callgrind");
        }
        std::this_thread::sleep_for(50ms);
    }
    if (status != 0)
        throw std::runtime_error(program + " under callgrind ended with status " + std::to_string(status));
    std::filesystem::path startUpPart = profile;
    startUpPart += ".1";
    const Instructions counted {instructionsIn(startUpPart), instructionsIn(profile)};
    std::filesystem::remove(startUpPart);
    std::filesystem::remove(profile);
    return counted;
}

void instructions(Bench &bench, Report &report)
{
    char folderName[] = "/tmp/tavola-bench-XXXXXX";
    if (!mkdtemp(folderName))
        throw std::runtime_error("cannot make a temporary folder");
    const std::filesystem::path folder = folderName;
    std::vector<double> startUp[2];
    std::vector<double> quit[2];
    std::vector<double> whole[2];
    for (int round = 0; round < bench.callgrindRounds; ++round)
        for (int which : {0, 1}) {
            const Instructions counted = instructionsOnce(which == 0 ? bench.bare : bench.program, folder);
            startUp[which].push_back(counted.startUp);
            quit[which].push_back(counted.quit);
            whole[which].push_back(counted.startUp + counted.quit);
        }
    std::filesystem::remove(folder);
    const std::string rounds = ", median of " + std::to_string(bench.callgrindRounds);
    report.add({"instructions, start-up to first frame" + rounds, "M", median(startUp[0]), median(startUp[1]),
        Row::Target::ratio, 1.15, 2});
    report.add(
        {"instructions, quit" + rounds, "M", median(quit[0]), median(quit[1]), Row::Target::ratio, 1.15, 2});
    report.add({"instructions, start-up and quit" + rounds, "M", median(whole[0]), median(whole[1]),
        Row::Target::ratio, 1.15, 2});
}

// A point to click, in the window's pixels: the centre of a control laid out in
// twips (a control in a frame lies 120 twips further right and down).
struct Point {
    int x;
    int y;
};

constexpr Point centreOf(int left, int top, int width, int height)
{
    return {(left + width / 2 + 7) / 15, (top + height / 2 + 7) / 15};
}

constexpr Point questionMark
    = centreOf(3960, 4680, 735, 255); // hintButton, and legendButton in the same place
constexpr Point textsButton = centreOf(3120, 4680, 855, 255); // textsButton
constexpr Point backButton = centreOf(120, 4680, 855, 255); // backButton
constexpr Point firstTitle = centreOf(240, 720, 600, 240); // titles(0), its first words
constexpr Point iron = centreOf(1920, 1320, 255, 255); // cells(26)

struct Hint {
    const char *what;
    std::vector<Point> clicks; // the last one on "?"
    std::chrono::seconds lasts;
};

// Each hint from the view the one before left on screen.
const std::array<Hint, 4> hints = {{
    {"the table hint and credit line", {questionMark}, 10s},
    {"the titles hint", {textsButton, questionMark}, 4s},
    {"the article hint", {firstTitle, questionMark}, 4s},
    {"the card legend", {backButton, textsButton, iron, questionMark}, 4s},
}};

// Clicks its way to each hint in one running program, sees the hint end (the window
// is drawn again when its time is up), then measures five idle seconds.
void idleAfterHints(Bench &bench, Report &report)
{
    Display &display = bench.display;
    runToFirstFrame(
        display, bench.program, [&](pid_t pid, xcb_window_t window, Clock::time_point, Clock::time_point) {
            for (const Hint &hint : hints) {
                Clock::time_point clicked;
                for (const Point &point : hint.clicks) {
                    display.forgetEarlierEvents();
                    clicked = Clock::now();
                    display.click(window, point.x, point.y);
                    if (!display.drawsBefore(clicked + 2s))
                        throw std::runtime_error(std::string("a click on the way to ") + hint.what
                            + " changed nothing on the screen");
                }
                std::this_thread::sleep_until(clicked + hint.lasts - 1s);
                display.forgetEarlierEvents();
                if (!display.drawsBefore(clicked + hint.lasts + 2s))
                    throw std::runtime_error(std::string(hint.what) + " did not end in its time");
                std::this_thread::sleep_for(1s);
                const Idle idle = idleFiveSeconds(pid);
                noteBusyThreads(report, std::string("after ") + hint.what, idle.busyThreads);
                const std::string after = std::string("idle 5 s after ") + hint.what + " has ended";
                report.add({after + ", CPU time", "ms", std::nan(""), idle.cpuMilliseconds,
                    Row::Target::atMost, 0, 0});
                report.add(
                    {after + ", wake-ups", "count", std::nan(""), idle.switches, Row::Target::atMost, 0, 0});
            }
        });
}

// The figures of bench/events, one "NAME<tab>BARE<tab>TAVOLA" line each, BARE "-"
// where the bare window has none.
std::map<std::string, std::pair<double, double>> eventFigures(const std::string &program)
{
    std::map<std::string, std::pair<double, double>> figures;
    std::istringstream lines(outputOf({program}, {"QT_QPA_PLATFORM=offscreen"}));
    for (std::string name, bare, tavola; lines >> name >> bare >> tavola;)
        figures[name] = {bare == "-" ? std::nan("") : std::stod(bare), std::stod(tavola)};
    return figures;
}

// Pointer moves and presses of "cerca", each timed inside one process with the
// repaint it causes; see bench/events for how.
void events(Bench &bench, Report &report)
{
    const auto figures = eventFigures(bench.events);
    const auto row = [&figures](const std::string &what, const std::string &name, const std::string &unit,
                         Row::Target target, double limit, int decimals) {
        const auto found = figures.find(name);
        if (found == figures.end())
            throw std::runtime_error(name + " missing from the event benchmarks");
        return Row {what, unit, found->second.first, found->second.second, target, limit, decimals};
    };
    // A move from cell to cell must repaint the two cells whose color changes, which
    // the bare window, having no behaviour, never does; its time is held against the
    // bare window repainting the same two cells, and shown against the plain move.
    const struct {
        const char *what;
        const char *name;
        double repaints;
        Row::Target timeAgainstPlainMove;
    } moves[] = {
        {"pointer move from cell to cell", "move.cell", 2, Row::Target::none},
        {"pointer move over the table background", "move.background", 0, Row::Target::ratio},
        {"pointer move within the red cell", "move.red", 0, Row::Target::ratio},
        {"pointer move between two marked cells", "move.marked", 2, Row::Target::none},
    };
    for (const auto &move : moves) {
        const std::string name = move.name;
        report.add(row(
            std::string(move.what) + ", time per move", name + ".us", "us", move.timeAgainstPlainMove, 2, 1));
        report.add(row(std::string(move.what) + ", cells repainted per move", name + ".paints", "cells",
            Row::Target::atMost, move.repaints, 2));
        if (move.repaints > 0)
            report.add(row(std::string(move.what) + ", bare repainting the same cells",
                name + ".repainting.us", "us", Row::Target::ratio, 2, 1));
    }

    const struct {
        const char *what;
        const char *name;
    } presses[] = {
        {"search press, equality", "search.equal.us"},
        {"search press, less than", "search.less.us"},
        {"search press, greater than", "search.greater.us"},
        {"search press, not found (without the box)", "search.notfound.us"},
        {"the message box alone, shown and closed", "search.box.us"},
        {"search press, 100,000 characters, equality", "search.long100000.equal.us"},
        {"search press, 100,000 characters, greater than", "search.long100000.greater.us"},
    };
    for (const auto &press : presses)
        report.add(row(press.what, press.name, "us", Row::Target::none, 0, 1));
    // A step of the zoom at its largest lays out and draws the whole window again,
    // once.
    for (const auto &[what, name] : {std::pair {"zoom step from 300 % to 400 %", "zoom.up"},
             std::pair {"zoom step from 400 % to 300 %", "zoom.down"}}) {
        report.add(
            row(std::string(what) + ", time", std::string(name) + ".ms", "ms", Row::Target::atMost, 50, 1));
        report.add(row(std::string(what) + ", window repaints", std::string(name) + ".paints", "count",
            Row::Target::atMost, 1, 0));
    }
    // Linear growth takes at most ten times as long for ten times the characters.
    for (const char *kind : {"equal", "greater"}) {
        const double shorter = figures.at(std::string("search.long10000.") + kind + ".us").second;
        const double longer = figures.at(std::string("search.long100000.") + kind + ".us").second;
        report.add({std::string("search press, 100,000 against 10,000 characters, ")
                + (kind == std::string("equal") ? "equality" : "greater than"),
            "times", std::nan(""), longer / shorter, Row::Target::atMost, 10, 2});
    }
}

constexpr std::array<Benchmark, 5> all = {{
    {"startup", startUp},
    {"rest", memoryAndIdle},
    {"hints", idleAfterHints},
    {"callgrind", instructions},
    {"events", events},
}};

} // namespace

std::span<const Benchmark> benchmarks()
{
    return all;
}
