// The design data file .0P1: its records as written, read back, and the older layout.
#include <gtest/gtest.h>

#include <algorithm>

#include "prestress_input/core/design_data.h"
#include "runtime/text/strings.h"
#include "prestress_input/core/test_support.h"

namespace dalmetorn {
namespace {

DesignData example() {
    DesignData d;
    d.KCREEP = kCreepYes;
    d.RATIO_C = 0.5;
    d.RATIO_T = 0.7;
    d.SIGMA_C = 14;
    d.SIGMA_T = -1.4;
    d.FMU = 0.25;
    d.FKAPPA = 0.0015;
    d.DELTA_A = 6;
    d.RELAX = 0.025;
    d.OVERTEN = 1;
    d.EPS_SH = 0.00023;
    d.CREEP_K = 1;
    d.KSCAFFOLD = 0;
    d.KPARTIAL = 1;
    d.KPRECAST = 0;
    d.KGUALAN = 1;
    d.GL_P1 = 600;
    d.GL_P2 = 450.5;
    d.GL_Z1 = 0.125;
    d.GL_Z2 = 5;
    d.NLbsk = 2;
    d.NRbsk = 0;
    return d;
}

TEST(DesignDataFile, RecordsAsWritten) {
    const auto r = design_data_records(example());
    ASSERT_EQ(r.size(), 19u);
    const std::vector<std::string> expected = {
        "Y    ---------- 是否考虑混凝土收缩徐变? (Y=考虑 / N=不考虑)",
        ".500    .700 许可压应力、许可拉应力与标准强度之比",
        "14.00    -1.40  混凝土的许可压应力和许可拉应力( Mpa )",
        ".2500   .0015  预应力钢筋与管道壁间摩擦系数  管道局部偏差影响系数",
        "6.00         单个张拉端锚具变形、钢筋回缩和接缝压缩值之和 (MM)",
        ".0250         预应力钢筋的松弛系数",
        "1.0000         预应力钢筋的超张拉系数",
        ".00023         混凝土收缩应变的终极值",
        "1.0000         由于水泥品种、减水剂、早强剂等因素对徐变的综合修正系数",
        " 0     ------支架的拆除顺序对结构内力:  0 = 无影响  1 = 有影响",
        " 1     ------ 0 = 全预应力   1 = 部分预应力 A 类  2 = 部分预应力 B 类",
        " 0     ------ 0 = 现浇或砂浆接缝的纵向分块构件   1 = 预制构件",
        " 1     ------是否采用挂蓝施工  0 = 未采用  1 = 采用",
        "600.0      挂蓝前支点重(kn)",
        "450.5      挂蓝后支点重(kn)",
        ".125      挂蓝前支点到悬臂端距离(m)",
        "5.0      挂蓝前、后支点距离(m)",
        "2        左行挂篮总数",
        "0        右行挂篮总数",
    };
    EXPECT_EQ(r, expected);
    // The launcher and the stage form recognise the layout by this length.
    for (int16_t degree : {0, 1, 2}) {
        DesignData d = example();
        d.KPARTIAL = degree;
        EXPECT_EQ(vb::Len(vb::Trim(design_data_records(d)[10])), kLongLayoutRecord11);
    }
}

TEST(DesignDataFile, ReadBackGivesTheValuesWritten) {
    qorvi::test::MessageCapture messages;
    DesignData read;
    read_design_data(design_data_records(example()), 20, read);   // grade 20: Rba 14, Rbl 1.4
    const DesignData e = example();
    EXPECT_EQ(read.KCREEP, "Y");
    EXPECT_DOUBLE_EQ(read.RATIO_C, 1.0);
    EXPECT_DOUBLE_EQ(read.RATIO_T, 1.0);   // made positive
    EXPECT_DOUBLE_EQ(read.SIGMA_T, -1.4);
    EXPECT_DOUBLE_EQ(read.FKAPPA, e.FKAPPA);
    EXPECT_DOUBLE_EQ(read.EPS_SH, e.EPS_SH);
    EXPECT_EQ(read.KPARTIAL, 1);
    EXPECT_EQ(read.KGUALAN, 1);
    EXPECT_DOUBLE_EQ(read.GL_P2, 450.5);
    EXPECT_DOUBLE_EQ(read.GL_Z1, 0.125);
    EXPECT_EQ(read.NLbsk, 2);
    EXPECT_EQ(read.P1_LAYOUT, 1);
    EXPECT_TRUE(test::shown(messages).empty());
}

TEST(DesignDataFile, OlderLayoutAndShortFilesReadTheLaterValuesAsZero) {
    qorvi::test::MessageCapture messages;
    auto records = design_data_records(example());
    records[10] = " 1     ------ 0 = 全预应力";   // another length: an older file
    DesignData read = example();
    read_design_data(records, 30, read);
    EXPECT_EQ(read.P1_LAYOUT, 0);
    EXPECT_EQ(read.KPARTIAL, 0);
    EXPECT_EQ(read.KGUALAN, 0);
    EXPECT_EQ(read.GL_P1, 0);
    EXPECT_EQ(read.NLbsk, 0);

    records.resize(10);   // ends at record 10
    read = example();
    read_design_data(records, 30, read);
    EXPECT_EQ(read.P1_LAYOUT, 0);
    EXPECT_EQ(read.KSCAFFOLD, 0);
}

// A file that cannot be used: cut before the end of its layout, or a flag beyond the range of
// an Integer. The older layout of ten records is whole.
TEST(DesignDataFile, DamagedFilesAreFound) {
    const auto whole = design_data_records(example());
    EXPECT_EQ(design_data_fault(whole), std::nullopt);
    auto older = whole;
    older.resize(10);
    EXPECT_EQ(design_data_fault(older), std::nullopt);
    auto cut = whole;
    cut.resize(15);
    EXPECT_EQ(design_data_fault(cut), "文件只有 15 行，应有 19 行");
    cut.resize(8);
    EXPECT_EQ(design_data_fault(cut), "文件只有 8 行，应有 10 行");
    auto creep = whole;
    creep[0] = "0.5    ---------- 是否考虑混凝土收缩徐变? (Y=考虑 / N=不考虑)";
    EXPECT_EQ(design_data_fault(creep)->rfind("第 1 行应以 Y 或 N 开始", 0), 0u);
    auto flag = whole;
    flag[9] = "0.5    ------支架的拆除顺序对结构内力:  0 = 无影响  1 = 有影响";
    EXPECT_EQ(design_data_fault(flag)->rfind("第 10 行的支架的拆除顺序对结构内力 0.5 不在 0 至 1 之间", 0), 0u);
    auto large = whole;
    large[12] = " 9999999    ------是否采用挂蓝施工";
    ASSERT_TRUE(design_data_fault(large).has_value());
    EXPECT_NE(design_data_fault(large)->find("9999999"), std::string::npos);
    // A value the form's box refuses: named with the record and the box's range.
    struct Case {
        size_t line;
        const char* values;   // the values before the record's legend
        const char* said;     // nothing: taken
    };
    const Case values[] = {
        {4, "-.5000   .0015", "第 4 行：预应力钢筋与管道壁间摩擦系数 输入的数超出范围（0 至 1）"},
        {4, ".2500   .9999999", "第 4 行：预应力管道局部偏差对摩擦的影响系数 输入的数超出范围（0 至 .1）"},
        {4, "1.0000   .1000", nullptr},
        {7, ".5000", "第 7 行：预应力钢筋的超张拉系数 输入的数超出范围（1 至 1.2）"},
        {9, "x", "第 9 行应是“由于水泥品种"},   // text in a number: no record of its kind
        {9, "9", "第 9 行：徐变的综合修正系数 输入的数超出范围（.1 至 5）"},
        // The allowable stresses the engines read: within a ratio of 1 of the largest strengths
        // (50.2 and 3.10 MPa), both of them there, and each a number.
        {3, "50.20    -3.10", nullptr},
        {3, "9999999    -2.10", "第 3 行：混凝土的许可压应力(Mpa) 输入的数超出范围（0 至 50.2）"},
        {3, "17.50    -3.11", "第 3 行：混凝土的许可拉应力(Mpa) 输入的数超出范围（-3.1 至 3.1）"},
        {3, "17.50", "第 3 行应以 2 个数开始，第 2 个不是数"},
        // The form traveller's weights (at most 5000 kN) and distances (at most 20 m), at the
        // ends of their ranges and beyond.
        {14, "5000.0", nullptr},
        {14, "5000.001", "第 14 行：挂蓝前支点重(kn) 输入的数超出范围（0 至 5000），请重新输入！\r\n 5000.001  挂蓝前支点重(kn)"},
        {15, ".0", nullptr},
        {15, "-.001", "第 15 行：挂蓝后支点重(kn) 输入的数超出范围（0 至 5000）"},
        {15, "9999999", "第 15 行：挂蓝后支点重(kn) 输入的数超出范围（0 至 5000）"},
        {16, "20.0", nullptr},
        {16, "20.001", "第 16 行：挂蓝前支点到悬臂端距离(m) 输入的数超出范围（0 至 20）"},
        {17, "0", nullptr},
        {17, "-9999999", "第 17 行：挂蓝前、后支点距离(m) 输入的数超出范围（0 至 20）"},
        {17, "2e1", nullptr},
        {17, "1e3", "第 17 行：挂蓝前、后支点距离(m) 输入的数超出范围（0 至 20）"},
        // A comma or a blank typed within a number: refused, not read as the part before it.
        {5, "1,5", "第 5 行只应有 1 个数，其后又有数 5（数中有逗号或空格？）：\r\n 1,5  单个张拉端"},
        {6, ".0 250", "第 6 行只应有 1 个数，其后又有数 250"},
        {4, ".2500 .00 15", "第 4 行只应有 2 个数，其后又有数 15"},
        {18, "1 0", "第 18 行只应有 1 个数，其后又有数 0"},
    };
    for (const Case& c : values) {
        auto records = whole;
        std::string& record = records[c.line - 1];
        record = c.values + record.substr(std::min({record.find("  预"), record.find("  单个"), record.find("  由于"), record.find("  混凝土"), record.find("  挂蓝"), record.find("  左行")}));
        const std::optional<std::string> fault = design_data_fault(records);
        if (!c.said) {
            EXPECT_EQ(fault, std::nullopt) << record;
            continue;
        }
        ASSERT_TRUE(fault.has_value()) << record;
        EXPECT_EQ(fault->rfind(c.said, 0), 0u) << *fault;
    }
}

TEST(DesignDataFile, AGradeOutsideTheOlderTableGivesRatiosOfZeroNotADivisionByZero) {
    qorvi::test::MessageCapture messages;
    for (int16_t grade : {35, 45, 55, 0}) {
        DesignData read;
        read_design_data(design_data_records(example()), grade, read);
        EXPECT_EQ(read.RATIO_C, 0) << grade;
        EXPECT_EQ(read.RATIO_T, 0) << grade;
        EXPECT_EQ(read.SIGMA_C, 14) << grade;
        EXPECT_EQ(test::shown(messages), std::vector<std::string>{"混凝土标号应选择 15、20、25、30、40、50 或 60"});
    }
}

TEST(StandardStrengths, TablesOfBothEditions) {
    qorvi::test::MessageCapture messages;
    struct Case {
        int16_t code, grade;
        double rba, rbl;
        const char* message;
    };
    const Case cases[] = {
        {0, 15, 10.5, 1.3, nullptr},  {0, 60, 42.0, 3.4, nullptr},  {0, 35, -1, -1, "混凝土标号应选择 15、20、25、30、40、50 或 60"},
        {1, 35, 23.4, 2.20, nullptr}, {1, 80, 50.2, 3.10, nullptr},
        {1, 85, -1, -1, "混凝土标号应选择 15、20、25、30、35、40、45、50、55、60、65、70、75 或 80"},
        {2, 30, -1, -1, nullptr},
    };
    for (const Case& c : cases) {
        double rba = -1, rbl = -1;
        RbaRbl(c.code, c.grade, rba, rbl);
        EXPECT_EQ(rba, c.rba) << c.code << " " << c.grade;
        EXPECT_EQ(rbl, c.rbl) << c.code << " " << c.grade;
        EXPECT_EQ(test::shown(messages), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace dalmetorn
