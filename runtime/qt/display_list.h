// Painting a picture box: its background, border and display list. The same routine paints
// the box on screen and into an image.
#pragma once

#include <QPainter>
#include <vector>

#include "runtime/forms/picture.h"

namespace forms::qt {

// The width of the border of a picture box in pixels (BorderStyle 1: 2 pixels each side).
int picture_border(const PictureBox& picture);

// Where a text of the display list leaves ink, in pixels from the inner top-left corner (the
// bounds of its glyphs, turned with the text); empty for a text of blanks. With `larger`, the
// ink the text would leave in its font that many pixels larger, from the same top-left corner
// of its ink (growing as the text reads, to the right and down).
QRectF text_ink(const TextItem& item, int larger = 0);

// Paints the display list with the painter's origin at the inner top-left corner,
// one pixel = 15 twips.
void paint_display_list(QPainter& painter, const std::vector<DrawItem>& items);

// Paints the whole box (background, border, display list) into a widget of its size.
void paint_picture(QPainter& painter, const PictureBox& picture, QSize size);

}  // namespace forms::qt
