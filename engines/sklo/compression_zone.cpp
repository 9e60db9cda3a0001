#include "engines/sklo/compression_zone.h"

#include <algorithm>

namespace sklo {

CompressionZone compression_zone(const ISection& s, bool hogging, bool arc_bottom, float b) {
    CompressionZone z;
    z.b = b;
    if (hogging) {
        z.bf1 = std::max(arc_bottom ? s.Bm[0] : s.Bm[2], 0.0f);
        z.bf2 = std::max(arc_bottom ? s.Bm[1] : s.Bm[3], 0.0f);
        z.hf1 = s.T[2], z.hf2 = s.T[3];
    } else {
        z.bf1 = s.Bm[0], z.bf2 = s.Bm[1];
        z.hf1 = s.T[0], z.hf2 = s.T[1];
    }
    return z;
}

}  // namespace sklo
