// The web of an outer girder of an arc-bottom box, one rule for the reinforced-concrete check
// and both reinforcement engines of prestressed girders.
#pragma once

namespace zonx {

// The outer girders of an arc-bottom box take their arc slab as their web, the width of a
// horizontal cut through it from point 5 (engine::arc_slab_width): girder 1 (`first`) the right
// bottom slab to point 6, the last girder (`last`) the left one to point 4; a box of one girder
// takes the last girder's. U, V are the seven outline points' coordinates, T the five plate
// thicknesses, in one length unit. A slab nearing level gives no more than its extent across the
// deck, and a level one that extent. An inner girder, or an arc slab without thickness or
// length, keeps the web width b. Never negative: a slab rising towards the outside has the width
// of its size.
float arc_outer_web(const float U[7], const float V[7], const float T[5], bool first, bool last, float b);

}  // namespace zonx
