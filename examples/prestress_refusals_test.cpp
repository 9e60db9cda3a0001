// The prestress-chain engines on damaged example files: a value an engine's arithmetic or its
// tables cannot take is refused where the engine reads it, the log naming the file, its record
// and the value, and the run ends without the stop line (never in a trap or a bounds error).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "examples/example_folder.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using process::testing::ProgramFolder;

struct Damage {
    std::string example;
    std::vector<std::string> before;  // the engines that run first, on the intact files
    std::string engine, log;          // the engine that reads the damaged file, its log
    std::string extension;
    int record;                       // numbered from 1
    std::string intact, damaged;      // the text of the record replaced, and what replaces it
    std::string named;                // what the log's refusal says, after the file and record
                                      // when it names a value read, else the whole last record
    bool read = true;                 // a value read (else a value that an engine would write)
    struct Change {
        int record;
        std::string intact, damaged;
    };
    std::vector<Change> also = {};    // further records of the file changed alike
    std::string inside = "";          // the edge of the value's range in place of `damaged`:
                                      // taken, the engine ends with its stop line
    std::string records = "";         // the records the refused read took, when more than one
    std::string refused_in = {};      // the file whose record the refusal names, when it is not
    int refused_record = 0;           // the damaged one (the file read after it disagrees)
};

// The service-load chain and the pressure-line chain of the prestressed box WK: what the stress
// checks read.
const std::vector<std::string> kBeforeStresses = {"hob", "tuz",  "wul", "mef",  "ry5",  "aub",    "lurko2", "nagi",
                                                  "jx",  "nagi", "jx",  "nagi", "jx",   "gelt",   "yelmat", "ry5",
                                                  "aub", "hirtel"};

// And the stress checks before the strength checks.
const std::vector<std::string> kBeforeSteel = [] {
    std::vector<std::string> engines = kBeforeStresses;
    engines.insert(engines.end(), {"fauk_2", "moyx"});
    return engines;
}();

const Damage kDamages[] = {
    // A tendon area of 0: lurko2 takes no area, nagi divides by it.
    {"F03", {"hob"}, "lurko2", "LUR2.DAT", ".0P2", 51, ".0  6015.2  46.2", ".0  6015.2  0", "钢索 7 的钢索面积=0 应大于 0"},
    {"F03", {"hob", "lurko2"}, "nagi", "NAGI.DAT", ".0P2", 51, ".0  6015.2  46.2", ".0  6015.2  0", "钢索 7 的钢索面积=0 应大于 0"},
    // An element shorter than any element: the prestress chain's first engine and jx, which
    // reads the girder itself, refuse it; an element of the shortest length is taken.
    {"WK", {"hob"}, "lurko2", "LUR2.DAT", ".0AA", 47, "1.6000", "0.0999", "LL(1)=0.0999 M 短于最短单元长度 0.1 M", true, {},
     "0.1", "47-49"},
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".0AA", 47, "1.6000", "0.0999",
     "LL(1)=0.0999 M 短于最短单元长度 0.1 M", true, {}, "0.1", "47-49"},
    // A tendon ending past the girder's last node, 25.
    {"WK", {"hob"}, "lurko2", "LUR2.DAT", ".0P2", 139, "15  25  1  1", "15  26  1  1",
     "主梁 2 钢索 6 的终点节点 M2=26 超出主梁的最后节点 25"},
    // A tendon starting a node later than its ordinates of .YYY: they would fill the slots of
    // the tendon before it.
    {"WK", {"hob"}, "lurko2", "LUR2.DAT", ".0P2", 178, "1  11  1  1", "2  11  1  1",
     "主梁 3 钢索 1 的左右端节点号=1 11 与钢索数据 .0P2 的 2 11 不符", true, {}, "", "", ".YYY", 65},
    // A girder's full depth of the section drawing, where the faces of the girder's section
    // are taken from, that is no depth.
    {"T02", {"hob"}, "lurko2", "LUR2.DAT", ".002", 55, "1.9213  1.9606", "-1.9213  1.9606", "截面类型 1 的 梁全高(1)=-1.9213 应大于 0"},
    // An outline of the drawing, where an arc-bottom box's inner girders take their bottom from,
    // of fewer points than a section has.
    {"T02", {"hob"}, "lurko2", "LUR2.DAT", ".002", 5, " 64 ", " 2 ", "截面类型 1 的截面外轮廓节点数=2 应在 3 到 1000 之间"},
    // A permanent force on the deck at a node off the girder, as tuz wrote it to .IN1.
    {"CU01", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".IN1", 1141, "  .130000E+02", "  .990000E+02",
     "FLOAD(1,1)=99 不是主梁的节点 (1-25)"},
    // A relaxation coefficient that leaves the tendon a negative force: the first engine that
    // reads the design data refuses it, and so does each engine after it (one reader).
    {"WK", {"hob"}, "lurko2", "LUR2.DAT", ".0P1", 6, ".0250", "1", "预应力钢筋的松弛系数=1 应不小于 0 且小于 1", true, {},
     "0.9999"},
    {"WK", {"hob", "lurko2"}, "nagi", "NAGI.DAT", ".0P1", 6, ".0250", "1", "预应力钢筋的松弛系数=1 应不小于 0 且小于 1"},
    // A creep correction factor of 1e9 drives the creep loads of the stages past the single
    // precision of the stage analysis; the design data's reader refuses it in every engine.
    {"WK", {"hob"}, "lurko2", "LUR2.DAT", ".0P1", 9, "1.0000", "10.0001", "徐变的综合修正系数=10.0001 应不小于 0 且不大于 10",
     true, {}, "10"},
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".0P1", 9, "1.0000", "10.0001",
     "徐变的综合修正系数=10.0001 应不小于 0 且不大于 10", true, {}, "10"},
    // So does an ultimate shrinkage strain of 1e30, which the stages' shrinkage loads scale.
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".0P1", 8, ".00025", "0.0100001",
     "混凝土的极限收缩应变=0.0100001 应不小于 0 且不大于 0.01", true, {}, "0.01"},
    // A stirrup diameter of 1e30: its area squares it.
    {"WK", kBeforeSteel, "sklo_2", "SKLO.DAT", ".0P9", 7, "20", "100.001", "箍筋直径=100.001 应不大于 100 MM", true, {},
     "100"},
    // A vertical prestressing bar's spacing of 0 and a tension of 1e30: the vertical stress
    // divides by the one and its square overflows with the other.
    {"WK", kBeforeStresses, "fauk_2", "FAUK.DAT", ".0P9", 21, "7  11  .4", "7  11  0.00999",
     "竖向预应力筋分区 2 的钢筋间距=0.00999 应不小于 0.01 M", true, {}, "7  11  0.01"},
    {"WK", kBeforeStresses, "fauk_2", "FAUK.DAT", ".0P9", 18, "450.0", "10000.1",
     "每根竖向预应力钢筋的张拉力=10000.1 应不大于 10000 KN", true, {}, "10000"},
    // Node and element numbers the tables are indexed by: a spline tendon's control point, a
    // stage pier's section and its removed supports, a stage's new segment and its tendons.
    {"WK", {"hob", "lurko2"}, "nagi", "NAGI.DAT", ".0P2", 10, "1  1.0000", "0  1.0000",
     "钢索 1 的控制点截面号=0 不在截面 1 至 251 之间"},
    {"WK", {"hob"}, "lurko2", "LUR2.DAT", ".0P5", 7, " 1  0  1", " 0  0  1", "墩中心截面号=0 不在截面 1 至 25 之间"},
    {"WK", {"hob"}, "lurko2", "LUR2.DAT", ".0P5", 16, " 2  2  0", " 2  2  -1", "撤消支点数=-1 不在 0 至支点个数 2 之间"},
    {"WK", {"hob"}, "lurko2", "LUR2.DAT", ".0P5", 42, "1  2", "0  2", "阶段 1 新增的主梁节段号=0 不在单元 1 至 24 之间"},
    {"WK", {"hob"}, "lurko2", "LUR2.DAT", ".0P5", 48, "1  2", "0  2", "阶段 1 主梁 1 的钢索号=0 应不小于 1"},
    // jx reads the stages itself: the new segment and a section whose scaffolding is removed.
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".0P5", 42, "1  2", "0  2",
     "阶段 1 新增的主梁节段号=0 不在单元 1 至 24 之间"},
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".0P5", 73, " 1  2", " 0  2",
     "阶段 1 拆除支架的截面号=0 不在截面 1 至 25 之间"},
    // A tendon input mode of 1e30 (the input writes 1 for splines, 3 for polylines), and a spline
    // tendon's control point below the depth of any girder, as an ordinate of .YYY above it.
    {"WK", {"hob"}, "lurko2", "LUR2.DAT", ".0P2", 2, " 1", " 2", "钢索输入方式=2 应为 1 (样条法) 或 3 (导线法)"},
    {"WK", {"hob", "lurko2"}, "nagi", "NAGI.DAT", ".0P2", 11, "3  1.2000", "3  50.0005",
     "钢索 1 的控制点竖坐标=50.0005 超出 ±50 M", true, {}, "3  50"},
    {"A01", {"hob", "lurko2"}, "nagi", "NAGI.DAT", ".YYY", 5, "2.3  2.3", "-50.0005  2.3",
     "主梁 1 钢索 1 在节点 8 的竖坐标=-50.0005 超出 ±50 M", true, {}, "-50  2.3"},
    // nagi writes no value of .ACT that fills its field: the fields would run together.
    {"WK", {"hob", "lurko2"}, "nagi", "NAGI.DAT", ".0P2", 8, "3952.9  3952.9", "2e9  2e9",
     " 主梁 1 钢索 1 的初始张力 1949510144 超出 .ACT 中其栏位 F15.4 的宽度, "
     "请检查预应力设计数据 *.0P1、钢索数据 *.0P2 和钢索坐标 *.YYY",
     false},
    // Nor a tension loss that fills its field: a girder whose area at its first nodes in .SE3 is
    // 1e-08 M**2 shortens under the tendons tensioned in turn far beyond any tension.
    {"T02", {"hob", "lurko2"}, "nagi", "NAGI.DAT", ".SE3", 4, "  .441153E+00  .338923E-01  .108414E+01",
     "  .441153E+00  .338923E-01  .108414E-07",
     " 主梁 1 钢索 1 在单元 1 的分批张拉混凝土弹性压缩损失 -1633519744 超出 .ACT 中其栏位 F15.4 的宽度, "
     "请检查总体数据 *.0AA、预应力设计数据 *.0P1、钢索数据 *.0P2 和施工阶段数据 *.0P5",
     false, {{15, "  .441153E+00  .338923E-01  .108414E+01", "  .441153E+00  .338923E-01  .108414E-07"}}},
    // A girder whose area at its first two nodes in .SE3 is negative: its element's section, the
    // mean of the two, is refused with the records of both nodes.
    {"T02", {"hob", "lurko2"}, "nagi", "NAGI.DAT", ".SE3", 15, "  .441153E+00  .338923E-01  .108414E+01",
     "  .441153E+00  .338923E-01  -.108414E+01", "主梁 1 单元 1 的截面积=-1.08414 应大于 0", true,
     {{4, "  .441153E+00  .338923E-01  .108414E+01", "  .441153E+00  .338923E-01  -.108414E+01"}}, "", "4-19"},
    // The moduli of the concretes: the piers' E beyond the stiffest concrete (lurko2 reads it
    // for the stages' supports), the girder's below the softest (nagi's losses divide by it).
    {"WK", {"hob"}, "lurko2", "LUR2.DAT", ".001", 3, " 40      32500000.     13000000.", " 40  100001000  4e7",
     "墩台混凝土的弹性模量 E=100001000 不在 1e+07 至 1e+08 KN/M**2 之间", true, {}, " 40  1e+08  4e7"},
    {"WK", {"hob", "lurko2"}, "nagi", "NAGI.DAT", ".0AA", 71, " 60  36000000  14400000", " 60  9990000  4000000",
     "主梁混凝土的弹性模量 E=9990000 不在 1e+07 至 1e+08 KN/M**2 之间", true, {}, " 60  1e+07  4000000"},
    // lurko2 and jx read the pier blocks of .PM3 by position: a support 1000 M off its pier's
    // centre.
    {"WK", {"hob"}, "lurko2", "LUR2.DAT", ".0P5", 19, "1    -5.0", "1    -1000",
     " 截面 1 处墩台支点 1 对墩中偏心 -1000 超出 .PM3 中其栏位 F9.4 的宽度, 请检查施工阶段墩台数据 *.0P5", false},
    // And a pier body of 10000 M**2.
    {"WK", {"hob"}, "lurko2", "LUR2.DAT", ".0P5", 15, "    1.0       10.0", "    1.0       10000",
     " 截面 1 处墩台墩身单元 1 的截面积 10000 超出 .PM3 中其栏位 F8.3 的宽度, 请检查施工阶段墩台数据 *.0P5", false},
    // The stress viewer reads the stress envelopes of .AU1: vertical prestressing bars of 10000 KN
    // 0.01 M apart drive the principal compression beyond the field of a stress.
    {"WK", kBeforeStresses, "fauk_2", "FAUK.DAT", ".0P9", 20, "1  3  .5", "1  3  .01",
     " 截面 2 检算点 2 的短预主压 σcps 2222.224 超出 .AU1 中其栏位 F8.3 的宽度, 请检查截面、荷载、预应力和钢材数据 *.0P9",
     false, {{18, "450.0", "10000"}}},
};

class PrestressRefusals : public ::testing::TestWithParam<Damage> {};

// The records of the damaged file as `intact` has them, with the record changed to `damaged` (and
// the further records changed alike).
void write_damaged(const ProgramFolder& program, const Damage& d, const std::vector<std::string>& intact,
                   const std::string& damaged) {
    std::vector<std::string> lines = intact;
    std::vector<Damage::Change> changes = {{d.record, d.intact, damaged}};
    changes.insert(changes.end(), d.also.begin(), d.also.end());
    for (const Damage::Change& change : changes) {
        ASSERT_GE(lines.size(), static_cast<size_t>(change.record));
        std::string& record = lines[static_cast<size_t>(change.record - 1)];
        ASSERT_EQ(record.find(change.intact), 0u) << record;
        record.replace(0, change.intact.size(), change.damaged);
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    program.write_text("EXAMPLE/" + d.example + d.extension, text);
}

// The example with its prestress data, the engines before run on the intact files (`intact`: the
// records of the file to damage as they made it), then the records of that file changed.
void damage(const ProgramFolder& program, const Damage& d, std::vector<std::string>& intact) {
    examples::lay_out_example(program, d.example, {".000", ".PRE"});
    for (const std::string& engine : d.before) {
        const auto run = program.run(program.copy_program(engine));
        ASSERT_EQ(run.status, 0) << engine << run.err;
    }
    intact = program.read_lines("EXAMPLE/" + d.example + d.extension);
    write_damaged(program, d, intact, d.damaged);
}

TEST_P(PrestressRefusals, NameTheFileTheRecordAndTheValue) {
    const Damage& d = GetParam();
    ProgramFolder program;
    std::vector<std::string> intact;
    damage(program, d, intact);
    if (HasFatalFailure()) return;
    const std::string file = "EXAMPLE/" + d.example + d.extension;
    const auto run = program.run(program.copy_program(d.engine));
    EXPECT_EQ(run.status, 1) << run.err;
    const std::vector<std::string> log = program.read_lines("EXAMPLE/" + d.log);
    ASSERT_FALSE(log.empty());
    const std::string refused_in = d.refused_in.empty() ? file : "EXAMPLE/" + d.example + d.refused_in;
    const int refused_record = d.refused_in.empty() ? d.record : d.refused_record;
    if (d.read)
        EXPECT_EQ(log.back(), " 文件 " + (program / refused_in) + " 第 " +
                                  (d.records.empty() ? std::to_string(refused_record) : d.records) + " 行: " +
                                  d.named + ", 程序无法计算");
    else
        EXPECT_EQ(log.back(), d.named);

    if (d.inside.empty()) return;
    // At the edge of its range the value is taken.
    write_damaged(program, d, intact, d.inside);
    if (HasFatalFailure()) return;
    const auto edge = program.run(program.copy_program(d.engine));
    EXPECT_EQ(edge.status, 0) << d.inside << edge.err;
    const std::vector<std::string> taken = program.read_lines("EXAMPLE/" + d.log);
    EXPECT_TRUE(examples::has_stop_line(taken)) << d.inside << ": " << (taken.empty() ? "" : taken.back());
}

// Results an engine reads that make a value of its own results beyond its field: the writer ends
// the run before the record reaches the file, naming the file, the record, the field and the
// value, never a stop line after a field of asterisks.
TEST(PrestressOverflows, AResultBeyondItsFieldEndsTheRunNamingFileRecordAndValue) {
    struct Overflow {
        Damage damage;
        int unit;
        std::string file, says;  // the file the field would be written to, what the message says after it
    };
    const std::vector<Overflow> cases = {
        // A tension loss of nagi a million times over: moyx's tendon stresses.
        {{"CU01", kBeforeSteel, "moyx", "MOYX.DAT", ".ACT", 394, "       -32.8676", "  -32867600.0000", ""}, 20, ".MOY",
         "record 340: the value -32860194 does not fit F12.4"},
    };
    for (const Overflow& c : cases) {
        const Damage& d = c.damage;
        SCOPED_TRACE(d.example + d.extension + " record " + std::to_string(d.record));
        ProgramFolder program;
        std::vector<std::string> intact;
        damage(program, d, intact);
        if (HasFatalFailure()) return;
        const auto run = program.run(program.copy_program(d.engine));
        EXPECT_EQ(run.status, 2) << run.err;
        const std::vector<std::string> log = program.read_lines("EXAMPLE/" + d.log);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), " run-time error: field overflow on unit " + std::to_string(c.unit) + ", file " +
                                  (program / ("EXAMPLE/" + d.example + c.file)) + ", " + c.says);
    }
}

std::string case_name(const ::testing::TestParamInfo<Damage>& info) {
    const Damage& d = info.param;
    return d.example + "_" + d.engine + "_" + d.extension.substr(1) + "_record" + std::to_string(d.record);
}

INSTANTIATE_TEST_SUITE_P(Examples, PrestressRefusals, ::testing::ValuesIn(kDamages), case_name);

// The tendon report .ACT as moyx and sklo_2 read it: its tendon count, end nodes, tendon numbers
// and tensions held to the tendon table of .0P2 (a tendon's end node one past its span ran
// moyx's tensions into the next tendon's slots, or past the last one's).
const std::vector<std::string> kBeforeTendonStresses = [] {
    std::vector<std::string> engines = kBeforeStresses;
    engines.push_back("fauk_2");
    return engines;
}();

// The pressure-line chain up to its last stage analysis.
const std::vector<std::string> kBeforeStageReport(kBeforeStresses.begin(), kBeforeStresses.begin() + 13);

// And on to the combination of the stages (yelmat), which the pier summary of ry5 follows.
const std::vector<std::string> kBeforeCombination(kBeforeStresses.begin(), kBeforeStresses.begin() + 14);
const std::vector<std::string> kBeforePierSummary(kBeforeStresses.begin(), kBeforeStresses.begin() + 15);

// And on to the second run of ry5 and aub, which hirtel's envelopes follow.
const std::vector<std::string> kBeforeEnvelopes(kBeforeStresses.begin(), kBeforeStresses.end() - 1);

// A damaged record of WK.ACT read by moyx (after the stress checks) or by sklo_2 (after moyx).
Damage report(const std::string& engine, int record, const std::string& intact, const std::string& damaged,
              const std::string& named, const std::vector<Damage::Change>& also = {}) {
    const bool moyx = engine == "moyx";
    return {"WK", moyx ? kBeforeTendonStresses : kBeforeSteel, engine, moyx ? "MOYX.DAT" : "SKLO.DAT", ".ACT", record,
            intact, damaged, named, true, also};
}

const Damage kReportDamages[] = {
    // The initial tensions: girder 1's tendon count, the last node of its last tendon, a tension
    // of tendon 3.
    report("moyx", 44, "     8", "     9", "主梁的钢索数=9 与钢索数据 *.0P2 中的 8 根不符"),
    report("moyx", 181, "    10    16", "    10    17", "钢索 8 的终点节点 M2=17 与钢索数据 *.0P2 中的 16 不符"),
    report("moyx", 94, "      4091.7842", "           1e30", "钢索 3 的初始张力=1e+30 超出 ±1e+09 KN"),
    // Girder 2's last tendon one node longer, with a tension there: its tensions ran past the
    // table of the girder's tendon tensions (index out of bounds T0(82), bounds 1:81).
    report("moyx", 377, "    11    15", "    11    16", "钢索 9 的终点节点 M2=16 与钢索数据 *.0P2 中的 15 不符",
     {{384, "      4236.5942      4345.7520      4458.6680      4345.7520      4236.5942",
       "      4236.5942      4345.7520      4458.6680      4345.7520      4236.5942      4236.5942"}}),
    // The changes of stage 1 in girder 1's row: the count of its earlier tendons, a tendon
    // number, the last node of tendon 1, tendon 3's loss in element 7.
    report("moyx", 1520, "   0", "  -1", "本阶段的钢索数=-1 不在 0-8 之间"),
    report("moyx", 1522, "   1   2   3", "   1   2   9", "钢索号=9 不在 1-8 之间"),
    report("moyx", 1523, "   1  10", "   1  11", "钢索 1 的终点节点 M2=11 与钢索数据 *.0P2 中的 10 不符"),
    report("moyx", 1530, "       -54.7957", "          -1e30", "钢索 3 的张力损失=-1e+30 超出 ±1e+09 KN"),
    // In girder 2's row, read past by girder 1's: a count beyond the report's fields.
    report("moyx", 1532, "   3", "99999", "本阶段的钢索数=99999 不在 0-9999 之间"),
    // sklo_2 reads the tendons' blocks itself: a tendon number, a last node and an ordinate.
    report("sklo_2", 180, "     8", "     9", "钢索号=9 不在 1-8 之间"),
    report("sklo_2", 181, "    10    16", "    10    17", "钢索 8 的终点节点 M2=17 与钢索数据 *.0P2 中的 16 不符"),
    report("sklo_2", 92, "         0.3000", "        50.0005", "钢索 3 的竖坐标=50.0005 超出 ±50 M"),
    // gelt reads jx's stage report .JX6: the count of the deflection rows and of the element
    // rows of stage 1, and the number of an element row.
    {"WK", kBeforeStageReport, "gelt", "GELT.DAT", ".JX6", 200, "  11", "  99", "挠度的截面数=99 不在 0-25 之间"},
    {"WK", kBeforeStageReport, "gelt", "GELT.DAT", ".JX6", 292, "           10", "          999",
     "工作单元数=999 不在 0-24 之间"},
    {"WK", kBeforeStageReport, "gelt", "GELT.DAT", ".JX6", 297, "  1", " 99", "单元号=99 不在 1-24 之间"},
    // And a deflection row of a node past the girder's last, 25 (its deflections were left out
    // of the drawings without a word), at the edge.
    {"WK", kBeforeStageReport, "gelt", "GELT.DAT", ".JX6", 201, "   1", "  26", "节点号=26 不在 1-25 之间", true, {}, "  25"},
    // yelmat reads the vehicle rows of .CB3 beside .CB1's: a block of another section.
    {"WK", kBeforeCombination, "yelmat", "YMAT.DAT", ".CB3", 2, std::string(74, '=') + "   1   2",
     std::string(74, '=') + "   1  99", "主梁号,截面节点号=1,99 不是 .CB1 此处的主梁 1 截面节点 2"},
    // hirtel reads the support rows of mef's .LD1: an inner support off the girder's inner nodes.
    {"WK", kBeforeEnvelopes, "hirtel", "HRTL.DAT", ".LD1", 27, "     1     1     9", "     1     1    99",
     "INS(2,1)=99 不在 2-24 之间"},
    // ry5 reads the support reactions of the last stage from .JX5: more rows than supports.
    {"WK", kBeforePierSummary, "ry5", "RY5.DAT", ".JX5", 2970, "            8", "           99",
     "施工阶段支座反力行数 NR=99 不在 0-8 之间"},
    // And the deflections of the stages from .JX6: a row of a node past the girder's last, 25,
    // indexed the table of the nodes' deflections beyond its end.
    {"WK", kBeforePierSummary, "ry5", "RY5.DAT", ".JX6", 201, "   1", "  26", "节点号=26 不在 1-25 之间", true, {},
     "  25"},
    // The computing sections of tuz's .IN1, one reader for the stress and the strength checks: a
    // section past the girder's last node (taken before) and one before its first (which indexed
    // sklo_2's anchorage flags at 0), each at its edge; a count beyond moyx's table.
    {"WK", kBeforeStresses, "fauk_2", "FAUK.DAT", ".IN1", 1121, "     2", "    26", "INF(1)=26 不是主梁的节点 (1-25)", true,
     {}, "    25", "1121-1125"},
    {"WK", kBeforeSteel, "sklo_2", "SKLO.DAT", ".IN1", 1121, "     2", "     0", "INF(1)=0 不是主梁的节点 (1-25)", true, {},
     "     1", "1121-1125"},
    {"WK", kBeforeTendonStresses, "moyx", "MOYX.DAT", ".IN1", 1119, "    21", "   250", "计算截面数 NI=250 不在 0-249 之间"},
    // fauk_2 reads them too: an axial force beyond the largest section force (one of 1e30 ended
    // in a floating-point overflow), at the edge, as the combination file's F12.4 holds it.
    {"WK", kBeforeStresses, "fauk_2", "FAUK.DAT", ".664", 60, "    Fmax=      0.0158", "    Fmax=  1.0001E+06",
     "Fmax=1000100 超出 ±1e+06", true, {}, "    Fmax=1000000.0000"},
    // moyx reads the service combinations of yelmat's .664: a moment beyond the largest section
    // force (one of 1e30 overflowed the stresses of .MOY), at the edge.
    {"WK", kBeforeTendonStresses, "moyx", "MOYX.DAT", ".664", 64, "   1   4     .830436E+04", "   1   4     1.00001E+06",
     "情况 1 弯矩=1000010 超出 ±1e+06", true, {}, "   1   4     1.00000E+06"},
    // The accumulated stage forces of gelt's .GEL beyond the largest section force: a prestress
    // moment at the first computing section of girder 1 in the last stage. At the edge it would
    // stress WK's box girder to -242 MPa, which fauk_2 refuses by name as beyond the stress
    // fields of .AU1 (a larger girder takes such a moment); sklo_2 takes the edge.
    {"WK", kBeforeStresses, "fauk_2", "FAUK.DAT", ".GEL", 471, "    .100359E+04   -.343403E+03   -.343403E+03",
     "    .100359E+04   -.343403E+03   -1.00001e6", "累计预应力弯矩(3)=-1000010 超出 ±1e+06", true, {}, "",
     "471-480"},
    {"WK", kBeforeSteel, "sklo_2", "SKLO.DAT", ".GEL", 471, "    .100359E+04   -.343403E+03   -.343403E+03",
     "    .100359E+04   -.343403E+03   -1.00001e6", "累计预应力弯矩(3)=-1000010 超出 ±1e+06", true, {},
     "    .100359E+04   -.343403E+03   -1e6", "471-480"},
    // The girders' points and plates of hob's .111, which lurko2 (the girders' depths) and
    // sklo_2 (the design, in millimetres) read: metres beyond the section's reach.
    {"WK", {"hob", "tuz", "wul", "mef", "ry5", "aub"}, "lurko2", "LUR2.DAT", ".111", 129, " Bm ( M )=    2.227",
     " Bm ( M )=10000.001", "主梁1 的Bm(1)=10000.001 不在 0 至 10000 M 之间", true, {}, " Bm ( M )=10000.000"},
    {"WK", kBeforeSteel, "sklo_2", "SKLO.DAT", ".111", 126, " U  ( M )=   -8.000", " U  ( M )=-10000.01",
     "主梁1 的U(1)=-10000.01 超出 ±10000 M"},
    // jx reads the tendons' actions of nagi's .NAG for its stage model: a vertical force beyond
    // the largest action overflowed the model's results.
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".NAG", 40, "   .3011595E+03",
     "   1.0000001e9", "主梁 1 截面 1 的竖向力=1000000128 超出 ±1e+09", true, {}, "   1e9"},
    // jx finds the grid node of a stage's support in the pier blocks of lurko2's .PM3: a block
    // count beyond the file's four blocks (a read past its end), a point count beyond its
    // block's records, and a support on a node that is no support node of the grid (taken
    // before, which left the support out of the stage).
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".PM3", 2, "   4", "   5", "墩台块数=5 不在 0-4 之间"},
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".PM3", 17, "   2", " 106",
     "墩台块 1 的支点数=106 不在 0-105 之间"},
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".PM3", 18, "   1  -5.0000     2",
     "   1  -5.0000   999", "墩台块 1 支点 1 的节点号=999 不是平面网格 .PMG 的支座节点", true, {}, "   1  -5.0000     9"},
    // And the restraints of the piers in lurko2's .SUD: a directory of more rows than come
    // before its first block (rows read from the blocks' records), a block beyond the file's
    // records, and a restraint on a node past the grid's 208 (which indexed the total stiffness
    // beyond its profile); a restraint moved to node 208 leaves its own node free, which jx
    // refuses as a structure held too little.
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".SUD", 1, "     5", "     6",
     "墩台约束目录的行数=6 不在 0-5 之间"},
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".SUD", 3, "     1  0.0000     1     1     1     7",
     "     1  0.0000     1     1     1   179", "约束块的起始记录 K0=179 不在 1-178 之间"},
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".SUD", 23, "     2     2", "   209     2",
     "约束矩阵的节点号 I=209 不在 1-208 之间"},
    // And inside a block: a count of groups or of a group's matrices beyond the block's records
    // (which read the next group's or block's records as matrices, in a read error).
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".SUD", 9, "   1   1", "   1   2",
     "约束组数=2 超出其约束块 (至第 43 行)"},
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".SUD", 16, "     2     3", "     2     4",
     "约束矩阵数 NMAT=4 不在 0-3 之间"},
    // The deflection rows of the live loading's .555, which jx copies into .JX3 and ry5 carries
    // over into its own .555, in fields of two whole digits: a deflection beyond ten metres.
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".555", 240,
     "          汽 挠度最大         .437506E-05", "          汽 挠度最大        1.000001E+01", "汽 挠度最大 的挠度=10.00001 超出 ±10",
     true, {}, "          汽 挠度最大        1.000000E+01"},
    {"WK", kBeforePierSummary, "ry5", "RY5.DAT", ".555", 238, "          太阳照射            .129610E-05",
     "          太阳照射          -1.000001E+01", "太阳照射 的挠度=-10.00001 超出 ±10", true, {},
     "          太阳照射          -1.000000E+01"},
    // And the combined forces of yelmat's .666: a shear of case 1 beyond the largest section
    // force, at the edge.
    {"WK", kBeforeSteel, "sklo_2", "SKLO.DAT", ".666", 37, "   1   1     .317075E+04   .341776E+04",
     "   1   1     .317075E+04   1.00001E+06", "情况 1 剪力=1000010 超出 ±1e+06", true, {},
     "   1   1     .317075E+04   1.00000E+06"},
    // sklo_2 reads the secondary forces of the prestress from .JX2: a shear beyond the largest
    // action.
    {"WK", kBeforeSteel, "sklo_2", "SKLO.DAT", ".JX2", 9, "  2     -.350971E+03", "  2     -1.0000001e9",
     "单元 2 的左端剪力=-1000000128 超出 ±1e+09", true, {}, "  2     -1e9"},
};

INSTANTIATE_TEST_SUITE_P(Reports, PrestressRefusals, ::testing::ValuesIn(kReportDamages), case_name);

// Several records of one file damaged in turn, each case named by its row as well.
const Damage kGridDamages[] = {
    // jx reads the grid of lurko2's .PMG: a support at no section of the girder (which indexed the
    // section types out of bounds), a support's node or a girder line's node that is no node of
    // its section (which indexed the grid and the stiffness profile out of their sections), a
    // section of no node, and section node counts that do not add up to the grid's nodes. (A
    // support moved to another node of its section is no point of its pier's block in .PM3,
    // which jx refuses by the check of that file.)
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".PMG", 3, "     1     1     2", "    26     1     2", "支座 1 的截面号=26 不在 1-25 之间"},
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".PMG", 3, "     1     1     2", "     0     1     2", "支座 1 的截面号=0 不在 1-25 之间"},
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".PMG", 3, "     1     1     2     -5.0000     2",
     "     1     1     2     -5.0000   999", "支座 1 的节点号 SNODE=999 不在 1-10 之间"},
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".PMG", 3, "     1     1     2     -5.0000     2",
     "     1     1     2     -5.0000     0", "支座 1 的节点号 SNODE=0 不在 1-10 之间"},
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".PMG", 12, "    10     8     8", "    10     9     8", "各截面节点数 NTN 之和=209 与平面网格的节点总数 NNODE=208 不符", true,
     {}, "", "12-14"},
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".PMG", 12, "    10     8     8", "    10    -1     8", "NTN(2)=-1 不在 1-73 之间", true, {}, "", "12-14"},
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".PMG", 17, "     1    11", "     0    11", "主梁 1 截面 1 的节点号 NL=0 不在 1-10 之间", true, {}, "", "17-19"},
    {"WK", {"hob", "tuz", "wul", "lurko2", "nagi"}, "jx", "JXJX.DAT", ".PMG", 17, "     1    11", "   999    11", "主梁 1 截面 1 的节点号 NL=999 不在 1-10 之间", true, {}, "     2    11",
     "17-19"},
};

INSTANTIATE_TEST_SUITE_P(Grid, PrestressRefusals, ::testing::ValuesIn(kGridDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             return case_name(info) + "_" + std::to_string(info.index);
                         });

}  // namespace
