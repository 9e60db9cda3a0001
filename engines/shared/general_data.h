// Reading the general data file .0AA (and the girder count of .0A4) as the engines share it:
// records passed over, the special vehicle, the per-support and per-node lists, the
// settlement combinations.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engines/shared/frame.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/array.h"
#include "runtime/fortran/io.h"

namespace engine {

// The counts and general values at the head of .0AA, in their order.
struct GeneralData {
    int32_t M = 0, NS = 0, NSPAN = 0, NS_2 = 0, NSPAN_2 = 0, NTS = 0, NG = 0;
    int32_t LD1 = 0, LD2 = 0, KQI = 0, LD3 = 0;
    float IMPORTANCE = 0, QREN = 0, LD1_zd = 0;
    float VEL = 0, TCON = 0, THIGH = 0, TLOW = 0, ALPHAT = 0, WIND = 0, AH = 0, FC = 0;
    // The records the counts were read from, for an engine that refuses one its own tables
    // cannot take.
    struct Places {
        ReadPlace M, NS, NSPAN, NS_2, NSPAN_2, NTS, NG;
    } at;
};

// The bounds of the counts of .0AA that the engines' arrays take: elements M (nodes M+1) and
// supports NS and NS_2 (spans one fewer).
inline constexpr int32_t kMaxGirderElements = 250, kMaxGirderSupports = 26;

// Reads the counts, the load values and the temperature and wind values of .0AA (after its
// title record), with the empty records between them; the next read starts on the empty
// record after FC. A count the arrays cannot take is refused, naming its record: M 1 to 250,
// NS and NS_2 1 to 26 with NSPAN and NSPAN_2 from one fewer (at least 1) to one more (a
// cantilever at either end) and at most 25, NTS 1 to M+1, NG 1 to 48.
void read_general_values(int unit, GeneralData& g);

// The general values echoed to the log in seven labelled list-written records
// ("M,NS,NSPAN=" ... "ALPHAT,WIND,AH,FC=").
void echo_general_values(int log, const GeneralData& g);

// n records read and dropped.
void skip(int unit, int n = 1);
// A list of n values read and not used.
void pass_over(int unit, int n);

// The constants of section type `type` at the head of .SE1, as hob computes them from a section
// within ±kSectionReach: the torsion constant IDD, the area IAA and the bending inertia IVV
// above 0 (they are divided by and make the stiffness), the warping constant IWW from 0, each
// at most what such a section has (the area (2·reach)², the moments (2·reach)⁴, the warping
// constant (2·reach)⁶), and the shear centre XSC, the lever arm of the torques, within the
// reach. Another is refused naming `at`, the records the constants were read from.
struct SectionConstants {
    float IDD = 0, IWW = 0, XSC = 0, IAA = 0, IVV = 0;
};
void check_section_constants(const ReadPlace& at, int type, const SectionConstants& k);
// The widths of the deck of section type `type` left and right of its centre, BL and BR, and
// the centroid's abscissa XCC after them in .SE1: the transverse placing lays its grid over the
// widths, so each beyond kSectionReach is refused naming `at`.
void check_section_widths(const ReadPlace& at, int type, float BL, float BR, float XCC);
// The closed cells BO of section type `type` before them: the cells between NG webs, a whole
// number 0..NG (their sum over the types is written into a field of .CB2), or it is refused
// naming `at`.
void check_box_number(const ReadPlace& at, int type, float BO, int32_t NG);

// .SE1's transverse points of every section type, SC0(K, 1..NG+2) for K = 1..NTS, found by
// their title: one list, as hob writes them on (a type begins in the last record of the type
// before). They are the lever arms of the girders and deck edges: one beyond kSectionReach is
// refused naming its records.
void read_transverse_points(int unit, int NTS, int NG, ftn::Array<float, 2>& SC0);

// A computing section's shares of .SE1 after " DATA FOR ZE" (RMX, RQY, RBI of every girder,
// RTZ of every web, one list from `first` on): each a girder's share of a unit action, so one
// beyond kLargestShare (or no number) is refused naming `at`.
void check_section_shares(const ReadPlace& at, int32_t section, std::span<const float> shares, int first = 1);

// A girder node read as a real, which indexes the node tables: a whole number 1..M+1, or it
// is refused naming `at`.
void check_girder_node(const ReadPlace& at, const std::string& name, float node, int32_t M);

// The analysis supports as tuz lists them (.333) and the live loading after it (.LD1), the rows
// INS(j, 1..2) = (node, program support number) for j = 1..NS_2: the number is one of 1..NS_2
// and the node indexes the node tables, an inner support's (not the first or the last of the
// numbers) its neighbours' too, so it lies within 2..M. Another is refused naming `at`.
void check_support_table(const ReadPlace& at, const ftn::Array<int32_t, 2>& INS, int32_t NS_2, int32_t M);

// The permanent concentrated forces on the deck as tuz writes them to .IN1, each split between
// the nodes on either side of it: the node, the lever arm across about the shear centre (M)
// and the force (KN).
struct DeckForce {
    int32_t node = 0;
    float arm = 0, force = 0;
};
// Reads them from the open .IN1 unit after its key " NFL************": the count (refused
// outside 0..most), a title, the list. A node that is not one of the girder's 1..M+1, an arm
// beyond the section's reach and a force beyond the largest action are refused, naming them.
std::vector<DeckForce> read_deck_forces(int unit, int32_t M, int32_t most);

// A title record, then one list of values (which may run over several records); the place of
// the list.
template <class... Items>
ReadPlace titled(int unit, Items&&... items) {
    skip(unit);
    const ReadPlace at = next_read(unit);
    ftn::read_list(unit, items...);
    return at.ended(unit);
}
// A title record, then a list of n values that are not used.
inline void titled_pass_over(int unit, int n) {
    skip(unit);
    pass_over(unit, n);
}

// The special vehicle (present when LD3 = 1): axle count, spacings, loads, wheel count and
// wheel spacings, each after its label, then an empty record.
struct SpecialVehicle {
    int32_t axles = 0;
    std::vector<float> spacing, load;  // axles − 1 spacings (m), axles loads (kN)
    int32_t wheels = 0;
    std::vector<float> wheel_spacing;  // wheels − 1 spacings across (m)
};
SpecialVehicle read_special_vehicle(int unit);
void pass_special_vehicle(int unit);
// The same block as the live-load file .LD1 holds it, without the empty record after it.
SpecialVehicle read_special_vehicle_block(int unit);

// The longest girder (metres) whose node positions an engine fits its curves through.
inline constexpr float kLongestGirder = 1.0E4f;
// The shortest element (metres), and so the shortest span: the input program divides a span
// into elements of at least 0.2 M (less its 0.01 M of rounding); a shorter one is no element,
// and the stiffness of a beam far shorter than its neighbours leaves the girder's equations
// singular in single precision (or overflows them).
inline constexpr float kShortestElement = 0.1f;

// The lists of .0AA from isup on as they were read, in their order isup, isup_2, isup_1, KTS,
// RR0, LL, Span, Span_2 (a reader takes the first of them, at least up to LL), each with the
// records it came from, so that a value no engine can compute with is refused naming them.
class NodeLists {
public:
    enum List { kIsup, kIsup2, kIsup1, kKTS, kRR0, kLL, kSpan, kSpan2 };
    template <class T>
    void read(int unit, std::span<T> list) {
        const ReadPlace at = next_read(unit);
        ftn::read_list(unit, list);
        lists_.push_back({at.ended(unit), std::vector<double>(list.begin(), list.end())});
    }
    // The rules every engine's arithmetic needs: supports on nodes of the girder (1 to M+1) in
    // ascending order, each program support on an input support (1 to NS) in their order,
    // section types from 1, radii other than 0, element and span lengths of kShortestElement and
    // more, and as many program spans as the program supports bound (a cantilever at either end
    // one more).
    void check() const;
    // The section types at most NTS, the number of types the engine's tables hold.
    void check_section_types(int32_t NTS) const;
    // The girder's length, the sum of LL, at most kLongestGirder: the envelopes fit curves
    // through the node positions, which lose their digits on a longer one.
    void check_girder_length() const;
    // Where a list was read (one of those read).
    const ReadPlace& place(List list) const { return lists_.at(list).place; }

private:
    struct Read {
        ReadPlace place;
        std::vector<double> values;
    };
    std::vector<Read> lists_;
};

// The lists of .0AA from isup on: a label record, then each list followed by an empty record
// and the next list's label. Lists that no engine can compute with are refused (NodeLists).
template <class... Lists>
NodeLists read_node_lists(int unit, Lists... lists) {
    skip(unit);
    NodeLists read;
    ((read.read(unit, lists), skip(unit, 2)), ...);
    read.check();
    return read;
}

// The settlement combinations after the lists: the input ones of NS values, the program ones
// of NS_2 values, each after its label.
void pass_settlements(int unit, int NS, int NS_2);
// The same, keeping the program combinations when SUB is given: their count, and SUB(i, c) the
// settlement of program support i in combination c (m); `input_count` receives the count of
// the input combinations when given.
void read_settlements(int unit, int NS, int NS_2, int32_t& count, ftn::Array<float, 2>* SUB,
                      int32_t* input_count = nullptr);

// The elastic modulus E of a concrete (kN/m²) the engines take: the codes' concretes lie from
// 2.2E7 to 3.8E7, a light or a very strong one not far beyond; a girder or a pier far softer
// leaves the girder's equations singular in single precision, and its losses beyond any force.
inline constexpr float kSoftestConcrete = 1.0E7f, kStiffestConcrete = 1.0E8f;
// A concrete's moduli E and G, read from the records `at`: E from kSoftestConcrete to
// kStiffestConcrete and G from E/3 to E/2 (a Poisson's ratio from 0.5 to 0; the codes take
// 0.4·E and 0.43·E). Another is refused naming them as the modulus of `whose` concrete.
void check_concrete(const ReadPlace& at, const std::string& whose, float E, float G);

// The girder concrete, the record after the settlement combinations and their title record:
// MC (the concrete grade), E and G (elastic and shear modulus, kN/m²), read in free format;
// moduli that are no concrete's are refused (check_concrete).
struct GirderConcrete {
    int32_t MC = 0;
    float E = 0, G = 0;
};
GirderConcrete read_girder_concrete(int unit);
// A concrete record alike at the current position, that of `whose` concrete (the piers' of .001
// is its third record).
GirderConcrete read_concrete(int unit, const std::string& whose);

// The Code edition flag of .0A7: the record after the one that begins "依据规范" (0 the old
// edition, 1 the new one). Opens and closes .0A7 on `unit`.
int32_t code_edition(const Project& project, int unit);
// The code edition flag as read from .0A7: 0 "JTJ 023-85" or 1 "JTG D62-2004". Any other value
// ends the run (refuse) with the file named: the engines would follow neither edition, and
// write results that the next programs cannot read.
int32_t checked_code_edition(const Project& project, int32_t flag);

// The girder count of the project: NG of .0AA, or for a hollow slab (.0A4 beginning with
// "HOL") NG*(nhol+1) with the holes per slab of .0A4. Opens and closes .0A4 on `unit`.
int32_t girder_count(const Project& project, int unit, int32_t NG);

// The girders an engine reports on: for a hollow slab (.0A4 beginning with "HOL") NG becomes
// NG*(nhol+1) and the represented girders are the NG_TRUE = 3*(nhol+1) numbers G_NUMBER of
// .0A4 (read only when `with_numbers`); otherwise every girder represents itself. Opens and
// closes .0A4 on `unit`.
// The girders of .0A4. The girder table holds at least 48 entries and every girder of the
// project, so that an engine can refuse a count beyond its own limit with its message.
inline constexpr int32_t kGirderTable = 48;
struct RepresentedGirders {
    std::string kind;  // the first three letters of .0A4
    int32_t nhol = 0;  // holes of a hollow slab
    int32_t NG = 0, NG_TRUE = 0;
    ReadPlace holes;  // the record of nhol (a hollow slab's)
    // Where NG comes from: the record of .0AA's NG (`read`), or for a hollow slab, whose girder
    // lines NG and NG_TRUE are made by its holes, the record of nhol.
    const ReadPlace& girders_place(const ReadPlace& read) const { return kind == "HOL" ? holes : read; }
    ftn::Array<int32_t, 1> G_NUMBER{"G_NUMBER", kGirderTable};
    ReadPlace numbers;  // the records G_NUMBER was read from (a hollow slab's)
};
RepresentedGirders represented_girders(const Project& project, int unit, int32_t NG, bool with_numbers = true);

// The girders a combination engine wrote into .CB2, after its marker record: a title record,
// NG_TRUE and BOX_NUMBER, a title record and the list G_NUMBER(1..NG_TRUE). A count the list
// cannot hold (1 to its entries) is refused naming its record.
struct CombinedGirders {
    int32_t NG_TRUE = 0;
    float BOX_NUMBER = 0;
    ReadPlace numbers;  // the records of the list
};
CombinedGirders read_combined_girders(int unit, ftn::Array<int32_t, 1>& G_NUMBER);
// For an engine whose girder tables a combined girder's number picks: a girder that is not one
// of the bridge's 1..NG is refused naming the list's records.
void check_combined_girders(const CombinedGirders& girders, const ftn::Array<int32_t, 1>& G_NUMBER, int32_t NG);
// The construction stages a prestress combination takes at most.
inline constexpr int32_t kMaxCombinedStages = 81;
// The prestress combination's stages in .CB2, after its girders: the first and the last stage
// of the combination, which index the stage tables, refused unless
// 1 ≤ first ≤ last ≤ kMaxCombinedStages, then the day of each of those stages, five to a
// record: the days returned. Records holding another number of days than the stages (or a day
// that is no whole number) are refused, naming the stage count.
std::vector<int32_t> read_combined_stages(int unit, int32_t& first, int32_t& last);

// An open deck (solid slabs "PLA", T girders "TTT"): its girders carry the section's torque as
// St Venant torsion by their shares of the torsion constant, and the warping torque as
// differential bending; a deck of cells carries the whole torque as the cells' shear flows.
inline bool open_deck(std::string_view kind) { return kind == "PLA" || kind == "TTT"; }
// The kind of .0A4 is an open deck. Opens and closes .0A4 on `unit`.
bool open_deck(const Project& project, int unit);

// The St Venant torques of an open deck, in blocks that end .IN1 (tuz) and .LD1 (the live
// loading): each block a list-written title (so with one blank before it), found by a key of
// that blank and the title's first kStVenantKeyWidth - 1 bytes of code page 936. .IN1: the
// dead-load and deck-force torques, then the two lines of every computing section. .LD1: the
// live-load section values with the St Venant torque lines in place of the section torque
// lines, in the layout of the section blocks; then the torque placings across the deck of
// every section in the layout of .TR1.
inline constexpr const char* kStVenantLines = "自由扭转扭矩 (TVD(I),TVC(I),I=1,NI), (TVP,TVT)";
inline constexpr const char* kStVenantLive = "自由扭转扭矩 活载 (TVP,TVT 代 TZP,TZT)";
inline constexpr const char* kStVenantTorques = "自由扭转扭矩 横向 (.TR1)";
inline constexpr std::size_t kStVenantKeyWidth = 18;
// Reads records of `unit` up to the title of the block that begins with `title`.
void scan_st_venant(int unit, const char* title);

}  // namespace engine
