#include "engines/sklo/shear_2.h"

namespace sklo::new_edition {

float with_secondary(float S, float P) { return sklo::with_secondary(S, P, 1.2f, 1.0f); }

RowShear row_shear(float Q, float M, const EndForces& secondary, float APBSIN) {
    RowShear r;
    const float Vd = with_secondary(Q, secondary.shear);
    r.V = Vd < 0.0f ? -Vd : Vd;
    // A tendon falling along the girder pulls the part of the girder before the section down at
    // the cut: its vertical component carries a positive shear's share there, a negative shear
    // it increases.
    r.relief = Vd < 0.0f ? -APBSIN : APBSIN;
    r.hogging = with_secondary(M, secondary.moment) < 0.0f;
    return r;
}

}  // namespace sklo::new_edition
