// yelmat: the prestress combination engine of the pressure-line chains (after gelt, before ry5,
// aub and hirtel).
//
// For every service stage (the stages after the deck stage NSTD2), every girder of the girder
// list and every computing section it takes the dead load accumulated to the end of the stage
// (.GEL), the single actions and live-load effects of the service-load combination (.CB1, and
// under the new code the vehicle rows without impact of .CB3), and
// writes the governing combinations of the project's code edition into the combination result
// files .666, .664 (and .663, .665, .667 under the new code), one 27-record block per stage,
// girder and section, with the block index .660. It then rewrites .CB1 so that every block
// carries one dead-load row per service stage, and leaves the marker "YELMAT  运行结果" with the
// stage range in .CB2.
//
// The result files and the new .CB1 are written under temporary names and take their names only
// after the last block; .CB2 is written last. A run that fails on the way thus leaves the files
// of the run before it, and never a marker that claims the combination files for the stages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "engines/shared/girder_combination.h"
#include "engines/shared/stage_data.h"
#include "runtime/fortran/array.h"

namespace yelmat {

using Ints = ftn::Array<int32_t, 1>;
using Vec = ftn::Array<float, 1>;

// Units of the run.
inline constexpr int kLog = engine::kLogUnit;  // YMAT.DAT
inline constexpr int kSE1 = 7, kGEL = 7, k0P = 8, kCB1 = 12, kInput = 13, kCB0 = 13, k660 = 16, kCB2 = 22;
inline constexpr int kCB3 = 23;
inline constexpr int k663 = 63, k664 = 64, k665 = 65, k666 = 66, k667 = 67;

// Limits of the tables.
inline constexpr int kMaxElements = 250;  // nodes M + 1 <= 251
inline constexpr int kMaxSections = 249;
inline constexpr int kMaxGirders = 48;
inline constexpr int kMaxStages = 81;
inline constexpr int kMaxSupports = 25;      // supports listed in .IN1
inline constexpr int kMaxProgramSupports = 26;
inline constexpr int kMaxAxles = 20, kMaxWheels = 8;

// A vehicle or trailer acting against the dead load takes the opposite-sense formula only above
// this magnitude.
inline constexpr engine::girder::SenseLimits kSenseLimits{1.1f, 1.1f};

// The live loads in the order of their tables in .CB1.
enum Load { kVehicle, kTrailer, kSpecialTrailer, kCrowd };

// The stage dead load of one girder at the computing sections (JXDEAD).
struct StageDeadLoad {
    Vec shear{"shear", kMaxSections}, torque{"torque", kMaxSections}, moment{"moment", kMaxSections};
    Vec FFD{"FFD", kMaxSections};
};

// What one section's block of .CB1 holds for the combinations: the six single actions (MX, QY,
// third, fourth, F) and the six cases of each live load (MX, QY, third, fourth); and from the
// section's block of .CB3 the vehicle's six cases without impact.
struct SectionBlock {
    std::array<std::array<float, 5>, 6> single{};  // T1, T2, Z1, Z2, K1, K2
    std::array<engine::girder::LiveForces, 4> live{};
    engine::girder::LiveForces vehicle_static{};
};

struct Yelmat {
    engine::Project project;
    std::string title;  // 32 bytes, from GuestTitle

    // .LD1
    int32_t M = 0, NS = 0, NS_2 = 0, NI = 0, NSPAN = 0, NSPAN_2 = 0, NTS = 0, NG = 0;
    int32_t LD1 = 0, LD2 = 0, LD3 = 0;  // vehicle, trailer and special-trailer flags
    float IMPORTANCE = 1, QREN = 0;     // gamma0, crowd intensity
    float r2 = 0, r3 = 0;
    Ints KTS{"KTS", kMaxElements + 1};
    Ints ISEC{"ISEC", kMaxSections};

    engine::RepresentedGirders girders;  // G_NUMBER and NG_TRUE
    int32_t CODE_EDITION = 0;
    Vec BO{"BO", 0};
    float BOX_NUMBER = 0;
    std::string start_marker;  // first six characters of .CB2 at the start
    engine::Stages stages;

    // Loop state and per-girder data.
    int32_t stage = 0, girder = 0, position = 0;
    StageDeadLoad dead;
    Vec W{"W", kMaxGirders + 1};  // shear-flow factors of the section's webs

    bool present(Load load) const;
    // The new code's short-term and long-term combinations take the vehicle without impact, as
    // the service-load combination chose its rows (.CB3); the other combinations take .CB1's.
    bool static_vehicle() const { return CODE_EDITION == 1 && present(kVehicle); }
    bool box(int32_t section) const { return BO(KTS(ISEC(section))) >= 1.0f; }
    int32_t service_stages() const { return stages.NSTAGE - stages.NSTD2; }
    // The number of the block of stage s, girder position p, section i (from 1).
    int32_t block(int32_t s, int32_t p, int32_t i) const {
        return ((s - stages.NSTD2 - 1) * girders.NG_TRUE + p - 1) * NI + i;
    }
};

// ---- the program ------------------------------------------------------------------------
void run();

// ---- inputs (inputs.cpp) ------------------------------------------------------------------
void read_inputs(Yelmat& y);  // .LD1, .IN1, .0A4, .0A7, .SE1, .CB2, .0P1, .0P5, with the limits

// ---- one section (section.cpp) --------------------------------------------------------------
// JXDEAD: the dead load of the girder at list position `position` (number `girder`) at the end
// of stage s, at every computing section.
void JXDEAD(Yelmat& y, int32_t s, int32_t position, int32_t girder);
// The section's block of .CB1: its single actions and live loads; with static_vehicle() the
// vehicle rows without impact of its block of .CB3.
SectionBlock read_section_block(const Yelmat& y, int32_t section);
// The dead-load row of the section (MX, QY, third, fourth, F).
std::array<float, 5> dead_row(const Yelmat& y, int32_t section);
// The axial totals Fmax and Fmin.
std::array<float, 2> axial_totals(const Yelmat& y, const std::array<float, 5>& dead, const SectionBlock& b);
// The eight case rows of every combination file.
engine::girder::CaseRows combine(const Yelmat& y, const std::array<float, 5>& dead, const SectionBlock& b);

// ---- files (files.cpp) ----------------------------------------------------------------------
// Opens the result files under their temporary names and writes their headings.
void open_result_files(const Yelmat& y);
// One block into .660 and every open result file.
void write_block(const Yelmat& y, int32_t section, const std::array<float, 5>& dead, const SectionBlock& b,
                 const std::array<float, 2>& axial, const engine::girder::CaseRows& rows);
// RE_W_CB1: .CB1 through .CB0 into the new .CB1 (under its temporary name), the dead-load rows
// taken from the new .666.
void RE_W_CB1(const Yelmat& y);
// Gives the result files and the new .CB1 their names, then writes .CB2.
void finish_files(const Yelmat& y);

}  // namespace yelmat
