// The compression side of a girder's I-section for the flexural design, one rule for both code
// editions. mm.
#pragma once

#include "engines/sklo/readers.h"

namespace sklo {

// The compression side of the section for one moment.
struct CompressionZone {
    float b = 0;         // web width
    float bf1 = 0, bf2 = 0;  // flange overhangs left and right of the web
    float hf1 = 0, hf2 = 0;  // their thicknesses
};

// The compression side of a girder's I-section (.111) under a sagging or a hogging moment, for the
// web width b. The effective widths Bm of .111 are the flanges' overhangs beyond the web's faces,
// so the zone is the web and the two overhangs whole: under a sagging moment the top flanges,
// under a hogging one the bottom flanges. For the arc-bottom box (`arc_bottom`) a hogging zone
// takes the overhangs of the top flanges with the thicknesses of the bottom ones.
CompressionZone compression_zone(const ISection& s, bool hogging, bool arc_bottom, float b);

using engine::web_slope;
using engine::web_width;

// The web of an arc-bottom box's outer girder (its arc slab, zonx::arc_outer_web) for the
// section s; an inner girder keeps the web width b.
float arc_outer_web(const ISection& s, bool first, bool last, float b);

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
