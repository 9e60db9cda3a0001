// Element division and diaphragm places: proposed lengths, the length checks, the limits of
// the counts, the node of a mid-span diaphragm and the bridge totals.
#include "structure_input/girder_line/elevation/element_division.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structure_input/core/number_list.h"

namespace qorvi {
namespace {

ElevationData bridge(const std::vector<double>& spans) {
    ElevationData e;
    open_elevation_data(e);
    StructureData& d = data();
    d.NSPAN = static_cast<int16_t>(spans.size());
    for (size_t k = 0; k < spans.size(); ++k) d.Span(static_cast<int>(k + 1)) = spans[k];
    return e;
}

std::vector<double> lengths(const ElevationData& e, int k) {
    std::vector<double> out;
    for (int j = 1; j <= e.mk(k); ++j) out.push_back(e.LLSPAN(j, k));
    return out;
}

TEST(ElementDivision, DefaultLengths) {
    ElevationData e = bridge({30, 10, 40});
    e.HSUP(3) = 3, e.HSUP(4) = 3;
    e.mk(1) = 4, e.mk(2) = 3, e.mk(3) = 6;
    for (int k = 1; k <= 3; ++k) default_element_lengths(e, k);
    EXPECT_EQ(lengths(e, 1), (std::vector<double>{7.5, 7.5, 7.5, 7.5}));
    EXPECT_NEAR(e.LLSPAN(1, 2), 3.3334, 1e-12);
    EXPECT_EQ(e.LLSPAN(2, 2), 3.3333);
    EXPECT_EQ(e.LLSPAN(3, 2), 3.3333);
    EXPECT_EQ(lengths(e, 3), (std::vector<double>{1.5, 9.25, 9.25, 9.25, 9.25, 1.5}));
    RealArray a;
    a.redim(1, 6);
    for (int j = 1; j <= 6; ++j) a(j) = e.LLSPAN(j, 3);
    EXPECT_EQ(format_value_list(6, a), "1.5   4*9.25  1.5  ");
}

TEST(ElementDivision, LengthChecks) {
    struct Case {
        std::vector<double> lengths;
        std::string refusal;
    };
    const Case cases[] = {
        {{5, 5, 4.9991}, ""},
        {{5, 5, 4.998}, "输入的本跨单元长度之和为14.998\r\n小于本跨跨长15.0\r\n请修改单元长度，使其和不小于本跨跨长"},
        {{5, 5, 5.009}, ""},
        {{5, 5, 5.02}, "输入的本跨单元长度之和为15.02\r\n与本跨跨长15.0相比有较大误差，请修改数据，然后按按[确定]"},
        {{5, 0.19, 9.81}, "本跨第  2 个单元长度< 0.2 ！\r\n为避免较大误差，各单元长短之比不宜大于10，请在跨长不变前提下，调整各单元长度，然后再按[确定]"},
        {{5, 0.2, 9.8}, ""},
        {{-1, 8, 8}, "本跨第  1 个单元长度< 0！请在跨长不变前提下，调整各单元长度，然后再按[确定]"},
    };
    for (const Case& c : cases) {
        RealArray a;
        a.redim(1, 3);
        for (int j = 1; j <= 3; ++j) a(j) = c.lengths[j - 1];
        double sum = 0;
        EXPECT_EQ(element_lengths_refusal(a, 3, 15, sum), c.refusal) << testing::PrintToString(c.lengths);
    }
}

TEST(ElementDivision, CountLimits) {
    ElevationData e = bridge({10, 10, 10});
    e.mk(1) = 150, e.mk(2) = 90;
    EXPECT_EQ(element_count_refusal(e, 1, 150), "");
    EXPECT_NE(element_count_refusal(e, 1, 151), "");
    EXPECT_EQ(element_count_refusal(e, 3, 10), "");
    EXPECT_EQ(element_count_refusal(e, 3, 11),
              "本程序规定：全桥单元总数不得超过 250 ！\r\n前面各跨已划分 240 个单元，本跨最多可划分 10 个单元，请重新输入");

    // Mid-span diaphragms: 10 a span, an interior node, 100 entries with the 4 supports.
    StructureData& d = data();
    e.mk(3) = 1;
    d.nmhg(1) = 10, d.nmhg(2) = 0, d.nmhg(3) = 0;
    EXPECT_EQ(span_diaphragm_count_refusal(e, 2, 10), "");
    EXPECT_EQ(span_diaphragm_count_refusal(e, 2, 11), "本程序规定：一跨内的跨间横隔板不得超过 10 个！请重新输入");
    EXPECT_EQ(span_diaphragm_count_refusal(e, 3, 1), "本跨只划分了 1 个单元，没有可布置跨间横隔板的截面！");
    EXPECT_EQ(span_diaphragm_count_refusal(e, 3, 0), "");
    ElevationData wide = bridge(std::vector<double>(25, 10));
    for (int k = 1; k <= 25; ++k) wide.mk(k) = 4, d.nmhg(k) = 0;
    for (int k = 1; k <= 6; ++k) d.nmhg(k) = 10;  // 26 supports + 60
    EXPECT_EQ(span_diaphragm_count_refusal(wide, 7, 10), "");
    d.nmhg(7) = 10;
    EXPECT_EQ(span_diaphragm_count_refusal(wide, 8, 4), "");
    EXPECT_EQ(span_diaphragm_count_refusal(wide, 8, 5),
              "全桥横隔板（含墩台处横隔板）总数不得超过 100 个！\r\n本跨最多可输入 4 个跨间横隔板，请重新输入");
}

TEST(ElementDivision, DiaphragmNodeByTributaryLength) {
    ElevationData e = bridge({20, 10});
    e.mk(1) = 4;
    for (int j = 1; j <= 4; ++j) e.LLSPAN(j, 1) = 5;
    e.mk(2) = 2;
    e.LLSPAN(1, 2) = 5, e.LLSPAN(2, 2) = 5;
    struct Case {
        int span, option;
        int16_t node;
    };
    const Case cases[] = {
        {1, 0, 2},   // L/8 = 2.5 m: node 2's interval 2.5..7.5 holds it
        {1, 3, 3},   // L/2
        {1, 1, 2},   // L/4 = 5 m on node 2 itself
        {1, 2, 2},   // 3L/8 = 7.5 m, shared by nodes 2 and 3: the lower one
        {1, 6, 4},   // 7L/8
        {2, 9, 2},   // two elements, L/2: the middle node
        {2, 0, 2},   // two elements, L/8 lies in no interval: the nearest interior node
        {2, 6, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(diaphragm_node(e, c.span, position_fraction(c.option)), c.node) << c.span << " " << c.option;
    e.mk(2) = 1;
    EXPECT_EQ(diaphragm_node(e, 2, 0.5), 0);
    EXPECT_DOUBLE_EQ(position_fraction(12), 0.2);
    EXPECT_DOUBLE_EQ(position_fraction(20), 2.0 / 3);
}

TEST(ElementDivision, BridgeTotalsAndTheDiaphragmList) {
    ElevationData e = bridge({20, 10});
    StructureData& d = data();
    e.mk(1) = 4, e.mk(2) = 2;
    for (int j = 1; j <= 4; ++j) e.LLSPAN(j, 1) = 5, e.HHSPAN(j, 1) = j;
    e.HHSPAN(5, 1) = 5;
    e.LLSPAN(1, 2) = 5, e.LLSPAN(2, 2) = 5;
    e.HHSPAN(1, 2) = 5, e.HHSPAN(2, 2) = 6, e.HHSPAN(3, 2) = 7;
    e.TransPlatWidth(1) = 1, e.TransPlatWidth(2) = 2, e.TransPlatWidth(3) = 1;
    d.nmhg(1) = 2, d.nmhg(2) = 0;
    d.bmhg(1, 1) = 0.3, d.smhg(1, 1) = 3, d.bmhg(1, 2) = 0.4, d.smhg(1, 2) = 6;
    e.StoredDiaphragm(1, 1) = 1;  // the second is announced, not stored
    bridge_totals(e);
    EXPECT_EQ(d.M, 6);
    EXPECT_EQ(d.LL(6), 5);
    EXPECT_EQ(d.HH(1), 1);
    EXPECT_EQ(d.HH(7), 7);
    ASSERT_EQ(d.NHG, 4);
    EXPECT_EQ(std::vector<int>({d.NODEHG(1), d.NODEHG(2), d.NODEHG(3), d.NODEHG(4)}), (std::vector<int>{1, 5, 7, 3}));
    EXPECT_EQ(std::vector<double>({d.BHG(1), d.BHG(2), d.BHG(3), d.BHG(4)}), (std::vector<double>{1, 2, 1, 0.3}));
    // Storing again replaces the entry rather than adding one.
    e.StoredDiaphragm(1, 2) = 1;
    rebuild_diaphragm_list(e);
    rebuild_diaphragm_list(e);
    ASSERT_EQ(d.NHG, 5);
    EXPECT_EQ(d.NODEHG(5), 4);
    EXPECT_EQ(d.nodemhg(1, 2), 4);
}

}  // namespace
}  // namespace qorvi
