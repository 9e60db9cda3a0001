// Placing live loads across the deck for a quantity that varies linearly with the transverse
// position x of a unit load: TP + TT·x, x in metres from the shear centre, the carriageway
// from −BSC1 to BSC2. Each routine returns the largest and the smallest value the load can
// give and the placing that gives them. The pier live-load coefficient file .TR1 is written
// from these extremes, one group of records per computing section.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engines/shared/read_value.h"

namespace engine {

// The lane reduction factor of N vehicle columns side by side, by code edition (0 "JTJ 023-85",
// 1 "JTG D62-2004"; any other value gives 1.0): 1.0 up to two columns; the old edition 0.8 for
// three, 0.7 for four, 0.6 for five, 0.55 for more; the new one 0.78, 0.67, 0.6, 0.55, 0.52
// and 0.5 for eight and more. Every placing across the deck takes the largest reduced effect
// over the column counts that fit, so more columns never give less than two.
float KC(int32_t N, int32_t code_edition);

struct Extremes {
    float max = 0, min = 0;
};

// A placing of a load across the deck: the eccentricity e (m from the shear centre) of its
// resultant, the factor of a unit quantity there (lanes times their reduction, 1 for a single
// vehicle, the loaded width for the crowd) and the lanes or loaded width it stands for. The
// routines below choose among these placings.
struct Placing {
    float e = 0, factor = 0, amount = 0;
};
// Vehicle columns: for each count of 1 to KQI that fits, its leftmost and its rightmost placing.
std::vector<Placing> vehicle_placings(int32_t KQI, float BSC1, float BSC2, int32_t code_edition);
// Vehicle lanes that each take their own line (a quantity not linear in the position across):
// for each count n of 1 to KQI that fits, k lanes against the left edge and n − k against the
// right one, for k = n down to 0. Each lane is a placing of factor KC(n) and amount 1; the lanes of
// one side stand 3.1 m apart, the outermost 1.4 m inside the carriageway edge. A sum over
// lanes that is convex (concave) in each lane's position takes its largest (least) value at
// one of these groups.
std::vector<std::vector<Placing>> lane_groups(int32_t KQI, float BSC1, float BSC2, int32_t code_edition);
// A single vehicle whose centre line keeps h from either edge: left, then right.
std::vector<Placing> edge_placings(float h, float BSC1, float BSC2);
// The trailer of class LD2 (none for 0) and the special vehicle (LD3 above 0).
std::vector<Placing> trailer_placings(int32_t LD2, float BSC1, float BSC2);
std::vector<Placing> special_placings(int32_t LD3, float wheel_span, float BSC1, float BSC2);
// The crowd on the left footway, the right one, and both.
std::vector<Placing> crowd_placings(float w1, float w2, float BSC1, float BSC2);

// Vehicle columns, 1 to KQI of them, the first resultant 1.4 m inside the carriageway edge
// and the next ones 1.55 m apart, each count with its lane reduction factor of the code
// edition. EKQ3: position and count of the maximum, then of the minimum. All zero when KQI is
// 0 or one column does not fit.
Extremes QMAXMIN(int32_t KQI, float TP, float TT, float BSC1, float BSC2, std::array<float, 4>& EKQ3,
                 int32_t code_edition);
// The factor of a placing of n columns: n times their lane reduction factor.
float lanes_factor(float n, int32_t code_edition);

// The trailer of class LD2 (0: none) at either carriageway edge, its centre line 2.25 m
// inside for class 50 and 2.35 m for 80 and above. E: the positions of maximum and minimum.
Extremes GMAXMIN(int32_t LD2, float TP, float TT, float BSC1, float BSC2, std::array<float, 2>& E);

// The special vehicle (LD3 above 0), its centre line half the width of its wheel lines plus
// 1.0 m inside either edge; `wheel_span` is the sum of the spacings of its wheel lines.
Extremes TGMAXMIN(int32_t LD3, float wheel_span, float TP, float TT, float BSC1, float BSC2,
                  std::array<float, 2>& E);

// Crowd on the footways outside the carriageway, w1 wide on the left and w2 on the right,
// loaded on one or both sides or not at all; TP + TT·x is the effect per metre of loaded
// width. EDR: position and loaded width of the maximum, then of the minimum.
Extremes RMAXMIN(float TP, float TT, float w1, float w2, float BSC1, float BSC2, std::array<float, 4>& EDR);

// The title of the block of .TR2 after the span matrices that holds the distribution matrices of
// each section type at its own girders (29 bytes in code page 936), found by its first
// kTypeMatricesWidth bytes, which no other record of the file begins with.
inline constexpr const char* kTypeMatrices = " 截面类型的内力横向分配矩阵：";
inline constexpr std::size_t kTypeMatricesWidth = 27;

// ---- .TR1 ------------------------------------------------------------------------------

// The section values of one load for unit intensity: row J (1 largest moment, 2 largest
// shear, 3 largest torque, 4 least moment, 5 least shear, 6 least torque), columns 1..6 the
// moment, shear and torque as C1 + C2·e, C3 + C4·e, C5 + C6·e for the load at eccentricity e.
using LoadBlock = std::array<std::array<float, 6>, 6>;  // [row J−1][column−1]

// The load switches and sizes that the torque extremes of a section depend on.
struct TorqueLoads {
    int32_t LD1 = 0, LD2 = 0, LD3 = 0, KQI = 0;
    float QREN = 0;
    float PA = 0, PB = 0;     // widths of the left and right footways
    float wheel_span = 0;     // sum of the wheel-line spacings of the special vehicle
    int32_t code_edition = 0;  // of the lane reduction factors
};

// A vehicle lane placed along the girder on its own torque line TP + e·TT (JTG D60-2004 4.3.1:
// each lane's uniform load on the parts of its own line that add, its concentrated load at its
// own peak): its eccentricity e, its lane reduction (that of the lanes' count) and the section
// values C1..C6 of its own placing along the girder, as in a row of a LoadBlock.
struct Lane {
    float e = 0, factor = 0;
    std::array<float, 6> C{};
    ReadPlace at;  // the records it was read from, for a refusal where it is used
    // Its moment (column 1), shear (3) or torque (5) with its reduction.
    float value(int column) const {
        return factor * (C[static_cast<std::size_t>(column - 1)] + C[static_cast<std::size_t>(column)] * e);
    }
};
using Lanes = std::vector<Lane>;
// The lanes of the largest (index 0) and of the least (1) torque of a section.
using LaneExtremes = std::array<Lanes, 2>;
// The moment (column 1), shear (3) or torque (5) of lanes together.
float lanes_sum(const Lanes& lanes, int column);

// The .TR1 values of one computing section: index 0 the placing of largest torque, 1 of least.
struct SectionTorques {
    std::array<float, 2> TZTZQ{}, TZMXQ{}, TZQYQ{};
    std::array<float, 4> QEK{};
    std::array<float, 2> TZTZG{}, TZMXG{}, TZQYG{}, GEE{};
    std::array<float, 2> TZTZTG{}, TZMXTG{}, TZQYTG{}, TGEE{};
    std::array<float, 2> TZTZR{}, TZMXR{}, TZQYR{};
    std::array<float, 4> EDR{};
};

// The torque extremes of the section: for each load the largest and the least torque over its
// arrangements of largest (row 3) and least (row 6) torque, each with the placing across and the
// concurrent moment and shear of the row that gave it (row 3 kept for both when both give as
// much). Where the vehicle lanes stood each on its own line (`lanes`), the vehicle's torques and
// concurrent moments and shears are those of the lanes together, and QEK holds the lanes' mean
// eccentricity and their count. Writes the vehicle placing to the log unit when LD1 is not
// 0 (after the " SECTION=" and " LD1=" lines, which the caller writes).
SectionTorques section_torques(const TorqueLoads& loads, float BSC1, float BSC2, const LoadBlock& LDQ,
                               const LoadBlock& LDG, const LoadBlock& LDTG, const LoadBlock& LDR, int log_unit,
                               const LaneExtremes* lanes = nullptr);

// Writes the records of one section to the open .TR1 unit: each group a list-written title
// and its numbers "(5E15.7)"; the special-vehicle groups only when LD3 is 1.
void write_tr1_section(int unit, const SectionTorques& t, int32_t LD3);

// The lanes of every computing section, in a block after the section groups of .TR1 (and, for
// an open deck, after the St Venant torque placings that end .LD1), which the readers by
// position never reach: the list-written title, then per section a list-written title with its
// node, and for the largest and then the least torque the count of lanes "(5E15.7)" and the
// values e, factor, C1..C6 of each lane "(8E15.7)" (a blank record for none).
inline constexpr const char* kLaneTorques = "车道扭矩 各车道在其自身扭矩影响线上加载 (N),(E,KC,C1..C6)";
inline constexpr const char* kStVenantLanes = "自由扭转扭矩 车道 各车道在其自身影响线上加载 (N),(E,KC,C1..C6)";
void write_lanes_block(int unit, const char* title, const std::vector<int32_t>& nodes,
                       const std::vector<LaneExtremes>& sections);
// The lanes of NI sections from the block of `title` of the open unit; none when the file has
// no such block (written before the lanes stood each on its own line).
std::vector<LaneExtremes> read_lanes_block(int unit, const char* title, int32_t NI);

}  // namespace engine
