// The tendons of every girder with tendon input: ends, forces, area, relation to a reference
// tendon and geometry (spline control points or polyline turning points), indexed from 1.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/text/vb_array.h"

namespace dalmetorn {

constexpr int16_t kMaxTendonPoints = 75;   // spline control points, polyline points
constexpr int16_t kMaxTurningPoints = 20;  // intermediate turning points of a polyline
constexpr int16_t kMaxTendonGirders = 20;  // girders with tendon input
constexpr int16_t kExtraTendons = 10;      // tendon slots beyond the planned count
constexpr int16_t kMaxPlannedTendons = 1000; // the planned largest tendon count of one girder

// Relation codes KTEN.
enum : int16_t { kUnique = 0, kSymmetric = 1, kSame = 2, kSelfSymmetric = 3 };
// Input methods KMETHOD.
enum : int16_t { kSpline = 1, kPolyline = 3 };

struct TendonData {
    int16_t KMETHOD = 0;
    double RDEFAULT = 0;
    int16_t NTENMAX = 0;
    double version = 0;       // layout version of the tendon record read last (5.0, 5.1, 5.3)
    int16_t NGIN = 0, k = 0, kref = 0;
    double FCONTROL = 0;

    vb::Array<int16_t> NTEN, KLAYOUT, NTENIN;                 // (jg)
    vb::Array<int16_t, 2> KTEN, Ntext7, NNT, N_C_Error2;      // (k, jg)
    // (k, jg): 1 from the insertion of a tendon place until the engineer has entered the
    // tendon's data; until then the place holds what the tendon behind it held.
    vb::Array<int16_t, 2> inserted;
    vb::Array<std::string, 2> TR_flag;                        // (k, jg)
    vb::Array<double, 2> AY;                                  // (k, jg)
    vb::Array<int16_t, 3> ANCHO;                              // (k, 1..4, jg)
    vb::Array<double, 3> ZANCHO, FANCHO;                      // (k, 1..2, jg)
    vb::Array<int16_t, 3> KSECT;                              // (k, 1..75, jg)
    vb::Array<double, 3> ZZ, YY, RRT, TT;                     // (k, 1..75, jg)

    // Sizes every array for NTENMAX + 10 tendons of `girders` girders, cleared.
    void size(int16_t ntenmax, int16_t girders);
    int16_t girders() const { return static_cast<int16_t>(NTEN.ubound()); }
    int16_t slots() const { return static_cast<int16_t>(KTEN.ubound(1)); }
};

}  // namespace dalmetorn
