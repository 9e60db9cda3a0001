// sklo_2 run as the launcher runs it, on the T-beam and the box project of hob's fixtures: hob
// writes the I-sections (.111), and the files of the prestress input, nagi, jx, yelmat and moyx
// are made here in their layouts. The report's head, section headings and tables as the text
// and strength viewers read them, the marker of a section too small for its shear, the
// refusals that end the run without the stop line, and the decline under the old code edition.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engines/shared/testing/engine_run.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace {

namespace fs = std::filesystem;
using process::testing::ProgramFolder;
using Lines = std::vector<std::string>;
using engine::testing::Edit;
using engine::testing::has_stop_line;

// A project of hob's fixtures with one tendon per girder (girder 2's second tendon is never
// tensioned), two stages (the deck stage and one service stage) and the combination rows below.
struct Project {
    std::string fixture, main;
    int32_t M = 0, NG = 0;
    std::vector<int32_t> sections;   // nodes of the computing sections, as hob finds them
    std::vector<int32_t> anchorage;  // flags of the M + 1 nodes
    bool box = false;
    // Rows 1..8 of the block of girder position p, section i: moment (kN·m), shear (kN), and the
    // torque (kN·m) or the two shear flows (kN/m).
    std::function<std::vector<float>(int p, int i, int row)> row;
};

Project tbeam() {
    Project p{"tbeam", "TB", 3, 2, {2, 3}, {0, 0, 1, 0}, false, {}};
    p.row = [](int, int i, int row) -> std::vector<float> {
        if (row == 1) return {1000.0f * static_cast<float>(i), 0, 0};
        if (row == 2) return {-800.0f, 0, 0};
        if (row >= 5) return {0, 300.0f + 50.0f * static_cast<float>(row), 60.0f};
        return {0, 0, 0};
    };
    return p;
}

Project box() {
    Project p{"box", "BX", 2, 2, {2}, {0, 0, 0}, true, {}};
    p.row = [](int pos, int, int row) -> std::vector<float> {
        if (row == 1) return {1500, 0, 0, 0};
        if (row == 2) return {-600, 0, 0, 0};
        // Girder 1 carries a shear that no web of the fixture holds.
        if (row == 5) return {0, pos == 1 ? 1.0e5f : 400.0f, 5, -5};
        return {0, 0, 0, 0};
    };
    return p;
}

std::string record80(const std::string& text) {
    std::string r = text;
    r.resize(80, ' ');
    return r + "\n";
}

// .666: 18 heading records, then 27 records per block of the service stage (stage 2), girder
// position and section; the rows in records 19 to 26 of a block.
std::string combination_file(const Project& p) {
    std::string out;
    for (int r = 1; r <= 18; ++r) out += record80(r == 1 ? "SKLO FIXTURE" : "");
    const int NI = static_cast<int>(p.sections.size());
    for (int pos = 1; pos <= p.NG; ++pos) {
        for (int i = 1; i <= NI; ++i) {
            for (int r = 1; r <= 27; ++r) {
                if (r == 15 || r == 16) {
                    out += record80(ftn::write_text("(9X,F12.4)", 0.0f));
                } else if (r >= 19 && r <= 26) {
                    const std::vector<float> v = p.row(pos, i, r - 18);
                    out += record80(p.box ? ftn::write_text("(I4,I4,2X,4E14.6)", r - 18, 1, v[0], v[1], v[2], v[3])
                                          : ftn::write_text("(I4,I4,2X,3E14.6)", r - 18, 1, v[0], v[1], v[2]));
                } else {
                    out += record80("");
                }
            }
        }
    }
    return out;
}

std::string tendon_file(const Project& p) {
    std::string out = " 钢索数据\n1.0   钢索输入方式   1 --- 样条法   3 --- 导线法\n 2\n";
    for (int g = 1; g <= p.NG; ++g) {
        const int count = g == 2 ? 2 : 1;
        out += " 主梁 " + std::to_string(g) + "\n " + std::to_string(count) + "\n";
        for (int t = 1; t <= count; ++t)
            out += " 钢索 " + std::to_string(t) + "\n 1 " + std::to_string(p.M + 1) +
                   " 1 1\n 1000 1000 30\n 2\n 1 0.2\n " + std::to_string(p.M + 1) + " 0.2\n";
    }
    return out;
}

std::string tendon_report(const Project& p) {
    std::string nodes, sags, angles, tensions;
    for (int n = 1; n <= p.M + 1; ++n) {
        const bool end = n == 1 || n == p.M + 1;
        tensions += " 1500";
        sags += end ? " 0.3" : " 1.2";
        angles += n == 1 ? " 0.1" : n == p.M + 1 ? " -0.1" : " 0.05";
    }
    std::string out = " 钢索报告\n";
    for (int g = 1; g <= p.NG; ++g) {
        const int count = g == 2 ? 2 : 1;
        out += "  主梁号=   " + std::to_string(g) + "\n " + std::to_string(count) + "\n";
        for (int t = 1; t <= count; ++t)
            out += "     @@@@@@@\n " + std::to_string(t) + "\n 1 " + std::to_string(p.M + 1) +
                   "\n 15.0\n 0.2\n 30.0\n 钢索竖座标 \n" + sags + "\n\n 钢索对水平座标轴的倾角 \n" + angles +
                   "\n 钢索在各截面的初始张力 \n" + tensions + "\n";
    }
    // No tension changes in the two stages: every row lists no tendon.
    out += " 分阶段输出每根钢索的:弹性压缩及收缩徐变损失\n";
    for (int s = 1; s <= 2; ++s) {
        out += "\n 阶段 " + std::to_string(s) + "\n";
        for (int g = 1; g <= p.NG; ++g) out += " 0\n 0\n";
    }
    return out;
}

// The stage forces of .GEL: per girder and stage the dead-load and the prestress blocks, a
// prestress moment of -300 kN·m at every element end and an axial force of 950 kN.
std::string stage_forces(const Project& p) {
    const auto values = [](int n, const char* v) {
        std::string out;
        for (int i = 0; i < n; ++i) out += std::string(" ") + v;
        return out + "\n";
    };
    std::string out = " GELT\n 桥名\n 阶段累计内力\n\n";
    for (int g = 1; g <= p.NG; ++g) {
        out += "  主梁   " + std::to_string(g) + "\n\n";
        for (int s = 1; s <= 2; ++s) {
            out += "\n 阶段 " + std::to_string(s) + "\n 累计恒载剪力\n" + values(2 * p.M, "0") + " 扭矩\n" +
                   values(2 * p.M, "0") + " 弯矩\n" + values(2 * p.M, "0") + " 轴力\n" + values(p.M, "0");
            out += " 预应力剪力\n" + values(2 * p.M, "0") + " 扭矩\n" + values(2 * p.M, "0") + " 弯矩\n" +
                   values(2 * p.M, "-300") + " 轴力\n" + values(p.M, "950");
        }
    }
    return out;
}

std::string stage_file(const Project& p) {
    std::string out = "$$$$$$$$  分阶段施工数据  $$$$$$$$\n 2 2 1    --- 计算阶段数\n";
    for (int s = 1; s <= 2; ++s) {
        out += "#########  计算时段   " + std::to_string(s) + "\n " + std::to_string(30 * s) + "\n 0\n 0\n 0\n 0\n";
        for (int g = 1; g <= p.NG; ++g) out += s == 1 ? " 1\n 1\n" : " 0\n";
        for (int g = 1; g <= p.NG; ++g) out += " 0\n";
        out += s == 1 ? "本阶段施加二期恒载\n" : "********************\n";
    }
    return out;
}

// The secondary moments: at a node the element that ends there carries 25 kN·m more than the
// element that begins there.
std::string secondary_forces(const Project& p) {
    std::string out = "@@@@@@@@  计算阶段(使用阶段)   2   60\n";
    for (int g = 1; g <= p.NG; ++g) {
        out += ftn::write_text("(' 主梁',I4,'  预应力作用下各单元的次内力:')", g) + "\n 单元 左端\n      右端\n";
        for (int e = 1; e <= p.M; ++e)
            out += ftn::write_text("(1I3,2X,4E15.6)", e, 10.0f, 0.0f, 50.0f * static_cast<float>(e), 0.0f) + "\n" +
                   ftn::write_text("(5X,4E15.6)", -10.0f, 0.0f, 50.0f * static_cast<float>(e + 1) + 25.0f, 0.0f) + "\n";
    }
    return out;
}

const char* kSteel =
    "&&&&  普通钢筋计算数据  &&&&\n 2   -- 纵向抗弯钢筋的级号\n 25  -- 直径\n 5.0  -- 上缘\n 5.0  -- 下缘\n"
    " 1  -- 箍筋的级号\n 10  -- 箍筋直径\n 3.0  -- 保护层\n 2  -- 抗扭钢筋的级号\n 16  -- 抗扭钢筋直径\n"
    " 1260.0\n 390.0\n 1860.0\n 195000.0\n 0.4\n\n%%%%%%%%%%%%  竖向预应力钢筋数据  %%%%\n 0.0\n 1\n 1  3  0.5\n 0\n";

// Writes the project and runs hob, then puts the files of the chain beside hob's results.
void write_project(ProgramFolder& folder, const Project& p, const Edit& edit = {}) {
    const auto put = [&](const std::string& name, std::string text) {
        if (edit) edit(name, text);
        folder.write_text("project/" + name, text);
    };
    for (const auto& entry : fs::directory_iterator(std::string(SUITE_SOURCE_DIR) + "/engines/hob/testdata/" + p.fixture))
        put(entry.path().filename().string(), files::read_file(entry.path().string()));
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry(p.main, "示例", folder.project())}));
    const auto hob = folder.run(folder.copy_program("hob"));
    ASSERT_EQ(hob.status, 0) << hob.err;

    const std::string at = p.main;
    put(at + ".0A7", "依据规范:\n1\n");
    std::string nodes, zeros;
    for (int32_t n : p.sections) nodes += " " + std::to_string(n), zeros += " 0";
    put(at + ".IN1", " NI\n " + std::to_string(p.sections.size()) + "\n 计算截面\n" + nodes + "\n" + zeros + "\n");
    std::string nag = " ANCHORAGE POINT:\n";
    for (int32_t f : p.anchorage) nag += ftn::write_text("(I5)", f);
    put(at + ".NAG", nag + "\n");
    put(at + ".0P1", " 1\n 0.8\n 16 -1.5\n 0.25 0.0015\n 6\n 0.3\n 1.0\n 0.0002\n 1.0\n 0\n 0\n 0\n 0\n");
    put(at + ".0P2", tendon_file(p));
    put(at + ".0P5", stage_file(p));
    put(at + ".0P9", kSteel);
    put(at + ".ACT", tendon_report(p));
    put(at + ".666", combination_file(p));
    put(at + ".MO1", record80("") + record80(""));
    put(at + ".JX2", secondary_forces(p));
    put(at + ".GEL", stage_forces(p));
}

struct EngineRun {
    process::testing::RunResult result;
    Lines log, report;
};

EngineRun run_sklo_2(ProgramFolder& folder, const Project& p, const Edit& edit = {}) {
    write_project(folder, p, edit);
    EngineRun r;
    r.result = folder.run(folder.copy_program("sklo_2"));
    r.log = folder.read_lines("project/SKLO.DAT");
    r.report = folder.read_lines("project/" + p.main + ".SKL");
    return r;
}

bool begins(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

std::size_t find_line(const Lines& lines, const std::string& start, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (begins(lines[i], start)) return i;
    return lines.size();
}

TEST(Sklo2Run, TBeamReport) {
    ProgramFolder folder;
    const Project p = tbeam();
    const EngineRun r = run_sklo_2(folder, p);
    if (HasFatalFailure()) return;
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");
    EXPECT_NE(find_line(r.log, " 提醒: 主梁  2 第  2 号索未被安装, 强度验算时将不考虑该索。"), r.log.size());
    EXPECT_NE(find_line(r.log, "     对主梁  1 在计算阶段=  2 的强度进行验算"), r.log.size());
    EXPECT_NE(find_line(r.log, " 请打印文件  TB  .SKL"), r.log.size());

    const Lines& s = r.report;
    // The head: banner, materials (with the torsion bars of an open section) and the note.
    ASSERT_GT(s.size(), 44u);
    EXPECT_EQ(s[3], "                     预应力混凝土曲线梁中的普通钢筋数量计算程序");
    EXPECT_EQ(s[15], " 混凝土的标号 C=40   抗压强度设计值 fcd=   18.40 (Mpa)");
    EXPECT_EQ(s[16], "                      抗拉强度设计值 ftd=    1.65 (Mpa)");
    EXPECT_EQ(s[18], " 纵向抗弯钢筋的钢种=HRB335   抗拉强度设计值 fsd=  280.00 (Mpa)");
    EXPECT_EQ(s[19], " 混凝土截面受压区高度与截面高度比 ξ≤  0.40");
    EXPECT_EQ(s[24], " 箍筋的钢种=        R235     抗拉强度设计值 fsd=  195.00 (Mpa)");
    EXPECT_EQ(s[28], " 纵向抗扭钢筋的钢种=HRB335   抗拉强度设计值 fsd=  280.00 (Mpa)");
    EXPECT_EQ(s[38], " 本桥是开口截面梁桥.");
    // The support at node 1 is no computing section: the report says so where it stands.
    EXPECT_EQ(s[44], "          主  梁  号  = 1     支点节点号 =   1  支点截面不是计算截面, 本程序未对其配筋");
    EXPECT_EQ(s[45], "          主  梁  号  = 1     截   面  号  =   2");

    // Per girder: the section headings of the service stage, the three tables.
    for (int g = 1; g <= 2; ++g) {
        SCOPED_TRACE(g);
        const std::string heading = "          主  梁  号  =" + ftn::write_text("(I2)", g);
        const std::size_t first = find_line(s, heading + "     截   面  号  =   2");
        ASSERT_LT(first + 2, s.size());
        EXPECT_EQ(s[first + 1], heading + "     截   面  号  =   3");
        EXPECT_EQ(s[first + 2], heading + "     支点节点号 =   4  支点截面不是计算截面, 本程序未对其配筋");
        const std::size_t area = find_line(s, " 截面  上沿抗弯  下沿抗弯  腹板剪箍  腹板扭箍  腹板扭纵  顶板扭箍  顶板扭纵", first);
        ASSERT_LT(area + 4, s.size());
        // Node 2, then node 3 twice (an anchorage node: left and right, each with the secondary
        // moment of its own side: the larger one on the left relieves the hogging row more).
        EXPECT_TRUE(begins(s[area + 2], "   2")) << s[area + 2];
        EXPECT_TRUE(begins(s[area + 3], "   3")) << s[area + 3];
        EXPECT_TRUE(begins(s[area + 4], "   3")) << s[area + 4];
        EXPECT_LT(std::stof(s[area + 3].substr(4, 10)), std::stof(s[area + 4].substr(4, 10)));
        const std::size_t bars = find_line(s, "  主梁" + ftn::write_text("(I3)", g) + " 上、下沿抗弯钢筋的根数、间距、", area);
        ASSERT_LT(bars + 7, s.size());
        // Seven records from the area table's last row to the bar table's first.
        EXPECT_EQ(s[bars - 2], "");
        EXPECT_EQ(s[bars - 3], " ");
        EXPECT_TRUE(begins(s[bars - 4], "  ")) << s[bars - 4];
        EXPECT_EQ(s[bars + 2], "  截面 上沿抗弯 间距    左起布筋范围      下沿抗弯");
        EXPECT_TRUE(begins(s[bars + 4], "    2")) << s[bars + 4];
        const std::size_t stirrups = find_line(s, "         主梁" + ftn::write_text("(I3)", g) + " 抗剪箍筋、抗扭箍筋间距及抗扭纵筋根数", bars);
        ASSERT_LT(stirrups + 6, s.size());
        EXPECT_EQ(s[stirrups + 2], " 截面 腹板剪扭箍  腹板扭纵   顶板扭箍   顶板扭纵");
        EXPECT_EQ(stirrups - bars, 9u);  // "====", the header, three rows, the next title
    }
}

TEST(Sklo2Run, BoxSectionTooSmallForItsShear) {
    ProgramFolder folder;
    const EngineRun r = run_sklo_2(folder, box());
    if (HasFatalFailure()) return;
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has_stop_line(r.log));
    const Lines& s = r.report;
    EXPECT_EQ(find_line(s, " 本桥是箱形截面梁桥."), 34u);
    EXPECT_EQ(s.at(40), "          主  梁  号  = 1     截   面  号  =   2");
    EXPECT_EQ(s.at(41), "  情况 5   腹板不满足 γ0*V < 0.51*SQRT(FCU_K)*b*h0(N)(新公规第 5.2.9 条)");
    const std::size_t area = find_line(s, "截面  顶板抗弯    底板抗弯   腹板剪箍  左上剪箍  右上剪箍   左下剪箍  右下剪箍");
    ASSERT_LT(area + 2, s.size());
    EXPECT_NE(s[area + 2].find("999999.00"), std::string::npos) << s[area + 2];
    const std::size_t stirrups = find_line(s, " 截面  腹板剪箍   左上剪箍   右上剪箍   左下剪箍   右下剪箍");
    ASSERT_LT(stirrups + 2, s.size());
    EXPECT_TRUE(begins(s[stirrups + 2], "   2       0.")) << s[stirrups + 2];
    // Girder 2 holds its shear.
    const std::size_t second = find_line(s, "          主  梁  号  = 2     截   面  号  =   2");
    ASSERT_LT(second + 1, s.size());
    EXPECT_FALSE(begins(s[second + 1], "  情况"));
}

// Bending bars must lie in one layer within their placing range, the clear spacing s at least
// 30 mm and the bar diameter: n d + (n - 1) s within the range. The box girders under a hogging
// 1500 kN·m need about 6,000 mm² of top steel over the 900 mm of their top range, girder 2's web
// of 200 and its top overhangs of 550 and 150 beyond its faces (their tendon, which the fixture puts
// below the section the engine designs, acts at the bottom face, in the compression zone, and pulls
// with σ'p0 − f'pd): 12 bars of 25 need 630 mm and fit; 29 bars of 16 need 1,304 mm and do not:
// the failure count 999999 with spacing 0 at the
// strength viewer's columns, and after the girder's tables a line that names them. Node 2 is no
// anchorage: its row holds what either side needs, here the right side's, whose hogging row the
// secondary moment at the left end of element 2, 100 kN·m, relieves less than the left side's 125.
TEST(Sklo2Run, BendingBarsThatCannotBePlacedInOneLayer) {
    struct Case {
        const char* diameter;  // of the bending bars in .0P9, mm
        std::string row;       // of girder 2 in the bar table
        std::string note;      // the line naming its top bars, empty for none
    };
    const Case cases[] = {
        {"25", "    2      12    75.    1100.    2000.         0  9999.    1000.    1850.", ""},
        {"16", "    2  999999     0.    1100.    2000.         0  9999.    1000.    1850.",
         " 主梁  2 截面    2 上沿抗弯钢筋     29 根直径 16. MM, 在   900. MM 宽的布筋范围内单层排不下 "
         "(钢筋净距不小于 30 MM 及钢筋直径), 不满足布筋要求, 表中根数记为 999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        ProgramFolder folder;
        Project p = box();
        const auto rows = p.row;
        p.row = [rows](int pos, int i, int row) { return row == 2 ? std::vector<float>{-1500, 0, 0, 0} : rows(pos, i, row); };
        const EngineRun r =
            run_sklo_2(folder, p, engine::testing::replace("BX.0P9", "\n 25  -- 直径", std::string("\n ") + c.diameter + "  -- 直径"));
        if (HasFatalFailure()) return;
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        const Lines& s = r.report;
        const std::size_t bars = find_line(s, "  主梁  2 上、下沿抗弯钢筋的根数、间距、");
        ASSERT_LT(bars + 4, s.size());
        EXPECT_EQ(s[bars + 4], c.row);
        const std::size_t note = find_line(s, " 主梁  2 截面");
        if (c.note.empty()) {
            EXPECT_EQ(note, s.size());
            continue;
        }
        ASSERT_LT(note, s.size());
        EXPECT_EQ(s[note], c.note);
        // Right after the stirrup table (title, rule, two header lines, one row), the girder's last.
        EXPECT_EQ(note, find_line(s, "         主梁  2 抗剪箍筋、抗扭箍筋间距及抗扭纵筋根数", bars) + 5);
    }
}

// A compression zone deeper than ξb·h0 (JTG D62-2004 5.2.2, ξb 0.40 here): the T girders under a
// sagging 20,000 kN·m need a zone far below their flange; the report and the log say so for
// the bottom face and the area table marks its steel as failing.
TEST(Sklo2Run, CompressionZoneDeeperThanTheLimit) {
    ProgramFolder folder;
    Project p = tbeam();
    const auto rows = p.row;
    p.row = [rows](int pos, int i, int row) { return row == 1 ? std::vector<float>{20000, 0, 0} : rows(pos, i, row); };
    const EngineRun r = run_sklo_2(folder, p);
    if (HasFatalFailure()) return;
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    const Lines& s = r.report;
    const std::size_t note = find_line(s, " 情况 1 下缘 受压区高度 x=");
    ASSERT_LT(note, s.size());
    EXPECT_NE(s[note].find("大于 ξb*h0="), std::string::npos) << s[note];
    // The moment the section carries with x = ξb·h0 beside the design moment.
    ASSERT_LT(note + 1, s.size());
    EXPECT_TRUE(s[note + 1].starts_with("         按 x=ξb*h0 的抗弯承载力 Mu=")) << s[note + 1];
    EXPECT_NE(s[note + 1].find(" KN-M,  γ0*Md="), std::string::npos) << s[note + 1];
    EXPECT_NE(find_line(r.log, " 情况 1 下缘 受压区高度 x="), r.log.size());
    const std::size_t area = find_line(s, " 截面  上沿抗弯  下沿抗弯  腹板剪箍");
    ASSERT_LT(area + 2, s.size());
    EXPECT_NE(s[area + 2].find("999999."), std::string::npos) << s[area + 2];
    // The bar table shows the failed face as failed, not as the bars its failure mark would
    // make, and no note of bars that cannot be placed follows.
    const std::size_t bars = find_line(s, "  截面 上沿抗弯 间距    左起布筋范围");
    ASSERT_LT(bars + 2, s.size());
    EXPECT_TRUE(s[bars + 2].ends_with(" 999999")) << s[bars + 2];
    EXPECT_TRUE(std::none_of(s.begin(), s.end(), [](const std::string& l) { return l.find("排不下") != std::string::npos; }));
}

// With the deck stage last no stage is checked: every girder's tables show zeros, the bar
// table the whole width of a range as the spacing of a T-beam row: girder 1's slab of 1500 mm
// from the cantilever's tip, its web of 300 and both overhangs of 600 whole.
TEST(Sklo2Run, NoServiceStage) {
    ProgramFolder folder;
    const EngineRun r = run_sklo_2(folder, tbeam(), engine::testing::replace("TB.0P5", "********************", "本阶段施加二期恒载"));
    if (HasFatalFailure()) return;
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has_stop_line(r.log));
    const Lines& s = r.report;
    EXPECT_EQ(find_line(s, "          主  梁  号  ="), s.size());
    const std::size_t area = find_line(s, " 截面  上沿抗弯  下沿抗弯  腹板剪箍");
    ASSERT_LT(area + 2, s.size());
    EXPECT_EQ(s[area + 2], "   2        0.        0.      0.00      0.00      0.00      0.00      0.00");
    const std::size_t bars = find_line(s, "  截面 上沿抗弯 间距    左起布筋范围");
    ASSERT_LT(bars + 2, s.size());
    EXPECT_EQ(s[bars + 2], "    2       0  1500.       0.    1500.         0");
    const std::size_t stirrups = find_line(s, " 截面 腹板剪扭箍  腹板扭纵");
    ASSERT_LT(stirrups + 2, s.size());
    EXPECT_EQ(s[stirrups + 2], "   2    9999.          0      9999.        0");
}

// Inputs the run cannot go on with: the reason in the log, no stop line, and no report, so the
// launcher offers no viewer of an unfinished .SKL. Under the old code edition the engine
// declines with the stop line, so that the chain goes on.
TEST(Sklo2Run, RefusalsAndDecline) {
    struct Case {
        const char* what;
        Edit edit;
        std::string log_line;
        bool stop_line;
    };
    const Case cases[] = {
        {"grade", engine::testing::replace("TB.0AA", "\n40 3.25E7", "\n85 3.25E7"),
         " 错误! 桥规上查不到标号80以上混凝土数据, 请选用其它标号 (混凝土标号 C85)", false},
        {"sections", engine::testing::replace("TB.IN1", " NI\n 2\n", " NI\n 161\n"),
         " 文件 $PROJECT/TB.IN1 第 2 行: 计算截面数 NI=161 不在 0-160 之间, 程序无法计算", false},
        {"old edition", engine::testing::replace("TB.0A7", "\n1\n", "\n0\n"), " 依据老规范进行强度验算，本程序不运行", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        const EngineRun r = run_sklo_2(folder, tbeam(), c.edit);
        if (HasFatalFailure()) return;
        EXPECT_EQ(has_stop_line(r.log), c.stop_line);
        EXPECT_TRUE(r.report.empty());
        if (!c.log_line.empty()) {
            std::string line = c.log_line;
            if (const std::size_t at = line.find("$PROJECT"); at != std::string::npos)
                line.replace(at, 8, folder.project());
            EXPECT_NE(find_line(r.log, line), r.log.size()) << r.log.size();
        }
        if (c.stop_line) {
            EXPECT_NE(r.result.out.find("依据老规范进行强度验算，本程序不运行"), std::string::npos);
        }
    }
}

}  // namespace
