// The drawing of a solid-slab section type on the display list of a picture box of the form's
// size: the division lines between the strips, the dimension texts and where they stand.
#include "structure_input/solid_slab/slab_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "runtime/forms/forms.h"
#include "structure_input/core/section_scale.h"
#include "structure_input/solid_slab/slab_test_support.h"

namespace qorvi {
namespace {

class DrawingForm : public forms::Form {
public:
    DrawingForm() : Form("slab_drawing_form", "") {}
    forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .width = 11415, .height = 2775});
};

TEST(SlabDrawing, DivisionLinesAndDimensionTexts) {
    struct Case {
        test::SlabCase slab;
        std::vector<double> divisions;  // XDIV(1..NG-1), metres
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {{.ng = 2}, {0}, {"1.500", "1.500", " 2 X 3.500"}},
        {{.ng = 5}, {-2.1, -.7, .7, 2.1}, {"1.500", "1.500", " 5 X 1.400"}},
        {{.ng = 21}, {}, {"1.500", "1.500", " 21 X .333"}},
    };
    for (const Case& c : cases) {
        test::set_slab_types(c.slab);
        data().KS = 1;
        SlabOutline o;
        XYPLAT(1, o);
        forms::PictureBox& p = forms::instance<DrawingForm>().Picture1;
        const double s = XYSCALEMIN(p);  // the 10 m deck and 2 m each side decide
        EXPECT_DOUBLE_EQ(s, 11415.0 / 14);
        RealArray XDIV;
        XDIV.redim(1, kMaxSlabGirders - 1);
        DRAWPLAT(p, o, s, XDIV);
        for (size_t i = 0; i < c.divisions.size(); ++i)
            EXPECT_NEAR(XDIV(static_cast<int>(i + 1)), c.divisions[i], 1e-12) << c.slab.ng;
        std::vector<std::string> shown;
        std::vector<forms::LineItem> dotted;
        double text_y = 0;
        for (const forms::DrawItem& item : p.display_list()) {
            if (auto* t = std::get_if<forms::TextItem>(&item)) shown.push_back(t->text), text_y = t->y;
            if (auto* l = std::get_if<forms::LineItem>(&item); l && l->pen.style == forms::vbDot) dotted.push_back(*l);
        }
        EXPECT_EQ(shown, c.texts) << c.slab.ng;
        // The row of widths 40 twips under the slab's bottom, 210 above the dimension line.
        EXPECT_NEAR(text_y, s + s * 0.8 + 40, 1e-3);
        // One dotted line at each division, from the deck top down to the slab bottom.
        ASSERT_EQ(dotted.size(), static_cast<size_t>(c.slab.ng - 1));
        const forms::LineItem& first = dotted.front();
        EXPECT_NEAR(first.x1, 11415 * 0.5 + s * XDIV(1), 1e-3);
        EXPECT_NEAR(first.y1, s + s * -0.02 * XDIV(1), 1e-3);
        EXPECT_NEAR(first.y2, s + s * 0.8, 1e-3);
    }
}

}  // namespace
}  // namespace qorvi
