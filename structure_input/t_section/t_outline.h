// The outline of one T-beam section type: the outer contour of the whole cross-section with
// 12·NG + 3 distinct points in a fixed order (deck top, left cantilever or flange, every web
// with its haunches or flanges and its bulb, right cantilever or flange), for the
// cast-in-place and the precast construction method alike; and the default web spacings and
// girder heights of a type. Section coordinates: metres, x to the right from the road centre
// line, y downward from the deck top at the road centre line.
#pragma once

#include <cstdint>

#include "structure_input/core/structure_data.h"

namespace qorvi {

// Girders of a T-beam bridge: at least two; the per-girder arrays hold 24.
constexpr int16_t kMinGirders = 2;
constexpr int16_t kMaxGirders = 24;

// The outline of the type built last and the form arrays x, y (1..25): the web centres
// (1..NG) and the precast outline of one girder (1..16).
struct TLayout {
    TLayout();

    int16_t NG = 0;
    int16_t NOUT = 0;      // 12·NG + 3
    RealArray XOUT, YOUT;  // (1..NOUT+1)
    RealArray x, y;        // (1..25)

    // Takes the girder count and sizes the contour arrays for it.
    void size_for(int16_t ng);
};

// Sizes the T arrays of the structure data for section types 1..NTS, all values 0: T1 and
// HMTJ (1..25), TW, BMTJ, HWW (1..24), XWW and T2 (1..23), LXH and RXH (1..3), LXB and RXB (1..2).
void size_t_plates(int16_t NTS);

// Default web spacings (equal, unless `keep_spacings`) and the girder height at every web of
// type KS: HWW(j) = HHS − s(x)·x at the web centre x.
void XWWHWW(int16_t KS, bool keep_spacings, TLayout& t);

// The cast-in-place contour of type KS: a continuous top slab with a two-segment haunch on
// either side of every web, the cantilever slabs and a bulb with its chamfer under every web.
void XYTTTT(int16_t KS, TLayout& t);
// The precast contour of type KS: every girder with its own two-segment flanges, the joints
// between the flange tips straight along the underside.
void XYTTTT0(int16_t KS, TLayout& t);

}  // namespace qorvi
