// The concrete strengths of both code editions and the code checks of a prestressed girder:
// which checks apply to the member, their limits, and the values the crack and compression
// displays draw against them. Stresses in MPa, compression positive, tensile strengths held
// as negative numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plexorvandigutem {

// CONCRETE: the compressive and tensile strength of the grade MC, fck and ftk of the new
// edition (CODE = 1) or Rab and Rlb of the old one, interpolated between the rows of the
// code's table. A grade outside the table leaves Ra and Rl as they were passed in (the old
// edition extrapolates grades below 15 along the rows 15 and 20).
void CONCRETE(int16_t CODE, int16_t MC, double& Ra, double& Rl);

// The check items 1..10 that apply to the member, in ascending order: Partial_p 0 full
// prestress, 1 partial class A, 2 partial class B; PreCast 1 precast, else cast in place.
// ITEM(N_ITEM - 2) is always the principal-tension item.
std::vector<int16_t> ITEM_EXA(int16_t Partial_p, int16_t PreCast);

// The limit of each check item (entries 1..10) and its name, from fck and ftk.
struct CheckLimits {
    std::array<double, 11> STANDARD{};
    std::array<std::string, 11> STANDARD_NAME{};
};
CheckLimits check_limits(double fck, double ftk);

// The factor of ftk in the principal-tension limit: 0.6 / 0.4 for full prestress (precast /
// cast in place), 0.7 / 0.5 otherwise.
double TPFACTOR(int16_t Partial_p, int16_t PreCast);

// The crack-check value at an edge from the short-term and long-term normal stresses and the
// prestress compression: SST + 0.85 SPC (full, precast), SST + 0.80 SPC (full, cast in place),
// the factor taken only where SPC compresses (a tension SPC < 0 is added whole), else the smaller of SST + SPC - 0.7 ftk and SLT + SPC (the first on a tie).
double crack_value(int16_t Partial_p, int16_t PreCast, double SST, double SLT, double SPC, double ftk);

// The clause texts of the service-stage checks: Label11 of the crack check for ITEM(1)
// (empty for an item without a text, the principal-tension items of class B), Label12 for
// the principal-tension item, and the two texts of the compression checks.
std::string crack_normal_text(int16_t item);
std::string principal_tension_text(int16_t item);
extern const char* const kCompressionNormalText;
extern const char* const kCompressionPrincipalText;

}  // namespace plexorvandigutem
