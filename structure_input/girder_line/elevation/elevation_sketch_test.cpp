// The elevation sketch: its frame (scale and origin) from the picture box and the spans, and
// the figures of each layer.
#include "structure_input/girder_line/elevation/elevation_sketch.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "runtime/forms/forms.h"

namespace qorvi {
namespace {

class SketchHost : public forms::Form {
public:
    SketchHost() : Form("host", "") {}
    forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .width = 8895, .height = 6705});
};

class ElevationSketch : public ::testing::Test {
protected:
    ElevationSketch() {
        open_elevation_data(e);
        StructureData& d = data();
        d.NSPAN = 3;
        d.Span(1) = 30, d.Span(2) = 40, d.Span(3) = 30;
        e.LTOTAL = 100;
        box().cls();
    }
    forms::PictureBox& box() { return host.Picture1; }
    std::vector<forms::LineItem> lines() const {
        std::vector<forms::LineItem> out;
        for (const forms::DrawItem& item : host.Picture1.display_list())
            if (const auto* line = std::get_if<forms::LineItem>(&item)) out.push_back(*line);
        return out;
    }
    std::vector<forms::BoxItem> boxes() const {
        std::vector<forms::BoxItem> out;
        for (const forms::DrawItem& item : host.Picture1.display_list())
            if (const auto* b = std::get_if<forms::BoxItem>(&item)) out.push_back(*b);
        return out;
    }

    SketchHost host;
    ElevationData e;
};

TEST_F(ElevationSketch, TheFrameComesFromTheBoxWidthAndTheSpans) {
    draw1(box(), e, forms::QBColor(2));
    EXPECT_NEAR(e.SCALE, 80.055, 1e-9);
    EXPECT_DOUBLE_EQ(e.XORG, 444.75);
    EXPECT_DOUBLE_EQ(e.YORG, 670.5);
    const std::vector<forms::LineItem> l = lines();
    ASSERT_EQ(l.size(), 5u);  // the deck line and four one-metre ticks
    EXPECT_NEAR(l[0].x2, 8450.25, 1e-3);
    EXPECT_NEAR(l[0].y1, 670.5, 1e-3);
    EXPECT_NEAR(l[2].x1, 444.75 + 30 * 80.055, 1e-3);
    EXPECT_NEAR(l[2].y2 - l[2].y1, 80.055, 1e-3);
    EXPECT_EQ(l[0].pen.color, forms::RGB(0, 128, 0));

    // A bridge of no length has no frame, and the layers draw nothing.
    data().Span(1) = 0, data().Span(2) = 0, data().Span(3) = 0;
    box().cls();
    draw1(box(), e, forms::QBColor(2));
    e.BottomShapeName = kConstantLaw;
    draw2(box(), e, forms::QBColor(2));
    draw3(box(), e, forms::QBColor(2));
    EXPECT_EQ(e.SCALE, 0);
    EXPECT_TRUE(box().display_list().empty());
}

TEST_F(ElevationSketch, DepthLawsAndDiaphragms) {
    draw1(box(), e, forms::QBColor(2));
    box().cls();
    e.HSUP(1) = 2;
    e.BottomShapeName = kConstantLaw;
    draw2(box(), e, forms::QBColor(2));
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_NEAR(lines()[0].y1, 670.5 + 2 * e.SCALE, 1e-3);
    EXPECT_NEAR(lines()[0].x2, 8450.25, 1e-3);

    box().cls();
    e.BottomShapeName = "其他";
    draw2(box(), e, forms::QBColor(2));
    EXPECT_TRUE(box().display_list().empty());

    box().cls();
    e.BottomShapeName = kParabolaLaw;
    for (int i = 1; i <= 4; ++i) e.HSUP(i) = 2, e.LFLAT(i) = i == 2 ? 0 : 1;
    for (int k = 1; k <= 3; ++k) e.HMIN(k) = 1;
    e.XI = 2;
    draw2(box(), e, forms::QBColor(2));
    EXPECT_EQ(lines().size(), 3u * 52);  // a flat piece, 50 chords and a flat piece a span

    // Support diaphragms: the end supports show their inner half.
    box().cls();
    e.TransPlatWidth(1) = 2, e.TransPlatWidth(2) = 2, e.TransPlatWidth(4) = 2;
    draw3(box(), e, forms::vbWhite);
    const std::vector<forms::BoxItem> b = boxes();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_NEAR(b[0].x2 - b[0].x1, e.SCALE, 1e-3);
    EXPECT_NEAR(b[1].x2 - b[1].x1, 2 * e.SCALE, 1e-3);
    EXPECT_NEAR(b[3].x2, 8450.25, 1e-3);
    EXPECT_EQ(b[0].pen.color, forms::vbWhite);

    // A mid-span diaphragm 0.3 m thick: two outlines either side of the node line.
    box().cls();
    e.jmhg = 2;
    e.mk(2) = 2;
    e.LLSPAN(1, 2) = 20, e.LLSPAN(2, 2) = 20;
    e.HHSPAN(2, 2) = 1.5;
    drawmhg(box(), e, 2, 0.3);
    const std::vector<forms::BoxItem> m = boxes();
    ASSERT_EQ(m.size(), 2u);
    const double node = 444.75 + 50 * e.SCALE;
    EXPECT_NEAR(m[0].x1, node - 0.15 * e.SCALE, 1e-3);
    EXPECT_NEAR(m[0].x2, node - 3, 1e-3);
    EXPECT_NEAR(m[1].x1, node + 3, 1e-3);
    EXPECT_NEAR(m[1].y2, 670.5 + 1.5 * e.SCALE, 1e-3);
}

}  // namespace
}  // namespace qorvi
