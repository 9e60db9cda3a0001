#include "examples/stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "engines/jx/test_stage_report.h"
#include "examples/report_lines.h"

namespace examples {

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

namespace {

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

}  // namespace examples
