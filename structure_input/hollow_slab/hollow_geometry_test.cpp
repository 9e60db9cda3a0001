// The hole contours, slab outlines and equivalent plate dimensions of a precast hollow slab.
#include "structure_input/hollow_slab/hollow_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "structure_input/hollow_slab/hollow_test_support.h"

namespace qorvi {
namespace {

// The value's first five decimals are those given.
bool begins_with(double value, double digits) { return value >= digits && value < digits + 1e-5; }

double sum(const RealTable& t, int n, int p) {
    double total = 0;
    for (int j = 1; j <= n; ++j) total += t(j, p);
    return total;
}

// One circular hole: the example slab 0.6 deep, 1.0 installed, hole radius 0.25 at 0.1.
TEST(HollowGeometry, OneCircularHoleExample) {
    HollowSlab s = test::hollow_case(1);
    s.H = 0.6, s.B = 1.0, s.B1 = 0.98, s.B2 = 1.0, s.DW = 0.06, s.hol_T1 = 0.1, s.R = 0.25;
    s.HL1 = 0.15, s.HL2 = 0.35;
    work_out_slab(s, 1.5, 1.0);
    EXPECT_NEAR(s.HoleY(6, 1), 0.1, 1e-12);
    EXPECT_NEAR(s.HoleY(1, 1), 0.6, 1e-12);
    EXPECT_NEAR(s.HoleX(2, 1), 0.25 * std::cos(4.712388975 - 0.62831853), 1e-15);
    EXPECT_NEAR(s.HoleX(2, 1), -0.147, 0.0005);
    // Nodes on the centre line are a few billionths of R off it, not 0.
    EXPECT_NE(s.HoleX(1, 1), 0);
    EXPECT_NEAR(s.HoleX(1, 1), 0, 1e-8);

    const double a = std::sqrt(3.14159265) * 0.25;
    EXPECT_PRED2(begins_with, a, 0.44311);
    EXPECT_PRED2(begins_with, s.PlateWebThick(1, 2), 0.23844);
    EXPECT_PRED2(begins_with, s.PlateWebThick(2, 2), 0.23844);
    EXPECT_PRED2(begins_with, s.PlateTopThick(2, 2), 0.12844);
    EXPECT_PRED2(begins_with, s.PlateBottomThick(1, 2), 0.02844);
    EXPECT_PRED2(begins_with, s.PlateTopWidth(2, 2), 0.68155);
    EXPECT_PRED2(begins_with, s.PlateTopWidth(1, 2), 0.15922);
    EXPECT_PRED2(begins_with, s.PlateTopWidth(3, 2), 0.15922);
    EXPECT_DOUBLE_EQ(s.PlateTopThick(1, 2), 0.05);
    EXPECT_PRED2(begins_with, s.PlateWebThick(1, 1), 0.27844);
    EXPECT_PRED2(begins_with, s.PlateWebThick(2, 3), 0.27844);
    // The cantilever is as thick as the mean of its tip and root.
    EXPECT_DOUBLE_EQ(s.PlateTopThick(1, 1), 0.25);
    // The edge slab's inner outer segment stays that of a middle slab.
    EXPECT_DOUBLE_EQ(s.PlateTopThick(3, 1), 0.05);
}

// In every hole type the top segments of a middle slab add up to the installed width, and
// those of an edge slab to the installed width and its cantilever.
TEST(HollowGeometry, TopWidthsAddUpForEveryHoleType) {
    for (int16_t type = 1; type <= 8; ++type) {
        SCOPED_TRACE(type);
        HollowSlab s = test::hollow_case(type);
        work_out_slab(s, 1.5, 0.8);
        const int n = s.nhol + 2;
        EXPECT_NEAR(sum(s.PlateTopWidth, n, 2), s.B, 1e-12);
        EXPECT_NEAR(sum(s.PlateTopWidth, n, 1), s.B + 1.5, 1e-12);
        EXPECT_NEAR(sum(s.PlateTopWidth, n, 3), s.B + 0.8, 1e-12);
        // Circular holes become squares centred at mid-depth: top and bottom plates alike.
        if (type == 5 || type == 8) {
            EXPECT_NEAR(s.PlateTopThick(2, 2), s.PlateBottomThick(1, 2), 1e-12);
        }
    }
}

// The radii the arc-shaped holes work out, and the depth of three circular holes.
TEST(HollowGeometry, ArcRadiiAndCentredCircles) {
    HollowSlab two = test::hollow_case(2);
    two.B00 = 1.2, two.D = 1.2 * 5 / 7, two.H00 = 0.7;
    Insidexy_11(two);
    EXPECT_NEAR(two.R, 0.4430, 5e-5);
    EXPECT_NEAR(std::atan(0.35 / (two.R - (0.6 - two.D / 2))), 0.9109, 5e-5);

    HollowSlab four = test::hollow_case(4);
    four.B00 = 1.1, four.HT = 0.1;
    plate_dimensions(four, 1, 1);
    EXPECT_DOUBLE_EQ(four.R, 1.5625);

    HollowSlab eight = test::hollow_case(8);
    eight.hol_T1 = 0.01;
    Insidexy_31(eight);
    EXPECT_DOUBLE_EQ(eight.hol_T1, eight.H * 0.5 - eight.R);
    EXPECT_NEAR(eight.HoleY(6, 2), eight.hol_T1, 1e-12);

    // The sketches: two circles 0.225 in a slab 0.9 deep; the arcs of types 2 and 6.
    HollowSlab five = test::hollow_case(5);
    five.H = 0.9, five.R = 0.225, five.B2 = 1.35, five.DW = 0.06;
    sketch_values(five);
    EXPECT_DOUBLE_EQ(five.hol_T1, 0.225);
    EXPECT_NEAR(five.hol_gap, 0.11, 1e-12);
    two.H00 = 0.6, two.B00 = 1.0, two.D = 0.6;
    sketch_values(two);
    EXPECT_NEAR(two.R, 0.325, 1e-12);
    HollowSlab six = test::hollow_case(6);
    six.H00 = 0.7, six.B00 = 0.4, six.D22 = 0.49;
    sketch_values(six);
    EXPECT_NEAR(six.R, 0.24298, 5e-6);
}

TEST(HollowGeometry, OutlinesAndContoursWriteOnlyTheirOwnPoints) {
    HollowSlab s = test::hollow_case(8);
    work_out_slab(s, 0, 1.2);
    // Without a left cantilever its tip lies on the outer wall.
    EXPECT_DOUBLE_EQ(s.LeftPlateX(1), s.B2 * -0.5 - 0.01);
    EXPECT_DOUBLE_EQ(s.LeftPlateX(2), s.LeftPlateX(1));
    EXPECT_DOUBLE_EQ(s.RightPlateX(7), s.RightPlateX(8));
    EXPECT_DOUBLE_EQ(s.RightPlateX(8), s.B2 * 0.5 + 0.01 + 1.2);
    for (const RealArray* x : {&s.LeftPlateX, &s.MidPlateX, &s.RightPlateX}) EXPECT_DOUBLE_EQ((*x)(3), (*x)(4));
    const double third_hole = s.HoleX(4, 3);
    s.hol_type = 5;
    s.nhol = 2;
    work_out_slab(s, 0, 1.2);
    EXPECT_DOUBLE_EQ(s.HoleX(4, 3), third_hole);
}

TEST(HollowGeometry, PlateDetails) {
    HollowSlab s = test::hollow_case(7);
    s.BT = s.HT = 0;
    plate_dimensions(s, 1, 1);
    EXPECT_DOUBLE_EQ(s.PlateTopThick(2, 2), s.hol_T1);
    EXPECT_DOUBLE_EQ(s.PlateBottomThick(1, 2), s.H - s.hol_T1 - s.H00);
}

// Shapes whose arcs cannot be drawn are refused; their limits just inside are taken.
TEST(HollowGeometry, HoleShapeProblems) {
    struct Case {
        int16_t type;
        double B00, H00, D, D22, HT;
        bool refused;
    } cases[] = {
        {2, 1.0, 0.6, 1.0, 0, 0, true},   // straight sides
        {2, 1.0, 0.6, 0.4, 0, 0, true},   // half circles
        {2, 1.0, 0.6, 0.5, 0, 0, false},
        {3, 0, 0.6, 0, 0, 0, true},       // no width
        {4, 1.1, 0.6, 0, 0, 0, true},     // flat arch
        {4, 1.1, 0.6, 0, 0, 0.55, true},  // half-circle arch
        {4, 1.1, 0.6, 0, 0, 0.1, false},
        {6, 0.4, 0.7, 0, 0.7, 0, true},
        {6, 0.4, 0.7, 0, 0.2, 0, true},   // arcs beyond half circles
        {6, 0.4, 0.7, 0, 0.49, 0, false},
        {7, 0.4, 0, 0, 0, 0, true},
        {1, 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        HollowSlab s = test::hollow_case(c.type);
        s.B00 = c.B00, s.H00 = c.H00, s.D = c.D, s.D22 = c.D22, s.HT = c.HT;
        EXPECT_EQ(hole_shape_problem(s).has_value(), c.refused);
    }
}

}  // namespace
}  // namespace qorvi
