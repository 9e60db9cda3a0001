#include "structure_input/loads/load_files.h"

#include <algorithm>
#include <string>

#include "runtime/text/numbers.h"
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

void size_dead_load_arrays(int sections) {
    StructureData& d = data();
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

int16_t read_dead_load(int file, DeadLoad& l, StructureData& d) {
    vb::TextFiles& in = vb::program_files();
    int16_t file_M = 0;
    std::string label;
    in.input(file, file_M, label);
    if (file_M < 1 || file_M == 32767) throw vb::FileError("单元数不在 1 至 32766 之间：" + std::to_string(file_M));
    size_dead_load_arrays(std::max(d.M, file_M) + 1);
    const auto sections = static_cast<int16_t>(file_M + 1);
    in.line_input(file);
    in.input(file, l.PGL, l.PGR, l.PDL, l.PDR, l.DL, l.DR);
    in.line_input(file);
    in.input(file, l.P5);
    read_double10(sections, d.XP5, file);
    in.input(file, l.P6);
    read_double10(sections, d.XP6, file);
    in.line_input(file);
    read_double10(sections, d.HL, file);
    read_double10(sections, d.H0, file);
    read_double10(sections, d.HR, file);
    in.line_input(file);
    in.input(file, l.DP, l.DG, l.MC, l.StiffnessCase, l.FC);
    if (l.StiffnessCase < 0 || l.StiffnessCase > 2)
        throw vb::FileError("刚度折减情况不在 0 至 2 之间：" + std::to_string(l.StiffnessCase));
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
    SettlementCounts counts;
    std::string label;
    // The title as the settlement form writes it (a file saved in another encoding has another).
    if (vb::Trim(in.line_input(file)) != vb::Trim(std::string(kSettlementTitle))) throw vb::FileError("第一个记录不是“沉降组合”");
    in.input(file, counts.NSPAN, counts.cases, label);
    if (counts.NSPAN < 1 || counts.NSPAN + 1 > kMaxSettlementSupports)
        throw vb::FileError("跨数不在 1 至 25 之间：" + std::to_string(counts.NSPAN));
    if (counts.cases < 0 || counts.cases > kMaxSettlementCases)
        throw vb::FileError("沉降组合数不在 0 至 15 之间：" + std::to_string(counts.cases));
    if (counts.cases == 0) return counts;
    in.line_input(file);
    const auto supports = static_cast<int16_t>(counts.NSPAN + 1);
    RealArray settlements;
    settlements.redim(1, supports);
    for (int j = 1; j <= counts.cases; ++j) {
        read_double10(supports, settlements, file);
        for (int i = 1; i <= supports; ++i) subside(i, j) = settlements(i);
    }
    return counts;
}

}  // namespace qorvi
