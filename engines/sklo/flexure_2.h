// Flexural reinforcement of a prestressed section by the new code edition (JTG D62-2004 5.2.2):
// the bending bars that, with the tendons of the section, let the compression zone of the web and
// the flanges on the compression side carry γ0·Md. N, mm, N·mm, MPa.
#pragma once

#include <cstdint>
#include <vector>

#include "engines/sklo/section_balance.h"

namespace sklo::new_edition {

// A tendon of a group at the section: depth below the top face (mm), area (mm²) and its
// effective tension at the stage (N).
struct GroupTendon {
    float Y = 0, area = 0, P = 0;
};

// MM5: the bars of the tension face (KS 1: the bottom, 2: the top) at `cover` from it for the
// design moment Md (positive) of one side, with γ0, the strengths fcd, fsd, fpd and f'pd, and the
// side's tendons acting in the section ps, each layer at the stress of the plane section `plane`
// (JTG D62-2004 5.2.1; without a strain every tendon below the zone at fpd). The result's x is
// the depth of the force balance with those bars, for the check x ≤ ξb·h0.
Balance MM5(int32_t KS, float GAMA0, float Md, const CompressionZone& z, float h, float cover, float fcd, float fsd,
            float fpd, float fpd_c, const std::vector<GroupTendon>& group, const PrestressedSection& ps = {},
            const PlaneSection& plane = {});

}  // namespace sklo::new_edition
