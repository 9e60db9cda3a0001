// The live loads of qorvi's structure data: copies between the shared data and the values of
// the live load file, and the changes the live load windows make to the shared tables.
#pragma once

#include <cstdint>

#include "structure_input/core/structure_data.h"
#include "structure_input/live_load/live_load_file.h"

namespace qorvi {

// The shared live loads (the window's own values left 0).
live_load::LiveLoad live_load_of(const StructureData& d);
// The values of the file into the shared data; PLOAD gets 50 spare rows.
void take_live_load(const live_load::LiveLoad& load, StructureData& d);

// PLOAD with rows 1..rows, the forces it held kept.
void grow_force_table(StructureData& d, int rows);

}  // namespace qorvi
