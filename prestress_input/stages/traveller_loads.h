// The loads of the form travellers in one stage, by the rule of project/traveller_loads.h
// (the one the comparison of the stage files checks too), from the program's structure,
// design data and stages.
#pragma once

#include <cstdint>
#include <vector>

#include "prestress_input/core/prestress_data.h"
#include "prestress_input/stages/stage_data.h"
#include "project/traveller_loads.h"

namespace dalmetorn::stages {

using project::kWebOffsetCaption;
using project::LoadRow;
using project::WebRadius;

// The rows of stage k: the left-moving travellers, then the right-moving ones; per traveller
// the arrivals of all girders, then the departures; per girder the front, then the rear support.
std::vector<LoadRow> gualan_load(int16_t k, const PrestressData& d, const StageData& s, WebRadius& web);

}  // namespace dalmetorn::stages
