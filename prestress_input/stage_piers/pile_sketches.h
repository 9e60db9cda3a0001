// The pier sketches of the stage pier editor, drawn in the sketch box in drawing units of one
// two-hundredth of its width: left the transverse view (design centre line at x = 40), right
// the longitudinal view (pier centre line at x = 130), the pier top at y = 20 in both, the axes
// at y = 10. A length of L metres is drawn s·L units long. Outlines are green (palette 2),
// dimensions light red (12), axes and centre lines light cyan (11); labels in the box's font
// and fore colour, their top left corner at the point given. No routine changes the pen.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/forms/picture.h"

namespace dalmetorn::stage_piers {

// The box and the scale s (drawing units per metre) the sketch is drawn with.
struct PileSketch {
    forms::PictureBox& box;
    double s = 0;
};

// Clears the box and draws both axis crosses with their texts.
void draw_pile_axes(const PileSketch& k);

// Single columns (types 0 to 4).
void draw_pile_type0(const PileSketch& k, double e, double D1, double D2, double H1, double H2, double T1);
void draw_pile_type1(const PileSketch& k, double e, double D1, double D2, double H1, double H2, double T1, double T2);
void draw_pile_type2(const PileSketch& k, double e, double D1, double D2, double H1, double H2, double T1, double T2);
void draw_pile_type3(const PileSketch& k, double e, double D1, double D2, double H1, double H2, double T1, double T2);
void draw_pile_type4(const PileSketch& k, double e, double D1, double D2, double H1, double H2, double VB, double VH,
                     double T1, double T2);

// H-shaped twin columns (types 5 and 6).
void draw_pile_transverse_5_6(const PileSketch& k, double E, double D, double B, double H1, double H2);
void draw_pile_longitudinal_5(const PileSketch& k, double D, double H1);
void draw_pile_longitudinal_6(const PileSketch& k, double T, double H1);

// Multi-column piers (types 7 to 10); L(1..N-1) are the centre distances, L[0] unused.
using ColumnDistances = std::array<double, 13>;
void draw_pile_transverse_7_8(const PileSketch& k, double E, int16_t N, double D, const ColumnDistances& L, double H1);
void draw_pile_longitudinal_7(const PileSketch& k, double D, double H1);
void draw_pile_longitudinal_8(const PileSketch& k, double T, double H1);
void draw_pile_transverse_9_10(const PileSketch& k, double E, int16_t N, double D, double B, double H1, double Ht);
void draw_pile_longitudinal_9(const PileSketch& k, double D, double H1, double Ht);
void draw_pile_longitudinal_10(const PileSketch& k, double T, double H1, double Ht);

// The axes and the sketch of a pier of type 0 to 10 with eccentricity e, values J(1..10) and,
// for types 7 and 8, the distances L. Type 11 only clears the box; another type draws nothing.
void draw_pile_sketch(const PileSketch& k, int16_t type, double e, const std::array<double, 11>& J,
                      const ColumnDistances& L);

}  // namespace dalmetorn::stage_piers
