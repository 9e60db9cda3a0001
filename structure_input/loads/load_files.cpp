#include "structure_input/loads/load_files.h"

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/text/numbers.h"
#include "runtime/text/records.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"

namespace qorvi {
namespace {

const char* const kCountLabel = "            -- M";
const char* const kEdgeLabel = "PGL     PGR     PDL     PDR    DL    DR";
const char* const kLineLoadLabel = "P5      XP5     P6      XP6";
const char* const kPavementLabel = "HL    H0     HR";
const char* const kWeightLabel = "DP      DG";
const char* const kSettlementTitle = "沉降组合";
const char* const kSettlementCountLabel = "           ----跨数，沉降组合数";
const char* const kSettlementCaseLabel = "((subside(i,j),i=1,nspan+1),j=1,ksubside)";

// A load value as the file keeps it: three decimals at most, one at least.
std::string load_value(double v) { return vb::Format(v, "##.0##"); }

}  // namespace

double stiffness_factor(int16_t StiffnessCase) { return StiffnessCase == 1 ? 0.67 : 0.85; }

void size_dead_load_arrays(int sections, StructureData& d) {
    for (RealArray* a : {&d.XP5, &d.XP6, &d.HL, &d.H0, &d.HR}) a->redim(1, sections);
}

void write_dead_load(const DeadLoad& l, int16_t M, const StructureData& d, int file) {
    vb::TextFiles& out = vb::program_files();
    const auto sections = static_cast<int16_t>(M + 1);
    out.print(file, {M, kCountLabel});
    out.print(file, {kEdgeLabel});
    out.print(file, {load_value(l.PGL), vb::zone, load_value(l.PGR), vb::zone, load_value(l.PDL), vb::zone,
                     load_value(l.PDR), vb::zone, load_value(l.DL), vb::zone, load_value(l.DR)});
    out.print(file, {kLineLoadLabel});
    out.print(file, {load_value(l.P5)});
    write_real_array10(sections, d.XP5, file);
    out.print(file, {load_value(l.P6)});
    write_real_array10(sections, d.XP6, file);
    out.print(file, {kPavementLabel});
    write_real_array10(sections, d.HL, file);
    write_real_array10(sections, d.H0, file);
    write_real_array10(sections, d.HR, file);
    out.print(file, {kWeightLabel});
    out.print(file, {load_value(l.DP), vb::zone, load_value(l.DG), vb::zone, l.MC, vb::zone, l.StiffnessCase,
                     vb::zone, load_value(l.FC)});
}

int16_t read_dead_load(int file, DeadLoad& load, StructureData& d) {
    vb::RecordReader r(vb::program_files(), file, "桥面恒载文件");
    const auto within = [&r](double v, const vb::NumberBounds& b, const char* what) { return r.within(v, b.low, b.high, what); };
    const auto list_within = [&r](int count, const vb::NumberBounds& b, const char* what, RealArray& into) {
        const std::vector<double> values = r.list_within(count, b.low, b.high, what);
        for (int i = 1; i <= count; ++i) into(i) = values[static_cast<size_t>(i - 1)];
    };
    DeadLoad l;
    const auto file_M = static_cast<int16_t>(r.whole(r.leading(r.next()), 1, 32766, "单元数"));
    size_dead_load_arrays(std::max(d.M, file_M) + 1, d);
    const int sections = file_M + 1;
    r.label(kEdgeLabel);
    const std::vector<double> edges = r.values(6);
    l.PGL = within(edges[0], kEdgeWeight, "栏杆每延米重");
    l.PGR = within(edges[1], kEdgeWeight, "栏杆每延米重");
    l.PDL = within(edges[2], kEdgeWeight, "人行道每延米重");
    l.PDR = within(edges[3], kEdgeWeight, "人行道每延米重");
    l.DL = within(edges[4], kSidewalkWidth, "人行道宽");
    l.DR = within(edges[5], kSidewalkWidth, "人行道宽");
    r.label(kLineLoadLabel);
    l.P5 = within(r.values(1).front(), kLineLoad, "线分布荷载");
    list_within(sections, kLoadEccentricity, "偏心距", d.XP5);
    l.P6 = within(r.values(1).front(), kLineLoad, "线分布荷载");
    list_within(sections, kLoadEccentricity, "偏心距", d.XP6);
    r.label(kPavementLabel);
    list_within(sections, kPavementThickness, "铺装层厚度", d.HL);
    list_within(sections, kPavementThickness, "铺装层厚度", d.H0);
    list_within(sections, kPavementThickness, "铺装层厚度", d.HR);
    r.label(kWeightLabel);
    const std::vector<double> weights = r.values(5);
    l.DP = within(weights[0], kUnitWeight, "桥面铺装层容重");
    l.DG = within(weights[1], kUnitWeight, "梁体材料容重");
    l.MC = static_cast<int16_t>(r.whole(weights[2], static_cast<int>(kGirderGrade.low), static_cast<int>(kGirderGrade.high), "梁体混凝土标号"));
    l.StiffnessCase = static_cast<int16_t>(r.whole(weights[3], 0, 2, "刚度折减情况"));
    l.FC = within(weights[4], {0, 1}, "刚度折减系数");
    r.end();
    load = l;
    return file_M;
}

void write_settlements(int16_t NSPAN, int16_t cases, const RealTable& subside, bool case_label, int file) {
    vb::TextFiles& out = vb::program_files();
    out.print(file, {kSettlementTitle});
    out.print(file, {NSPAN, vb::zone, cases, vb::zone, kSettlementCountLabel});
    if (case_label) out.print(file, {kSettlementCaseLabel});
    const auto supports = static_cast<int16_t>(NSPAN + 1);
    RealArray settlements;
    settlements.redim(1, supports);
    for (int j = 1; j <= cases; ++j) {
        for (int i = 1; i <= supports; ++i) settlements(i) = subside(i, j);
        write_real_array10(supports, settlements, file);
    }
}

SettlementCounts read_settlements(int file, RealTable& subside) {
    vb::TextFiles& in = vb::program_files();
    vb::RecordReader r(in, file, "沉降文件");
    SettlementCounts counts;
    // The title as the settlement form writes it (a file saved in another encoding has another).
    r.label(kSettlementTitle);
    const std::vector<double> numbers = r.leading(r.next(), 2);
    counts.NSPAN = static_cast<int16_t>(r.whole(numbers[0], 1, kMaxSettlementSupports - 1, "跨数"));
    counts.cases = static_cast<int16_t>(r.whole(numbers[1], 0, kMaxSettlementCases, "沉降组合数"));
    // Without cases the file may end after the counts, or after the label of the cases.
    if (counts.cases > 0 || !in.eof(file)) r.label(kSettlementCaseLabel);
    const int supports = counts.NSPAN + 1;
    for (int j = 1; j <= counts.cases; ++j) {
        const std::vector<double> settlements = r.list_within(supports, kSettlement.low, kSettlement.high, "沉降值");
        for (int i = 1; i <= supports; ++i) subside(i, j) = settlements[static_cast<size_t>(i - 1)];
    }
    r.end();
    return counts;
}

}  // namespace qorvi
