#include "examples/result_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <span>
#include <sstream>

#include "engines/jx/test_stage_report.h"
#include "engines/shared/testing/drawing_frames.h"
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
        if (line.find("不相等") != std::string::npos || line.find("不符") != std::string::npos) ++r.mismatches;
        if (line.rfind("####", 0) == 0 || line.rfind("计算阶段", 0) == 0) in_stage = false;
        if (std::regex_search(line, m, heading)) {
            r.stages.push_back({std::stoi(m[1].str()), std::stoi(m[2].str()), {}, {}});
            in_stage = true;
        } else if (in_stage && line.find("本阶段支座") != std::string::npos) {
            static const std::regex named(R"(所属墩台\s*(\d+) 对桥中线偏心\s*(\S+))");
            r.stages.back().bearings.emplace_back();
            if (std::regex_search(line, m, named))
                r.stages.back().named.push_back({std::stoi(m[1].str()), std::strtod(m[2].str().c_str(), nullptr)});
        } else if (in_stage && !r.stages.back().bearings.empty() && std::regex_match(line, m, row)) {
            r.stages.back().bearings.back()[m[1].str()] = {std::strtod(m[2].str().c_str(), nullptr),
                                                         std::strtod(m[3].str().c_str(), nullptr)};
        }
    }
    return r;
}

std::vector<NamedBearing> live_load_bearings(const std::vector<std::string>& live_load_reactions) {
    static const std::regex heading(R"(^  恒载集中力\s+支座\s*\d+\s+截面\s*(\d+)\s+偏心\s*(\S+)\s+墩台\s*(\d+))");
    std::vector<NamedBearing> bearings;
    for (const std::string& line : live_load_reactions) {
        std::smatch m;
        if (std::regex_search(line, m, heading))
            bearings.push_back({std::stoi(m[3].str()), std::strtod(m[2].str().c_str(), nullptr)});
    }
    return bearings;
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

namespace {

// The numbers of a record after its label, which ends with "时" (the arrangement labels).
std::vector<double> after_label(const std::string& line) {
    const std::string end = "时";
    const std::size_t at = line.find(end);
    std::istringstream in(at == std::string::npos ? std::string() : line.substr(at + end.size()));
    std::vector<double> v;
    for (double x = 0; in >> x;) v.push_back(x);
    return v;
}

}  // namespace

namespace {

// The live-load tables of .CB1: [girder, section][load heading] -> the six arrangement rows,
// each the numbers after its label (moment, shear, then the shear flows or the torque), and
// whether the table is in the torque layout.
struct LiveTable {
    std::vector<std::vector<double>> rows;
    bool torque = false;
};
using LiveTables = std::map<std::pair<int, int>, std::map<std::string, LiveTable>>;

LiveTables live_tables(const std::vector<std::string>& cb1, int& highest) {
    LiveTables blocks;
    std::map<std::string, LiveTable>* block = nullptr;
    LiveTable* table = nullptr;
    highest = 0;
    for (const std::string& line : cb1) {
        if (line.rfind(std::string(20, '='), 0) == 0) {
            std::istringstream in(line.substr(std::min(line.size(), line.find_first_not_of('='))));
            int girder = 0, section = 0;
            block = in >> girder >> section ? &blocks[{girder, section}] : nullptr;
            highest = std::max(highest, girder);
            table = nullptr;
        } else if (block && line.rfind(" 荷载: ", 0) == 0) {
            std::istringstream in(line.substr(std::string(" 荷载: ").size()));
            std::string load;
            in >> load;
            table = &(*block)[load];
            table->torque = line.find("扭矩") != std::string::npos;
        } else if (table && line.find("为最") != std::string::npos) {
            table->rows.push_back(after_label(line));
        }
    }
    return blocks;
}

}  // namespace

std::map<int, std::vector<double>> vehicle_moment_factors(const std::vector<std::string>& cb1, int section) {
    std::map<int, std::vector<double>> factors;
    int girder = 0, at = 0;
    bool in_table = false;
    for (const std::string& line : cb1) {
        if (line.rfind(std::string(20, '='), 0) == 0) {
            std::istringstream in(line.substr(std::min(line.size(), line.find_first_not_of('='))));
            if (!(in >> girder >> at)) girder = 0;
            in_table = false;
        } else if (line.find("汽车荷载下") != std::string::npos) {
            in_table = girder > 0 && at == section;
        } else if (in_table && line.rfind("   MMX=", 0) == 0) {
            factors[girder].push_back(std::atof(line.c_str() + 7));
        } else {
            in_table = in_table && line.rfind("   MMX=", 0) == 0;
        }
    }
    return factors;
}

std::vector<std::vector<double>> live_rows(const std::vector<std::string>& cb1, const std::string& load, int girder,
                                           int section) {
    int highest = 0;
    const LiveTables tables = live_tables(cb1, highest);
    const auto block = tables.find({girder, section});
    if (block == tables.end()) return {};
    const auto table = block->second.find(load);
    return table == block->second.end() ? std::vector<std::vector<double>>{} : table->second.rows;
}

std::string false_extremes(const std::vector<std::string>& cb1) {
    int highest = 0;
    // Row J (1 to 6) holds the largest (1) or least (-1) value of its column.
    struct Label {
        std::size_t row, column;
        double sense;
    };
    static const Label labels[] = {{0, 0, 1}, {1, 1, 1}, {3, 0, -1}, {4, 1, -1}};
    for (const auto& [key, tables] : live_tables(cb1, highest))
        for (const auto& [load, t] : tables) {
            if (t.rows.size() != 6) continue;
            std::vector<Label> checked(std::begin(labels), std::end(labels));
            if (t.torque) checked.insert(checked.end(), {{2, 2, 1}, {5, 2, -1}});
            for (const Label& l : checked) {
                double largest = 0;
                for (const auto& r : t.rows)
                    if (r.size() > l.column) largest = std::max(largest, std::fabs(r[l.column]));
                for (std::size_t J = 0; J < 6; ++J) {
                    if (t.rows[J].size() <= l.column || t.rows[l.row].size() <= l.column) continue;
                    // The printed values hold seven digits.
                    if (l.sense * (t.rows[J][l.column] - t.rows[l.row][l.column]) > 1e-6 * largest)
                        return load + ", girder " + std::to_string(key.first) + ", section " +
                               std::to_string(key.second) + ": row " + std::to_string(J + 1) + " beyond row " +
                               std::to_string(l.row + 1) + " in column " + std::to_string(l.column + 1);
                }
            }
        }
    return {};
}

MirrorGirders mirror_girder_rows(const std::vector<std::string>& cb1) {
    // [girder, section][load heading] -> the table
    std::map<std::pair<int, int>, std::map<std::string, LiveTable>> blocks;
    int highest = 0;
    for (const auto& [key, tables] : live_tables(cb1, highest))
        for (const auto& [load, t] : tables)
            if (t.rows.size() == 6) blocks[key][load] = t;
    // The columns compared, each against a column of the mirror girder with its sign: moment and
    // shear against their own; the torque against the torque turned over; the left shear flow
    // against the right one turned over, and the right against the left.
    struct Column {
        std::size_t own, mirrored;
        double sign;
        const char* name;
    };
    static const Column kTorqueLayout[] = {{0, 0, 1, " moment"}, {1, 1, 1, " shear"}, {2, 2, -1, " torque"}};
    static const Column kShearFlowLayout[] = {
        {0, 0, 1, " moment"}, {1, 1, 1, " shear"}, {2, 3, -1, " left shear flow"}, {3, 2, -1, " right shear flow"}};
    MirrorGirders worst;
    for (const auto& [key, tables] : blocks) {
        const auto other = blocks.find({highest + 1 - key.first, key.second});
        if (key.first >= highest + 1 - key.first || other == blocks.end()) continue;
        for (const auto& [load, t] : tables) {
            const auto found = other->second.find(load);
            if (found == other->second.end()) continue;
            const std::vector<std::vector<double>>& rows = t.rows;
            const std::vector<std::vector<double>>& mirrored = found->second.rows;
            const std::span<const Column> columns = t.torque ? std::span<const Column>(kTorqueLayout)
                                                             : std::span<const Column>(kShearFlowLayout);
            for (const Column& c : columns) {
                double largest = 0;
                for (const auto* table : {&rows, &mirrored})
                    for (const auto& r : *table)
                        for (std::size_t k : {c.own, c.mirrored})
                            if (r.size() > k) largest = std::max(largest, std::fabs(r[k]));
                for (std::size_t J = 0; J < 6; ++J) {
                    const std::size_t M = J == 2 ? 5 : J == 5 ? 2 : J;
                    if (rows[J].size() <= c.own || mirrored[M].size() <= c.mirrored) continue;
                    const double d = std::fabs(rows[J][c.own] - c.sign * mirrored[M][c.mirrored]);
                    const double relative = largest > 0 ? d / largest : d;
                    if (relative > worst.difference || std::isnan(relative))
                        worst = {relative,
                                 load + c.name + ", girders " + std::to_string(key.first) + " and " +
                                     std::to_string(highest + 1 - key.first) + ", section " + std::to_string(key.second),
                                 static_cast<int>(J) + 1};
                }
            }
        }
    }
    return worst;
}

double pier_torque_asymmetry(const std::vector<std::string>& pier_results) {
    double worst = 0;
    for (std::size_t i = 0; i < pier_results.size(); ++i) {
        if (pier_results[i].find("对墩顶") == std::string::npos) continue;
        std::vector<double> TZ;
        for (std::size_t k = i + 1; k < pier_results.size() && TZ.size() < 8; ++k)
            if (pier_results[k].find("为最") != std::string::npos) {
                const std::vector<double> v = after_label(pier_results[k]);
                TZ.push_back(v.size() >= 2 ? v[1] : 0.0);
            }
        if (TZ.size() == 8 && TZ[2] != 0) worst = std::max(worst, std::fabs(TZ[2] + TZ[6]) / std::fabs(TZ[2]));
    }
    return worst;
}

std::map<int, double> vehicle_pier_torques(const std::vector<std::string>& pier_results) {
    const std::string title = "(5-1) 汽车对墩顶";
    std::map<int, double> torques;
    for (std::size_t i = 0; i < pier_results.size(); ++i) {
        if (pier_results[i].rfind(title, 0) != 0) continue;
        const int pier = std::atoi(pier_results[i].c_str() + title.size());
        int row = 0;
        for (std::size_t k = i + 1; k < pier_results.size() && row < 3; ++k)
            if (pier_results[k].find("为最") != std::string::npos && ++row == 3) {
                const std::vector<double> v = after_label(pier_results[k]);
                if (v.size() >= 2) torques[pier] = v[1];
            }
    }
    return torques;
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

namespace {

// `count` numbers from the records from `at` on (as many records as they take); fewer when the
// file ends or a record holds something else first.
std::vector<double> numbers_from(const std::vector<std::string>& lines, std::size_t at, std::size_t count) {
    std::vector<double> values;
    for (; at < lines.size() && values.size() < count; ++at) {
        std::istringstream in(lines[at]);
        for (double v = 0; values.size() < count && in >> v;) values.push_back(v);
        if (!in.eof()) break;
    }
    return values;
}

const std::string kGirderBlock = "########  主梁";

int girder_of_block(const std::string& line) { return std::atoi(line.c_str() + kGirderBlock.size()); }

// The prestress shears and moments at the element ends (2M each) of girder `girder` at the end of
// the last stage of the stage force file: the girder's block ("########  主梁"), its last stage
// block ("第"), and there the fifth and seventh of its eight groups, each a title and its values.
void last_stage_forces(const std::vector<std::string>& gel, int girder, std::size_t M, std::vector<double>& shear,
                       std::vector<double>& moment) {
    std::size_t at = 0, stage = gel.size();
    while (at < gel.size() && !(gel[at].starts_with(kGirderBlock) && girder_of_block(gel[at]) == girder)) ++at;
    for (++at; at < gel.size() && !gel[at].starts_with(kGirderBlock); ++at)
        if (gel[at].starts_with("第")) stage = at;
    at = stage;
    for (int group = 1; group <= 8 && at < gel.size(); ++group) {
        while (++at < gel.size() && !gel[at].starts_with(" 主梁")) {
        }
        const std::vector<double> values = numbers_from(gel, at + 1, group == 4 || group == 8 ? M : 2 * M);
        if (group == 5) shear = values;
        if (group == 7) moment = values;
    }
}

// The tendon actions on every girder of the grid, added up over all stages of the action file:
// per girder (from 1) and node the vertical force, the torque, the moment about the transverse
// axis, the longitudinal and the radial force.
std::vector<std::vector<std::array<double, 5>>> tendon_actions(const std::vector<std::string>& nag, std::size_t nodes) {
    std::vector<std::vector<std::array<double, 5>>> sum(1);
    std::size_t girder = 0;
    for (std::size_t at = 0; at < nag.size(); ++at) {
        if (nag[at].starts_with("#########  施工阶段")) girder = 0;
        if (!nag[at].starts_with("    竖向力")) continue;
        if (sum.size() <= ++girder) sum.resize(girder + 1, std::vector<std::array<double, 5>>(nodes, {0, 0, 0, 0, 0}));
        const std::vector<double> values = numbers_from(nag, at + 1, 5 * nodes);
        for (std::size_t k = 0; k < values.size(); ++k) sum[girder][k / 5][k % 5] += values[k];
    }
    return sum;
}

// The distances of girder `girder`'s nodes along its line of the grid model, from its first node.
std::vector<double> girder_line(const std::vector<std::string>& grid, int girder, std::size_t nodes) {
    std::vector<double> counts, numbers;
    std::vector<std::array<double, 2>> xy;
    for (std::size_t at = 0; at < grid.size(); ++at) {
        const std::string& line = grid[at];
        if (line.find("各横梁上节点数") != std::string::npos) counts = numbers_from(grid, at + 1, nodes);
        if (line.starts_with(" 主梁") && line.find("上节点号") != std::string::npos &&
            std::atoi(line.c_str() + std::string(" 主梁").size()) == girder)
            numbers = numbers_from(grid, at + 1, nodes);
        if (line.find("各节点坐标") == std::string::npos || counts.size() < nodes || numbers.size() < nodes) continue;
        const std::size_t section = xy.size(), n = static_cast<std::size_t>(counts[section]);
        const std::vector<double> values = numbers_from(grid, at + 1, 4 * n);
        // The nodes of the section from its first one on; girder `girder`'s is the one numbered so.
        std::size_t first = 1;
        for (std::size_t j = 0; j < section; ++j) first += static_cast<std::size_t>(counts[j]);
        const std::size_t k = static_cast<std::size_t>(numbers[section]) - first;
        xy.push_back({values.size() == 4 * n ? values[k] : NAN, values.size() == 4 * n ? values[n + k] : NAN});
        if (xy.size() == nodes) break;
    }
    std::vector<double> x(1, 0.0);
    for (std::size_t j = 1; j < xy.size(); ++j)
        x.push_back(x.back() + std::hypot(xy[j][0] - xy[j - 1][0], xy[j][1] - xy[j - 1][1]));
    return x;
}

}  // namespace

std::vector<SecondaryForces> secondary_forces(const process::testing::ProgramFolder& prog, const std::string& project) {
    const std::vector<jx::stage_report::GirderForces> blocks =
        jx::stage_report::secondary_forces(prog.read_lines(project + ".JX2"));
    EXPECT_FALSE(blocks.empty()) << project << ".JX2";
    if (blocks.empty()) return {};
    const jx::stage_report::GirderForces& secondary = blocks.back();
    const std::vector<std::string> gel = prog.read_lines(project + ".GEL"), grid = prog.read_lines(project + ".PMG");
    const std::size_t M = secondary.back().size(), nodes = M + 1;
    const auto actions = tendon_actions(prog.read_lines(project + ".NAG"), nodes);
    std::vector<SecondaryForces> out;
    for (const std::string& line : gel) {
        if (!line.starts_with(kGirderBlock)) continue;
        SecondaryForces f;
        f.girder = girder_of_block(line);
        const auto g = static_cast<std::size_t>(f.girder);
        std::vector<double> shear, moment;
        last_stage_forces(gel, f.girder, M, shear, moment);
        f.x = girder_line(grid, f.girder, nodes);
        EXPECT_EQ(shear.size(), 2 * M) << "girder " << f.girder;
        EXPECT_EQ(moment.size(), 2 * M) << "girder " << f.girder;
        EXPECT_EQ(f.x.size(), nodes) << "girder " << f.girder;
        EXPECT_LT(g, secondary.size());
        EXPECT_LT(g, actions.size());
        if (shear.size() != 2 * M || moment.size() != 2 * M || f.x.size() != nodes || g >= secondary.size() ||
            g >= actions.size() || secondary[g].size() != M)
            continue;
        // The primary forces: shear and moment at both ends of every element from the actions of
        // the nodes up to its left end.
        std::vector<double> primary_shear(2 * M), primary_moment(2 * M);
        for (std::size_t e = 0; e < M; ++e) {
            double V = 0, left = 0, right = 0;
            for (std::size_t j = 0; j <= e; ++j) {
                const auto& a = actions[g][j];
                V -= a[0];
                left -= a[2] + a[0] * (f.x[e] - f.x[j]);
                right -= a[2] + a[0] * (f.x[e + 1] - f.x[j]);
            }
            primary_shear[2 * e] = primary_shear[2 * e + 1] = V;
            primary_moment[2 * e] = left, primary_moment[2 * e + 1] = right;
        }
        const auto at_node = [&](const std::vector<double>& ends, std::size_t n) {
            return n == 0 ? ends[0] : n == M ? ends[2 * M - 1] : 0.5 * (ends[2 * n - 1] + ends[2 * n]);
        };
        std::vector<double> listed_moment;
        for (std::size_t e = 0; e < M; ++e) {
            listed_moment.push_back(secondary[g][e][2]);
            listed_moment.push_back(secondary[g][e][6]);
            f.shear.push_back(secondary[g][e][0]);
            f.shear.push_back(secondary[g][e][4]);
            f.shear_reference.push_back(shear[2 * e] - primary_shear[2 * e]);
            f.shear_reference.push_back(shear[2 * e + 1] - primary_shear[2 * e + 1]);
        }
        for (std::size_t n = 0; n <= M; ++n) {
            f.moment.push_back(at_node(listed_moment, n));
            f.moment_reference.push_back(at_node(moment, n) - at_node(primary_moment, n));
        }
        out.push_back(std::move(f));
    }
    return out;
}

namespace {

// A node of the grid model in plan: its position and the direction of its tangent (radians).
struct PlanNode {
    double x = 0, y = 0, angle = 0;
};

// The plan nodes of the grid (.PMG) by node number: section by section, the nodes listed across
// the section line, whose normal is the tangent of every node of the section, turned to point
// on along the bridge.
std::map<int, PlanNode> plan_nodes(const std::vector<std::string>& grid) {
    std::vector<double> counts;
    std::vector<std::vector<PlanNode>> sections;
    for (std::size_t at = 0; at < grid.size(); ++at) {
        if (grid[at].find("各横梁上节点数") != std::string::npos) counts = numbers_from(grid, at + 1, 100000);
        if (grid[at].find("各节点坐标") == std::string::npos || sections.size() >= counts.size()) continue;
        const auto n = static_cast<std::size_t>(counts[sections.size()]);
        const std::vector<double> values = numbers_from(grid, at + 1, 4 * n);
        if (values.size() != 4 * n || n < 2) return {};
        std::vector<PlanNode> nodes;
        for (std::size_t k = 0; k < n; ++k) nodes.push_back({values[k], values[n + k], 0});
        sections.push_back(nodes);
    }
    std::map<int, PlanNode> out;
    int number = 1;
    for (std::size_t j = 0; j < sections.size(); ++j) {
        const std::vector<PlanNode>& s = sections[j];
        double angle = std::atan2(-(s.back().x - s.front().x), s.back().y - s.front().y);
        const std::vector<PlanNode>& a = sections[j == 0 ? 0 : j - 1];
        const std::vector<PlanNode>& b = sections[j == 0 ? std::min<std::size_t>(1, sections.size() - 1) : j];
        if (std::cos(angle) * (b.front().x - a.front().x) + std::sin(angle) * (b.front().y - a.front().y) < 0)
            angle += M_PI;
        for (const PlanNode& node : s) out[number++] = {node.x, node.y, angle};
    }
    return out;
}

// The rows of a table of the stage reaction file from the record after `at` on: the records of
// seven numbers, up to the first record that is not one.
std::vector<std::array<double, 7>> reaction_rows(const std::vector<std::string>& lines, std::size_t at) {
    std::vector<std::array<double, 7>> rows;
    for (; at < lines.size(); ++at) {
        std::istringstream in(lines[at]);
        std::array<double, 7> row{};
        std::size_t k = 0;
        for (; k < 7 && in >> row[k]; ++k) {}
        if (k == 7) rows.push_back(row);
        else if (!rows.empty()) break;
        else if (lines[at].find("合计") != std::string::npos) break;
    }
    return rows;
}

}  // namespace

std::vector<StageBalance> prestress_balance(const process::testing::ProgramFolder& prog, const std::string& project,
                                            double& length) {
    const std::map<int, PlanNode> nodes = plan_nodes(prog.read_lines(project + ".PMG"));
    EXPECT_FALSE(nodes.empty()) << project << ".PMG";
    length = 0;
    double cx = 0, cy = 0;
    for (const auto& [n, p] : nodes) cx += p.x / static_cast<double>(nodes.size()), cy += p.y / static_cast<double>(nodes.size());
    for (const auto& [n, p] : nodes) length = std::max(length, 2 * std::hypot(p.x - cx, p.y - cy));
    const std::vector<std::string> jx5 = prog.read_lines(project + ".JX5");
    std::vector<StageBalance> out;
    // Force (x, y, vertical) and moment (about x, y, vertical) sums of the stage.
    std::array<double, 6> sum{};
    const auto add = [&](int node, double V, double Ml, double Mt, double Mv, double N, double T) {
        const auto p = nodes.find(node);
        EXPECT_NE(p, nodes.end()) << "node " << node;
        if (p == nodes.end()) return;
        const double c = std::cos(p->second.angle), s = std::sin(p->second.angle);
        const double x = p->second.x - cx, y = p->second.y - cy, Fx = N * c - T * s, Fy = N * s + T * c;
        // The vertical forces and the moments about the vertical point up, the other moments
        // along the tangent and to the left of it.
        sum[0] += Fx, sum[1] += Fy, sum[2] += V;
        sum[3] += y * V + Ml * c - Mt * s;
        sum[4] += -x * V + Ml * s + Mt * c;
        sum[5] += x * Fy - y * Fx + Mv;
    };
    const auto largest = [&](double V, double N, double T) {
        out.back().largest = std::max({out.back().largest, std::fabs(V), std::fabs(N), std::fabs(T)});
    };
    for (std::size_t at = 0; at < jx5.size(); ++at) {
        const std::string& line = jx5[at];
        if (line.starts_with("########  施工阶段")) {
            out.push_back({static_cast<int>(out.size()) + 1});
            sum.fill(0);
        }
        if (out.empty()) continue;
        if (line.find("本期预应力作用下支座受力累计") != std::string::npos)
            for (const auto& r : reaction_rows(jx5, at + 1))
                add(static_cast<int>(r[0]), r[1], r[2], r[3], r[4], r[5], r[6]);
        if (line.find("恒载和预应力联合作用下支座受力累计") != std::string::npos)
            for (const auto& r : reaction_rows(jx5, at + 1)) largest(r[1], r[5], r[6]);
        if (line.find("支架反力累计") != std::string::npos)
            for (const auto& r : reaction_rows(jx5, at + 1)) {
                add(static_cast<int>(r[0]), r[2], 0, 0, 0, r[4], r[6]);
                largest(r[1] + r[2], r[3] + r[4], r[5] + r[6]);
                out.back().least_prop = std::min(out.back().least_prop, r[1] + r[2]);
            }
        out.back().force = std::max({std::fabs(sum[0]), std::fabs(sum[1]), std::fabs(sum[2])});
        out.back().moment = std::max({std::fabs(sum[3]), std::fabs(sum[4]), std::fabs(sum[5])});
    }
    return out;
}

namespace {

// The cells of the row of example `name` in the README's table whose heading row begins with
// `heading`; empty when there is no such row.
std::vector<std::string> readme_row(const std::string& heading, const std::string& name) {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/README.md");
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
    const std::vector<std::string> cells = readme_row("| example | span moment |", name);
    if (cells.size() < 5) return {};
    return {{"span", cells[1]}, {"support", cells[2]}, {"pier", cells[3]}, {"check", cells[4]}};
}

std::map<std::string, std::string> readme_margins(const std::string& name) {
    const std::vector<std::string> cells = readme_row("| example | flexure |", name);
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

std::string check_summary(long failures) {
    return failures == 0 ? "passes" : std::to_string(failures) + (failures == 1 ? " failure" : " failures");
}

namespace {

// The number after `word` in a line, or 0.
int number_after(const std::string& line, const std::string& word) {
    const std::size_t at = line.find(word);
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + word.size());
}

}  // namespace

StressVerdicts stress_verdicts(const std::vector<std::string>& report) {
    StressVerdicts v;
    // Girder by girder of a service stage of the new code edition, one line per check item; the
    // heading of the service stages lists the items ("...应满足:").
    std::map<std::pair<int, int>, int> items_passed;
    int stage = 0, girder = 0, items = 0;
    bool in_items = false;
    for (const std::string& line : report) {
        if (line.find("应满足:") != std::string::npos) ++items;
        if (line.find("计算时段") != std::string::npos && line.find("应力检算") != std::string::npos) {
            stage = number_after(line, "计算时段");
            in_items = false;
        }
        const int named = number_after(line, "本主梁");
        if (named != 0) girder = named;
        const std::pair key{stage, girder};
        if (named != 0 && line.find("没有超限应力") != std::string::npos) {
            v.verdicts.try_emplace(key, true);
        } else if (line.find("超限截面") != std::string::npos || line.find("超限(") != std::string::npos) {
            v.verdicts[key] = false;
            ++v.failure_lists;
        } else if (named != 0 && line.find("应力检查结果") != std::string::npos) {
            in_items = true;
            items_passed[key] = 0;
        } else if (in_items && line.find("不满足") != std::string::npos) {
            v.verdicts[key] = false;
            ++v.failure_lists;
        } else if (in_items && line.find("都满足") != std::string::npos) {
            ++items_passed[key];
        }
    }
    for (const auto& [key, passed] : items_passed)
        if (!v.verdicts.count(key) && items > 0 && passed == items) v.verdicts[key] = true;
    return v;
}

namespace {

long lines_with(const std::vector<std::string>& lines, const char* mark) {
    return std::count_if(lines.begin(), lines.end(),
                         [&mark](const std::string& line) { return line.find(mark) != std::string::npos; });
}

}  // namespace

long reinforcement_failures(const std::vector<std::string>& report) {
    long failures = 0;
    for (const char* mark : {"不满足", "开平方出错", "大于许可值", "999999"}) failures += lines_with(report, mark);
    return failures;
}

double closest_stirrups(const std::vector<std::string>& report) {
    double closest = 9999;
    for (std::size_t at = 0; at < report.size(); ++at) {
        if (report[at].find("抗剪箍筋、抗扭箍筋间距") == std::string::npos || at + 3 >= report.size()) continue;
        // The table's second heading line names each column's unit: a spacing or a number of bars.
        std::istringstream units(report[at + 3]);
        std::vector<bool> spacing;
        for (std::string unit; units >> unit;) spacing.push_back(unit.rfind("间距", 0) == 0);
        for (at += 4; at < report.size(); ++at) {
            std::istringstream row(report[at]);
            std::vector<double> values;
            for (double v = 0; row >> v;) values.push_back(v);
            if (values.size() != spacing.size() + 1) break;
            for (std::size_t column = 0; column < spacing.size(); ++column)
                if (spacing[column]) closest = std::min(closest, values[column + 1]);
        }
    }
    return closest;
}

long prestress_check_failures(const process::testing::ProgramFolder& prog, const std::string& project) {
    const auto count = lines_with;
    long failures = count(prog.read_lines(project + ".MOY"), "超过了许可拉应力");
    const bool old_edition = std::filesystem::exists(prog.path() + "/" + project + ".AUK");
    const StressVerdicts report = stress_verdicts(prog.read_lines(project + (old_edition ? ".AUK" : ".AU2")));
    failures += report.failure_lists;
    // Every girder in every stage of the accumulated stage forces has its verdict in the report;
    // one that has none (an empty or cut report) counts as a failure.
    const std::vector<std::string> stage_forces = prog.read_lines(project + ".GEL");
    std::set<int> stages;
    for (const std::string& line : stage_forces)
        if (line.find("计算时段末") != std::string::npos) stages.insert(number_after(line, "第"));
    const long girders = count(stage_forces, "########  主梁");
    const long verdicts = static_cast<long>(report.verdicts.size());
    failures += std::max(0L, girders * static_cast<long>(stages.size()) - verdicts);
    if (girders == 0 || stages.empty()) ++failures;  // nothing to count the verdicts against
    // The strength design of the prestressed girders: its unmet clauses and bars that cannot be
    // placed; a missing or empty report does not pass.
    const std::vector<std::string> strength = prog.read_lines(project + ".SKL");
    failures += strength.empty() ? 1 : reinforcement_failures(strength);
    return failures;
}

std::vector<PressureLineRow> pressure_line_rows(const std::vector<std::string>& report) {
    std::vector<PressureLineRow> rows;
    const std::regex head(R"(^\s*主梁\s+(\d+)\s+\(在第\s*(\d+)\s*施工阶段末\)\s*$)");
    const std::regex allowable(R"(容许拉应力\s*(-?[0-9.]+)\))");
    int girder = 0, stage = 0, section = 0;
    double tension = 0;
    bool table = false;
    for (const std::string& line : report) {
        std::smatch m;
        if (std::regex_search(line, m, allowable)) tension = std::stod(m[1]);
        if (std::regex_search(line, m, head)) {
            girder = std::stoi(m[1]), stage = std::stoi(m[2]), section = 0, table = false;
            continue;
        }
        if (girder == 0) continue;
        if (line.find("上限 2") != std::string::npos) {
            table = true;
            continue;
        }
        if (!table) continue;
        // The leading numbers, then the note.
        std::vector<double> v;
        std::size_t at = 0;
        while (true) {
            const std::size_t from = line.find_first_not_of(' ', at);
            if (from == std::string::npos) {
                at = line.size();
                break;
            }
            const std::size_t to = std::min(line.find(' ', from), line.size());
            char* end = nullptr;
            const std::string token = line.substr(from, to - from);
            const double x = std::strtod(token.c_str(), &end);
            if (end != token.c_str() + token.size()) {
                at = from;
                break;
            }
            v.push_back(x);
            at = to;
        }
        PressureLineRow row;
        row.girder = girder, row.stage = stage, row.section = section, row.right_end = true;
        if (v.size() == 6 || v.size() == 9) row.section = section = static_cast<int>(v[0]), row.right_end = false, v.erase(v.begin());
        if (v.size() != 5 && v.size() != 8) {
            table = false, girder = 0;
            continue;
        }
        std::copy_n(v.begin(), 5, row.depths.begin());
        if (v.size() == 8) {
            row.worked = true, row.bottom = v[5], row.top_stress = v[6], row.bottom_stress = v[7], row.allowable = tension;
            row.note = line.substr(at);
        }
        rows.push_back(row);
    }
    return rows;
}

namespace {

// Where a row says a limit stands, and what it says a fibre carries.
enum class Said { Nothing, HeldAtTop, HeldAtBottom, AboveTop, BelowBottom, Within, Beyond, Outside };

// The notes of a row: per limit (U2, U1, L1, L2) where it is said to stand, per fibre (top,
// bottom) what it is said to carry, whether the line is said to lie outside its zone; and what
// could not be read.
struct RowSays {
    std::array<Said, 4> limits{};
    std::array<Said, 2> fibres{};
    bool outside = false;
    std::string unread;
};

RowSays read_note(const std::string& note) {
    RowSays says;
    const std::regex limit(R"(^(上限|下限)(1、2|1|2)(取顶面|取底面|在顶面以上|在底面以下), (上缘|下缘)(不控制|控制)$)");
    const std::regex fibre(R"(^(上缘|下缘)(受拉, 未超过容许值|拉应力超过容许值)$)");
    std::size_t from = 0;
    while (from < note.size()) {
        std::size_t to = note.find("; ", from);
        if (to == std::string::npos) to = note.size();
        const std::string item = note.substr(from, to - from);
        from = to + 2;
        std::smatch m;
        if (std::regex_match(item, m, limit)) {
            const bool upper = m[1] == "上限";
            const std::string where = m[3];
            const Said said = where == "取顶面" ? Said::HeldAtTop
                              : where == "取底面" ? Said::HeldAtBottom
                              : where == "在顶面以上" ? Said::AboveTop
                                                     : Said::BelowBottom;
            // The fibre named is the one the limit guards; a held limit's does not govern.
            const bool held = said == Said::HeldAtTop || said == Said::HeldAtBottom;
            if (m[4] != (upper ? "下缘" : "上缘") || (m[5] == "不控制") != held) says.unread += "[" + item + "]";
            for (const char n : std::string(m[2])) {
                if (n != '1' && n != '2') continue;
                says.limits[upper ? (n == '2' ? 0 : 1) : (n == '1' ? 2 : 3)] = said;
            }
        } else if (std::regex_match(item, m, fibre)) {
            says.fibres[m[1] == "上缘" ? 0 : 1] = m[2] == "拉应力超过容许值" ? Said::Beyond : Said::Within;
        } else if (item == "压力线在限制区外, 两缘无拉应力") {
            says.outside = true;
        } else {
            says.unread += "[" + item + "]";
        }
    }
    return says;
}

// The half unit of the last printed digit of the depths (F10.4) and of the stresses (F10.3),
// with room for the single-precision arithmetic behind them.
constexpr double kDepthDigit = 6e-5, kStressDigit = 6e-4;

// Where the row's numbers put a limit of a compressed section: an upper limit (guarding the
// bottom fibre) is held on the top face and may stand below the bottom, a lower limit is held on
// the bottom face and may stand above the top. Next to a face either reading may be printed.
std::set<Said> limit_places(bool upper, double depth, double bottom) {
    const bool on_top = std::fabs(depth) <= kDepthDigit, on_bottom = std::fabs(depth - bottom) <= kDepthDigit;
    if (upper) {
        if (on_top) return {Said::HeldAtTop, Said::Nothing};
        if (on_bottom) return {Said::Nothing, Said::BelowBottom};
        if (depth > bottom) return {Said::BelowBottom};
        return depth > 0 ? std::set<Said>{Said::Nothing} : std::set<Said>{};  // above the top: not held
    }
    if (on_bottom) return {Said::HeldAtBottom, Said::Nothing};
    if (on_top) return {Said::Nothing, Said::AboveTop};
    if (depth < 0) return {Said::AboveTop};
    return depth < bottom ? std::set<Said>{Said::Nothing} : std::set<Said>{};  // below the bottom: not held
}

// What a fibre stress is: none, a tension within the allowable, one beyond it.
std::set<Said> fibre_states(double stress, double allowable) {
    std::set<Said> states;
    if (stress >= -kStressDigit) states.insert(Said::Nothing);
    if (stress < kStressDigit && stress >= allowable - kStressDigit) states.insert(Said::Within);
    if (stress < allowable + kStressDigit) states.insert(Said::Beyond);
    return states;
}

}  // namespace

std::vector<std::string> zone_row_mismatches(const std::vector<PressureLineRow>& rows, const std::vector<bool>& anchored) {
    std::vector<std::string> mismatches;
    int last_node = 0;
    for (const PressureLineRow& r : rows) last_node = std::max(last_node, r.section + 1);
    for (const PressureLineRow& r : rows) {
        if (!r.worked) continue;
        const std::string where = "girder " + std::to_string(r.girder) + " stage " + std::to_string(r.stage) +
                                  " element " + std::to_string(r.section) + (r.right_end ? " right" : " left") + ": ";
        const auto& [U2, U1, PL, L1, L2] = r.depths;
        const RowSays says = read_note(r.note);
        if (!says.unread.empty()) mismatches.push_back(where + "unread " + says.unread);
        const char* const names[4] = {"U2", "U1", "L1", "L2"};
        for (std::size_t i = 0; i < 4; ++i)
            if (limit_places(i < 2, r.depths[i == 0 ? 0 : i == 1 ? 1 : i + 1], r.bottom).count(says.limits[i]) == 0)
                mismatches.push_back(where + names[i] + " " + r.note);
        const double stresses[2] = {r.top_stress, r.bottom_stress};
        for (std::size_t f = 0; f < 2; ++f)
            if (fibre_states(stresses[f], r.allowable).count(says.fibres[f]) == 0)
                mismatches.push_back(where + (f == 0 ? "top fibre " : "bottom fibre ") + r.note);
        // Outside the zone of limit 1 with both fibres pressed; next to a limit or at no stress
        // either reading may be printed.
        const double least = std::min(r.top_stress, r.bottom_stress);
        const bool clearly_outside = PL < U1 - kDepthDigit || PL > L1 + kDepthDigit;
        const bool clearly_inside = PL > U1 + kDepthDigit && PL < L1 - kDepthDigit;
        if ((least < -kStressDigit || clearly_inside) ? says.outside : (least > kStressDigit && clearly_outside && !says.outside))
            mismatches.push_back(where + "outside " + r.note);
        // The stresses on the zone, where no smoothing moved the line and limits 1 apart.
        const int node = r.section + (r.right_end ? 1 : 0);
        const bool unsmoothed = node == 1 || node == last_node ||
                                (node < static_cast<int>(anchored.size()) && anchored[static_cast<std::size_t>(node)]);
        if (!unsmoothed) continue;
        const double a = std::fabs(r.allowable);
        // A limit that may be held on its face (an upper one on the top, a lower one on the
        // bottom) no longer tells where its stress lies; any other stands where its stress is.
        const auto on_zone = [&](const char* fibre, double stress, double zero, double limit2, double from_zero, double face) {
            const double width = std::fabs(limit2 - zero);
            if (std::fabs(zero - face) <= kDepthDigit || std::fabs(limit2 - face) <= kDepthDigit || width < 1e-3) return;
            const double expected = r.allowable * from_zero / width;
            const double room = kStressDigit + a * 2 * kDepthDigit / width + a * std::fabs(from_zero) * 2 * kDepthDigit / (width * width);
            if (std::fabs(stress - expected) > room)
                mismatches.push_back(where + fibre + " stress " + std::to_string(stress) + " against " + std::to_string(expected));
        };
        on_zone("bottom fibre", r.bottom_stress, U1, U2, U1 - PL, 0.0);
        on_zone("top fibre", r.top_stress, L1, L2, PL - L1, r.bottom);
    }
    return mismatches;
}

std::vector<std::string> companion_mirror_mismatches(const std::vector<std::string>& combination) {
    // girder, section, stage: the eight rows of moment and shear.
    std::map<std::array<int, 3>, std::vector<std::array<double, 2>>> blocks;
    const std::regex head(R"(主梁号=\s*(\d+)\s+计算截面号 =\s*(\d+)\s+计算阶段=\s*(\d+))");
    std::array<int, 3> key{};
    for (std::size_t at = 0; at < combination.size(); ++at) {
        std::smatch m;
        if (std::regex_search(combination[at], m, head)) key = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])};
        if (key[0] == 0 || combination[at].find("情况") == std::string::npos) continue;
        std::vector<std::array<double, 2>> rows;
        for (std::size_t r = 1; r <= 8 && at + r < combination.size(); ++r) {
            std::istringstream in(combination[at + r]);
            double number = 0, kind = 0, M = 0, Q = 0;
            if (in >> number >> kind >> M >> Q) rows.push_back({M, Q});
        }
        if (rows.size() == 8) blocks[key] = rows;
        key = {};
    }
    std::map<int, std::pair<int, int>> ends;  // by girder: the lowest and highest section
    std::map<int, std::array<double, 2>> largest;  // by girder: the largest moment and shear
    for (const auto& [k, rows] : blocks) {
        auto& e = ends.try_emplace(k[0], k[1], k[1]).first->second;
        e.first = std::min(e.first, k[1]), e.second = std::max(e.second, k[1]);
        for (const auto& r : rows)
            for (std::size_t c = 0; c < 2; ++c) largest[k[0]][c] = std::max(largest[k[0]][c], std::fabs(r[c]));
    }
    std::vector<std::string> mismatches;
    // Row pairs: the largest and the least moment with themselves, the largest and the least
    // shear with each other.
    const std::array<std::array<int, 2>, 4> pairs = {{{1, 1}, {2, 2}, {5, 6}, {6, 5}}};
    for (const auto& [k, rows] : blocks) {
        const int mirrored = ends[k[0]].first + ends[k[0]].second - k[1];
        const auto other = blocks.find({k[0], mirrored, k[2]});
        if (other == blocks.end()) continue;
        for (const auto& [a, b] : pairs) {
            const auto& r = rows[static_cast<std::size_t>(a - 1)];
            const auto& o = other->second[static_cast<std::size_t>(b - 1)];
            const bool moment = std::fabs(r[0] - o[0]) > 0.01 * largest[k[0]][0];
            // The shear of a moment row at the middle section has no mirror but itself.
            const bool shear = a >= 5 && std::fabs(r[1] + o[1]) > 0.01 * largest[k[0]][1];
            if (moment || shear)
                mismatches.push_back("girder " + std::to_string(k[0]) + " stage " + std::to_string(k[2]) + " section " +
                                     std::to_string(k[1]) + " row " + std::to_string(a) + ": M " + std::to_string(r[0]) +
                                     " Q " + std::to_string(r[1]) + ", section " + std::to_string(mirrored) + " row " +
                                     std::to_string(b) + ": M " + std::to_string(o[0]) + " Q " + std::to_string(o[1]));
        }
    }
    return mismatches;
}

std::vector<std::string> stress_mirror_mismatches(const std::vector<std::string>& report, long& points) {
    // stage, girder, section, side (0, or 1 for the second of a section given twice), point
    // down the depth: the stresses of the row.
    using Key = std::array<int, 5>;
    std::map<Key, std::vector<double>> rows;
    std::map<std::array<int, 3>, int> sides;
    const auto numbers = [](const std::string& line) {
        std::vector<std::string> words;
        std::istringstream in(line);
        for (std::string w; in >> w;) words.push_back(w);
        std::vector<double> v;
        for (const std::string& w : words) {
            char* end = nullptr;
            const double x = std::strtod(w.c_str(), &end);
            if (end == w.c_str() || *end != '\0') return std::vector<double>{};
            v.push_back(x);
        }
        return v;
    };
    int stage = 0, girder = 0, section = 0, side = 0, point = 0;
    std::size_t heading = 0;  // the values of a section's first row: its number, depth, stresses
    const std::regex girder_line(R"(^\s*主梁\s+(\d+)\s+=+)");
    for (const std::string& line : report) {
        std::smatch m;
        if (line.find("计算时段") != std::string::npos && line.find("应力检算") != std::string::npos)
            stage = number_after(line, "计算时段"), girder = 0, section = 0;
        if (std::regex_search(line, m, girder_line)) girder = std::stoi(m[1]), section = 0;
        const std::vector<double> v = numbers(line);
        // Rows of stresses give the depth and the stresses with decimals; lists of section
        // numbers do not.
        if (girder == 0 || v.size() < 5 || line.find('.') == std::string::npos) continue;
        if (heading == 0) heading = v.size();
        if (v.size() == heading && v[0] == std::floor(v[0])) {
            section = static_cast<int>(v[0]);
            side = sides[{stage, girder, section}]++;
            point = 0;
            rows[{stage, girder, section, side, point}] = std::vector(v.begin() + 2, v.end());
        } else if (v.size() + 1 == heading && section != 0) {
            rows[{stage, girder, section, side, ++point}] = std::vector(v.begin() + 1, v.end());
        }
    }
    std::map<int, std::pair<int, int>> ends;  // by stage: the lowest and highest section
    int low_girder = 1 << 30, high_girder = 0;
    for (const auto& [k, v] : rows) {
        auto& e = ends.try_emplace(k[0], k[2], k[2]).first->second;
        e.first = std::min(e.first, k[2]), e.second = std::max(e.second, k[2]);
        low_girder = std::min(low_girder, k[1]), high_girder = std::max(high_girder, k[1]);
    }
    std::vector<std::string> mismatches;
    points = 0;
    const auto name = [](const Key& k) {
        return "stage " + std::to_string(k[0]) + " girder " + std::to_string(k[1]) + " section " +
               std::to_string(k[2]) + (k[3] ? " right" : "") + " point " + std::to_string(k[4]);
    };
    for (const auto& [k, v] : rows) {
        const int mirror_section = ends[k[0]].first + ends[k[0]].second - k[2];
        const int twice = sides[{k[0], k[1], mirror_section}];
        const Key end_for_end{k[0], k[1], mirror_section, twice == 2 ? 1 - k[3] : 0, k[4]};
        const Key across{k[0], low_girder + high_girder - k[1], k[2], k[3], k[4]};
        for (const Key& mk : {end_for_end, across}) {
            const auto found = rows.find(mk);
            if (found == rows.end()) continue;  // a girder of the list whose mirror is not listed
            for (std::size_t i = 0; i < v.size() && i < found->second.size(); ++i) {
                ++points;
                const double a = v[i], b = found->second[i];
                if (std::fabs(a - b) > 0.01 * std::max(std::fabs(a), std::fabs(b)) + 0.01)
                    mismatches.push_back(name(k) + " stress " + std::to_string(i + 1) + ": " + std::to_string(a) +
                                         " against " + std::to_string(b) + " at " + name(mk));
            }
        }
    }
    return mismatches;
}

void expect_whole_pressure_lines(const std::vector<std::string>& drawing, const std::string& what) {
    SCOPED_TRACE(what);
    struct Line {
        int band;
        std::string layer;
        std::vector<std::array<double, 2>> points;
    };
    std::vector<Line> lines;
    std::map<int, std::vector<Line>> outlines;  // per band its polylines of layer 7
    std::vector<double> axes;  // of the bands, from their label "Z" half a unit below
    double head = 1e30;
    std::string layer;
    const auto point = [](const std::string& record) {
        std::array<double, 2> p{};
        EXPECT_EQ(std::sscanf(record.c_str(), "%lf,%lf", &p[0], &p[1]), 2) << record;
        return p;
    };
    for (std::size_t i = 0; i < drawing.size(); ++i) {
        if (drawing[i] == "SET" && i + 1 < drawing.size()) layer = drawing[i + 1];
        if (drawing[i] == "text" && i + 4 < drawing.size()) {
            const std::string text = drawing[i + 4].substr(0, drawing[i + 4].find_last_not_of(' ') + 1);
            if (text == "Z") axes.push_back(point(drawing[i + 1])[1] + 0.5);  // the first text of a band
            if (text == "第") head = std::min(head, point(drawing[i + 1])[1]);  // the lower title row
        }
        if (drawing[i] != "LINE" || axes.empty()) continue;
        Line line{static_cast<int>(axes.size()), layer, {}};
        for (++i; i < drawing.size(); ++i) {
            line.points.push_back(point(drawing[i]));
            if (drawing[i].ends_with(' ')) break;  // the last point of the polyline
        }
        if (layer == "7" && line.points.size() > 2) outlines[line.band].push_back(line);
        if (layer >= "1" && layer <= "3") lines.push_back(line);
    }
    ASSERT_GE(axes.size(), 2u);
    ASSERT_LT(head, 1e30);
    ASSERT_FALSE(lines.empty());
    const double room = axes[0] - axes[1];  // a band's spacing, the room of its lines above and below
    std::size_t ends = 0;                    // the element ends of a whole line
    for (const Line& l : lines) ends = std::max(ends, l.points.size());
    const double first = lines.front().points.front()[0], last = lines.front().points.back()[0];
    for (std::size_t b = 1; b <= axes.size(); ++b) {
        const double axis = axes[b - 1];
        // The girder's bottom line: the first polyline of its band through the M + 1 nodes (the
        // centroid line follows it), its y by x.
        std::map<double, double> bottom_at;
        for (const Line& l : outlines[static_cast<int>(b)])
            if (l.points.size() == ends / 2 + 1) {
                for (const auto& p : l.points) bottom_at[p[0]] = p[1];
                break;
            }
        int pressure = 0;
        std::map<std::string, std::pair<int, double>> drawn;  // by layer: lines begun, x reached
        for (const Line& l : lines) {
            if (l.band != static_cast<int>(b)) continue;
            SCOPED_TRACE("band " + std::to_string(b) + " layer " + l.layer);
            if (l.layer == "1") {
                EXPECT_EQ(l.points.size(), ends) << "the pressure line is not whole";
            }
            pressure += l.layer == "1";
            for (const auto& p : l.points) {
                EXPECT_LT(p[1], head) << "a line runs into the title rows";
                EXPECT_LE(std::fabs(p[1] - axis), room + 1e-3) << "a line beyond its band's room";
            }
            // Each layer of limits draws the upper limit, then the lower one. An upper limit (the
            // bottom fibre's) is held on the top face (the axis) where the hogging lifts it
            // above, a lower limit (the top fibre's) on the bottom line where it falls below;
            // beyond the other face each stands where its stresses put it.
            if (l.layer != "1") {
                // A line cut into pieces runs on to the right; the next line starts again at the left.
                auto& [lines_begun, reached] = drawn[l.layer];
                if (lines_begun == 0 || l.points.front()[0] < reached - 1e-3) ++lines_begun;
                reached = l.points.back()[0];
                const bool upper = lines_begun % 2 == 1;
                for (const auto& p : l.points) {
                    const auto bottom = bottom_at.lower_bound(p[0] - 2e-3);
                    ASSERT_NE(bottom, bottom_at.end()) << p[0];
                    if (upper) EXPECT_LE(p[1], axis + 2e-3) << "an upper limit above the top: " << p[0] << "," << p[1];
                    else EXPECT_GE(p[1], bottom->second - 2e-3) << "a lower limit below the bottom: " << p[0] << "," << p[1];
                }
            }
            // A limit line far off its girder is cut, only where it leaves its band's room.
            for (const auto& p : {l.points.front(), l.points.back()}) {
                const bool line_end = std::fabs(p[0] - first) < 1e-3 || std::fabs(p[0] - last) < 1e-3;
                EXPECT_TRUE(line_end || std::fabs(std::fabs(p[1] - axis) - room) < 1e-3) << p[0] << "," << p[1];
            }
        }
        EXPECT_EQ(pressure, 1) << "band " << b;
    }
}

namespace {
// ASCII letters in upper case: file names are looked up without regard to case.
std::string upper_case(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}
}  // namespace

std::set<std::string> expect_drawings_within_frames(const process::testing::ProgramFolder& prog,
                                                    const std::string& folder, const std::string& name) {
    std::set<std::string> drawings;
    const std::string stem = upper_case(name);
    for (const auto& entry : std::filesystem::directory_iterator(prog / folder)) {
        const std::string file = upper_case(entry.path().filename().string());
        if (!file.starts_with(stem) || !file.ends_with(".SCR")) continue;
        const std::string drawing = file.substr(stem.size(), file.size() - stem.size() - 4);
        SCOPED_TRACE(file);
        const auto family = engine::testing::family_of(drawing);
        if (!family) {
            ADD_FAILURE() << "a drawing of no known family";
            continue;
        }
        drawings.insert(drawing);
        const std::vector<std::string> faults =
            engine::testing::drawing_faults(prog.read_lines(folder + "/" + entry.path().filename().string()), *family);
        EXPECT_TRUE(faults.empty()) << family->writer << ": " << faults.size() << " faults, first "
                                    << (faults.empty() ? "" : faults.front());
    }
    return drawings;
}

}  // namespace examples
