#include "examples/result_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "runtime/text/codepage.h"

namespace examples {

namespace {

// A table of envelopes: the text of its title record, the heading records after the title (the
// empty ones not counted), and the byte columns (code page 936) of each envelope's largest and
// least value.
struct Layout {
    const char* title;
    const char* name;
    bool turns;
    int headings;
    struct Columns {
        const char* name;
        std::size_t max, min;
    };
    std::vector<Columns> columns;
};

const Layout kReportLayouts[] = {
    {"弯矩与轴力包络图", "moment", false, 2, {{"", 9, 25}}},
    {"剪力包络图与恒载剪力图", "shear", true, 1, {{"", 17, 35}}},
    {"扭矩包络图 (", "torque", true, 1, {{"", 15, 31}}},
    {"翼板剪力流包络图", "shear flow", true, 1, {{" left", 15, 43}, {" right", 27, 55}}},
};
const Layout kTorqueLayout = {"桥梁总扭矩包络图", "bridge torque", true, 2, {{"", 11, 29}}};

// The F12.2 field at the byte column of the record, or NaN when it holds no number (asterisks
// of a value that did not fit).
double field(const std::string& bytes, std::size_t at) {
    if (bytes.size() < at + 12) return std::nan("");
    const std::string text = bytes.substr(at, 12);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    const std::string rest(end);
    return end != text.c_str() && rest.find_first_not_of(' ') == std::string::npos ? value : std::nan("");
}

// The envelopes of the table whose title is at `title`: its rows run from after the headings to
// the next empty record. Returns the record after the table.
std::size_t read_table(const std::vector<std::string>& lines, std::size_t title, const Layout& layout,
                       const std::string& where, std::vector<Envelope>& out) {
    std::size_t at = title + 1;
    for (int seen = 0; at < lines.size() && seen < layout.headings; ++at)
        if (!lines[at].empty()) ++seen;
    const std::size_t first = out.size();
    for (const Layout::Columns& c : layout.columns) out.push_back({where + layout.name + c.name, layout.turns, {}});
    for (; at < lines.size() && !lines[at].empty(); ++at) {
        const std::string bytes = cp936::encode(lines[at]);
        for (std::size_t k = 0; k < layout.columns.size(); ++k)
            out[first + k].rows.push_back({field(bytes, layout.columns[k].max), field(bytes, layout.columns[k].min)});
    }
    return at;
}

}  // namespace

std::vector<Envelope> report_envelopes(const std::vector<std::string>& lines) {
    static const std::regex stage(R"(对第\s*(\d+)\s*计算阶段)"), girder(R"(主梁\s*(\d+))");
    std::vector<Envelope> out;
    std::string in_stage;
    for (std::size_t i = 0; i < lines.size();) {
        std::smatch m;
        if (std::regex_search(lines[i], m, stage)) in_stage = "stage " + m[1].str() + " ";
        const auto layout = std::find_if(std::begin(kReportLayouts), std::end(kReportLayouts),
                                         [&](const Layout& l) { return lines[i].find(l.title) != std::string::npos; });
        if (layout == std::end(kReportLayouts)) {
            ++i;
            continue;
        }
        std::regex_search(lines[i], m, girder);
        i = read_table(lines, i, *layout, in_stage + "girder " + m[1].str() + " ", out);
    }
    return out;
}

Envelope torque_envelope(const std::vector<std::string>& lines) {
    std::vector<Envelope> out;
    for (std::size_t i = 0; i < lines.size() && out.empty(); ++i)
        if (lines[i].find(kTorqueLayout.title) != std::string::npos) read_table(lines, i, kTorqueLayout, "", out);
    return out.empty() ? Envelope{} : out.front();
}

std::vector<int> rows_out_of_order(const Envelope& e) {
    std::vector<int> rows;
    for (std::size_t i = 0; i < e.rows.size(); ++i)
        if (!(e.rows[i][0] >= e.rows[i][1])) rows.push_back(static_cast<int>(i) + 1);
    return rows;
}

Mirror mirror(const Envelope& e) {
    double largest = 0;
    for (const auto& row : e.rows) largest = std::max({largest, std::fabs(row[0]), std::fabs(row[1])});
    Mirror m;
    const std::size_t n = e.rows.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto &here = e.rows[i], &there = e.rows[n - 1 - i];
        const double difference = e.turns ? std::fabs(here[0] + there[1])
                                          : std::max(std::fabs(here[0] - there[0]), std::fabs(here[1] - there[1]));
        if (difference > m.difference || std::isnan(difference)) m = {difference, static_cast<int>(i) + 1};
    }
    if (largest > 0) m.difference /= largest;
    return m;
}

namespace {

// The first number of each record that follows a heading matched by `key` (the stage number
// from the heading) `offset` records on and begins with `row`, added up by stage.
std::map<int, double> sum_by_stage(const std::vector<std::string>& lines, const std::regex& stage_heading,
                                   const std::string& key, const std::string& row) {
    std::map<int, double> sums;
    int stage = 0;
    bool wanted = false;
    for (const std::string& line : lines) {
        std::smatch m;
        if (std::regex_search(line, m, stage_heading)) stage = std::stoi(m[1].str());
        if (line.find(key) != std::string::npos) wanted = true;
        if (wanted && line.rfind(row, 0) == 0) {
            sums[stage] += std::strtod(line.c_str() + row.size(), nullptr);
            wanted = false;
        }
    }
    return sums;
}

}  // namespace

std::map<int, double> pier_top_dead_loads(const std::vector<std::string>& pier_summary) {
    static const std::regex heading(R"(^恒载下墩顶、墩底受力\(计算阶段\s*(\d+))");
    return sum_by_stage(pier_summary, heading, "恒载下墩顶、墩底受力", " 墩顶");
}

std::map<int, double> dead_load_reactions(const std::vector<std::string>& stage_reactions) {
    static const std::regex heading(R"(^########  施工阶段\s*(\d+))");
    return sum_by_stage(stage_reactions, heading, "本期恒载下支座受力累计", " 合计");
}

double stage_dead_load(const std::vector<std::string>& stage_report) {
    const std::string key = " 本期恒载总重:";
    double total = 0;
    for (const std::string& line : stage_report)
        if (line.rfind(key, 0) == 0) total += std::strtod(line.c_str() + key.size(), nullptr);
    return total;
}

ServiceReactions service_reactions(const std::vector<std::string>& stage_reactions) {
    static const std::regex heading(R"(^计算阶段\s*(\d+) \(使用阶段\)\s*(\d+) 个支座的竖向力)");
    static const std::regex row(R"(^\s*(\S.*?)\s+([-+]?\d*\.\d+E[-+]\d+)\s+([-+]?\d*\.\d+E[-+]\d+)\s*$)");
    ServiceReactions r;
    bool in_stage = false;
    for (const std::string& line : stage_reactions) {
        std::smatch m;
        if (line.find("不相等") != std::string::npos) ++r.mismatches;
        if (line.rfind("####", 0) == 0 || line.rfind("计算阶段", 0) == 0) in_stage = false;
        if (std::regex_search(line, m, heading)) {
            r.stages.push_back({std::stoi(m[1].str()), std::stoi(m[2].str()), {}});
            in_stage = true;
        } else if (in_stage && line.find("本阶段支座") != std::string::npos) {
            r.stages.back().bearings.emplace_back();
        } else if (in_stage && !r.stages.back().bearings.empty() && std::regex_match(line, m, row)) {
            r.stages.back().bearings.back()[m[1].str()] = {std::strtod(m[2].str().c_str(), nullptr),
                                                         std::strtod(m[3].str().c_str(), nullptr)};
        }
    }
    return r;
}

MirrorGirders mirror_girders(const std::vector<Envelope>& envelopes) {
    static const std::regex name(R"(^(.*)girder (\d+) (moment|shear|torque)$)");
    struct Girder {
        std::string where, kind;
        int number = 0;
    };
    std::vector<Girder> girders;
    int highest = 0;
    for (const Envelope& e : envelopes) {
        std::smatch m;
        Girder g;
        if (std::regex_match(e.what, m, name)) g = {m[1].str(), m[3].str(), std::stoi(m[2].str())};
        highest = std::max(highest, g.number);
        girders.push_back(g);
    }
    MirrorGirders worst;
    for (std::size_t a = 0; a < envelopes.size(); ++a)
        for (std::size_t b = 0; b < envelopes.size(); ++b) {
            const Girder &ga = girders[a], &gb = girders[b];
            if (ga.number == 0 || ga.number > gb.number || gb.number != highest + 1 - ga.number || ga.where != gb.where ||
                ga.kind != gb.kind)
                continue;
            const Envelope &ea = envelopes[a], &eb = envelopes[b];
            double largest = 0;
            for (const Envelope* e : {&ea, &eb})
                for (const auto& row : e->rows) largest = std::max({largest, std::fabs(row[0]), std::fabs(row[1])});
            if (ea.rows.size() != eb.rows.size()) {
                worst = {1, ea.what + " / " + eb.what + " (rows)", 0};
                continue;
            }
            for (std::size_t r = 0; r < ea.rows.size(); ++r) {
                const auto &x = ea.rows[r], &y = eb.rows[r];
                const double d = ga.kind == "torque" ? std::max(std::fabs(x[0] + y[1]), std::fabs(x[1] + y[0]))
                                                     : std::max(std::fabs(x[0] - y[0]), std::fabs(x[1] - y[1]));
                const double relative = largest > 0 ? d / largest : d;
                if (relative > worst.difference || std::isnan(relative))
                    worst = {relative, ea.what + " / " + eb.what, static_cast<int>(r) + 1};
            }
        }
    return worst;
}

void expect_sound_envelopes(const process::testing::ProgramFolder& prog, const std::string& project, bool mirrored,
                            bool across) {
    std::vector<Envelope> envelopes = report_envelopes(prog.read_lines(project + ".RY5"));
    // Three envelopes or more for every girder, each with a row for every node at least.
    ASSERT_GE(envelopes.size(), 3u);
    if (across) {
        const MirrorGirders m = mirror_girders(envelopes);
        EXPECT_LE(m.difference, 0.005) << m.what << ", row " << m.row;
    }
    envelopes.push_back(torque_envelope(prog.read_lines(project + ".AUB")));
    for (const Envelope& e : envelopes) {
        SCOPED_TRACE(e.what);
        EXPECT_GE(e.rows.size(), 5u);
        EXPECT_EQ(rows_out_of_order(e), std::vector<int>{});
        if (!mirrored) continue;
        const Mirror m = mirror(e);
        EXPECT_LE(m.difference, 0.01) << "row " << m.row << " of " << e.rows.size();
    }
}

std::map<std::string, std::string> readme_headlines(const std::string& name) {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/README.md");
    const std::string start = "| " + name + " |";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(start, 0) != 0) continue;
        std::vector<std::string> cells;
        std::istringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');) {
            const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        }
        if (cells.size() < 5) return {};
        return {{"span", cells[1]}, {"support", cells[2]}, {"pier", cells[3]}, {"check", cells[4]}};
    }
    return {};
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

std::string check_summary(long failures) {
    return failures == 0 ? "passes" : std::to_string(failures) + (failures == 1 ? " failure" : " failures");
}

long prestress_check_failures(const process::testing::ProgramFolder& prog, const std::string& project) {
    const auto count = [](const std::vector<std::string>& lines, std::initializer_list<const char*> marks) {
        return std::count_if(lines.begin(), lines.end(), [&marks](const std::string& line) {
            return std::any_of(marks.begin(), marks.end(),
                               [&line](const char* mark) { return line.find(mark) != std::string::npos; });
        });
    };
    long failures = count(prog.read_lines(project + ".MOY"), {"超过了许可拉应力"});
    if (std::filesystem::exists(prog.path() + "/" + project + ".AUK"))
        failures += count(prog.read_lines(project + ".AUK"), {"超限截面"});
    else
        failures += count(prog.read_lines(project + ".AU2"), {"超限(", "不满足"});
    return failures;
}

}  // namespace examples
