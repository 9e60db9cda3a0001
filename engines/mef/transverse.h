// Placing the live loads across the deck of one girder section. A transverse line of girder IG
// (its share of a unit load standing at each transverse position) is given at the NG+2
// transverse points of the section (left deck edge, girders 1..NG, right deck edge) and resampled
// on the transverse grid, step DX = 0.1 m from the left deck edge:
//
//     mef::Grid g = mef::section_grid(XSC, SC0_row, NG, BL, BR, 0.1f);   // per computing section
//     mef::Vec Y{"Y", mef::kGridPoints};
//     mef::SPRI(NG + 2, g.XP, values, IG + 1, g.NGRID, g.DX, Y);
//     g.set_limits(mef::Limits::vehicle_train);
//     mef::TrainPlacing p = mef::TRQI(g, loads, Y);
//
// For each live load there is a search routine (the placing that gives the girder the largest
// share on one line), an evaluation of a placing found on one line on the companion line, and a
// fixed placing about a given centre. Shares are sums of ordinates under the load (with the
// load's own divisor); their first moments use the section coordinate of each ordinate.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engines/shared/transverse_placing.h"
#include "runtime/fortran/array.h"

namespace mef {

inline constexpr int kGridPoints = 1600;  // points of a transverse line
inline constexpr int kMaxPoints = 50;     // transverse points of a section (NG+2)
inline constexpr int kMaxTrains = 8;      // vehicle trains side by side

// A transverse line on the grid (kGridPoints entries): Y(I) is the ordinate at grid coordinate
// (I-1)·DX.
using Vec = ftn::Array<float, 1>;

// The admissible positions of a load's left wheel line (or track) on the carriageway.
enum class Limits {
    vehicle_train,  // 0.5 m from the left kerb, the right wheel line 0.5 m from the right kerb
    crawler,        // class 50: 0.65 m from the left kerb, 4.2 m from the right one
    trailer,        // class 80 and more: 1.0 m and 3.7 m
};

// The transverse grid of a computing section and the placing limits of the current load.
struct Grid {
    float DX = 0.1f;
    float XCEN = 0;  // grid coordinate of the carriageway centre line (grid point i at (i - 1)·DX)
    float X0 = 0;    // section coordinate = grid coordinate - X0
    float BL = 0, BR = 0;
    int32_t NG = 0;
    Vec XP{"XP", kMaxPoints};  // grid coordinates of the transverse points (left deck edge, girders, right edge)
    int32_t NGRID = 0;
    // The grid coordinates of the first and the last admissible position of the current load's
    // left wheel line (or track), on its clearances from the kerbs.
    float XFIRST = 0, XLAST = -1;

    // The section coordinate of grid index I.
    float EFY(int32_t I) const;
    // The ordinate of Y at index p, extended along the end chords beyond the grid.
    float ordinate(const Vec& Y, int32_t p) const;
    // The ordinate of Y at the grid coordinate x, straight between the grid points.
    float ordinate_at(const Vec& Y, float x) const;
    void set_limits(Limits limits);
    // The limits of the special trailer, whose last wheel line lies `span` from its first.
    void set_special_limits(float span);
    // The positions a load is placed at, left to right: every DX from either limit (from the
    // left one rightwards and from the right one leftwards) within the limits, so that the
    // outermost wheel lines stand on their limits and a deck that is its own mirror image gets
    // mirror positions; none when the load does not fit. Worked out once for the limits in
    // force.
    const std::vector<float>& starts() const;

    // Where a point at grid coordinate x falls on the grid: the grid point p it stands on (within
    // a ten-thousandth of a metre), with t = 0, or the grid point p below it and its fraction t
    // of the step to p + 1. A load placed at every start is worked out once this way and then
    // read off each line it is placed on.
    struct Spot {
        int32_t p = 1;
        float t = 0;
    };
    Spot spot(float x) const;
    // The ordinate of Y(1..NGRID), given as y, at a spot: ordinate_at of its x.
    float ordinate(const float* y, const Spot& s) const {
        if (within(s)) return ordinate_within(y, s);
        const auto at = [&](int32_t p) {
            if (p >= 1 && p <= NGRID) return y[p - 1];
            if (p > NGRID) return y[NGRID - 1] + static_cast<float>(p - NGRID) * (y[NGRID - 1] - y[NGRID - 2]);
            return y[0] + static_cast<float>(p - 1) * (y[1] - y[0]);
        };
        return s.t == 0 ? at(s.p) : (1 - s.t) * at(s.p) + s.t * at(s.p + 1);
    }
    // Whether the line holds both grid points a spot may read, as it almost always does, and
    // the ordinate at such a spot.
    bool within(const Spot& s) const { return s.p >= 1 && s.p < NGRID; }
    static float ordinate_within(const float* y, const Spot& s) {
        return s.t == 0 ? y[s.p - 1] : (1 - s.t) * y[s.p - 1] + s.t * y[s.p];
    }
    // Whether every spot of spots() of n offsets is within the line: those of the first start
    // lie leftmost, those of the last one rightmost.
    bool within(std::span<const Spot> spots, std::size_t n) const;
    // The spots of a footprint whose points lie `offsets` from its start, at every start of
    // starts() in turn (n points a start, n the size of offsets), worked out once for the
    // limits in force.
    const std::vector<Spot>& spots(std::span<const float> offsets) const;
    // For every start of starts(), the last start at least `apart` to its left (-1: none), worked
    // out once for the limits in force.
    const std::vector<int>& starts_before(float apart) const;
    // Takes over what another grid worked out for its placings: it holds for any grid of the
    // same step and limits (every girder of a section type, and the sections of a deck of one
    // width, share them).
    void take_placings(Grid& from);

private:
    // What starts() and spots() worked out for one set of limits and step.
    struct Footprints {
        std::vector<float> offsets;
        std::vector<Spot> spots;
    };
    struct Placings {
        std::vector<float> starts;
        std::deque<Footprints> footprints;  // a deque: what was handed out stays where it is
        std::map<float, std::vector<int>> before;  // starts_before() by `apart`
    };
    // By XFIRST, XLAST and DX; a map, so that what was handed out stays where it is.
    using Key = std::array<float, 3>;
    mutable std::map<Key, Placings> placings_;
    Placings& placings() const;
};

// The grid of a section type: XSC its shear centre, SC0(1..NG+2) the section coordinates of
// its transverse points, BL and BR the kerb distances from the carriageway centre line.
Grid section_grid(float XSC, const float* SC0, int32_t NG, float BL, float BR, float DX);

// The lever-rule line of girder IG at the transverse points (1 at the girder, 0 at the others,
// the deck edges beyond the outer girders on the extended chord). Two outer girders at one
// station have no lever rule: that ends the run with a message.
void lever_rule_points(const Grid& g, int32_t IG, Vec& values);

// Resamples the point values Y(1..N) at the abscissae X on NOUT grid points into OUT: two
// natural splines meeting at point K (the girder's own point).
void SPRI(int32_t N, const Vec& X, const Vec& Y, int32_t K, int32_t NOUT, float DX, Vec& OUT);

// The lane factor of N vehicle trains side by side, by code edition: the suite's one table.
using engine::KC;

// The live-load switches and sizes that the placing routines read.
struct Loads {
    int32_t LD1 = 0;  // vehicle-train class, 0 none
    int32_t KQI = 0;  // vehicle trains that may stand side by side
    int32_t LD2 = 0;  // trailer class: 50 crawler, 80 and more trailer, 0 none
    int32_t LD3 = 0;  // special trailer present when not 0
    float QREN = 0;   // crowd intensity, 0 none
    float DL = 0, DR = 0;  // sidewalk widths
    int32_t code_edition = 0;
    int32_t NWH = 0;                       // wheel lines of the special trailer
    std::array<float, 16> WSP{};           // their positions from the first one
};

// ---- permanent-load shares

// The share of girder IG in the distributed permanent load of the section (deck items PAV at
// XPAV from the carriageway centre line, at the grid coordinates GPAV; girder self-weight
// GAA·DG at the girders' grid coordinates GGIR) and its first moment, each item weighted by
// its radius ratio. Each item takes the line where it stands, between the grid points, so
// that a deck that is its own mirror image gives mirror girders the same shares.
struct Share {
    float F = 0, M = 0;
};
Share MHH(const Grid& g, const Vec& Y, const float* PAV, const float* GPAV, const float* GGIR, const float* GAA,
          float DG, float RSPAN, float XSC);
// The grid coordinates of the deck items (10) and of the girders (NG).
void deck_positions(const Grid& g, float XSC, const float* SC0, const float* XPAV, float* GPAV, float* GGIR);
// The radius ratio (RSPAN - e)/RSPAN of a girder at section coordinate e; a span without a
// radius ends the run with a message.
float radius_ratio(float RSPAN, float e, int32_t span);
// The girder areas GAA(1..NG) of the blocks 1 to NODES of the girder property file .SE3
// (unit 9), one list a block; GAA holds the blocks read so far (empty: none) and the file stays
// open on unit 9 for the next call to go on from there.
void read_girder_areas(const std::string& name, int32_t NODES, int32_t NG, std::vector<std::vector<float>>& GAA);

// The share of girder IG in the permanent concentrated forces FLOAD(i, 1..3) (position along the
// girder line, transverse position from the carriageway centre line, force), each weighted 3
// in the span ISPAN, 2 in a neighbouring span and 1 elsewhere; span_of(1..NFL) the span of each
// force as force_spans gives it. Without forces, or forces that sum to nothing, the share is 0.
Share MHH3(const Grid& g, const Vec& Y, int32_t NFL, const ftn::Array<float, 2>& FLOAD, const int32_t* span_of,
           int32_t ISPAN, float RSPAN, float XSC);
// The span of each of the NFL forces, found once for the run: the span b whose support nodes
// SN(b) and SN(b+1) (SN(1..NSPAN+1)) lie on either side of the force's node; 0 for a force on
// a support node or outside the girder.
std::vector<int32_t> force_spans(int32_t NFL, const ftn::Array<float, 2>& FLOAD, const int32_t* SN, int32_t NSPAN);

// ---- vehicle trains

// A placing of vehicle trains: SUM the share (half the wheel-line ordinates), SUMX its first
// moment, POS the grid coordinates of the left wheel lines of the NV trains, rightmost first.
struct TrainPlacing {
    float SUM = 0, SUMX = 0;
    std::array<float, kMaxTrains> POS{};
    int32_t NV = 0;
};
// The placing of 1..KQI trains on Y within the limits whose effect after the lane reduction
// KC(NV) is the largest (a tie keeps the smaller number of trains); SUM is the sum before the
// reduction, which the caller applies. `turned`: the placing on Y turned over (the load on the
// far side of the girder), whose ordinates are the negated ones of Y; its sums are those of the
// turned line.
TrainPlacing TRQI(const Grid& g, const Loads& loads, const Vec& Y, bool turned = false);
// A placing found on another line, evaluated on Y with the lane factor KCF: {S, SX}.
Share EYQ(const Grid& g, const Loads& loads, const Vec& Y, const TrainPlacing& p, float KCF);
// RNL trains placed symmetrically about the section coordinate XC, with their lane factor.
Share QMM(const Grid& g, const Loads& loads, const Vec& Y, float XC, float RNL);
// The mean centreline of the placed trains, grid coordinate (0 when none is placed).
float mean_centreline(const Grid& g, const TrainPlacing& p);

// ---- trailer or crawler (class LD2), special trailer, crowd

// A single vehicle: its share, first moment and the grid coordinate of its start (its left
// wheel line or track), when placed.
struct VehiclePlacing {
    float S = 0, SX = 0;
    float POS = 0;
    bool placed = false;
};
// A search on Y finds, where `far` is given, the placing on Y turned over (the load on the far
// side of the girder) in the same pass: there each value is the negated one.
VehiclePlacing TRGUA(const Grid& g, const Loads& loads, const Vec& Y, VehiclePlacing* far = nullptr);
Share EYG(const Grid& g, const Loads& loads, const Vec& Y, const VehiclePlacing& p);
Share GMM(const Grid& g, const Loads& loads, const Vec& Y, float XC);

VehiclePlacing TRTEGUA(const Grid& g, const Loads& loads, const Vec& Y, VehiclePlacing* far = nullptr);
Share EYTG(const Grid& g, const Loads& loads, const Vec& Y, const VehiclePlacing& p);
Share TGMM(const Grid& g, const Loads& loads, const Vec& Y, float XC);

// The sidewalks loaded: IFL = (left loaded, left index, right loaded, right index).
struct CrowdPlacing {
    float S = 0, SX = 0;
    std::array<int32_t, 4> IFL{};
};
// `turned` as for TRQI.
CrowdPlacing TRREN(const Grid& g, const Loads& loads, const Vec& Y, bool turned = false);
Share EYR(const Grid& g, const Loads& loads, const Vec& Y, const std::array<int32_t, 4>& IFL);
// Both sidewalks when WLOAD is DL + DR, else the right one for SIDE > 0 and the left one else.
Share RMM(const Grid& g, const Loads& loads, const Vec& Y, float SIDE, float WLOAD);
// The load centre of a crowd placing (grid coordinate; 0 when no sidewalk is loaded).
float crowd_centre(const Grid& g, const Loads& loads, const std::array<int32_t, 4>& IFL);

}  // namespace mef
