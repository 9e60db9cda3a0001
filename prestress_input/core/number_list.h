// Number lists of the prestress input: integer lists with repeats (n*v) and ranges (a-b), real
// lists with repeats, the formatter that shows an integer list in that notation, and the
// writers that put an array into a text file ten values to a record. The syntax and the
// refusals are those of runtime/text/number_list.h; the parsers also refuse a repeat count
// below 1 and, in integer lists, a descending range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/vb_array.h"

namespace dalmetorn {

using IntArray = vb::Array<int16_t>;
using RealArray = vb::Array<double>;

// Parse into values(1..count); the caller's array is never resized and bounds the values
// taken. A text that is refused shows its message box, leaves count and values as they were
// and returns false.
bool input_int_list(std::string_view text, int16_t& count, IntArray& values);
bool input_real_list(std::string_view text, int16_t& count, RealArray& values);
// The same with an explicit capacity (the stage editor's buffer of 48 reals).
bool input_real_list(std::string_view text, int16_t& count, RealArray& values, int capacity);

// The text of values(1..count): runs of equal values as " n*v ", runs of consecutive values
// as " a-b ", single values as " v ". A value 0 is written "0", so the parser reads every
// text back.
std::string format_int_list(int16_t count, const IntArray& values);

// The items written one after the other, ten to a record; no record for no items.
std::vector<std::string> records10(const std::vector<std::string>& items);

// The records of values(1..count), ten number items to a record.
std::vector<std::string> real_array10(int16_t count, const RealArray& values);
std::vector<std::string> int_array10(int16_t count, const IntArray& values);

}  // namespace dalmetorn
