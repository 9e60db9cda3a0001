// The files of the box section step: the section outline file .002 (head and the block of
// each section type), the section parameter file .0A4 (the head every section kind shares
// and the box body) and the section type array file .04A (the section-law arrays the box
// data were entered against).
//
// The writers print to a file the caller has opened by its number in vb::program_files();
// the readers read from one it has opened and positioned. None opens or closes a file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "structure_input/box_section/box_outline.h"
#include "structure_input/core/section_files.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {

// The plates of section type k, each list after its label: T1 and T2 of the ng - 1 gaps, TW of
// the ng webs and XWW of the gaps; and their reading back.
void write_plate_columns(int16_t k, int ng, int file);
void read_plate_columns(int16_t k, int ng, int file);
// The plates of every section type taken as the block keeps them (four decimals).
void keep_plate_columns_as_written(int ng);
// Values (1..n) of column k of a table.
RealArray table_column(const RealTable& table, int16_t k, int16_t n);

// ---- .0A4 and .04A --------------------------------------------------------------------

// The box .0A4 after its head: the open-gap flags, the haunch record and every type's block.
void write_0A4_BOX_body(const BoxLayout& box, int file);
// The per-type blocks of types 1..NTS.
void write_box_parameters(int16_t ng, int file);
// Reads a box .0A4 from its record 3 on into the layout and the structure data, record by
// record to the end of the file. Throws vb::FileError, naming the record, for a file that ends
// early or goes on after the last type, a record not as written, a number of webs outside
// 2..20, an open-gap flag other than 0 or 1, or a value the box forms do not take (haunches
// and plate thicknesses beyond kSlabThickness, the web projection beyond kWebProjection, a
// negative web slope, widths beyond kSectionWidth; section_bounds.h).
void read_box_parameters(BoxLayout& box, int file);

// The twelve section-law arrays of .04A, in file order.
constexpr int kSectionArrayCount = 12;
const char* section_array_name(int i);          // i = 0..11
RealArray& section_array(StructureData& d, int i);
// Whether array i is one of the cantilever widths XBLS and XBRS, which some kinds leave out.
bool is_cantilever_width(int i);
// Each array's name record and its NTS values, the cantilever widths only when asked for.
void write_section_arrays(bool cantilever_widths, int file);
// Reads the arrays that write_section_arrays writes for NTS section types, record by record,
// and tells whether they are those of the section laws now in the structure data: as many
// types and every value within 0.001. A label out of place, a list without its values or a
// value the section law form does not take (a slope beyond kLawSlope, another law beyond
// kLawDimension) throws vb::FileError naming the record.
bool section_arrays_match(bool cantilever_widths, int16_t NTS, int file);

void write_04A(int file);
// Whether .04A (open, positioned at its start) records the section laws now in the structure
// data: the same NTS and no array entry that differs by more than 0.001. The file is read
// whole, record by record; one that is not as write_04A writes it throws vb::FileError.
bool read_04A_matches(int file);

// ---- .002 ------------------------------------------------------------------------------

// The head of a box .002: the kind record and the open-gap flags.
void write_002_head_BOX(const BoxLayout& box, int file);
// The derived lists of the block of one section type.
struct BoxBlock {
    BoxBlock();
    RealArray XL1, YL1, XL2, YL2;  // web centre lines at the deck top and the bottom (1..20)
    RealArray t;                   // mean top slab thickness: cantilevers and gaps (1..21)
    RealArray tb;                  // mean bottom slab thickness of each gap (1..19)
    RealArray h;                   // girder height at each web (1..20)
    RealArray s;                   // top slab widths (1..21)
    double depth[8] = {}, width[8] = {};  // the width table
};
// Computes the block of section type k from the outline of type k just computed into the
// layout; fills XT, YT, XB, YB of the structure data. False (after the message of the
// geometry routine) when a point of the block cannot be found.
bool box_block(int16_t k, const BoxLayout& box, BoxBlock& block);
// The head of a section type's outline block: the banner, the type, the outer contour of
// `points` points and the number of inner contours.
void write_outline_head(int16_t k, int points, const RealArray& x, const RealArray& y, int cells, int file);
// The records of a section type's outline block that every kind writes alike: the web centre
// lines at the top and the bottom, and the plate lists (top slab widths and thicknesses,
// bottom slab thicknesses, web heights, horizontal projections and thicknesses of type k,
// girder heights), each list after its count and label.
void write_web_lines(int ng, const RealArray& XL1, const RealArray& YL1, const RealArray& XL2, const RealArray& YL2,
                     int file);
void write_plate_lists(int ng, const RealArray& widths, const RealArray& top, const RealArray& bottom,
                       const RealArray& web_height, const RealArray& web_projection, const RealArray& heights,
                       int16_t k, int file);
// The same with the web thicknesses given rather than taken from TW of type k.
void write_plate_lists(int ng, const RealArray& widths, const RealArray& top, const RealArray& bottom,
                       const RealArray& web_height, const RealArray& web_projection, const RealArray& web_thickness,
                       const RealArray& heights, int file);
// The top and bottom slab centre lines, the separator and the legend of the left cantilever
// end (XBBL) and the carriageway widths of type k; the labels of the bottom line and of the
// right carriageway differ by kind, and those of the top line for the hollow slab.
struct SlabLineLabels {
    const char* XB;
    const char* YB;
    const char* BR;
    const char* XT = "顶板中心线 ng + 2 个点 XT()";
    const char* YT = "顶板中心线 ng + 2 个点 YT()";
};
void write_slab_lines(int ng, const RealArray& XT, const RealArray& YT, const RealArray& XB, const RealArray& YB,
                      const SlabLineLabels& labels, double XBBL, int16_t k, int file);
// Writes the block of section type k.
void write_002_BOX(int16_t k, const BoxLayout& box, const BoxBlock& block, int file);

}  // namespace qorvi
