// Section laws: the five section kinds with their along-span quantities, the law of each
// quantity as the section law form holds it (a constant, or a polyline of variation points),
// the progress file .03A and the section law file .0A3, and the step that turns the laws into
// values at the nodes and groups the nodes into section types.
//
// The file routines work on a file the caller has opened by its number in vb::program_files();
// they never open or close it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/text/number_list.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {

constexpr int kKindCount = 5;          // KindIndex 0..4
constexpr int kQuantitySlots = 13;     // law records 1..13, one more than the longest list
constexpr int kMinLawPoints = 2;       // variation points of one law
constexpr int kMaxLawPoints = 100;
// The spacing of two variation points, a length along the bridge in m.
inline const vb::NumberBounds kLawSpacingBounds{0, 1000};

// The node value arrays that a quantity can fill (the per-section-type arrays but HHS).
enum class NodeArray { BILS, BIRS, IILS, IIRS, XBLS, XBRS, BLXS, BRXS, DHTS, DHBS, HMTS, BMTS, WFBS, none };
constexpr int kNodeArrayCount = 13;

struct SectionKind {
    std::string_view code;              // four letters: "BOX ", "TTTT", "PLAT", "HOLE", "QARC"
    int16_t NSUBJECT;                   // quantities (pages)
    std::string_view caption;           // caption of the kind's option button
    std::array<std::string_view, 12> titles;  // title of quantity 1..NSUBJECT
    std::array<NodeArray, 12> fills;    // node value array of quantity 1..NSUBJECT
};

// The kind of option index 0..4.
const SectionKind& section_kind_of(int16_t KindIndex);

// The laws as the form holds them.
struct SectionLaws {
    SectionLaws();
    int16_t KindIndex = 0;
    int16_t MethodIndex = 1;            // 0 precast single girders assembled, 1 cast in one piece
    int16_t NSUBJECT = 0;
    int16_t kmax = 0;                   // highest page accepted so far
    IntArray VaryFlag;                  // (q): 0 constant, 1 varying
    IntArray PointCount;                // (q): variation points; 1 for a constant
    RealArray ConstValue;               // (q)
    RealTable PointSpacing;             // (q, k): spacing from point k to point k + 1
    RealTable PointValue;               // (q, k): value at point k
};

// .03A: the head, the kmax record and the laws 1..kmax. M is the element count of the head.
void write_03A(const SectionLaws& laws, int16_t M, int file);
// Reads .03A into the laws and SECTION (the four-letter code), record by record as write_03A
// writes it: the kind with its code, a construction method of 0 or 1, the counts within their
// ranges and each value within the range its page holds it to. vb::FileError names the first
// record that is not as written; the laws are then left as they were. Laws above kmax keep what
// they held.
void read_03A(SectionLaws& laws, std::string& SECTION, int file);
// .0A3: the head, the laws 1..kmax, the section types of the nodes and the fourteen
// per-section-type arrays of the structure data, and DKMAX.
void write_0A3(const SectionLaws& laws, const StructureData& d, int file);
// Reads the open .0A3 record by record as write_0A3 writes it, for a girder of M elements (0:
// not known): the kind with its code, the law part, the section types and their arrays, each in
// its own records, and nothing after the widest deck. vb::FileError names the first record that
// is not as written (a record dropped, added or damaged, a count out of its range).
void check_0A3(int file, int16_t M);

// The values of the laws at the nodes 1..M+1, one array per NodeArray.
struct NodeValues {
    std::array<RealArray, kNodeArrayCount> arrays;
    RealArray& operator[](NodeArray a) { return arrays[static_cast<size_t>(a)]; }
    const RealArray& operator[](NodeArray a) const { return arrays[static_cast<size_t>(a)]; }
    // Every array re-created with nodes 1..nodes, all zero.
    void reset(int nodes);
};

// The law being evaluated: its kind, spacings 1..n-1 and values 1..n (a constant in value 1).
struct WorkingLaw {
    WorkingLaw();
    int16_t vary = 0;
    RealArray spacing;
    RealArray value;
};

// Evaluates the working law at the nodes 1..M+1 (abscissae XNODE) into target. A varying
// law's spacings become the point positions. A node beyond the last point by 0.001 or more
// keeps what target held.
void Insert(int16_t n, WorkingLaw& law, const RealArray& XNODE, int16_t M, RealArray& target);

// Evaluates the laws 1..NSUBJECT of the kind into the node values and sets DKMAX.
void evaluate_laws(const SectionLaws& laws, StructureData& d, NodeValues& nodes);

// Groups the nodes into section types: NTS, KTS and the fourteen per-section-type arrays.
void form_section_types(StructureData& d, const NodeValues& nodes);

}  // namespace qorvi
