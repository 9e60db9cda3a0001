// lurko2: the engine at the head of both pressure-line chains. It learns the project and its
// general and structure data (.0AA, .0A4), examines the prestress input (.0P1, .0P2, .0P5 with
// the tendon ordinate file .YYY, the coordinate table .SUO and the arc file .ATL) and works out
// the pier and bearing restraints that the stage analysis needs.
//
// The run's common data is one struct, Common; its arrays carry the bounds of the data and
// every access is checked. Limits that the data can exceed are checked where the value is read:
// the log says which and the engine ends without the stop line.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

#include "engines/prestress/prestress.h"
#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "runtime/fortran/array.h"

namespace lurko2 {

using Ints = ftn::Array<int32_t, 1>;
using Vec = ftn::Array<float, 1>;

// Units of the run.
inline constexpr int kLog = engine::kLogUnit;  // LUR2.DAT
inline constexpr int k0AA = 5, k0A4 = 29, k0P1 = 11, k0P2 = 12, k0P5 = 15, kYYY = 16, kSUO = 17, kATL = 18;
inline constexpr int kSUD = 19, kPMG = 8, kPM3 = 21, kPDA = 22, kSE1 = 23, kSCR = 24;
inline constexpr int k002 = 25, kATR = 26, kFIG = 27, kCAB = 28, k111 = 30;

// Limits of the shared arrays.
using prestress::kMaxBody;
using prestress::kMaxColumns;
using prestress::kMaxControl;
using prestress::kMaxDays;
using prestress::kMaxElements;  // M; nodes 1..M+1
using prestress::kMaxGirders;   // NG (grid girder lines), NG_TRUE
using prestress::kMaxPierSupports;
using prestress::kMaxSuoPoints;
inline constexpr int kMaxSupports = 26;      // NS, NS_2
inline constexpr int kMaxTypes = 100;        // section types
inline constexpr int kMaxTable = 26 * 96;    // supports of all pier blocks
inline constexpr int kMaxBeamSupports = 24;  // supports between girder lines on one cross beam
inline constexpr int kMaxNodes = (kMaxElements + 1) * (kMaxGirders + kMaxBeamSupports);
inline constexpr int kMaxStages = 80;        // construction stages the stage analysis holds
inline constexpr int kMaxStagePiers = 26;    // piers standing in one stage

// The shared data of the three passes; the prestress data of .0P1, .0P2 and .0P5 are the
// blocks the prestress readers fill.
struct Common : engine::GeneralData, prestress::DesignData, prestress::TendonData, prestress::StageData {
    engine::Project project;

    // Structure data of .0AA and .0A4.
    std::string kind;  // "BOX", "TTT", "PLA", "HOL", "QAR"
    int32_t nhol = 0, NG_TRUE = 0;
    Ints G_NUMBER{"G_NUMBER", kMaxGirders};
    Ints ISUP{"isup", kMaxSupports}, ISUP_2{"isup_2", kMaxSupports}, ISUP_1{"isup_1", kMaxSupports};
    Ints KTS{"KTS", kMaxElements + 1};
    Vec RR0{"RR0", kMaxElements + 1}, LL{"LL", kMaxElements};
    Vec XSEC{"XSEC", kMaxElements + 1};  // section abscissae along the design centre line
    float E = 0, G = 0;                  // elastic and shear modulus of the pier concrete, kN/m2 (.001)
    Vec XCC{"XCC", kMaxTypes};           // centroid of each section type across the section (.SE1)

    // Support table: every support row of the pier blocks of .PM3, block after block.
    int32_t MNS = 0;
    std::vector<engine::ReadPlace> SUP_at;  // the record of .PM3 of support k, at k - 1
    Ints SUPSEC{"SUPSEC", kMaxTable}, SUPGL{"SUPGL", kMaxTable}, SUPGR{"SUPGR", kMaxTable}, SNODE{"SNODE", kMaxTable};
    Vec SUPECC{"SUPECC", kMaxTable}, SUPDST{"SUPDST", kMaxTable};

    // Grillage: nodes per cross beam, node of girder line j on cross beam i, node coordinates,
    // radius and offset from the design centre line; the design centre line and its direction.
    int32_t NNODE = 0;
    Ints NTN{"NTN", kMaxElements + 1};
    ftn::Array<int32_t, 2> NL{"NL", kMaxElements + 1, kMaxGirders};
    Vec X{"X", kMaxNodes}, Y{"Y", kMaxNodes}, R{"R", kMaxNodes}, XSS{"XSS", kMaxNodes};
    Vec X0{"X0", kMaxElements + 1}, Y0{"Y0", kMaxElements + 1}, A0{"A", kMaxElements + 1};
};

using prestress::IDD;
using prestress::IST;
using prestress::read_stage_pier;
using prestress::StagePier;
using prestress::StageTendons;
using prestress::TendonStore;
using prestress::Z_Y2_HH;
using prestress::check_limit;
using prestress::Arc;

// The frame: project, log, general and structure data.
void start(Common& c);
// The general values of .0AA (echoed to the log), the section kind and girder list of .0A4 and
// the structure lists of .0AA.
void read_project_data(Common& c);
// A file of the prestress input that the prestress input has not written ends the run before
// anything is written: " 文件 <name> 尚未生成！" and the menu item that writes it, in the log.
void require_prestress_files(const Common& c, std::initializer_list<const char*> extensions);

// The prestress readers on lurko2's units and data (the anchorage set held in m).
void READ1(Common& c);
void M1M2READ2(Common& c, int32_t& KCMODE, int32_t& MAXNT, int32_t& M1M2, int32_t& MAXDD);
void READ2(Common& c, int32_t JG, TendonStore& t);
void READ3(Common& c, int32_t ISTG, int32_t& NSTAGE, StageTendons& s);
// Section abscissae XSEC(1..M+1) from the element lengths.
void section_abscissae(Common& c);

// Tendon coordinate readers on lurko2's open units .YYY and .ATL, and on the .SUO unit given.
inline void YY_READ(int32_t K, int32_t JP, const prestress::Table& TABLE, Vec& Y) {
    prestress::YY_READ(kYYY, K, JP, TABLE, Y);
}
inline void ART_READ(int32_t K, int32_t JP, int32_t I, Arc& arc, const prestress::Table& IATL) {
    prestress::ART_READ(kATL, K, JP, I, arc, IATL);
}
inline void Z2_Y2_HH(const Common& c, int IUNIT, int32_t JP, int32_t K, int32_t& N, Vec& Z, Vec& Y2, Vec& HH) {
    prestress::Z2_Y2_HH(IUNIT, c.G_NUMBER, JP, K, N, Z, Y2, HH);
}

// The plane grillage pass: .PM3, .PMG and the drawing PMGG.SCR.
void PLANEGRID(Common& c);
// The girder lines each support of the table stands on or between (SUPGL, SUPGR, SUPDST).
void FORPPSUP(Common& c);
// The node numbers of the grid: NTN, NL and the node of every support SNODE.
void number_nodes(Common& c);
void XYXYXY(Common& c);
void XYXY(Common& c);
using prestress::X0Y0;
using prestress::XJYJ;

// The restraint pass: the support restraint matrices of every stage into .SUD.
void RESTRICT(Common& c);
// The grillage node of a support of the pier at (I0P, E0P), from the pier blocks of .PM3, and
// the support's rigid arm from it (m; 0 for a support on a node of its own).
struct SupportNode {
    int32_t node = 0;
    float arm = 0;
};
// A support without a node ends the run, naming `place`, the record of .0P5 it was read from.
SupportNode NODE(const Common& c, const engine::ReadPlace& place, int32_t I0P, float E0P, int32_t section, float EY);

// Pier and bearing stiffness.
using Matrix = ftn::Array<double, 2>;

// The body elements of a pier, top element first.
struct PierBody {
    int32_t MDT = 0;
    Vec H{"H", kMaxBody}, A{"A", kMaxBody}, IL{"IL", kMaxBody}, IT{"IT", kMaxBody}, J{"J", kMaxBody};
};

// The support points of one group (a pier, or one column of it): the first m - removed are the
// actual ones. Springs along the longitudinal, transverse and vertical axes, then about them.
struct SupportGroup {
    int32_t m = 0, KTYPE = 0, removed = 0;
    Ints section{"ISEC", kMaxPierSupports}, node{"NODE", kMaxPierSupports};
    Vec EY{"EY", kMaxPierSupports}, arm{"ARM", kMaxPierSupports};
    ftn::Array<float, 2> spring{"SPRING", kMaxPierSupports, 6};
    engine::ReadPlace at;  // the record of .0P5 with the pier's support count and type
};
// The number of restraint matrices of the group's first n supports. A pier fixed to the girder
// (type 3) with more than one support point is refused: a log line, then the record of the
// support type (no stop line).
int32_t matrix_count(const SupportGroup& group, int32_t n, int32_t I0P);

double CCC(const ftn::Array<double, 1>& K, int32_t N, float KS);
void FORMKC(float E, float G, double H, float A, float J, float IL, float IT, Matrix& KE);
void GS_JD(Matrix& M, int32_t N1, int32_t N2, int32_t I1, int32_t I2);
// Appends the restraint matrices of the group to .SUD (unit kSUD, at its current record).
void PILEBERING(const Common& c, const PierBody& body, int32_t I0P, const SupportGroup& group, int32_t NDIM,
                Matrix& KP);

// ---- Drawing-script records, each on the unit of an open script.
void SEGLINE(int unit, float X1, float Y1, float X2, float Y2);
void POLYLINE(int unit, const float* X, const float* Y, int32_t N);
// A text of the first n bytes (1 to 30) of `text`; a negative angle (degrees) is written plus 360.
void TEXTLINE(int unit, float X, float Y, float H, const std::string& text, float angle, int32_t n);
void SETLAYER(int unit, int32_t L, int32_t C);
// A support triangle hanging from its apex (X, Y), S deep, turned clockwise by angle (radians).
void TRIAN(int unit, float X, float Y, float angle, float S);
// A shaft from (X1, Y1) to (X2, Y2) with a closed head of length S and half-width 0.15 S at its tip.
void ARROWH(int unit, float X1, float Y1, float X2, float Y2, float S);
// A number in stroke glyphs along the angle (degrees); decimals below zero draw the whole number,
// 0 or more a point and three decimals. Negative values draw as their magnitude with a minus.
void NNUMBER(int unit, float X, float Y, float H, float value, float angle, int32_t decimals);

// ---- The tendon examination: the removal table and the ordinate checks in the log, the arc
// file .ATL, and the stage drawing and the tendon detail drawing of every girder with tendon data.

// What the examination gathers for the drawings, sized after the tendon counts of .0P2.
struct TendonExamination {
    ftn::Array<float, 2> HHG;  // full height of girder g at section n, HHG(n, g)
    float HMAX = 0;            // the largest of them
    TendonStore store;         // the tendons of the girder being drawn
    StageTendons stage;        // tendons tensioned and removed in the stage last read
    ftn::Array<int32_t, 2> deCABLE;  // stage in which tendon I of girder J is removed; NSTAGE + 1: never
    ftn::Array<int32_t, 2> KORDER;   // per girder its tendons in the order the stages tension them
    ftn::Array<int32_t, 2> IATL;     // .ATL records before the first turning point of tendon k, girder position p
    Ints LANE;                       // lane of each tendon in the detail drawing
    // Per computing section's node the depth (m) of each girder 1..NG in the section the
    // strength engines design with (.111 of the service-load chain); empty without that file.
    std::map<int32_t, std::vector<float>> modelled_depth;
    explicit TendonExamination(const Common& c);
};
void CABLEDATA(Common& c);
// The drawings of girder g at position p of the girder list, on the open units of the two scripts.
void CABLEPLOT(Common& c, TendonExamination& t, int stage_unit, const std::string& stage_name, int detail_unit,
               const std::string& detail_name, int32_t p, int32_t g);
// The lanes of the detail drawing: first fit in tendon order, no two tendons sharing a section in
// one lane. Returns the number of lanes (1 for a girder without tendons).
int32_t pack_lanes(const ftn::Array<int32_t, 2>& TABLE, int32_t NTEN, Ints& LANE);
// The four-character drawing stems of girder position p: "Fig1" ... "Fi10" ... "FI17" ..., "CAB1" ... "CA10" ...
std::string FIGSTEM(int32_t p);
std::string CABSTEM(int32_t p);

// The engine run.
void run();

}  // namespace lurko2
