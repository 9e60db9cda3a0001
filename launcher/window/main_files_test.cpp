#include "launcher/window/main_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "launcher/start/design_data_layout.h"
#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/text/codepage.h"

namespace launcher {
namespace {

std::string fixture_bytes(const std::string& name) {
    return files::read_file(std::string(LAUNCHER_WINDOW_TESTDATA) + "/" + name);
}

std::vector<std::string> fixture_records(const std::string& name) {
    std::vector<std::string> records = project::records_of(fixture_bytes(name));
    for (std::string& r : records) r = cp936::decode(r);
    return records;
}

const std::string kAsteriskMessage = " * 号右边不能是空格！";
std::string illegal(const std::string& ch) {
    return " 输入数据中只有 ‘0--9  ,  .  *  -  e  E  空格’是合法字符\r\n " + ch + " 是非法字符\r\n 请检查、修改输入";
}

TEST(ParseNumberLine, TableOfCases) {
    struct Case {
        const char* text;
        std::vector<double> values;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"1 2,3", {1, 2, 3}, ""},
        {"3*0.5 2", {0.5, 0.5, 0.5, 2}, ""},
        {"1,  2 ,,3", {1, 2, 3}, ""},          // any mix of blanks and commas is one separator
        {"  1.5E2\r\n-3e-1  ", {150, -0.3}, ""},  // line ends inside count as blanks
        {"2.5*1 3.5*2", {1, 1, 2, 2, 2, 2}, ""},  // repeat counts round half to even
        {"*3 1-2 4*", {}, " 输入数据不是正确的数，请检查、修改输入： *3"},  // a number is written out whole
        {"2*3*4", {}, " 输入数据不是正确的数，请检查、修改输入： 2*3*4"},
        {"", {}, ""},
        {"2* 3", {}, kAsteriskMessage},
        {"1 2a", {}, illegal("a")},
        {"1 +2", {}, illegal("+")},
        {"1 墩台", {}, illegal("墩")},
    };
    for (const Case& c : cases) {
        const NumberLine line = parse_number_line(c.text);
        EXPECT_EQ(line.values, c.values) << c.text;
        EXPECT_EQ(line.error, c.error) << c.text;
    }
}

TEST(LiveLoadParameters, WholeFilesFromFixtures) {
    for (const std::string stem : {"current", "older"}) {
        std::vector<std::string> messages;
        const auto da7 = live_load_parameters(fixture_records(stem + ".0A7"), messages);
        EXPECT_EQ(encode_records(da7), fixture_bytes(stem + ".DA7")) << stem;
        EXPECT_TRUE(messages.empty()) << stem;
    }
}

TEST(LiveLoadParameters, ValueRecordByHeader) {
    struct Case {
        const char* header;
        const char* values;
        const char* record;
        std::vector<std::string> messages;
    };
    const char* const current = "LD1, Importance, KQI, Vel, LD2, QREN, LD3, LD1_zd";
    const std::vector<Case> cases = {
        {"LD1, KQI, Vel, LD2, QREN", "1.5,2.5 3 4 5 6 7 8", " 2  1  2  3  4  5  0 ", {}},
        {"  LD1, KQI, Vel, LD2, QREN  ", "1.5,2.5 3 4 5 6 7 8", " 2  1  2  3  4  5  0 ", {}},
        {"LD1, KQI, Vel, LD2, QREN, LD3", "1.5,2.5 3 4 5 6 7 8", " 2  1  2  3  4  5  6 ", {}},
        {"LD1, Importance, KQI, Vel, LD2, QREN, LD3", "1.5,2.5 3 4 5 6 7 8", " 2  2.5  3  4  5  6  7 ", {}},
        {current, "1.5,2.5 3 4 5 6 7 8", " 2  2.5  3  4  5  6  7 ", {}},
        {current, "-1.5 .9 2 -0.25", "-2  .9  2 -.25  0  0  0 ", {}},   // missing values are 0
        {"LD1,KQI,Vel", "1 2 3", " 0  0  0  0  0  0 ", {}},             // other header: no Vel
        {current, "1 2* 3", " 0  0  0  0  0  0  0 ", {kAsteriskMessage}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> messages;
        const auto da7 = live_load_parameters({"t1", "t2", c.header, c.values}, messages);
        ASSERT_EQ(da7.size(), 4u) << c.header;
        EXPECT_EQ(da7[2], "LD1, Importance, KQI, Vel, LD2, QREN, LD3");
        EXPECT_EQ(da7[3], c.record) << c.header << " / " << c.values;
        EXPECT_EQ(messages, c.messages) << c.values;
    }
}

// The older layout ends with record 10 and gets 0 for records 11 to 19; the current layout
// keeps every value, the two strength ratios of record 2 included.
TEST(DesignDataRewrite, OlderAndCurrentLayoutsFromFixtures) {
    for (const std::string stem : {"older", "current"}) {
        const auto rewritten = rewrite_design_data(fixture_records(stem + ".0P1"));
        ASSERT_TRUE(rewritten) << stem;
        EXPECT_EQ(encode_records(*rewritten), fixture_bytes(stem + "_rewritten.0P1")) << stem;
        // The bytes the opening leaves: the rewrite, and a rewritten file stays as it is.
        EXPECT_EQ(design_data_as_opened(fixture_bytes(stem + ".0P1")), fixture_bytes(stem + "_rewritten.0P1")) << stem;
        EXPECT_EQ(design_data_as_opened(fixture_bytes(stem + "_rewritten.0P1")), fixture_bytes(stem + "_rewritten.0P1")) << stem;
    }
    EXPECT_EQ(design_data_as_opened("no design data\r\n"), "no design data\r\n");
}

// A record the rewrite cannot read, or would write with another value, is named, and the
// opening leaves the file's bytes as they are: the rewrite never turns one value into another.
TEST(DesignDataRewrite, ARecordItWouldChangeIsRefusedByName) {
    struct Refusal {
        size_t record;
        const char* text;
        const char* refusal;
    };
    const Refusal cases[] = {
        // Records the rewrite cannot read (the rules of every reader of the file).
        {15, "inf      挂蓝后支点重(kn)", "第 15 行应以 1 个数开始，第 1 个不是数"},
        {5, "1,5         单个张拉端锚具变形", "第 5 行只应有 1 个数，其后又有数 5（数中有逗号或空格？）"},
        // Values its patterns would write as others.
        {3, "17.5  1.255  混凝土的许可压应力和许可拉应力( Mpa )", "第 3 行的数 17.5 1.255 改写后将成为 17.5 1.26"},
        {5, "6.125         单个张拉端锚具变形", "第 5 行的数 6.125 改写后将成为 6.13"},
        {8, ".000206         混凝土收缩应变的终极值", "第 8 行的数 .000206 改写后将成为 .00021"},
        {14, "600.0001      挂蓝前支点重(kn)", "第 14 行的数 600.0001 改写后将成为 600"},
        {18, "2.5        左行挂篮总数", "第 18 行的数 2.5 应是整数"},
        {10, " 1E9     ------支架的拆除顺序对结构内力", "第 10 行的数 1000000000 应是整数"},
        {2, "99999  .6666           混凝土标号", "第 2 行的数 99999 .6666 应是整数"},
        {2, "3O  .6666           混凝土标号", "第 2 行应以 2 个数开始，第 1 个不是数"},
        // A record 11 that is not the prestress degree's would give the travellers 0.
        {11, " 0     ------ 预应力度", "第 12 行的数 1 改写后将成为 0"},
    };
    EXPECT_EQ(design_data_rewrite_refusal(fixture_records("current.0P1")), std::nullopt);
    EXPECT_EQ(design_data_rewrite_refusal(fixture_records("older.0P1")), std::nullopt);
    for (const Refusal& c : cases) {
        auto records = fixture_records("current.0P1");
        records[c.record - 1] = c.text;
        const std::string named_record = c.record == 11 ? records[11] : records[c.record - 1];
        EXPECT_EQ(design_data_rewrite_refusal(records), std::string(c.refusal) + "：\r\n " + named_record) << c.text;
        const std::string bytes = encode_records(records);
        EXPECT_EQ(design_data_as_opened(bytes), bytes) << c.text;
    }
}

TEST(DesignDataRewrite, FileWithoutItsTenRecordsIsLeftAlone) {
    auto records = fixture_records("older.0P1");
    records.pop_back();
    EXPECT_FALSE(rewrite_design_data(records));
    EXPECT_FALSE(rewrite_design_data({}));
}

TEST(ProjectFacts, CodeEditionAndPrecastItem) {
    using R = std::vector<std::string>;
    const std::string legend = "     --- =0 依据老公路规范 JTJ 023_85    =1 依据新公路规范 JTG D62-2004";
    EXPECT_EQ(design_code_of(fixture_records("current.0A7")), int16_t{1});
    EXPECT_EQ(design_code_of(R{"依据规范:", "  0" + legend, " 依据规范: ", "  1" + legend}), int16_t{1});
    EXPECT_EQ(design_code_of(R{"依据规范:", "  2"}), int16_t{2});
    EXPECT_EQ(design_code_of(fixture_records("older.0A7")), std::nullopt);
    EXPECT_EQ(design_code_of(R{"依据规范:"}), std::nullopt);          // no record after it
    EXPECT_EQ(design_code_of(R{"依据规范:", "新规范"}), std::nullopt);  // no number in it

    EXPECT_TRUE(precast_t_beam(R{" 1   TTTT", " 0       单片预制、拼装"}));
    EXPECT_FALSE(precast_t_beam(R{" 1   TTTT", " 1       整体现浇"}));
    EXPECT_FALSE(precast_t_beam(R{" 0   BOX ", " 0       单片预制、拼装"}));
    EXPECT_FALSE(precast_t_beam(R{" 1E999   TTTT", " 0"}));   // a kind no Double holds is no T-beam
    EXPECT_FALSE(precast_t_beam(R{" 1   TTTT", "-1E999"}));
}

}  // namespace
}  // namespace launcher
