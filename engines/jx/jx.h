// jx: the construction-stage analysis engine. It analyses the girder grid of lurko2 (.PMG)
// stage by stage under dead load and prestress: each stage assembles the total stiffness of
// the elements installed so far with the restraints valid in it (.SUD), loads it with the
// stage's dead load, concentrated loads and the tendon actions of nagi (.NAG), and solves it.
//
// The run's common data is one struct, Common; its tables carry the bounds of the data and
// every access is checked. Limits the data can exceed are checked where the value is read: the
// log names the count and the limit and the engine ends without the stop line.
//
// A grid node n owns the equations 6n-5 .. 6n: vertical displacement, rotation about the
// longitudinal axis, rotation about the transverse axis, rotation about the vertical axis,
// longitudinal displacement, transverse displacement. The total stiffness KK is symmetric and
// kept by columns in profile form, IAD(j) the place of the diagonal term of column j.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engines/shared/frame.h"
#include "engines/prestress/prestress.h"
#include "engines/shared/general_data.h"
#include "runtime/fortran/array.h"

namespace jx {

using Ints = ftn::Array<int32_t, 1>;
using Vec = ftn::Array<float, 1>;
using Mat = ftn::Array<float, 2>;

// Units of the run.
inline constexpr int kLog = engine::kLogUnit;  // JXJX.DAT
inline constexpr int k0AA = 5, k0A4 = 29, k0A7 = 7, kSE1 = 23, kIN1 = 9, k002 = 10, k0P5 = 15, kPMG = 8;
inline constexpr int k0P1 = 11, kPM3 = 21, kSE3 = 24, kSE6 = 25, kPDA = 22, k0A3 = 26, kNAG = 27;
inline constexpr int kCRP = 30, kJX6 = 31, kSUN = 32, k555 = 33, kJX2 = 34, kJX3 = 35, kJX0 = 36, kTR2 = 37;
inline constexpr int kJX4 = 38, kJX5 = 39, kFR5 = 41, kJX1 = 42, kJX7 = 43, kSUD = 19;

// Limits of the shared tables.
inline constexpr int kMaxElements = 250;      // M; sections 1..M+1
inline constexpr int kMaxPiers = 26;          // NS, NS_2
inline constexpr int kMaxSpans = 25;          // NSPAN_2
inline constexpr int kMaxStations = 51;       // influence-line stations 2 NS_2 - 1
inline constexpr int kMaxGirders = 48;        // NG (grid girder lines)
inline constexpr int kMaxStages = 80;         // NSTAGE
inline constexpr int kMaxHoles = 15;          // holes of a hollow slab
inline constexpr int kMaxNewSupports = 396;   // supports kept at the piers changed in one stage
inline constexpr int kMaxRemoved = 196;       // supports removed in one stage
inline constexpr int kMaxSupportNodes = 592;  // supports of the grid (the stage's support list)
inline constexpr int kMaxSectionSupports = 48;
inline constexpr int kMaxCrossBeams = 72;     // cross-beam elements of one section
inline constexpr int kMaxDiaphragms = 51;
inline constexpr int kMaxDeckForces = 200;
inline constexpr int kMaxDirectory = 26;      // piers of the support directory of a stage
inline constexpr int kMaxPrecastGirders = 15;  // girders of the precast T areas of .SE6
inline constexpr int kMaxTypes = 100;          // section types
inline constexpr int kMaxNodes = (kMaxElements + 1) * (kMaxCrossBeams + 1);

// The diaphragms of .PDA: their sections and, per diaphragm and girder gap, the weight of the
// piece (kN), its moment of inertia, torsion constant and area.
struct Diaphragms {
    int32_t ND = 0;
    Ints section{"IDIA", kMaxDiaphragms};
    ftn::Array<float, 3> piece{"DIA", kMaxDiaphragms, kMaxGirders, 4};
};

// The per-section values of .SE3: GIU, GID, GAA, GIV of every girder (girder g's at 4(g-1)+1..
// 4g); and the two plate thicknesses T1, T2 of every gap between girders.
struct GirderTable {
    ftn::Array<float, 2> values{"GIU", 4 * kMaxGirders, kMaxElements + 1};
};
struct PlateTable {
    ftn::Array<float, 2> T1{"T1", kMaxGirders - 1, kMaxElements + 1}, T2{"T2", kMaxGirders - 1, kMaxElements + 1};
};

// The deck values of .SE1 per section type: SIR, SIRC, SARY of the left cantilever, of every
// gap between girders and of the right cantilever, three values each, in that order.
struct DeckTable {
    ftn::Array<float, 2> values{"SIR", 3 * (kMaxGirders + 1), kMaxTypes};
};

// A 6 x 6 block of a node's six unknowns, in double precision.
using Block6 = std::array<std::array<double, 6>, 6>;

// A support node solved relative to its neighbour across a short cross-beam piece (carried.cpp):
// its displacements are A u_master + δ, δ its own unknowns (none when `rigid`).
struct CarriedNode {
    int32_t node = 0, master = 0;
    bool rigid = false;
    Block6 A{};
};

// The shared data of the engine.
struct Common : engine::GeneralData, prestress::DesignData {
    engine::Project project;

    // Structure data (.0AA, .0A4, .002, .SE1, .IN1).
    std::string kind;  // "BOX", "TTT", "PLA", "HOL", "QAR"
    int32_t nhol = 0, OPT4 = 0;
    float E = 0, G = 0, DG = 0;
    Ints ISUP_2{"isup_2", kMaxPiers}, ISUP_1{"isup_1", kMaxPiers};
    Ints KTS{"KTS", kMaxElements + 1};
    Vec RR0{"RR0", kMaxElements + 1}, LL{"LL", kMaxElements}, SX{"SX", kMaxElements + 1};
    Vec XSC{"XSC", kMaxTypes}, YCC{"YCC", kMaxTypes}, YSC{"YSC", kMaxTypes}, HHS{"HHS", kMaxTypes};
    Mat RU{"RU", kMaxTypes, 2};
    Mat SC0{"SC0", kMaxTypes, kMaxGirders + 2};
    Ints MID{"MID", kMaxSpans}, ISTAN{"ISTAN", kMaxStations};

    // Supports of the grid (.PMG): section, offset from the centre line, node, pier; arms.
    int32_t MNS = 0;
    Ints SUPSEC{"SUPSEC", kMaxSupportNodes}, SNODE{"SNODE", kMaxSupportNodes}, SUPPIER{"SUPPIER", kMaxSupportNodes};
    Vec SUPECC{"SUPECC", kMaxSupportNodes}, ARMC{"ARMC", kMaxSupportNodes}, ARMS{"ARMS", kMaxSupportNodes};

    // The grid (.PMG): nodes per section, node of girder g at section i, node coordinates,
    // radius and offset from the design centre line.
    int32_t NNODE = 0, NEQ = 0, NTOT = 0;
    Ints NTN{"NTN", kMaxElements + 1};
    ftn::Array<int32_t, 2> NL{"NL", kMaxElements + 1, kMaxGirders};
    Vec X{"X", kMaxNodes}, Y{"Y", kMaxNodes}, R{"R", kMaxNodes}, XSS{"XSS", kMaxNodes};
    std::vector<engine::ReadPlace> nodes_at;  // the records of .PMG of section i's X, Y, R, XSS, at i - 1

    // The total stiffness in profile form and the two load columns (dead load, prestress).
    Ints IAD{"IAD", 1};
    ftn::Array<double, 1> KK{"KK", 1};
    Mat pp{"pp", 1, 2}, PSUN{"PSUN", 1, 2};
    float TOTAL = 0;  // dead load of the stage, kN

    // Prestress design data (.0P1) besides the shared block: the creep flag, the form travellers.
    std::string CREEPYN = "Y";
    float GL_P1 = 0, GL_P2 = 0, GL_Z1 = 0, GL_Z2 = 0;
    int32_t NLbsk = 0, NRbsk = 0, NTRAV4 = 0;

    // Stage data (.0P5) of the stage last read.
    int32_t NSTAGE = 0, KDECK = 0, NTSEC = 0, NVLOAD = 0, NTLOAD = 0, NHLOAD = 0, NSECREM = 0;
    Ints DAY{"DAY", {0, kMaxStages}};
    Ints NEW{"NEW", {0, kMaxElements}}, AGE0{"AGE0", kMaxElements}, WORK{"WORK", {0, kMaxElements}};
    Ints NEWSUP{"NEWSUP", {0, kMaxNewSupports}}, REMSUP{"REMSUP", {0, kMaxRemoved}};
    Ints TSEC{"TSEC", kMaxPiers};
    Ints REMSEC{"REMSEC", {0, kMaxElements + 1}}, SECREM{"SECREM", kMaxElements + 1};
    std::string STAGEKEY;
    Mat VLOAD{"VLOAD", 1, 3}, TLOAD{"TLOAD", 1, 3}, HLOAD{"HLOAD", 1, 5};
    engine::ReadPlace VLOAD_at, TLOAD_at;  // the records of .0P5 the stage's VLOAD and TLOAD were read from
    // Concrete age of every element at the end of the stage, days.
    Ints AGE{"AGE", kMaxElements};

    // The creep increments of the stage per grid element (g - 1) M + e: curvature under the dead
    // load, curvature under the prestress, axial creep and shrinkage strain (shortening +).
    Vec CRPK1{"CRPK1", kMaxElements * kMaxGirders}, CRPK2{"CRPK2", kMaxElements * kMaxGirders};
    Vec CRPE3{"CRPE3", kMaxElements * kMaxGirders};

    // Per grid node: the lowest node that a restraint block of .SUD couples it with (0: none),
    // or a stiffness at a carried node through the nodes that carry it; the profile of KK
    // reaches down to it.
    Ints COUPLED{"COUPLED", kMaxNodes};
    // The carried support nodes, each after the node that carries it.
    std::vector<CarriedNode> carried;

    // Support directory of the stage (I0E0K0): pier section, eccentricity, appearance, record base.
    int32_t NSUD = 0;
    Ints I0{"I0", kMaxDirectory}, KPILEL{"KPILEL", kMaxDirectory}, KSUD{"KSUD", kMaxDirectory};
    Vec E0{"E0", kMaxDirectory};

    // Section values of the elements of one girder and of the cross beams of one section.
    Vec CIX{"CIX", kMaxElements}, CID{"CID", kMaxElements}, CA{"CA", kMaxElements}, CIY{"CIY", kMaxElements};
    Vec TCA{"TCA", kMaxElements};
    Vec SIX{"SIX", kMaxCrossBeams}, SID{"SID", kMaxCrossBeams}, SAS{"SAS", kMaxCrossBeams};
    Vec SIY{"SIY", kMaxCrossBeams}, SAA{"SAA", kMaxCrossBeams};

    // The section files as far as they have been read: the grid elements of every stage take
    // their values from them again and again, and they do not change during a run.
    std::shared_ptr<const GirderTable> SE3_girders;
    std::shared_ptr<const PlateTable> SE3_plates;
    std::shared_ptr<const DeckTable> SE1;
    std::shared_ptr<const Diaphragms> PDA;

    // The stage loop: the stage in hand, its active sections and the supports present (sorted
    // node numbers), and what accumulates over the stages.
    int32_t ISTG = 0, NSEC = 0, NSUPL = 0;
    float SCAFK = 0;  // spring of the scaffolding, kN/m
    Ints SUPL{"SUPL", kMaxSupportNodes};
    // Per support of the grid: its node, then the six accumulated force (displacement)
    // components under dead load and under prestress.
    Mat SFORCED{"SFORCED", 1, 7}, SFORCEP{"SFORCEP", 1, 7}, SDISPD{"SDISPD", 1, 7}, SDISPP{"SDISPP", 1, 7};
    // Per node: the vertical scaffold reaction under dead load and under prestress, and the
    // longitudinal and transverse ones under prestress (SCAFRH) and under dead load (SCAFRHD).
    Vec SCAFRD{"SCAFRD", 1}, SCAFRP{"SCAFRP", 1};
    Mat SCAFRH{"SCAFRH", 1, 2}, SCAFRHD{"SCAFRHD", 1, 2};
    // Per node: 1 while the girder stands lifted off its scaffolding there (the scaffolding
    // would have had to pull it down), without scaffold springs; TOUCH is the accumulated
    // vertical displacement (dead load and prestress, positive towards the prop) at which it
    // rests on the prop again, the prop's top as the girder left it.
    Ints LIFTED{"LIFTED", kMaxNodes};
    Vec TOUCH{"TOUCH", kMaxNodes};
    // The nodes the girder lifted off its scaffolding and came back down onto in the stage.
    std::vector<int32_t> lifted_off, pressed_back;
    // The accumulated deflection of girder g at section j, (NG+1)(j-1)+g, and twist of section
    // j, (NG+1)j; the accumulated vertical, longitudinal and radial displacements per girder
    // and section under dead load and under prestress.
    Vec DEFCUM{"DEFCUM", 1};
    ftn::Array<float, 3> DSUMD{"DSUMD", 1, 1, 3}, DSUMP{"DSUMP", 1, 1, 3};
    Vec CURV{"CURV", kMaxElements};
    // Per grid element r = (g-1)M + e: the mean bending moment and axial force of the last
    // force recovery; and its end forces under prestress (chord frame, 12 values) added up over
    // the stages, the total prestress forces that the secondary forces are taken from.
    Vec MBAR{"MBAR", 1}, NBAR{"NBAR", 1};
    ftn::Array<double, 2> PTOTAL{"PTOTAL", 1, 12};
};

// The stage key of the deck dead-load stage (16 bytes).
inline constexpr const char* kDeckKey = "本阶段施加二期恒";
bool deck_stage(const Common& c);
// Precast T-girders assembled on site (kind "TTT", OPT4 = 0).
bool precast_tee(const Common& c);
// The straight distance in plan between nodes a and b.
float node_distance(const Common& c, int32_t a, int32_t b);

// ---- Element matrices and profile storage.

// The place of term (I, J) of the symmetric profile matrix.
int32_t IP(int32_t I, int32_t J, const Ints& IAD);
// End nodes of longitudinal element I of girder J and of transverse element J of section I.
void CIIJJ(const Common& c, int32_t& P, int32_t& Q, int32_t I, int32_t J);
void SIIJJ(const Common& c, int32_t& P, int32_t& Q, int32_t I, int32_t J);
// Lengths of the same elements (straight distance of their end nodes).
float CL(const Common& c, int32_t I, int32_t J);
float SL(const Common& c, int32_t I, int32_t J);
// Out-of-plane flexure and torsion (w, θx, θy at each end), with shear deformation when AS ≠ 0.
Mat FORM1KC(const Common& c, float IB, float JT, float L, float AS);
// In-plane bending and axial force (θz, u, v at each end).
Mat FORM2KC(const Common& c, float IZ, float A, float L);
// The end angle of a cross beam (a right angle in single precision, as the grid was built).
inline constexpr float kCrossBeamAngle = 1.5708f;
// Adds the 12 x 12 element matrix KE of the element from node N1 to node N2 into KK.
void INTO12(Common& c, const Mat& KE, int32_t N1, int32_t N2);
// Moves the out-of-plane end forces F(1..12) of an element to load column KC.
void INTO1PP(int32_t N1, int32_t N2, int32_t KC, const Vec& F, Mat& pp);
// Adds an axial force pair F along the element to load column KC.
void INTO2PP(int32_t N1, int32_t N2, int32_t KC, float A1, float A2, float F, Mat& pp);
// C = A B (L x M times M x N) of double-precision matrices.
void DMUL(int32_t L, int32_t M, int32_t N, const ftn::Array<double, 2>& A, const ftn::Array<double, 2>& B,
          ftn::Array<double, 2>& C);
// C = A B of single-precision matrices.
void MUL(int32_t L, int32_t M, int32_t N, const Mat& A, const Mat& B, Mat& C);
// The profile layout of KK: IAD(1..NEQ), NTOT; a column reaches the nodes of COUPLED.
void ADAD(Common& c);

// ---- Assembly and solution.

// The 12 x 12 chord-frame matrix of an element: the out-of-plane block on element dofs 1-3 and
// 7-9, the in-plane block on 4-6 and 10-12, uncoupled.
Mat FORMKC12(const Common& c, float I, float J, float shear, float Iz, float A, float L);
// The turn from the node frames to the chord frame by the end angles A1 and A2 (radians).
Mat LTG(float A1, float A2);
// K := Tᵀ K T with T = LTG(A1, A2).
void ROTATION(float A1, float A2, Mat& K);
// A := Aᵀ for a 12 x 12 matrix.
void REVERSE(Mat& A);
// The total stiffness of stage ISTG from zero, and its loads added to pp (and the dead load).
void FORMKK(Common& c, int32_t ISTG);
// The load P at abscissa x on girder g shared between the end nodes of its element (pp column 1).
// A load off the girder is refused as load i (`what`) of the stage read at `at`.
void distribute_load(Common& c, const engine::ReadPlace& at, const char* what, int32_t i, float x, int32_t g, float P);
// Refuses load i (`what`) of stage k, read at `at`, whose abscissa x lies off the girder.
[[noreturn]] void refuse_abscissa(const Common& c, const engine::ReadPlace& at, int32_t k, const char* what, int32_t i,
                                  float x);
// LDLᵀ factorisation of KK in place. It stops at the first pivot not above 1e-6 of its original
// diagonal term (the grid can move there without strain, or against it) and returns that
// equation, its pivot and its diagonal term; KK is then factorised only up to it.
struct BadPivot {
    int32_t equation = 0;
    double pivot = 0, diagonal = 0;
};
std::optional<BadPivot> LTLD(int32_t NEQ, const Ints& IAD, ftn::Array<double, 1>& KK);
// LTLD of the stage's total stiffness. A pivot that fails ends the run, the log naming the
// stage, the node and its degree of freedom, and what it is: a stage whose supports and
// scaffolding hold nothing in the pivot's direction is unrestrained (its supports named); else
// the grid has no stiffness there, or a negative one.
void factorise(Common& c);
// B := KK⁻¹ B with the factorised KK.
void SOLVE(int32_t NEQ, const Ints& IAD, const ftn::Array<double, 1>& KK, std::span<float> B);

// ---- Support nodes carried across short cross-beam pieces (carried.cpp).

// A cross-beam piece shorter than this (m) carries the support node at its end.
inline constexpr float kShortPiece = 0.2f;
// c.carried from the grid: on each run of cross-beam pieces shorter than `shorter`, every
// support node is carried by its neighbour towards the run's nearest girder line (the run's
// first node when it has none).
void find_carried_nodes(Common& c, float shorter = kShortPiece);
bool is_carried(const Common& c, int32_t n);
// The unknowns that node n's displacements are made of: u_n = Σ T u_node.
struct Carrier {
    int32_t node = 0;
    Block6 T{};
};
std::vector<Carrier> carriers(const Common& c, int32_t n);
// The node of the cross-beam piece na-nb that the other end carries across it (0: none).
int32_t carried_end(const Common& c, int32_t na, int32_t nb);
// Adds K, the symmetric stiffness (6n x 6n, row by row) of the nodes `nodes`, into KK through
// the unknowns that carry them.
void add_carried(Common& c, std::span<const int32_t> nodes, const std::vector<double>& K);
// COUPLED widened for a stiffness between nodes a and b (a = b: at one node) through the nodes
// that carry them.
void couple_carried(Common& c, int32_t a, int32_t b);
// B := the displacements under the loads B: the loads taken to the unknowns, solved with the
// factorised KK, and the displacements of the carried nodes made up again.
void solve_loads(Common& c, std::span<float> B);

// ---- Creep and shrinkage (.CRP, one record of 15 values per grid element).

// CRP123: the creep over the ages tau .. t of a stress sigma applied at tau (Ep the modulus the
// stresses are divided by): the initial term, the delayed-elastic terms of sigma and of the
// state s (read only), and the flow of every stress so far (Sigma, increased by sigma); times
// CREEPFAC.
float CRP123(const Common& c, float tau, float t, float sigma, float Ep, const float s[3], float& Sigma);
// FCRP123: as CRP123, the state s carried on to t, and the shrinkage from tau to t added.
float FCRP123(const Common& c, float tau, float t, float sigma, float Ep, float s[3], float& Sigma);
// CRPMOV: the element's end deformations (local dofs) of a uniform curvature kappa over L.
Vec CRPMOV(float L, float kappa);
// Whether element e creeps in the stage: cast in an earlier stage, creep considered.
bool creeps(const Common& c, int32_t e);
// The creep step of element e of girder g in stage ISTG: its record of .CRP read, CRPK1, CRPK2
// and CRPE3 set, their loads (K the element matrix in the node frames, A1, A2 its end angles,
// na, nb its end nodes) taken from pp, the record written back with the new state.
void CREEP(Common& c, int32_t ISTG, int32_t e, int32_t g, const Mat& K, float L, float A1, float A2, int32_t na,
           int32_t nb);

// ---- Section values of the grid elements.

// Girder G's elements: CIX, CID, CA, CIY, each the mean of its two end sections (.SE3).
void CIXYDA(Common& c, int32_t G);
// Girder G's precast T areas TCA (.SE6).
void TTTSE6(Common& c, int32_t G);
// Section I's cross beams: out-of-plane SIX, SID, SAS (.SE1, diaphragms of .PDA).
void SIXDA(Common& c, int32_t I);
// Section I's cross beams: in-plane SIY and SAA (.SE3, diaphragms of .PDA).
void SIYSA(Common& c, int32_t I);

// The diaphragms of .PDA (read once per run, the first time they are needed).
const Diaphragms& diaphragms(Common& c);
// The length along the bridge of the deck strip of section I in gap k.
float tributary_length(const Common& c, int32_t I, int32_t k);

// ---- Dead loads of a stage (mode 1: new segments and diaphragms; mode 2: deck load).

void DEADLOAD(Common& c, int32_t MODE);

// ---- Supports, rigid arms, node numbering.

// The support directory of stage ISTG: per pier (section and eccentricity) its latest row of
// .SUD valid in the stage, the last row first.
void I0E0K0(Common& c, int32_t ISTG);
// The restraint blocks of a pier in .SUD: the number of actual support points of directory
// entry k, and a walk over the groups of the block at record base K0 calling `matrix` for
// every 6 x 6 matrix with its nodes I, J: a spring matrix of node I (I = J), or the coupling
// between two support points of the pier, rows of node I and columns of node J. N1, N2 are the
// two nodes of a bearing pair (a group of two points with three matrices), else 0. A node I or
// J that is no node of the grid (its rows index the total stiffness) is refused, naming .SUD,
// the record and the node.
int32_t sud_support_count(const Common& c, int32_t k);
struct SudMatrix {
    int32_t p = 0, I = 0, J = 0, N1 = 0, N2 = 0;
    Mat S{"S", 6, 6};
};
void walk_sud(const Common& c, int32_t K0, const std::function<void(SudMatrix&)>& matrix);
// COUPLED: per node, the lowest node that a coupling block of any stage of .SUD ties it to.
void read_couplings(Common& c);
// The restraint matrices of the directory, couplings included, added to KK; a diagonal term
// still zero becomes 1.
void KKTREAT(Common& c);
// The arms of the supports above their bearings (ARMC to the centroid, ARMS to the shear
// centre), with YSC and HHS per section type.
void CSSUP_KNOW(Common& c);
// The arms of a node and the corrections that use them (no node is given an arm).
void AI_ARM(const Common& c, int32_t node, float& a1, float& a2);
void KC_ARM(const Common& c, int32_t na, int32_t nb, float& a2a, float& a2b, Mat& K);
void D_ARM(const Common& c, int32_t na, int32_t nb, ftn::Array<double, 1>& d);
// First and last node of section j, and the nodes of sections 1..j.
int32_t NL1(const Common& c, int32_t j);
int32_t NLR(const Common& c, int32_t j);
int32_t NLN(const Common& c, int32_t j);
// The new elements of the stage turned into a table by element and merged into WORK.
void NMAM(Common& c);

// ---- Prestress and stage readers.

// .SE1: per section type XSC, RU, YCC and the transverse points SC0.
void read_section_values(Common& c);
// .0P1: the shared design data, the creep flag and the form travellers (NTRAV4).
void READ1(Common& c);
// One walk over every stage of .0P5: NSTAGE, KDECK, DAY, AGE0, and the largest counts of
// vertical and horizontal loads of a stage. A load on a girder (or section) the grid does not
// have ends the run with a message naming the stage, the load and the girder.
void READ3_LOAD12(Common& c, int32_t& NVMAX, int32_t& NHMAX);
// The stages of .0P5 up to ISTG from the start of the file: the data of stage ISTG (its new
// elements, supports kept and removed, loads, scaffold removal, closing key).
void READ3(Common& c, int32_t ISTG);
// The grid node of the support at (KSSEC, SECC) of the pier at (KPSEC, PECC), from .PM3: the
// row of the support section nearest the eccentricity, within 0.02 m (the distance within
// which lurko2 gives two supports one node). A support without a node ends the run, naming
// `at`, the record of .0P5 the support was read from.
void NODE(const Common& c, const engine::ReadPlace& at, int32_t KPSEC, float PECC, int32_t KSSEC, float SECC,
          int32_t& NODENO);
// The sections of LIST(1..NREM) marked in SECREM as without scaffolding (a single 0: none).
void ALL(Common& c, int32_t NREM, const Ints& LIST);
// The place of a node in the support list, POS unchanged when it is none.
void B_SEQ(const Common& c, int32_t NODENO, int32_t& POS);

// ---- Tendon actions of a stage (.NAG) added to pp column 2.

void NAGI(Common& c, int32_t ISTG);

// ---- The stage loop and its results.

// A service stage: after the stage of the deck dead load.
bool service_stage(const Common& c);
// Section j carries an installed element.
bool active_section(const Common& c, int32_t j);
// The spring of the scaffolding at a girder node, vertical, along and across (kN/m).
inline constexpr float kScaffoldSpring = 100000.0f;
// Whether the node of girder g at section j stands on scaffolding in the stage: scaffolding is
// in use (KSCAFFOLD = 1), the section carries an installed element and its scaffolding is not
// struck, the node is no support node and the girder has not lifted off the scaffolding there.
bool on_falsework(const Common& c, int32_t j, int32_t g);
// The nodes standing on scaffolding in the stage (on_falsework), section by section and within
// a section girder by girder; with `lifted`, the nodes the girder has lifted off scaffolding
// that still stands there.
struct ScaffoldNode {
    int32_t section;  // j
    int32_t girder;   // g
    int32_t node;     // NL(j, g)
};
std::vector<ScaffoldNode> scaffold_nodes(const Common& c, bool lifted = false);
// Node n is in the support list of the stage.
bool present(const Common& c, int32_t n);
// All stages one after the other, with their result files.
void TOSTAGE(Common& c);
// The spring forces and displacements of the supports present, accumulated from pp.
void SUPACC(Common& c);
// The end forces of every installed element from the displacements of pp: kind 1 dead load
// (.JX6), kind 2 prestress (.JX6, axial strains to .JX0, the forces added to PTOTAL).
// `curvature` is the creep curvature table of the case.
void MOMENT(Common& c, int32_t kind, const Vec& curvature);
// The secondary forces of the prestress to .JX2: per installed element its total prestress
// forces (PTOTAL) less the primary forces of its girder's tendons, whose accumulated actions
// pp column 2 holds.
void secondary_forces(Common& c);

// The stage headings: "@@@@@@@@  计算阶段(...)" and "########  施工阶段".
void write_stage_heading(const Common& c, int unit);
void write_step_heading(const Common& c, int unit);
// The support list of .JX4 and .JX5.
void write_support_list(const Common& c, int unit);
// The loads of the stage (before the solution) to .JX5.
void write_nodal_loads(const Common& c);
// The accumulated support forces (.JX5), displacements (.FR5), with the support warnings.
void write_support_results(const Common& c);
// The vertical support reactions to .JX4 (with the live-load rows of .TR2 in a service stage).
void write_reactions(const Common& c);
// .JX1: the accumulated displacements of every girder section.
void write_displacements(const Common& c);
// .JX6: the accumulated deflections and twist of section j.
void write_accumulated(const Common& c, int32_t j);
// The deflection on the design centre line of section j from the accumulated deflections.
float centre_line_deflection(const Common& c, int32_t j);
// .JX3: the deflections of the influence-line stations (live-load rows of .555 in a service
// stage); .555 positioned at its deflection block.
void position_555(const Common& c, bool& rewritten);
void write_station(const Common& c, int32_t j, bool rewritten);
// .JX7: the deflections under the two solar modes.
void write_solar(const Common& c);

// ---- The frame.

// Reads the structure data, the grid and the supports, and lays out KK.
void start(Common& c);
void run();

}  // namespace jx
