// The drawings of the structure input core checked against coordinates worked out by hand, on
// the display list of a picture box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "runtime/forms/forms.h"
#include "structure_input/core/elevation_profile.h"
#include "structure_input/core/sketches.h"
#include "structure_input/core/stroke_font.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {
namespace {

class DrawingForm : public forms::Form {
public:
    DrawingForm() : Form("drawing_form", "") {}
    forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .width = 4000, .height = 3000});
};

forms::PictureBox& box(float width, float height) {
    forms::PictureBox& b = forms::instance<DrawingForm>().Picture1;
    b.set_width(width);
    b.set_height(height);
    b.set_draw_width(1);
    b.cls();
    return b;
}

struct Seg {
    double x1, y1, x2, y2;
    int colour;  // palette number
};
struct Text {
    double x, y;
    std::string text;
};

std::vector<forms::LineItem> lines(const forms::PictureBox& b) {
    std::vector<forms::LineItem> out;
    for (const forms::DrawItem& item : b.display_list())
        if (auto* l = std::get_if<forms::LineItem>(&item)) out.push_back(*l);
    return out;
}

std::vector<forms::TextItem> texts(const forms::PictureBox& b) {
    std::vector<forms::TextItem> out;
    for (const forms::DrawItem& item : b.display_list())
        if (auto* t = std::get_if<forms::TextItem>(&item)) out.push_back(*t);
    return out;
}

constexpr double kTol = 0.02;

void expect_lines(const forms::PictureBox& b, const std::vector<Seg>& expected, double unit) {
    const std::vector<forms::LineItem> got = lines(b);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        const Seg& e = expected[i];
        EXPECT_NEAR(got[i].x1, e.x1 * unit, kTol) << "segment " << i;
        EXPECT_NEAR(got[i].y1, e.y1 * unit, kTol) << "segment " << i;
        EXPECT_NEAR(got[i].x2, e.x2 * unit, kTol) << "segment " << i;
        EXPECT_NEAR(got[i].y2, e.y2 * unit, kTol) << "segment " << i;
        EXPECT_EQ(got[i].pen.color, forms::QBColor(e.colour)) << "segment " << i;
    }
}

void expect_texts(const forms::PictureBox& b, const std::vector<Text>& expected, double unit) {
    const std::vector<forms::TextItem> got = texts(b);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, expected[i].text);
        EXPECT_NEAR(got[i].x, expected[i].x * unit, kTol) << expected[i].text;
        EXPECT_NEAR(got[i].y, expected[i].y * unit, kTol) << expected[i].text;
    }
}

// An outline as its segments (first to second point, then on to each further point).
std::vector<Seg> outline(const std::vector<std::pair<double, double>>& p) {
    std::vector<Seg> s;
    for (size_t i = 1; i < p.size(); ++i) s.push_back({p[i - 1].first, p[i - 1].second, p[i].first, p[i].second, 2});
    return s;
}

std::vector<Seg> operator+(std::vector<Seg> a, const std::vector<Seg>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- Haunch sketches -------------------------------------------------------------------

TEST(HaunchSketches, TopSlabFigure) {
    const std::vector<Seg> expected =
        outline({{15, 10}, {85, 10}, {40, 25}, {15, 40}, {15, 10}}) +
        outline({{115, 10}, {185, 10}, {185, 40}, {160, 25}, {115, 10}}) +
        std::vector<Seg>{{15, 45, 15, 75, 12},   {85, 45, 85, 75, 12},   {15, 73, 85, 73, 12},
                         {40, 45, 40, 75, 12},   {115, 45, 115, 75, 12}, {185, 45, 185, 75, 12},
                         {115, 73, 185, 73, 12}, {160, 45, 160, 75, 12}, {90, 10, 110, 10, 12},
                         {50, 40, 150, 40, 12},  {100, 10, 100, 40, 12}, {70, 25, 130, 25, 12}};
    const std::vector<Text> labels{{20, 60, "B2"}, {55, 60, "B1"}, {125, 60, "B1"},
                                   {170, 60, "B2"}, {105, 11, "H1"}, {105, 26, "H2"}};
    for (float height : {3000.0f, 800.0f}) {  // the box's height plays no part
        forms::PictureBox& b = box(4000, height);
        draw_top_haunch_sketch(b);
        draw_top_haunch_sketch(b);  // drawn twice: one figure
        expect_lines(b, expected, 20);
        expect_texts(b, labels, 20);
        EXPECT_EQ(lines(b)[0].pen.width, 2);
        EXPECT_EQ(b.draw_width(), 1);
    }
    // The points in twips, worked out by hand, for a box 4000 wide.
    forms::PictureBox& b = box(4000, 3000);
    draw_top_haunch_sketch(b);
    EXPECT_NEAR(lines(b)[1].x1, 1700, kTol);
    EXPECT_NEAR(lines(b)[1].y2, 500, kTol);
    EXPECT_NEAR(lines(b)[2].y2, 800, kTol);
    EXPECT_NEAR(texts(b)[4].x, 2100, kTol);
}

TEST(HaunchSketches, BottomSlabFigure) {
    forms::PictureBox& b = box(6000, 1000);
    draw_bottom_haunch_sketch(b);
    expect_lines(b,
                 outline({{15, 60}, {50, 80}, {15, 80}, {15, 60}}) +
                     outline({{150, 80}, {185, 60}, {185, 80}, {150, 80}}) +
                     std::vector<Seg>{{15, 40, 15, 50, 12},     {50, 40, 50, 50, 12},   {15, 47, 50, 47, 12},
                                      {150, 40, 150, 50, 12},   {185, 40, 185, 50, 12}, {150, 47, 185, 47, 12},
                                      {90, 80, 110, 80, 12},    {50, 60, 150, 60, 12},  {100, 60, 100, 80, 12}},
                 30);
    expect_texts(b, {{30, 35, "B"}, {170, 35, "B"}, {105, 64, "H"}}, 30);
}

// ---- Cantilever and web sketches ---------------------------------------------------------

void set_section(const std::string& kind, double xbls, double xbrs, double wfbs) {
    StructureData& d = data();
    d.SECTION = kind;
    d.KS = 2;
    for (RealArray* a : {&d.XBLS, &d.XBRS, &d.WFBS}) a->redim(1, 2);
    d.XBLS(2) = xbls;
    d.XBRS(2) = xbrs;
    d.WFBS(2) = wfbs;
}

const std::vector<Seg> kCantileverOutline = outline({{180, 20}, {20, 20}, {20, 30}, {100, 40}, {140, 50}, {140, 70}}) +
                                            outline({{160, 70}, {160, 50}, {180, 45}});

std::vector<Seg> cantilever_dimensions(double b1_end) {
    return {{10, 20, 18, 20, 12},  {10, 30, 18, 30, 12},   {15, 20, 15, 30, 12},   {95, 40, 105, 40, 12},
            {100, 20, 100, 40, 12}, {142, 50, 150, 50, 12}, {145, 20, 145, 50, 12}, {20, 45, 20, b1_end, 12},
            {100, 45, 100, 55, 12}, {20, 53, 100, 53, 12},  {20, 68, 140, 68, 12}};
}

std::vector<Seg> mirrored(std::vector<Seg> s) {
    for (Seg& g : s) g.x1 = 200 - g.x1, g.x2 = 200 - g.x2;
    return s;
}

TEST(CantileverSketches, LeftTBeamPrintsNetWidthAndWidthToTheWebCentre) {
    for (const char* kind : {"TTTT", "TTT"}) {
        set_section(kind, 1.6, 1.0, 0.2);
        forms::PictureBox& b = box(6000, 2000);
        draw_cantilever_sketch_left(b);
        draw_cantilever_sketch_left(b);
        expect_lines(b, kCantileverOutline + cantilever_dimensions(90) +
                            std::vector<Seg>{{20, 85, 150, 85, 12}, {150, 60, 150, 90, 12}},
                     30);
        expect_texts(b, {{3, 6, "H1"}, {102, 25, "H2"}, {147, 30, "H3"}, {58, 38.5, "B1"}, {60, 53.5, "1.500"},
                         {60, 70.5, "1.600"}},
                     30);
    }
}

TEST(CantileverSketches, OtherKindsHaveNoLineToTheWebCentre) {
    for (const char* kind : {"BOX ", "PLA", ""}) {
        set_section(kind, 0.5, 1.0, 0.2);
        forms::PictureBox& b = box(4000, 5000);
        draw_cantilever_sketch_left(b);
        expect_lines(b, kCantileverOutline + cantilever_dimensions(90), 20);
        expect_texts(b, {{3, 6, "H1"}, {102, 25, "H2"}, {147, 30, "H3"}, {58, 38.5, "B1"}, {60, 53.5, ".500"}}, 20);
    }
}

TEST(CantileverSketches, RightFigureIsMirrored) {
    set_section("BOX", 0.5, 0.01, 0.2);
    forms::PictureBox& b = box(4000, 3000);
    draw_cantilever_sketch_right(b);
    expect_lines(b, mirrored(kCantileverOutline + cantilever_dimensions(70)), 20);
    expect_texts(b, {{182.5, 6, "H1"}, {83, 25, "H2"}, {40, 30, "H3"}, {142, 38.5, "B1"}, {140, 53.5, ".010"}}, 20);

    set_section("TTTT", 0.5, 1.2, 0.3);
    draw_cantilever_sketch_right(b);
    expect_lines(b, mirrored(kCantileverOutline + cantilever_dimensions(70) +
                             std::vector<Seg>{{20, 85, 150, 85, 12}, {150, 60, 150, 90, 12}}),
                 20);
    EXPECT_EQ(texts(b)[4].text, "1.050");
    EXPECT_EQ(texts(b)[5].text, "1.200");
}

TEST(CantileverSketches, ASectionTypeOutsideTheArraysDrawsNoNumbers) {
    set_section("BOX", 0.5, 0.5, 0.2);
    data().KS = 3;
    forms::PictureBox& b = box(4000, 3000);
    draw_cantilever_sketch_left(b);
    EXPECT_EQ(texts(b).size(), 4u);
}

TEST(WebSlopeSketch, MovesDownWithTheHeightOfTheBox) {
    for (float height : {3000.0f, 6000.0f}) {
        forms::PictureBox& b = box(5000, height);
        draw_web_slope_sketch(b);
        // Sketch point (X, Y) is at (50 X, h/10 + 50 (61.97 - Y)).
        auto seg = [&](double x1, double y1, double x2, double y2, int colour) {
            const double top = height / 10.0 / 50;
            return Seg{x1, top + 61.97 - y1, x2, top + 61.97 - y2, colour};
        };
        const std::vector<std::pair<double, double>> p{{88, 61.97},    {9.6, 61.97},   {9.6, 58.43}, {33.74, 55.73},
                                                       {55.84, 51.35}, {61.26, 24.27}, {88, 24.27}};
        std::vector<Seg> expected;
        for (size_t i = 1; i < p.size(); ++i)
            expected.push_back(seg(p[i - 1].first, p[i - 1].second, p[i].first, p[i].second, 2));
        expected.push_back(seg(37.7, 51.35, 43.74, 24.27, 2));
        expected.push_back(seg(37.7, 51.35, 37.7, 24.27, 12));
        expected.push_back(seg(37.7, 24.27, 43.74, 24.27, 12));
        expect_lines(b, expected, 50);
        const double top = height / 10.0 / 50;
        expect_texts(b, {{32, top + 61.97 - 40, "H"}, {38.5, top + 61.97 - 24, "B"}}, 50);
        EXPECT_EQ(lines(b)[0].pen.width, 2);
        EXPECT_EQ(lines(b)[6].pen.width, 1);
    }
}

// ---- Stroke-font numbers -----------------------------------------------------------------

std::vector<int16_t> digits(double value, int16_t decimals) {
    GlyphCodes codes{};
    int16_t count = 0;
    number_to_digits(value, codes, count, decimals);
    return std::vector<int16_t>(codes.begin() + 1, codes.begin() + 1 + count);
}

TEST(StrokeFont, NumbersToGlyphCodes) {
    struct Case {
        double value;
        int16_t decimals;
        std::vector<int16_t> codes;
    };
    const Case cases[] = {
        {-5, -1, {10, 5}},
        {12, -1, {1, 2}},
        {12, 0, {1, 2, 11}},
        {12, 2, {1, 2, 11, 0, 0}},
        {0.5, -1, {11, 5}},
        {0, -1, {}},
        {0, 2, {11, 0, 0}},
        {3.14159265, -1, {3, 11, 1, 4, 1, 5, 9, 3}},
        {3.14159265, 3, {3, 11, 1, 4, 1}},
        {1.239, 2, {1, 11, 2, 3}},
        {-123456789012.5, 9, {10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 11, 5, 0, 0, 0, 0, 0}},  // cut at 20
    };
    for (const Case& c : cases) EXPECT_EQ(digits(c.value, c.decimals), c.codes) << c.value << " " << c.decimals;
}

TEST(StrokeFont, GlyphOneAtAngleZero) {
    forms::PictureBox& b = box(4000, 3000);
    draw_number(b, 1000, 500, 200, 12, 0, -1);
    const std::vector<forms::DrawItem>& items = b.display_list();
    ASSERT_TRUE(std::holds_alternative<forms::PointItem>(items[0]));
    const auto& dot = std::get<forms::PointItem>(items[0]);
    EXPECT_NEAR(dot.x, 1004, kTol);
    EXPECT_NEAR(dot.y, 536, kTol);
    const std::vector<forms::LineItem> l = lines(b);
    const double through[][2] = {{1004, 536}, {1040, 500}, {1040, 700}, {1004, 700}, {1076, 700}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(l[static_cast<size_t>(i)].x1, through[i][0], kTol);
        EXPECT_NEAR(l[static_cast<size_t>(i)].y1, through[i][1], kTol);
        EXPECT_NEAR(l[static_cast<size_t>(i)].x2, through[i + 1][0], kTol);
        EXPECT_NEAR(l[static_cast<size_t>(i)].y2, through[i + 1][1], kTol);
        EXPECT_EQ(l[static_cast<size_t>(i)].pen.color, forms::QBColor(9));
    }
    // The 2 starts 0.7 h further on: its first point (0, 0.82) lies at (1140, 536).
    ASSERT_TRUE(std::holds_alternative<forms::PointItem>(items[5]));
    EXPECT_NEAR(std::get<forms::PointItem>(items[5]).x, 1140, kTol);
    EXPECT_NEAR(std::get<forms::PointItem>(items[5]).y, 536, kTol);
}

TEST(StrokeFont, AdvancesAndUnknownCodes) {
    EXPECT_DOUBLE_EQ(digit_width(0, 10), 8);
    EXPECT_DOUBLE_EQ(digit_width(1, 10), 7);
    EXPECT_DOUBLE_EQ(digit_width(7, 10), 10);
    EXPECT_DOUBLE_EQ(digit_width(10, 10), 10);
    EXPECT_DOUBLE_EQ(digit_width(11, 10), 3);
    EXPECT_DOUBLE_EQ(digit_width(12, 10), 0);
    forms::PictureBox& b = box(4000, 3000);
    draw_digit(b, 12, 0, 0, 100, 0);
    draw_digit(b, -1, 0, 0, 100, 0);
    EXPECT_TRUE(b.display_list().empty());
}

// ---- Elevation profile -------------------------------------------------------------------

// A girder of `elements` elements of `length` metres, every node of section type 1 except
// the last ones, which are type 2.
void set_girder(const std::string& kind, int elements, double length) {
    StructureData& d = data();
    d.SECTION = kind;
    d.M = static_cast<int16_t>(elements);
    d.LL.redim(1, elements);
    for (int i = 1; i <= elements; ++i) d.LL(i) = length;
    d.KTS.redim(1, elements + 1);
    for (int i = 1; i <= elements + 1; ++i) d.KTS(i) = 1;
    d.NTS = 2;
    for (RealArray* a : {&d.HHS, &d.DHTS, &d.DHBS, &d.HMTS}) a->redim(1, 2);
    d.HHS(1) = 2.5, d.HHS(2) = 2.0;
    d.DHTS(1) = d.DHTS(2) = 0.25;
    d.DHBS(1) = d.DHBS(2) = 0.3;
    d.HMTS(1) = d.HMTS(2) = 0.4;
    d.NHG = 0;
    d.KS = 1;
}

TEST(ElevationProfile, TheTighterDirectionSetsTheScale) {
    set_girder("BOX", 5, 10);  // 50 m long, 2.5 m deep
    forms::PictureBox& b = box(9000, 3000);
    draw_elevation_profile(b);
    EXPECT_NEAR(data().XNODE(6), 8100, 1e-9);  // scale 162: the girder spans 0.9 W
    set_girder("BOX", 5, 2);                    // 10 m long
    draw_elevation_profile(box(9000, 3000));
    EXPECT_NEAR(data().XNODE(6), 4800, 1e-9);  // scale 480
    data().M = 0;
    draw_elevation_profile(box(9000, 3000));    // no girder: nothing drawn, no fault
    EXPECT_TRUE(box(9000, 3000).display_list().empty());
}

TEST(ElevationProfile, SolidSlabShowsOutlineAndNodeLinesOnly) {
    set_girder("PLAT", 2, 25);
    data().NHG = 1;
    data().NODEHG.redim(1, 1);
    data().BHG.redim(1, 1);
    data().NODEHG(1) = 2;
    forms::PictureBox& b = box(9000, 3000);
    draw_elevation_profile(b);
    // scale 162, x0 450, y0 900: per element top and bottom line, then the three node lines.
    const std::vector<Seg> expected{{450, 900, 4500, 900, 2},     {450, 1305, 4500, 1305, 2},
                                    {4500, 900, 8550, 900, 2},    {4500, 1305, 8550, 1305, 2},
                                    {450, 900, 450, 1305, 12},    {4500, 900, 4500, 1305, 12},
                                    {8550, 900, 8550, 1305, 12}};
    expect_lines(b, expected, 1);
    EXPECT_EQ(b.display_list().size(), expected.size());  // no bands, no diaphragms, no numbers
}

TEST(ElevationProfile, KindsDrawTheirSlabs) {
    struct Case {
        std::string kind;
        size_t lines;
    };
    // One element 50 m long in a box 9000 x 3000: scale 162. Top slab 40.5 units thick (c = 4),
    // bottom slab 48.6 (c = 5). Band: 2 end lines + 4 parallels + 1 fan segment.
    const Case cases[] = {
        {"BOX ", 7 + 8 + 2},   // top band, bottom band (2 + 5 + 1), node lines
        {"QARC", 7 + 8 + 2},
        {"TTTT", 7 + 1 + 1 + 2},  // top band, bottom line, bulb line, node lines
        {"HOLE", 7 + 1 + 2},
    };
    for (const Case& c : cases) {
        set_girder(c.kind, 1, 50);
        forms::PictureBox& b = box(9000, 3000);
        draw_elevation_profile(b);
        EXPECT_EQ(lines(b).size(), c.lines) << c.kind;
    }
    set_girder("TTT", 1, 50);
    forms::PictureBox& b = box(9000, 3000);
    draw_elevation_profile(b);
    const forms::LineItem bulb = lines(b)[8];
    EXPECT_NEAR(bulb.y1, 900 + 162 * (2.5 - 0.4), 1e-3);
}

TEST(ElevationProfile, DiaphragmsAndTheirNodeNumbers) {
    set_girder("BOX", 12, 5);  // 60 m: scale min(8100/60, 1200/2.5) = 135
    StructureData& d = data();
    d.NHG = 3;
    d.NODEHG.redim(1, 3);
    d.BHG.redim(1, 3);
    d.NODEHG(1) = 1, d.NODEHG(2) = 13, d.NODEHG(3) = 12;
    d.BHG(1) = d.BHG(2) = d.BHG(3) = 2;  // 270 units
    forms::PictureBox& b = box(9000, 3000);
    draw_elevation_profile(b);
    std::vector<forms::BoxItem> boxes;
    for (const forms::DrawItem& item : b.display_list())
        if (auto* x = std::get_if<forms::BoxItem>(&item)) boxes.push_back(*x);
    ASSERT_EQ(boxes.size(), 3u);
    const double x0 = 450, y0 = 900, depth = 135 * 2.5;
    EXPECT_NEAR(boxes[0].x1, x0, 1e-3);  // node 1: only its inner half
    EXPECT_NEAR(boxes[0].x2, x0 + 135, 1e-3);
    EXPECT_NEAR(boxes[1].x1, x0 + 8100 - 135, 1e-3);  // node M+1: only its inner half
    EXPECT_NEAR(boxes[1].x2, x0 + 8100, 1e-3);
    EXPECT_NEAR(boxes[2].x1, x0 + 7425 - 135, 1e-3);
    EXPECT_NEAR(boxes[2].x2, x0 + 7425 + 135, 1e-3);
    EXPECT_NEAR(boxes[2].y2, y0 + depth, 1e-3);
    EXPECT_TRUE(boxes[2].filled_with_pen);
    EXPECT_EQ(boxes[2].pen.color, forms::QBColor(2));

    // The label of node 12 reads upward: a minus stroke along the node's vertical from 1.5 text
    // heights above the top line, then the glyphs 1 and 2.
    forms::PictureBox& label = box(9000, 3000);
    const double th = 3000.0 / 22, xn = x0 + 7425;
    draw_number(label, xn - th / 2, y0 - 1.5 * th, th, -12, 90, -1);
    const std::vector<forms::LineItem> strokes = lines(label);
    EXPECT_NEAR(strokes[0].x1, xn, 0.05);
    EXPECT_NEAR(strokes[0].x2, xn, 0.05);
    EXPECT_NEAR(strokes[0].y1, y0 - 1.5 * th, 0.05);
    EXPECT_NEAR(strokes[0].y2, y0 - 2.18 * th, 0.05);
    EXPECT_EQ(strokes.size(), 1u + 4u + 9u);  // minus, glyph 1 (5 points), glyph 2 (10 points)
}

TEST(ElevationProfile, HatchedBands) {
    forms::PictureBox& b = box(9000, 3000);
    draw_hatched_band(0, 500, 95, 1000, 500, 35, b, forms::QBColor(2));
    const std::vector<forms::LineItem> l = lines(b);
    ASSERT_EQ(l.size(), 2u + 4u + 7u);  // end lines, parallels, fan to the left end
    EXPECT_NEAR(l[2].y1, 500, 1e-3);    // the first parallel is the lower edge
    EXPECT_NEAR(l[5].y1, 470, 1e-3);
    EXPECT_NEAR(l[6].y1, 500 - 35, 1e-3);  // fan: (x1, y1 - t2 - g) to (x2, y2 - t2)
    EXPECT_NEAR(l[12].y1, 500 - 35 - 60, 1e-3);
    EXPECT_NEAR(l[12].y2, 500 - 35, 1e-3);

    forms::PictureBox& even = box(9000, 3000);
    draw_hatched_band(0, 500, 50, 1000, 600, 50, even, forms::QBColor(2));
    const std::vector<forms::LineItem> e = lines(even);
    ASSERT_EQ(e.size(), 2u + 5u + 1u);
    EXPECT_NEAR(e[7].y1, 450, 1e-3);  // the last one runs along the upper edge
    EXPECT_NEAR(e[7].y2, 550, 1e-3);
}

TEST(ElevationProfile, SectionTypeUse) {
    set_girder("BOX", 30, 1);  // 31 nodes of type 1
    StructureData& d = data();
    d.NTS = 5;
    d.HHS.redim_preserve(1, 5);
    d.KS = 1;
    forms::PictureBox& b = box(9000, 3000);
    draw_elevation_profile(b);
    show_section_type_use(b);  // clears first
    const std::vector<forms::TextItem> t = texts(b);
    ASSERT_EQ(t.size(), 1u + 31u);
    EXPECT_EQ(t[0].text, " 共有 5 种截面类型， 其中类型  1  所属截面号为：");
    EXPECT_EQ(t[1].text, " 1");
    EXPECT_EQ(t[30].text, " 30");
    EXPECT_NEAR(t[31].x, t[1].x, 1e-3);  // the 31st number starts a second line
    EXPECT_GT(t[31].y, t[30].y);
    EXPECT_EQ(lines(b).size(), 62u);
    EXPECT_EQ(lines(b)[0].pen.width, 3);
    EXPECT_EQ(lines(b)[0].pen.color, forms::QBColor(12));
    EXPECT_EQ(b.draw_width(), 1);

    // Two lines printed (one node of the type) leave the girder's top at 0.3 H.
    for (int i = 2; i <= 31; ++i) d.KTS(i) = 2;
    show_section_type_use(b);
    const std::vector<forms::LineItem> marks = lines(b);
    ASSERT_EQ(marks.size(), 2u);
    const double g = 150, y0 = 900, depth = 2.5 * std::min(8100.0 / 30, 1200 / 2.5);
    EXPECT_NEAR(marks[0].y1, y0 - 2 * g, 1e-3);
    EXPECT_NEAR(marks[0].y2, y0 - g, 1e-3);
    EXPECT_NEAR(marks[1].y1, y0 + depth + g, 1e-3);
    EXPECT_NEAR(marks[1].y2, y0 + depth + 2 * g, 1e-3);

    d.KS = 3;
    d.NTS = 5;
    show_section_type_use(b);
    EXPECT_EQ(texts(b)[0].text, " 共有 5 种截面类型， 其中类型  3  所属截面号为：");
    EXPECT_TRUE(lines(b).empty());
}

// The lines printed stand clear of the drawing: the node marks and the diaphragms' numbers
// over the girder keep below the last printed line, drawn a tenth taller, however many nodes
// the list holds, and the drawing stays inside the box.
TEST(ElevationProfile, PrintedNodesClearOfTheMarks) {
    for (const int nodes : {8, 31, 61}) {
        set_girder("BOX", nodes - 1, 1);
        StructureData& d = data();
        d.NHG = 2;
        d.NODEHG.redim(1, 2);
        d.BHG.redim(1, 2);
        d.NODEHG(1) = 1, d.NODEHG(2) = static_cast<int16_t>(nodes);
        d.BHG(1) = d.BHG(2) = 0.5;
        forms::PictureBox& b = box(11385, 2265);
        show_section_type_use(b);
        draw_elevation_profile(b);
        double foot = 0;
        for (const forms::TextItem& t : texts(b)) foot = std::max(foot, t.y + 1.1 * b.text_height(t.text));
        for (const forms::LineItem& l : lines(b)) {
            EXPECT_GT(std::min(l.y1, l.y2), foot) << nodes << " nodes: (" << l.x1 << ", " << l.y1 << ")";
            EXPECT_LE(std::max(l.y1, l.y2), 2265) << nodes << " nodes";
        }
    }
}

}  // namespace
}  // namespace qorvi
