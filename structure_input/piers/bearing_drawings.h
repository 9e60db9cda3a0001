// The plan of a support's top on the bearing form: the transverse axis, the bridge design
// centre line and the outline of the pier or abutment body, and over it the sections the
// bearings stand on, every bearing's symbol and arrows for the directions in which it slides
// freely. Twips, x to the right, the along-bridge direction upward; one scale in both
// directions, the widest deck with a metre to spare on either side filling the box.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/forms/picture.h"

namespace qorvi {

// "  墩台序号：" with the support number and "   墩台中心截面：" with its section.
std::string bearing_header(int16_t k);

// The axes and the outline of support k, drawn over what the box shows.
void draw_pier_top_plan(forms::PictureBox& box, int16_t k);

// The bearing sections, symbols and sliding arrows of support k over what the box shows; writes
// the count of bearing sections to the trace file. A bearing whose section is not a node of the
// girder has no place along the bridge and is left out.
void draw_bearing_plan(forms::PictureBox& box, int16_t k);

// A red double-headed arrow from (x1, y1) to (x2, y2) (twips), across when y1 = y2 and along
// when x1 = x2; the heads are 0.2 of the smaller bearing size long at the scale s.
void draw_slide_arrow(forms::PictureBox& box, double x1, double y1, double x2, double y2, double size1,
                      double size2, double s);

}  // namespace qorvi
