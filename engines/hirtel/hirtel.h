// hirtel: the pressure-line engine, the last step of the first and the repeat pressure-line
// calculation (after gelt, yelmat, ry5 and aub).
//
// For the near-term stage (the first stage after the deck stage NSTD2) and the far-term stage
// (the last stage) it finds, for every listed girder and at both ends of every element a tendon
// of the girder runs through, the depth of the pressure line of the accumulated prestress
// (.GEL) and the limit zone inside which that line must lie so that under the extreme moments
// of the allowable-stress combinations (.664, carried from the computing sections onto every
// node) neither fibre passes the allowable tensile stress. Results go to .HIR and to the
// drawings HIR1 (near-term) and HIR2 (far-term).
//
// The section geometry (.PDA, .002, .SE3), the supports and sections of .LD1 and the restraints
// of .333 are read once; the stage force file and the combination file are read per girder.
// Every per-girder working array is cleared before the girder is worked, so the ends of an
// element without tendons show zeros and never the values of another girder or stage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engines/prestress/prestress.h"
#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "runtime/fortran/array.h"

namespace hirtel {

using Ints = ftn::Array<int32_t, 1>;
using Vec = ftn::Array<float, 1>;
using Table = ftn::Array<float, 2>;

// Units of the run.
inline constexpr int kLog = engine::kLogUnit;  // HRTL.DAT
inline constexpr int k0AA = 5, k0A4 = 29, kNAG = 18, k0P1 = 18, k0P2 = 19, k0P5 = 20, kGEL = 21;
inline constexpr int kPDA = 22, k002 = 23, kSE3 = 24, kLD1 = 25, k333 = 26, k664 = 27;
inline constexpr int kHIR = 30, kDrawing = 31;

// Limits of the tables.
inline constexpr int kMaxElements = 250;  // nodes M + 1 <= 251, element ends 2M <= 500
inline constexpr int kMaxGirders = 48;
inline constexpr int kMaxStages = 80;
inline constexpr int kMaxSupports = 26;
inline constexpr int kMaxTypes = 200;
inline constexpr int kMaxSections = 125;
inline constexpr int kMaxTendons = 80;

// The drawing layout: a band of 15 units per listed girder, the girder 82 units long from x = 8,
// in a frame 96 units wide; the two title rows take the top 6 units, above the first band's room.
inline constexpr float kBand = 15, kOriginX = 8, kLength = 82, kFrameWidth = 96, kHead = 6;

// The section geometry of every node and girder, read once: the principal-axis angle THETA and
// the centroid depth YCI below the top face (.PDA), the moment of inertia GIU and the area GAA
// (.SE3), and the bottom fibre YB below the centroid (the section's lowest face;
// prestress::fibres): the section values the stress checks take, so that the kern points and
// the limit lines speak of the stresses they check.
struct Geometry {
    Vec THETA{"THETA", kMaxElements + 1};
    Table YCI{"YCI", kMaxElements + 1, kMaxGirders}, GIU{"GIU", kMaxElements + 1, kMaxGirders};
    Table GAA{"GAA", kMaxElements + 1, kMaxGirders}, YB{"YB", kMaxElements + 1, kMaxGirders};
};

// What the envelope needs of the live-load file .LD1 and the restraint table of .333.
struct Supports {
    int32_t NI = 0;
    ftn::Array<int32_t, 2> INS{"INS", kMaxSupports, 2};  // node and number of each support
    Ints ISEC{"ISEC", kMaxSections};                      // node of each computing section
    Vec VSH{"VSH", kMaxSupports};                         // vertical force of each support (kN)
    Vec ROT{"ROT", kMaxSupports};                         // rotation restraint about the transverse axis
};

// The working arrays of one listed girder at the end of one stage.
struct GirderState {
    // Per node (1..M+1). FN is the combinations' least axial force, which holds the dead load; it
    // is known (FN_SET 1) at the nodes the computing sections reach, not at the supports.
    Vec EMAX{"EMAX", kMaxElements + 1}, EMIN{"EMIN", kMaxElements + 1}, FN{"FN", kMaxElements + 1};
    Ints FN_SET{"FN_SET", kMaxElements + 1};
    Vec YCI{"YCI", kMaxElements + 1}, GIU{"GIU", kMaxElements + 1}, GAA{"GAA", kMaxElements + 1};
    Vec YB{"YB", kMaxElements + 1};  // the bottom fibre below the centroid
    // Per computing section: combination numbers of the largest and the smallest moment.
    Ints KMAX{"KMAX", kMaxSections}, KMIN{"KMIN", kMaxSections};
    // Per element: the accumulated axial force of the prestress FP and of the dead load FD, and
    // their sum FF; per element end: the prestress moment, the pressure line and the four limit
    // lines.
    Vec FP{"FP", kMaxElements}, FD{"FD", kMaxElements}, FF{"FF", kMaxElements};
    Vec MX{"MX", 2 * kMaxElements}, PL{"PL", 2 * kMaxElements};
    Vec U1{"U1", 2 * kMaxElements}, L1{"L1", 2 * kMaxElements};
    Vec U2{"U2", 2 * kMaxElements}, L2{"L2", 2 * kMaxElements};
    // Per element end worked (WORKED 1): where each limit line stands against the faces of the
    // section (FACE(l, 1..4) for U2, U1, L1, L2, a Face), and the least top- and bottom-fibre
    // stresses of the pressure line (kN/m2).
    Ints WORKED{"WORKED", 2 * kMaxElements};
    ftn::Array<int32_t, 2> FACE{"FACE", 2 * kMaxElements, 4};
    Vec STOP{"STOP", 2 * kMaxElements}, SBOT{"SBOT", 2 * kMaxElements};
};

struct Hirtel {
    engine::Project project;
    engine::GeneralData general;
    int32_t M = 0, NS_2 = 0, NTS = 0, NG = 0;
    engine::RepresentedGirders girders;  // NG_TRUE and G_NUMBER
    Ints isup_2{"isup_2", kMaxSupports}, KTS{"KTS", kMaxElements + 1};
    Vec LL{"LL", kMaxElements}, XN{"XN", kMaxElements + 1};
    Ints anchorage{"anchorage", kMaxElements + 1};
    prestress::DesignData design;  // .0P1: the allowable stresses and the stage-block flags
    float SIGT = 0;                // allowable tensile stress of the member's class, kN/m2 (tension negative)
    int32_t NSTAGE = 0, NSTD2 = 0;
    Ints DAYS{"DAYS", {0, kMaxStages}};
    ftn::Array<int32_t, 2> CMEM{"CMEM", kMaxElements, kMaxGirders};  // tendons per element and girder
    Geometry geometry;
    Supports supports;
    float HMAX = 0;  // greatest girder depth of the bridge (m)
};

// ---- the program ------------------------------------------------------------------------
void run();

// ---- inputs (inputs.cpp) ------------------------------------------------------------------
// .0AA with the girder list of .0A4, the node abscissae XN and the anchorage flags of .NAG.
void read_structure(Hirtel& h);
// READ1: the allowable tensile stress of the member (kept in kN/m2: 0 for full prestress, else
// that of .0P1) and the two stage-block flags.
void READ1(Hirtel& h);
// CMEMBER for every listed girder: the number of its tendons (.0P2) running through each element.
void CMEMBER(Hirtel& h);
// READ3_NSTAGE and READ3: the stage count, the day at the end of every stage and the deck stage
// of .0P5, every stage block walked with its tensioned and its removed tendons.
void READ3(Hirtel& h);
// The section geometry of .PDA and .SE3 (with .HA4 or .0A3 for the bottom fibres of an
// arc-bottom box or a hollow slab), and HMAX. A section without area, inertia or depth on either
// side of its centroid ends the run, named in the log.
void read_geometry(Hirtel& h);
// The supports and computing sections of .LD1 and the restraint table of .333.
void read_supports(Hirtel& h);

// ---- the envelope (envelope.cpp) ------------------------------------------------------------
// MAXMIN: EMAX, EMIN and FN of the listed girder IGP at the end of stage ISTAGE, and the
// envelope table of .HIR.
void MAXMIN(const Hirtel& h, int32_t ISTAGE, int32_t IGP, GirderState& g);

// ---- pressure line and limit zone (zone.cpp) ------------------------------------------------
// MXPFF: the accumulated prestress moments MX and the axial forces FP, FD and FF of prestress and
// dead load of the listed girder IGP at the end of stage ISTAGE, from .GEL.
void MXPFF(const Hirtel& h, int32_t ISTAGE, int32_t IGP, GirderState& g);

// The least axial force N of the end of element k at node n, each load counted once: the
// prestress of the element with the combinations' least axial force at the node, which holds
// the dead load; where the combinations give none (supports, spans without computing sections)
// the prestress with the dead load of the element.
float end_axial_force(const GirderState& g, int32_t k, int32_t n);

// The limit lines of one element end carrying the axial force N, on a section of inertia GIU and
// area A whose top face lies YCI above the centroid and whose bottom face YB below it: U1, L1
// keep both fibres free of tension under EMAX and EMIN (the kern points GIU/(A YB) above and
// GIU/(A YCI) below the centroid, moved by the moments over N); U2, L2 let the opposite fibre
// reach SIGT. The upper limits are the bottom fibre's condition under EMAX (the line must lie
// below them), the lower limits the top fibre's under EMIN (the line must lie above them).
// Lines beyond a face are left there (held_to_section decides which the face bounds).
struct Limits {
    float U1 = 0, L1 = 0, U2 = 0, L2 = 0;
};
Limits limit_lines(float YCI, float YB, float GIU, float A, float EMAX, float EMIN, float N, float SIGT);

// Where the stress condition puts a limit line against the faces of the section (top face at
// depth 0, bottom face at depth `bottom`).
enum class Face : int32_t {
    Inside = 0,  // between the faces, where the stresses put it
    // Beyond a face, on the side where the condition holds: it holds for every line inside the
    // section, so it does not govern, and the face bounds the zone (the limit is moved onto it).
    HeldAtTop = 1,
    HeldAtBottom = 2,
    // Beyond a face, on the side where the condition fails: no line inside the section meets it,
    // so it governs, and the limit stands where the stresses put it.
    AboveTop = 3,
    BelowBottom = 4,
};
struct ZoneFaces {
    Face U2 = Face::Inside, U1 = Face::Inside, L1 = Face::Inside, L2 = Face::Inside;
};
// The limit zone of an element end under the axial force N held to the section: a limit beyond
// a face is held there when its condition holds for every line inside the section, and left
// where it is when its condition governs. Under compression the bottom fibre's condition holds
// below an upper limit and the top fibre's above a lower one (under tension the other way):
// over a pier the hogging lifts the upper limits above the top, where the bottom fibre is pressed
// whatever the line inside the section, while a lower limit above the top asks the line to lie
// above the top for the top fibre to stay within its condition.
ZoneFaces held_to_section(Limits& z, float bottom, float N);

// The least fibre stresses (kN/m2, compression positive) of an element end whose pressure line
// lies at the depth PL under the axial force N: the top fibre under EMIN, the bottom fibre under
// EMAX, on the section of limit_lines.
struct FibreStresses {
    float top = 0, bottom = 0;
};
FibreStresses fibre_stresses(float YCI, float YB, float GIU, float A, float EMAX, float EMIN, float N, float PL);

// ZTZB: the geometry of the girder and its limit lines; CLINE: its pressure line.
void ZTZB(const Hirtel& h, int32_t ISTAGE, int32_t IGP, GirderState& g);
void CLINE(const Hirtel& h, int32_t ISTAGE, int32_t IGP, GirderState& g);

// ---- results (results.cpp) -----------------------------------------------------------------
void write_principles();
void write_tendon_header(const Hirtel& h);
void write_axial_forces(const Hirtel& h, int32_t ISTAGE, int32_t IGP, const GirderState& g);
// The drawing of one processed stage: its head on opening, one band per girder.
void open_drawing(const Hirtel& h, int32_t ISTAGE, const std::string& name);
// ZTZBCL: the zone table of .HIR and the girder's band in the drawing.
void ZTZBCL(const Hirtel& h, int32_t ISTAGE, int32_t IGP, const GirderState& g);
// The words at the end of a row of the zone table for an element end with the printed (held)
// limits z, the faces f, the pressure line PL and its fibre stresses s (kN/m2) under the
// allowable tension SIGT: which limit a face holds and why, which condition governs beyond a
// face, and what the fibres carry where the line leaves the zone or a fibre is in tension.
std::string zone_note(const Limits& z, const ZoneFaces& f, float PL, const FibreStresses& s, float SIGT);

}  // namespace hirtel
