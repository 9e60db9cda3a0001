// Material design strengths of the reinforcement engines of prestressed girders, one pair of
// routines per code edition: CONCRETE gives the design strengths of a concrete grade, STELL
// those of an ordinary reinforcing steel kind. MPa throughout. The tables are those of the
// reinforced-concrete check (engines/zonx); what differs here is the cap of the new edition's
// depth limit by the tendons' limit and the compressive strength of the old edition's steel.
#pragma once

#include <cstdint>
#include <string>

namespace sklo {

// The concrete strengths of a grade. `message` is the console message for a grade the table
// does not hold (empty otherwise); `refused` tells that the run cannot go on with the grade,
// because the table gives no strengths for it (the old edition still extrapolates below 15).
struct Concrete {
    float compression = 0;  // fcd (new edition), Ra (old edition)
    float tension = 0;      // ftd (new edition), Rl (old edition)
    std::string message;
    bool refused = false;
};

// The area of one bar of diameter d (mm, mm²): d²·0.7853975.
float bar_area(float d);

// "JTG D62-2004".
namespace new_edition {
// Grades 15 to 80, linear between the grades by fives.
Concrete CONCRETE(int32_t grade);
struct Steel {
    float fsd = 0;  // design tensile strength
    float XIB = 0;  // relative compression-zone depth limit, capped by the tendons' limit
    float ES = 0;   // modulus
};
// Steel kinds 1..5 ("R235", "HRB335", "HRB400", "KL400", "5"); any other kind as kind 1.
Steel STELL(int32_t kind, int32_t concrete_grade);
// The six-character name of a steel kind 1..5 as the report prints it ("R235  ", "HRB335", ...).
std::string steel_name(int32_t kind);
}  // namespace new_edition

// "JTJ 023-85".
namespace old_edition {
// Grades up to 60, piecewise linear; below 15 the lowest piece is extrapolated (with the
// message), above 60 the grade is refused.
Concrete CONCRETE(int32_t grade);
struct Steel {
    float FY = 0;   // design tensile strength
    float FYC = 0;  // design compressive strength
    float XIB = 0;  // relative compression-zone depth limit
    float ES = 0;   // modulus
};
// Steel kinds 1..5 ("I", "II", "III", "IV", "5"); any other kind as kind 1.
Steel STELL(int32_t kind);
// The four-character name of a steel kind 1..5 ("I   ", "II  ", ...).
std::string steel_name(int32_t kind);
}  // namespace old_edition

}  // namespace sklo
