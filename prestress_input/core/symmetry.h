// The geometry that a derived tendon does not get from the user: the ends and points of a
// tendon symmetric to (code 1) or the same as (code 2) its reference tendon Ntext7, and the
// right half of a tendon symmetric about its own midpoint (code 3). Both routines work on
// tendon k of girder NGIN of the shared data; code 0 changes nothing.
#pragma once

#include <cstdint>

namespace dalmetorn {

// Spline tendons: mirrors in node numbers.
void apply_tendon_symmetry_ends(int16_t code);
// Polyline tendons: mirrors in Z; the end nodes follow from the end Z.
void apply_tendon_symmetry_points(int16_t code);

}  // namespace dalmetorn
