// tresk: the minimum effective prestress that keeps every node section of every represented
// girder free of tension under the moment envelope, and the tendon bundles it needs, written
// to the required-tendon table .MIN. Second step of the tendon-count chain, after the tendon
// estimate input has left the control force of one bundle in .TRS.
//
//   F  = (maximum moment - minimum moment) / (lower kern depth - upper kern depth)
//   NB = F / 0.7 / (control force of one bundle), rounded up
// For the highway classes I and II (LD1 3 or 4) F is divided by 0.85.
//
// The kern rule gives the least force only where the tendon depth it implies, dp = KT + Mmax/F
// (which must also be at most KB + Mmin/F), lies within the section. The tendon's centroid stays
// kTendonCover from the top and the bottom face; where that limit governs, the force is the
// larger one it asks for, Mmax/(h - cover - KT) or -Mmin/(KB - cover), and .MIN names the node.
#pragma once

#include <cstdint>
#include <string>

#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "runtime/fortran/array.h"

namespace tresk {

using Vec = ftn::Array<float, 1>;
using Ints = ftn::Array<int32_t, 1>;

inline constexpr int kMaxNodes = 251, kMaxSupports = 26;

// The least distance of a tendon bundle's centroid from the top and the bottom face, m.
inline constexpr float kTendonCover = 0.1f;

// The least effective prestress (kN) that keeps a section of depth h (m; 0 when unknown: no
// depth limit) with the kern depths KT, KB (m below the top) free of tension under the moments
// Mmax, Mmin (kN·m), the tendon's centroid kept within the section. `limited` tells whether
// the depth limit, not the kern distance, governs.
struct LeastForce {
    float F = 0;
    bool limited = false;
};
LeastForce least_force(float Mmax, float Mmin, float KT, float KB, float h);

struct Tresk : engine::GeneralData {
    engine::Project project;
    std::string title;                 // the bridge name, 16 bytes
    engine::RepresentedGirders girders;
    Vec LL{"LL", kMaxNodes - 1}, X{"X", kMaxNodes};
    ftn::Array<int32_t, 2> INS{"INS", kMaxSupports, 2};
    int32_t NI = 0;
    Ints ISEC{"ISEC", kMaxNodes};
    Vec SNODE{"SNODE", kMaxSupports}, RX{"RX", kMaxSupports}, VSH{"VSH", kMaxSupports};
    ftn::Array<float, 2> KTKB{"KTKB", kMaxNodes, 2};
    Vec H{"H", kMaxNodes};  // girder depth at each node, m (0 where .PDA gives no slabs)
    Vec MMAX{"MMAX", kMaxNodes}, MMIN{"MMIN", kMaxNodes};
};

// The bundle count: the integer ceiling of A/B.
int32_t NGANG(float A, float B);

// KERN12: rows 1..M+1 of KTKB, the upper and lower kern depths of girder JGN from .PDA, and H,
// its depth (the height between the slabs' mid-planes and half of each slab).
void KERN12(Tresk& t, int32_t JGN);

// MAXMIN: the moment envelope MMAX, MMIN of represented girder position A at every node, from
// the computing sections of .664 by spline within each span and by the support rules at the
// supports. A span with interior nodes but no computing section ends the run.
void MAXMIN(Tresk& t, int32_t A);

// The whole run (reads GuestTitle in the current folder).
void run();

}  // namespace tresk
