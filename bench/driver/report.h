// The table the driver prints: one row per figure, the bare window's value beside
// the program's, how the two compare, and whether the program meets its target.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct Row {
    // How the program's figure is held against its target.
    enum class Target {
        none, // shown for reference only
        ratio, // program / bare at most the limit
        difference, // program - bare at most the limit
        atMost, // the program's own figure at most the limit
    };

    std::string what;
    std::string unit;
    double bare = 0; // not a number where the bare window has nothing to compare
    double program = 0;
    Target target = Target::none;
    double limit = 0;
    int decimals = 1;

    bool met() const;
};

class Report {
public:
    void add(Row row) { rows_.push_back(std::move(row)); }
    // A line printed under the table, to explain a figure.
    void note(std::string line) { notes_.push_back(std::move(line)); }

    void print(std::ostream &out) const;
    bool allTargetsMet() const;

private:
    std::vector<Row> rows_;
    std::vector<std::string> notes_;
};

double minimum(const std::vector<double> &values);
double median(std::vector<double> values);
double maximum(const std::vector<double> &values);
