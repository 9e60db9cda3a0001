// The outline of a solid-slab section type, its girder strips and the mean thickness of a
// cantilever.
#include "structure_input/solid_slab/slab_outline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structure_input/core/geometry.h"
#include "structure_input/solid_slab/slab_test_support.h"

namespace qorvi {
namespace {

TEST(SlabOutline, TwelvePointsFromTheDeckEdgesInward) {
    struct Case {
        std::string name;
        test::SlabCase slab;
        std::vector<double> x, y;  // points 1..12
    };
    const Case cases[] = {
        {"crowned deck, vertical faces",
         {},
         {0, -5, -5, -4.5, -3.5, -3.5, 3.5, 3.5, 4.5, 5, 5, 0},
         {0, .1, .22, .3, .37, .8, .8, .37, .3, .22, .1, 0}},
        // Unequal halves and cantilevers; the faces lean inward by 0.25 of their heights 0.62
        // on the left and 0.59 on the right.
        {"unequal halves, leaning faces",
         {.BILS = 6, .BIRS = 4, .XBLS = 2, .XBRS = 1, .HHS = 1, .LXB1 = 1, .RXB1 = .4, .LXH = {.1, .2, .3},
          .RXH = {.15, .25, .35}, .BHXF = .25},
         {0, -6, -6, -5, -4, -3.845, 2.8525, 3, 3.6, 4, 4, 0},
         {0, .12, .22, .3, .38, 1, 1, .41, .322, .23, .08, 0}},
    };
    for (const Case& c : cases) {
        test::set_slab_types(c.slab);
        SlabOutline o;
        XYPLAT(1, o);
        EXPECT_EQ(o.NOUT, 11) << c.name;
        for (int i = 1; i <= 12; ++i) {
            EXPECT_NEAR(o.XOUT(i), c.x[static_cast<size_t>(i - 1)], 1e-12) << c.name << " x" << i;
            EXPECT_NEAR(o.YOUT(i), c.y[static_cast<size_t>(i - 1)], 1e-12) << c.name << " y" << i;
        }
    }
}

TEST(SlabOutline, GirderStripsBetweenTheRoots) {
    struct Case {
        std::string name;
        test::SlabCase slab;
        std::vector<double> xc, hw;
    };
    const Case cases[] = {
        {"two strips", {.ng = 2}, {-1.75, 1.75}, {.765, .765}},
        // An odd count on a symmetric section puts the middle strip on the road centre line,
        // at the full centre depth.
        {"three strips", {.ng = 3}, {-7.0 / 3, 0, 7.0 / 3}, {.8 - .14 / 3, .8, .8 - .14 / 3}},
        {"five strips", {.ng = 5}, {-2.8, -1.4, 0, 1.4, 2.8}, {.744, .772, .8, .772, .744}},
        // Unequal halves: strips of 7/4 between the roots at -4 and 3, the strip right of the
        // centre line measured on the right slope.
        {"unequal halves",
         {.ng = 4, .BILS = 6, .BIRS = 4, .XBLS = 2, .XBRS = 1, .HHS = 1, .LXB1 = 1, .RXB1 = .4},
         {-3.125, -1.375, .375, 2.125},
         {1 - .0625, 1 - .0275, 1 - .0075, 1 - .0425}},
    };
    for (const Case& c : cases) {
        test::set_slab_types(c.slab);
        SlabOutline o;
        XYPLAT(1, o);
        const SlabGirders g = slab_girders(1, o, c.slab.ng);
        EXPECT_NEAR(g.b * c.slab.ng, o.XOUT(8) - o.XOUT(5), 1e-12) << c.name;
        for (int j = 1; j <= c.slab.ng; ++j) {
            const double xc = c.xc[static_cast<size_t>(j - 1)];
            EXPECT_NEAR(g.xc(j), xc, 1e-12) << c.name << " strip " << j;
            EXPECT_NEAR(g.hw(j), c.hw[static_cast<size_t>(j - 1)], 1e-12) << c.name << " strip " << j;
            EXPECT_NEAR(g.YL1(j), c.slab.HHS - c.hw[static_cast<size_t>(j - 1)], 1e-12) << c.name << " strip " << j;
        }
    }
}

TEST(SlabOutline, MeanCantileverThickness) {
    struct Case {
        double H[3], B[2], mean;
    };
    const Case cases[] = {
        {{.12, .21, .3}, {1, 1}, .21},
        {{.12, .21, .3}, {.5, 1}, .225},
        {{.1, .1, .5}, {0, 2}, .3},   // no outer segment: the inner trapezium alone
        {{.12, .21, .3}, {0, 0}, 0},  // a cantilever of no width
    };
    for (const Case& c : cases) {
        RealTable H, B;
        H.redim(1, 3, 1, 1);
        B.redim(1, 2, 1, 1);
        for (int i = 1; i <= 3; ++i) H(i, 1) = c.H[i - 1];
        for (int i = 1; i <= 2; ++i) B(i, 1) = c.B[i - 1];
        EXPECT_NEAR(mean_cantilever_thickness(H, B, 1), c.mean, 1e-12) << c.H[0] << " " << c.B[0] << " " << c.B[1];
    }
}

}  // namespace
}  // namespace qorvi
