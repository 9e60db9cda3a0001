// The steel data file .0P9: its records as written and as the steel form reads them.
#include <gtest/gtest.h>

#include "prestress_input/core/steel_data.h"

namespace dalmetorn {
namespace {

SteelData three_zones() {
    SteelData s;
    s.bending_grade = 2;
    s.bending_diameter = 25;
    s.top_distance = 5;
    s.bottom_distance = 6.25;
    s.stirrup_grade = 1;
    s.stirrup_diameter = 10;
    s.stirrup_cover = 3;
    s.torsion_grade = 0;
    s.torsion_diameter = 0;
    s.tensile_strength = 1260;
    s.compressive_strength = 390;
    s.standard_strength = 1860;
    s.modulus = 195000;
    s.xi_jy = 0.4;
    s.VBAR_FORCE = 542.5;
    s.NVZONE = 3;
    const int16_t start[] = {0, 1, 11, 31}, end[] = {0, 10, 30, 40};
    const double spacing[] = {0, 0.5, 1.0, 0.5};
    for (int i = 1; i <= 3; ++i) s.VZ_START[i] = start[i], s.VZ_END[i] = end[i], s.VZ_SPACING[i] = spacing[i];
    s.KSTEEL = 1;
    return s;
}

TEST(SteelDataFile, RecordsAsWritten) {
    const std::vector<std::string> expected = {
        "&&&&&&&&&&&&&&&&&&&&&&&&&&&  普通钢筋计算数据  &&&&&&&&&&&&&&&&&&&&&&&&&&&&",
        "2           -- 纵向抗弯钢筋的级号 ----------------------",
        "25          -- 纵向抗弯钢筋直径(mm)",
        "5.0         -- 上缘纵向抗弯钢筋重心到混凝土上表面的距离(CM)",
        "6.25         -- 下缘纵向抗弯钢筋重心到混凝土下表面的距离(CM)",
        "1             -- 箍筋的级号 ------------------------------",
        "10           -- 箍筋直径(mm)",
        "3.0        -- 箍筋保护层厚度(cm)",
        "0           -- 抗扭钢筋的级号 --------------------------",
        "0           -- 抗扭钢筋直径(mm)",
        "1260.0           -- 预应力钢筋抗拉设计强度(MPa) ------------",
        "390.0             -- 预应力钢筋抗压设计强度(MPa)",
        "1860.0           -- 预应力钢筋标准强度 Ryb (Mpa)",
        "195000.0          -- 预应力钢筋(钢丝)的弹性模量     Ey  (Mpa)",
        ".4                -- 预应力混凝土截面受压高度界限系数 ξjy",
        "",
        "%%%%%%%%%%%%%%%%%%%%%%%%%%%  竖向预应力钢筋数据  %%%%%%%%%%%%%%%%%%%%%%%%%%%",
        "542.5        -- 每根竖向预应力钢筋的张拉力(KN) ------------------",
        "3        -- 按竖向预应力钢筋的布置密度划分的区段数",
        "1  10  .5    -- 起点截面 终止截面 钢筋间距(m)",
        "11  30  1.0    -- 起点截面 终止截面 钢筋间距(m)",
        "31  40  .5    -- 起点截面 终止截面 钢筋间距(m)",
        "1        -- 0 = 钢绞线、钢丝   1 = 精轧螺纹钢筋",
    };
    EXPECT_EQ(steel_data_records(three_zones()), expected);
}

TEST(SteelDataFile, ZeroValuesAreWrittenAsNumbers) {
    SteelData s = three_zones();
    s.VBAR_FORCE = 0;
    s.NVZONE = 0;
    s.stirrup_diameter = 0;
    s.bending_diameter = 0;
    const auto r = steel_data_records(s);
    ASSERT_EQ(r.size(), 20u);
    EXPECT_EQ(r[2], "0          -- 纵向抗弯钢筋直径(mm)");
    EXPECT_EQ(r[6], "0           -- 箍筋直径(mm)");
    EXPECT_EQ(r[17].substr(0, 4), ".0  ");
    EXPECT_EQ(r[18].substr(0, 2), "0 ");
}

TEST(SteelDataFile, ReadBackTakesEveryValueAndTheZonesWhateverTheForce) {
    for (double force : {542.5, 0.0}) {
        SteelData written = three_zones();
        written.VBAR_FORCE = force;
        SteelData read;
        EXPECT_FALSE(read_steel_data(steel_data_records(written), read));
        EXPECT_EQ(read.bending_grade, 2);
        EXPECT_EQ(read.bottom_distance, 6.25);
        EXPECT_EQ(read.modulus, 195000);
        EXPECT_EQ(read.VBAR_FORCE, force);
        ASSERT_EQ(read.NVZONE, 3);
        EXPECT_EQ(read.VZ_START[2], 11);
        EXPECT_EQ(read.VZ_END[3], 40);
        EXPECT_EQ(read.VZ_SPACING[2], 1.0);
        EXPECT_EQ(read.KSTEEL, 1);
    }
}

TEST(SteelDataFile, SteelKindRecordEmptyOrMissing) {
    auto records = steel_data_records(three_zones());
    records.back() = "   ";
    SteelData read;
    read.KSTEEL = 1;
    read_steel_data(records, read);
    EXPECT_EQ(read.KSTEEL, 0);
    records.pop_back();
    read.KSTEEL = 1;
    read_steel_data(records, read);
    EXPECT_EQ(read.KSTEEL, 1);   // the file ends before it: unchanged
}

// A damaged file is refused with its reason and nothing is taken: records cut before a zone or
// before the zone count, a grade or a zone count beyond the range of an Integer.
TEST(SteelDataFile, DamagedFilesAreRefusedWithTheirReason) {
    struct Case {
        size_t keep;          // records kept (0: all)
        size_t line;          // record replaced (0: none)
        const char* record;
        std::string reason;
    };
    const Case cases[] = {
        {12, 0, "", "文件只有 12 行，应有 19 行"},
        {21, 0, "", "文件只有 21 行，应有 22 行"},
        {0, 2, "9999999           -- 纵向抗弯钢筋的级号", "9999999"},
        {0, 19, " 9999999        -- 按竖向预应力钢筋的布置密度划分的区段数", "9999999"},
        // Values the form's boxes refuse: a bar of no whole millimetres, a cover beyond any, a
        // grade missing, text in a number, torsion bars with a diameter but no grade.
        {0, 3, "25.5          -- 纵向抗弯钢筋直径(mm)", "第 3 行的抗弯钢筋直径(mm) 25.5 不是整数"},
        {0, 8, "9999999        -- 箍筋保护层厚度(cm)", "第 8 行：箍筋保护层厚度(cm) 输入的数超出范围（1 至 10）"},
        {0, 6, "             -- 箍筋的级号 ------------------------------", "第 6 行的箍筋的级号"},
        {0, 14, "          -- 预应力钢筋(钢丝)的弹性模量     Ey  (Mpa)", "第 14 行应以 1 个数开始，第 1 个不是数"},
        {0, 10, "16           -- 抗扭钢筋直径(mm)", "第 10 行：抗扭钢筋直径(mm) 输入的数超出范围（0 至 0）"},
        {0, 21, "11  30.5  1.0    -- 起点截面 终止截面 钢筋间距(m)", "第 21 行的区段起点、终止截面号 30.5 不是整数"},
    };
    for (const Case& c : cases) {
        auto records = steel_data_records(three_zones());
        if (c.keep) records.resize(c.keep);
        if (c.line) records[c.line - 1] = c.record;
        SteelData read;
        const std::optional<std::string> refusal = read_steel_data(records, read);
        ASSERT_TRUE(refusal.has_value()) << c.reason;
        EXPECT_NE(refusal->find(c.reason), std::string::npos) << *refusal;
        EXPECT_EQ(read.bending_grade, 0) << c.reason;
    }
    EXPECT_EQ(steel_data_fault(steel_data_records(three_zones())), std::nullopt);
}

TEST(SteelDataFile, MoreThanTwentyZonesAreRefused) {
    auto records = steel_data_records(three_zones());
    records[18] = " 21        -- 按竖向预应力钢筋的布置密度划分的区段数";
    SteelData read;
    EXPECT_EQ(read_steel_data(records, read), kTooManyZonesMessage);
    EXPECT_EQ(read.NVZONE, 0);
    EXPECT_EQ(read.bending_grade, 0);
}

}  // namespace
}  // namespace dalmetorn
