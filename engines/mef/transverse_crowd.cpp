// The crowd on the two sidewalks, each a line load of the sidewalk's width at its centre. The
// ordinate under a sidewalk centre beyond the grid is taken on the extended end chord.
#include <cmath>

#include "engines/mef/transverse.h"

namespace mef {

namespace {

bool no_crowd(const Loads& loads) { return loads.QREN < 1.0E-10f; }

// The grid indices of the left and right sidewalk centres; `offset` 0.0001 where the fixed
// layouts take them.
std::array<int32_t, 2> sidewalk_indices(const Grid& g, const Loads& loads, float offset) {
    return {static_cast<int32_t>((-0.5f * loads.DL - g.BL + g.XCEN + offset) / g.DX + 1.0f),
            static_cast<int32_t>((0.5f * loads.DR + g.XCEN + g.BR + offset) / g.DX + 1.0f)};
}

}  // namespace

CrowdPlacing TRREN(const Grid& g, const Loads& loads, const Vec& Y, bool turned) {
    CrowdPlacing p;
    if (no_crowd(loads)) return p;
    const auto [KL, KR] = sidewalk_indices(g, loads, 0.0f);
    p.IFL = {0, KL, 0, KR};
    const auto ordinate = [&](int32_t I) { return turned ? -g.ordinate(Y, I) : g.ordinate(Y, I); };
    float RL = 0, RR = 0, ML = 0, MR = 0;
    if (const float eta = ordinate(KL); eta > 0) p.IFL[0] = 1, RL = eta * loads.DL, ML = g.EFY(KL) * RL;
    if (const float eta = ordinate(KR); eta > 0) p.IFL[2] = 1, RR = eta * loads.DR, MR = g.EFY(KR) * RR;
    p.S = RR + RL;
    p.SX = MR + ML;
    return p;
}

Share EYR(const Grid& g, const Loads& loads, const Vec& Y, const std::array<int32_t, 4>& IFL) {
    if (no_crowd(loads)) return {};
    float RL = 0, RR = 0, ML = 0, MR = 0;
    if (IFL[0] > 0) RL = g.ordinate(Y, IFL[1]) * loads.DL, ML = g.EFY(IFL[1]) * RL;
    if (IFL[2] > 0) RR = g.ordinate(Y, IFL[3]) * loads.DR, MR = g.EFY(IFL[3]) * RR;
    return {RL + RR, ML + MR};
}

Share RMM(const Grid& g, const Loads& loads, const Vec& Y, float SIDE, float WLOAD) {
    if (no_crowd(loads)) return {};
    const auto [KL, KR] = sidewalk_indices(g, loads, 0.0001f);
    const float RL = g.ordinate(Y, KL) * loads.DL, RR = g.ordinate(Y, KR) * loads.DR;
    const float ML = g.EFY(KL) * RL, MR = g.EFY(KR) * RR;
    if (std::fabs(WLOAD - loads.DR - loads.DL) < 1.0E-6f) return {RR + RL, MR + ML};
    return SIDE <= 0 ? Share{RL, ML} : Share{RR, MR};
}

float crowd_centre(const Grid& g, const Loads& loads, const std::array<int32_t, 4>& IFL) {
    const auto fL = static_cast<float>(IFL[0]), fR = static_cast<float>(IFL[2]);
    const float weight = fR * loads.DR + fL * loads.DL;
    if ((IFL[0] == 0 && IFL[2] == 0) || (fL * loads.DL == 0 && fR * loads.DR == 0) || weight == 0) return 0;
    return g.DX * (fR * static_cast<float>(IFL[3]) * loads.DR + fL * static_cast<float>(IFL[1]) * loads.DL) / weight;
}

}  // namespace mef
