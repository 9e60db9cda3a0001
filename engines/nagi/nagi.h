// nagi: the tendon friction, loss and equivalent-action engine of the pressure-line chains.
// It follows every tendon of every girder along the girder (friction, anchorage set,
// relaxation), writes the tendon report .ACT and, stage by stage, the actions of the tendons
// tensioned and removed on every girder into .NAG, which the stage analysis loads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engines/nagi/actions.h"
#include "engines/nagi/friction.h"
#include "engines/prestress/prestress.h"
#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"

namespace nagi {

using Ints = ftn::Array<int32_t, 1>;
using Vec = ftn::Array<float, 1>;

// Units of the run.
inline constexpr int kLog = engine::kLogUnit;  // NAGI.DAT
inline constexpr int k0AA = 5, k0A4 = 29, kSE1 = 23, kPDA = 22, k0P1 = 11, k0P2 = 13, k0P5 = 15, k0P9 = 19;
inline constexpr int kYYY = 16, kATR = 17, kACT = 8, kNAG = 9, kJX0 = 24, kJX6 = 25, kSE3 = 26, k0A7 = 27;

// The increments of one stage of the stage analysis (.JX0), per element and girder: the
// curvature about the transverse axis EPS2 (1/m) and the axial strain EPS1 (compression +).
struct StageStrains {
    ftn::Array<float, 2> EPS2, EPS1;
    StageStrains(int32_t M, int32_t NG) : EPS2{"EPS2", M, NG}, EPS1{"EPS1", M, NG} {}
};

// The common data of the run.
struct Common : engine::GeneralData {
    engine::Project project;
    GirderLine girder;  // M, NG, kind and the node and girder-node data of the friction pass
    LossData loss;
    prestress::DesignData design;
    prestress::TendonData tendon_data;
    int32_t NG_TRUE = 0;
    Ints G_NUMBER{"G_NUMBER", prestress::kMaxGirders};
    engine::ReadPlace G_NUMBER_at;  // the records of .0A4 G_NUMBER was read from
    Vec Z{"Z", 251};          // distance of each node section from section 1
    Vec XCC{"XCC", 50};       // centroid of each section type across the section (.SE1)
    Vec RPLAN{"RPLAN", 251};  // radius of the road centre line at each node as .0AA gives it
    float E = 0;              // modulus of the girder concrete (.0AA), kN/m²
    int32_t edition = 0;      // code edition of .0A7: 0 "JTJ 023-85", 1 "JTG D62-2004"
    // The girder lines of a cross-section act as one member (a box, an arc-bottom box, a slab, a
    // cast-in-place T-beam deck); precast T-beams and hollow slabs are members each.
    bool one_member = true;
    // Moment of inertia for vertical bending (m⁴) and area (m²) of every girder at every node
    // (.SE3): GIU(node, girder), GAA(node, girder).
    ftn::Array<float, 2> GIU{"GIU", 1, 1}, GAA{"GAA", 1, 1};
    std::vector<engine::ReadPlace> SE3_at;  // the records of .SE3 the values of node i came from, at i - 1
    Ints ANCHOR{"ANCHOR", 251};
    Ints INSTAL{"INSTAL", 250};
    int32_t NINSTAL = 0, NSTAGE = 0, JXRUN = 0;
    int32_t MAXNT = 0, M1M2 = 0, MAXDD = 0;
    std::vector<std::vector<Tendon>> tendons;  // per girder 1..NG, each tendon by section
    std::vector<prestress::Stage> stages;      // .0P5, read once
    Ints GTEN{"GTEN", prestress::kMaxGirders};
    ftn::Array<int32_t, 2> AGTEN{"AGTEN", 1, 1};  // active tendons per girder, sized by MAXNT, NG
    std::vector<StageStrains> strains;            // .JX0 of stages 1..NSTAGE, when JXRUN = 1
    // The losses each tendon has taken in the stages so far (kN per element i at [i], a loss
    // negative), per girder and tendon: its stage losses and its shortening by the tendons
    // tensioned after it. A tendon taken out gives back its tension less these (release_held).
    std::vector<std::vector<std::vector<float>>> held;
};

// Reads the general data, section values, node blocks and plan coordinates (steps of the
// start of the run).
void read_structure(Common& c);
// XYXY: the plan coordinates XG, YG and the radius RG of every girder line at every node from
// .PDA. A girder line on the centre of its curve (radius zero) ends the run.
void XYXY(Common& c);
// X0Y0: the next point and direction of the design centre line over one element.
void X0Y0(float X, float Y, float R1, float R2, float L, float A, float& XN, float& YN, float& AN);
// READ4: the modulus of the prestressing steel from .0P9.
float READ4(const engine::Project& project);
// The tendons of every girder with their ordinates; a girder without its own ordinates (a
// hollow slab's girder missing from G_NUMBER) takes those of the represented girder before it.
void read_tendons(Common& c);
// NMAM: the elements installed in the stage added to INSTAL and NINSTAL.
void NMAM(Common& c, const prestress::StageData& stage);
// Decides JXRUN from .JX0 and .JX6 with the count messages.
void decide_jxrun(Common& c);

// The increments of every stage and girder from .JX0, read once. A stage, a block title or a
// girder's values that the file lacks end the run with a message naming it.
void read_stage_strains(Common& c);

// The elastic shortening of the tendons of girder g tensioned one after another in a stage
// (`tensioned`: per girder line the tendons of the stage that stay in it): in every element the
// m tendons of the member that pass through it each lose (m - 1)/(2m) times the modular ratio
// times the concrete stress that all m put at their centroid on the member's section. The
// member is the whole cross-section when its lines act as one (one_member), else the line g.
// The losses of g's tendons into TACT as actions; for a represented girder the tendons and
// their losses per element to .ACT.
void batch_losses(Common& c, int32_t g, const std::vector<std::vector<int32_t>>& tensioned,
                  ftn::Array<float, 1>& TACT);

// Adds the loss of tendon k of girder g in element i to what the tendon holds.
void hold_loss(Common& c, int32_t g, int32_t k, int32_t i, float loss);
// The tendons of girder g in `removed`, taken out of the girder, release the tension they hold:
// TACT receives the actions of the losses they hold (to be taken off with their tensions at
// anchoring), and they hold nothing more. The remaining tendons regain the shortening that
// the release gives back through the stage analysis: its strains of the stage are their loss.
void release_held(Common& c, int32_t g, const std::vector<int32_t>& removed, ftn::Array<float, 1>& TACT);

// The report files: banners, principles, node distances, losses considered.
void write_report_heads(Common& c);
// WTENDON: the friction pass of every tendon of girder g and, for a represented girder, its
// part of .ACT.
void WTENDON(Common& c, int32_t g, bool IPRINT, Friction& f);
// ACT46: the losses of the active tendons of girder g in stage s from the increments of the
// stage analysis, and their actions into TACT; the increments to .NAG, the losses to .ACT.
void ACT46(Common& c, int32_t g, int32_t s, ftn::Array<float, 1>& TACT);

// The engine run.
void run();

}  // namespace nagi
