// The stage loop on girders built span by span: reactions against closed forms, the balance
// of loads, supports and scaffolding, bearing pairs on piers as lurko2 models them, creep and
// the axial forces of a girder free to slide, the secondary moment of a tendon, the support
// warnings and the deflection on the design centre line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engines/jx/test_grid.h"
#include "engines/jx/test_stage_report.h"
#include "engines/lurko2/lurko2.h"
#include "runtime/fortran/io.h"

namespace jx {
namespace {

// A tendon tensioned in a stage: its girder, its anchorage sections, its force (the same all
// along) and its depth below the centroid, constant, following the girder line in plan.
struct Tendon {
    int32_t girder = 1, from = 1, to = 1;
    float P = 0, e = 0;
};

// One stage of the schedule: its piers (sections) put in or changed, elements cast, vertical
// loads (x, girder, P), sections whose scaffolding goes at its end, horizontal loads (section,
// girder, depth, X across, Z along), and the tendon actions of the stage: per section the five
// actions on each girder (none given: those of the schedule when the stage casts an element),
// to which the actions of the tendons tensioned are added.
struct StageSpec {
    int32_t day = 30;
    std::vector<int32_t> piers = {}, elements = {};
    std::vector<std::array<float, 3>> loads = {};
    std::vector<int32_t> scaffolds_removed = {};
    std::vector<std::array<float, 5>> horizontal = {};
    std::vector<std::array<float, 5>> tendon = {};
    std::vector<Tendon> tendons = {};
};

// The restraint of the pier at section j under the nodes a and b (three blocks a-a, b-a, b-b)
// as stage `stage` puts it in or changes it.
using PierMaker = std::function<Pier(const Common& c, int32_t j, int32_t a, int32_t b, int32_t stage)>;

// A pier as lurko2 models it: a column 8 m high with two pot bearings 1.5 m either side of its
// centre, the first held across, the second free across, both held along when `along`,
// condensed onto the two support points (springs and the coupling between them).
Pier lurko2_pier(const Common& c, int32_t j, int32_t a, int32_t b, bool along) {
    lurko2::Common lc;
    lc.E = 3.0e7f, lc.G = 1.2e7f;
    lurko2::PierBody body;
    body.MDT = 1;
    body.H(1) = 8, body.A(1) = 6, body.IL(1) = 2, body.IT(1) = 3, body.J(1) = 4;
    lurko2::SupportGroup group;
    group.m = 2, group.KTYPE = 2;
    const float longitudinal = along ? 1.0e6f : 0.0f;
    const std::vector<std::vector<float>> springs{{longitudinal, 1.0e6f, 4.0e6f, 0, 0, 0},
                                                  {longitudinal, 0, 4.0e6f, 0, 0, 0}};
    for (int32_t k = 1; k <= 2; ++k) {
        group.section(k) = j, group.node(k) = k == 1 ? a : b, group.EY(k) = k == 1 ? -1.5f : 1.5f;
        for (int32_t d = 1; d <= 6; ++d) group.spring(k, d) = springs[k - 1][d - 1];
    }
    ftn::open(kSUD, c.project.file(".PIR"), ftn::Status::Replace, {.access = ftn::Access::Direct});
    lurko2::Matrix KP{"KP", 18, 18};
    lurko2::PILEBERING(lc, body, j, group, 18, KP);
    Pier pier{j, 0.0f, 1, {{}}};
    for (int32_t p = 1; p <= 3; ++p) {
        Block block;
        ftn::read_rec(kSUD, 7 * p - 6, "(2I6)", block.I, block.J);
        block.terms.resize(36);
        for (int32_t row = 1; row <= 6; ++row) {
            float* r = &block.terms[static_cast<std::size_t>(6 * (row - 1))];
            ftn::read_rec(kSUD, 7 * p - 6 + row, "(6E13.6)", r[0], r[1], r[2], r[3], r[4], r[5]);
        }
        pier.groups[0].push_back(block);
    }
    ftn::close(kSUD, ftn::Disposition::Delete);
    return pier;
}

// Two girders 3 m apart (or NG girders) over spans of 24 m of n elements each, straight or on a
// circle of the radius given, a bearing pair (a bearing) under every pier, stiff vertically,
// the stages of `stages`, and the tendon actions `tendon` (per section the five actions on each
// girder) in every stage that casts an element, with those of the stage's tendons.
struct StagedSpans : Grid {
    static constexpr float kI = 0.6f, kA = 2.0f, kSpan = 24.0f, kEccentricity = 1.5f;
    int32_t n;
    StagedSpans(int32_t spans, int32_t elements, const std::vector<StageSpec>& stages, int32_t KDECK,
                bool scaffolds = false, const std::vector<std::array<float, 5>>& tendon = {}, int32_t NG = 2,
                const PierMaker& make = nullptr, float radius = 1.0e8f)
        : Grid(spans * elements, NG, spans * kSpan, 3.0f, radius), n(elements) {
        c.KSCAFFOLD = scaffolds ? 1 : 0;
        sections(kI, 0.4f, kA, 1.5f, 0.02f, 0.03f, 0.2f, 0.4f);
        c.NSTAGE = static_cast<int32_t>(stages.size());
        c.KDECK = KDECK;
        c.CREEPYN = "N";
        c.NS_2 = 0;
        c.VLOAD = Mat{"VLOAD", 4, 3};
        c.HLOAD = Mat{"HLOAD", 4, 5};
        c.TLOAD = Mat{"TLOAD", 1, 3};
        std::vector<Pier> piers;
        std::vector<std::pair<std::pair<int32_t, float>, std::vector<PM3Row>>> blocks;
        for (int32_t st = 1; st <= c.NSTAGE; ++st)
            for (int32_t j : stages[st - 1].piers) {
                const int32_t a = c.NL(j, 1), b = c.NL(j, c.NG);
                Pier p = make          ? make(c, j, a, b, st)
                         : c.NG == 1 ? Pier{j, 0.0f, st, {{{a, a, bearing(1.0e9f, j == 1)}}}}
                                     : pier_pair(j, a, b, 1.0e9f, j == 1);
                p.stage = st;
                piers.push_back(p);
                blocks.push_back({{j, 0.0f}, {{j, -kEccentricity, a}, {j, kEccentricity, b}}});
            }
        supports(piers);
        write_pm3(c, blocks);
        s.file(".PDA", "  HENG GE BAN   \n 0\n\n");
        s.file(".0P5", stage_file(stages));
        std::string nag;
        for (const StageSpec& st : stages) {
            nag += "#########  施工阶段\n";
            for (int32_t g = 1; g <= c.NG; ++g) {
                nag += "    竖向力     绕纵轴力矩\n";
                std::vector<std::array<float, 5>> actions(static_cast<std::size_t>(c.M + 1));
                if (!st.tendon.empty()) actions = st.tendon;
                else if (!st.elements.empty() && !tendon.empty()) actions = tendon;
                for (const Tendon& t : st.tendons)
                    if (t.girder == g) add_actions(t, actions);
                for (const auto& a : actions) {
                    for (float v : a) nag += " " + std::to_string(v);
                    nag += "\n";
                }
            }
        }
        s.file(".NAG", nag);
        s.file(".555", " PC\n          @@@@@@@@@@@@@@@@\n\n\n\n\n\n\n");
        s.file(".TR2", " 0 0\n");
        const ftn::OpenOptions direct{.access = ftn::Access::Direct};
        const ftn::OpenOptions raw{.access = ftn::Access::Direct, .form = ftn::Form::Unformatted};
        ftn::open(kCRP, c.project.file(".CRP"), ftn::Status::Replace, raw);
        ftn::open(kJX0, c.project.file(".JX0"), ftn::Status::Replace, direct);
        ftn::open(k555, c.project.file(".555"), ftn::Status::Old);
        ftn::open(kTR2, c.project.file(".TR2"), ftn::Status::Old);
        for (auto [unit, extension] : {std::pair{kJX1, ".JX1"}, {kJX2, ".JX2"}, {kJX3, ".JX3"}, {kJX4, ".JX4"},
                                       {kJX5, ".JX5"}, {kFR5, ".FR5"}})
            ftn::open(unit, c.project.file(extension), ftn::Status::Replace);
    }
    std::string stage_file(const std::vector<StageSpec>& stages) const {
        std::ostringstream t;
        t << "$$$$\n " << stages.size() << " " << stages.size() << " " << c.KDECK << "\n";
        for (const StageSpec& st : stages) {
            t << "#########  stage\n " << st.day << "\n " << st.piers.size() << "\n";
            for (int32_t j : st.piers) {
                t << "==== pier\n " << j << " 0 1\n 1\n columns\n 1\n 0\n body\n body\n body\n " << (c.NG == 1 ? 1 : 2)
                  << " 0 0\n supports\n units\n";
                for (float e : {-kEccentricity, kEccentricity})
                    if (c.NG > 1 || e < 0) t << " " << j << " " << e << " 4000 4000 259200 0 0 0\n";
            }
            t << " " << st.elements.size() << "\n";
            if (!st.elements.empty()) {
                t << " elements\n";
                for (int32_t e : st.elements) t << " " << e;
                t << "\n ages\n";
                for (std::size_t e = 0; e < st.elements.size(); ++e) t << " 7";
                t << "\n";
            }
            t << " " << st.loads.size() << "\n";
            if (!st.loads.empty()) t << " loads\n";
            for (const auto& l : st.loads) t << " " << l[0] << " " << l[1] << " " << l[2] << "\n";
            t << " " << st.horizontal.size() << "\n";
            if (!st.horizontal.empty()) t << " horizontal loads\n";
            for (const auto& h : st.horizontal) t << " " << h[0] << " " << h[1] << " " << h[2] << " " << h[3] << " " << h[4] << "\n";
            for (int32_t g = 1; g <= 2 * c.NG; ++g) t << " 0\n";
            if (c.KSCAFFOLD == 1) {
                t << " scaffolds\n";
                if (st.scaffolds_removed.empty()) t << " 1\n 0\n";
                else {
                    t << " " << st.scaffolds_removed.size() << "\n";
                    for (int32_t j : st.scaffolds_removed) t << " " << j;
                    t << "\n";
                }
            }
            t << "****************\n";
        }
        return t.str();
    }
    // The actions of a tendon on its girder as nagi works them out element by element: at each
    // end of an element the force along the girder, its moment about the centroid, and half the
    // turn of the tendon in plan as a radial force with its torque about the shear centre (here
    // the centroid).
    void add_actions(const Tendon& t, std::vector<std::array<float, 5>>& actions) const {
        for (int32_t i = t.from; i < t.to; ++i) {
            const float radial = 0.5f * t.P * c.LL(i) / c.RR0(i);
            auto& a = actions[static_cast<std::size_t>(i - 1)];
            auto& b = actions[static_cast<std::size_t>(i)];
            a[1] -= t.e * radial, a[2] += t.e * t.P, a[3] += t.P, a[4] += radial;
            b[1] -= t.e * radial, b[2] -= t.e * t.P, b[3] -= t.P, b[4] += radial;
        }
    }
    void run() {
        const int code = stop_code([&] { TOSTAGE(c); });
        if (code != -1) {
            std::string log;
            for (const std::string& line : s.log()) log += line + "\n";
            FAIL() << "the stages ended with STOP " << code << ":\n" << log;
        }
    }
    // The vertical force on the pier at section j (both bearings), dead load and prestress.
    float reaction(int32_t j, const Mat& F) const {
        float sum = 0;
        for (int32_t s = 1; s <= c.MNS; ++s)
            if (c.SUPSEC(s) == j) sum += F(s, 2);
        return sum;
    }
    float weight() const { return kA * c.DG; }  // kN/m of one girder
};

std::vector<int32_t> range(int32_t from, int32_t to) {
    std::vector<int32_t> v;
    for (int32_t i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// The first span is cast on its two piers, the second span in the next stage with its pier:
// the first span's weight stays where it was, the second span's is carried by the continuous
// girder.
TEST(Stages, TwoSpansCastOneAfterTheOther) {
    for (int32_t n : {2, 4}) {
        StagedSpans s(2, n, {{30, {1, n + 1}, range(1, n)}, {60, {2 * n + 1}, range(n + 1, 2 * n)}}, 2);
        s.run();
        const double wL = 2 * s.weight() * StagedSpans::kSpan, nn = n * n;
        EXPECT_NEAR(s.reaction(1, s.c.SFORCED), wL * (7.0 / 16 + 1 / (16 * nn)), 1e-3 * wL) << n;
        EXPECT_NEAR(s.reaction(2 * n + 1, s.c.SFORCED), wL * (7.0 / 16 + 1 / (16 * nn)), 1e-3 * wL) << n;
        EXPECT_NEAR(s.reaction(n + 1, s.c.SFORCED), wL * (9.0 / 8 - 1 / (8 * nn)), 1e-3 * wL) << n;
        // The creep flag of the project holds; every creep record keeps only its moments.
        EXPECT_EQ(s.c.CREEPYN, "N");
        std::vector<float> v(15);
        ftn::open(kCRP, s.c.project.file(".CRP"), ftn::Status::Old,
                  {.access = ftn::Access::Direct, .form = ftn::Form::Unformatted});
        ftn::read_raw(kCRP, s.c.M * s.c.NG, v);
        for (int k : {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14}) EXPECT_EQ(v[static_cast<std::size_t>(k)], 0.0f) << k;
        EXPECT_NE(v[0], 0.0f);
    }
}

// Loads reach the supports and the scaffolding, vertically, across and along; removed
// scaffolding hands all its reactions on. Scaffolding that no stage strikes stands into the
// service stages, and the log names its sections.
TEST(Stages, LoadsBalanceSupportsAndScaffolding) {
    for (bool removed : {false, true}) {
        const std::array<float, 5> across{3, 1, 0, 80.0f, 0}, along{7, 2, 0, 0, 50.0f};
        std::vector<StageSpec> stages{{30, {1, 5, 9}, range(1, 8), {{10.0f, 1, 300.0f}, {30.0f, 2, 120.0f}}, {}, {across, along}}};
        if (removed) stages.push_back({60, {}, {}, {}, range(1, 9)});
        StagedSpans s(2, 4, stages, removed ? 5 : 0, true);
        s.run();
        float supports[3] = {}, scaffolds[3] = {};
        for (int32_t k = 1; k <= s.c.MNS; ++k)
            for (int32_t d = 0; d < 3; ++d) supports[d] += s.c.SFORCED(k, d == 0 ? 2 : 5 + d);
        for (int32_t n = 1; n <= s.c.NNODE; ++n) {
            scaffolds[0] += s.c.SCAFRD(n);
            for (int32_t d = 1; d <= 2; ++d) scaffolds[d] += s.c.SCAFRHD(n, d);
        }
        const float total[3] = {2 * s.weight() * 48.0f + 300.0f + 120.0f, along[4], across[3]};
        for (int32_t d = 0; d < 3; ++d) {
            EXPECT_NEAR(supports[d] + scaffolds[d], total[d], 1e-4f * total[d]) << removed << " " << d;
            if (removed) {
                EXPECT_EQ(scaffolds[d], 0.0f) << d;
            }
            else EXPECT_GT(scaffolds[d], 0.01f * total[d]) << d;
        }
        const std::vector<std::string> log = s.s.log();
        const auto named = std::find(log.begin(), log.end(), "  注意: 计算阶段           1 是使用阶段, 下列截面的支架仍未拆除, 支架弹簧仍支承主梁:");
        EXPECT_EQ(named != log.end(), !removed);
        if (named != log.end()) {
            EXPECT_EQ(named[1], "    2    3    4    6    7    8");
        }
    }
}

// Scaffolding only pushes. A span of 16 m on its two piers, its scaffolding struck as it is
// cast, then a cantilever of 8 m beyond the second pier cast on scaffolding (sections 6 and 7);
// in that stage either the cantilever's tendon (a moment pair on the cantilever) or a load in
// the middle of the span lifts the cantilever off its scaffolding, which would have to pull it
// down. No scaffolding pulls, the cantilever's carries nothing at the end of the stage, and the
// girder stands on its piers as statics gives it (a span with a cantilever, per girder: the
// span's 800 kN on its nodes, then the cantilever's 100, 200 and 100 kN at 16, 20 and 24 m and
// the load at 8 m); the prestress, in equilibrium on the cantilever, leaves no reaction.
TEST(Stages, TheGirderLiftsOffScaffoldingThatWouldPullItDown) {
    struct Case {
        const char* what;
        float moment, load;
        double first, second;  // reactions of the piers at sections 1 and 5, per girder
    };
    for (const Case& k :
         {Case{"tendon", 6000.0f, 0.0f, 300.0, 900.0}, Case{"load on the span", 0.0f, 3000.0f, 1800.0, 2400.0}}) {
        SCOPED_TRACE(k.what);
        std::vector<std::array<float, 5>> tendon(7);
        tendon[4] = {0, 0, -k.moment, 0, 0};
        tendon[6] = {0, 0, k.moment, 0, 0};
        std::vector<std::array<float, 3>> loads;
        if (k.load != 0) loads = {{8.0f, 1, k.load}, {8.0f, 2, k.load}};
        StagedSpans s(1, 6, {{30, {1, 5}, range(1, 4), {}, {2, 3, 4}}, {60, {}, {5, 6}, loads, {}, {}, tendon}}, 9,
                      true);
        s.run();
        double scaffolds = 0;
        for (int32_t n = 1; n <= s.c.NNODE; ++n) {
            EXPECT_GE(s.c.SCAFRD(n) + s.c.SCAFRP(n), 0.0f) << n;
            scaffolds += s.c.SCAFRD(n);
        }
        for (int32_t j : {6, 7})
            for (int32_t g = 1; g <= 2; ++g) {
                const int32_t n = s.c.NL(j, g);
                EXPECT_EQ(s.c.SCAFRD(n), 0.0f) << n;
                EXPECT_EQ(s.c.SCAFRP(n), 0.0f) << n;
                EXPECT_EQ(s.c.SCAFRHD(n, 1), 0.0f) << n;
                EXPECT_EQ(s.c.SCAFRH(n, 1), 0.0f) << n;
            }
        const double weight = 2 * (1200.0 + k.load);
        EXPECT_NEAR(s.reaction(1, s.c.SFORCED), 2 * k.first, 1e-3 * weight);
        EXPECT_NEAR(s.reaction(5, s.c.SFORCED), 2 * k.second, 1e-3 * weight);
        EXPECT_NEAR(s.reaction(1, s.c.SFORCED) + s.reaction(5, s.c.SFORCED) + scaffolds, weight, 1e-4 * weight);
        if (k.moment != 0) {
            for (int32_t j : {1, 5}) EXPECT_NEAR(s.reaction(j, s.c.SFORCEP), 0.0, 1e-3 * k.moment / 4) << j;
        }
    }
}

// The girder comes back down onto scaffolding it lifted off. The cantilever of the test above
// lifts off its props in stage 2 under its tendon; in stage 3 the tendon's actions are taken off
// again, and the cantilever sinks back onto its props, which still stand. By superposition the
// girder then stands as if no tendon had been tensioned: supports and props carry what they
// carry in the schedule without the tendon, props only pushing. .JX5 names the nodes that left
// their props in stage 2 and those pressed back onto them in stage 3.
TEST(Stages, TheGirderComesBackDownOntoItsScaffolding) {
    std::vector<std::array<float, 5>> tendon(7), off(7), none(7);
    tendon[4] = off[6] = {0, 0, -6000.0f, 0, 0};
    tendon[6] = off[4] = {0, 0, 6000.0f, 0, 0};
    const auto schedule = [](const std::vector<std::array<float, 5>>& second, const std::vector<std::array<float, 5>>& third) {
        return std::vector<StageSpec>{{30, {1, 5}, range(1, 4), {}, {2, 3, 4}},
                                      {60, {}, {5, 6}, {}, {}, {}, second},
                                      {90, {}, {}, {}, {}, {}, third}};
    };
    // What the supports (sections 1 and 5) and the props (nodes of sections 6 and 7) carry at
    // the end, dead load and prestress together, and the stages .JX5 names lifts and returns in.
    struct End {
        std::map<int32_t, double> supports, props;
        std::vector<int> lifts, returns;
    };
    const auto run = [&](const std::vector<StageSpec>& stages) {
        StagedSpans s(1, 6, stages, 9, true);
        s.run();
        End e;
        for (int32_t j : {1, 5}) e.supports[j] = s.reaction(j, s.c.SFORCED) + s.reaction(j, s.c.SFORCEP);
        for (int32_t j : {6, 7})
            for (int32_t g = 1; g <= 2; ++g) {
                const int32_t n = s.c.NL(j, g);
                e.props[n] = s.c.LIFTED(n) != 0 ? -1.0 : s.c.SCAFRD(n) + s.c.SCAFRP(n);
            }
        ftn::close(kJX5);
        int stage = 0;
        for (const std::string& line : s.s.folder.read_lines("project/PS.JX5")) {
            if (line.starts_with("########  施工阶段")) ++stage;
            if (line.starts_with("  本阶段主梁离开支架的节点")) e.lifts.push_back(stage);
            if (line.starts_with("  本阶段主梁重新压上支架的节点")) e.returns.push_back(stage);
        }
        return e;
    };
    const End lifted = run(schedule(tendon, off)), plain = run(schedule(none, none));
    double weight = 0;
    for (const auto& [j, r] : plain.supports) weight += r;
    for (const auto& [n, prop] : plain.props) {
        EXPECT_GT(prop, 1.0) << n;  // the cantilever rests on its props
        weight += prop;
    }
    for (const auto& [n, prop] : plain.props) EXPECT_NEAR(lifted.props.at(n), prop, 1e-4 * weight) << n;
    for (const auto& [j, r] : plain.supports) EXPECT_NEAR(lifted.supports.at(j), r, 1e-4 * weight) << j;
    EXPECT_EQ(lifted.lifts, std::vector<int>{2});
    EXPECT_EQ(lifted.returns, std::vector<int>{3});
    EXPECT_TRUE(plain.lifts.empty() && plain.returns.empty());
}

// The accumulated support forces of every stage of .JX5, per stage and support node: the six
// components under dead load ("D") and under prestress ("P").
using StageSupportForces = std::vector<std::map<std::pair<char, int32_t>, std::array<float, 6>>>;
StageSupportForces support_forces(const std::vector<std::string>& jx5) {
    StageSupportForces stages;
    char load = 0;
    for (const std::string& line : jx5) {
        if (line.starts_with("########  施工阶段")) stages.emplace_back(), load = 0;
        else if (line.starts_with("  本期恒载下支座受力累计:")) load = 'D';
        else if (line.starts_with("  本期预应力作用下支座受力累计:")) load = 'P';
        else if (line.starts_with(" 合计") || line.starts_with(" 主梁")) load = 0;
        else if (load != 0 && line.size() == 77 && line[4] == '.') {
            // A node listed twice (a pier whose restraint a later stage changes is a support of
            // the list once more) has its forces in its first row.
            std::array<float, 6>& f = stages.back()[{load, static_cast<int32_t>(std::stof(line.substr(0, 5)))}];
            for (std::size_t d = 0; d < 6; ++d) f[d] += std::stof(line.substr(5 + 12 * d, 12));
        }
    }
    return stages;
}

// Two spans on piers as lurko2 models them, the first pier held along for good, the middle one
// held along in stage 1 only and set to slide in stage 2 (no other change), the last sliding. In
// stage 1 a tendon compresses the first span of each girder (P at its two ends) and a load Z
// pushes along it. Once the middle pier slides it carries nothing along: read from the support
// forces of .JX5, stage by stage, the first pier takes Z and nothing of the prestress, which
// stays in the girders (their first spans carry P), and the longitudinal reactions balance the
// longitudinal loads (Z, and 0 under prestress) in every stage.
TEST(Stages, ABearingSetToSlideReleasesWhatItHeldAlong) {
    const float P = 3000.0f, Z = 200.0f;
    const PierMaker make = [](const Common& c, int32_t j, int32_t a, int32_t b, int32_t stage) {
        return lurko2_pier(c, j, a, b, j == 1 || (j == 5 && stage == 1));
    };
    std::vector<std::array<float, 5>> tendon(9);
    tendon[0] = {0, 0, 0, P, 0};
    tendon[4] = {0, 0, 0, -P, 0};
    StagedSpans s(2, 4, {{30, {1, 5, 9}, range(1, 8), {}, {}, {{3, 1, 0, 0, Z}}, tendon}, {60, {5}}, {90}}, 9, false, {},
                  2, make);
    s.c.DG = 0;
    s.run();
    ftn::close(kJX5);
    ftn::close(kJX6);
    const StageSupportForces stages = support_forces(s.s.folder.read_lines("project/PS.JX5"));
    ASSERT_EQ(stages.size(), 3u);
    auto along = [&](std::size_t stage, char load, int32_t j) {
        float sum = 0;
        for (int32_t g : {1, 2}) sum += stages[stage].at({load, s.c.NL(j, g)})[4];
        return sum;
    };
    for (std::size_t stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage + 1));
        EXPECT_NEAR(along(stage, 'D', 1) + along(stage, 'D', 5) + along(stage, 'D', 9), Z, 1e-3f * Z);
        EXPECT_NEAR(along(stage, 'P', 1) + along(stage, 'P', 5) + along(stage, 'P', 9), 0.0f, 1e-4f * P);
        if (stage == 0) {
            EXPECT_GT(std::fabs(along(stage, 'P', 5)), 0.01f * P);  // the fixing holds a part of the tendon
            continue;
        }
        EXPECT_EQ(along(stage, 'D', 5), 0.0f);
        EXPECT_EQ(along(stage, 'P', 5), 0.0f);
        EXPECT_NEAR(along(stage, 'D', 1), Z, 1e-3f * Z);
        EXPECT_NEAR(along(stage, 'P', 1), 0.0f, 1e-4f * P);
    }
    const auto prestress = stage_report::accumulated_axial_forces(s.s.folder.read_lines("project/PS.JX6"),
                                                                  stage_report::kPrestressForces);
    ASSERT_EQ(prestress.size(), 3u);
    for (std::size_t g = 1; g <= 2; ++g)
        for (std::size_t e = 0; e < 4; ++e) EXPECT_NEAR(prestress[g][e], P, 1e-3 * P) << g << " " << e + 1;
}

// A straight bridge of two equal spans, its own mirror image end for end and side to side, on
// piers as lurko2 models them (a bearing pair on a column, only the middle pier held along),
// cast on scaffolding that the next stage strikes everywhere: the two bearings of a pier carry
// the same load, the end piers the same, the supports all the weight, and across they take
// nothing (the couplings of each pair balance what one bearing alone would push sideways).
TEST(Stages, ASymmetricBridgeOnBearingPairsStruckFromItsScaffolding) {
    const PierMaker make = [](const Common& c, int32_t j, int32_t a, int32_t b, int32_t) {
        return lurko2_pier(c, j, a, b, j == 5);
    };
    StagedSpans s(2, 4, {{30, {1, 5, 9}, range(1, 8)}, {60, {}, {}, {}, range(1, 9)}}, 5, true, {}, 2, make);
    s.run();
    std::vector<float> V;
    float total = 0, across = 0;
    for (int32_t k = 1; k <= s.c.MNS; ++k) {
        V.push_back(s.c.SFORCED(k, 2));
        total += s.c.SFORCED(k, 2);
        across += s.c.SFORCED(k, 7);
    }
    ASSERT_EQ(V.size(), 6u);
    for (std::size_t k = 0; k < 6; k += 2) EXPECT_NEAR(V[k], V[k + 1], 1e-3f * V[k]) << k;
    EXPECT_NEAR(V[0], V[4], 1e-3f * V[0]);
    EXPECT_NEAR(total, 2 * s.weight() * 48.0f, 1e-4f * total);
    EXPECT_LT(std::fabs(across), 1e-3f * total);
}

// One span cast at the age of 7 days on a bearing held along and one free, its tendon
// tensioned in that stage, then stages of 30, 60 and 300 days: the girder slides free, its
// axial force stays P, and it shortens by P·L/(EA)·(1 + φ) with the creep coefficient of the
// code's creep law (φ = 2.1814 over these ages, the delayed elasticity running on).
TEST(Stages, CreepShortensAGirderFreeToSlide) {
    const float P = 2000.0f;
    std::vector<std::array<float, 5>> tendon(5);
    tendon.front() = {0, 0, 0, P, 0};
    tendon.back() = {0, 0, 0, -P, 0};
    StagedSpans s(1, 4, {{7, {1, 5}, range(1, 4)}, {37}, {97}, {397}}, 9, false, tendon);
    s.c.CREEPYN = "Y";
    s.c.CREEPFAC = 1;
    s.c.EPSSH = 0;
    s.c.DG = 0;
    s.run();
    const double phi = 2.1814, elastic = P * 24.0 / (s.c.E * StagedSpans::kA);
    for (int32_t g = 1; g <= 2; ++g) {
        const double shortening = s.c.DSUMP(g, 1, 2) - s.c.DSUMP(g, 5, 2);
        EXPECT_NEAR(std::fabs(shortening), elastic * (1 + phi), 2e-3 * elastic * (1 + phi)) << g;
    }
}

// A girder free to slide (one bearing held along), cast on scaffolding with its tendon,
// struck, then creeping and shrinking for 1000 days: its dead load gives it no axial force
// (under 1 % of its prestress), and the prestress stays on it whole.
TEST(Stages, AGirderFreeToSlideCarriesNoDeadLoadAxialForce) {
    const float P = 2000.0f;
    std::vector<std::array<float, 5>> tendon(5);
    tendon.front() = {0, 0, 0, P, 0};
    tendon.back() = {0, 0, 0, -P, 0};
    StagedSpans s(1, 4, {{7, {1, 5}, range(1, 4)}, {37, {}, {}, {}, range(1, 5)}, {97}, {1000}}, 2, true, tendon);
    s.c.CREEPYN = "Y";
    s.c.CREEPFAC = 1;
    s.c.EPSSH = 3.0e-4f;
    s.run();
    ftn::close(kJX6);
    const std::vector<std::string> jx6 = s.s.folder.read_lines("project/PS.JX6");
    const auto dead = stage_report::accumulated_axial_forces(jx6, stage_report::kDeadLoadForces);
    const auto prestress = stage_report::accumulated_axial_forces(jx6, stage_report::kPrestressForces);
    ASSERT_EQ(dead.size(), 3u);
    ASSERT_EQ(prestress.size(), 3u);
    for (std::size_t g = 1; g <= 2; ++g) {
        ASSERT_EQ(dead[g].size(), 4u);
        ASSERT_EQ(prestress[g].size(), 4u);
        for (std::size_t e = 0; e < 4; ++e) {
            EXPECT_LT(std::fabs(dead[g][e]), 0.01 * P) << g << " " << e + 1;
            EXPECT_NEAR(prestress[g][e], P, 0.01 * P) << g << " " << e + 1;
        }
    }
}

// A straight tendon at a constant eccentricity e on two equal spans: the supports of the
// continuous girder make the secondary moment 1.5·P·e over the interior pier. A second
// service stage keeps the project's creep flag.
TEST(Stages, SecondaryMomentOfAStraightTendon) {
    const int32_t n = 4;
    const float P = 1000.0f, e = 0.4f;
    std::vector<std::array<float, 5>> tendon(2 * n + 1);
    tendon.front() = {0, 0, P * e, P, 0};
    tendon.back() = {0, 0, -P * e, -P, 0};
    StagedSpans s(2, n, {{30, {1, n + 1, 2 * n + 1}, range(1, 2 * n)}, {90, {}, {}}}, 0, false, tendon);
    s.c.DG = 0;
    s.run();
    EXPECT_EQ(s.c.CREEPYN, "N");
    ftn::close(kJX2);
    const std::vector<std::string> jx2 = s.s.folder.read_lines("project/PS.JX2");
    // The first girder's table of the first stage: three title records, then two per element.
    std::size_t at = 0;
    while (at < jx2.size() && jx2[at].find("主梁   1  预应力作用下各单元的次内力:") == std::string::npos) ++at;
    ASSERT_LT(at + 3 + 2 * n, jx2.size());
    std::istringstream right(jx2[at + 3 + 2 * (n - 1) + 1]);
    float shear = 0, torque = 0, moment = 0;
    right >> shear >> torque >> moment;
    EXPECT_NEAR(std::fabs(moment), 1.5f * P * e, 2e-3f * P * e);
    EXPECT_EQ(jx2[0], "");
    EXPECT_EQ(jx2[1].substr(0, 10), "@@@@@@@@  ");
}

// The secondary forces of the prestress, per girder, are its total prestress forces (the
// increments of .JX6 added up) less the primary forces of its own tendons, worked by hand: a
// tendon of force P at the depth e below the centroid gives the elements it runs through the
// moment -P·e and the axial force P, and nothing else (no torque on a curve either: the torque
// of the tendon's radial forces balances the turn of its moment). So on
// - three straight girders on two spans, the outer girders on bearings at all three piers, a
//   tendon in girder 1 and a shorter one in girder 3 (the cross beams share their secondary
//   forces among the girders);
// - two girders on a circle of 40 m, two spans, each girder with its own tendon;
// - balanced cantilevers: two girders cast from a pier fixed to them with a top tendon, then the
//   end spans on bearings with a bottom tendon from end to end, the pier staying fixed.
// The secondary forces are those of the support reactions alone: on the straight bridges the
// girders together carry, at every section, the statics of the prestress reactions (.JX5) on
// its left, and the reactions are in equilibrium among themselves.
TEST(Stages, SecondaryForcesAreTheTotalLessThePrimaryForces) {
    const PierMaker clamped_in_middle = [](const Common&, int32_t j, int32_t a, int32_t b, int32_t) {
        if (j != 5) return pier_pair(j, a, b, 1.0e9f, false);
        const std::vector<float> fixed{1.0e9f, 1.0e9f, 1.0e9f, 0, 1.0e9f, 1.0e7f};
        return Pier{j, 0.0f, 1, {{{a, a, fixed}, {b, a, std::vector<float>(6, 0.0f)}, {b, b, fixed}}}};
    };
    struct Case {
        std::string bridge;
        int32_t NG;
        float radius;
        std::vector<StageSpec> stages;
        int32_t KDECK;
        PierMaker make;
    };
    const std::vector<Case> cases{
        {"three straight girders", 3, 1.0e8f,
         {{30, {1, 5, 9}, range(1, 8), {}, {}, {}, {}, {{1, 1, 9, 3000.0f, 0.5f}, {3, 3, 7, 2000.0f, 0.3f}}}, {90}},
         1, nullptr},
        {"two curved girders", 2, 40.0f,
         {{30, {1, 5, 9}, range(1, 8), {}, {}, {}, {}, {{1, 1, 9, 2500.0f, 0.4f}, {2, 2, 9, 1500.0f, 0.3f}}}, {90}},
         1, nullptr},
        {"balanced cantilevers", 2, 1.0e8f,
         {{30, {5}, range(3, 6), {}, {}, {}, {}, {{1, 3, 7, 3000.0f, -0.6f}, {2, 3, 7, 3000.0f, -0.6f}}},
          {60, {1, 9}, {1, 2, 7, 8}, {}, {}, {}, {}, {{1, 1, 9, 2000.0f, 0.5f}, {2, 1, 9, 1200.0f, 0.5f}}},
          {90}},
         2, clamped_in_middle},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.bridge);
        StagedSpans s(2, 4, k.stages, k.KDECK, false, {}, k.NG, k.make, k.radius);
        s.run();
        const Common& c = s.c;
        for (int unit : {kJX2, kJX6}) ftn::close(unit);
        const auto total = stage_report::accumulated_forces(s.s.folder.read_lines("project/PS.JX6"),
                                                            stage_report::kPrestressForces);
        const auto blocks = stage_report::secondary_forces(s.s.folder.read_lines("project/PS.JX2"));
        ASSERT_EQ(blocks.size(), 1u);
        const stage_report::GirderForces& secondary = blocks[0];
        ASSERT_EQ(secondary.size(), static_cast<std::size_t>(c.NG + 1));
        ASSERT_EQ(total.size(), secondary.size());
        for (int32_t g = 1; g <= c.NG; ++g) {
            ASSERT_EQ(secondary[g].size(), static_cast<std::size_t>(c.M)) << g;
            std::vector<stage_report::ElementForces> expected = total[g];
            for (const StageSpec& st : k.stages)
                for (const Tendon& t : st.tendons)
                    for (int32_t e = t.from; e < t.to && t.girder == g; ++e)
                        for (int end : {0, 4}) {
                            expected[e - 1][end + 2] += t.P * t.e;
                            expected[e - 1][end + 3] -= t.P;
                        }
            double largest = 0;
            for (const auto& f : expected)
                for (double v : f) largest = std::max(largest, std::fabs(v));
            EXPECT_GT(largest, 100.0) << g;
            for (int32_t e = 1; e <= c.M; ++e)
                for (int v = 0; v < 8; ++v)
                    EXPECT_NEAR(secondary[g][e - 1][v], expected[e - 1][v], 2e-3 * largest)
                        << "girder " << g << " element " << e << " value " << v + 1;
        }
        if (k.radius < 1.0e6f) continue;
        // The reactions: each vertical force at its section, each moment about the transverse axis.
        double vertical = 0, largest = 0;
        for (int32_t r = 1; r <= c.MNS; ++r) {
            vertical += c.SFORCEP(r, 2);
            largest = std::max(largest, static_cast<double>(std::fabs(c.SFORCEP(r, 2))));
        }
        EXPECT_GT(largest, 10.0);
        EXPECT_NEAR(vertical, 0.0, 1e-3 * largest);
        for (int32_t e = 1; e <= c.M; ++e) {
            double shear = 0, moment = 0, statics_shear = 0, statics_moment = 0;
            for (int32_t g = 1; g <= c.NG; ++g) {
                shear += secondary[g][e - 1][0];
                moment += secondary[g][e - 1][2];
            }
            for (int32_t r = 1; r <= c.MNS; ++r)
                if (c.SUPSEC(r) <= e) {
                    statics_shear += c.SFORCEP(r, 2);
                    statics_moment += c.SFORCEP(r, 4) + c.SFORCEP(r, 2) * (c.SX(e) - c.SX(c.SUPSEC(r)));
                }
            EXPECT_NEAR(shear, statics_shear, 2e-3 * largest) << "element " << e;
            EXPECT_NEAR(moment, statics_moment, 2e-3 * largest * 24.0) << "element " << e;
        }
    }
}

// One girder line: a section of one node has no width, its twist stays 0.
TEST(Stages, OneGirderHasNoTwist) {
    StagedSpans s(1, 4, {{30, {1, 5}, range(1, 4)}}, 1, false, {}, 1);
    s.run();
    for (int32_t j = 1; j <= 5; ++j) EXPECT_EQ(s.c.DEFCUM(2 * j), 0.0f) << j;
    EXPECT_GT(s.c.DEFCUM(2 * 3 - 1), 0.0f);
    EXPECT_NEAR(s.reaction(1, s.c.SFORCED), s.weight() * 12.0f, 1e-3f * s.weight() * 12.0f);
}

// A support pressed by less than 10 kN may lift off, one pulled has lifted; 10 kN and an
// unloaded support give no warning.
TEST(Stages, SupportWarnings) {
    Scratch s;
    Common& c = s.c;
    c.MNS = 4;
    for (Mat* m : {&c.SFORCED, &c.SFORCEP, &c.SDISPD, &c.SDISPP}) *m = Mat{"F", 4, 7};
    const float dead[4] = {12.0f, 10.0f, -0.5f, 0.0f}, prestress[4] = {-2.01f, 0.0f, 0.0f, 0.0f};
    for (int32_t k = 1; k <= 4; ++k) {
        c.SNODE(k) = k;
        c.SFORCED(k, 2) = dead[k - 1];
        c.SFORCEP(k, 2) = prestress[k - 1];
    }
    for (auto [unit, extension] : {std::pair{kJX5, ".JX5"}, {kFR5, ".FR5"}})
        ftn::open(unit, c.project.file(extension), ftn::Status::Replace);
    write_support_results(c);
    std::vector<std::string> warnings;
    for (const std::string& line : s.log())
        if (!line.empty() && line != " ") warnings.push_back(line);
    EXPECT_EQ(warnings, (std::vector<std::string>{" 注意: 本施工阶段中第  1 个支座受到的全部压力仅有    .999000E+01 KN, 有可能发生脱空!",
                                                  " 注意: 本施工阶段中第  3 个支座受到的上拔力   -.500000E+00 KN "}));
}

// A service stage takes its live-load rows from .TR2 block by block, each block headed by the
// bearing it belongs to: a .TR2 whose headings name other bearings than the stage holds (written
// before the stage piers changed, or for a project without stages) is reported in .JX4 and the
// log, naming the first block that differs, with the service-load chain to run again, and the
// stage's table is left out. Two bearings 1 m either side of the centre of the pier at section 5.
TEST(Stages, TheLiveLoadBlocksMustNameTheStagesBearings) {
    const auto block = [](const std::string& heading) {
        std::string text = heading + "\n";
        for (int row = 1; row <= 7; ++row) text += "  row " + std::to_string(row) + "     " + std::string(15, ' ') + "1.000" +
                                                   std::string(14, ' ') + "-1.000\n";
        return text;
    };
    const std::string left = "  恒载集中力  支座   1  截面   5  偏心   -1.000  墩台   2";
    const std::string right = "  恒载集中力  支座   2  截面   5  偏心    1.000  墩台   2";
    struct Case {
        const char* name;
        std::string first, second;
        int differing;  // the first block that names another bearing; 0: none
    };
    const Case cases[] = {
        {"the stage's bearings", left, right, 0},
        {"the second bearing moved by 0.5 m", left, "  恒载集中力  支座   2  截面   5  偏心    1.500  墩台   2", 2},
        {"the first on another section", "  恒载集中力  支座   1  截面   6  偏心   -1.000  墩台   2", right, 1},
        {"a project without stages", "  恒载集中力  支座   1  节点   5", "  恒载集中力  支座   2  节点   9", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Scratch s;
        Common& c = s.c;
        c.ISTG = 2, c.KDECK = 1, c.MNS = 2, c.NSUPL = 2;
        for (Mat* m : {&c.SFORCED, &c.SFORCEP}) *m = Mat{"F", 2, 7};
        for (int32_t k2 = 1; k2 <= 2; ++k2) {
            c.SNODE(k2) = c.SUPL(k2) = 10 + k2;
            c.SUPSEC(k2) = 5, c.SUPPIER(k2) = 2;
            c.SUPECC(k2) = k2 == 1 ? -1.0f : 1.0f;
        }
        s.file(".TR2", "     3     2\n 各支座竖向反力 (KN):  最大  最小\n" + block(k.first) + block(k.second));
        ftn::open(kTR2, c.project.file(".TR2"), ftn::Status::Old);
        ftn::open(kJX4, c.project.file(".JX4"), ftn::Status::Replace);
        write_reactions(c);
        ftn::close(kJX4);
        ftn::close(kTR2);
        const std::vector<std::string> report = s.folder.read_lines("project/PS.JX4"), log = s.log();
        const auto has = [](const std::vector<std::string>& lines, const std::string& text) {
            return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
        };
        EXPECT_EQ(has(report, "个支座的竖向力"), k.differing == 0);
        if (k.differing == 0) continue;
        const std::string named = "的第   " + std::to_string(k.differing) + " 个支座块";
        for (const auto* lines : {&report, &log}) {
            EXPECT_TRUE(has(*lines, named));
            EXPECT_TRUE(has(*lines, "请重新进行使用荷载计算"));
        }
    }
}

// The deflection on the design centre line: interpolated between the girders on either side,
// else that of the girder nearest the line (on it, the only one, all on one side).
TEST(Stages, DeflectionOnTheCentreLine) {
    struct Case {
        std::vector<float> positions, deflections;
        float expected;
    };
    for (const Case& k : std::vector<Case>{{{-1, 1}, {0.02f, 0.04f}, 0.03f},
                                           {{-1, 3}, {1, 5}, 2},
                                           {{-2, 0, 2}, {1, 2, 3}, 2},
                                           {{0.5f}, {7}, 7},
                                           {{-3, -1}, {1, 5}, 5}}) {
        Common c;
        c.NG = static_cast<int32_t>(k.positions.size());
        c.KTS(2) = 1;
        c.XSC(1) = 0.5f;
        c.DEFCUM = Vec{"DEFCUM", 3 * (c.NG + 1)};
        for (int32_t g = 1; g <= c.NG; ++g) {
            c.SC0(1, g + 1) = k.positions[static_cast<std::size_t>(g - 1)] - 0.5f;
            c.DEFCUM(c.NG + 1 + g) = k.deflections[static_cast<std::size_t>(g - 1)];
        }
        EXPECT_FLOAT_EQ(centre_line_deflection(c, 2), k.expected) << k.positions.size() << " " << k.positions[0];
    }
}

// One span of 20 elements cast at the age of 7 days, then three stages of 30, 60 and 300 days:
// the dead-load deflection grows by the creep coefficient of the stress applied at 7 days,
// φ = 2.0237 (the mean moment of each element on its chord: 0.998 of it at mid-span).
TEST(Stages, CreepOfTheDeadLoadDeflection) {
    const StageSpec cast{7, {1, 21}, range(1, 20)};
    auto deflection = [&](const std::vector<StageSpec>& stages) {
        StagedSpans s(1, 20, stages, 9);
        s.c.CREEPYN = "Y";
        s.c.CREEPFAC = 1;
        s.c.EPSSH = 0;
        s.run();
        return s.c.DEFCUM(3 * 10 + 1);  // girder 1 at mid-span
    };
    const float elastic = deflection({cast});
    const float crept = deflection({cast, {37, {}, {}}, {97, {}, {}}, {397, {}, {}}});
    const float phi = 2.0237f;
    EXPECT_GT(elastic, 0.0f);
    EXPECT_NEAR(crept, elastic * (1 + 0.998f * phi), 1e-3f * elastic * (1 + phi));
}

// Shrinkage alone: the end of a girder free to slide shortens by L·EPSSH·(ratio(t) − ratio(τ)),
// from 7 to 100 days 0.33248·EPSSH·L.
TEST(Stages, ShrinkageShortensTheFreeEnd) {
    StagedSpans s(1, 4, {{7, {1, 5}, range(1, 4)}, {100, {}, {}}}, 9);
    s.c.CREEPYN = "Y";
    s.c.CREEPFAC = 1;
    s.c.EPSSH = 3.0e-4f;
    s.c.DG = 0;
    s.run();
    for (int32_t g = 1; g <= 2; ++g) {
        const float shortening = s.c.DSUMP(g, 1, 2) - s.c.DSUMP(g, 5, 2);
        EXPECT_NEAR(std::fabs(shortening), 0.33248f * s.c.EPSSH * 24.0f, 1e-3f * 0.33248f * s.c.EPSSH * 24.0f) << g;
    }
}

}  // namespace
}  // namespace jx
