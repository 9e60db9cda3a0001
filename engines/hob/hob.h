// hob: the section properties engine, first step of the service-load chain.
//
// The main program (HOB) reads the general data of the project and calls SECT0, which
// computes the properties of every section type (outline, thin-walled model, closed-cell
// torsion, shear centre, warping, temperature strain and curvature), reports them in .111 and
// writes the section-type blocks of .SE1; then the per-girder stage (girder_stage.cpp) and the
// diaphragms (diaphragms.cpp).
//
// The run's common data is one struct, Common; its arrays carry the bounds of the data and
// every access is checked. Coordinates of a section: x to the right, y downward (m).
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "runtime/fortran/array.h"
#include "runtime/fortran/items.h"

namespace hob {

using Ints = ftn::Array<int32_t, 1>;
using Vec = ftn::Array<float, 1>;
using Mat = ftn::Array<float, 2>;
using DMat = ftn::Array<double, 2>;

// The items a(i, lo..hi) of a write or read: a row of an array whose first index is fixed.
template <class T>
ftn::ItemList row(ftn::Array<T, 2>& a, int i, int lo, int hi) {
    ftn::ItemList items;
    for (int j = lo; j <= hi; ++j) items.add(a(i, j));
    return items;
}

// Units of the run.
inline constexpr int kLog = engine::kLogUnit;  // HOB.DAT
inline constexpr int k0AA = 5, k002 = 2, k0A3 = 3, k0A4 = 29, kSE6 = 29;
inline constexpr int kSE1 = 8, kSE3 = 14, kPDA = 15, kSE4 = 18, kReport = 20, kSE5 = 28;
inline constexpr int kGRD = 41, kBM4 = 44;

using engine::kSectionReach;
// The values a read has just taken, NAME(1), NAME(2), ...: each from lo (0 for a width or a
// thickness, -kSectionReach for a position) to kSectionReach, or the run is refused naming it.
void check_reach(const engine::ReadPlace& at, const std::string& name, std::span<const float> values, float lo);
// Whether v lies from lo to kSectionReach, as check_reach takes it.
inline bool within_reach(float v, float lo) { return v >= lo && v <= kSectionReach; }

// The vertical temperature curve of the project (.0AA); the second index is the mode:
// 1 the positive, 2 the negative vertical temperature difference.
struct TemperatureCurve {
    int32_t KTMOD = 0;
    Ints NUP{"NUP", 2};
    Mat DUP{"DUP", 13, 2};
    Mat TUP{"TUP", 14, 2};
    Ints NLO{"NLO", 2};
    Mat DLO{"DLO", 5, 2};
    Mat TLO{"TLO", 6, 2};
};

// The two vertical temperature profiles of one section type (NTTYYT): depth, temperature and
// section width of each point, from the top down.
struct TemperatureProfile {
    Ints NTPT{"NTPT", 2};
    Mat YTPT{"YTPT", 40, 2};
    Mat TTPT{"TTPT", 40, 2};
    Mat BTPT{"BTPT", 40, 2};
};

// What a section-type block of .002 gives the per-girder stage: the web centre lines XL1, YL1,
// XL2, YL2 (NG values each) and, for a T section, whether its girders are precast (OPT4 = 0)
// or cast in place.
struct TypeBlock {
    std::string kind;
    int32_t OPT4 = 1;
    std::vector<float> XL1, YL1, XL2, YL2;
};

struct Common : engine::GeneralData {
    engine::Project project;
    std::string SE6_name;  // built by the main program, opened by the per-girder stage

    // General data (.0AA; the counts and general values in the base)
    std::string TITLE1, TITLE2;  // 16 characters each
    int32_t NN = 0;  // nodes of the thin-walled model, 2*NG+4

    Ints ISUP{"ISUP", 26}, ISUP_2{"ISUP_2", 26}, ISUP_1{"ISUP_1", 26};
    Ints KTS{"KTS", 251};
    ftn::Array<double, 1> RR0{"RR0", 251};
    Vec LL{"LL", 250}, SPAN{"SPAN", 25}, SPAN_2{"SPAN_2", 25};
    float EE = 0, GG = 0, DL = 0, DR = 0, PDL = 0, PDR = 0, PGL = 0, PGR = 0, P5 = 0, P6 = 0, DP = 0, DG = 0;
    Vec HL{"HL", 251}, H0{"H0", 251}, HR{"HR", 251}, XP5{"XP5", 251}, XP6{"XP6", 251};
    Ints NODELIST{"NODELIST", 249};
    int32_t NI = 0;

    // Per section type (first index the type), sized by NTS and NG.
    Vec IILS{"IILS", 0}, IIRS{"IIRS", 0}, XBBL{"XBBL", 0}, BL{"BL", 0}, BR{"BR", 0};
    Vec IAA{"IAA", 0}, IUU{"IUU", 0}, IVV{"IVV", 0}, IDD{"IDD", 0}, IWW{"IWW", 0};
    Vec XCC{"XCC", 0}, YCC{"YCC", 0}, THETA{"THETA", 0};
    Vec XSC{"XSC", 0}, YSC{"YSC", 0}, USC{"USC", 0}, VSC{"VSC", 0};
    Vec BO{"BO", 0}, BMAX{"BMAX", 0}, HMAX{"HMAX", 0};
    Ints NW{"NW", 0};  // number of width levels of each type
    Mat EPS0{"EPS0", 0, 2}, RU{"RU", 0, 2}, YWL{"YWL", 0, 8}, BWL{"BWL", 0, 8};
    Mat S1{"S1", 0, 0}, T1{"T1", 0, 0}, SIR{"SIR", 0, 0}, SIRC{"SIRC", 0, 0}, SARY{"SARY", 0, 0};
    Mat KCLOSE{"KCLOSE", 0, 0}, TZSH{"TZSH", 0, 0};
    Mat HSW{"HSW", 0, 0}, BSW{"BSW", 0, 0}, SW{"SW", 0, 0}, TW{"TW", 0, 0}, TWH{"TWH", 0, 0}, HH{"HH", 0, 0};
    Mat S2{"S2", 0, 0}, T2{"T2", 0, 0};
    Mat SC0{"SC0", 0, 0};
    Mat TSTRESS{"TSTRESS", 40, 0};

    // Deck line loads of every node and their transverse positions (m from the road centre).
    Mat PAV{"PAV", 251, 10}, XPAV{"XPAV", 251, 10};
    float CUT0 = 0;

    TemperatureCurve curve;
    TemperatureProfile profile;

    // Thin-walled model of the current section type (WALL_XYT) and the closed-cell work matrix.
    Vec X{"X", 100}, Y{"Y", 100}, T{"T", 148};
    DMat A{"A", 0, 0};

    // The section-type blocks of .002 the per-girder stage has read, by type number: each is
    // read once, however many nodes have its type.
    std::map<int, TypeBlock> type_blocks;
    // The block of .002 last read by the per-girder stage, the file being left open on k002 so
    // that a later type is read on from there (0: before the first block, -1: the file is
    // closed), and the kind in its first record.
    int type_file_block = -1;
    std::string type_file_kind;

    // Sizes the per-section-type arrays: those of NTS alone, then those that depend on NG.
    void allocate_types();
    void allocate_girders();
};

// ---- reading: a record passed over, a list of n values read and not used
using engine::pass_over;
using engine::skip;

// ---- main program and section-type stage
void HOB();                // the program: start-up, general data, SECT0, end of the run
void build_nodelist(Common& c);  // the nodes that are not supports of the analysis
void SECT0(Common& c);     // every section type, the deck loads, the .SE1 blocks, the per-girder stage
// The outline of a section type in .002 (unit 2, after the type's separator record): the outer
// points, and for the kinds with cells or holes each inner contour, of which the first
// `cell_points` values of each list are read.
struct TypeOutline {
    int32_t NPO = 0, NH = 0;
    Vec XO{"XO", 292}, YO{"YO", 292};
    Mat XH{"XH", 48, 11}, YH{"YH", 48, 11};
};
void read_type_outline(const std::string& kind, int cell_points, TypeOutline& o);
void section_type_dimensions(Common& c, int I, const std::string& kind);  // reads and reports one type
void slab_properties(Common& c, int I);        // the solid-slab kind "PLA"
void thin_walled_properties(Common& c, int I); // every other kind
// Warping constant of section type I about the pole (USC, VSC), the node coordinates UN, VN
// being those of the model in its principal axes: the sectorial coordinate of every node,
// walked from where the top line crosses the vertical through the pole, squared and
// integrated over every plate. Leaves the model coordinates X, Y measured from the pole.
float warping_constant(Common& c, int I, const Vec& UN, const Vec& VN, float USC, float VSC);
void write_se1_blocks(Common& c);
void write_closing_groups(Common& c, int I);   // centroid, area, inertia, torsion, warping in .111
void write_shear_centre_groups(Common& c, int I);

// ---- per-girder stage (split figure, every node, diaphragms)

// The girders of one node: the cross-section split into one I-section per web. Outlines are
// stored open (at most 19 points); the routines close them back to point 1.
struct GirderSplit {
    Ints NXY{"NXY", 48};
    Mat XG{"XG", 48, 19}, YG{"YG", 48, 19};
    Vec XL1{"XL1", 48}, YL1{"YL1", 48}, XL2{"XL2", 48}, YL2{"YL2", 48};  // web centre lines
    Mat UUG{"UUG", 48, 7}, VVG{"VVG", 48, 7};  // the seven I-section nodes
    Mat BNET{"BNET", 48, 4}, BMNET{"BMNET", 48, 4};
    Mat BBG{"BBG", 48, 5}, BMG{"BMG", 48, 5}, TTG{"TTG", 48, 5};  // the five plates
    Vec GAA{"GAA", 48};
    float UC = 0, VC = 0, THETA = 0, SIUU = 0;
    Vec GIU{"GIU", 48}, GIV{"GIV", 48}, YCI{"YCI", 48}, VCI{"VCI", 48}, KT{"KT", 48}, KB{"KB", 48};
    Vec UUG7{"UUG7", 48}, AG{"AG", 48};
    Vec GID{"GID", 48}, RMX{"RMX", 48}, RQY{"RQY", 48}, RBI{"RBI", 48}, RTZ{"RTZ", 49};
};

void SPLIT_PIC();
void EACH(Common& c, int I, GirderSplit& g);
// Closes .002 where the per-girder stage left it open.
void close_type_file(Common& c);
void HENG_GE(Common& c);

// Girder I-section areas and properties of the split section.
void III_GAA(int NG, GirderSplit& g);
void III_GIU(int NG, GirderSplit& g);

// Torsion constant of one girder by the section kind; KL and KR are the cell flags of the bays
// left and right of its web, B and t the widths and thicknesses of its five plates, h the web
// height and TW the web thickness.
float girder_torsion(const std::string& kind, float KL, float KR, const float B[5], const float t[5], float h,
                     float TW);

// Dead load of the section at node I per metre of the shear-centre line, with its
// eccentricity from the shear centre; the thin-walled model of the node's type must be built.
struct DeadLoad {
    float PH, EPH;
};
DeadLoad dead_load(const Common& c, int I);

// Second dead load of each girder from the ten deck loads of node I: PV(J) and its torque PVT(J).
void second_dead_load(const Common& c, int I, const Vec& UUG7, Vec& PV, Vec& PVT);

// Panel height of a diaphragm bay j at a node of section type KT, DIST below the panel.
float panel_height(const Common& c, int KT, int j, float DIST);
// Clear width of bay j of section type KT.
float bay_width(const Common& c, int KT, int j);

// ---- thin-walled node model and closed-cell routines
void WALL_XYT(Common& c, int I);
float WW(float A, float B, float L);
float SS(float S0, float T, float L, float Y1, float Y2);
float Q0STIJ(float Q0, float T, float L, float Y1, float Y2);
int I123(int N);
void IABC(int M, int K, int& N1, int& N2, int& NP);
void SR(float X1, float X2, float Y1, float Y2, float& L, float& H);
void ST(int M, int K, const Vec& X, const Vec& Y, const Vec& T, int& N1, int& N2, int& NP, float& L, float& H,
        float& AW);
// Cell matrix of section type I (A has NG rows and NG+1 columns) and the doubled cell areas.
void Q0KK(DMat& A, Vec& OM, const Mat& KCLOSE, int I, const Vec& T, const Vec& X, const Vec& Y, int NC);
// Gauss elimination with row pivoting; the solution ends in column M. A pivot below EPS writes
// the pivot line and the matrix to the log and ends the run with status 4444.
void GS(DMat& A, int N, int M, float EPS);

// ---- geometry primitives and outline properties
double ICXY(float X1, float X2, float Y1, float Y2);
void CROSSP(float X0, float Y0, float SK, float X1, float Y1, float X2, float Y2, float& XC, float& YC);
void YCROSS(float X, float X1, float Y1, float X2, float Y2, float& Y);
void BOX_YAI(int NPO, const Vec& XO, const Vec& YO, int NH, const Mat& XH, const Mat& YH, float& IAA, float& XCC,
             float& YCC, float& IUU, float& IVV, float& THETA);

// ---- vertical temperature
// Reads the curve block of .0AA (unit 5) after its key; refuses a curve model outside 0..3.
void read_temperature_curve(TemperatureCurve& curve);
void NTTYYT(const TemperatureCurve& curve, int IS, int NW, const Mat& YWL, const Mat& BWL, TemperatureProfile& p);
void VERTICAL(const TemperatureProfile& p, float ALPHAT, int K, float YC, float A, float AI, Mat& RU, Mat& EPS0);
// Self-stress of mode m at the five depths of a girder whose centroid lies YCI below the top:
// top, 0.5 m below it, the centroid, 0.45 m above the bottom, the bottom. TSTRESS(k, J) is
// filled from the profile for girder J.
struct FiveDepths {
    float value[5];
};
FiveDepths self_stress(const Common& c, Mat& TSTRESS, int K, int m, int J, float YCI);
// The .SE4 groups of node I: both modes, every girder (YCI(J) the centroid depth of girder J).
void write_self_stress(Common& c, int I, const Vec& YCI);

}  // namespace hob
