// sklo, the ordinary reinforcement of a prestressed girder by the old code edition
// ("JTJ 023-85" for bending, the shear and torsion clauses of "GBJ 10-89"): the tendon data of
// the old engine, the flexural design of a tendon group and the shear and torsion panels. The
// readers, materials, panel checks and girder tables it shares with sklo_2 are those of
// readers.h, materials.h, clauses.h and report.h; its run is that of sklo.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/shared/frame.h"
#include "engines/sklo/clauses.h"
#include "engines/sklo/readers.h"
#include "engines/sklo/report.h"
#include "engines/sklo/section_balance.h"

namespace sklo::old_edition {

// Limits of the old engine's tendon storage.
inline constexpr int kMaxTendons = 160;       // tendons of one girder
inline constexpr int kMaxTendonNodes = 8000;  // M2 - M1 + 1 over the tendons of one girder

// ---------------------------------------------------------------------------------------------
// Tendons and steel.

// A girder beyond the tendon storage ends the run with its message in the log, no stop line.
void check_tendon_limits(const std::vector<Tendon>& tendons);


// READ4 of the old edition: the ordinary and prestressing steel of .0P9 up to the depth limit
// (fpd, fpd_c, fpk, Ep hold Ry, Ry', Ryb, Ey).
SteelData READ4(const engine::Project& project);

// ---------------------------------------------------------------------------------------------
// Flexure.

// One tendon of a group at a section: area (mm²), ordinate from the top face (mm), tension (N).
struct GroupTendon {
    float area = 0, Y = 0, P = 0;
};
struct TendonGroup {
    std::vector<GroupTendon> tendons;
    float Mp = 0;  // prestress moment of the group's side, N·mm
};
// The tendon groups of the girder at node n: the left group of the installed tendons that reach
// the node from the left, the right group of those that go on to the right.
struct Groups {
    TendonGroup left, right;
};
Groups tendon_groups(const std::vector<Tendon>& tendons, const std::vector<std::vector<float>>& tensions,
                     const StageScan& stages, int32_t girder, int32_t n);

// The prestressed section the tendons act in; EG, the bending bars' modulus, gives each layer
// its stress by the plane section (none without it: tendons below the zone at Ry).
struct Prestressed {
    float A = 0, I = 0;  // girder area (mm²) and moment of inertia (mm⁴)
    float N = 0;         // prestress axial force (N)
    float RYC = 0, EY = 0, EH = 0;
    float EG = 0;
};

// The strength of one group under the moment M ≥ 0 by JTJ 023-85: kind 1 compression at the
// top, 2 at the bottom; the bars at a from the tension face; the zone of web and flanges z; each
// tendon of the group and the bars at the stress of their layer by the plane section
// (old_edition_plane_section), a tendon within Ry and −(Ry' − σy0), the bars within ±Rg; the
// moment carried 1/γc of the couple of Ra and those forces. yt is the centroid's depth below the
// top.
Balance MM5(int kind, float M, const CompressionZone& z, float h, float yt, float Ra, float Rg, float a, float Ry,
            const TendonGroup& group, const Prestressed& s);

// 1-based views of the points and panels of an I-section.
struct Points {
    const ISection& s;
    float u(int i) const { return s.U[i - 1]; }
    float v(int i) const { return s.V[i - 1]; }
    float b(int j) const { return s.B[j - 1]; }
    float bm(int j) const { return s.Bm[j - 1]; }
    float t(int j) const { return s.T[j - 1]; }
};

// Depth, centroid distances and web width of a section for the flexural design
// (engine::section_geometry); `arc` for an arc-bottom box, `first`/`last` for girder 1 and girder
// NG, `drawn` the girder as the section drawing shows it (none: .111's faces).
struct Depth {
    float h = 0, yt = 0, yb = 0;
    float phi = 1, b = 0;
};
Depth section_depth(const ISection& s, bool arc, bool first, bool last, const engine::DrawnGirder* drawn = nullptr);

// The four results of a section: top and bottom steel of the left and of the right group, each
// the larger of the two rows; a group whose zone is deeper than ξjy·h0 gets kFailed. Each row
// designs every face its design moment Mj loads (face_moments, the favourable
// factor 0.9).
struct LongitudinalSteel {
    float top_left = 0, bottom_left = 0, top_right = 0, bottom_right = 0;
};
// A group whose compression zone is deeper than the code admits: its load case (1, 2), the face
// ("上缘", "左侧下缘", ...), its balance and its design moment Mj (N·mm).
struct ZoneTooDeep {
    int32_t row = 0;
    std::string side;
    Balance balance;
    float M = 0;
};
struct FlexureInput {
    ISection section;
    bool arc = false, first = false, last = false;
    bool hollow = false;  // a strip of a hollow slab
    const engine::DrawnGirder* drawn = nullptr;  // the girder as the section drawing shows it
    bool anchored = false;     // the right group is reported apart only at an anchorage node
    float moment[2] = {0, 0};  // rows 1 and 2, N·mm
    // The secondary moments of the prestress on the node's two sides, N·mm: the left group is
    // designed with the left one, the right group with the right one.
    float secondary_left = 0, secondary_right = 0;
    Groups groups;
    Prestressed prestressed;
    float Ra = 0, Rg = 0, Ry = 0, a_top = 0, a_bot = 0;
    float xi = 0;  // ξjy, the limit of x/h0
};
LongitudinalSteel flexure(const FlexureInput& in, std::vector<ZoneTooDeep>* too_deep = nullptr);

// ---------------------------------------------------------------------------------------------
// Shear and torsion.

// The materials of the shear and torsion design.
struct ShearMaterials {
    float Ra = 0, Rl = 0;  // concrete
    float FSV = 0;         // stirrups, Rgk
    float FYL = 0;         // longitudinal torsion bars, Rgt (0 without them)
    float C = 0;           // core distance: stirrup clear cover plus stirrup diameter, mm
};

struct ShearInput {
    ISection section;
    std::string kind;  // section_kind of the section
    bool arc = false, first = false, last = false;
    const engine::DrawnGirder* drawn = nullptr;  // the girder as the section drawing shows it
    float V[8] = {}, T[8] = {}, q3[8] = {}, q4[8] = {};  // rows 1..8: N, N·mm, shear flows as read
    float A = 0;       // girder area, mm²
    float radius = 0;  // radius of the girder axis at the node, m
    bool anchored = false;
    float N_before = 0, N_after = 0, N_mean = 0;  // prestress axial force, N
    float h0[8] = {};  // rows 1..8: the web's effective depth to the row's tension steel, mm
    ShearMaterials m;
};
// The effective depth of the web under the moment M of a row (JTJ 023-85): to the
// resultant of the side's tendons on the tension side of the centroid and the bending bars of the
// tension face (top or bottom, Ry·Ay and Rg·Ag), the bars at a_top or a_bot from their face.
struct TensionFaces {
    float top = 0, bottom = 0;  // bending bars, mm²
    float a_top = 0, a_bot = 0;
};
float web_depth(float M, const Depth& d, const TendonGroup& group, const TensionFaces& bars, float Ry, float Rg);

// The largest requirements of the shear-torsion rows 5 to 8 in the shear fields of the design:
// `left` with the axial force of the element before the node (or the mean), `right` with that of
// the element after an anchorage node (zero elsewhere). "PLAT" fills the web's three values,
// "TTTT" the web's and flange[0] (the mean torsion stirrups of the two top flanges) and flange[1]
// (the sum of their torsion bars), the box kinds the web's shear stirrups and those of panels 1
// to 4 in flange[0..3].
SectionDesign shear_torsion(const ShearInput& in);

}  // namespace sklo::old_edition
