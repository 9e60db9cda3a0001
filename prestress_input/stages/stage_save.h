// Saving the construction-stage input (the stage editor's return button): tendons and girder
// segments that the complete stages install never or more than once are reported, a missing
// deck-load stage or incomplete stages are confirmed, then both stage files are written and
// the prestress bundle rebuilt.
#pragma once

#include "prestress_input/core/prestress_data.h"
#include "prestress_input/stages/stage_data.h"

namespace dalmetorn::stages {

// Returns true when the stage files were written (the stage form then closes); false when the
// user chose not to save or a file could not be written (reported), the data unchanged.
bool save_stage_input(const PrestressData& d, StageData& s, const StructurePiers& piers);

}  // namespace dalmetorn::stages
