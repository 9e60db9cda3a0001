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

}  // namespace sklo
