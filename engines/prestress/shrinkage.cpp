// The shrinkage of the girder concrete with its age.
#include <cmath>

#include "engines/prestress/prestress.h"

namespace prestress {

namespace {

// Ages in days and the part of the final shrinkage strain reached at each.
constexpr float kAge[9] = {7, 14, 28, 56, 90, 180, 365, 730, 1700};
constexpr float kRatio[9] = {0.11f, 0.18f, 0.25f, 0.34f, 0.425f, 0.54f, 0.73f, 0.86f, 0.98f};

}  // namespace

float SHRING(float t, float EPSSH) {
    if (t < kAge[0]) return kRatio[0] * EPSSH;
    if (t >= kAge[8]) return kRatio[8] * EPSSH;
    int i = 0;
    while (!(kAge[i] <= t && t < kAge[i + 1])) ++i;
    // Between two ages of the table the ratio grows with the logarithm of the age.
    return EPSSH * (kRatio[i] + (kRatio[i + 1] - kRatio[i]) * std::log10(t / kAge[i]) / std::log10(kAge[i + 1] / kAge[i]));
}

}  // namespace prestress
