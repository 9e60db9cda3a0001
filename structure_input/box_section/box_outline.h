// The outline of one box section type: the outer contour of the whole cross-section (deck
// top, cantilevers, exposed web faces, bottom and the notch of every open gap between two
// boxes), the contour of every closed cell with its haunches, and the bottom reference
// abscissa of every web. Section coordinates: metres, x to the right from the road centre
// line, y downward from the deck top at the road centre line.
#pragma once

#include <cstdint>

#include "structure_input/core/structure_data.h"

namespace qorvi {

// Webs of a box: at least two; the plate arrays hold 20.
constexpr int16_t kMinWebs = 2;
constexpr int16_t kMaxWebs = 20;

// The values of the box form that describe the layout of every section type and hold the
// outline of the type computed last.
struct BoxLayout {
    BoxLayout();

    int16_t ng = 0;      // webs
    IntArray KOPEN;      // (1..48): 1 where the gap between webs j and j+1 has no bottom slab
    int16_t NOPEN = 0;   // open gaps
    int16_t NOUT = 11;   // the outer contour has NOUT + 1 points
    RealArray XOUT, YOUT;  // (1..NOUT+1)
    RealTable XIN, YIN;    // (point 1..10, cell 1..ng-1-NOPEN)
    RealArray XWEB;        // (1..50)

    // Recounts NOPEN and NOUT from KOPEN(1..ng-1) and sizes the outline arrays.
    void size_outline();
    // Closed gaps (cells).
    int16_t cells() const { return static_cast<int16_t>(ng - 1 - NOPEN); }
};

// Computes the outline of section type KS from the structure data into the layout. When two
// lines that must meet are parallel the intersection routine has shown its message and the
// result is false; the outline is then incomplete and must not be used.
bool box_outline(int16_t KS, BoxLayout& box);

}  // namespace qorvi
