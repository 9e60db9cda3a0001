// The effective flange width rules, the cut outlines of .Bm4 and the girder depths of .HA4.
#include "structure_input/end_of_input/flange_widths.h"

#include <gtest/gtest.h>

#include <chrono>

#include <filesystem>
#include <string>
#include <vector>

#include "structure_input/core/section_inputs.h"
#include "structure_input/end_of_input/end_of_input.h"
#include "structure_input/end_of_input/end_of_input_test_support.h"
#include "structure_input/end_of_input/girder_depths.h"

namespace qorvi {
namespace {

TEST(WidthRules, CoefficientTables) {
    struct Case {
        double b, l, midspan, support;
    };
    const Case cases[] = {
        {0, 20, 0, 0},                // no overhang
        {1, 20, 1, 1},                // r = .05: no reduction yet
        {2, 20, 0.94 * 2, 0.72 * 2},  // r = .10: the interval that starts there
        {2.4, 20, 0.906 * 2.4, 0.656 * 2.4},  // r = .12, interpolated
        {14, 20, 0.173 * 20, 0.104 * 20},     // r = .7
        {30, 20, 0.173 * 20, 0.104 * 20},     // beyond the table
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(WidthRules::Bm_midspan(c.b, c.l), c.midspan, 1e-12) << c.b / c.l;
        EXPECT_NEAR(WidthRules::Bm_support(c.b, c.l), c.support, 1e-12) << c.b / c.l;
    }
}

// Program supports of a 30 + 40 + 30 m girder on nodes 1, 7, 15, 21 (5 m elements), or given.
struct Girder {
    explicit Girder(std::vector<int16_t> nodes = {1, 7, 15, 21}, std::vector<int16_t> supports = {1, 2, 3, 4},
                    int16_t NSPAN = 3) : NSPAN(NSPAN) {
        s.NS_2 = static_cast<int16_t>(nodes.size());
        s.isup_2.redim(1, s.NS_2);
        s.isup_1.redim(1, s.NS_2);
        for (int k = 1; k <= s.NS_2; ++k) s.isup_2(k) = nodes[k - 1], s.isup_1(k) = supports[k - 1];
        XGIRDER.redim(1, 21, 1, 1);
        for (int i = 1; i <= 21; ++i) XGIRDER(i, 1) = 5 * (i - 1);
    }
    WidthRules rules() const { return WidthRules(s, NSPAN, XGIRDER, false); }
    ProgramSupports s;
    RealTable XGIRDER;
    int16_t NSPAN;
};

TEST(WidthRules, EquivalentSpans) {
    const Girder g;
    const WidthRules r = g.rules();
    EXPECT_DOUBLE_EQ(r.l_equiv_span(1, 1), 0.8 * 30);  // end spans
    EXPECT_DOUBLE_EQ(r.l_equiv_span(1, 2), 0.6 * 40);  // inner span
    EXPECT_DOUBLE_EQ(r.l_equiv_span(1, 3), 0.8 * 30);
    EXPECT_DOUBLE_EQ(r.l_equiv_support(1, 1), 0.8 * 30);  // abutments
    EXPECT_DOUBLE_EQ(r.l_equiv_support(1, 4), 0.8 * 30);
    EXPECT_DOUBLE_EQ(r.l_equiv_support(1, 2), 0.2 * (30 + 40));  // piers: 0.2(D(t-1) + D(t))
    EXPECT_DOUBLE_EQ(r.l_equiv_support(1, 3), 0.2 * (40 + 30));
    // A pier on nodes 6 and 8: the spans beside it end at its inner bearing sections.
    const Girder split({1, 6, 8, 15, 21}, {1, 2, 2, 3, 4});
    EXPECT_DOUBLE_EQ(split.rules().l_equiv_support(1, 2), 0.2 * (25 + 35));
    EXPECT_DOUBLE_EQ(split.rules().l_equiv_support(1, 3), 0.2 * (25 + 35));
    // A single span: the span length everywhere.
    const Girder single({1, 21}, {1, 2}, 1);
    EXPECT_DOUBLE_EQ(single.rules().l_equiv_span(1, 1), 100);
    EXPECT_DOUBLE_EQ(single.rules().l_equiv_support(1, 2), 100);
}

TEST(WidthRules, TransitionsAlongTheSpan) {
    const Girder g;
    const WidthRules r = g.rules();
    double aL = 0, aR = 0, L = 0;
    r.transition_lengths(1, 1, 2, aL, aR, L);  // first span: the overhang at the abutment
    EXPECT_DOUBLE_EQ(aL, 2);
    EXPECT_DOUBLE_EQ(aR, 3);
    r.transition_lengths(1, 2, 2, aL, aR, L);
    EXPECT_DOUBLE_EQ(aL, 4);
    EXPECT_DOUBLE_EQ(aR, 4);
    r.transition_lengths(1, 3, 20, aL, aR, L);  // never more than a quarter of the span
    EXPECT_DOUBLE_EQ(aL, 3);
    EXPECT_DOUBLE_EQ(aR, 7.5);
    // Node 2 lies 5 m into span 1, beyond its 2 m ramp: the mid-span width; node 7 is a support.
    const Widths Bi{2, 2, 0, 2};
    const Widths mid = r.widths(2, 1, Bi);
    EXPECT_DOUBLE_EQ(mid[0], WidthRules::Bm_midspan(2, 24));
    EXPECT_DOUBLE_EQ(mid[2], 0);
    EXPECT_DOUBLE_EQ(r.widths(7, 1, Bi)[0], WidthRules::Bm_support(2, 14));
    // Between the two bearing sections of one pier the support rule of the first.
    const Girder split({1, 6, 8, 15, 21}, {1, 2, 2, 3, 4});
    EXPECT_DOUBLE_EQ(split.rules().widths(7, 1, Bi)[0], WidthRules::Bm_support(2, 0.2 * (25 + 35)));
}

TEST(WidthRules, NodesAfterTheLastProgramSupportTakeItsSupportRule) {
    const Girder g({1, 7, 15, 19}, {1, 2, 3, 4});
    const WidthRules r = g.rules();
    const Widths Bi{2, 3, 1, 0.5};
    for (int i : {20, 21}) EXPECT_EQ(r.widths(i, 1, Bi), r.widths(19, 1, Bi)) << i;
    EXPECT_DOUBLE_EQ(r.widths(21, 1, Bi)[1], WidthRules::Bm_support(3, 0.8 * (19 - 15) * 5));
}

// The effective width file of the fixture box: per node and girder the widths, the edge lines
// and the cut outline; the deck line of each node from its own section type.
TEST(FlangeWidthFile, BoxGirdersCutToTheirWidths) {
    test::BridgeProject p;
    // Section type 2 (nodes 11 to 21) with a deck falling .12 m to the left edge.
    std::string outline = cp936::decode(p.file(".002"));
    const std::string y = ".0000  .0000  .1500  .3000  .4500";
    outline.replace(outline.rfind(y), y.size(), ".0000  .1200  .1500  .3000  .4500");
    p.put_bytes(".002", cp936::encode(outline));
    test::MessageCapture messages;
    ASSERT_TRUE(end_structure_input().flange_widths);
    EXPECT_TRUE(messages.take().empty());
    const std::vector<std::string> lines = p.lines(".Bm4");
    EXPECT_EQ(lines[0], "截面号 = 1    -------------------------");
    EXPECT_EQ(lines[1], "      主梁号 = 1    -------------------------");
    EXPECT_EQ(lines[2], "2.0  1.0  .0  1.0     -- 左上、右上、左下、右下翼板  净悬出宽度 Bi");
    // At the abutment: l = 0.8 x 30 m, r = 2/24, coefficient .8133.
    EXPECT_EQ(lines[3], "1.6267  1.0  .0  1.0     -- 左上、右上、左下、右下翼板  有效净悬出宽度 Bm");
    EXPECT_EQ(lines[4], "-5.6267  -3.75  -2.5  .0  .0  .0  --- 有效宽上沿3点");
    EXPECT_EQ(lines[5], "-4.0  -3.75  -2.5  2.0  2.0  2.0  --- 有效宽下沿3点");
    EXPECT_EQ(lines[6], " 15 ");
    EXPECT_EQ(lines[7], "-5.6267  -5.6267  -5.0000  -4.0000  -4.0000  -4.0000  -2.5000  -2.5000  -3.1000  -3.5000  ");
    EXPECT_EQ(lines[9], ".0000  .2060  .3000  .4500  2.0000  2.0000  2.0000  1.7800  1.7800  1.6300  ");
    // Girder 2, right outer web of box 1: no right bottom flange, lower edge on points 9 and 10.
    EXPECT_EQ(lines[12], "1.0  1.0  1.0  .0     -- 左上、右上、左下、右下翼板  净悬出宽度 Bi");
    EXPECT_EQ(lines[15], "-2.5  -1.25  -1.0  2.0  2.0  2.0  --- 有效宽下沿3点");
    // Node 21, section type 2: the top point of girder 1 lies on its own, falling deck.
    const auto last = std::find(lines.begin(), lines.end(), "截面号 = 21    -------------------------");
    ASSERT_NE(last, lines.end());
    EXPECT_EQ(*(last + 4), "-5.6267  -3.75  -2.5  .1125  .0  .05  --- 有效宽上沿3点");
    int nodes = 0;
    for (const std::string& l : lines) nodes += l.rfind("截面号 =", 0) == 0;
    EXPECT_EQ(nodes, 21);
}

// The file of the project is written anew under the name it has (".BM4" stays ".BM4", with the
// new widths), and a second end of input that finds the same widths leaves it untouched.
TEST(FlangeWidthFile, WrittenUnderTheNameItHas) {
    test::BridgeProject p;
    p.put(".BM4", {"old"});
    test::MessageCapture messages;
    ASSERT_TRUE(end_structure_input().flange_widths);
    EXPECT_FALSE(std::filesystem::exists(p.path(".Bm4")));
    ASSERT_TRUE(std::filesystem::exists(p.path(".BM4")));
    const std::vector<std::string> widths = p.lines(".BM4");
    EXPECT_GT(widths.size(), 1u);
    const auto written = std::filesystem::last_write_time(p.path(".BM4"));
    std::filesystem::last_write_time(p.path(".BM4"), written - std::chrono::hours(1));
    ASSERT_TRUE(end_structure_input().flange_widths);
    EXPECT_EQ(std::filesystem::last_write_time(p.path(".BM4")), written - std::chrono::hours(1));
    EXPECT_EQ(p.lines(".BM4"), widths);
    EXPECT_FALSE(std::filesystem::exists(p.path(".Bm4")));
}

// Girder depths at whole metres of bridges of 30.0 m and 30.4 m (nodes at 0, 10, 20 and the
// end; two girders with depths 1, 2, 3, 4 and 2, 3, 4, 5 at the nodes).
TEST(GirderDepthFile, WholeMetrePoints) {
    struct Case {
        double length;
        int16_t IHH_M;
        std::vector<std::string> tail;  // the last two rows
    };
    const Case cases[] = {
        {30.0, 31, {"3.9000  4.9000  ", "4.0000  5.0000  "}},
        {30.4, 32, {"3.9615  4.9615  ", "4.0000  5.0000  "}},
    };
    for (const Case& c : cases) {
        files::TempFolder folder("end_of_input");
        std::vector<std::string> grd;
        for (int i = 1; i <= 4; ++i) {
            grd.push_back("--------------------- 截面号  截面类型号 -------------------------");
            grd.push_back(" " + std::to_string(i) + "  1 ");
            for (int j = 1; j <= 2; ++j) {
                const std::string bottom = std::to_string(i + j - 1) + ".0";
                grd.push_back("-1.0  .0  1.0  -.2  .0  .3  --- 全宽顶板中线3点");
                grd.push_back("-1.0  .0  1.0  " + bottom + "  .5  " + bottom + "  --- 全宽底板中线3点");
                grd.push_back(" 2 ");
                grd.push_back("1.0000  2.0000  ");
                grd.push_back("1.0000  2.0000  ");
            }
        }
        test::write_file(folder / "A01.GRD", test::records(grd));
        RealArray XCL;
        XCL.redim(1, 4);
        XCL(2) = 10, XCL(3) = 20, XCL(4) = c.length;
        const std::string bytes = test::written(folder / "A01.HA4", 42, [&] {
            write_HA4(folder / "A01.GRD", 41, 42, 2, c.IHH_M, XCL);
        });
        std::vector<std::string> lines;
        std::string text = cp936::decode(bytes);
        for (size_t at; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2)) lines.push_back(text.substr(0, at));
        ASSERT_EQ(lines.size(), 1 + 4 + 3 + static_cast<size_t>(c.IHH_M)) << c.length;
        EXPECT_EQ(lines[0], "M + 1 个截面、各主梁全高");
        EXPECT_EQ(lines[1], "1.0000  2.0000  ");
        EXPECT_EQ(lines[5], "IHH_M ---- 沿桥梁设计中心线、按整米点加密点数");
        EXPECT_EQ(lines[6], " " + std::to_string(c.IHH_M) + " ");
        EXPECT_EQ(lines[7], "每一整米点加密点处，各主梁的梁全高：");
        EXPECT_EQ(lines[8], "1.0000  2.0000  ");     // x = 0
        EXPECT_EQ(lines[8 + 10], "2.0000  3.0000  ");  // x = 10, on a node
        EXPECT_EQ(lines[8 + 15], "2.5000  3.5000  ");
        EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), c.tail) << c.length;
    }
}

// The point count comes from the depth blocks that close the elevation file, which must be
// whole: a file cut inside a block or before its closing record is damaged.
TEST(GirderDepthFile, PointCountFromTheElevationFile) {
    files::TempFolder folder("end_of_input");
    const std::string elevation = test::source("girder_line/elevation/testdata/constant.0A1");
    test::write_file(folder / "A01.0A1", elevation);
    int16_t n = 0;
    test::reading(folder / "A01.0A1", 5, [&] { n = read_elevation_depths(5, 20); });
    EXPECT_EQ(n, 101);
    // Cut before each label, inside the node depths and inside the whole-metre depths.
    const std::pair<const char*, size_t> cuts[] = {{"(HH(i)", 0}, {"IHH_M", 12}, {"IHH_M", 0},
                                                   {"(HH_M(", 0}, {"END0A1", 20}, {"END0A1", 0}};
    for (const auto& [label, before] : cuts) {
        const size_t at = elevation.find(label);
        ASSERT_NE(at, std::string::npos) << label;
        test::write_file(folder / "A01.0A1", elevation.substr(0, at - before));
        EXPECT_THROW(test::reading(folder / "A01.0A1", 5, [&] { read_elevation_depths(5, 20); }), vb::FileError)
            << label << " less " << before;
    }
    EXPECT_EQ(AMAX(-2e10, -3, -1), -1);
    EXPECT_EQ(AMAX(-2e10, -2e10, -2e10), -1e10);
}

}  // namespace
}  // namespace qorvi
