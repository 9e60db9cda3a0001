// The service-load chain on the shipped examples with one value of a step file changed to one
// no engine can compute with: the first engine that reads it refuses it, naming the file, the
// record and the value, and writes no stop line, so the chain stops there and not in a trap
// of an engine after it; each other engine that reads it refuses it alike where it reads it.
// A value at the edge of its range is refused just beyond it and taken at it: the bounds are
// tested where they lie, and the values follow the engines' bounds.
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "engines/shared/general_data.h"
#include "engines/shared/read_value.h"
#include "examples/example_folder.h"
#include "runtime/process/testing/program_folder.h"

namespace {

// A real as the log states it: the shortest form that reads back as the same Float.
std::string text(float value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}
// Values just beyond a bound of a real, above it and below it: one part in 10⁵ (10⁻³ below).
std::string beyond(float bound) { return text(static_cast<float>(bound * 1.00001)); }
std::string below(float bound) { return text(static_cast<float>(bound * 0.999)); }

struct Step {
    const char* program;
    const char* log;
};
const std::vector<Step> kChain = {{"hob", "HOB.DAT"}, {"tuz", "TUZ.DAT"}, {"wul", "WUL.DAT"},
                                  {"mef", "MEF.DAT"}, {"ry5", "RY5.DAT"}, {"aub", "AUB.DAT"}};

const Step& step(const std::string& program) {
    for (const Step& s : kChain)
        if (program == s.program) return s;
    throw std::invalid_argument(program);
}

// An example laid out in a scratch program folder with the engines of the chain.
class Example {
public:
    explicit Example(const std::string& name) : name_(name) {
        examples::lay_out_example(program_, name, {".000"});
        for (const Step& s : kChain) program_.copy_program(s.program);
    }
    // In record `line` (from 1) of the project file NAME`ext`, the first `from` becomes `to`.
    void change(const std::string& ext, int line, const std::string& from, const std::string& to) const {
        examples::change_record(program_, name_ + ext, line, from, to);
    }
    struct Ending {
        int status = 0;
        std::vector<std::string> log;
    };
    Ending run(const Step& s) const {
        const auto r = program_.run(program_ / s.program);
        return {r.status, program_.read_lines("EXAMPLE/" + std::string(s.log))};
    }
    // Runs the chain from the engine `from` up to the first engine that does not end with its
    // stop line; its name, or "" when every engine up to `last` (by default the chain's last)
    // ended so.
    std::string run_chain(Ending& ending, const std::string& from = "hob", const std::string& last = "") const {
        bool started = false;
        for (const Step& s : kChain) {
            started = started || from == s.program;
            if (!started) continue;
            ending = run(s);
            if (ending.status != 0 || !examples::has_stop_line(ending.log)) return s.program;
            if (last == s.program) break;
        }
        return "";
    }
private:
    std::string name_;
    process::testing::ProgramFolder program_;
};

struct Case {
    const char* example;
    const char* ext;
    int line;  // the record, from 1
    const char* from;
    std::string to;
    const char* refused_by;
    std::string says;  // what the refusal says after the file's name
    std::vector<std::string> also;  // engines later in the chain that read the value too
    const char* start = "hob";       // an engine's result: the chain has made it, then from here
    std::string inside = "";         // the edge of the value's range: taken, the engine ends well
};

TEST(ServiceChainRefusals, AValueNoEngineCanTakeIsNamedByTheFirstThatReadsIt) {
    using engine::kLargestAction, engine::kLargestAxialForce, engine::kLargestDeflection, engine::kLargestShare, engine::kSectionReach, engine::kShortestElement,
        engine::kSoftestConcrete, engine::kStiffestConcrete, engine::kTemperatureReach;
    const std::string reach = text(kSectionReach), action = text(kLargestAction);
    const std::string shortest = " M 短于最短单元长度 " + text(kShortestElement) + " M";
    const std::string moduli = " 不在 " + text(kSoftestConcrete) + " 至 " + text(kStiffestConcrete) + " KN/M**2 之间";
    const std::vector<Case> cases = {
        // A support list whose last node is the one ahead of it.
        {"T02", ".0AA", 31, " 25 ", " 18 ", "hob", " 第 31 行: isup_2(6)=18 不大于前一个墩台的节点号 18",
         {"tuz", "wul", "ry5", "aub"}},
        {"T02", ".0AA", 28, " 25 ", " 26 ", "hob", " 第 28 行: isup(4)=26 不是主梁的节点 (1-25)", {}},
        {"T02", ".0AA", 34, " 4 ", " 5 ", "hob", " 第 34 行: isup_1(6)=5 不是输入的墩台 (1-4)", {}},
        // An element, and a program span, shorter than any element, and a count beyond the arrays.
        {"PLAT", ".0AA", 47, ".3748", below(kShortestElement), "hob",
         " 第 47-49 行: LL(1)=" + below(kShortestElement) + shortest, {"tuz", "wul", "ry5", "aub"}, "hob",
         text(kShortestElement)},
        {"T01", ".0AA", 47, "2.4833", below(kShortestElement), "hob",
         " 第 47-49 行: LL(2)=" + below(kShortestElement) + shortest, {}, "hob", text(kShortestElement)},
        {"PLAT", ".0AA", 55, "13.0000", below(kShortestElement), "hob",
         " 第 55 行: Span_2(1)=" + below(kShortestElement) + shortest, {}, "hob", text(kShortestElement)},
        {"PLAT", ".0AA", 2, " 24", " " + std::to_string(engine::kMaxGirderElements + 1), "hob",
         " 第 2 行: M=" + std::to_string(engine::kMaxGirderElements + 1) + " 不在 1-" +
             std::to_string(engine::kMaxGirderElements) + " 之间",
         {}},
        {"PLAT", ".0AA", 37, " 1 ", " 2 ", "hob", " 第 37-39 行: KTS(1)=2 超过截面类型数 NTS=1", {"tuz", "wul", "aub"}},
        // Moduli of no concrete: the girder's E below and above the concretes' range and its G
        // beyond E/3 and E/2 (a shear modulus fitting the softest concrete), the piers' E below.
        {"WK", ".0AA", 71, "36000000  14400000", below(kSoftestConcrete) + "  4000000", "hob",
         " 第 71 行: 主梁混凝土的弹性模量 E=" + below(kSoftestConcrete) + moduli, {"tuz"}, "hob",
         text(kSoftestConcrete) + "  4000000"},
        {"WK", ".0AA", 71, "36000000  14400000", beyond(kStiffestConcrete) + "  4e7", "hob",
         " 第 71 行: 主梁混凝土的弹性模量 E=" + beyond(kStiffestConcrete) + moduli, {}, "hob",
         text(kStiffestConcrete) + "  4e7"},
        {"WK", ".0AA", 71, "14400000", "11999999", "hob",
         " 第 71 行: 主梁混凝土的剪切模量 G=11999999 不在 E/3=1.2e+07 至 E/2=1.8e+07 KN/M**2 之间", {"tuz"}, "hob",
         "12000000"},
        {"WK", ".0AA", 71, "14400000", "18000002", "hob",
         " 第 71 行: 主梁混凝土的剪切模量 G=18000002 不在 E/3=1.2e+07 至 E/2=1.8e+07 KN/M**2 之间", {}, "hob",
         "18000000"},
        {"T02", ".001", 3, "33000000.     14190000.", below(kSoftestConcrete) + "  4000000", "tuz",
         " 第 3 行: 墩台混凝土的弹性模量 E=" + below(kSoftestConcrete) + moduli, {}, "hob",
         text(kSoftestConcrete) + "  4000000"},
        // A bridge longer than the vehicle grid: the element lengths add up beyond it.
        {"CU01", ".0AA", 47, "6.3000", "6300000", "tuz",
         " 第 47-49 行: 桥梁全长 (各单元弧长 LL 之和)=6300079.5 M 超过车辆加载网格", {}},
        // Section dimensions: a top plate of negative width, a cantilever end far off, a
        // temperature curve without points.
        {"T01", ".002", 41, "1.1000", "-1e-04", "hob", " 第 41 行: 顶板宽 S1(1)=-1e-04 不在 0 至 " + reach + " M 之间", {},
         "hob", "0"},
        {"PLAT", ".002", 28, "-5.0", beyond(kSectionReach), "hob",
         " 第 28 行: XBBL=" + beyond(kSectionReach) + " 超出 ±" + reach + " M", {}, "hob", reach},
        {"PLAT", ".002", 45, "4", "1", "hob", " 第 45 行: 梁宽变化点数 NW=1 不在 2-8 之间", {}},
        {"PLAT", ".0AA", 108, " 3", " 0", "hob", " 第 108 行: 温度曲线点数=0 不在 1-14 之间", {}},
        // Effective flange widths and girder outlines of the equivalent sections.
        {"WK3", ".BM4", 4, ".8236", beyond(kSectionReach), "hob",
         " 第 4 行: 主梁1 的翼板有效净悬出宽度 Bm(2)=" + beyond(kSectionReach) + " 不在 0 至 " + reach + " M 之间", {},
         "hob", reach},
        {"WK3", ".BM4", 7, " 16", " 20", "hob", " 第 7 行: 主梁1 的轮廓点数=20 不在 3-19 之间", {}},
        {"WK3", ".BM4", 9, "-2.6000", "-" + beyond(kSectionReach), "hob",
         " 第 8-9 行: 主梁1 的轮廓点 X(13)=-" + beyond(kSectionReach) + " 超出 ±" + reach + " M", {}},
        // A result of an engine that the next one divides by.
        {"PLAT", ".SE1", 5, ".575862E+04", "0", "tuz", " 第 5 行: 截面类型1 的温度曲率半径 RU(1)=0 不能为 0", {}, "tuz"},
        // The diaphragms as hob passes them on in .SE1: a node off the girder, a weight beyond
        // any load.
        {"WK3", ".SE1", 439, "    25", "    26", "tuz", " 第 439 行: NODEHG(4)=26 不是主梁的节点 (1-25)", {}, "tuz",
         "    25"},
        {"WK3", ".SE1", 440, ".12746325E+03", beyond(kLargestAction), "tuz",
         " 第 440 行: WHG(1)=" + beyond(kLargestAction) + " 超出 ±" + action + " KN", {}, "tuz", action},
        // Section constants that are divided by, and a shear centre far off the section.
        {"T02", ".SE1", 2, ".7764401E+02", "0", "tuz", " 第 2-5 行: 截面类型1 的IVV=0 应大于 0 且不超过 1.6e+17",
         {"wul", "mef"}, "tuz"},
        {"T02", ".SE1", 3, ".1607514E-06", beyond(kSectionReach), "tuz",
         " 第 2-5 行: 截面类型2 的剪力中心横座标 XSC=" + beyond(kSectionReach) + " 超出 ±" + reach + " M", {"wul", "mef"},
         "tuz", reach},
        // A girder's lever arm across the deck (its transverse point of .SE1) far off the
        // section: the live loading, the combination and the torque envelope take it.
        {"PLAT", ".SE1", 287, "-.3000000E+01", beyond(kSectionReach), "wul",
         " 第 287-288 行: 截面类型1 的横向座标 SC0(2)=" + beyond(kSectionReach) + " 超出 ±" + reach + " M",
         {"mef", "aub"}, "wul", reach},
        // A deck wider than any section, more closed cells than the webs make, and a girder's
        // share of a unit action beyond any distribution, as the live loading and the
        // combination read them from .SE1.
        {"PLAT", ".SE1", 27, ".4000000E+01", beyond(kSectionReach), "wul",
         " 第 27-28 行: 截面类型1 的左侧宽 BL=" + beyond(kSectionReach) + " 超出 ±" + reach + " M", {"mef"}, "wul",
         reach},
        {"PLAT", ".SE1", 27, ".0000000E+00", "5", "mef", " 第 27-28 行: 截面类型1 的箱室数 BO=5 不是 0-4 之间的整数", {}, "mef",
         "4"},
        {"PLAT", ".SE1", 293, ".204930E+00", beyond(kLargestShare), "wul",
         " 第 291-293 行: 计算截面1 的分配系数(13)=" + beyond(kLargestShare) + " 超出 ±" + text(kLargestShare), {"mef"},
         "wul", text(kLargestShare)},
        // tuz's displacements of the supports and mid-spans, whose rows the live loading picks by
        // the support's node: a row of another node leaves a support without its own.
        {"PLAT", ".333", 217, "  9  ", " 10  ", "wul", " 第 215-221 行: 墩台2 的节点 isup_2=9 在位移表中没有它的行", {}, "wul"},
        // And a displacement beyond any a bridge has: the sunshine's go on into the deflections
        // of .555.
        {"PLAT", ".333", 284, "  5 -.14812E-02", "  5     " + beyond(kLargestDeflection), "wul",
         " 第 284 行: 竖向温度模式一在截面 5 的竖向位移=" + beyond(kLargestDeflection) + " 超出 ±" + text(kLargestDeflection),
         {}, "wul", "  5          " + text(kLargestDeflection)},
        // The live-load results mef reads: a count beyond its tables, a section off the girder,
        // a section type beyond the types of .SE1.
        {"WK3", ".LD1", 3, " 21", " 250", "mef", " 第 3-4 行: NI=250 不在 1-249 之间", {}, "mef"},
        {"WK3", ".LD1", 29, "     2", "    26", "mef", " 第 29-33 行: ISEC(1)=26 不在 1-25 之间", {}, "mef"},
        {"WK3", ".LD1", 23, "     1", "     2", "mef", " 第 23-25 行: KTS(1)=2 不在 1-1 之间", {}, "mef"},
        // The computing sections of .LD1 as the envelopes read them: a count beyond their
        // tables, a section off the girder.
        {"PLAT", ".LD1", 3, "    21", "   250", "ry5", " 第 3 行: NI=250 不在 1-249 之间", {}, "ry5"},
        {"PLAT", ".LD1", 29, "     2     1", "    26     1", "ry5", " 第 29-33 行: INF(1,1)=26 不是主梁的节点 (1-25)", {},
         "ry5", "    25     1"},
        // The torques and placings of .TR1 and the distribution matrices of .TR2: a torque, a
        // number of trains beyond the fixed layouts, a lane far off the deck, a share of a load
        // beyond any distribution.
        {"WK3", ".TR1", 2, ".5767760E+03", beyond(kLargestAction), "mef",
         " 第 2-3 行: TZTZQ(1)=" + beyond(kLargestAction) + " 超出 ±" + action, {"aub"}, "mef", action},
        {"WK3", ".TR1", 5, ".2000000E+01", "9", "mef", " 第 5 行: QEK(2) 车队数=9 不是 0-8 之间的整数", {}, "mef"},
        // A lane off its section's deck (WK3's edges stand 4.0 M either side of its centre).
        {"WK3", ".TR1", 355, ".2099996E+01", "4.01", "mef",
         " 第 354-355 行: 车道2 的偏心距 E=4.01 不在桥面边缘 -4.000404 至 4.0003953 M 之间", {}, "mef", "4"},
        {"WK3", ".TR1", 355, ".2099996E+01", beyond(kSectionReach), "mef",
         " 第 354-355 行: 车道2 的偏心距 E=" + beyond(kSectionReach) + " 超出 ±" + reach + " M", {}, "mef"},
        {"WK3", ".TR2", 94, "-.387083E+00", beyond(kLargestShare), "mef",
         " 第 94 行: TRB(3,6)=" + beyond(kLargestShare) + " 超出 ±" + text(kLargestShare), {}, "mef",
         text(kLargestShare)},
        // The actions mef reads: a live load's value of the cross-section and its shear
        // correction (.LD1), a girder's effect of a unit temperature (.LD2), an axial force (.222).
        {"WK3", ".LD1", 8, "25.00000", beyond(kTemperatureReach), "mef",
         " 第 8 行: T(3)=" + beyond(kTemperatureReach) + " 超出 ±" + text(kTemperatureReach), {}, "mef",
         text(kTemperatureReach)},
        {"WK3", ".LD1", 6, "0.000000", beyond(kLargestAction), "mef",
         " 第 6 行: QREN=" + beyond(kLargestAction) + " 超出 ±" + action, {}, "mef", action},
        {"WK3", ".LD1", 187, ".233387E+03", beyond(kLargestAction), "mef",
         " 第 187-192 行: LDQ L1(1)=" + beyond(kLargestAction) + " 超出 ±" + action, {}, "mef", action},
        {"WK3", ".LD1", 184, ".000000E+00", "-" + beyond(kLargestAction), "mef",
         " 第 184-185 行: QYS(1)=-" + beyond(kLargestAction) + " 超出 ±" + action, {}, "mef", "-" + action},
        {"WK3", ".LD2", 4, ".234208E+02", beyond(kLargestAction), "mef",
         " 第 4 行: 主梁1 的 (MX,QY,QL,QR)(1)=" + beyond(kLargestAction) + " 超出 ±" + action, {}, "mef", action},
        {"WK3", ".222", 278, ".000000E+00", beyond(kLargestAxialForce), "mef",
         " 第 278-281 行: DEAD(1,1)=" + beyond(kLargestAxialForce) + " 超出 ±" + text(kLargestAxialForce), {}, "mef",
         "-" + text(kLargestAxialForce)},
        // The permanent forces on the deck: one far off across in .0AA, and in .IN1 as tuz
        // split them, a node off the girder and a force beyond any load.
        {"CU01", ".0AA", 148, "-5.5", "-" + beyond(kSectionReach), "tuz",
         " 第 148 行: 桥面集中力 1 的横坐标=-" + beyond(kSectionReach) + " 超出 ±" + reach + " M", {}, "hob",
         "-" + reach},
        {"CU01", ".IN1", 1141, ".130000E+02", ".260000E+02", "mef", " 第 1141 行: FLOAD(1,1)=26 不是主梁的节点 (1-25)", {},
         "mef"},
        {"CU01", ".IN1", 1141, ".600000E+02", beyond(kLargestAction), "mef",
         " 第 1141 行: FLOAD(1,3)=" + beyond(kLargestAction) + " 超出 ±" + action + " KN", {}, "mef", action},
        {"WK3", ".GRD", 3, "-4.0", "-" + beyond(kSectionReach), "hob",
         " 第 3 行: 主梁1 的顶板中心线(1)=-" + beyond(kSectionReach) + " 超出 ±" + reach + " M", {}, "hob", "-" + reach},
        // Diaphragms: a node off the girder, a panel thickness far beyond the section.
        {"WK3", ".0AA", 116, " 17 ", " 26 ", "hob", " 第 116 行: NODEHG(3)=26 不是主梁的节点 (1-25)", {}},
        {"WK3", ".0AA", 118, "1.0000", beyond(kSectionReach), "hob",
         " 第 118 行: 第3道横隔板的净厚度 DHG(1)=" + beyond(kSectionReach) + " 不在 0 至 " + reach + " M 之间", {}, "hob",
         reach},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.example) + c.ext;
        SCOPED_TRACE(name + " record " + std::to_string(c.line) + ": " + c.from + " -> " + c.to);
        Example example(c.example);
        Example::Ending ending;
        if (std::string(c.start) != "hob") {
            ASSERT_EQ(example.run_chain(ending), "");
        }
        example.change(c.ext, c.line, c.from, c.to);
        EXPECT_EQ(example.run_chain(ending, c.start), c.refused_by);
        EXPECT_EQ(ending.status, 1);
        ASSERT_FALSE(ending.log.empty());
        EXPECT_FALSE(examples::has_stop_line(ending.log));
        const std::string& said = ending.log.back();
        EXPECT_NE(said.find(name + c.says), std::string::npos) << said;

        if (!c.inside.empty()) {
            // At the edge of its range the value is taken: the engine that reads it ends well.
            SCOPED_TRACE("at the edge: " + c.inside);
            example.change(c.ext, c.line, c.to, c.inside);
            const std::string ended = example.run_chain(ending, c.start, c.refused_by);
            EXPECT_EQ(ended, "") << (ending.log.empty() ? "" : ending.log.back());
        }

        if (c.also.empty()) continue;
        // The engines after it, on the project as the whole chain leaves it, with the value.
        Example done(c.example);
        Example::Ending clean;
        ASSERT_EQ(done.run_chain(clean), "");
        done.change(c.ext, c.line, c.from, c.to);
        for (const std::string& program : c.also) {
            const Example::Ending later = done.run(step(program));
            EXPECT_EQ(later.status, 1) << program;
            ASSERT_FALSE(later.log.empty()) << program;
            EXPECT_NE(later.log.back().find(name + c.says), std::string::npos) << program << ": " << later.log.back();
        }
    }
}

// Input values that made the engines write fields of asterisks (a bearing 5250 KM off its pier's
// centre, a pavement 1E9 M thick, a cross slope of -20000) are refused where they are read, each
// at its bound: the value just inside runs the whole chain, which writes no field its value does
// not fit (the writer would end the run), and the value just outside is refused by name.
TEST(ServiceChainRefusals, TheCausesOfFieldsOfAsterisksAreRefusedAtTheirBounds) {
    struct Bound {
        const char* example;
        const char* ext;
        int line;
        const char* from;
        const char* inside;
        const char* outside;
        const char* refused_by;
        std::string says;
    };
    const std::vector<Bound> cases = {
        {"T02", ".001", 44, "5.25", "100", "100.001", "tuz", " 第 44 行: 墩台2 支座5 的偏心=100.001 超出 ±100 M"},
        {"T02", ".001", 27, " 9  0", " 9  -100", " 9  -100.001", "tuz", " 第 27 行: 墩台2 中心的偏心=-100.001 超出 ±100 M"},
        {"T02", ".001", 44, "5.25", "5.25", "5.25e6", "tuz", " 第 44 行: 墩台2 支座5 的偏心=5250000 超出 ±100 M"},
        {"WK3", ".0AA", 76, ".1000", "5", "5.0001", "hob", " 第 76-78 行: 路面铺装层左厚度 HL(1)=5.0001 不在 0 至 5 M 之间"},
        {"WK3", ".0AA", 82, ".1000  ", "0  ", "-0.001  ", "hob", " 第 80-82 行: 路面铺装层中厚度 H0(21)=-0.001 不在 0 至 5 M 之间"},
        {"WK3", ".0AA", 76, ".1000", ".1000", "1e9", "hob", " 第 76-78 行: 路面铺装层左厚度 HL(1)=1e+09 不在 0 至 5 M 之间"},
        {"F03", ".0A3", 59, "-.0200", "-1", "-1.0001", "hob", " 第 59 行: 左横坡 IILS(1)=-1.0001 超出 ±1"},
        {"F03", ".0A3", 59, "-.0200", "-.0200", "-20000", "hob", " 第 59 行: 左横坡 IILS(1)=-20000 超出 ±1"},
    };
    for (const Bound& c : cases) {
        const std::string name = std::string(c.example) + c.ext;
        SCOPED_TRACE(name + " record " + std::to_string(c.line) + ": " + c.from + " -> " + c.inside + ", " + c.outside);
        Example inside(c.example);
        inside.change(c.ext, c.line, c.from, c.inside);
        Example::Ending ending;
        EXPECT_EQ(inside.run_chain(ending), "");

        Example outside(c.example);
        outside.change(c.ext, c.line, c.from, c.outside);
        EXPECT_EQ(outside.run_chain(ending), c.refused_by);
        EXPECT_EQ(ending.status, 1);
        ASSERT_FALSE(ending.log.empty());
        EXPECT_NE(ending.log.back().find(name + c.says), std::string::npos) << ending.log.back();
    }
}

// A result that the engine after it reads back by splitting at blanks, grown by an input value
// the engines accept until it fills its fixed-width field: the engine that would write it
// refuses it, naming it, its file and its field, and ends without the stop line.
TEST(ServiceChainRefusals, AResultThatWouldFillItsFieldIsRefusedBeforeItIsWritten) {
    const std::vector<Case> cases = {
        // A girder outline point far out on the flange: the flange-width viewer reads .SE5.
        {"WK3", ".BM4", 8, "-4.0000  -4.0000", "-400.0000  -4.0000", "hob",
         " 截面 1 的形心 U -119.73346 超出 .SE5 中其栏位 F9.4 的宽度, 请检查截面数据 *.002 和翼板数据 *.Bm4", {}},
        // An outline point high above the deck, the centre still within its field.
        {"WK3", ".BM4", 10, "1.6740", "1000.5", "hob",
         " 截面 1 主梁 1 轮廓点 6 的坐标 Y 1000.5 超出 .SE5 中其栏位 F9.4 的宽度, 请检查截面数据 *.002 和翼板数据 *.Bm4", {}},
        // A wind load of 10000 KN/M**2: ry5 reads the wind force on each pier from .222.
        {"T02", ".0AA", 23, "0.", "1e4", "tuz",
         " 墩台 1 的横向风力 -426397.06 超出 .222 中其栏位 F10.2 的宽度, "
         "请检查总体数据 *.0AA、活载数据 *.0A7 和墩台数据 *.001",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + c.ext + " record " + std::to_string(c.line) + ": " + c.from + " -> " +
                     c.to);
        Example example(c.example);
        example.change(c.ext, c.line, c.from, c.to);
        Example::Ending ending;
        EXPECT_EQ(example.run_chain(ending), c.refused_by);
        EXPECT_EQ(ending.status, 1);
        ASSERT_FALSE(ending.log.empty());
        EXPECT_FALSE(examples::has_stop_line(ending.log));
        EXPECT_EQ(ending.log.back(), c.says);
    }
}

}  // namespace
