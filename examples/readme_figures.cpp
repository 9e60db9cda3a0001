#include "examples/readme_figures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <vector>

#include "examples/envelope_checks.h"

namespace examples {

namespace {

// The cells of the row of example `name` in the table of the document `document` (a path from
// the top of the sources) whose heading row begins with `heading`; empty when there is no such row.
std::vector<std::string> table_row(const std::string& document, const std::string& heading, const std::string& name) {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/" + document);
    const std::string start = "| " + name + " |";
    bool in_table = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(heading, 0) == 0) in_table = true;
        if (line.rfind("|", 0) != 0) in_table = false;
        if (!in_table || line.rfind(start, 0) != 0) continue;
        std::vector<std::string> cells;
        std::istringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');) {
            const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        }
        return cells;
    }
    return {};
}

}  // namespace

std::map<std::string, std::string> readme_headlines(const std::string& name) {
    const std::vector<std::string> cells = table_row("README.md", "| example | span moment |", name);
    if (cells.size() < 5) return {};
    return {{"span", cells[1]}, {"support", cells[2]}, {"pier", cells[3]}, {"check", cells[4]}};
}

std::map<std::string, std::string> documented_margins(const std::string& name) {
    const std::vector<std::string> cells = table_row("docs/examples.md", "| example | flexure |", name);
    if (cells.size() < 6) return {};
    return {{"flexure", cells[1]}, {"zone", cells[2]}, {"web", cells[3]}, {"stirrups", cells[4]}, {"stresses", cells[5]}};
}

std::map<std::string, std::string> service_headlines(const process::testing::ProgramFolder& prog,
                                                     const std::string& project) {
    std::map<std::string, std::string> headlines;
    char text[32];
    for (const Envelope& e : report_envelopes(prog.read_lines(project + ".RY5"))) {
        if (e.what != "girder 1 moment") continue;
        double largest = -1e300, least = 1e300;
        for (const auto& row : e.rows) largest = std::max(largest, row[0]), least = std::min(least, row[1]);
        std::snprintf(text, sizeof text, "%.2f", largest);
        headlines["span"] = text;
        std::snprintf(text, sizeof text, "%.2f", least);
        headlines["support"] = text;
    }
    // The vehicle's largest vertical force on each support top; the first and the last support
    // are the abutments.
    static const std::regex support(R"(墩台号 =\s*(\d+))");
    std::map<int, double> vehicle;
    int at = 0;
    bool in_vehicle = false;
    for (const std::string& line : prog.read_lines(project + ".555")) {
        std::smatch m;
        if (std::regex_search(line, m, support)) at = std::stoi(m[1].str());
        if (line.rfind("(5-", 0) == 0) in_vehicle = line.rfind("(5-1) ", 0) == 0;
        const std::string key = "   VS 为最大时";
        if (in_vehicle && line.rfind(key, 0) == 0)
            vehicle[at] = std::max(vehicle.count(at) ? vehicle[at] : -1e300, std::strtod(line.c_str() + key.size(), nullptr));
    }
    if (vehicle.size() > 2) {
        double largest = -1e300;
        for (auto it = std::next(vehicle.begin()); it != std::prev(vehicle.end()); ++it) largest = std::max(largest, it->second);
        std::snprintf(text, sizeof text, "%.1f", largest);
        headlines["pier"] = text;
    }
    return headlines;
}

namespace {

// The first figure the pattern's group catches in the column "stresses" of the margins; "" when
// it catches none.
std::string stated_in_stresses(const std::map<std::string, std::string>& margins, const std::regex& figure) {
    const auto stresses = margins.find("stresses");
    std::smatch m;
    if (stresses == margins.end() || !std::regex_search(stresses->second, m, figure)) return "";
    return m[1].str();
}

// The value with as many decimals as the figure `stated` has.
std::string with_decimals_of(double value, const std::string& stated) {
    const auto point = stated.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(stated.size() - point - 1);
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

std::string stated_stress_room(const std::map<std::string, std::string>& margins) {
    static const std::regex room(R"(\+(\d+\.\d+) MPa left)");
    return stated_in_stresses(margins, room);
}

std::string stress_room(const StressChecks& checks, const std::string& stated) {
    double least = 1e300;
    for (const CheckedPoint& point : checks.points)
        for (const auto& [item, margin] : point.margins) least = std::min(least, margin);
    return with_decimals_of(least, stated);
}

std::string stated_crack_width(const std::map<std::string, std::string>& margins) {
    static const std::regex width(R"(\((\d+\.\d+) mm\b)");
    return stated_in_stresses(margins, width);
}

std::string largest_crack_width(const std::vector<std::string>& crack_report, const std::string& stated) {
    static const std::regex width(R"(裂缝(?:df|Wfk)=\s*(-?\d*\.\d+))");
    double largest = -1;
    for (const std::string& line : crack_report)
        for (std::sregex_iterator it(line.begin(), line.end(), width), end; it != end; ++it)
            largest = std::max(largest, std::stod((*it)[1].str()));
    return largest < 0 ? "" : with_decimals_of(largest, stated);
}

std::string check_summary(long failures) {
    return failures == 0 ? "passes" : std::to_string(failures) + (failures == 1 ? " failure" : " failures");
}

}  // namespace examples
