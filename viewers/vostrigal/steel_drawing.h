// The strength-check diagrams along the chosen girder: the required bending and crack-control
// steel ("MX") or the required stirrups and torsion bars ("QY"), one block per computing
// section over the stretch of girder it stands for, a filled light red box where the section
// fails; and the read-out of the section under the mouse.
#pragma once

#include <array>

#include "runtime/forms/forms.h"
#include "viewers/vostrigal/strength_model.h"

namespace vostrigal {

// Sets the scales of the chosen display, clears the picture and draws the legend, the node
// lines and the display. Writes trace lines of the sections it draws.
void STEEL_DRAWING(StrengthModel& m, forms::PictureBox& Picture1);

// The value labels of the read-out: Label6(0..5) above, Label7(0..4) below.
struct ReadoutLabels {
    std::array<forms::Label*, 6> Label6;
    std::array<forms::Label*, 5> Label7;
};

// Writes the reinforcement of the section under the pointer's x (twips of the picture) into
// the labels; where no section holds x the labels keep what they show.
void read_out(const StrengthModel& m, float X, const ReadoutLabels& labels);

}  // namespace vostrigal
