// lurko2 run as the launcher runs it, on the structure files that the structure input leaves
// (hob's fixtures): the echo of the general data, the hollow-slab girder lines, the limits of
// the data and the end of the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engines/lurko2/box_project_fixture.h"
#include "engines/shared/testing/engine_run.h"
#include "engines/shared/testing/engines_for_tests.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"

namespace fs = std::filesystem;

namespace {

using process::testing::ProgramFolder;

using engine::testing::Edit;
using engine::testing::replace;
using engine::testing::has_stop_line;
using engine::testing::copy_engine_for_tests;

struct EngineRun {
    process::testing::RunResult result;
    std::vector<std::string> log;
};

// A pier of a stage in .0P5: centre section, first (1) or again (2), type, and per bearing its
// eccentricity and its vertical and rotational springs; one body element.
struct Bearing {
    float EY = 0, vertical = 259200, rotation = 0;
};
std::string pier(int section, int KPILE, int KTYPE, const std::vector<Bearing>& bearings) {
    const std::string s = std::to_string(section);
    std::string text = "============== 本阶段内新增加或约束条件改变了的墩台号 " + s + " ==============\n " + s + "  0  " +
                       std::to_string(KPILE) +
                       "   --- 墩中心截面号 对道路中心的偏心 首次再次出现\n"
                       "1    ---- 墩台各独立柱个数\n墩台各独立柱相对墩台中心的偏心距：\n 0\n 1    ---- 墩身单元数\n"
                       "   高度\n   单位\n   (M)\n   4.000     3.000     2.500     1.200     2.400     3.100\n " +
                       std::to_string(bearings.size()) + "  " + std::to_string(KTYPE) +
                       "  0     ---- 墩台顶的支点的个数、类型、撤消支点数\n 所在截面\n  (KN/M)\n";
    for (const Bearing& b : bearings)
        text += s + "    " + std::to_string(b.EY) + "    4000.0   4000.0   " + std::to_string(b.vertical) + "   " +
                std::to_string(b.rotation) + "   .0   .0\n";
    return text;
}

// A stage file of the given stages, each a list of piers.
std::string stage_file(const std::vector<std::vector<std::string>>& stages) {
    const std::string n = std::to_string(stages.size());
    std::string text = "$$$$$$$$$$$$$$$$$$$$$$$$  分阶段施工数据  $$$$$$$$$$$$$$$$$$$$$$$$\n " + n + "    " + n +
                       "    1    --- 总计算阶段数  已经输入完整的计算阶段数  仅有桥墩安装阶段\n";
    for (std::size_t s = 0; s < stages.size(); ++s) {
        text += "#########  计算时段   " + std::to_string(s + 1) + "   ######################################\n " +
                std::to_string(30 * (s + 1)) + "          --- 从上部结构开始施工到本阶段末，是第几天\n " +
                std::to_string(stages[s].size()) + "           --- 本阶段内新增加或约束条件改变了的墩台个数\n";
        for (const std::string& p : stages[s]) text += p;
        text += " 0           --- 本计算时段的新增加的梁段数\n 0          --- 竖向集中力\n 0      --- 水平力\n"
                " 0\n 0\n 0\n 0\n********************\n";
    }
    return text;
}

// The box fixture's stage: the two abutments, each on two bearings 1 m either side of its centre.
std::string stage_file() { return stage_file({{pier(1, 1, 0, {{-1}, {1}}), pier(3, 1, 0, {{-1}, {1}})}}); }

// lurko2 on one of hob's fixtures ("box", "hollow"); `edit` may change a file before the run.
// With `prestress`, the project is the prestressed box project, hob runs first and `stages`
// takes the place of its stage file.
EngineRun run_lurko2(ProgramFolder& folder, const std::string& fixture, const Edit& edit = {}, bool prestress = false,
               const std::string& stages = stage_file()) {
    if (prestress) {
        lurko2::testing::write_prestressed_box_project(folder, edit);
        const auto hob = folder.run(folder.copy_program("hob"));
        EXPECT_EQ(hob.status, 0) << hob.err;
        if (!stages.empty()) folder.write_text("project/BX.0P5", stages);
    } else {
        std::string name;
        for (const auto& entry : fs::directory_iterator(std::string(SUITE_SOURCE_DIR) + "/engines/hob/testdata/" + fixture)) {
            std::string s = files::read_file(entry.path().string());
            name = entry.path().stem().string();
            if (edit) edit(entry.path().extension().string(), s);
            folder.write_text("project/" + entry.path().filename().string(), s);
        }
        folder.write("GuestTitle", project::project_list_bytes({project::make_entry(name, "示例", folder.project())}));
    }
    EngineRun r;
    r.result = folder.run(folder.copy_program("lurko2"));
    r.log = folder.read_lines("project/LUR2.DAT");
    return r;
}

TEST(Lurko2Run, ModelFilesOfABoxGirder) {
    ProgramFolder folder;
    EngineRun r = run_lurko2(folder, "box", {}, true);
    EXPECT_EQ(r.result.status, 0) << r.result.err;
    ASSERT_GE(r.log.size(), 10u);
    EXPECT_EQ(r.log[0], " M,NS,NSPAN=           2           2           1");
    EXPECT_EQ(r.log[2].substr(0, 8), " NTS,NG=");
    EXPECT_EQ(r.log[8], "  BX   桥的平面网格图指令文件 *PMGG.SCR 已完成");
    EXPECT_EQ(r.log[r.log.size() - 2], " ");
    EXPECT_EQ(r.log.back(), " Stop - Program terminated");

    // .PM3: the two abutment blocks with their bearings and grillage nodes.
    std::vector<std::string> pm3 = folder.read_lines("project/BX.PM3");
    ASSERT_GE(pm3.size(), 122u + 17u);
    EXPECT_EQ(pm3[0], "   1" + std::string(76, ' '));
    EXPECT_EQ(pm3[1].substr(0, 8), "   2   4");
    EXPECT_EQ(pm3[2].substr(0, 20), "   1   0.000   1   1");
    EXPECT_EQ(pm3[3].substr(0, 4), "   1");
    EXPECT_EQ(pm3[4].substr(0, 48), "   4.000   3.000   2.500   1.200   2.400   3.100");
    EXPECT_EQ(pm3[16].substr(0, 8), "   2   0");
    EXPECT_EQ(pm3[17].substr(0, 13), "   1  -1.0000");
    EXPECT_EQ(pm3[122].substr(0, 12), "   3   0.000");

    // .PMG: the supports, the nodes, the coordinates and the stage list.
    std::vector<std::string> pmg = folder.read_lines("project/BX.PMG");
    ASSERT_GE(pmg.size(), 10u);
    EXPECT_EQ(pmg[0], "     4       全部支座总数 MNS");
    EXPECT_EQ(pmg[2].substr(0, 12), "     1     1");
    const auto heading = std::find(pmg.begin(), pmg.end(), " 各计算时段的墩台位置:  ");
    ASSERT_NE(heading, pmg.end());
    ASSERT_EQ(pmg.end() - heading, 4);
    EXPECT_EQ(heading[1], " 计算时段号=     1   ###########################");
    EXPECT_EQ(heading[2], "     2   --- 本时段墩台数, 下为墩台所在截面");
    EXPECT_EQ(heading[3], "     1     3");
    EXPECT_FALSE(folder.read("project/BXPMGG.SCR").empty());

    // .SUD: two occurrences of 36 records (a coupled pair of bearings: three matrices each).
    std::vector<std::string> sud = folder.read_lines("project/BX.SUD");
    ASSERT_EQ(sud.size(), 76u);
    EXPECT_EQ(sud[0].substr(0, 6), "     2");
    EXPECT_EQ(sud[1], "   I0P     E0P INDEPEN KPILE  NST   K0" + std::string(42, ' '));
    EXPECT_EQ(sud[2].substr(0, 38), "     1  0.0000     1     1     1     4");
    EXPECT_EQ(sud[3].substr(0, 38), "     3  0.0000     1     1     1    40");
    EXPECT_EQ(sud[4], std::string(47, '=') + std::string(33, ' '));
    EXPECT_EQ(sud[5].substr(0, 16), "   1   1   2   0");
    EXPECT_EQ(sud[12].substr(0, 12), "     2     3");
    EXPECT_EQ(sud[40].substr(0, 47), std::string(47, '='));
}

// The polyline records of a drawing script by layer and by their number of points.
std::map<int, std::map<int, int>> polylines_by_layer(const std::vector<std::string>& lines) {
    std::map<int, std::map<int, int>> count;
    int layer = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "LAYER" && i + 2 < lines.size() && lines[i + 1] == "NEW") layer = std::stoi(lines[i + 2]);
        if (lines[i] != "LINE") continue;
        int points = 0;
        while (++i < lines.size() && (++points, lines[i].back() != ' ')) {}
        ++count[layer][points];
    }
    return count;
}

TEST(Lurko2Run, TendonExaminationOfAPrestressedBoxGirder) {
    // Girder 1: tendon 1 (one arc) tensioned in stage 1, tendon 2 (straight) in stage 2;
    // girder 2: one straight tendon outside the girder at both ends, removed in stage 2.
    ProgramFolder folder;
    EngineRun r = run_lurko2(folder, "box", {}, true, "");
    EXPECT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has_stop_line(r.log));
    // The general values are echoed a second time, then the removal table.
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), " NTS,NG=           1           2"), 2);
    const auto table = std::find(r.log.begin(), r.log.end(), " deCABLE");
    ASSERT_GE(r.log.end() - table, 16);
    EXPECT_EQ(std::vector<std::string>(table, table + 16),
              (std::vector<std::string>{
                  " deCABLE", "  J=           1", " (deCABLE(I,J),I=1,MAXNT)", "     3     3", "  J=           2",
                  " (deCABLE(I,J),I=1,MAXNT)", "     2     3", "", " 主梁  1 分阶段施工图文件 *FIG1.SCR",
                  "         及钢索大样图文件 *CAB1.SCR 已完成",
                  " 主梁  2 钢索  1 在截面  1 处竖坐标 Y ≤ 0, 位于梁体以外。请检查是否有错!",
                  " 主梁  2 钢索  1 在截面  3 处竖坐标 Y ≥     1.000 位于梁体以外。请检查是否有错!", "",
                  " 主梁  2 分阶段施工图文件 *FIG2.SCR", "         及钢索大样图文件 *CAB2.SCR 已完成", " "}));

    // The arc of tendon 1 of girder 1, three records of 80 characters.
    const std::vector<std::string> atl = folder.read_lines("project/BX.ATL");
    ASSERT_EQ(atl.size(), 3u);
    EXPECT_EQ(atl[0], "  -5.725  30.000   1.500   0.037  10.000   0.800" + std::string(32, ' '));
    EXPECT_EQ(atl[1], "   8.502   8.876   9.251   9.625  10.000  10.375  10.749  11.124  11.498" + std::string(8, ' '));
    EXPECT_EQ(atl[2].substr(0, 16), "   0.725   0.741");

    // Stage drawings: layer 1 the tendons of the row's own stage, layer 6 those of earlier
    // stages, each with the legend's stroke. Girder 1: the arc tendon in both rows, its legs and
    // arc each a record; the straight tendon in row 2. Girder 2: its tendon in row 1 only.
    using Counts = std::map<int, int>;
    const auto fig1 = polylines_by_layer(folder.read_lines("project/BXFig1.SCR"));
    EXPECT_EQ(fig1.at(1), (Counts{{2, 4}, {9, 1}}));
    EXPECT_EQ(fig1.at(6), (Counts{{2, 3}, {9, 1}}));
    const auto fig2 = polylines_by_layer(folder.read_lines("project/BXFig2.SCR"));
    EXPECT_EQ(fig2.at(1), (Counts{{2, 2}}));
    EXPECT_EQ(fig2.at(6), (Counts{{2, 1}}));
    // Detail drawing of girder 1: the arc in its lane and in the elevation, labelled with its
    // radius and tangent length (a turn of 5.7 degrees); two tendons, each with its "N".
    const std::vector<std::string> cab1 = folder.read_lines("project/BXCAB1.SCR");
    EXPECT_EQ(polylines_by_layer(cab1).at(1).at(9), 2);
    EXPECT_EQ(std::count(cab1.begin(), cab1.end(), "R="), 1);
    EXPECT_EQ(std::count(cab1.begin(), cab1.end(), "T="), 1);
    EXPECT_EQ(std::count(cab1.begin(), cab1.end(), "N"), 2);
}

TEST(Lurko2Run, OrdinateChecksAtTheGirderFaces) {
    // Girder 2's tendon at the girder top (0), at its bottom (the height 1.0) and below it.
    ProgramFolder folder;
    lurko2::testing::write_prestressed_box_project(folder, replace(".YYY", "-0.05  0.575  1.2", "0  1.0  1.001"));
    ASSERT_EQ(folder.run(folder.copy_program("hob")).status, 0);
    EXPECT_EQ(folder.run(folder.copy_program("lurko2")).status, 0);
    std::vector<std::string> checks, modelled;
    for (const std::string& line : folder.read_lines("project/LUR2.DAT")) {
        if (line.find("位于梁体以外") != std::string::npos) checks.push_back(line);
        if (line.find("强度计算所取截面") != std::string::npos) modelled.push_back(line);
    }
    EXPECT_EQ(checks, (std::vector<std::string>{
                          " 主梁  2 钢索  1 在截面  1 处竖坐标 Y ≤ 0, 位于梁体以外。请检查是否有错!",
                          " 主梁  2 钢索  1 在截面  3 处竖坐标 Y ≥     1.000 位于梁体以外。请检查是否有错!"}));
    // At the computing section (node 2) the tendon lies on the face of the section the strength
    // engines design with: girder 2 of .111 there, V2 = -0.391, V5 = 0.409, plates of 0.2 with its
    // left bottom slab only, is 0.8 + 0.2/2 + 0.2/2 = 1.000 deep.
    EXPECT_EQ(modelled, std::vector<std::string>{});
}

// The tendon points outside the section the strength engines design with (.111) at a
// computing section (node 2 of the box project), by hand: girder 1 there is
// V5 - V2 + T2/2 + T4/2 = 0.8 + 0.1 + 0.1 = 1.000 deep, girder 2 likewise (T1, T3). Each point
// is named with its girder, tendon, node, depth and how far outside the section it lies.
TEST(Lurko2Run, TendonPointsOutsideTheSectionOfTheStrengthDesign) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"girder 1's tendon 2 below the bottom", " 1  2  2  3 \n0.5  0.5", " 1  2  2  3 \n1.02  0.5",
         {" 主梁  1 钢索  2 在截面  2 处距梁顶   1.020 M, 在强度计算所取截面 (梁高   1.000 M) 以外  0.020 M。请检查是否有错!"}},
        {"girder 2's tendon above the top", "-0.05  0.575  1.2", "0.3  -0.03  0.3",
         {" 主梁  2 钢索  1 在截面  2 处距梁顶  -0.030 M, 在强度计算所取截面 (梁高   1.000 M) 以外  0.030 M。请检查是否有错!"}},
        {"every tendon within", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        lurko2::testing::write_prestressed_box_project(folder, *c.from ? replace(".YYY", c.from, c.to) : Edit{});
        ASSERT_EQ(folder.run(folder.copy_program("hob")).status, 0);
        EXPECT_EQ(folder.run(folder.copy_program("lurko2")).status, 0);
        std::vector<std::string> modelled;
        for (const std::string& line : folder.read_lines("project/LUR2.DAT"))
            if (line.find("强度计算所取截面") != std::string::npos) modelled.push_back(line);
        EXPECT_EQ(modelled, c.lines);
    }
}

TEST(Lurko2Run, HollowSlabOfOneSlab) {
    // One slab of one hole: two girder lines, a girder list of six; spline tendons, one a girder.
    ProgramFolder folder;
    lurko2::testing::write_prestressed_project(folder, "hollow");
    ASSERT_EQ(folder.run(folder.copy_program("hob")).status, 0);
    const auto result = folder.run(folder.copy_program("lurko2"));
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> log = folder.read_lines("project/LUR2.DAT");
    EXPECT_TRUE(has_stop_line(log));
    EXPECT_EQ(std::count(log.begin(), log.end(), " NTS,NG=           1           1"), 2);  // NG of .0AA
    const auto done = std::find(log.begin(), log.end(), " 主梁  1 分阶段施工图文件 *FIG1.SCR");
    ASSERT_GE(log.end() - done, 5);
    EXPECT_EQ(done[3], " 主梁  2 分阶段施工图文件 *FIG2.SCR");
    // Girder 1's tendon over 25 points of .SUO in its lane and in the elevation, girder 2's over 13.
    EXPECT_EQ(polylines_by_layer(folder.read_lines("project/HLCAB1.SCR")).at(1).at(25), 2);
    EXPECT_EQ(polylines_by_layer(folder.read_lines("project/HLCAB2.SCR")).at(1).at(13), 2);
}

TEST(Lurko2Run, SplineTendonsNeedNoArcFile) {
    const Edit spline = [](const std::string& name, std::string& text) {
        if (name != ".0P2") return;
        text = "@@@@@@@@@@@@@@  全部钢索的位置、形状、张力、截面积  @@@@@@@@@@@@@@@\n"
               " 1       钢索输入方式   1 --- 样条法   3 --- 导线法\n 2      一片主梁内计划布置的最大钢索数\n"
               "主梁  1 ====\n2    钢索数\n 1        索号 ----\n1  3  1  1\n1500.0  1500.0  15.2\n3    ---- 控制点\n"
               "1  .3\n2  .8\n3  .3\n 2        索号 ----\n2  3  1  0\n1000.0  .0  9.8\n2    ---- 控制点\n2  .5\n3  .5\n"
               "主梁  2 ====\n1    钢索数\n 1        索号 ----\n1  3  1  1\n1200.0  1200.0  12.5\n2    ---- 控制点\n"
               "1  -.05\n3  1.2\n";
    };
    ProgramFolder folder;
    lurko2::testing::write_prestressed_box_project(folder, spline);
    fs::remove(folder / "project/BX.ATR");
    ASSERT_EQ(folder.run(folder.copy_program("hob")).status, 0);
    const auto result = folder.run(folder.copy_program("lurko2"));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(has_stop_line(folder.read_lines("project/LUR2.DAT")));
    EXPECT_FALSE(fs::exists(folder / "project/BX.ATL"));
    // The tendons through their section ordinates: in the stage rows, in the lanes and in the elevation.
    const auto fig1 = polylines_by_layer(folder.read_lines("project/BXFig1.SCR"));
    EXPECT_EQ(fig1.at(1), (std::map<int, int>{{2, 2}, {3, 1}}));
    const auto cab1 = polylines_by_layer(folder.read_lines("project/BXCAB1.SCR"));
    EXPECT_EQ(cab1.at(1).at(23), 2);  // tendon 1: its 23 points of .SUO
}

TEST(Lurko2Run, MissingPrestressInputIsNamedInTheLog) {
    // .ATR is needed in polyline mode only, after the grillage; the others before anything is written.
    for (const char* extension : {".0P1", ".0P2", ".0P5", ".YYY", ".SUO", ".ATR"}) {
        SCOPED_TRACE(extension);
        ProgramFolder folder;
        lurko2::testing::write_prestressed_box_project(folder);
        ASSERT_EQ(folder.run(folder.copy_program("hob")).status, 0);
        fs::remove(folder / ("project/BX" + std::string(extension)));
        // How far the run got: the supports of the grillage kept beside their file.
        ::setenv("ENGINE_KEEP_FAILED_RESULTS", "1", 1);
        const auto result = folder.run(copy_engine_for_tests(folder, "lurko2"));
        ::unsetenv("ENGINE_KEEP_FAILED_RESULTS");
        EXPECT_EQ(result.status, 1);
        const std::vector<std::string> log = folder.read_lines("project/LUR2.DAT");
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2], " 文件 " + folder.project() + "/BX" + extension + " 尚未生成！");
        EXPECT_EQ(log.back(), " 请点选菜单项:原始数据\\新建或已建 PRE 文件");
        EXPECT_EQ(fs::exists(folder / "project/BX.PMG.part"), std::string(extension) == ".ATR");
        EXPECT_FALSE(fs::exists(folder / "project/BX.PMG"));
    }
}

TEST(Lurko2Run, HollowSlabGirderLinesAndTheSpecialTrailer) {
    // Two slabs of three holes: eight girder lines, twelve girders with tendon data; the log
    // echoes NG of .0AA. (Without the prestress input the run ends after the echo.)
    ProgramFolder folder;
    const Edit hollow = [](const std::string& name, std::string& text) {
        if (name == ".0A4")
            text = "HOLLOW_P SECTION TYPE\n          -- ng  nhol hol_mid(1)\n 2  3  0.0\n G_NUMBER(i) i=1 to 3*(nhol+1)\n"
                   " 1 2 3 4 1 2 3 4 5 6 7 8\n";
        if (name == ".0AA") {
            const auto lines = text.find("\n1\n1\n");  // NTS and NG
            text.replace(lines, 5, "\n1\n2\n");
        }
    };
    EngineRun r = run_lurko2(folder, "hollow", hollow);
    EXPECT_EQ(r.result.status, 1);
    ASSERT_GE(r.log.size(), 3u);
    EXPECT_EQ(r.log[2], " NTS,NG=           1           2");

    // A special trailer block before the lists is passed over.
    ProgramFolder trailer;
    const std::string block = "\n特种挂车轴数:\n3\n轴距:\n1.5 3\n轴重:\n100 200 200\n横向轮数:\n2\n轮距:\n1.8\n\n";
    const Edit with_trailer = [&](const std::string& name, std::string& text) {
        replace(".0AA", "\n3.0\n0\n1.0\n", "\n3.0\n1\n1.0\n")(name, text);
        replace(".0AA", "\n0.95\n\n", "\n0.95\n" + block)(name, text);
    };
    r = run_lurko2(trailer, "box", with_trailer, true);
    EXPECT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has_stop_line(r.log));
}

TEST(Lurko2Run, PiersComingAgainInLaterStages) {
    // The abutment at section 1 comes again in stage 2 with a bearing at +1.01 (the one at +1.0)
    // and a new one at +2.0 whose rotational spring just fits its field in .PM3; the abutment
    // at section 3 is freed in stage 3 and leaves the stage list.
    const auto stages = [](float rotation) {
        return stage_file({{pier(1, 1, 0, {{-1}, {1}}), pier(3, 1, 0, {{-1}, {1}})},
                           {pier(1, 2, 0, {{1.01f}, {2, 259200, rotation}})},
                           {pier(3, 2, 0, {{-1, 0}, {1, 0}})}});
    };
    // A spring its field cannot hold is refused: no reader takes it from there, but a field of
    // asterisks is no result.
    ProgramFolder beyond;
    EngineRun r = run_lurko2(beyond, "box", {}, true, stages(999.5f));
    EXPECT_EQ(r.result.status, 1) << r.result.err;
    EXPECT_EQ(r.log.back(), " 截面 1 处墩台支点 2 的转动弹簧刚度 999.5 超出 .PM3 中其栏位 F4.0 的宽度, "
                            "请检查施工阶段墩台数据 *.0P5");

    ProgramFolder folder;
    r = run_lurko2(folder, "box", {}, true, stages(999.4f));
    EXPECT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_TRUE(has_stop_line(r.log));
    std::vector<std::string> pm3 = folder.read_lines("project/BX.PM3");
    ASSERT_GE(pm3.size(), 20u);
    EXPECT_EQ(pm3[0].substr(0, 4), "   3");
    EXPECT_EQ(pm3[1].substr(0, 8), "   2   5");
    EXPECT_EQ(pm3[16].substr(0, 8), "   3   0");
    EXPECT_EQ(pm3[17].substr(0, 13), "   1  -1.0000");
    EXPECT_EQ(pm3[18].substr(0, 13), "   1   1.0000");
    EXPECT_EQ(pm3[19].substr(0, 13), "   1   2.0000");
    EXPECT_EQ(pm3[19].substr(58, 4), "999.");  // the rotational spring
    EXPECT_NE(pm3[19].substr(13, 6), "     0");  // its grillage node

    std::vector<std::string> pmg = folder.read_lines("project/BX.PMG");
    EXPECT_EQ(pmg[0], "     5       全部支座总数 MNS");
    ASSERT_GE(pmg.size(), 9u);
    const std::vector<std::string> lists(pmg.end() - 9, pmg.end());
    EXPECT_EQ(lists[2], "     1     3");
    EXPECT_EQ(lists[5], "     1     3");
    EXPECT_EQ(lists[7], "     1   --- 本时段墩台数, 下为墩台所在截面");
    EXPECT_EQ(lists[8], "     1");

    // .SUD: four occurrences, the one of stage 2 with NST 2.
    std::vector<std::string> sud = folder.read_lines("project/BX.SUD");
    ASSERT_GE(sud.size(), 6u);
    EXPECT_EQ(sud[0].substr(0, 6), "     4");
    EXPECT_EQ(sud[4].substr(0, 32), "     1  0.0000     1     2     2");
}

TEST(Lurko2Run, PierDataWithoutAPlaceInTheModelEndWithoutTheStopLine) {
    struct Case { std::string stages, message; };
    for (const Case& c : std::vector<Case>{
             {stage_file({{pier(1, 1, 0, {{-1}, {1}}), pier(3, 2, 0, {{-1}, {1}})}}), "标为再次出现, 此前各阶段却没有该墩台"},
             {stage_file({{pier(1, 1, 0, {{-1}, {1}}), pier(3, 5, 0, {{-1}, {1}})}}), "在平面网格中找不到节点"},
             {stage_file({{pier(1, 1, 3, {{-1}, {1}})}}), "墩梁固结(支座类型 3)只能有一个支点"},
         }) {
        ProgramFolder folder;
        EngineRun r = run_lurko2(folder, "box", {}, true, c.stages);
        EXPECT_EQ(r.result.status, 1) << c.message << r.result.err;
        ASSERT_GE(r.log.size(), 2u) << c.message;
        EXPECT_NE(r.log[r.log.size() - 2].find(c.message), std::string::npos) << r.log[r.log.size() - 2];
        EXPECT_FALSE(has_stop_line(r.log));
    }
}

// The segments each stage adds, in the stage file of two stages: an element added again, in the
// same stage or a later one, is named with both stages and the records of .0P5 that add it, and
// the run ends; each element once runs.
TEST(Lurko2Run, ASegmentAddedTwiceEndsWithoutTheStopLine) {
    const std::string none = " 0           --- 本计算时段的新增加的梁段数\n";
    const auto added = [](const std::vector<int>& elements) {
        std::string numbers, ages;
        for (int e : elements) numbers += " " + std::to_string(e), ages += " 7";
        return " " + std::to_string(elements.size()) + "           --- 本计算时段的新增加的梁段数\n 新增梁段号\n" + numbers +
               "\n 龄期\n" + ages + "\n";
    };
    struct Case {
        std::vector<int> first, second;
        std::string message;   // empty: the run ends with the stop line
        std::string refused;   // the last line after the file's name
    };
    for (const Case& c : std::vector<Case>{
             {{1, 2}, {2}, " 主梁节段   2 在第  1 和第  2 计算阶段被重复安装",
              " 第 53 行: 阶段 2 新增的主梁节段号=2 已由阶段 1 新增 (第 38 行), 程序无法计算"},
             {{1, 1}, {}, " 主梁节段   1 在第  1 和第  1 计算阶段被重复安装",
              " 第 38 行: 阶段 1 新增的主梁节段号=1 已由阶段 1 新增 (第 38 行), 程序无法计算"},
             {{1}, {2}, "", ""},
         }) {
        std::string stages = stage_file({{pier(1, 1, 0, {{-1}, {1}}), pier(3, 1, 0, {{-1}, {1}})}, {}});
        const size_t first = stages.find(none), second = stages.find(none, first + none.size());
        stages.replace(second, none.size(), c.second.empty() ? none : added(c.second));
        stages.replace(first, none.size(), added(c.first));
        ProgramFolder folder;
        EngineRun r = run_lurko2(folder, "box", {}, true, stages);
        if (c.message.empty()) {
            EXPECT_EQ(r.result.status, 0) << r.result.err;
            EXPECT_TRUE(has_stop_line(r.log));
            continue;
        }
        EXPECT_EQ(r.result.status, 1) << c.message << r.result.err;
        ASSERT_GE(r.log.size(), 2u) << c.message;
        EXPECT_EQ(r.log[r.log.size() - 2], c.message);
        EXPECT_EQ(r.log.back(), " 文件 " + folder.project() + "/BX.0P5" + c.refused);
        EXPECT_FALSE(has_stop_line(r.log));
    }
}

// Bearings of a pier between the two girder lines of the box (0.75 m either side of the
// centroid, 1 m off the design centre line), 0.04 m apart.
std::vector<Bearing> bearings_between(int count) {
    std::vector<Bearing> between;
    for (int k = 0; k < count; ++k) between.push_back({0.5f + 0.04f * static_cast<float>(k)});
    return between;
}

// Piers of 96 bearings at section 1, each its own pier by its eccentricity from the centre line:
// `count` of them, 26 a stage (the most one stage takes).
std::string crowded_stages(int count) {
    std::vector<std::vector<std::string>> stages;
    for (int p = 0; p < count; ++p) {
        if (p % 26 == 0) stages.emplace_back();
        std::string text = pier(1, 1, 0, std::vector<Bearing>(96));
        const std::string centre = " 1  0  1";
        text.replace(text.find(centre), centre.size(), " 1  " + std::to_string(0.01 * p) + "  1");
        stages.back().push_back(text);
    }
    return stage_file(stages);
}

// A stage pier the structure cannot take ends the run after the line that describes it (when
// `detail` is given), naming the record of .0P5 the pier or its supports were read from, or the
// records of .PM3 its supports were filed in.
TEST(Lurko2Run, AStagePierRefusedNamesItsRecord) {
    struct Case {
        std::string stages, detail, message;
    };
    for (const Case& c : std::vector<Case>{
             // More bearings over all pier blocks than the support table takes, summed over their
             // records of .PM3.
             {crowded_stages(27), "", ".PM3 第 18-3233 行: 全部支点数 MNS=2592 超过程序的限值 2496, 程序无法计算"},
             // More bearings between the girder lines of a cross beam than its nodes take.
             {stage_file({{pier(1, 1, 0, bearings_between(25)), pier(3, 1, 0, {{-1}, {1}})}}), "",
              ".PM3 第 18-42 行: 截面 1 横梁上主梁之间的支座数=25 超过程序的限值 24, 程序无法计算"},
             // Marked as coming again in the first stage: the pier's heading record.
             {stage_file({{pier(1, 2, 0, {{-1}, {1}}), pier(3, 1, 0, {{-1}, {1}})}}),
              "  墩台中心截面           1 偏心       0.000000 标为再次出现, 此前各阶段却没有该墩台",
              ".0P5 第 7 行: 请检查施工阶段墩台数据"},
             // Fixed to the girder on two bearings: the record of the support count and type.
             {stage_file({{pier(1, 1, 3, {{-1}, {1}}), pier(3, 1, 0, {{-1}, {1}})}}),
              "  墩台中心截面           1 墩梁固结(支座类型 3)只能有一个支点, 现有支点           2",
              ".0P5 第 16 行: 请修改该墩台的支座数据"},
         }) {
        ProgramFolder folder;
        EngineRun r = run_lurko2(folder, "box", {}, true, c.stages);
        EXPECT_EQ(r.result.status, 1) << c.message << r.result.err;
        ASSERT_GE(r.log.size(), 2u) << c.message;
        if (!c.detail.empty()) {
            EXPECT_EQ(r.log[r.log.size() - 2], c.detail);
        }
        EXPECT_EQ(r.log.back(), " 文件 " + folder.project() + "/BX" + c.message) << c.message;
        EXPECT_FALSE(has_stop_line(r.log));
    }
}

TEST(Lurko2Run, DataBeyondTheLimitsEndWithoutTheStopLine) {
    // The counts of .0AA are refused where they are read, naming the record and the value.
    struct Case { Edit edit; std::string message; };
    for (const Case& c : std::vector<Case>{
             {replace(".0AA", "\n2\n2\n1\n", "\n300\n2\n1\n"), ".0AA 第 2 行: M=300 不在 1-250 之间, 程序无法计算"},
             {replace(".0AA", "\n2\n2\n1\n2\n", "\n2\n27\n1\n2\n"), ".0AA 第 3 行: NS=27 不在 1-26 之间, 程序无法计算"},
             {replace(".0AA", "\n1\n2\n\n", "\n1\n49\n\n"), ".0AA 第 8 行: NG=49 不在 1-48 之间, 程序无法计算"},
             // Four hollow slabs of fifteen holes: 64 girder lines, made by the record of nhol.
             {[](const std::string& name, std::string& text) {
                  replace(".0AA", "\n1\n2\n\n", "\n1\n4\n\n")(name, text);
                  if (name != ".0A4") return;
                  text = "HOLLOW_P SECTION TYPE\n          -- ng  nhol hol_mid(1)\n 4  15  0.0\n G_NUMBER(i) i=1 to 3*(nhol+1)\n";
                  for (int g = 1; g <= 48; ++g) text += " " + std::to_string(g);
                  text += "\n";
              },
              ".0A4 第 3 行: NG=64 超过程序的限值 48, 程序无法计算"},
         }) {
        ProgramFolder folder;
        EngineRun r = run_lurko2(folder, "box", c.edit);
        EXPECT_EQ(r.result.status, 1) << c.message << r.result.err;
        ASSERT_FALSE(r.log.empty()) << c.message;
        EXPECT_TRUE(r.log.back().ends_with(c.message)) << r.log.back();
        EXPECT_FALSE(has_stop_line(r.log));
    }
}

}  // namespace
