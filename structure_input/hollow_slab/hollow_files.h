// The files of the hollow-slab section step: the hollow slab detail file .004 (what the user
// entered in the detail form and what is worked out from it), the section outline file .002
// of the hollow kind (the deck of NG slabs, each split at its holes into equivalent
// I-girders) and the section parameter file .0A4 of the hollow kind (counts, the girders
// whose results are reported, the cell flags).
//
// The writers print to a file the caller has opened by its number in vb::program_files();
// the readers read from one it has opened and positioned. None opens or closes a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/text/number_list.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/hollow_slab/hollow_geometry.h"

namespace qorvi {

// ---- The entries of a hole type -------------------------------------------------------

// One hole value of the detail form: the caption of its box and where it is kept.
struct HoleEntry {
    const char* caption;
    double HollowSlab::*value;
};
// The hole values of a hole type in the order of the boxes Text2(5..) and of line 3 of
// .004; empty for a type outside 1..8.
const std::vector<HoleEntry>& hole_entries(int16_t hol_type);

// ---- .004 ------------------------------------------------------------------------------

// What a designer can mean by the slab's and its holes' depths, widths and distances, in metres.
inline const vb::NumberBounds kSlabDimension{0, 50};

// Writes the whole file from the slab as work_out_slab left it.
void write_004(const HollowSlab& s, int file);
// Reads the entries of lines 1 to 4 (hole type, DH, DW, B1, B2, B, the values of the hole
// type, HL1, HL2, HR1, HR2) into `s`, and the records worked out from them behind, each with
// the numbers write_004 gives it. Throws vb::FileError, naming the record, for a hole type
// outside 1..8, a record missing, added or not as written, text where numbers belong, or an
// entry the detail form refuses (a dimension beyond kSlabDimension, a cantilever thickness
// beyond kSlabThickness, no mounting width, a hole that cannot have its shape); `s` is then
// unchanged.
void read_004(HollowSlab& s, int file);

// ---- Deck limits -----------------------------------------------------------------------

// Fewest slabs of a deck: the middle slab whose results are reported lies between the
// two edge slabs.
constexpr int16_t kMinSlabs = 3;
// Most slabs of a deck of slabs with nhol holes: the outer contour takes 198 points and the
// joints and cells between the girders are at most 48.
int16_t max_slabs(int16_t nhol);

// ---- .0A4 ------------------------------------------------------------------------------

inline constexpr const char* kHollow0A4Head = "HOLLOW_P SECTION TYPE";
inline constexpr const char* kHollow002Head = "HOLE_PLAT SECTION TYPE ";

// The section parameters of a hollow-slab deck.
struct HollowParameters {
    int16_t NTS = 0, NG = 0, nhol = 0, hol_mid = 0;
    IntArray G_NUMBER;  // 1..3(nhol+1): the girders of slab 1, of the middle slab and of slab NG
    IntArray BOX;       // 1..NG(nhol+1)-1: 1 a joint between two slabs, 0 a hole between two girders
};
// The cell flags BOX(1..NG(nhol+1)-1) of a deck of NG slabs with nhol holes each.
IntArray cell_flags(int16_t NG, int16_t nhol);
// Counts, reported girders and cell flags of a deck.
HollowParameters hollow_parameters(int16_t NTS, int16_t NG, int16_t nhol, int16_t hol_mid);
// Whether a kind record of .0A4 is the hollow kind.
bool is_hollow_kind(const std::string& kind_record);
void write_0A4_HOL(const HollowParameters& p, int file);
// Reads a hollow .0A4 after its kind record, record by record to the end of the file as
// write_0A4_HOL writes it. Throws vb::FileError, naming the record, for a file that ends early or
// goes on after the cell flags, a record not as written, counts that do not make a deck (holes
// outside 1..3, slabs outside 3..max_slabs, a middle slab outside 2..NG-1), or reported girders
// and cell flags other than those the counts give.
void read_0A4_HOL(HollowParameters& p, int file);

// ---- .002 ------------------------------------------------------------------------------

// Writes the file: its head and the block of every section type 1..NTS, from the slab and
// section type 1 of the section laws; fills InnerContourCount, BOX, XT, YT, XB, YB of the
// structure data.
void write_002_HOL(const HollowSlab& s, int16_t NG, int file);
// Reads the head of a hollow .002: the kind record and the cell flags BOX(1..gaps).
void read_002_HOL_head(int16_t gaps, IntArray& BOX, int file);

}  // namespace qorvi
