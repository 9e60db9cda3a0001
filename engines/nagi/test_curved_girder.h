// A girder line of nagi on a plan circle with one tendon, for the tests of the tendon actions
// (nagi's, and jx's grid standing under them).
#pragma once

#include <cmath>
#include <cstdint>

#include "engines/nagi/friction.h"

namespace nagi::testing {

// M elements over the centre-line length `length` on a circle of radius R turning left (R < 0:
// right; |R| of 1e9 or more: straight), the girder line `offset` to the left of the centre line,
// as lurko2 and nagi place it. A box web inclined by 0.12 rad, principal axes turned by 0.04
// rad, the centroid 0.9 m deep at the ends and 1.3 m in the middle.
struct CurvedGirder {
    GirderLine girder;
    Tendon tendon;
    LossData loss;
    float R, length;
    CurvedGirder(int32_t M, float length, float R, float offset) : R(R), length(length) {
        GirderLine& g = girder;
        g.M = M, g.NG = 1, g.kind = "BOX";
        const bool straight = std::fabs(R) >= 1.0e9f;
        for (int32_t j = 1; j <= M + 1; ++j) {
            const double s = static_cast<double>(length) * (j - 1) / M, x = s / length;
            g.RR0(j) = R;
            g.RG(j) = R - offset;
            g.KTS(j) = 1;
            g.THETA(j) = 0.04f;
            g.ALPHA(j) = 0.12f;
            g.VCI(j) = static_cast<float>(0.9 + 1.6 * x * (1 - x));
            const double a = straight ? 0 : s / R, r = static_cast<double>(R) - offset;
            g.XG(j) = static_cast<float>(straight ? s : r * std::sin(a));
            g.YG(j) = static_cast<float>(straight ? offset : R - r * std::cos(a));
            if (j <= M) g.LL(j) = length / static_cast<float>(M);
        }
        // Sagging from 0.5 m below the top at the ends to 1.7 m in the middle; 1000 kN at the
        // first end, duct friction and an anchorage set.
        tendon.M1 = 1, tendon.M2 = M + 1, tendon.left = 1, tendon.PJACK[0] = 1000, tendon.AREA = 10;
        for (int32_t j = 1; j <= M + 1; ++j) {
            const double x = static_cast<double>(j - 1) / M;
            tendon.YTEN(j) = static_cast<float>(0.5 + 4.8 * x * (1 - x));
        }
        loss.MU = 0.2f, loss.AKAPPA = 0.0015f, loss.DELTAL = 6, loss.Ey = 1.95e5f;
    }
    // The direction of the tangent at node j, radians from X.
    double tangent(int32_t j) const {
        return std::fabs(R) >= 1.0e9f ? 0.0 : static_cast<double>(length) * (j - 1) / girder.M / R;
    }
};

}  // namespace nagi::testing
