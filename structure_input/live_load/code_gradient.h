// The vertical temperature gradient of the general code "JTG D60-2004" (4.3.10) for the deck
// of the project, which the gradient window offers where a curve has not been entered yet:
// T1 at the deck top, T2 100 mm below it and 0 a further A below that, by table 4.3.10-3 for a
// concrete girder under the deck's surfacing; the negative difference is the positive one
// times -0.5.
#pragma once

#include <optional>
#include <string>

#include "structure_input/core/structure_data.h"

namespace qorvi {

// The deck's surfacing as the dead load step entered it (.0A6).
struct Surfacing {
    double unit_weight = 0;   // kN/m³
    double thickness = 0;     // m, the mean of the centre thicknesses at the nodes
};

struct CodeGradient {
    double T1 = 14, T2 = 5.5;     // °C
    double A = 0.3;               // m, from the T2 point down to 0 °C
    double lower_spacing = 0.1;   // m, of the lower segment of model 3 (no higher than the curve's end)
    std::string surfacing;        // how the surfacing was taken, in the window's words
};

// Table 4.3.10-3 for the surfacing and A for the least girder depth H (m):
// - a cement-concrete surfacing, taken for a pavement heavier than 24 kN/m³ (asphalt concrete
//   weighs 23 to 24 kN/m³, table 4.2.1) and for a deck without pavement: T1 = 25, T2 = 6.7;
// - an asphalt surfacing of 50 mm or less: 20 and 6.7; of 100 mm or more: 14 and 5.5; between
//   them by straight interpolation;
// - a surfacing not entered: the 100 mm asphalt row;
// - A = 300 mm, or H - 100 mm for a girder less than 400 mm deep (300 mm for H not known).
CodeGradient code_gradient(const std::optional<Surfacing>& surfacing, const std::optional<double>& least_depth);

// The same for the project: the surfacing of its .0A6 (unit weight, mean centre thickness) and
// the least node depth of its .0A1 (a file missing or unreadable counts as not entered).
CodeGradient project_code_gradient();

// The curve as the window's note states it.
std::string code_gradient_note(const CodeGradient& g);

// Fills every curve or segment of the model (2: one curve, 3: an upper and a lower segment)
// that has no points yet with the code's curve: points at 0, 0.1 and 0.1 + A below the deck top
// (the upper segment of model 3 the same), a lower segment of two points at 0 °C ending at the
// girder bottom; curve 1 positive, curve 2 the negative difference.
void propose_code_curves(StructureData& d, int16_t model, const CodeGradient& g);

}  // namespace qorvi
