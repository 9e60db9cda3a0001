// The prestress results of a bridge that is its own mirror image: the combination rows of a
// prestress combination file and the stresses of a stress report against those of the mirrored
// section, point and girder.
#pragma once

#include <string>
#include <vector>

namespace examples {

// The combination rows of a prestress combination file (.663-.667: per girder, section and
// stage the eight case rows of moment, shear and torque) on a bridge that is its own mirror
// image end for end, against the rows of the mirrored section (the lowest and the highest
// computing section of the file exchanged): the largest and the least moment rows carry the same
// moment, the largest shear row the moment of the mirror's least shear row with the shear
// turned. The rows that differ by more than 1 % of the girder's largest moment (or shear), one
// description each.
std::vector<std::string> companion_mirror_mismatches(const std::vector<std::string>& combination);

// The stresses of a stress report by points (.AUK, or .AU1 under the new code edition) that
// differ from those of their mirror point by more than 1 % and 0.01 MPa: end for end, section
// j against section first + last - j (a section given twice, its left side against the right
// side of its mirror); across, girder g against girder lowest + highest - g. Each names the
// stage, girder, section, point and value of both. `points` counts the stresses compared.
std::vector<std::string> stress_mirror_mismatches(const std::vector<std::string>& report, long& points);

}  // namespace examples
