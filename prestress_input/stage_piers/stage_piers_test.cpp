// The stage pier rules without windows: the column-bearing relation, the removed bearings, the
// checks of lists and bearings, the deck width record and the number pictures.
#include "prestress_input/stage_piers/stage_piers.h"

#include <gtest/gtest.h>

#include <vector>

namespace dalmetorn::stage_piers {
namespace {

// Two stages of up to three piers; pier 1 of stage 2 is a type-7 pier of three columns 1.2 m
// wide, 5 m apart.
class StagePierRules : public ::testing::Test {
protected:
    StagePierRules() {
        s.size({.stages = 3, .elements = 10, .piers = 3});
        s.NDT(1) = s.NDT(2) = 1;
        s.KPILETYPE(1, 2) = 7;
        s.KPILEDATA(1, 1, 2) = 3;
        s.KPILEDATA(1, 2, 2) = 1.2;
        s.COLDIST(1, 1, 2) = s.COLDIST(1, 2, 2) = 5;
    }
    void bearings(int16_t i, int16_t ks, const std::vector<double>& ecc, int16_t section = 4) {
        s.KBERINGNUMBER(i, ks) = static_cast<int16_t>(ecc.size());
        for (size_t j = 0; j < ecc.size(); ++j) {
            s.KBERINGECCENT(i, static_cast<int>(j + 1), ks) = ecc[j];
            s.KBERINGSECTION(i, static_cast<int>(j + 1), ks) = section;
        }
    }
    std::vector<int16_t> column(int c) const {
        std::vector<int16_t> out;
        for (int m = 1; m <= 4; ++m) out.push_back(s.COLBEAR(1, c, m, 2));
        return out;
    }
    StageData s;
};

// Zones -5.6..-4.4, -0.6..0.6 and 4.4..5.6, bounds included, bearings in ascending order; a
// bearing between two columns stands on none.
TEST_F(StagePierRules, ColumnBearingZones) {
    bearings(1, 2, {-5.0, 0.0, 5.0, 5.6, -3.0, 4.4});
    s.COLBEAR(1, 1, 3, 2) = 9;   // an earlier relation is cleared
    EXPECT_EQ(derive_column_bearings(s, 2), std::nullopt);
    EXPECT_EQ(column(1), (std::vector<int16_t>{1, 0, 0, 0}));
    EXPECT_EQ(column(2), (std::vector<int16_t>{2, 0, 0, 0}));
    EXPECT_EQ(column(3), (std::vector<int16_t>{3, 4, 6, 0}));
}

// Five bearings on one column are refused and the relation stays as it was; so is a pier of
// more columns than the stage data hold.
TEST_F(StagePierRules, ColumnBearingLimits) {
    bearings(1, 2, {0, 0.1, 0.2, -0.1, -0.2});
    s.COLBEAR(1, 2, 1, 2) = 7;
    EXPECT_EQ(derive_column_bearings(s, 2),
              "截面 0 处墩台的第 2 根柱上有 5 个支座，每根柱上的支座不能多于 4 个！\r\n请修改支座的横向偏心。");
    EXPECT_EQ(s.COLBEAR(1, 2, 1, 2), 7);
    s.KPILEDATA(1, 1, 2) = 13;
    bearings(1, 2, {0});
    EXPECT_TRUE(derive_column_bearings(s, 2).has_value());
    const double ecc[] = {-5, -5, -5, -5, -4.9};
    s.KPILEDATA(1, 1, 2) = 3;
    EXPECT_TRUE(column_zone_refusal(s, 1, 2, 5, ecc).has_value());
    EXPECT_FALSE(column_zone_refusal(s, 1, 2, 4, ecc).has_value());
}

// The earlier pier at the same section had bearings at -1.5 and 1.5: the bearings the stage
// lacks are removed, with the earlier kind and rubber size; an eccentricity that differs in
// the fourth decimal counts as removed; without an earlier pier nothing is removed.
TEST_F(StagePierRules, RemovedBearings) {
    struct Case {
        std::vector<double> now;
        bool earlier;
        std::vector<double> removed;
    } cases[] = {
        {{-1.5}, true, {1.5}},
        {{-1.5, 1.5001}, true, {1.5}},
        {{-1.5, 1.5}, true, {}},
        {{}, true, {-1.5, 1.5}},
        {{-1.5}, false, {}},
    };
    for (const Case& c : cases) {
        s.KPILESECT(1, 1) = c.earlier ? 4 : 5;
        s.KPILESECT(1, 2) = 4;
        s.KBERINGTYPE(1, 1) = 0;
        for (int k = 1; k <= 3; ++k) s.KBERINGABH(1, k, 1) = 0.1 * k;
        bearings(1, 1, {-1.5, 1.5});
        bearings(1, 2, c.now);
        s.KCBERINGTYPE(1, 2) = 2;
        removed_bearings(s, 1, 2);
        ASSERT_EQ(s.KCBERINGNUMBER(1, 2), static_cast<int16_t>(c.removed.size()));
        for (size_t j = 0; j < c.removed.size(); ++j) {
            EXPECT_EQ(s.KCBERINGECCENT(1, static_cast<int>(j + 1), 2), c.removed[j]);
            EXPECT_EQ(s.KCBERINGSECTION(1, static_cast<int>(j + 1), 2), 4);
        }
        EXPECT_EQ(s.KCBERINGTYPE(1, 2), c.removed.empty() ? 2 : 0);
        if (!c.removed.empty()) {
            EXPECT_DOUBLE_EQ(s.KCBERINGABH(1, 3, 2), 0.3);
        }
    }
}

TEST(StagePierChecks, ListsCountsSectionsAndSizes) {
    StageData s;
    s.size({.stages = 2, .elements = 10, .piers = 3});
    s.NDT(1) = 2;
    StructurePiers p;
    p.size(3);
    p.PILESECT(1) = 1, p.PILESECT(2) = 6, p.PILESECT(3) = 11;
    p.PILETYPE(2) = 8;
    p.PILEDATA(2, 1) = 12.5;   // 12 columns, halves to even
    IntArray list;
    list.redim(1, 250);
    auto refusal = [&](std::vector<int16_t> sections) {
        for (size_t i = 0; i < sections.size(); ++i) list(static_cast<int>(i + 1)) = sections[i];
        return section_list_refusal(s, p, 1, static_cast<int16_t>(sections.size()), list).value_or("");
    };
    EXPECT_EQ(refusal({6, 11}), "");
    EXPECT_EQ(refusal({6}), "输入的截面个数不等于本阶段新增加或约束条件改变了的墩台个数\r\n请修改输入数据!");
    EXPECT_EQ(refusal({6, 7}), "截面 7 处没有墩台，请修改输入数据!");
    p.PILEDATA(2, 1) = 13;
    EXPECT_EQ(refusal({11, 6}), "截面 6 处墩台的独立柱多于 12 根，无法输入其支座!");

    for (int16_t n : {1, 12, 13, 48}) EXPECT_FALSE(bearing_count_refusal(n)) << n;
    for (int16_t n : {0, -1, 49}) EXPECT_TRUE(bearing_count_refusal(n)) << n;
    EXPECT_EQ(bearing_count_refusal(49), "支座个数 49 不在 1 至 48 之间，请重新输入！");
    EXPECT_EQ(bearing_section_refusal(3, 12, 10), "第 3 个支座所在截面 12 不在主梁截面 1 至 11 之内，请修改！");
    EXPECT_FALSE(bearing_section_refusal(3, 11, 10));
    EXPECT_TRUE(bearing_section_refusal(1, 0, 10));
    struct Size {
        int16_t kind;
        double a, b, h;
        bool refused;
    } sizes[] = {{0, .3, .2, .05, false}, {0, .3, 0, .05, true}, {0, .3, .2, -1, true}, {1, .3, 0, .05, false},
                 {1, 0, .2, .05, true},   {2, 0, 0, 0, false}};
    for (const Size& z : sizes) EXPECT_EQ(rubber_size_refusal(z.kind, z.a, z.b, z.h).has_value(), z.refused) << z.kind;
}

TEST(StagePierChecks, DeckWidthRecord) {
    EXPECT_EQ(deck_width({"x", "DKMAX   ---  最大桥宽 :", " 12.5"}), 12.5);
    EXPECT_EQ(deck_width({"DKMAX   ---  最大桥宽 :", "", " 9"}), 9.0);
    EXPECT_EQ(deck_width({"x", " 12.5"}), std::nullopt);
    EXPECT_EQ(deck_width({"DKMAX   ---  最大桥宽 :"}), std::nullopt);
}

TEST(StagePierChecks, ProposalsAndNumberPictures) {
    EXPECT_EQ(eccentricity_proposal(-2.0, -1.2, 1.2), 2.0);
    EXPECT_EQ(eccentricity_proposal(0, 1.5, 3), 4.5);
    const std::pair<double, const char*> ecc[] = {{2, "2.0"}, {0.5, ".5"}, {-0.25, "-.25"}, {1.23456, "1.235"}};
    for (auto [v, text] : ecc) EXPECT_EQ(eccent_text(v), text);
    EXPECT_EQ(section_text(0), "");
    EXPECT_EQ(section_text(25), "25");
    EXPECT_EQ(distance_text(2.5) + distance_text(3) + distance_text(0.75), "2.5  3.0  0.75  ");
    EXPECT_EQ(wall_text(0.35) + "|" + wall_text(0.4) + "|" + wall_text(1), ".35|.4|1.0");
    EXPECT_EQ(sign_form(0.35) + "|" + sign_form(-1.2) + "|" + sign_form(0), " .35|-1.2| 0");
}

}  // namespace
}  // namespace dalmetorn::stage_piers
