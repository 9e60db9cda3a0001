// The geometry of arc-bottom box section types of two to five cells: the symmetry of the
// outer contour, of the cells and of the cuts, the points checked by hand, the cell that spans
// the axis, a cell without bottom slab and the adjustments of cells too narrow for their
// haunches.
#include "structure_input/arc_box/arc_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "structure_input/arc_box/arc_polyline.h"
#include "structure_input/arc_box/arc_test_support.h"

namespace qorvi {
namespace {

class SectionGeometry : public ::testing::Test {
protected:
    void compute(const test::ArcCase& c) {
        test::set_arc_types({c}, L);
        compute_section_geometry(1, L);
    }
    double x(int k, int j) const { return d.xbox(k, j, 1); }
    double y(int k, int j) const { return d.ybox(k, j, 1); }
    // Depth of the top at x lowered by h: the deck rises 0.015 towards the cantilever ends.
    static double top(double xx, double h) { return -std::abs(xx) * 0.015 + h; }

    StructureData& d = data();
    ArcBoxLayout L;
};

TEST_F(SectionGeometry, TwoToFiveCellsAreSymmetric) {
    for (int16_t ng = 3; ng <= 6; ++ng) {
        compute({.NG = ng});
        const std::string at = "NG " + std::to_string(ng);
        const int N = L.N();
        for (int i = 1; i <= N + 1; ++i) {
            EXPECT_NEAR(L.xout(N + 2 - i), -L.xout(i), 1e-12) << at << " point " << i;
            EXPECT_EQ(L.yout(N + 2 - i), L.yout(i)) << at << " point " << i;
        }
        for (int j = 1; j <= ng - 1; ++j) {
            const int k = ng - j;
            for (int i = 1; i <= 10; ++i) {
                EXPECT_NEAR(x(i, k), -x(11 - i, j), 1e-12) << at << " cell " << j << " point " << i;
                EXPECT_NEAR(y(i, k), y(11 - i, j), 1e-12) << at << " cell " << j << " point " << i;
            }
            EXPECT_NEAR(x(11, k), -x(12, j), 1e-12) << at << " cell " << j;
            EXPECT_NEAR(L.X1_cut(k, 1), -L.X1_cut(j, 1), 1e-12) << at << " cut " << j;
            EXPECT_NEAR(L.Y2_cut(k, 1), L.Y2_cut(j, 1), 1e-12) << at << " cut " << j;
            EXPECT_NEAR(L.X3_cut(k, 1), -L.X3_cut(j, 1), 1e-12) << at << " cut " << j;
            EXPECT_NEAR(L.Y4_cut(k, 1), L.Y4_cut(j, 1), 1e-12) << at << " cut " << j;
            EXPECT_EQ(d.N_XY_qarc(k, 1), d.N_XY_qarc(j, 1)) << at << " cell " << j;
        }
        // The webs stand on their reference lines, 9 m between the turning points 1.
        const double step = 9.0 / (ng - 1);
        EXPECT_DOUBLE_EQ(L.xout(6), -4.5 + 0.2) << at;
        EXPECT_DOUBLE_EQ(L.xout(N - 4), 4.5 - 0.2) << at;
        for (int w = 2; w < ng; ++w) EXPECT_NEAR(L.xout(3 * w + 3), -4.5 + (w - 1) * step, 1e-12) << at << " web " << w;
    }
}

TEST_F(SectionGeometry, FirstCellByHand) {
    compute({.NG = 3});
    // Turning point 1 at x -4.5: cell 1 starts right of the full web 1, ends half a web left
    // of the middle web.
    const double xL = -4.5 + 0.4, xR = -0.2;
    EXPECT_DOUBLE_EQ(x(1, 1), xL);
    EXPECT_EQ(y(2, 1), y(1, 1));  // no bottom haunch on the left
    const double expected[][3] = {
        {3, xL, top(xL, 0.1 + 0.25 + 0.2)},
        {4, xL + 0.3, top(xL + 0.3, 0.1 + 0.25)},
        {5, xL + 0.9, top(xL + 0.9, 0.25)},
        {6, xR - 0.9, top(xR - 0.9, 0.25)},
        {7, xR - 0.3, top(xR - 0.3, 0.1 + 0.25)},
        {8, xR, top(xR, 0.55)},
        {10, xR - 0.3, 2 - 0.2},  // on the level inner bottom
        {9, xR, 2 - 0.2 - 0.1},
    };
    // The centre of arc 2 lies up to R/9999 off (the level leg's normal has slope 9999), and
    // the inner level bottom, scaled about it, with it.
    for (const auto& e : expected) {
        const int k = static_cast<int>(e[0]);
        EXPECT_NEAR(x(k, 1), e[1], 1e-12) << k;
        EXPECT_NEAR(y(k, 1), e[2], k >= 9 ? 1e-4 : 1e-12) << k;
    }
    // Points 12 and 11 at the thirds between the web faces, on the inner bottom.
    EXPECT_NEAR(x(12, 1), xL + (xR - xL) / 3, 1e-12);
    EXPECT_NEAR(x(11, 1), xL + 2 * (xR - xL) / 3, 1e-12);
    // The outer contour below them, and the bottom cut below point 11.
    EXPECT_EQ(L.xout(7), x(12, 1));
    EXPECT_EQ(L.xout(8), x(11, 1));
    EXPECT_EQ(L.X3_cut(1, 1), x(11, 1));
    EXPECT_EQ(L.Y3_cut(1, 1), y(11, 1));
    // The top cut at a third of the 12 m width (x -2) lies on the flat soffit of cell 1.
    EXPECT_DOUBLE_EQ(L.X1_cut(1, 1), -2);
    EXPECT_NEAR(L.Y1_cut(1, 1), top(-2, 0), 1e-12);
    EXPECT_NEAR(L.Y2_cut(1, 1), top(-2, 0.25), 1e-12);
    // The bottom line runs from point 1 to point 10 through the inner polyline between them.
    const int n = d.N_XY_qarc(1, 1);
    EXPECT_EQ(d.X_qarc(1, 1, 1), x(1, 1));
    EXPECT_EQ(d.X_qarc(n, 1, 1), x(10, 1));
    for (int i = 2; i < n; ++i) {
        EXPECT_GT(d.X_qarc(i, 1, 1), x(1, 1));
        EXPECT_LT(d.X_qarc(i, 1, 1), x(10, 1));
        EXPECT_GE(d.X_qarc(i, 1, 1), d.X_qarc(i - 1, 1, 1));
    }
    EXPECT_GT(n, 9);  // the nine points of arc 2 lie below cell 1
    // Web 2 in the middle of the outline; R = 8 keeps it as computed.
    EXPECT_EQ(L.xout(9), 0);
}

TEST_F(SectionGeometry, CellsAroundTheAxis) {
    // Three cells: cell 2 spans the axis, its bottom line runs right to left, its dividing
    // point and bottom cut lie on the axis.
    compute({.NG = 4});
    EXPECT_NEAR(x(11, 2), 0, 1e-12);
    EXPECT_NEAR(x(12, 2), 0, 1e-12);
    EXPECT_NEAR(L.X3_cut(2, 1), 0, 1e-12);
    EXPECT_NEAR(L.X4_cut(2, 1), 0, 1e-12);
    EXPECT_NEAR(L.Y4_cut(2, 1), 2, 1e-12);
    const int n = d.N_XY_qarc(2, 1);
    EXPECT_GT(d.X_qarc(1, 2, 1), d.X_qarc(n, 2, 1));
    // Cell 2 has bottom haunches on both sides at the web faces.
    EXPECT_NEAR(y(2, 2), 2 - 0.2 - 0.1, 1e-4);
    EXPECT_NEAR(x(1, 2), -1.5 + 0.2 + 0.3, 1e-12);
    // Four cells: the middle web is outline point 12, on the axis.
    compute({.NG = 5});
    EXPECT_NEAR(L.xout(12), 0, 1e-12);
    // The dividing points split the bottom between point 12 of cell 1 and its mirror image
    // into three equal parts.
    const double s = -2 * x(12, 1) / 3;
    EXPECT_NEAR(x(12, 2), x(12, 1) + s, 1e-12);
    EXPECT_NEAR(L.X3_cut(2, 1), x(12, 2), 1e-12);
}

TEST_F(SectionGeometry, CellWithoutBottomSlabLiesOnTheOuterBottom) {
    compute({.NG = 4, .T2 = {0.2, 0, 0.2}});
    const int n = d.N_XY_qarc(2, 1);
    for (int i = 1; i <= n; ++i) {
        double outer = -99;
        X_Yfrom42P_2D(d.X_qarc(i, 2, 1), outer, d.XXarc, d.YYarc, 1);
        EXPECT_NEAR(d.Y_qarc(i, 2, 1), outer, 1e-12) << i;
    }
    EXPECT_NEAR(y(1, 2), 2, 1e-12);
    EXPECT_NEAR(y(10, 2), 2, 1e-12);
}

TEST_F(SectionGeometry, NarrowCellsMeetTheirHaunchesInTheMiddle) {
    struct Case {
        const char* what;
        double width;  // clear top width of cell 1 between its webs
        bool bottom_cross;
    };
    // Webs thick enough to leave only the given clear width in cell 1 (9 m between the
    // turning points, two cells of 4.5 m).
    const Case cases[] = {{"top haunches past the middle by less than TBJY1", 1.6, false},
                          {"top haunches past the middle by more than TBJY1", 0.4, false},
                          {"no clear width", 0, true}};
    for (const Case& c : cases) {
        const double web = (4.5 - c.width) / 1.5;  // TW(1) + TW(2)/2
        compute({.NG = 3, .TW = {web, web, web}});
        const double x3 = x(3, 1), x8 = x(8, 1);
        EXPECT_NEAR(x8 - x3, c.width, 1e-12) << c.what;
        const double xm = x3 + (x8 - x3) / 2;
        EXPECT_NEAR(x(5, 1), xm, 1e-12) << c.what;
        EXPECT_NEAR(x(6, 1), xm, 1e-12) << c.what;
        EXPECT_EQ(y(5, 1), y(6, 1)) << c.what;
        EXPECT_LE(x(4, 1), x(5, 1)) << c.what;
        EXPECT_GE(x(7, 1), x(6, 1)) << c.what;
        if (c.bottom_cross) {
            EXPECT_EQ(x(1, 1), x(10, 1)) << c.what;
        }
    }
}

}  // namespace
}  // namespace qorvi
