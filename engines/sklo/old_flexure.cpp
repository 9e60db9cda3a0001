// Flexural strength of the prestressed section by the old code edition and the ordinary
// longitudinal steel it needs: the compression zone over a web with flanges of unequal
// thickness, compression tendons at their reduced stress, tension tendons at Ry.
#include <algorithm>
#include <cmath>

#include "engines/sklo/compression_zone.h"
#include "engines/sklo/old_edition.h"

namespace sklo::old_edition {

namespace {

// The iterations on the compression depth end when x changes by 1 % or less. A depth of 0 before
// the step has no relative change: the step converged only when x stayed 0.
bool converged(float before, float x) {
    if (before == 0.0f) return x == 0.0f;
    return std::fabs(before - x) / before <= 0.01f;
}

// Bounds of the iterations: the compression depth settles in a few steps; a depth that keeps
// moving is taken as it stands after these many.
constexpr int kZoneSteps = 100;
constexpr int kSteelSteps = 19;

// γc = 1.25: the design takes 1/γc of the concrete and tendon forces of the flanges.
constexpr float kOverGammaC = 0.8f;

}  // namespace

float SIGMAYA(float sigma_pe, const Prestressed& s, float e, float Mp) {
    const float sigma_h = s.N / s.A - Mp * e / s.I;
    return s.RYC - (s.EY / s.EH) * sigma_h - sigma_pe;
}

Split AYAY1(int kind, float x, float h, const TendonGroup& group, const Prestressed& s) {
    Split r;
    if (kind == 0 || group.tendons.empty()) {
        r.sigma = 1.0E10f;
        return r;
    }
    float Sc = 0, S = 0, Pc = 0;
    for (const GroupTendon& t : group.tendons) {
        const float d = kind == 1 ? t.Y : h - t.Y;
        if (d <= x) {
            r.Ayc += t.area;
            Sc += t.area * d;
            Pc += t.P;
        } else {
            r.Ay += t.area;
            S += t.area * d;
        }
    }
    if (r.Ayc != 0.0f) {
        r.ayc = Sc / r.Ayc;
        const float sigma_pe = Pc / r.Ayc;
        const float e = kind == 1 ? r.ayc - s.yt : s.yb - r.ayc;
        r.sigma = SIGMAYA(sigma_pe, s, e, group.Mp);
    }
    if (r.Ay != 0.0f) r.hy = S / r.Ay;
    return r;
}

float XXX(float M, float h0, float Ra, float width) {
    const float capacity = Ra * width * h0 * h0;
    if (capacity > 2.5f * M) return h0 * (1.0f - std::sqrt(1.0f - 2.5f * M / capacity));
    return h0;
}

Zone XCASE(float M, float h0, const Flanges& f, float Ra, const Split& s) {
    Zone z{XXX(M, h0, Ra, f.b + f.bfl + f.bfr), 1};
    if (z.x <= std::min(f.hfl, f.hfr)) return z;
    const float tendons = kOverGammaC * s.sigma * s.Ayc * (h0 - s.ayc);
    for (int step = 0; step < kZoneSteps; ++step) {
        const float before = z.x;
        if (z.x <= std::max(f.hfl, f.hfr)) {
            if (f.hfr > f.hfl) {
                const float Mf = M - kOverGammaC * Ra * f.bfl * f.hfl * (h0 - f.hfl / 2) - tendons;
                z = {XXX(Mf, h0, Ra, f.b + f.bfr), 3};
            } else {
                const float Mf = M - kOverGammaC * Ra * f.bfr * f.hfr * (h0 - f.hfr / 2) - tendons;
                z = {XXX(Mf, h0, Ra, f.b + f.bfl), 2};
            }
        } else if (z.x != h0) {
            const float Mf = M - kOverGammaC * Ra * (f.bfl * f.hfl * (h0 - f.hfl / 2) + f.bfr * f.hfr * (h0 - f.hfr / 2)) -
                             tendons;
            z = {XXX(Mf, h0, Ra, f.b), 4};
        }
        if (converged(before, z.x)) break;
    }
    return z;
}

float AGCASE(const Zone& z, const Flanges& f, float Ra, float Rg, float Ry, const Split& s) {
    float concrete = 0;
    switch (z.case_) {
    case 1: concrete = z.x * (f.b + f.bfl + f.bfr); break;
    case 2: concrete = (f.bfl + f.b) * z.x + f.hfr * f.bfr; break;
    case 3: concrete = (f.bfr + f.b) * z.x + f.hfl * f.bfl; break;
    default: concrete = f.b * z.x + f.hfl * f.bfl + f.hfr * f.bfr; break;
    }
    const float As = (Ra * concrete - Ry * s.Ay + s.sigma * s.Ayc) / Rg;
    return As < 0.0f ? 0.0f : As;
}

float MM5(int kind, float M, const Flanges& f, float h, float Ra, float Rg, float a, float Ry,
          const TendonGroup& group, const Prestressed& s) {
    Split split = AYAY1(kind, 0.0f, h, group, s);
    float h0 = h - a;
    Zone z = XCASE(M, h0, f, Ra, split);
    float As = AGCASE(z, f, Ra, Rg, Ry, split);
    if (As <= 0.01f) return As;
    for (int step = 0; step < kSteelSteps; ++step) {
        const float before = z.x;
        split = AYAY1(kind, z.x, h, group, s);
        // The effective depth to the resultant of the ordinary steel and the tension tendons;
        // with neither left the last depth stays.
        if (As + split.Ay > 0.0f) h0 = ((h - a) * As + split.hy * split.Ay) / (As + split.Ay);
        z = XCASE(M, h0, f, Ra, split);
        As = AGCASE(z, f, Ra, Rg, Ry, split);
        if (converged(before, z.x)) break;
    }
    return As;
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

// The compression flanges of the section under a sagging or a hogging moment for the web width b.
// A compression flange without width carries nothing: its thickness counts as 0, so that the
// design is that of the rectangular web.
Flanges flanges(const ISection& section, bool hogging, bool arc, float b) {
    const CompressionZone z = compression_zone(section, hogging, arc, b);
    Flanges f{z.b, std::max(z.bf1, 0.0f), std::max(z.bf2, 0.0f), z.hf1, z.hf2};
    if (f.bfl + f.bfr == 0.0f) f.hfl = f.hfr = 0.0f;
    return f;
}

}  // namespace

LongitudinalSteel flexure(const FlexureInput& in) {
    const Depth d = section_depth(in.section, in.arc, in.first, in.last);
    Prestressed pre = in.prestressed;
    pre.yt = d.yt;
    pre.yb = d.yb;
    float top_left[2] = {0, 0}, top_right[2] = {0, 0}, bottom_left[2] = {0, 0}, bottom_right[2] = {0, 0};
    for (int r = 0; r < 2; ++r) {
        const float Mr = in.moment[r];
        if (Mr < 0.0f) {
            const float b = in.arc ? arc_outer_web(in.section, in.first, in.last, d.b) : d.b;
            const Flanges f = flanges(in.section, true, in.arc, b);
            top_left[r] = MM5(2, -Mr, f, d.h, in.Ra, in.Rg, in.a_top, in.Ry, in.groups.left, pre);
            top_right[r] = MM5(2, -Mr, f, d.h, in.Ra, in.Rg, in.a_top, in.Ry, in.groups.right, pre);
        } else {
            const Flanges f = flanges(in.section, false, in.arc, d.b);
            bottom_left[r] = MM5(1, Mr, f, d.h, in.Ra, in.Rg, in.a_bot, in.Ry, in.groups.left, pre);
            bottom_right[r] = MM5(1, Mr, f, d.h, in.Ra, in.Rg, in.a_bot, in.Ry, in.groups.right, pre);
        }
    }
    return {std::max(top_left[0], top_left[1]), std::max(bottom_left[0], bottom_left[1]),
            std::max(top_right[0], top_right[1]), std::max(bottom_right[0], bottom_right[1])};
}

}  // namespace sklo::old_edition
