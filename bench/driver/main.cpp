// Measures the program against the bare window on the X server of $DISPLAY and
// prints one table; scripts/bench.sh starts the server and runs this.
//   benchmarks [--rounds N] [--only NAME,...] BARE PLAIN PROGRAM EVENTS
// Exit status: 0 when every target is met, 1 when one is missed, 2 on an error.
#include "benchmarks.h"

#include <sys/utsname.h>

#include <ctime>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

std::string cpuModel()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);)
        if (line.starts_with("model name"))
            return line.substr(line.find(':') + 2);
    return "unknown processor";
}

void printMachine(std::ostream &out)
{
    char date[64];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    utsname system {};
    uname(&system);
    out << date << ", " << cpuModel() << ", " << std::thread::hardware_concurrency()
        << " logical CPUs, Linux " << system.release << "\n\n";
}

bool chosen(const std::string &only, const std::string &name)
{
    return only.empty() || ("," + only + ",").find("," + name + ",") != std::string::npos;
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string only;
    int rounds = 15;
    std::vector<std::string> programs;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        if (arguments[at] == "--rounds" && at + 1 < arguments.size())
            rounds = std::stoi(arguments[++at]);
        else if (arguments[at] == "--only" && at + 1 < arguments.size())
            only = arguments[++at];
        else
            programs.push_back(arguments[at]);
    }
    if (programs.size() != 4 || rounds < 1) {
        std::cerr << "usage: benchmarks [--rounds N] [--only NAME,...] BARE PLAIN PROGRAM EVENTS\n";
        return 2;
    }

    try {
        Display display;
        Bench bench {display, programs[0], programs[1], programs[2], programs[3], rounds};
        Report report;
        for (const Benchmark &benchmark : benchmarks())
            if (chosen(only, benchmark.name)) {
                std::cerr << "benchmarks: " << benchmark.name << "...\n";
                benchmark.run(bench, report);
            }
        printMachine(std::cout);
        report.print(std::cout);
        return report.allTargetsMet() ? 0 : 1;
    } catch (const std::exception &error) {
        std::cerr << "benchmarks: " << error.what() << '\n';
        return 2;
    }
}
