// The checks of the new code edition: the strengths of a grade between and at the table's
// columns, the items of every member type, each clause at and beside its limit, the verdict of
// one point, and the gathering of failing sections.
#include "engines/fauk/new_edition_checks.h"

#include <gtest/gtest.h>

namespace fauk::new_edition {
namespace {

TEST(Concrete, StrengthsAtAndBetweenTheColumns) {
    struct Case {
        int32_t grade;
        float fck, ftk;
    } cases[] = {
        {15, 10.0f, -1.27f},  {16, 10.68f, -1.324f}, {20, 13.4f, -1.54f}, {42, 27.92f, -2.444f},
        {50, 32.4f, -2.65f},  {72, 45.66f, -3.02f},  {75, 47.4f, -3.05f}, {80, 50.2f, -3.1f},
    };
    for (const Case& c : cases) {
        const Strengths s = CONCRETE(c.grade);
        EXPECT_TRUE(s.known) << c.grade;
        EXPECT_NEAR(s.fck, c.fck, 1e-4) << c.grade;
        EXPECT_NEAR(s.ftk, c.ftk, 1e-4) << c.grade;
    }
}

TEST(Concrete, GradeOutsideTheTableIsNamed) {
    for (int32_t grade : {0, 14, 81, 100}) {
        const Strengths s = CONCRETE(grade);
        EXPECT_FALSE(s.known) << grade;
        EXPECT_EQ(s.fck, 0.0f);
        EXPECT_EQ(s.ftk, 0.0f);
        EXPECT_NE(s.message.find(grade < 15 ? "15以下" : "80以上"), std::string::npos) << s.message;
    }
}

TEST(Items, ChosenByMemberType) {
    struct Case {
        Member member;
        std::vector<int32_t> items;
    } cases[] = {
        {{0, 1}, {1, 5, 9, 10}},    {{0, 0}, {2, 6, 9, 10}},    {{0, 2}, {2, 6, 9, 10}},
        {{1, 1}, {3, 4, 7, 9, 10}}, {{1, 0}, {3, 4, 8, 9, 10}}, {{2, 1}, {7, 9, 10}},
        {{2, 0}, {8, 9, 10}},       {{5, 0}, {8, 9, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ITEM_EXA(c.member), c.items) << c.member.Partial_p << " " << c.member.PreCast;
}

TEST(Items, LimitsFromTheStrengths) {
    const Limits l = STANDARD(30.0f, -2.0f);
    const Limits expected = {0, 0, 0, -1.4f, 0, -1.2f, -0.8f, -1.4f, -1.0f, 15.0f, 18.0f};
    for (int i = 1; i <= kItems; ++i) EXPECT_FLOAT_EQ(l[i], expected[i]) << i;
}

TEST(Clauses, ValueAndVerdictAtTheLimits) {
    const float ftk = -2.0f;
    struct Case {
        const char* name;
        Clause clause;
        float value;
        bool fails;
    } cases[] = {
        {"1 passes at zero", JTG631_1(-0.85f, 1.0f), 0.0f, false},
        {"1 fails below", JTG631_1(-1.0f, 1.0f), -0.15f, true},
        {"2 passes at zero", JTG631_2(-0.8f, 1.0f), 0.0f, false},
        {"2 fails below", JTG631_2(-0.9f, 1.0f), -0.1f, true},
        // Where the prestress alone compresses the fibre the factor still reduces it: 0.80 x 3.0
        // leaves -2.6 + 2.4 = -0.2 (the whole 3.0 would pass it at +0.4).
        {"2 precompression reduced", JTG631_2(-2.6f, 3.0f), -0.2f, true},
        {"1 precompression reduced", JTG631_1(-2.6f, 3.2f), 0.12f, false},
        // Beside a pier the prestress pulls the bottom fibre (-3.544) that the loads press
        // (3.271): its tension counts whole, 3.271 - 3.544 = -0.273 fails a member that allows
        // none (reduced by 0.80 it would show +0.436 and pass).
        {"2 prestress tension whole", JTG631_2(3.271f, -3.544f), -0.273f, true},
        {"1 prestress tension whole", JTG631_1(0.55f, -0.6f), -0.05f, true},
        {"2 no prestress stress", JTG631_2(-0.01f, 0.0f), -0.01f, true},
        {"3 passes above 0.7ftk", JTG631_3(-2.0f, 0.8f, -2.01f), -1.2f, false},
        {"3 fails below 0.7ftk", JTG631_3(-2.5f, 0.8f, ftk), -1.7f, true},
        {"4 fails below zero", JTG631_4(-0.5f, 0.4f), -0.1f, true},
        {"5 at 0.6ftk", JTG631_5(-1.2f, ftk), -1.2f, false},
        {"5 below", JTG631_5(-1.3f, ftk), -1.3f, true},
        {"6 below 0.4ftk", JTG631_6(-0.9f, ftk), -0.9f, true},
        {"7 above 0.7ftk", JTG631_7(-1.3f, ftk), -1.3f, false},
        {"8 at 0.5ftk", JTG631_8(-1.0f, ftk), -1.0f, false},
        {"8 below", JTG631_8(-1.1f, ftk), -1.1f, true},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.clause.value, c.value, 1e-6) << c.name;
        EXPECT_EQ(c.clause.fails, c.fails) << c.name;
    }
}

TEST(StressExa, OnePointForEachMemberType) {
    Envelope e;
    e.sst = -1.0f, e.slt = -0.5f, e.spt = 2.0f, e.spc = 0.8f;
    e.stps = -1.3f, e.scps = 9.0f, e.scpk = 18.5f, e.skc = 13.0f;
    const float fck = 30.0f, ftk = -2.0f;

    const Verdict full = STRESS_EXA(e, {0, 1}, fck, ftk);
    EXPECT_NEAR(full.r1, -1.0f + 0.85f * 0.8f, 1e-6);
    EXPECT_TRUE(full.fails[1]);
    EXPECT_TRUE(full.fails[5]);  // -1.3 < -1.2
    EXPECT_FALSE(full.fails[2]);
    EXPECT_FLOAT_EQ(full.r3, -1.3f);
    EXPECT_FLOAT_EQ(full.r4, 15.0f);
    EXPECT_FALSE(full.fails[9]);  // exactly 0.5·fck
    EXPECT_TRUE(full.fails[10]);  // 18.5 > 18

    const Verdict a = STRESS_EXA(e, {1, 0}, fck, ftk);
    EXPECT_NEAR(a.r1, -0.2f, 1e-6);
    EXPECT_NEAR(a.r2, 0.3f, 1e-6);
    EXPECT_FALSE(a.fails[3]);
    EXPECT_FALSE(a.fails[4]);
    EXPECT_TRUE(a.fails[8]);  // -1.3 < 0.5·ftk = -1.0
    EXPECT_FLOAT_EQ(a.value(4), a.r2);

    const Verdict b = STRESS_EXA(e, {2, 1}, fck, ftk);
    EXPECT_EQ(b.r1, 0.0f);
    EXPECT_EQ(b.r2, 0.0f);
    EXPECT_FALSE(b.fails[7]);  // -1.3 >= -1.4
    for (int item : {1, 2, 3, 4}) EXPECT_FALSE(b.fails[item]) << item;
}

TEST(Bad, ListsTheMarkedNodesInSlotOrder) {
    std::vector<std::array<int32_t, kItems + 1>> marks(5);
    marks[0][3] = 4, marks[1][3] = 7, marks[2][3] = 7, marks[4][9] = 12;
    EXPECT_EQ(BAD(marks, 3), (std::vector<int32_t>{4, 7, 7}));
    EXPECT_EQ(BAD(marks, 9), (std::vector<int32_t>{12}));
    EXPECT_TRUE(BAD(marks, 1).empty());
}

}  // namespace
}  // namespace fauk::new_edition
