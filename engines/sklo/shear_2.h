// The demand of the shear clauses of the new code edition at one side of a prestressed section:
// the design shear with the secondary effect of the prestress, the bent tendons' share that
// acts against it, and the effective depth and steel ratio of the longitudinal tension steel.
// N, mm, N·mm, MPa.
#pragma once

#include <vector>

#include "engines/sklo/flexure_2.h"
#include "engines/sklo/readers.h"
#include "engines/sklo/tension_steel.h"

namespace sklo::new_edition {

// A design value of the basic combination with the secondary effect P of the prestress
// (JTG D60-2004 4.1.6): the factor 1.2 where P goes with the combined value S, 1.0 where it
// acts against it.
float with_secondary(float S, float P);

// The shear of one combination row at one side: Q and M the row's shear and concurrent moment
// without γ0, `secondary` the secondary forces of the side, APBSIN the sum ΣApb·sinθp of the
// tendons bent through the section (inclination positive where the tendon falls along the
// girder). V the design shear's magnitude; `relief` the bent-tendon sum in the sense that acts
// against it (negative where the tendons go with the shear); `hogging` the tension face of the
// row's moment (the top one).
struct RowShear {
    float V = 0, relief = 0;
    bool hogging = false;
};
RowShear row_shear(float Q, float M, const EndForces& secondary, float APBSIN);

// The tension steel of a side (JTG D62-2004 5.2.7): h0 to the resultant of the tendons and bars.
using sklo::TensionSteel;
using sklo::tension_steel;

}  // namespace sklo::new_edition
