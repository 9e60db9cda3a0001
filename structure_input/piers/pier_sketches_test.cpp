// The sketches of the pier form checked against coordinates worked out by hand on the display
// list of a picture box 2000 twips wide (u = 10), at 5 units a metre (m = 50), the pier top
// 2.2 m below the deck, the design centre line at 40u and the pier 0.5 m to its right.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "runtime/forms/forms.h"
#include "structure_input/piers/pier_sketches.h"

namespace qorvi {
namespace {

class SketchForm : public forms::Form {
public:
    SketchForm() : Form("sketch_form", "") {}
    forms::PictureBox& Picture2 = add<forms::PictureBox>({.name = "Picture2", .width = 2000, .height = 1100});
};

constexpr double u = 10, m = 50, Yt = 10 * u + 2.2 * m, Xc = 40 * u, Xp = Xc + 0.5 * m, Zc = 130 * u;
constexpr int kGreen = 2, kCyan = 11, kRed = 12;

struct Seg {
    double x1, y1, x2, y2;
    int colour;
};
struct Label {
    double x, y;
    std::string text;
};

class PierSketches : public ::testing::Test {
protected:
    PierSketches() : box(forms::instance<SketchForm>().Picture2), p(box) {
        box.cls();
        box.set_back_color(forms::RGB(255, 255, 255));
        p.sketch_scale = 5;
        p.pier_top_depth = 2.2;
        p.deck_centre_offset = 0;
        p.eccentricity = 0.5;
    }
    std::vector<forms::LineItem> lines() const {
        std::vector<forms::LineItem> out;
        for (const forms::DrawItem& item : box.display_list())
            if (auto* l = std::get_if<forms::LineItem>(&item)) out.push_back(*l);
        return out;
    }
    std::vector<forms::TextItem> texts() const {
        std::vector<forms::TextItem> out;
        for (const forms::DrawItem& item : box.display_list())
            if (auto* t = std::get_if<forms::TextItem>(&item)) out.push_back(*t);
        return out;
    }
    static bool near(double a, double b) { return std::abs(a - b) < 0.05; }
    // Each segment is drawn, in this order among the others, in its colour.
    void expect_segments(const std::vector<Seg>& expected, forms::Color colour_override = 0) const {
        const std::vector<forms::LineItem> got = lines();
        size_t at = 0;
        for (const Seg& e : expected) {
            const forms::Color colour = e.colour < 0 ? colour_override : forms::QBColor(e.colour);
            while (at < got.size() && !(near(got[at].x1, e.x1) && near(got[at].y1, e.y1) && near(got[at].x2, e.x2) &&
                                        near(got[at].y2, e.y2) && got[at].pen.color == colour))
                ++at;
            EXPECT_LT(at, got.size()) << "segment (" << e.x1 << ", " << e.y1 << ")-(" << e.x2 << ", " << e.y2 << ")";
            if (at == got.size()) return;
            ++at;
        }
    }
    void expect_labels(const std::vector<Label>& expected) const {
        const std::vector<forms::TextItem> got = texts();
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, expected[i].text);
            EXPECT_TRUE(near(got[i].x, expected[i].x) && near(got[i].y, expected[i].y))
                << expected[i].text << " at (" << got[i].x << ", " << got[i].y << ")";
        }
    }

    forms::PictureBox& box;
    PierPicture p;
};

TEST_F(PierSketches, FrameDrawsTheAxesAndTheGirderAtTheDesignCentreLine) {
    p.outline_x = {-6, 6};
    p.outline_y = {0.5, 0.5};
    draw_pier_frame(p);
    EXPECT_EQ(p.sketch_unit, u);
    const auto& items = box.display_list();
    ASSERT_FALSE(items.empty());
    // The outline starts with its origin as a point and runs from it through the points.
    bool point = false;
    for (const forms::DrawItem& item : items)
        if (auto* q = std::get_if<forms::PointItem>(&item)) point = near(q->x, Xc) && near(q->y, 10 * u);
    EXPECT_TRUE(point);
    expect_segments({
        {3 * u, 10 * u, 90 * u, 10 * u, kCyan},
        {90 * u, 10 * u, 85 * u, 11 * u, kCyan},
        {85 * u, 9 * u, 90 * u, 10 * u, kCyan},
        {Xc, 10 * u, Xc - 6 * m, 10 * u + 0.5 * m, kGreen},
        {Xc - 6 * m, 10 * u + 0.5 * m, Xc + 6 * m, 10 * u + 0.5 * m, kGreen},
        {Xc, Yt - 10 * u, Xc, Yt + 70 * u, kCyan},
        {Xc, Yt + 70 * u, Xc + u, Yt + 65 * u, kCyan},
        {Zc, Yt - 10 * u, Zc, Yt + 70 * u, kCyan},
        {120 * u, 10 * u, 180 * u, 10 * u, kCyan},
        {180 * u, 10 * u, 177 * u, 11 * u, kCyan},
    });
    expect_labels({{Xp + 40 * u, 3 * u, "横桥向 X"},
                   {Xc + 1.5 * u, Yt + 65 * u, "Y"},
                   {131.5 * u, Yt + 65 * u, "Y"},
                   {130 * u, 3 * u, "顺桥向，线路前进方向 Z"}});
}

// The base sketch: transverse outline, D1 over the top, D2 under the bottom, the heights right
// of the top corner; the longitudinal view likewise about Zc, whatever the eccentricity.
TEST_F(PierSketches, RectangularColumnWithItsDimensions) {
    const double D1 = 2, D2 = 1.6, H1 = 1.2, H2 = 6, T1 = 1.4, T2 = 1.2;
    const double Yh = Yt + H1 * m, Yb = Yt + (H1 + H2) * m, a1 = D1 * m / 2, a2 = D2 * m / 2, t1 = T1 * m / 2,
                 t2 = T2 * m / 2, Xs = Xp + a1 + 10 * u, Zs = Zc + t1 + 10 * u;
    sketch_rect_column(p, D1, D2, H1, H2, T1, T2);
    expect_segments({
        {Xp - a2, Yh, Xp + a2, Yh, kGreen},
        {Xp + a2, Yh, Xp + a2, Yb, kGreen},
        {Xp + a2, Yb, Xp - a2, Yb, kGreen},
        {Xp - a2, Yb, Xp - a2, Yh, kGreen},
        {Xp - a2, Yh, Xp - a1, Yt, kGreen},
        {Xp - a1, Yt, Xp + a1, Yt, kGreen},
        {Xp + a1, Yt, Xp + a2, Yh, kGreen},
        {Xp - a1, Yt - 8 * u, Xp - a1, Yt - 2 * u, kRed},
        {Xp + a1, Yt - 8 * u, Xp + a1, Yt - 2 * u, kRed},
        {Xp - a1, Yt - 6 * u, Xp + a1, Yt - 6 * u, kRed},
        {Xp - a2, Yb + 2 * u, Xp - a2, Yb + 8 * u, kRed},
        {Xp + a2, Yb + 2 * u, Xp + a2, Yb + 8 * u, kRed},
        {Xp - a2, Yb + 5 * u, Xp + a2, Yb + 5 * u, kRed},
        {Xs, Yt, Xs + 8 * u, Yt, kRed},
        {Xs, Yb, Xs + 8 * u, Yb, kRed},
        {Xs, Yh, Xs + 8 * u, Yh, kRed},
        {Xs + 5 * u, Yt, Xs + 5 * u, Yb, kRed},
        {Zc - t2, Yh, Zc + t2, Yh, kGreen},
        {Zc - t1, Yt, Zc + t1, Yt, kGreen},
        {Zc - t1, Yt - 5 * u, Zc + t1, Yt - 5 * u, kRed},
        {Zc - t2, Yb + 5 * u, Zc + t2, Yb + 5 * u, kRed},
        {Zs + 5 * u, Yt, Zs + 5 * u, Yb, kRed},
        {Zc, Yt, Zc, Yb + 5 * u, kCyan},
    });
    expect_labels({{Xp + a1 + 2 * u, Yt - 9 * u, "D1"},
                   {Xp + a2 + 2 * u, Yb + 3 * u, "D2"},
                   {Xs + 7 * u, (Yt + Yh) / 2 - 2 * u, "H1>0"},
                   {Xs + 7 * u, (Yh + Yb) / 2 - 2 * u, "H2≥0"},
                   {Zc + t1 + 2 * u, Yt - 7 * u, "T1"},
                   {Zc + t2 + 2 * u, Yb + 3 * u, "T2"},
                   {Zs + 7 * u, (Yt + Yh) / 2 - 2 * u, "H1>0"},
                   {Zs + 7 * u, (Yh + Yb) / 2 - 2 * u, "H2≥0"}});
}

// The variants of the single column: what each adds to or changes in the base sketch.
TEST_F(PierSketches, SingleColumnVariants) {
    const double D1 = 4.5, D2 = 3.5, H1 = 1.2, H2 = 0, T1 = 1.5, T2 = 1.2;
    const double Yh = Yt + H1 * m, Yb = Yh;
    {
        SCOPED_TRACE("circular: the lower part shows D2 along the bridge too, no H2 label");
        sketch_circular_column(p, D1, D2, H1, H2, T1);
        expect_segments({{Zc - D2 * m / 2, Yh, Zc + D2 * m / 2, Yh, kGreen}});
        const std::vector<forms::TextItem> t = texts();
        ASSERT_EQ(t.size(), 6u);
        EXPECT_EQ(t[4].text, "D2");
        EXPECT_TRUE(near(t[4].x, Zc + D2 * m / 2 + 2 * u));
    }
    box.cls();
    {
        SCOPED_TRACE("pointed: the end lines and the ridge");
        sketch_pointed_column(p, D1, D2, H1, H2, T1, T2);
        const double top = (D1 - T1) * m / 2, low = (D2 - T2) * m / 2;
        expect_segments({{Xp - top, Yt, Xp - low, Yh, kGreen},
                         {Xp - low, Yh, Xp - low, Yb, kGreen},
                         {Xp + top, Yt, Xp + low, Yh, kGreen},
                         {Zc, Yt, Zc, Yb, kGreen}});
    }
    box.cls();
    {
        SCOPED_TRACE("V opening: the erased top edge and the VB and VH dimensions");
        const double VB = 2, VH = 3, xl = Xp - VB * m / 2, xr = Xp + VB * m / 2, Yv = Yt + VH * m;
        sketch_v_column(p, D1, D2, 4, 2, VB, VH, T1, T2);
        expect_segments({{xl, Yt, Xp, Yv, kGreen},
                         {Xp, Yv, xr, Yt, kGreen},
                         {xr, Yt, xl, Yt, -1},
                         {xl, Yt + 4 * u, xr, Yt + 4 * u, kRed},
                         {xl - 3 * u, Yt, xl - 3 * u, Yv, kRed},
                         {xl - 6 * u, Yv, Xp - 3 * u, Yv, kRed}},
                        box.back_color());
        const std::vector<forms::TextItem> t = texts();
        ASSERT_EQ(t.size(), 10u);
        EXPECT_EQ(t[8].text, "VB");
        EXPECT_TRUE(near(t[8].x, Xp - 2 * u) && near(t[8].y, Yt - 2 * u));
        EXPECT_EQ(t[9].text, "VH");
        EXPECT_TRUE(near(t[9].x, xl - 6 * u) && near(t[9].y, (Yt + Yv) / 2 - 2 * u));
    }
}

TEST_F(PierSketches, TwinColumnsWithTheirCrossBeamAndSideView) {
    const double D = 1.5, B = 2.5, H = 7.2, H1 = 7, T = 1.2, L = (D + B) / 2 * m, I = (B - D) / 2 * m;
    const double Yb = Yt + H * m, x0 = Xp + L + u;
    sketch_h_transverse(p, D, B, H, H1);
    // H1 greater than H - D: the beam stands where H1 puts it, below the ground line here.
    expect_segments({
        {Xp - L - 10 * u, Yb, Xp + L + 10 * u, Yb, kGreen},
        {Xp - L, Yb, Xp - L, Yt, kGreen},
        {Xp - I, Yt, Xp - I, Yb, kGreen},
        {Xp - L, Yb + 5 * u, Xp - I, Yb + 5 * u, kRed},
        {Xp + I, Yb, Xp + I, Yt, kGreen},
        {Xp - B / 2 * m, Yt - 6 * u, Xp + B / 2 * m, Yt - 6 * u, kRed},
        {Xp - I, Yt + H1 * m, Xp + I, Yt + H1 * m, kGreen},
        {Xp - I, Yt + (H1 + D) * m, Xp + I, Yt + (H1 + D) * m, kGreen},
        {x0 + 8 * u, Yt, x0 + 8 * u, Yb, kRed},
        {x0, Yt + H1 * m, x0 + 5 * u, Yt + H1 * m, kRed},
        {x0 + 3 * u, Yt, x0 + 3 * u, Yt + H1 * m, kRed},
    });
    expect_labels({{Xp - B / 2 * m - u, Yb + 4 * u, "D"},
                   {Xp + B / 2 * m - u, Yb + 4 * u, "D"},
                   {Xp - u, Yt - 11 * u, "B"},
                   {x0 + 9 * u, (Yt + Yb) / 2, "H"},
                   {x0 + 4 * u, Yt + H1 / 2 * m, "H1 > 0"}});
    box.cls();
    // The rectangular side view: T wide, the height dimension 0.75 m + 10u right of the centre.
    sketch_h_rect_longitudinal(p, D, H, T);
    const double xl = Zc - T / 2 * m, xr = Zc + T / 2 * m, xd = Zc + D / 2 * m + 10 * u;
    expect_segments({{xl, Yb, xr, Yb, kGreen},
                     {xr, Yb, xr, Yt, kGreen},
                     {xr, Yt, xl, Yt, kGreen},
                     {xl, Yt, xl, Yb, kGreen},
                     {xl, Yb + 5 * u, xr, Yb + 5 * u, kRed},
                     {xd, Yt, xd + 8 * u, Yt, kRed},
                     {xd + 5 * u, Yt, xd + 5 * u, Yb, kRed},
                     {xd, Yb, xd + 8 * u, Yb, kRed}});
    expect_labels({{xl + u, Yb + 4 * u, "T"}, {xd + 5 * u, Yt + H / 2 * m, "H"}});
    box.cls();
    sketch_h_round_longitudinal(p, D, H);
    expect_labels({{Zc - D / 2 * m + u, Yb + 4 * u, "D"}, {xd + 5 * u, 20 * u + H / 2 * m, "H"}});
}

// Columns at their own distances: the group symmetric about the pier centre line, one "B" per
// pair; one column has no distance at all.
TEST_F(PierSketches, ColumnsAtTheirOwnDistances) {
    const double D = 1.5, H = 7.2, Yb = Yt + H * m, left = Xp - (6 + D) / 2 * m;
    sketch_multi_transverse(p, 3, D, {2, 4}, H);
    expect_segments({
        {left - 10 * u, Yb, Xp + (6 + D) / 2 * m + 10 * u, Yb, kGreen},
        {left, Yb, left, Yt, kGreen},
        {left + D / 2 * m, Yt - 6 * u, left + (D / 2 + 2) * m, Yt - 6 * u, kRed},
        {left + 2 * m, Yb, left + 2 * m, Yt, kGreen},
        {left + (D / 2 + 2) * m, Yt - 6 * u, left + (D / 2 + 6) * m, Yt - 6 * u, kRed},
        {left + 6 * m + D * m, Yt, left + 6 * m + D * m, Yb, kGreen},
    });
    std::vector<std::string> names;
    for (const forms::TextItem& t : texts()) names.push_back(t.text);
    EXPECT_EQ(names, (std::vector<std::string>{"D", "B", "D", "B", "D"}));
    EXPECT_TRUE(near(texts()[1].x, left + (D / 2 + 1) * m - u));
    box.cls();
    sketch_multi_transverse(p, 1, D, {}, H);
    expect_segments({{Xp - D / 2 * m - 10 * u, Yb, Xp + D / 2 * m + 10 * u, Yb, kGreen},
                     {Xp - D / 2 * m, Yb, Xp - D / 2 * m, Yt, kGreen}});
    EXPECT_EQ(texts().size(), 1u);
    box.cls();
    sketch_multi_rect_longitudinal(p, 1.2, H);
    const double xr = Zc + 0.6 * m;
    expect_segments({{Zc - 0.6 * m, Yb, xr, Yb, kGreen},
                     {xr + 10 * u, Yt, xr + 18 * u, Yt, kRed},
                     {xr + 15 * u, Yt, xr + 15 * u, Yb, kRed}});
    expect_labels({{Zc - 0.6 * m + u, Yb + 4 * u, "T"}, {xr + 15 * u, (Yt + Yb) / 2, "H"}});
}

TEST_F(PierSketches, ColumnsUnderACapBeam) {
    const double D = 1.5, B = 2.5, H = 7.2, Ht = 1.5, Yb = Yt + H * m, Yc = Yt + Ht * m;
    const double W = (2 * B + D) * m, L = (B + D) * m;
    sketch_multi_cap_transverse(p, 3, D, B, H, Ht);
    expect_segments({
        {Xp - W / 2 - 10 * u, Yb, Xp + W / 2 + 10 * u, Yb, kGreen},
        {Xp - L, Yt, Xp + L, Yt, kGreen},
        {Xp + L, Yt, Xp + L, Yt + 0.6 * Ht * m, kGreen},
        {Xp + L, Yt + 0.6 * Ht * m, Xp + W / 2, Yc, kGreen},
        {Xp + W / 2, Yc, Xp - W / 2, Yc, kGreen},
        {Xp - W / 2, Yc, Xp - L, Yt + 0.6 * Ht * m, kGreen},
        {Xp - L, Yt + 0.6 * Ht * m, Xp - L, Yt, kGreen},
        {Xp - W / 2, Yb, Xp - W / 2, Yc, kGreen},
        {Xp - W / 2 + D * m, Yc, Xp - W / 2 + D * m, Yb, kGreen},
        {Xp - W / 2 + D / 2 * m, Yt - 6 * u, Xp - W / 2 + (D / 2 + B) * m, Yt - 6 * u, kRed},
        {Xp + W / 2 - D * m, Yb, Xp + W / 2 - D * m, Yc, kGreen},
    });
    box.cls();
    // One column: the beam runs from Xp - D m to Xp + D m, and no "B".
    sketch_multi_cap_transverse(p, 1, D, B, H, Ht);
    expect_segments({{Xp - D * m, Yt, Xp + D * m, Yt, kGreen}});
    EXPECT_EQ(texts().size(), 1u);
    box.cls();
    // The side view of the circular columns: the beam 0.1 m over each face, both heights from
    // the column face.
    sketch_multi_cap_round_longitudinal(p, D, H, Ht);
    const double xl = Zc - D / 2 * m, xr = Zc + D / 2 * m, e = 0.1 * m;
    expect_segments({{xl - e, Yc, xr + e, Yc, kGreen},
                     {xr + e, Yc, xr + e, Yt, kGreen},
                     {xl, Yc, xl, Yb, kGreen},
                     {xr, Yb, xr, Yc, kGreen},
                     {xr + 15 * u, Yt, xr + 15 * u, Yb, kRed},
                     {xr + 7 * u, Yt, xr + 7 * u, Yc, kRed}});
    expect_labels({{xl + u, Yb + 4 * u, "D"}, {xr + 15 * u, (Yt + Yb) / 2, "H"}, {xr + 7 * u, (Yt + Yc) / 2, "Ht"}});
    box.cls();
    sketch_multi_cap_rect_longitudinal(p, 1.2, H, Ht);
    expect_segments({{Zc - 0.8 * m, Yc, Zc + 0.8 * m, Yc, kGreen}});
}

// The abutment is as wide as the widest deck, moves with the eccentricity and has no label.
TEST_F(PierSketches, AbutmentUnderTheWholeDeck) {
    const double K = 12, yB = Yt + 4 * m;
    sketch_embankment_abutment(p, K);
    std::vector<forms::BoxItem> boxes;
    for (const forms::DrawItem& item : box.display_list())
        if (auto* b = std::get_if<forms::BoxItem>(&item)) boxes.push_back(*b);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(near(boxes[0].x1, Xp - 6 * m) && near(boxes[0].y1, Yt) && near(boxes[0].x2, Xp + 6 * m) &&
                near(boxes[0].y2, Yt + m));
    expect_segments({{Xp - 5.75 * m, Yt + m, Xp - 5.75 * m, Yt + 4 * m, kGreen},
                     {Xp + 5.75 * m, Yt + m, Xp + 5.75 * m, Yt + 4 * m, kGreen},
                     {Xp - 6 * m - 8 * u, yB, Xp - 5 * u, yB, kGreen},
                     {Xp - 5 * u, yB + 5 * u, Xp + 5 * u, yB - 5 * u, kGreen},
                     {Xp + 5 * u, yB, Xp + 6 * m + 8 * u, yB, kGreen}});
    EXPECT_TRUE(texts().empty());
}

// Icons on a grid of 160 units across and 100 up from the bottom edge: a box 1600 x 1000 twips
// puts unit (x, y) at (10x, 1000 - 10y).
TEST_F(PierSketches, IconsOnTheirGrid) {
    box.set_width(1600);
    box.set_height(1000);
    draw_icon_abutment(box);
    auto at = [](double x, double y) { return std::pair{10 * x, 1000 - 10 * y}; };
    std::vector<Seg> expected;
    for (auto [from, to] : {std::pair{at(10, 40), at(140, 40)}, {at(15, 40), at(40, 60)}, {at(40, 60), at(100, 60)},
                            {at(100, 60), at(125, 40)}, {at(45, 50), at(45, 40)}, {at(95, 50), at(95, 40)}})
        expected.push_back({from.first, from.second, to.first, to.second, kGreen});
    expect_segments(expected);
    box.cls();
    draw_icon_cap_beam(box);
    // The cap beam is closed by a side in the box's own drawing colour.
    const std::vector<forms::LineItem> got = lines();
    ASSERT_FALSE(got.empty());
    EXPECT_TRUE(near(got.back().x1, 150) && near(got.back().y1, 180) && near(got.back().y2, 100));
    EXPECT_NE(got.back().pen.color, forms::QBColor(kGreen));
    box.set_width(2000);
    box.set_height(1100);
}

TEST(PierSketchScale, LesserOfDeckAndHeight) {
    struct Case {
        double DKMAX, depth, scale;
    };
    const Case cases[] = {
        {12, 2.5 + 10 + 0.2, 60 / 12.7},  // the pier height limits
        {12, 2.5 + 2 + 0.2, 5},           // the deck width limits
        {12, 12, 5},                      // equal
        {0, 4.7, 60 / 4.7},               // no deck width: the height alone
        {0, 0, 0},                        // nothing to scale by: no shape can be drawn
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(sketch_scale_for(c.DKMAX, c.depth), c.scale) << c.DKMAX << " " << c.depth;
}

TEST(PierPointRotation, TurnsAboutTheCentreWithTheShortCircleConstant) {
    struct Case {
        double x, y, angle, x2, y2;
    };
    const double a = 90 * 3.14159 / 180;
    const Case cases[] = {
        {3, 4, 0, 3, 4},
        {2, 1, 90, 1 + std::cos(a), 1 - std::sin(a)},
        {1, 1, 45, 1, 1},
        {2, 2, 90, 1 + std::cos(a) + std::sin(a), 1 - std::sin(a) + std::cos(a)},
    };
    for (const Case& c : cases) {
        double x = c.x, y = c.y;
        ROTXY(1, 1, x, y, c.angle);
        EXPECT_DOUBLE_EQ(x, c.x2);
        EXPECT_DOUBLE_EQ(y, c.y2);
    }
    double x = 2, y = 1;
    ROTXY(1, 1, x, y, 90);
    EXPECT_NE(x, 1);  // 3.14159 is not the full circle constant
    EXPECT_NEAR(x - 1, 1.3e-6, 1e-7);
}

}  // namespace
}  // namespace qorvi
