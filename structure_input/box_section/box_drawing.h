// The drawing of a box section type: the outer contour and the cells in green, the road
// centre line and the dimension chains of the deck, the cantilevers, the exposed webs and the
// bottom-slab widths in red, all at one scale shared by every section type.
#pragma once

#include "runtime/forms/picture.h"
#include "structure_input/box_section/box_outline.h"
#include "structure_input/core/section_scale.h"

namespace qorvi {

// Clears the picture and draws section type KS from the outline in the layout.
void DRAWBOX(forms::PictureBox& picture, const BoxLayout& box, double SCALE);

}  // namespace qorvi
