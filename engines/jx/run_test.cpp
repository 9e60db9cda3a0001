// jx run as the launcher runs it, on a small project (hob's box fixture for the structure
// files, with the section, influence-line, grid and stage files the engines before jx leave):
// the frame reads everything, lays out the total stiffness, and ends without the stop line;
// data beyond the limits end it the same way, naming the count.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engines/shared/testing/engine_run.h"
#include "engines/shared/testing/engines_for_tests.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using process::testing::ProgramFolder;
using engine::testing::Edit;
using engine::testing::replace;
using engine::testing::has_stop_line;
using engine::testing::copy_engine_for_tests;

// NG girders 2 m apart on the three sections of the box fixture (two 10 m elements), with
// bearings under the outer girders at both ends.
std::string grid_file(int NG) {
    auto row = [](const std::vector<std::string>& items) {
        std::string r;
        for (const std::string& i : items) r += " " + i;
        return r + "\n";
    };
    const std::string first = "1", last = std::to_string(NG);
    std::string t = "     4       全部支座总数 MNS\n 全部支座的截面号、左右主梁号、对道路中线偏心、在平面网格中节点号\n";
    for (int j : {1, 3})
        for (int g : {1, NG})
            t += row({std::to_string(j), "1", last, g == 1 ? "-1.0" : "1.0", std::to_string((j - 1) * NG + g)});
    t += " 各横梁上节点数: (NTN(I),I=1,M+1)\n" + row({last, last, last}) + "\n";
    for (int g = 1; g <= NG; ++g)
        t += " 主梁 " + std::to_string(g) + " 上节点号(NL(I,J),I=1,M+1):\n" +
             row({std::to_string(g), std::to_string(NG + g), std::to_string(2 * NG + g)});
    t += "\n " + std::to_string(3 * NG) + "      ---  平面网格的节点总数\n\n\n";
    for (int j = 1; j <= 3; ++j) {
        std::vector<std::string> x, y, r;
        for (int g = 1; g <= NG; ++g) {
            x.push_back(std::to_string(10 * (j - 1)));
            y.push_back(std::to_string(2 * (g - 1)));
            r.push_back("1E8");
        }
        t += " 截面 " + std::to_string(j) + "   各节点坐标 X,Y,R,对中线偏心 XSS:\n" + row(x) + row(y) + row(r) + row(y);
    }
    return t;
}

const char* kSE1 =
    " (IDD,IWW,XSC,IAA,IVV,BMAX,I=1,NTS)\n 1 2 0.3 4 5 6\n"
    " ((EPS0(I,J),J=1,2),(RU(I,J),J=1,2),I=1,NTS)\n 1 2 30 40\n"
    " (BO,BL,BR,XCC,YCC,YSC(I),I=1,NTS)\n 10 5 5 0 0.8 0.9\n"
    " ((SIR,SIRC,SARY(I,J),J=1,NG+1),I=1,NTS)\n 0 0 0 .1 .2 .3 0 0 0\n"
    " ((SC0(K,J),J=1,NG+2),K=1,NTS)\n -5 -1 1 5 0 0 0 0 0 0 0\n";

// Record 1 of a .JX0 after a complete run, then the start of its first stage.
const std::string kEndMark = " --#--#--#--#--#--#--#--#--#--#--#--#--#--" + std::string(39, ' ') + "\n" +
                             std::string(80, ' ') + "\n########  施工阶段     1\n";

struct JxRun {
    process::testing::RunResult result;
    std::vector<std::string> log, jx6;
};

JxRun run_jx(ProgramFolder& folder, const Edit& edit = {}, int NG = 2) {
    // Texts given here are UTF-8; fixture files are copied as their bytes (code page 936).
    auto put = [&](const std::string& name, std::string text, bool bytes = false) {
        if (edit) edit(name, text);
        if (bytes) folder.write("project/BX" + name, text);
        else folder.write_text("project/BX" + name, text);
    };
    const std::string box = std::string(SUITE_SOURCE_DIR) + "/engines/hob/testdata/box/BX";
    for (const char* name : {".0AA", ".0A4", ".002"}) put(name, files::read_file(box + name), true);
    put(".0A3", "HHS:\n2.0\n");
    put(".0A7", "依据规范\n 1\n");
    put(".SE1", kSE1);
    put(".IN1", "  (MID(I),ISTAN(I))\n 2 0 0\n ISTAN\n 1 2 3\n");
    put(".PMG", grid_file(NG));
    put(".0P1", "Y\n0.5 0.7\n16.1 -1.2\n0.25 0.0015\n6\n0.3\n1.05\n0.0002\n1.1\n1\n0\n0\n1\n600\n400\n5\n3.5\n1\n1\n");
    // The stages are those of a girder of four elements: on the box's two, the second stage
    // casts its two elements again.
    std::string stages = files::read_file(std::string(JX_TESTDATA) + "/PS.0P5");
    stages.replace(stages.find("\n3  4  "), 7, "\n1  2  ");
    put(".0P5", stages, true);
    for (const char* name : {".NAG", ".555"}) put(name, "");
    put(".SUD", "     0" + std::string(74, ' ') + "\n");  // no pier restraint in any stage
    folder.write("GuestTitle", project::project_list_bytes({project::make_entry("BX", "示例", folder.project())}));
    JxRun r;
    // The runs stop at the first stage: what they wrote is kept beside the result files.
    ::setenv("ENGINE_KEEP_FAILED_RESULTS", "1", 1);
    r.result = folder.run(copy_engine_for_tests(folder, "jx"));
    ::unsetenv("ENGINE_KEEP_FAILED_RESULTS");
    r.log = folder.read_lines("project/JXJX.DAT");
    if (files::path_exists(folder.project() + "/BX.JX6.part")) r.jx6 = folder.read_lines("project/BX.JX6.part");
    return r;
}

// The fixture has no restraint blocks for its stages: the run lays out the model and stops at
// the first stage.
TEST(JxRun, TheFrameLaysOutTheGridBeforeTheStages) {
    ProgramFolder folder;
    // The pavement and railing records carry their labels behind the values, as the structure
    // input writes them: each is a record of its own.
    const JxRun r = run_jx(folder, replace(".0AA", "\n0.5 0.5\n2.5 2.5\n1.0 1.0\n",
                                           "\n0.5 0.5       DL,DR----左、右侧人行道宽度(M)\n"
                                           "2.5 2.5       PDL,PDR--左、右人行道每延米重(KN/M)\n"
                                           "1.0 1.0       PGL,PGR--左、右栏杆每延米重(KN/M)\n"));
    EXPECT_EQ(r.result.status, 2) << r.result.err;
    ASSERT_GE(r.log.size(), 3u);
    EXPECT_EQ(r.log[0].substr(0, 13), " NAME=BX     ");
    // Columns of 1, 2 and 3 nodes: 21 + 57 + 4 x 93 terms.
    EXPECT_NE(std::find(r.log.begin(), r.log.end(), " 总刚度矩阵长度=     450"), r.log.end());
    EXPECT_FALSE(has_stop_line(r.log));
    ASSERT_GE(r.jx6.size(), 15u);
    const std::vector<std::string> head{"     2     2     2 -------纵向单元数 主梁数 计算阶段数",
                                        "  每道横梁上节点个数:",
                                        " NTN=     2     2     2",
                                        " ",
                                        " 主梁   1 上节点号:",
                                        " NL=    1    3    5",
                                        " 主梁   2 上节点号:",
                                        " NL=    2    4    6",
                                        "   总刚度矩阵对角元素地址:"};
    EXPECT_EQ(std::vector<std::string>(r.jx6.begin(), r.jx6.begin() + 9), head);
    // 36 addresses in records of ten.
    EXPECT_EQ(r.jx6[12], " IAD=  370  384  399  415  432  450");
    EXPECT_EQ(r.jx6[14], " 总刚度矩阵长度=     450");
    EXPECT_TRUE(files::path_exists(folder.project() + "/BX.JX7.part"));  // form travellers are used
    EXPECT_FALSE(files::path_exists(folder.project() + "/BX.JX6"));       // no result of a failed run
}

// Three hollow slabs with two holes each: nine girder lines in the grid.
TEST(JxRun, AHollowSlabMakesEveryHoleAGirderLine) {
    ProgramFolder folder;
    const Edit slabs = replace(".0AA", "\n1\n2\n\n", "\n1\n3\n\n");
    const Edit holes = replace(".0A4", "BOX SECTION TYPE\n", "HOL\n\n 3 2 2\n\n 1 2 3 4 5 6 7 8 9\n");
    const JxRun r = run_jx(
        folder,
        [&](const std::string& name, std::string& text) {
            slabs(name, text);
            holes(name, text);
            // One stage without piers, segments or loads; no tendons on any of the nine lines.
            if (name == ".0P5") {
                text = "$$$$\n 1 1 1\n#########  1\n 30\n 0\n 0\n 0\n 0\n 0\n";
                for (int g = 1; g <= 18; ++g) text += " 0\n";
                text += " scaffold\n 1\n 0\n********************\n";
            }
        },
        9);
    ASSERT_FALSE(r.jx6.empty());
    EXPECT_EQ(r.jx6[0], "     2     9     1 -------纵向单元数 主梁数 计算阶段数");
}

// Data beyond the limits of the engine, and a load of a stage on girder 0 or beyond the last
// girder (or a horizontal load at a section the girder does not have), end the run before the
// first stage without the stop line: the log names the count and its limit, or the file, the
// records, the stage, the load and the girder.
TEST(JxRun, DataBeyondTheLimitsOrOffTheGirdersEndBeforeTheFirstStage) {
    struct Case {
        Edit edit;
        std::string message, closing;
    };
    for (const Case& c : std::vector<Case>{
             // The counts of .0AA are refused where they are read, naming the record (no closing line).
             {replace(".0AA", "\n2\n2\n1\n", "\n251\n2\n1\n"), ".0AA 第 2 行: M=251 不在 1-250 之间, 程序无法计算", ""},
             {replace(".0AA", "\n1\n2\n\n", "\n1\n49\n\n"), ".0AA 第 8 行: NG=49 不在 1-48 之间, 程序无法计算", ""},
             // A count beyond jx's tables names the record it was read from, or made from.
             {replace(".0A4", "BOX SECTION TYPE\n", "HOL\n\n 1 16 1\n\n"), ".0A4 第 3 行: 空心板孔数 nhol=16 超过程序的限值 15, 程序无法计算",
              ""},
             // Four slabs of fifteen holes: 64 girder lines, made by the record of nhol.
             {[](const std::string& name, std::string& text) {
                  replace(".0AA", "\n1\n2\n\n", "\n1\n4\n\n")(name, text);
                  replace(".0A4", "BOX SECTION TYPE\n", "HOL\n\n 4 15 1\n\n")(name, text);
              },
              ".0A4 第 3 行: 主梁数 NG=64 超过程序的限值 48, 程序无法计算", ""},
             {replace(".0P5", "\n 2    2    2 ", "\n 81    2    2 "), ".0P5 第 2 行: 计算阶段数 NSTAGE=81 超过程序的限值 80, 程序无法计算",
              ""},
             {replace(".PMG", "     4       全部", "   593       全部"), ".PMG 第 1 行: 全部支座总数 MNS=593 超过程序的限值 592, 程序无法计算",
              ""},
             {replace(".PMG", " 2 2 2\n", " 2 74 2\n"), ".PMG 第 8 行: 一个截面上的横梁单元数=73 超过程序的限值 72, 程序无法计算", ""},
             // A sum over records: 49 supports on section 1, the records of the first and the last
             // named.
             {[](const std::string& name, std::string& text) {
                  if (name != ".PMG") return;
                  std::string more;
                  for (int k = 0; k < 47; ++k) more += " 1 1 2 -1.0 1\n";
                  text.replace(0, text.find('\n', text.find('\n') + 1) + 1,
                               "    51       全部支座总数 MNS\n 全部支座的截面号、左右主梁号、对道路中线偏心、在平面网格中节点号\n" + more);
              },
              ".PMG 第 3-51 行: 截面 1 上的支座数=49 超过程序的限值 48, 程序无法计算", ""},
             // The girder lines' radii of sections 1 and 2 at 1 m: an element of 10 m cannot lie on
             // them (the records of the two sections' nodes named).
             {[](const std::string& name, std::string& text) {
                  if (name != ".PMG") return;
                  for (int section = 1; section <= 2; ++section) text.replace(text.find(" 1E8 1E8\n"), 9, " 1 1\n");
              },
              ".PMG 第 19-27 行: 主梁 1 单元 1 两端的平面半径 R=1,1 放不下其长度 10 M, 单元无法布置, 请检查平面线型, 程序无法计算", ""},
             {replace(".0P5", "12.5   2.0  -50.0", "12.5   0.0  -50.0"), ".0P5 第 29 行: 第 1 施工阶段的第 1 个竖向集中力的主梁号=0 不在 1-2 之间, 程序无法计算", ""},
             {replace(".0P5", "12.5   2.0  -50.0", "20.01   2.0  -50.0"),
              ".0P5 第 29 行: 第 1 施工阶段的第 1 个竖向集中力到起点的距离=20.01 不在主梁范围 0-20 M 之内, 程序无法计算", ""},
             {replace(".0P5", "15.91   2.0  -200.0", "15.91   3.0  -200.0"),
              ".0P5 第 92-99 行: 第 2 施工阶段的第 8 个挂篮荷载的主梁号=3 不在 1-2 之间, 程序无法计算", ""},
             {replace(".0P5", "3.0  1.0  .5", "3.0  5.0  .5"), ".0P5 第 102 行: 第 2 施工阶段的第 1 个水平集中力的主梁号=5 不在 1-2 之间, 程序无法计算", ""},
             {replace(".0P5", "3.0  1.0  .5", "4.0  1.0  .5"), ".0P5 第 102 行: 第 2 施工阶段的第 1 个水平集中力的截面号=4 不在 1-3 之间, 程序无法计算", ""},
         }) {
        ProgramFolder folder;
        const JxRun r = run_jx(folder, c.edit);
        EXPECT_EQ(r.result.status, 1) << c.message << r.result.err;
        ASSERT_GE(r.log.size(), 2u) << c.message;
        if (c.closing.empty()) {
            EXPECT_TRUE(r.log.back().ends_with(c.message)) << r.log.back();
        } else {
            EXPECT_EQ(r.log[r.log.size() - 2], c.message);
            EXPECT_EQ(r.log.back(), c.closing);
        }
        EXPECT_FALSE(has_stop_line(r.log));
        EXPECT_TRUE(std::none_of(r.jx6.begin(), r.jx6.end(), [](const std::string& l) { return l.starts_with("########"); }))
            << c.message;
    }
}

// A run that fails before its first stage, early (a section file without its centroid block)
// or at the support restraints (.SUD without a record), leaves no end mark of the run before:
// .JX0, whatever the spelling on disk, is removed and the log says so.
TEST(JxRun, AFailedRunLeavesNoEndMark) {
    for (const Edit& edit : {replace(".SE1", " (BO,BL,BR,XCC,YCC", " (XX"), replace(".SUD", "     0", "")}) {
        ProgramFolder folder;
        folder.write_text("project/bx.jx0", kEndMark);
        const JxRun r = run_jx(folder, edit);
        EXPECT_EQ(r.result.status, 2) << r.result.err;
        EXPECT_FALSE(has_stop_line(r.log));
        EXPECT_FALSE(files::path_exists(folder.project() + "/BX.JX0"));
        EXPECT_NE(std::find(r.log.begin(), r.log.end(), "  计算未正常结束，已删除文件 " + folder.project() + "/bx.jx0"),
                  r.log.end());
    }
}

// A run ended by a signal part-way through its results (a crash, or a kill) leaves no end mark
// of the run before either: .JX0 went at the start. Its part files stay until the next start
// of jx, which removes them even when it fails before writing a result of its own.
TEST(JxRun, ARunEndedByASignalLeavesNoEndMarkAndItsPartFilesGoAtTheNextStart) {
    for (const int signal : {SIGSEGV, SIGKILL}) {
        ProgramFolder folder;
        folder.write_text("project/BX.JX0", kEndMark);
        ::setenv("ENGINE_FAIL_AFTER_RECORDS", "5", 1);
        ::setenv("ENGINE_FAIL_SIGNAL", std::to_string(signal).c_str(), 1);
        const JxRun killed = run_jx(folder);
        ::unsetenv("ENGINE_FAIL_AFTER_RECORDS");
        ::unsetenv("ENGINE_FAIL_SIGNAL");
        EXPECT_EQ(killed.result.status, 128 + signal) << killed.result.err;
        EXPECT_FALSE(files::path_exists(folder.project() + "/BX.JX0"));
        EXPECT_TRUE(files::path_exists(folder.project() + "/BX.JX6.part"));

        const JxRun next = run_jx(folder, replace(".SE1", " (BO,BL,BR,XCC,YCC", " (XX"));
        EXPECT_EQ(next.result.status, 2) << next.result.err;
        EXPECT_EQ(files::matching_files(folder.project() + "/*.part"), std::vector<std::string>{});
    }
}

}  // namespace
