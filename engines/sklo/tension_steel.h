// The longitudinal tension steel the shear clauses measure the effective depth to.
// N, mm, MPa.
#pragma once

#include <algorithm>
#include <vector>

namespace sklo {

// A tendon's depth below the top taken within the section of depth h: a tendon point that the
// data put above the top or below the bottom of the girder the engines model (lurko2's
// examination names each) lies at that face, so that no design takes an h0 beyond the section.
inline float depth_within(float Y, float h) { return std::clamp(Y, 0.0f, std::max(h, 0.0f)); }

// The longitudinal tension steel of one side of a prestressed section: the tendons of the side
// on the tension side of the centroid (yc below the top; below it under a sagging moment, above
// it under a hogging one; each tendon's Y below the top, its `area` in mm²) and the bending bars
// `bars` of that face at `cover` from it. h0 runs from the compression face to the resultant of
// their design forces fpd·Ap and fsd·As; without either it is h - cover, where the bars are yet
// to be laid. `area` is Ap + As. A tendon outside the section counts at its face (depth_within).
struct TensionSteel {
    float h0 = 0, area = 0;
};
template <class Tendon>
TensionSteel tension_steel(bool hogging, float h, float yc, const std::vector<Tendon>& group, float bars, float cover,
                           float fpd, float fsd) {
    TensionSteel t;
    double force = 0, moment = 0;
    for (const Tendon& g : group) {
        if (hogging ? !(g.Y < yc) : !(g.Y > yc)) continue;
        const double f = static_cast<double>(fpd) * g.area;
        const float Y = depth_within(g.Y, h);
        force += f;
        moment += f * (hogging ? h - Y : Y);
        t.area += g.area;
    }
    if (bars > 0.0f) {
        const double f = static_cast<double>(fsd) * bars;
        force += f;
        moment += f * (h - cover);
        t.area += bars;
    }
    t.h0 = force > 0.0 ? static_cast<float>(moment / force) : h - cover;
    return t;
}

}  // namespace sklo
