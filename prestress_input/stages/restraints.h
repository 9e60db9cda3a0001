// The six restraint values of the bearings of a stage pier, as the engine stage file lists
// them (project::bearing_restraints, the rule the comparison of the stage files checks too).
#pragma once

#include <cstdint>
#include <vector>

#include "prestress_input/stages/stage_data.h"
#include "project/bearing_restraints.h"

namespace dalmetorn::stages {

using project::Direction;
using project::kAboutAcross;
using project::kAboutAlong;
using project::kAboutVertical;
using project::kAcross;
using project::kAlong;
using project::kVertical;
using project::Restraint;

// One restraint per bearing 1..KBERINGNUMBER(i, k) of pier i of stage k (index 0 is bearing
// 1), chosen by the bearing type from the bearing sizes and sliding flags of the stage.
std::vector<Restraint> bearing_restraints(const StageData& s, int16_t i, int16_t k);

}  // namespace dalmetorn::stages
