// Flexural reinforcement of a prestressed section by the new code edition: the compression-zone
// depth of the T-shaped zone (web and the two flanges on the compression side) and the ordinary
// steel that, with the tendons in the tension zone at fpd, balances the concrete zone.
// N, mm, N·mm, MPa.
#pragma once

#include <cstdint>
#include <vector>

#include "engines/sklo/compression_zone.h"

namespace sklo::new_edition {

// A tendon of a group at the section: depth below the top face (mm), area (mm²) and its
// effective tension at the stage (N).
struct GroupTendon {
    float Y = 0, area = 0, P = 0;
};

// The prestressed section the tendons of the compression zone act in: girder area A (mm²),
// moment of inertia I (mm⁴), centroid yc below the top (mm), the prestress axial force N (N,
// compression positive) and moment Mp (N·mm) of the side, αEp = Ep/Ec, and f'pd.
struct PrestressedSection {
    float A = 0, I = 0, yc = 0, N = 0, Mp = 0, alpha = 0, fpd_c = 0;
};

// The tendons of the compression zone (JTG D62-2004 5.2.2): area A'p, depth a'p of their
// centroid from the compression face, and σ'p0 = σ'pe + αEp·σ'pc, the tendons' stress when the
// concrete around them is free of stress. They add (f'pd − σ'p0)·A'p to the compression side,
// usually a tension since σ'p0 exceeds f'pd.
struct CompressionTendons {
    float area = 0, depth = 0, sigma0 = 0;
    float force(float fpd_c) const { return (fpd_c - sigma0) * area; }
};

// The mean thickness of the two flanges; 0 when neither has a width (the zone is then the
// web's rectangle).
float mean_flange(const CompressionZone& z);

// XXX: the depth of the compression zone under M (N·mm, γ0 included) for the effective depth
// h0; a moment the zone cannot carry gives h0.
float XXX(float M, float h0, float b, float bf, float hf, float fcd);
// X_NEW: the depth under γ0·Md, less the moment of the compression-zone tendons' force about
// the tension steel.
float X_NEW(float GAMA0, float Md, const CompressionZone& z, float h0, float fcd, const CompressionTendons& pc = {},
            float fpd_c = 0);
// AGCASE: the ordinary steel for the depth x with the tendons Apt in the tension zone and the
// compression-zone tendons pc; not negative.
float AGCASE(float x, const CompressionZone& z, float fcd, float fsd, float Apt, float fpd,
             const CompressionTendons& pc = {}, float fpd_c = 0);

// The tendons of a group in the tension zone below the depth x: their area and the depth of
// their centroid from the compression face (KS 1: top in compression, 2: bottom).
struct TensionTendons {
    float area = 0, depth = 0;
};
TensionTendons AYAY1(int32_t KS, float x, float h, const std::vector<GroupTendon>& group);
// The tendons of a group within the compression zone of depth x, with σ'p0 in the section.
CompressionTendons compression_tendons(int32_t KS, float x, float h, const std::vector<GroupTendon>& group,
                                       const PrestressedSection& s);

// MM5: the ordinary steel for the design moment Md (positive) of one side; `As` carries the
// area of the call before in as the first estimate and the new area out. Returns the depth x
// of the compression zone and the effective depth h0 it was found with, for the check
// x ≤ ξb·h0 (JTG D62-2004 5.2.2).
struct ZoneDepth {
    float x = 0, h0 = 0;
};
ZoneDepth MM5(int32_t KS, float GAMA0, float Md, const CompressionZone& z, float h, float cover, float fcd, float fsd,
              float fpd, const std::vector<GroupTendon>& group, float& As, const PrestressedSection& ps = {});

}  // namespace sklo::new_edition
