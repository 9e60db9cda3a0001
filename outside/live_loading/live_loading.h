// wul: the live loading of the service-load chain. It places the vehicle columns or lane
// loads, the trailer, the special vehicle and the crowd of the project's load classes on the
// influence lines of tuz, along the girder and across the deck, and writes what the
// distribution, envelope, pier and check engines take from it: .LD1, .LD2, .TR2, the first
// .555 and .TR1.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engines/prestress/bearings.h"
#include "engines/shared/general_data.h"
#include "engines/shared/vehicle_impact.h"
#include "engines/shared/vehicle_placing.h"

namespace wul {

// The four live loads, in the order of every file.
enum Load { kVehicle = 0, kTrailer = 1, kSpecial = 2, kCrowd = 3 };

// An influence line at its stations (m from the girder start; a station may stand twice, for
// a line with a jump at its own section) and the node where its two splines meet.
struct Line {
    std::vector<float> X, Y;
    int IBRK = 1;
};

// An arrangement along the girder: the line it is placed on (index into the set of lines),
// +1 for the largest and −1 for the least value, and whether the line is a shear line (the
// lane load then takes its shear intensities).
struct Arrangement {
    int line = 0;
    int sign = 1;
    bool shear = false;
    bool hogging = false;  // the least moment of a girder section: its vehicles take the hogging impact
    bool without_impact = false;  // a deflection: the vehicles without impact
};

// The effects of one load, placed for one arrangement, on every line of the set; `concentrated`
// is the part of the governing effect that the concentrated lane load gives (0 for the other
// loads and classes).
struct Placed {
    std::vector<float> effect;
    float concentrated = 0;
};

// The trailer of class LD2: a crawler of LD2·10 kN spread over 4.5 m below class 60, four
// axles of LD2·2.5 kN at 1.2, 4.0 and 1.2 m from class 60 on (0: none).
struct Train {
    std::vector<int32_t> offset;  // grid steps of each axle from the first
    std::vector<float> load;      // kN
};
Train trailer_train(int32_t LD2, float DX);
Train special_train(const engine::SpecialVehicle& s, float DX);

// The impact factor 1 + μ of the vehicles under the old code edition, for the largest span
// Lmax: 1.3 up to 5 m, 1.0 from 45 m on, straight between.
float impact(float Lmax);

// The impact factors 1 + μ of the vehicle loads (vehicle columns and lane loads): of sagging
// moments, shears and reactions, and of hogging moments. The old code edition takes the span
// rule for both. The new one takes μ from the fundamental frequency f of the structure,
// μ = 0.1767 ln f − 0.0157 for 1.5 ≤ f ≤ 14 Hz (0.05 below, 0.45 above), with the two
// frequencies of a continuous girder of span L, flexural rigidity E·Ic and mass mc = G/g a
// metre of its mid-span section: f1 = 13.616/(2πL²)·√(E·Ic/mc) for the sagging moments and the
// shears, f2 = 23.651/(2πL²)·√(E·Ic/mc) for the hogging moments; a simply supported span has
// the one frequency f1 = π/(2L²)·√(E·Ic/mc) for all (JTG D60-2004 4.3.2, note).
using Impact = engine::VehicleImpact;
Impact span_impact(float Lmax);
// E in kN/m², Ic in m⁴, the weight G of a metre of girder in kN/m; `one_span` for a simply
// supported span.
Impact frequency_impact(float L, float E, float Ic, float G, bool one_span = false);
float impact_of_frequency(float f);

// Places the loads along the girder of length L (the largest span Lmax): each load is placed
// on the governing line of an arrangement so as to give its extreme, and the same placing is
// evaluated on every line of the set. Effects are those of one vehicle column or lane (with
// its impact), one trailer, one special vehicle, and the crowd on one metre of width.
class Placer {
public:
    Placer(const engine::GeneralData& g, const engine::SpecialVehicle* special, float L, float Lmax, Impact impact);
    // Resamples the lines of the next placings, which break at one station (the section,
    // support or mid-span node of the set). The grid falls on that station, so that a load may
    // stand at it, and a load standing there is taken on the side that is worse for the
    // governing line of the arrangement.
    void set_lines(const std::vector<Line>& lines);
    // Adds lines that loads may be placed by, breaking at the same station, without asking for
    // their own effects: a placing still gives the effects on the lines of the set alone.
    // Returns the index of the first line added.
    int add_governing_lines(const std::vector<Line>& lines);
    Placed place(Load load, const Arrangement& a);

private:
    // The effect of a train on one line with its first axle at each grid point, the others
    // behind it and ahead of it.
    struct Reach {
        std::vector<float> behind, ahead;
    };
    // Where the governing line of an arrangement adds: the sum of every line of the set over
    // those grid points, and the first largest ordinate there (0: none).
    struct Covered {
        std::vector<float> sum;
        int IMAX = 0;
    };

    const engine::GeneralData& g_;
    engine::VehicleData v_;
    Train trailer_, special_;
    bool has_special_ = false;
    int N0_ = 0, N_ = 0, NV_ = 0;
    float L_ = 0;
    Impact impact_;
    // The lines resampled, each once, and for a line whose two values at the break station
    // differ also with a load there taken just after it and as the mean of both sides: the
    // grids differ only at that grid point.
    std::vector<engine::Grid> resampled_;
    // The grid of each line (an index into resampled_) with a load at the break station taken
    // just before it (side 0), just after it (side 1) or as the mean of both (2).
    std::array<std::vector<std::size_t>, 3> sides_;
    int break_ = 0;  // the grid point of the break station
    std::size_t reported_ = 0;  // the lines of the set, whose effects a placing gives
    // Worked out once per set of lines: the reach of each train on a line (by load, line and
    // side), the covered sums of an arrangement (by line and sign).
    std::map<std::array<int, 3>, Reach> reach_;
    std::map<std::pair<int, int>, Covered> covered_;

    int end() const { return N_ + v_.NVL; }
    // `reported`: the lines of the set, whose effects are given.
    void resample(const std::vector<Line>& lines, bool reported);
    int side(const Arrangement& a) const;
    // Line l on the side of an arrangement.
    const engine::Grid& grid(int side, std::size_t l) const {
        return resampled_[sides_[static_cast<std::size_t>(side)].at(l)];
    }
    const engine::Grid& grid(const Arrangement& a, std::size_t l) const { return grid(side(a), l); }
    // The governing line of an arrangement, on its side.
    const engine::Grid& line_of(const Arrangement& a) const { return grid(a, static_cast<std::size_t>(a.line)); }
    engine::Grid governing(const Arrangement& a) const;
    Placed vehicle(const Arrangement& a);
    Placed train(Load load, const Arrangement& a);
    const Reach& reach(Load load, const Arrangement& a);
    Placed area(float q, float concentrated, const Arrangement& a);
    const Covered& covered(const Arrangement& a);
    static std::vector<float> covered_sums(std::span<const engine::Grid* const> lines, int first, int last,
                                           std::span<const std::size_t> adds);
    std::vector<std::size_t> adds_;  // the points an arrangement covers, kept for the next
};

// A placing across the deck: the value factor·(C1 + C2·e) for a quantity C1 + C2·e of one
// load at eccentricity e from the shear centre.
struct Across {
    float e = 0, factor = 0;
    float of(float C1, float C2) const { return factor * (C1 + C2 * e); }
};
struct AcrossPair {
    float max = 0, min = 0;
    Across at_max, at_min;
};
// The placings of largest and least value of TP + TT·e for a load on the carriageway from
// −BSC1 to BSC2 (vehicle columns with the lane reduction of the code edition, the crowd on the
// footways PA, PB).
AcrossPair across(Load load, const engine::GeneralData& g, float wheel_span, float PA, float PB, float TP, float TT,
                  float BSC1, float BSC2, int32_t code_edition);

// The girder's shares of a load standing across the deck at the transverse points x (left
// edge, girders, right edge), girder i at x[i]: by the rigid cross-beam (moments) and by the
// lever rule between neighbouring girders (shears). Row i−1 holds girder i.
using Matrix = std::vector<std::vector<float>>;
Matrix rigid_crossbeam(const std::vector<float>& x);
Matrix lever_rule(const std::vector<float>& x);

// ---- the bearings of the stage analysis ------------------------------------------------------

// The piers of every stage of the stage file on `unit`: per pier its centre section and
// eccentricity from the design centre line, whether it is entered for the first time (KPILE 1)
// or again (2), and its support points, the last NREM of them removed in the stage; a pier or
// support section that is no node up to last_node is refused, naming its record.
using PierEntry = prestress::PierEntry;  // a pier of one stage as the bearings take it
using StageSupport = prestress::SupportPoint;
using Stage = std::vector<PierEntry>;
std::vector<Stage> read_stage_piers(int unit, const std::string& file, int32_t last_node);

// A bearing: its section and its eccentricity from the design centre line (m, to the right).
struct Bearing {
    int32_t section = 0;
    float ecc = 0;
};
// The bearings that the stage analysis holds in its last stage, in its order of supports (by
// pier section and eccentricity, then by section and eccentricity within the pier), and the
// number of grillage nodes they stand on, which the stage analysis counts as its supports (two
// bearings on one girder line of one section share a node): the bearing model of the stage
// engines (engines/prestress/bearings.h). `lines`[i − 1] holds the offsets of the girder lines
// from the centroid of section i, increasing, and `XCC`[i − 1] the centroid's offset from the
// design centre line.
struct LastStage {
    std::vector<Bearing> bearings;
    int32_t count = 0;
};
LastStage last_stage_bearings(const std::vector<Stage>& stages, const std::vector<std::vector<float>>& lines,
                              const std::vector<float>& XCC);

// The bearings of one support as a rigid cap: bearing i at a[i] (m, to the right of the point
// where the support's vertical force V acts, about which its moment T about the longitudinal
// axis is taken, positive for a load on the right) takes V·V_share + T·T_share, so that the
// bearings carry V and T together; two bearings share a load standing across the support by
// the lever rule. One bearing takes V.
struct Share {
    float V = 0, T = 0;
};
std::vector<Share> rigid_cap(const std::vector<float>& a);

// The largest and the least reaction of a bearing under one load: of the support's placings
// along the girder (each the effects on the support's eight lines VSP, VST, MSP, MST, TSP,
// TST, FSP, FST: a load at eccentricity e gives the support V = VSP + VST·e and
// T = TSP + TST·e) the one with the largest and the one with the least reaction, each placed
// across the deck (from −BSC1 to BSC2 about the shear centre) for the bearing's share of V
// and T.
std::array<float, 2> bearing_reaction(Load load, const engine::GeneralData& g, float wheel_span, float PA, float PB,
                                      const std::vector<std::vector<float>>& placings, Share share, float BSC1,
                                      float BSC2, int32_t code_edition);

// The run: project, inputs, the five files, the stop line.
void run();

}  // namespace wul
