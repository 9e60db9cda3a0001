// The prestress input as the prestress engines read it: the design data .0P1, the tendons of
// .0P2 with their section ordinates from .YYY, the construction stages of .0P5 with the piers of
// each stage, and the tendon coordinate tables .SUO and arc records of the arc files.
//
// The readers find everything by position (records passed over, values in free format). Each
// takes its file unit (and the file name where it opens the file itself) and fills the data
// block it is given; an engine keeps these blocks in its own common data. Where a reader is
// called once per girder or stage and rereads the file from its start, a whole-file variant
// (`read_all_tendons`, `read_stages`) reads the file once and keeps every girder or stage.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engines/shared/read_value.h"
#include "runtime/fortran/array.h"

namespace engine {
struct Project;
}

namespace prestress {

using Ints = ftn::Array<int32_t, 1>;
using Vec = ftn::Array<float, 1>;
using Table = ftn::Array<int32_t, 2>;

// Limits of the stores the readers fill.
inline constexpr int kMaxElements = 250;     // M; sections 1..M+1
inline constexpr int kMaxGirders = 48;       // NG
inline constexpr int kMaxDays = 180;         // DAY(0..180)
inline constexpr int kMaxControl = 251;      // control points of a spline tendon, scaffold sections
inline constexpr int kMaxSuoPoints = 800;    // points of a tendon in .SUO
inline constexpr int kMaxColumns = 12;       // independent columns of a pier
inline constexpr int kMaxBody = 20;          // body elements of a pier
inline constexpr int kMaxPierSupports = 96;  // support points of a pier top

// Ends the run when value > limit: "<name>= value 超过程序的限值 limit" and "数据超出程序容量，计算终止"
// in the log, no stop line.
void check_limit(const char* name, int32_t value, int32_t limit);
// The same for a value read at `at` (or made from one read there): the log names the file, the
// record and the value, " 文件 F 第 R 行: <name>=value 超过程序的限值 limit, 程序无法计算".
void check_limit(const engine::ReadPlace& at, const std::string& name, int32_t value, int32_t limit);

// The girder segments new in stage `st`, SEG(1..n), read last on `unit`: each an element 1 to M,
// as the stage tables are indexed by it.
void check_new_segments(int unit, int32_t st, const Ints& SEG, int32_t n, int32_t M);

// Metres a tendon's ordinate (downward from the girder's top) reaches at most either way: the
// deepest girders are some 15 m deep. A tendon far beyond its girder bends through angles whose
// friction leaves no tension for the anchor set to be found in (from some 1000 m), and its
// length and elongation run beyond their fields of .ACT.
inline constexpr float kTendonReach = 50;
// A tendon's ordinate beyond kTendonReach, read last on `unit`, is refused by `name`.
void check_ordinate(int unit, const std::string& name, float ordinate);

// The design data of .0P1.
struct DesignData {
    float SIGCA = 0, SIGTA = 0, MU = 0, AKAPPA = 0, DELTAL = 0, RELAX = 0, OVERT = 0, EPSSH = 0, CREEPFAC = 0;
    int32_t KSCAFFOLD = 0, KGUALAN = 0;
    int32_t Partial_p = 0;  // prestress class: 0 full, 1 partial class A, 2 partial class B
    int32_t PreCast = 0;    // 0 cast in place or segmental with mortar joints, 1 precast members
    bool SIGTA_stated = true;  // record 3 holds the allowable tensile stress (0 there: no tension)
    engine::ReadPlace DELTAL_at;  // the record the anchorage set was read from
};
// The top and bottom fibres of girder number g (of NG) at nodes 1..M+1, from the centroid (Y1
// negative, Y2 positive): the top face at the centroid's depth VCI of .PDA above it, the bottom
// face the height between the slab mid-planes (HVI of .PDA; for the arc-bottom box, kind "QAR",
// the height of .HA4) and half the top and bottom slab thicknesses (T1T2) below the top face; for
// the hollow slab (kind "HOL") the section depth HHS of .0A3 below it. The stress checks and the
// pressure-line limit zone take their fibres from here.
void fibres(const engine::Project& project, int unit, const std::string& kind, int32_t M, int32_t NG, int32_t g, Vec& Y1,
            Vec& Y2);

// The construction method of a T-beam project: OPT4 of .002 (0 precast single girders, 1 cast
// in place) when the section kind of .002 is "TTT"; OPT4 is left as it is for any other kind.
void read_OPT4(int unit, const std::string& file, int32_t& OPT4);

// The computing sections of .IN1 as the stress and strength checks take them: after the key
// " NI" the count, a title, then the nodes of the sections and their spans in one list. A count
// beyond `most` (the reader's table) and a node that is not one of the girder's 1..M+1 (the
// checks index the girder's tables by it) are refused, naming .IN1, the record and the value.
// The nodes, in order.
std::vector<int32_t> read_computing_sections(int unit, const std::string& file, int32_t M, int32_t most);

// How many numbers a free-format record begins with (blanks and commas between them, "/" ends
// the values): the text that follows them is not counted.
int leading_numbers(const std::string& record);

// READ1: records 3 to 13 of .0P1. The anchorage set is given in mm; DELTAL receives it
// times `set_scale` (0.001 for an engine that holds it in m). A record 3 with the compressive
// stress alone leaves SIGTA 0 and SIGTA_stated false, and the next records keep their places.
void READ1(int unit, const std::string& file, DesignData& d, float set_scale = 1);

// What the tendon readers leave in the common data.
struct TendonData {
    int32_t KCMODE = 0;  // 1 spline through control points, 3 polyline with arcs at its turning points
    int32_t MAXNT = 0, M1M2 = 0, MAXDD = 0;
    Ints NTEN{"NTEN", kMaxGirders};  // tendons of girders 1 to the girder last read
    // The control points of the last spline tendon read: section, ordinate, abscissa.
    Ints ICP{"ICP", kMaxControl};
    Vec YCP{"YCP", kMaxControl}, XCP{"XCP", kMaxControl};
};

// SHRING: the shrinkage strain of concrete aged t days, EPSSH the final shrinkage strain
// (0.11 EPSSH before 7 days, 0.98 EPSSH from 1700 days on, between the ages of the table the
// ratio grows with the logarithm of the age).
float SHRING(float t, float EPSSH);

// The tendon stores of one girder, sized by M1M2READ2.
struct TendonStore {
    Table TABLE;                // per tendon: M1, M2, jacking codes of the two ends
    ftn::Array<float, 2> PJACK;  // per tendon: jacking forces at the first and the last end, kN
    Vec AREA;                   // per tendon: cross-section area, cm2
    Ints NPT;                   // per tendon: control points, or turning points plus 2
    Vec XP, YP, RP;             // control points (abscissa, ordinate; radius of a polyline's), packed by IDD
    Vec Y;                      // ordinates at sections M1..M2, packed tendon after tendon (IST)
    std::vector<engine::ReadPlace> at;  // per tendon, at k - 1: its records of .0P2, end nodes to last point
    TendonStore(int32_t MAXNT, int32_t MAXDD, int32_t M1M2);
};

// The files of the tendon readers: .0P2 (opened and closed by the reader) and the open .YYY.
struct TendonFiles {
    int unit0P2 = 0;
    std::string file0P2;
    int unitYYY = 0;
    // A block of .YYY that names another girder or tendon: the log line and the ordinates read
    // into the place of the tendon asked for, instead of the end of the run.
    bool go_on_at_wrong_ordinates = false;
};

// M1M2READ2: the store sizes over the NG girders of .0P2: the largest tendon count (at least
// the planned one), the largest sum of M2 - M1 + 1 and of point counts + 2 of a girder. A tendon
// that ends past last_node (the girder's last node, or the last its caller's tables hold) is
// refused, naming its record.
void M1M2READ2(int unit, const std::string& file, int32_t NG, int32_t last_node, int32_t& KCMODE, int32_t& MAXNT,
               int32_t& M1M2, int32_t& MAXDD);

// The position of girder JG in G_NUMBER(1..NG_TRUE), 0 when it is not a represented girder.
int32_t represented_position(const Ints& G_NUMBER, int32_t NG_TRUE, int32_t JG);

// READ2: the tendons of girder JG (of at most NG) into `t`, with their ordinates from .YYY
// when JP, the girder's represented position, is not 0. NTEN is filled for girders 1..JG,
// MAXNT set to the file's planned count. XSEC: the section abscissae.
void READ2(const TendonFiles& files, int32_t NG, int32_t JG, int32_t JP, const Vec& XSEC, TendonData& d,
           TendonStore& t);
// The tendons of every girder in one sweep of .0P2 and .YYY (both with one block per girder of
// the bridge; the ordinates kept for the represented girders of G_NUMBER), each store sized by
// the results of M1M2READ2; entry g - 1 holds what READ2 leaves for girder g.
std::vector<TendonStore> read_all_tendons(const TendonFiles& files, int32_t NG, const Ints& G_NUMBER,
                                          int32_t NG_TRUE, const Vec& XSEC, int32_t MAXNT, int32_t MAXDD,
                                          int32_t M1M2, TendonData& d);

// IDD: the position of point J of tendon K in the packed point stores.
int32_t IDD(const Ints& count, int32_t K, int32_t J);
// IST: the position of section N of tendon K in the packed section stores.
int32_t IST(const Table& TABLE, int32_t K, int32_t N);

// One pier or abutment of a stage as .0P5 gives it.
struct StagePier {
    int32_t I0P = 0, KPILE = 0, INDEPEN = 0, MDT = 0, NSUP = 0, KTYPE = 0, NREM = 0;
    float E0P = 0;
    Vec column{"ECOL", kMaxColumns};                 // column eccentricities from the pier centre
    ftn::Array<float, 2> body{"BODY", kMaxBody, 6};  // H, A, shear area, IL, IT, J per element
    Ints section{"ISEC", kMaxPierSupports};
    Vec EY{"EY", kMaxPierSupports};
    ftn::Array<float, 2> spring{"SPRING", kMaxPierSupports, 6};
    ftn::Array<int32_t, 2> on_column{"ICOL", kMaxColumns, 4};  // support numbers per column
    // Where the pier was read: its heading record (I0P, E0P, KPILE), the record of MDT, the
    // record of NSUP, KTYPE and NREM, and the record of each support (support j at supports[j - 1]).
    engine::ReadPlace heading, body_count, support_count;
    std::vector<engine::ReadPlace> supports;
};
// Reads one pier of a stage at the current position of `unit` (from its heading record on); a
// pier or support section that is no node from 1 to last_node is refused, naming its record.
void read_stage_pier(int unit, int32_t last_node, StagePier& p);

// What READ3 leaves of the stages 1 to the stage read.
struct StageData {
    int32_t NSTAGE = 0;
    engine::ReadPlace NSTAGE_at;  // the record of .0P5 NSTAGE was read from
    int32_t NEWSEG = 0;           // elements added over stages 1 to the stage read
    int32_t NSEG = 0;             // elements added in the stage read: SEG(1..NSEG)
    engine::ReadPlace SEG_at;     // the records of .0P5 SEG of the stage read was read from
    int32_t NPV = 0, NGL = 0, NPH = 0, NSCAF = 0;  // loads and scaffold sections of the stage read
    Ints DAY{"DAY", {0, kMaxDays}};
    Ints SEG{"SEG", kMaxElements}, AGE0{"AGE0", kMaxElements};
    Ints NNEW{"NNEW", kMaxGirders}, NDEL{"NDEL", kMaxGirders};
    Vec SCAF{"SCAF", kMaxControl};
    std::string STAGEKEY;   // the first 16 characters of the stage's closing record
    std::string STAGETEXT;  // its first 30 characters
};

// Tendons tensioned and removed per girder in the stage read: KNEW(i, g), KDEL(i, g).
struct StageTendons {
    Table KNEW, KDEL;
    StageTendons(int32_t MAXNT, int32_t NG);
};

// READ3: the stages 1..ISTG of .0P5 read from its start; `s` and `t` left as stage ISTG has
// them (DAY and AGE0 of every stage read). The piers are read and not kept.
void READ3(int unit, const std::string& file, const DesignData& d, int32_t M, int32_t NG, int32_t ISTG,
           StageData& s, StageTendons& t);
// Every stage of .0P5 in one sweep: entry s - 1 holds what READ3 leaves for stage s.
struct Stage {
    StageData data;
    StageTendons tendons;
};
std::vector<Stage> read_stages(int unit, const std::string& file, const DesignData& d, int32_t M, int32_t NG,
                               int32_t MAXNT);

// YY_READ: the ordinates of tendon K of the represented girder at position JP from .YYY on
// `unit`, read strictly on, into Y at the tendon's IST positions. A block of another girder or
// tendon writes " 主梁 JP 钢索 K 节点坐标读入错误" to the log and ends the run, or, when `go_on`,
// has its ordinates read into the place of tendon K.
void YY_READ(int unit, int32_t K, int32_t JP, const Table& TABLE, Vec& Y, bool go_on = false);

// Places .YYY on `unit` at the separator of the block of girder g of the bridge, so that the
// girder's tendons are read from their own block.
void position_ordinates(int unit, int32_t g);

// ART_READ: the three arc records of turning point I of tendon K of girder position JP from
// the direct-access arc file on `unit`.
struct Arc {
    float AA = 0, R = 0, T = 0, E = 0, Z00 = 0, Y00 = 0;
    Vec ZARC{"ZARC", 9}, YARC{"YARC", 9};
};
void ART_READ(int unit, int32_t K, int32_t JP, int32_t I, Arc& arc, const Table& IATL);

// Z2_Y2_HH: the integer-metre table of tendon K of the girder G_NUMBER(JP) from .SUO on IUNIT.
void Z2_Y2_HH(int IUNIT, const Ints& G_NUMBER, int32_t JP, int32_t K, int32_t& N, Vec& Z, Vec& Y2, Vec& HH);
// Z_Y2_HH: IX becomes the first i with |ZV - Z(i)| < 0.001; unchanged when there is none.
void Z_Y2_HH(float ZV, int32_t N, const Vec& Z, int32_t& IX);

// X0Y0: the next point (X2, Y2) and direction A2 of the design centre line over an element of
// length L whose end radii are R1 and R2; a reverse curve is taken as straight (radius 999970).
void X0Y0(float X1, float Y1, float R1, float R2, float L, float A1, float& X2, float& Y2, float& A2);
// The angle between the chord (length L) of an element of a girder line and the tangents at both
// its ends, the line running over the element on an arc of the mean of its end radii R1 and R2
// as X0Y0 lays the design centre line out (a reverse curve straight, radius 999970): half the
// line's turn over the element, signed as the radii. The grid turns its elements and the tendon
// actions by it, so that the element frames of a node meet in the node's own frame.
float half_turn(float L, float R1, float R2);
// Whether an element of length L fits on the arc of end radii R1 and R2: the mean radius is not
// zero and the element no longer than the circle's diameter. Where it does not, the element
// cannot be laid on its girder line (half_turn would stand it across the line).
bool arc_holds(float L, float R1, float R2);
// XJYJ: the point at distance D across direction A from (X0, Y0), +D to the left.
void XJYJ(float X0, float Y0, float A, float D, float& XJ, float& YJ);

// The design centre line as the plan geometry needs it (node arrays 1..M+1, elements 1..M).
struct CentreLine {
    int32_t M = 0, NG = 0;
    const Vec& RR0;
    const Vec& LL;
    const Ints& KTS;
    const Vec& XCC;  // centroid of each section type across the section
};
// Called for node i, its centre-line point (X, Y) and direction A, girder line j and its offset D.
using PlanPoint = std::function<void(int32_t i, float X, float Y, float A, int32_t j, float D)>;
// The node blocks " (UUG7(I),I=1,NG" of .PDA walked node by node from (0, 0) in direction 0;
// a girder line lies at D = XCC(KTS(i)) + UUG7(j) from the centre line.
void girder_line_points(int unit, const std::string& file, const CentreLine& line, const PlanPoint& point);

// The tendon report .ACT of nagi, open on `unit` and read from its top. Its girder blocks and the
// rows of each stage follow the list of represented girders, so a girder is found by its row.
// The readers take the report as the tendon table of .0P2 has it: a tendon count, an end node, a
// tendon number or a tension that disagrees with the table (or that no table holds) is refused,
// naming .ACT, its record and the value.
struct InitialTension {
    int32_t M1 = 0, M2 = 0;     // the tendon's end nodes
    std::vector<float> values;  // its tension at the nodes M1..M2
};
// The end nodes of tendon k of the girder read, entry k - 1, as .0P2 gives them.
struct TendonSpan {
    int32_t M1 = 0, M2 = 0;
};
using TendonSpans = std::vector<TendonSpan>;
// The spans of tendons 1..NT of a tendon table.
TendonSpans tendon_spans(const Table& TABLE, int32_t NT);
// A girder's tendon count NT read at `at` that is not the count of its spans is refused.
void check_tendon_count(const engine::ReadPlace& at, int32_t NT, const TendonSpans& spans);
// End nodes M1, M2 of `tendon` ("钢索 3") read at `at` other than those of its span are refused.
void check_span(const engine::ReadPlace& at, const std::string& tendon, int32_t M1, int32_t M2,
                const TendonSpan& span);
// The initial tensions of the tendons of the girder in row `row`, in tendon order.
std::vector<InitialTension> read_initial_tensions(int unit, int32_t row, const TendonSpans& spans);
// Called with a tendon of the girder, a node and the tension change there.
using TensionChange = std::function<void(int32_t tendon, int32_t node, float change)>;
// The tension changes of the stages 1..stages of the girder in row `row` of `rows`, made node
// values: the end nodes of a tendon take their element's change, an inner node the mean of its
// two elements'. A row of a stage holds two blocks of the same shape: the changes of the
// tendons of earlier stages, then the losses of the tendons tensioned in turn in the stage.
// Read on from where read_initial_tensions stopped or from the top. The rows of other girders are
// held to the program's nodes and to the tendon numbers the report's fields hold.
void read_stage_changes(int unit, int32_t stages, int32_t rows, int32_t row, const TendonSpans& spans,
                        const TensionChange& change);

}  // namespace prestress
