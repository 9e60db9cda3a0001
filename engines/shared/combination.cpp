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

float CBI3(float V, float G, float limit) { return CBI3(V, G, limit, V, G); }

float CBI3(float V, float G, float limit, float Vg, float Gg) {
    if (Gg * Vg < 0 && std::fabs(Vg) > limit) return 0.9f * G + 1.1f * V;
    const float Sg = 1.2f * Gg + 1.1f * Vg;
    float S = 1.2f * G + 1.1f * V;
    if (std::fabs(Sg) >= 1e-8f) S = S * factor_III(Vg, Sg);
    return S;
}

}  // namespace engine
