// z_tresk1: the tendon estimate input .TRS, whose first record gives the control force P of
// one tendon bundle in kN. An existing .TRS is the designer's own and is kept.
//
// The steel data .0P9 give the standard strength Ryb of the prestressing steel and its kind
// (KSTEEL: 0 strand or wire, 1 finish-rolled screw bars), but no bundle size. P is the control
// stress times the area of one usual bundle:
//   strand or wire: 0.75 Ryb on seven 15.24 mm strands (7 x 140 mm2 = 980 mm2);
//   screw bars:     0.90 Ryb on one 32 mm bar (804.2 mm2).
// Without .0P9, or with a standard strength of 0, the steel is taken as 1860 MPa strand.
#pragma once

#include <cstdint>

namespace trs {

// The control force of one bundle in kN for a standard strength (MPa) and steel kind.
double bundle_control_force(double Ryb, int32_t KSTEEL);

// The run: keeps an existing .TRS whose P is above 0 or writes P, and ends the log TRS1.DAT
// with the stop line; a project it cannot serve gets the reason in the log and no stop line.
void run();

}  // namespace trs
