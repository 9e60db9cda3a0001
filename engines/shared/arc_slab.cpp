#include "engines/shared/arc_slab.h"

#include <cmath>

namespace engine {

float arc_slab_width(float du, float dv, float T) {
    const float L = std::sqrt(du * du + dv * dv);
    if (!(T > 0.0f) || !(L > 0.0f)) return 0.0f;
    // The cut T·L/|dv| stays between the slab's ends while its run along the slab,
    // T·|du|/|dv|, is within the slab's length L.
    if (L * std::fabs(dv) >= T * std::fabs(du)) return T * L / std::fabs(dv);
    return L * L / std::fabs(du);
}

}  // namespace engine
