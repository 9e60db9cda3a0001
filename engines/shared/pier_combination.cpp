#include "engines/shared/pier_combination.h"

#include <cmath>

namespace engine::pier {

float CBI1(float Q1, float Q2, float G) {
    if (G * Q1 < 0) return 1.4f * (Q1 + Q2) + 0.9f * G;
    float S = 1.4f * (Q1 + Q2) + 1.2f * G;
    if (std::fabs(S) >= 1e-8f) S = S * factor_I_II(Q1, S);
    return S;
}

float CBI2(float Q1, float Q2, float G, float E1, float E2, float E3, float E4, float E5) {
    const float E = E1 + E2 + E3 + E4 + E5;
    if (G * Q1 < 0) return 1.3f * (Q1 + Q2 + E) + 0.8f * G;
    const float C = 1.1f * G;
    float S = 1.3f * (Q1 + Q2 + E) + C;
    // The factor, chosen against the whole, enhances the vehicle, crowd and permanent parts.
    if (std::fabs(S) >= 1e-8f) S = (1.3f * (Q1 + Q2) + C) * factor_I_II(Q1, S) + 1.3f * E;
    return S;
}

void COMBI(Forces& R, int32_t& NCOMB, int k, const Forces& Q1, const Forces& Q2, const Forces& G,
           const Forces& E1, const Forces& E2, const Forces& V1, const Forces& V2, const Forces& E3,
           const Forces& E4, const Forces& E5) {
    const auto combination = [&](int n, int j) {
        switch (n) {
            case 1: return CBI1(Q1[j], Q2[j], G[j]);
            case 2: return CBI2(Q1[j], Q2[j], G[j], E1[j], E2[j], E3[j], E4[j], E5[j]);
            case 3: return CBI3(V1[j], G[j]);
            default: return CBI3(V2[j], G[j]);
        }
    };
    const int e = k - 1;
    NCOMB = 1;
    float governing = combination(1, e);
    for (int n = 2; n <= 4; ++n) {
        const float s = combination(n, e);
        if (s >= governing) governing = s, NCOMB = n;
    }
    for (int j = 0; j < 6; ++j) R[j] = j == e ? governing : combination(NCOMB, j);
}

}  // namespace engine::pier
