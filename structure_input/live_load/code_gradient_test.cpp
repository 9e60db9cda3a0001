// The code's vertical temperature gradient for a deck: JTG D60-2004, table 4.3.10-3 for concrete
// structures (cement concrete 25 / 6.7; 50 mm asphalt 20 / 6.7; 100 mm asphalt 14 / 5.5) and A
// of figure 4.3.10 (300 mm, H - 100 mm for a girder less than 400 mm deep).
#include "structure_input/live_load/code_gradient.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "structure_input/live_load/live_load_file.h"

namespace qorvi {
namespace {

TEST(CodeGradient, TableRowBySurfacingAndAByDepth) {
    struct Case {
        const char* what;
        std::optional<Surfacing> surfacing;
        std::optional<double> depth;
        double T1, T2, A, lower;
        const char* words;
    };
    const std::vector<Case> cases = {
        {"not entered", std::nullopt, std::nullopt, 14, 5.5, 0.3, 0.1, "桥面铺装未输入，按 100 mm 沥青混凝土"},
        {"100 mm asphalt", Surfacing{23, 0.1}, 2.0, 14, 5.5, 0.3, 0.1, "100 mm 沥青混凝土铺装"},
        {"thicker asphalt: the 100 mm row", Surfacing{24, 0.15}, 2.0, 14, 5.5, 0.3, 0.1, "150 mm 沥青混凝土铺装"},
        {"50 mm asphalt", Surfacing{23, 0.05}, 2.0, 20, 6.7, 0.3, 0.1, "50 mm 沥青混凝土铺装"},
        {"thinner asphalt: the 50 mm row", Surfacing{23, 0.03}, 2.0, 20, 6.7, 0.3, 0.1, "30 mm 沥青混凝土铺装"},
        // 80 mm: 0.6 of the way from 50 to 100 mm: 20 - 0.6 × 6, 6.7 - 0.6 × 1.2.
        {"80 mm asphalt", Surfacing{20, 0.08}, 2.0, 16.4, 5.98, 0.3, 0.1, "80 mm 沥青混凝土铺装"},
        {"cement concrete", Surfacing{25, 0.08}, 2.0, 25, 6.7, 0.3, 0.1, "水泥混凝土铺装"},
        {"no pavement", Surfacing{23, 0}, 2.0, 25, 6.7, 0.3, 0.1, "桥面无铺装层，按水泥混凝土铺装"},
        // A girder 350 mm deep: A = 250 mm, the curve reaches its bottom and so does the lower segment.
        {"a shallow girder", Surfacing{23, 0.1}, 0.35, 14, 5.5, 0.25, 0, "100 mm 沥青混凝土铺装"},
        // 450 mm: the curve ends at 400 mm, 50 mm above the bottom.
        {"a girder just deeper", Surfacing{23, 0.1}, 0.45, 14, 5.5, 0.3, 0.05, "100 mm 沥青混凝土铺装"},
    };
    for (const Case& c : cases) {
        const CodeGradient g = code_gradient(c.surfacing, c.depth);
        EXPECT_NEAR(g.T1, c.T1, 1e-9) << c.what;
        EXPECT_NEAR(g.T2, c.T2, 1e-9) << c.what;
        EXPECT_NEAR(g.A, c.A, 1e-9) << c.what;
        EXPECT_NEAR(g.lower_spacing, c.lower, 1e-9) << c.what;
        EXPECT_EQ(g.surfacing, c.words) << c.what;
    }
}

// Only curves and segments without points are filled; the negative curve is -0.5 times the
// positive one.
TEST(CodeGradient, ProposedOnlyWhereNothingIsEntered) {
    StructureData d;
    const CodeGradient g = code_gradient(Surfacing{25, 0.08}, 2.0);
    d.TempCurvePoints(2) = 2;
    d.TempCurveValue(1, 2) = -3;
    propose_code_curves(d, live_load::kTwoSegments, g);
    EXPECT_EQ(d.TempCurvePoints(1), 3);
    const double depths[2] = {d.TempCurveSpacing(1, 1), d.TempCurveSpacing(2, 1)};
    EXPECT_DOUBLE_EQ(depths[0], 0.1);
    EXPECT_DOUBLE_EQ(depths[1], 0.3);
    EXPECT_DOUBLE_EQ(d.TempCurveValue(1, 1), 25);
    EXPECT_DOUBLE_EQ(d.TempCurveValue(2, 1), 6.7);
    EXPECT_DOUBLE_EQ(d.TempCurveValue(3, 1), 0);
    EXPECT_EQ(d.TempCurvePoints(2), 2);   // entered: kept
    EXPECT_DOUBLE_EQ(d.TempCurveValue(1, 2), -3);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(d.TempLowerPoints(k), 2) << k;
        EXPECT_DOUBLE_EQ(d.TempLowerSpacing(1, k), 0.1) << k;
        EXPECT_DOUBLE_EQ(d.TempLowerValue(1, k), 0) << k;
        EXPECT_DOUBLE_EQ(d.TempLowerValue(2, k), 0) << k;
    }
    StructureData one;
    propose_code_curves(one, live_load::kOneCurve, g);
    EXPECT_DOUBLE_EQ(one.TempCurveValue(1, 2), -12.5);
    EXPECT_DOUBLE_EQ(one.TempCurveValue(2, 2), -3.35);
    EXPECT_EQ(one.TempLowerPoints(1), 0);
    StructureData top_face;
    propose_code_curves(top_face, live_load::kTopSlabConstant, g);
    EXPECT_EQ(top_face.TempCurvePoints(1), 0);
}

}  // namespace
}  // namespace qorvi
