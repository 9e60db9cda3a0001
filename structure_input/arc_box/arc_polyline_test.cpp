// The tangent arc against worked corners, the bottom polyline of a section type, the polyline
// moved inward and the depth look-ups, with the degenerate data that must not break them.
#include "structure_input/arc_box/arc_polyline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "structure_input/arc_box/arc_test_support.h"
#include "structure_input/box_section/box_files.h"

namespace qorvi {
namespace {

double dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

TEST(TangentArc, WorkedCorners) {
    struct Case {
        CornerPoints Z, Y;
        double R;
        double K1, K2, T, a, z1, y1, z9, y9, z0, y0, z5, y5, e;
    };
    const Case cases[] = {
        // Steepening corner: a below 180.
        {{0, -6, -4, -2}, {0, 0.3, 0.55, 2.35}, 2, 0.125, 0.9, 0.627954, 145.13765, -4.623105, 0.472112, -3.533245,
         0.970079, -4.871175, 2.456668, -4.040006, 0.637558, 0.096265},
        // Flattening onto a level leg, whose normal is the steep 9999: a above 180.
        {{0, -4, -2, 0}, {0, 0.55, 2.35, 2.35}, 3, 0.9, 0, 1.151208, 221.98706, -2.855686, 1.579882, -0.848792, 2.35,
         -0.849092, -0.649667, -1.923723, 2.151256, 0.212879},
    };
    for (const Case& c : cases) {
        ArcPoints Z9{}, Y9{};
        double K1 = 0, K2 = 0, Z0 = 0, Y0 = 0, T = 0, e = 0, a = 0;
        RTR(c.Z, c.Y, c.R, Z9, Y9, K1, K2, Z0, Y0, T, e, a);
        const double got[] = {K1, K2, T, a, Z9[1], Y9[1], Z9[9], Y9[9], Z0, Y0, Z9[5], Y9[5], e};
        const double want[] = {c.K1, c.K2, c.T, c.a, c.z1, c.y1, c.z9, c.y9, c.z0, c.y0, c.z5, c.y5, c.e};
        // Given to six decimals, the angle to five.
        for (size_t i = 0; i < std::size(got); ++i) EXPECT_NEAR(got[i], want[i], i == 3 ? 5e-6 : 5e-7) << "value " << i;
        // Points 2 to 8 lie on the circle and divide the arc into eight equal chords.
        const double chord = dist(Z9[1], Y9[1], Z9[2], Y9[2]);
        for (int i = 2; i <= 8; ++i) {
            EXPECT_NEAR(dist(Z9[i], Y9[i], Z0, Y0), c.R, 1e-9);
            EXPECT_NEAR(dist(Z9[i], Y9[i], Z9[i + 1], Y9[i + 1]), chord, 1e-3 * chord);
        }
    }
}

TEST(TangentArc, ParallelAndSteepLegs) {
    struct Case {
        const char* what;
        CornerPoints Z, Y;
        double T;
        bool straight;  // points on the chord, centre left as passed
    };
    const Case cases[] = {
        {"collinear", {0, 0, 1, 2}, {0, 0, 1, 2}, 0, true},
        {"slopes within 0.0001, tangent length not 0", {0, 0, 1, 2}, {0, 0, 0, 0.00005}, 0.000025, true},
        // Both normals would be the level 9999 and never meet: taken as parallel, no division by 0.
        {"two nearly level legs", {0, 0, 1, 2}, {0, 0.00006, 0, 0.00006}, 0.00006, true},
        {"vertical first leg", {0, 0, 0, 1}, {0, 0, 1, 1}, 1, false},
    };
    for (const Case& c : cases) {
        ArcPoints Z9{}, Y9{};
        double K1 = 0, K2 = 0, Z0 = 7, Y0 = 7, T = 0, e = 0, a = 0;
        RTR(c.Z, c.Y, 1, Z9, Y9, K1, K2, Z0, Y0, T, e, a);
        EXPECT_NEAR(T, c.T, 1e-6) << c.what;
        for (int i = 1; i <= 9; ++i) EXPECT_TRUE(std::isfinite(Z9[i]) && std::isfinite(Y9[i])) << c.what;
        if (c.straight) {
            EXPECT_EQ(Z0, 7) << c.what;
            EXPECT_EQ(Y0, 7) << c.what;
            for (int i = 2; i <= 8; ++i) {
                EXPECT_NEAR(Z9[i], Z9[1] + (Z9[9] - Z9[1]) * (i - 1) / 8, 1e-12) << c.what;
                EXPECT_NEAR(Y9[i], Y9[1] + (Y9[9] - Y9[1]) * (i - 1) / 8, 1e-12) << c.what;
            }
        } else {
            EXPECT_EQ(K1, 1000000) << c.what;  // the rise times 1000000
            EXPECT_NEAR(Z0, 1, 2e-4) << c.what;  // the level leg's normal is 9999, not vertical
            EXPECT_NEAR(Y0, 0, 2e-4) << c.what;
        }
    }
    ArcPoints Z9{}, Y9{};
    double K1 = 0, K2 = 0, Z0 = 0, Y0 = 0, T = 0, e = 0, a = 0;
    RTR({0, 0, 1, 2}, {0, 0, 1, 2}, 1, Z9, Y9, K1, K2, Z0, Y0, T, e, a);
    EXPECT_NEAR(a, 179.99985, 1e-5);
    EXPECT_EQ(e, 0);
}

class BottomPolyline : public ::testing::Test {
protected:
    void SetUp() override { test::set_arc_types({{}, {.HHS = 2.6}}, layout); }
    StructureData& d = data();
    ArcBoxLayout layout;
};

TEST_F(BottomPolyline, ControlPointsArcsAndMirror) {
    XXarcYYarc(1);
    EXPECT_DOUBLE_EQ(d.H2arc_ks, 1.59);
    EXPECT_DOUBLE_EQ(d.B2arc_ks, 1.59);
    const double points[][3] = {{1, 0, 0}, {2, -6, -0.09}, {3, -6, 0.11}, {21, -2.91 + 3 * std::tan(3.14159 / 8), 2}};
    for (const auto& p : points) {
        const int i = static_cast<int>(p[0]);
        EXPECT_NEAR(d.XXarc(i, 1), p[1], 1e-3) << i;
        EXPECT_NEAR(d.YYarc(i, 1), p[2], 1e-9) << i;
    }
    for (int k = 1; k <= 21; ++k) {
        EXPECT_EQ(d.XXarc(43 - k, 1), -d.XXarc(k, 1));
        EXPECT_EQ(d.YYarc(43 - k, 1), d.YYarc(k, 1));
    }
    for (int i = 3; i < 40; ++i) EXPECT_LE(d.XXarc(i, 1), d.XXarc(i + 1, 1)) << i;
    for (int i = 5; i <= 11; ++i) EXPECT_NEAR(dist(d.XXarc(i, 1), d.YYarc(i, 1), d.x01arc(1), d.y01arc(1)), 2, 1e-9);
    for (int i = 14; i <= 20; ++i) EXPECT_NEAR(dist(d.XXarc(i, 1), d.YYarc(i, 1), d.x02arc(1), d.y02arc(1)), 3, 1e-9);
    // A deeper type: turning point 2 further down the same line from turning point 1.
    XXarcYYarc(2);
    EXPECT_DOUBLE_EQ(d.H2arc_ks, 2.19);
    const auto leg_slope = [&](int ks) {
        return (d.YYarc(13, ks) - d.YYarc(12, ks)) / (d.XXarc(13, ks) - d.XXarc(12, ks));
    };
    EXPECT_NEAR(leg_slope(1), 1, 1e-9);
    EXPECT_NEAR(leg_slope(2), 1, 1e-9);
    EXPECT_NEAR(d.YYarc(21, 2), 2.6, 1e-12);
}

TEST_F(BottomPolyline, MissingArcsStayOnTheirCorner) {
    struct Case {
        const char* what;
        double B1arc, r2arc, HHS;
        int first, last;  // the points that sit on one corner
        double x, y;      // that corner
    };
    const Case cases[] = {
        {"B1 of 0.01: no turning point 1", 0.01, 3, 2, 4, 12, -6, 0.11},
        {"radius 2 of 0", 1.5, 0, 2, 13, 21, -2.91, 2},
        // H2 of 0: turning point 2 on turning point 1, the leg between them has no length.
        {"no height between the turning points", 1.5, 3, 0.41, 13, 21, -4.5, 0.41},
    };
    for (const Case& c : cases) {
        d.B1arc = c.B1arc, d.r2arc = c.r2arc, d.HHS(1) = c.HHS;
        XXarcYYarc(1);
        for (int i = c.first; i <= c.last; ++i) {
            EXPECT_NEAR(d.XXarc(i, 1), c.x, 1e-12) << c.what << " " << i;
            EXPECT_NEAR(d.YYarc(i, 1), c.y, 1e-12) << c.what << " " << i;
        }
        RealArray X, Y;
        X.redim(1, 42);
        Y.redim(1, 42);
        XX_YYarc_D(0.2, X, Y, 1);
        for (int i = 1; i <= 42; ++i) EXPECT_TRUE(std::isfinite(X(i)) && std::isfinite(Y(i))) << c.what << " " << i;
    }
    EXPECT_EQ(d.x01arc(1), d.XXarc(4, 1));  // the corner is the centre of a missing arc
}

TEST_F(BottomPolyline, MovedInward) {
    XXarcYYarc(1);
    RealArray X, Y;
    X.redim(1, 42);
    Y.redim(1, 42);
    XX_YYarc_D(0.25, X, Y, 1);
    EXPECT_EQ(X(3), -6);
    EXPECT_DOUBLE_EQ(Y(3), d.YYarc(4, 1) - 0.25);
    for (int i = 4; i <= 12; ++i) EXPECT_NEAR(dist(X(i), Y(i), d.x01arc(1), d.y01arc(1)), 2.25, 1e-9);
    for (int i = 14; i <= 20; ++i) EXPECT_NEAR(dist(X(i), Y(i), d.x02arc(1), d.y02arc(1)), 2.75, 1e-9);
    for (int k = 1; k <= 21; ++k) EXPECT_EQ(X(43 - k), -X(k));
    // Moved by the whole radius, arc 2 shrinks onto its centre.
    XX_YYarc_D(3, X, Y, 1);
    for (int i = 13; i <= 21; ++i) EXPECT_NEAR(dist(X(i), Y(i), d.x02arc(1), d.y02arc(1)), 0, 1e-9);
    // A radius 1 of 0.001 or less is raised instead of scaled.
    d.r1arc = 0.001;
    XXarcYYarc(1);
    XX_YYarc_D(0.25, X, Y, 1);
    for (int i = 4; i <= 12; ++i) {
        EXPECT_EQ(X(i), d.XXarc(i, 1));
        EXPECT_DOUBLE_EQ(Y(i), d.YYarc(i, 1) - 0.25);
    }
}

TEST_F(BottomPolyline, DepthLookUps) {
    XXarcYYarc(1);
    const double x3 = d.XXarc(3, 1), x40 = d.XXarc(40, 1);
    struct Case {
        double x, want;  // -99: left as passed
    };
    const double mid20 = (d.XXarc(20, 1) + d.XXarc(21, 1)) / 2;
    const Case cases[] = {{x3, d.YYarc(3, 1)},
                          {x40, -99},
                          {x40 + 1, -99},
                          {x3 - 0.001, -99},
                          {0, 2},
                          {mid20, (d.YYarc(20, 1) + d.YYarc(21, 1)) / 2}};
    for (const Case& c : cases) {
        double y = -99;
        X_Yfrom42P_2D(c.x, y, d.XXarc, d.YYarc, 1);
        EXPECT_NEAR(y, c.want, 1e-12) << c.x;
    }
    // Without arc 1 the points 3 to 12 coincide: an abscissa there is served by points 12-13.
    d.B1arc = 0.01;
    XXarcYYarc(1);
    double y = -99;
    X_Yfrom42P_2D(-6, y, d.XXarc, d.YYarc, 1);
    EXPECT_DOUBLE_EQ(y, d.YYarc(12, 1));
    RealArray X = table_column(d.XXarc, 1, 42), Y = table_column(d.YYarc, 1, 42);
    double y1 = -99;
    X_Yfrom42P_1D(-6, y1, X, Y);
    EXPECT_EQ(y1, y);
}

TEST(TopLine, DepthAndOffset) {
    RealArray x, y;
    x.redim(1, 2);
    y.redim(1, 2);
    x(2) = -6, y(2) = -0.09;
    struct Case {
        double xi, d1, want;  // -99: left as passed
    };
    const Case cases[] = {{-6, 0, -0.09}, {0, 0.3, 0.3}, {-3, 0, -0.045}, {3, 0.1, 0.055},
                          {6, 0, -0.09},  {-6.5, 0, -99}, {6.5, 0, -99}};
    for (const Case& c : cases) {
        double Yi = -99;
        X_Yfrom3P(c.xi, Yi, x, y, c.d1);
        EXPECT_NEAR(Yi, c.want, 1e-12) << c.xi;
    }
}

TEST(Largest, NeverBelowAMillionBelowZero) {
    const double cases[][4] = {{-2000000, -3000000, -5000000, -1000000}, {1, 3, 2, 3}, {5, -1, 0, 5}, {0, 0, 7, 7}};
    for (const auto& c : cases) {
        double m = 0;
        AMAX(c[0], c[1], c[2], m);
        EXPECT_EQ(m, c[3]);
    }
}

}  // namespace
}  // namespace qorvi
