// The check engines as processes on the box project of the service-load chain: hob, tuz and mef
// run first, fimbrulotsan writes the reinforcement input, then the engine of the project's code
// edition designs both girders; the engine of the other edition declines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/mef/box_chain_fixture.h"
#include "runtime/fortran/text.h"
#include "runtime/process/testing/program_folder.h"

namespace zonx {
namespace {

using process::testing::ProgramFolder;
using Lines = std::vector<std::string>;

const std::string kStop = " Stop - Program terminated";

// The chain up to the reinforcement input on the box project of the code edition given.
void run_chain(ProgramFolder& folder, int code_edition) {
    mef::testing::write_box_chain_project(folder, code_edition);
    for (const char* program : {"hob", "tuz", "mef", "fimbrulotsan"}) {
        const auto r = folder.run(folder.copy_program(program));
        ASSERT_EQ(r.status, 0) << program << r.err;
    }
}

void write_lines(const ProgramFolder& folder, const std::string& name, const Lines& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    folder.write_text(name, text);
}

// The fields of a case row of a box section in a combination file.
enum CaseField { Moment, Shear, LeftFlow, RightFlow };

// Puts `value` (14 characters) in place of a field of case row `row` of girder 1 at the only
// section of a combination file; a file the edition does not write stays absent.
void set_case_value(const ProgramFolder& folder, const std::string& name, int row, CaseField field,
                    const std::string& value) {
    Lines combination = folder.read_lines(name);
    if (combination.empty()) return;
    combination.at(static_cast<std::size_t>(18 + 17 + row)).replace(10 + 14 * field, 14, value);
    write_lines(folder, name, combination);
}

bool has_line(const Lines& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

TEST(ZonxRun, BothEditionsOnTheBoxProject) {
    for (int code : {1, 0}) {
        SCOPED_TRACE(code);
        ProgramFolder folder;
        run_chain(folder, code);
        if (HasFatalFailure()) return;
        const std::string own = code == 1 ? "zonx_2" : "zonx", other = code == 1 ? "zonx" : "zonx_2";

        // The other edition declines in its log, with the stop line, and writes no result.
        const auto declined = folder.run(folder.copy_program(other));
        EXPECT_EQ(declined.status, 0) << declined.err;
        const Lines refusal = folder.read_lines("project/HUL.DAT");
        ASSERT_FALSE(refusal.empty());
        EXPECT_EQ(refusal.back(), kStop);
        EXPECT_TRUE(has_line(refusal, code == 1 ? " 依据新规范进行强度验算，本程序不运行" : " 依据老规范进行强度验算，本程序不运行"));
        EXPECT_FALSE(std::filesystem::exists(folder.project() + "/BX.773"));

        const auto r = folder.run(folder.copy_program(own));
        ASSERT_EQ(r.status, 0) << r.err;
        const Lines log = folder.read_lines("project/HUL.DAT");
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), kStop);
        const Lines report = folder.read_lines("project/BX.773");
        EXPECT_TRUE(has_line(report, std::string(24, ' ') + "桥  名: 示例：单箱单室箱梁  二十米简支"));
        for (const char* heading : {"          主  梁  号  = 1     截  面  号  =   2",
                                    "          主  梁  号  = 2     截  面  号  =   2"})
            EXPECT_TRUE(has_line(report, heading)) << heading;
        EXPECT_TRUE(has_line(report, "   截面  顶板另加纵向钢筋  根数  底板另加纵向钢筋  根数"));
        const Lines crack = folder.read_lines("project/BX.772");
        EXPECT_TRUE(has_line(crack, "          主  梁  号  = 2"));
        EXPECT_EQ(std::filesystem::exists(folder.project() + "/BX.774"), code == 1);
        for (const std::string& line : report) EXPECT_EQ(line.find("***"), std::string::npos) << line;
    }
}

// A moment the section cannot carry: the flexural routine reports it, and every table keeps its
// numeric rows with the failure value 999999 in place of the area, the bar count and the
// crack-control columns stay numeric.
TEST(ZonxRun, AFailedSectionShowsTheFailureValue) {
    ProgramFolder folder;
    run_chain(folder, 1);
    if (HasFatalFailure()) return;
    set_case_value(folder, "project/BX.666", 1, Moment, "   .999999E+06");

    const auto r = folder.run(folder.copy_program("zonx_2"));
    ASSERT_EQ(r.status, 0) << r.err;
    const Lines report = folder.read_lines("project/BX.773");
    EXPECT_TRUE(has_line(report, " 应用桥规JTG D62-2004公式(5.2.2.-1,2)计算受压区高度系数  开平方出错"));
    EXPECT_TRUE(has_line(report, "   2        0.   999999."));             // the area table
    EXPECT_TRUE(has_line(report, "    2       0     0.     100.     800.    999999     0."));  // the bar table
    for (const std::string& line : report) EXPECT_EQ(line.find("***"), std::string::npos) << line;
}

// A hogging moment the section cannot carry marks the top steel 1.0e10 in both editions; the
// crack-width quantities of .772 take the failure value in its place, so every field keeps a
// number.
TEST(ZonxRun, AFailedTopSteelKeepsTheCrackQuantitiesNumeric) {
    for (int code : {1, 0}) {
        SCOPED_TRACE(code);
        ProgramFolder folder;
        run_chain(folder, code);
        if (HasFatalFailure()) return;
        for (const char* file : {"project/BX.666", "project/BX.663", "project/BX.664"})
            set_case_value(folder, file, 2, Moment, "  -.999999E+06");
        const auto r = folder.run(folder.copy_program(code == 1 ? "zonx_2" : "zonx"));
        ASSERT_EQ(r.status, 0) << r.err;
        const Lines crack = folder.read_lines("project/BX.772");
        EXPECT_TRUE(std::any_of(crack.begin(), crack.end(), [](const std::string& l) {
            return l.find("999999.00") != std::string::npos && l.find("上缘") != std::string::npos;
        })) << folder.read("project/BX.772");
        for (const std::string& line : crack) EXPECT_EQ(line.find("***"), std::string::npos) << line;
    }
}

// Box plates by the new edition: a plate whose shear the concrete carries alone (V at most
// 0.5 ftd b h0 / γ0) needs no stirrups by calculation and shows 9999, as the web does; above that
// the stirrups follow the formula. Girder 1 of the box project has plates 200 thick and 150 (left
// top), 650 (right top) and 650 (right bottom) wide, of C50 (ftd 1.83), γ0 = 1; a plate carries
// its shear flow q over its width B, so its limit is q = 0.5 × 1.83 × 200 = 183 N/mm whatever B.
// With no vertical shear, q = 100 on the left and 300 on the right: the left plate needs none
// (the formula would give a spacing of 3396 mm); a right plate has R = 300 / (0.495 × 200) and
// no longitudinal tension steel of its own (P = 0 in 2 + 0.6P), Asv/s = 200 R² / (2 × √50 × 195)
// = 0.66597 and, with stirrups of 10, a spacing of 2 × 78.540 / 0.66597 = 236 mm.
TEST(ZonxRun, BoxPlatesTheConcreteCarriesNeedNoStirrups) {
    ProgramFolder folder;
    run_chain(folder, 1);
    if (HasFatalFailure()) return;
    for (int row = 1; row <= 8; ++row) {
        set_case_value(folder, "project/BX.666", row, Shear, "   .000000E+00");
        set_case_value(folder, "project/BX.666", row, LeftFlow, "   .100000E+03");
        set_case_value(folder, "project/BX.666", row, RightFlow, "   .300000E+03");
    }
    const auto r = folder.run(folder.copy_program("zonx_2"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has_line(folder.read_lines("project/BX.773"), "   2    9999.      9999.       236.      9999.       236."))
        << folder.read("project/BX.773");
}

// An arc-bottom box whose outer arc slabs lie level (the box project's girders taken as the two
// outer girders of an arc-bottom box, their bottom points 4, 5 and 6 at one height): the slab
// has no slope to measure the web along, and both editions design the girders with the web's
// own width instead of dividing by zero.
TEST(ZonxRun, ArcBottomBoxWithALevelArcSlab) {
    for (int code : {1, 0}) {
        SCOPED_TRACE(code);
        ProgramFolder folder;
        run_chain(folder, code);
        if (HasFatalFailure()) return;
        std::string kinds = folder.read("project/BX.0A4");
        ASSERT_EQ(kinds.substr(0, 3), "BOX");
        folder.write("project/BX.0A4", "QAR" + kinds.substr(3));
        const auto r = folder.run(folder.copy_program(code == 1 ? "zonx_2" : "zonx"));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(folder.read_lines("project/HUL.DAT").back(), kStop);
        for (const char* file : {"project/BX.773", "project/BX.772"})
            for (const std::string& line : folder.read_lines(file)) {
                EXPECT_EQ(line.find("***"), std::string::npos) << line;
                EXPECT_EQ(line.find("nan"), std::string::npos) << line;
                EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
            }
    }
}

// Bending bars must fit their placing range in one layer with a clear spacing s of at least 30 mm
// and the bar diameter, n d + (n - 1) s within the range; bars that do not are marked with the
// failure count and spacing 0, and a line after the girder's tables names them, where the
// tables' readers do not look. The bottom steel of girder 1 (more than the 5,027 mm² of 25 bars
// of 16 by either edition, the compression flange 900 mm wide: the web and its two overhangs)
// over its range of 150 to 900 mm: 11 bars of 25 need 575 mm and fit, 26 bars of 16 need
// 1,166 mm.
TEST(ZonxRun, BendingBarsThatCannotBePlacedInOneLayer) {
    struct Case {
        const char* diameter;  // of the bending bars in .HUL, mm
        std::string row;       // of girder 1 in the bending-bar table
        std::string note;      // the line naming the bars, empty for none
    };
    const Case cases[] = {
        {"25.0", "    2       0     0.     100.     800.        11    68.     150.     900.", ""},
        {"16.0", "    2       0     0.     100.     800.    999999     0.     150.     900.",
         " 主梁  1 截面    2 下沿抗弯钢筋     %d 根直径 16. MM, 在   750. MM 宽的布筋范围内单层排不下 "
         "(钢筋净距不小于 30 MM 及钢筋直径), 不满足布筋要求, 表中根数记为 999999"},
    };
    for (int code : {1, 0}) {
        ProgramFolder folder;
        run_chain(folder, code);
        if (HasFatalFailure()) return;
        const std::string program = folder.copy_program(code == 1 ? "zonx_2" : "zonx");
        Lines hul = folder.read_lines("project/BX.HUL");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(code) + " " + c.diameter);
            hul.at(6) = c.diameter;
            write_lines(folder, "project/BX.HUL", hul);
            const auto r = folder.run(program);
            ASSERT_EQ(r.status, 0) << r.err;
            const Lines report = folder.read_lines("project/BX.773");
            EXPECT_TRUE(has_line(report, c.row)) << folder.read("project/BX.773");
            auto position = [&](const std::string& start) {
                return std::find_if(report.begin(), report.end(),
                                    [&](const std::string& l) { return l.rfind(start, 0) == 0; }) - report.begin();
            };
            const auto note = position(" 主梁  1 截面");
            if (c.note.empty()) {
                EXPECT_EQ(note, static_cast<long>(report.size()));
                continue;
            }
            ASSERT_LT(note, static_cast<long>(report.size()));
            std::string expected = c.note;
            expected.replace(expected.find("%d"), 2, "26");
            EXPECT_EQ(report[static_cast<std::size_t>(note)], expected);
            // After the last table of girder 1, before girder 2.
            EXPECT_GT(note, position("   截面  顶板另加纵向钢筋"));
            EXPECT_LT(note, position("          主  梁  号  = 2"));
        }
    }
}

// Inputs the check cannot serve end the run with the reason in the log, without the stop line
// and without touching the result files; a combination of the prestress stage is declined.
TEST(ZonxRun, RefusedInputs) {
    struct Case {
        const char* file;
        int index;               // the record to replace (from 0), or -1 for the one that begins with line_start
        std::string line_start;
        std::string replacement;
        std::string log_line;
        bool stop_line;
    };
    ProgramFolder folder;
    run_chain(folder, 1);
    if (HasFatalFailure()) return;
    const std::string hul = folder.project() + "/BX.HUL";
    const Case cases[] = {
        {".HUL", 9, "", "2", ".HUL 中钢筋表面形状系数 KSURF=2 只能为 0 或 1", false},  // KSURF of a box
        {".HUL", 10, "", "0", ".HUL 中最大裂缝宽度限值 WLIM 必须大于 0", false},
        // Values the design squares or divides by, outside what a designer can mean.
        {".HUL", 3, "", "0.001", ".HUL 中箍筋直径 DSV=   .1000E-02 不在 1 至 100 MM 之间", false},
        {".HUL", 11, "", "0", ".HUL 中附加抗裂钢筋直径 DCR=   .0000E+00 不在 1 至 100 MM 之间", false},
        {".HUL", 7, "", "-4.5", ".HUL 中上缘纵向抗弯钢筋重心到混凝土上表面的距离 AT=  -.4500E+01 不在 0 至 100 CM 之间",
         false},
        {".HUL", 10, "", "1E20", ".HUL 中最大裂缝宽度限值 WLIM=   .1000E+21 不在 0.01 至 10 MM 之间", false},
        {".0AA", -1, "50 ", "90 3.45E7 1.38E7", "错误! 桥规上查不到标号80以下混凝土数据, 请选用其它标号 (MC=90)", false},
        {".CB2", 0, "", "YELMAT  运行结果", "  本程序只能跟在 MEF.EXE 之后运行。", true},
        // Steel grades pick a row of the five grades' tables.
        {".HUL", 5, "", "20", "文件 " + hul + " 第 6 行: 纵向抗弯钢筋的级号 KSM=20 不在 1-5 之间, 程序无法计算", false},
        {".HUL", 2, "", "0", "文件 " + hul + " 第 3 行: 箍筋的级号 KSV=0 不在 1-5 之间, 程序无法计算", false},
        // Bottom bars below the girder leave no effective depth: refused at the section, when the
        // report has begun (and is not kept).
        {".HUL", 8, "", "100",
         "主梁1 截面2 的梁高 H=    1000.0 MM 不大于 .HUL 中下缘纵向抗弯钢筋重心到混凝土下表面的距离 AB=    1000.0 MM",
         false},
    };
    const std::string program = folder.copy_program("zonx_2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string name = std::string("project/BX") + c.file;
        const Lines original = folder.read_lines(name);
        Lines changed = original;
        if (c.index >= 0) {
            changed.at(static_cast<std::size_t>(c.index)) = c.replacement;
        } else {
            const auto at = std::find_if(changed.begin(), changed.end(),
                                         [&](const std::string& l) { return l.rfind(c.line_start, 0) == 0; });
            ASSERT_NE(at, changed.end());
            *at = c.replacement;
        }
        write_lines(folder, name, changed);

        const auto r = folder.run(program);
        const Lines log = folder.read_lines("project/HUL.DAT");
        EXPECT_TRUE(has_line(log, c.stop_line ? c.log_line : " " + c.log_line)) << (log.empty() ? r.err : log.back());
        EXPECT_EQ(!log.empty() && log.back() == kStop, c.stop_line);
        EXPECT_EQ(r.status == 0, c.stop_line);
        EXPECT_FALSE(std::filesystem::exists(folder.project() + "/BX.773"));

        write_lines(folder, name, original);
    }
}

}  // namespace
}  // namespace zonx
