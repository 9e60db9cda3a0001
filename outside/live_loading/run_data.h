// The parts of wul's run and what they share: what it reads (Data: inputs.cpp), the loads placed
// along the girder and across the deck (Loaded, Results: loads_placed.cpp, with the loads that
// stand each on their own torque line in torque_lines.cpp), and the writers of its files, one
// file each (ld1_file.cpp, ld2_file.cpp, tr2_file.cpp, tr1_file.cpp, pier_file.cpp), which
// run.cpp calls in turn.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "engines/shared/transverse_placing.h"
#include "outside/live_loading/live_loading.h"

namespace wul::detail {

constexpr int kIn = 5, kA4 = 29, kPDA = 28, kLD1 = 13, kLD2 = 14, kTR1 = 16, kTR2 = 17, k555 = 20;
constexpr int kLog = engine::kLogUnit;

using Floats = std::vector<float>;
using Ints = std::vector<int32_t>;

// Everything the run reads, in the terms of the files.
struct Data {
    engine::Project project;
    engine::GeneralData g;
    std::string title;
    engine::SpecialVehicle special;
    float wheel_span = 0;
    Ints isup, isup_2, isup_1, KTS;
    Floats RR0, LL, Span, Span_2, X;  // X: node abscissae
    int32_t ncomb = 0;
    std::vector<Floats> SUB;  // SUB[c][s]: settlement of support s in combination c (m)
    float DG = 0;
    float E = 0;  // of the girder concrete (kN/m²)
    int32_t code_edition = 0;
    Impact impact;
    // .IN1
    int32_t NI = 0;
    Ints INF1, INF2, MID, ISTAN, MIDISUP_2;
    Floats VSH3, DEFH2, EJGK2, RSPAN, EB_SC, EB_C, ED_SC, ED_C;
    std::vector<std::array<Floats, 8>> support_lines;  // VSP, VST, MSP, MST, TSP, TST, FSP, FST
    std::vector<std::array<Floats, 6>> section_lines;  // MXP, MXT, QYP, QYT, TZP, TZT
    std::vector<std::array<Floats, 4>> deflection_lines;  // DEFP, MDEF, ROTP, ROTT
    // An open deck: the St Venant torque lines of every section (TVP, TVT), whose loading gives
    // its girders' torques
    bool open_deck = false;
    std::vector<std::array<Floats, 2>> st_venant_lines;
    // ... and its St Venant torques of the temperature cases ([case][section]) and of a 1 m
    // settlement of each program support ([support][section])
    std::array<Floats, 3> st_venant_temperature;
    std::vector<Floats> st_venant_settlement;
    // .SE1
    Floats XSC, XCC, BL, BR;
    std::vector<Floats> SC0;
    float DL = 0, DR = 0;
    std::vector<Floats> shares;  // per section: RMX, RQY, RBI per girder, then RTZ per web
    // .333, .331, .332
    std::vector<std::array<float, 4>> restraint;                  // node and three restraints
    std::array<std::vector<std::array<float, 4>>, 3> temperature;  // MX, TZ, QY, BI per section
    Floats SUNDY, SUNRZ;
    // Per temperature case (a uniform rise of 1 °C, the vertical modes one and two) and program
    // support: the vertical force and the moment about the longitudinal axis on its pier top.
    std::array<std::vector<std::array<float, 2>>, 3> temperature_reaction;
    std::vector<Floats> settle_reaction;                         // [k][pier]
    std::vector<std::vector<std::array<float, 4>>> settle_force;  // [k][section]
    // The bearings of the last construction stage, for a project with stages (.0P5).
    bool staged = false;
    LastStage last;

    int listed() const { return g.NS_2 + g.NSPAN_2; }
    int type_of(int node) const { return KTS[static_cast<std::size_t>(node - 1)]; }
    float bsc1(int node) const { return BL[type_of(node) - 1] + XSC[type_of(node) - 1]; }
    float bsc2(int node) const { return BR[type_of(node) - 1] - XSC[type_of(node) - 1]; }
};

inline std::size_t z(int i) { return static_cast<std::size_t>(i); }

// ---- the inputs (inputs.cpp) -------------------------------------------------------------

void read_general(Data& d);
void read_special_vehicle(Data& d);
void check_limits(const Data& d);
void read_in1(Data& d);
void read_se1(Data& d);
void read_tuz_results(Data& d);
void read_stage_bearings(Data& d);
float largest_span(const Data& d);
// The impact factors of the project's code edition (from .SE3 under the new one).
Impact impact_factors(const Data& d);

// ---- the loads placed (loads_placed.cpp, torque_lines.cpp) ---------------------------------

// The values of one load for one set of arrangements: [arrangement][line].
using Block = std::vector<Floats>;

// The four values of a pier row: VS, TZ, MS, QZ.
using PierRow = std::array<float, 4>;

struct Loaded {
    std::array<Block, 4> block;
    std::array<std::array<float, 2>, 4> F{};  // the concentrated shares of arrangements 2 and 5
    // Of a pier, per load: the rows of the largest and the least torque about the longitudinal
    // axis (placed along the girder and across the deck together).
    std::array<std::array<PierRow, 2>, 4> torque{};
    // Of a section: the vehicle lanes of its largest and least torque, each placed along the
    // girder on its own torque line.
    engine::LaneExtremes lanes;
};

struct Results {
    std::vector<Loaded> sections, piers, supports, deflections;
    std::vector<Loaded> st_venant_sections;  // an open deck's sections on their St Venant lines
};

// The eight pier rows of one load (VS, TZ, MS, QZ): the longitudinal arrangement of each row
// with its placing across the deck; the torque rows 3 and 7 those of the largest and least
// torque.
using Rows = std::array<PierRow, 8>;

Rows pier_rows(const Data& d, Load load, const Loaded& pier, float BSC1, float BSC2);
Results place_everything(const Data& d);

// The vehicle lanes of a section's largest and least torque, each on its own torque line
// (torque_lines.cpp).
engine::LaneExtremes section_lanes(const Data& d, Placer& placer, const std::vector<Line>& lines,
                                   const std::array<int, 6>& columns, float BSC1, float BSC2);
// The rows of a pier top's largest and least torque of each load, each load of a group across
// the deck on its own torque line (torque_lines.cpp).
void torque_rows(const Data& d, Placer& placer, const std::vector<Line>& lines, float BSC1, float BSC2, Loaded& r);

inline bool in_file(const Data& d, Load load) { return load != kSpecial || d.g.LD3 == 1; }

// ---- the files -----------------------------------------------------------------------------

// .LD1 (ld1_file.cpp); a record with the impact factors of the vehicles after its text.
void write_impact(int unit, const std::string& text, const Impact& i);
void write_ld1_head(const Data& d);
void write_ld1_blocks(const Data& d, const Results& r);
// .LD2 (ld2_file.cpp), .TR2 (tr2_file.cpp).
void write_ld2(const Data& d);
void write_tr2(const Data& d, const Results& r);
// .TR1 (tr1_file.cpp): the torque placings of every section in its layout, the vehicle's from its
// lanes, then the block of those lanes under `lanes_title`; also the St Venant block of .LD1.
void write_tr1_sections(const Data& d, const std::vector<Loaded>& sections, int unit, const char* lanes_title);
void write_tr1(const Data& d, const Results& r);
// The first .555 (pier_file.cpp).
void write_555_head(const Data& d);
void write_555_piers(const Data& d, const Results& r);
void write_555_deflections(const Data& d, const Results& r);

}  // namespace wul::detail
