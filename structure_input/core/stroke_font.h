// Numbers drawn as strokes of a small vector font: the digits 0-9 (codes 0-9), the minus sign
// (10) and the decimal point (11), each a polyline in a cell one glyph height h high, scaled,
// turned by any angle and drawn in colour 9 with the box's line width.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/forms/picture.h"

namespace qorvi {

// The glyph code buffer: 20 entries, used from index 1 (entry 0 unused).
using GlyphCodes = std::array<int16_t, 21>;

// Draws the value with its pen point at (x, y): at angle 0 the upper-left corner of the first
// glyph's cell. angle in degrees, counter-clockwise on screen. decimals: -1 drops the point of
// a whole number, 0 draws the text as formatted, k > 0 ends the text k digits after the point.
void draw_number(forms::PictureBox& box, double x, double y, double h, double value, double angle,
                 int16_t decimals);
// The glyph codes of the value in codes(1..count); entries beyond the formatted text keep what
// they held (draw_number clears them first, so missing decimals draw as zeros). count never
// exceeds the 20 entries of the buffer.
void number_to_digits(double value, GlyphCodes& codes, int16_t& count, int16_t decimals);
// One glyph with its cell's reference corner at (x, y), turned by a (radians, as draw_number
// computes it). A code outside 0..11 draws nothing.
void draw_digit(forms::PictureBox& box, int16_t code, double x, double y, double h, double a);
// The pen advance after a glyph.
double digit_width(int16_t code, double h);
// Points 1..count of xs, ys joined by segments in colour 9 (the first point set as a dot).
void draw_polyline(forms::PictureBox& box, const double* xs, const double* ys, int count);

}  // namespace qorvi
