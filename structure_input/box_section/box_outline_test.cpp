// The outline of a box section type: the worked sections of one cell and of two boxes joined
// by the deck, the corrections of overlapping haunches, and the refusal of lines that do not
// meet.
#include "structure_input/box_section/box_outline.h"

#include <gtest/gtest.h>

#include <vector>

#include "structure_input/box_section/box_test_support.h"
#include "structure_input/core/test_support.h"

namespace qorvi {
namespace {

using Points = std::vector<std::pair<double, double>>;

void expect_outer(const BoxLayout& box, const std::vector<std::pair<int, std::pair<double, double>>>& points) {
    for (const auto& [i, p] : points) {
        EXPECT_NEAR(box.XOUT(i), p.first, 0.00005) << "x of point " << i;
        EXPECT_NEAR(box.YOUT(i), p.second, 0.00005) << "y of point " << i;
    }
}

void expect_cell(const BoxLayout& box, int c, const Points& points, double tolerance = 0.00005) {
    for (int p = 1; p <= 10; ++p) {
        EXPECT_NEAR(box.XIN(p, c), points[static_cast<size_t>(p - 1)].first, tolerance) << "x of point " << p;
        EXPECT_NEAR(box.YIN(p, c), points[static_cast<size_t>(p - 1)].second, tolerance) << "y of point " << p;
    }
}

TEST(BoxOutline, OneCellOnAFlatDeckWithVerticalWebs) {
    test::MessageCapture messages;
    BoxLayout box;
    test::set_box_types({.ng = 2, .XWW = {8}}, box);
    ASSERT_TRUE(box_outline(1, box));
    EXPECT_EQ(box.NOUT, 11);
    const Points outer = {{0, 0},  {-6, 0},  {-6, 0.15}, {-5, 0.3}, {-4, 0.45}, {-4, 2},
                          {4, 2},  {4, 0.45}, {5, 0.3},   {6, 0.15}, {6, 0},     {0, 0}};
    for (int i = 1; i <= 12; ++i) expect_outer(box, {{i, outer[static_cast<size_t>(i - 1)]}});
    EXPECT_DOUBLE_EQ(box.XWEB(1), -4);
    EXPECT_DOUBLE_EQ(box.XWEB(2), 4);
    expect_cell(box, 1,
                {{-3.1, 1.78}, {-3.5, 1.63}, {-3.5, 0.55}, {-3.1, 0.4}, {-2.5, 0.25},
                 {2.5, 0.25}, {3.1, 0.4}, {3.5, 0.55}, {3.5, 1.63}, {3.1, 1.78}});
    EXPECT_TRUE(messages.take().empty());
}

TEST(BoxOutline, TwoBoxesJoinedByTheDeck) {
    test::MessageCapture messages;
    BoxLayout box;
    test::set_box_types({.ng = 4, .open = {0, 1, 0}, .BILS = 8, .BIRS = 8, .IILS = -0.02, .IIRS = 0.02,
                         .BHXF = 0.2, .TW = {0.4, 0.4, 0.4, 0.4}, .T2 = {0.22, 0, 0.22}, .XWW = {3.5, 4.428, 3.5}},
                        box);
    ASSERT_TRUE(box_outline(1, box));
    EXPECT_EQ(box.NOUT, 19);
    expect_outer(box, {{6, {-5.714, 2}},
                       {7, {-2.214, 2}},
                       {8, {-1.9317, 0.5886}},
                       {9, {-1.5317, 0.4306}},
                       {10, {-0.9317, 0.2686}},
                       {11, {0.9317, 0.2686}},
                       {14, {2.214, 2}},
                       {15, {5.714, 2}}});
    EXPECT_NEAR(box.XIN(3, 1), -5.5738, 0.00005);
    EXPECT_NEAR(box.YIN(3, 1), 0.6615, 0.00005);
    EXPECT_NEAR(box.XIN(8, 1), -2.3413, 0.00005);
    EXPECT_NEAR(box.YIN(8, 1), 0.5969, 0.00005);
    // Cell 2 is the mirror image of cell 1 (to four decimals: the steep lines are not vertical).
    for (int p = 1; p <= 10; ++p) {
        EXPECT_NEAR(box.XIN(p, 2), -box.XIN(11 - p, 1), 0.00005) << p;
        EXPECT_NEAR(box.YIN(p, 2), box.YIN(11 - p, 1), 0.00005) << p;
    }
    EXPECT_TRUE(messages.take().empty());
}

// Haunches wider than half the cell meet on its mid-line (correction C) and the bottom
// haunch ends that crossed meet between them (correction D).
TEST(BoxOutline, OverlappingHaunchesMeetOnTheMidLine) {
    struct Case {
        double TBJY1, TBJY2;
        Points top;  // C4 .. C7
    };
    const Case cases[] = {
        {2, 2, {{-1.5, 0.4}, {0, 0.2875}, {0, 0.2875}, {1.5, 0.4}}},
        {1, 4, {{0, 0.41875}, {0, 0.41875}, {0, 0.41875}, {0, 0.41875}}},
    };
    for (const Case& c : cases) {
        test::MessageCapture messages;
        BoxLayout box;
        test::set_box_types({.ng = 2, .XWW = {8}}, box);
        data().TBJY1 = c.TBJY1;
        data().TBJY2 = c.TBJY2;
        data().BBJY = 4;
        ASSERT_TRUE(box_outline(1, box));
        for (int p = 4; p <= 7; ++p) {
            EXPECT_NEAR(box.XIN(p, 1), c.top[static_cast<size_t>(p - 4)].first, 0.00001) << c.TBJY2 << " point " << p;
            EXPECT_NEAR(box.YIN(p, 1), c.top[static_cast<size_t>(p - 4)].second, 0.00001) << c.TBJY2 << " point " << p;
        }
        for (int p : {1, 10}) {
            EXPECT_NEAR(box.XIN(p, 1), 0, 0.00005);
            EXPECT_NEAR(box.YIN(p, 1), 1.7613, 0.00005);
        }
    }
}

// A gap narrower than one haunch width gets no haunches: its underside points coincide.
TEST(BoxOutline, NarrowOpenGapHasNoHaunches) {
    test::MessageCapture messages;
    BoxLayout box;
    test::set_box_types({.ng = 4, .open = {0, 1, 0}, .XWW = {3.6, 0.8, 3.6}}, box);
    ASSERT_TRUE(box_outline(1, box));
    for (int i : {8, 9}) {
        EXPECT_DOUBLE_EQ(box.XOUT(i), box.XOUT(10));
        EXPECT_DOUBLE_EQ(box.YOUT(i), box.YOUT(10));
        EXPECT_DOUBLE_EQ(box.XOUT(i + 3), box.XOUT(13));
    }
    EXPECT_NEAR(box.XOUT(8), -0.4, 1e-5);
    EXPECT_NEAR(box.YOUT(8), 0.25, 1e-5);
}

// Lines that do not meet are reported, and the outline is refused instead of keeping a point
// of an earlier intersection.
TEST(BoxOutline, ParallelLinesAreRefused) {
    struct Case {
        const char* what;
        test::BoxCase box;
    };
    const Case cases[] = {
        {"cell web face parallel to the bottom slab", {.ng = 2, .BHXF = 1e6, .XWW = {8}}},
        {"gap face parallel to the deck", {.ng = 4, .open = {0, 1, 0}, .IILS = 0.02, .IIRS = 0.02, .BHXF = -50}},
    };
    for (const Case& c : cases) {
        test::MessageCapture messages;
        BoxLayout box;
        test::set_box_types(c.box, box);
        EXPECT_FALSE(box_outline(1, box)) << c.what;
        EXPECT_EQ(messages.take(), std::vector<std::string>{"箱型截面 |  求两直线交点坐标出错！"}) << c.what;
    }
}

}  // namespace
}  // namespace qorvi
