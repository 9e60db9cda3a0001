// The six restraint values of the bearings of a stage pier, as the engine stage file lists
// them: translations along the longitudinal, transverse and vertical axes (kN/m), then
// rotations about the same axes (kN·m/rad). -1 is a rigid restraint, 0 a free direction, a
// positive value a spring.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "prestress_input/stages/stage_data.h"

namespace dalmetorn::stages {

enum Direction { kAlong, kAcross, kVertical, kAboutAlong, kAboutAcross, kAboutVertical };
using Restraint = std::array<double, 6>;   // indexed by Direction

// One restraint per bearing 1..KBERINGNUMBER(i, k) of pier i of stage k (index 0 is bearing
// 1), chosen by the bearing type. Every value starts at 0 for each pier, so a type that sets
// only some bearings, or an unknown type, leaves zeros and never an earlier pier's values.
std::vector<Restraint> bearing_restraints(const StageData& s, int16_t i, int16_t k);

// The procedures of the bearing types 0 to 4.
void plate_bearing_restraints(const StageData& s, int16_t i, int16_t k, std::vector<Restraint>& r);
void circular_bearing_restraints(const StageData& s, int16_t i, int16_t k, std::vector<Restraint>& r);
void pot_bearing_restraints(const StageData& s, int16_t i, int16_t k, std::vector<Restraint>& r);
void fixed_joint_restraints(const StageData& s, int16_t i, int16_t k, std::vector<Restraint>& r);
void detached_joint_restraints(const StageData& s, int16_t i, int16_t k, std::vector<Restraint>& r);

}  // namespace dalmetorn::stages
