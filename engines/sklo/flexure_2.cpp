#include "engines/sklo/flexure_2.h"

#include <algorithm>
#include <cmath>

namespace sklo::new_edition {

float mean_flange(const CompressionZone& z) {
    const float width = z.bf1 + z.bf2;
    return width != 0.0f ? (z.hf1 * z.bf1 + z.hf2 * z.bf2) / width : 0.0f;
}

float XXX(float M, float h0, float b, float bf, float hf, float fcd) {
    const float A = M / (fcd * bf);
    float x = h0 * h0 <= 2.0f * A ? h0 : h0 * (1.0f - std::sqrt(1.0f - 2.0f * A / (h0 * h0)));
    if (hf >= x) return x;
    const float A2 = (M / fcd - (h0 - hf / 2.0f) * (bf - b) * hf) / b;
    x = 2.0f * A2 > h0 * h0 ? h0 : h0 * (1.0f - std::sqrt(1.0f - 2.0f * A2 / (h0 * h0)));
    return x;
}

float X_NEW(float GAMA0, float Md, const CompressionZone& z, float h0, float fcd, const CompressionTendons& pc,
            float fpd_c) {
    const float M = GAMA0 * Md - pc.force(fpd_c) * (h0 - pc.depth);
    return XXX(M, h0, z.b, z.b + z.bf1 + z.bf2, mean_flange(z), fcd);
}

float AGCASE(float x, const CompressionZone& z, float fcd, float fsd, float Apt, float fpd,
             const CompressionTendons& pc, float fpd_c) {
    const float hf = mean_flange(z);
    const float Ac = hf >= x ? (z.b + z.bf1 + z.bf2) * x : z.b * x + z.bf1 * z.hf1 + z.bf2 * z.hf2;
    const float As = (fcd * Ac + pc.force(fpd_c) - fpd * Apt) / fsd;
    return As < 0.0f ? 0.0f : As;
}

CompressionTendons compression_tendons(int32_t KS, float x, float h, const std::vector<GroupTendon>& group,
                                       const PrestressedSection& s) {
    CompressionTendons c;
    if (KS == 0) return c;
    double moment = 0, tension = 0, below_top = 0;
    for (const GroupTendon& g : group) {
        const float d = KS == 1 ? g.Y : h - g.Y;
        if (d > x) continue;
        c.area += g.area;
        moment += static_cast<double>(g.area) * d;
        below_top += static_cast<double>(g.area) * g.Y;
        tension += g.P;
    }
    if (!(c.area > 0.0f)) return c;
    c.depth = static_cast<float>(moment / c.area);
    // The concrete stress at their centroid under the prestress (compression positive) and the
    // tendons' stress when that stress is taken off.
    const float y = static_cast<float>(below_top / c.area) - s.yc;
    const float sigma_pc = (s.A > 0.0f ? s.N / s.A : 0.0f) - (s.I > 0.0f ? s.Mp * y / s.I : 0.0f);
    c.sigma0 = static_cast<float>(tension / c.area) + s.alpha * sigma_pc;
    return c;
}

TensionTendons AYAY1(int32_t KS, float x, float h, const std::vector<GroupTendon>& group) {
    TensionTendons t;
    if (KS == 0) return t;
    float moment = 0;
    for (const GroupTendon& g : group) {
        const float d = KS == 1 ? g.Y : h - g.Y;
        if (d > x) {
            t.area += g.area;
            moment += g.area * d;
        }
    }
    if (t.area > 0.0f) t.depth = moment / t.area;
    return t;
}

ZoneDepth MM5(int32_t KS, float GAMA0, float Md, const CompressionZone& z, float h, float cover, float fcd, float fsd,
              float fpd, const std::vector<GroupTendon>& group, float& As, const PrestressedSection& ps) {
    float h0 = h - cover;
    float x = X_NEW(GAMA0, Md, z, h0, fcd);
    for (int pass = 1; pass < 20; ++pass) {
        const float x_old = x;
        const TensionTendons t = AYAY1(KS, x, h, group);
        const CompressionTendons c = compression_tendons(KS, x, h, group, ps);
        h0 = h - cover;
        if (As + t.area > 0.0f) h0 = (t.area * t.depth + As * (h - cover)) / (As + t.area);
        x = X_NEW(GAMA0, Md, z, h0, fcd, c, ps.fpd_c);
        As = AGCASE(x, z, fcd, fsd, t.area, fpd, c, ps.fpd_c);
        if (std::fabs(x_old - x) <= 0.001f) return {x, h0};
    }
    // The passes did not settle: the steel of one pass moves the effective depth so far that the
    // next pass takes the steel away again (or a tendon near the zone's edge changes sides), and
    // the last pass would decide by where the count stopped. The zone is then found by halving
    // the depths between 0 and below the deepest steel for the depth x at which the zone, with
    // the steel that balances it at x, carries the moment about that steel's resultant; a jump
    // of the balance is settled on its deeper side.
    struct State {
        float gap, h0, As;
    };
    const auto at = [&](float depth) {
        const TensionTendons t = AYAY1(KS, depth, h, group);
        const CompressionTendons c = compression_tendons(KS, depth, h, group, ps);
        State st{0, h - cover, AGCASE(depth, z, fcd, fsd, t.area, fpd, c, ps.fpd_c)};
        if (st.As + t.area > 0.0f) st.h0 = (t.area * t.depth + st.As * (h - cover)) / (st.As + t.area);
        st.gap = X_NEW(GAMA0, Md, z, st.h0, fcd, c, ps.fpd_c) - depth;
        return st;
    };
    float lo = 0, hi = h;
    for (const GroupTendon& g : group) hi = std::max(hi, KS == 1 ? g.Y : h - g.Y);
    hi += 1.0f;
    State found = at(lo);
    if (found.gap > 0.0f) {
        found = at(hi);
        for (int step = 0; step < 60 && hi - lo > 0.0005f; ++step) {
            const float mid = (lo + hi) / 2;
            const State st = at(mid);
            if (st.gap > 0.0f) {
                lo = mid;
            } else {
                hi = mid;
                found = st;
            }
        }
    } else {
        hi = lo;
    }
    As = found.As;
    return {hi, found.h0};
}

}  // namespace sklo::new_edition
