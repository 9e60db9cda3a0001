// The loads of the form travellers per stage: arrivals and departures, the web radius ratio
// per girder and node, and the reports when .002 has no web offsets for a node.
#include <gtest/gtest.h>

#include "prestress_input/core/test_support.h"
#include "prestress_input/stages/traveller_loads.h"

namespace dalmetorn::stages {
namespace {

// Ten elements of 5 m on two girders, centre-line radius 200 m; nodes 1..6 of section type 1,
// nodes 7..11 of type 2. Travellers of 600 and 400 kN, supports 2 m behind the end and 4 m apart.
class TravellerLoads : public ::testing::Test {
protected:
    TravellerLoads() {
        d.M = 10, d.NG = 2;
        for (auto* a : {&d.XNODE, &d.RR0}) a->redim(1, 11);
        d.KTS.redim(1, 11);
        for (int i = 1; i <= 11; ++i) d.XNODE(i) = 5.0 * (i - 1), d.RR0(i) = 200, d.KTS(i) = i <= 6 ? 1 : 2;
        d.design.GL_P1 = 600, d.design.GL_P2 = 400, d.design.GL_Z1 = 2, d.design.GL_Z2 = 4;
        d.design.NLbsk = 1, d.design.NRbsk = 1;
        s.size({.stages = 8, .elements = 10, .piers = 1, .girders = 2, .tendons = 1, .left = 1, .right = 1});
    }

    std::vector<LoadRow> loads(int16_t k, WebRadius& web) { return gualan_load(k, d, s, web); }

    // Type 1: offsets -2 and 2 (ratios 1.01, .99); type 2: -4 and 4 (ratios 1.02, .98).
    const std::vector<std::string> two_types = {"*================*", kWebOffsetCaption, " -2  2", "  " + std::string(kWebOffsetCaption) + "  ",
                                                " -4,", "4"};
    PrestressData d;
    StageData s;
};

void expect_rows(const std::vector<LoadRow>& got, const std::vector<LoadRow>& expected, const char* what) {
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (size_t q = 0; q < got.size(); ++q)
        for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[q][c], expected[q][c], 1e-9) << what << " row " << q + 1;
}

// First installed in stage 3 on segment 8, still there in stage 4, moved to segment 7 in
// stage 5: four arrival rows at node 8, none, then arrivals at node 7 before departures at 8.
TEST_F(TravellerLoads, LeftTravellerArrivesAndMoves) {
    s.LBsk_first(1) = 3;
    s.LBSK(3, 1) = 8, s.LBSK(4, 1) = 8, s.LBSK(5, 1) = 7;
    WebRadius web(two_types, "A01.002", 2);
    expect_rows(loads(2, web), {}, "before its first stage");
    expect_rows(loads(3, web), {{35 + 2.04, 1, 300}, {35 + 6.12, 1, 200}, {35 + 1.96, 2, 300}, {35 + 5.88, 2, 200}}, "stage 3");
    expect_rows(loads(4, web), {}, "stage 4");
    expect_rows(loads(5, web),
                {{30 + 2.04, 1, 300}, {30 + 6.12, 1, 200}, {30 + 1.96, 2, 300}, {30 + 5.88, 2, 200},
                 {35 + 2.04, 1, -300}, {35 + 6.12, 1, -200}, {35 + 1.96, 2, -300}, {35 + 5.88, 2, -200}},
                "stage 5");
    EXPECT_TRUE(web.reports.empty());
}

// A right-moving traveller from segment 5 to 6 (node 7, type 2, then node 6, type 1), and one
// removed: only departures, and nothing later.
TEST_F(TravellerLoads, RightTravellerMovesAndLeaves) {
    d.design.NLbsk = 0;
    s.RBsk_first(1) = 1;
    s.RBSK(1, 1) = 5, s.RBSK(2, 1) = 6, s.RBSK(3, 1) = 0, s.RBSK(4, 1) = 0;
    WebRadius web(two_types, "A01.002", 2);
    expect_rows(loads(2, web),
                {{30 - 2.04, 1, 300}, {30 - 6.12, 1, 200}, {30 - 1.96, 2, 300}, {30 - 5.88, 2, 200},
                 {25 - 2.02, 1, -300}, {25 - 6.06, 1, -200}, {25 - 1.98, 2, -300}, {25 - 5.94, 2, -200}},
                "moved");
    expect_rows(loads(3, web),
                {{30 - 2.04, 1, -300}, {30 - 6.12, 1, -200}, {30 - 1.96, 2, -300}, {30 - 5.88, 2, -200}}, "removed");
    expect_rows(loads(4, web), {}, "gone");
}

// Without offsets for a node's section type the radius of the last reading stands (the end
// node itself before any), and the missing block or file is reported once.
TEST_F(TravellerLoads, MissingWebOffsetsAreReported) {
    s.LBsk_first(1) = 1;
    s.LBSK(1, 1) = 2, s.LBSK(2, 1) = 8;
    d.design.NRbsk = 0;
    WebRadius one_type({{kWebOffsetCaption, " -2  2"}}, "A01.002", 2);
    expect_rows(loads(1, one_type), {{5 + 2.02, 1, 300}, {5 + 6.06, 1, 200}, {5 + 1.98, 2, 300}, {5 + 5.94, 2, 200}},
                "type 1");
    expect_rows(loads(2, one_type),
                {{35 + 1.98, 1, 300}, {35 + 5.94, 1, 200}, {35 + 1.98, 2, 300}, {35 + 5.94, 2, 200},
                 {5 + 2.02, 1, -300}, {5 + 6.06, 1, -200}, {5 + 1.98, 2, -300}, {5 + 5.94, 2, -200}},
                "type 2 keeps the last radius");
    EXPECT_EQ(one_type.reports,
              std::vector<std::string>({" 文件 A01.002 中没有第 2 截面类型主梁 1 的 腹板中心线与顶面线交点XL1: 数据，\r\n"
                                        "挂篮荷载的位置沿用上次读到的主梁腹板半径！",
                                        " 文件 A01.002 中没有第 2 截面类型主梁 2 的 腹板中心线与顶面线交点XL1: 数据，\r\n"
                                        "挂篮荷载的位置沿用上次读到的主梁腹板半径！"}));

    WebRadius no_file(std::nullopt, "A01.002", 2);
    expect_rows(loads(1, no_file), {{5, 1, 300}, {5, 1, 200}, {5, 2, 300}, {5, 2, 200}}, "no file");
    expect_rows(loads(2, no_file), {{35, 1, 300}, {35, 1, 200}, {35, 2, 300}, {35, 2, 200},
                                    {5, 1, -300}, {5, 1, -200}, {5, 2, -300}, {5, 2, -200}}, "no file");
    EXPECT_EQ(no_file.reports,
              std::vector<std::string>({" 文件 A01.002 不存在，挂篮荷载的位置未按各主梁腹板的半径修正！"}));
}

}  // namespace
}  // namespace dalmetorn::stages
