// tuz: the girder and pier analysis engine, second step of the service-load chain.
//
// The program runs its stages in one process: PILE1 (the restraint every pier and abutment
// gives the girder, .PIL), TUZ (the curved continuous girder with seven degrees of freedom a
// node: model, stiffness, pier restraints, factorisation, dead load and permanent deck
// forces, .333; horizontal influence lines, .TUZ; support-reaction influence lines and support
// settlements, .IN1, .331, .332; the temperature cases, .333; the section and deflection
// influence lines through the scratch file .IN2 into .IN1; the equivalent rigidity of the
// spans and the summary blocks of .IN1), PILE2 (the forces along every pier body, .334), CPL
// (the in-plane bending with the centrifugal, braking and wind forces on the piers and the
// girder axial forces, .222), then the stop line.
//
// The run's common data is one struct, Common; its arrays carry the bounds of the data and
// every access is checked. Degree d of node n is equation 7(n-1)+d: 1 vertical deflection,
// 2 rotation about the transverse axis, 3 twist, 4 warping, 5 radial displacement,
// 6 rotation about the vertical axis, 7 longitudinal displacement.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engines/shared/frame.h"
#include "engines/shared/read_value.h"
#include "engines/shared/general_data.h"
#include "engines/shared/vehicle_placing.h"
#include "runtime/fortran/array.h"

namespace tuz {

using Ints = ftn::Array<int32_t, 1>;
using Vec = ftn::Array<float, 1>;
using Mat = ftn::Array<float, 2>;
using DVec = ftn::Array<double, 1>;
using DMat = ftn::Array<double, 2>;

// Units of the run.
inline constexpr int kLog = engine::kLogUnit;  // TUZ.DAT
inline constexpr int k0AA = 5, k001 = 5, kSE1 = 7, kIN1 = 10, kIN2 = 12, kSE3 = 15, kPILread = 17;
inline constexpr int kTUZ = 18, kPILwrite = 20, k333 = 20, k331 = 21, k332 = 23, k0A4 = 29;
inline constexpr int k334 = 20, k333read = 22;  // the pier body stage

// Limits of the shared arrays.
inline constexpr int kMaxElements = 250, kMaxSupports = 26, kMaxSpans = 25, kMaxSections = 200;
inline constexpr int kMaxSupportsAndSpans = 51, kMaxDiaphragms = 200, kMaxDeckForces = 100;

// Per section type (.SE1).
struct SectionTypes {
    Vec IDD{"IDD", 0}, IWW{"IWW", 0}, XSC{"XSC", 0}, IAA{"IAA", 0}, IVV{"IVV", 0};
    Mat EPS0{"EPS0", 0, 2}, RU{"RU", 0, 2};
};

struct Common : engine::GeneralData {
    engine::Project project;

    // General data (.0AA; the counts and general values in the base)
    int32_t KLD = 0;
    Ints isup{"isup", kMaxSupports}, isup_2{"isup_2", kMaxSupports}, isup_1{"isup_1", kMaxSupports};
    Ints NPROG{"NPROG", kMaxSupports};
    Ints KTS{"KTS", kMaxElements + 1};
    Vec RR0{"RR0", kMaxElements + 1}, LL{"LL", kMaxElements};
    Vec Span{"Span", kMaxSpans}, Span_2{"Span_2", kMaxSpans};
    float E = 0, G = 0;
    int32_t NFL = 0;
    Mat FLOAD{"FLOAD", kMaxDeckForces, 3};
    Ints ZN{"ZN", kMaxSpans + 1}, ISTAN{"ISTAN", kMaxSpans};

    SectionTypes types;
    int32_t NHG = 0;
    Ints NODEHG{"NODEHG", kMaxDiaphragms};
    Vec WHG{"WHG", kMaxDiaphragms};
    Vec PH{"PH", kMaxElements + 1}, EPH{"EPH", kMaxElements + 1}, SIUU{"SIUU", kMaxElements + 1};
    Vec ED_C{"ED_C", kMaxSupports}, EB_C{"EB_C", kMaxSupports};
    Vec ED_SC{"ED_SC", kMaxSupports}, EB_SC{"EB_SC", kMaxSupports};
    char BRGOFF = 'N';

    // The girder model
    Vec RR{"RR", kMaxElements}, THETA{"THETA", kMaxElements + 1}, XL{"XL", kMaxElements + 1};
    Vec IXX{"IXX", kMaxElements}, IDD{"IDD", kMaxElements}, IWW{"IWW", kMaxElements};
    Vec IYY{"IYY", kMaxElements}, AA{"AA", kMaxElements};
    Vec& MT = EPH;  // the nodal dead-load torque, kept in place of EPH
    int32_t NI = 0;
    ftn::Array<int32_t, 2> INF{"INF", 249, 2};
    ftn::Array<int32_t, 2> INS{"INS", kMaxSupports, 2};
    Mat RF{"RF", kMaxSupports, 5}, RH{"RH", kMaxSupports, 3};
    int32_t NDOF = 0, NSKY = 0;
    Ints ID{"ID", 0};
    DVec SK{"SK", 0};
    DMat R{"R", 0, 2};
    // Per program support (1 .. NS_2), the displacements of every node (all seven freedoms)
    // under a unit load on each restrained freedom of the support node, in the restraint order
    // (horizontal_lines solves them, support_lines uses them again): (node, freedom,
    // restrained freedom).
    std::vector<ftn::Array<double, 3>> restraint_moves;

    // Dead-load results
    Vec VSH{"VSH", kMaxSupports}, MSH{"MSH", kMaxSupports}, TSH{"TSH", kMaxSupports};
    Ints MID{"MID", kMaxSpans}, MIDISUP_2{"MIDISUP_2", kMaxSupportsAndSpans};
    Vec MXHP{"MXHP", kMaxSections}, QYHP{"QYHP", kMaxSections}, TZHP{"TZHP", kMaxSections};
    Vec MXHP3{"MXHP3", kMaxSections}, QYHP3{"QYHP3", kMaxSections}, TZHP3{"TZHP3", kMaxSections};
    // The St Venant part of the dead-load and deck-force torques (G·Id·dφ/ds)
    Vec TVHP{"TVHP", kMaxSections}, TVHP3{"TVHP3", kMaxSections};
    // ... of the temperature cases (section, case: 1 °C, modes one and two) and of a 1 m
    // settlement of every program support (section, support)
    Mat TVTEMP{"TVTEMP", kMaxSections, 3}, TVSET{"TVSET", kMaxSections, kMaxSupports};
    // An open deck (.0A4): .IN1 ends with its St Venant torques, which its girders carry
    bool OPEN_DECK = false;
    // The nodal deck forces of PFLOAD
    int32_t NPF = 0;
    Vec PFN{"PFN", 2 * kMaxDeckForces}, PFX{"PFX", 2 * kMaxDeckForces}, PFP{"PFP", 2 * kMaxDeckForces};

    // Influence-line results: dead-load deflection and twist at the listed nodes, near-support
    // sections, equivalent rigidity of the spans
    Vec DEFH{"DEFH", kMaxSupportsAndSpans}, ROTH{"ROTH", kMaxSupportsAndSpans};
    Ints NEAR{"NEAR", kMaxSections};
    Mat SNEAR{"SNEAR", kMaxSections, 2};
    Vec RSPAN{"RSPAN", kMaxSpans};
    Mat EJGK{"EJGK", kMaxSupports, 2};
    // The St Venant torque lines of the computing sections: (node of the unit load, 1 under a
    // vertical force and 2 under a torque, section)
    ftn::Array<float, 3> TVL{"TVL", kMaxElements + 1, 2, kMaxSections};

    // Section forces of the last call (MQTB1, MQTB2) and the force tables
    Vec SFL{"SFL", 8}, SFR{"SFR", 8};
    Mat FORCE{"FORCE", kMaxSections, 4};
    Vec HM{"HM", kMaxSections}, AN{"AN", kMaxSections};

    Common() = default;
    Common(const Common&) = delete;
    Common& operator=(const Common&) = delete;
};

// A refusal of the data: the message to the log and the end of the run without the stop line.
[[noreturn]] void refuse(const std::string& message);

// ---- the program and its stages
void run();          // PILE1, TUZ, PILE2, CPL, the stop line
void PILE1(Common& c);
void TUZ(Common& c);
void PILE2(Common& c);
void CPL(Common& c);
// Ends the run on a bridge too long for the vehicle grid of the horizontal forces: `length` is
// the sum of the element lengths LL read at `lengths`.
[[noreturn]] void refuse_bridge_length(const engine::ReadPlace& lengths, float length);

// ---- pier restraints (.PIL)
void PILE11(int unit, DMat& A, DVec& F);                        // the next block of .PIL
void PILEF(const DMat& A, const double D[7], double Q[6]);       // pier-top forces
void PFORMKC(float E, float G, float h, float A, float AS, float IL, float IT, float J, DMat& K);
void IVSN(DMat& A, int N, double& DET, double EPS);
double CCC(const double* S, int N, double KB);
// The restraint matrix A11 of one input support with n program supports (bearing types 0-4).
struct PierBody {
    int32_t NCOL = 1, NE = 0, NB = 0, type = 0;
    Vec EC{"EC", 12};
    Vec H{"H", 10}, A{"A", 10}, AS{"AS", 10}, IL{"IL", 10}, IT{"IT", 10}, J{"J", 10};
    Vec R{"R", 10};
    Vec BSEC{"BSEC", 48}, EB{"EB", 48};
    Mat K{"K", 48, 6};  // k_l, k_t, k_v, k_rl, k_rt, k_rv of each bearing
    int32_t centre = 0;
    float ecc = 0;
};
void restraint_matrix(float E, float G, PierBody& p, const Vec& X, int n, DMat& A11);

// ---- the girder model
// A count beyond the limit of its arrays: the count and the limit to the log, the end of the run.
void check_limit(const std::string& what, int value, int limit);
void read_general_data(Common& c);  // .0AA (with the girder count of .0A4)
void read_pier(PierBody& p, int k);  // support block k of .001, after its "墩台 " line
void read_model_input(Common& c);   // .0AA, .0A4, .001, .SE1, .SE3 and the derived lists
void build_model(Common& c);        // geometry, properties, dead load, sections, profile
void write_report_head(Common& c);
void SUPTREAT(Common& c);
void write_restraint_tables(Common& c);
void dead_load(Common& c);
// The framed banner of a load case in .333 (53 at-signs wide) with its middle text.
void write_result_banner(const std::string& middle);
// A deck force beyond the girder (farther than the rounding of its element lengths) goes to the
// log and ends the run: left out, it would change the results without a word.
void check_deck_forces(const Common& c);
void PFLOAD(const Common& c, int& NPF, Vec& PFN, Vec& PFX, Vec& PFP);

// ---- influence lines, settlements, temperature, rigidity
// The scale of a unit-load solution: the support force over the loaded displacement. A zero
// displacement cannot be scaled: the support, node and degree go to the log and the run ends.
double loaded_scale(double force, double displacement, int support, int node, int degree);
void horizontal_lines(Common& c);   // .TUZ
void support_lines(Common& c);      // .IN1 support blocks, .331, .332
void temperature_cases(Common& c);  // eccentricity tables and the three cases in .333
void TEMPERATURE(Common& c, int ICASE);
void PPTEM1(const Common& c, int IE, float FAC, double F[6]);
void TMEMBER(float R1, float R2, float H1, float H2, float LEN, double V[8]);
void FTEMP(Common& c, int ICASE);
void section_lines(Common& c);      // .IN1 section and deflection lines through .IN2
float FF(float X1, float X2, float L);
float FM(float X1, float X2, float XC, float L);
void D0R0(Common& c, int NODE);
void EQUIVA(Common& c, int IS, float IWWS, float IXXS, float IDDS, float RS, float L);
void near_sections(Common& c);
void equivalent_rigidity(Common& c);
void write_summary(Common& c);      // the keyed blocks that end .IN1
void write_end_message();
// ---- pier body forces (.334)
void BFORCE(const Common& c, int K, int N1, int N2, const PierBody& p, const DMat& A1, const double D1[6],
            const DMat& A2, const double D2[6], int FLAG, int NP, int NODE);

// ---- in-plane bending (.222)
// Positive, negative and total area of the line Y at the increasing positions X (N points).
void OME(const Vec& Y, int N, const Vec& X, float& APOS, float& ANEG, float& ATOT);
// The centrifugal coefficient v*v/127 of a speed in km/h.
float centrifugal_coefficient(float VEL);
// The lane factor of the centrifugal forces and of the braking force (up to eight lanes for
// the highway classes; the other rows go on with their last value).
float lane_factor(int KLD, int LD1, int KQI);
float braking_lane_factor(int KLD, int LD1, int KQI);
// The weight of class LD1 whose 0.3 times the lane factor is the least braking force.
float braking_reference_weight(int LD1);
// The lane load on a line: the concentrated load at the largest ordinate, the uniform load for
// shear over the positive area.
float lane_braking_base(float ordinate, const engine::VehicleData& v, float area);
// The braking force of the bridge, at least 0.3*W0, with the sign of BT.
float design_braking_force(float BT, float W0);
// The sum of the longitudinal restraints of the supports, a fixed one (negative) as 1e14.
float longitudinal_restraint(const Mat& RH, int NS_2);
// The axial force of a girder of area GAA at the lever y of a section (IAA, IVV) under the
// horizontal moment Mh and the axial force Nx.
float girder_share(float GAA, float IAA, float IVV, float y, float Mh, float Nx);
// The horizontal moment MSL(i, I) and axial force NSL(i, I) of every computing section I under a
// 1 m settlement of each support i, from .332 on `unit`, read in one pass.
void FSUSL332(int unit, int NS_2, int NI, Mat& MSL, Mat& NSL);
// The summed (Mh, Nx) of the settlement combinations that make component MODE positive
// (OUT[0]) and negative (OUT[1]); SUB(i, c) the settlement of support i in combination c.
void FSUSLMAX(int NS_2, int MODE, const Mat& VALUES, int NCOMB, const Mat& SUB, float OUT[2][2]);

// ---- curved girder elements and the global matrix
void FORMKC(const Common& c, float E, float G, int IE, DMat& SKE);
void FORMCK(const Common& c, int IE, DMat& CK);
void GTL(float alpha, DMat& G3);
void TGTL(const Common& c, int IE, DMat& T);
void ROTATION(const Common& c, int IE, DMat& CK);
void EC(const Common& c, int IE, int& IFLAG, float& C);
void ROTE(const Common& c, int IE, const DMat& SKE, DMat& SKE2);
void ROTL(float C, DMat& S);
void ROTR(float C, DMat& S);
int32_t IP(int I, int J, const Ints& ID);
void IINTO(int IE, const DMat& S, DVec& SK, const Ints& ID);
void PINTO(int IE, const DMat& CK, DVec& SK, const Ints& ID);
void FORMKK101(Common& c);
// At a support whose bearing centre stands off the shear centre by C, the node freedoms belong
// to the bearing point: ECQM turns the solved deflection and slope of such a node into those of
// the shear centre (w + C·φ, w' + C·φ'), in both columns of R.
void ECQM(Common& c);
// Every load of the girder stands on the shear centre, at a support node too (where the
// influence lines, read through ECQM, put it). Before a solve, a vertical force P and a moment
// M about the transverse axis at such a node become the same on the bearing point with C·P
// added on the twist and C·M on the rate of twist, in both columns of R (the transpose of ECQM).
void loads_on_shear_centre(Common& c);
void DMUL(int L, int M, int N, const double* A, const double* B, double* C);
void MUL(int L, int M, int N, const float* A, const float* B, float* C);
// The profile of the girder matrix: ID for NDOF equations, NSKY.
void profile_addresses(int NDOF, Ints& ID);

// ---- profile solver
// Factorises SK in place; a pivot not above 1e-12 times its original diagonal writes the
// equation's node and degree to the log and ends the run without the stop line.
void LDLT(DVec& SK, const Ints& ID, int NDOF);
void SOLVE(const DVec& SK, DMat& R, const Ints& ID, int NDOF);

// ---- section forces
void MQTB1(Common& c, int N, const double D1[8], const double D2[8]);
void MQTB2(Common& c, int N, const double D1[8], const double D2[8]);
void YZFORCE(Common& c, int IU, int K);
// The St Venant part of the torque at node n for column K of R: G·Id·(dφ/ds + (dw/ds)/R), the
// mean of the elements left and right of the node (the one element at a girder end). The rest
// of the section torque is the warping torque, which an open deck's girders carry as their
// differential bending.
float st_venant_torque(const Common& c, int n, int K);
// The same at an end of element e from the rate of twist and the slope there.
double st_venant_end(const Common& c, int e, double twist_rate, double slope);
void MNQ1(const Common& c, int N, const double U[6], double F[3]);
void MNQ2(const Common& c, int N, const double U[6], double F[3]);
void XYFORCE(Common& c, int IU);

}  // namespace tuz
