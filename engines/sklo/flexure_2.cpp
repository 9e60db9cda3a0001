#include "engines/sklo/flexure_2.h"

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

float X_NEW(float GAMA0, float Md, const CompressionZone& z, float h0, float fcd) {
    return XXX(GAMA0 * Md, h0, z.b, z.b + z.bf1 + z.bf2, mean_flange(z), fcd);
}

float AGCASE(float x, const CompressionZone& z, float fcd, float fsd, float Apt, float fpd) {
    const float hf = mean_flange(z);
    const float Ac = hf >= x ? (z.b + z.bf1 + z.bf2) * x : z.b * x + z.bf1 * z.hf1 + z.bf2 * z.hf2;
    const float As = (fcd * Ac - fpd * Apt) / fsd;
    return As < 0.0f ? 0.0f : As;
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

void MM5(int32_t KS, float GAMA0, float Md, const CompressionZone& z, float h, float cover, float fcd, float fsd,
         float fpd, const std::vector<GroupTendon>& group, float& As) {
    float x = X_NEW(GAMA0, Md, z, h - cover, fcd);
    for (int pass = 1; pass < 20; ++pass) {
        const float x_old = x;
        const TensionTendons t = AYAY1(KS, x, h, group);
        float h0 = h - cover;
        if (As + t.area > 0.0f) h0 = (t.area * t.depth + As * (h - cover)) / (As + t.area);
        x = X_NEW(GAMA0, Md, z, h0, fcd);
        As = AGCASE(x, z, fcd, fsd, t.area, fpd);
        if (std::fabs(x_old - x) <= 0.001f) break;
    }
}

}  // namespace sklo::new_edition
