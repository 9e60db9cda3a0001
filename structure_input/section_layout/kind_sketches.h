// The sketches of the section law form. A kind sketch clears its picture box and draws a fixed
// cross-section of its kind with the dimension of quantity q marked in red; it uses no project
// data. The variation example draws, without clearing, a three-span girder with the variation
// points of a thickness law under the page's note.
//
// Sketch units: X to the right, Y upward. The box, T-beam, solid-slab and hollow-slab
// sketches take X 0..1600 into 80 % of the box width from a 10 % margin, with Y = 500 at 30 %
// of the height; the arc-bottom box takes X -4500..4500 centred, with Y = 0 at 20 %.
#pragma once

#include <cstdint>

#include "runtime/forms/picture.h"

namespace qorvi {

void draw_kind_sketch_BOX(forms::PictureBox& box, int16_t q);
void draw_kind_sketch_TTTT(forms::PictureBox& box, int16_t q);
void draw_kind_sketch_PLAT(forms::PictureBox& box, int16_t q);
void draw_kind_sketch_HOLE(forms::PictureBox& box, int16_t q);
void draw_kind_sketch_QARC(forms::PictureBox& box, int16_t q);
// The sketch of the kind 0..4.
void draw_kind_sketch(forms::PictureBox& box, int16_t KindIndex, int16_t q);

void draw_variation_example(forms::PictureBox& box);

inline constexpr const char* kVariationCaption =
    "底版、腹板厚度沿跨径方向变化示例：三跨连续梁  14 个厚度变化点  13 个变化点间距";

}  // namespace qorvi
