// The engines after the live loading (ry5, aub, zonx, zonx_2, tresk) on damaged example files: a
// value of a file an engine reads (the user's step files and the results of the engines before
// it) that its arithmetic or its tables cannot take is refused where it is read, the log naming
// the file, the record and the value, and the run ends without the stop line (never in a trap
// or a bounds error).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "examples/example_folder.h"
#include "runtime/process/testing/program_folder.h"
#include "runtime/text/codepage.h"

namespace {

using process::testing::ProgramFolder;
using Programs = std::vector<std::string>;

Programs operator+(Programs a, const Programs& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The chains that make each engine's files, as the launcher runs them.
const Programs kLiveLoading = {"hob", "tuz", "wul", "mef"};
const Programs kServiceLoads = kLiveLoading + Programs{"ry5", "aub"};
const Programs kStageAnalysis = kServiceLoads + Programs{"lurko2", "nagi", "jx", "nagi", "jx", "nagi", "jx", "gelt"};
const Programs kPressureLine = kStageAnalysis + Programs{"yelmat"};

struct Damage {
    std::string example;
    Programs before;              // the engines that run first, on the intact files
    std::string engine, log;      // the engine that reads the damaged file, its log
    std::string extension;
    int record;                   // numbered from 1
    std::string from, to;         // in that record the first `from` becomes `to`
    std::string says;             // what the log's refusal says after the file's name
    std::string inside = "";      // `from` becomes this edge of the value's range: the engine ends well
};

const Damage kDamages[] = {
    // A support list whose last node is before the one ahead of it (hob refuses it first).
    {"T02", kLiveLoading, "ry5", "RY5.DAT", ".0AA", 31, " 25 ", " 12 ", " 第 31 行: isup_2(6)=12 不大于前一个墩台的节点号 18"},
    // A girder longer than the envelopes' curve fits keep their digits for.
    {"PLAT", kLiveLoading, "ry5", "RY5.DAT", ".0AA", 47, ".3748", "9999",
     " 第 47-49 行: 主梁全长 (各单元弧长 LL 之和)=10037.631 M 超过 10000 M"},
    {"PLAT", kLiveLoading + Programs{"ry5"}, "aub", "AUB.DAT", ".0AA", 47, ".3748", "9999",
     " 第 47-49 行: 主梁全长 (各单元弧长 LL 之和)=10037.631 M 超过 10000 M"},
    // The girders and stages a combination engine wrote into .CB2 index the engines' tables.
    // A marker that begins as yelmat's and is not all of it: read as no stages by its whole
    // text and as yelmat's by its first six characters.
    {"WK", kPressureLine, "ry5", "RY5.DAT", ".CB2", 1, cp936::encode("YELMAT  运行结果"), cp936::encode("YELMAT  运行"),
     " 第 1 行: 组合标志=\"YELMAT  运行\" 不是 yelmat 写的 \"YELMAT  运行结果\""},
    {"WK", kPressureLine, "ry5", "RY5.DAT", ".CB2", 3, "     8", "    41", " 第 3 行: 组合的主梁数 NG_TRUE=41 不在 1-40 之间"},
    {"WK", kPressureLine, "ry5", "RY5.DAT", ".CB2", 6, "     5", "     0",
     " 第 6 行: NSTD2+1,NSTAGE=0,6 应满足 1 ≤ NSTD2+1 ≤ NSTAGE ≤ 81"},
    // Days after the stage count that do not match it: fewer days than stages (which read the
    // next record as days), or more.
    {"WK", kPressureLine, "ry5", "RY5.DAT", ".CB2", 7, "    90  1000", "    90      ",
     " 第 6 行: NSTD2+1,NSTAGE=5,6 与其后第 7 行的阶段天数不符"},
    {"WK", kPressureLine + Programs{"ry5"}, "aub", "AUB.DAT", ".CB2", 7, "    90  1000", "    90  1000    30",
     " 第 6 行: NSTD2+1,NSTAGE=5,6 与其后第 7 行的阶段天数不符"},
    {"WK", kPressureLine + Programs{"ry5"}, "aub", "AUB.DAT", ".CB2", 5, "     8", "     9",
     " 第 5 行: 组合的主梁号 G_NUMBER(8)=9 不是本桥的主梁 (1-8)"},
    // The live loading's copy of the counts and lists of .0AA that the pier summary reads.
    {"WK", kPressureLine, "ry5", "RY5.DAT", ".LD1", 10, "    25", "    26", " 第 10 行: isup(4)=26 不是主梁的节点 (1-25)"},
    {"WK", kPressureLine, "ry5", "RY5.DAT", ".LD1", 25, "     1", "     0", " 第 25 行: KTS(21)=0 不是截面类型号 (1-1)"},
    // A count of lanes of the live loading's .TR1 that no deck holds.
    {"WK", kPressureLine, "ry5", "RY5.DAT", ".TR1", 436, ".2000000E+01", ".6453000E+04", " 第 436 行: 车道数=6453 不在 0-6452 之间"},
    // Section dimensions of hob's .111 beyond the outline: the design in millimetres overflows.
    {"PLAT", kServiceLoads + Programs{"fimbrulotsan"}, "zonx", "HUL.DAT", ".111", 576, "    0.962", "  10000.1",
     " 第 576 行: 主梁2 的Bm(1)=10000.1 不在 0 至 10000 M 之间"},
    // A steel grade of .HUL beyond the five grades whose strengths and names the design takes.
    {"T01", kServiceLoads + Programs{"fimbrulotsan"}, "zonx_2", "HUL.DAT", ".HUL", 6, "2", "6",
     " 第 6 行: 纵向抗弯钢筋的级号 KSM=6 不在 1-5 之间"},
    // A combined girder of .CB2 that is not the bridge's: its number picks the girder's tables.
    {"PLAT", kServiceLoads + Programs{"fimbrulotsan"}, "zonx", "HUL.DAT", ".CB2", 5, "     1", "     0",
     " 第 5 行: 组合的主梁号 G_NUMBER(1)=0 不是本桥的主梁 (1-4)"},
    {"T01", kServiceLoads + Programs{"fimbrulotsan"}, "zonx_2", "HUL.DAT", ".CB2", 5, "     4", "     5",
     " 第 5 行: 组合的主梁号 G_NUMBER(4)=5 不是本桥的主梁 (1-4)"},
    // The stage range of the prestress combination, which aub passes over its days by.
    {"WK", kPressureLine + Programs{"ry5"}, "aub", "AUB.DAT", ".CB2", 6, "     6", "    82",
     " 第 6 行: NSTD2+1,NSTAGE=5,82 应满足 1 ≤ NSTD2+1 ≤ NSTAGE ≤ 81"},
    // A web's share of a unit torque of .SE1 (a factor of its shear flow) beyond any distribution.
    {"WK", kStageAnalysis, "yelmat", "YMAT.DAT", ".SE1", 299, ".000000E+00", "-10.001",
     " 第 295-300 行: 计算截面1 的分配系数(25)=-10.001 超出 ±10", "-10"},
    // A moment of the combinations beyond the largest section force (.666 for the envelopes, .664
    // for the kern and the stage-end envelopes): at the edge it keeps to the envelopes' fields.
    {"WK", kPressureLine, "ry5", "RY5.DAT", ".666", 37, ".317075E+04", "1.00001E+06",
     " 第 37 行: 第 1 个数=1000010 超出 ±1e+06", "1.00000E+06"},
    {"WK", kPressureLine, "tresk", "TRSK.DAT", ".664", 37, ".229462E+04", "1.00001E+06",
     " 第 37 行: 第 1 个数=1000010 超出 ±1e+06", "1.00000E+06"},
    {"WK", kPressureLine + Programs{"ry5", "aub"}, "hirtel", "HRTL.DAT", ".664", 37, ".229462E+04", "1.00001E+06",
     " 第 37 行: 第 1 个数=1000010 超出 ±1e+06", "1.00000E+06"},
    // The stage analysis's supports and reactions of .JX5 that the pier summary places: a count
    // of supports beyond the grillage's, a support on no section of the girder or of no pier,
    // a reaction row whose number is no node, a reaction beyond any load.
    {"WK", kPressureLine, "ry5", "RY5.DAT", ".JX5", 2, "     8", "   593", " 第 2 行: 全部支座总数 NB=593 不在 1-592 之间"},
    {"WK", kPressureLine, "ry5", "RY5.DAT", ".JX5", 5, "           1     1", "          26     1",
     " 第 5 行: 支座1 的截面号=26 不在 1-25 之间", "          25     1"},
    {"WK", kPressureLine, "ry5", "RY5.DAT", ".JX5", 12, "    25     4", "    25     5",
     " 第 12 行: 支座8 的墩台号=5 不在 1-4 之间", "    25     3"},
    {"WK", kPressureLine, "ry5", "RY5.DAT", ".JX5", 2974, "   2.", "1e4", " 第 2974 行: 支座反力行的节点号=10000 不是节点号 (1-9999 的整数)",
     "9999."},
    {"WK", kPressureLine, "ry5", "RY5.DAT", ".JX5", 2975, "   9.", "  9.5", " 第 2975 行: 支座反力行的节点号=9.5 不是节点号 (1-9999 的整数)"},
    {"WK", kPressureLine, "ry5", "RY5.DAT", ".JX5", 2976, ".14235E+05", "1.00001e9",
     " 第 2976 行: 节点 68 的支座反力=1000009984 超出 ±1e+09", "1e9"},
    // tuz's supports and computing sections of .333 that the kern envelope indexes its node
    // tables by: an inner support at the girder's end, a count beyond the section table, a
    // section or a support's section off the girder.
    {"WK", kServiceLoads, "tresk", "TRSK.DAT", ".333", 9, "   9   2", "  25   2", " 第 8-11 行: INS(2,1)=25 不在 2-24 之间",
     "  24   2"},
    {"WK", kServiceLoads, "tresk", "TRSK.DAT", ".333", 15, "    21", "   252", " 第 15 行: 计算截面数 NI=252 不在 1-251 之间"},
    {"WK", kServiceLoads, "tresk", "TRSK.DAT", ".333", 17, "   2   1", "  26   1", " 第 17 行: ISEC(1)=26 不在 1-25 之间",
     "  25   1"},
    {"WK", kServiceLoads, "tresk", "TRSK.DAT", ".333", 76, "     9 ", "  25.5 ", " 第 76 行: 墩台2 的截面号=25.5 不是主梁的节点 (1-25)",
     "    25 "},
};

class CombinationAndReinforcementRefusals : public ::testing::TestWithParam<Damage> {};

TEST_P(CombinationAndReinforcementRefusals, NameTheFileTheRecordAndTheValue) {
    const Damage& d = GetParam();
    ProgramFolder program;
    const std::vector<std::string> prestressed = examples::prestressed();
    const bool with_tendons = std::find(prestressed.begin(), prestressed.end(), d.example) != prestressed.end();
    examples::lay_out_example(program, d.example, with_tendons ? Programs{".000", ".PRE"} : Programs{".000"});
    for (const std::string& engine : d.before) {
        const auto run = program.run(program.copy_program(engine));
        ASSERT_EQ(run.status, 0) << engine << run.err;
    }
    const std::string name = d.example + d.extension;
    examples::change_record(program, name, d.record, d.from, d.to);
    if (HasFatalFailure()) return;

    // tresk takes the control tension of one tendon from .TRS, which its input form writes.
    if (d.engine == "tresk") program.write("EXAMPLE/" + d.example + ".TRS", "  1000.\r\n");

    const auto run = program.run(program.copy_program(d.engine));
    EXPECT_EQ(run.status, 1) << run.err;
    const std::vector<std::string> log = program.read_lines("EXAMPLE/" + d.log);
    ASSERT_FALSE(log.empty());
    EXPECT_FALSE(examples::has_stop_line(log));
    EXPECT_NE(log.back().find(name + d.says), std::string::npos) << log.back();

    if (d.inside.empty()) return;
    // At the edge of its range the value is taken: the engine ends with its stop line.
    examples::change_record(program, name, d.record, d.to, d.inside);
    const auto edge = program.run(program / d.engine);
    const std::vector<std::string> edge_log = program.read_lines("EXAMPLE/" + d.log);
    EXPECT_EQ(edge.status, 0) << edge.err;
    EXPECT_TRUE(examples::has_stop_line(edge_log)) << (edge_log.empty() ? "" : edge_log.back());
}

INSTANTIATE_TEST_SUITE_P(Examples, CombinationAndReinforcementRefusals, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             const Damage& d = info.param;
                             return d.engine + "_" + d.example + "_" + d.extension.substr(1) + "_" +
                                    std::to_string(d.record);
                         });

}  // namespace
