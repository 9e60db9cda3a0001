// The stage pier sketches and pier-top plans checked against coordinates worked out by hand on
// the display list of a picture box 2000 twips wide: the sketches at u = 10 twips a drawing
// unit and s = 5 units a metre; the plans in a box 2000 by 1000 twips with DKMAX = 8 m, so
// 200 twips a metre and the pier centre at (1000, 500).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "prestress_input/stage_piers/pier_top_plans.h"
#include "prestress_input/stage_piers/pile_sketches.h"
#include "runtime/files/temp_folder.h"
#include "runtime/forms/forms.h"
#include "structure_input/core/test_support.h"

namespace dalmetorn::stage_piers {
namespace {

class SketchBoxes : public forms::Form {
public:
    SketchBoxes() : Form("sketch_boxes", "") {}
    forms::PictureBox& Picture2 = add<forms::PictureBox>({.name = "Picture2", .width = 2000, .height = 1100});
};

constexpr int kGreen = 2, kCyan = 11, kRed = 12;

struct Seg {
    double x1, y1, x2, y2;
    int colour;
};
struct Text {
    double x, y;
    std::string text;
};

class Drawings : public ::testing::Test {
protected:
    Drawings() : box(forms::instance<SketchBoxes>().Picture2) {
        box.cls();
        box.set_back_color(forms::RGB(255, 255, 255));
    }
    template <class Item>
    std::vector<Item> items() const {
        std::vector<Item> out;
        for (const forms::DrawItem& item : box.display_list())
            if (auto* i = std::get_if<Item>(&item)) out.push_back(*i);
        return out;
    }
    static bool near(double a, double b) { return std::abs(a - b) < 0.05; }
    // Each segment (in units of `unit` twips) is drawn, in this order among the others.
    void expect_segments(const std::vector<Seg>& expected, double unit = 10) const {
        const auto got = items<forms::LineItem>();
        size_t at = 0;
        for (const Seg& e : expected) {
            const forms::Color colour = e.colour < 0 ? box.back_color() : forms::QBColor(e.colour);
            while (at < got.size() && !(near(got[at].x1, e.x1 * unit) && near(got[at].y1, e.y1 * unit) &&
                                        near(got[at].x2, e.x2 * unit) && near(got[at].y2, e.y2 * unit) &&
                                        got[at].pen.color == colour))
                ++at;
            ASSERT_LT(at, got.size()) << "segment (" << e.x1 << ", " << e.y1 << ")-(" << e.x2 << ", " << e.y2 << ")";
            ++at;
        }
    }
    void expect_texts(const std::vector<Text>& expected, double unit = 10) const {
        const auto got = items<forms::TextItem>();
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, expected[i].text);
            EXPECT_TRUE(near(got[i].x, expected[i].x * unit) && near(got[i].y, expected[i].y * unit))
                << expected[i].text << " at (" << got[i].x / unit << ", " << got[i].y / unit << ")";
        }
    }
    forms::PictureBox& box;
    const PileSketch k{box, 5};
};

TEST_F(Drawings, AxesOfBothViews) {
    draw_pile_axes(k);
    expect_segments({{10, 10, 90, 10, kCyan}, {90, 10, 85, 9, kCyan}, {85, 11, 90, 10, kCyan}, {40, 10, 40, 90, kCyan},
                     {40, 90, 41, 85, kCyan}, {130, 10, 130, 90, kCyan}, {120, 10, 180, 10, kCyan}, {180, 10, 177, 9, kCyan}});
    // The axis names stand on the arrowheads' top (y = 9), their foot half a unit above it.
    const double on_axis = std::max(0.0, 8.5 - box.text_height() / 10);
    expect_texts({{40, on_axis, "横桥向 X"}, {41.5, 85, "Y"}, {131.5, 85, "Y"}, {125, on_axis, "顺桥向，线路前进方向 Z"}});
}

// Types 0 to 4: D1 = 2, D2 = 1.6, H1 = 1, H2 = 6, T1 = 1.2, T2 = 1: top at 20, yM = 25, yB = 55.
TEST_F(Drawings, SingleColumns) {
    draw_pile_type1(k, 0, 2, 1.6, 1, 6, 1.2, 1);
    expect_segments({{36, 25, 44, 25, kGreen}, {44, 25, 44, 55, kGreen}, {36, 55, 36, 25, kGreen}, {36, 25, 35, 20, kGreen},
                     {35, 20, 45, 20, kGreen}, {45, 20, 44, 25, kGreen}, {35, 12, 35, 18, kRed}, {35, 15, 45, 15, kRed},
                     {36, 60, 44, 60, kRed}, {55, 20, 63, 20, kRed}, {55, 55, 63, 55, kRed}, {55, 25, 63, 25, kRed},
                     {60, 20, 60, 55, kRed}, {127.5, 25, 132.5, 25, kGreen}, {130, 20, 130, 60, kCyan}});
    expect_texts({{47, 13, "D1"}, {46, 58, "D2"}, {64, 20.5, "H1≥0"}, {64, 38, "H2>0"}, {135, 13, "T1"}, {134.5, 58, "T2"},
                  {152, 20.5, "H1≥0"}, {152, 38, "H2>0"}});

    box.cls();   // type 0: the body's diameter in both views; no body height without H2
    draw_pile_type0(k, 0, 2, 1.6, 1, 0, 1.2);
    expect_texts({{47, 13, "D1"}, {46, 28, "D2"}, {64, 20.5, "H1≥0"}, {135, 13, "T1"}, {136, 28, "D2"}, {152, 20.5, "H1≥0"}});

    box.cls();   // type 3 with the pier 1 m right: inner edges and the nose line
    draw_pile_type3(k, 1, 2, 1.6, 1, 6, 1.2, 1);
    expect_segments({{41, 25, 49, 25, kGreen}, {130, 20, 130, 60, kCyan}, {43, 20, 43.5, 25, kGreen}, {43.5, 25, 43.5, 55, kGreen},
                     {47, 20, 46.5, 25, kGreen}, {130, 20, 130, 55, kGreen}});

    box.cls();   // type 4: a notch 1 m wide and 0.8 m deep, the top edge erased between its corners
    draw_pile_type4(k, 0, 2, 1.6, 1, 6, 1, 0.8, 1.2, 1);
    expect_segments({{37.5, 20, 40, 24, kGreen}, {40, 24, 42.5, 20, kGreen}, {42.5, 20, 37.5, 20, -1}, {37.5, 22, 37.5, 26, kRed},
                     {37.5, 24, 42.5, 24, kRed}, {34.5, 20, 34.5, 24, kRed}, {31.5, 24, 37, 24, kRed}});
    EXPECT_EQ(items<forms::TextItem>()[8].text, "VB");
    EXPECT_TRUE(near(items<forms::TextItem>()[9].x, 315) && near(items<forms::TextItem>()[9].y, 200));
}

// Types 5 and 6: D = 1, B = 4, H1 = 8, H2 = 2: columns 27.5..32.5 and 47.5..52.5, foot at 60.
TEST_F(Drawings, TwinColumns) {
    draw_pile_transverse_5_6(k, 0, 1, 4, 8, 2);
    expect_segments({{17.5, 60, 62.5, 60, kGreen}, {27.5, 60, 27.5, 20, kGreen}, {32.5, 20, 32.5, 60, kGreen},
                     {30, 12, 30, 18, kRed}, {30, 15, 50, 15, kRed}, {32.5, 30, 47.5, 30, kGreen}, {32.5, 35, 47.5, 35, kGreen},
                     {61.5, 20, 61.5, 60, kRed}, {53.5, 30, 58.5, 30, kRed}, {56.5, 20, 56.5, 30, kRed}});
    expect_texts({{29, 64, "D"}, {49, 64, "D"}, {39, 11, "B"}, {62.5, 40, "H1"}, {57.5, 25, "H2"}});
    box.cls();   // a metre of eccentricity moves the transverse view 5 units
    draw_pile_transverse_5_6(k, 1, 1, 4, 8, 2);
    expect_texts({{34, 64, "D"}, {54, 64, "D"}, {44, 11, "B"}, {67.5, 40, "H1"}, {62.5, 25, "H2"}});
    box.cls();
    draw_pile_longitudinal_6(k, 1.4, 8);
    expect_segments({{126.5, 60, 133.5, 60, kGreen}, {133.5, 20, 126.5, 20, kGreen}, {143.5, 20, 151.5, 20, kRed},
                     {148.5, 20, 148.5, 60, kRed}});
    expect_texts({{127.5, 64, "T"}, {148.5, 40, "H1"}});
}

// Type 7 with N = 3, D = 1.2 and distances 3 and 5; type 9 with N = 2, B = 5, D = 1, Ht = 1.5,
// H1 = 8; the longitudinal view of type 10 with T = 1.4.
TEST_F(Drawings, MultiColumns) {
    ColumnDistances L{};
    L[1] = 3, L[2] = 5;
    draw_pile_transverse_7_8(k, 0, 3, 1.2, L, 8);
    expect_segments({{7, 60, 73, 60, kGreen}, {17, 60, 17, 20, kGreen}, {17, 20, 23, 20, kGreen}, {23, 20, 23, 60, kGreen},
                     {32, 60, 32, 20, kGreen}, {38, 20, 38, 60, kGreen}, {57, 60, 57, 20, kGreen}, {63, 20, 63, 60, kGreen}});
    expect_texts({{19, 61, "D"}, {26.5, 11, "B"}, {34, 61, "D"}, {46.5, 11, "B"}, {59, 61, "D"}});

    box.cls();
    draw_pile_transverse_9_10(k, 0, 2, 1, 5, 8, 1.5);
    expect_segments({{15, 60, 65, 60, kGreen}, {22.5, 20, 57.5, 20, kGreen}, {57.5, 20, 57.5, 24.5, kGreen},
                     {57.5, 24.5, 55, 27.5, kGreen}, {55, 27.5, 25, 27.5, kGreen}, {25, 27.5, 22.5, 24.5, kGreen},
                     {25, 60, 25, 27.5, kGreen}, {30, 27.5, 30, 60, kGreen}, {50, 60, 50, 27.5, kGreen}, {55, 27.5, 55, 60, kGreen}});

    box.cls();
    draw_pile_longitudinal_10(k, 1.4, 8, 1.5);
    expect_segments({{126, 27.5, 134, 27.5, kGreen}, {134, 20, 126, 20, kGreen}, {126.5, 27.5, 126.5, 60, kGreen},
                     {148.5, 20, 148.5, 60, kRed}, {140.5, 20, 140.5, 27.5, kRed}});
    expect_texts({{127.5, 64, "T"}, {148.5, 40, "H1"}, {140.5, 23.75, "Ht"}});

    box.cls();   // one column: centred, no spacing; none: the base line alone
    draw_pile_transverse_7_8(k, 0, 1, 1.2, L, 8);
    expect_texts({{39, 61, "D"}});
    box.cls();
    draw_pile_transverse_7_8(k, 0, 0, 1.2, L, 8);
    EXPECT_EQ(items<forms::LineItem>().size(), 1u);
}

// Every pier type through the dispatch: the axes and the labels of its views, in drawing order;
// the abutment clears the box and draws nothing, an unknown type leaves the box as it was.
TEST_F(Drawings, EveryTypeDispatched) {
    const std::vector<std::string> axes = {"横桥向 X", "Y", "Y", "顺桥向，线路前进方向 Z"};
    struct Case {
        int16_t type;
        std::vector<std::string> labels;
    } cases[] = {
        {0, {"D1", "D2", "H1≥0", "H2>0", "T1", "D2", "H1≥0", "H2>0"}},
        {1, {"D1", "D2", "H1≥0", "H2>0", "T1", "T2", "H1≥0", "H2>0"}},
        {2, {"D1", "D2", "H1≥0", "H2>0", "T1", "T2", "H1≥0", "H2>0"}},
        {3, {"D1", "D2", "H1≥0", "H2>0", "T1", "T2", "H1≥0", "H2>0"}},
        {4, {"D1", "D2", "H1≥0", "H2>0", "T1", "T2", "H1≥0", "H2>0", "VB", "VH"}},
        {5, {"D", "D", "B", "H1", "H2", "D", "H1"}},
        {6, {"D", "D", "B", "H1", "H2", "T", "H1"}},
        {7, {"D", "B", "D", "B", "D", "D", "H1"}},
        {8, {"D", "B", "D", "B", "D", "T", "H1"}},
        {9, {"D", "B", "D", "B", "D", "D", "H1", "Ht"}},
        {10, {"D", "B", "D", "B", "D", "T", "H1", "Ht"}},
    };
    std::array<double, 11> J{};
    for (int n = 1; n <= 10; ++n) J[static_cast<size_t>(n)] = 1;
    J[1] = 3;
    ColumnDistances L{};
    L[1] = L[2] = 2;
    for (const Case& c : cases) {
        box.cls();
        draw_pile_sketch(k, c.type, 0, J, L);
        std::vector<std::string> got;
        for (const forms::TextItem& t : items<forms::TextItem>()) got.push_back(t.text);
        std::vector<std::string> expected = axes;
        expected.insert(expected.end(), c.labels.begin(), c.labels.end());
        EXPECT_EQ(got, expected) << "type " << c.type;
    }
    draw_pile_sketch(k, 12, 0, J, L);
    EXPECT_FALSE(items<forms::TextItem>().empty());
    draw_pile_sketch(k, 11, 0, J, L);
    EXPECT_TRUE(box.display_list().empty());
}

// ---- Plans ---------------------------------------------------------------------------------

class Plans : public Drawings {
protected:
    Plans() {
        box.set_height(1000);
        s.size({.stages = 3, .elements = 20, .piers = 2});
        d.M = 20;
        d.XNODE.redim(1, 21);
        for (int i = 1; i <= 21; ++i) d.XNODE(i) = i - 1;
        s.NDT(1) = s.NDT(2) = 1;
        s.KPILESECT(1, 2) = 12;
    }
    PlanView view() { return {box, s, d, 1, 2, 8}; }
    void bearing(int j, int16_t section, double ecc, bool across, bool along) {
        s.KBERINGSECTION(1, j, 2) = section;
        s.KBERINGECCENT(1, j, 2) = ecc;
        s.KBERINGSLIDE(1, j, 1, 2) = across;
        s.KBERINGSLIDE(1, j, 2, 2) = along;
    }
    stages::StageData s;
    PrestressData d;
};

// The trace line, the section line with its arrow, the design centre line 0.5 m left of the
// pier centre and a rectangular pier 2 m by 1 m.
TEST_F(Plans, PierTopSection) {
    s.KPILETYPE(1, 2) = 1;
    s.KPILEECCENT(1, 2) = 0.5;
    s.KPILEDATA(1, 1, 2) = 2;
    s.KPILEDATA(1, 7, 2) = 1;
    const files::TempFolder folder("stage_plans");
    const std::string trace = qorvi::test::written(folder / "p.dat", kTraceFile, [&] { draw_pier_top_section(view()); });
    EXPECT_EQ(trace, "kp, kstage= 1  2   KPILEECCENT(kp, kstage)= .5 \r\n");
    expect_segments({{40, 500, 1960, 500, 13}, {1960, 500, 1912, 488, 13}, {1912, 512, 1960, 500, 13}, {900, 100, 888, 148, 13},
                     {912, 148, 900, 100, 13}, {900, 100, 900, 950, 13}},
                    1);
    expect_texts({{40, 500, "横截面 12"}, {300, -50, "桥梁设计中线 Z"}}, 1);
    // The centre line's label beside its arrowhead (12 twips each side of the line), 60 twips
    // clear of it: on its right, else on its left, else (as above) across the line.
    const double label = box.text_width("桥梁设计中线 Z");
    ASSERT_GT(label, 2000 - 900 - 72);   // no room on either side of the line at 900
    // The line at 1828 - label leaves room on its right; at 172 + label, on its left.
    for (const auto& [eccentricity, x] :
         {std::pair{(label - 828) / 200, 1900 - label}, std::pair{(828 - label) / 200, 100.0}}) {
        box.cls();
        s.KPILEECCENT(1, 2) = eccentricity;
        draw_pier_top_section(view());
        expect_texts({{40, 500, "横截面 12"}, {x, -50, "桥梁设计中线 Z"}}, 1);
    }
    s.KPILEECCENT(1, 2) = 0.5;
    box.cls();
    draw_pier_top_section(view());
    const auto boxes = items<forms::BoxItem>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(near(boxes[0].x1, 800) && near(boxes[0].y1, 400) && near(boxes[0].x2, 1200) && near(boxes[0].y2, 600));

    box.cls();   // a cap-beam pier: the deck-wide box, then its columns dotted
    s.KPILETYPE(1, 2) = 9;
    s.KPILEDATA(1, 1, 2) = 3, s.KPILEDATA(1, 2, 2) = 1, s.KPILEDATA(1, 3, 2) = 3;
    draw_pier_top_section(view());
    const auto cap = items<forms::BoxItem>();
    ASSERT_EQ(cap.size(), 1u);
    EXPECT_TRUE(near(cap[0].x1, 200) && near(cap[0].x2, 1800) && near(cap[0].y1, 360));
    const auto columns = items<forms::CircleItem>();
    ASSERT_EQ(columns.size(), 3u);
    for (size_t c = 0; c < 3; ++c) {
        EXPECT_TRUE(near(columns[c].cx, 400 + 600.0 * c) && near(columns[c].rx, 100));
        EXPECT_EQ(columns[c].pen.style, forms::vbDot);
    }
}

// The outline of every pier type: what it is drawn with, centred on the pier centre.
TEST_F(Plans, EveryPierOutline) {
    struct Case {
        int16_t type;
        size_t boxes, circles, lines;   // lines beyond the two axes' eight
    } cases[] = {{0, 0, 2, 2}, {1, 1, 0, 0}, {2, 0, 2, 2}, {3, 0, 0, 6}, {4, 2, 0, 0}, {5, 0, 2, 0},
                 {6, 2, 0, 0}, {7, 0, 3, 0}, {8, 3, 0, 0}, {9, 1, 3, 0}, {10, 4, 0, 0}, {11, 1, 0, 0}, {12, 0, 0, 0}};
    for (int n = 1; n <= 10; ++n) s.KPILEDATA(1, n, 2) = 1;
    s.KPILEDATA(1, 1, 2) = 3;
    s.COLDIST(1, 1, 2) = s.COLDIST(1, 2, 2) = 2;
    for (const Case& c : cases) {
        box.cls();
        s.KPILETYPE(1, 2) = c.type;
        draw_pier_top_section(view());
        EXPECT_EQ(items<forms::BoxItem>().size(), c.boxes) << "type " << c.type;
        EXPECT_EQ(items<forms::CircleItem>().size(), c.circles) << "type " << c.type;
        EXPECT_EQ(items<forms::LineItem>().size(), 8 + c.lines) << "type " << c.type;
    }
    // Type 11: the box spans the deck width, 1 m along the bridge.
    box.cls();
    s.KPILETYPE(1, 2) = 11;
    draw_pier_top_section(view());
    const auto abutment = items<forms::BoxItem>();
    EXPECT_TRUE(near(abutment[0].x1, 200) && near(abutment[0].y1, 400) && near(abutment[0].x2, 1800) && near(abutment[0].y2, 600));
    // Columns of type 7 at their running distances: centres -2, 0, 2 m.
    box.cls();
    s.KPILETYPE(1, 2) = 7;
    draw_pier_top_section(view());
    const auto columns = items<forms::CircleItem>();
    for (size_t c = 0; c < 3; ++c) EXPECT_TRUE(near(columns[c].cx, 600 + 400.0 * c)) << c;
}

// Bearings on the sections 12, 13, 12, 13 get four section lines; removed bearings are drawn
// dotted with the legend before the solid ones; a bearing sliding both ways gets two arrows.
TEST_F(Plans, BearingPlan) {
    s.KBERINGTYPE(1, 2) = 0;
    s.KBERINGNUMBER(1, 2) = 4;
    s.KBERINGABH(1, 1, 2) = 0.5, s.KBERINGABH(1, 2, 2) = 0.4;
    bearing(1, 12, -1, true, true);
    bearing(2, 13, -1, false, false);
    bearing(3, 12, 1, false, false);
    bearing(4, 13, 1, false, false);
    s.KCBERINGNUMBER(1, 2) = 1;
    s.KCBERINGTYPE(1, 2) = 2;
    s.KCBERINGSECTION(1, 1, 2) = 12;
    s.KCBERINGECCENT(1, 1, 2) = 2;
    EXPECT_EQ(draw_bearing_plan(view()), 4);
    expect_texts({{400, 750, "绿色虚线框为上阶段已有、但在本阶段撤消的支座"}, {0, 450, " 12"}, {0, 450, " 12"}, {0, 250, " 13"},
                  {0, 450, " 12"}, {0, 250, " 13"}},
                 1);
    const auto boxes = items<forms::BoxItem>();
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0].pen.style, forms::vbDot);
    EXPECT_TRUE(near(boxes[0].x1, 1320) && near(boxes[0].y1, 420));
    EXPECT_EQ(boxes[1].pen.width, 2);
    EXPECT_TRUE(near(boxes[1].x1, 760) && near(boxes[1].y1, 450) && near(boxes[1].x2, 840) && near(boxes[1].y2, 550));
    EXPECT_TRUE(near(boxes[2].y1, 250));
    // Arrows of bearing 1 (centre 800, 500), 0.5 m long, heads 20 twips.
    expect_segments({{750, 500, 850, 500, kRed}, {770, 510, 750, 500, kRed}, {850, 500, 830, 490, kRed},
                     {800, 450, 800, 550, kRed}, {790, 470, 800, 450, kRed}, {800, 550, 810, 530, kRed}},
                    1);
    EXPECT_EQ(items<forms::LineItem>().size(), 4u + 1 + 10);
}

}  // namespace
}  // namespace dalmetorn::stage_piers
