#include "engines/sklo/flexure_2.h"

namespace sklo::new_edition {

Balance MM5(int32_t KS, float GAMA0, float Md, const CompressionZone& z, float h, float cover, float fcd, float fsd,
            float fpd, float fpd_c, const std::vector<GroupTendon>& group, const PrestressedSection& ps,
            const PlaneSection& plane) {
    const FlexuralSection s{z, h, KS == 2, h - cover};
    return design(s, balance_tendons(group), ps, Strengths{fcd, fpd, fpd_c, fsd, 1.0f, plane}, GAMA0 * Md);
}

}  // namespace sklo::new_edition
