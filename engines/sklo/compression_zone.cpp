#include "engines/sklo/compression_zone.h"

#include <algorithm>

#include "engines/zonx/arc_web.h"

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

float arc_outer_web(const ISection& s, bool first, bool last, float b) {
    return zonx::arc_outer_web(s.U, s.V, s.T, first, last, b);
}

BarSpan top_bar_span(const ISection& s) {
    const float half = web_width(s) / 2;
    return {s.U[1] - half - s.Bm[0], s.U[1] + half + s.Bm[1]};
}

BarSpan bottom_bar_span(const ISection& s) {
    const float half = web_width(s) / 2;
    const bool left = s.T[2] != 0.0f, right = s.T[3] != 0.0f;
    return {s.U[4] - half - (left ? s.Bm[2] : 0.0f), s.U[4] + half + (right ? s.Bm[3] : 0.0f)};
}

}  // namespace sklo
