// The input readers of the reinforcement engines of prestressed girders: the stage scan of
// .0P5 with the installed tendons, the accumulated prestress of a stage (.GEL), the tendon spans
// (.0P2) and the tendons' ordinates, inclinations and areas (.ACT), the steel data of the new
// edition (.0P9), the secondary prestress forces (.JX2), the I-section of a girder at a section
// (.111) and the combination rows of a section (.666).
//
// Girders are addressed by their position in the girder list wherever a file holds one block
// per listed girder (.GEL, .ACT, .666). Lengths come back in mm, forces in N and N·mm,
// unless a reader says otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engines/prestress/prestress.h"
#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "engines/shared/girder_section.h"
#include "runtime/fortran/array.h"

namespace sklo {

using Vec = ftn::Array<float, 1>;
using Ints = ftn::Array<int32_t, 1>;

// Fixed limits of the engines.
inline constexpr int kMaxElements = 250;  // M; nodes M + 1
inline constexpr int kMaxSections = 160;  // NI, computing sections
inline constexpr int kMaxGirders = 48;

// Units of the readers (the engines keep .111, .666 and .JX2 open on them).
inline constexpr int kUnitInput = 5, kUnitGEL = 7, kUnit0P = 8, kUnit111 = 12, kUnit666 = 10, kUnitMO1 = 21,
                     kUnitJX2 = 32;

// The position of girder `girder` in the girder list; a girder outside the list ends the run
// with a run-time error (no file holds a block for it).
int32_t list_position(const engine::RepresentedGirders& girders, int32_t girder);

// ---- stages -------------------------------------------------------------------------------

// What the reinforcement engines take of .0P5: the stage count, the deck stage NSTD2 (the last
// stage whose closing record carries "本阶段施加二期恒", 0 when none does) and per girder
// 1..NG the installed tendons at the end of the last stage, in the order they were tensioned
// (a tendon removed in a later stage is taken out, the ones behind it move up).
struct StageScan {
    int32_t NSTAGE = 0, NSTD2 = 0;
    int32_t segments_before_deck = 0;             // new girder elements of the stages 1..NSTD2
    std::vector<std::vector<int32_t>> installed;  // installed[g - 1] for girder g
    // Per stage s (entry s - 1): the new girder elements of the stages 1..s and the first 30
    // characters of the stage's closing record.
    struct StageEnd {
        int32_t segments = 0;
        std::string text;
    };
    std::vector<StageEnd> ends;
    bool is_installed(int32_t girder, int32_t tendon) const;
};
StageScan scan_stages(const engine::Project& project, const prestress::DesignData& design, int32_t M, int32_t NG,
                      int32_t MAXNT);

// ---- prestress of a stage (.GEL) ------------------------------------------------------------

// The accumulated prestress of a girder at the end of a stage: the moment at both ends of
// every element (index 2e-1 left end, 2e right end of element e; kN·m) and the axial force of
// every element (kN, compression positive).
struct StagePrestress {
    Vec moment{"PM", 2 * kMaxElements};
    Vec axial{"PN", kMaxElements};
};
// MXFC: the block of the girder at its list position and of the stage; a moment or axial force
// beyond the largest section force is refused by name.
void MXFC(const engine::Project& project, const engine::RepresentedGirders& girders, int32_t M, int32_t NSTAGE,
          int32_t girder, int32_t stage, StagePrestress& p);

// The two sides of a node in element-end values: left the right end of the element that ends
// at the node, right the left end of the element that begins there. Node 1 has no left element
// and node M + 1 no right one: there both sides take the end that exists.
struct Sides {
    float left = 0, right = 0;
};
Sides node_sides(const Vec& ends, int32_t node, int32_t M);
// The same for one value per element (the element before and the element after the node).
Sides element_sides(const Vec& elements, int32_t node, int32_t M);

// ---- tendons ----------------------------------------------------------------------------

// A tendon of the girder in hand: its span M1..M2 and, from .ACT, its area (cm²; 0 when it is
// not installed), its ordinates (m below the top face) and inclinations (rad) at M1..M2.
struct Tendon {
    int32_t number = 0, M1 = 0, M2 = 0;
    float area = 0;
    std::vector<float> Y, angle;
    bool reaches(int32_t node) const { return node >= M1 && node <= M2; }
    float ordinate(int32_t node) const { return Y.at(static_cast<std::size_t>(node - M1)); }
    float inclination(int32_t node) const { return angle.at(static_cast<std::size_t>(node - M1)); }
};

// READ2: the spans M1, M2 of the tendons of `girder` (entry t - 1 for tendon t), from .0P2.
std::vector<Tendon> READ2(const engine::Project& project, int32_t NG, int32_t girder);

// YYAYCITA: the girder's tendons from .ACT, whose girder blocks follow the girder list; `table`
// the girder's tendons of .0P2 (READ2), whose count and spans .ACT must repeat. A tendon not
// installed gets area 0. Entry t - 1 holds tendon t.
std::vector<Tendon> YYAYCITA(const engine::Project& project, const engine::RepresentedGirders& girders,
                             const StageScan& stages, int32_t girder, const std::vector<Tendon>& table);

// FLFL: the tensions (kN) of the girder's tendons at their nodes M1..M2 at the end of stage s,
// from .ACT: the initial tensions plus the changes of stages 1..s, element values made node
// values. Entry t - 1 holds tendon t.
std::vector<std::vector<float>> FLFL(const engine::Project& project, const engine::RepresentedGirders& girders,
                                     int32_t girder, int32_t stage, const std::vector<Tendon>& tendons);

// ---- steel data (.0P9) -------------------------------------------------------------------

struct SteelData {
    int32_t bending_grade = 0, stirrup_grade = 0, torsion_grade = 0;
    float bending_diameter = 0, top_cover = 0, bottom_cover = 0;  // mm, cm, cm as read
    float stirrup_diameter = 0, stirrup_cover = 0;                // mm, cm
    float torsion_diameter = 0;                                   // mm
    float fpd = 0, fpd_c = 0, fpk = 0, Ep = 0;                    // prestressing steel, MPa
    float xi_limit = 0;                                           // of prestressed sections (not used)
    int32_t tendon_kind = 0;                                      // 0 strand or wire, 1 threaded bar
};
// The records of .0P9 that both editions read, from the one after the title on: the ordinary
// bars and the prestressing steel up to the depth limit (the old edition reads no further).
void read_steel(int unit, SteelData& s);
namespace new_edition {
SteelData READ4(const engine::Project& project);
}

// ---- secondary forces (.JX2) ----------------------------------------------------------------

// The secondary forces of the prestress at a node: left from the element that ends at the
// node, right from the element that begins there (N, N·mm).
struct EndForces {
    float moment = 0, shear = 0, torque = 0, axial = 0;
};
struct SecondaryForces {
    EndForces left, right;
};
// PFORCE_2: from the block of service stage `stage` (the blocks follow the stages NSTD2+1 ...)
// and girder `girder` of .JX2, open on kUnitJX2. At node 1 and node M + 1, where one side has
// no element, both sides take the side that exists. A force beyond the largest action (or no
// number at all) is refused by name.
SecondaryForces PFORCE_2(int32_t stage, int32_t NSTD2, int32_t girder, int32_t node, int32_t M);

// A design value S of the strength combination with the secondary effect P of the prestress:
// P times `unfavourable` where it goes with S, times `favourable` where it acts against it.
float with_secondary(float S, float P, float unfavourable, float favourable);

// The design moments of a combination row on its two faces (positive where the face is in
// tension): the row's moment M with the secondary moment P of the prestress, whose factor is
// that of the face it acts on: 1.2 where it loads the face, `favourable` where it relieves it.
// A row may load both faces, the one with P at 1.2, the other with P at its favourable factor.
struct FaceMoments {
    float sagging = 0, hogging = 0;
};
FaceMoments face_moments(float M, float P, float favourable);

// ---- I-section (.111) ---------------------------------------------------------------------

using engine::ISection;
using engine::section_kind;

// UVSBTG: from .111, open on kUnit111 (sections counted from the start of the file).
ISection UVSBTG(int32_t girder, int32_t section);

// The naming of the report tables: "PLAT", "TTTT", "BOX2" only the left bottom flange, "BOX1"
// only the right one, "BOX0" both.
std::string table_kind(const ISection& s);

// ---- combination rows (.666) ----------------------------------------------------------------

// The eight rows of a section's block: moment (N·mm), shear (N), and torque (N·mm) or, for the
// box kinds, the left and right shear flows (N/mm).
struct CombinationRows {
    float moment[8] = {}, shear[8] = {}, torque[8] = {}, left_flow[8] = {}, right_flow[8] = {};
};
// The first record of the block of stage s, list position p and computing section i (from 1)
// of .666: 18 heading records, then 27 records per block.
int32_t block_base(int32_t s, int32_t NSTD2, int32_t NG_TRUE, int32_t NI, int32_t p, int32_t i);
// The rows 1..8 (records base + 19 .. base + 26) of the block at `base`, from .666 open on kUnit666.
// A value beyond the largest section force is refused, naming .666, the record and the value.
CombinationRows read_rows(int32_t base, bool box);
// The first value of row 2 (record base + 20).
float row2_moment(int32_t base);

}  // namespace sklo
