#include "engines/shared/combination.h"

#include <cmath>

namespace engine {

float factor_I_II(float Q1, float S) {
    const float r = Q1 / S;
    if (r > 0.5f) return 1.0f;
    if (r >= 0.33f) return 1.03f;
    if (r >= 0.05f) return 1.05f;
    return 1.0f;
}

float factor_III(float V, float S) {
    const float r = V / S;
    if (r > 0.9f) return 1.0f;
    if (r > 0.6f) return 1.03f;
    if (r > 0.45f) return 1.02f;
    return 1.0f;
}

float CBI3(float V, float G, float limit) {
    if (G * V < 0 && std::fabs(V) > limit) return 0.9f * G + 1.1f * V;
    float S = 1.2f * G + 1.1f * V;
    if (std::fabs(S) >= 1e-8f) S = S * factor_III(V, S);
    return S;
}

}  // namespace engine
