// The bottom of an arc-bottom box section: the tangent arc that fillets a corner of a
// polyline (RTR with its helpers ACENTER and PCENTER), the 42-point bottom polyline of a
// section type with the centres of its two arcs, the same polyline moved inward, and the
// depth look-ups on these polylines and on the top line.
//
// Section coordinates: metres, x across from the axis of symmetry (negative to the left),
// y downward from the top of the section on the axis. The section is built for its left half
// and mirrored: the data of the right half are not used.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "structure_input/core/structure_data.h"

namespace qorvi {

// Points of a corner (1..3) and of an arc (1..9); element 0 is not used.
using CornerPoints = std::array<double, 4>;
using ArcPoints = std::array<double, 10>;

// The midpoint (Z0, Y0) of A and B.
void PCENTER(double Z1, double y1, double Z2, double y2, double& Z0, double& Y0);
// The point at distance R from the centre (Z0, Y0) on the ray through the midpoint of A and B.
void ACENTER(double Z1, double y1, double Z9, double Y9, double Z0, double Y0, double R, double& Z5,
             double& Y5);
// The arc of radius R tangent to the segments 1-2 and 2-3 of (ZZ, YY): its nine points from the
// tangent point on 1-2 to the one on 2-3, the slopes K1 and K2 of the segments, the centre
// (Z0, Y0; left as passed when the segments are parallel), the tangent length T, the distance e
// from point 2 to the arc's middle and the angle a at the corner in degrees.
void RTR(const CornerPoints& ZZ, const CornerPoints& YY, double R, ArcPoints& Z9, ArcPoints& Y9, double& K1,
         double& K2, double& Z0, double& Y0, double& T, double& e, double& a);

// The fillet of radius R at corner 2 of (ZZ, YY) as the bottom uses it: its nine points, its
// centre (x0, y0) and the tangent length as the result. Without a fillet (no radius, or a leg
// without length) every point and the centre are the corner and the result is 0; with parallel
// legs the centre is (0, 0).
double corner_arc(const CornerPoints& ZZ, const CornerPoints& YY, double R, ArcPoints& X, ArcPoints& Y, double& x0,
                  double& y0);

// Points of the bottom polyline of a section type.
constexpr int kArcPoints = 42;

// Sizes XXarc, YYarc (1..42) and the arc centres for section types 1..NTS, all values 0.
void size_arc_polylines(int16_t NTS);

// Builds the bottom polyline of section type ks into XXarc/YYarc, the arc centres x01arc ..
// y02arc of ks and H2arc_ks, B2arc_ks. An arc whose radius is not positive, or one of whose
// legs has no length, is left out: its nine points and its centre are the corner itself.
void XXarcYYarc(int16_t ks);
// Why the stored bottom curve does not fit section type ks, or nothing when it does: the arc at
// turning point 1 must end on the leg from the cantilever end, and the two arcs must not
// overlap on the leg between the turning points (their tangent lengths together no longer than
// it), or the curve would fold back.
std::optional<std::string> arc_fillets_refusal(int16_t ks);
// XXdarc/YYdarc (1..42): the bottom polyline of type ks moved inward by d. An arc of radius
// 0.001 or less is raised by d instead of being scaled about its centre.
void XX_YYarc_D(double d, RealArray& XXdarc, RealArray& YYdarc, int16_t ks);

// The depth at x on a bottom polyline (points 3..40 only); y stays as passed outside them.
void X_Yfrom42P_2D(double x, double& y, const RealTable& XXarc, const RealTable& YYarc, int16_t ks);
void X_Yfrom42P_1D(double x, double& y, const RealArray& XXdarc, const RealArray& YYdarc);
// The depth at xi of the top line through (x(2), y(2)), (0, 0) and (-x(2), y(2)), lowered by
// d1; Yi stays as passed beyond the cantilever ends.
void X_Yfrom3P(double xi, double& Yi, const RealArray& x, const RealArray& y, double d1);
// The same look-ups as values: 0 where the polyline or the top line does not reach.
double depth_on_bottom(double x, int16_t ks);  // the bottom polyline of type ks
double depth_on_polyline(double x, const RealArray& XXdarc, const RealArray& YYdarc);
double depth_below_top(double x, const RealArray& xout, const RealArray& yout, double d1);
// The largest of three values, never below -1000000.
void AMAX(double y1, double y2, double y3, double& Ymax);

}  // namespace qorvi
