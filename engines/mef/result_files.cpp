// The combination result files .666, .664, .663, .665 and .667: 18 heading records, then 27
// records for each girder and computing section. They are direct-access files of 80-character
// records written one after the other from record 1, so a reader may take them as text or by
// record number. The records of a block that .CB1 repeats (block heading, column heading,
// single actions, axial totals) are written to .CB1 here too.
//
// Each run replaces the files whole, so no record of an earlier, longer run is left behind; a
// .663, .665 or .667 that the run does not write is deleted, so no stale combination of an
// earlier run is taken for this one.
#include <span>
#include <string>
#include <vector>

#include "engines/mef/mef.h"
#include "engines/shared/combination_table.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace mef {

namespace {

struct ResultFile {
    int unit;
    const char* extension;
    int number;  // the combination number of the new code
};

// In the order the files are opened and every record is written.
constexpr ResultFile kFiles[kResultFiles] = {
    {k666, ".666", 1}, {k664, ".664", 4}, {k663, ".663", 2}, {k665, ".665", 3}, {k667, ".667", 5}};

// The number of files of kFiles the run writes: .666 and .664 always; .663 and .665 under the
// new code; .667 under the new code with the special vehicle.
int files_in_use(const Mef& m) {
    if (m.CODE_EDITION != 1) return 2;
    return m.LD3 == 1 ? 5 : 4;
}

// The units of a block: every combination file in use, then (with_cb1) .CB1.
std::vector<int> block_units(const Mef& m, bool with_cb1) {
    std::vector<int> units;
    for (int f = 0; f < files_in_use(m); ++f) units.push_back(kFiles[f].unit);
    if (with_cb1) units.push_back(kCB1);
    return units;
}

// An empty record: 80 blanks in a combination file, a list-written empty record in .CB1.
void blank(int unit) {
    if (unit == kCB1) ftn::write_list(kCB1);
    else ftn::write(unit, "(A)", "");
}

constexpr const char* kBlockHeading = "('              主梁号=',I4,'       计算截面号 =',I4)";

// Record 4 of a block and its .CB1 copy.
const char* column_heading(const Mef& m) {
    return m.shear_flow_layout() ? "             弯矩         剪力         左剪力流     右剪力流     轴力"
                                 : "             弯矩         剪力         扭矩         轴力";
}

// The eight single-action rows to every unit of the block. In the torque layout the third value
// is the torque (the QL column), but for the settlement rows the fourth component.
void write_action_rows(const Mef& m, std::span<const int> units) {
    static const char* const kLabels[8] = {" 恒    载:", " 永集中力:", " 最大温升:", " 最大温降:",
                                           " 日照最大:", " 日照最小:", " 沉降最大:", " 沉降最小:"};
    for (int row = kDead; row <= kSettlementMin; ++row) {
        const char* label = kLabels[row - 1];
        if (m.shear_flow_layout()) {
            ftn::write_each(units, "(A10,5E13.6)", label, m.ACT(kMX, row), m.ACT(kQY, row), m.ACT(kQL, row),
                            m.ACT(kQR, row), m.ACT(kF, row));
        } else {
            const int third = row >= kSettlementMax ? kQR : kQL;
            ftn::write_each(units, "(A10,4E13.6)", label, m.ACT(kMX, row), m.ACT(kQY, row), m.ACT(third, row),
                            m.ACT(kF, row));
        }
    }
}

}  // namespace

void open_result_files(Mef& m) {
    const int used = files_in_use(m);
    for (int f = 0; f < kResultFiles; ++f) {
        const std::string name = m.project.file(kFiles[f].extension);
        if (f < used) {
            ftn::open(kFiles[f].unit, name, ftn::Status::Replace, {.access = ftn::Access::Direct, .recl = 80});
        } else {
            ftn::delete_file(name);
        }
    }
    for (int f = 0; f < used; ++f)
        engine::write_combination_heading(kFiles[f].unit, m.CODE_EDITION, kFiles[f].number, kFiles[f].unit == k664,
                                          m.title, m.project.entry.main_name, kFiles[f].extension);
    ftn::open(kCB1, m.project.file(".CB1"), ftn::Status::Replace);
    ftn::open(kCB3, m.project.file(".CB3"), ftn::Status::Replace);
    ftn::write(kCB3, "(A)", "  汽车荷载(不计冲击)下  各主梁计算截面的内力 (短期效应组合、长期效应组合用)");
}

void write_block_heading(Mef& m) {
    ftn::write(kCB1, "(A,2I4)", std::string(74, '='), m.IG, m.IS);
    const std::vector<int> units = block_units(m, true);
    for (int unit : units) blank(unit);
    ftn::write_each(units, kBlockHeading, m.IG, m.IS);
}

void write_single_actions(Mef& m) {
    const std::vector<int> units = block_units(m, true);
    for (int unit : units) blank(unit);
    ftn::write_each(units, "(A)", column_heading(m));
    write_action_rows(m, units);
    for (int unit : units) blank(unit);
    ftn::write_each(units, "(A)", "  轴向力 F 合计 以受压为正  受拉为负");
    ftn::write_each(units, "('    Fmax=',F12.4,'(KN)')", m.FMAX);
    ftn::write_each(units, "('    Fmin=',F12.4,'(KN)')", m.FMIN);
}

void write_cases(Mef& m) {
    const bool shear_flow = m.shear_flow_layout();
    const std::vector<int> units = block_units(m, false);
    ftn::write_each(units, "(A)", "");
    ftn::write_each(units, "(A)", shear_flow ? " 情况 组合    弯矩(KN*M)    剪力(KN)    左剪力流(KN/M) 右剪力流(KN/M) "
                                           : " 情况 组合    弯矩(KN*M)    剪力(KN)    扭矩TZ(KN*M)  ");
    for (int f = 0; f < files_in_use(m); ++f) {
        const ResultFile& file = kFiles[f];
        for (int row = 1; row <= kCases; ++row) {
            // Cases 3 and 4 repeat cases 2 and 1.
            const int c = row == 3 ? 2 : row == 4 ? 1 : row;
            const int number = m.CODE_EDITION == 1 ? file.number : m.CASE_NUMBER(c, file.number);
            const std::span<const float> v = m.CASE_VALUE.section(1, 4, c, file.number);
            if (shear_flow) ftn::write(file.unit, "(I4,I4,2X,4E14.6)", row, number, v[0], v[1], v[2], v[3]);
            else ftn::write(file.unit, "(I4,I4,2X,3E14.6)", row, number, v[0], v[1], v[2]);
        }
    }
    ftn::write_each(units, "(A)", std::string(80, '*'));
}

}  // namespace mef
