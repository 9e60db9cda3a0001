// What the stage editor reads of the structure's pier files: the piers and bearings of .0A9,
// the columns of the pier element file .001, and the pier body of one pier in .001 that the
// engine stage file repeats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "prestress_input/stages/stage_data.h"

namespace dalmetorn::stages {

// Reads `ns` piers from the records of .0A9 into `p` (sized anew).
void read_pier_file(const std::vector<std::string>& records, int16_t ns, StructurePiers& p);

// Reads the column count and column offsets of piers 1..NS from the records of .001. A pier
// whose offset line holds another number of values than its column count keeps offsets 0.
void read_pier_columns(const std::vector<std::string>& records, StructurePiers& p);

// The pier body of the pier at `section` as the engine stage file carries it: from .001, the
// column count (from its first non-blank character), the offset caption and line, the element
// count (blank-led, four blanks, its label), the three heading lines and the element lines.
// Nothing when none of the first `ns` pier blocks of the file is at that section.
std::vector<std::string> pier_body(const std::vector<std::string>& records, int16_t section, int16_t ns);

}  // namespace dalmetorn::stages
