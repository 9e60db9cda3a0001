// The concrete stress check of a prestressed girder, shared by fauk (old code edition) and
// fauk_2 (new code edition): the section data of a girder at every node, the check-point data
// and the stresses at a check point with their running extremes, and the readers of the
// prestress design data, the stage counts, the vertical prestressing and the stage forces.
//
// The routines keep the names and the order of work of the engines: a girder's section data are
// loaded from .SE3, .PDA (and .HA4) before its section loop, .SE4 is read node by node as the
// loop goes, and the stage forces of a stage and girder are read from .GEL.
//
// Stresses in MPa, compression positive and tension negative; forces in kN and kN·m, lengths
// in m; ordinates positive below the centroid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "runtime/fortran/array.h"

namespace fauk {

using Vec = ftn::Array<float, 1>;
using Ints = ftn::Array<int32_t, 1>;

// Limits of the tables.
inline constexpr int kMaxElements = 250;  // M; nodes 1..M+1
inline constexpr int kMaxNodes = kMaxElements + 1;
inline constexpr int kMaxGirders = 48;
inline constexpr int kMaxZones = 40;  // zones of vertical prestressing
inline constexpr int kMaxSections = 249;       // computing sections of .IN1
inline constexpr int kMaxPrecastGirders = 20;  // girders of the precast areas of .SE6

// ---- girder section data at the computing sections (sections.cpp) -------------------------

// The section values of one girder at every node 1..M+1.
struct GirderSections {
    Vec GIU{"GIU", kMaxNodes};  // principal moment of inertia with effective flange width (m4)
    Vec GAA{"GAA", kMaxNodes};  // full area (m2)
    Vec Y1{"Y1", kMaxNodes};    // ordinate of the top check point from the centroid (negative)
    Vec Y2{"Y2", kMaxNodes};    // ordinate of the bottom check point from the centroid
};

// IAVC: GIU and GAA of girder number g (of NG) at nodes 1..M+1 from the blocks of .SE3 that
// begin " (GIU(J),GID(J),"; blocks after the (M+1)-th are not read.
void IAVC(const engine::Project& project, int unit, int32_t M, int32_t NG, int32_t g, GirderSections& s);

// Y1Y2: the check-point ordinates of girder number g at nodes 1..M+1, both editions alike: the
// top check point on the top face (VCI of .PDA, the centroid's depth below it), the bottom one on
// the bottom face, the height between the slab mid-planes (HVI of .PDA; for the arc-bottom box
// (kind "QAR") the height of .HA4) and half the top and bottom slab thicknesses (T1T2) below it;
// for the hollow slab (kind "HOL") the section depth HHS of .0A3 below the top face.
void Y1Y2(const engine::Project& project, int unit, const std::string& kind, int32_t M, int32_t NG, int32_t g,
          GirderSections& s);

// The vertical prestressing of .0P9: the tension of one bar and the zones of bar spacing.
struct VerticalPrestress {
    float Fy = 0;  // kN
    int32_t zones = 0;
    Ints first{"first", kMaxZones}, last{"last", kMaxZones};
    Vec spacing{"spacing", kMaxZones};  // m
};

// No vertical prestressing: the bar spacing of a node outside every zone.
inline constexpr float kNoBars = 1.0E16f;

// ZDD: the bar spacing at node P; the last zone that covers P wins, kNoBars when none does.
float ZDD(const VerticalPrestress& v, int32_t P);

// YHY1Y2: the depth of check point K (1..5) below the girder top, from the node's ordinates.
float YHY1Y2(int32_t K, float Y1, float Y2);

// ROT: rotates the point (X, Y) in place about (X0, Y0) by ANG (radians).
void ROT(float X0, float Y0, float& X, float& Y, float ANG);

// The precast areas of .SE6, open on `unit`, of list position IG (of NG girders) at nodes
// 1..M+1 into GAA: T-beams built as precast single girders work with them in stage 1. More than
// 20 girders end the run with the count in the log.
void precast_areas(int unit, int32_t M, int32_t NG, int32_t IG, GirderSections& s);

// ---- check-point data, stresses and running extremes (stresses.cpp) -----------------------

// The check-point data of one node for one girder: S/(B·I) of the five points, the web
// thickness, and the longitudinal temperature self-stresses of the two vertical temperature
// modes (MPa).
struct CheckPoints {
    Vec SBI{"SBI", 5};
    float B = 0;
    Vec STR1{"STR1", 5}, STR2{"STR2", 5};
};

// SBII: the next node block of .SE4, open on `unit`, for girder number g of NG. Called for every
// node in order, examined or not, so that the file stays in step.
void SBII(int unit, int32_t NG, int32_t g, CheckPoints& c);

// The forces of one side of a section and the section's values at the node.
struct SideForces {
    float N = 0;  // axial force (kN, compression positive)
    float Q = 0;  // shear (kN)
    float M = 0;  // moment (kN·m)
};
struct SectionValues {
    float Y1 = 0, Y2 = 0;  // check-point ordinates
    float A = 0, I = 0;    // area, moment of inertia
    float Fy = 0, d = kNoBars;  // tension of one vertical bar, bar spacing at the node
};

// What SZLSZA gives of one check point.
struct PointStress {
    float SZL = 0;       // smallest principal stress
    float SZA = 0;       // largest principal stress
    float largest = 0;   // largest normal stress
    float smallest = 0;  // smallest normal stress
};

// SZLSZA: the stresses at check point K (1 top, 3 centroid, 5 bottom) under the forces of a
// side, with the temperature self-stress arrays T1 and T2 of the five points (zeros where there
// is none).
PointStress SZLSZA(int32_t K, const SectionValues& s, const CheckPoints& c, const SideForces& f, const Vec& T1,
                   const Vec& T2);

// Five zeros: the self-stress arrays of a check without temperature.
const Vec& no_self_stress();

// The running extremes of the check points of one table, with the row (and axial force) that
// gave each.
struct Extremes {
    Vec SZL{"SZL", 5}, SZA{"SZA", 5}, largest{"largest", 5}, smallest{"smallest", 5};
    Vec N_SZL{"N_SZL", 5}, N_SZA{"N_SZA", 5};
    Ints row_SZL{"row_SZL", 5}, row_SZA{"row_SZA", 5}, row_largest{"row_largest", 5},
        row_smallest{"row_smallest", 5};

    // The smallest values +10000, the largest -10000: before the first row of a table.
    void reset();
};

// ZLZA: keeps the results of one evaluation at point K where they strictly improve the stored
// extremes, with the axial force N and the current row.
void ZLZA(Extremes& x, int32_t K, float N, const PointStress& p, int32_t row);

// The combination results of one service stage, girder position and computing section.
struct CombinationRows {
    float Fmax = 0, Fmin = 0;
    Ints combination{"combination", 8};
    Vec M{"M", 8}, Q{"Q", 8};
};

// Where the blocks of a combination file lie: the deck stage and the block counts.
struct CombinationLayout {
    int32_t NSTD2 = 0, NG_TRUE = 0, NI = 0;
};

// MAXMIN: the block of service stage s, girder position IG and computing section J of the
// combination file (.663, .664 or .665) open for direct access on `unit`. A force or moment
// beyond the largest section force is refused, naming the file, the record and the value.
CombinationRows MAXMIN(int unit, const CombinationLayout& layout, int32_t s, int32_t IG, int32_t J);

// ---- readers (readers.cpp) ---------------------------------------------------------------

// READ1's value the stress checks use: the prestress class of .0P1 (0 full, 1 partial class A,
// 2 partial class B), and whether the members are precast.
struct PrestressClass {
    int32_t Partial_p = 0, PreCast = 0;
    float SIGTA = 0;  // the allowable tensile stress the project states (MPa, tension negative; 0: no tension)
    bool SIGTA_stated = true;  // false: .0P1 holds no allowable tensile stress
};
PrestressClass READ1(const engine::Project& project, int unit);

// The Code edition flag of .0A7 (0 the old edition, 1 the new one).
using engine::code_edition;

// The girder list of .0A4 checked against the girders of the section files: a hollow slab's list
// naming a girder beyond them ends the run with the girder in the log.
void check_girder_list(const engine::RepresentedGirders& girders);

// The computing sections of .IN1: their nodes in order. More than 249, or a node off the
// girder of M elements, end the run naming the record and the value.
std::vector<int32_t> read_sections(const engine::Project& project, int unit, int32_t M);

// OPT4 of .002 for a T-beam project (kind "TTT"): 0 precast single girders, 1 cast in place;
// OPT4 is left as it is for any other kind.
void read_construction_method(const engine::Project& project, int unit, int32_t& OPT4);

// The working elements of the next construction stage of .JX6, open on `unit` and read on
// stage by stage: after the stage's heading its new elements (read past) and its working ones.
void read_working_elements(int unit, int32_t M, Ints& working);

// READ3_NSTAGE: the stage count and the deck stage of record 2 of .0P5.
struct StageCounts {
    int32_t NSTAGE = 0, NSTD2 = 0;
};
StageCounts READ3_NSTAGE(const engine::Project& project, int unit);

// READ5: the vertical prestressing of .0P9 (after the record of twelve "%").
VerticalPrestress READ5(const engine::Project& project, int unit);

// The accumulated stage forces of one girder in one stage: dead load (d) and prestress (p);
// shears and moments at the element ends (2e-1 left, 2e right end of element e), axial forces
// per element.
struct StageForces {
    Vec Qyd{"Qyd", 2 * kMaxElements}, Mxd{"Mxd", 2 * kMaxElements}, Fxd{"Fxd", kMaxElements};
    Vec Qyp{"Qyp", 2 * kMaxElements}, Mxp{"Mxp", 2 * kMaxElements}, Fxp{"Fxp", kMaxElements};
};

// The block counts of .GEL.
struct StageForceLayout {
    int32_t M = 0, NG_TRUE = 0, NSTAGE = 0;
};

// MXMX (MQF_PD in fauk_2): the forces of stage s and girder position IG from .GEL, each within
// the largest section force (else refused by name), the moments then smoothed at every inner
// node whose flag is 0.
void MXMX(const engine::Project& project, int unit, const StageForceLayout& layout, int32_t s, int32_t IG,
          const Ints& flags, StageForces& f);

}  // namespace fauk
