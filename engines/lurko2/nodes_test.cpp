// The grillage nodes: supports placed across their cross beams, the node numbering, the design
// centre line and the node coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/lurko2/test_support.h"

namespace lurko2 {
namespace {

// Three girder lines at -2, 0 and 2 m on every section of a straight two-element girder.
struct Grid {
    Scratch s;
    Grid() {
        Common& c = s.c;
        c.M = 2, c.NG = 3, c.NTS = 1;
        c.XCC(1) = 0;
        for (int i = 1; i <= 3; ++i) c.KTS(i) = 1, c.RR0(i) = 999970;
        std::string pda;
        for (int i = 1; i <= 3; ++i) pda += " THETA--主座标轴\n 0.0\n (UUG7(I),I=1,NG)\n -2.0  0.0  2.0\n";
        s.file(".PDA", pda);
    }
    void support(int32_t section, float eccentricity) {
        const int32_t k = ++s.c.MNS;
        s.c.SUPSEC(k) = section, s.c.SUPECC(k) = eccentricity;
        s.c.SUP_at.emplace_back();  // a support of no file
    }
    void number() {
        FORPPSUP(s.c);
        number_nodes(s.c);
    }
};

std::vector<int32_t> column(const ftn::Array<int32_t, 2>& NL, int32_t j, int32_t rows) {
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= rows; ++i) v.push_back(NL(i, j));
    return v;
}

TEST(GrillageNodes, NumberingWithASupportBetweenGirderLines) {
    Grid g;
    g.support(2, -1.0f);    // between girder lines 1 and 2
    g.support(2, 2.005f);   // on girder line 3
    g.number();
    const Common& c = g.s.c;
    EXPECT_EQ((std::vector<int32_t>{c.NTN(1), c.NTN(2), c.NTN(3)}), (std::vector<int32_t>{3, 4, 3}));
    EXPECT_EQ(column(c.NL, 1, 3), (std::vector<int32_t>{1, 4, 8}));
    EXPECT_EQ(column(c.NL, 2, 3), (std::vector<int32_t>{2, 6, 9}));
    EXPECT_EQ(column(c.NL, 3, 3), (std::vector<int32_t>{3, 7, 10}));
    EXPECT_EQ(c.NL(3, 3), 10);  // NNODE
    EXPECT_EQ(c.SNODE(1), 5);
    EXPECT_EQ(c.SNODE(2), 7);
    EXPECT_FLOAT_EQ(c.SUPDST(1), 1.0f);
}

TEST(GrillageNodes, SupportPlacing) {
    Grid g;
    g.support(1, 0.5f);     // between lines 2 and 3 ...
    g.support(1, 1.5f);     // ... a second one takes the next number
    g.support(3, 0.25f);    // 25 cm from line 2: a node of its own
    g.support(3, -0.15f);   // 15 cm from line 2: a node of its own too
    g.support(3, -9.0f);    // beyond the outer girder line: on it
    g.number();
    const Common& c = g.s.c;
    EXPECT_EQ(c.SNODE(1), 3);
    EXPECT_EQ(c.SNODE(2), 4);
    EXPECT_EQ(c.SUPGL(3), 2);
    EXPECT_EQ(c.SUPGR(3), 3);
    EXPECT_EQ(c.SUPGL(4), 1);
    EXPECT_EQ(c.SUPGR(4), 2);
    EXPECT_FLOAT_EQ(c.SUPDST(4), 1.85f);
    EXPECT_EQ(c.SUPGL(5), 1);
    EXPECT_EQ(c.SNODE(5), c.NL(3, 1));
    EXPECT_EQ(c.NTN(1), 5);

    // The support node lies on the chord between its girder-line nodes; its radius is measured
    // like theirs.
    XYXYXY(g.s.c);
    const int32_t n = c.SNODE(1);
    EXPECT_NEAR(c.Y(n), 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(c.XSS(n), 0.5f);
    EXPECT_FLOAT_EQ(c.R(n), 999970 - 0.5f);
    EXPECT_NEAR(c.X(c.NL(3, 1)), 20, 1e-3);
    EXPECT_NEAR(c.Y(c.NL(3, 1)), -2, 1e-3);
}

// Supports near one girder line on one section: each has a node of its own, however near the
// line, unless it is within 0.05 mm of it; those between the same two lines are numbered in
// order across the beam, whatever the order of the support table.
TEST(GrillageNodes, SupportsNearALineHaveNodesOfTheirOwnInOrderAcrossTheBeam) {
    Grid g;
    g.support(2, 0.15f);      // 15 cm from line 2
    g.support(2, -0.1f);      // 10 cm from it on the other side
    g.support(3, 0.15f);      // on the next section, 15 cm from line 2 ...
    g.support(3, -0.005f);    // ... 5 mm from it on the other side ...
    g.support(3, 0.008f);     // ... 8 mm from it, before the one at 15 cm ...
    g.support(3, 0.00003f);   // ... and 0.03 mm from it: on the line
    g.number();
    const Common& c = g.s.c;
    const auto place = [&](int32_t k) { return std::make_pair(c.SUPGL(k), c.SUPGR(k)); };
    EXPECT_EQ(place(1), std::make_pair(2, 3));
    EXPECT_FLOAT_EQ(c.SUPDST(1), 0.15f);
    EXPECT_EQ(place(2), std::make_pair(1, 2));
    EXPECT_FLOAT_EQ(c.SUPDST(2), 1.9f);
    EXPECT_EQ(place(3), std::make_pair(2, 3));
    EXPECT_EQ(place(4), std::make_pair(1, 2));
    EXPECT_EQ(place(5), std::make_pair(2, 3));
    EXPECT_FLOAT_EQ(c.SUPDST(5), 0.008f);
    EXPECT_EQ(place(6), std::make_pair(2, 2));
    EXPECT_EQ(c.SNODE(2), c.NL(2, 2) - 1);
    EXPECT_EQ(c.SNODE(1), c.NL(2, 2) + 1);
    EXPECT_EQ(c.SNODE(4), c.NL(3, 2) - 1);
    EXPECT_EQ(c.SNODE(6), c.NL(3, 2));
    EXPECT_EQ(c.SNODE(5), c.NL(3, 2) + 1);
    EXPECT_EQ(c.SNODE(3), c.NL(3, 2) + 2);
}

TEST(GrillageNodes, DesignCentreLine) {
    const float pi = 3.14159265f;
    float X2 = 0, Y2 = 0, A2 = 0;
    X0Y0(0, 0, 100, 100, 100 * pi / 2, 0, X2, Y2, A2);
    EXPECT_NEAR(A2, pi / 2, 1e-6);
    EXPECT_NEAR(X2, 100, 1e-3);
    EXPECT_NEAR(Y2, 100, 1e-3);
    // A reverse curve is taken as straight: the mean radius would be zero.
    X0Y0(0, 0, 100, -100, 10, 0, X2, Y2, A2);
    EXPECT_NEAR(X2, 10, 1e-4);
    EXPECT_NEAR(Y2, 0, 1e-3);
    EXPECT_TRUE(std::isfinite(A2));
    float XJ = 0, YJ = 0;
    XJYJ(3, 4, 0, 1.5f, XJ, YJ);
    EXPECT_FLOAT_EQ(XJ, 3);
    EXPECT_FLOAT_EQ(YJ, 5.5f);
}

}  // namespace
}  // namespace lurko2
