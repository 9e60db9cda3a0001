// Plane geometry of section outlines (x across, y up, metres). A degenerate case shows a
// message box titled "箱型截面" and returns false; out-arguments are written only on success,
// so after a refusal they keep what they held. No routine touches the shared loop counters.
#pragma once

#include <cmath>
#include <cstdint>

#include "structure_input/core/structure_data.h"

namespace qorvi {

// Line A through (x1, y1) with slope k1, line B through (x2, y2) and (x3, y3).
bool intersect_lines(double x1, double y1, double k1, double x2, double y2, double x3, double y3,
                     double& x, double& y);
// Line 1 through (x1, y1) with slope k1, line 2 through (x2, y2) with slope k2.
bool intersect_lines_coef(double x1, double y1, double k1, double x2, double y2, double k2,
                          double& x, double& y);
// x at height y on the line through (xa, ya) and (xb, yb).
bool x_at_y_on_segment(double y, double xa, double ya, double xb, double yb, double& x);
// y at abscissa x on the line through (xa, ya) and (xb, yb).
bool y_at_x_on_segment(double x, double xa, double ya, double xb, double yb, double& y);

template <class T>
double distance_2d(T x1, T y1, T x2, T y2) {
    const double dx = static_cast<double>(x2) - static_cast<double>(x1);
    const double dy = static_cast<double>(y2) - static_cast<double>(y1);
    return std::sqrt(dx * dx + dy * dy);
}

// The circle through (-c, ya), (0, yb) and (c, ya): radius R, centre (x0, y0) and the angles
// a1, a2 of the chord ends (pi taken as 3.14159). False without a message for c = 0 or yb = ya.
bool arc_from_chord(double c, double ya, double yb, double& R, double& x0, double& y0, double& a1,
                    double& a2);
// The height of the circle's upper half at x; false without a message when |x - x0| > R.
bool y_on_circle(double R, double x0, double y0, double x, double& y);

// The mean thickness of a cantilever of section type k: thicknesses H(1..3, k) at its tip, at
// the end of its outer segment and at its root, segment widths B(1..2, k); 0 for a cantilever
// of no width.
double mean_cantilever_thickness(const RealTable& H, const RealTable& B, int16_t k);

// The number of i = 1..n with |a(i) - b(i)| > 0.001.
int16_t count_different(int16_t n, const RealArray& a, const RealArray& b);

}  // namespace qorvi
