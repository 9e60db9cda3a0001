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

TensionSteel tension_steel(bool hogging, float h, float yc, const std::vector<GroupTendon>& group, float bars,
                           float cover, float fpd, float fsd) {
    TensionSteel t;
    double force = 0, moment = 0;
    for (const GroupTendon& g : group) {
        if (hogging ? !(g.Y < yc) : !(g.Y > yc)) continue;
        const double f = static_cast<double>(fpd) * g.area;
        force += f;
        moment += f * (hogging ? h - g.Y : g.Y);
        t.area += g.area;
    }
    if (bars > 0.0f) {
        const double f = static_cast<double>(fsd) * bars;
        force += f;
        moment += f * (h - cover);
        t.area += bars;
    }
    t.h0 = force > 0.0 ? static_cast<float>(moment / force) : h - cover;
    return t;
}

}  // namespace sklo::new_edition
