// One stage of the grid driven as the stage loop drives it (FORMKK, KKTREAT, LTLD, SOLVE), the
// reactions worked out as S·u from the restraint blocks of .SUD, against closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engines/jx/test_grid.h"
#include "engines/nagi/actions.h"
#include "engines/nagi/test_curved_girder.h"
#include "runtime/fortran/io.h"

namespace jx {
namespace {

// Two girders 3 m apart, each span of n elements, every element cast in stage 1: the self
// weight reaches the nodes as lumped loads. Loads and displacements are positive downwards.
struct Spans : Grid {
    static constexpr float kI = 0.6f, kA = 2.0f, kSpan = 24.0f;
    float kv;
    int32_t n;
    Spans(int32_t spans, int32_t elements, float kv) : Grid(spans * elements, 2, spans * kSpan, 3.0f), kv(kv), n(elements) {
        sections(kI, 0.4f, kA, 1.5f, 0.02f, 0.03f, 0.2f, 0.4f);
        std::vector<Pier> piers;
        for (int32_t k = 0; k <= spans; ++k) {
            const int32_t j = 1 + k * elements;
            piers.push_back(pier_pair(j, c.NL(j, 1), c.NL(j, 2), kv, k == 0));
        }
        supports(piers);
        solve();
    }
    float weight() const { return kA * c.DG; }  // kN/m
    float reaction(int32_t section) const { return kv * w(c.NL(section, 1)); }
};

TEST(SingleStage, OneSpanOfLumpedLoadsOnSpringBearings) {
    for (int32_t n : {2, 4, 10}) {
        Spans s(1, n, 2.0e5f);
        const double L = Spans::kSpan, q = s.weight(), EI = s.c.E * Spans::kI;
        const double R = q * L / 2;
        EXPECT_NEAR(s.reaction(1), R, 1e-4 * R) << n;
        EXPECT_NEAR(s.reaction(n + 1), R, 1e-4 * R) << n;
        const double mid = 5 * q * std::pow(L, 4) / (384 * EI) * (1 - 0.8 / (n * n)) + R / s.kv;
        for (int32_t g = 1; g <= 2; ++g) EXPECT_NEAR(s.w(s.c.NL(n / 2 + 1, g)), mid, 2e-4 * mid) << n;
    }
}

TEST(SingleStage, TwoSpansOfLumpedLoadsOnStiffBearings) {
    for (int32_t n : {2, 6}) {
        Spans s(2, n, 1.0e9f);
        const double qL = s.weight() * Spans::kSpan;
        EXPECT_NEAR(s.reaction(n + 1), qL * (1.25 - 0.25 / (n * n)), 1e-3 * qL) << n;
        for (int32_t j : {1, 2 * n + 1}) EXPECT_NEAR(s.reaction(j), qL * (0.375 + 0.125 / (n * n)), 1e-3 * qL) << n;
    }
}

// A cross beam cantilevering 2.5 m beyond the last girder, both girders held fast: its tip
// deflects by PL³/3EI + PL/(G·AS), the deck strip of the section giving I and AS.
TEST(SingleStage, CantileverWithShearArea) {
    for (float SARY : {0.3f, 0.02f}) {
        Grid g(1, 2, 4.0f, 2.5f, 1.0e8f, 1);
        g.c.DG = 0;
        const float SIR = 0.01f;
        g.sections(0.5f, 0.3f, 1.0f, 1.0f, SIR, 0.02f, SARY, 0.4f);
        const std::vector<float> fixed(6, 1.0e10f);
        std::vector<Pier> piers;
        for (int32_t j : {1, 2}) piers.push_back({j, 0.0f, 1, {{{g.c.NL(j, 1), g.c.NL(j, 1), fixed}, {g.c.NL(j, 2), g.c.NL(j, 2), fixed}}}});
        g.supports(piers);
        const float P = 50.0f;
        const int32_t tip = NLR(g.c, 1);
        g.solve([&] { g.c.pp(6 * tip - 5, 1) += P; });
        const double L = 2.5, strip = 0.5 * 4.0, EI = g.c.E * SIR * strip, GAS = g.c.G * SARY * strip;
        const double expected = P * L * L * L / (3 * EI) + P * L / GAS;
        EXPECT_NEAR(g.w(tip), expected, 1e-3 * expected) << SARY;
    }
}

// A girder curved in plan through the angle α, held fast at its first section, under a tip
// load: its deflection is PR³[(α/2 − sin2α/4)/EI + (3α/2 − 2sinα + sin2α/4)/GJ].
TEST(SingleStage, CurvedCantileverAtTwentyChordElements) {
    const double R = 30, P = 100, I = 1.5, J = 0.9;
    for (double alpha : {std::numbers::pi / 2, 1.0, 0.3}) {
        Grid g(20, 2, static_cast<float>(R * alpha), 4.0f, static_cast<float>(R));
        g.c.DG = 0;
        // Cross beams without stiffness: each girder line is a cantilever of its own.
        g.sections(static_cast<float>(I), static_cast<float>(J), 2.0f, 3.0f, 0, 0, 0, 0);
        const std::vector<float> fixed(6, 1.0e10f);
        g.supports({{1, 0.0f, 1, {{{1, 1, fixed}, {2, 2, fixed}}}}});
        const int32_t tip = g.c.NL(21, 1);
        g.solve([&] { g.c.pp(6 * tip - 5, 1) += static_cast<float>(P); });
        const double EI = g.c.E * I, GJ = g.c.G * J, s = std::sin(alpha), s2 = std::sin(2 * alpha);
        const double delta = P * R * R * R * ((alpha / 2 - s2 / 4) / EI + (1.5 * alpha - 2 * s + s2 / 4) / GJ);
        EXPECT_NEAR(g.w(tip), delta, 0.01 * delta) << alpha;
    }
}

// A tendon and the girder it stresses hold each other in equilibrium: a girder curved in plan
// either way (the web inclined, the principal axes turned), standing on one support at its
// middle, under the actions of its tendon as nagi files them and the grid takes them, presses
// the support with no force and no moment.
TEST(SingleStage, CurvedGirderOnOneSupportTakesNothingThereFromItsTendon) {
    const int32_t M = 32;
    const float length = 40;
    for (float R : {40.0f, -60.0f}) {
        Grid g(M, 1, length, 4.0f, R);
        g.c.DG = 0;
        g.sections(1.5f, 0.9f, 2.0f, 3.0f, 0, 0, 0, 0);
        const int32_t middle = g.c.NL(M / 2 + 1, 1);
        const float spring = 1.0e8f;
        g.supports({{M / 2 + 1, 0.0f, 1, {{{middle, middle, std::vector<float>(6, spring)}}}}});
        nagi::testing::CurvedGirder curved(M, length, R, 0.0f);  // on the grid's nodes
        g.solve([&] {
            nagi::Friction f;
            Vec TACT{"TACT", 5 * 251};
            nagi::ACTION(1, curved.girder, curved.loss, {curved.tendon}, {1}, f, TACT);
            ftn::open(kNAG, g.c.project.file(".NAG"), ftn::Status::Replace);
            ftn::write(kNAG, "(/,'#########  施工阶段',1I6,'  #####################','#######################')", 1);
            nagi::WACT(kNAG, 1, M, TACT);
            ftn::close(kNAG);
            NAGI(g.c, 1);
        });
        SOLVE(g.c.NEQ, g.c.IAD, g.c.KK, g.c.pp.section(1, g.c.NEQ, 2));
        // The tendon shortened the girder; at the support the single-precision solution leaves
        // some 1e-4 of the jacking force (and of it times the length).
        EXPECT_GT(std::fabs(g.c.pp(6 * g.c.NL(M + 1, 1) - 1, 2)), 1e-4f) << R;
        for (int32_t d = 1; d <= 6; ++d) {
            const bool force = d == 1 || d >= 5;
            EXPECT_NEAR(spring * g.c.pp(6 * middle - 6 + d, 2), 0.0f, force ? 0.5f : 10.0f) << R << " dof " << d;
        }
    }
}

// The loads of the sunshine modes on girders curved in plan through 1 rad: the end moments of
// every element, about the normal of its chord, are equal and opposite, so the moments of all
// nodes (about the tangent and the transverse axis of each node, turned into plan) sum to
// nothing.
TEST(SingleStage, SunshineModesInEquilibriumOnACurvedGirder) {
    const float R = 30;
    Grid g(20, 2, R, 4.0f, R);
    g.c.DG = 0;
    g.c.KGUALAN = 1;
    g.c.RU(1, 1) = 100, g.c.RU(1, 2) = -50;
    g.sections(1.5f, 0.9f, 2.0f, 3.0f, 0, 0, 0, 0);
    g.supports({});
    g.c.PSUN = Mat{"PSUN", g.c.NEQ, 2};
    FORMKK(g.c, 1);
    for (int32_t m = 1; m <= 2; ++m) {
        double x = 0, y = 0, largest = 0;
        for (int32_t j = 1; j <= g.c.M + 1; ++j) {
            const double theta = (j - 1.0) / g.c.M;  // tangent (cos, sin), transverse axis 90° on
            for (int32_t k = 1; k <= 2; ++k) {
                const int32_t n = g.c.NL(j, k);
                const double about_tangent = g.c.PSUN(6 * n - 4, m), about_transverse = g.c.PSUN(6 * n - 3, m);
                x += about_tangent * std::cos(theta) - about_transverse * std::sin(theta);
                y += about_tangent * std::sin(theta) + about_transverse * std::cos(theta);
                largest = std::max(largest, std::fabs(about_transverse));
            }
        }
        EXPECT_GT(largest, 0.0) << m;
        EXPECT_NEAR(x, 0.0, 1e-3 * largest) << m;
        EXPECT_NEAR(y, 0.0, 1e-3 * largest) << m;
    }
}

}  // namespace
}  // namespace jx

namespace jx {
namespace {

// Two elements, two girders with a deck node between them on every section, one support
// under girder 1 at section 1.
struct Assembly : Grid {
    Assembly() : Grid(2, 2, 20.0f, 2.0f, 1.0e8f) {
        // A middle node on every section between the girders: renumber three nodes a section.
        int32_t n = 0;
        for (int32_t j = 1; j <= 3; ++j) {
            c.NTN(j) = 3;
            for (float y : {0.0f, 1.0f, 2.0f}) {
                ++n;
                c.X(n) = 10.0f * static_cast<float>(j - 1), c.Y(n) = y, c.R(n) = 1.0e8f, c.XSS(n) = y - 1;
            }
            c.NL(j, 1) = n - 2, c.NL(j, 2) = n;
        }
        c.NNODE = n, c.NEQ = 6 * n;
        c.pp = Mat{"pp", c.NEQ, 2};
        c.DG = 0;
        c.YCC(1) = 0.8f, c.YSC(1) = 0.9f;
        sections(0.5f, 0.3f, 1.0f, 1.0f, 0.01f, 0.02f, 0.3f, 0.4f);
        c.MNS = 1, c.SUPSEC(1) = 1, c.SNODE(1) = 1;
        ADAD(c);
        c.WORK.fill(0);
    }
    void stage(std::initializer_list<int32_t> installed) {
        c.WORK.fill(0);
        for (int32_t e : installed) c.WORK(e) = e;
        c.pp.fill(0);
        FORMKK(c, 1);
    }
    float diagonal(int32_t node, int32_t dof) const { return c.KK(c.IAD(6 * node - 6 + dof)); }
};

TEST(StageAssembly, CrossBeamsFollowTheInstalledElements) {
    Assembly a;
    a.stage({1});
    // Section 1 (its element installed) and section 2 (the free end of a cantilever, half of a
    // strip twice as wide) give their middle node the same stiffness; section 3 none.
    EXPECT_FLOAT_EQ(a.diagonal(5, 1), a.diagonal(2, 1));
    EXPECT_GT(a.diagonal(2, 1), 0.0f);
    for (int32_t dof = 1; dof <= 6; ++dof) EXPECT_EQ(a.diagonal(8, dof), 0.0f) << dof;
    a.stage({1, 2});
    EXPECT_FLOAT_EQ(a.diagonal(5, 1), 2 * a.diagonal(2, 1));
    EXPECT_FLOAT_EQ(a.diagonal(8, 1), a.diagonal(2, 1));
}

TEST(StageAssembly, ScaffoldSpringsUnderGirderNodesUntilRemoved) {
    Assembly a;
    a.stage({1});
    std::vector<float> plain;
    for (int32_t n = 1; n <= a.c.NNODE; ++n)
        for (int32_t dof = 1; dof <= 6; ++dof) plain.push_back(a.diagonal(n, dof));
    a.c.KSCAFFOLD = 1;
    a.c.SECREM(2) = 0;
    a.stage({1});
    for (int32_t n = 1; n <= a.c.NNODE; ++n)
        for (int32_t dof = 1; dof <= 6; ++dof) {
            // Girder nodes of sections 1 and 2 but the support node 1; section 3 has no element.
            const bool spring = (n == 3 || n == 4 || n == 6) && (dof == 1 || dof == 5 || dof == 6);
            const float before = plain[6 * (n - 1) + dof - 1];
            EXPECT_NEAR(a.diagonal(n, dof) - before, spring ? 100000.0f : 0.0f, 1e-6f * before) << n << "," << dof;
        }
    a.c.SECREM(2) = 2;  // the scaffolding of section 2 is gone
    a.stage({1});
    EXPECT_FLOAT_EQ(a.diagonal(4, 1), plain[6 * 3]);
}

TEST(StageAssembly, HorizontalLoadsAboutTheShearCentreAndTheCentroid) {
    Assembly a;
    a.c.NHLOAD = 2;
    a.c.HLOAD = Mat{"HLOAD", 2, 5};
    const float rows[2][5] = {{2, 1, 0.9f, 10, 20}, {3, 2, 0.8f, 5, 7}};
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 5; ++k) a.c.HLOAD(i, k) = rows[i - 1][k - 1];
    a.stage({1, 2});
    // Node 4 at the shear centre: no torque; node 9 at the centroid: no moment.
    EXPECT_EQ((std::vector<float>{a.c.pp(19, 1), a.c.pp(20, 1), a.c.pp(21, 1), a.c.pp(22, 1), a.c.pp(23, 1), a.c.pp(24, 1)}),
              (std::vector<float>{0, 0, (0.9f - 0.8f) * 20, 0, 20, 10}));
    EXPECT_FLOAT_EQ(a.c.pp(6 * 9 - 4, 1), -(0.8f - 0.9f) * 5);
    EXPECT_EQ(a.c.pp(6 * 9 - 3, 1), 0.0f);
}

}  // namespace
}  // namespace jx
