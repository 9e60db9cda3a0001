// The array blocks of qorvi's keyed text files. The writers put values back to back, ten to a
// record; the readers take the next count numbers wherever they stand (blanks, commas and
// record ends separate them). All four work on a file the caller has opened by its number in
// vb::program_files() and positioned; they never open, close or search a file.
//
// A reader whose file ends before count numbers, or meets a field that is not a number, or a
// value beyond the range of the array's kind, throws vb::FileError / vb::OverflowError with a
// message that can be shown as it stands; values already read stay stored.
#pragma once

#include <cstdint>

#include "structure_input/core/structure_data.h"

namespace qorvi {

void read_double10(int16_t count, RealArray& values, int file);
// Each number rounded to the nearest Integer, a half to the even one.
void read_int10(int16_t count, IntArray& values, int file);

// Each value as "####.0000  " (four decimals, no zero before the point, two blanks).
void write_real_array10(int16_t count, const RealArray& values, int file);
// Each value as a sign place, the digits and one blank.
void write_int_array10(int16_t count, const IntArray& values, int file);

// Values 1..count of column k of the table as write_real_array10 writes them, to four
// decimals. A form takes a list it stores so before it builds its other files from it: the
// files then agree, and the next opening, which reads the list back, builds the same.
void keep_as_written10(RealTable& table, int16_t k, int count);

}  // namespace qorvi
