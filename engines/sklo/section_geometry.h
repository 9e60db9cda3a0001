// The girder section the reinforcement engine of the new code edition designs with: its depth,
// centroid and web width from the I-section of .111. mm.
#pragma once

#include <cstdint>
#include <string>

#include "engines/sklo/readers.h"

namespace sklo {

// Depth h, centroid distance yc from the top and hb from the bottom, and the web width b of the
// section of girder `girder` (of NG) of the kind (section_kind) and the section-kind code of
// .0A4 ("QAR" the arc-bottom box, whose outer girders reach down to their arc slab's low end).
struct Geometry {
    float h = 0, yc = 0, hb = 0, b = 0;
};
Geometry section_geometry(const ISection& s, const std::string& kind, const std::string& code, int32_t girder,
                          int32_t NG);

}  // namespace sklo
