// The pier and bearing file .0A9: the shape, dimensions and eccentricity of every support, the
// concrete grade and largest pier height of the bridge, and the bearings of every support.
// The reader fills the shared pier and bearing arrays of the structure data.
#pragma once

#include <cstdint>
#include <vector>

namespace qorvi {

// Columns of a multi-column support and bearings of one support the arrays hold.
constexpr int16_t kMaxColumns = 12;
constexpr int16_t kMaxBearingRows = 72;

// Sizes the per-support arrays for supports 1..n, every value 0: PILETYPE, PILEDATA (1..11),
// PILE78CC (1..12), PILE_BERING_78 (1..12, 1..4), BERINGTYPE, BERINGNUMBER,
// BERINGSECTION, BERINGECCENT (1..72), BERINGSLIDE (1..72, 1..2), BERINGABH (1..3), Edun.
void size_support_arrays(int16_t n);

// The support count record of .0A9 (the number of spans when it was written); 0 when the file
// does not exist. Throws vb::FileError when it cannot be read.
int16_t read_pier_support_count(int file);

// Reads the whole .0A9 of the current project, in its record order, into MC, MaxPierHeight and,
// for supports 1..count+1, PILETYPE, PILEDATA, PILE78CC (shapes 7 and 8) and the bearing data.
// The arrays must hold count+1 supports. The column-bearing relation of shapes 7 and 8 is
// read past, not kept. Throws vb::FileError when the file is missing, ends early, holds text
// where a number belongs, or a shape, column count or bearing count the arrays cannot hold;
// the values read before stay stored.
void read_0A9(int file);

// The outer outline of section type t from the section outline file .002: the block after the
// t-th record that begins with ten "#", its point count on the second record and then, each
// after a label record, the x and the y values (m). Throws vb::FileError when the file is
// missing, holds fewer blocks or ends early.
void read_section_outline(int16_t t, std::vector<double>& x, std::vector<double>& y, int file);

}  // namespace qorvi
