// nagi run as the launcher runs it, on hob's box fixture (two girder lines, two 10 m elements)
// with hand-written prestress files in the layouts the prestress input writes: the tendon
// report, the stage actions, the notice of a segment not yet installed, the hollow-slab
// carry-over and the refusals that end the run without the stop line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engines/lurko2/box_project_fixture.h"
#include "engines/prestress/prestress.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace fs = std::filesystem;

namespace {

using process::testing::ProgramFolder;

// .0P1: μ 0.25, κ 0.0015, set 6 mm, no relaxation or over-tension; no travellers, no scaffolds.
const char* k0P1 = "Y\n.5 .5\n12.5  -1.0\n.25  .0015\n6.0\n0\n1.0\n.0002\n1.2\n0\n1\n1\n0\n";

// .0A7 as far as nagi reads it: the code edition, here the new one.
const char* k0A7 = "依据规范:\n  1    --- =0 依据老公路规范 JTJ 023_85    =1 依据新公路规范 JTG D62-2004\n";

// .0P9: the section line, twelve records and the steel modulus.
std::string steel() {
    std::string text = "&&&&&&&&&&&&&&&&&&&&&&&&&&&  普通钢筋计算数据  &&&&&&&&&&&&&&&&&&&&&&&&&&&&\n";
    for (int i = 0; i < 12; ++i) text += "0     -- \n";
    return text + "195000.0          -- 预应力钢筋(钢丝)的弹性模量     Ey  (Mpa)\n";
}

// .0P2 in polyline mode: per girder one straight tendon over sections 1 to 3 at depth `depth`,
// jacked at the ends given.
std::string tendons(const std::vector<std::string>& ends) {
    std::string text = "@@@@  全部钢索的位置、形状、张力、截面积\n3       钢索输入方式\n6.0     最小半径(m)\n1     最大钢索数\n";
    for (std::size_t g = 0; g < ends.size(); ++g)
        text += "主梁 " + std::to_string(g + 1) + " ===\n1    钢索数\n1       索号 ---\n1  3  " + ends[g] +
                "\n1000.0  1000.0  10.0\n0    ----导线转点的个数\n1.2  1.2\n";
    return text;
}

// .YYY: the ordinates of the tendon of each represented position.
std::string ordinates(int positions) {
    std::string text;
    for (int p = 1; p <= positions; ++p)
        text += std::string(88, '%') + "\n1    ------ 主梁   " + std::to_string(p) + " 钢索数\nJg  K  M1  M2  ======\n " +
                std::to_string(p) + "  1  1  3\n 1.2  1.2  1.2\n";
    return text;
}

// .0P5: stage 1 installs `elements`, tensions the tendons `tensioned` and removes `removed` (per
// girder the count and the numbers; by default it tensions tendon 1 of both girders and removes
// none); stage 2 removes tendon 1 from girder 2.
std::string stages(const std::string& elements, const std::string& tensioned = " 1\n1\n 1\n1\n",
                   const std::string& removed = " 0\n 0\n") {
    std::istringstream in(elements);
    int count = 0;
    for (std::string e; in >> e;) ++count;
    return "$$$$  分阶段施工数据\n 2    2    1    --- 总计算阶段数\n"
           "#########  计算时段   1   ####\n 30   --- 第几天\n 0   --- 墩台个数\n " +
           std::to_string(count) + "   --- 新增加的梁段数\n梁段号：\n" + elements + "\n龄期：\n" + elements +
           "\n 0   --- 竖向集中力\n 0   --- 水平力\n" + tensioned + removed + "********************\n"
           "#########  计算时段   2   ####\n 60   --- 第几天\n 0   --- 墩台个数\n 0   --- 新增加的梁段数\n"
           " 0   --- 竖向集中力\n 0   --- 水平力\n 0\n 0\n 0\n 1\n1\n********************\n";
}

// Record 1 of .JX0 after a finished stage analysis (records of 80 characters).
std::string finished_mark() {
    std::string mark = " --#--#--#--#--#--#--#";
    return mark + std::string(80 - mark.size(), ' ') + "\n";
}

// A record of 80 characters.
std::string record(const std::string& text) {
    std::string r = text;
    int width = 0;  // code-page-936 bytes: two for a Chinese character
    for (unsigned char ch : text) width += ch < 0x80 ? 1 : (ch >= 0xC0 ? 2 : 0);
    return r + std::string(static_cast<std::size_t>(std::max(0, 80 - width)), ' ') + "\n";
}

// .JX0 of a finished stage analysis of the box fixture (two stages, two girders, two elements):
// per stage the curvature increments `kappa` and the axial strain increments `eps` of every
// element of both girders.
std::string stage_increments(float kappa, float eps) {
    std::string text = finished_mark();
    char values[40];
    std::snprintf(values, sizeof values, "%13.6E%13.6E", 0.0, 0.0);
    const std::string zeros = values;
    for (int s = 1; s <= 2; ++s) {
        text += record("");
        char heading[120];
        std::snprintf(heading, sizeof heading, "########  施工阶段%6d  第%6d 天   ############################", s, 30 * s);
        text += record(heading);
        text += record("本阶段作用力对以前安装梁段造成的曲率增量 (1/M)");
        std::snprintf(values, sizeof values, "%13.6E%13.6E", static_cast<double>(kappa), static_cast<double>(kappa));
        for (int g = 1; g <= 2; ++g) text += record(s == 1 ? zeros : values);
        text += record(" ");
        text += record("本阶段轴向预压力增量对以前安装梁段造成的弹性压缩徐变收缩应变 (压应变为+)");
        std::snprintf(values, sizeof values, "%13.6E%13.6E", static_cast<double>(eps), static_cast<double>(eps));
        for (int g = 1; g <= 2; ++g) text += record(s == 1 ? zeros : values);
    }
    return text;
}

struct NagiRun {
    process::testing::RunResult result;
    std::vector<std::string> log, act, nag;
};

using Edit = std::function<void(ProgramFolder&)>;

// hob on the box fixture, then the prestress files (and the pier moduli that lurko2 reads).
void prepare_project(ProgramFolder& folder, const Edit& edit) {
    for (const auto& entry : fs::directory_iterator(std::string(SUITE_SOURCE_DIR) + "/engines/hob/testdata/box"))
        folder.write_text("project/" + entry.path().filename().string(), files::read_file(entry.path().string()));
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("BX", "示例", folder.project())}));
    const auto hob = folder.run(folder.copy_program("hob"));
    EXPECT_EQ(hob.status, 0) << hob.err;
    folder.write_text("project/BX.0P1", k0P1);
    folder.write_text("project/BX.0P9", steel());
    folder.write_text("project/BX.0P2", tendons({"1  1", "1  0"}));
    folder.write_text("project/BX.YYY", ordinates(2));
    folder.write_text("project/BX.0P5", stages("1  2"));
    folder.write_text("project/BX.ATR", "");
    folder.write_text("project/BX.0A7", k0A7);
    folder.write_text("project/BX.001", "\n##########  墩台身各竖向单元几何数据 ############\n 3  3.0E7  1.2E7     MC\n");
    if (edit) edit(folder);
}

NagiRun run_nagi(ProgramFolder& folder, const Edit& edit = {}) {
    prepare_project(folder, edit);
    NagiRun r;
    r.result = folder.run(folder.copy_program("nagi"));
    r.log = folder.read_lines("project/NAGI.DAT");
    r.act = folder.read_lines("project/BX.ACT");
    r.nag = folder.read_lines("project/BX.NAG");
    return r;
}

bool has(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The five values of node `node` in the action block of girder g of stage s in .NAG.
std::vector<float> actions(const std::vector<std::string>& nag, int s, int g, int node) {
    int stage = 0, girder = 0;
    for (std::size_t i = 0; i < nag.size(); ++i) {
        if (nag[i].rfind("#########  施工", 0) == 0) ++stage;
        if (stage != s || nag[i].rfind("    竖向力     ", 0) != 0) continue;
        if (++girder != g) continue;
        std::istringstream in(nag[i + static_cast<std::size_t>(node)]);
        std::vector<float> v(5);
        for (float& x : v) in >> x;
        return v;
    }
    ADD_FAILURE() << "no action block " << s << " " << g;
    return std::vector<float>(5);
}

// Girder g, whose one tendon stage 2 takes out: the actions of the two stages, node by node,
// come to nothing.
void expect_given_back(const std::vector<std::string>& nag, int g) {
    for (int node = 1; node <= 3; ++node) {
        const std::vector<float> tensioned = actions(nag, 1, g, node), removed = actions(nag, 2, g, node);
        for (std::size_t v = 0; v < 5; ++v)
            EXPECT_NEAR(tensioned[v] + removed[v], 0.0f, 2e-3f + 1e-5f * std::fabs(tensioned[v])) << node << " " << v;
    }
}

TEST(NagiRun, TendonReportAndStageActionsOfTheBoxGirder) {
    ProgramFolder folder;
    NagiRun r = run_nagi(folder);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");
    EXPECT_TRUE(has(r.log, " 程序段 JX.EXE 尚未被运行过"));
    EXPECT_TRUE(has(r.log, " 还不能考虑混凝土弹性压缩和收缩、徐变应力损失"));

    // .ACT: both girders with their tendon; the keys the later engines read.
    EXPECT_EQ(std::count_if(r.act.begin(), r.act.end(), [](const std::string& l) { return l.rfind("  主梁号=   ", 0) == 0; }),
              2);
    EXPECT_TRUE(has(r.act, " Z=    0.0000   10.0000   20.0000"));
    for (const char* key : {"     @@@@@@@", " 钢索竖座标 ", " 钢索在各截面的初始张力 ", " 钢索对水平座标轴的倾角 ",
                            " 分阶段输出每根钢索的:弹"})
        EXPECT_TRUE(std::any_of(r.act.begin(), r.act.end(), [&](const std::string& l) { return l.rfind(key, 0) == 0; }))
            << key;
    // Girder 2 is jacked at one end only: the two-line elongation form.
    EXPECT_TRUE(has(r.act, "(节点号小的一端首先张拉)"));

    // .NAG: two stage headings, the notice lines in place of the strain blocks, the actions.
    EXPECT_EQ(std::count_if(r.nag.begin(), r.nag.end(),
                            [](const std::string& l) { return l.rfind("#########  施工阶段     ", 0) == 0; }),
              2);
    EXPECT_TRUE(has(r.nag, " 未找到文件 *.JX0"));
    // An empty tendon list still takes its record.
    const auto none = std::find(r.nag.begin(), r.nag.end(), " 主梁号=     1  该主梁拆除钢索数=     0");
    ASSERT_NE(none, r.nag.end());
    EXPECT_EQ(none[1], "");
    EXPECT_EQ(none[2], " 未找到文件 *.JX0");
    // A straight tendon at constant depth: the anchorage takes the tension as a longitudinal
    // force with its moment about the centroid; the interior node only the friction step.
    const std::vector<float> anchor = actions(r.nag, 1, 2, 1), middle = actions(r.nag, 1, 2, 2),
                             far = actions(r.nag, 1, 2, 3);
    EXPECT_GT(anchor[3], 900.0f);
    EXPECT_LT(anchor[3], 1000.0f);
    EXPECT_NEAR(anchor[0] + middle[0] + far[0], 0.0f, 1e-2f);  // the vertical forces balance
    EXPECT_NEAR(anchor[3] + middle[3] + far[3], 0.0f, 1e-2f);  // and so do the longitudinal ones
    // The two lines of the box are one member: the tendon of each, tensioned in turn in stage 1,
    // shortens the other's, which pulls back at the anchorage.
    const auto batch = std::find(r.act.begin(), r.act.end(), "   1 ----主梁  2 中本阶段分批张拉的钢索根数, 下为其索号");
    ASSERT_NE(batch, r.act.end());
    std::istringstream printed(batch[3]);
    float loss = 0;
    printed >> loss;
    EXPECT_LT(loss, -0.1f);
    // Stage 2 removes the tendon of girder 2: it releases what it holds, its tension less the
    // shortening by girder 1's tendon, so that the girder is left with nothing of it.
    expect_given_back(r.nag, 2);
    const auto anchorage = std::find(r.nag.begin(), r.nag.end(), " ANCHORAGE POINT:");
    ASSERT_NE(anchorage, r.nag.end());
    EXPECT_EQ(anchorage[1], "    1    0    3");
    EXPECT_EQ(anchorage[2], " CALCULATION WAS CORRECTLY ENDED");

}

TEST(NagiRun, TendonJackedFromOneEndInPlaceOfTwoIsSaidInTheReport) {
    // The right jack of girder 1 pulls half as hard: its profile never overtakes the left one's.
    ProgramFolder folder;
    NagiRun r = run_nagi(folder, [](ProgramFolder& f) {
        std::string text = tendons({"1  1", "1  0"});
        text.replace(text.find("1000.0  1000.0"), 14, "1000.0  500.0");
        f.write_text("project/BX.0P2", text);
    });
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    const std::string note = "  主梁  1 钢索  1 长度太短, 不须两端张拉, 请修改原始数据文件 *.PRE。";
    EXPECT_TRUE(has(r.log, note));
    // In the tendon's block of .ACT, after its elongations and before its inclinations.
    const auto at = std::find(r.act.begin(), r.act.end(), note);
    ASSERT_NE(at, r.act.end());
    EXPECT_EQ(at[1], "  程序暂时按节点号小的一端张拉计算钢索作用力和拉伸长度、超张拉后放松长度。");
    EXPECT_NE(std::find(r.act.begin(), at, " 超张拉后放松量:"), at);
    EXPECT_NE(std::find(at, r.act.end(), " 钢索对水平座标轴的倾角 (弧度)"), r.act.end());
    EXPECT_EQ(std::count(r.act.begin(), r.act.end(), note), 1);
    // The readers of the report still find both girders' tensions and the stage part.
    ftn::open(31, folder.project() + "/BX.ACT", ftn::Status::Old);
    for (int32_t row = 1; row <= 2; ++row) {
        ftn::rewind(31);
        const std::vector<prestress::InitialTension> t = prestress::read_initial_tensions(31, row, {{1, 3}});
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].values.size(), 3u);
        EXPECT_GT(t[0].values[2], 800.0f);
    }
    ftn::close(31);
}

TEST(NagiRun, SegmentNotInstalledIsReportedAndTheRunGoesOn) {
    ProgramFolder folder;
    NagiRun r = run_nagi(folder, [](ProgramFolder& f) { f.write_text("project/BX.0P5", stages("1")); });
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has(r.log, " 错误 !!! 第  1 计算阶段新增的第  1 号钢索范围内, 梁段  2 尚未安装!"));
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");
}

// Runs that cannot go on: the reason in the log, no stop line. A value refused names its file
// and record ("%": the project's folder).
TEST(NagiRun, RefusalsEndWithoutTheStopLine) {
    struct Case {
        const char* name;
        Edit edit;
        std::string message;
    };
    // The records of .0AA after hob: the radii RR0 of the nodes, in CR LF records.
    const auto radii = [](const std::string& values) {
        return [values](ProgramFolder& f) {
            std::string general = f.read("project/BX.0AA");
            const std::string straight = "999970 999970 999970";
            general.replace(general.find(straight), straight.size(), values);
            f.write("project/BX.0AA", general);
        };
    };
    // .0P2 with two turning points (number, station, ordinate, radius) on girder 1's tendon.
    const auto turns = [](const std::string& points) {
        return [points](ProgramFolder& f) {
            std::string text = tendons({"1  1", "1  0"});
            const std::string none = "0    ----导线转点的个数\n";
            text.replace(text.find(none), none.size(), "2    ----导线转点的个数\n" + points);
            f.write_text("project/BX.0P2", text);
        };
    };
    const std::vector<Case> cases = {
        {"no jacked end", [](ProgramFolder& f) { f.write_text("project/BX.0P2", tendons({"1  1", "0  0"})); },
         "BX.0P2 第 15-18 行: 主梁2 钢束1 两端的张拉代码=0,0 均无张拉 (应有一端不小于 1), 程序无法计算"},
        {"anchorage set out of reach", [](ProgramFolder& f) {
             std::string text = k0P1;
             text.replace(text.find("\n6.0\n"), 5, "\n10000\n");
             f.write_text("project/BX.0P1", text);
         },
         "BX.0P1 第 5 行: 锚具变形回缩量=10000 MM 在超张拉系数 1 至 2 之间达不到, "
         "无法计算主梁1 钢束1 (文件 %/BX.0P2 第 8-11 行) 的锚固损失, 程序无法计算"},
        // Girder 1's tendon turning twice: bends of 100 m overlapping, or turning points out of order.
        {"bends overlapping", turns("1  5.0  1.5  100\n2  6.0  1.0  100\n"),
         "BX.0P2 第 8-13 行: 主梁1 钢索1 的转点横座标=0,5,6,20 及半径 100,100 使相邻转点的弯曲段互相重叠 "
         "(切线长度之和大于其间导线的长度), 钢索无法布置, 程序无法计算"},
        {"turning points out of order", turns("1  15.0  1.5  1\n2  5.0  1.0  1\n"),
         "BX.0P2 第 8-13 行: 主梁1 钢索1 的控制点横座标=0,15,5,20 不是由小到大排列, 无法确定钢索曲线, 程序无法计算"},
        // A reverse curve of two straight radii: the tendon's plan turn divides by their sum.
        {"radii summing to zero", radii("999970 -999970 999970"),
         "BX.0AA 第 40 行: RR0(1),RR0(2)=1e+15,-1e+15 之和为零: 主梁1 钢束1 (文件 %/BX.0P2 第 8-11 行) 在截面1--2 "
         "的设计中心线半径为零, 请检查平面线型, 程序无法计算"},
        // Girder 2 lies 1.75 m off the centre line (the centroid 1 m, its web 0.75 m further).
        {"girder line on the centre of its curve", radii("1.75 1.75 1.75"),
         "BX.0AA 第 40 行: RR0(1)=1.75 使主梁2 (偏离中线 1.75 M) 位于平面曲线圆心, 其平面半径为零, 请检查平面线型, 程序无法计算"},
        {"ordinates of another girder", [](ProgramFolder& f) {
             std::string text = ordinates(2);
             text.replace(text.rfind(" 2  1  1  3"), 11, " 3  1  1  3");
             f.write_text("project/BX.YYY", text);
         },
         " 主梁    2 钢索    1 节点坐标读入错误"},
        {"stage analysis files of a finished run", [](ProgramFolder& f) {
             f.write_text("project/BX.JX0", finished_mark());
             f.write_text("project/BX.JX6", "   2   2   2\n");
         },
         " BX.JX0 中找不到施工阶段 1, 请重新运行 JX, 或删除 BX.JX0 和 BX.JX6 后重新运行 NAGI"},
        {"steel modulus zero", [](ProgramFolder& f) {
             std::string text = steel();
             text.replace(text.find("195000.0"), 8, "0.0");
             f.write_text("project/BX.0P9", text);
         },
         "BX.0P9 第 14 行: 预应力钢筋(钢丝)的弹性模量 Ey=0 应大于 0, 程序无法计算"},
        {"four hollow slabs of fifteen holes", [](ProgramFolder& f) {
             std::string general = f.read("project/BX.0AA");  // NTS 1, NG 2, as written: in CR LF records
             const std::string girders = "\r\n1\r\n2\r\n\r\n";
             general.replace(general.find(girders), girders.size(), "\r\n1\r\n4\r\n\r\n");
             f.write("project/BX.0AA", general);
             std::string slabs = "HOLLOW_P SECTION TYPE\n          -- ng  nhol hol_mid(1)\n 4  15  0.0\n G_NUMBER(i)\n";
             for (int g = 1; g <= 48; ++g) slabs += " " + std::to_string(g);
             f.write_text("project/BX.0A4", slabs + "\n");
         },
         "BX.0A4 第 3 行: NG=64 超过程序的限值 48, 程序无法计算"},
    };
    for (const Case& c : cases) {
        ProgramFolder folder;
        NagiRun r = run_nagi(folder, c.edit);
        std::string message = c.message;
        for (std::size_t at; (at = message.find('%')) != std::string::npos;)
            message.replace(at, 1, folder.project());
        EXPECT_NE(r.result.status, 0) << c.name;
        ASSERT_FALSE(r.log.empty()) << c.name << r.result.err;
        EXPECT_TRUE(r.log.back().ends_with(message)) << c.name << "\n" << r.log.back();
        EXPECT_FALSE(has(r.log, "Stop - Program terminated")) << c.name;
    }
}

TEST(NagiRun, CountsOfAnotherStageAnalysisLeaveTheLossesOut) {
    ProgramFolder folder;
    NagiRun r = run_nagi(folder, [](ProgramFolder& f) {
        f.write_text("project/BX.JX0", finished_mark());
        f.write_text("project/BX.JX6", "   4   2   3\n");
    });
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has(r.log, "      *.PRE 文件中纵向单元数   4 与 000 文件中纵向单元数   2 不相等。"));
    EXPECT_TRUE(has(r.log, "      *.PRE 文件中施工阶段数   2 与 *.JX6 文件中施工阶段数   3 不相等。"));
    EXPECT_TRUE(has(r.log, "    必须先删除 BX  .JX0 和 BX  .JX6"));
    EXPECT_FALSE(has(r.log, "纵向主梁数"));
    EXPECT_TRUE(has(r.log, " 程序段 JX.EXE 尚未被运行过"));
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");
}

// The report gives a tendon's inclination as the angle it makes: a straight tendon falling from
// 1.0 m to 2.0 m over the 20 m of girder 1 makes atan(0.05) = 0.0499584 rad at every section.
TEST(NagiRun, TheReportGivesTheInclinationAsAnAngle) {
    ProgramFolder folder;
    NagiRun r = run_nagi(folder, [](ProgramFolder& f) {
        std::string text = tendons({"1  1", "1  0"});
        const std::string level = "1.2  1.2\n";
        text.replace(text.find(level), level.size(), "1.0  2.0\n");
        f.write_text("project/BX.0P2", text);
        std::string yyy = ordinates(2);
        const std::string depths = " 1.2  1.2  1.2\n";
        yyy.replace(yyy.find(depths), depths.size(), " 1.0  1.5  2.0\n");
        f.write_text("project/BX.YYY", yyy);
    });
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    const auto heading = std::find(r.act.begin(), r.act.end(), " 钢索对水平座标轴的倾角 (弧度)");
    ASSERT_NE(heading, r.act.end());
    EXPECT_EQ(heading[1], "    .499584E-01    .499584E-01    .499584E-01");
}

// After a finished stage analysis the tendon tensioned in stage 1 loses, in stage 2, the
// elastic shortening of 1000 kN on 5 m² of E = 34.5 GPa: 0.1 Ey Ap ε = 1.1304 kN.
TEST(NagiRun, StageLossesFromTheIncrementsOfTheStageAnalysis) {
    ProgramFolder folder;
    NagiRun r = run_nagi(folder, [](ProgramFolder& f) {
        f.write_text("project/BX.JX0", stage_increments(0, 1000 / (3.45e7f * 5)));
        f.write_text("project/BX.JX6", "     2     2     2 -------纵向单元数 主梁数 计算阶段数\n");
    });
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has(r.log, " 程序段 JX.EXE 已被运行过"));
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");
    EXPECT_FALSE(has(r.nag, "未找到文件 *.JX0"));
    EXPECT_EQ(std::count(r.nag.begin(), r.nag.end(), "    .579710E-05    .579710E-05"), 2);  // stage 2, both girders
    EXPECT_EQ(std::count(r.act.begin(), r.act.end(), "        -1.1304        -1.1304"), 2);
    // Stage 1 has no active tendon yet; in stage 2 each girder has its tendon of stage 1.
    EXPECT_TRUE(has(r.act, "   0 ----主梁  1 中老钢索根数"));
    EXPECT_TRUE(has(r.act, "   1 ----主梁  2 中老钢索根数"));
    // The loss pulls back at the anchorages of girder 1; girder 2 gives its tendon up in stage 2
    // with the loss of the stage.
    const std::vector<float> anchor = actions(r.nag, 2, 1, 1);
    EXPECT_NEAR(anchor[3], -1.1304f, 1e-3f);
    expect_given_back(r.nag, 2);
}

// Two tendons of girder 1 and one of girder 2 tensioned one after another in stage 1, without
// friction, anchorage set or relaxation: the two lines (alike) of the box are one member, so each
// tendon keeps 1000 kN but for the shortening of the concrete by the others, which pulls back at
// the anchorages, the same in both lines. When the stage takes the second tendon of girder 1 out
// again, two tendons shorten each other: with m tendons of 1000 kN at one depth σpc grows as m
// and the loss as (m - 1)/(2m)·m, so the three lose twice what the two do. The rule of the
// project's code edition heads both reports.
TEST(NagiRun, TendonsTensionedInTurnLoseToOneAnother) {
    const struct {
        const char* name;
        std::string removed;  // in stage 1, per girder
        int32_t staying;      // tendons of girder 1 that stay
    } cases[] = {{"both stay", " 0\n 0\n", 2}, {"the second taken out again", " 1\n2\n 0\n", 1}};
    std::vector<float> losses;
    for (const auto& k : cases) {
        ProgramFolder folder;
        NagiRun r = run_nagi(folder, [&](ProgramFolder& f) {
            f.write_text("project/BX.0P1", "Y\n.5 .5\n12.5  -1.0\n0  0\n0\n0\n1.0\n.0002\n1.2\n0\n1\n1\n0\n");
            const std::string tendon = "  索号 ---\n1  3  1  1\n1000.0  1000.0  10.0\n0    ----导线转点的个数\n1.2  1.2\n";
            f.write_text("project/BX.0P2", "@@@@  全部钢索的位置、形状、张力、截面积\n3       钢索输入方式\n6.0     最小半径(m)\n"
                                            "2     最大钢索数\n主梁 1 ===\n2    钢索数\n1" +
                                                tendon + "2" + tendon + "主梁 2 ===\n1    钢索数\n1" + tendon);
            const std::string separator = std::string(88, '%') + "\n", head = "Jg  K  M1  M2  ======\n";
            f.write_text("project/BX.YYY", separator + "2    ------ 主梁   1 钢索数\n" + head + " 1  1  1  3\n 1.2  1.2  1.2\n" +
                                               head + " 1  2  1  3\n 1.2  1.2  1.2\n" + separator +
                                               "1    ------ 主梁   2 钢索数\n" + head + " 2  1  1  3\n 1.2  1.2  1.2\n");
            f.write_text("project/BX.0P5", stages("1  2", " 2\n1 2\n 1\n1\n", k.removed));
        });
        ASSERT_EQ(r.result.status, 0) << k.name << r.result.err;
        EXPECT_EQ(r.log.back(), " Stop - Program terminated") << k.name;
        for (const auto* report : {&r.act, &r.nag})
            EXPECT_TRUE(has(*report, "    按 JTG D62-2004 第 6.2.5 条: σl4 = (m-1)/(2m)·αEp·σpc, αEp = Ep/Ec")) << k.name;

        // Stage 1 of girder 1: its tendons with one loss per element; girder 2: its tendon, no loss.
        const auto block = std::find(r.act.begin(), r.act.end(),
                                     "   " + std::to_string(k.staying) + " ----主梁  1 中本阶段分批张拉的钢索根数, 下为其索号");
        ASSERT_NE(block, r.act.end()) << k.name;
        EXPECT_EQ(block[1], k.staying == 2 ? "   1   2" : "   1") << k.name;
        EXPECT_EQ(block[2], "   1   3 ----本阶段钢索  1 的起点、终点, 下为分批张拉混凝土弹性压缩损失 (KN):") << k.name;
        if (k.staying == 2) {
            EXPECT_EQ(block[4], "   1   3 ----本阶段钢索  2 的起点、终点, 下为分批张拉混凝土弹性压缩损失 (KN):");
            EXPECT_EQ(block[3], block[5]);
        }
        std::istringstream printed(block[3]);
        float loss[2] = {};
        printed >> loss[0] >> loss[1];
        EXPECT_LT(loss[0], -0.1f) << k.name;
        losses.push_back(loss[0]);
        const auto other_block = block + 2 * k.staying + 2;
        EXPECT_EQ(other_block[0], "   1 ----主梁  2 中本阶段分批张拉的钢索根数, 下为其索号") << k.name;
        EXPECT_EQ(other_block[3], block[3]) << k.name;

        const std::vector<float> other = actions(r.nag, 1, 2, 1), pair = actions(r.nag, 1, 1, 1),
                                 far = actions(r.nag, 1, 1, 3);
        const auto n = static_cast<float>(k.staying);
        EXPECT_NEAR(other[3], 1000.0f + loss[0], 0.5f) << k.name;
        EXPECT_NEAR(pair[3], n * other[3], 2e-3f) << k.name;
        EXPECT_NEAR(far[3], -n * other[3], 2e-3f) << k.name;
        EXPECT_NEAR(pair[2], n * other[2], 2e-3f) << k.name;  // the same eccentricity
    }
    ASSERT_EQ(losses.size(), 2u);
    EXPECT_NEAR(losses[0], 2 * losses[1], 2e-3f);
}

// A .JX0 that lacks what nagi reads: the log names it, the run ends without the stop line.
TEST(NagiRun, StageIncrementsThatAreMissing) {
    const std::string full = stage_increments(0, 1.0e-5f);
    auto cut = [&](const std::string& from) { return full.substr(0, full.rfind(from)); };
    const struct {
        std::string jx0, message;
    } cases[] = {
        {cut("########  施工阶段     2"), " BX.JX0 中找不到施工阶段 2"},
        {cut("本阶段轴向预压力增量"), " BX.JX0 中施工阶段 2 缺少 \"本阶段轴向预压力增量对以前安装梁段造成的弹性压缩\""},
        {cut(" 0.000000E+00 0.000000E+00"), " BX.JX0 中施工阶段 2 \"本阶段作用力对以前安装梁段造成的曲率增量 (1/M)\" 缺少主梁 2 的 2 个单元的数值"},
    };
    for (const auto& k : cases) {
        ProgramFolder folder;
        NagiRun r = run_nagi(folder, [&](ProgramFolder& f) {
            f.write_text("project/BX.JX0", k.jx0);
            f.write_text("project/BX.JX6", "     2     2     2 -------纵向单元数 主梁数 计算阶段数\n");
        });
        EXPECT_NE(r.result.status, 0) << k.message;
        EXPECT_TRUE(has(r.log, k.message + ", 请重新运行 JX, 或删除 BX.JX0 和 BX.JX6 后重新运行 NAGI")) << k.message << "\n"
                                                                                              << (r.log.empty() ? r.result.err : r.log.back());
        EXPECT_FALSE(has(r.log, "Stop - Program terminated")) << k.message;
    }
}

// A stage analysis that ended before its results (an empty .JX0, with or without .JX6) has not
// run: the losses are left out as on a first pass, and the run ends normally.
TEST(NagiRun, AStageAnalysisThatEndedEarlyCountsAsNotRun) {
    for (const bool with_jx6 : {false, true}) {
        ProgramFolder folder;
        NagiRun r = run_nagi(folder, [&](ProgramFolder& f) {
            f.write_text("project/BX.JX0", "");
            if (with_jx6) f.write_text("project/BX.JX6", "     2     2     2 -------纵向单元数 主梁数 计算阶段数\n");
        });
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        EXPECT_TRUE(has(r.log, " 程序段 JX.EXE 尚未被运行过")) << with_jx6;
        EXPECT_EQ(r.log.back(), " Stop - Program terminated");
    }
}

// The first pressure-line chain from the launcher's main window: lurko2 and nagi end with their
// stop lines (the launcher deletes the logs of successful steps) and the chain stops at the
// stage analysis, which is not in the program folder.
TEST(NagiRun, FirstPressureLineChainRunsUpToTheStageAnalysis) {
    ProgramFolder folder;
    // The box girder's prestress input as the prestress input writes it, with the tendon
    // coordinate table that lurko2's tendon examination needs.
    lurko2::testing::write_prestressed_box_project(folder);
    folder.write_text("project/BX.0A7", k0A7);
    const auto hob = folder.run(folder.copy_program("hob"));
    ASSERT_EQ(hob.status, 0) << hob.err;
    const std::string launcher = folder.copy_program("VYM_6.2");
    for (const char* engine : {"lurko2", "nagi"}) folder.copy_program(engine);
    const auto run = folder.run(launcher, {.script = "click form1.Command5\nclick form1.Command1(0)\n"
                                                     "click Form2.form2_m43\nwait msgbox\nclose Form2\n"});
    // jx is not in the program folder: the chain stops at once, saying so.
    EXPECT_NE(run.out.find("MSGBOX VYM_6.2 | 程序 " + folder / "jx" + " 无法启动！\\n程序文件不存在 | 确定"), std::string::npos)
        << run.out << run.err << folder.read("project/LUR2.DAT");
    EXPECT_FALSE(folder.read("project/BX.NAG").empty());
    EXPECT_FALSE(folder.read("project/BX.ACT").empty());
    EXPECT_TRUE(folder.read("project/NAGI.DAT").empty());  // a successful run's log is deleted
}

}  // namespace
