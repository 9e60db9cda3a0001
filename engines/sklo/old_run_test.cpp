// sklo run as the launcher runs it, on a small T-beam project made here in the layouts that the
// structure and prestress input, hob, tuz, nagi, gelt and yelmat leave: one girder of two
// elements, one tendon anchored at both ends, a construction stage that lays the deck and one
// service stage. The report's tables, the refusals before the report is made and the
// reminder of a tendon that no stage installs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engines/shared/testing/engine_run.h"
#include "project/project_list.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using engine::testing::Edit;
using engine::testing::has_stop_line;
using engine::testing::replace;
using process::testing::ProgramFolder;

constexpr const char* kName = "SK";

std::string general_data() {
    return "示例预应力T梁\n2\n2\n1\n2\n1\n1\n1\n\n"
           "1\n1.0\n1\n2\n3.0\n0\n1.0\n\n60\n-15\n20\n-20\n.00001\n0.8\n10\n0.95\n\n"
           "isup:\n1 3\n\nisup_2:\n1 3\n\nisup_1:\n1 2\n\nKTS:\n1 1 1\n\nRR0:\n1E6 1E6 1E6\n\nLL:\n10 10\n\n"
           "Span:\n20\n\nSpan_2:\n20\n\n输入各墩台沉降组合的情况数:\n0\n\n程序认为各墩台沉降组合的情况数:\n0\n\n"
           " 40  33000000  14190000     MC -混凝土标号  E  G (KN/M**2)\n";
}

// Stage 1 builds both elements, tensions tendon 1 and lays the deck; stage 2 is a service stage.
std::string stage_file() {
    return "$$$$$$$$  分阶段施工数据  $$$$$$$$\n 2 2 1    --- 计算阶段数\n"
           "#########  计算时段   1   ######\n 30   --- 天\n 0   --- 墩台个数\n 2   --- 新增单元\n 单元号\n 1 2\n 龄期\n 10 10\n"
           " 0   --- 竖向集中力\n 0   --- 水平力\n 1   新增钢索根数  以下为新增钢索编号\n 1\n 0   拆除钢索根数  以下为拆除钢索编号\n"
           "本阶段施加二期恒载\n"
           "#########  计算时段   2   ######\n 1000   --- 天\n 0   --- 墩台个数\n 0   --- 新增单元\n"
           " 0   --- 竖向集中力\n 0   --- 水平力\n 0   新增钢索根数  以下为新增钢索编号\n 0   拆除钢索根数  以下为拆除钢索编号\n"
           "********************\n";
}

// One spline tendon from node 1 to node 3, 10 cm².
std::string tendon_file() {
    return "钢索数据\n 1.0   钢索输入方式   1 --- 样条法   3 --- 导线法\n 1\n 主梁 1\n 1\n 钢索 1\n 1 3 1 1\n 1000 1000 10\n 3\n"
           " 1 0.9\n 2 1.2\n 3 0.9\n";
}

// The tendon report: ordinates 0.9, 1.2, 0.9 m, initial tension 1000 kN, and the changes of the
// two stages per element.
std::string tendon_report() {
    return "  主梁号=   1\n 1\n     @@@@@@@\n 1\n 1 3\n 20.0\n 0.1\n 10.0\n 钢索竖座标 \n 0.9 1.2 0.9\n\n"
           " 钢索对水平座标轴的倾角 \n 0.05 0 -0.05\n 钢索在各截面的初始张力 \n 1000 1000 1000\n"
           " 分阶段输出每根钢索的:弹性压缩及收缩徐变损失\n\n 阶段 1\n 1\n 1\n 1 3\n -50 -30\n 0\n\n 阶段 2\n 1\n 1\n 1 3\n -20 -20\n 0\n";
}

// The stage forces of .GEL: per stage the dead-load and the prestress blocks; the prestress
// moments -900 and -1200 kN·m at the element ends, axial forces 950 and 970 kN.
std::string stage_forces() {
    std::string out = " GELT\n 桥名\n 阶段累计内力\n\n  主梁   1\n\n";
    for (int s = 1; s <= 2; ++s) {
        out += "\n 阶段 " + std::to_string(s) + "\n 累计恒载剪力\n 10 -10 10 -10\n";
        out += " 扭矩\n 0 0 0 0\n 弯矩\n 0 500 500 0\n 轴力\n 0 0\n 预应力剪力\n 0 0 0 0\n 扭矩\n 0 0 0 0\n";
        out += " 弯矩\n -300 -900 -1200 -300\n 轴力\n 950 970\n";
    }
    return out;
}

std::string section_properties() {
    std::string out;
    for (int n = 1; n <= 3; ++n) out += " (GIU(J),GID(J),GAA(J),GIV(J),J=1,NG)\n 0.45 0.45 0.8 0.1\n";
    return out;
}

// The effective I-section at every section: top flanges 0.9 m each side, 0.2 m thick, web 0.2 m,
// 1.5 m deep; the box has bottom flanges 0.5 m each side, 0.2 m thick.
std::string i_sections(bool box = false, float bottom_flange = 0.5f) {
    const float bottom = box ? bottom_flange : 0.0f, thickness = box ? 0.2f : 0.0f;
    std::string out;
    for (int k = 1; k <= 3; ++k) {
        out += "  截面号 = " + std::to_string(k) + "\n    主梁  1\n";
        out += ftn::write_text("(10X,7F9.3)", -1.0f, 0.0f, 1.0f, -0.1f, 0.0f, 0.1f, 0.0f) + "\n";
        out += ftn::write_text("(10X,7F9.3)", -0.5f, -0.5f, -0.5f, 0.9f, 0.9f, 0.9f, 0.0f) + "\n";
        out += ftn::write_text("(10X,5F9.3)", 0.9f, 0.9f, bottom, bottom, 1.4f) + "\n";
        out += ftn::write_text("(10X,5F9.3)", 0.9f, 0.9f, bottom, bottom, 1.4f) + "\n";
        out += ftn::write_text("(10X,5F9.3)", 0.2f, 0.2f, thickness, thickness, 0.2f) + "\n";
        out += "    考虑有效宽度的截面特性\n  梁号   Iu\n" + ftn::write_text("(3X,F10.5)", 0.45f) + "\n";
    }
    return out;
}

// .666: 18 heading records and one block of 27 records per section of the service stage; rows 1
// and 2 the moments (row 2 −moment/4 unless given), rows 5 to 8 the shears; a box has the two
// shear flows in place of the torque.
std::string combinations(float moment, float shear, bool box = false, std::optional<float> second = {}) {
    auto record = [](std::string r) {
        r.resize(80, ' ');
        return r + "\n";
    };
    std::string out;
    for (int i = 1; i <= 18; ++i) out += record(" HEAD " + std::to_string(i));
    for (int k = 1; k <= 3; ++k)
        for (int r = 1; r <= 27; ++r) {
            if (r >= 19 && r <= 26) {
                const int row = r - 18;
                const float M = row == 1 ? moment : row == 2 ? second.value_or(-moment / 4) : 0.0f;
                const float V = row >= 5 ? shear : 0.0f;
                out += record(box ? ftn::write_text("(I4,I4,2X,4E14.6)", row, k, M, V, 100.0f, -100.0f)
                                  : ftn::write_text("(I4,I4,2X,3E14.6)", row, k, M, V, 0.0f));
            } else {
                out += record(" BLOCK " + std::to_string(r));
            }
        }
    return out;
}

// .JX2 of the service stage: the secondary moment and shear at both ends of both elements.
std::string secondary_forces(float moment, float shear) {
    std::string out = "@@@@@@@@  计算阶段(使用阶段)   2 1000\n";
    out += ftn::write_text("(' 主梁',I4,'  预应力作用下各单元的次内力:')", 1) + "\n 单元 左端\n      右端\n";
    for (int e = 1; e <= 2; ++e)
        out += ftn::write_text("(1I3,2X,4E15.6)", e, shear, 0.0f, moment, 0.0f) + "\n" +
               ftn::write_text("(5X,4E15.6)", shear, 0.0f, moment, 0.0f) + "\n";
    return out;
}

// .JX2 with the secondary shear `left` at the right end of element 1 and `right` at the left end
// of element 2: the two sides of node 2.
std::string secondary_shears(float left, float right) {
    std::string out = "@@@@@@@@  计算阶段(使用阶段)   2 1000\n";
    out += ftn::write_text("(' 主梁',I4,'  预应力作用下各单元的次内力:')", 1) + "\n 单元 左端\n      右端\n";
    out += ftn::write_text("(1I3,2X,4E15.6)", 1, 0.0f, 0.0f, 0.0f, 0.0f) + "\n" +
           ftn::write_text("(5X,4E15.6)", left, 0.0f, 0.0f, 0.0f) + "\n";
    out += ftn::write_text("(1I3,2X,4E15.6)", 2, right, 0.0f, 0.0f, 0.0f) + "\n" +
           ftn::write_text("(5X,4E15.6)", 0.0f, 0.0f, 0.0f, 0.0f) + "\n";
    return out;
}

struct SkloRun {
    process::testing::RunResult result;
    std::vector<std::string> log, report;
    bool report_made = false;
};

SkloRun run_sklo(const Edit& edit = {}) {
    ProgramFolder folder;
    const std::string at = std::string("project/") + kName;
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry(kName, "示例", folder.project())}));
    const std::vector<std::pair<std::string, std::string>> files = {
        {".0A7", "荷载\n依据规范  0 --- JTJ 023-85   1 --- JTG D62-2004\n 0\n"},
        {".0AA", general_data()},
        {".0A4", "TTT SECTION TYPE\n"},
        {".IN1", " NI\n 3\n ((INF(I,J),I=1,NI),J=1,2)\n     1     2     3     1     1     1\n"},
        {".NAG", " ANCHORAGE POINT:\n    1    0    1\n"},
        {".0P1", " 1\n 0.8\n 16 -1.5\n 0.25 0.0015\n 6\n 0.3\n 1.0\n 0.0002\n 1.0\n 0\n 0\n 0\n 0\n"},
        {".0P5", stage_file()},
        {".0P2", tendon_file()},
        {".0P9", "钢筋数据\n 2\n 25\n 5\n 5\n 1\n 10\n 3\n 0\n 0\n 1280\n 1280\n 1600\n 195000\n 0.4\n"},
        {".ACT", tendon_report()},
        {".GEL", stage_forces()},
        {".SE3", section_properties()},
        {".111", i_sections()},
        {".666", combinations(3000, 600)},
        {".JX2", secondary_forces(0, 0)},
    };
    for (auto [ext, text] : files) {
        if (edit) edit(ext, text);
        folder.write_text(at + ext, text);
    }
    SkloRun r;
    r.result = folder.run(folder.copy_program("sklo"));
    r.log = folder.read_lines(at.substr(0, at.find('/') + 1) + "SKLO.DAT");
    r.report = folder.read_lines(at + ".SKL");
    r.report_made = !folder.read(at + ".SKL").empty();
    return r;
}

bool has_line(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The index of the first line holding `part`, or the number of lines.
std::size_t line_of(const std::vector<std::string>& lines, const std::string& part, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(part) != std::string::npos) return i;
    return lines.size();
}

TEST(SkloOldRun, ReportOfATBeamGirder) {
    const SkloRun r = run_sklo();
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has_stop_line(r.log));
    EXPECT_TRUE(has_line(r.log, "配筋计算结束."));
    EXPECT_TRUE(has_line(r.log, "请打印文件  SK  .SKL"));
    EXPECT_FALSE(has_line(r.log, "提醒"));

    EXPECT_TRUE(has_line(r.report, "桥  名: 示例预应力T梁"));
    EXPECT_TRUE(has_line(r.report, " 混凝土的标号 R= 40   设计抗压强度 Ra=   23.00 (Mpa)"));
    EXPECT_TRUE(has_line(r.report, " 纵向抗弯钢筋II   级钢  设计抗拉强度 Rgm =  340.00 (Mpa)"));
    EXPECT_TRUE(has_line(r.report, " 本桥是开口截面梁桥."));
    EXPECT_TRUE(has_line(r.report, "          主  梁  号  = 1     截   面  号  =   2"));

    // Table 1 of the T-beam: one row per section, a second one at the anchored nodes 1 and 3.
    const std::size_t table = line_of(r.report, "截面  上沿抗弯  下沿抗弯  腹板剪箍");
    ASSERT_LT(table + 7, r.report.size());
    std::vector<std::string> nodes;
    for (std::size_t i = table + 2; i < table + 7; ++i) nodes.push_back(r.report[i].substr(0, 4));
    EXPECT_EQ(nodes, (std::vector<std::string>{"   1", "   1", "   2", "   3", "   3"}));
    // Node 1, left row: no tendon reaches the node from the left. The sagging 3000 kN·m of row 1
    // over the top slab, 2000 wide from U1 to U3 (the web and its two overhangs of 900), h0 = 1450:
    // x = 57.36 mm, As = 23 × 57.36 × 2000 / 340 = 7760;
    // the hogging 750 kN·m of row 2 over the web 200 wide (no bottom flanges): x = 148.12 mm,
    // As = 2004. The right row has the tendon that starts there and needs less.
    EXPECT_EQ(r.report[table + 2], "   1     2004.     7760.      0.57      0.00      0.00      0.00      0.00");
    int32_t node = 0;
    float top = 0, bottom = 0;
    ftn::read_text(r.report[table + 3], "(I4,2F10.0)", node, top, bottom);
    EXPECT_LT(bottom, 7760.0f);

    // Tables 2 and 3 follow with their headings and the same rows.
    const std::size_t bars = line_of(r.report, "  主梁  1 上、下沿抗弯钢筋的根数、间距、", table);
    EXPECT_LT(bars, r.report.size());
    EXPECT_NE(line_of(r.report, "  截面 上沿抗弯 间距    左起布筋范围      下沿抗弯", bars), r.report.size());
    EXPECT_NE(line_of(r.report, "         主梁  1 抗剪箍筋、抗扭箍筋间距及抗扭纵筋根数", bars), r.report.size());
    EXPECT_NE(line_of(r.report, " 截面 腹板剪扭箍  腹板扭纵   顶板扭箍   顶板扭纵", bars), r.report.size());
}

// A web too small for the shear of its rows: 999999 in the stirrup column and the message.
TEST(SkloOldRun, WebTooSmallForItsShear) {
    const SkloRun r = run_sklo([](const std::string& name, std::string& text) {
        if (name == ".666") text = combinations(3000, 6000);
    });
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has_line(r.report, "  情况 5   腹板不满足 V < 0.20fc*b*h0*GAMAB/GAMAC(混规第 4.2.1 条)"));
    const std::size_t table = line_of(r.report, "截面  上沿抗弯  下沿抗弯  腹板剪箍");
    ASSERT_LT(table + 4, r.report.size());
    EXPECT_NE(r.report[table + 4].find("999999.00"), std::string::npos) << r.report[table + 4];
}

// The limit ξjy of .0P9 on the zone's depth (0.03 here): node 1's left row, the sagging
// 3000 kN·m over the top slab 2000 wide without a tendon, balances x = 57.36 mm against
// ξjy·h0 = 0.03 × 1450 = 43.5 mm. The report names the case and the face and gives the moment the
// section carries with x = 43.5: 0.8 × 23 × 2000 × 43.5 × (1450 − 43.5/2) = 2,286.3 kN·m; the
// area table marks the face as failing.
TEST(SkloOldRun, ZoneDeeperThanTheLimit) {
    const SkloRun r = run_sklo([](const std::string& name, std::string& text) {
        if (name == ".0P9") text.replace(text.find("\n 0.4\n"), 6, "\n 0.03\n");
    });
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    const std::size_t note =
        line_of(r.report, " 情况 1 左侧下缘 受压区高度 x=    57.4 MM 大于 ξjy*h0=    43.5 MM, 不满足桥规 JTJ 023-85");
    ASSERT_LT(note + 1, r.report.size());
    EXPECT_EQ(r.report[note + 1], "         按 x=ξjy*h0 的抗弯承载力 Mu=    2286.3 KN-M,  Mj=    3000.0 KN-M");
    const std::size_t table = line_of(r.report, "截面  上沿抗弯  下沿抗弯  腹板剪箍");
    ASSERT_LT(table + 2, r.report.size());
    EXPECT_NE(r.report[table + 2].find("999999."), std::string::npos) << r.report[table + 2];
}

// The secondary forces of the prestress in the strength combination, a permanent action: 1.2
// where they go with the combined moment, 0.9 where they act against it. A secondary moment of
// +500 kN·m: node 1's left row (no tendon) designs the sagging 3000 + 1.2·500 = 3600 kN·m over
// the top slab 2000 wide, h0 = 1450 (x = h0·(1 − √(1 − 2.5·M/(Ra·b·h0²))), As = Ra·b·x/Rg) and the
// hogging −750 + 0.9·500 = −300 kN·m over the web 200 wide.
TEST(SkloOldRun, SecondaryMomentsInTheStrengthCombination) {
    const SkloRun r = run_sklo([](const std::string& name, std::string& text) {
        if (name == ".JX2") text = secondary_forces(500, 0);
    });
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    const std::size_t table = line_of(r.report, "截面  上沿抗弯  下沿抗弯  腹板剪箍");
    ASSERT_LT(table + 2, r.report.size());
    const auto area = [](double M, double b) {
        const double h0 = 1450, x = h0 * (1 - std::sqrt(1 - 2.5 * M / (23.0 * b * h0 * h0)));
        return 23.0 * b * x / 340.0;
    };
    int32_t node = 0;
    float top = 0, bottom = 0;
    ftn::read_text(r.report[table + 2], "(I4,2F10.0)", node, top, bottom);
    EXPECT_EQ(node, 1);
    EXPECT_NEAR(bottom, area(3.6e9, 2000), 1.0);  // 9351
    EXPECT_NEAR(top, area(3.0e8, 200), 1.0);      // 776
}

// Each row designs every face its design moment loads, the secondary moment at 1.2 on the face
// it loads and at 0.9 on the face it relieves. Node 1's left row (no tendon) under two hogging
// rows of −1,000 kN·m and a secondary moment of +1,500: the bottom face 1.2·1,500 − 1,000 =
// 800 kN·m over the top slab 2000 wide (0.9 would give 350), the top none (−1,000 + 0.9·1,500 > 0).
// Rows of −1,400 with +1,200 load both faces: the bottom 1.2·1,200 − 1,400 = 40 kN·m, the top
// 1,400 − 0.9·1,200 = 320 kN·m over the web 200 wide; h0 = 1450 (As = Ra·b·x/Rg).
TEST(SkloOldRun, EveryFaceTheSecondaryMomentLoads) {
    struct Case {
        float row, secondary;
        double bottom, top;  // kN·m
    };
    const auto area = [](double M, double b) {
        if (M <= 0) return 0.0;
        const double h0 = 1450, x = h0 * (1 - std::sqrt(1 - 2.5 * M / (23.0 * b * h0 * h0)));
        return 23.0 * b * x / 340.0;
    };
    for (const Case& c : {Case{-1000, 1500, 800, 0}, Case{-1400, 1200, 40, 320}}) {
        SCOPED_TRACE(c.row);
        const SkloRun r = run_sklo([&](const std::string& name, std::string& text) {
            if (name == ".666") text = combinations(c.row, 600, false, c.row);
            if (name == ".JX2") text = secondary_forces(c.secondary, 0);
        });
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        const std::size_t table = line_of(r.report, "截面  上沿抗弯  下沿抗弯  腹板剪箍");
        ASSERT_LT(table + 2, r.report.size());
        int32_t node = 0;
        float top = 0, bottom = 0;
        ftn::read_text(r.report[table + 2], "(I4,2F10.0)", node, top, bottom);
        EXPECT_EQ(node, 1);
        EXPECT_NEAR(bottom, area(c.bottom * 1e6, 2000), 1.0);
        EXPECT_NEAR(top, area(c.top * 1e6, 200), 1.0);
    }
}

// Node 2 is no anchorage: its one row in every table shows what either side needs. With a
// secondary shear of 300 kN on its right side only (1.2 × 300 added to the rows' 600 kN there),
// the row is that of the right side: the same as where both sides carry it, more than where
// neither does.
TEST(SkloOldRun, OneRowForWhatBothSidesOfANodeNeed) {
    const auto rows_of_node_2 = [](float left, float right) {
        const SkloRun r = run_sklo([&](const std::string& name, std::string& text) {
            if (name == ".JX2") text = secondary_shears(left, right);
        });
        EXPECT_EQ(r.result.status, 0) << r.result.err;
        std::vector<std::string> rows;
        for (const char* table : {"截面  上沿抗弯  下沿抗弯  腹板剪箍", " 截面 腹板剪扭箍  腹板扭纵"}) {
            std::size_t at = line_of(r.report, table);
            for (at += 2; at < r.report.size() && r.report[at].substr(0, 4) != "   2"; ++at) {
            }
            rows.push_back(at < r.report.size() ? r.report[at] : "");
            EXPECT_NE(at + 1 < r.report.size() ? r.report[at + 1].substr(0, 4) : "", "   2");
        }
        return rows;
    };
    const std::vector<std::string> right = rows_of_node_2(0, 300), both = rows_of_node_2(300, 300),
                                    neither = rows_of_node_2(0, 0);
    EXPECT_EQ(right, both);
    EXPECT_NE(right[0], neither[0]);
    EXPECT_GT(std::stof(right[0].substr(24, 10)), std::stof(neither[0].substr(24, 10)));
    EXPECT_NE(right[1], neither[1]);
}

// A tendon tensioned and taken out again before the service stage: the log reminds of it and the
// run goes on without it.
TEST(SkloOldRun, TendonRemovedAgain) {
    const SkloRun r = run_sklo(replace(".0P5", " 0   拆除钢索根数  以下为拆除钢索编号\n********************",
                                   " 1   拆除钢索根数  以下为拆除钢索编号\n 1\n********************"));
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has_line(r.log, " 提醒: 主梁  1 第  1 号索未被安装, 强度验算时将不考虑该索。"));
    EXPECT_TRUE(has_stop_line(r.log));
}

// The same girder as a box: the box note, the box layouts of the three tables and the bottom
// bars laid from 400 to 1600 mm (the web of 200 at 1000 mm from the left cantilever tip and its
// bottom overhangs of 500 beyond its faces).
TEST(SkloOldRun, ReportOfABoxGirder) {
    const SkloRun r = run_sklo([](const std::string& name, std::string& text) {
        if (name == ".0A4") text = "BOX SECTION TYPE\n";
        if (name == ".111") text = i_sections(true);
        if (name == ".666") text = combinations(3000, 600, true);
    });
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has_stop_line(r.log));
    EXPECT_TRUE(has_line(r.report, " 本桥是箱形截面梁桥."));
    const std::size_t table = line_of(r.report, "截面  顶板抗弯    底板抗弯   腹板剪箍  左上剪箍  右上剪箍   左下剪箍  右下剪箍");
    ASSERT_LT(table + 7, r.report.size());
    const std::size_t bars = line_of(r.report, "  截面 上沿抗弯 间距    左起布筋范围      下沿抗弯 间距    左起布筋范围", table);
    ASSERT_LT(bars + 7, r.report.size());
    for (std::size_t i = bars + 2; i < bars + 7; ++i) EXPECT_EQ(r.report[i].substr(r.report[i].size() - 18), "     400.    1600.");
    EXPECT_NE(line_of(r.report, " 截面  腹板剪箍   左上剪箍   右上剪箍   左下剪箍   右下剪箍", bars), r.report.size());
}

// Bending bars must lie in one layer within their placing range, the clear spacing s at least
// 30 mm and the bar diameter: n d + (n - 1) s within the range. The box girder with bottom
// overhangs of 0.3 m beside its web of 0.2 m lays its bottom bars from 600 to 1400 mm; its bottom
// steel at node 2 (the sagging 3000 kN·m over the top slab 2000 wide, the tendon of 1000 mm² at
// 1200 and the bars at 1550 below the top: 23·2000·x = 1280·1000 + 340·As and
// 0.8·(1280·1000·1200 + 340·As·1550 − 23·2000·x²/2) = 3000 kN·m give x = 60.05 mm and
// As = 4,360 mm²) takes 9 bars of 25, which need 465 mm and fit, or 22 bars of 16, which need
// 982 mm and do not: the failure count 999999 with spacing 0 at the strength viewer's columns,
// and after the girder's tables a line that names them.
TEST(SkloOldRun, BendingBarsThatCannotBePlacedInOneLayer) {
    struct Case {
        const char* diameter;  // of the bending bars in .0P9, mm
        std::string bottom;    // the bottom columns of node 2's row in the bar table
        std::string note;      // the line naming node 2's bottom bars, empty for none
    };
    const Case cases[] = {
        {"25", "         9    89.     600.    1400.", ""},
        {"16", "    999999     0.     600.    1400.",
         " 主梁  1 截面    2 下沿抗弯钢筋     22 根直径 16. MM, 在   800. MM 宽的布筋范围内单层排不下 "
         "(钢筋净距不小于 30 MM 及钢筋直径), 不满足布筋要求, 表中根数记为 999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        const SkloRun r = run_sklo([&](const std::string& name, std::string& text) {
            if (name == ".0A4") text = "BOX SECTION TYPE\n";
            if (name == ".111") text = i_sections(true, 0.3f);
            if (name == ".666") text = combinations(3000, 600, true);
            if (name == ".0P9") text.replace(text.find("\n 25\n"), 5, std::string("\n ") + c.diameter + "\n");
        });
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        const std::size_t bars = line_of(r.report, "  截面 上沿抗弯 间距    左起布筋范围      下沿抗弯 间距    左起布筋范围");
        ASSERT_LT(bars + 4, r.report.size());
        const std::string& row = r.report[bars + 4];  // node 1 left and right, then node 2
        ASSERT_EQ(row.substr(0, 5), "    2");
        EXPECT_EQ(row.substr(row.size() - c.bottom.size()), c.bottom);
        const std::size_t note = line_of(r.report, " 主梁  1 截面    2 ");
        if (c.note.empty()) {
            EXPECT_EQ(note, r.report.size());
            continue;
        }
        ASSERT_LT(note, r.report.size());
        EXPECT_EQ(r.report[note], c.note);
        // The notes follow the stirrup table (two header lines, five rows), the girder's last table,
        // those of node 1 (two rows) first.
        const std::size_t stirrups = line_of(r.report, " 截面  腹板剪箍   左上剪箍   右上剪箍   左下剪箍   右下剪箍", bars);
        EXPECT_EQ(line_of(r.report, " 主梁  1 截面"), stirrups + 7);
        EXPECT_EQ(note, stirrups + 9);
    }
}

// Runs that end before the report: the other code edition with its stop line, and input beyond
// the engine's tables without it.
TEST(SkloOldRun, EndsBeforeTheReport) {
    struct Case {
        const char* what;
        Edit edit;
        bool stop_line;
        const char* log;
    };
    const Case cases[] = {
        {"new code edition", replace(".0A7", "\n 0\n", "\n 1\n"), true, " 依据新规范进行强度验算，本程序不运行"},
        {"concrete grade 65", replace(".0AA", " 40  33000000", " 65  33000000"), false, "(R=65)"},
        {"161 computing sections",
         [](const std::string& name, std::string& text) {
             if (name != ".IN1") return;
             text = " NI\n 161\n ((INF(I,J),I=1,NI),J=1,2)\n";
             for (int i = 0; i < 2 * 161; ++i) text += " 2";
             text += "\n";
         },
         false, "NI="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SkloRun r = run_sklo(c.edit);
        EXPECT_EQ(has_stop_line(r.log), c.stop_line);
        EXPECT_TRUE(has_line(r.log, c.log));
        EXPECT_FALSE(r.report_made);
    }
}

}  // namespace
