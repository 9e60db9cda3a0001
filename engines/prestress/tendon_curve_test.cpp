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

}  // namespace
}  // namespace prestress
