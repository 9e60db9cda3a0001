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

CompressionZone compression_zone(const ISection& s, bool hogging, const ArcBottom& arc) {
    CompressionZone z;
    z.b = web_width(s);
    if (!hogging) {
        overhang(s.Bm[0], s.T[0], z.bf1, z.hf1);
        overhang(s.Bm[1], s.T[1], z.bf2, z.hf2);
        return z;
    }
    if (s.T[4] == 0.0f) {
        z.b = std::max(s.Bm[0], 0.0f) + std::max(s.Bm[1], 0.0f);
        return z;
    }
    if (arc.box) z.b = arc_outer_web(s, arc.first, arc.last, z.b);
    overhang(arc.box ? s.Bm[0] : s.Bm[2], s.T[2], z.bf1, z.hf1);
    overhang(arc.box ? s.Bm[1] : s.Bm[3], s.T[3], z.bf2, z.hf2);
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
