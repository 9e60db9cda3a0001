// The six restraint values of the bearings of a stage pier, as the engines' stage file .0P5
// lists them: translations along the longitudinal, transverse and vertical axes (kN/m), then
// rotations about the same axes (kN·m/rad). -1 is a rigid restraint, 0 a free direction, a
// positive value a spring. The stage editor writes them from the bearing type, sizes and
// sliding flags it keeps in .05P, and the comparison of the stage files checks them against
// the same values there.
#pragma once

#include <array>
#include <vector>

namespace project {

enum Direction { kAlong, kAcross, kVertical, kAboutAlong, kAboutAcross, kAboutVertical };
using Restraint = std::array<double, 6>;   // indexed by Direction

// Bearing types of a stage pier.
enum BearingType { kPlateRubber = 0, kCircularRubber = 1, kPot = 2, kRigidJoint = 3, kLiftedOff = 4 };

// One bearing's sliding flags: across the bridge, along it (non-zero: it slides that way).
struct BearingSlides {
    int across = 0, along = 0;
};

// One restraint per bearing, in the order of `slides`, chosen by the bearing type from the
// bearing sizes (a rubber bearing's length, width or diameter, and thickness, m). Every value
// starts at 0, so a type that sets only some bearings, or an unknown type, leaves zeros.
std::vector<Restraint> bearing_restraints(int type, const std::vector<BearingSlides>& slides, const std::array<double, 3>& sizes);

}  // namespace project
