// The drawing of a solid-slab section type: its outline in green, the road centre line, the
// dotted division lines between the girder strips, and one red dimension line across the
// deck with the cantilever widths and the strip width, at the one scale of all section types
// (XYSCALEMIN).
#pragma once

#include "runtime/forms/picture.h"
#include "structure_input/solid_slab/slab_outline.h"

namespace qorvi {

// Clears the picture and draws section type KS from its outline, divided into NG strips
// (NG >= 2); fills XDIV(1..NG-1) with the abscissae of the division lines.
void DRAWPLAT(forms::PictureBox& picture, const SlabOutline& outline, double SCALE, RealArray& XDIV);

}  // namespace qorvi
