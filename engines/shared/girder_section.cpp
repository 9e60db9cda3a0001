#include "engines/shared/girder_section.h"

#include <algorithm>
#include <cmath>

#include "runtime/fortran/array.h"
#include "runtime/fortran/io.h"

namespace engine {

void read_girder_plates(int unit, ISection& s) {
    ftn::Array<float, 1> row{"row", 7};
    const auto read_row = [&](const char* format, float* into, int n) {
        ftn::read(unit, format, row.section(1, n));
        for (int i = 0; i < n; ++i) into[i] = row(i + 1) * 1000.0f;
    };
    read_row("(10X,7F9.3)", s.U, 7);
    read_row("(10X,7F9.3)", s.V, 7);
    read_row("(10X,5F9.3)", s.B, 5);
    read_row("(10X,5F9.3)", s.Bm, 5);
    read_row("(10X,5F9.3)", s.T, 5);
}

std::string section_kind(const ISection& s) {
    if (s.T[4] == 0.0f) return "PLAT";
    const bool left = s.T[2] != 0.0f, right = s.T[3] != 0.0f;
    if (!left && !right) return "TTTT";
    return left && right ? "BOX2" : "BOX1";
}

float web_slope(const ISection& s) {
    const float du = s.U[4] - s.U[1], dv = s.V[4] - s.V[1];
    const float rise = std::fabs(dv);
    return rise < 1.0e-10f ? 1.0f : std::sqrt(du * du + dv * dv) / rise;
}

float web_width(const ISection& s) { return s.T[4] * web_slope(s); }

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

}  // namespace engine
