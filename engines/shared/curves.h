// Curve routines of the engines: the natural cubic spline (UU its second derivatives, SPRI a
// curve resampled at new abscissae), the parabola through three points, the straight line
// through two points, the smaller of two values, and the peak allowance by which a moment
// envelope is rounded off over a support. Single precision, 1-based arrays; the abscissae must
// increase (the routines divide by their differences).
#pragma once

#include "runtime/fortran/array.h"

namespace engine {

// Second derivatives D2(I1..I2) of the natural cubic spline through the points I1..I2 of
// (X, Y), with D2(I1) = D2(I2) = 0; the other entries stay. I2 is at most 251. Two points at
// one station end a spline run and start the next (a zero second derivative at both).
void UU(int I1, int I2, const ftn::Array<float, 1>& X, const ftn::Array<float, 1>& Y, ftn::Array<float, 1>& D2);

// The curve (x(k), y(k)), k = 1..n, resampled at xx(1..m) into yy(1..m) on its natural cubic
// spline (s receives the second derivatives). yy(1) is y(1) and yy(m) is y(n) whatever xx
// says; the interior abscissae must increase and reach each interval of x in turn. Before the
// first and beyond the last point the first and the last interval's cubic go on.
void SPRI(int n, const ftn::Array<float, 1>& x, const ftn::Array<float, 1>& y, ftn::Array<float, 1>& s, int m,
          const ftn::Array<float, 1>& xx, ftn::Array<float, 1>& yy);

// The value at xx of the parabola through three points of distinct abscissae.
float PARABOLA(const float (&x)[3], const float (&y)[3], float xx);
// The value at xx of the straight line through two points of distinct abscissae.
float LINE2(const float (&x)[2], const float (&y)[2], float xx);
// The smaller of two values (b when they are equal).
float AMINMUM(float a, float b);

// The peak allowance of a support: the reaction R of one girder, spread over the elements of
// lengths a and b either side of the support, rounds the moment peak there off by
// R (a + b) / 8 (R a / 4 for two equal elements). The same whichever side is the longer, and
// never below 0: a support without a downward reaction keeps its peak.
float peak_allowance(float R, float a, float b);

}  // namespace engine
