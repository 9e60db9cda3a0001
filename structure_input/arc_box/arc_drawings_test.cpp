// The drawings of the arc-bottom box on display lists of picture boxes of the windows' sizes:
// the true-scale bottom with its dimension chains and the warning of an arc past the axis, the
// detail drawing's scale and origin, the header of the nodes of a type, the section on show
// and the sketch of the bottom-curve data.
#include "structure_input/arc_box/arc_drawings.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "runtime/forms/forms.h"
#include "structure_input/arc_box/arc_polyline.h"
#include "structure_input/arc_box/arc_test_support.h"

namespace qorvi {
namespace {

class DrawingForm : public forms::Form {
public:
    DrawingForm() : Form("arc_drawing_form", "") {}
    forms::PictureBox& bottom = add<forms::PictureBox>({.name = "Bottom", .width = 8000, .height = 4000});
    forms::PictureBox& detail = add<forms::PictureBox>({.name = "Detail", .width = 11655, .height = 6375});
    forms::PictureBox& section = add<forms::PictureBox>({.name = "Section", .width = 11415, .height = 2775});
    forms::PictureBox& sketch = add<forms::PictureBox>({.name = "Sketch", .width = 8175, .height = 3855});
};

DrawingForm& pictures() { return forms::instance<DrawingForm>(); }

struct Text {
    double x, y;
    std::string text;
    forms::Color color;
};

std::vector<Text> texts(const forms::PictureBox& b) {
    std::vector<Text> out;
    for (const forms::DrawItem& item : b.display_list())
        if (auto* t = std::get_if<forms::TextItem>(&item)) out.push_back({t->x, t->y, t->text, t->color});
    return out;
}

std::vector<std::string> words(const std::vector<Text>& ts) {
    std::vector<std::string> out;
    for (const Text& t : ts) out.push_back(t.text);
    return out;
}

std::vector<forms::LineItem> lines(const forms::PictureBox& b) {
    std::vector<forms::LineItem> out;
    for (const forms::DrawItem& item : b.display_list())
        if (auto* l = std::get_if<forms::LineItem>(&item)) out.push_back(*l);
    return out;
}

int circles(const forms::PictureBox& b) {
    int n = 0;
    for (const forms::DrawItem& item : b.display_list()) n += std::holds_alternative<forms::CircleItem>(item);
    return n;
}

// The worked bottom: 6 m cantilever under a cross slope of 0.015, 2.2 m deep; H0 0.18, H1 0.32,
// B1 2.2, R1 1, B2 1.5, R2 1.5.
void worked_bottom(double B1, double B2) {
    ArcBoxLayout L;
    test::set_arc_types({{.HHS = 2.2, .BILS = 6, .IILS = 0.015}}, L);
    StructureData& d = data();
    d.H0arc = 0.18, d.H1arc = 0.32, d.B1arc = B1, d.r1arc = 1, d.B2arc_ks = B2, d.r2arc = 1.5;
}

TEST(ArcBottomDrawing, WorkedExample) {
    worked_bottom(2.2, 1.5);
    forms::PictureBox& p = pictures().bottom;
    const ArcBottomDrawing got = pic11_drawing(p, 1);
    ASSERT_TRUE(got.drawn);
    EXPECT_NEAR(got.t2, 0.700057, 5e-7);
    EXPECT_NEAR(got.right_end, -1.249914, 5e-7);
    EXPECT_NEAR(got.scale, 1081.69, 0.005);
    EXPECT_FALSE(got.past_axis);
    const std::vector<Text> ts = texts(p);
    // The heights add up to the 2.29 from the top edge of the cantilever end to the bottom.
    EXPECT_EQ(words(ts), (std::vector<std::string>{".18", ".265", ".347", ".961", ".537", "1.822", ".623", ".805", "1.15",
                                                   "R1=1.", "R2=1.5"}));
    for (const Text& t : ts) {
        const bool straight_between_arcs = t.text == ".961" || t.text == ".805";
        EXPECT_EQ(t.color, forms::QBColor(straight_between_arcs ? 12 : 0)) << t.text;
    }
    EXPECT_EQ(circles(p), 4);
    // The right end of the section at 95 % of the width, its top at 5 % of the height.
    const forms::LineItem top = lines(p).front();
    EXPECT_NEAR(top.x1, 0.95 * 8000, 0.01);
    EXPECT_NEAR(top.y1, 0.05 * 4000 + got.scale * 0.015 * got.right_end, 0.01);
}

TEST(ArcBottomDrawing, ArcPastTheAxisAndNoFirstArc) {
    const std::string warning = " 出错：转点 2 的一个切点越过了桥梁横截面的对称中心线。解决办法:减小 B2 或 R2";
    struct Case {
        double B1, B2;
        bool past_axis;
        int circles;
        std::vector<std::string> texts;  // before the warning, if any
    };
    const Case cases[] = {
        // The last tangent point of arc 2 at 6.152 from the cantilever end; the heights still add
        // up to 2.29.
        {2.2, 3.6, true, 4, {".18", ".297", ".094", "1.562", ".157", "2.042", ".301", "3.141", ".668", "R1=1.", "R2=1.5"}},
        // B1 up to 0.01: no arc at turning point 1, the red values measured from the cantilever end.
        {0.01, 1.5, false, 2, {".18", "1.573", ".537", "1.06", "1.15", "R2=1.5"}},
    };
    for (const Case& c : cases) {
        worked_bottom(c.B1, c.B2);
        forms::PictureBox& p = pictures().bottom;
        const ArcBottomDrawing got = pic11_drawing(p, 1);
        EXPECT_EQ(got.past_axis, c.past_axis) << c.B1;
        std::vector<std::string> expected = c.texts;
        if (c.past_axis) expected.push_back(warning);
        EXPECT_EQ(words(texts(p)), expected) << c.B1;
        EXPECT_EQ(circles(p), c.circles) << c.B1;
        if (c.past_axis) {
            EXPECT_EQ(texts(p).back().y, 4000 - 400);
            EXPECT_EQ(texts(p).back().color, forms::QBColor(12));
        }
    }
}

// A bottom without width or height to scale is not drawn, and nothing fails.
TEST(ArcBottomDrawing, NoExtentNothingDrawn) {
    worked_bottom(0, 0);
    StructureData& d = data();
    d.BILS(1) = d.HHS(1) = d.H0arc = d.H1arc = 0;
    forms::PictureBox& p = pictures().bottom;
    EXPECT_FALSE(pic11_drawing(p, 1).drawn);
    EXPECT_TRUE(p.display_list().empty());
}

// Detail drawing: 5 m from the cantilever end to the end of arc 2 and 2.5 m deep in the design
// picture: the height rule gives the scale.
TEST(ArcDetailDrawing, WorkedScaleAndOrigin) {
    ArcBoxLayout L;
    test::set_arc_types({{.HHS = 2.5}}, L);
    StructureData& d = data();
    d.KS = 1;
    compute_section_geometry(1, L);
    d.XXarc(21, 1) = d.XXarc(3, 1) + 5;
    forms::PictureBox& p = pictures().detail;
    const DetailScale got = detail_drawing(p, L.NG);
    EXPECT_DOUBLE_EQ(got.S, 1020);
    EXPECT_DOUBLE_EQ(got.X0, 7868.25);
    EXPECT_DOUBLE_EQ(got.Y0, 1912.5);
    // The first tick of the upper row at the left cantilever end, and the row's dimension line.
    bool tick = false, dimension = false;
    for (const forms::LineItem& l : lines(p)) {
        tick |= std::abs(l.x1 - 1748.25) < 0.01 && std::abs(l.y1 - (1912.5 - 815.85)) < 0.01 &&
                std::abs(l.y2 - (1912.5 - 1165.5)) < 0.01;
        dimension |= std::abs(l.y1 - (1912.5 - 874.125)) < 0.01 && l.y1 == l.y2;
    }
    EXPECT_TRUE(tick);
    EXPECT_TRUE(dimension);
    // Three cells: the cell widths, the webs and the clear width of cell 1 above the section.
    const std::vector<std::string> ws = words(texts(p));
    ASSERT_GE(ws.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(ws.begin(), ws.begin() + 6),
              (std::vector<std::string>{"1.5", "3.0", "3.0", ".4", ".4", ".4"}));
    // No cells yet: nothing drawn.
    EXPECT_EQ(detail_drawing(p, 0).S, 0);
    EXPECT_TRUE(p.display_list().empty());
}

TEST(ArcDetailDrawing, HeaderOfTheNodesOfAType) {
    StructureData& d = data();
    d.M = 21;
    d.KTS.redim(1, 22);
    const std::string indent = "\r\n" + std::string(14, ' ');
    struct Case {
        int nodes;  // nodes 1..n of type 1, the rest of type 2
        std::string header;
    };
    std::string twenty;
    for (int i = 1; i <= 20; ++i) twenty += (i < 10 ? "  " : "  ") + std::to_string(i);
    const Case cases[] = {
        {0, "  代表截面号："},
        {3, "  代表截面号：  1  2  3"},
        {20, "  代表截面号：" + twenty + indent},
        {21, "  代表截面号：" + twenty + indent + "  21"},
    };
    for (const Case& c : cases) {
        for (int i = 1; i <= 22; ++i) d.KTS(i) = i <= c.nodes ? 1 : 2;
        EXPECT_EQ(section_nodes_header(1), c.header) << c.nodes;
    }
}

// The section on show: the widths above and below it; a cell narrower than the two top
// haunches has its width text lower.
TEST(ArcSectionDrawing, WidthTexts) {
    ArcBoxLayout L;
    test::set_arc_types({{.NG = 4}}, L);
    StructureData& d = data();
    d.KS = 1;
    forms::PictureBox& p = pictures().section;
    const double s = 1000;
    draw_arc_box_section(p, s, L);
    const double Y0 = 2775 * 0.15, Yb = Y0 + 2 * s;
    std::vector<Text> ts = texts(p);
    EXPECT_EQ(words(ts), (std::vector<std::string>{"6.000", "6.000", "3.000", "3.000", "3.000", "1.500", "1.500",
                                                   "各室宽度之和 9.000"}));
    EXPECT_DOUBLE_EQ(ts[2].y, Yb + 200);
    EXPECT_DOUBLE_EQ(ts[7].y, Yb + 540);   // on the overall bottom line at Yb + 750
    d.XWW(1, 1) = 0.8, d.XWW(2, 1) = 5.2;
    draw_arc_box_section(p, s, L);
    ts = texts(p);
    EXPECT_DOUBLE_EQ(ts[2].y, Yb + 500);
    EXPECT_DOUBLE_EQ(ts[3].y, Yb + 200);
    // B1 of 0.001 or less: no B1 texts.
    d.B1arc = 0.001;
    draw_arc_box_section(p, s, L);
    EXPECT_EQ(words(texts(p)).size(), 6u);
}

// The sketch of the bottom-curve data: its labels where the fixed geometry puts them.
TEST(ArcSketch, LabelsAtTheirDimensions) {
    forms::PictureBox& p = pictures().sketch;
    p.cls();
    pic1_drawing(p);
    const double W = 8175, H = 3855, s = W * 0.8 / 6;
    const std::vector<Text> ts = texts(p);
    EXPECT_EQ(words(ts), (std::vector<std::string>{"转点1", "转点2", "H0", "H1", "H2", "悬臂宽度B1", "B2", "R1", "R2"}));
    // R2 halfway between the centre (-0.849092, -0.649667) and the middle of its arc.
    EXPECT_NEAR((ts.back().x - 0.95 * W) / s, -1.386, 0.001);
    EXPECT_NEAR((ts.back().y - 0.05 * H) / s, 0.751, 0.001);
    EXPECT_EQ(circles(p), 4);
}

}  // namespace
}  // namespace qorvi
