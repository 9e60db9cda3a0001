// The self-weight of a pier body: the body elements of the pier data .001 give the height and
// the section of one column; a pier of independent columns weighs all of them.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

inline constexpr float kPierConcreteWeight = 25.0f;  // kN/m³

// The weight of one body element of height H (m) and area A (m², one column's), all NCOL
// columns of the pier (kN).
inline float pier_element_weight(float H, float A, int32_t NCOL) {
    return kPierConcreteWeight * A * H * static_cast<float>(std::max(NCOL, int32_t{1}));
}

}  // namespace engine
