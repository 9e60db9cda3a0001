#include "engines/shared/compression_zone.h"

#include <algorithm>
#include <limits>

#include "engines/shared/arc_slab.h"

namespace engine {

float arc_outer_web(const ISection& s, bool first, bool last, float b) {
    if (!first && !last) return b;
    const int to = last ? 3 : 5;  // point 4 or point 6
    const float thickness = last ? s.T[2] : s.T[3];
    const float web = arc_slab_width(s.U[to] - s.U[4], s.V[to] - s.V[4], thickness);
    return web > 0.0f ? web : b;
}

namespace {

// An overhang of the width and thickness .111 gives; without thickness it is not there.
void overhang(float width, float thickness, float& bf, float& hf) {
    if (!(thickness > 0.0f)) return;
    bf = std::max(width, 0.0f);
    hf = thickness;
}

}  // namespace

float slab_bottom_width(const ISection& s, const GirderPlace& place) {
    const float left = std::max(s.Bm[0], 0.0f), right = std::max(s.Bm[1], 0.0f);
    if (place.first && !place.last) return 2 * right;
    if (place.last && !place.first) return 2 * left;
    return left + right;
}

CompressionZone compression_zone(const ISection& s, bool hogging, const GirderPlace& place) {
    CompressionZone z;
    z.b = web_width(s);
    if (!hogging) {
        overhang(s.Bm[0], s.T[0], z.bf1, z.hf1);
        overhang(s.Bm[1], s.T[1], z.bf2, z.hf2);
        return z;
    }
    if (s.T[4] == 0.0f) {
        z.b = slab_bottom_width(s, place);
        return z;
    }
    if (place.arc_bottom && (place.first || place.last)) {
        z.b = arc_outer_web(s, place.first, place.last, z.b);
        return z;
    }
    overhang(s.Bm[2], s.T[2], z.bf1, z.hf1);
    overhang(s.Bm[3], s.T[3], z.bf2, z.hf2);
    return z;
}

float zone_area(const CompressionZone& z, float x) {
    return z.b * x + z.bf1 * std::min(x, z.hf1) + z.bf2 * std::min(x, z.hf2);
}

float zone_moment(const CompressionZone& z, float x) {
    const float m1 = std::min(x, z.hf1), m2 = std::min(x, z.hf2);
    return (z.b * x * x + z.bf1 * m1 * m1 + z.bf2 * m2 * m2) / 2;
}

float whole_width_depth(const CompressionZone& z) {
    float depth = std::numeric_limits<float>::max();
    if (z.bf1 > 0.0f) depth = std::min(depth, z.hf1);
    if (z.bf2 > 0.0f) depth = std::min(depth, z.hf2);
    return depth;
}

}  // namespace engine
