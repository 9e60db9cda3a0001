#include "engines/zonx/arc_web.h"

#include <cmath>

namespace zonx {

float arc_outer_web(const float U[7], const float V[7], const float T[5], bool first, bool last, float b) {
    if (!first && !last) return b;
    const int to = last ? 3 : 5;  // point 4 or point 6
    const float thickness = last ? T[2] : T[3];
    const float du = U[to] - U[4], dv = std::fabs(V[to] - V[4]);
    if (!(dv > 0.0f) || !(thickness > 0.0f)) return b;
    return thickness * std::sqrt(du * du + dv * dv) / dv;
}

}  // namespace zonx
