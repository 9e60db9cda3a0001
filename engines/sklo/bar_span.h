// The span across the deck over which a girder of a prestressed section lays its bending bars,
// one rule for both code editions. mm.
#pragma once

#include "engines/sklo/readers.h"

namespace sklo {

// The span across the deck over which a girder's bending bars are laid: its slab whole, the web
// and the effective overhangs beyond the web's faces, from the web line's end points 2 (top) and
// 5 (bottom). mm, in the section's U.
struct BarSpan {
    float start = 0, end = 0;
};
BarSpan top_bar_span(const ISection& s);
// The bottom slab: both overhangs where the girder has both, the web and its one overhang
// otherwise.
BarSpan bottom_bar_span(const ISection& s);

}  // namespace sklo
