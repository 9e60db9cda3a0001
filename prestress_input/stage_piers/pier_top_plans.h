// The plan of a stage pier's top in the lower picture box of the stage pier editor, in twips:
// s = W / (DKMAX + 2) twips per metre, the pier centre at the box centre, forward along the
// bridge upward. The pier-top plan draws the cross-section line, the design centre line and the
// pier's outline; the bearing plan draws over it the bearings of the stage with their sliding
// arrows and the bearings the stage removed.
#pragma once

#include <cstdint>

#include "prestress_input/core/prestress_data.h"
#include "prestress_input/stages/stage_data.h"
#include "runtime/forms/picture.h"

namespace dalmetorn::stage_piers {

// What a plan is drawn from: pier kp of stage ks, the maximum deck width and the node abscissas.
struct PlanView {
    forms::PictureBox& box;
    const stages::StageData& s;
    const PrestressData& d;
    int16_t kp = 1, ks = 1;
    double DKMAX = 0;
};

// Appends the trace line, then draws the section line, the design centre line and the outline.
void draw_pier_top_section(const PlanView& v);

// Draws the removed bearings (dotted, with the legend), the section lines and the bearings of the
// stage; returns the bearing count NB. A bearing at a section outside the girder's nodes is
// left out.
int16_t draw_bearing_plan(const PlanView& v);

}  // namespace dalmetorn::stage_piers
