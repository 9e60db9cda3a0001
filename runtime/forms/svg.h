// A picture box's display list as SVG.
//
// The document is inner_width x inner_height twips (width, height and viewBox in twips, no
// units), one element per display-list item in order, on a <rect> of the BackColor:
//   line    <line x1 y1 x2 y2 stroke stroke-width [stroke-dasharray]/>
//   point   <rect> of DrawWidth pixels centred on the point, filled with the pen colour
//   box     <rect x y width height stroke fill/> (fill "none" when transparent)
//   circle  <ellipse cx cy rx ry/>; an arc <path d="M .. A .."/> (with radii for pie ends)
//   text    <text x y font-family font-size fill [transform="rotate(-a x y)"]
//           dominant-baseline="text-before-edge">
// Coordinates are twips from the box's inner top-left corner, y downward, written with at
// most 2 decimals; colours "#rrggbb"; stroke-width = DrawWidth x 15; dash patterns for
// DrawStyle 1..4 in pixels x 15; draw modes other than copy pen are kept as a
// data-draw-mode attribute; hatched fill styles as data-fill-style with the fill colour.
// font-size is in twips (points x 20).
#pragma once

#include <string>

#include "runtime/forms/picture.h"

namespace forms {

std::string to_svg(const PictureBox& picture);

}  // namespace forms
