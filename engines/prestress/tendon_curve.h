// The elevation curve of a tendon as the prestress input lays it out: the natural cubic spline
// through its control points, or the polyline whose turning points are rounded by arcs (the
// inclination's sine changing evenly along the arc, as on a circle). Abscissae are distances
// along the design centre line (m), ordinates depths below the top of the top slab (m). The
// ordinates the prestress input writes for the sections come from this curve; the friction pass
// takes the tendon's inclination and its turn from it.
#pragma once

#include <cstdint>
#include <vector>

#include "engines/prestress/prestress.h"

namespace prestress {

class TendonCurve {
public:
    TendonCurve() = default;
    // The spline through (x[i], y[i]); false when there are fewer than two points or the
    // abscissae do not increase (then the curve stays empty).
    bool lay_spline(const std::vector<float>& x, const std::vector<float>& y);
    // The polyline through (x[i], y[i]) whose interior points i are rounded by arcs of radius
    // R[i] (a radius of 0 leaves a kink); false as for the spline, and false (with
    // arcs_overlap()) when an arc does not fit on its legs: it would begin before the arc
    // before it ends, or before the first point, or end beyond the last.
    bool lay_polyline(const std::vector<float>& x, const std::vector<float>& y, const std::vector<float>& R);
    bool empty() const { return pieces_.empty(); }
    bool arcs_overlap() const { return overlap_; }

    // The slope dy/dz of the curve at z (beyond its ends, that of its end).
    float slope(float z) const;
    // The total turn of the curve's inclination (rad) over z0 < z <= z1: every change of
    // direction counted, whichever way it turns.
    float turn(float z0, float z1) const;

private:
    // A stretch of the curve on which the inclination turns one way only: a spline interval
    // (part of one, split where the curvature changes sign), a straight leg or an arc.
    struct Piece {
        float za = 0, zb = 0;
        int spline = -1;       // the spline interval, or -1 for a leg or an arc
        float ta = 0, tb = 0;  // inclinations (rad) at za and zb of a leg or an arc
    };
    float angle(const Piece& p, float z) const;
    float spline_slope(int a, float z) const;
    std::vector<Piece> pieces_;
    std::vector<float> x_, y_, d2_;  // spline points and second derivatives
    bool overlap_ = false;
};

// The curve of tendon k of a girder's store as .0P2 lays it out (KCMODE 1: the spline through
// its control points; otherwise the polyline with its arcs); false when its points do not
// advance along the girder or its arcs do not fit on their legs.
bool lay_tendon(const TendonStore& t, int32_t KCMODE, int32_t k, TendonCurve& curve);

}  // namespace prestress
