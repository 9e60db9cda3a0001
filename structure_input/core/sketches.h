// Fixed explanatory sketches of the section forms: the inclined exposed web, the left and
// right cantilever with their widths, and the top-slab and bottom-slab haunches. Each clears
// the picture box, draws its outline in colour 2 at line width 2, its dimension lines in
// colour 12 at line width 1, prints its labels in the box's own font and leaves line width 1.
// Sizes come from the box's width (and, for the web sketch, its height), read at each call.
#pragma once

#include <string>

#include "runtime/forms/picture.h"

namespace qorvi {

void draw_web_slope_sketch(forms::PictureBox& box);
// Widths of section type KS from XBLS / XBRS (and WFBS for a T-beam, SECTION "TTT...");
// a KS outside the arrays draws the figure without the numbers.
void draw_cantilever_sketch_left(forms::PictureBox& box);
void draw_cantilever_sketch_right(forms::PictureBox& box);
void draw_top_haunch_sketch(forms::PictureBox& box);
void draw_bottom_haunch_sketch(forms::PictureBox& box);

// Prints a label of a drawing at (x, y) in the box's scale, moved left or right just enough
// to lie whole across the box with a tenth of its width to spare, as a desktop may draw it
// that much wider.
void print_inside(forms::PictureBox& box, double x, double y, const std::string& text);

}  // namespace qorvi
