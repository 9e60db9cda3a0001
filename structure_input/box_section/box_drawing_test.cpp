// The drawing of a box section type on the display list of a picture box of the form's size:
// the one scale of all types, the dimension texts and where they stand, and the contours.
#include "structure_input/box_section/box_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "runtime/forms/forms.h"
#include "structure_input/box_section/box_test_support.h"

namespace qorvi {
namespace {

class DrawingForm : public forms::Form {
public:
    DrawingForm() : Form("box_drawing_form", "") {}
    forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .width = 11415, .height = 2775});
};

struct Text {
    double x, y;
    std::string text;
};

std::vector<Text> texts(const forms::PictureBox& b) {
    std::vector<Text> out;
    for (const forms::DrawItem& item : b.display_list())
        if (auto* t = std::get_if<forms::TextItem>(&item)) out.push_back({t->x, t->y, t->text});
    return out;
}

int lines_in(const forms::PictureBox& b, forms::Color colour) {
    int n = 0;
    for (const forms::DrawItem& item : b.display_list())
        if (auto* l = std::get_if<forms::LineItem>(&item); l && l->pen.color == colour) ++n;
    return n;
}

TEST(BoxDrawing, OneScaleForAllTypes) {
    BoxLayout box;
    test::set_box_types({.ng = 2, .XWW = {8}}, box, 2);
    forms::PictureBox& p = forms::instance<DrawingForm>().Picture1;
    // 16 m across and 4 m deep: the depth decides.
    EXPECT_DOUBLE_EQ(XYSCALEMIN(p), 2775.0 / 4);
    // A wider second type decides for both.
    data().BILS(2) = 12;
    EXPECT_DOUBLE_EQ(XYSCALEMIN(p), 11415.0 / 22);
}

// Vertical webs: no projection texts; inclined webs: the horizontal projection of each exposed
// web below its cantilever root. The bottom widths stand 200 below the bottom, or 500 below
// when narrower than the top haunch.
TEST(BoxDrawing, DimensionTexts) {
    struct Case {
        test::BoxCase box;
        std::vector<std::string> texts;
        double bottom_text_y;
    };
    const double s = 2775.0 / 4, oy = 2775 * 0.2, b = oy + s * 2;
    const Case cases[] = {
        {{.ng = 2, .XWW = {8}}, {"6.000", "6.000", "1.000", "1.000", "1.000", "1.000", "8.0000"}, b + 200},
        {{.ng = 3, .BHXF = 0.25, .XWW = {3.225, 4.775}},
         {"6.000", "6.000", "1.000", "1.000", ".388", "1.000", "1.000", ".388", "3.2250", "4.7750"}, b + 200},
        {{.ng = 3, .XWW = {7.2, 0.8}},
         {"6.000", "6.000", "1.000", "1.000", "1.000", "1.000", "7.2000", ".8000"}, b + 500},
    };
    for (const Case& c : cases) {
        BoxLayout box;
        test::set_box_types(c.box, box);
        data().KS = 1;
        ASSERT_TRUE(box_outline(1, box));
        forms::PictureBox& p = forms::instance<DrawingForm>().Picture1;
        DRAWBOX(p, box, XYSCALEMIN(p));
        const std::vector<Text> got = texts(p);
        std::vector<std::string> shown;
        for (const Text& t : got) shown.push_back(t.text);
        EXPECT_EQ(shown, c.texts) << c.box.ng;
        EXPECT_NEAR(got.front().x, 11415 * 0.5 + s * -6 * 0.5 - 200, 0.01);
        EXPECT_NEAR(got.front().y, oy - 360, 0.01);   // 210 twips over the overall width's line
        EXPECT_NEAR(got.back().y, c.bottom_text_y, 0.01);
        // The outer contour and every cell, in green.
        EXPECT_EQ(lines_in(p, forms::QBColor(2)), box.NOUT + 1 + 10 * box.cells()) << c.box.ng;
    }
}

}  // namespace
}  // namespace qorvi
