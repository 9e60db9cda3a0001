// What the load combinations of the old code edition share between the girder combinations
// and the pier combinations: the trailer combination III, the enhancement factors of the
// combinations, and the choice of the temperature action from the temperature rise and fall
// and the sunshine maximum and minimum.
#pragma once

#include <array>
#include <cstddef>

namespace engine {

// The enhancement factor of combinations I and II by r = Q1/S, the vehicle's part of the
// combined value S: 1.0 above 0.5, 1.03 from 0.33 to 0.5, 1.05 from 0.05 below 0.33, 1.0 below
// 0.05 (negative r included).
float factor_I_II(float Q1, float S);

// The enhancement factor of combination III by r = V/S: 1.0 above 0.9, 1.03 above 0.6, 1.02
// above 0.45, 1.0 else.
float factor_III(float V, float S);

// Limit-state combination III of a trailer or special trailer V with the permanent load G:
// 1.2·G + 1.1·V with its enhancement factor when they act in one sense or |V| is not above
// `limit`, 0.9·G + 1.1·V else.
float CBI3(float V, float G, float limit = 0);
// The same combination of a concurrent V and G under the sense and the factor that the
// governing values Vg and Gg decide.
float CBI3(float V, float G, float limit, float Vg, float Gg);

// The temperature action: element k (1-based) of four action vectors decides, whole vectors
// travel together. The larger positive one of the rise A and the fall B (a tie takes B), plus the
// larger positive one of the sunshine maximum C and minimum D (a tie takes D); element k of the
// result is never negative, the others are the concurrent values of the chosen vectors.
template <std::size_t N>
void MAXMAX(const std::array<float, N>& A, const std::array<float, N>& B, const std::array<float, N>& C,
            const std::array<float, N>& D, std::size_t k, std::array<float, N>& R) {
    R.fill(0.0f);
    const auto add = [&R](const std::array<float, N>& V) {
        for (std::size_t i = 0; i < N; ++i) R[i] += V[i];
    };
    const std::size_t e = k - 1;
    if (A[e] > 0 && A[e] > B[e]) add(A);
    else if (B[e] > 0 && B[e] >= A[e]) add(B);
    if (C[e] > 0 && D[e] < C[e]) add(C);
    else if (D[e] > 0 && D[e] >= C[e]) add(D);
}

}  // namespace engine
