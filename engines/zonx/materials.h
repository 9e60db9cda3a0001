// Material strengths of the reinforced-concrete check, one set of tables per code edition:
// the concrete design strengths of a grade (CONCRETE) and the design strength, relative
// compression-zone depth limit and modulus of a steel grade (STELL). MPa throughout.
#pragma once

#include <cstdint>
#include <string>

namespace zonx {

// The area of one bar of diameter d (mm, mm²).
float bar_area(float d);

// Concrete strengths of a grade: `known` is false for a grade outside the edition's table,
// with the message the table gives (the strengths are then those the edition's rule leaves).
struct Concrete {
    bool known = true;
    float compression = 0;  // fcd (new edition), Ra (old edition)
    float tension = 0;      // ftd (new edition), Rl (old edition)
    std::string message;    // the message for a grade outside the table (list-written: one blank before it)
};

struct Steel {
    float strength = 0;  // fsd (new edition), Rg (old edition)
    float xib = 0;       // limit of the relative compression-zone depth
    float modulus = 0;   // Es
};

// "JTG D62-2004": concrete grades 15 to 80 (by fives, linear between), steel grades 1..5
// whose depth limit depends on the concrete grade.
namespace new_edition {
Concrete CONCRETE(int32_t grade);
Steel STELL(int32_t steel_grade, int32_t concrete_grade);
// The printed name of a steel grade 1..5 ("R235", "HRB335", "HRB400", "KL400", "5").
const char* steel_name(int32_t steel_grade);
}  // namespace new_edition

// "JTJ 023-85": concrete grades 15 to 60, piecewise linear; steel grades 1..5.
namespace old_edition {
Concrete CONCRETE(int32_t grade);
Steel STELL(int32_t steel_grade);
// The design strength of bending bars: that of their grade, 320 for grade II of 28 mm and more.
float bending_strength(int32_t steel_grade, float diameter);
// The printed name of a steel grade 1..5 ("I", "II", "III", "IV", "5").
const char* steel_name(int32_t steel_grade);
// Member working factor over the concrete and over the steel safety factor (0.95 / 1.25).
inline constexpr float GAMABC = 0.76f;
inline constexpr float GAMABS = 0.76f;
// Concrete safety factor of the bending design.
inline constexpr float GAMAC = 1.25f;
}  // namespace old_edition

}  // namespace zonx
