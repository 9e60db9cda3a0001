// The construction stages of a prestressed girder as the stage editor keeps them: per stage
// the day at its end, the piers added or changed with their bearings, the girder segments
// cast, the concentrated loads, the tendons installed and removed per tendon girder, the
// scaffold removed and the positions of the form travellers; and the piers of the structure
// (.0A9, .001) that the stage piers are completed from. Arrays start at index 1.
#pragma once

#include <cstdint>
#include <string>

#include "prestress_input/core/design_data.h"
#include "project/bearing_restraints.h"
#include "runtime/text/vb_array.h"

namespace dalmetorn::stages {

constexpr int16_t kExtraStages = 5;     // stages the arrays hold beyond NSTAGE (for inserting)
constexpr int16_t kMaxLoads = 40;       // vertical or horizontal loads of one stage
constexpr int16_t kMaxBearings = 48;    // bearings (support points) on one pier top
constexpr int16_t kMaxColumns = 12;     // independent columns of one pier
using dalmetorn::kMaxTravellers;        // form travellers moving in one direction
constexpr int16_t kPierData = 11;       // values of a pier's data record

// Pier shapes of several independent columns.
inline bool multi_column(int16_t shape) { return shape == 7 || shape == 8; }

// Bearing types KBERINGTYPE.
using project::kCircularRubber;
using project::kLiftedOff;
using project::kPlateRubber;
using project::kPot;
using project::kRigidJoint;

// The piers of the structure, from .0A9 and the columns of .001 (p = 1..NS).
struct StructurePiers {
    int16_t PILEMARK = 0;
    double PILEHMAX = 0;
    vb::Array<int16_t> PILETYPE, PILESECT, BERINGTYPE, BERINGNUMBER, NCOL;
    vb::Array<double> PILEECCENT;
    vb::Array<double, 2> PILEDATA;          // (p, 1..11)
    vb::Array<double, 2> PILE78CC;          // (p, 1..12)
    vb::Array<int16_t, 3> PILE_BERING_78;   // (p, 1..12, 1..4)
    vb::Array<int16_t, 2> BERINGSECTION;    // (p, 1..48)
    vb::Array<double, 2> BERINGECCENT;      // (p, 1..48)
    vb::Array<int16_t, 3> BERINGSLIDE;      // (p, 1..48, 1..2)
    vb::Array<double, 2> BERINGABH;         // (p, 1..3)
    vb::Array<double, 2> COLECCENT;         // (p, 1..12)

    // Every array for `ns` piers, cleared.
    void size(int16_t ns);
    int16_t count() const { return static_cast<int16_t>(PILESECT.ubound()); }
};

// The extents the stage arrays are sized with.
struct StageExtents {
    int16_t stages = 0;        // NSTAGE + 5
    int16_t elements = 0;      // M
    int16_t piers = 0;         // NS
    int16_t girders = 0;       // tendon girders of the tendon lists
    int16_t tendons = 0;       // NTENMAX
    int16_t left = 0, right = 0;   // NLbsk, NRbsk
};

struct StageData {
    bool HAS_05P = false;
    bool PIERS_RENEWED = false;   // stage piers given the pier file's data, which differed from the file's
    int16_t NSTAGE = 0, NSTAGE_DONE = 0, NDONE = 0, KDECK = 0;
    int16_t Kstage = 1;   // the stage editor's current stage, which the stage dialogs edit
    // What the stage file read last said of itself.
    int16_t KSCAFFOLD_05P = 0;
    std::string CABLE_REMOVABLE;
    int16_t M_DIM = 0, NG_DIM = 0, NS_DIM = 0, NTEN_DIM = 0, NSTAGE_CAP = 0;

    vb::Array<int16_t> DAY, NDT, NSEG, NSEGSUM, NVLOAD, NHLOAD, NSCAFOUT;   // (ks)
    vb::Array<int16_t, 2> KSEG, AGE;          // (n, ks)
    vb::Array<double, 3> VLOAD;               // (ks, n, 1..3)
    vb::Array<double, 3> HLOAD;               // (ks, n, 1..5)
    vb::Array<int16_t, 2> KSCAFOUT;           // (n, ks)
    vb::Array<int16_t, 2> NCIN, NCOUT;        // (jg, ks)
    vb::Array<int16_t, 3> KCIN, KCOUT;        // (n, jg, ks)

    // Form travellers: first stage of traveller t, and its segment in stage ks.
    vb::Array<int16_t> LBsk_first, RBsk_first;   // (t)
    vb::Array<int16_t, 2> LBSK, RBSK;            // (ks, t)
    // 1 where the user set the stage's entry in the traveller dialog: the picture's automatic
    // advance leaves such an entry (a confirmed removal included) as it is. Not stored in files.
    vb::Array<int16_t, 2> LBSK_SET, RBSK_SET;    // (ks, t)

    // Piers of a stage (i = rank in the stage, j = bearing, c = column).
    vb::Array<int16_t, 2> KPILESECT, KPILETYPE;                // (i, ks)
    vb::Array<double, 2> KPILEECCENT;                          // (i, ks)
    vb::Array<double, 3> KPILEDATA;                            // (i, 1..11, ks)
    vb::Array<double, 3> COLDIST;                              // (i, 1..12, ks)
    vb::Array<int16_t, 3> COLBEAR_;                            // (i, c * 4 + m, ks), see COLBEAR
    vb::Array<int16_t, 2> KBERINGNUMBER, KBERINGTYPE;          // (i, ks)
    vb::Array<int16_t, 3> KBERINGSECTION;                      // (i, j, ks)
    vb::Array<double, 3> KBERINGECCENT;                        // (i, j, ks)
    vb::Array<int16_t, 3> KBERINGSLIDE_;                       // (i, j * 2 + d, ks), see KBERINGSLIDE
    vb::Array<double, 3> KBERINGABH;                           // (i, 1..3, ks)
    vb::Array<int16_t, 2> KCBERINGNUMBER, KCBERINGTYPE;        // (i, ks)
    vb::Array<int16_t, 3> KCBERINGSECTION;                     // (i, j, ks)
    vb::Array<double, 3> KCBERINGECCENT;                       // (i, j, ks)
    vb::Array<double, 3> KCBERINGABH;                          // (i, 1..3, ks)

    // The four-index arrays: column c's relation m (1..4) to the bearings, and bearing j's
    // free sliding across (d = 1) and along (d = 2) the bridge.
    int16_t& COLBEAR(int i, int c, int m, int ks) { return COLBEAR_(i, (c - 1) * 4 + m, ks); }
    int16_t COLBEAR(int i, int c, int m, int ks) const { return COLBEAR_(i, (c - 1) * 4 + m, ks); }
    int16_t& KBERINGSLIDE(int i, int j, int d, int ks) { return KBERINGSLIDE_(i, (j - 1) * 2 + d, ks); }
    int16_t KBERINGSLIDE(int i, int j, int d, int ks) const { return KBERINGSLIDE_(i, (j - 1) * 2 + d, ks); }

    // Every stage array sized by the extents, every value 0.
    void size(const StageExtents& e);
    int16_t capacity() const { return static_cast<int16_t>(DAY.ubound()); }
    int16_t tendon_girders() const { return static_cast<int16_t>(NCIN.ubound(1)); }
};

// A pier of an earlier stage: its rank in that stage and the stage; stage 0 when there is none.
struct EarlierPier {
    int16_t pier = 0, stage = 0;
};
// The first pier at the section of pier i of stage ks in the latest earlier stage that has one.
EarlierPier earlier_pier(const StageData& s, int16_t i, int16_t ks);
// The removed bearings of pier i of stage ks (KCBERINGNUMBER, KCBERINGSECTION, KCBERINGECCENT):
// the bearings of the earlier pier that no current bearing has at the same section with
// exactly the same eccentricity, in the earlier pier's order. Returns the earlier pier.
EarlierPier find_removed_bearings(StageData& s, int16_t i, int16_t ks);

// The stage data and structure piers the stage editor works on.
StageData& stage_data();
StructurePiers& structure_piers();

}  // namespace dalmetorn::stages
