// Tendon geometry: bends of polyline tendons, cubic splines, end nodes from end abscissae,
// and the concrete moduli by grade.
#include <gtest/gtest.h>

#include <cmath>

#include "prestress_input/core/moduli.h"
#include "prestress_input/core/tendon_geometry.h"
#include "prestress_input/core/test_support.h"

namespace dalmetorn {
namespace {

RealArray reals(std::initializer_list<double> v) {
    RealArray a;
    a.redim(1, static_cast<int>(v.size()));
    int i = 1;
    for (double x : v) a(i++) = x;
    return a;
}

TEST(PolylineBend, RadiusTenOnSlopesZeroAndOneTenth) {
    // P1 (0, 0), P2 (10, 0), P3 (20, 1): slopes 0 and 0.1.
    const Three Z = {0, 0, 10, 20}, Y = {0, 0, 0, 1};
    Bend b;
    polyline_arc_points(Z, Y, 10, b);
    EXPECT_NEAR(b.AA, 5.71059, 5e-6);
    EXPECT_NEAR(b.T, 0.498756, 5e-7);
    EXPECT_EQ(b.s1, 0);
    EXPECT_DOUBLE_EQ(b.s2, 0.1);
    EXPECT_NEAR(b.ZARC[1], 10 - 0.498756, 1e-6);
    for (int k : {1, 5, 9}) EXPECT_NEAR(std::hypot(b.ZARC[k] - b.Z00, b.YARC[k] - b.Y00), 10, 1e-6) << k;

    Bend back;
    polyline_leg_geometry(Z, Y, b.T, back);
    EXPECT_NEAR(back.R, 10, 1e-3);   // up to the effect of 3.14159 for pi
}

TEST(PolylineBend, CircleFromOneDegreeCurveBelow) {
    for (double degrees : {1.001, 0.999}) {
        const double s2 = std::tan(degrees / 57.29578);
        const Three Z = {0, 0, 10, 20}, Y = {0, 0, 0, 10 * s2};
        Bend b;
        b.Z00 = -7;   // kept when no circle is set up
        polyline_arc_points(Z, Y, 100, b);
        EXPECT_EQ(b.Z00 == -7, degrees < 1) << degrees;
    }
}

TEST(PolylineBend, CollinearLegs) {
    const Three Z = {0, 0, 10, 20}, Y = {0, 0, 1, 2};
    Bend fromR;
    polyline_arc_points(Z, Y, 50, fromR);
    EXPECT_EQ(fromR.AA, 0);
    EXPECT_EQ(fromR.T, 0);
    EXPECT_EQ(fromR.E, 0);
    for (int k = 1; k <= 9; ++k) EXPECT_NEAR(fromR.ZARC[k], 10, 1e-12);
    Bend fromT;
    polyline_leg_geometry(Z, Y, 2, fromT);
    EXPECT_EQ(fromT.R, 10000);
    for (int k = 1; k <= 9; ++k) EXPECT_NEAR(fromT.YARC[k], fromT.ZARC[k] / 10, 1e-12);
}

TEST(PolylineBend, SymmetricCornerCentresOnTheTurningPoint) {
    const Three Z = {0, 0, 10, 20}, Y = {0, 0, 2, 0};
    Bend b;
    polyline_arc_points(Z, Y, 30, b);
    EXPECT_NEAR(b.Z00, 10, 1e-9);
    EXPECT_NEAR(b.ZARC[5], 10, 1e-9);
}

TEST(CubicSpline, WorkedExamples) {
    const RealArray x = reals({0, 1, 2}), y = reals({0, 1, 0});
    RealArray y2 = reals({9, 9, 9});
    spline_second_derivatives(1, 3, x, y, y2);
    EXPECT_EQ(y2(1), 0);
    EXPECT_DOUBLE_EQ(y2(2), -3);
    EXPECT_EQ(y2(3), 0);

    const RealArray X = reals({0, 0.5, 1, 1.5, 2});
    RealArray Y = reals({0, 0, 0, 0, 0});
    ASSERT_TRUE(spline_evaluate(3, x, y, y2, 5, X, Y));
    EXPECT_DOUBLE_EQ(Y(2), 0.6875);
    EXPECT_DOUBLE_EQ(Y(3), 1);
    EXPECT_DOUBLE_EQ(Y(4), 0.6875);

    // Two points and points on a line: the straight line.
    const RealArray lx = reals({0, 2, 5}), ly = reals({1, 2, 3.5});
    RealArray ly2 = reals({0, 0, 0}), LY = reals({0, 0, 0});
    ASSERT_TRUE(spline_evaluate(3, lx, ly, ly2, 3, reals({0, 4, 5}), LY));
    EXPECT_NEAR(LY(2), 3, 1e-12);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(ly2(i), 0, 1e-12);
}

TEST(CubicSpline, EverySampleUsesTheIntervalThatHoldsIt) {
    // Sparse samples that skip control points: each must lie on the spline, which the dense
    // evaluation gives.
    const RealArray x = reals({0, 1, 2, 3, 4, 5}), y = reals({0, 2, 1, 3, 0, 1});
    RealArray y2 = reals({0, 0, 0, 0, 0, 0});
    RealArray sparse = reals({0, 0, 0, 0});
    ASSERT_TRUE(spline_evaluate(6, x, y, y2, 4, reals({0, 2.5, 4.5, 5}), sparse));
    RealArray dense = reals({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    RealArray X;
    X.redim(1, 11);
    for (int i = 1; i <= 11; ++i) X(i) = 0.5 * (i - 1);
    ASSERT_TRUE(spline_evaluate(6, x, y, y2, 11, X, dense));
    EXPECT_DOUBLE_EQ(sparse(2), dense(6));
    EXPECT_DOUBLE_EQ(sparse(3), dense(10));
    // m = 2: the end values only.
    RealArray ends = reals({7, 7});
    ASSERT_TRUE(spline_evaluate(6, x, y, y2, 2, reals({0, 5}), ends));
    EXPECT_EQ(ends(1), 0);
    EXPECT_EQ(ends(2), 1);
}

TEST(CubicSpline, EqualAbscissaeAreRefused) {
    const RealArray x = reals({0, 1, 1, 2}), y = reals({0, 1, 2, 0});
    RealArray y2 = reals({5, 5, 5, 5}), Y = reals({5, 5, 5});
    EXPECT_FALSE(spline_evaluate(4, x, y, y2, 3, reals({0, 1, 2}), Y));
    EXPECT_EQ(Y(2), 5);
}

TEST(NodeInterval, EndsInsideAndOnNodes) {
    const RealArray XNODE = reals({0, 5, 10, 15, 20, 25, 30, 35, 40, 45});   // M = 9
    struct Case {
        double zl, zr;
        int16_t left, right;
    };
    const Case cases[] = {
        {0, 45, 1, 10}, {7, 33, 3, 7}, {15, 40, 4, 9}, {-1, 50, 99, 99},
    };
    for (const Case& c : cases) {
        int16_t left = 99, right = 99;
        find_node_interval(XNODE, 9, c.zl, c.zr, left, right);
        EXPECT_EQ(left, c.left) << c.zl;
        EXPECT_EQ(right, c.right) << c.zr;
    }
}

TEST(ConcreteModuli, InterpolatedInTheOlderTable) {
    qorvi::test::MessageCapture messages;
    struct Case {
        int16_t grade;
        double e, g;
    };
    const Case cases[] = {{15, 2.30e7, 9.89e6}, {22, 2.70e7, 1.1612e7}, {35, 3.15e7, 1.3545e7}, {60, 3.65e7, 1.570e7}};
    for (const Case& c : cases) {
        EXPECT_NEAR(*concrete_modulus_by_grade(c.grade), c.e, 1e-6) << c.grade;
        EXPECT_NEAR(*concrete_shear_modulus_by_grade(c.grade), c.g, 1e-6) << c.grade;
    }
    EXPECT_TRUE(test::shown(messages).empty());
    EXPECT_FALSE(concrete_modulus_by_grade(14));
    EXPECT_FALSE(concrete_shear_modulus_by_grade(61));
    EXPECT_EQ(test::shown(messages), (std::vector<std::string>{" 错误! 桥规上查不到标号15以下混凝土数据,请选用其它标号",
                                                         " 错误! 桥规上查不到标号60以上混凝土数据,请选用其它标号"}));
}

}  // namespace
}  // namespace dalmetorn
