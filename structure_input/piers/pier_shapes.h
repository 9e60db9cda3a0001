// The twelve transverse shapes of a support: the dimension fields each one asks for, whether
// its body can be hollow, and the sample dimensions its sketch shows when it is chosen.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/text/number_list.h"

namespace qorvi {

enum PierShape : int16_t {
    SINGLE_VAR_CIRCLE = 0,
    SINGLE_VAR_RECT = 1,
    SINGLE_VAR_SEMICIRCLE_END = 2,
    SINGLE_VAR_POINTED = 3,
    SINGLE_VY_RECT = 4,
    H_TWIN_CIRCLE = 5,
    H_TWIN_RECT = 6,
    MULTI_CIRCLE = 7,
    MULTI_RECT = 8,
    MULTI_CAP_CIRCLE = 9,
    MULTI_CAP_RECT = 10,
    EMBANKMENT_ABUTMENT = 11,
};
constexpr int16_t kShapeCount = 12;

// The caption of the shape's option button.
std::string_view shape_caption(int16_t shape);
// The label of dimension field k (1..8) of the shape, with its two leading blanks; empty when
// the shape does not show that field.
std::string_view field_label(int16_t shape, int k);
// Shapes 7 and 8: columns at individually entered centre distances.
bool shows_distances(int16_t shape);
// Every shape but the V/Y column and the abutment offers the solid or hollow body.
bool has_body_choice(int16_t shape);
// Shapes 7 to 10, whose first field is the number of columns.
bool has_columns(int16_t shape);

// What a designer can mean in the pier form, in metres: the largest pier height, the heights of
// the parts of a shape (0 leaves a part out), widths, thicknesses and distances above nothing,
// the eccentricity to either side of the centre line; the concrete grade and the column count
// whole numbers (the column count's own messages tell too few or too many columns).
inline const vb::NumberBounds kPierHeight{0.5, 300}, kPierPartHeight{0, 300}, kPierWidth{0.05, 50},
    kPierEccentricity{-50, 50}, kPierWallThickness{0.05, 5}, kColumnDistance{0.1, 100},
    kColumnCount{-32768, 32767, true}, kPierGrade{15, 60, true};
// The bounds of dimension field k (1..8) of the shape: the column count, a height or a width.
vb::NumberBounds field_bounds(int16_t shape, int k);

// The dimensions a sketch is drawn with: P[k] is the value of field k (1..8), N the number of
// columns and spacing the N - 1 centre distances of shapes 7 and 8.
struct SketchDims {
    std::array<double, 9> P{};
    int16_t N = 0;
    std::vector<double> spacing;
};

// The sample dimensions drawn when the shape is chosen; H2 of the single columns follows the
// bridge's largest pier height.
SketchDims default_dims(int16_t shape, double MaxPierHeight);

}  // namespace qorvi
