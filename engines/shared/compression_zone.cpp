#include "engines/shared/compression_zone.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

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

struct Point {
    double u = 0, v = 0;
};

// A piece of a girder's outline: a quadrilateral without re-entrant corners, its corners in
// turn; none without area.
struct Band {
    Point corner[4];
    bool there = false;
};

// A band of thickness t square to the line from p to q.
Band band(Point p, Point q, double t) {
    const double du = q.u - p.u, dv = q.v - p.v, L = std::hypot(du, dv);
    if (!(t > 0.0) || !(L > 0.0)) return {};
    const double nu = -dv / L * t / 2, nv = du / L * t / 2;
    return {{{p.u + nu, p.v + nv}, {q.u + nu, q.v + nv}, {q.u - nu, q.v - nv}, {p.u - nu, p.v - nv}}, true};
}

// The corner where a band from p ends and the next one starts, both square to their lines: on
// the outer side of the bend their ends leave a wedge open, which the concrete of the corner
// fills: the triangle between p and the two ends' corners on that side. None without a bend.
Band corner_fill(const Band& before, const Band& after, Point p) {
    if (!before.there || !after.there) return {};
    const double du = before.corner[1].u - before.corner[0].u, dv = before.corner[1].v - before.corner[0].v;
    // The outer side is the one whose corner of the next band lies beyond the end of the first.
    for (int side : {0, 1}) {
        const Point& end = before.corner[side == 0 ? 1 : 2];
        const Point& start = after.corner[side == 0 ? 0 : 3];
        if ((start.u - p.u) * du + (start.v - p.v) * dv > 1.0e-9 * (du * du + dv * dv))
            return {{p, end, start, start}, true};
    }
    return {};
}

// The horizontal cut through a band at the level v, from lo to hi across the deck; lo > hi where
// the band does not reach that level.
struct Cut {
    double lo = std::numeric_limits<double>::infinity(), hi = -std::numeric_limits<double>::infinity();
};

Cut cut(const Band& b, double v) {
    Cut c;
    if (!b.there) return c;
    for (int i = 0; i < 4; ++i) {
        const Point& a = b.corner[i];
        const Point& e = b.corner[(i + 1) % 4];
        if ((a.v - v) * (e.v - v) > 0.0) continue;
        const double u = a.v == e.v ? a.u : a.u + (v - a.v) / (e.v - a.v) * (e.u - a.u);
        const double other = a.v == e.v ? e.u : u;
        c.lo = std::min({c.lo, u, other});
        c.hi = std::max({c.hi, u, other});
    }
    return c;
}

// An outer girder's own concrete: its bands, cut at the vertical `edge` where the next girder
// begins, the girder lying on the left of it (`left`) or on the right.
struct OwnConcrete {
    Band bands[3];
    double edge = 0;
    bool left = true;

    // The width of the concrete at the level v: the cuts kept to the girder's side, what they
    // share counted once.
    double width(double v) const {
        std::vector<Cut> cuts;
        for (const Band& b : bands) {
            Cut k = cut(b, v);
            if (left) k.hi = std::min(k.hi, edge);
            else k.lo = std::max(k.lo, edge);
            if (k.hi > k.lo) cuts.push_back(k);
        }
        std::sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.lo < b.lo; });
        double w = 0, reached = -std::numeric_limits<double>::infinity();
        for (const Cut& k : cuts) {
            w += std::max(0.0, k.hi - std::max(k.lo, reached));
            reached = std::max(reached, k.hi);
        }
        return w;
    }

    // The ends of the cuts and the edge at the level v: between the levels of the bands' corners
    // each runs straight, so the width changes its slope only where two of them cross.
    std::vector<double> ends(double v) const {
        std::vector<double> e{edge};
        for (const Band& b : bands) {
            const Cut k = cut(b, v);
            if (k.hi >= k.lo) e.insert(e.end(), {k.lo, k.hi});
        }
        return e;
    }
};

// The levels between `from` and `to` (from > to, V down) at which two ends of the cuts cross,
// the stretch lying between two levels of the bands' corners.
std::vector<double> crossings(const OwnConcrete& own, double from, double to) {
    const double span = to - from;
    const std::vector<double> q1 = own.ends(from + span / 4), q3 = own.ends(from + span * 3 / 4);
    std::vector<double> levels;
    if (q1.size() != q3.size()) return levels;
    for (std::size_t i = 0; i < q1.size(); ++i)
        for (std::size_t j = i + 1; j < q1.size(); ++j) {
            // The difference of two straight ends at a quarter and three quarters, carried to the
            // stretch's own ends.
            const double d1 = q1[i] - q1[j], d3 = q3[i] - q3[j];
            const double d0 = d1 - (d3 - d1) / 2, dn = d3 + (d3 - d1) / 2;
            if (d0 * dn < 0.0) levels.push_back(from + span * d0 / (d0 - dn));
        }
    return levels;
}

// An overhang of the width and thickness .111 gives; without thickness it is not there.
void overhang(float width, float thickness, float& bf, float& hf) {
    if (!(thickness > 0.0f)) return;
    bf = std::max(width, 0.0f);
    hf = thickness;
}

}  // namespace

CompressionZone arc_outer_zone(const ISection& s, bool first, bool last) {
    const auto point = [&](int n) { return Point{s.U[n - 1], s.V[n - 1]}; };
    // Girder 1 ends at point 6, on its right; the last girder (and a box of one girder) at point 4,
    // on its left.
    const int far = last ? 4 : 6;
    const double slab = last ? s.T[2] : s.T[3];
    OwnConcrete own;
    own.bands[0] = band(point(2), point(5), s.T[4]);
    own.bands[1] = band(point(5), point(far), slab);
    own.bands[2] = corner_fill(own.bands[0], own.bands[1], point(5));
    own.edge = s.U[far - 1];
    own.left = first && !last;
    const double face = s.V[far - 1];
    // The levels of the bands' corners above the face, the face first, then the crossings between.
    std::vector<double> levels{face};
    for (const Band& b : own.bands)
        if (b.there)
            for (const Point& c : b.corner)
                if (c.v < face) levels.push_back(c.v);
    std::sort(levels.begin(), levels.end(), std::greater<>());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    std::vector<double> all = levels;
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        const std::vector<double> more = crossings(own, levels[i], levels[i + 1]);
        all.insert(all.end(), more.begin(), more.end());
    }
    std::sort(all.begin(), all.end(), std::greater<>());
    // Each stretch runs straight between its levels: its width at a quarter and three quarters of
    // it, carried to its ends (a band's level end makes a step at a level, not within a stretch).
    CompressionZone z;
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        const double from = all[i], to = all[i + 1], span = to - from;
        if (!(span < -1.0e-6)) continue;
        const double w1 = own.width(from + span / 4), w3 = own.width(from + span * 3 / 4);
        z.shape.push_back({static_cast<float>(face - from), static_cast<float>(face - to),
                           static_cast<float>(std::max(0.0, w1 - (w3 - w1) / 2)),
                           static_cast<float>(std::max(0.0, w3 + (w3 - w1) / 2))});
    }
    if (z.shape.empty()) z.b = web_width(s);
    return z;
}

namespace {

// One side of a sloped bottom: its bottom face rises `rise` per mm away from the web's line
// (falls where negative), the web's half `half` beside the line and the plate beyond it out to
// `reach` from the line, `thickness` thick square to its slope.
struct BottomSide {
    double rise = 0, half = 0, reach = 0, thickness = 0;

    double vertical() const { return thickness * std::sqrt(1 + rise * rise); }
    // The concrete at the height h above the face: the web's half where the bottom lies below h,
    // and the plate where h lies between its bottom and top faces (u across from the web's line).
    double width(double h) const {
        const double t = vertical();
        double web = half, from = half, to = reach;
        if (rise > 0.0) {
            web = std::min(half, h / rise);
            from = std::max(from, (h - t) / rise), to = std::min(to, h / rise);
        } else if (rise < 0.0) {
            to = std::min(to, (h - t) / rise);
        } else if (h > t) {
            to = from;
        }
        return std::max(0.0, web) + std::max(0.0, to - from);
    }
    // The heights at which the width changes its slope.
    std::vector<double> bends() const {
        const double t = vertical();
        return {rise * half, rise * reach, t + rise * half, t + rise * reach, t};
    }
};

}  // namespace

CompressionZone sloped_bottom_zone(const ISection& s, float left_rise, float right_rise) {
    const double half = web_width(s) / 2;
    const auto side = [&](float rise, int plate) {
        return BottomSide{rise, half, half + std::max(s.Bm[plate], 0.0f), s.T[plate] > 0.0f ? s.T[plate] : 0.0};
    };
    const BottomSide left = side(left_rise, 2), right = side(right_rise, 3);
    // Up to the web's top end, above which the girder has no more concrete of its bottom.
    const double top = std::fabs(s.V[4] - s.V[1]);
    std::vector<double> levels{0.0, top};
    for (const BottomSide& b : {left, right})
        for (double h : b.bends())
            if (h > 0.0 && h < top) levels.push_back(h);
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    // Between two bends the width runs straight: it is taken at the stretch's ends from within.
    CompressionZone z;
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        const double from = levels[i], to = levels[i + 1], e = (to - from) * 1.0e-9;
        z.shape.push_back({static_cast<float>(from), static_cast<float>(to),
                           static_cast<float>(left.width(from + e) + right.width(from + e)),
                           static_cast<float>(left.width(to - e) + right.width(to - e))});
    }
    return z;
}

float slab_bottom_width(const ISection& s, const GirderPlace& place) {
    const float left = std::max(s.Bm[0], 0.0f), right = std::max(s.Bm[1], 0.0f);
    if (place.first && !place.last) return 2 * right;
    if (place.last && !place.first) return 2 * left;
    return left + right;
}

GirderPlace girder_place(const std::string& code, int32_t girder, int32_t NG) {
    return {code == "QAR", girder == 1, girder == NG, code == "HOL"};
}

CompressionZone hollow_strip_face(const ISection& s, bool hogging) {
    const float web = web_width(s);
    // The face's plates (1, 2 at the top, 3, 4 at the bottom), the web's line and the outline
    // points at either end of the face.
    const int left = hogging ? 2 : 0, right = left + 1;
    const float web_u = hogging ? s.U[4] : s.U[1];
    const float from = hogging ? s.U[3] : s.U[0], to = hogging ? s.U[5] : s.U[2];
    CompressionZone z;
    z.b = web;
    const auto side = [&](int plate, float reach, float& bf, float& hf) {
        const float part = std::max(reach - web / 2, 0.0f);
        if (s.T[plate] > 0.0f) overhang(part - std::max(s.B[plate] - s.Bm[plate], 0.0f), s.T[plate], bf, hf);
        else z.b += part;
    };
    side(left, web_u - from, z.bf1, z.hf1);
    side(right, to - web_u, z.bf2, z.hf2);
    return z;
}

CompressionZone compression_zone(const ISection& s, bool hogging, const GirderPlace& place) {
    if (place.hollow && s.T[4] > 0.0f) return hollow_strip_face(s, hogging);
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
    if (place.arc_bottom && (place.first || place.last)) return arc_outer_zone(s, place.first, place.last);
    if (place.arc_bottom && place.drawn != nullptr) {
        const auto rise = [&](int point) {
            const float across = s.U[point] - s.U[4];
            return across == 0.0f ? 0.0f : drawn_bottom_rise(*place.drawn, across) / std::fabs(across);
        };
        const float left = rise(3), right = rise(5);
        // A level bottom keeps the web and overhangs whole, which the sloped bottom's zone then is.
        if (left != 0.0f || right != 0.0f) return sloped_bottom_zone(s, left, right);
    }
    overhang(s.Bm[2], s.T[2], z.bf1, z.hf1);
    overhang(s.Bm[3], s.T[3], z.bf2, z.hf2);
    return z;
}

namespace {

// The area and first moment of a zone of a shape down to the depth x, stretch by stretch: a width
// running straight from w0 at y0 to w1 at y1 has the area (y1 − y0)(w0 + w1)/2 and the moment
// (y1 − y0)(w0(2y0 + y1) + w1(y0 + 2y1))/6.
struct Concrete {
    double area = 0, moment = 0;
};

Concrete shaped(const CompressionZone& z, double x) {
    Concrete c;
    for (const ZoneStretch& s : z.shape) {
        if (!(x > s.from)) break;
        const double y0 = s.from, y1 = std::min(x, static_cast<double>(s.to)), length = s.to - s.from;
        const double w0 = s.w_from, w1 = length > 0.0f ? w0 + (s.w_to - w0) * (y1 - y0) / length : s.w_to;
        c.area += (y1 - y0) * (w0 + w1) / 2;
        c.moment += (y1 - y0) * (w0 * (2 * y0 + y1) + w1 * (y0 + 2 * y1)) / 6;
    }
    return c;
}

}  // namespace

float zone_area(const CompressionZone& z, float x) {
    if (!z.shape.empty()) return static_cast<float>(shaped(z, x).area);
    return z.b * x + z.bf1 * std::min(x, z.hf1) + z.bf2 * std::min(x, z.hf2);
}

float zone_moment(const CompressionZone& z, float x) {
    if (!z.shape.empty()) return static_cast<float>(shaped(z, x).moment);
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
