// Flexural reinforcement of a prestressed section by the new code edition: the compression-zone
// depth of the T-shaped zone (web and the two flanges on the compression side) and the ordinary
// steel that, with the tendons in the tension zone at fpd, balances the concrete zone.
// N, mm, N·mm, MPa.
#pragma once

#include <cstdint>
#include <vector>

namespace sklo::new_edition {

// A tendon of a group at the section: depth below the top face (mm) and area (mm²).
struct GroupTendon {
    float Y = 0, area = 0;
};

// The compression side of the section for one moment.
struct CompressionZone {
    float b = 0;         // web width
    float bf1 = 0, bf2 = 0;  // flange overhangs left and right of the web
    float hf1 = 0, hf2 = 0;  // their thicknesses
};

// The mean thickness of the two flanges; 0 when neither has a width (the zone is then the
// web's rectangle).
float mean_flange(const CompressionZone& z);

// XXX: the depth of the compression zone under M (N·mm, γ0 included) for the effective depth
// h0; a moment the zone cannot carry gives h0.
float XXX(float M, float h0, float b, float bf, float hf, float fcd);
// X_NEW: the depth under γ0·Md.
float X_NEW(float GAMA0, float Md, const CompressionZone& z, float h0, float fcd);
// AGCASE: the ordinary steel for the depth x with the tendons Apt in the tension zone; not negative.
float AGCASE(float x, const CompressionZone& z, float fcd, float fsd, float Apt, float fpd);

// The tendons of a group in the tension zone below the depth x: their area and the depth of
// their centroid from the compression face (KS 1: top in compression, 2: bottom).
struct TensionTendons {
    float area = 0, depth = 0;
};
TensionTendons AYAY1(int32_t KS, float x, float h, const std::vector<GroupTendon>& group);

// MM5: the ordinary steel for the design moment Md (positive) of one side; `As` carries the
// area of the call before in as the first estimate and the new area out.
void MM5(int32_t KS, float GAMA0, float Md, const CompressionZone& z, float h, float cover, float fcd, float fsd,
         float fpd, const std::vector<GroupTendon>& group, float& As);

}  // namespace sklo::new_edition
