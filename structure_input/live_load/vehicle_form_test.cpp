// The drawings of the special vehicle window on the display list of a picture box.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "runtime/forms/forms.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/live_load/vehicle_form.h"

namespace qorvi {
namespace {

class DrawingForm : public forms::Form {
public:
    DrawingForm() : Form("drawing_form", "") {}
    forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .width = 10000, .height = 5000});
};

template <class Item>
std::vector<Item> items(const forms::PictureBox& box) {
    std::vector<Item> out;
    for (const forms::DrawItem& item : box.display_list())
        if (auto* i = std::get_if<Item>(&item)) out.push_back(*i);
    return out;
}

constexpr double kTol = 0.05;

// Three axles 1.4 m and 6 m apart with 300, 300 and 450 kN; four wheels 0.6, 1.2 and 0.6 m apart.
StructureData three_axles() {
    StructureData d;
    d.WagonAxles = 3;
    d.WagonAxleSpacing(1) = 1.4;
    d.WagonAxleSpacing(2) = 6.0;
    d.WagonAxleLoad(1) = d.WagonAxleLoad(2) = 300;
    d.WagonAxleLoad(3) = 450;
    d.WagonWheels = 4;
    d.WagonWheelSpacing(1) = 0.6;
    d.WagonWheelSpacing(2) = 1.2;
    d.WagonWheelSpacing(3) = 0.6;
    return d;
}

TEST(VehicleDrawing, VehicleToScale) {
    forms::PictureBox& box = forms::instance<DrawingForm>().Picture1;
    box.pset({1, 1});  // a drawing from before
    draw_true_special_wagon(box, three_axles());
    // The smallest spacing 1.4 is capped at 1.2: overhang 0.96, drawn length 9.32 over 0.48 W.
    const double W = 10000, H = 5000, r = 0.96, L = 9.32, k = 0.48 * W / L, x0 = 0.1 * W, y0 = 0.4 * H;
    const std::vector<forms::LineItem> lines = items<forms::LineItem>(box);
    ASSERT_GE(lines.size(), 3u);
    for (const forms::PointItem& p : items<forms::PointItem>(box)) EXPECT_NE(p.x, 1);  // cleared first
    EXPECT_NEAR(lines[0].x1, x0, kTol);
    EXPECT_NEAR(lines[0].y1, y0 - r * k, kTol);
    EXPECT_NEAR(lines[1].x2, x0 + k * L, kTol);
    EXPECT_NEAR(lines[1].x2 - lines[1].x1, 0.48 * W, kTol);

    const std::vector<forms::CircleItem> wheels = items<forms::CircleItem>(box);
    const double axles[3] = {x0 + r * k, x0 + r * k + 1.4 * k, x0 + r * k + 7.4 * k};
    ASSERT_EQ(wheels.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(wheels[i].cx, axles[i], kTol);
        EXPECT_NEAR(wheels[i].cy, y0 + 0.5 * r * k, kTol);
        EXPECT_NEAR(wheels[i].rx, 0.5 * r * k, kTol);
    }
    // The loads are written downward from 0.2 H as negative numbers in blue strokes.
    int load_strokes = 0;
    for (const forms::LineItem& l : lines)
        if (l.pen.color == forms::QBColor(9) && l.x1 < axles[0] && l.x1 > axles[0] - 0.5 * r * k) ++load_strokes;
    EXPECT_GT(load_strokes, 4);

    // End view from 0.66 W, B = k (2.4 + 2r).
    const double x1 = 0.66 * W;
    const std::vector<forms::BoxItem> boxes = items<forms::BoxItem>(box);
    const double across[4] = {x1 + r * k, x1 + r * k + 0.6 * k, x1 + r * k + 1.8 * k, x1 + r * k + 2.4 * k};
    ASSERT_EQ(boxes.size(), 4u);
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(boxes[j].x1, across[j] - 0.3 * r * k, kTol);
        EXPECT_NEAR(boxes[j].y2, y0 + r * k, kTol);
    }
    bool spacing_line = false;
    for (const forms::LineItem& l : lines)
        spacing_line |= std::abs(l.y1 - 0.57 * H) < kTol && std::abs(l.x1 - x1) < kTol &&
                        std::abs(l.x2 - (x1 + k * (2.4 + 2 * r))) < kTol;
    EXPECT_TRUE(spacing_line);
    const std::vector<forms::TextItem> captions = items<forms::TextItem>(box);
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0].text, "顺桥向：轴数、轴距、轴重");
    EXPECT_NEAR(captions[1].x, x1, kTol);
}

TEST(VehicleDrawing, OneAxleAndZeroSpacings) {
    forms::PictureBox& box = forms::instance<DrawingForm>().Picture1;
    StructureData d = three_axles();
    d.WagonAxles = 1;  // as an older file may hold it: s = 1.2, L = 1.92
    draw_true_special_wagon(box, d);
    const std::vector<forms::LineItem> lines = items<forms::LineItem>(box);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NEAR(lines[1].x2 - lines[1].x1, 0.48 * 10000, kTol);
    EXPECT_NEAR(lines[0].y2 - lines[0].y1, 0.96 * 0.48 * 10000 / 1.92, kTol);

    // Spacings all zero leave no length to draw to scale: the picture stays empty.
    d = three_axles();
    d.WagonAxleSpacing(1) = d.WagonAxleSpacing(2) = 0;
    draw_true_special_wagon(box, d);
    EXPECT_TRUE(box.display_list().empty());
}

TEST(VehicleDrawing, Schematic) {
    forms::PictureBox& box = forms::instance<DrawingForm>().Picture1;
    box.cls();
    draw_special_wagon(box);
    const double u = 0.8 * 10000 / 40, x0 = 1000;
    const std::vector<forms::CircleItem> wheels = items<forms::CircleItem>(box);
    ASSERT_EQ(wheels.size(), 11u);
    EXPECT_NEAR(wheels[3].cx, x0 + 9 * u, kTol);
    EXPECT_EQ(items<forms::BoxItem>(box).size(), 8u);
    EXPECT_NEAR(items<forms::BoxItem>(box)[4].x1, x0 + 36 * u - 0.3 * u, kTol);
    const std::vector<forms::TextItem> captions = items<forms::TextItem>(box);
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[1].text, "横桥向：轮数、轮距");
    EXPECT_NEAR(captions[1].x, x0 + 28 * u, kTol);
}

}  // namespace
}  // namespace qorvi
