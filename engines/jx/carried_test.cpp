// A support node carried across a short cross-beam piece: the grid solved in the unknowns
// u_S = A u_M + δ_S gives what the plain grid gives where the plain grid is well conditioned,
// and stays finite and continuous as the support comes within a millimetre of the girder line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engines/jx/test_grid.h"

namespace jx {
namespace {

// Two girder lines 2 m apart, two elements of 4 m, three nodes on every cross beam: girder line
// 1, a node between the lines and girder line 2. On section 1 the node between the lines, d
// from line 1, is a bearing (without `own_node`, line 1's node is, and the node between stands
// in the middle), the other bearing under line 2; section 3 stands on both lines. Loads: 100 kN down
// at girder 1's middle node, and at the bearing 50 kN down, 10 kN along and 20 kN across.
struct BeamWithBearing : Grid {
    static constexpr float kSpring[6] = {1.0e6f, 1.0e5f, 0, 0, 1.0e6f, 1.0e6f};
    int32_t bearing = 0;
    BeamWithBearing(float d, float shorter, bool own_node = true) : Grid(2, 2, 8.0f, 2.0f, 1.0e8f, 1) {
        c.DG = 0;
        for (int32_t j = 1; j <= 3; ++j) {
            const int32_t a = 3 * j - 2, b = 3 * j - 1, t = 3 * j;
            // Node t takes line 2's place, node b goes between the lines.
            const float offset = j > 1 || !own_node ? 1.0f : d;
            c.X(t) = c.X(b), c.Y(t) = c.Y(b), c.R(t) = c.R(b), c.XSS(t) = c.XSS(b);
            c.X(b) = c.X(a) + (c.X(t) - c.X(a)) * offset / 2, c.Y(b) = c.Y(a) + (c.Y(t) - c.Y(a)) * offset / 2;
            c.XSS(b) = offset, c.R(b) = c.RR0(j) - offset;
            c.NL(j, 2) = t;
        }
        sections(0.5f, 0.3f, 1.0f, 1.0f, 0.05f, 0.05f, 0.3f, 0.4f);
        bearing = own_node ? 2 : 1;
        const std::vector<float> spring(std::begin(kSpring), std::end(kSpring));
        supports({{1, 0.0f, 1, {{{bearing, bearing, spring}, {3, 3, spring}}}},
                  {3, 0.0f, 1, {{{7, 7, spring}, {9, 9, spring}}}}},
                 shorter);
        solve([&] {
            c.pp(6 * c.NL(2, 1) - 5, 1) += 100;
            c.pp(6 * bearing - 5, 1) += 50;
            c.pp(6 * bearing - 1, 1) += 10;
            c.pp(6 * bearing, 1) += 20;
        });
    }
    // The forces of the springs of bearing node n: vertical, longitudinal and transverse.
    std::vector<double> reactions(int32_t n) const {
        return {kSpring[0] * c.pp(6 * n - 5, 1), kSpring[4] * c.pp(6 * n - 1, 1), kSpring[5] * c.pp(6 * n, 1)};
    }
    std::vector<double> all_reactions() const {
        std::vector<double> r;
        for (int32_t n : {bearing, 3, 7, 9})
            for (double f : reactions(n)) r.push_back(f);
        return r;
    }
};

// The loads are held: the reactions sum to them (a check that the carried loads and the
// made-up displacements are the physical ones).
void expect_balance(const std::vector<double>& r) {
    double V = 0, L = 0, T = 0;
    for (std::size_t k = 0; k < r.size(); k += 3) V += r[k], L += r[k + 1], T += r[k + 2];
    EXPECT_NEAR(V, 150, 1e-3);
    EXPECT_NEAR(L, 10, 1e-3);
    EXPECT_NEAR(T, 20, 1e-3);
}

TEST(CarriedNodes, SameAsThePlainGridWhereThatIsWellConditioned) {
    const BeamWithBearing plain(0.5f, 0), carried(0.5f, 1.0f);
    ASSERT_TRUE(plain.c.carried.empty());
    ASSERT_EQ(carried.c.carried.size(), 1u);
    EXPECT_EQ(carried.c.carried[0].node, 2);
    EXPECT_EQ(carried.c.carried[0].master, 1);
    double largest = 0;
    for (int32_t i = 1; i <= plain.c.NEQ; ++i) largest = std::max(largest, double{std::fabs(plain.c.pp(i, 1))});
    for (int32_t i = 1; i <= plain.c.NEQ; ++i) EXPECT_NEAR(carried.c.pp(i, 1), plain.c.pp(i, 1), 1e-6 * largest) << i;
    const std::vector<double> a = plain.all_reactions(), b = carried.all_reactions();
    expect_balance(a);
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(b[k], a[k], 1e-5 * 150) << k;
}

// Within the last millimetres of the line every millimetre moves each reaction by what the
// millimetre before did (the piece's flexibility fades as d³ and its lever as d), and the last
// one leads on to the bearing on the line's node; a node the coordinates put on the line is
// held rigidly there, as the line's node holds its bearing.
TEST(CarriedNodes, ContinuousAsTheBearingComesOntoTheLine) {
    std::vector<std::vector<double>> r;
    for (float d : {0.004f, 0.003f, 0.002f, 0.001f}) {
        const BeamWithBearing g(d, kShortPiece);
        ASSERT_EQ(g.c.carried.size(), 1u) << d;
        r.push_back(g.all_reactions());
        expect_balance(r.back());
    }
    const BeamWithBearing on_line(0, kShortPiece, false);
    r.push_back(on_line.all_reactions());
    for (std::size_t i = 1; i + 1 < r.size(); ++i)
        for (std::size_t k = 0; k < r[i].size(); ++k) {
            const double step = r[i][k] - r[i - 1][k], next = r[i + 1][k] - r[i][k];
            EXPECT_TRUE(std::isfinite(r[i][k]));
            EXPECT_NEAR(next, step, 1e-4 * 150) << i << " " << k;
        }

    const BeamWithBearing coincident(0, kShortPiece);
    ASSERT_EQ(coincident.c.carried.size(), 1u);
    EXPECT_TRUE(coincident.c.carried[0].rigid);
    const std::vector<double> held = coincident.all_reactions();
    for (std::size_t k = 0; k < held.size(); ++k) EXPECT_NEAR(held[k], r.back()[k], 1e-5 * 150) << k;
}

}  // namespace
}  // namespace jx
