// The smoothing of balnutrekos: forces known at the computing sections of a girder become
// values at every node through a natural cubic spline (second derivative zero at both ends)
// through the section values, evaluated at the node abscissae. A moment curve continues its
// inner nodes in a straight line to the girder ends; a shear, torque or shear-flow curve holds
// its end nodes at their neighbours' values and takes, at every interior support, the mean of
// the two nodes beside it. Arrays have lower bound 0 and are used from index 1, in Double.
#pragma once

#include <cstdint>

#include "runtime/text/vb_array.h"

namespace balnutrekos {

// Where the nodes and the computing sections of the girder lie.
struct Stations {
    int16_t M = 0;                 // elements; nodes 1..M+1
    vb::Array<double> Z;           // abscissa of each node (m), 0..M+1
    int16_t NI = 0;                // computing sections
    vb::Array<double> ZI;          // abscissa of each section, 0..NI, strictly increasing
    int16_t NS_2 = 0;              // supports
    vb::Array<int16_t> isup_2;     // node of each support, 0..NS_2
};

// Second derivatives U(i..j) of the natural cubic spline through the points i..j of (x, y):
// U(i) = U(j) = 0, the inner ones by forward elimination and back substitution. With
// j - i < 2 only the ends are set.
void UU(int i, int j, const vb::Array<double>& x, const vb::Array<double>& y, vb::Array<double>& U);

// The spline through the n points (x, y) evaluated at fx(1..n1) into fy(1..n1); U receives its
// second derivatives. fy(1) and fy(n1) are the first and last ordinates as they stand. The
// evaluation points must increase and reach each interval of x in turn: the interval advances
// by one for a point beyond its end, and over intervals of no length.
void SPRI(int n, const vb::Array<double>& x, const vb::Array<double>& y, vb::Array<double>& U, int n1,
          const vb::Array<double>& fx, vb::Array<double>& fy);

// A moment curve: section values at 1..NI on entry, node values at 1..M+1 on return.
void spring_M(vb::Array<double>& curve, const Stations& s);
// A shear, torque or shear-flow curve, the same way.
void spring_Q(vb::Array<double>& curve, const Stations& s);

// Why the stations cannot carry a spline (sections that do not increase along the girder, a
// last section before node M, fewer than two elements), or nothing.
const char* smoothing_problem(const Stations& s);

}  // namespace balnutrekos
