// The side view of the whole girder that the section forms show beside their input: which
// nodes use the section type on show, and the girder elevation with its slabs, diaphragms and
// node lines, drawn from the structure data at the moment of the call.
//
// Both drawing procedures rebuild XNODE from LL and leave it multiplied by the drawing scale
// (drawing units from the left margin). When no scale can be formed (no element, a girder of
// no length, or no section type with a positive depth) they draw no girder and leave XNODE
// in metres.
#pragma once

#include "runtime/forms/color.h"
#include "runtime/forms/picture.h"

namespace qorvi {

// Draws the elevation into the box without clearing it, with the box's current line width.
void draw_elevation_profile(forms::PictureBox& box);
// Clears the box, prints the section types and the nodes of type KS, and marks those nodes
// above and below the girder with thick light-red strokes; leaves line width 1.
void show_section_type_use(forms::PictureBox& box);
// One slab of one element as a densely hatched band: lower edge (x1, y1)-(x2, y2), thickness
// t1 and t2 upward at its ends, strokes 10 drawing units apart.
void draw_hatched_band(double x1, double y1, double t1, double x2, double y2, double t2, forms::PictureBox& box,
                       forms::Color colour);

}  // namespace qorvi
