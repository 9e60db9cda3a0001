#include "engines/sklo/section_geometry.h"

#include <algorithm>

#include "engines/sklo/compression_zone.h"

namespace sklo {

Geometry section_geometry(const ISection& s, const std::string& kind, const std::string& code, int32_t girder,
                          int32_t NG) {
    const float* T = s.T;
    const float* V = s.V;
    Geometry g;
    g.b = web_width(s);
    g.h = V[4] - V[1];
    if (T[2] > 0 && T[3] == 0) g.h += T[2] / 2 + T[0] / 2, g.yc = T[0] / 2 - V[1];
    else if (T[2] == 0 && T[3] > 0) g.h += T[1] / 2 + T[3] / 2, g.yc = T[1] / 2 - V[1];
    else if (T[2] > 0 && T[3] > 0) g.h += (T[0] + T[1] + T[2] + T[3]) / 4, g.yc = (T[0] + T[1]) / 4 - V[1];
    else {
        const float tf = std::max(T[0], T[1]);
        g.h = V[4] - V[1] + tf / 2, g.yc = tf / 2 - V[1];
    }
    g.hb = g.h - g.yc;
    if (kind == "PLAT") g.h = (T[0] + T[1]) / 2, g.yc = g.hb = g.h / 2;
    if (code == "QAR") {
        if (girder == 1) g.yc = T[1] / 2 - V[1], g.h = V[5] + g.yc, g.hb = V[5];
        if (girder == NG) g.yc = T[0] / 2 - V[1], g.h = V[3] + g.yc, g.hb = V[3];
    }
    return g;
}

}  // namespace sklo
