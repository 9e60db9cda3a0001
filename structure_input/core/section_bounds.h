// What a designer can mean by the dimensions of a cross-section, in metres, as the section law
// and section forms take them and as the readers of the section files hold a file to them.
#pragma once

#include "runtime/text/number_list.h"

namespace qorvi {

// A law of the section along the bridge: a cross slope, or any other dimension (a depth, a
// width of the deck, of a cantilever or of a carriageway, a plate thickness).
inline const vb::NumberBounds kLawSlope{-1, 1}, kLawDimension{0, 100};
// A slab or haunch thickness or a haunch width (0: none).
inline const vb::NumberBounds kSlabThickness{0, 5};
// The horizontal projection of the exposed outer web below the cantilever.
inline const vb::NumberBounds kWebProjection{0, 10};
// A width across the section: a cantilever segment, a bottom slab, a web spacing, a bulb; no
// wider than a side of the deck the section laws take.
inline const vb::NumberBounds kSectionWidth{0, kLawDimension.high};
// How far a value the forms work out as a difference may miss its bound by a rounding.
inline constexpr double kRoundingSlack = 1.0e-6;
// The slope of the exposed outer web, its projection over the height it spans: never negative.
inline const vb::NumberBounds kWebSlope{0, 1.0e6};
// A coordinate of the outline file .002, from the design centre line across and from the deck
// down: within a deck side and a depth the section laws take, with its cross slope.
inline const vb::NumberBounds kOutlineReach{-2 * kLawDimension.high, 2 * kLawDimension.high};

}  // namespace qorvi
