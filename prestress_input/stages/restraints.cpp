#include "prestress_input/stages/restraints.h"

#include <algorithm>

namespace dalmetorn::stages {
namespace {

constexpr double kLayer = 0.005;        // rubber layer thickness (m)
constexpr double kShear = 1000;         // shear modulus G (kN/m²)
constexpr double kShapeLow = 5, kShapeHigh = 12;

// A rubber bearing of plan area A, shape factor S and thickness h: the shear stiffness in each
// direction that does not slide, the compression stiffness E·A/t_e with E = 5.4·G·S (the
// shape factor to the first power), no rotational restraint. A bearing without size or
// thickness has no stiffness to compute and is taken as a pot bearing, held where it does
// not slide.
void rubber(const StageData& s, int16_t i, int16_t k, double A, double S, double h, std::vector<Restraint>& r) {
    const double te = h * 5 / 7;
    if (!(te > 0) || !(A > 0)) {
        pot_bearing_restraints(s, i, k, r);
        return;
    }
    S = std::clamp(S, kShapeLow, kShapeHigh);
    const double E = S * 5.4 * kShear;
    for (size_t j = 0; j < r.size(); ++j) {
        const int b = static_cast<int>(j + 1);
        r[j][kAcross] = s.KBERINGSLIDE(i, b, 1, k) != 0 ? 0 : A * kShear / te;
        r[j][kAlong] = s.KBERINGSLIDE(i, b, 2, k) != 0 ? 0 : A * kShear / te;
        r[j][kVertical] = A * E / te;
        r[j][kAboutAlong] = r[j][kAboutAcross] = r[j][kAboutVertical] = 0;
    }
}

}  // namespace

void plate_bearing_restraints(const StageData& s, int16_t i, int16_t k, std::vector<Restraint>& r) {
    const double a = s.KBERINGABH(i, 1, k), b = s.KBERINGABH(i, 2, k), h = s.KBERINGABH(i, 3, k);
    const double A = a * b;
    rubber(s, i, k, A, a + b > 0 ? A / (2 * kLayer * (a + b)) : 0, h, r);
}

void circular_bearing_restraints(const StageData& s, int16_t i, int16_t k, std::vector<Restraint>& r) {
    const double d = s.KBERINGABH(i, 1, k), h = s.KBERINGABH(i, 3, k);
    rubber(s, i, k, d * 3.14159 * d / 4, d / 0.02, h, r);
}

void pot_bearing_restraints(const StageData& s, int16_t i, int16_t k, std::vector<Restraint>& r) {
    for (size_t j = 0; j < r.size(); ++j) {
        const int b = static_cast<int>(j + 1);
        r[j] = {s.KBERINGSLIDE(i, b, 2, k) != 0 ? 0.0 : -1.0, s.KBERINGSLIDE(i, b, 1, k) != 0 ? 0.0 : -1.0, -1, 0, 0, 0};
    }
}

void fixed_joint_restraints(const StageData&, int16_t, int16_t, std::vector<Restraint>& r) {
    for (Restraint& v : r) v.fill(-1);
}

void detached_joint_restraints(const StageData&, int16_t, int16_t, std::vector<Restraint>& r) {
    if (!r.empty()) r[0].fill(0);
}

std::vector<Restraint> bearing_restraints(const StageData& s, int16_t i, int16_t k) {
    std::vector<Restraint> r(static_cast<size_t>(std::max<int16_t>(s.KBERINGNUMBER(i, k), 0)), Restraint{});
    switch (s.KBERINGTYPE(i, k)) {
        case kPlateRubber: plate_bearing_restraints(s, i, k, r); break;
        case kCircularRubber: circular_bearing_restraints(s, i, k, r); break;
        case kPot: pot_bearing_restraints(s, i, k, r); break;
        case kRigidJoint: fixed_joint_restraints(s, i, k, r); break;
        case kLiftedOff: detached_joint_restraints(s, i, k, r); break;
        default: break;
    }
    return r;
}

}  // namespace dalmetorn::stages
