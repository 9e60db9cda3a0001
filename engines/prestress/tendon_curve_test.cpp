// The turn of a tendon's curve: every change of direction counted.
#include "engines/prestress/tendon_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace prestress {
namespace {

TEST(TendonCurve, TurnCountsEveryChangeOfDirection) {
    // A spline that dips and rises again (an S between its ends): its slope changes sign of
    // change where the curvature does, so the turn between two points takes the way back too.
    TendonCurve s;
    ASSERT_TRUE(s.lay_spline({0, 10, 20, 30}, {0, 1, -1, 0}));
    double by_steps = 0;
    for (int i = 0; i < 3000; ++i) {
        const float z0 = i * 0.01f, z1 = (i + 1) * 0.01f;
        by_steps += std::fabs(std::atan(s.slope(z1)) - std::atan(s.slope(z0)));
    }
    EXPECT_NEAR(s.turn(0, 30), by_steps, 1e-4);
    EXPECT_GT(s.turn(0, 30), std::fabs(std::atan(s.slope(30)) - std::atan(s.slope(0))) + 0.1);
    // A polyline with a sharp turning point (radius 0) turns there, in the element that ends there.
    TendonCurve p;
    ASSERT_TRUE(p.lay_polyline({0, 10, 20}, {0, 1, 0}, {0, 0, 0}));
    EXPECT_NEAR(p.turn(8, 10), 2 * std::atan(0.1), 1e-6);
    EXPECT_EQ(p.turn(10, 12), 0);
    // Points that do not advance along the girder lay no curve.
    EXPECT_FALSE(p.lay_spline({0, 10, 10}, {0, 1, 0}));
    EXPECT_TRUE(p.empty());
}

// Legs of 10 m at slopes +0.1 and -0.1 turn the tendon by 2 atan 0.1 = 0.1993 rad; an arc of
// radius R touches them at R tan(0.1993 / 2) = 0.1 R from the turning point. Up to R = 100 m the
// arc fits on the legs and the tendon keeps its legs' slopes at its ends and their whole turn;
// beyond, the arc would begin before the tendon does: it cannot be laid.
TEST(TendonCurve, ArcsThatDoNotFitOnTheirLegsAreRefused) {
    const float turn = 2 * std::atan(0.1f);
    struct Case {
        float R;
        bool laid;
    };
    for (const Case& c : {Case{50, true}, Case{100, true}, Case{102, false}, Case{500, false}}) {
        SCOPED_TRACE(c.R);
        TendonCurve p;
        EXPECT_EQ(p.lay_polyline({0, 10, 20}, {0, 1, 0}, {0, c.R, 0}), c.laid);
        EXPECT_EQ(p.arcs_overlap(), !c.laid);
        EXPECT_EQ(p.empty(), !c.laid);
        if (!c.laid) continue;
        EXPECT_NEAR(p.turn(0, 20), turn, 1e-5);
        EXPECT_NEAR(p.slope(0), 0.1f, 1e-5);
        EXPECT_NEAR(p.slope(20), -0.1f, 1e-5);
    }
    // Two arcs on one leg of 10 m: tangent lengths 6 and 6 overlap; 4 and 4 fit.
    TendonCurve q;
    EXPECT_FALSE(q.lay_polyline({0, 10, 20, 30}, {0, 1, 0, 1}, {0, 60, 60, 0}));
    EXPECT_TRUE(q.arcs_overlap());
    EXPECT_TRUE(q.lay_polyline({0, 10, 20, 30}, {0, 1, 0, 1}, {0, 40, 40, 0}));
    EXPECT_NEAR(q.turn(0, 30), 2 * turn, 1e-5);
}

}  // namespace
}  // namespace prestress
