#include "engines/shared/girder_section.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engines/shared/read_value.h"
#include "runtime/fortran/array.h"
#include "runtime/fortran/io.h"

namespace engine {

void check_plate_reach(int unit, int32_t girder, const char* name, const float* values, int n, bool from_zero) {
    const float lo = from_zero ? 0.0f : -kSectionReach;
    for (int k = 0; k < n; ++k) {
        if (values[k] >= lo && values[k] <= kSectionReach) continue;
        refuse_value(unit, "主梁" + std::to_string(girder) + " 的" + name + "(" + std::to_string(k + 1) + ")", values[k],
                     from_zero ? "不在 0 至 " + value_text(kSectionReach) + " M 之间"
                               : "超出 ±" + value_text(kSectionReach) + " M");
    }
}

void read_girder_plates(int unit, int32_t girder, ISection& s) {
    ftn::Array<float, 1> row{"row", 7};
    const auto read_row = [&](const char* format, const char* name, float* into, int n, bool from_zero) {
        ftn::read(unit, format, row.section(1, n));
        float metres[7] = {};
        for (int i = 0; i < n; ++i) metres[i] = row(i + 1);
        check_plate_reach(unit, girder, name, metres, n, from_zero);
        for (int i = 0; i < n; ++i) into[i] = metres[i] * 1000.0f;
    };
    read_row("(10X,7F9.3)", "U", s.U, 7, false);
    read_row("(10X,7F9.3)", "V", s.V, 7, false);
    read_row("(10X,5F9.3)", "B", s.B, 5, true);
    read_row("(10X,5F9.3)", "Bm", s.Bm, 5, true);
    read_row("(10X,5F9.3)", "T", s.T, 5, true);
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
