// The steel data file MainName.0P9: the ordinary reinforcement, the longitudinal prestressing
// steel and the vertical prestressing bars in zones along the design centre line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/text/number_list.h"

namespace dalmetorn {

constexpr int kMaxVerticalZones = 20;

struct SteelData {
    int16_t stirrup_grade = 0, bending_grade = 0, torsion_grade = 0;  // 1..4, 0 none
    double stirrup_diameter = 0, stirrup_cover = 0;
    double bending_diameter = 0, top_distance = 0, bottom_distance = 0;
    double torsion_diameter = 0;
    double tensile_strength = 0, compressive_strength = 0, standard_strength = 0, modulus = 0, xi_jy = 0;
    double VBAR_FORCE = 0;
    int16_t NVZONE = 0;
    std::array<int16_t, kMaxVerticalZones + 1> VZ_START{}, VZ_END{};  // 1..20
    std::array<double, kMaxVerticalZones + 1> VZ_SPACING{};
    int16_t KSTEEL = 0;
};

// The file's records (UTF-8, without line ends): 19 head records, NVZONE zone records (at most
// 20), the steel kind.
std::vector<std::string> steel_data_records(const SteelData& s);

// Reads the records into `s` as the steel form does. Record 19 and its zone records are read
// whatever the bar force is; a zone count above 20 refuses the file with the message returned
// (nothing is taken then). A record after the zones gives the steel kind (an empty one 0); a
// file that ends before it leaves KSTEEL as it was.
std::optional<std::string> read_steel_data(const std::vector<std::string>& records, SteelData& s);

// Why a steel data file cannot be used, nothing when it can: records missing before the
// steel kind's place (the zones the file announces included), a record out of its place, a value
// that is no number, a grade the form does not offer (the stirrups and the bending bars have
// one, the torsion bars one or none, and then no diameter), a value outside what the form's box
// takes (steel_range), more than 20 zones, a zone's sections that are not whole. read_steel_data
// refuses such a file with this reason.
std::optional<std::string> steel_data_fault(const std::vector<std::string>& records);

// What a designer can mean in each number box of the steel form, by the box's number (1 to 10,
// 12 and 13): bar diameters are whole millimetres, covers and distances a few centimetres, the
// prestressing steel's strengths and modulus those of strands, wires and bars. The form holds
// its boxes to these ranges, and the file's reader its values.
const vb::NumberBounds& steel_range(int box);

inline const std::string kTooManyZonesMessage = "竖向预应力钢筋的区段数不能超过 20 ！";

}  // namespace dalmetorn
