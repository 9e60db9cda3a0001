// Flexural strength of the prestressed section by the old code edition and the ordinary
// longitudinal steel it needs: the compression zone over a web with flanges of unequal
// thickness, compression tendons at their reduced stress, tension tendons at Ry.
#include <algorithm>
#include <cmath>

#include "engines/sklo/compression_zone.h"
#include "engines/sklo/old_edition.h"

namespace sklo::old_edition {

namespace {

// γc = 1.25: the section carries 1/γc of the couple of the design strengths; γs = γc, so the
// strengths balance as they stand.
constexpr float kOverGammaC = 0.8f;

}  // namespace

Balance MM5(int kind, float M, const CompressionZone& z, float h, float yt, float Ra, float Rg, float a, float Ry,
            const TendonGroup& group, const Prestressed& s) {
    const FlexuralSection section{z, h, kind == 2, h - a};
    const PrestressedSection ps{s.A, s.I, yt, s.N, group.Mp, s.EH > 0.0f ? s.EY / s.EH : 0.0f};
    return design(section, balance_tendons(group.tendons), ps, Strengths{Ra, Ry, s.RYC, Rg, kOverGammaC}, M);
}

Depth section_depth(const ISection& section, bool arc, bool first, bool last) {
    const Points s{section};
    Depth d;
    const float dv = s.v(5) - s.v(2);
    d.phi = web_slope(section);
    d.b = web_width(section);
    const bool t3 = s.t(3) > 0.0f, t4 = s.t(4) > 0.0f;
    if (t3 && !t4) {
        d.h = dv + s.t(1) / 2 + s.t(3) / 2;
        d.yt = s.t(1) / 2 - s.v(2);
    } else if (!t3 && t4) {
        d.h = dv + s.t(2) / 2 + s.t(4) / 2;
        d.yt = s.t(2) / 2 - s.v(2);
    } else if (t3 && t4) {
        d.h = dv + (s.t(1) + s.t(2) + s.t(3) + s.t(4)) / 4;
        d.yt = s.t(1) / 4 + s.t(2) / 4 - s.v(2);
    } else {
        const float t = std::min(s.t(1), s.t(2));
        d.h = dv + t / 2;
        d.yt = t / 2 - s.v(2);
    }
    if (s.t(5) == 0.0f) {
        d.h = (s.t(1) + s.t(2)) / 2;
        d.yt = d.h / 2;
    }
    if (arc && first) {
        d.yt = s.t(2) / 2 - s.v(2);
        d.h = s.v(6) + d.yt;
    }
    if (arc && last) {
        d.yt = s.t(1) / 2 - s.v(2);
        d.h = s.v(4) + d.yt;
    }
    d.yb = d.h - d.yt;
    return d;
}

namespace {

// The compression zone of the section under a sagging or a hogging moment for the web width b;
// a flange overhang without width carries nothing.
CompressionZone zone(const ISection& section, bool hogging, bool arc, float b) {
    CompressionZone z = compression_zone(section, hogging, arc, b);
    z.bf1 = std::max(z.bf1, 0.0f);
    z.bf2 = std::max(z.bf2, 0.0f);
    return z;
}

}  // namespace

LongitudinalSteel flexure(const FlexureInput& in, std::vector<ZoneTooDeep>* too_deep) {
    const Depth d = section_depth(in.section, in.arc, in.first, in.last);
    float top_left[2] = {0, 0}, top_right[2] = {0, 0}, bottom_left[2] = {0, 0}, bottom_right[2] = {0, 0};
    // The steel of a group, or kFailed where its zone is deeper than ξjy·h0 (JTJ 023-85).
    const auto group = [&](int r, int kind, float M, const CompressionZone& z, float a, const TendonGroup& g,
                           const char* side) {
        const Balance b = MM5(kind, M, z, d.h, d.yt, in.Ra, in.Rg, a, in.Ry, g, in.prestressed);
        if (!(b.x > in.xi * b.h0)) return b.As;
        if (too_deep && side) too_deep->push_back({r + 1, side, b, M});
        return kFailed;
    };
    const bool two = in.anchored;
    for (int r = 0; r < 2; ++r) {
        const float Mr = in.moment[r];
        if (Mr < 0.0f) {
            const float b = in.arc ? arc_outer_web(in.section, in.first, in.last, d.b) : d.b;
            const CompressionZone z = zone(in.section, true, in.arc, b);
            top_left[r] = group(r, 2, -Mr, z, in.a_top, in.groups.left, two ? "左侧上缘" : "上缘");
            top_right[r] = group(r, 2, -Mr, z, in.a_top, in.groups.right, two ? "右侧上缘" : nullptr);
        } else {
            const CompressionZone z = zone(in.section, false, in.arc, d.b);
            bottom_left[r] = group(r, 1, Mr, z, in.a_bot, in.groups.left, two ? "左侧下缘" : "下缘");
            bottom_right[r] = group(r, 1, Mr, z, in.a_bot, in.groups.right, two ? "右侧下缘" : nullptr);
        }
    }
    return {std::max(top_left[0], top_left[1]), std::max(bottom_left[0], bottom_left[1]),
            std::max(top_right[0], top_right[1]), std::max(bottom_right[0], bottom_right[1])};
}

}  // namespace sklo::old_edition
