// Moving vehicle loads on an influence line resampled onto an even grid: the vehicle and
// lane-load data of a load class, the best arrangement of a vehicle column (exact, by dynamic
// programming over the grid, in both driving directions), the single standard vehicle and the
// lane load of the lane-load classes, and the cubic-spline resampling of a line given at the
// girder nodes.
//
// The grid G(1..2500) holds the ordinates of the current line at step DX, with NVL empty points
// before the girder start, so that position i lies (i - NVL - 1)*DX from the start:
//
//     engine::Grid G;
//     engine::VehicleData v;
//     engine::PAB(LD1, 0.2f, Lmax, KQI, v);
//     engine::SURP(G, 0.2f, M + 1, XL, YL, pier_node, N + v.NVL, v.NVL, N0);
//     engine::Arrangement best(NV);
//     engine::MAXVU(G, N, NV, LD1, v, best);       // best.BEST, the arrangement
//     engine::SURP(G, 0.2f, M + 1, XL, other, pier_node, N + v.NVL, v.NVL, N0);
//     float effect = engine::EFZ(G, LD1, v, best);  // the same column on another line
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engines/shared/curves.h"
#include "runtime/fortran/array.h"

namespace engine {

// The resampling grid and its size.
inline constexpr int kGridPoints = 2500;
struct Grid {
    ftn::Array<float, 1> G{"G", kGridPoints};
    float& operator()(int i) { return G(i); }
    float operator()(int i) const { return G(i); }
    // An ordinate that may lie outside the grid: 0 there (a vehicle standing off the grid).
    float at(int i) const { return i >= 1 && i <= kGridPoints ? G(i) : 0.0f; }
};

// The numbers of a load class (PAB). Column classes (LD1 above 4): main vehicle with front
// axle P1 and rear axle P2; heavy vehicle with front axle P3 and last axle P4, Lh from the last
// axle to the front, t from the last axle to a second axle of P4; s and p the least distances
// from the heavy vehicle's last axle back and forward to the rear axle of a main vehicle; a, b,
// c, d the same four distances in grid steps. Lane-load classes (LD1 1 to 4): P1 the uniform
// load for moments, P2 the uniform load for shear (kN/m), P3 the concentrated load (kN), P4 a
// factor. NVL: the empty grid points before the girder start.
struct VehicleData {
    float P1 = 0, P2 = 0, P3 = 0, P4 = 0;
    float Lh = 0, t = 0, s = 0, p = 0;
    int32_t a = 0, b = 0, c = 0, d = 0;
    int32_t NVL = 0;
    float DX = 0;
};

// The data of class LD1 on a grid of step DX; Lmax is the largest input span (0 when none),
// KQI the number of lanes.
void PAB(int LD1, float DX, float Lmax, int KQI, VehicleData& v);

// Grid steps of a distance: int(distance/DX + 0.0001).
int32_t grid_steps(float distance, float DX);

// A vehicle column: the heavy vehicle's last axle at KH, NS1 main vehicles behind it in
// ISEAT(1..NS1), NS2 in front of it in ISEAT(NV-NS2+1..NV), the slots between 0; IDIR 1 when
// the vehicles face increasing positions, 2 when they face decreasing ones; BEST its effect.
struct Arrangement {
    explicit Arrangement(int NV = 1) : ISEAT("ISEAT", NV), NV(NV) {}
    int32_t KH = 0, NS1 = 0, NS2 = 0, IDIR = 1;
    ftn::Array<int32_t, 1> ISEAT;
    int32_t NV;
    float BEST = 0;
};

// The slot limit of one search.
inline constexpr int kMaxVehicleSlots = 26;

// Best column on the grid in its order, facing increasing positions; N rear-axle positions.
void VU(const Grid& G, int N, int NV, int LD1, const VehicleData& v, Arrangement& out);
// Reverses G(1..NN).
void REVER(Grid& G, int NN);
// Best column in both directions (ties keep direction 1); nothing for LD1 up to 4. The grid is
// left reversed.
void MAXVU(Grid& G, int N, int NV, int LD1, const VehicleData& v, Arrangement& out);
// The effect of an arrangement on the current grid.
float EFZ(const Grid& G, int LD1, const VehicleData& v, const Arrangement& a);

// The standard vehicle of a lane-load class: NA axles PA, axles 2..NA at OFF grid steps from
// axle 1.
struct StandardVehicle {
    int32_t NA = 0;
    float PA[5] = {};
    int32_t OFF[4] = {};
};
// Sets the standard vehicle of LD1 (for LD1 below 5) and finds its best position between
// NSTART and NEND: BEST (at least 0) and IPOS (axle 1 at |IPOS|, the others at larger
// positions when IPOS > 0, at smaller ones when IPOS < 0); IPOS keeps its value when no
// position gives a positive effect.
void CABLOAD(const Grid& G, int LD1, float DX, int NEND, int NSTART, StandardVehicle& vehicle, float& BEST,
             int32_t& IPOS);
// The effect of the standard vehicle at IPOS (0: none).
float EFZCAB(const Grid& G, const StandardVehicle& vehicle, int IPOS, int NEND);
// AREA: DX times the positive ordinates of NSTART+1..NEND; IMAX the first position of the
// largest positive ordinate (1 when none is positive).
void CAB(const Grid& G, float DX, int NEND, int NSTART, float& AREA, int32_t& IMAX);

// Resampling: G(1..NTOT) = 0, the line Y at the stations X (NP points) sampled at step DX into
// G(NVL+1..NVL+N0) by two natural cubic splines that meet at node IBRK.
void SURP(Grid& G, float DX, int NP, const ftn::Array<float, 1>& X, const ftn::Array<float, 1>& Y, int IBRK,
          int NTOT, int NVL, int N0);
// The NOUT samples from X(1) on, step DX, into OUT(1..NOUT): two natural cubic splines, on the
// points 1..IBRK and IBRK..NP, that meet at IBRK (one alone when IBRK is 1 or NP). Points at one
// station are stepped over, so the curve may kink or jump there. The transverse lines of the
// distribution engine are resampled the same way.
void SPRI(ftn::Array<float, 1>& OUT, float DX, int NP, const ftn::Array<float, 1>& X, const ftn::Array<float, 1>& Y,
          int IBRK, int NOUT);
// The same into G(1..NOUT).
void SPRI(Grid& G, float DX, int NP, const ftn::Array<float, 1>& X, const ftn::Array<float, 1>& Y, int IBRK,
          int NOUT);
// The samples ORIGIN + (FIRST + i)·DX, i = 0 .. out.size() − 1, on the two splines of SPRI; the
// samples must lie within X(1)..X(NP).
void spline_samples(std::span<float> out, float origin, int first, float DX, int NP, const ftn::Array<float, 1>& X,
                    const ftn::Array<float, 1>& Y, int IBRK);

// e[i] = e[i] + h[i]·load for i below n: the effect of one more axle (or footprint point) at
// every start at once, element by element, so that each sum takes its terms in order as a
// point-by-point loop would. e and h must not overlap.
void add_scaled(float* __restrict e, const float* __restrict h, float load, std::size_t n);

}  // namespace engine
