// The plan geometry of the girder lines: the chords of a girder line and the tangents at its
// nodes, on circles, spirals and reverse curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/prestress/prestress.h"

namespace prestress {
namespace {

// A design centre line laid out element by element as X0Y0 lays it out, with girder lines at
// offsets left and right of it: every girder element's chord leaves the tangent of its first
// node and meets the tangent of its second by the same angle, half_turn of its chord and its
// end radii. The grid turns its elements by that angle at both ends, so the two elements at a
// node meet in one node frame; half the chord over each node's own radius, on a spiral, turns
// them apart.
TEST(PlanGeometry, GirderChordsMeetTheTangentsByHalfTheTurn) {
    const struct Case {
        const char* name;
        std::vector<float> radii;  // at the nodes of the design line
    } cases[] = {
        {"circle", {120, 120, 120, 120, 120}},
        {"spiral into a circle", {999970, 600, 300, 200, 150, 120, 120}},
        {"curve to the right", {-300, -200, -150, -150}},
        {"reverse curve", {300, 300, -300, -300}},
        {"straight", {999970, 999970, 999970}},
    };
    const float L = 4.0f;
    for (const Case& k : cases) {
        for (float D : {-6.0f, 0.0f, 5.5f}) {
            SCOPED_TRACE(std::string(k.name) + ", offset " + std::to_string(D));
            float X = 0, Y = 0, A = 0;
            for (std::size_t i = 0; i + 1 < k.radii.size(); ++i) {
                float X2 = 0, Y2 = 0, A2 = 0;
                X0Y0(X, Y, k.radii[i], k.radii[i + 1], L, A, X2, Y2, A2);
                float xa = 0, ya = 0, xb = 0, yb = 0;
                XJYJ(X, Y, A, D, xa, ya);
                XJYJ(X2, Y2, A2, D, xb, yb);
                const double chord = std::hypot(xb - xa, yb - ya), bearing = std::atan2(yb - ya, xb - xa);
                const float turn = half_turn(static_cast<float>(chord), k.radii[i] - D, k.radii[i + 1] - D);
                EXPECT_NEAR(bearing - A, turn, 2e-5) << "element " << i + 1;
                EXPECT_NEAR(A2 - bearing, turn, 2e-5) << "element " << i + 1;
                X = X2, Y = Y2, A = A2;
            }
        }
    }
}

}  // namespace
}  // namespace prestress

namespace prestress {
namespace {

// An element lies on the arc of its end radii only when the arc can hold its length: a chord of
// at most the diameter, 2R. A mean radius of zero holds nothing; a reverse curve is straight.
TEST(PlanGeometry, AnArcHoldsAnElementUpToItsDiameter) {
    struct Case {
        float L, R1, R2;
        bool holds;
    };
    for (const Case& c : {Case{10, 5, 5, true}, Case{10, 4, 6, true}, Case{10, 4.9f, 4.9f, false}, Case{10, 0, 0, false},
                          Case{10, -5, -5, true}, Case{10, -4, -4, false}, Case{10, 3, -3, true}, Case{10, 1.0e8f, 1.0e8f, true}}) {
        SCOPED_TRACE(std::to_string(c.R1) + " " + std::to_string(c.R2));
        EXPECT_EQ(arc_holds(c.L, c.R1, c.R2), c.holds);
        if (c.holds) {
            EXPECT_LE(std::fabs(half_turn(c.L, c.R1, c.R2)), 0.5f * 3.14159266f);
        }
    }
}

}  // namespace
}  // namespace prestress
