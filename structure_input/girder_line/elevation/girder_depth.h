// The girder depth along the bridge under the design centre line, by the depth law of the
// elevation form: the support depths of a polyline, the parameters of the parabolic bottom,
// the depth at each node of a span and the depth at every whole metre. Abscissae are metres
// from the first support; the spans are Span(1..NSPAN) of the structure data.
#pragma once

#include <cstdint>

#include "structure_input/girder_line/elevation/elevation_data.h"

namespace qorvi {

// The message shown when a power other than 2 meets unequal depths at an inner pier.
inline constexpr const char* kUnequalPierDepthMessage =
    "如果选择非2次抛物线，则中间各墩处的梁高必须相同，从而每个中间跨的梁底\r\n"
    "都能够形成对称的抛物线形。\r\n"
    "如果中间各墩处的梁高不相同，请选择2次抛物线\r\n";

// Polyline: HSUP(1..NSPAN+1) from the turning points (XTURN holding abscissae).
void polyline_support_depths(ElevationData& e);
// Polyline: the depth at abscissa z; `previous` when no segment holds z.
double polyline_depth(const ElevationData& e, double z, double previous);

// Parabola: f(k), the horizontal stretch at the start of span k.
double flat_start(const ElevationData& e, int k);
// Parabola: the curved length of span k.
double curved_length(const ElevationData& e, int k);
// Parabola: Lpa, Ppa, Apa, X0pa, Y0pa of every span. With a power other than 2 and unequal
// depths at the two ends of an inner span, shows kUnequalPierDepthMessage and returns false;
// the spans from that one on keep their former parameters.
bool parabola_parameters(ElevationData& e);
// Parabola: the curve of span k at distance t from the start of its curved part.
double curved_part_depth(const ElevationData& e, int k, double t);
// Parabola: the depth at distance d (0..Span(k)) from the first support of span k.
double parabola_depth(const ElevationData& e, int k, double d);

// HHSPAN(1..mk(k)+1, k) by the law; with a power other than 2 a trace line goes to "a.dat".
void span_node_depths(ElevationData& e, int k);

// IHH_M and HH_M(1..IHH_M): the depth at the abscissae 0, 1, 2, ... and at LTOTAL.
void whole_metre_depths(const ElevationData& e, int16_t& IHH_M, RealArray& HH_M);

}  // namespace qorvi
