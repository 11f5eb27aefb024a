// The benchmarks. Each one measures the bare window and the program in the same run,
// on the same X server, and adds its rows to the report; a new benchmark is one more
// function and one more entry in `benchmarks`.
#pragma once

#include "display.h"
#include "report.h"

#include <span>
#include <string>

struct Bench {
    Display &display;
    std::string bare;
    std::string plain; // the plain Qt window, held against the program's memory
    std::string program;
    std::string events; // the in-process benchmarks (bench/events)
    int startUpRounds = 15;
    int memoryRounds = 9;
    int idleRounds = 3;
    int callgrindRounds = 3;
};

struct Benchmark {
    const char *name;
    void (*run)(Bench &bench, Report &report);
};

std::span<const Benchmark> benchmarks();
