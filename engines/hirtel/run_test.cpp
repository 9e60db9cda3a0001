// hirtel run as the launcher runs it, on a small project made here in the layouts that the
// structure and prestress input, hob, tuz, wul, gelt and yelmat leave: two spans of 20 m (eight
// elements of 5 m, supports at nodes 1, 5 and 9), two box girders of a 1 m by 2 m rectangle,
// deck in stage 2 of four, partially prestressed (class A) with an allowable tension of 1 MPa. .HIR is checked against values worked out by hand, the drawings as
// the launcher's drawing viewer reads them, and the stage range and the limits in variants.
// Tendons are anchored at the nodes 1, 3, 5, 7 and 9.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engines/hirtel/hirtel.h"
#include "engines/shared/stage_data.h"
#include "engines/shared/testing/engine_run.h"
#include "project/drawing_script.h"
#include "project/project_list.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using engine::testing::Edit;
using engine::testing::replace;
using process::testing::ProgramFolder;

constexpr int kM = 8, kNG = 2, kNI = 5;
// The computing sections: nodes, and per section the combination numbers and the extreme moments
// of the first girder in the first service stage (the second girder has half, stage 4 three times
// the moments); Fmin is 30 kN everywhere, the dead-load axial force of 50 kN less 20 kN that a
// temperature change takes off.
constexpr int kSectionNode[kNI] = {2, 4, 5, 6, 8};
constexpr int kKMAX[kNI] = {1, 3, 2, 3, 1}, kKMIN[kNI] = {2, 2, 1, 2, 2};
constexpr float kMMAX[kNI] = {1000, 600, -800, 600, 1000}, kMMIN[kNI] = {-200, -400, -1200, -400, -200};

std::string repeat(const std::string& value, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? " " : "") + value;
    return out;
}

std::string general_data() {
    std::ostringstream out;
    out << "示例桥\n";
    for (int n : {kM, 3, 2, 3, 2, 1, kNG}) out << n << "\n";
    out << "\n1\n1.0\n1\n2\n3.0\n0\n1.0\n\n60\n-15\n20\n-20\n.00001\n0.8\n10\n0.95\n\n";
    out << "isup:\n1 5 9\n\nisup_2:\n1 5 9\n\nisup_1:\n1 2 3\n\nKTS:\n" << repeat("1", kM + 1) << "\n\nRR0:\n"
        << repeat("999970", kM + 1) << "\n\nLL:\n" << repeat("5", kM) << "\n\nSpan:\n20 20\n\nSpan_2:\n20 20\n\n";
    return out.str();
}

// Girder 1: a tendon over the whole girder and one over nodes 3 to 7; girder 2: one tendon over
// nodes 1 to 3, so that its elements 3 to 8 carry none.
const char* const kTendons =
    " 钢索数据\n 1.0    钢索输入方式   1 --- 样条法   3 --- 导线法\n 2\n"
    " 主梁 1\n 2\n 钢索 1\n 1 9 1 1\n 1000 1000 20\n 2\n 1 0.5\n 9 0.5\n 钢索 2\n 3 7 1 1\n 800 800 10\n 2\n 3 1.5\n 7 1.5\n"
    " 主梁 2\n 1\n 钢索 1\n 1 3 1 0\n 900 0 20\n 2\n 1 1.0\n 3 1.0\n";

// Four stages with the traveller and the scaffold parts: stage 1 casts the girder, carries a
// traveller load and five horizontal loads and tensions the tendons; stage 2 removes tendon 2 of
// girder 1 and lays the deck; stages 3 and 4 are service stages.
std::string stage_file(int deck) {
    const auto closing = [deck](int s) { return s == deck ? "本阶段施加二期恒载\n" : "********************\n"; };
    const auto head = [](int s, int day) {
        return "#########  计算时段   " + std::to_string(s) + "   ######\n " + std::to_string(day) +
               "          --- 从上部结构开始施工到本阶段末，是第几天\n 0           --- 墩台个数\n";
    };
    std::string out = "$$$$$$$$  分阶段施工数据  $$$$$$$$\n 4 4 " + std::to_string(deck) + "    --- 计算阶段数\n";
    out += head(1, 30) + " 8 --- 新增单元数\n 新增单元编号\n1 2 3 4 5 6 7 8\n 龄期\n7 7 7 7 7 7 7 7\n" +
           " 0 --- 竖向集中力个数\n 1 --- 挂篮\n12.5 2.0 -50.0\n 5 --- 水平纵向力个数\n 截面 主梁 距离 X Z\n" +
           "1 1 0 10 0\n2 1 0 10 0\n3 1 0 10 0\n4 1 0 10 0\n5 1 0 10 0\n" +
           " 2 新增钢索根数  以下为新增钢索编号\n1 2\n 1 新增钢索根数  以下为新增钢索编号\n1\n 0 拆除钢索根数\n 0 拆除钢索根数\n" +
           " 支架\n 2\n1 9\n" + closing(1);
    out += head(2, 60) + " 0 --- 新增单元数\n 1 --- 竖向集中力个数\n 截面 主梁 力\n3 1 -20\n 0 --- 挂篮\n 0 --- 水平纵向力个数\n" +
           " 0 新增钢索根数\n 0 新增钢索根数\n 1 拆除钢索根数  以下为拆除钢索编号\n2\n 0 拆除钢索根数\n 支架\n 0\n" + closing(2);
    for (int s : {3, 4})
        out += head(s, s == 3 ? 90 : 1000) + " 0\n 0\n 0\n 0\n 0\n 0\n 0\n 0\n 支架\n 0\n" + closing(s);
    return out;
}

std::string five_per_record(const std::vector<float>& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); i += 5) {
        for (std::size_t j = i; j < std::min(v.size(), i + 5); ++j) out += ftn::write_text("(E15.6)", v[j]);
        out += "\n";
    }
    return out;
}

// The prestress moment at every element end and the prestress axial force per element of girder
// g at the end of stage s; the dead-load axial force is 50 kN in every element.
float prestress_moment(int g, int s) { return g == 1 ? (s == 4 ? -220.0f : -330.0f) : -110.0f; }
float prestress_axial(int g, int e) { return g == 2 && e == 1 ? -50.0f : 1000.0f; }

std::string stage_forces() {
    std::string out = "          @@@@@@@@@@\n                    本 文 件 名 : HT  .GEL\n          @@@@@@@@@@\n\n";
    const std::vector<float> zeros(2 * kM, 0.0f), dead_axial(kM, 50.0f);
    for (int g = 1; g <= kNG; ++g) {
        out += " \n########  主梁   " + std::to_string(g) + "  #############################\n";
        std::vector<float> axial;
        for (int e = 1; e <= kM; ++e) axial.push_back(prestress_axial(g, e));
        for (int s = 1; s <= 4; ++s) {
            out += " \n第" + ftn::write_text("(I3)", s) + " 计算时段末(从开工之日起第    90 天)的累计恒载内力和累计预应力内力:\n";
            const std::vector<float> moment(2 * kM, prestress_moment(g, s));
            for (const std::vector<float>* block : std::initializer_list<const std::vector<float>*>{&zeros, &zeros, &zeros, &dead_axial, &zeros, &zeros, &moment, &axial})
                out += " 主梁 每单元累计内力\n" + five_per_record(*block);
        }
    }
    return out;
}

// Section properties at every node: the rectangle's centroid 1 m and kern points 0.6667 and
// 1.3333 m below the top, its inertia 2/3 m4; webs from depth 0 to 2.
std::string principal_axes() {
    std::string out;
    for (int n = 1; n <= kM + 1; ++n)
        out += " (UUG7(I),I=1,NG)\n -1.0 1.0\n THETA--主座标轴U相对于初座标轴X的转角(顺时针为正)\n 0.0\n"
               " (YCI(I),I=1,NG)\n 1.0 1.0\n (ALPHA(I),I=1,NG)\n 0 0\n (HVI(I),I=1,NG)\n 1.8 1.8\n"
               " (VCI(I),I=1,NG)\n 1 1\n ((T1T2(I,J),J=1,2),I=1,NG)\n .2 .2 .2 .2\n USC(IKTS),VSC(IKTS)\n 0 0\n"
               " KT---从顶面向下量起, 上核心的位置\n .6667 .6667\n KB---从顶面向下量起, 下核心的位置\n 1.3333 1.3333\n";
    return out;
}

std::string properties() {
    std::string out;
    for (int n = 1; n <= kM + 1; ++n)
        out += " PH,EPH,SIUU FOR EACH SECTION\n 1 2 3 4\n (GIU(J),GID(J),GAA(J),GIV(J),J=1,NG) OF ALL SECT.\n"
               " .6666667 .5 2 .3 .6666667 .5 2 .3\n";
    return out;
}

// The combination file of yelmat: 18 heading records, then one block of 27 records per service
// stage, listed girder and computing section; Fmin in record 16, the rows of the largest and the
// smallest moment in records 19 and 20.
void write_combinations(const ProgramFolder& folder, int deck) {
    constexpr int kUnit = 64;
    ftn::open(kUnit, folder / "project/HT.664", ftn::Status::Replace, {.access = ftn::Access::Direct, .recl = 80});
    int rec = 0;
    for (int r = 1; r <= 18; ++r) ftn::write_rec(kUnit, ++rec, "(A)", std::string("heading"));
    for (int s = deck + 1; s <= 4; ++s)
        for (int g = 1; g <= kNG; ++g)
            for (int i = 0; i < kNI; ++i) {
                const float f = (g == 1 ? 1.0f : 0.5f) * (s == 4 ? 3.0f : 1.0f);
                for (int r = 1; r <= 27; ++r) {
                    ++rec;
                    if (r == 16) ftn::write_rec(kUnit, rec, "('    Fmin=',F12.4,'  (KN)')", 30.0f);
                    else if (r == 19) ftn::write_rec(kUnit, rec, "(I4,I4,2X,3E14.6)", 1, kKMAX[i], f * kMMAX[i], 0.0f, 0.0f);
                    else if (r == 20) ftn::write_rec(kUnit, rec, "(I4,I4,2X,3E14.6)", 2, kKMIN[i], f * kMMIN[i], 0.0f, 0.0f);
                    else ftn::write_rec(kUnit, rec, "(A)", std::string(r == 27 ? "********" : ""));
                }
            }
    ftn::close(kUnit);
}

void write_project(const ProgramFolder& folder, int deck, const std::vector<Edit>& edits) {
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("HT", "示例", folder.project())}));
    std::string nag = " ANCHORAGE POINT:\n";
    for (int f : {1, 0, 1, 0, 1, 0, 1, 0, 1}) nag += ftn::write_text("(I5)", f);
    std::string sections;
    for (int n : kSectionNode) sections += " " + std::to_string(n) + " 1";
    const std::vector<std::pair<std::string, std::string>> files = {
        {".0AA", general_data()},
        {".0A4", "BOX SECTION TYPE\n"},
        {".NAG", nag + "\n"},
        {".0P1", " 1\n 0.8\n 16 -1\n 0.25 0.0015\n 6\n 0.3\n 1.0\n 0.0002\n 1.0\n 1\n 1\n 0\n 1\n"},
        {".0P2", kTendons},
        {".0P5", stage_file(deck)},
        {".GEL", stage_forces()},
        {".PDA", principal_axes()},
        {".002", "BOX\n腹板中心线与顶面线交点XL1:\n -1 1\n腹板中心线与顶面线交点YL1:\n 0 0\n"
                 "腹板中心线与底面线交点XL2:\n -1 1\n腹板中心线与底面线交点YL2:\n 2 2\n"},
        {".SE3", properties()},
        {".LD1", " 活载计算结果\n\n 8 3 2 5\n ((INS(I,J),J=1,2),I=1,NS_2)\n 1 1 5 2 9 3\n ((INF(I,J),J=1,2),I=1,NI)\n" +
                     sections + "\n (VSH(I),MSH(I),TSH(I),I=1,NS_2)\n 100 0 0 800 0 0 100 0 0\n"},
        {".333", " 支座约束\n 截面号       竖向位移     绕横轴转动     绕纵轴转动\n"
                 "     1   .100000E+01    .000000E+00    .000000E+00\n"
                 "     5   .100000E+01    .000000E+00    .000000E+00\n"
                 "     9   .100000E+01   -.100000E+01    .000000E+00\n"},
    };
    for (auto [extension, text] : files) {
        for (const Edit& edit : edits) edit(extension, text);
        folder.write_text("project/HT" + extension, text);
    }
    write_combinations(folder, deck);
}

struct EngineRun {
    process::testing::RunResult result;
    std::vector<std::string> log, hir;
};

EngineRun run_hirtel(ProgramFolder& folder, int deck = 2, const std::vector<Edit>& edits = {}) {
    write_project(folder, deck, edits);
    EngineRun r;
    r.result = folder.run(folder.copy_program("hirtel"));
    r.log = folder.read_lines("project/HRTL.DAT");
    r.hir = folder.read_lines("project/HT.HIR");
    return r;
}

// The lines of `lines` from the first that equals `first`, `n` of them.
std::vector<std::string> after(const std::vector<std::string>& lines, const std::string& first, std::size_t n) {
    const auto at = std::find(lines.begin(), lines.end(), first);
    if (at == lines.end()) return {"no line " + first};
    return {at, at + static_cast<std::ptrdiff_t>(std::min<std::size_t>(n, static_cast<std::size_t>(lines.end() - at)))};
}

std::string row(int element, const std::vector<float>& values) {
    std::string out = element ? ftn::write_text("(I3)", element) : "   ";
    for (float v : values) out += ftn::write_text("(F10.4)", v);
    return out;
}

// A row of an element end whose zone was worked: the depths, the bottom face, the top- and
// bottom-fibre stresses (MPa) and the note.
std::string row(int element, const std::vector<float>& values, float bottom, float top_stress, float bottom_stress,
                const std::string& note) {
    const std::string out = row(element, values) + ftn::write_text("(F10.4,2F10.3)", bottom, top_stress, bottom_stress);
    return note.empty() ? out : out + "  " + note;
}

TEST(Hirtel, PressureLineFileByHand) {
    ProgramFolder folder;
    const EngineRun r = run_hirtel(folder);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");

    // The opening text, then the tendons per element of both girders.
    ASSERT_GE(r.hir.size(), 18u);
    EXPECT_EQ(r.hir[0], "     压力线检算原则:");
    EXPECT_EQ(r.hir[1], std::string(72, '='));
    EXPECT_EQ(r.hir[12], "  (5)成桥以前的应力状况, 请运行 FAUK.EXE 后阅读文件 *.AUK ");
    EXPECT_EQ(r.hir[13], "");
    EXPECT_EQ(std::vector<std::string>(r.hir.begin() + 14, r.hir.begin() + 18),
              (std::vector<std::string>{"    主梁  1 内索数:", " CMEM=   1   1   2   2   2   2   1   1",
                                        "    主梁  2 内索数:", " CMEM=   1   1   0   0   0   0   0   0"}));

    // Girder 1 at the end of stage 3: the prestress and dead-load axial forces.
    EXPECT_EQ(after(r.hir, " 主梁  1 各单元轴向预压应力之和 (KN) (在第  3 施工阶段末)", 3),
              (std::vector<std::string>{" 主梁  1 各单元轴向预压应力之和 (KN) (在第  3 施工阶段末)",
                                        " FF=    1050.0    1050.0    1050.0    1050.0    1050.0",
                                        " FF=    1050.0    1050.0    1050.0"}));
    // Its envelope: node 3 lies halfway between the sections at nodes 2 and 4; the interior
    // support at node 5 (also a section) takes the smaller neighbour less 800/2 x 5/4 = 500; the
    // free first end carries nothing; the last end, restrained (a negative entry), the value at
    // node 8 less 0.5 x 100/2 x 5/2 = 62.5.
    EXPECT_EQ(after(r.hir, "     第  3 施工阶段末主梁 1 的弯矩包络值", 12),
              (std::vector<std::string>{"     第  3 施工阶段末主梁 1 的弯矩包络值",
                                        "截面 组合      MXmax    组合      MXmin       ",
                                        "              (KN*M)              (KN*M)       ",
                                        "支座             0.00              0.00",
                                        "   2   1      1000.00     2     -200.00",
                                        "   3           800.00           -300.00",
                                        "   4   3       600.00     2     -400.00",
                                        "支座   2       100.00     1     -900.00",
                                        "   6   3       600.00     2     -400.00",
                                        "   7           800.00           -300.00",
                                        "   8   1      1000.00     2     -200.00",
                                        "支座           937.50           -262.50"}));
    // Its zone, by hand for a 1 x 2 m rectangle and SIGT -1000 kN/m2, each load counted once in
    // the axial force. At the first support the combinations give none: N = 1000 of prestress
    // and 50 of dead load, no moment: U1, L1 the kern points 2/3 and 4/3 (I/(A y) = 1/3 from the
    // centroid), U2, L2 moved by 2/3 x 1000 / 1050; the pressure line 1 + 330/1050. At node 2 the
    // combinations' least axial force holds the dead load: N = 1000 + 30 = 1030 under EMAX 1000,
    // EMIN -200: U1 = 2/3 + 1000/1030, L1 = 4/3 - 200/1030, both moved by 2/3 x 1000 / 1030; the
    // pressure line 1 + 330/1030. The bottom face lies 2 below the top. The fibre stresses: at
    // the first end the prestress moment 1050 x (1 - 1.31429) = -330 and no other, so the top
    // fibre carries 1050/2 - 330 x 1.5 = 30 kN/m2 and the bottom fibre 525 + 495 = 1020, the line
    // inside its zone; at node 2 the prestress moment 1030 x (1 - 1.32039) = -330 with EMIN -200
    // gives the top fibre 515 - 530 x 1.5 = -280, with EMAX 1000 the bottom fibre 515 - 670 x 1.5
    // = -490: both in tension, within the allowable -1000.
    EXPECT_EQ(after(r.hir, " 主梁   1 (在第  3 施工阶段末)", 4),
              (std::vector<std::string>{
                  " 主梁   1 (在第  3 施工阶段末)",
                  "截面   上限 2    上限 1   压力线     下限 1    下限 2      底面  上缘应力  下缘应力  说明",
                  row(1, {0.0317f, 0.6667f, 1.3143f, 1.3333f, 1.9683f}, 2, 0.030f, 1.020f, ""),
                  row(0, {0.9903f, 1.6375f, 1.3204f, 1.1392f, 1.7864f}, 2, -0.280f, -0.490f,
                      "上缘受拉, 未超过容许值; 下缘受拉, 未超过容许值")}));
    // The note above the table names the allowable tension.
    EXPECT_EQ(after(r.hir, " 主梁  1 压力线与压力线限制区:", 8).back(),
              "     (MPa, 压为正, 容许拉应力 -1.000); 某缘受拉, 或压力线在限制区外而两缘无拉应力时, 行末注明");

    // Girder 2 at the end of stage 3: element 1 has no axial force at its first end (said in
    // the log, the end left at zero); elements 3 to 8 carry no tendon of the girder and show zeros,
    // not the values of girder 1.
    const std::vector<std::string> zone2 = after(r.hir, " 主梁   2 (在第  3 施工阶段末)", 18);
    ASSERT_EQ(zone2.size(), 18u);
    EXPECT_EQ(zone2[2], row(1, {0, 0, 0, 0, 0}));
    for (std::size_t k = 6; k < 18; ++k) EXPECT_EQ(zone2[k], row(k % 2 == 0 ? static_cast<int>(k / 2) : 0, {0, 0, 0, 0, 0})) << k;
    EXPECT_NE(std::find(r.log.begin(), r.log.end(),
                        " 主梁  2 第  3 施工阶段末 单元   1左端的轴力为 0, 该端的压力线及其限制区无法计算"),
              r.log.end());

    // Stage 4: girder 2's envelope from its own block of .664 (half of girder 1, three times stage 3).
    EXPECT_EQ(after(r.hir, "     第  4 施工阶段末主梁 2 的弯矩包络值", 5).back(), "   2   1      1500.00     2     -300.00");

    // The log: a record per processed stage, one per girder drawn.
    EXPECT_EQ(r.log.front(), "  开始画第  3 阶段末 (第   90 天)的压力线及其限制区图");
    EXPECT_NE(std::find(r.log.begin(), r.log.end(), "  开始画第  4 阶段末 (第 1000 天)的压力线及其限制区图"), r.log.end());
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "               ----------主梁  2 的压力线及其限制区图已完成"), 2);

    // The drawings: two bands in a frame 51 high, the title rows at 49 and 47, the axes at 30 and
    // 15; readable throughout, and the pressure line and limit lines (layers 1 to 3) within a
    // band's spacing of their axis, below the title rows, though at the right end of girder 2's
    // element 1 (N = -50 + 30 kN, a tension) the pressure line and the limits whose conditions
    // govern there lie metres off.
    for (const char* name : {"HIR1", "HIR2"}) {
        const std::vector<std::string> script = folder.read_lines(std::string("project/HT") + name + ".SCR");
        ASSERT_FALSE(script.empty()) << name;
        EXPECT_TRUE(project::check_script(script).unreadable.empty()) << name;
        EXPECT_EQ(after(script, "LINE", 6),
                  (std::vector<std::string>{"LINE", ".00000E+00,.00000E+00", ".00000E+00,.51000E+02", ".96000E+02,.51000E+02",
                                            ".96000E+02,.00000E+00", ".00000E+00,.00000E+00 "}))
            << name;
        EXPECT_NE(std::find(script.begin(), script.end(), std::string("HT  ") + name + ".SCR"), script.end()) << name;
        EXPECT_NE(std::find(script.begin(), script.end(), ".80000E+01,.30000E+02"), script.end()) << name;
        EXPECT_NE(std::find(script.begin(), script.end(), ".80000E+01,.15000E+02"), script.end()) << name;
        EXPECT_NE(std::find(script.begin(), script.end(), ".10000E+02,.47000E+02"), script.end()) << name;
        EXPECT_NE(std::find(script.begin(), script.end(), "C"), script.end()) << name;
        std::string layer;
        float axis = 0;
        for (std::size_t i = 0; i < script.size(); ++i) {
            const std::string& line = script[i];
            EXPECT_EQ(line.find('*'), std::string::npos) << name << line;
            if (line == "SET" && i + 1 < script.size()) layer = script[i + 1];
            if (line == "GIRDER") axis = axis == 0 ? 30 : 15;  // the label of the next band
            float x = 0, y = 0;
            if (layer < "1" || layer > "3" || std::sscanf(line.c_str(), "%f,%f", &x, &y) != 2) continue;
            EXPECT_TRUE(x >= 0 && x <= 96 && y >= axis - 15 && y <= axis + 15 && y < 47) << name << " " << line;
        }
    }
}

// The allowable tension is that of the member's class: a partially prestressed member (class A
// or B) takes the -1 MPa of .0P1, a fully prestressed one none, whatever .0P1 states. Girder 1
// at node 2 (stage 3, by hand as above): N = 1030 kN, EMAX 1000, EMIN -200 kN·m, the pressure
// line at 1.3204, the top fibre -0.280 and the bottom fibre -0.490 MPa. With no tension allowed
// limit 2 is limit 1 (U 2/3 + 1000/1030 = 1.6375, L 4/3 - 200/1030 = 1.1392), both fibres pass
// the allowable, and no limit 2 is drawn (layer 2 empty).
TEST(Hirtel, AllowableTensionOfTheMembersClass) {
    struct Case {
        const char* what;
        const char* classes;  // records 10 to 13 of .0P1: scaffold, prestress class, precast, traveller
        const char* allowable;
        std::vector<float> depths;
        const char* note;
        long layer2;
    };
    const Case cases[] = {
        {"class A", " 1\n 1\n 0\n 1\n", "-1.000", {0.9903f, 1.6375f, 1.3204f, 1.1392f, 1.7864f},
         "上缘受拉, 未超过容许值; 下缘受拉, 未超过容许值", 6},
        {"class B", " 1\n 2\n 0\n 1\n", "-1.000", {0.9903f, 1.6375f, 1.3204f, 1.1392f, 1.7864f},
         "上缘受拉, 未超过容许值; 下缘受拉, 未超过容许值", 6},
        {"full prestress", " 1\n 0\n 0\n 1\n", " 0.000", {1.6375f, 1.6375f, 1.3204f, 1.1392f, 1.1392f},
         "上缘拉应力超过容许值; 下缘拉应力超过容许值", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        const EngineRun r = run_hirtel(folder, 2, {replace(".0P1", " 1\n 1\n 0\n 1\n", c.classes)});
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        EXPECT_EQ(after(r.hir, " 主梁  1 压力线与压力线限制区:", 8).back(),
                  std::string("     (MPa, 压为正, 容许拉应力 ") + c.allowable +
                      "); 某缘受拉, 或压力线在限制区外而两缘无拉应力时, 行末注明");
        EXPECT_EQ(after(r.hir, " 主梁   1 (在第  3 施工阶段末)", 4).back(), row(0, c.depths, 2, -0.280f, -0.490f, c.note));
        const std::vector<std::string> hir1 = folder.read_lines("project/HTHIR1.SCR");
        EXPECT_EQ(std::count(hir1.begin(), hir1.end(), "2"), c.layer2);
    }
}

// The interior support at node 5 between a long and a short element, either way round: the
// same peak allowance, 800/2 x (4.667 + 1) / 8 = 283.35 below the smaller neighbour (sections at
// nodes 4 and 6: 600 and -400).
TEST(Hirtel, SupportPeakBetweenUnequalElements) {
    for (const char* lengths : {"5 5 5 4.667 1 5 5 5", "5 5 5 1 4.667 5 5 5"}) {
        SCOPED_TRACE(lengths);
        ProgramFolder folder;
        const EngineRun r = run_hirtel(folder, 2, {replace(".0AA", "LL:\n5 5 5 5 5 5 5 5\n", std::string("LL:\n") + lengths + "\n")});
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        EXPECT_EQ(after(r.hir, "     第  3 施工阶段末主梁 1 的弯矩包络值", 8).back(), "支座   2       316.65     1     -683.35");
    }
}

// The stage range and the limits: which stages are drawn, and counts beyond the tables refused
// with the count and its limit in the log and no stop line.
TEST(Hirtel, StageRangeAndLimits) {
    struct Case {
        const char* what;
        int deck;
        std::vector<Edit> edits;
        std::vector<bool> drawings;  // HIR1, HIR2
        std::string refusal;         // the log line before the last, for a refused run
    };
    const std::vector<Case> cases = {
        {"deck in the last stage", 4, {}, {false, false}, ""},
        {"deck in the stage before the last", 3, {}, {true, false}, ""},
        {"no allowable tension", 2, {replace(".0P1", " 16 -1\n", " 16 0\n")}, {true, true}, ""},
        {"sections", 2, {replace(".LD1", " 8 3 2 5\n", " 8 3 2 126\n")}, {}, " NI=         126 超过程序的限值         125"},
        {"stages", 2, {replace(".0P5", " 4 4 2 ", " 81 4 2 ")}, {}, " NSTAGE=          81 超过程序的限值          80"},
        // The counts of .0AA are refused where they are read, naming the record.
        {"supports", 2, {replace(".0AA", "8\n3\n2\n3\n", "8\n3\n2\n27\n")}, {}, ".0AA 第 5 行: NS_2=27 不在 1-26 之间, 程序无法计算"},
        {"section types", 2, {replace(".0AA", "2\n1\n2\n\n", "2\n201\n2\n\n")}, {}, ".0AA 第 7 行: NTS=201 不在 1-9 之间, 程序无法计算"},
        {"tendons of a girder", 2, {replace(".0P2", " 1.0    钢索输入方式   1 --- 样条法   3 --- 导线法\n 2\n", " 1.0\n 81\n")}, {},
         " NT=          81 超过程序的限值          80"},
        // A count of a stage names the record of .0P5 it was read from.
        {"tendons of a stage", 2, {replace(".0P5", " 2 新增钢索根数", " 81 新增钢索根数")}, {},
         ".0P5 第 21 行: NNEW=81 超过程序的限值 80, 程序无法计算"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        const EngineRun r = run_hirtel(folder, c.deck, c.edits);
        if (!c.refusal.empty()) {
            EXPECT_NE(r.result.status, 0);
            ASSERT_FALSE(r.log.empty()) << r.result.err;
            if (c.refusal.starts_with(".")) {
                EXPECT_TRUE(r.log.back().ends_with(c.refusal)) << r.log.back();
            } else {
                ASSERT_GE(r.log.size(), 2u);
                EXPECT_EQ(r.log[r.log.size() - 2], c.refusal);
                EXPECT_EQ(r.log.back(), " 数据超出程序容量，计算终止");
            }
            EXPECT_FALSE(engine::testing::has_stop_line(r.log));
            continue;
        }
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        EXPECT_EQ(r.log.back(), " Stop - Program terminated");
        const std::vector<std::string> hir1 = folder.read_lines("project/HTHIR1.SCR");
        const std::vector<std::string> hir2 = folder.read_lines("project/HTHIR2.SCR");
        EXPECT_EQ(!hir1.empty(), c.drawings[0]);
        EXPECT_EQ(!hir2.empty(), c.drawings[1]);
        if (c.deck == 4) {
            EXPECT_EQ(r.log.size(), 1u);
            EXPECT_EQ(r.hir.size(), 18u);  // the opening text and the tendon header
        }
        // Layer 2 holds the lines of limit 2, drawn only with an allowable tension.
        const bool tension = c.edits.empty();
        for (const auto* script : {&hir1, &hir2}) {
            if (script->empty()) continue;
            EXPECT_EQ(std::count(script->begin(), script->end(), "2"), tension ? 6 : 0);
        }
    }
}

// A listed girder whose section at a node has no area (.SE3, node 1 of girder 2): its kern points
// cannot be found, the log names the girder and the node, and the run ends without the stop line.
TEST(Hirtel, ASectionWithoutAreaIsRefused) {
    ProgramFolder folder;
    const EngineRun r =
        run_hirtel(folder, 2, {replace(".SE3", " .6666667 .5 2 .3 .6666667 .5 2 .3\n", " .6666667 .5 2 .3 .6666667 .5 0 .3\n")});
    EXPECT_NE(r.result.status, 0);
    ASSERT_FALSE(r.log.empty()) << r.result.err;
    EXPECT_EQ(r.log.back(), " 主梁2 节点1 的截面惯性矩、面积 (*.SE3) 或形心至顶面、底面的距离 (*.PDA) 不大于 0, 无法计算压力线限制区");
    EXPECT_FALSE(engine::testing::has_stop_line(r.log));
}

// The stage calendar of hirtel's walk through .0P5, which reads the tendons tensioned and those
// removed in every stage, agrees with the stage headings and the deck key that yelmat finds.
TEST(Hirtel, StageWalkAgreesWithTheCombinationEngine) {
    ProgramFolder folder;
    write_project(folder, 2, {});
    hirtel::Hirtel h;
    h.project.path = folder / "project/HT";
    h.project.LEN = static_cast<int32_t>(h.project.path.size());
    h.M = kM, h.NG = kNG;
    h.design.KSCAFFOLD = 1, h.design.KGUALAN = 1;
    hirtel::READ3(h);
    const engine::Stages yelmat = engine::read_stages(h.project);
    EXPECT_EQ(h.NSTAGE, yelmat.NSTAGE);
    EXPECT_EQ(h.NSTD2, yelmat.NSTD2);
    EXPECT_EQ(h.NSTD2, 2);
    for (int32_t s = 1; s <= h.NSTAGE; ++s) EXPECT_EQ(h.DAYS(s), yelmat.days(s)) << s;
    EXPECT_EQ(h.DAYS(4), 1000);
}

}  // namespace
