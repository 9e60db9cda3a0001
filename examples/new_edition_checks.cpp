// The stress checks of the new code edition recomputed by hand from the project's own files,
// and the same quantities as the reports print them (new_edition_checks.h).
#include "examples/new_edition_checks.h"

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
#include <sstream>

#include "engines/jx/test_stage_report.h"
#include "examples/report_lines.h"
#include "runtime/text/codepage.h"

namespace examples {

namespace {

// The records of a text file read the way its engines read them, list-directed: each read takes
// as many records as its values need and drops the rest of its last record; a record that holds
// something else than a number before the values are complete ends the read short.
class Records {
public:
    explicit Records(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    bool at_end() const { return at_ >= lines_.size(); }
    const std::string& line() const { return lines_[at_]; }
    void skip(std::size_t n = 1) { at_ += n; }
    // Moves to the first record from here on that `is_key` accepts; false at the end.
    template <class Key>
    bool find(Key is_key) {
        while (!at_end() && !is_key(line())) ++at_;
        return !at_end();
    }
    // Past the first record from here on that holds `text`.
    bool past(const std::string& text) {
        if (!find([&text](const std::string& l) { return l.find(text) != std::string::npos; })) return false;
        ++at_;
        return true;
    }
    std::vector<double> values(std::size_t count) {
        std::vector<double> v;
        while (v.size() < count && !at_end()) {
            std::string record = line();
            std::replace(record.begin(), record.end(), ',', ' ');
            std::istringstream in(record);
            ++at_;
            std::string word;
            while (v.size() < count && in >> word) {
                char* end = nullptr;
                const double x = std::strtod(word.c_str(), &end);
                if (end == word.c_str() || *end != '\0') return v;
                v.push_back(x);
            }
        }
        return v;
    }
    double value() {
        const std::vector<double> v = values(1);
        return v.empty() ? NAN : v[0];
    }

private:
    std::vector<std::string> lines_;
    std::size_t at_ = 0;
};

constexpr int kPoints[3] = {1, 3, 5};

CheckedPoint checked_point(int stage, int girder, int node, int block, int point, bool service) {
    CheckedPoint c;
    c.stage = stage, c.girder = girder, c.node = node, c.block = block, c.point = point, c.service = service;
    return c;
}

// fck and ftk (negative) of a concrete grade by the code's table, grades between its columns
// interpolated.
std::array<double, 2> concrete_strengths(int grade) {
    static const double kGrade[] = {15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80};
    static const double kFck[] = {10.0, 13.4, 16.7, 20.1, 23.4, 26.8, 29.6, 32.4, 35.5, 38.5, 41.5, 44.5, 47.5, 50.2};
    static const double kFtk[] = {1.27, 1.54, 1.78, 2.01, 2.2, 2.4, 2.51, 2.65, 2.74, 2.85, 2.93, 3.0, 3.05, 3.1};
    for (int j = 0; j < 13; ++j) {
        if (grade < kGrade[j] || grade > kGrade[j + 1]) continue;
        const double t = (grade - kGrade[j]) / 5.0;
        return {kFck[j] + (kFck[j + 1] - kFck[j]) * t, -(kFtk[j] + (kFtk[j + 1] - kFtk[j]) * t)};
    }
    return {NAN, NAN};
}

// What the checks need of one girder at one node.
struct NodeSection {
    double A = 0, I = 0, Y1 = 0, Y2 = 0;  // area, inertia, top and bottom point from the centroid (down +)
    std::array<double, 5> sbi{};           // S/(B·I) at the five points
    double B = 0;                          // web thickness
    std::array<std::array<double, 5>, 2> self{};  // temperature self-stress of modes 1 and 2, MPa
};

// The forces of one side of a section: axial force (compression +), shear, moment.
struct Forces {
    double N = 0, Q = 0, M = 0;
};
Forces operator+(const Forces& a, const Forces& b) { return {a.N + b.N, a.Q + b.Q, a.M + b.M}; }
Forces half(const Forces& a) { return {a.N / 2, a.Q / 2, a.M / 2}; }

// The stage forces of one girder at the end of one stage: dead load and prestress, the axial
// force per element, shear and moment per element end (2e-1 left, 2e right).
struct StageForces {
    std::vector<double> Qd, Md, Nd, Qp, Mp, Np;
    Forces dead(int e, int end) const { return {Nd[e - 1], Qd[end - 1], Md[end - 1]}; }
    Forces prestress(int e, int end) const { return {Np[e - 1], Qp[end - 1], Mp[end - 1]}; }
};

// One block of a combination file: the axial extremes and the moment and shear of rows 1 to 6.
struct Combination {
    double Fmax = 0, Fmin = 0;
    std::array<double, 6> M{}, Q{};
    int girder = 0, node = 0, stage = 0;
    // The forces of row r (from 1): with the rows 2 and 4 the least axial force, else the largest.
    Forces row(int r) const { return {r == 2 || r == 4 ? Fmin : Fmax, Q[r - 1], M[r - 1]}; }
};

struct Project {
    int M = 0, NG = 0, NSTAGE = 0, NSTD2 = 0, Partial_p = 0, PreCast = 0;
    double fck = 0, ftk = 0, Fy = 0;
    std::vector<std::array<double, 3>> zones;  // first node, last node, spacing of vertical bars
    std::vector<int> girders;                  // the girder list, by girder number
    std::vector<int> sections;                 // the computing sections' nodes
    std::vector<int> anchored;                 // per node from 1 (index 0 unused)
    // [girder number][node] the section data
    std::vector<std::vector<NodeSection>> nodes;
    // [girder position][stage] the stage forces
    std::vector<std::vector<StageForces>> stages;
    // [construction stage] the working elements (flag per element from 1)
    std::vector<std::vector<int>> working;
    // the combination files' records
    std::array<std::vector<std::string>, 3> combinations;  // .663 short-term, .664 standard, .665 long-term

    // The spacing of the vertical bars at node k: the last zone that holds it, else none.
    double spacing(int k) const {
        double d = 1.0e16;
        for (const auto& z : zones)
            if (z[0] <= k && k <= z[1]) d = z[2];
        return d;
    }
    Combination combination(int file, int stage, int position, int section) const {
        const std::vector<std::string>& records = combinations[static_cast<std::size_t>(file)];
        const std::size_t NI = sections.size();
        const std::size_t t = static_cast<std::size_t>(stage - NSTD2 - 1) * girders.size() * NI +
                              static_cast<std::size_t>(position - 1) * NI + static_cast<std::size_t>(section);
        const std::size_t base = 18 + 27 * (t - 1);  // the block's records are base + 1 ... base + 27
        Combination c;
        const auto record = [&records, base](std::size_t r) -> const std::string& {
            static const std::string none;
            return base + r - 1 < records.size() ? records[base + r - 1] : none;
        };
        const auto number = [](const std::string& s, std::size_t at, std::size_t width) {
            return at < s.size() ? std::atof(s.substr(at, width).c_str()) : NAN;
        };
        c.girder = number_after(record(2), "主梁号=");
        c.node = number_after(record(2), "计算截面号 =");
        c.stage = number_after(record(2), "计算阶段=");
        c.Fmax = number(record(15), 9, 12);
        c.Fmin = number(record(16), 9, 12);
        for (std::size_t r = 1; r <= 6; ++r) {
            c.M[r - 1] = number(record(18 + r), 10, 14);
            c.Q[r - 1] = number(record(18 + r), 24, 14);
        }
        return c;
    }
};

Project read_project(const process::testing::ProgramFolder& prog, const std::string& project) {
    Project p;
    const auto lines = [&prog, &project](const char* extension) { return prog.read_lines(project + extension); };
    // The stage forces: the girder list, the element count and the eight groups of each stage.
    {
        Records gel(lines(".GEL"));
        while (gel.find([](const std::string& l) { return l.starts_with(kGirderBlock); })) {
            p.girders.push_back(girder_of_block(gel.line()));
            gel.skip();
            std::vector<StageForces> stages;
            while (gel.find([](const std::string& l) { return l.starts_with("第") || l.starts_with(kGirderBlock); }) &&
                   gel.line().starts_with("第")) {
                gel.skip();
                if (p.M == 0) p.M = number_after(gel.line(), "共计") / 2;
                StageForces s;
                std::vector<double>* none = nullptr;
                for (std::vector<double>* group : {&s.Qd, none, &s.Md, &s.Nd, &s.Qp, none, &s.Mp, &s.Np}) {
                    const std::size_t count = group == &s.Nd || group == &s.Np ? p.M : 2 * p.M;
                    gel.skip();  // the group's heading
                    std::vector<double> values = gel.values(count);
                    if (group) *group = std::move(values);
                }
                stages.push_back(std::move(s));
            }
            p.stages.push_back(std::move(stages));
        }
    }
    const int nodes = p.M + 1;
    // The stages and the deck stage.
    {
        Records stages(lines(".0P5"));
        stages.skip();
        const std::vector<double> v = stages.values(3);
        if (v.size() == 3) p.NSTAGE = static_cast<int>(v[0]), p.NSTD2 = static_cast<int>(v[2]);
    }
    // The member type: records 11 and 12 of the design data.
    {
        Records design(lines(".0P1"));
        design.skip(10);
        p.Partial_p = static_cast<int>(design.value());
        p.PreCast = static_cast<int>(design.value());
    }
    // The vertical prestressing: after the record of twelve "%", the force of one bar and its zones.
    {
        Records steel(lines(".0P9"));
        if (steel.past("%%%%%%%%%%%%")) {
            p.Fy = steel.value();
            if (p.Fy > 0.001) {
                const int count = static_cast<int>(steel.value());
                for (int z = 0; z < count; ++z) {
                    const std::vector<double> v = steel.values(3);
                    if (v.size() == 3) p.zones.push_back({v[0], v[1], v[2]});
                }
            }
        }
    }
    // The concrete grade, after the per-node arrays of the dead-load data.
    {
        Records loads(lines(".0A6"));
        loads.skip(5);
        loads.values(static_cast<std::size_t>(nodes));
        loads.skip();
        loads.values(static_cast<std::size_t>(nodes));
        loads.skip();
        for (int i = 0; i < 3; ++i) loads.values(static_cast<std::size_t>(nodes));
        loads.skip();
        const std::vector<double> v = loads.values(3);
        const std::array<double, 2> s = concrete_strengths(v.size() == 3 ? static_cast<int>(v[2]) : 0);
        p.fck = s[0], p.ftk = s[1];
    }
    // The computing sections.
    {
        Records sections(lines(".IN1"));
        sections.find([](const std::string& l) { return l.starts_with(" NI"); });
        sections.skip();
        const int NI = static_cast<int>(sections.value());
        sections.skip();
        for (double k : sections.values(static_cast<std::size_t>(std::max(NI, 0)))) p.sections.push_back(static_cast<int>(k));
    }
    // The anchorages.
    {
        Records anchorages(lines(".NAG"));
        anchorages.past(" ANCHORAGE POINT");
        p.anchored.push_back(0);
        for (double flag : anchorages.values(static_cast<std::size_t>(nodes))) p.anchored.push_back(flag != 0);
    }
    // The check-point data: per node the S/(B·I) and web thickness of every girder, then per
    // temperature mode the self-stresses of every girder (kN/m²).
    {
        Records points(lines(".SE4"));
        int node = 0, mode = 0;
        while (!points.at_end()) {
            const std::string l = points.line();
            points.skip();
            if (l.find("下为沿梁高5个点的 S/B/I") != std::string::npos) {
                ++node, mode = 0;
            } else if (l.find("竖温度模式") != std::string::npos) {
                mode = number_after(l, "竖温度模式");
            } else if (l.find("主梁 J=") != std::string::npos) {
                const int J = number_after(l, "主梁 J=");
                if (static_cast<int>(p.nodes.size()) <= J) p.nodes.resize(static_cast<std::size_t>(J) + 1);
                std::vector<NodeSection>& girder = p.nodes[static_cast<std::size_t>(J)];
                if (static_cast<int>(girder.size()) <= node) girder.resize(static_cast<std::size_t>(node) + 1);
                NodeSection& s = girder[static_cast<std::size_t>(node)];
                const std::vector<double> v = points.values(mode == 0 ? 6 : 5);
                for (std::size_t i = 0; i < 5 && i < v.size(); ++i)
                    (mode == 0 ? s.sbi[i] : s.self[static_cast<std::size_t>(mode - 1)][i]) =
                        mode == 0 ? v[i] : v[i] * 0.001;
                if (mode == 0 && v.size() == 6) s.B = v[5];
            }
        }
        p.NG = static_cast<int>(p.nodes.size()) - 1;
    }
    const auto section = [&p](int g, int k) -> NodeSection& {
        return p.nodes.at(static_cast<std::size_t>(g)).at(static_cast<std::size_t>(k));
    };
    // Areas and moments of inertia: four values per girder in each node's group.
    {
        Records properties(lines(".SE3"));
        for (int k = 1; k <= nodes && properties.past("(GIU(J),GID(J),"); ++k) {
            const std::vector<double> v = properties.values(4 * static_cast<std::size_t>(p.NG));
            for (int g = 1; g <= p.NG && v.size() == 4 * static_cast<std::size_t>(p.NG); ++g) {
                section(g, k).I = v[4 * (g - 1)];
                section(g, k).A = v[4 * (g - 1) + 2];
            }
        }
    }
    // The check points' ordinates from the centroid: the top point on the top face, the centroid
    // VCI below it; the bottom point on the bottom face, the height between the slabs' mid-planes
    // (HVI; for an arc-bottom box the girder height of .HA4, taken between the same planes) and
    // half of each slab's thickness below the top face; for a hollow slab, whose .PDA holds no
    // heights, the section depth of its section type (HHS of .0A3).
    {
        const std::string kind = lines(".0A4").empty() ? "" : lines(".0A4").front().substr(0, 3);
        Records data(lines(".PDA"));
        Records heights(lines(".HA4"));
        heights.skip();
        Records layout(lines(".0A3"));
        std::vector<double> depth_of_type, type_of_node;
        if (kind == "HOL" && layout.past("NTS:")) {
            const int NTS = static_cast<int>(layout.value());
            layout.past("KTS:");
            type_of_node = layout.values(static_cast<std::size_t>(nodes));
            layout.past("HHS:");
            depth_of_type = layout.values(static_cast<std::size_t>(NTS));
        }
        const std::size_t NG = static_cast<std::size_t>(p.NG);
        for (int k = 1; k <= nodes; ++k) {
            data.past("(HVI(I),I=1,NG)");
            std::vector<double> HVI = data.values(NG);
            data.past("(VCI(I),I=1,NG)");
            const std::vector<double> VCI = data.values(NG);
            data.past("((T1T2(I,J),J=1,2),I=1,NG)");
            const std::vector<double> T = data.values(2 * NG);
            if (kind == "QAR") HVI = heights.values(NG);
            if (HVI.size() != NG || VCI.size() != NG || T.size() != 2 * NG) break;
            for (std::size_t g = 1; g <= NG; ++g) {
                NodeSection& s = section(static_cast<int>(g), k);
                s.Y1 = -VCI[g - 1];
                s.Y2 = HVI[g - 1] + 0.5 * (T[2 * g - 2] + T[2 * g - 1]) - VCI[g - 1];
                if (kind == "HOL" && static_cast<std::size_t>(k) <= type_of_node.size())
                    s.Y2 = depth_of_type.at(static_cast<std::size_t>(type_of_node[k - 1]) - 1) - VCI[g - 1];
            }
        }
    }
    // The working elements of each construction stage.
    {
        Records report(lines(".JX6"));
        for (int n = 1; n <= p.NSTD2 && report.past("########  施工阶"); ++n) {
            report.skip();
            report.values(static_cast<std::size_t>(p.M));
            report.skip();
            std::vector<int> flags;
            for (double f : report.values(static_cast<std::size_t>(p.M))) flags.push_back(static_cast<int>(f));
            p.working.push_back(std::move(flags));
        }
    }
    p.combinations = {lines(".663"), lines(".664"), lines(".665")};
    return p;
}

// The stresses of a point under the forces of a side: the normal stress σ of the forces, and
// with the temperature self-stresses of the modes given (none, or both modes each by itself) the
// least and largest normal stress and, at the centroid, the principal stresses with the shear
// stress and the vertical prestress.
struct PointStresses {
    double normal = 0, least = 0, largest = 0, least_principal = 0, largest_principal = 0;
};
PointStresses point_stresses(const Project& p, const NodeSection& s, int k, int point, const Forces& f,
                             bool self_stress) {
    const double y = point == 1 ? s.Y1 : point == 5 ? s.Y2 : 0.0;
    PointStresses r;
    r.normal = (f.N / s.A - f.M * y / s.I) * 0.001;
    std::vector<double> normals{r.normal};
    if (self_stress)
        for (const auto& mode : s.self) normals.push_back(r.normal + mode[static_cast<std::size_t>(point - 1)]);
    r.least = *std::min_element(normals.begin(), normals.end());
    r.largest = *std::max_element(normals.begin(), normals.end());
    r.least_principal = r.least, r.largest_principal = r.largest;
    if (point == 3) {
        const double tau = s.sbi[2] * f.Q * 0.001;
        const double d = p.spacing(k);
        const double sy = d <= 1.0e10 ? p.Fy / (s.B * d) * 0.001 : 0.0;
        // At the centroid the principal stresses take each temperature mode (zero in the
        // construction stages), the bare normal stress not among them.
        r.least_principal = 1e30, r.largest_principal = -1e30;
        for (std::size_t m = 0; m < 2; ++m) {
            const double sx = r.normal + (self_stress ? s.self[m][2] : 0.0);
            const double radius = std::sqrt((sx - sy) * (sx - sy) / 4 + tau * tau);
            r.least_principal = std::min(r.least_principal, (sx + sy) / 2 - radius);
            r.largest_principal = std::max(r.largest_principal, (sx + sy) / 2 + radius);
        }
    }
    return r;
}

}  // namespace

StressChecks recompute_new_edition_checks(const process::testing::ProgramFolder& prog, const std::string& project) {
    const Project p = read_project(prog, project);
    StressChecks checks;
    const int M = p.M;
    for (std::size_t position = 1; position <= p.girders.size(); ++position) {
        const int g = p.girders[position - 1];
        for (int n = 1; n <= p.NSTAGE && n <= static_cast<int>(p.stages[position - 1].size()); ++n) {
            const StageForces& forces = p.stages[position - 1][static_cast<std::size_t>(n - 1)];
            const auto section = [&p, g](int k) -> const NodeSection& {
                return p.nodes.at(static_cast<std::size_t>(g)).at(static_cast<std::size_t>(k));
            };
            if (n <= p.NSTD2) {
                // Construction stage: dead load and prestress of the part in place.
                const std::vector<int>& working = p.working.at(static_cast<std::size_t>(n - 1));
                std::vector<int>& compression = checks.failures[{n, g, 11}];
                std::vector<int>& tension = checks.failures[{n, g, 12}];
                for (const int k : p.sections) {
                    if (k == 1 || k == M + 1) continue;
                    const bool left = working[static_cast<std::size_t>(k - 2)] >= 1,
                               right = working[static_cast<std::size_t>(k - 1)] >= 1;
                    const Forces left_end = forces.dead(k - 1, 2 * k - 2) + forces.prestress(k - 1, 2 * k - 2);
                    const Forces right_end = forces.dead(k, 2 * k - 1) + forces.prestress(k, 2 * k - 1);
                    std::vector<Forces> blocks;
                    if (left && right && p.anchored[static_cast<std::size_t>(k)]) blocks = {left_end, right_end};
                    else if (left && right) blocks = {half(left_end + right_end)};
                    else if (left) blocks = {left_end};
                    else if (right) blocks = {right_end};
                    for (std::size_t b = 0; b < blocks.size(); ++b) {
                        for (const int point : kPoints) {
                            const NodeSection& s = section(k);
                            const PointStresses r = point_stresses(p, s, k, point, blocks[b], false);
                            CheckedPoint c = checked_point(n, g, k, static_cast<int>(b) + 1, point, false);
                            c.depth = point == 1 ? 0.0 : point == 3 ? -s.Y1 : s.Y2 - s.Y1;
                            c.stresses = {r.least, r.largest, r.least_principal, r.largest_principal};
                            c.margins = {{11, 0.7 * p.fck - r.largest}, {12, r.least - 1.15 * p.ftk}};
                            if (c.margins[11] < 0) compression.push_back(k);
                            if (c.margins[12] < 0) tension.push_back(k);
                            checks.points.push_back(std::move(c));
                        }
                    }
                }
                continue;
            }
            // Service stage: the combinations of the stage, each side of an anchored section
            // with its own prestress.
            std::map<int, std::vector<int>> failing;
            for (int k = 1; k <= M + 1; ++k) {
                const auto first = std::find(p.sections.begin(), p.sections.end(), k);
                if (first == p.sections.end()) continue;
                const int j = static_cast<int>(first - p.sections.begin()) + 1;
                const std::array<Combination, 3> c = {p.combination(0, n, static_cast<int>(position), j),
                                                      p.combination(1, n, static_cast<int>(position), j),
                                                      p.combination(2, n, static_cast<int>(position), j)};
                for (const Combination& one : c)
                    EXPECT_TRUE(one.girder == g && one.node == k && one.stage == n)
                        << project << " combination block of stage " << n << " girder " << g << " node " << k;
                const Combination &short_term = c[0], &standard = c[1], &long_term = c[2];
                std::vector<Forces> sides;
                const Forces first_end = forces.prestress(1, 1), last_end = forces.prestress(M, 2 * M);
                if (p.anchored[static_cast<std::size_t>(k)]) {
                    sides = {k > 1 ? forces.prestress(k - 1, 2 * k - 2) : first_end,
                             k < M + 1 ? forces.prestress(k, 2 * k - 1) : last_end};
                } else if (k == 1) {
                    sides = {first_end};
                } else if (k == M + 1) {
                    sides = {last_end};
                } else {
                    sides = {half(forces.prestress(k - 1, 2 * k - 2) + forces.prestress(k, 2 * k - 1))};
                }
                const NodeSection& s = section(k);
                for (std::size_t side = 0; side < sides.size(); ++side) {
                    const Forces& pre = sides[side];
                    std::set<int> slot_fails;
                    for (const int point : kPoints) {
                        CheckedPoint cp = checked_point(n, g, k, static_cast<int>(side) + 1, point, true);
                        cp.depth = point == 1 ? 0.0 : point == 3 ? -s.Y1 : s.Y2 - s.Y1;
                        double sst = 1e30, slt = 1e30, skc = -1e30, stps = 1e30, scps = -1e30, scpk = -1e30;
                        for (int r = 1; r <= 6; ++r) {
                            // The combinations alone, each temperature mode (or none) by itself.
                            sst = std::min(sst, point_stresses(p, s, k, point, short_term.row(r), true).least);
                            slt = std::min(slt, point_stresses(p, s, k, point, long_term.row(r), true).least);
                            skc = std::max(skc, point_stresses(p, s, k, point, standard.row(r), true).largest);
                            // The principal stresses of combination and prestress together.
                            const auto together = [&](const Combination& comb, double axial) {
                                const Forces row = comb.row(r);
                                return point_stresses(p, s, k, point, {pre.N + axial, row.Q + pre.Q, row.M + pre.M}, true);
                            };
                            stps = std::min(stps, together(short_term, short_term.Fmin).least_principal);
                            scps = std::max(scps, together(short_term, short_term.Fmax).largest_principal);
                            scpk = std::max(scpk, together(standard, standard.Fmax).largest_principal);
                        }
                        // The prestress alone, without the temperature self-stress.
                        const PointStresses alone = point_stresses(p, s, k, point, pre, false);
                        const double spt = alone.least, spc = alone.largest;
                        cp.stresses = {sst, slt, spt, spc, stps, scps, scpk, skc};
                        // The checks that apply to the member.
                        const bool full = p.Partial_p == 0, classA = p.Partial_p == 1, precast = p.PreCast == 1;
                        const double k_tension = full ? (precast ? 0.6 : 0.4) : (precast ? 0.7 : 0.5);
                        const int principal_item = full ? (precast ? 5 : 6) : (precast ? 7 : 8);
                        if (full) {
                            // The factor lessens a precompression; a tension of the prestress counts whole.
                            const double r1 = sst + (spc > 0 ? (precast ? 0.85 : 0.80) : 1.0) * spc;
                            cp.values.push_back(r1);
                            cp.margins[precast ? 1 : 2] = r1;
                        } else {
                            const double r1 = sst + spc, r2 = slt + spc;
                            cp.values.insert(cp.values.end(), {r1, r2});
                            if (classA) cp.margins[3] = r1 - 0.7 * p.ftk, cp.margins[4] = r2;
                        }
                        cp.values.insert(cp.values.end(), {stps, skc + spt, scpk});
                        cp.margins[principal_item] = stps - k_tension * p.ftk;
                        cp.margins[9] = 0.5 * p.fck - (skc + spt);
                        cp.margins[10] = 0.6 * p.fck - scpk;
                        for (const auto& [item, margin] : cp.margins)
                            if (margin < 0) slot_fails.insert(item);
                        checks.points.push_back(std::move(cp));
                    }
                    // A slot that fails an item at any of its points is listed once for it.
                    for (const int item : slot_fails) failing[item].push_back(k);
                }
            }
            for (auto& [item, nodes] : failing) checks.failures[{n, g, item}] = std::move(nodes);
        }
    }
    return checks;
}

namespace {

// The check item a condition line names by its formula ("公式 6.3.1-3" is item 3, 7.1.5-1 item 9,
// 7.1.6-1 item 10), 0 when it names none.
int item_of_formula(const std::string& line) {
    const std::size_t at = line.find("公式 ");
    if (at == std::string::npos) return 0;
    const std::string formula = line.substr(at + std::string("公式 ").size(), 7);
    if (formula.starts_with("6.3.1-")) return formula[6] - '0';
    if (formula == "7.1.5-1") return 9;
    if (formula == "7.1.6-1") return 10;
    return 0;
}

// The integers of the records from `at` on as long as they hold nothing else (and `count` at most).
std::vector<int> node_list(const std::vector<std::string>& lines, std::size_t at, std::size_t count) {
    std::vector<int> nodes;
    for (const double v : numbers_from(lines, at, count)) nodes.push_back(static_cast<int>(v));
    return nodes;
}

// The numbers of a record from byte `from` on, blank-separated; a field of asterisks (a value too
// wide for its format) reads as not a number.
std::vector<double> row_values(const std::string& line, std::size_t from) {
    std::vector<double> v;
    std::istringstream in(from < line.size() ? line.substr(from) : std::string());
    for (std::string word; in >> word;) v.push_back(word.find('*') != std::string::npos ? NAN : std::atof(word.c_str()));
    return v;
}

std::string trimmed(const std::string& line) {
    const std::size_t at = line.find_first_not_of(' ');
    return at == std::string::npos ? std::string() : line.substr(at);
}

}  // namespace

StressChecks reported_new_edition_checks(const process::testing::ProgramFolder& prog, const std::string& project) {
    StressChecks checks;
    // The block of a node within its stage and girder: counted from 1 as the node repeats.
    std::map<std::array<int, 3>, int> blocks;
    const auto next_block = [&blocks](int stage, int girder, int node) {
        return ++blocks[{stage, girder, node}];
    };
    // .AU1: the eight service quantities per slot and point, "(I3,F7.3,8F8.3)".
    {
        const std::vector<std::string> lines = prog.read_lines(project + ".AU1");
        int stage = 0, girder = 0;
        for (std::size_t at = 0; at < lines.size(); ++at) {
            const std::string& line = lines[at];
            if (line.find("(使用阶段)") != std::string::npos) stage = number_after(line, "计算时段");
            if (trimmed(line).starts_with("主梁")) girder = number_after(line, "主梁");
            if (!line.starts_with(" 号   (M)") || at + 3 >= lines.size()) continue;
            const int node = std::atoi(lines[at + 1].substr(0, 3).c_str());
            const int block = next_block(stage, girder, node);
            for (int p = 0; p < 3; ++p) {
                const std::string& row = lines[at + 1 + static_cast<std::size_t>(p)];
                CheckedPoint c = checked_point(stage, girder, node, block, kPoints[p], true);
                c.depth = std::atof(row.substr(3, 7).c_str());
                for (std::size_t i = 0; i < 8; ++i) {
                    const std::string field = row.size() >= 10 + 8 * (i + 1) ? row.substr(10 + 8 * i, 8) : "";
                    c.stresses.push_back(field.empty() || field.find('*') != std::string::npos ? NAN
                                                                                               : std::atof(field.c_str()));
                }
                checks.points.push_back(std::move(c));
            }
        }
    }
    blocks.clear();
    // .AU2: the construction-stage stresses and lists, the service checks and their lists.
    const std::vector<std::string> lines = prog.read_lines(project + ".AU2");
    int stage = 0, girder = 0;
    bool service = false;
    std::vector<CheckedPoint> values;  // the checked values of the service slots
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        if (line.find("@@@@@@@@@@@ 计算时段") != std::string::npos) {
            stage = number_after(line, "计算时段");
            service = line.find("(使用阶段)") != std::string::npos;
        }
        const std::string t = trimmed(line);
        if (t.starts_with("主梁") && line.find("=====") != std::string::npos) girder = number_after(line, "主梁");
        if (!service && t.starts_with("截面    到梁顶距离") && at + 4 < lines.size()) {
            const int node = std::atoi(lines[at + 2].c_str());
            const int block = next_block(stage, girder, node);
            for (int p = 0; p < 3; ++p) {
                const std::vector<double> v = row_values(lines[at + 2 + static_cast<std::size_t>(p)], p == 0 ? 6 : 0);
                CheckedPoint c = checked_point(stage, girder, node, block, kPoints[p], false);
                if (v.size() == 5) c.depth = v[0], c.stresses.assign(v.begin() + 1, v.end());
                checks.points.push_back(std::move(c));
            }
        }
        if (!service && line.find("法向压应力超限") != std::string::npos)
            checks.failures[{stage, girder, 11}] = node_list(lines, at + 1, 251);
        if (!service && line.find("法向拉应力超限") != std::string::npos)
            checks.failures[{stage, girder, 12}] = node_list(lines, at + 1, 251);
        if (service && line.starts_with("截面") && line.find("≧") != std::string::npos && at + 4 < lines.size()) {
            const int node = number_after(line, "截面");
            const int block = next_block(stage, girder, node);
            for (int p = 0; p < 3; ++p) {
                const std::string& row = lines[at + 2 + static_cast<std::size_t>(p)];
                CheckedPoint c = checked_point(stage, girder, node, block, kPoints[p], true);
                // After the point's name (two characters of code page 936).
                const std::size_t name = row.find_first_of("0123456789-. ");
                c.values = row_values(row, name == std::string::npos ? row.size() : name);
                values.push_back(std::move(c));
            }
        }
        if (service && line.find("下列") != std::string::npos && line.find("个截面的") != std::string::npos) {
            const int count = number_after(line, "下列");
            std::size_t formula = at + 1;
            while (formula < lines.size() && item_of_formula(lines[formula]) == 0) ++formula;
            if (formula < lines.size())
                checks.failures[{stage, girder, item_of_formula(lines[formula])}] =
                    node_list(lines, formula + 1, static_cast<std::size_t>(count));
        }
    }
    // The service values join the stresses of the same slot and point.
    for (CheckedPoint& c : checks.points) {
        if (!c.service) continue;
        for (const CheckedPoint& v : values)
            if (v.stage == c.stage && v.girder == c.girder && v.node == c.node && v.block == c.block && v.point == c.point)
                c.values = v.values;
    }
    return checks;
}

StressChecks expect_new_edition_checks_agree(const process::testing::ProgramFolder& prog, const std::string& project) {
    StressChecks mine = recompute_new_edition_checks(prog, project);
    const StressChecks theirs = reported_new_edition_checks(prog, project);
    SCOPED_TRACE(project + " recomputed against .AU1 and .AU2");
    // Tolerances of the printed digits: .AU1 prints F8.3 (half a unit of the last digit, 0.0005
    // MPa), .AU2 F14.4 in the construction stages (0.00005) and E14.6 in the service stages (half
    // a unit of the sixth significant digit); on top of each 0.0001 MPa for the single-precision
    // arithmetic of the engine, whose terms of some 10⁴ kN/m² keep about 0.00005 MPa.
    const double kSingle = 1e-4;
    const double kAtTheLimit = 1e-3;
    std::map<std::array<int, 5>, const CheckedPoint*> by_key;
    const auto key = [](const CheckedPoint& c) {
        return std::array<int, 5>{c.stage, c.girder, c.node, c.block, c.point};
    };
    for (const CheckedPoint& c : mine.points) by_key[key(c)] = &c;
    EXPECT_FALSE(theirs.points.empty());
    EXPECT_EQ(mine.points.size(), theirs.points.size());
    int differences = 0;
    for (const CheckedPoint& r : theirs.points) {
        const auto found = by_key.find(key(r));
        const std::string where = "stage " + std::to_string(r.stage) + " girder " + std::to_string(r.girder) +
                                  " node " + std::to_string(r.node) + " block " + std::to_string(r.block) +
                                  " point " + std::to_string(r.point);
        if (found == by_key.end()) {
            ADD_FAILURE() << "not recomputed: " << where;
            continue;
        }
        const CheckedPoint& c = *found->second;
        const double printed = r.service ? 0.0005 : 0.00005;
        const auto agree = [&](double reported, double recomputed, double tolerance, const std::string& what) {
            if (std::isnan(reported) && std::fabs(recomputed) >= 9999.9995) return;  // a field too narrow
            if (std::fabs(reported - recomputed) <= tolerance + kSingle) return;
            if (++differences <= 40)
                ADD_FAILURE() << where << " " << what << ": reported " << reported << ", recomputed " << recomputed;
        };
        agree(r.depth, c.depth, 0.0005, "depth");
        for (std::size_t i = 0; i < r.stresses.size() && i < c.stresses.size(); ++i)
            agree(r.stresses[i], c.stresses[i], printed, "stress " + std::to_string(i + 1));
        EXPECT_EQ(r.stresses.size(), c.stresses.size()) << where;
        if (r.service) {
            EXPECT_EQ(r.values.size(), c.values.size()) << where;
            for (std::size_t i = 0; i < r.values.size() && i < c.values.size(); ++i)
                agree(r.values[i], c.values[i], 5e-7 * std::fabs(c.values[i]), "value " + std::to_string(i + 1));
        }
    }
    EXPECT_EQ(differences, 0) << "differences in all";
    // The lists of failing sections: the same nodes, but for a node whose value lies at its limit
    // within the tolerance.
    std::set<std::array<int, 3>> lists;
    for (const auto& [k, nodes] : mine.failures) lists.insert(k);
    for (const auto& [k, nodes] : theirs.failures) lists.insert(k);
    for (const std::array<int, 3>& list : lists) {
        std::vector<int> a = mine.failures.count(list) ? mine.failures.at(list) : std::vector<int>{};
        std::vector<int> b = theirs.failures.count(list) ? theirs.failures.at(list) : std::vector<int>{};
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        std::vector<int> differ;
        std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(differ));
        std::erase_if(differ, [&](int node) {
            return std::any_of(mine.points.begin(), mine.points.end(), [&](const CheckedPoint& c) {
                return c.stage == list[0] && c.girder == list[1] && c.node == node &&
                       c.margins.count(list[2]) && std::fabs(c.margins.at(list[2])) <= kAtTheLimit;
            });
        });
        EXPECT_TRUE(differ.empty()) << "stage " << list[0] << " girder " << list[1] << " item " << list[2]
                                    << ": recomputed " << ::testing::PrintToString(a) << ", reported "
                                    << ::testing::PrintToString(b);
    }
    return mine;
}

}  // namespace examples
