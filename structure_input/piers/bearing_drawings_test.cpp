// The plan of a support's top on a picture box of the bearing form's size, 10515 by 3945
// twips, for a deck 12 m wide (s = 10515 / 14 twips a metre) and nodes one metre apart.
#include "structure_input/piers/bearing_drawings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

#include "runtime/forms/forms.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/piers/pier_file.h"

namespace qorvi {
namespace {

class PlanForm : public forms::Form {
public:
    PlanForm() : Form("plan_form", "") {}
    forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .width = 10515, .height = 3945});
};

constexpr double s = 10515.0 / 14, cx = 10515.0 / 2, cy = 3945.0 / 2;
constexpr forms::Color kMagenta = forms::RGB(255, 0, 255), kGreen = forms::RGB(0, 128, 0), kRed = forms::RGB(255, 0, 0);

class BearingPlan : public ::testing::Test {
protected:
    BearingPlan() {
        StructureData& d = data();
        d.DKMAX = 12;
        d.M = 20;
        d.XNODE.redim(1, 21);
        for (int n = 1; n <= 21; ++n) d.XNODE(n) = n;
        size_support_arrays(1);
        d.isup.redim(1, 1);
        d.isup(1) = 12;
        box.cls();
    }
    template <class Item>
    std::vector<Item> items(forms::Color colour) const {
        std::vector<Item> out;
        for (const forms::DrawItem& item : box.display_list())
            if (const Item* i = std::get_if<Item>(&item); i && i->pen.color == colour) out.push_back(*i);
        return out;
    }
    static bool near(double a, double b) { return std::abs(a - b) < 0.01; }
    void bearings(int16_t kind, std::vector<int16_t> sections) {
        StructureData& d = data();
        d.BERINGTYPE(1) = kind;
        d.BERINGNUMBER(1) = static_cast<int16_t>(sections.size());
        for (size_t j = 0; j < sections.size(); ++j) {
            d.BERINGSECTION(1, static_cast<int>(j + 1)) = sections[j];
            d.BERINGECCENT(1, static_cast<int>(j + 1)) = static_cast<double>(j) - 1;
        }
    }

    forms::PictureBox& box = forms::instance<PlanForm>().Picture1;
};

// The eccentricity moves the design centre line only; three columns sit at their distances
// about the pier centre.
TEST_F(BearingPlan, CentreLineAndColumns) {
    StructureData& d = data();
    d.Edun(1) = 0.5;
    d.PILETYPE(1) = 7;
    d.PILEDATA(1, 1) = 3;
    d.PILEDATA(1, 2) = 1.5;
    d.PILE78CC(1, 1) = 2;
    d.PILE78CC(1, 2) = 3;
    draw_pier_top_plan(box, 1);
    EXPECT_EQ(bearing_header(1), "  墩台序号： 1   墩台中心截面： 12");
    const std::vector<forms::LineItem> axes = items<forms::LineItem>(kMagenta);
    ASSERT_EQ(axes.size(), 8u);
    EXPECT_TRUE(near(axes[7].x1, cx - 0.5 * s) && near(axes[7].x2, cx - 0.5 * s)) << axes[7].x1;
    EXPECT_TRUE(near(axes[7].y2, 0.9 * 3945));
    const std::vector<forms::CircleItem> columns = items<forms::CircleItem>(kGreen);
    ASSERT_EQ(columns.size(), 3u);
    const double centres[] = {cx - 2.5 * s, cx - 0.5 * s, cx + 2.5 * s};
    for (size_t c = 0; c < 3; ++c) {
        EXPECT_TRUE(near(columns[c].cx, centres[c])) << c;
        EXPECT_TRUE(near(columns[c].rx, 0.75 * s));
        EXPECT_TRUE(near(columns[c].cy, cy));
    }
}

// The transverse axis's name hangs from the axis's tip (0.9 of the width) unless a cap drawn the
// deck wide reaches past the tip: then it stands under the cap, whose end would cross it.
TEST_F(BearingPlan, TheAxisNameStandsClearOfACapReachingPastTheTip) {
    struct Case {
        int16_t shape;
        double deck;   // DKMAX
        bool under_the_cap;
    };
    const Case cases[] = {
        {7, 12, false},   // three columns well inside the deck
        {10, 12, true},   // a rectangular-column cap 1.4 m deep
        {9, 12, true},    // a round-column cap 1.9 m deep
        {11, 12, true},   // an abutment in its embankment, 1 m deep
        {11, 6, false},   // on a 6 m deck the abutment ends short of the tip
    };
    for (const Case& c : cases) {
        StructureData& d = data();
        d.DKMAX = c.deck;
        d.PILETYPE(1) = c.shape;
        d.PILEDATA(1, 1) = 3;
        d.PILEDATA(1, 2) = 1.5;
        d.PILEDATA(1, 3) = 3;
        d.PILEDATA(1, 8) = 1.2;
        d.PILE78CC(1, 1) = d.PILE78CC(1, 2) = 2;
        box.cls();
        draw_pier_top_plan(box, 1);
        double name_y = -1;
        for (const forms::DrawItem& item : box.display_list())
            if (const auto* t = std::get_if<forms::TextItem>(&item); t && t->text == "水平横轴 X") name_y = t->y;
        // The cap: the widest box, drawn first (the columns under it follow, dotted).
        const std::vector<forms::BoxItem> boxes = items<forms::BoxItem>(kGreen);
        if (c.under_the_cap) {
            ASSERT_FALSE(boxes.empty()) << c.shape;
            const forms::BoxItem& cap = boxes.front();
            EXPECT_TRUE(near(cap.x2 - cap.x1, c.deck * 10515 / (c.deck + 2))) << c.shape;
            EXPECT_GT(cap.x2, 0.9 * 10515) << c.shape;
            EXPECT_GT(name_y, cap.y2) << c.shape;
            EXPECT_LT(name_y, cap.y2 + 100) << c.shape;   // still beside the tip's corner
        } else {
            EXPECT_TRUE(near(name_y, cy)) << c.shape << " " << name_y;
        }
    }
}

// One line per run of bearings on a section (a return to a section draws it again); a bearing
// off the girder is left out.
TEST_F(BearingPlan, SectionLinesAndBearingsOffTheGirder) {
    struct Case {
        std::vector<int16_t> sections;
        std::vector<double> lines;  // y of the section lines
        size_t symbols;
    };
    const Case cases[] = {
        {{12, 12, 13, 13}, {cy, cy - s}, 4},
        {{12, 13, 12}, {cy, cy - s, cy}, 3},
        {{12, 22}, {cy}, 1},
        {{}, {}, 0},
    };
    for (const Case& c : cases) {
        box.cls();
        bearings(2, c.sections);
        draw_bearing_plan(box, 1);
        const std::vector<forms::LineItem> lines = items<forms::LineItem>(kMagenta);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(near(lines[i].y1, c.lines[i])) << i;
        EXPECT_EQ(items<forms::CircleItem>(kGreen).size(), c.symbols);
        EXPECT_EQ(box.draw_width(), 1);
    }
}

// A pot bearing free both ways: two arrows 0.8 m long with heads 0.16 m long, across first.
TEST_F(BearingPlan, SlideArrowsOfAPotBearing) {
    bearings(2, {12});
    data().BERINGECCENT(1, 1) = 2;
    data().BERINGSLIDE(1, 1, 1) = data().BERINGSLIDE(1, 1, 2) = 1;
    draw_bearing_plan(box, 1);
    const std::vector<forms::LineItem> red = items<forms::LineItem>(kRed);
    ASSERT_EQ(red.size(), 10u);
    const double x = cx + 2 * s, h = 0.16 * s;
    EXPECT_TRUE(near(red[0].x1, x - 0.4 * s) && near(red[0].x2, x + 0.4 * s) && near(red[0].y1, cy));
    EXPECT_TRUE(near(red[1].x1, x - 0.4 * s + h) && near(red[1].y1, cy + h / 2));
    EXPECT_TRUE(near(red[5].y1, cy - 0.4 * s) && near(red[5].y2, cy + 0.4 * s) && near(red[5].x1, x));
    EXPECT_TRUE(near(red[6].x1, x - h / 2) && near(red[6].y1, cy - 0.4 * s + h));
    const std::vector<forms::BoxItem> squares = items<forms::BoxItem>(kGreen);
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_EQ(squares[0].pen.width, 2);
    EXPECT_TRUE(near(squares[0].x2 - squares[0].x1, 0.8 * s));
}

}  // namespace
}  // namespace qorvi
