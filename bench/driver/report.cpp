#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

bool Row::met() const
{
    switch (target) {
    case Target::none:
        return true;
    case Target::ratio:
        return program <= limit * bare;
    case Target::difference:
        return program - bare <= limit;
    case Target::atMost:
        return program <= limit;
    }
    return false;
}

namespace {

// Not a number stands for a figure that has no value here.
std::string number(double value, int decimals, bool sign = false)
{
    if (std::isnan(value))
        return "-";
    char text[64];
    std::snprintf(text, sizeof text, sign ? "%+.*f" : "%.*f", decimals, value);
    return text;
}

std::string comparison(const Row &row)
{
    if (std::isnan(row.bare))
        return "";
    if (row.target == Row::Target::difference)
        return number(row.program - row.bare, row.decimals, true);
    if (row.bare == 0)
        return row.program == 0 ? "same" : "";
    return number(row.program / row.bare, 3) + "x";
}

std::string target(const Row &row)
{
    switch (row.target) {
    case Row::Target::none:
        return "";
    case Row::Target::ratio:
        return "<= " + number(row.limit, 2) + "x";
    case Row::Target::difference:
        return "<= " + number(row.limit, row.decimals, true);
    case Row::Target::atMost:
        return "<= " + number(row.limit, row.decimals);
    }
    return "";
}

} // namespace

void Report::print(std::ostream &out) const
{
    const std::vector<std::string> heading
        = {"benchmark", "unit", "reference", "tavola", "tavola vs reference", "target", ""};
    std::vector<std::vector<std::string>> cells = {heading};
    for (const Row &row : rows_)
        cells.push_back({row.what, row.unit, number(row.bare, row.decimals),
            number(row.program, row.decimals), comparison(row), target(row),
            row.target == Row::Target::none ? "" : (row.met() ? "met" : "MISSED")});

    std::vector<std::size_t> widths(heading.size());
    for (const auto &line : cells)
        for (std::size_t column = 0; column < line.size(); ++column)
            widths[column] = std::max(widths[column], line[column].size());
    // A Markdown table, so that bench/README.md can hold it as printed.
    const auto printLine = [&](const std::vector<std::string> &line) {
        out << '|';
        for (std::size_t column = 0; column < line.size(); ++column) {
            const bool numeric = column >= 2 && column <= 4;
            const std::string padding(widths[column] - line[column].size(), ' ');
            out << ' ' << (numeric ? padding + line[column] : line[column] + padding) << " |";
        }
        out << '\n';
    };
    printLine(cells.front());
    out << '|';
    for (std::size_t column = 0; column < widths.size(); ++column)
        out << std::string(widths[column] + 1, '-') << (column >= 2 && column <= 4 ? ":|" : "-|");
    out << '\n';
    for (std::size_t line = 1; line < cells.size(); ++line)
        printLine(cells[line]);
    for (const std::string &line : notes_)
        out << '\n' << line;
    if (!notes_.empty())
        out << '\n';
}

bool Report::allTargetsMet() const
{
    return std::all_of(rows_.begin(), rows_.end(), [](const Row &row) { return row.met(); });
}

double minimum(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

double maximum(const std::vector<double> &values)
{
    return *std::max_element(values.begin(), values.end());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
