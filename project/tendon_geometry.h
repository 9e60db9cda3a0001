// The geometry of a tendon: the bend at a turning point of a polyline tendon (a circular arc,
// or a quadratic curve for a deflection below one degree) and the ordinates along its legs and
// bends, the natural cubic spline of a spline tendon, and the end nodes of a tendon from its
// end abscissae. The prestress input writes the engines' tendon files by it, and the
// comparison of the tendon files checks every ordinate they hold by it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/text/vb_array.h"

namespace project {

// Three points of a polyline, index 1..3 (index 0 unused): the point before the turning
// point, the turning point, the point after it, with Z ascending.
using Three = std::array<double, 4>;
// The nine points of a bend, index 1..9.
using Nine = std::array<double, 10>;

struct Bend {
    Nine ZARC{}, YARC{};
    double s1 = 0, s2 = 0;   // slopes of the two legs
    double Z00 = 0, Y00 = 0; // centre of the circle; left as given when no circle is used
    double R = 0, T = 0;     // radius and tangent length
    double E = 0;            // external distance
    double AA = 0;           // deflection angle, degrees
};

// The bend from the radius R (T follows) and from the tangent length T (R follows). The
// centre fields of `bend` keep what they held when the deflection is below one degree.
void polyline_arc_points(const Three& Z, const Three& Y, double R, Bend& bend);
void polyline_leg_geometry(const Three& Z, const Three& Y, double T, Bend& bend);

// The ordinate at z of a polyline tendon from its left end (ZL, YL) over the bends of its
// turning points to its right end (ZR, YR): on the last of its legs and bend chords, taken in
// that order, that holds z (z0 < z <= z1); `outside` where none does.
double polyline_ordinate(double ZL, double YL, double ZR, double YR, const std::vector<Bend>& bends, double z, double outside);

void midpoint(double x1, double y1, double x2, double y2, double& xm, double& ym);
void curve_bisect(double px, double py, double ax, double ay, double bx, double by, double& m1x, double& m1y,
                  double& m2x, double& m2y, double& cx, double& cy);

using RealArray = vb::Array<double>;

// Second derivatives y2(first..last) of the natural cubic spline through the points.
void spline_second_derivatives(int16_t first, int16_t last, const RealArray& x, const RealArray& y, RealArray& y2);

// Y(1..m) of the spline through (x(1..n), y(1..n)) at the ascending abscissae X(1..m), with
// X(1) = x(1) and X(m) = x(n); each abscissa is evaluated on the interval that holds it (an
// abscissa equal to a control abscissa belongs to the interval that ends there). Control
// abscissae that are not strictly ascending are refused: false, and nothing is computed.
bool spline_evaluate(int16_t n, const RealArray& x, const RealArray& y, RealArray& y2, int16_t m, const RealArray& X,
                     RealArray& Y);

// End nodes from end abscissae over the node abscissae XNODE(1..M+1): the first node at or
// beyond z_left, the last node at or before z_right. A value outside the girder leaves its
// node as it was.
void find_node_interval(const RealArray& XNODE, int16_t M, double z_left, double z_right, int16_t& node_left,
                        int16_t& node_right);

}  // namespace project
