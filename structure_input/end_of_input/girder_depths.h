// The girder depth file MainName.HA4: the depth of every girder at every node and at every
// whole metre along the design centre line, from the slab lines of the girder slab-line file
// .GRD. The depth of a girder is the highest of the three ordinates of its bottom slab line
// less the ordinate of the web point of its top slab line.
#pragma once

#include <cstdint>

#include "structure_input/core/structure_data.h"

namespace qorvi {

// AMAX: the largest of the three values above -1e10.
double AMAX(double y1, double y2, double y3);

// Writes .HA4 (open for output under ha4_file) for NG girders from .GRD, whose path is given:
// it is read twice, once for the node depths and once for the whole-metre points. XCL holds
// the node abscissae (1..M+1), IHH_M the number of whole-metre points.
void write_HA4(const std::string& grd_path, int grd_file, int ha4_file, int16_t NG, int16_t IHH_M, const RealArray& XCL);

}  // namespace qorvi
