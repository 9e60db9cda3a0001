#include "engines/zonx/bars.h"

#include <cmath>

namespace zonx {

int32_t NGANG(float A, float B) {
    auto n = static_cast<int32_t>(A / B);
    if (static_cast<float>(n) * B < A) ++n;
    return n;
}

float SMAX(int32_t N, const float* V) {
    float largest = -1e10f;
    for (int32_t i = 0; i < N; ++i)
        if (V[i] >= largest) largest = V[i];
    return largest;
}

bool fit_in_one_layer(int32_t n, float d, float width) {
    return n <= 0 || (2.0 * n - 1.0) * d <= width;
}

float DD(float A1, float D1, float A2, float D2) {
    if (A1 == 0.0f && A2 == 0.0f) return 0.0f;
    const float bars = A1 / (0.7853975f * D1 * D1) + A2 / (0.7853975f * D2 * D2);
    return std::sqrt(1.2732406f * (A1 + A2) / bars);
}

}  // namespace zonx
