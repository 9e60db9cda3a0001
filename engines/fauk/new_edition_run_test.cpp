// fauk_2 run as the launcher runs it, on a small project in the layouts that hob, gelt, jx,
// nagi and yelmat leave: two elements, one girder, computing sections at the three nodes, a
// tendon anchored at node 2, one construction and one service stage. The prestress and the
// combination values are chosen so that every printed stress can be worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engines/shared/testing/engine_run.h"
#include "engines/shared/testing/stage_force_file.h"
#include "project/project_list.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using engine::testing::has_stop_line;
using process::testing::ProgramFolder;

// The girder line: the prestress of the elements (axial force per element, shear and moment
// per element end; their count sets M) and the tendon anchorage flag of every node.
struct Fixture {
    int32_t grade = 40, edition = 1, Partial_p = 1, PreCast = 1;
    std::vector<float> Fxp = {10000, 5000}, Qyp = {0, 1000, 2000, 0}, Mxp = {0, 2000, -1000, 0};
    std::vector<int32_t> anchorage = {0, 1, 0};
    bool precast_tee = false;  // T girders built as precast single girders, of area 2.5 in stage 1
    std::string kind = "BOX";  // or the arc-bottom box "QAR"
    // The centroid below the top face, the height between the slab mid-planes (of .PDA; of .HA4
    // between the slab centre lines), the slab thicknesses: by default the check points 1 m above
    // and below the centroid.
    float VCI = 1, HVI = 1.8f, HA4 = 1.8f, T1 = 0.2f, T2 = 0.2f;
    // The sunshine self-stresses of .SE4 (kN/m²) at the five points, modes 1 and 2, at every node.
    std::string mode1 = "0 0 0 0 0", mode2 = "0 0 0 0 0";
    int32_t M() const { return static_cast<int32_t>(Fxp.size()); }
};

template <class T>
std::string list(const std::vector<T>& v) {
    std::string line;
    for (const T& x : v) line += " " + std::to_string(x);
    return line + "\n";
}


// A combination file: 18 heading records, then per section the 27 records of its block with the
// axial extremes ±1000 and the eight case rows, moments ±1000·scale and shears ±500·scale.
std::string combination_file(int32_t sections, float scale) {
    std::vector<std::string> records(18, "heading");
    for (int section = 1; section <= sections; ++section) {
        std::vector<std::string> block(27, " ");
        block[14] = ftn::write_text("('    Fmax=',F12.4,'(KN)')", 1000.0f);
        block[15] = ftn::write_text("('    Fmin=',F12.4,'(KN)')", -1000.0f);
        const float M[8] = {1000, -1000, -1000, 1000, 0, 0, 0, 0}, Q[8] = {0, 0, 0, 0, 500, -500, 0, 0};
        for (int r = 0; r < 8; ++r)
            block[18 + r] = ftn::write_text("(I4,I4,2X,2E14.6)", r + 1, 1, M[r] * scale, Q[r] * scale);
        records.insert(records.end(), block.begin(), block.end());
    }
    std::string o;
    for (std::string& r : records) {
        r.resize(80, ' ');
        o += r + "\n";
    }
    return o;
}

// The project YL: one box girder on M elements of area 5 and inertia 2, of the fixture's depths;
// a computing section at every node; stage 1 a construction stage with every element in place,
// stage 2 a service stage; no dead load, no vertical bars.
void write_project(ProgramFolder& folder, const Fixture& f) {
    const int32_t M = f.M(), nodes = M + 1;
    const auto put = [&](const std::string& extension, const std::string& text) {
        folder.write_text("project/YL" + extension, text);
    };
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("YL", "示例预应力桥", folder.project())}));
    put(".0A7", "title\n依据规范\n " + std::to_string(f.edition) + "\n");
    put(".0AA", "示例桥梁应力验算\n" + std::to_string(M) +
                    "\n2\n1\n2\n1\n1\n1\n \n0\n1.0\n0\n0\n0\n0\n0\n \n0\n20\n30\n-10\n1e-5\n0\n0\n3.45e4\n \n");
    const std::string kind = f.precast_tee ? "TTT" : f.kind;
    put(".0A4", kind + "\n");
    const std::string ones = list(std::vector<int32_t>(static_cast<std::size_t>(nodes), 1));
    put(".0A6", "a\nb\nc\nd\ne\n" + ones + " \n" + ones + " \n" + ones + ones + ones + " \n0.1 0.2 " +
                    std::to_string(f.grade) + " 1 3.25e4\n");
    std::vector<int32_t> sections, spans;
    for (int32_t k = 1; k <= nodes; ++k) sections.push_back(k), spans.push_back(1);
    put(".IN1", " NI\n" + std::to_string(nodes) + "\n (INF)\n" + list(sections) + list(spans));
    put(".002", kind + (f.precast_tee ? "\nOPT4\n0\n" : "\n"));
    put(".NAG", " ANCHORAGE POINT\n" + list(f.anchorage));
    std::string flags;
    for (int32_t e = 1; e <= M; ++e) flags += ftn::write_text("(I6)", 1) + (e % 10 == 0 || e == M ? "\n" : "");
    put(".JX6", "########  施工阶段   1\n new\n" + flags + " active\n" + flags);
    std::string se3, pda, se4, ha4 = " heights\n";
    for (int32_t node = 1; node <= nodes; ++node) {
        se3 += " (GIU(J),GID(J),GAA(J),GIV(J))\n2 0 5 0\n";
        pda += " THETA--主座标轴\n0\n YCI\n0.9\n ALPHA\n0\n HVI\n" + std::to_string(f.HVI) + "\n VCI\n" +
               std::to_string(f.VCI) + "\n T1T2\n" + std::to_string(f.T1) + " " + std::to_string(f.T2) + "\n USC VSC\n0 0\n";
        ha4 += std::to_string(f.HA4) + "\n";
        se4 += " node\n girder 1\n0.2 0.3 0.5 0.3 0.2 0.5\n mode 1\n girder 1\n" + f.mode1 + "\n mode 2\n girder 1\n" +
               f.mode2 + "\n";
    }
    put(".SE3", se3);
    if (f.precast_tee) {
        std::string se6;
        for (int32_t node = 1; node <= nodes; ++node) se6 += " node\n2.5\n";
        put(".SE6", se6);
    }
    put(".PDA", pda);
    put(".HA4", ha4);
    put(".SE4", se4);
    // .GEL: no dead load; the prestress in both stages.
    put(".GEL", engine::testing::stage_force_file({1}, 2, [&](int32_t, int32_t, int32_t b) {
            switch (b) {
            case 5: return f.Qyp;
            case 7: return f.Mxp;
            case 8: return f.Fxp;
            case 4: return std::vector<float>(static_cast<std::size_t>(M), 0.0f);
            default: return std::vector<float>(static_cast<std::size_t>(2 * M), 0.0f);
            }
        }));
    put(".0P1", "Y\n.5 .7\n14.0 -1.5\n.25 .0015\n6.0\n.3\n1.05\n.0002\n1.0\n0\n" + std::to_string(f.Partial_p) + "\n" + std::to_string(f.PreCast) +
                    "\n0\n");
    put(".0P5", "stages\n2 2 1\n");
    put(".0P9", "steel\n%%%%%%%%%%%%\n0\n");
    put(".663", combination_file(nodes, 1));
    put(".664", combination_file(nodes, 2));
    put(".665", combination_file(nodes, 0.5f));
}

struct EngineRun {
    process::testing::RunResult result;
    std::vector<std::string> log, au1, au2, au3;
};

EngineRun run_fauk_2(ProgramFolder& folder) {
    EngineRun r;
    r.result = folder.run(folder.copy_program("fauk_2"));
    r.log = folder.read_lines("project/FAUK.DAT");
    r.au1 = folder.read_lines("project/YL.AU1");
    r.au2 = folder.read_lines("project/YL.AU2");
    r.au3 = folder.read_lines("project/YL.AU3");
    return r;
}

// The lines from the first that begins with `first` on, `count` of them.
std::vector<std::string> lines_from(const std::vector<std::string>& lines, const std::string& first, std::size_t count) {
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(first, 0) == 0; });
    if (at == lines.end()) return {"no line begins with " + first};
    return {at, at + static_cast<std::ptrdiff_t>(std::min<std::size_t>(count, static_cast<std::size_t>(lines.end() - at)))};
}

std::size_t count_starting(const std::vector<std::string>& lines, const std::string& head) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        const std::size_t text = l.find_first_not_of(' ');
        return text != std::string::npos && l.compare(text, head.size(), head) == 0;
    }));
}

TEST(Fauk2Run, ReportsOfAClassAPrecastGirder) {
    ProgramFolder folder;
    write_project(folder, {});
    const EngineRun r = run_fauk_2(folder);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    ASSERT_TRUE(has_stop_line(r.log));

    // The head of .AU2: the nine lines the launcher's text viewer shows.
    const std::vector<std::string> head(r.au2.begin(), r.au2.begin() + 9);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "        ━━━━━━━━━━━━━━━━━━━━━━━",
                        "                   桥    名 :  示例桥梁应力验算",
                        "                   文 件 名 :  YL  .AU2",
                        "        ━━━━━━━━━━━━━━━━━━━━━━━",
                        " 混凝土的轴心抗压强度标准值   fck=   26.8000 (Mpa)",
                        " 混凝土的轴心抗拉强度标准值   ftk=   -2.4000 (Mpa)",
                        "",
                        "",
                        " 前  1 个计算阶段定义为施工阶段。 后  1 个计算阶段定义为使用阶段。",
                    }));
    EXPECT_EQ(count_starting(r.au2, "$$$$$$"), 2u);
    EXPECT_EQ(count_starting(r.au2, "%%%%%%%%"), 2u);
    EXPECT_EQ(count_starting(r.au2, "@@@@@@@@@@@ "), 2u);
    EXPECT_EQ(count_starting(r.au2, "主梁"), 2u);

    // Construction stage: the end nodes are not verified; the anchored node 2 twice, the right
    // end of element 1 first (N 10000, Q 1000, M 2000: top 3.0, centroid 2 ± √1.25 / 2 ...).
    EXPECT_EQ(lines_from(r.au2, "    主梁   1  ====", 16),
              (std::vector<std::string>{
                  "    主梁   1  ==============================================================",
                  "   截面    到梁顶距离     最小正应力    最大正应力     最小主应力     最大主应力",
                  "              (M)          (Mpa)        (Mpa)         (Mpa)          (Mpa)",
                  "     2        0.0000        3.0000        3.0000        3.0000        3.0000",
                  "              1.0000        2.0000        2.0000       -0.1180        2.1180",
                  "              2.0000        1.0000        1.0000        1.0000        1.0000",
                  " ",
                  "   截面    到梁顶距离     最小正应力    最大正应力     最小主应力     最大主应力",
                  "              (M)          (Mpa)        (Mpa)         (Mpa)          (Mpa)",
                  "     2        0.0000        0.5000        0.5000        0.5000        0.5000",
                  "              1.0000        1.0000        1.0000       -0.6180        1.6180",
                  "              2.0000        1.5000        1.5000        1.5000        1.5000",
                  " ",
                  " ",
                  " 本主梁   1 没有超限应力。  ",
                  "",
              }));

    // The criteria of class A precast, then the service stage.
    EXPECT_EQ(lines_from(r.au2, "   3    -1.680", 3),
              (std::vector<std::string>{"   3    -1.680", "部分预应力 A 类构件,在短期效应组合下正截面拉应力应满足:",
                                        "       σst+σpc ≧0.7ftk\t   JTG D62-2004 (6.3.1-3)"}));
    // Slot 1 (node 1, prestress 10000 kN alone).
    EXPECT_EQ(lines_from(r.au1, "  1  0.000", 3),
              (std::vector<std::string>{
                  "  1  0.000  -0.700  -0.450   2.000   2.000   1.300   2.700   3.200   1.200",
                  "     1.000  -0.200  -0.200   2.000   2.000  -0.034   2.228   2.308   0.200",
                  "     2.000  -0.700  -0.450   2.000   2.000   1.300   2.700   3.200   1.200",
              }));
    EXPECT_EQ(lines_from(r.au2, "截面  1", 5),
              (std::vector<std::string>{
                  "截面  1 正拉≧-1.680  正拉≧ 0.000  主拉≧-1.680  正压≦13.400  主压≦16.080",
                  "公式    (6.3.1-3)     (6.3.1-4)     (6.3.1-7)     (7.1.5-1)     (7.1.6-1)",
                  "上沿   .130000E+01   .155000E+01   .130000E+01   .320000E+01   .320000E+01",
                  "形心   .180000E+01   .180000E+01  -.340771E-01   .220000E+01   .230830E+01",
                  "下沿   .130000E+01   .155000E+01   .130000E+01   .320000E+01   .320000E+01",
              }));
    // Both sides of the anchored node 2 have their tables, with the same node number.
    EXPECT_EQ(count_starting(r.au1, "截面 距梁顶"), 4u);
    EXPECT_EQ(count_starting(r.au2, "截面  2"), 2u);
    EXPECT_EQ(lines_from(r.au2, "本主梁   1 应力检查结果", 4),
              (std::vector<std::string>{"本主梁   1 应力检查结果：", "", "所有截面的正截面拉应力都满足抗裂性要求:",
                                        "部分预应力 A 类  构件,短期效应组合下"}));

    // .AU3: the count, the nodes of the slots, the extremes of slot 1: the prestress (2.0 MPa)
    // with the standard combination's moments (±1.0 at the faces) and its axial force of the row
    // (±0.2): 3.2 and 0.8; at the centroid, a shear stress of 0.5 with 2.2: 1.1 ± √(1.21 + 0.25).
    EXPECT_EQ(lines_from(r.au3, " IANN:", 7),
              (std::vector<std::string>{
                  " IANN:", "     4", " (IIII(I),I=1,IANN)", "     1     2     2     3", " ",
                  "        STMAX        STMIN        SZMAX        SZMIN        SBMAX        SBMIN",
                  "  .320000E+01  .800000E+00  .230830E+01 -.108305E+00  .320000E+01  .800000E+00",
              }));
    EXPECT_EQ(lines_from(r.au3, " IANN:", 100).size(), 10u);
    EXPECT_EQ(lines_from(r.log, "  主应力验算结果列于文件  YL  .AU2", 1).size(), 1u);
}

// The sunshine self-stresses enter the combinations, not the prestress alone: with +0.5 MPa at
// the top in mode 1 and -0.5 in mode 2, slot 1's top row (prestress 10000 kN alone, 2.0 MPa)
// keeps σpt = σpc = 2.0 while σst and σlt take mode 2 (-0.7 - 0.5, -0.45 - 0.5), σkc mode 1
// (1.2 + 0.5) and the combinations with prestress theirs (1.3 - 0.5, 2.7 + 0.5, 3.2 + 0.5). Counted
// in σpc too, the self-stress would precompress the crack check (σst + σpc) by the mode that
// σst does not take, and σkc + σpt would add the two modes.
TEST(Fauk2Run, SunshineSelfStressesBelongToTheCombinations) {
    ProgramFolder folder;
    Fixture f;
    f.mode1 = "500 0 0 0 0", f.mode2 = "-500 0 0 0 0";  // kN/m²
    write_project(folder, f);
    const EngineRun r = run_fauk_2(folder);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_EQ(lines_from(r.au1, "  1  0.000", 1),
              (std::vector<std::string>{
                  "  1  0.000  -1.200  -0.950   2.000   2.000   0.800   3.200   3.700   1.700"}));
    // The checks of the top: σst + σpc = 0.8, σlt + σpc = 1.05, σkc + σpt = 3.7.
    EXPECT_EQ(lines_from(r.au2, "截面  1", 3).back(), "上沿   .800000E+00   .105000E+01   .800000E+00   .370000E+01   .370000E+01");
}

// The principal stresses of combination and prestress take the axial force of the combination
// into the normal stress before they are formed. Slot 1 without prestress: at the centroid the
// least axial force -1000 kN over 5 m² gives σx = -0.2 MPa, rows 5 and 6 a shear stress of
// 0.25 (0.5 under the standard combination of twice the shears), so σtps = -0.1 - √(0.01 +
// 0.0625) = -0.369; with +1000 kN σcps = 0.1 + √(0.01 + 0.0625) = 0.369 and σcpk = 0.1 + √(0.01 +
// 0.25) = 0.610. The axial stress added to the principal stresses of the shear alone would give
// -0.45, 0.45 and 0.7: in full, where beside a shear stress it counts by a part only.
TEST(Fauk2Run, PrincipalStressesTakeTheAxialForceOfTheCombination) {
    ProgramFolder folder;
    Fixture f;
    f.Fxp = {0, 5000};
    write_project(folder, f);
    const EngineRun r = run_fauk_2(folder);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_EQ(lines_from(r.au1, "  1  0.000", 2).back(),
              "     1.000  -0.200  -0.200   0.000   0.000  -0.369   0.369   0.610   0.200");
}

// The three check points on the top face, at the centroid and on the bottom face: the centroid
// 0.9 m below the top face, slabs 0.3 and 0.5 m thick, 2.0 m between the slab mid-planes (the
// arc-bottom box 2.1 m between the slab centre lines of .HA4), so the bottom face 2.4 m (2.5 m)
// below the top. Node 2, right end of element 1: N 10000, M 2000, so top (2000 + 2000 * 0.9 / 2)
// / 1000, bottom (2000 - 2000 * 1.5 / 2) / 1000, or with 1.6 below the centroid (2000 - 1600) / 1000.
TEST(Fauk2Run, CheckPointsOnTheFacesAndAtTheCentroid) {
    struct Case {
        const char* kind;
        const char* bottom;
    };
    for (const Case& c : {Case{"BOX", "              2.4000        0.5000        0.5000        0.5000        0.5000"},
                          Case{"QAR", "              2.5000        0.4000        0.4000        0.4000        0.4000"}}) {
        SCOPED_TRACE(c.kind);
        ProgramFolder folder;
        Fixture f;
        f.kind = c.kind;
        f.VCI = 0.9f, f.HVI = 2.0f, f.HA4 = 2.1f, f.T1 = 0.3f, f.T2 = 0.5f;
        write_project(folder, f);
        const EngineRun r = run_fauk_2(folder);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        EXPECT_EQ(lines_from(r.au2, "     2        0.0000", 3),
                  (std::vector<std::string>{"     2        0.0000        2.9000        2.9000        2.9000        2.9000",
                                            "              0.9000        2.0000        2.0000       -0.1180        2.1180",
                                            c.bottom}));
    }
}

TEST(Fauk2Run, SectionsBeyondTheLimitsAreListed) {
    ProgramFolder folder;
    Fixture f;
    f.Fxp = {100000, 5000};  // 20 MPa of prestress over element 1
    write_project(folder, f);
    const EngineRun r = run_fauk_2(folder);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_EQ(lines_from(r.au2, " 本主梁   1 法向压应力超限", 2),
              (std::vector<std::string>{" 本主梁   1 法向压应力超限(0.7*fck=  18.760Mpa)截面:  ", "     2     2     2"}));
    EXPECT_EQ(lines_from(r.au2, "下列   2 个截面的正截面压应力", 3),
              (std::vector<std::string>{"下列   2 个截面的正截面压应力不满足要求",
                                        " σkc + σpt ≤ 0.5fck  (JTG D62-2004,公式 7.1.5-1)", "     1     2"}));
    EXPECT_EQ(lines_from(r.au2, "下列   2 个截面的斜截面主压应力", 3),
              (std::vector<std::string>{"下列   2 个截面的斜截面主压应力不满足要求",
                                        " σcp ≤ 0.6fck  (JTG D62-2004,公式 7.1.6-1)", "     1     2"}));
}

// Every point of 90 sections beyond the compression limit: a list of 267 entries, which a
// fixed list of 251 could not hold.
TEST(Fauk2Run, LongOverLimitListsAreWrittenWhole) {
    ProgramFolder folder;
    Fixture f;
    const std::size_t M = 90;
    f.Fxp.assign(M, 100000), f.Qyp.assign(2 * M, 0), f.Mxp.assign(2 * M, 0);
    f.anchorage.assign(M + 1, 0);
    write_project(folder, f);
    const EngineRun r = run_fauk_2(folder);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    const std::vector<std::string> list = lines_from(r.au2, " 本主梁   1 法向压应力超限", 29);
    ASSERT_EQ(list.size(), 29u);
    EXPECT_EQ(list[1], "     2     2     2     3     3     3     4     4     4     5");
    EXPECT_EQ(list[27], "    88    89    89    89    90    90    90");
    EXPECT_EQ(list[28], "");
}

// Precast single T girders work in stage 1 with their precast area (2.5 instead of 5): the
// axial stress of 10000 kN doubles.
TEST(Fauk2Run, PrecastTeeGirdersTakeTheirPrecastArea) {
    ProgramFolder folder;
    Fixture f;
    f.precast_tee = true;
    write_project(folder, f);
    const EngineRun r = run_fauk_2(folder);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_EQ(lines_from(r.au2, "     2        0.0000", 1),
              (std::vector<std::string>{"     2        0.0000        5.0000        5.0000        5.0000        5.0000"}));
}

// The limits, formulas and values of a slot follow the items of the member: four for full
// prestress cast in place, three for partial prestress class B.
TEST(Fauk2Run, SlotRecordsFollowTheMemberType) {
    struct Case {
        int32_t Partial_p, PreCast;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 0,
         {"截面  1 正拉≧ 0.000  主拉≧-0.960  正压≦13.400  主压≦16.080",
          "公式    (6.3.1-2)     (6.3.1-6)     (7.1.5-1)     (7.1.6-1)",
          "上沿   .900000E+00   .130000E+01   .320000E+01   .320000E+01"}},
        {2, 1,
         {"截面  1 主拉≧-1.680  正压≦13.400  主压≦16.080", "公式    (6.3.1-7)     (7.1.5-1)     (7.1.6-1)",
          "上沿   .130000E+01   .320000E+01   .320000E+01"}},
    };
    for (const Case& c : cases) {
        ProgramFolder folder;
        Fixture f;
        f.Partial_p = c.Partial_p, f.PreCast = c.PreCast;
        write_project(folder, f);
        const EngineRun r = run_fauk_2(folder);
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        EXPECT_EQ(lines_from(r.au2, "截面  1", 3), c.lines) << c.Partial_p;
    }
}

// An end node with an anchorage has two slots that the slot count of .AU3 does not count; the
// run verifies them all and .AU3 keeps its count and rows.
TEST(Fauk2Run, AnchoredEndNodesGetTheirSlots) {
    ProgramFolder folder;
    Fixture f;
    f.anchorage = {1, 1, 1};
    write_project(folder, f);
    const EngineRun r = run_fauk_2(folder);
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    ASSERT_TRUE(has_stop_line(r.log));
    EXPECT_EQ(count_starting(r.au1, "截面 距梁顶"), 6u);
    const std::vector<std::string> au3 = lines_from(r.au3, " IANN:", 100);
    ASSERT_EQ(au3.size(), 10u);  // the count, the nodes and the extremes of four slots
    EXPECT_EQ(au3[1], "     4");
    EXPECT_EQ(au3[3], "     1     1     2     2");
}

// Under the old code edition fauk_2 declines: its reason and the stop line, the reports left as
// they were.
TEST(Fauk2Run, OldEditionDeclines) {
    ProgramFolder folder;
    Fixture f;
    f.edition = 0;
    write_project(folder, f);
    folder.write_text("project/YL.AU2", "earlier report\n");
    const EngineRun r = run_fauk_2(folder);
    EXPECT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_EQ(r.log, (std::vector<std::string>{" 依据老规范进行应力验算，本程序不运行", " Stop - Program terminated"}));
    EXPECT_EQ(r.au2, (std::vector<std::string>{"earlier report"}));
    EXPECT_TRUE(r.au1.empty());
}

// A hollow slab's girder list naming a girder beyond the section files ends the run with the
// girder in the log, before any report is touched.
TEST(Fauk2Run, GirderListBeyondTheSectionFilesIsRefused) {
    ProgramFolder folder;
    write_project(folder, Fixture{});
    folder.write_text("project/YL.0A4", "HOLLOW_P SECTION TYPE\n 1\n 1 0\n G_NUMBER(i) i=1 to 3*(nhol+1)\n 1 3 1\n");
    folder.write_text("project/YL.AU2", "earlier report\n");
    const EngineRun r = run_fauk_2(folder);
    EXPECT_NE(r.result.status, 0);
    EXPECT_FALSE(has_stop_line(r.log));
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), " 主梁表中的主梁号 3 不在截面数据的主梁 1 - 1 之中，计算终止");
    EXPECT_EQ(r.au2, (std::vector<std::string>{"earlier report"}));
}

// A concrete grade outside the code's table ends the run with the reason in the log and no stop
// line; the reports of the run before stay.
TEST(Fauk2Run, GradeOutsideTheTableEndsTheRun) {
    for (int32_t grade : {10, 85}) {
        ProgramFolder folder;
        Fixture f;
        f.grade = grade;
        write_project(folder, f);
        folder.write_text("project/YL.AU2", "earlier report\n");
        const EngineRun r = run_fauk_2(folder);
        EXPECT_NE(r.result.status, 0) << grade;
        EXPECT_FALSE(has_stop_line(r.log)) << grade;
        ASSERT_FALSE(r.log.empty());
        EXPECT_NE(r.log.back().find("MC=" + std::to_string(grade)), std::string::npos) << r.log.back();
        EXPECT_EQ(r.au2, (std::vector<std::string>{"earlier report"}));
    }
}

}  // namespace
