// aub: the torsion envelope engine, the last step of the service-load chain and a step of both
// pressure-line chains. It gathers the torques of the whole bridge cross-section under every
// action at the computing sections, combines them into the envelope of the bridge total torque,
// lays the envelope out span by span with its values at both faces of every support, writes the
// result file .AUB and draws the envelope with the bearing eccentricities as TZ00.SCR.
//
// The permanent torque is the dead-load torque of the girder analysis after the service-load
// combination, and the accumulated dead-load plus prestress torque of the last construction
// stage after the prestress combination (.CB2 tells which).
#pragma once

#include <cstdint>
#include <string>

#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "runtime/fortran/array.h"

namespace aub {

using Ints = ftn::Array<int32_t, 1>;
using Vec = ftn::Array<float, 1>;

inline constexpr int kLog = engine::kLogUnit;  // AUB.DAT
inline constexpr int kAUB = 20, kInput = 5, k0A4 = 29, kSE1 = 7, kPIL = 17, kResults = 13, kGEL = 15;
inline constexpr int kScript = 17;

inline constexpr int kMaxElements = 250;
inline constexpr int kMaxSupports = 26;
inline constexpr int kMaxSections = 200;
inline constexpr int kMaxCombinations = 15;
inline constexpr int kMaxColumns = 50;  // girders plus the two deck edges
inline constexpr int kMaxPoints = 249;
inline constexpr int kMaxTypes = 251;  // section types

// The torques of one computing section (kN·m).
struct SectionTorques {
    int32_t node = 0;
    float TZdead = 0, Tt1 = 0, Tt2 = 0, Tsmax = 0, Tsmin = 0;
    float Tqmax = 0, Tqmin = 0, Tgmax = 0, Tgmin = 0, Ttgmax = 0, Ttgmin = 0, Trmax = 0, Trmin = 0;
    float TZmax = 0, TZmin = 0;
};

// The nine values laid out along the spans, in this order.
enum Value { Tqmax, Tqmin, Tgmax, Tgmin, Trmax, Trmin, TZmax, TZmin, TZdead, kValues };

// One point of the span layout: a node of a span, both supports included.
struct Point {
    float abscissa = 0;  // m from node 1
    int32_t node = 0;
    float value[kValues] = {};
};

struct Common : engine::GeneralData {
    engine::Project project;
    std::string title1, title2;  // the project title, two 16-byte halves
    Ints isup_2{"isup_2", kMaxSupports};
    Ints KTS{"KTS", kMaxElements + 1};
    Vec LL{"LL", kMaxElements};
    int32_t NCOMB = 0;
    ftn::Array<float, 2> settlement{"settlement", kMaxSupports, kMaxCombinations};  // (support, combination), m
    Vec EB_C{"EB_C", kMaxSupports};          // bearing eccentricity of every support (m)
    Vec stiffness{"stiffness", kMaxSupports};  // pier torsional stiffness of every support
    ftn::Array<float, 2> SC0{"SC0", kMaxTypes, kMaxColumns};  // (section type, column)

    bool prestress = false;  // after the prestress combination
    int32_t NG_TRUE = 0, NSTAGE = 0;
    Ints G_NUMBER{"G_NUMBER", kMaxColumns};  // the girders combined (.CB2), in the order of .GEL

    int32_t NC = 0;  // computing sections
    ftn::Array<SectionTorques, 1> sections{"sections", kMaxSections};

    int32_t points = 0;
    ftn::Array<Point, 1> layout{"layout", kMaxPoints};
    float largest = 0, smallest = 0, E = 0;  // extremes and envelope magnitude

    Common() = default;
    Common(const Common&) = delete;
    Common& operator=(const Common&) = delete;
};

void run();

// ---- torques.cpp
// Combination II of the older code edition (vehicle, crowd, dead, temperature, settlement).
float CBI2(float V, float C, float G, float T, float K);
// The largest of combinations I, II and III (trailer and special trailer).
float COMBI(float vehicle, float crowd, float dead, float temperature, float settlement, float trailer,
            float special);
void read_dead_and_temperature(Common& c);  // .333
void read_settlement(Common& c);            // .332
void read_stage_torques(Common& c);         // .GEL, prestress stage
void read_live_loads_and_combine(Common& c);  // .TR1

// ---- envelope.cpp
void span_curves(Common& c);
void write_result_file(const Common& c);  // .AUB, through a temporary file
void draw_envelope(const Common& c);      // TZ00.SCR

}  // namespace aub
