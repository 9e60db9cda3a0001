// The files of the T-beam section step: the T body of the section parameter file .0A4 (the
// haunch or precast flange values and the block of every section type) and the section
// outline file .002 of a T-beam bridge (its head, the block of each section type, the
// construction method and, for precast girders, the outline of every precast girder).
//
// The writers print to a file the caller has opened by its number in vb::program_files();
// the readers read from one it has opened and positioned. None opens or closes a file.
#pragma once

#include <cstdint>

#include "runtime/text/number_list.h"
#include "structure_input/core/section_bounds.h"
#include "structure_input/t_section/t_outline.h"

namespace qorvi {

// Construction methods of a T-beam bridge (OPT4).
constexpr int16_t kPrecast = 0;
constexpr int16_t kCastInPlace = 1;

// What a designer can mean by a depth, width or length of the precast girder, and by the
// height of a girder's bulb, in metres.
inline const vb::NumberBounds kGirderDimension{0, 20};
// What the T form takes in the per-girder lists of a section type: top slab and web
// thicknesses, web spacings and bulb widths, bulb heights; the girder heights it works out lie
// within the depths of the section laws.
inline const vb::NumberBounds& kTopSlabBounds = kSlabThickness;
inline const vb::NumberBounds& kWebBounds = kSlabThickness;
inline const vb::NumberBounds& kSpacingBounds = kSectionWidth;
inline const vb::NumberBounds& kBulbWidthBounds = kSectionWidth;
inline const vb::NumberBounds& kBulbHeightBounds = kGirderDimension;

// ---- .0A4 ------------------------------------------------------------------------------

// The T .0A4 after its head: the haunch values (cast in place) or the precast flange values,
// then the block of every section type.
void write_0A4_TTT_body(int16_t OPT4, int16_t ng, int file);
// Reads the T .0A4 from its record 4 on, for ng girders, into the structure data, record by
// record to the end of the file. Throws vb::FileError for a girder count outside kMinGirders to
// kMaxGirders and, naming the record, for a file that ends early or goes on after the last
// type, a record not as written, one written under the other construction method, or a value
// the T forms do not take (haunches beyond kSlabThickness, precast dimensions beyond
// kGirderDimension, the per-girder lists beyond their bounds above).
void read_0A4_TTT(int16_t OPT4, int16_t ng, int file);
// The per-girder lists of every section type taken as the T .0A4 keeps them (four decimals);
// the girder heights, which follow from the spacings, are left to be worked out again.
void keep_T_columns_as_written(int16_t ng);

// ---- .002 ------------------------------------------------------------------------------

// Writes the block of section type k from the contour of type k just built.
void write_002_TTT(int16_t k, int16_t OPT4, const TLayout& t, int file);
// The construction method lines that close the file.
void write_002_TTT_trailer(int16_t OPT4, int file);
// The outline of precast girder j of type k, points 1..16 of x and y, cut from the precast
// contour of type k in t.XOUT, t.YOUT.
void cut_precast_girder(int16_t k, int j, TLayout& t);
// The precast girder outlines of every section type; rebuilds the contour of each type.
void write_002_precast_girders(TLayout& t, int file);

}  // namespace qorvi
