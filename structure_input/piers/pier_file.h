// The pier and bearing file .0A9: the shape, dimensions and eccentricity of every support, the
// concrete grade and largest pier height of the bridge, and the bearings of every support.
// The reader fills the shared pier and bearing arrays of the structure data; the writers put
// them back, with the pier element file .001 that the analysis reads (each support's pier body
// as vertical elements, its columns and the spring constants of its bearings).
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/text/number_list.h"

namespace qorvi {

// Columns of a multi-column support and bearings of one support the arrays hold.
constexpr int16_t kMaxColumns = 12;
constexpr int16_t kMaxBearingRows = 72;
// Bearings one support may have (the rows of the position form) and one column may carry.
constexpr int16_t kMaxBearings = 48;
constexpr int16_t kMaxBearingsPerColumn = 4;

// What a designer can mean by the sizes of a rubber bearing (m): its length along the bridge
// (or diameter) and width, and its rubber thickness (a size of 0 has its own message); and by
// the transverse offset of a bearing from the support centre (m).
inline const vb::NumberBounds kBearingSize{0, 10}, kRubberThickness{0, 1}, kBearingEccentricity{-50, 50};

// Sizes the per-support arrays for supports 1..n, every value 0: PILETYPE, PILEDATA (1..11),
// PILE78CC (1..12), PILE_BERING_78 (1..12, 1..4), BERINGTYPE, BERINGNUMBER,
// BERINGSECTION, BERINGECCENT (1..72), BERINGSLIDE (1..72, 1..2), BERINGABH (1..3), Edun.
void size_support_arrays(int16_t n);

// The support count record of .0A9 (the number of spans when it was written); 0 when the file
// does not exist. Throws vb::FileError when the title or the count is not as written (a count
// that is no whole number of 1 to kMaxSpans spans).
int16_t read_pier_support_count(int file);

// Reads the whole .0A9 of the current project record by record as write_0A9 writes it, into
// MC, MaxPierHeight and, for supports 1..count+1, PILETYPE, PILEDATA, PILE78CC (shapes 7 and
// 8) and the bearing data. The arrays must hold count+1 supports. The column-bearing relation
// of shapes 7 and 8 is read past, not kept. Throws vb::FileError, naming the record, when the
// file is missing, ends early or goes on after its last record, holds a label out of place,
// text where a number belongs, a count or flag that is no whole number within its range, or a
// value the pier and bearing forms refuse (a dimension of the shape, the grade, the largest
// pier height, an eccentricity, a centre distance, a bearing size); the values read before stay
// stored. PierFileSupports is count+1 once the whole file is read, 0 otherwise. Returns the
// section of every support as the file holds it.
std::vector<int16_t> read_0A9(int file);

// The column count of a support of shape 7 or 8: PILEDATA(k, 1) as the nearest whole number.
int16_t column_count(int16_t k);

// The column-bearing relation of support k (shape 7 or 8): bands D = PILEDATA(k, 2) wide centred
// on the columns, the first centred half the sum of the centre distances left of the support
// centre; every bearing whose eccentricity lies in a band (ends included), in bearing order,
// is entered for that column in PILE_BERING_78(k, c, 1..4), the rest of the column's entries 0.
// Returns the first column that would carry more than four bearings (its entries then stay as
// they were), 0 when every column holds its bearings.
int16_t set_column_bearings(int16_t k);

// The offset of column c of support k (shape 7 or 8, n columns) from the mean of the column
// positions.
double column_offset(int16_t k, int16_t c, int16_t n);

// The bearings the kinds without an entered layout stand for: a pier fixed to the girder (kind
// 3) one restraint at the support's section per column (shapes 7 and 8) or one at its centre,
// no size; a girder not bearing on the support (kind 4) no bearing.
void set_fixed_and_free_bearings(int16_t k);

// The records of .0A9 for the supports 1..NSPAN+1, printed to the open file.
void write_0A9(int file);

// The records of .001, printed to the open file: the grade with the moduli E and G (kN/m²),
// then per support its section and eccentricity, columns, pier-body elements and bearing rows.
void write_001(int file, double E, double G);

// Reads .001 (open for input at its start) record by record as write_001 writes it, for
// `supports` supports: the grade and moduli, then per support its title, section and
// eccentricity, columns and their offsets, pier-body elements and bearing rows, each support
// behind the two empty records the writer leaves, and nothing but empty records after the last.
// Nothing is kept. Throws vb::FileError, naming the record, when the file ends early, a label or
// empty record is not as written, a record holds other numbers than written, a count is no
// whole number within what the analysis takes, or a value lies outside what the forms give
// (grade, eccentricity, element heights up to the largest pier height, section values, offsets
// and spring constants as an engineer bounds them). A support record of an older file, without
// the eccentricity that the launcher fills in when the project is opened, is taken.
void read_001(int file, int16_t supports);

// The outer outline of section type t from the section outline file .002: the block after the
// t-th record that begins with ten "#", its type number and point count and then, each after a
// label record, the x and the y values (m), record by record as the section forms write them.
// Throws vb::FileError when the file is missing, holds fewer blocks or ends early, or the block
// is not as written (another type number, a count that is no whole number of 1 to 1000 points,
// text where numbers belong, a coordinate beyond kOutlineReach).
void read_section_outline(int16_t t, std::vector<double>& x, std::vector<double>& y, int file);

}  // namespace qorvi
