#include "project/bearing_restraints.h"

#include <algorithm>

namespace project {
namespace {

constexpr double kLayer = 0.005;        // rubber layer thickness (m)
constexpr double kShear = 1000;         // shear modulus G (kN/m²)
constexpr double kShapeLow = 5, kShapeHigh = 12;

void pot(const std::vector<BearingSlides>& slides, std::vector<Restraint>& r) {
    for (size_t j = 0; j < r.size(); ++j)
        r[j] = {slides[j].along != 0 ? 0.0 : -1.0, slides[j].across != 0 ? 0.0 : -1.0, -1, 0, 0, 0};
}

// A rubber bearing of plan area A, shape factor S and thickness h: the shear stiffness in each
// direction that does not slide, the compression stiffness E·A/t_e with E = 5.4·G·S (the
// shape factor to the first power), no rotational restraint. A bearing without size or
// thickness has no stiffness to compute and is taken as a pot bearing, held where it does
// not slide.
void rubber(const std::vector<BearingSlides>& slides, double A, double S, double h, std::vector<Restraint>& r) {
    const double te = h * 5 / 7;
    if (!(te > 0) || !(A > 0)) {
        pot(slides, r);
        return;
    }
    S = std::clamp(S, kShapeLow, kShapeHigh);
    const double E = S * 5.4 * kShear;
    for (size_t j = 0; j < r.size(); ++j) {
        r[j][kAcross] = slides[j].across != 0 ? 0 : A * kShear / te;
        r[j][kAlong] = slides[j].along != 0 ? 0 : A * kShear / te;
        r[j][kVertical] = A * E / te;
        r[j][kAboutAlong] = r[j][kAboutAcross] = r[j][kAboutVertical] = 0;
    }
}

}  // namespace

std::vector<Restraint> bearing_restraints(int type, const std::vector<BearingSlides>& slides, const std::array<double, 3>& sizes) {
    std::vector<Restraint> r(slides.size(), Restraint{});
    const double a = sizes[0], b = sizes[1], h = sizes[2];
    switch (type) {
        case kPlateRubber: rubber(slides, a * b, a + b > 0 ? a * b / (2 * kLayer * (a + b)) : 0, h, r); break;
        case kCircularRubber: rubber(slides, a * 3.14159 * a / 4, a / 0.02, h, r); break;
        case kPot: pot(slides, r); break;
        case kRigidJoint:
            for (Restraint& v : r) v.fill(-1);
            break;
        case kLiftedOff:
            if (!r.empty()) r[0].fill(0);
            break;
        default: break;
    }
    return r;
}

}  // namespace project
