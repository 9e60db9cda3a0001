// mef: the transverse distribution and combination engine, fourth step of the service-load
// chain (after hob, tuz and the loading program wul).
//
// For every girder of the girder list, every span and every computing section of that span
// the engine turns the forces of the whole cross-section into forces of the girder: its
// single actions (dead load, permanent concentrated forces, temperature, settlement), the
// transverse distribution factors and girder forces of the live loads (vehicle train,
// trailer, special trailer, crowd) and the combinations of the project's code edition. It
// writes them to the combination result files .666, .664, .663, .665, .667 (18 heading
// records, then 27 records a block), to the distribution and single-action file .CB1, the
// vehicle rows without impact to .CB3 (for the short-term and long-term combinations of the
// prestress stages), and at the end the combination marker file .CB2 and the stop line of its
// log MEF.DAT.
//
// The run's common data is one struct, Mef; its arrays carry the bounds of the data and every
// access is checked, so a count above a limit ends the run through the run-time error path.
//
// The loop (run.cpp) reads the files and writes the records; the per-section routines below
// compute the values the records show. They keep their results in Mef and write nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engines/mef/transverse.h"
#include "engines/shared/frame.h"
#include "engines/shared/girder_combination.h"
#include "engines/shared/vehicle_impact.h"
#include "runtime/fortran/array.h"

namespace mef {

using namespace engine::girder;

using Ints = ftn::Array<int32_t, 1>;
using IMat = ftn::Array<int32_t, 2>;
using Vec = ftn::Array<float, 1>;
using Mat = ftn::Array<float, 2>;

// Units of the run.
inline constexpr int kLog = engine::kLogUnit;  // MEF.DAT
inline constexpr int kSE1 = 7, k222 = 11, kCB1 = 12, kInput = 13, kLD2 = 14, kTR1 = 15, kTR2 = 17, kCB2 = 22;
inline constexpr int kCB3 = 23;
inline constexpr int k663 = 63, k664 = 64, k665 = 65, k666 = 66, k667 = 67;

// Limits of the tables.
inline constexpr int kMaxNodes = 251;      // M + 1
inline constexpr int kMaxSupports = 26;    // NS_2
inline constexpr int kMaxSections = 249;   // NI
inline constexpr int kMaxSpans = 25;       // NSPAN_2
inline constexpr int kMaxGirders = 48;     // NG
inline constexpr int kMaxListed = 48;      // NG_TRUE: every girder of the largest section
inline constexpr int kMaxForces = 200;     // NFL
inline constexpr int kMaxAxles = 40;       // axles of the special vehicle
inline constexpr int kMaxWheels = 8;       // NWH (the spacing table holds 16)

// The six load arrangements: 1 maximum moment, 2 maximum shear, 3 maximum torque,
// 4 minimum moment, 5 minimum shear, 6 minimum torque.
inline constexpr int kArrangements = 6;

// Rows of the single actions (ACT) and their components.
enum ActionRow { kDead = 1, kPermanent, kRise, kFall, kGradientMax, kGradientMin, kSettlementMax, kSettlementMin };
enum Component { kMX = 1, kQY, kQL, kQR, kF };  // kQL is the torque TZ in the torque layout

// The live loads, in the order of their tables in .CB1.
enum Load { kVehicle = 1, kTrailer, kSpecialTrailer, kCrowd };

// The combination result files, by combination number: 1 .666, 2 .663, 3 .665, 4 .664,
// 5 .667. Under the old code .666 takes the limit-state and .664 the allowable-stress results.
inline constexpr int kResultFiles = 5;
inline constexpr int kCases = 8;

// One live load at a section: its values of the whole cross-section from .LD1, and the
// factors and girder forces its block computes.
struct LiveLoad {
    // C(i, J): the longitudinal value Li (i = 1 to 6) of arrangement J, as .LD1 holds them
    // (moment MMX and MMXE terms L1, L2; shear L3, L4; torque L5, L6).
    Mat C{"C", 6, kArrangements};
    // The shear-correction pair F(1) (arrangement 2) and F(2) (arrangement 5).
    Vec F{"F", 2};

    // Per arrangement J: distribution factors with their eccentricity terms, the load
    // eccentricity, and the girder's moment, shear, left and right shear flow (QL printed as
    // the torque in the torque layout).
    Vec MMX{"MMX", kArrangements}, MMXE{"MMXE", kArrangements};
    Vec MQY{"MQY", kArrangements}, MQYE{"MQYE", kArrangements};
    Vec EEE{"EEE", kArrangements};
    Vec MX{"MX", kArrangements}, QY{"QY", kArrangements}, QL{"QL", kArrangements}, QR{"QR", kArrangements};
    Ints NV{"NV", kArrangements};  // the vehicle train's number of vehicles placed
    // The longitudinal arrangement whose values each row took (the least moment's holds the
    // impact of hogging moments).
    Ints ALONG{"ALONG", kArrangements};
};

// The records of one computing section in .LD1, .SE1, .TR1 and .LD2 as the span loop reads
// them (the .LD2 records of every girder).
struct SectionRecords {
    std::vector<Mat> C;      // vehicle, trailer, special, crowd
    std::vector<Vec> lists;  // F of the four loads, W, then the .TR1 lists in their order
    std::vector<Mat> LD2;    // girder 1 to NG
};

// The axial forces of .222, computing section by girder (a girder's list of NI values is one
// column): dead load, unit temperature rise, the two gradient modes, and the largest and least
// settlement values.
struct AxialForces {
    AxialForces(int NI, int NG)
        : DEAD{"DEAD", NI, NG}, UNIT{"UNIT", NI, NG}, MODE1{"MODE1", NI, NG}, MODE2{"MODE2", NI, NG},
          SMAX{"SMAX", NI, NG}, SMIN{"SMIN", NI, NG} {}
    Mat DEAD, UNIT, MODE1, MODE2, SMAX, SMIN;
};

struct Mef {
    engine::Project project;

    // ---- Start-up inputs ----------------------------------------------------------------
    // The first 32 characters of the first record of .LD1 (it replaces the GuestTitle title).
    std::string title;

    // Counts of .LD1.
    int32_t M = 0, NS = 0, NS_2 = 0, NI = 0, NSPAN = 0, NSPAN_2 = 0, NTS = 0, NG = 0;

    // Live-load parameters of .LD1.
    int32_t LD1 = 0, LD2 = 0, KQI = 0, LD3 = 0;
    float IMPORTANCE = 0, QREN = 0;
    engine::VehicleImpact IMPACT;  // the vehicle's impact factors, after the title of the load switches
    Vec T{"T", 10};  // t1 to t10: t2 axial, t3 uniform rise, t4 uniform fall
    float DL = 0, DR = 0, DG = 0;

    // Special vehicle (.LD1, then .0A7 whose values replace those of .LD1).
    int32_t NAXLE = 0;
    Vec AXLE_SPACING{"AXLE_SPACING", kMaxAxles}, AXLE_LOAD{"AXLE_LOAD", kMaxAxles};
    int32_t NWH = 0;
    Vec WSP{"WSP", 2 * kMaxWheels};
    Ints IWH{"IWH", kMaxWheels};

    // Per node and per computing section (.LD1).
    Ints SN{"SN", kMaxSupports};      // support node numbers
    Ints KTS{"KTS", kMaxNodes};       // section type of each node
    Ints ISEC{"ISEC", kMaxSections};  // node of computing section K
    Ints KSPAN{"KSPAN", kMaxSections};  // span of computing section K

    // .IN1: permanent concentrated forces; dead load and permanent concentrated forces of the
    // whole cross-section per computing section; plan radius per span.
    int32_t NFL = 0;
    Mat FLOAD{"FLOAD", kMaxForces, 3};
    Vec MXHP{"MXHP", kMaxSections}, TZHP{"TZHP", kMaxSections}, QYHP{"QYHP", kMaxSections};
    Vec MXHP3{"MXHP3", kMaxSections}, TZHP3{"TZHP3", kMaxSections}, QYHP3{"QYHP3", kMaxSections};
    Vec RSPAN{"RSPAN", kMaxSpans};

    // Girder list (.0A4) and code edition (.0A7).
    int32_t NG_TRUE = 0;
    // An open deck (.0A4): its girders take their torques from the St Venant torque of the
    // section (the blocks that end .IN1 and .LD1)
    bool OPEN_DECK = false;
    Ints G_NUMBER{"G_NUMBER", kMaxListed};
    int32_t CODE_EDITION = 0;  // 0 old code, 1 new code
    int32_t NP = 0;

    // Section-type tables (.SE1), created with NTS entries; SC0(type, point) point 1 the
    // left deck edge, 2 to NG+1 the girders, NG+2 the right deck edge.
    Vec XSC{"XSC", 0}, IAA{"IAA", 0}, IVV{"IVV", 0}, BO{"BO", 0}, BL{"BL", 0}, BR{"BR", 0}, XCC{"XCC", 0};
    Mat SC0{"SC0", 0, kMaxPoints};
    float BOX_NUMBER = 0;
    // Ten deck load values and their transverse coordinates per node (.SE1).
    Mat PAV{"PAV", kMaxNodes, 10}, XPAV{"XPAV", kMaxNodes, 10};

    // Arrangement labels (12 bytes each).
    std::array<std::string, kArrangements> LABEL{};

    // Fixed values.
    float DX = 0.1f;
    float VEHICLE_FACTOR = 1.0f;

    // ---- Loop state ---------------------------------------------------------------------
    int32_t IG = 0, ISPAN = 0, K = 0;  // girder, span, section index
    int32_t IS = 0, IT = 0;            // ISEC(K) and its section type KTS(ISEC(K))
    float RATIO = 1;                   // radius ratio (R - e) / R of the girder

    // ---- Per span: the transverse distribution matrices of .TR2 (row girder, column point)
    Mat TRA{"TRA", kMaxGirders, kMaxPoints}, TRB{"TRB", kMaxGirders, kMaxPoints}, TRC{"TRC", kMaxGirders, kMaxPoints};
    // Every girder reads the same matrices: those of each span are kept from the first reading
    // of .TR2 (tr2_kept once every span is), unless a read left values as they were, which
    // makes a span's matrices depend on the reading before.
    struct SpanMatrices {
        Mat TRA, TRB, TRC;
    };
    std::vector<SpanMatrices> span_matrices;
    bool tr2_whole = true, tr2_kept = false;
    // The matrices of each section type at its own girders, from the block of .TR2 that follows
    // the spans: a computing section takes those of its type. Empty for a .TR2 without that
    // block, whose sections take the span's.
    std::vector<SpanMatrices> type_matrices;

    // ---- Per section ----------------------------------------------------------------------
    // .222: axial forces of girder IG at section K (compression positive).
    float F_DEAD = 0, F_UNIT = 0, F_MODE1 = 0, F_MODE2 = 0, F_SMAX = 0, F_SMIN = 0;
    // .SE1 block "DATA FOR ZELMAT": web shear-flow factors w(1) to w(NG+1); girder i lies
    // between webs i and i+1.
    Vec W{"W", kMaxGirders + 1};
    // .LD1 section block: the four live loads with their values of the whole cross-section.
    LiveLoad vehicle, trailer, special, crowd;
    // The rows of the load in hand placed on the far side of the girder: a copy of the load's
    // rows taken anew for each load, held here so that its tables are made once.
    LiveLoad far;
    // The vehicle forces of each row without impact, each labelled row the extreme without
    // impact (vehicle_block), for the short-term and long-term combinations.
    LiveForces vehicle_static{};
    // .TR1: torque and eccentricity pairs, fixed layouts.
    Vec TZTZQ{"TZTZQ", 2}, TZMXQ{"TZMXQ", 2}, TZQYQ{"TZQYQ", 2}, QEK{"QEK", 4};
    Vec TZTZG{"TZTZG", 2}, TZMXG{"TZMXG", 2}, TZQYG{"TZQYG", 2}, GEE{"GEE", 2};
    Vec TZTZTG{"TZTZTG", 2}, TZMXTG{"TZMXTG", 2}, TZQYTG{"TZQYTG", 2}, TGEE{"TGEE", 2};
    Vec TZTZR{"TZTZR", 2}, TZMXR{"TZMXR", 2}, TZQYR{"TZQYR", 2}, EDR{"EDR", 4};
    // The vehicle lanes of each section's largest and least torque, each of which stood on its
    // own torque line along the girder (the block after the section groups of .TR1, or of the
    // St Venant torques of an open deck's .LD1); empty for files without that block, whose
    // torque arrangements take the fixed layouts of QEK.
    std::vector<engine::LaneExtremes> lanes;
    // .LD2: the five records of girder IG (component MX, QY, QL, QR; record 1 uniform
    // temperature of 1 degree, 2 and 3 gradient maximum and minimum, 4 and 5 settlement
    // maximum and minimum).
    Mat LD2R{"LD2R", 4, 5};
    // Every span reads the records of every section again: they are kept from the first
    // reading, with the .222 axial forces and the .LD2 records of every girder.
    std::vector<SectionRecords> records;
    std::optional<AxialForces> axial;
    std::vector<std::vector<float>> girder_areas;  // GAA of .SE3, node by node
    std::vector<int32_t> force_span;  // the span of each permanent force (0 none)

    // ---- Transverse grid of the section and lines of the girder ----------------------------
    Grid grid;  // XCEN, X0, XP, NGRID and the placing limits XFIRST, XLAST
    std::array<float, 10> GPAV{};           // grid coordinates of the deck load items
    std::array<float, kMaxGirders> GGIR{};  // grid coordinates of the girders
    Vec Y_M{"Y_M", kGridPoints}, Y_Q{"Y_Q", kGridPoints};
    Vec Y_LEVER{"Y_LEVER", kGridPoints};  // the lever-rule line of the girder
    // Lever-rule factors of the vehicle train, the trailer and the special trailer.
    float K_VEHICLE = 0, K_TRAILER = 0, K_SPECIAL = 0;

    // ---- Results of the block -------------------------------------------------------------
    // Single actions ACT(component, row): MX, QY, QL, QR, F of the eight rows.
    Mat ACT{"ACT", 5, 8};
    float FMAX = 0, FMIN = 0;  // the axial totals
    // Combination cases: CASE_VALUE(component MX/QY/C3/C4, case, combination) and the
    // combination number COMBI returned (old code). Cases 3 and 4 are not computed: the rows
    // repeat cases 2 and 1.
    ftn::Array<float, 3> CASE_VALUE{"CASE_VALUE", 4, kCases, kResultFiles};
    IMat CASE_NUMBER{"CASE_NUMBER", kCases, kResultFiles};

    Mef() = default;
    Mef(const Mef&) = delete;
    Mef& operator=(const Mef&) = delete;

    // The shear-flow layout (box count of the section's type 1 or more) or the torque layout.
    bool shear_flow_layout() const { return BO(IT) >= 1.0f; }

    LiveLoad& live_load(Load load) {
        switch (load) {
            case kVehicle: return vehicle;
            case kTrailer: return trailer;
            case kSpecialTrailer: return special;
            case kCrowd: break;
        }
        return crowd;
    }
};

// ---- the program ------------------------------------------------------------------------
void run();  // the whole run, from GuestTitle to the stop line

// ---- start-up inputs (inputs.cpp) --------------------------------------------------------
void read_LD1_head(Mef& m);  // counts, loads, lists of .LD1; the section-type tables created
void read_IN1(Mef& m);       // permanent forces, dead load per section, span radii
void read_0A4(Mef& m);       // the girder list, an open deck
void read_st_venant_dead(Mef& m);  // an open deck's St Venant dead-load torques of .IN1
void read_0A7(Mef& m);       // the special vehicle and the code edition
void read_SE1(Mef& m);       // section-type tables, deck loads per node, BOX_NUMBER
// The wheel lines of the special vehicle from the spacings in WSP(1) to WSP(NWH-1): WSP(i) the
// sum of the spacings before line i, IWH(i) its offset on the 0.1 m grid.
void wheel_lines(Mef& m);

// ---- span and section inputs (section_inputs.cpp) ----------------------------------------
void read_TR2_types(Mef& m);       // at start: the matrices of each section type, when .TR2 has them
void read_lanes(Mef& m);           // at start: the lanes of every section, when the file has them
void open_TR2(Mef& m);             // at a girder: .TR2 positioned at its matrices (unless kept)
void read_TR2_span(Mef& m);        // TRA, TRB, TRC of the next span
void close_TR2(Mef& m);            // after the girder's last span
void open_span_files(Mef& m);      // .TR1, .LD1 and .SE1 at their section blocks, .LD2 rewound
void close_span_files();
void read_222(Mef& m);             // axial forces of girder IG at section K
void read_section_records(Mef& m); // .LD1, .SE1, .TR1, .LD2 records of section K

// ---- result files (result_files.cpp, cb1.cpp, end_of_run.cpp) -----------------------------
void open_result_files(Mef& m);     // .666, .664, .663, .665, .667 as the code edition asks
void write_block_heading(Mef& m);   // records 1 and 2 of the block, the .CB1 separator and heading
void write_single_actions(Mef& m);  // records 3 to 16, and the same rows in .CB1
void write_live_load_table(Mef& m, Load load);  // the load's table in .CB1
void write_static_vehicle_rows(Mef& m);         // the block's vehicle rows without impact in .CB3
void write_cases(Mef& m);           // records 17 to 27 of the block
void write_end_of_run(Mef& m);      // final .CB1 and .CB3 separators, .CB2, the end messages, the stop line

// ---- per-section routines the loop drives ---------------------------------------------
// Transverse grid of the section type IT at node IS (before the section's records are read).
void grid_setup(Mef& m);
// Lines of girder IG, lever-rule factors, the single actions ACT and the axial totals. The rows
// kRise and kFall are already set when the section's records are read.
void single_actions(Mef& m);
// Vehicle train (LD1 not 0): factors and girder forces of m.vehicle, and m.vehicle_static.
void vehicle_block(Mef& m);
// Trailer (LD1 and LD2 not 0), special trailer (LD3 not 0), crowd (QREN not 0).
void trailer_block(Mef& m);
void special_trailer_block(Mef& m);
void crowd_block(Mef& m);
// The eight combination cases: CASE_VALUE and CASE_NUMBER.
void combination_cases(Mef& m);

}  // namespace mef
