// The girder depth along the bridge: polyline support depths, parabola parameters, node
// depths and whole-metre depths, with the worked numbers of the depth laws.
#include "structure_input/girder_line/elevation/girder_depth.h"

#include <gtest/gtest.h>

#include <vector>

#include "structure_input/core/test_support.h"

namespace qorvi {
namespace {

// Spans, supports and the form's data sized as the form opens them.
struct Bridge {
    ElevationData e;
    explicit Bridge(const std::vector<double>& spans) {
        open_elevation_data(e);
        StructureData& d = data();
        d.NSPAN = static_cast<int16_t>(spans.size());
        e.LTOTAL = 0;
        for (size_t k = 0; k < spans.size(); ++k) {
            d.Span(static_cast<int>(k + 1)) = spans[k];
            e.LTOTAL += spans[k];
        }
    }
    void supports(const std::vector<double>& depths) {
        for (size_t i = 0; i < depths.size(); ++i) e.HSUP(static_cast<int>(i + 1)) = depths[i];
    }
    void parabola(const std::vector<double>& flats, const std::vector<double>& smallest, double power) {
        e.BottomShapeName = kParabolaLaw;
        e.BottomShape = 2;
        for (size_t i = 0; i < flats.size(); ++i) e.LFLAT(static_cast<int>(i + 1)) = flats[i];
        for (size_t i = 0; i < smallest.size(); ++i) e.HMIN(static_cast<int>(i + 1)) = smallest[i];
        e.XI = power;
    }
    void divide(int k, const std::vector<double>& lengths) {
        e.mk(k) = static_cast<int16_t>(lengths.size());
        for (size_t j = 0; j < lengths.size(); ++j) e.LLSPAN(static_cast<int>(j + 1), k) = lengths[j];
        span_node_depths(e, k);
    }
};

TEST(GirderDepth, PolylineGivesSupportAndNodeDepthsByItsFirstSegment) {
    Bridge b({30, 40, 30});
    b.e.BottomShapeName = kPolylineLaw;
    b.e.NTURN = 4;
    const double x[] = {0, 30, 70, 100}, h[] = {2.0, 3.0, 3.0, 2.0};
    for (int i = 1; i <= 4; ++i) b.e.XTURN(i) = x[i - 1], b.e.HTURN(i) = h[i - 1];
    polyline_support_depths(b.e);
    for (int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(b.e.HSUP(i), h[i - 1]) << i;
    b.divide(1, {15, 15});
    EXPECT_DOUBLE_EQ(b.e.HHSPAN(2, 1), 2.5);
    // A point on a turning point takes the depth of the segment that ends there.
    EXPECT_DOUBLE_EQ(polyline_depth(b.e, 30, -1), 3.0);
    // Beyond the last turning point (spacings a little short of the bridge) the depth stays
    // that of the last point, never a value left from before.
    EXPECT_DOUBLE_EQ(polyline_depth(b.e, 100.005, -1), 2.0);
}

TEST(GirderDepth, QuadraticParabolaParameters) {
    {
        // A symmetric inner span: flat 2 m at every support, depths 2, 3, 3, 2, smallest 1.5.
        Bridge b({40, 40, 40});
        b.supports({2, 3, 3, 2});
        b.parabola({2, 2, 2, 2}, {1.8, 1.5, 1.8}, 2);
        ASSERT_TRUE(parabola_parameters(b.e));
        EXPECT_DOUBLE_EQ(b.e.Lpa(2), 38);
        EXPECT_DOUBLE_EQ(b.e.Ppa(2), 19);
        EXPECT_DOUBLE_EQ(b.e.Apa(2), 1.5 / 361);
        EXPECT_DOUBLE_EQ(parabola_depth(b.e, 2, 20), 1.5);
        b.divide(2, {0.5, 0.5, 19, 20});
        EXPECT_DOUBLE_EQ(b.e.HHSPAN(2, 2), 3);
        EXPECT_DOUBLE_EQ(b.e.HHSPAN(3, 2), 3);
        EXPECT_DOUBLE_EQ(b.e.HHSPAN(4, 2), 1.5);
        // The end spans: curved lengths 40 - 2 - 1.
        EXPECT_DOUBLE_EQ(b.e.Lpa(1), 37);
        EXPECT_DOUBLE_EQ(b.e.Lpa(3), 37);
    }
    {
        // End span whose smallest depth is the abutment depth: the curve rises from it.
        Bridge b({30, 30});
        b.supports({1.5, 2.5, 1.5});
        b.parabola({1, 1, 1}, {1.5, 1.5}, 2);
        ASSERT_TRUE(parabola_parameters(b.e));
        EXPECT_DOUBLE_EQ(b.e.Ppa(1), 0);
        EXPECT_NEAR(parabola_depth(b.e, 1, 1 + b.e.Lpa(1)), 2.5, 1e-12);
    }
    {
        // Support depths 0.005 apart: the symmetric case, the curve ends 0.005 off.
        Bridge b({20});
        b.supports({2, 2.005});
        b.parabola({0, 0}, {1}, 2);
        ASSERT_TRUE(parabola_parameters(b.e));
        EXPECT_DOUBLE_EQ(b.e.Ppa(1), 10);
        EXPECT_NEAR(curved_part_depth(b.e, 1, 20), 2, 1e-12);
    }
    {
        Bridge b({30});
        b.parabola({1, 1}, {1}, 2);
        b.supports({2, 2});
        ASSERT_TRUE(parabola_parameters(b.e));
        EXPECT_DOUBLE_EQ(b.e.Lpa(1), 28);
    }
}

TEST(GirderDepth, GeneralPowerNeedsEqualInnerPierDepths) {
    test::MessageCapture messages;
    Bridge b({20, 20, 20, 20});
    b.supports({1, 2, 2, 2, 1});
    b.parabola({1, 1, 1, 1, 1}, {1, 1.2, 1.2, 1}, 1.5);
    ASSERT_TRUE(parabola_parameters(b.e));
    EXPECT_DOUBLE_EQ(b.e.X0pa(2), 20 + 0.5 + 9.5);
    EXPECT_DOUBLE_EQ(b.e.Y0pa(2), 1.2);
    EXPECT_NEAR(parabola_depth(b.e, 2, 10), 1.2, 1e-12);  // the vertex in the middle
    EXPECT_NEAR(parabola_depth(b.e, 1, 1 + b.e.Lpa(1)), 2, 1e-12);
    EXPECT_DOUBLE_EQ(b.e.X0pa(4), 80 - 1);
    const double former = b.e.Apa(2);

    b.supports({1, 2, 3, 2, 1});
    EXPECT_FALSE(parabola_parameters(b.e));
    const std::vector<std::string> shown = messages.take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].substr(shown[0].find(" | ") + 3),
              "如果选择非2次抛物线，则中间各墩处的梁高必须相同，从而每个中间跨的梁底\\n"
              "都能够形成对称的抛物线形。\\n如果中间各墩处的梁高不相同，请选择2次抛物线\\n");
    EXPECT_DOUBLE_EQ(b.e.Apa(2), former);
}

TEST(GirderDepth, WholeMetrePoints) {
    struct Case {
        double length;
        int16_t count;
        double last_two[2];
    };
    const Case cases[] = {{100, 101, {99, 100}}, {99.2, 101, {99, 99.2}}, {90.5, 92, {90, 90.5}}};
    for (const Case& c : cases) {
        Bridge b({c.length});
        b.e.BottomShapeName = kPolylineLaw;
        b.e.NTURN = 2;
        b.e.XTURN(1) = 0, b.e.XTURN(2) = c.length;
        b.e.HTURN(1) = 1, b.e.HTURN(2) = 1 + c.length;  // the depth tells the abscissa
        int16_t n = 0;
        RealArray hh;
        whole_metre_depths(b.e, n, hh);
        EXPECT_EQ(n, c.count) << c.length;
        EXPECT_DOUBLE_EQ(hh(n - 1), 1 + c.last_two[0]) << c.length;
        EXPECT_DOUBLE_EQ(hh(n), 1 + c.last_two[1]) << c.length;
    }
    // Parabola: a point on a pier belongs to the span that ends there; the constant law
    // gives its depth everywhere.
    Bridge b({10, 10});
    b.supports({1, 3, 1});
    b.parabola({0, 0, 0}, {1, 1}, 2);
    ASSERT_TRUE(parabola_parameters(b.e));
    int16_t n = 0;
    RealArray hh;
    whole_metre_depths(b.e, n, hh);
    ASSERT_EQ(n, 21);
    EXPECT_NEAR(hh(11), curved_part_depth(b.e, 1, 10), 1e-12);
    EXPECT_DOUBLE_EQ(hh(21), 1);
    b.e.BottomShapeName = kConstantLaw;
    b.e.HSUP(1) = 2.5;
    whole_metre_depths(b.e, n, hh);
    for (int t = 1; t <= n; ++t) EXPECT_EQ(hh(t), 2.5);
}

}  // namespace
}  // namespace qorvi
