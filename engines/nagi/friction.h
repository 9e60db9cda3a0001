// Tendon friction and anchorage set of nagi: the tendon's spatial path, the tension after
// duct friction from each jacked end, the jack-end elongations, the release of the
// over-tension, the anchorage set with reverse friction and the relaxation loss; with the
// release routines, the golden-section search and the arc web lengths of an arc-bottom box.
//
// Units: forces kN, lengths m, tendon area cm2, moduli MPa, elongations and releases mm,
// angles rad. Section arrays run over the girder's sections 1..M+1 (at most 251).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engines/prestress/tendon_curve.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/array.h"

namespace nagi {

// The loss coefficients of the prestress: MU, AKAPPA, DELTAL, RELAX, OVERT of .0P1 and the
// modulus Ey of the prestressing steel of .0P9.
struct LossData {
    float MU = 0, AKAPPA = 0, DELTAL = 0, RELAX = 0, OVERT = 1, Ey = 0;
    engine::ReadPlace DELTAL_at;  // the record of .0P1 DELTAL was read from
};

// One arc table of .002: the vertical coordinates of an arc web's centre line, ascending, and
// the arc lengths along that line.
struct ArcTable {
    std::vector<float> YV, SA;
};

// The arc tables of .002 by section type, each read once from the file when first asked for.
class ArcTables {
public:
    explicit ArcTables(std::string file = {}) : file_(std::move(file)) {}
    const ArcTable& table(int32_t KS);

private:
    std::string file_;
    std::map<int32_t, ArcTable> tables_;
};

// YYARC: the arc length DARC along the arc web from Y1 to Y2. False (DARC untouched) when a
// coordinate lies outside the table.
bool YYARC(const ArcTable& table, float Y1, float Y2, float& DARC);

// The girder line as the friction pass sees it.
struct GirderLine {
    int32_t M = 0, NG = 0;
    std::string kind;  // section-kind code, the first three letters of .0A4
    ftn::Array<float, 1> RR0{"RR0", 251}, LL{"LL", 250}, THETA{"THETA", 251};
    ftn::Array<int32_t, 1> KTS{"KTS", 251};
    ftn::Array<float, 1> XSC{"XSC", 50};
    ftn::Array<float, 2> SC0{"SC0", 50, 50};
    ftn::Array<float, 1> ALPHA{"ALPHA", 48 * 251};  // girder node (JG-1)*(M+1)+J
    ftn::Array<float, 1> VCI{"VCI", 48 * 251};      // centroid depth along V, by girder node
    ftn::Array<float, 1> XG{"XG", 48 * 251}, YG{"YG", 48 * 251};  // plan points of the girder lines
    ftn::Array<float, 1> RG{"RG", 48 * 251};        // plan radius of the girder lines (the grid's R)
    ArcTables arcs;                                  // .002, read only for the outer arc webs
    engine::ReadPlace RR0_at, LL_at;                 // the records of .0AA RR0 and LL were read from
};

// One tendon: its first and last section, the jacking codes of its ends (>= 1: jacked), the
// control forces at the two ends, its area, its ordinate at every section it spans and the
// curve of its layout (when empty, the spline through those ordinates).
struct Tendon {
    int32_t M1 = 0, M2 = 0, left = 0, right = 0;
    float PJACK[2] = {0, 0};
    float AREA = 0;
    ftn::Array<float, 1> YTEN{"YTEN", 251};
    prestress::TendonCurve curve;
    engine::ReadPlace at;  // the records of .0P2 it was read from
};

// The working data and results of the friction pass of one tendon.
struct Friction {
    // Cumulative length along the tendon; its transverse and vertical slope at every section.
    ftn::Array<float, 1> SL{"SL", 251}, TX{"TX", 251}, TY{"TY", 251};
    ftn::Array<float, 2> PF{"PF", 251, 2}, PF0{"PF0", 251, 2};
    float ELONG[5] = {0, 0, 0, 0, 0};  // 1..4
    float RELEASE[3] = {0, 0, 0};      // 1..2
    float ISHORT = 0, THL = 0, THR = 0;
    float SANG = 0, ELEN = 0;
    ftn::Array<float, 1> ATEN{"ATEN", 251}, TTEN{"TTEN", 251};
    ftn::Array<float, 1> TANCH{"TANCH", 251};  // the tension at anchoring, before relaxation
};

// FF1, FF2: release of the left (side 1) or right (side 2) jack from its force to that force
// over X, with reverse friction near that end: the friction profile mirrored about the level
// halfway between the two forces, a line through the released jack force. Rebuilds column
// `side` of PF from PF0 and sets RELEASE(side), the area between the two profiles over E·A (mm).
void FF(int side, float X, const Tendon& tendon, const LossData& loss, Friction& f);

// HLG_0618: golden-section search on [A, B] for the ratio whose release at `side` equals
// TARGET; returns the middle of the final bracket. PF and RELEASE keep the last trial.
float HLG_0618(float A, float B, float TOL, int side, float TARGET, const Tendon& tendon, const LossData& loss,
               Friction& f);

// FRIC: the friction pass of tendon I of girder JG. A tendon without a jacked end, a zero
// radius or plan length, or an anchorage set that cannot be reached end the run with girder
// and tendon in the log, naming the records the values were read from and the values.
void FRIC(int32_t JG, int32_t I, GirderLine& girder, const LossData& loss, const Tendon& tendon, Friction& f);

}  // namespace nagi
