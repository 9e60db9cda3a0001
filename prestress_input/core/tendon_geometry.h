// The geometry of a tendon (project::tendon_geometry, the rule the comparison of the tendon
// files checks the engines' files by), under the prestress input's names.
#pragma once

#include "project/tendon_geometry.h"

namespace dalmetorn {

using project::Bend;
using project::curve_bisect;
using project::find_node_interval;
using project::midpoint;
using project::Nine;
using project::polyline_arc_points;
using project::polyline_leg_geometry;
using project::polyline_ordinate;
using project::RealArray;
using project::spline_evaluate;
using project::spline_second_derivatives;
using project::Three;

}  // namespace dalmetorn
