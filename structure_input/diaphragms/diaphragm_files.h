// The diaphragms across the section: the diaphragm list that the girder line fixes, the
// section head that gives the gaps between neighbouring girders, and the diaphragm file .0A5
// with the net thickness of every diaphragm in every gap (and, for T-beams, the height of its
// lower edge above the girder bottom).
//
// The readers and writers work on a file the caller has opened by its number in
// vb::program_files(), except where a routine says it opens a project file itself.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "runtime/text/number_list.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {

// Runs `read` on the open file of the number and closes the file, also when `read` throws;
// returns what `read` returns.
template <class Read>
auto closing_after(int file, Read read) {
    struct Closer {
        int file;
        ~Closer() { vb::program_files().drop(file); }
    } closer{file};
    return read();
}

// Most gaps between neighbouring girders a diaphragm file can take.
constexpr int16_t kMaxGaps = 48;

// Gaps of the section kind in SECTION: NG - 1, for a hollow slab (nhol + 1) NG - 1.
int16_t gap_count();

// Reads .0A1 (opened under the file number) into the structure data and builds the diaphragm
// list: every support in support order, then the mid-span diaphragms span by span. Throws
// vb::FileError when the file is missing or cannot be read.
void build_diaphragm_list(int file);

// Reads the head of .0A4 (open at its start) for the kind in SECTION, record by record: NTS, NG,
// and GapFlag (box, arc-bottom box) or nhol and GapFlag (hollow slab). Throws vb::FileError when
// the file is of another kind or number of section types than the section laws, ends early,
// holds text where numbers belong, a count with a fraction or a flag other than 0 or 1, or
// gives fewer than 2 girders or more than kMaxGaps gaps.
void read_section_head(int file);

// Sizes THG and HHG for the gaps and diaphragms, all 0.
void size_diaphragm_data();
// THG(., j) = BHG(j) in every gap.
void default_thicknesses(int16_t j);
// The defaults of a project without a diaphragm file: every thickness its BHG, every T-beam
// height 0.3.
void default_diaphragm_data();

// The counts in the head of a diaphragm file.
struct DiaphragmFileHead {
    int16_t NHG = 0, NG = 0;
    // Whether they are those of the bridge now in the structure data.
    bool fits() const;
};
// What a designer can mean by a diaphragm's thickness (0: none in that gap) and by the height
// of its lower edge above the girder's bottom, in metres.
inline const vb::NumberBounds kDiaphragmThickness{0, 5}, kDiaphragmHeight{0, 20};

// Reads the head of .0A5 (open at its start): its label and the two counts, whole numbers, on a
// record of their own. Throws vb::FileError, naming the record, for a head that is not so.
DiaphragmFileHead read_0A5_head(int file);
// Reads, after the head, every diaphragm's thicknesses into THG (and the T-beam heights into
// HHG), ten to a record as write_0A5 writes them, each within what the diaphragm form takes.
// Throws vb::FileError, naming the record, for a file that ends early, holds text where numbers
// belong, a value beyond its bounds or more values than the gaps need.
void read_0A5_values(int file);
// The whole file from THG (and HHG).
void write_0A5(int file);

}  // namespace qorvi
