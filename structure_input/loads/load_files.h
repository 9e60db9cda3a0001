// The deck dead load file .0A6 and the settlement file .0A8: their writers and readers, for
// the load forms that edit them and for the end of input that copies them into the general
// data. Every function works on a file the caller has opened by its number in
// vb::program_files(); none opens, closes or searches a file.
//
// .0A6: the element count; railings and sidewalks; the two line loads with their
// eccentricities at every node; the pavement thickness at the left edge, the centre and the
// right edge of every node; unit weights, girder concrete grade and stiffness factor.
// .0A8: the title, the counts of spans and cases, and each case as the settlements of the
// supports 1..NSPAN+1 (m, downward positive).
//
// A reader that meets a file it cannot take throws vb::FileError (or vb::OverflowError) with
// a message that can be shown as it stands.
#pragma once

#include <cstdint>

#include "runtime/text/number_list.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {

// The deck dead load apart from the per-node arrays XP5, XP6, HL, H0 and HR, which live in
// the structure data.
struct DeadLoad {
    double PGL = 0, PGR = 0;  // railings, kN/m
    double PDL = 0, PDR = 0;  // sidewalks, kN/m
    double DL = 0, DR = 0;    // sidewalk widths, m
    double P5 = 0, P6 = 0;    // line loads 1 and 2, kN/m
    double DP = 0;            // unit weight of the pavement, kN/m3
    double DG = 0;            // unit weight of the girder, kN/m3
    int16_t MC = 0;           // concrete grade of the girder
    int16_t StiffnessCase = 0;  // 0 statically determinate RC, 1 indeterminate RC, 2 prestressed
    double FC = 0;            // stiffness reduction factor for deflections
};

// What the dead load form takes: weights of railings, sidewalks and line loads (kN/m; a line
// load may take weight off as well as add it), sidewalk widths (m), eccentricities (m), unit
// weights (kN/m³), pavement thicknesses (m) and the concrete grade of the girder.
inline const vb::NumberBounds kEdgeWeight{0, 1000}, kLineLoad{-1000, 1000}, kSidewalkWidth{0, 50},
    kLoadEccentricity{-100, 100}, kUnitWeight{1, 100}, kPavementThickness{0, 2}, kGirderGrade{15, 60, true};

// The stiffness reduction factor of a stiffness case: 0.67 for case 1, 0.85 for the others.
double stiffness_factor(int16_t StiffnessCase);

// Sizes XP5, XP6, HL, H0 and HR of d to nodes 1..sections, every value 0.
void size_dead_load_arrays(int sections, StructureData& d = data());

// Writes .0A6 for M elements: the arrays with values 1..M+1.
void write_dead_load(const DeadLoad& load, int16_t M, const StructureData& d, int file);

// Reads .0A6 from its first record, record by record as write_dead_load writes it: every label,
// every record with exactly its numbers, each value within what the dead load form takes, a
// stiffness case of 0 to 2, and nothing after the last record. Sizes the five arrays of d to
// max(d.M, M of the file) + 1 (all values 0) and reads the file's M + 1 values into each, so
// that a file of fewer elements leaves zeros at the nodes it does not reach. Returns the M of
// the file. vb::FileError names the first record that is not as written; `load` is then
// unchanged.
int16_t read_dead_load(int file, DeadLoad& load, StructureData& d);

// The most settlement cases, and the most supports a case can hold.
constexpr int16_t kMaxSettlementCases = 15;
constexpr int kMaxSettlementSupports = 26;

// Writes .0A8 with the counts and the cases 1..cases of subside, each as supports 1..NSPAN+1.
// `case_label` writes the label record before the cases; without it the file ends after the
// count record (the form of a bridge without cases written at once).
void write_settlements(int16_t NSPAN, int16_t cases, const RealTable& subside, bool case_label, int file);

struct SettlementCounts {
    int16_t NSPAN = 0;  // spans of the bridge the file was written for
    int16_t cases = 0;
};

// What a designer can mean by the settlement of a support (m): the settlement form takes no
// more than a metre either way.
inline const vb::NumberBounds kSettlement{-1, 1};

// Reads .0A8 from its first record, record by record as write_settlements writes it: the
// counts, then each case as NSPAN + 1 settlements of the file into rows 1.. of the columns
// 1..cases of subside (0..26 by 0..30). vb::FileError names the record of a label out of
// place, a span count that is no whole number of 1 to 25, a case count that is none of 0 to
// 15, a case without exactly its settlements, a settlement beyond kSettlement, or anything
// after the last case.
SettlementCounts read_settlements(int file, RealTable& subside);

}  // namespace qorvi
