// The girder elevation: its scale and the node labels of supports and span middles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <variant>

#include "prestress_input/core/elevation.h"
#include "prestress_input/core/prestress_data.h"
#include "runtime/forms/forms.h"

namespace dalmetorn {
namespace {

class DrawingForm : public forms::Form {
public:
    DrawingForm() : Form("drawing_form", "") {}
    forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .width = 9000, .height = 4400});
    // So low that labels of two digits, rising from h above the girder, would reach the girder's number.
    forms::PictureBox& Picture2 = add<forms::PictureBox>({.name = "Picture2", .width = 9000, .height = 2600});
};

TEST(MiddleNode, HalvesGoToTheEvenNode) {
    struct Case {
        int16_t left, right, middle;
    };
    for (const Case& c : {Case{10, 15, 12}, Case{11, 16, 14}, Case{1, 11, 6}, Case{3, 4, 4}})
        EXPECT_EQ(middle_node(c.left, c.right), c.middle) << c.left << "-" << c.right;
}

TEST(GirderElevation, SupportsAndTheMiddlesOfSpansLongerThanFourElementsAreLabelled) {
    PrestressData& d = data();
    d.M = 18;
    d.NS = 4;
    d.NTS = 1;
    d.NG = 1;
    d.XNODE.redim(1, 19);
    d.KTS.redim(1, 19);
    for (int i = 1; i <= 19; ++i) d.XNODE(i) = i - 1, d.KTS(i) = 1;
    d.isup.redim(1, 4);
    const int16_t supports[] = {1, 10, 15, 19};   // spans of 9, 5 and 4 elements
    for (int i = 1; i <= 4; ++i) d.isup(i) = supports[i - 1];
    d.HGIRDER.redim(1, 1, 1, 1);
    d.HGIRDER(1, 1) = 2;
    d.G_NUMBER.redim(1, 1);
    d.G_NUMBER(1) = 1;

    DrawingForm& form = forms::instance<DrawingForm>();
    for (forms::PictureBox* shown : {&form.Picture1, &form.Picture2}) {
        forms::PictureBox& picture = *shown;
        const ElevationScale s = draw_girder_elevation(1, picture);
        const double H = picture.inner_height(), h = H / 22;
        EXPECT_DOUBLE_EQ(s.X0, 0.2 * H);
        EXPECT_DOUBLE_EQ(s.SY, 0.7 * H / 2);

        // Each label begins with the minus sign: a stroke 0.68 h long on the node's x, rising from
        // Y0 - h, or from lower (down to 0.2 h above the top) where its digits would reach into the
        // line of the girder's number. Every stroke above the girder stays below that line.
        std::set<long> labelled;
        const double title_foot = picture.text_height();
        for (const forms::DrawItem& item : picture.display_list()) {
            const auto* l = std::get_if<forms::LineItem>(&item);
            if (!l || std::max(l->y1, l->y2) >= s.Y0) continue;
            EXPECT_GT(std::min(l->y1, l->y2), title_foot) << l->x1;
            if (std::fabs(l->x1 - l->x2) > 0.5 || l->y1 < s.Y0 - h - 0.5 || l->y1 > s.Y0 - 0.2 * h + 0.5) continue;
            if (std::fabs(std::fabs(l->y2 - l->y1) - 0.68 * h) > 0.5) continue;
            labelled.insert(std::lround((l->x1 - s.X0) / s.SZ));
        }
        EXPECT_EQ(labelled, (std::set<long>{0, 5, 9, 11, 14, 18}));   // nodes 1, 6, 10, 12 (middles 6, 12), 15, 19
    }
    d = PrestressData{};
}

}  // namespace
}  // namespace dalmetorn
