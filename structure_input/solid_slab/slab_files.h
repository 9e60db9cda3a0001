// The solid-slab parts of the section files: the block of one section type in the section
// outline file .002, and the section parameter file .0A4 after its common head (the slope of
// the side faces and the cantilevers of every type).
//
// The writers print to a file the caller has opened by its number in vb::program_files();
// the reader reads from one it has opened and positioned. None opens or closes a file.
#pragma once

#include <cstdint>

#include "structure_input/solid_slab/slab_outline.h"

namespace qorvi {

// The first record of a solid-slab .002.
inline constexpr const char* kSlab002Head = "PLAT SECTION TYPE ";
// The kind record of a solid-slab .0A4.
inline constexpr const char* kSlab0A4Head = "PLATE SECTION TYPE";

// Writes the block of section type k from its outline (computed by XYPLAT for k) and the
// girder count NG; fills XT, YT, XB, YB of the structure data.
void write_002_PLAT(int16_t k, const SlabOutline& outline, int file);
// The .0A4 after its head: the record of BXF, BHXF and the cantilever block of every type.
void write_0A4_PLAT(int file);
// Reads a solid-slab .0A4 whose kind record and NTS have been read: NG, BXF, BHXF and the
// cantilevers of every type, record by record to the end of the file. Throws vb::FileError,
// naming the record, for a file that ends early or goes on after the last type, a record not
// as written, a girder count outside 2..21, or a value the slab forms do not take (the web
// projection beyond kWebProjection, a negative web slope, a cantilever beyond its bounds).
void read_0A4_PLAT(int file);

}  // namespace qorvi
