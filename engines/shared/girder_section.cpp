#include "engines/shared/girder_section.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engines/shared/general_data.h"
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

DrawnGirders read_drawn_girders(int unit, const std::string& path, int32_t NTS, int32_t NG) {
    DrawnGirders drawn;
    ftn::open(unit, path, ftn::Status::Old);
    ftn::Array<float, 1> top_point{"YL1", NG}, web_bottom{"XL2", NG}, top_line{"YT", NG + 2}, bottom_line{"YB", NG},
        full{"梁全高", NG};
    // Each list read is held to the section's reach; a full depth (`depths`) must be more than none.
    const auto read = [&](ftn::Array<float, 1>& into, int32_t n, int32_t type, bool depths = false) {
        const ReadPlace at = next_read(unit);
        ftn::read_list(unit, into.all());
        const ReadPlace place = at.ended(unit);
        const std::string name = into.name();
        for (int32_t i = 1; i <= n; ++i) {
            const auto item = [&] { return "截面类型 " + std::to_string(type) + " 的 " + name + "(" + std::to_string(i) + ")"; };
            refuse_beyond(place, item, into(i), kSectionReach, " M");
            if (depths && !(into(i) > 0.0f)) refuse_value(place, item(), value_text(into(i)), "应大于 0");
        }
    };
    for (int32_t T = 1; T <= NTS; ++T) {
        // The outline: its count after the block's marker and type number, its X and Y lists.
        ftn::scan_key(unit, 10, "##########");
        skip(unit);
        const ReadPlace count_at = next_read(unit);
        int32_t points = 0;
        ftn::read_list(unit, points);
        if (points < 3 || points > kMaxOutlinePoints)
            refuse_value(count_at.ended(unit), "截面类型 " + std::to_string(T) + " 的截面外轮廓节点数",
                         std::to_string(points), "应在 3 到 " + std::to_string(kMaxOutlinePoints) + " 之间");
        ftn::Array<float, 1> outline_x{"截面外轮廓节点的 X 坐标", points}, outline_y{"截面外轮廓节点的 Y 坐标", points};
        skip(unit);
        read(outline_x, points, T);
        skip(unit);
        read(outline_y, points, T);
        ftn::scan_key(unit, 25, "腹板中心线与顶面线交点YL1");
        read(top_point, NG, T);
        ftn::scan_key(unit, 25, "腹板中心线与底面线交点XL2");
        read(web_bottom, NG, T);
        for (int label = 0; label < 2; ++label) ftn::scan_key(unit, 10, "顶板中心线");
        read(top_line, NG + 2, T);
        for (int label = 0; label < 2; ++label) ftn::scan_key(unit, 10, "底板中心线");
        read(bottom_line, NG, T);
        // The block's marker, XBBL, BL and BR, then six lists before the full depths.
        skip(unit, 4);
        for (int32_t n : {NG + 1, NG + 1, NG - 1, NG, NG, NG}) {
            skip(unit);
            pass_over(unit, n);
        }
        skip(unit);
        read(full, NG, T, true);
        std::vector<float> x, y;
        for (int32_t i = 1; i <= points; ++i) x.push_back(outline_x(i) * 1000.0f), y.push_back(outline_y(i) * 1000.0f);
        std::vector<DrawnGirder> girders(NG);
        for (int32_t g = 0; g < NG; ++g)
            girders[g] = {full(g + 1) * 1000.0f, (top_line(g + 2) - top_point(g + 1)) * 1000.0f,
                          (top_point(g + 1) + full(g + 1) - bottom_line(g + 1)) * 1000.0f, web_bottom(g + 1) * 1000.0f,
                          x, y};
        drawn.push_back(girders);
    }
    ftn::close(unit);
    return drawn;
}

float drawn_bottom_rise(const DrawnGirder& d, float across) {
    // The lowest point of the outline's edges that cross the vertical at u (Y down).
    const auto bottom = [&](double u) {
        double low = -std::numeric_limits<double>::infinity();
        const std::size_t n = d.outline_x.size();
        for (std::size_t i = 0; i < n; ++i) {
            const double u0 = d.outline_x[i], v0 = d.outline_y[i];
            const double u1 = d.outline_x[(i + 1) % n], v1 = d.outline_y[(i + 1) % n];
            if ((u0 - u) * (u1 - u) > 0.0) continue;
            low = std::max(low, u0 == u1 ? std::max(v0, v1) : v0 + (u - u0) / (u1 - u0) * (v1 - v0));
        }
        return low;
    };
    const double at_web = bottom(d.web_x), there = bottom(d.web_x + static_cast<double>(across));
    if (!std::isfinite(at_web) || !std::isfinite(there)) return 0.0f;
    return static_cast<float>(at_web - there);
}

DrawnGirders drawn_girders_if_any(int unit, const std::string& path, int32_t NTS, int32_t NG) {
    return ftn::exists(path) ? read_drawn_girders(unit, path, NTS, NG) : DrawnGirders{};
}

const DrawnGirder* drawn_girder(const DrawnGirders& drawn, int32_t type, int32_t girder) {
    if (type < 1 || type > static_cast<int32_t>(drawn.size())) return nullptr;
    const std::vector<DrawnGirder>& girders = drawn[static_cast<std::size_t>(type - 1)];
    if (girder < 1 || girder > static_cast<int32_t>(girders.size())) return nullptr;
    return &girders[static_cast<std::size_t>(girder - 1)];
}

int32_t head_section_type(const std::string& head) {
    const std::string key = "截面类型号 =";
    const std::size_t at = head.find(key);
    return at == std::string::npos ? 0 : std::atoi(head.c_str() + at + key.size());
}

float arc_bar_cover(const ISection& s, bool first, bool last, float cover) {
    if (!first && !last) return cover;
    // Girder 1's slab runs right from point 5 to point 6 (T4, Bm4), the last girder's left to point 4.
    const int far = last ? 3 : 5;
    const float thickness = last ? s.T[2] : s.T[3], width = last ? s.Bm[2] : s.Bm[3];
    const float du = s.U[far] - s.U[4], dv = s.V[far] - s.V[4];
    if (du == 0.0f || !(thickness > 0.0f)) return cover;
    const float toward = du > 0.0f ? 1.0f : -1.0f;
    // The bars from the web's outer face to the slab's effective width beyond the web's line: their
    // middle, where the slab's centre line has risen above the far end by (far − middle)·slope.
    const float from = s.U[4] - toward * s.T[4] / 2, to = s.U[4] + toward * std::max(width, 0.0f);
    const float middle = (from + to) / 2;
    const float centre = s.V[4] + (middle - s.U[4]) * dv / du;
    const float half = thickness / 2 * std::sqrt(du * du + dv * dv) / std::fabs(du);
    return s.V[far] - (centre + half) + cover;
}

Geometry section_geometry(const ISection& s, const std::string& kind, const std::string& code, int32_t girder,
                          int32_t NG, const DrawnGirder* drawn) {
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
    if (drawn != nullptr) g.yc = drawn->top - V[1], g.hb = V[4] + drawn->bottom, g.h = g.yc + g.hb;
    if (kind == "PLAT") g.h = (T[0] + T[1]) / 2, g.yc = g.hb = g.h / 2;
    if (code == "QAR") {
        if (girder == 1) g.yc = T[1] / 2 - V[1], g.h = V[5] + g.yc, g.hb = V[5];
        if (girder == NG) g.yc = T[0] / 2 - V[1], g.h = V[3] + g.yc, g.hb = V[3];
    }
    return g;
}

}  // namespace engine
