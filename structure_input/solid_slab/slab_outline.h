// The outline of one solid-slab section type and its division into main girders. A solid
// slab is one slab with a level bottom at the centre depth, a cantilever on each side whose
// underside is a polyline, and side faces below the cantilever roots that may lean inward.
// The slab between the two cantilever roots is divided into NG strips of equal width, the
// main girders of the analysis. Section coordinates: metres, x to the right from the road
// centre line, y downward from the deck top at the road centre line.
#pragma once

#include <cstdint>

#include "structure_input/core/structure_data.h"

namespace qorvi {

// Girders of a solid slab: at least two; the drawing keeps 20 division lines between them.
constexpr int16_t kMinSlabGirders = 2;
constexpr int16_t kMaxSlabGirders = 21;

// The outer contour of a solid-slab section type: points 1..11 and point 12 repeating point 1.
// 1 road centre top, 2 left deck edge, 3 tip underside, 4 end of the outer segment, 5 left
// root, 6 and 7 the bottom corners, 8 right root, 9 end of the right outer segment, 10 right
// tip underside, 11 right deck edge.
struct SlabOutline {
    SlabOutline();
    int16_t NOUT = 11;
    RealArray XOUT, YOUT;  // (1..12)
};

// Computes the outline of section type KS from the structure data (section laws, cantilevers,
// the slope BHXF of the side faces).
void XYPLAT(int16_t KS, SlabOutline& outline);

// The girder strips of section type k between the cantilever roots of its outline.
struct SlabGirders {
    double b = 0;         // strip width
    RealArray xc;         // centre line of each strip (1..ng)
    RealArray hw;         // slab depth at the centre line
    RealArray YL1;        // deck top at the centre line
};
SlabGirders slab_girders(int16_t k, const SlabOutline& outline, int16_t ng);

}  // namespace qorvi
