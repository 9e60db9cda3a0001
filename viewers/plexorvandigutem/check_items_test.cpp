#include "viewers/plexorvandigutem/check_items.h"

#include <gtest/gtest.h>

namespace plexorvandigutem {
namespace {

TEST(Concrete, StrengthsOfBothEditionsByGrade) {
    struct Case {
        int16_t code, grade;
        double Ra, Rl;
    };
    // The passed-in values 99 / -99 show a grade outside the table.
    const Case cases[] = {
        {1, 15, 10.0, -1.27}, {1, 17, 11.36, -1.378}, {1, 50, 32.4, -2.65}, {1, 80, 50.2, -3.10},
        {1, 12, 99, -99},     {1, 85, 99, -99},       {0, 15, 10.5, -1.3},  {0, 10, 7.0, -1.0},
        {0, 35, 24.5, -2.35}, {0, 40, 28.0, -2.6},    {0, 60, 42.0, -3.4},  {0, 65, 99, -99},
    };
    for (const Case& c : cases) {
        double Ra = 99, Rl = -99;
        CONCRETE(c.code, c.grade, Ra, Rl);
        EXPECT_NEAR(Ra, c.Ra, 1e-12) << c.code << " C" << c.grade;
        EXPECT_NEAR(Rl, c.Rl, 1e-12) << c.code << " C" << c.grade;
    }
}

TEST(CheckItems, ItemsFactorsAndTextsByMember) {
    struct Case {
        int16_t partial, precast;
        std::vector<int16_t> items;
        double tp_factor;
        const char* tension_limit;   // as the principal-tension clause cites it
        bool normal_text;
    };
    const Case cases[] = {
        {0, 1, {1, 5, 9, 10}, 0.6, "σtp ≧  0.6ftk", true},    {0, 0, {2, 6, 9, 10}, 0.4, "σtp ≧  0.4ftk", true},
        {1, 1, {3, 4, 7, 9, 10}, 0.7, "σtp ≧  0.7ftk", true}, {1, 0, {3, 4, 8, 9, 10}, 0.5, "σtp ≧  0.5ftk", true},
        {2, 1, {7, 9, 10}, 0.7, "σtp ≧  0.7ftk", false},      {2, 0, {8, 9, 10}, 0.5, "σtp ≧  0.5ftk", false},
    };
    for (const Case& c : cases) {
        const std::vector<int16_t> items = ITEM_EXA(c.partial, c.precast);
        EXPECT_EQ(items, c.items) << c.partial << c.precast;
        EXPECT_EQ(TPFACTOR(c.partial, c.precast), c.tp_factor);
        // The principal-tension item stands third from the end; its text cites its own limit.
        const int16_t tension = items[items.size() - 3];
        EXPECT_NE(principal_tension_text(tension).find(c.tension_limit), std::string::npos);
        EXPECT_EQ(crack_normal_text(items[0]).empty(), !c.normal_text);
    }
    EXPECT_EQ(crack_normal_text(1), "全预应力、预制构件，在荷载短期效应组合和预应力作用下，法向应力应满足"
                                    "  σst + 0.85σpc ≧ 0    新规范 (6.3.1.-1)  ");
}

TEST(CheckItems, LimitsAndCrackValues) {
    const CheckLimits l = check_limits(32.4, -2.65);
    EXPECT_EQ(l.STANDARD_NAME[5], ".6ftk");
    EXPECT_DOUBLE_EQ(l.STANDARD[5], 0.6 * -2.65);
    EXPECT_DOUBLE_EQ(l.STANDARD[10], 0.6 * 32.4);
    EXPECT_EQ(l.STANDARD[1], 0);
    struct Case {
        int16_t partial, precast;
        double SST, SLT, SPC, value;
    };
    const double ftk = -2.0;
    const Case cases[] = {
        {0, 1, -5.0, 0, 10.0, -5.0 + 8.5},
        {0, 0, -5.0, 0, 10.0, -5.0 + 8.0},
        // The prestress pulls the fibre (beside a pier): its tension is not reduced, so the
        // pressed fibre under the loads, 3.271, is left 0.273 in tension (0.80 would show 0.436).
        {0, 0, 3.271, 0, -3.544, -0.273},
        {0, 1, 0.55, 0, -0.6, -0.05},
        {1, 1, -5.0, -3.0, 4.0, 0.4},   // a = -5 + 4 + 1.4, b = 1: the smaller is a
        {2, 0, -5.0, -6.0, 4.0, -2.0},  // b = -2 is smaller
        {1, 0, -4.0, -2.6, 4.0, 1.4},   // a = b: a
    };
    for (const Case& c : cases)
        EXPECT_NEAR(crack_value(c.partial, c.precast, c.SST, c.SLT, c.SPC, ftk), c.value, 1e-12)
            << c.partial << c.precast << " " << c.SST;
}

}  // namespace
}  // namespace plexorvandigutem
