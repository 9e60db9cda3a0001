// The load combinations of a girder section by the two code editions, and the eight
// combination cases of a section (largest and least moment, shear, and shear flow or torque).
//
// The service-load combination (mef) and the prestress combination of the stages (yelmat) share
// them; they differ in the magnitude up to which a vehicle or trailer acting against the
// permanent load still counts as acting with it (SenseLimits), and in how the settlement row of
// the shear and third-component cases is chosen.
//
// Each combination routine takes the action-effect sets of a governing force and its three
// companion forces; the factors (and, under the old code, the sense of the vehicle or trailer
// against the permanent load and the variable actions that count) are decided by the governing
// force's effects and applied unchanged to the companions, so that their results are the
// concurrent values.
#pragma once

#include <array>
#include <cstdint>

namespace engine::girder {

// ---- old code edition ("JTJ 023-85")

// A vehicle (combinations I and II) or a trailer (combination III) whose value has the other
// sign than the permanent load's takes the opposite-sense formula only when its magnitude is
// above its limit. The service-load combination: 0.1 for the vehicle, none (0) for the trailer.
struct SenseLimits {
    float vehicle = 0.1f, trailer = 0.0f;
};

// Limit-state combinations I (vehicle, crowd, permanent) and II (with temperature K and
// settlement T), and the allowable-stress combinations I to III.
float CBI1(float Q1, float Q2, float G, float limit = 0.1f);
float CBI2(float Q1, float Q2, float G, float K, float T, float limit = 0.1f);
float CCBI1(float Q1, float Q2, float G);
float CCBI2(float Q1, float Q2, float G, float K, float T);
float CCBI3(float V, float G);

// The action-effect set of one force: vehicle, crowd, permanent, temperature, settlement,
// trailer, special trailer.
struct OldSet {
    float Q1 = 0, Q2 = 0, G = 0, K = 0, T = 0, V1 = 0, V2 = 0;
};
// The governing one of the four limit-state combinations (number 1-4) and of the four
// allowable-stress combinations: the largest value of the governing force (a tie takes the
// higher number), with the companions' values under the same combination.
struct OldResult {
    std::array<float, 4> LS{};
    int32_t LS_number = 0;
    std::array<float, 4> AS{};
    int32_t AS_number = 0;
};
OldResult COMBI(const std::array<OldSet, 4>& sets, SenseLimits limits = {});

// ---- new code edition

// The action-effect set of one force: vehicle (with its impact 1 + μ), crowd, permanent,
// uniform temperature, settlement, special trailer, temperature gradient, and the vehicle
// without its impact (Q1_static, of the placing whose effect without impact is the extreme,
// which need not be the placing of Q1).
struct NewSet {
    float Q1 = 0, Q2 = 0, G = 0, K = 0, T = 0, V2 = 0, Kg = 0, Q1_static = 0;
};
// Combinations 1 (basic, with the importance factor gamma0 and the vehicle factor VF), 2
// (short-term), 3 (long-term), 4 (standard values, with VF) and 5 (accidental, special
// trailer): result[combination - 1][force]. The basic combination leads with the largest
// variable action and takes ψc of the others by their count (JTG D60-2004 4.1.6). The
// short-term and long-term combinations take ψ1 = 0.7 and ψ2 = 0.4 of the vehicle effect
// without impact (Q1_static), 1.0 and 0.4 of the crowd, 0.8 of the temperature gradient and
// 1.0 of the uniform temperature (4.1.7).
using NewResult = std::array<std::array<float, 4>, 5>;
NewResult COMBI_34(const std::array<NewSet, 4>& sets, float gamma0, float VF);

// ---- the combination cases of a section

using Effects = std::array<float, 4>;  // MX, QY, C3 (QL or torque), C4 (QR)

// The single actions of the girder at the section.
struct SingleActions {
    Effects dead{}, concentrated{}, rise{}, fall{}, sun_max{}, sun_min{}, settle_max{}, settle_min{};
};
// The girder forces of a live load in its six arrangements (largest moment, shear, third
// component, least moment, shear, third component).
using LiveForces = std::array<Effects, 6>;

struct CaseRow {
    Effects values{};
    int32_t number = 0;
};
// rows[n - 1][case - 1] for the cases 1 to 8 of the result file of combination number n: 1 .666,
// 2 .663, 3 .665, 4 .664, 5 .667 (new code, each row numbered n); under the old code the
// limit-state rows go to 1 (.666) and the allowable-stress rows to 4 (.664), numbered by the
// combination that governs.
using CaseRows = std::array<std::array<CaseRow, 8>, 5>;

struct CombinationInput {
    SingleActions actions;
    LiveForces vehicle{}, crowd{}, trailer{}, special{};
    float cL = 0, cR = 0;  // shear-flow coefficients of the girder's left and right web
    int32_t code_edition = 0;
    int32_t LD3 = 0;
    float IMPORTANCE = 1, VF = 1;
    // The vehicle forces of each arrangement without their impact 1 + μ (new code), for the
    // short-term and long-term combinations. A row of a largest or least moment or shear holds
    // the placing whose force without impact is the extreme, with its own companions; where the
    // sagging and hogging impacts differ that need not be the placing of `vehicle`.
    LiveForces vehicle_static{};
    SenseLimits limits{};
    // The settlement row of every case follows its sense (the maximum row for the cases of a
    // largest value, the minimum row for those of a least value); otherwise only the moment
    // cases do, and the other cases take the row that the governing component favours.
    bool settlement_by_sense = false;
};
CaseRows combine_cases(const CombinationInput& in);

}  // namespace engine::girder
