// Elastic and shear moduli of concrete (kN/m^2) by grade, from the table of the code edition:
// DesignCode 1 "JTG D62-2004" (grades 15..80), any other code "JTJ 023-85" (grades 15..60),
// interpolated linearly between the table grades.
//
// A grade outside the edition's range shows its message and gives no value: the caller must
// then refuse to confirm its input, so that no empty E or G is ever written to a file.
#pragma once

#include <cstdint>
#include <optional>

namespace qorvi {

// E for the grade; the message and nullopt outside the range.
std::optional<double> concrete_modulus_e(int16_t grade, int16_t code);
// The older edition's table without a message: E, or G as its own column (0.43 E rounded to
// four significant digits), interpolated linearly between the table grades; nullopt outside
// 15..60.
enum class ModulusColumn { E, G };
std::optional<double> old_edition_modulus(int grade, ModulusColumn column);

// G = 0.4 E (code not 0) or 0.43 E (code 0), E as concrete_modulus_e gives it: outside the
// range its message (again, for a caller that asked for E first) and nullopt.
std::optional<double> concrete_modulus_g(int16_t grade, int16_t code);

}  // namespace qorvi
