// The drawings of the hollow-slab detail form: the dimensioned sketch of a middle slab with
// its holes (or a bare icon of the hole shape), and the two edge slabs with their
// cantilevers. Drawing is in twips on picture boxes: s is the scale in twips per metre, x0 the
// x of the slab centre line, y0 the y of the slab top. Outlines and holes are drawn in colour
// 2, the lines of dimension marks in colour 12, texts in the picture's foreground colour. No
// procedure clears the picture except draw_edge_plates.
#pragma once

#include <cstdint>

#include "runtime/forms/picture.h"
#include "structure_input/hollow_slab/hollow_geometry.h"

namespace qorvi {

// The middle slab's outline and, with `labelled`, its width, depth and joint marks.
void sketch_plate_detail(forms::PictureBox& box, double s, double x0, double y0, const HollowSlab& slab,
                         bool labelled);
// The holes of the slab's hole type (none for a type outside 1..8).
void draw_holes(forms::PictureBox& box, double s, double x0, double y0, const HollowSlab& slab);
// The sketch of the slab's hole type: first its worked-out values (sketch_values), then the
// outline, the holes and, with `labelled`, the marks of the hole dimensions.
void sketch_hole_type(forms::PictureBox& box, double s, double x0, double y0, HollowSlab& slab, bool labelled);

// Which edge slabs have a cantilever (a net width above 0.02 m).
struct Cantilevers {
    bool left = false, right = false;
};
// Clears the box and draws the left edge slab (top at yL) and the right edge slab (top at
// yR) with their holes, widths and cantilever marks; XBL and XBR are the cantilever widths.
Cantilevers draw_edge_plates(forms::PictureBox& box, double s, double x0, double yL, double yR,
                             const HollowSlab& slab, double XBL, double XBR);

}  // namespace qorvi
