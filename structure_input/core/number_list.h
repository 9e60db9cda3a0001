// Number lists in qorvi's input forms, in the syntax of runtime/text/number_list.h.
//
// The parsers write values(1..count) of the caller's array, which they never resize. A text
// they cannot take is refused with a message box, and count and values keep what they held;
// the result tells the caller whether the list was taken. Besides the illegal characters and
// a blank after "*", a text is refused when it has more than 251 items, more values than the
// caller's array holds, a negative repeat count (a count of 0 adds nothing), or a number
// beyond the range of its kind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "structure_input/core/structure_data.h"

namespace qorvi {

// The parser of most forms: its illegal-character message names the character's code.
bool input_real(std::string_view text, int16_t& count, RealArray& values);
// The parser of the elevation, plan alignment and hollow-slab list forms: the same, with an
// illegal-character message without the code.
bool input_real_v(std::string_view text, int16_t& count, RealArray& values);

// The list text of values(1..count): runs of equal neighbours as " k*v", each item followed
// by two blanks, values in the pattern "########.####" (0 as "0").
std::string format_value_list(int16_t count, const RealArray& values);

// The smallest whole number not below x, as an Integer (vb::OverflowError beyond its range).
int16_t ceil_int(double x);

// The number a single-value box's text holds, by the one number check of the number lists
// (one whole number, "--5", "1.2.3" or "3*" are none); nothing otherwise. For what a form
// shows while a box is typed in; a value it takes goes through number_box.h, which says why.
std::optional<double> typed_number(std::string_view text);
// A count typed in a box, for what a form shows meanwhile: its number rounded to the nearest
// whole number, a half to the even one, held to the Integer range; 0 when the text is not one
// number.
int16_t typed_count(std::string_view text);

}  // namespace qorvi
