// Inserting a stage after a stage and deleting a stage: the data of every later stage move by
// one place in all per-stage arrays, and the stage numbers that name stages (the complete
// stages, the deck dead load stage, the first stages of the form travellers) follow the data
// they name.
#pragma once

#include <cstdint>

#include "prestress_input/stages/stage_data.h"

namespace dalmetorn {

// Inserts an empty stage k + 1 (zero counts) after stage k. The form travellers standing in
// stage k stand there unmoved in the new stage. The arrays must hold NSTAGE + 1 stages.
void insert_stage_after(stages::StageData& s, int16_t k);

// Deletes stage k; the stages after it move down by one. When stage k itself carries the deck
// dead load, no stage carries it afterwards; a traveller first installed in stage k counts as
// installed in the stage that follows it, which now has the number k.
void delete_stage(stages::StageData& s, int16_t k);

}  // namespace dalmetorn
