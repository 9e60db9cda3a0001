// The width of a horizontal cut through an inclined bottom slab of an arc-bottom box, the web of
// its outer girders: the one rule of the section properties, the reinforced-concrete check and
// the reinforcement engines of prestressed girders.
#pragma once

namespace engine {

// A slab of thickness T whose centre line runs du across the deck and dv down (any signs, one
// length unit). A horizontal cut through it is T·L/|dv| long (L = √(du² + dv²)) while it stays
// between the slab's ends; a flat slab lets it be no longer than the slab reaches from end to
// end, L²/|du|, its extent |du| across the deck when level. The smaller of the two, continuous
// from a standing slab (T) to a level one (|du|). 0 for a slab without thickness or length.
float arc_slab_width(float du, float dv, float T);

}  // namespace engine
