#include "engines/zonx/arc_web.h"

#include "engines/shared/arc_slab.h"

namespace zonx {

float arc_outer_web(const float U[7], const float V[7], const float T[5], bool first, bool last, float b) {
    if (!first && !last) return b;
    const int to = last ? 3 : 5;  // point 4 or point 6
    const float thickness = last ? T[2] : T[3];
    const float web = engine::arc_slab_width(U[to] - U[4], V[to] - V[4], thickness);
    return web > 0.0f ? web : b;
}

}  // namespace zonx
