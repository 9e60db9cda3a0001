// The limit-state combinations of the actions on a pier or abutment (old code edition,
// combinations I to IV): for one governing pier force, the governing combination and the
// concurrent values of the other five forces under it. The pier forms of combinations I and II
// differ from the girder forms: the same-sense test is G·Q1 >= 0 alone, and the further actions
// of combination II enter with their own sign.
#pragma once

#include <array>
#include <cstdint>

#include "engines/shared/combination.h"

namespace engine::pier {

// A pier force vector: VY, MZ, MX, QZ, QX, TY (vertical axial force, moment about the
// longitudinal axis, moment about the transverse axis, longitudinal shear, transverse shear,
// torque about the vertical axis).
using Forces = std::array<float, 6>;

// Combination I of vehicle Q1, crowd Q2 and permanent load G.
float CBI1(float Q1, float Q2, float G);
// Combination II: combination I with the further actions E1 to E5, each with its sign.
float CBI2(float Q1, float Q2, float G, float E1, float E2, float E3, float E4, float E5);

// The governing combination of force k (1-6): the largest of combination I, II, III with the
// trailer V1 and III with the special trailer V2 (as combination 4); a tie takes the higher
// number. Element k of R is that value, the other elements the same combination of their own
// actions; NCOMB is the combination number 1-4.
void COMBI(Forces& R, int32_t& NCOMB, int k, const Forces& Q1, const Forces& Q2, const Forces& G,
           const Forces& E1, const Forces& E2, const Forces& V1, const Forces& V2, const Forces& E3,
           const Forces& E4, const Forces& E5);

}  // namespace engine::pier
