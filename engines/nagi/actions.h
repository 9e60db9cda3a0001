// Equivalent tendon actions: the nodal forces that the tendons of one girder put on its line
// of the grid, element by element along each tendon, and their record in the stage action
// file .NAG. An action vector holds five values per node 1..M+1: vertical force, torque about
// the longitudinal axis, moment about the transverse axis, longitudinal force and radial force.
#pragma once

#include <cstdint>
#include <vector>

#include "engines/nagi/friction.h"

namespace nagi {

// CL: the plan length of element I of girder line J.
float CL(const GirderLine& girder, int32_t I, int32_t J);

// The horizontal component of the mean of the tensions Ti and Tj that tendon t carries at the
// two nodes of element i of girder g: the mean along the tendon's chord, projected on the plan
// length of the element.
float horizontal_tension(int32_t g, const GirderLine& girder, const Tendon& t, int32_t i, float Ti, float Tj);

// The actions of a force P along tendon t in element i of girder g (P the horizontal tension
// component, or a loss of tension), added to TACT at the element's two nodes. The stretch of tendon
// runs straight between its points at the two nodes and pulls them together: the two actions
// are equal and opposite along one line, so those of every element, and of a whole tendon with
// its anchorages, are in equilibrium.
void add_element_actions(int32_t g, const GirderLine& girder, const Tendon& t, int32_t i, float P,
                         ftn::Array<float, 1>& TACT);

// ACTION: TACT(1..5(M+1)) receives the actions of the tendons of girder g whose numbers stand
// in `list` (each tendon once, in increasing order; numbers that are no tendon of g are
// passed over), each after its friction pass.
void ACTION(int32_t g, GirderLine& girder, const LossData& loss, const std::vector<Tendon>& tendons,
            const std::vector<int32_t>& list, Friction& f, ftn::Array<float, 1>& TACT);

// WACT: the action block of girder g in .NAG on `unit`: heading and one "(5E15.7)" record per node.
void WACT(int unit, int32_t g, int32_t M, ftn::Array<float, 1>& GACT);

}  // namespace nagi
