// The shipped examples as a new user meets them: the launcher, started in a program folder
// whose EXAMPLE folder holds the bundles, offers each example in its list; chosen and
// confirmed, the bundle splits into its step files, and qorvi opens the project with every
// step available and no message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "examples/built_examples.h"
#include "engines/jx/test_stage_report.h"
#include "engines/shared/testing/engines_for_tests.h"
#include "examples/check_failures.h"
#include "examples/drawing_checks.h"
#include "examples/envelope_checks.h"
#include "examples/extract_checks.h"
#include "examples/live_load_checks.h"
#include "examples/mirror_checks.h"
#include "examples/new_edition_checks.h"
#include "examples/pressure_line_checks.h"
#include "examples/readme_figures.h"
#include "examples/stage_checks.h"
#include "examples/strace_log.h"
#include "launcher/core/chain_table.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"
#include "runtime/text/chars.h"
#include "runtime/text/codepage.h"

namespace {

using engine::testing::copy_engine_for_tests;

// The examples that are their own mirror images end for end: straight, with spans, sections,
// piers, bearings and loads alike from either end. CU01 and A01 are curved, and A01 has its
// first pier fixed to the girder, its second on bearings. These are their own mirror images
// across too (deck, girders, bearings and loads alike from either edge), so that mirror girders
// carry the same.
const std::set<std::string> kMirrorImages = {"PLAT", "T01", "Ho1", "T02", "WK3", "WK", "F03"};
// Of those, the ones whose prestress stages are mirror images too. WK and F03 are built span
// by span from the first abutment, so that creep leaves their stage forces no mirror images.
const std::set<std::string> kBuiltAsMirrorImages = {"T02", "Ho1"};
// Of the prestressed ones, those whose mirror girders carry the same after the stage analysis
// too.
const std::set<std::string> kStagesAlikeAcross = {"T02", "WK", "F03", "Ho1"};
// Of the prestressed ones, those whose stresses by points (.AUK, .AU1) mirror end for end and
// across within 1 %: their stages, tendons and ages are alike from either end.
const std::set<std::string> kStressesAsMirrorImages = {"T02", "Ho1"};


// The programs of the chains, each once, in the order of the chains: the programs of both code
// editions where a step chooses by it.
std::vector<std::string> programs_of(std::initializer_list<launcher::ChainId> chains) {
    std::vector<std::string> programs;
    for (launcher::ChainId id : chains)
        for (int16_t edition : {0, 1})
            for (const std::string& program : launcher::chain_programs(id, edition))
                if (std::find(programs.begin(), programs.end(), program) == programs.end()) programs.push_back(program);
    return programs;
}

// The start-window script that chooses the example `name` from the list the launcher writes at
// its first start (the nine examples) and confirms it.
std::string choose_example(const process::testing::ProgramFolder& prog, const std::string& name) {
    int index = 0;
    for (const project::ProjectEntry& e : project::example_entries(prog.path())) {
        if (e.main_name == name) break;
        ++index;
    }
    return "click form1.Command2\nchoose form1.Combo1 " + std::to_string(index) + "\nexpect form1.Text1.Text \"" + name +
           "\"\nclick form1.Command5\nclick form1.Command1(0)\n";
}

// The failures of the stress checks count every girder of every stage of the stage forces
// that its report leaves without a verdict: an empty or cut report does not pass. Two girders
// and two stages (one of construction, one of service) in .GEL.
TEST(StressCheckFailures, EveryGirderOfEveryStageNeedsItsVerdict) {
    const std::string gel =
        "########  主梁   1  ####\n第  1 计算时段末\n第  2 计算时段末\n"
        "########  主梁   2  ####\n第  1 计算时段末\n第  2 计算时段末\n";
    const std::string old_stage1 =
        "@@@@@@@@@@@ 计算时段  1 (施工阶段) 应力检算 @@@@\n 本主梁   1 没有超限应力。  \n"
        " 本主梁   2 没有超限应力。  \n";
    const std::string old_stage2 =
        "@@@@@@@@@@@ 计算时段  2 (使用阶段) 应力检算 @@@@\n 本主梁   1 没有超限应力。  \n"
        " 本主梁   2 主压应力超限截面:  \n     4     5\n 本主梁   2 主拉应力超限截面:  \n     5\n";
    const std::string new_heads =
        "以下为使用阶段应力检算\n   1     1.000\n正截面拉应力应满足:\n   5     9.000\n主压应力应满足:\n";
    const std::string new_stage1 =
        "@@@@@@@@@@@ 计算时段  1 (施工阶段) 应力检算 @@@@\n 本主梁   1 没有超限应力。  \n"
        " 本主梁   2 法向压应力超限(0.7*fck=  22.680Mpa)截面:  \n     3\n";
    const std::string new_girder1 =
        "@@@@@@@@@@@ 计算时段  2 (使用阶段) 应力检算 @@@@\n本主梁   1 应力检查结果：\n\n所有截面的拉应力都满足\n"
        "\n所有截面的主压应力都满足\n";
    const std::string new_girder2 = "本主梁   2 应力检查结果：\n\n所有截面的拉应力都满足\n\n所有截面的主压应力都满足\n";
    struct Case {
        const char* name;
        const char* report;  // AUK or AU2
        std::string text;
        long failures;
    };
    const Case cases[] = {
        {"old edition: one girder passes nothing in stage 2 (two lists)", "AUK", old_stage1 + old_stage2, 2},
        {"old edition: the report cut after stage 1", "AUK", old_stage1, 2},
        {"old edition: an empty report", "AUK", "", 4},
        {"new edition: a list in stage 1, every item met in stage 2", "AU2",
         new_heads + new_stage1 + new_girder1 + new_girder2, 1},
        {"new edition: cut within the items of girder 2", "AU2",
         new_heads + new_stage1 + new_girder1 + "本主梁   2 应力检查结果：\n\n所有截面的拉应力都满足\n", 2},
        {"new edition: an empty report", "AU2", "", 4},
    };
    {
        SCOPED_TRACE("no stage forces to count against");
        process::testing::ProgramFolder prog;
        prog.write_text("EXAMPLE/P.AUK", old_stage1);
        prog.write_text("EXAMPLE/P.SKL", "          主  梁  号  = 1     截   面  号  =   2\n");
        EXPECT_EQ(examples::prestress_check_failures(prog, "EXAMPLE/P"), 1);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        process::testing::ProgramFolder prog;
        prog.write_text("EXAMPLE/P.GEL", gel);
        prog.write_text(std::string("EXAMPLE/P.") + c.report, c.text);
        prog.write_text("EXAMPLE/P.MOY", "");
        prog.write_text("EXAMPLE/P.SKL", "          主  梁  号  = 1     截   面  号  =   2\n");
        EXPECT_EQ(examples::prestress_check_failures(prog, "EXAMPLE/P"), c.failures);
    }
}

// The reinforcement of the prestressed girders (.SKL) counts as the reinforced-concrete check
// (.773) does: a section limit of a clause that a section does not meet, also where its stirrups
// are still designed (within 1.05 of the limit), a compression zone deeper than ξb·h0, and the
// failure value in the tables and in the note of bars that cannot be placed. A missing report
// does not pass.
TEST(StressCheckFailures, TheStrengthDesignOfThePrestressedGirdersCounts) {
    const std::string passed_stresses =
        "########  主梁   1  ####\n第  1 计算时段末\n";
    const std::string stage = "@@@@@@@@@@@ 计算时段  1 (使用阶段) 应力检算 @@@@\n 本主梁   1 没有超限应力。  \n";
    const std::string head = "          主  梁  号  = 1     截   面  号  =   2\n";
    const std::string web_limit =
        "  情况 5   腹板不满足 γ0*V < 0.51*SQRT(FCU_K)*b*h0(N)(新公规第 5.2.9 条)\n"
        "GAMA0,V(N),FCU_K,B(mm),H0(mm):\n  1.10    .248482E+07  50   500.000  1180.550\n";
    const std::string zone =
        " 情况 1 下缘 受压区高度 x=   812.3 MM 大于 ξb*h0=   640.0 MM, 不满足新公规第 5.2.2 条, 需加大截面或配置受压钢筋\n";
    const std::string rows = "   2       0.  999999.       0.00      0.00      0.00      0.00      0.00\n"
                             "   3       0.    1520.       1.25      0.00      0.00      0.00      0.00\n";
    const std::string unplaced =
        " 主梁  2 截面   13 下沿抗弯钢筋     29 根直径 16. MM, 在   500. MM 宽的布筋范围内单层排不下 (钢筋净距不小于 30 MM "
        "及钢筋直径), 不满足布筋要求, 表中根数记为 999999\n";
    const struct {
        const char* name;
        std::string report;
        long failures;
    } cases[] = {
        {"every section designed", head + rows.substr(rows.find('\n') + 1), 0},
        {"a web beyond the section limit, twice", head + web_limit + web_limit, 2},
        {"a compression zone too deep and its failed area", head + zone + rows, 2},
        {"bars that one layer cannot hold", head + unplaced, 2},
        {"no report", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        process::testing::ProgramFolder prog;
        prog.write_text("EXAMPLE/P.GEL", passed_stresses);
        prog.write_text("EXAMPLE/P.AUK", stage);
        prog.write_text("EXAMPLE/P.MOY", "");
        if (!c.report.empty()) prog.write_text("EXAMPLE/P.SKL", c.report);
        EXPECT_EQ(examples::prestress_check_failures(prog, "EXAMPLE/P"), c.failures);
    }
}

// The closest stirrups of a reinforcement report are the least of the columns headed as spacings,
// over every girder's table: an open section's table also counts bars, which are no spacing; a
// box's gives the web and the four plates; a section with two rows (left and right) counts both.
TEST(ReinforcementReports, TheClosestStirrupsAreTheLeastSpacingOfAnyTable) {
    const std::vector<std::string> report = {
        "         主梁  1 抗剪箍筋、抗扭箍筋间距及抗扭纵筋根数",
        "==============================================================",
        " 截面 腹板剪扭箍  腹板扭纵   顶板扭箍   顶板扭纵",
        "       间距(MM)     根数     间距(MM)     根数",
        "   2     175.          1      3169.        1",
        "   8     108.          2      3276.        1",
        " ",
        "         主梁  2 抗剪箍筋、抗扭箍筋间距及抗扭纵筋根数",
        "==============================================================",
        " 截面  腹板剪箍   左上剪箍   右上剪箍   左下剪箍   右下剪箍",
        "       间距(MM)   间距(MM)   间距(MM)   间距(MM)   间距(MM)",
        "  11     130.      9999.      9999.      9999.      9999.",
        "  11     182.      9999.       104.      9999.      9999.",
        "  12    1913.      9999.      9999.      9999.      9999.",
    };
    EXPECT_EQ(examples::closest_stirrups(report), 104);
    EXPECT_EQ(examples::closest_stirrups(std::vector<std::string>(report.begin(), report.begin() + 7)), 108);
    EXPECT_EQ(examples::closest_stirrups({}), 9999);
}

// The documented column of the closest stirrups, a number of mm first, or "—" where no stirrups
// are needed, against the report's.
void expect_documented_stirrups(const std::string& name, const std::vector<std::string>& report) {
    const std::map<std::string, std::string> margins = examples::documented_margins(name);
    ASSERT_FALSE(margins.empty()) << "docs/examples.md's table of the smallest margins has no row for " << name;
    const double closest = examples::closest_stirrups(report);
    if (closest >= 9999) {
        EXPECT_EQ(margins.at("stirrups"), "—");
    } else {
        EXPECT_EQ(std::atoi(margins.at("stirrups").c_str()), std::lround(closest)) << margins.at("stirrups");
    }
}

// The crack widths of a .772 are its "裂缝df=" (old edition) and "裂缝Wfk=" (new edition) figures, top
// and bottom edge alike; the documented width without the crack bars is the figure in the brackets
// of the column "stresses".
TEST(ReinforcementReports, TheLargestCrackWidthOfEitherEditionAndItsDocumentedFigure) {
    const std::vector<std::string> old_edition = {
        "   σg=   244.314  Eg=  .200000E+06  Ag=     1974.59  d=  20.00  μ(计算值)= 0.001219  μ(取值)= 0.0060  "
        "下缘裂缝df=  0.25550",
        "   σg=   226.506  Eg=  .200000E+06  Ag=     5757.56  d=  20.00  μ(计算值)= 0.003554  μ(取值)= 0.0060  "
        "上缘裂缝df=  0.26074",
    };
    const std::vector<std::string> new_edition = {
        "   σss=   180.123  Es=  .200000E+06  AG=      0.00  AS=     3170.71  d=  25.00  ρ(计算值)= 0.006160  "
        "ρ(取值)= 0.0062  下缘裂缝Wfk=  0.25093",
        "   σss=   160.456  Es=  .200000E+06  AG=    150.00  AS=     3170.71  d=  22.80  ρ(计算值)= 0.006451  "
        "ρ(取值)= 0.0065  下缘裂缝Wfk=  0.19983",
    };
    EXPECT_EQ(examples::largest_crack_width(old_edition, "0.261"), "0.261");
    EXPECT_EQ(examples::largest_crack_width(new_edition, "0.25"), "0.25");
    EXPECT_EQ(examples::largest_crack_width({}, "0.25"), "");
    EXPECT_EQ(examples::stated_crack_width({{"stresses", "cracks 0.198 mm, g1 s6 (0.261 mm, g2 s2)"}}), "0.261");
    EXPECT_EQ(examples::stated_crack_width({{"stresses", "+0.23 MPa left (g1 s10 top)"}}), "");
}

// The documented crack width without the crack bars is the largest the run's .772 prints.
void expect_documented_crack_width(const std::string& name, const std::vector<std::string>& crack_report) {
    const std::string stated = examples::stated_crack_width(examples::documented_margins(name));
    ASSERT_FALSE(stated.empty()) << "docs/examples.md gives no crack width without the crack bars for " << name;
    EXPECT_EQ(stated, examples::largest_crack_width(crack_report, stated)) << "the largest crack width of " << name
                                                                           << ".772";
}

TEST(ExampleProjects, EachIsChosenConfirmedAndOpenedInQorvi) {
    for (const std::string& name : examples::built) {
        SCOPED_TRACE(name);
        process::testing::ProgramFolder prog;
        const std::string launcher = prog.copy_program("VYM_6.2");
        const std::string qorvi = prog.copy_program("qorvi");
        prog.write("EXAMPLE/" + name + ".000", files::read_file(examples::folder + name + ".000"));
        const auto start = prog.run(launcher, {.script = choose_example(prog, name) + "close Form2\n"});
        EXPECT_EQ(start.status, 0) << start.out << start.err;
        EXPECT_EQ(start.out, "SHOW form1\nHIDE form1\nSHOW Form2\n") << start.err;
        for (const char* ext : {"0A1", "0A2", "0A3", "0A4", "0A6", "0A7", "0A8", "0A9", "0AA", "GRD", "HA4"})
            EXPECT_FALSE(prog.read("EXAMPLE/" + name + "." + ext).empty()) << ext;
        EXPECT_EQ(project::parse_project_list(prog.read("GuestTitle")).entries.at(0).main_name, name);

        const auto open = prog.run(qorvi, {.script = "expect b_menu.Command9.Enabled \"True\"\n"
                                                     "expect b_menu.Command10.Enabled \"True\"\n"});
        EXPECT_EQ(open.status, 0) << open.out << open.err;
        EXPECT_EQ(open.out, "SHOW b_menu\nUNLOAD b_menu\n") << open.err;
    }
}

// The bridge title reaches each result file whole, as the engines write it: the first 32 bytes
// of the title record of .0AA, read and written as two 16-byte fields (a character that the
// 32nd byte cuts is left out).
void expect_title_in(const process::testing::ProgramFolder& prog, const std::string& name,
                     std::initializer_list<const char*> extensions) {
    const std::vector<std::string> general = prog.read_lines("EXAMPLE/" + name + ".0AA");
    ASSERT_FALSE(general.empty());
    std::string title;
    for (size_t at = 0; at < general[0].size();) {
        const std::string c = general[0].substr(at, text::char_at(general[0], at).length);
        if (cp936::byte_length(title + c) > 32) break;
        title += c;
        at += c.size();
    }
    for (const char* ext : extensions) {
        const std::vector<std::string> lines = prog.read_lines("EXAMPLE/" + name + ext);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.find(title) != std::string::npos; }))
            << ext << " lacks \"" << title << "\"";
    }
}

// The launcher's menu item `item` on the project it opened last starts the strength-check
// viewer, which loads the results and draws both displays of the first girder without a message.
void expect_strength_viewer(const process::testing::ProgramFolder& prog, const std::string& item) {
    const std::string viewer = prog.copy_program("vostrigal");
    const auto start = prog.run(prog / "VYM_6.2",
                                {.script = "click form1.Command5\nclick form1.Command1(0)\nclick Form2." + item + "\n"});
    EXPECT_NE(start.out.find("START " + prog / "vostrigal" + " normal\n"), std::string::npos) << start.out;
    const auto view = prog.run(viewer,
                               {.script = "choose vostrigal.Combo2 0\nclick vostrigal.Option1(0)\nclick vostrigal.Command1\n"
                                          "click vostrigal.Option1(1)\nclick vostrigal.Command1\n"});
    EXPECT_EQ(view.out, "SHOW vostrigal\nUNLOAD vostrigal\n") << view.err;
}

// The program of the example's code edition among two: `base` under the old edition, `base`_2
// under the new one (the code edition of .0A7).
std::string edition_program(const process::testing::ProgramFolder& prog, const std::string& name, const std::string& base) {
    const std::vector<std::string> loads = prog.read_lines("EXAMPLE/" + name + ".0A7");
    const auto code = std::find(loads.begin(), loads.end(), "依据规范:");
    const bool new_edition = code != loads.end() && code + 1 != loads.end() && std::stoi(code[1]) == 1;
    return new_edition ? base + "_2" : base;
}

// The combination kinds of the text viewer for the example's files, the prestress kinds ("P666")
// after the prestress combination: those of .666 and .664, under the new code edition also .663
// and .665, and .667 where special vehicles give it.
std::vector<std::string> combination_kinds(const process::testing::ProgramFolder& prog, const std::string& name,
                                           const std::string& prefix) {
    std::vector<std::string> kinds;
    for (const char* number : {"666", "664", "663", "665", "667"})
        if (files::path_exists(prog / ("EXAMPLE/" + name + "." + number))) kinds.push_back(prefix + number);
    const bool new_edition = edition_program(prog, name, "fauk") == "fauk_2";
    EXPECT_EQ(kinds.size(), new_edition ? 4u + files::path_exists(prog / ("EXAMPLE/" + name + ".667")) : 2u);
    return kinds;
}

// The files of the example's folder by name, with their bytes.
std::map<std::string, std::string> example_files(const process::testing::ProgramFolder& prog) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(prog / "EXAMPLE"))
        files[entry.path().filename().string()] = files::read_file(entry.path().string());
    return files;
}

// Each engine, run again on the results of the chains and made to fail part-way (its build for
// the tests, at the 20th record of its results), leaves every file as the run before left it but its log, which says
// why it ended and has no stop line (the input programs of the chains write no results); no part of a result file is left behind. A failed stage
// analysis removes .JX0, whose end mark would tell the tendon program that it completed, and
// says so in its log. The folder is put back as it was after each engine, the program too.
void expect_failed_runs_keep_results(const process::testing::ProgramFolder& prog, const std::string& name,
                                     const std::vector<std::string>& engines) {
    const std::map<std::string, std::string> before = example_files(prog);
    for (const std::string& engine : engines) {
        SCOPED_TRACE(engine);
        ::setenv("ENGINE_FAIL_AFTER_RECORDS", "20", 1);
        const auto run = prog.run(copy_engine_for_tests(prog, engine), {.time_limit = std::chrono::seconds(120)});
        ::unsetenv("ENGINE_FAIL_AFTER_RECORDS");
        prog.copy_program(engine);
        EXPECT_NE(run.status, 0) << run.err;
        const std::map<std::string, std::string> after = example_files(prog);
        std::vector<std::string> logs, others;
        for (const auto& [file, bytes] : after) {
            const auto old = before.find(file);
            if (old != before.end() && old->second == bytes) continue;
            (file.ends_with(".DAT") ? logs : others).push_back(file);
        }
        for (const auto& [file, bytes] : before)
            if (!after.count(file)) others.push_back(file + " removed");
        ASSERT_EQ(logs.size(), 1u) << testing::PrintToString(logs);
        const std::vector<std::string> log = prog.read_lines("EXAMPLE/" + logs[0]);
        const auto says = [&log](const std::string& text) {
            return std::any_of(log.begin(), log.end(), [&text](const std::string& l) { return l.find(text) != std::string::npos; });
        };
        EXPECT_TRUE(says("the run is made to fail at record 20")) << logs[0];
        EXPECT_FALSE(says("Stop - Program terminated")) << logs[0];
        const std::vector<std::string> expected =
            engine == "jx" ? std::vector<std::string>{name + ".JX0 removed"} : std::vector<std::string>{};
        EXPECT_EQ(others, expected);
        if (engine == "jx") {
            EXPECT_TRUE(says("计算未正常结束，已删除文件 " + prog.path() + "/EXAMPLE/" + name + ".JX0"));
        }
        for (const auto& [file, bytes] : after)
            if (!before.count(file)) std::filesystem::remove(prog / ("EXAMPLE/" + file));
        for (const auto& [file, bytes] : before) prog.write("EXAMPLE/" + file, bytes);
    }
}

// The service-load chain, started from the main window on each example, runs every engine to its
// stop line and ends with its message; the tendon-count chain and the reinforced-concrete chain
// follow on its results, the latter with the check of the example's code edition, whose result
// the strength-check viewer draws. The engines
// are real processes: the script waits in real time for each chain's message.
class ServiceLoadAndReinforcedConcreteChains : public ::testing::TestWithParam<std::string> {};

TEST_P(ServiceLoadAndReinforcedConcreteChains, RunOnTheExample) {
    const std::string& name = GetParam();
    process::testing::ProgramFolder prog;
    const std::string launcher = prog.copy_program("VYM_6.2");
    for (const std::string& engine : programs_of({launcher::ChainId::ServiceLoadRun, launcher::ChainId::TendonEstimateRun,
                                                     launcher::ChainId::RcReinforcementRun}))
        prog.copy_program(engine);
    prog.copy_program("ry4");
    prog.write("EXAMPLE/" + name + ".000", files::read_file(examples::folder + name + ".000"));
    const auto run = prog.run(launcher, {.script = choose_example(prog, name) +
                                                   "click Form2.form2_m21\nwait msgbox\n"
                                                   "click Form2.form2_m10\nwait msgbox\n"
                                                   "click Form2.form2_m31\nwait msgbox\nclose Form2\n"});
    EXPECT_NE(run.out.find("MSGBOX VYM_6.2 | 使用荷载下结构的首次计算结束"), std::string::npos)
        << run.out << run.err;
    EXPECT_NE(run.out.find("MSGBOX VYM_6.2 | 估计钢索根数计算结束, 可以查看各主梁、各截面所需钢索的根数 | 确定"),
              std::string::npos)
        << run.out << run.err;
    // The check wrote a block for every girder of the combination at every computing section.
    const std::vector<std::string> report = prog.read_lines("EXAMPLE/" + name + ".773");
    // Its end message says whether the report holds unmet checks, and names the report if so.
    const std::string closing = "MSGBOX VYM_6.2 | 按强度及抗裂性配筋计算结束\\n";
    EXPECT_NE(run.out.find(closing + (examples::reinforcement_failures(report) == 0
                                          ? "报告中没有未满足的检算。 | 确定"
                                          : "报告中有 ")),
              std::string::npos)
        << run.out << run.err;
    const auto count = [&report](const std::string& text) {
        return std::count_if(report.begin(), report.end(),
                             [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    const std::vector<std::string> markers = prog.read_lines("EXAMPLE/" + name + ".CB2");
    const std::vector<std::string> lines = prog.read_lines("EXAMPLE/" + name + ".IN1");
    const auto ni = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(" NI", 0) == 0; });
    ASSERT_GT(markers.size(), 2u);
    ASSERT_LT(ni + 1, lines.end());
    EXPECT_EQ(count("截  面  号  ="), std::stol(markers[2].substr(0, 6)) * std::stol(ni[1]));
    // Every value is a number in its field; the failure value stands only beside the message of
    // a design that fails.
    for (const char* file : {".773", ".772"})
        for (const std::string& line : prog.read_lines("EXAMPLE/" + name + file)) {
            EXPECT_EQ(line.find("***"), std::string::npos) << file << ": " << line;
            EXPECT_EQ(line.find("NaN"), std::string::npos) << file << ": " << line;
            EXPECT_EQ(line.find("nan"), std::string::npos) << file << ": " << line;
        }
    expect_title_in(prog, name, {".111", ".LD1", ".555", ".RY5", ".AUB", ".773"});
    // The envelopes of the service loads: every row in order, and on a bridge that is its own
    // mirror image each envelope its own mirror image.
    examples::expect_sound_envelopes(prog, "EXAMPLE/" + name, kMirrorImages.count(name) > 0,
                                     kMirrorImages.count(name) > 0);
    // T01's carriageway of 7.5 m holds two lanes at -2.35 and 2.35 m, on either side of the shear
    // centre, each loading the parts of its own torque line that add: computed apart from the
    // suite for the first two supports, 876.1 and 1204.9 kN·m (one line at the lanes' resultant
    // gave 819.0 and 1110.6).
    if (name == "T01") {
        const std::map<int, double> torques = examples::vehicle_pier_torques(prog.read_lines("EXAMPLE/T01.555"));
        ASSERT_TRUE(torques.count(1) > 0 && torques.count(2) > 0);
        EXPECT_NEAR(torques.at(1), 876.1, 0.005 * 876.1);
        EXPECT_NEAR(torques.at(2), 1204.9, 0.005 * 1204.9);
        // So for the torques of a computing section: section 10's St Venant line of a unit
        // torque (.IN1), resampled every 0.2 m by a cubic spline as the placing does, has 1.4934
        // m² that add and 1.6369 m² of the other sign, its peaks 0.15256 and -0.12486. 公路-II
        // (q = 7.875 kN/m, P = 0.75·(180 + 4·11) = 168 kN) with the impact 1.3625, each lane
        // on the parts of its own line that add: 2.35·1.3625·(7.875·3.1303 + 168·0.27742) =
        // 228.2 kN·m, of which girder 1 takes its St Venant share 0.234841 (.SE1): 53.6 kN·m,
        // computed apart from the suite (53.1 on the line straight between its nodes; one line
        // at the lanes' resultant gave 27.9).
        const std::vector<std::vector<double>> rows =
            examples::live_rows(prog.read_lines("EXAMPLE/T01.CB1"), "汽车", 1, 10);
        ASSERT_EQ(rows.size(), 6u);
        ASSERT_GE(rows[2].size(), 3u);
        EXPECT_NEAR(rows[2][2], 53.58, 0.002 * 53.58);
    }
    // F03's section 2 is of section type 1, webs at -3.3507, 0 and 3.3507 m: the rigid cross-beam
    // line of its own edge web, loaded by the vehicles that give it the most, computed apart from
    // the suite, gives the factor 1.4277 (the girders of the span's middle section gave 1.4171).
    if (name == "F03") {
        const auto factors = examples::vehicle_moment_factors(prog.read_lines("EXAMPLE/F03.CB1"), 2);
        for (int girder : {1, 3}) {
            ASSERT_TRUE(factors.count(girder) > 0 && !factors.at(girder).empty()) << girder;
            EXPECT_NEAR(factors.at(girder).front(), 1.4277, 0.00005) << girder;
        }
    }
    // Every labelled extreme of a live-load table of .CB1 is the extreme of its table.
    EXPECT_EQ(examples::false_extremes(prog.read_lines("EXAMPLE/" + name + ".CB1")), "");
    // On a deck that is its own mirror image across, mirror girders carry the same live loads
    // arrangement by arrangement (with the forces that go with the largest and least torque),
    // each with the mirror image of its companions (torque, shear flows), and every pier top's
    // least torque is its largest turned over.
    if (kMirrorImages.count(name) > 0) {
        const examples::MirrorGirders rows = examples::mirror_girder_rows(prog.read_lines("EXAMPLE/" + name + ".CB1"));
        EXPECT_LE(rows.difference, 0.005) << rows.what << ", arrangement " << rows.row;
        EXPECT_LE(examples::pier_torque_asymmetry(prog.read_lines("EXAMPLE/" + name + ".555")), 0.001);
    }
    expect_strength_viewer(prog, "form2_m33");
    // The text viewer's extracts of the service-load results show the girder, section or pier chosen.
    std::vector<std::string> kinds = combination_kinds(prog, name, "");
    kinds.insert(kinds.end(), {"CB1", "555", "556", "RY5", "773"});
    examples::expect_extracts_show_the_choice(prog / ("EXAMPLE/" + name), kinds);
    const long failures = examples::reinforcement_failures(report);
    if (failures == 0) {
        EXPECT_EQ(count("E+10"), 0);
    }
    // The README's table of the examples states the headline results of this run, and for an
    // example without prestress the outcome of its check: requirements not met and
    // reinforcement that cannot be placed (999999 in the bar table) count as failures.
    const std::map<std::string, std::string> stated = examples::readme_headlines(name);
    ASSERT_FALSE(stated.empty()) << "the README's table of the examples has no row for " << name;
    for (const auto& [column, value] : examples::service_headlines(prog, "EXAMPLE/" + name))
        EXPECT_EQ(stated.at(column), value) << column;
    const std::vector<std::string> prestressed = examples::prestressed();
    if (std::find(prestressed.begin(), prestressed.end(), name) == prestressed.end()) {
        EXPECT_EQ(stated.at("check"), examples::check_summary(failures)) << "check";
        expect_documented_stirrups(name, report);
        expect_documented_crack_width(name, prog.read_lines("EXAMPLE/" + name + ".772"));
    }
    // The influence-line drawings, from the menu outside any chain. Every drawing of the chain and
    // of ry4 lies within its frame, without a field that did not fit.
    EXPECT_EQ(prog.run(prog / "ry4").status, 0);
    const std::set<std::string> drawings = examples::expect_drawings_within_frames(prog, "EXAMPLE", name);
    for (const char* drawing : {"SS01", "MQ01", "DF01", "MX01", "QY01", "TZ00"})
        EXPECT_EQ(drawings.count(drawing), 1u) << drawing;
    expect_failed_runs_keep_results(prog, name,
                                    {"hob", "tuz", "wul", "mef", "ry5", "aub", "tresk", edition_program(prog, name, "zonx"),
                                     "ry4"});
}

// One test of each example, so that the tests of the examples wait on their chains side by side.
std::string example_name(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(ExampleProjects, ServiceLoadAndReinforcedConcreteChains, ::testing::ValuesIn(examples::built),
                         example_name);

// The numbers of the first row of node `node` in the table of girder `girder` of .SKL whose title
// line begins with `indent`, "主梁", the girder (I3) and `heading`; empty where the row is missing.
std::vector<double> girder_table_row(const std::vector<std::string>& report, const std::string& indent, int girder,
                                     const std::string& heading, int node) {
    const std::string title =
        indent + "主梁" + std::string(girder < 10 ? "  " : " ") + std::to_string(girder) + " " + heading;
    const auto table = std::find_if(report.begin(), report.end(),
                                    [&](const std::string& l) { return l.rfind(title, 0) == 0; });
    for (auto row = table; row != report.end() && row - table < 200; ++row) {
        std::istringstream in(*row);
        std::vector<double> values;
        for (double v = 0; in >> v;) values.push_back(v);
        if (!values.empty() && static_cast<int>(values[0]) == node) return values;
    }
    return {};
}

// The top placing range (start, end; mm across the deck from its left edge) of the bending bars of
// girder `girder` at node `node` in the bar table of .SKL; {0, 0} where the row is missing.
std::pair<double, double> top_bar_range(const std::vector<std::string>& report, int girder, int node) {
    const std::vector<double> row = girder_table_row(report, "  ", girder, "上、下沿抗弯钢筋", node);
    return row.size() < 5 ? std::pair<double, double>{0, 0} : std::pair{row[3], row[4]};
}

// The spacing (mm) of the web stirrups of girder `girder` at node `node` in the stirrup table of
// .SKL, left of the node where an anchorage gives it two rows; 0 where the row is missing.
double web_stirrup_spacing(const std::vector<std::string>& report, int girder, int node) {
    const std::vector<double> row = girder_table_row(report, "         ", girder, "抗剪箍筋、抗扭箍筋间距", node);
    return row.size() < 2 ? 0 : row[1];
}

// The example chosen in the launcher with both its bundles in EXAMPLE, its service-load chain
// and its first pressure-line chain, with every engine of the prestress chains in the program
// folder. The script waits in real time for the chains' messages.
process::testing::RunResult prestress_chains(const process::testing::ProgramFolder& prog, const std::string& name) {
    const std::string launcher = prog.copy_program("VYM_6.2");
    for (const std::string& engine : programs_of({launcher::ChainId::ServiceLoadRun, launcher::ChainId::PressureLineRun,
                                                     launcher::ChainId::StressStrengthRun}))
        prog.copy_program(engine);
    for (const char* ext : {".000", ".PRE"})
        prog.write("EXAMPLE/" + name + ext, files::read_file(examples::folder + name + ext));
    return prog.run(launcher, {.script = choose_example(prog, name) +
                                         "click Form2.form2_m21\nwait msgbox\n"
                                         "click Form2.form2_m43\nwait msgbox\nclose Form2\n",
                               .time_limit = std::chrono::seconds(300)});
}

// The second pressure-line chain and the stresses-and-strength chain on the project the
// launcher opened last.
process::testing::RunResult later_prestress_chains(const process::testing::ProgramFolder& prog) {
    return prog.run(prog / "VYM_6.2", {.script = "click form1.Command5\nclick form1.Command1(0)\n"
                                                 "click Form2.form2_m45\nwait msgbox\n"
                                                 "click Form2.form2_m46\nwait msgbox\nclose Form2\n",
                                       .time_limit = std::chrono::seconds(300)});
}

// The first pressure-line calculation starts from the project's data alone, not from what the
// chain before it left: run after the service-load chain (whose live loading writes the pier
// file .555 that the stage analysis copies its live-load deflections from) and run again after
// itself (after the pier summary of its own ry5 rewrote .555), it gives every file byte for byte.
void expect_first_pressure_line_chain_repeats(const process::testing::ProgramFolder& prog) {
    const std::map<std::string, std::string> after_service_load = example_files(prog);
    const auto r = prog.run(prog / "VYM_6.2", {.script = "click form1.Command5\nclick form1.Command1(0)\n"
                                                         "click Form2.form2_m43\nwait msgbox\nclose Form2\n",
                                               .time_limit = std::chrono::seconds(300)});
    EXPECT_NE(r.out.find("MSGBOX VYM_6.2 | 首次计算压力线结束"), std::string::npos) << r.out << r.err;
    const std::map<std::string, std::string> after_itself = example_files(prog);
    std::vector<std::string> differing;
    for (const auto& [file, bytes] : after_itself) {
        const auto before = after_service_load.find(file);
        if (before == after_service_load.end() || before->second != bytes) differing.push_back(file);
    }
    EXPECT_TRUE(differing.empty()) << testing::PrintToString(differing);
    EXPECT_EQ(after_service_load.size(), after_itself.size());
}

// The stress viewer started from the launcher's menu item "上下缘应力、主应力图" on the project the
// launcher opened last, and then run on it: for every stage the first girder's envelopes (or edge
// stresses) of the top edge, the centroid and the bottom edge, and under the new code edition the
// crack and compression checks of the last stage, each drawn without a message.
void expect_stress_viewer_draws_every_stage(const process::testing::ProgramFolder& prog, const std::string& name) {
    const std::string viewer = prog.copy_program("plexorvandigutem");
    const auto menu = prog.run(prog / "VYM_6.2", {.script = "click form1.Command5\nclick form1.Command1(0)\n"
                                                            "click Form2.form2_m70\nclose Form2\n"});
    EXPECT_NE(menu.out.find("START " + viewer + " normal\n"), std::string::npos) << menu.out << menu.err;
    const std::vector<std::string> stages = prog.read_lines("EXAMPLE/" + name + ".0P5");
    ASSERT_GT(stages.size(), 1u);
    const int count = std::stoi(stages[1]);
    const bool new_edition = edition_program(prog, name, "fauk") == "fauk_2";
    std::string script = "choose plexorvandigutem.Combo2 0\n";
    for (int stage = 0; stage < count; ++stage) {
        script += "choose plexorvandigutem.Combo1 " + std::to_string(stage) + "\n";
        for (int display = 0; display <= 2; ++display)
            script += "click plexorvandigutem.Option1(" + std::to_string(display) + ")\nclick plexorvandigutem.Command1\n";
    }
    if (new_edition)
        script += "click plexorvandigutem.Option1(10)\nclick plexorvandigutem.Command1\n"
                  "click plexorvandigutem.Option1(11)\nclick plexorvandigutem.Command1\n";
    const auto run = prog.run(viewer, {.script = script});
    EXPECT_EQ(run.out, "SHOW plexorvandigutem\nUNLOAD plexorvandigutem\n") << run.err;
    EXPECT_EQ(run.status, 0);
}

// The numbers of the increment blocks of .JX0 (its records of numbers only), in file order.
std::vector<double> increments(const std::vector<std::string>& jx0) {
    std::vector<double> values;
    for (const std::string& line : jx0) {
        std::istringstream in(line);
        std::vector<double> row;
        bool numbers = true;
        for (std::string item; numbers && in >> item;) {
            char* end = nullptr;
            row.push_back(std::strtod(item.c_str(), &end));
            numbers = *end == '\0';
        }
        if (numbers) values.insert(values.end(), row.begin(), row.end());
    }
    return values;
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

double largest_change(const std::vector<double>& a, const std::vector<double>& b) {
    EXPECT_EQ(a.size(), b.size());
    double change = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) change = std::max(change, std::fabs(a[i] - b[i]));
    return change;
}

// The stage analysis and the tendon passes run in turn, as the first pressure-line calculation
// runs them, from the example without a stage analysis: the first tendon pass leaves the stage
// losses out, the second and third take them from the stage analysis before, each stage
// analysis ends with its stop line, and the increments settle.
void expect_settling_passes(const process::testing::ProgramFolder& prog, const std::string& name) {
    std::filesystem::remove(prog.path() + "/EXAMPLE/" + name + ".JX0");
    std::vector<std::vector<double>> passes;
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        auto r = prog.run(prog / "nagi", {.time_limit = std::chrono::seconds(120)});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<std::string> log = prog.read_lines("EXAMPLE/NAGI.DAT");
        EXPECT_EQ(contains(log, " 程序段 JX.EXE 已被运行过"), pass > 1);
        EXPECT_EQ(log.back(), " Stop - Program terminated");
        EXPECT_EQ(contains(prog.read_lines("EXAMPLE/" + name + ".NAG"), " 未找到文件 *.JX0"), pass == 1);
        r = prog.run(prog / "jx", {.time_limit = std::chrono::seconds(120)});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(prog.read_lines("EXAMPLE/JXJX.DAT").back(), " Stop - Program terminated");
        passes.push_back(increments(prog.read_lines("EXAMPLE/" + name + ".JX0")));
        ASSERT_FALSE(passes.back().empty());
    }
    EXPECT_TRUE(contains(prog.read_lines("EXAMPLE/" + name + ".NAG"), " 本阶段末轴向弹性压缩及收缩和徐变应变之和 EPS1:"));
    const double first = largest_change(passes[0], passes[1]), second = largest_change(passes[1], passes[2]);
    EXPECT_GT(first, 0.0);
    EXPECT_LT(second, first);  // T02: 6.3E-6, then 2.2E-7
}

// A girder held along at one pier only (WK), or a precast girder set on bearings that let it slide
// at one end and made continuous on rubber bearings (T02), is free to slide: its dead load gives
// no element of any girder line an axial force (under 1 % of the largest prestress force of the
// line), whatever the creep and shrinkage of its stages.
void expect_no_dead_load_axial_force(const std::vector<std::string>& stage_report) {
    const auto dead = jx::stage_report::accumulated_axial_forces(stage_report, jx::stage_report::kDeadLoadForces);
    const auto prestress = jx::stage_report::accumulated_axial_forces(stage_report, jx::stage_report::kPrestressForces);
    ASSERT_GT(dead.size(), 1u);
    ASSERT_EQ(dead.size(), prestress.size());
    for (std::size_t g = 1; g < dead.size(); ++g) {
        double largest = 0;
        for (double f : prestress[g]) largest = std::max(largest, std::fabs(f));
        EXPECT_GT(largest, 0.0) << "girder " << g;
        for (std::size_t e = 0; e < dead[g].size(); ++e)
            EXPECT_LT(std::fabs(dead[g][e]), 0.01 * largest) << "girder " << g << " element " << e + 1;
    }
}

// The secondary prestress forces of the stage analysis are, girder by girder, the total
// prestress forces of the stage accumulation less the primary forces of the girder's own
// tendons: each moment and shear within 1 % of the largest of the girder's secondary forces.
void expect_secondary_forces_are_total_less_primary(const process::testing::ProgramFolder& prog,
                                                    const std::string& project) {
    const std::vector<examples::SecondaryForces> girders = examples::secondary_forces(prog, project);
    ASSERT_FALSE(girders.empty());
    for (const examples::SecondaryForces& f : girders) {
        const struct {
            const char* what;
            const std::vector<double>& listed;
            const std::vector<double>& reference;
        } quantities[] = {{"moment at node", f.moment, f.moment_reference}, {"shear at element end", f.shear, f.shear_reference}};
        for (const auto& q : quantities) {
            ASSERT_EQ(q.listed.size(), q.reference.size());
            double largest = 0, worst = 0;
            std::size_t at = 0;
            for (std::size_t i = 0; i < q.reference.size(); ++i) {
                largest = std::max(largest, std::fabs(q.reference[i]));
                if (std::fabs(q.listed[i] - q.reference[i]) > worst) worst = std::fabs(q.listed[i] - q.reference[i]), at = i;
            }
            EXPECT_GT(largest, 0.0) << "girder " << f.girder << " " << q.what;
            EXPECT_LE(worst, 0.01 * largest) << "girder " << f.girder << " " << q.what << " " << at + 1 << ": "
                                             << q.listed[at] << " against " << q.reference[at] << " (largest "
                                             << largest << ")";
        }
    }
}

// Each prestressed example, chosen and confirmed with both its bundles in EXAMPLE, splits into
// the prestress files; after the service-load chain, the first pressure-line calculation
// accepts it and starts its first program, which examines the prestress input, then the tendon
// program and the stage analysis three times in turn, the stage accumulation, the prestress
// combination, the envelopes and the pressure line; each ends with its stop line and the chain
// with its closing message. The second pressure-line calculation and the stresses-and-strength
// calculation follow on its results, each to its closing message.
class PrestressChains : public ::testing::TestWithParam<std::string> {};

TEST_P(PrestressChains, RunOnThePrestressedExample) {
    const std::string& name = GetParam();
    process::testing::ProgramFolder prog;
    const auto run = prestress_chains(prog, name);
    for (const char* ext : {"0P1", "0P9", "0P2", "0P5", "YYY", "ATR", "02P", "05P"})
        EXPECT_FALSE(prog.read("EXAMPLE/" + name + "." + ext).empty()) << ext;
    // The engines' own output runs into the transcript between the lines of the launcher.
    const size_t started = run.out.find("START " + prog / "lurko2" + " hidden\n");
    ASSERT_NE(started, std::string::npos) << run.out << run.err;
    const size_t next = run.out.find("MSGBOX VYM_6.2 | 首次计算压力线结束\\n");
    ASSERT_NE(next, std::string::npos) << run.out << run.err;
    EXPECT_EQ(run.out.find("MSGBOX", started), next) << run.out;
    // The first calculation keeps the log of its first program: the tendon examination drew
    // every girder of the girder list and found no tendon outside its girder.
    const std::vector<std::string> log = prog.read_lines("EXAMPLE/LUR2.DAT");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), " Stop - Program terminated");
    EXPECT_NE(std::find(log.begin(), log.end(), "         及钢索大样图文件 *CAB1.SCR 已完成"), log.end());
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("位于梁体以外") != std::string::npos; }),
              0);
    // Every tendon lies within the section the strength engines design with too: the examination
    // names no point outside it.
    std::set<std::string> outside;
    for (const std::string& line : log)
        if (line.find("强度计算所取截面") != std::string::npos) outside.insert(line);
    EXPECT_TRUE(outside.empty()) << testing::PrintToString(outside);
    EXPECT_FALSE(prog.read("EXAMPLE/" + name + "Fig1.SCR").empty());
    EXPECT_FALSE(prog.read("EXAMPLE/" + name + "CAB1.SCR").empty());
    for (const char* ext : {"ACT", "NAG"}) EXPECT_FALSE(prog.read("EXAMPLE/" + name + "." + ext).empty()) << ext;
    // No tendon asks for its data to be corrected (one to be jacked at both ends that is too short
    // for it is jacked from one end only, and the report says so).
    for (const std::string& line : prog.read_lines("EXAMPLE/" + name + ".ACT"))
        EXPECT_EQ(line.find("请修改"), std::string::npos) << line;
    // The stage analysis ran three times, each to its end, and the engines after it.
    size_t at = started;
    const std::vector<std::string> chain = launcher::chain_programs(launcher::ChainId::PressureLineRun);
    for (const std::string& engine : std::vector(chain.begin() + 1, chain.end())) {
        at = run.out.find("START " + prog / engine + " hidden\n", at);
        ASSERT_NE(at, std::string::npos) << engine << "\n" << run.out;
        ++at;
    }
    EXPECT_EQ(prog.read_lines("EXAMPLE/" + name + ".JX6").back(), " CALCULATION WAS CORRECTLY ENDED");
    EXPECT_FALSE(prog.read("EXAMPLE/" + name + ".GEL").empty());
    EXPECT_FALSE(prog.read("EXAMPLE/" + name + ".660").empty());
    EXPECT_FALSE(prog.read("EXAMPLE/" + name + ".HIR").empty());
    for (const char* drawing : {"HIR1", "HIR2"})
        examples::expect_whole_pressure_lines(prog.read_lines("EXAMPLE/" + name + drawing + ".SCR"), drawing);
    // The allowable tension of a partially prestressed example widens the limit zone: limit 2
    // lies beyond limit 1 on both sides, each bound moved by the eccentricity the tension gives
    // at the fibre on the other side of the centroid. A fully prestressed example allows no
    // tension: its limit 2 is limit 1, as the ends that no smoothing touches show (elsewhere the
    // smoothing moves limit 1 only). Every row says which limit a face holds, which governs
    // beyond a face, and what the fibres carry, as its own numbers show, and its stresses lie on
    // its zone where no smoothing moved them apart.
    std::vector<bool> anchored(1, false);
    const std::vector<std::string> actions = prog.read_lines("EXAMPLE/" + name + ".NAG");
    for (auto line = std::find(actions.begin(), actions.end(), " ANCHORAGE POINT:"); line != actions.end() && ++line != actions.end();) {
        std::istringstream flags(*line);
        int flag = 0;
        if (!(flags >> flag)) break;
        for (anchored.push_back(flag != 0); flags >> flag;) anchored.push_back(flag != 0);
    }
    EXPECT_GT(anchored.size(), 2u);
    const std::vector<examples::PressureLineRow> zone =
        examples::pressure_line_rows(prog.read_lines("EXAMPLE/" + name + ".HIR"));
    EXPECT_FALSE(zone.empty());
    // The prestress class: record 11 of the design data (0 full prestress).
    const std::vector<std::string> design = prog.read_lines("EXAMPLE/" + name + ".0P1");
    ASSERT_GT(design.size(), 10u);
    const bool full_prestress = std::stoi(design[10]) == 0;
    for (const examples::PressureLineRow& row : zone) {
        SCOPED_TRACE("girder " + std::to_string(row.girder) + " stage " + std::to_string(row.stage) + " section " +
                     std::to_string(row.section));
        EXPECT_TRUE(row.worked);
        EXPECT_EQ(row.allowable < 0, !full_prestress);
        if (!full_prestress) {
            EXPECT_LE(row.depths[0], row.depths[1] + 5e-4);
            EXPECT_GE(row.depths[4], row.depths[3] - 5e-4);
            continue;
        }
        const std::size_t node = static_cast<std::size_t>(row.section + (row.right_end ? 1 : 0));
        if (node != 1 && (node >= anchored.size() || !anchored[node])) continue;
        EXPECT_NEAR(row.depths[0], row.depths[1], 1e-4);
        EXPECT_NEAR(row.depths[4], row.depths[3], 1e-4);
    }
    const std::vector<std::string> mismatches = examples::zone_row_mismatches(zone, anchored);
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " rows, first: " << (mismatches.empty() ? "" : mismatches.front());
    // The envelopes of the service stages, and the dead load on the pier tops of the pier
    // summary: the dead load the stage analysis puts on all supports, in both stages it shows.
    examples::expect_sound_envelopes(prog, "EXAMPLE/" + name, kBuiltAsMirrorImages.count(name) > 0,
                                     kStagesAlikeAcross.count(name) > 0);
    const std::map<int, double> piers = examples::pier_top_dead_loads(prog.read_lines("EXAMPLE/" + name + ".555"));
    const std::map<int, double> supports = examples::dead_load_reactions(prog.read_lines("EXAMPLE/" + name + ".JX5"));
    EXPECT_EQ(piers.size(), 2u);
    for (const auto& [stage, load] : piers) {
        const auto total = supports.find(stage);
        ASSERT_NE(total, supports.end()) << "stage " << stage;
        EXPECT_NEAR(load, total->second, 1e-4 * std::fabs(total->second)) << "stage " << stage;
    }
    // In the last stage the bearings carry the whole dead load put on the girder, none of it left
    // on a scaffold.
    ASSERT_FALSE(supports.empty());
    const double weight = examples::stage_dead_load(prog.read_lines("EXAMPLE/" + name + ".JX6"));
    EXPECT_GT(weight, 0.0);
    EXPECT_NEAR(supports.rbegin()->second, weight, 0.005 * weight);
    // Every service stage reports the largest and the least reaction of each bearing under
    // dead load, prestress and the live loads of the live loading, one block per bearing the
    // stage holds; a vehicle presses every bearing.
    const examples::ServiceReactions service =
        examples::service_reactions(prog.read_lines("EXAMPLE/" + name + ".JX4"));
    EXPECT_EQ(service.mismatches, 0);
    ASSERT_FALSE(service.stages.empty());
    // The live loading's reactions are those of the bearings the stage analysis holds in its
    // service stages, block by block.
    const std::vector<examples::NamedBearing> live_load =
        examples::live_load_bearings(prog.read_lines("EXAMPLE/" + name + ".TR2"));
    ASSERT_FALSE(live_load.empty());
    for (const examples::ServiceStage& stage : service.stages) {
        SCOPED_TRACE("stage " + std::to_string(stage.stage));
        ASSERT_EQ(stage.named.size(), stage.bearings.size());
        ASSERT_EQ(stage.named.size(), live_load.size());
        for (std::size_t b = 0; b < live_load.size(); ++b) {
            EXPECT_EQ(stage.named[b].pier, live_load[b].pier) << "bearing " << b + 1;
            EXPECT_NEAR(stage.named[b].ecc, live_load[b].ecc, 1e-3) << "bearing " << b + 1;
        }
        EXPECT_GT(stage.count, 0);
        EXPECT_GE(static_cast<int>(stage.bearings.size()), stage.count);
        for (std::size_t b = 0; b < stage.bearings.size(); ++b) {
            const auto& rows = stage.bearings[b];
            ASSERT_EQ(rows.size(), 10u) << "bearing " << b + 1;
            EXPECT_GT(rows.at("汽    车")[0], 0.0) << "bearing " << b + 1;
            EXPECT_GE(rows.at("合计")[0], rows.at("合计")[1]) << "bearing " << b + 1;
            EXPECT_GT(rows.at("合计")[0], rows.at("恒  载")[0] + rows.at("预应力")[0]) << "bearing " << b + 1;
        }
    }
    if (name == "WK" || name == "T02") expect_no_dead_load_axial_force(prog.read_lines("EXAMPLE/" + name + ".JX6"));
    expect_secondary_forces_are_total_less_primary(prog, "EXAMPLE/" + name);
    // On a bridge that is its own mirror image the combination rows of a section mirror those of
    // the mirrored section: the companions of a governing force are not chosen by round-off.
    if (kStressesAsMirrorImages.count(name))
        for (const char* ext : {".663", ".664", ".665", ".666", ".667"}) {
            if (!std::filesystem::exists(prog / ("EXAMPLE/" + name + ext))) continue;
            const std::vector<std::string> mismatches =
                examples::companion_mirror_mismatches(prog.read_lines("EXAMPLE/" + name + ext));
            EXPECT_TRUE(mismatches.empty()) << ext << ": " << mismatches.size() << " rows unlike their mirror's, first: "
                                            << mismatches.front();
        }
    // Under prestress alone the reactions of every stage balance, scaffolding included (the
    // tendon actions are a closed set), and no scaffold prop pulls the girder down.
    double length = 0;
    for (const examples::StageBalance& b : examples::prestress_balance(prog, "EXAMPLE/" + name, length)) {
        SCOPED_TRACE("stage " + std::to_string(b.stage));
        EXPECT_GT(b.largest, 0.0);
        EXPECT_LE(b.force, 1e-3 * b.largest);
        EXPECT_LE(b.moment, 1e-3 * b.largest * length);
        EXPECT_GE(b.least_prop, -1e-4 * b.largest);
    }
    if (name == "F03" || name == "T02") expect_first_pressure_line_chain_repeats(prog);
    // The second pressure-line calculation and the stresses and strengths, each to its
    // closing message with no other message before it.
    const auto later = later_prestress_chains(prog);
    size_t at_message = 0;
    for (const char* closing : {"再次计算压力线结束\\n", "应力计算、强度计算结束\\n报告中"}) {
        const size_t message = later.out.find("MSGBOX", at_message);
        ASSERT_NE(message, std::string::npos) << closing << "\n" << later.out << later.err;
        EXPECT_EQ(later.out.find(std::string("MSGBOX VYM_6.2 | ") + closing, at_message), message) << later.out;
        at_message = message + 1;
    }
    for (const char* ext : {"MOY", "MO1", "SKL"})
        EXPECT_FALSE(prog.read("EXAMPLE/" + name + "." + ext).empty()) << ext;
    // The placing ranges of the bending bars across the deck from its left edge, each on its own
    // girder: F03 at node 10, girder 1's top slab over 857 to 4,392 mm of the outline, girder 2's
    // over 4,758 to 7,742 mm.
    if (name == "F03") {
        const std::vector<std::string> skl = prog.read_lines("EXAMPLE/F03.SKL");
        const auto first = top_bar_range(skl, 1, 10), second = top_bar_range(skl, 2, 10);
        EXPECT_NEAR(first.first, 857, 1);
        EXPECT_NEAR(first.second, 4392, 1);
        EXPECT_NEAR(second.first, 4758, 1);
        EXPECT_NEAR(second.second, 7742, 1);
        // The web of girder 1 beside pier 1 (node 10, left), by formula 5.2.7 of JTG D62-2004 from
        // its files: row 5 of stage 5 with the secondary shear, γ0·Vd = 1.1 × 4,054.5 = 4,460 kN,
        // less 0.75 × 1,260 × 999 mm² of the two tendons falling from the pier at 0.115 rad
        // = 944 kN; its moment hogs, so b = 800 mm, h0 = 2,011 mm to the two tendons above the
        // centroid (8,680 mm², P = 0.54), α1 = 0.9: Asv/s = 800 × (3.516e6 / (0.495 × 0.9 × 800 ×
        // 2,011))² / ((2 + 0.6 × 0.54) × √50 × 330) = 3.55 mm²/mm, Φ20 of two legs at
        // 2 × 314.2 / 3.55 = 177 mm. (Row 8 sags: 1.1 × 3,425.3 = 3,768 kN less 944 over h0 =
        // 1,600 mm to the two tendons anchored below the centroid, 9,240 mm², P = 0.72, asks for
        // 3.45 mm²/mm, 182 mm.)
        EXPECT_NEAR(web_stirrup_spacing(skl, 1, 10), 177, 3);
    }
    if (kStressesAsMirrorImages.count(name)) {
        const bool old_edition = edition_program(prog, name, "fauk") == "fauk";
        long points = 0;
        const std::vector<std::string> mismatches = examples::stress_mirror_mismatches(
            prog.read_lines("EXAMPLE/" + name + (old_edition ? ".AUK" : ".AU1")), points);
        EXPECT_GT(points, 1000);
        EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " stresses unlike their mirror's, first: "
                                        << mismatches.front();
    }
    // A checking engineer's recomputation of the new edition's stress checks from the project's
    // files agrees with every printed stress and verdict of the reports.
    if (edition_program(prog, name, "fauk") == "fauk_2") {
        const examples::StressChecks checks = examples::expect_new_edition_checks_agree(prog, "EXAMPLE/" + name);
        // The documented stress margin is the least room any check leaves.
        const std::string stated = examples::stated_stress_room(examples::documented_margins(name));
        EXPECT_FALSE(stated.empty()) << "docs/examples.md gives no \"+x MPa left\" for " << name;
        EXPECT_EQ(stated, examples::stress_room(checks, stated)) << "the least room of the stress checks";
    }
    // The README's table of the examples states the outcome of the stress checks, the tendon
    // stresses and the reinforcement of the prestressed girders.
    EXPECT_EQ(examples::readme_headlines(name)["check"],
              examples::check_summary(examples::prestress_check_failures(prog, "EXAMPLE/" + name)))
        << "check";
    expect_documented_stirrups(name, prog.read_lines("EXAMPLE/" + name + ".SKL"));
    expect_title_in(prog, name, {".MOY", ".SKL"});
    // The text viewer's extracts of the prestress results show the girder, section, stage or pier
    // chosen.
    std::vector<std::string> kinds = combination_kinds(prog, name, "P");
    kinds.insert(kinds.end(), {"CB1", "P555", "P556", "PRY5", "ACT", "SUO", "JX4", "JX5", "JX3", "FR5", "NAG", "GEL", "MOY",
                               "AUK", "SKL"});
    examples::expect_extracts_show_the_choice(prog / ("EXAMPLE/" + name), kinds);
    expect_strength_viewer(prog, "form2_m71");
    expect_stress_viewer_draws_every_stage(prog, name);
    // Every drawing of the prestress chains lies within its frame, without a field that did not fit.
    const std::set<std::string> drawings = examples::expect_drawings_within_frames(prog, "EXAMPLE", name);
    for (const char* drawing : {"PMGG", "FIG1", "CAB1", "GEL1", "GED1", "GED2", "HIR1", "HIR2", "MX01", "QY01", "TZ00"})
        EXPECT_EQ(drawings.count(drawing), 1u) << drawing;
    std::vector<std::string> later_programs = launcher::chain_programs(launcher::ChainId::PressureLineRerun);
    for (const std::string& program :
         launcher::chain_programs(launcher::ChainId::StressStrengthRun, edition_program(prog, name, "fauk") == "fauk_2"))
        later_programs.push_back(program);
    expect_failed_runs_keep_results(prog, name, later_programs);
    expect_settling_passes(prog, name);
}

INSTANTIATE_TEST_SUITE_P(ExampleProjects, PrestressChains, ::testing::ValuesIn(examples::prestressed()), example_name);

// ---- nothing written outside the project and program folders ----

// The calls of a run logged by strace that touch files outside its folders: a file opened to
// write through a link (the descriptor's own path tells where it lies), a name through a link
// and "..", a call cut by another process's and resumed, with an escaped byte; a file only read
// and a rename between descriptors of the project folder are not named.
TEST(StraceLog, NamesTheFilesTouchedOutsideTheFolders) {
    const files::TempFolder root("strace_log");
    const std::string p = root.path() + "/p", o = root.path() + "/o";
    std::filesystem::create_directories(p + "/EX");
    std::filesystem::create_directories(o + "/sub");
    std::filesystem::create_directory_symlink(o + "/sub", p + "/EX/lnk");
    const std::string log =
        "100 openat(AT_FDCWD<" + p + ">, \"" + p + "/EX/A.ACT\", O_RDWR|O_CREAT|O_CLOEXEC, 0666) = 5<" + o + "/A.ACT>\n"
        "100 openat(AT_FDCWD<" + p + ">, \"" + p + "/EX/A.0A1\", O_RDONLY|O_CLOEXEC) = 6<" + o + "/A.0A1>\n"
        "100 renameat(5<" + p + "/EX>, \"A.SE1.part\", 5<" + p + "/EX>, \"A.SE1\") = 0\n"
        "101 unlinkat(7<" + p + "/EX> <unfinished ...>\n"
        "100 unlink(\"EX/lnk/../A.SE2\") = 0\n"
        "101 <... unlinkat resumed>, \"lnk/A.\\x53E3\", 0) = 0\n"
        "100 +++ exited with 0 +++\n";
    const std::vector<examples::Touched> outside = examples::touched_outside(examples::files_touched(log, p), {p});
    std::vector<std::string> found;
    for (const examples::Touched& t : outside) found.push_back(t.file);
    EXPECT_EQ(found, (std::vector<std::string>{o + "/A.ACT", o + "/A.SE2", o + "/sub/A.SE3"}));
}

// Every chain run from the launcher on an example whose project folder holds a link to a
// folder elsewhere, commit lists planted before each chain (through the link and "..", naming
// a file elsewhere, bundles and a member, with a process number that is no number) and links
// elsewhere under the names of the chain's results and their part files: the engines refuse
// the lists, the launcher sets them aside, the chain runs again to its end message, and strace
// of the launcher and every program it starts shows nothing created, written, renamed or
// deleted outside the program folder (which holds the project folder); the files elsewhere are
// as they were. One example of each kind and code edition, so that every program of every
// chain runs.
struct TracedChain {
    const char* item;  // its menu item
    const char* end;   // the start of its end message
    // Result extensions whose names (and part files' names) hold links to files elsewhere when
    // it starts, and to nothing.
    std::vector<std::string> linked, dangling;
};
struct TracedExample {
    const char* name;
    std::vector<TracedChain> chains;
};

void PrintTo(const TracedExample& example, std::ostream* out) { *out << example.name; }

class ChainsUnderStrace : public ::testing::TestWithParam<TracedExample> {};

constexpr const char* kStrace = "/usr/bin/strace";

TEST_P(ChainsUnderStrace, WriteNothingOutsideTheProjectAndProgramFolders) {
    ASSERT_TRUE(std::filesystem::exists(kStrace)) << "strace is not installed (tools/setup.sh installs it)";
    if (std::system((std::string(kStrace) + " -f -qq -o /dev/null true >/dev/null 2>&1").c_str()) != 0)
        GTEST_SKIP() << "strace cannot trace a process here (ptrace refused)";
    const TracedExample& example = GetParam();
    const std::string name = example.name;
    process::testing::ProgramFolder prog;
    prog.copy_program("VYM_6.2");
    for (const std::string& engine :
         programs_of({launcher::ChainId::ServiceLoadRun, launcher::ChainId::TendonEstimateRun,
                      launcher::ChainId::RcReinforcementRun, launcher::ChainId::PressureLineRun,
                      launcher::ChainId::StressStrengthRun}))
        prog.copy_program(engine);
    for (const char* ext : {".000", ".PRE"})
        if (std::filesystem::exists(examples::folder + name + ext))
            prog.write("EXAMPLE/" + name + ext, files::read_file(examples::folder + name + ext));
    const files::TempFolder outside("strace_outside");
    for (const char* ext : {"SE1", "SE3", "SE3.part", "0A1", "000", "PRE", "TUZ", "555", "IN1", "JX0", "GEL", "ACT",
                            "AUK", "MOY", "SKL", "773"})
        outside.write(name + "." + ext, std::string("kept ") + ext + "\r\n");
    std::filesystem::create_directory(outside / "sub");
    outside.write("sub/" + name + ".SE1", "kept sub\r\n");
    const std::string project = prog / "EXAMPLE";
    std::filesystem::create_directory_symlink(outside / "sub", project + "/lnk");
    const auto snapshot = [&outside] {
        std::map<std::string, std::string> found;
        for (const auto& e : std::filesystem::recursive_directory_iterator(outside.path()))
            found[e.path().string()] = e.is_regular_file() ? files::read_file(e.path().string()) : "(folder)";
        return found;
    };
    const std::map<std::string, std::string> before = snapshot();
    const std::string trace = prog / "strace.log";
    // The leak check of a sanitizer build cannot run under ptrace: the traced programs leave it
    // out (the chains' other tests check their leaks), and are otherwise as built.
    prog.write("traced", "#!/bin/sh\nexport ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"\nexec " +
                             std::string(kStrace) + " -f -qq -y -s 4096 -o '" + trace +
                             "' -e trace=open,openat,openat2,creat,rename,renameat,renameat2,unlink,unlinkat,rmdir,"
                             "mkdir,mkdirat,link,linkat,symlink,symlinkat,truncate,chmod,fchmodat,chown,fchownat,"
                             "lchown,utimensat,utimes,mknod,mknodat,chdir,fchdir,setxattr,lsetxattr,removexattr "
                             "./VYM_6.2\n");
    std::filesystem::permissions(prog / "traced", std::filesystem::perms::owner_all);
    std::string open = choose_example(prog, name);
    int planted = 0;
    for (const TracedChain& chain : example.chains) {
        SCOPED_TRACE(chain.item);
        const std::string n = std::to_string(++planted);
        const auto list = [&](const std::string& pid, const std::string& steps) {
            prog.write("EXAMPLE/" + name + "." + pid + ".commit", "COMMIT\n" + steps + "END\n");
        };
        list(n + "1", "D\n\nlnk/../" + name + ".SE1\nM\nlnk/../" + name + ".SE3.part\nlnk/../" + name + ".SE3\n");
        list(n + "2", "D\n\n" + outside.path() + "/" + name + ".TUZ\nD\n\nlnk/" + name + ".SE1\n");
        list(n + "3", "D\n\n" + name + ".0A1\nD\n\n" + name + ".000\nD\n\n" + name + ".PRE\n");
        list("x" + n, "D\n\n" + name + ".555\n");
        const auto link = [&](const std::string& ext, const std::string& to) {
            for (const std::string& file : {project + "/" + name + "." + ext, project + "/" + name + "." + ext + ".part"}) {
                std::filesystem::remove(file);
                std::filesystem::create_symlink(outside / to, file);
            }
        };
        for (const std::string& ext : chain.linked) link(ext, name + "." + ext);
        for (const std::string& ext : chain.dangling) link(ext, "made-" + ext);
        const std::string item = std::string("click Form2.") + chain.item + "\nwait msgbox\n";
        const auto run = prog.run(prog / "traced", {.script = open + item + item + "close Form2\n",
                                                    .time_limit = std::chrono::seconds(600)});
        open = "click form1.Command5\nclick form1.Command1(0)\n";
        EXPECT_NE(run.out.find("MSGBOX VYM_6.2 | 提交清单已另存为："), std::string::npos) << run.out << run.err;
        EXPECT_NE(run.out.find(std::string("MSGBOX VYM_6.2 | ") + chain.end), std::string::npos) << run.out << run.err;
        const std::vector<examples::Touched> touched = examples::files_touched(files::read_file(trace), prog.path());
        EXPECT_GT(touched.size(), 10u) << "the log holds the chain's writes";
        for (const examples::Touched& t : examples::touched_outside(touched, {prog.path()}))
            ADD_FAILURE() << t.file << ": " << t.call;
    }
    EXPECT_EQ(snapshot(), before);
}

const char* const kServiceLoadEnd = "使用荷载下结构的首次计算结束";
const char* const kRcEnd = "按强度及抗裂性配筋计算结束";
const std::vector<std::string> kServiceLoadLinked = {"SE1", "SE3", "IN1", "TUZ", "555"};

INSTANTIATE_TEST_SUITE_P(
    ExampleProjects, ChainsUnderStrace,
    ::testing::Values(
        TracedExample{"PLAT", {{"form2_m21", kServiceLoadEnd, kServiceLoadLinked, {}},
                               {"form2_m10", "估计钢索根数计算结束", {}, {"TRS", "MIN"}},
                               {"form2_m31", kRcEnd, {"773"}, {"772"}}}},
        TracedExample{"T01", {{"form2_m21", kServiceLoadEnd, kServiceLoadLinked, {}},
                              {"form2_m31", kRcEnd, {"773"}, {"772"}}}},
        TracedExample{"T02", {{"form2_m21", kServiceLoadEnd, kServiceLoadLinked, {}},
                              {"form2_m43", "首次计算压力线结束", {"JX0", "GEL", "ACT"}, {}},
                              {"form2_m45", "再次计算压力线结束", {}, {"GEL", "HIR"}},
                              {"form2_m46", "应力计算、强度计算结束", {"AUK", "MOY", "SKL"}, {}}}},
        TracedExample{"Ho1", {{"form2_m21", kServiceLoadEnd, kServiceLoadLinked, {}},
                              {"form2_m43", "首次计算压力线结束", {"JX0", "GEL", "ACT"}, {}},
                              {"form2_m45", "再次计算压力线结束", {}, {"GEL", "HIR"}},
                              {"form2_m46", "应力计算、强度计算结束", {"AUK", "MOY", "SKL"}, {}}}}),
    [](const ::testing::TestParamInfo<TracedExample>& info) { return std::string(info.param.name); });

}  // namespace
