// The outlines of a T section type: point by point for the cases where the haunches, the
// flanges and the bulbs change shape.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "structure_input/t_section/t_outline.h"
#include "structure_input/t_section/t_test_support.h"

namespace qorvi {
namespace {

struct Point {
    int i;
    double x, y;
};

void expect_points(const TLayout& t, const std::vector<Point>& points) {
    for (const Point& p : points) {
        EXPECT_NEAR(t.XOUT(p.i), p.x, 1e-9) << "x of point " << p.i;
        EXPECT_NEAR(t.YOUT(p.i), p.y, 1e-9) << "y of point " << p.i;
    }
}

void expect_closed_and_finite(const TLayout& t) {
    for (int i = 1; i <= t.NOUT + 1; ++i)
        EXPECT_TRUE(std::isfinite(t.XOUT(i)) && std::isfinite(t.YOUT(i))) << "point " << i;
    EXPECT_EQ(t.XOUT(t.NOUT + 1), t.XOUT(1));
    EXPECT_EQ(t.YOUT(t.NOUT + 1), t.YOUT(1));
}

struct CastCase {
    const char* name;
    test::TCase type;
    std::vector<Point> points;
};

TEST(CastInPlaceOutline, HaunchesBulbsAndCantilevers) {
    const double slab = 0.16 / std::cos(std::atan(0.02));
    const std::vector<CastCase> cases = {
        {"webs of the reference thickness: whole haunches",
         {},
         {{1, 0, 0}, {2, -6, 0}, {3, -6, .1}, {4, -5.3, .155}, {5, -4.6, .21},
          {6, -4.6, 1.35}, {7, -4.75, 1.5}, {8, -4.75, 1.8}, {9, -4.25, 1.8}, {10, -4.25, 1.5}, {11, -4.4, 1.35},
          {12, -4.4, .27}, {13, -4.2, .215}, {14, -3.8, .16}, {15, -2.2, .16}, {16, -1.8, .215}, {17, -1.6, .27},
          {48, 4.6, .21}, {49, 5.3, .155}, {50, 6, .1}, {51, 6, 0}, {52, 0, 0}}},
        {"a web 0.2 thicker eats half the inner segment",
         {.TW = {0.4, 0.2, 0.2, 0.2}},
         {{12, -4.3, .2425}, {13, -4.2, .215}, {14, -3.8, .16}, {11, -4.3, 1.45}, {6, -4.6, 1.45}}},
        {"a web 0.6 thicker keeps part of the outer segment",
         {.TW = {0.8, 0.2, 0.2, 0.2}},
         {{12, -4.1, .20125}, {13, -4.1, .20125}, {14, -3.8, .16}}},
        {"a narrow gap merges the haunch ends in x only",
         {.ng = 2, .XWW = {0.5}},
         {{12, -4.4, .27}, {13, -4.25, .215}, {14, -4.25, .16}, {15, -4.25, .16}, {16, -4.25, .215}, {17, -4.1, .27}}},
        {"a gap over the road centre takes each side's slope",
         {.IILS = 0.02, .IIRS = -0.02},
         {{24, -1.4, .02 * -1.4 + slab + .11}, {26, -0.8, .02 * -0.8 + slab}, {27, 0.8, -.02 * 0.8 + slab},
          {29, 1.4, -.02 * 1.4 + slab + .11}, {2, -6, -.12}, {51, 6, -.12}}},
        {"a single girder takes its web faces from the cantilever roots",
         {.ng = 1},
         {{5, -4.6, .21}, {6, -4.6, 1.35}, {7, -4.75, 1.5}, {10, -4.25, 1.5}, {11, 4.6, 1.35}, {12, 4.6, .21},
          {15, 6, 0}, {16, 0, 0}}},
    };
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.name);
        TLayout t;
        test::set_t_types(c.type, t);
        XYTTTT(1, t);
        EXPECT_EQ(t.NOUT, 12 * c.type.ng + 3);
        expect_points(t, c.points);
        expect_closed_and_finite(t);
    }
}

// Haunch segments of no width add no height, where a division would give 0/0 or x/0.
TEST(CastInPlaceOutline, ZeroWidthHaunchSegments) {
    StructureData& d = data();
    TLayout t;
    test::set_t_types({}, t);
    d.TBJY2 = 0;
    XYTTTT(1, t);
    expect_points(t, {{12, -4.4, .215}, {13, -4.4, .215}, {14, -4.0, .16}});
    expect_closed_and_finite(t);
    test::set_t_types({.TW = {0.8, 0.2, 0.2, 0.2}}, t);
    d.TBJY1 = 0;
    XYTTTT(1, t);
    expect_points(t, {{12, -4.1, .16}, {13, -4.1, .16}, {14, -4.2, .16}});
    expect_closed_and_finite(t);
}

struct PrecastCase {
    const char* name;
    test::TCase type;
    double B20 = 0.7;
    std::vector<Point> points;
};

TEST(PrecastOutline, FlangesOfEdgeAndMiddleGirders) {
    const std::vector<PrecastCase> cases = {
        {"edge and middle girders of the reference web",
         {.ng = 3},
         0.7,
         {{2, -6, 0}, {3, -6, .1}, {4, -5.3, .2}, {5, -4.6, .4}, {6, -4.6, 1.35}, {7, -4.75, 1.5}, {11, -4.4, 1.35},
          {12, -4.4, .4}, {13, -3.7, .2}, {14, -3.0, .1}, {15, -1.5, .1}, {16, -0.8, .2}, {17, -0.1, .4},
          {24, 0.1, .4}, {26, 1.5, .1}, {27, 3.0, .1}, {38, 6.0, .1}, {39, 6, 0}}},
        {"a middle flange shorter than its outer segment",
         {.ng = 3, .TW = {0.2, 1.6, 0.2}},
         0.7,
         {{15, -1.5, .1}, {16, -0.8, .2}, {17, -0.8, .2}, {24, 0.8, .2}, {25, 0.8, .2}}},
        {"an inner segment of no width",
         {.ng = 3, .TW = {0.2, 0.1, 0.2}},
         0,
         {{15, -0.8, .1}, {16, -0.1, .2}, {17, -0.05, .4}, {24, 0.05, .4}}},
        {"a single girder with the girder-1 flanges on both sides",
         {.ng = 1},
         0.7,
         {{3, -6, .1}, {12, -4.4, .4}, {13, -3.7, .2}, {14, -3.0, .1}, {15, 6, 0}}},
    };
    for (const PrecastCase& c : cases) {
        SCOPED_TRACE(c.name);
        TLayout t;
        test::set_t_types(c.type, t);
        data().B20 = c.B20;
        XYTTTT0(1, t);
        expect_points(t, c.points);
        expect_closed_and_finite(t);
    }
}

// The chamfer needs BBJY of 0.01 in the cast-in-place outline and 0.001 in the precast one.
TEST(PrecastOutline, ChamferThresholdsDiffer) {
    TLayout t;
    test::set_t_types({.ng = 2}, t);
    data().BBJY = 0.005;
    XYTTTT(1, t);
    EXPECT_NEAR(t.YOUT(6), 1.5, 1e-12);
    XYTTTT0(1, t);
    EXPECT_NEAR(t.YOUT(6), 1.5 - 0.15 / 0.005 * 0.13, 1e-9);
}

TEST(SpacingsAndHeights, EqualSpacingAndHeightsOnASlopedDeck) {
    StructureData& d = data();
    TLayout t;
    test::set_t_types({.ng = 4, .IILS = 0.02, .IIRS = 0.02, .XWW = {2, 5, 2}}, t);
    XWWHWW(1, true, t);
    EXPECT_DOUBLE_EQ(d.XWW(2, 1), 5);
    XWWHWW(1, false, t);
    for (int j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(d.XWW(j, 1), 3);
    // The deck top lies above the road centre's level on the left and below it on the right.
    EXPECT_NEAR(d.HWW(1, 1), 1.89, 1e-12);
    EXPECT_NEAR(d.HWW(4, 1), 1.71, 1e-12);
}

}  // namespace
}  // namespace qorvi
