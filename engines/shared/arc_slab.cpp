#include "engines/shared/arc_slab.h"

#include <algorithm>
#include <cmath>

namespace engine {

float arc_slab_width(float du, float dv, float T) {
    const float L2 = du * du + dv * dv, L = std::sqrt(L2);
    const float cut = std::max(L * std::fabs(dv), T * std::fabs(du));  // min(T·L/|dv|, L²/|du|) = T·L²/cut
    if (!(T > 0.0f) || !(cut > 0.0f)) return 0.0f;
    return T * L2 / cut;
}

}  // namespace engine
