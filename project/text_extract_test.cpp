#include "project/text_extract.h"

#include <gtest/gtest.h>

#include "project/records.h"
#include "runtime/files/files.h"
#include "runtime/text/codepage.h"

namespace project {
namespace {

const std::string kData = PROJECT_TESTDATA;

std::vector<std::string> fixture(const std::string& name) {
    return project::records_of(cp936::decode(files::read_file(kData + "/" + name)));
}

std::vector<std::string> numbered(const char* prefix, int from, int to) {
    std::vector<std::string> lines;
    for (int i = from; i <= to; ++i) lines.push_back(prefix + std::string(i < 10 ? "0" : "") + std::to_string(i));
    return lines;
}

std::vector<std::string> block(int k, bool with_blank = true) {
    std::vector<std::string> lines;
    if (with_blank) lines.push_back("");
    for (int r = 2; r <= 27; ++r) lines.push_back("B" + std::to_string(k) + " r" + (r < 10 ? "0" : "") + std::to_string(r));
    return lines;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(TextExtractProject, ReadsCountsSectionsGirdersAndStages) {
    std::vector<std::string> problems;
    const ExtractProject p = read_extract_project(kData + "/T01", problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(p.NS, 3);
    EXPECT_EQ(p.NS_2, 3);
    EXPECT_EQ(p.NG, 2);
    EXPECT_EQ(p.sections, (std::vector<int16_t>{5, 9}));
    EXPECT_EQ(p.girders, (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(p.section_kind, "BOX");
    EXPECT_EQ(p.NSTAGE, 4);
    EXPECT_EQ(p.KDECK, 2);

    // A hollow-slab project lists the girder numbers of .0A4; its missing files are named.
    const ExtractProject h = read_extract_project(kData + "/H01", problems);
    EXPECT_EQ(h.girders, (std::vector<int16_t>{7, 8, 3, 4, 5, 6}));
    EXPECT_EQ(h.NG, 4);
    EXPECT_EQ(problems, (std::vector<std::string>{"文件未找到：" + kData + "/H01.LD1"}));
    EXPECT_EQ(list_entries(ChoiceList::Girder, h), (std::vector<std::string>{"7", "8", "3", "4", "5", "6"}));
    EXPECT_EQ(list_entries(ChoiceList::LateStage, p), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(list_entries(ChoiceList::Pier, p), (std::vector<std::string>{"1", "2", "3"}));
}

struct ExtractCase {
    const char* kind;
    const char* file;
    ExtractChoice choice;
    std::vector<std::string> expected;
};

TEST(TextExtract, EachKindShowsTheChosenBlock) {
    const std::string kRule = "━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━", kPercents(88, '%');
    const std::string kLosses = " 分阶段输出每根钢索的:弹性压缩和收缩徐变张力损失 (KN)",
                      kStage1 = "#########  施工阶段     1  ############################################",
                      kStage2 = "#########  施工阶段     2  ############################################",
                      kOldTendon = "   1   5 ----老钢索  1 的起点、终点, 下为张力损失 (KN):";
    const std::vector<std::string> head666 = numbered("H", 1, 18) + std::vector<std::string>{""};
    const ExtractCase cases[] = {
        // First girder, first section: records 1 to 46.
        {"666", "T01.666", {.g = 1, .G = 1, .s = 1, .S = 5}, head666 + block(0, false) + std::vector<std::string>{""}},
        // First girder, second section: records 1 to 19 and 46 to 72.
        {"666", "T01.666", {.g = 1, .G = 1, .s = 2, .S = 9}, head666 + block(1)},
        {"666", "T01.666", {.g = 2, .G = 2, .s = 2, .S = 9}, head666 + block(3)},
        // Stage 4 of a prestress run with KDECK 2 is the second stage of blocks.
        {"P666", "T01.666", {.g = 2, .G = 2, .s = 1, .S = 5, .t = 4}, head666 + block(6)},
        // The separator record names the girder by its number and the section after its "=".
        {"CB1", "T01.CB1", {.g = 2, .G = 2, .s = 1, .S = 5}, {" ", "              主梁号=   2       计算截面号 =   5", " 单项 2-5 a", " 单项 2-5 b"}},
        {"CB1", "T01.CB1", {.g = 1, .G = 1, .s = 2, .S = 9}, {" ", "              主梁号=   1       计算截面号 =   9", " 单项 1-9 a", " 单项 1-9 b"}},
        {"CB1", "T01.CB1", {.g = 1, .G = 3, .s = 2, .S = 9}, {}},
        // The head of .555 has 2 x NS_2 + 38 lines.
        {"555", "T01.555", {.n = 2}, numbered("P", 1, 44) + std::vector<std::string>{"", " 墩台号 =  2  ~~~", " pier 2 row", ""}},
        {"556", "T01.555", {}, {std::string(10, ' ') + std::string(60, '@'), " 挠度 row"}},
        {"TR2", "T01.TR2", {}, {" 支座负反力", " row 1"}},
        {"RY5", "S01.RY5", {.g = 2, .G = 2}, numbered("R", 1, 35) + std::vector<std::string>{"主梁 2", " g2"}},
        {"PRY5", "T01.RY5", {.g = 1, .G = 1, .t = 4},
         numbered("R", 1, 35) + std::vector<std::string>{"@@@@@@@@@@ 阶段 4", "s4 a", "s4 b", "s4 c", "主梁 1", " g1 s4"}},
        {"AUB", "T01.AUB", {}, {" AUB 1", " AUB 2"}},
        {"min", "T01.min", {}, numbered("M", 1, 13) + std::vector<std::string>{"最小有效预加力估算公式", "formula"}},
        // The head of .ACT is everything before the first girder, however many nodes; the girder
        // is found by its number, and the heading of the stage losses ends the last one; then each
        // stage's heading and the girder's losses in that stage, found by its number.
        {"ACT", "T01.ACT", {.g = 2, .G = 2},
         numbered("A", 1, 38) +
             std::vector<std::string>{"", kRule, "  主梁号=     2", "     1  -------该主梁钢索数", " a2", "", kRule, kLosses, "",
                                      kStage1, "   1 ----主梁  2 中老钢索根数, 下为老钢索的索号", "   1",
                                      "   1 ----主梁  2 中本阶段分批张拉的钢索根数, 下为其索号", "   1", "", kStage2,
                                      "   1 ----主梁  2 中老钢索根数, 下为老钢索的索号", "   1", kOldTendon, "       -3.0000       -4.0000"}},
        {"ACT", "T01.ACT", {.g = 1, .G = 3},
         numbered("A", 1, 38) +
             std::vector<std::string>{"", kRule, "  主梁号=     3", "     1  -------该主梁钢索数", " a3", "", "", kLosses, "",
                                      kStage1, "   1 ----主梁  3 中老钢索根数, 下为老钢索的索号", "   1", kOldTendon,
                                      "       -1.0000       -2.0000", "", kStage2, "   1 ----主梁  3 中老钢索根数, 下为老钢索的索号", "   1"}},
        {"SUO", "T01.SUO", {.g = 1, .G = 2},
         numbered("U", 1, 19) + std::vector<std::string>{kPercents, "8    ------ 主梁 2 钢索数", " u2", kPercents}},
        {"SKL", "T01.SKL", {.g = 2, .G = 2},
         numbered("K", 1, 44) + std::vector<std::string>{"主  梁  号  = 2", " skl 2-5", "主  梁  号  = 2", " skl 2-9"}},
        // The head of .773 is everything before its first girder heading.
        {"773", "T01.773", {.g = 2, .G = 2},
         std::vector<std::string>{"          普通钢筋混凝土曲线梁桥配筋计算程序"} + numbered("Z", 2, 54) +
             std::vector<std::string>{"          主  梁  号  = 2     截  面  号  =   5", " 情况 2-5",
                                      "          主  梁  号  = 2     截  面  号  =   9", " 情况 2-9", " 表 2"}},
        {"JX4", "T01.JX4", {.t = 2},
         {" head", "========", "", "", " ########  阶段 2", " j2 a", " 本期恒载下支座受力 2", " j2 r"}},
        {"JX5", "T01.JX5", {.t = 1}, {" head", "========", "", "", " ########  阶段 1", " 本期恒载下支座受力 1", " j1 r"}},
        {"JX3", "T01.JX3", {.t = 1}, {"@@@@@@@@ 1", " x1"}},
        {"FR5", "T01.FR5", {.t = 2},
         std::vector<std::string>{"@@@@@@@@ 2", " a", " b", " 1 supports"} + numbered(" f2 ", 1, 16)},
        // The head of .NAG is everything before the first stage; a girder has two headings a stage.
        {"NAG", "T01.NAG", {.g = 2, .G = 2, .t = 2},
         numbered("N", 1, 23) + std::vector<std::string>{"", "#########  施工阶段     2  #####################################################",
                                                         " 主梁号=     2  该主梁新增钢索数=     1", "     1",
                                                         " 主梁号=     2  该主梁拆除钢索数=     0", "", " n2 g2"}},
        {"MOY", "T01.MOY", {.g = 1, .G = 1, .t = 2},
         numbered("Y", 1, 12) + std::vector<std::string>{"######### 2", " after 2", "主梁 1", " m2 g1"}},
        // Stages after KDECK: the head, the part between the two "%" lines and the stage.
        {"AUK", "T01.AUK", {.g = 2, .G = 2, .t = 4},
         numbered("Q", 1, 9) + std::vector<std::string>{"%%%%%%%% x", "pct", "@@@@@@@@ 2", "    主梁 2", " k2 g2"}},
        // Construction stages: the part before the second "$" line, then the stage.
        {"AUK", "T01.AUK", {.g = 1, .G = 1, .t = 1},
         numbered("Q", 1, 9) + std::vector<std::string>{"$$$$$$ a", "open", "@@@@@@@@ 1", "    主梁 1", " k1 g1"}},
        {"GEL", "T01.GEL", {.g = 2, .G = 2, .t = 2},
         {"G1", "G2", "G3", "G4", "", "########  主梁   2  ####", "第  2 计算时段末", " v2-2", ""}},
    };
    std::vector<std::string> problems;
    const ExtractProject p = read_extract_project(kData + "/T01", problems);
    for (const ExtractCase& c : cases)
        EXPECT_EQ(text_extract(c.kind, fixture(c.file), p, c.choice), c.expected) << c.kind << " " << c.file;
}

// The strength reports of both code editions open with heads of 39 to 52 lines by section kind:
// the chosen girder follows the whole head and nothing of another girder.
TEST(TextExtract, StrengthReportHeadIsEverythingBeforeTheFirstGirder) {
    std::vector<std::string> problems;
    ExtractProject p = read_extract_project(kData + "/T01", problems);
    const std::vector<std::string> blocks = {"          主  梁  号  = 1     截   面  号  =   5", " skl 1-5",
                                             "          主  梁  号  = 2     截   面  号  =   5", " skl 2-5"};
    for (const char* kind : {"BOX", "T  "}) {
        p.section_kind = kind;
        for (int head : {39, 44, 47, 52}) {
            const std::vector<std::string> lines = numbered("K", 1, head) + blocks;
            const ExtractChoice second{.g = 2, .G = 2};
            EXPECT_EQ(text_extract("SKL", lines, p, second),
                      (numbered("K", 1, head) + std::vector<std::string>{blocks[2], blocks[3]}))
                << kind << " " << head;
        }
    }
}

TEST(TextExtract, LayoutsByKindAndCodeEdition) {
    using enum ChoiceList;
    EXPECT_EQ(viewer_layout("666", 1)->title, "各计算截面内力按基本效应组合结果");
    EXPECT_EQ(viewer_layout("P666", 0)->title, "各计算截面内力按极限状态法组合结果");
    EXPECT_EQ(viewer_layout("P664", 0)->lists, (std::array<ChoiceList, 3>{LateStage, Girder, Section}));
    EXPECT_EQ(viewer_layout("PRY5", 0)->lists, (std::array<ChoiceList, 3>{Period, Girder, None}));
    EXPECT_TRUE(viewer_layout("ERROR", 0)->at_once);
    EXPECT_FALSE(viewer_layout("XYZ", 0).has_value());
}

}  // namespace
}  // namespace project
