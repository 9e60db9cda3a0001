// The sketches of the section law form: where the frame puts a sketch point on the picture,
// which lines each quantity adds, the arcs of the arc-bottom box and the variation example.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/forms/color.h"
#include "runtime/forms/forms.h"
#include "structure_input/section_layout/kind_sketches.h"

namespace qorvi {
namespace {

class SketchForm : public forms::Form {
public:
    SketchForm() : Form("sketch_form", "") {}
    forms::PictureBox& Picture3 = add<forms::PictureBox>({.name = "Picture3", .width = 3255, .height = 2685});
};

forms::PictureBox& box(float width, float height) {
    forms::PictureBox& b = forms::instance<SketchForm>().Picture3;
    b.set_width(width);
    b.set_height(height);
    b.cls();
    return b;
}

template <class Item>
std::vector<Item> items_of(const forms::PictureBox& p) {
    std::vector<Item> out;
    for (const forms::DrawItem& item : p.display_list())
        if (const Item* i = std::get_if<Item>(&item)) out.push_back(*i);
    return out;
}

std::vector<forms::LineItem> lines_in(const forms::PictureBox& p, int colour) {
    std::vector<forms::LineItem> out;
    for (const forms::LineItem& l : items_of<forms::LineItem>(p))
        if (l.pen.color == forms::QBColor(colour)) out.push_back(l);
    return out;
}

struct Seg {
    double x1, y1, x2, y2;
};
void expect_segments(const std::vector<forms::LineItem>& lines, const std::vector<Seg>& expected) {
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(lines[i].x1, expected[i].x1, 0.01) << i;
        EXPECT_NEAR(lines[i].y1, expected[i].y1, 0.01) << i;
        EXPECT_NEAR(lines[i].x2, expected[i].x2, 0.01) << i;
        EXPECT_NEAR(lines[i].y2, expected[i].y2, 0.01) << i;
    }
}

TEST(KindSketch, TheFramePlacesSketchPointsByTheBoxWidth) {
    // 3255 x 2685 twips: scale 1.6275, origin offsets 325.5 and 805.5.
    forms::PictureBox& b = box(3255, 2685);
    draw_kind_sketch_BOX(b, 1);
    expect_segments(lines_in(b, 12), {{325.5, 724.125, 325.5, 398.625},
                                      {1627.5, 724.125, 1627.5, 398.625},
                                      {390.6, 512.55, 325.5, 528.825},
                                      {325.5, 528.825, 1627.5, 528.825},
                                      {1627.5, 528.825, 1562.4, 545.1}});
    draw_kind_sketch_BOX(b, 8);
    EXPECT_NEAR(lines_in(b, 12)[0].y1, 1505.325, 0.01);
    // The outline starts with its first point plotted, then a line of zero length to it.
    const std::vector<forms::PointItem> points = items_of<forms::PointItem>(b);
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(points[0].x, 1627.5, 0.01);
    const forms::LineItem first = lines_in(b, 2)[0];
    EXPECT_EQ(first.x1, first.x2);
    EXPECT_EQ(first.y1, first.y2);
    draw_kind_sketch_HOLE(b, 0);
    EXPECT_NEAR(lines_in(b, 2)[1].x2, 325.5, 0.01);  // (0, 500)
    EXPECT_NEAR(lines_in(b, 2)[8].x2, 2929.5, 0.01);  // (1600, 500)
    EXPECT_NEAR(lines_in(b, 2)[8].y2, 805.5, 0.01);

    // Twice as wide: twice as large with twice the margin; taller: only moved down.
    forms::PictureBox& wide = box(6510, 2685);
    draw_kind_sketch_BOX(wide, 1);
    EXPECT_NEAR(lines_in(wide, 12)[1].x1, 3255, 0.01);
    EXPECT_NEAR(lines_in(wide, 12)[0].y2, 805.5 - 250 * 3.255, 0.01);
    forms::PictureBox& tall = box(3255, 5370);
    draw_kind_sketch_BOX(tall, 1);
    EXPECT_NEAR(lines_in(tall, 12)[0].y2, 1611 - 250 * 1.6275, 0.01);
}

TEST(KindSketch, EachQuantityAddsItsOwnMarks) {
    struct Case {
        int16_t kind, q;
        size_t outline, marks;  // lines in the outline colour (green), red lines
    };
    // Box: 34 outline lines, 43 with the deck surface line. Solid slab and hollow slab: 10 and
    // 19. T-beam: 39 and 48. Arc-bottom box: 28 straight green lines.
    const std::vector<Case> cases = {
        {0, 1, 34, 5},  {0, 3, 34, 5},  {0, 5, 34, 5},  {0, 7, 34, 3},  {0, 9, 34, 3},  {0, 10, 43, 5},
        {0, 11, 43, 5}, {0, 12, 34, 0}, {0, 0, 34, 0},  {2, 4, 10, 5},  {2, 7, 19, 5},  {2, 9, 10, 0},
        {3, 3, 10, 5},  {3, 6, 19, 5},  {3, 7, 10, 0},  {1, 1, 39, 5},  {1, 8, 39, 3},  {1, 9, 39, 5},
        {1, 10, 39, 5}, {1, 12, 48, 5}, {1, 13, 39, 0}, {4, 1, 28, 5},  {4, 7, 28, 3},  {4, 8, 28, 2},
        {4, 9, 28, 3},  {4, 10, 28, 5}, {4, 0, 28, 0},
    };
    for (const Case& c : cases) {
        forms::PictureBox& b = box(3255, 2685);
        draw_kind_sketch(b, c.kind, c.q);
        EXPECT_EQ(lines_in(b, 2).size(), c.outline) << "kind " << c.kind << " q " << c.q;
        EXPECT_EQ(lines_in(b, 12).size(), c.marks) << "kind " << c.kind << " q " << c.q;
        // Two calls give the same picture.
        const size_t items = b.display_list().size();
        draw_kind_sketch(b, c.kind, c.q);
        EXPECT_EQ(b.display_list().size(), items);
    }
}

TEST(KindSketch, ArcBottomBoxArcsAndAxis) {
    forms::PictureBox& b = box(9000, 5000);  // scale 0.8, centre line at 4500, deck top at 1000
    draw_kind_sketch_QARC(b, 8);
    const std::vector<forms::CircleItem> arcs = items_of<forms::CircleItem>(b);
    struct Arc {
        double radius, start, end;
    };
    const std::vector<Arc> expected = {{5704.1667, 4.051792, 5.372978},
                                       {5504.1667, 4.146745, 4.464589},
                                       {5504.1667, 4.960181, 5.278025},
                                       {5504.1667, 4.594018, 4.830752}};
    ASSERT_EQ(arcs.size(), expected.size());
    for (size_t i = 0; i < arcs.size(); ++i) {
        EXPECT_NEAR(arcs[i].rx, expected[i].radius * 0.8, 0.01) << i;
        EXPECT_NEAR(*arcs[i].start, expected[i].start, 2e-6) << i;
        EXPECT_NEAR(*arcs[i].end, expected[i].end, 2e-6) << i;
        EXPECT_NEAR(arcs[i].cx, 4500, 0.01) << i;
        EXPECT_NEAR(arcs[i].cy, 1000 - 4104.1667 * 0.8, 0.01) << i;
        EXPECT_EQ(arcs[i].pen.color, forms::QBColor(2)) << i;
    }
    // The radial lines across the arc bottom of the two side cells.
    expect_segments(lines_in(b, 12), {{4500 - 2058.77 * 0.8, 1000 + 675.46 * 0.8, 4500 - 2375.25 * 0.8, 1000 + 1410.20 * 0.8},
                                      {4500 + 2058.73 * 0.8, 1000 + 675.47 * 0.8, 4500 + 2375.21 * 0.8, 1000 + 1410.21 * 0.8}});
    // The dotted symmetry axis, its label and the solid line under it.
    const std::vector<forms::LineItem> magenta = lines_in(b, 13);
    ASSERT_EQ(magenta.size(), 2u);
    EXPECT_EQ(magenta[0].pen.style, forms::vbDot);
    EXPECT_EQ(magenta[1].pen.style, forms::vbSolid);
    const std::vector<forms::TextItem> texts = items_of<forms::TextItem>(b);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "横截面左右对称轴");
    EXPECT_NEAR(texts[0].x, 4500 + 240, 0.01);
    EXPECT_NEAR(texts[0].y, 1000 + 2400, 0.01);
    // The carriageway pages draw their deck surface line in light green.
    draw_kind_sketch_QARC(b, 11);
    EXPECT_EQ(lines_in(b, 10).size(), 9u);
}

TEST(VariationExample, FourteenPointsOnAThreeSpanGirder) {
    forms::PictureBox& b = box(8140, 2685);
    b.print("note");
    draw_variation_example(b);
    const std::vector<forms::CircleItem> points = items_of<forms::CircleItem>(b);
    ASSERT_EQ(points.size(), 14u);
    for (const forms::CircleItem& c : points) {
        EXPECT_EQ(c.rx, 20);
        EXPECT_EQ(c.fill.style, forms::vbFSSolid);
        EXPECT_EQ(c.fill.color, forms::QBColor(12));
    }
    // The girder ends at the level of the thick bottom slab.
    EXPECT_NEAR(points[12].cx, 0.025 * 8140, 0.01);
    EXPECT_NEAR(points[13].cx, 0.975 * 8140, 0.01);
    EXPECT_NEAR(points[13].cy, 0.79 * 2685, 0.01);
    // Nothing was cleared: the note is still there, and the caption follows.
    const std::vector<forms::TextItem> texts = items_of<forms::TextItem>(b);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, kVariationCaption);
    EXPECT_NEAR(texts[1].x, 0.05 * 8140, 0.01);
    EXPECT_NEAR(texts[1].y, 0.87 * 2685, 0.01);
    // Girder: ends and bottom, 3 lines; each span's cell, 5 lines; no top line.
    EXPECT_EQ(lines_in(b, 2).size(), 18u);
}

}  // namespace
}  // namespace qorvi
