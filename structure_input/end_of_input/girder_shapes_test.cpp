// The girder I-shapes and the slab-line file .GRD of the five section kinds, and the sections
// the split refuses.
#include "structure_input/end_of_input/girder_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "structure_input/end_of_input/end_of_input.h"
#include "structure_input/end_of_input/end_of_input_test_support.h"

namespace qorvi {
namespace {

// The end of input run on the project; the messages it showed.
std::vector<std::string> end_input(EndOfInputResult* result = nullptr) {
    test::MessageCapture messages;
    const EndOfInputResult r = end_structure_input();
    if (result) *result = r;
    return messages.take();
}

// Per girder of node 1: the two three-point lines and the point count.
struct GirderRecord {
    std::string top, bottom;
    int points;
};

TEST(SlabLineFile, NodeRecordsOfEachKind) {
    struct Case {
        const char* kind;
        std::vector<GirderRecord> girders;
    };
    const Case cases[] = {
        // Two boxes joined by the deck: girder 2 is the right outer web of box 1 (its bottom
        // line reaches across its web, its top line to the middle of the open gap), girder 3
        // the left outer web of box 2.
        {"BOX",
         {{"-6.0  -3.75  -2.5  .1925  .1925  .1925  --- 全宽顶板中线3点", "-4.0  -3.75  -2.5  1.875  1.875  1.875  --- 全宽底板中线3点", 15},
          {"-2.5  -1.25  .0  .1925  .1925  .1925  --- 全宽顶板中线3点", "-2.5  -1.25  -1.0  1.875  1.875  1.875  --- 全宽底板中线3点", 15},
          {".0  1.25  2.5  .1925  .1925  .1925  --- 全宽顶板中线3点", "1.0  1.25  2.5  1.875  1.875  1.875  --- 全宽底板中线3点", 15},
          {"2.5  3.75  6.0  .1925  .1925  .1925  --- 全宽顶板中线3点", "2.5  3.75  4.0  1.875  1.875  1.875  --- 全宽底板中线3点", 15}}},
        // The solid slab writes its top line twice; the split at the middle of the bottom.
        {"PLA",
         {{"-5.0  -1.75  .0  .45  .4175  .4175  --- 全宽顶板中线3点", "-5.0  -1.75  .0  .45  .4175  .4175  --- 全宽底板中线3点", 7},
          {".0  1.75  5.0  .4175  .4175  .45  --- 全宽顶板中线3点", ".0  1.75  5.0  .4175  .4175  .45  --- 全宽底板中线3点", 7}}},
        {"TTT",
         {{"-6.0  -4.5  .0  .0699  .0699  .0699  --- 全宽顶板中线3点", "-4.75  -4.5  -4.25  1.8  1.8  1.8  --- 全宽底板中线3点", 15},
          {".0  4.5  6.0  .0699  .0699  .0699  --- 全宽顶板中线3点", "4.25  4.5  4.75  1.8  1.8  1.8  --- 全宽底板中线3点", 15}}},
        // Girders 3 and 4 are the mirror images of girders 2 and 1.
        {"QAR",
         {{"-6.0  -4.3  -3.0  .0725  .098  .1169  --- 全宽顶板中线3点", "-4.3  -3.3  -2.5  .5211  1.3934  1.7768  --- 全宽底板中线3点", 16},
          {"-3.0  -1.5  .0  .1169  .1386  .1386  --- 全宽顶板中线3点", "-2.5  -1.5  .0  1.7768  1.95  2.0  --- 全宽底板中线3点", 19},
          {".0  1.5  3.0  .1386  .1386  .1169  --- 全宽顶板中线3点", ".0  1.5  2.5  2.0  1.95  1.7768  --- 全宽底板中线3点", 19},
          {"3.0  4.3  6.0  .1169  .098  .0725  --- 全宽顶板中线3点", "2.5  3.3  4.3  1.7768  1.3934  .5211  --- 全宽底板中线3点", 16}}},
        // The hollow slab's web outlines come from .002; the slab lines at the web's own levels.
        {"HOL",
         {{"-5.505  -3.9406  -3.695  .0569  .0569  .0569  --- 顶板中线 3 点", "-4.005  -3.9406  -3.695  .5431  .5431  .5431  --- 底板中线 3 点", 12},
          {"-3.695  -3.4719  -3.39  .0569  .0569  .0569  --- 顶板中线 3 点", "-3.695  -3.4719  -3.395  .5431  .5431  .5431  --- 底板中线 3 点", 14},
          {"-3.39  -3.3081  -3.085  .0569  .0569  .0569  --- 顶板中线 3 点", "-3.385  -3.3081  -3.085  .5431  .5431  .5431  --- 底板中线 3 点", 14}}},
    };
    for (const Case& c : cases) {
        test::BridgeProject p({.kind = c.kind});
        EXPECT_EQ(end_input(), std::vector<std::string>{}) << c.kind;
        const std::vector<std::string> lines = p.lines(".GRD");
        ASSERT_GT(lines.size(), 2u) << c.kind;
        EXPECT_EQ(lines[0], "--------------------- 截面号  截面类型号 -------------------------");
        EXPECT_EQ(lines[1], " 1  1 ") << c.kind;
        size_t at = 2;
        for (const GirderRecord& g : c.girders) {
            EXPECT_EQ(lines[at], g.top) << c.kind;
            EXPECT_EQ(lines[at + 1], g.bottom) << c.kind;
            EXPECT_EQ(lines[at + 2], " " + std::to_string(g.points) + " ") << c.kind;
            at += 3 + 2 * (g.points > 10 ? 2 : 1);
        }
        // Every node has its record, the last one of node 21 (section type 2).
        int headers = 0;
        for (const std::string& l : lines) headers += l == lines[0];
        EXPECT_EQ(headers, 21) << c.kind;
        const auto last = std::find(lines.rbegin(), lines.rend(), lines[0]);
        EXPECT_EQ(*(last - 1), " 21  2 ") << c.kind;
    }
}

TEST(SlabLineFile, BoxOutlineOfTheRightOuterWebOfABox) {
    test::BridgeProject p;
    end_input();
    const std::vector<std::string> lines = p.lines(".GRD");
    // Girder 2: the top split of cell 1, the cell's right side, the bottom split, the outline
    // up the box's right web to the top slab over the gap, and the split in the gap's middle.
    EXPECT_EQ(lines[12], "-2.5000  -2.5000  -2.5000  -1.9000  -1.5000  -1.5000  -1.9000  -2.5000  -2.5000  -1.0000  ");
    EXPECT_EQ(lines[13], "-1.0000  -.6000  .0000  .0000  .0000  ");
    EXPECT_EQ(lines[14], ".0000  .2500  .2500  .4000  .5500  1.6300  1.7800  1.7800  2.0000  2.0000  ");
    EXPECT_EQ(lines[15], ".5500  .4000  .2500  .2500  .0000  ");
}

// The three-web box of the tests below (two cells), its deck edges at the ordinate `edge` (the
// deck point on the centre line is at 0; y downwards), as .002 and the files it needs.
const double kBoxOuter[][2] = {{0, 0}, {-6, 0}, {-6, .15}, {-5, .3}, {-4, .45}, {-4, 2},
                               {4, 2}, {4, .45}, {5, .3}, {6, .15}, {6, 0}};
const double kBoxCells[2][10][2] = {
    {{-3.1, 1.78}, {-3.5, 1.63}, {-3.5, .55}, {-3.1, .4}, {-2.5, .25}, {-1.25, .25}, {-.65, .4}, {-.25, .55},
     {-.25, 1.63}, {-.65, 1.78}},
    {{.65, 1.78}, {.25, 1.63}, {.25, .55}, {.65, .4}, {1.25, .25}, {2.5, .25}, {3.1, .4}, {3.5, .55},
     {3.5, 1.63}, {3.1, 1.78}}};

void put_three_web_box(test::BridgeProject& p, const std::string& edge) {
    p.put_box_parameters(3, {});
    std::vector<std::string> diaphragms = {"NHG,NG:", " 7             3 "};
    for (int i = 1; i <= 7; ++i) diaphragms.push_back(".5000  .5000  ");
    p.put(".0A5", diaphragms);
    const std::string zeros = ".0000  .0000  .0000  ";
    p.put(".002", test::two_blocks(
        {"BOX SECTION TYPE ", " 0  0 "},
        {" 12       ---- 截面外轮廓节点数", "截面外轮廓节点的 X 坐标：",
         ".0000  -6.0000  -6.0000  -5.0000  -4.0000  -4.0000  4.0000  4.0000  5.0000  6.0000  ", "6.0000  .0000  ",
         "截面外轮廓节点的 Y 坐标：", ".0000  " + edge + "  .1500  .3000  .4500  2.0000  2.0000  .4500  .3000  .1500  ",
         edge + "  .0000  ", " 2       ---- 截面内轮廓个数", "截面内轮廓 1 节点的 X 坐标：",
         "-3.1000  -3.5000  -3.5000  -3.1000  -2.5000  -1.2500  -.6500  -.2500  -.2500  -.6500  ",
         "截面内轮廓 1 节点的 Y 坐标：", "1.7800  1.6300  .5500  .4000  .2500  .2500  .4000  .5500  1.6300  1.7800  ",
         "截面内轮廓 2 节点的 X 坐标：", ".6500  .2500  .2500  .6500  1.2500  2.5000  3.1000  3.5000  3.5000  3.1000  ",
         "截面内轮廓 2 节点的 Y 坐标：", "1.7800  1.6300  .5500  .4000  .2500  .2500  .4000  .5500  1.6300  1.7800  ",
         "腹板中心线与顶面线交点XL1:", "-3.7500  .0000  3.7500  ", "腹板中心线与顶面线交点YL1:", zeros,
         "腹板中心线与底面线交点XL2:", "-3.7500  .0000  3.7500  ", "腹板中心线与底面线交点YL2:", "2.0000  2.0000  2.0000  ",
         "顶板中心线 ng + 2 个点 XT()", "-6.0000  -3.7500  .0000  3.7500  6.0000  ", "顶板中心线 ng + 2 个点 YT()",
         ".1665  .1665  .1665  .1665  .1665  ", "底板中心线 ng 个点 XB()", "-3.7500  .0000  3.7500  ",
         "底板中心线 ng 个点 YB()", "1.8808  1.8808  1.8808  ", "*================*",
         "-6.0                XBBL-----梁体主结构左悬臂端相对道路中心横座标(M)", "5.5                BL-------左路缘与道路中心之间的宽度",
         "5.5                BR-------右路缘与道路中心之间的宽度", " 4 个顶板宽：", "2.2500  3.7500  3.7500  2.2500  ",
         " 4 个顶板厚：", ".3000  .3330  .3330  .3000  ", " 2 个底板厚：", ".2385  .2385  ", " 3 个腹板竖直高：",
         "1.7143  1.7143  1.7143  ", " 3 个腹板水平投影：", ".0000  .0000  .0000  ", " 3 个腹板厚：", ".5000  .5000  .5000  ",
         " 3 个梁全高：", "2.0000  2.0000  2.0000  ", "  8     ------ 沿高度方向，梁宽变化点数 ",
         ".0" + std::string(12, ' ') + "12.0", ".25" + std::string(11, ' ') + "12.0", ".25" + std::string(11, ' ') + "10.0",
         ".55" + std::string(11, ' ') + "1.5", "1.63" + std::string(10, ' ') + "1.5", "1.78" + std::string(10, ' ') + "3.1",
         "1.78" + std::string(10, ' ') + "7.0", "2.0" + std::string(11, ' ') + "7.0"}));
}

// A box of three webs: girder 2 lies between two cells, its outline of 18 points runs down
// the right side of cell 1, across the bottom between the two bottom splits and up cell 2.
TEST(SlabLineFile, BoxGirderBetweenTwoCells) {
    test::BridgeProject p;
    put_three_web_box(p, ".0000");
    EXPECT_EQ(end_input(), std::vector<std::string>{});
    const std::vector<std::string> grd = p.lines(".GRD");
    EXPECT_EQ(grd[9], "-1.875  .0  1.875  .1665  .1665  .1665  --- 全宽顶板中线3点");
    EXPECT_EQ(grd[10], "-1.3333  .0  1.3333  1.8808  1.8808  1.8808  --- 全宽底板中线3点");
    EXPECT_EQ(grd[11], " 18 ");
    EXPECT_EQ(grd[12], "-1.8750  -1.8750  -1.2500  -.6500  -.2500  -.2500  -.6500  -1.3333  -1.3333  1.3333  ");
    EXPECT_EQ(grd[13], "1.3333  .6500  .2500  .2500  .6500  1.2500  1.8750  1.8750  ");
    EXPECT_EQ(grd[14], ".0000  .2500  .2500  .4000  .5500  1.6300  1.7800  1.7800  2.0000  2.0000  ");
    const std::vector<std::string> widths = p.lines(".Bm4");
    EXPECT_EQ(widths[11], "      主梁号 = 2    -------------------------");
    EXPECT_EQ(widths[12], "1.625  1.625  1.0833  1.0833     -- 左上、右上、左下、右下翼板  净悬出宽度 Bi");
    // At the abutment l = 24 m: the top flanges cut to 1.4639 m, the bottom ones kept whole.
    EXPECT_EQ(widths[14], "-1.7139  .0  1.7139  .0  .0  .0  --- 有效宽上沿3点");
    EXPECT_EQ(widths[15], "-1.3333  .0  1.3333  2.0  2.0  2.0  --- 有效宽下沿3点");
    EXPECT_EQ(widths[16], " 18 ");
}

// The area of a polygon (shoelace), of either orientation.
double polygon_area(const std::vector<std::pair<double, double>>& points) {
    double twice = 0;
    for (size_t k = 0; k < points.size(); ++k) {
        const auto& [x1, y1] = points[k];
        const auto& [x2, y2] = points[(k + 1) % points.size()];
        twice += x1 * y2 - x2 * y1;
    }
    return std::abs(twice) / 2;
}

// The girder outlines of the first node record of .GRD (or of .Bm4, whose girder records carry
// two more lines ahead of the same two three-point lines).
std::vector<std::vector<std::pair<double, double>>> first_node_outlines(const std::vector<std::string>& lines,
                                                                       int NG, size_t at, size_t lines_ahead) {
    std::vector<std::vector<std::pair<double, double>>> outlines;
    auto values = [&](int n) {
        std::vector<double> v;
        while (static_cast<int>(v.size()) < n) {
            std::istringstream in(lines.at(at++));
            for (double d; in >> d;) v.push_back(d);
        }
        return v;
    };
    for (int g = 1; g <= NG; ++g) {
        at += lines_ahead;
        const int n = std::stoi(lines.at(at++));
        const std::vector<double> x = values(n), y = values(n);
        outlines.emplace_back();
        for (int k = 0; k < n; ++k) outlines.back().emplace_back(x[k], y[k]);
    }
    return outlines;
}

// On a crowned deck (or one falling to the centre line) the girder over the centre line takes
// the deck point there into its outline: the three girder areas add up to the section area,
// which hob's per-girder dead load and the construction stages rely on. A level deck keeps the
// outline of 18 points.
TEST(SlabLineFile, GirderAreasAddUpToTheSectionWhateverTheCrossFall) {
    struct Case {
        const char* deck;
        std::string edge;
        int middle_points;
    };
    const Case cases[] = {{"level", ".0000", 18}, {"crowned", ".1200", 19}, {"falling to the centre", "-.1200", 19}};
    for (const Case& c : cases) {
        test::BridgeProject p;
        put_three_web_box(p, c.edge);
        EXPECT_EQ(end_input(), std::vector<std::string>{}) << c.deck;
        std::vector<std::pair<double, double>> outer;
        for (const auto& [x, y] : kBoxOuter) outer.emplace_back(x, y);
        outer[1].second = outer[10].second = std::stod(c.edge);
        double section = polygon_area(outer);
        for (const auto& cell : kBoxCells) {
            std::vector<std::pair<double, double>> inner;
            for (const auto& [x, y] : cell) inner.emplace_back(x, y);
            section -= polygon_area(inner);
        }
        const auto girders = first_node_outlines(p.lines(".GRD"), 3, 2, 2);
        double sum = 0;
        for (const auto& g : girders) sum += polygon_area(g);
        EXPECT_NEAR(sum, section, 1.0e-3) << c.deck;
        EXPECT_EQ(girders[1].size(), static_cast<size_t>(c.middle_points)) << c.deck;
        // The effective-width outline of the middle girder keeps the crown within its cut flanges.
        EXPECT_EQ(first_node_outlines(p.lines(".Bm4"), 3, 1, 5)[1].size(), static_cast<size_t>(c.middle_points))
            << c.deck;
    }
}

TEST(SlabLineFile, ThreePointLines) {
    const std::string path = std::filesystem::temp_directory_path() / "three_points.txt";
    const std::string bytes = test::written(path, 7, [] {
        print_3points(0.5, -0.25, 2, 1.23456, 0, -0.18, "  --- 全宽顶板中线3点", 7);
    });
    std::filesystem::remove(path);
    EXPECT_EQ(bytes, test::records({".5  -.25  2.0  1.2346  .0  -.18  --- 全宽顶板中线3点"}));
}

// A section the split cannot take: the reason, no slab-line file, and the step menu stays.
TEST(SlabLineFile, SectionsTheSplitRefuses) {
    struct Case {
        const char* what;
        const char* kind;
        std::vector<std::pair<std::string, std::string>> changes;  // in .002, first block
        std::string message;
    };
    const Case cases[] = {
        {"a box whose last space is open", "BOX", {{" 0  1  0 ", " 0  0  1 "}}, std::string(" | ") + kOpenEndSpaceMessage},
        {"a vertical deck segment at a split", "PLA",
         {{"-3.5000  3.5000  3.5000", "-3.5000  5.5000  3.5000"}, {"5.0000  .0000  ", ".0000  .0000  "}},
         "箱型截面 |  两垂直线不可能有交点！"},
    };
    for (const Case& c : cases) {
        test::BridgeProject p({.kind = c.kind});
        std::string outline = cp936::decode(p.file(".002"));
        for (const auto& [from, to] : c.changes) outline.replace(outline.find(from), from.size(), to);
        p.put_bytes(".002", cp936::encode(outline));
        EndOfInputResult r;
        const std::vector<std::string> messages = end_input(&r);
        ASSERT_FALSE(messages.empty()) << c.what;
        EXPECT_NE(messages.back().find(c.message), std::string::npos) << c.what << ": " << messages.back();
        EXPECT_FALSE(r.ended) << c.what;
        EXPECT_FALSE(r.slab_lines) << c.what;
        EXPECT_FALSE(std::filesystem::exists(p.path(".GRD"))) << c.what;
    }
}

// The box input refuses open end spaces and adjacent open spaces; so does the split, rather than
// write a girder that has no bottom flange on either side.
TEST(SlabLineFile, BoxSpacesTheBoxInputRefuses) {
    struct Case {
        std::vector<int16_t> open;
        const char* message;  // nullptr: taken
    };
    const Case cases[] = {
        {{0, 1, 0, 1, 0}, nullptr},
        {{0, 1, 1, 0}, kAdjacentOpenSpacesMessage},
        {{1, 0, 0}, kOpenEndSpaceMessage},
        {{0, 0, 1}, kOpenEndSpaceMessage},
    };
    for (const Case& c : cases) {
        SectionFile f;
        f.NG = static_cast<int16_t>(c.open.size() + 1);
        f.OpenCell.redim(1, f.NG);
        for (size_t k = 0; k < c.open.size(); ++k) f.OpenCell(static_cast<int>(k) + 1) = c.open[k];
        test::MessageCapture messages;
        if (c.message) {
            EXPECT_THROW(check_box_spaces(f), EndStopped);
            EXPECT_EQ(messages.take(), std::vector<std::string>{std::string("end_of_input_tests | ") + c.message});
        } else {
            EXPECT_NO_THROW(check_box_spaces(f));
            EXPECT_TRUE(messages.take().empty());
        }
    }
}

}  // namespace
}  // namespace qorvi
