// The compression-zone routines of the bending design: the steel area a moment M and an axial
// force N ask for in a rectangular zone (width B) or in the zone of a girder's web and flange
// overhangs (engine::compression_zone), each overhang with its own thickness, with the relative
// depth KC1 of the zone. A zone that cannot form (a negative root) or one
// deeper than KC gives the area 1.0e10. The axial force enters with the sign of the
// combination files, compression positive: a compressive force acting at the centroid adds
// (h0 - Y1) N to the moment about the tension steel and relieves the steel by N, so
// M' = γ0 M + (h0 - Y1) N and As = (fcd b x - N) / fsd (the old edition with γc M' and γc N).
// A negative area (a compression the concrete carries without tension steel) is returned as it
// is; the section maximum takes it as none.
#pragma once

#include <cstdint>

#include "engines/shared/compression_zone.h"

namespace zonx {

inline constexpr float kNoArea = 1.0e10f;

namespace new_edition {
void MM52212(float M, float N, float GAMA0, float B, float H0, float Y1, float FCD, float FSD, float KC, float& KC1,
             float& AS);
// The zone below the thinner overhang's underside. Its message of a zone that cannot form gives
// as BI and HI the zone's whole width and the depth down to which it is that wide.
void MM52323(float M, float N, float GAMA0, const engine::CompressionZone& z, float H0, float Y1, float FCD, float FSD,
             float KC, float& KC1, float& AS);
// The steel of the zone z: MM52212 over its whole width, then MM52323 where that rectangle
// reaches below the thinner overhang; a zone of a shape by the balance of the rectangular zone's
// clause over its shape, its messages those of MM52212 with the rectangle that carries as much.
void zone_steel(float M, float N, float GAMA0, const engine::CompressionZone& z, float H0, float Y1, float FCD,
                float FSD, float KC, float& KC1, float& AS);
}  // namespace new_edition

namespace old_edition {
void MM41612(float M, float N, float B, float H0, float Y1, float RC, float RA, float RG, float KC, float& KC1,
             float& AS);
void MM41734(float M, float N, const engine::CompressionZone& z, float H0, float Y1, float RC, float RA, float RG,
             float KC, float& KC1, float& AS);
// The steel of the zone z: MM41612 over its whole width, then MM41734 where that rectangle
// reaches below the thinner overhang; a zone of a shape by the balance of the rectangular zone's
// clause over its shape, its messages those of MM41612 with the rectangle that carries as much.
void zone_steel(float M, float N, const engine::CompressionZone& z, float H0, float Y1, float RC, float RA, float RG,
                float KC, float& KC1, float& AS);
}  // namespace old_edition

}  // namespace zonx
