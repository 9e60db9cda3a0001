// The pressure-line tables of .HIR read row by row, and their zone rows checked from their own
// numbers.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace examples {

// The rows of the pressure-line tables of .HIR: per girder and stage every element end (the left
// end of element `section`, or its right end) with its upper limit 2, upper limit 1, pressure
// line, lower limit 1 and lower limit 2 (m below the top); where its zone was worked, the depth
// of its bottom face, its least top- and bottom-fibre stresses (MPa, compression positive), the
// note at the end of the row, and the allowable tension named above the table (MPa).
struct PressureLineRow {
    int girder = 0, stage = 0, section = 0;
    bool right_end = false;
    std::array<double, 5> depths{};
    bool worked = false;
    double bottom = 0, top_stress = 0, bottom_stress = 0, allowable = 0;
    std::string note;
};
std::vector<PressureLineRow> pressure_line_rows(const std::vector<std::string>& report);

// The worked rows of the zone tables of .HIR checked as an engineer reads a row of a compressed
// section, from the row's own numbers: an upper limit guards the bottom fibre, a lower limit the
// top fibre; a limit on a face is held there and its fibre does not govern, one beyond a face
// governs; a fibre stress below 0 is a tension, below the allowable one beyond it; a line
// outside the zone of limit 1 with both fibres pressed is said to be so; and the row says just
// that. At the ends that no smoothing touches (the girder's end nodes and the nodes flagged in
// `anchored`, indexed by node from 1) the stresses lie on the zone: the bottom fibre carries the
// allowable tension times (U1 - PL)/(U1 - U2), the top fibre times (PL - L1)/(L2 - L1), within
// what the printed digits allow. One description per row that differs.
std::vector<std::string> zone_row_mismatches(const std::vector<PressureLineRow>& rows, const std::vector<bool>& anchored);

}  // namespace examples
