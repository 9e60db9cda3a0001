// Elastic and shear moduli of the pier concrete (kN/m^2) by grade, from the older edition's
// table (grades 15 to 60) whatever edition the project names.
#pragma once

#include <cstdint>
#include <optional>

namespace dalmetorn {

// The modulus, or the refusal message box and nothing for a grade outside 15..60.
std::optional<double> concrete_modulus_by_grade(int16_t grade);
std::optional<double> concrete_shear_modulus_by_grade(int16_t grade);

}  // namespace dalmetorn
