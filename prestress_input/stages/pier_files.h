// What the stage editor reads of the structure's pier files: the piers and bearings of .0A9 and
// the columns of the pier element file .001 (the pier body the engine stage file repeats is
// project::pier_body).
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

}  // namespace dalmetorn::stages
