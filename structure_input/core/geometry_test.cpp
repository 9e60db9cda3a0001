#include "structure_input/core/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "structure_input/core/test_support.h"

namespace qorvi {
namespace {

const std::string kTitle = "箱型截面 | ";
const std::string kNoIntersection = kTitle + " 求两直线交点坐标出错！";

TEST(Geometry, IntersectLines) {
    test::MessageCapture messages;
    double x = -1, y = -1;
    ASSERT_TRUE(intersect_lines(0, 0, 1, 0, 2, 2, 0, x, y));
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 1);
    ASSERT_TRUE(intersect_lines(0, 1, 2, 5, 0, 5, 7, x, y));  // B vertical at x = 5
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 11);
    ASSERT_TRUE(intersect_lines(0, 0, 1000, 5, 0, 5, 7, x, y));  // |k1| = 1000 still counts as a slope
    EXPECT_DOUBLE_EQ(y, 5000);
    EXPECT_TRUE(messages.take().empty());

    x = y = 42;
    EXPECT_FALSE(intersect_lines(0, 0, 1000.5, 5, 0, 5, 7, x, y));  // both vertical
    EXPECT_FALSE(intersect_lines(0, 0, 1, 0, 2, 2, 4, x, y));        // parallel
    EXPECT_EQ(x, 42);
    EXPECT_EQ(y, 42);
    EXPECT_EQ(messages.take(), (std::vector<std::string>{kNoIntersection, kNoIntersection}));
}

TEST(Geometry, IntersectLinesCoefTakesYFromTheFlatterLine) {
    test::MessageCapture messages;
    // Lines whose two ordinates at the crossing differ in the last bits, so that the result
    // shows which line it was taken from: line 1 when |k1| < 1, else line 2.
    struct Case {
        double x1, y1, k1, x2, y2, k2;
    };
    const Case cases[] = {{-3.66, 3.47, 0.5, 2.64, -2.45, -0.03}, {-0.51, 1.52, -0.5, 2.89, -4.06, -2.83},
                          {-0.78, -4.71, 1.0, -2.78, -0.62, -0.03}, {-2.67, -2.69, 2.0, -2.81, -0.4, -1.26}};
    for (const Case& c : cases) {
        double x = 0, y = 0;
        ASSERT_TRUE(intersect_lines_coef(c.x1, c.y1, c.k1, c.x2, c.y2, c.k2, x, y));
        const double b1 = c.y1 - c.k1 * c.x1, b2 = c.y2 - c.k2 * c.x2;
        EXPECT_EQ(x, (b1 - b2) / (c.k2 - c.k1));
        const double on_line1 = b1 + c.k1 * x, on_line2 = b2 + c.k2 * x;
        ASSERT_NE(on_line1, on_line2);
        EXPECT_EQ(y, std::abs(c.k1) < 1 ? on_line1 : on_line2) << c.k1;
    }
    double x = 42, y = 42;
    EXPECT_FALSE(intersect_lines_coef(0, 0, 1, 0, 3, 1.00005, x, y));
    EXPECT_EQ(x, 42);
    EXPECT_EQ(y, 42);
    EXPECT_EQ(messages.take(), (std::vector<std::string>{kNoIntersection}));
}

TEST(Geometry, PointsOnALine) {
    test::MessageCapture messages;
    double x = 42;
    ASSERT_TRUE(x_at_y_on_segment(1, 0, 0, 4, 2, x));
    EXPECT_DOUBLE_EQ(x, 2);
    ASSERT_TRUE(x_at_y_on_segment(9, 3, 0, 3, 2, x));  // vertical: xa for any y
    EXPECT_DOUBLE_EQ(x, 3);
    x = 42;
    EXPECT_FALSE(x_at_y_on_segment(1, 0, 1, 4, 1, x));  // horizontal, even at its own height
    EXPECT_EQ(x, 42);

    double y = 42;
    ASSERT_TRUE(y_at_x_on_segment(2, 0, 0, 4, 2, y));
    EXPECT_DOUBLE_EQ(y, 1);
    ASSERT_TRUE(y_at_x_on_segment(8, 0, 0, 4, 2, y));  // beyond the points
    EXPECT_DOUBLE_EQ(y, 4);
    ASSERT_TRUE(y_at_x_on_segment(3.000001, 3, 5, 3, 9, y));  // vertical line, x on it
    EXPECT_DOUBLE_EQ(y, 5);
    y = 42;
    EXPECT_FALSE(y_at_x_on_segment(4, 3, 5, 3, 9, y));
    EXPECT_EQ(y, 42);
    EXPECT_EQ(messages.take(), (std::vector<std::string>{kTitle + " 两水平线不可能有交点！",
                                                        kTitle + " 两垂直线不可能有交点！"}));
}

TEST(Geometry, ArcThroughAChordAndItsCrest) {
    double R = 0, x0 = 9, y0 = 0, a1 = 0, a2 = 0;
    ASSERT_TRUE(arc_from_chord(4, 0, 2, R, x0, y0, a1, a2));
    EXPECT_DOUBLE_EQ(R, 5);
    EXPECT_EQ(x0, 0);
    EXPECT_DOUBLE_EQ(y0, -3);
    EXPECT_NEAR(a1, 2.49809, 5e-6);
    EXPECT_NEAR(a2, 6.92668, 5e-6);
    double y = 0;
    ASSERT_TRUE(y_on_circle(R, x0, y0, 3, y));
    EXPECT_DOUBLE_EQ(y, 1);
    EXPECT_FALSE(arc_from_chord(4, 1, 1, R, x0, y0, a1, a2));  // no crest
    EXPECT_FALSE(y_on_circle(5, 0, -3, 6, y));                 // beyond the circle
    EXPECT_DOUBLE_EQ(R, 5);
    EXPECT_DOUBLE_EQ(y, 1);
}

TEST(Geometry, DistanceAndCountDifferent) {
    EXPECT_DOUBLE_EQ(distance_2d(0.0, 0.0, 3.0, 4.0), 5);
    EXPECT_DOUBLE_EQ(distance_2d<int16_t>(1, 1, 4, 5), 5);
    RealArray a, b;
    a.redim(1, 3);
    b.redim(1, 3);
    a(1) = 1, a(2) = 2, a(3) = 3;
    b(1) = 1.0005, b(2) = 2.002, b(3) = 3;
    data().LoopIJ(1) = 7;
    EXPECT_EQ(count_different(3, a, b), 1);
    EXPECT_EQ(count_different(0, a, b), 0);
    EXPECT_EQ(data().LoopIJ(1), 7);  // the caller's loop counter stays
}

}  // namespace
}  // namespace qorvi
