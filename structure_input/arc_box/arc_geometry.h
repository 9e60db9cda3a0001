// The geometry of one arc-bottom box section type: the outer contour of the whole section,
// the 12-point contour and the inner bottom line of every cell, and the cuts that divide the
// section into one girder per web. The left half is built and mirrored, so the section is
// taken as symmetric: the right cross slope and the widths of the right-hand cells are not
// used.
#pragma once

#include <cstdint>

#include "structure_input/core/structure_data.h"

namespace qorvi {

// Webs of an arc-bottom box: at least two cells, at most 19.
constexpr int16_t kMinArcWebs = 3;
constexpr int16_t kMaxArcWebs = 20;

// The values of the arc-bottom box form that hold for every section type, and the outline of
// the type computed last.
struct ArcBoxLayout {
    int16_t NG = 0;              // webs; NG - 1 cells
    IntArray no_bottom_slab;     // (1..19): 1 for a cell of type 1 without bottom slab
    RealArray xout, yout;        // outer contour (1..3NG+8) of the type computed last
    RealArray xweb;              // (1..50) reference line of each web
    RealArray XXdarc, YYdarc;    // (1..42) the bottom polyline moved inward, scratch
    RealTable X1_cut, Y1_cut, X2_cut, Y2_cut, X3_cut, Y3_cut, X4_cut, Y4_cut;  // (cut 1..19, type)

    // Sizes the outline for NG webs and the cut tables for NTS types.
    void size(int16_t ng, int16_t NTS);
    // Points of the outer contour without its closing point.
    int N() const { return 3 * NG + 7; }
};

// Sizes the shared arrays of the arc-bottom box for section types 1..NTS, all values 0: the
// plates T1, T2, TW, XWW, the bottom polylines and arc centres, the cell contours xbox/ybox
// (1..12, 1..19) and the cell bottom lines (1..40, 1..19).
void size_arc_box_data(int16_t NTS);

// Computes every point set of section type ks (NG of the layout between 3 and 20): the bottom
// polyline, the outer contour into the layout, the cell contours and bottom lines into the
// shared data, and the cuts.
void compute_section_geometry(int16_t ks, ArcBoxLayout& L);

}  // namespace qorvi
