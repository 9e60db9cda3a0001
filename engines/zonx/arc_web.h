// The web of an outer girder of an arc-bottom box, one rule for the reinforced-concrete check
// and both reinforcement engines of prestressed girders.
#pragma once

namespace zonx {

// The outer girders of an arc-bottom box take their arc slab as their web, its thickness along
// the slab's slope from point 5: girder 1 (`first`) the right bottom slab to point 6, the last
// girder (`last`) the left one to point 4; a box of one girder takes the last girder's. U, V are
// the seven outline points' coordinates, T the five plate thicknesses, in one length unit. An
// inner girder, a level arc slab (no slope to measure along) or one without thickness keeps the
// web width b. Never negative: a slab rising towards the outside has the slope of its size.
float arc_outer_web(const float U[7], const float V[7], const float T[5], bool first, bool last, float b);

}  // namespace zonx
