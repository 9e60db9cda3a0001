// The elevation sketch on the step menu's picture box: the deck line with the supports, the
// girder bottom of the depth law, the support diaphragms, the element division and the
// mid-span diaphragms, each layer drawn in a colour (green when confirmed, the form's white
// to erase). A point at abscissa x and depth h (m) lies at (XORG + x*SCALE, YORG + h*SCALE).
// Until draw1 has set the frame (SCALE 0) the other layers draw nothing.
#pragma once

#include "runtime/forms/picture.h"
#include "structure_input/girder_line/elevation/elevation_data.h"

namespace qorvi {

// Sets SCALE, XORG, YORG from the box and the spans; the deck line and a one-metre tick at
// every support. A bridge without length sets SCALE to 0 and draws nothing.
void draw1(forms::PictureBox& box, ElevationData& e, forms::Color c);
// The girder bottom of the law named by BottomShapeName (any other name draws nothing).
void draw2(forms::PictureBox& box, ElevationData& e, forms::Color c);
void draw21(forms::PictureBox& box, const ElevationData& e, forms::Color c);
void draw22(forms::PictureBox& box, const ElevationData& e, forms::Color c);
// Computes the parabola parameters first; draws nothing when they are refused.
void draw23(forms::PictureBox& box, ElevationData& e, forms::Color c);
void draw3(forms::PictureBox& box, const ElevationData& e, forms::Color c);
void draw4(forms::PictureBox& box, const ElevationData& e, forms::Color c);
// The mid-span diaphragm of thickness t at node o (within span jmhg), always green.
void drawmhg(forms::PictureBox& box, const ElevationData& e, int o, double t);

}  // namespace qorvi
