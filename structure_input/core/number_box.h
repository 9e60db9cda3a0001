// Number boxes of qorvi: the text boxes that take one number each, and the values of list
// boxes, held to what a designer can mean by them.
//
// A typed number goes through the suite's one number check (runtime/text/number_list.h):
// only the characters of the number lists, one number (not empty, not a list), within the
// box's bounds (a whole number where one is asked). A refusal is shown with its message, the
// focus goes back to the box, and nothing is taken.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/forms/forms.h"
#include "runtime/text/number_list.h"
#include "structure_input/core/shown_values.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {

// The number typed in the box; nothing after a refusal.
std::optional<double> box_number(forms::TextBox& box, const vb::NumberBounds& bounds);
// The same for a box that shows a stored value kept by `shown`: while the box holds the text
// it was given, the kept value.
std::optional<double> box_number(forms::TextBox& box, const vb::NumberBounds& bounds, const ShownValues& shown);

// A count whose box rounds what is typed (a half to the even whole number), through the same
// check: one number, held to the Integer range so that every upper or lower limit refuses it;
// nothing after a refusal.
std::optional<int16_t> box_count(forms::TextBox& box);

// A group of boxes confirmed together: each box's number is put into its value when every box
// holds a number within the bounds; else the first refusal, and no value changes.
struct BoxValue {
    forms::TextBox& box;
    double& value;
};
bool take_numbers(const std::vector<BoxValue>& boxes, const vb::NumberBounds& bounds, const ShownValues& shown);

// Whether values(1..count) (or every value listed) lie within the bounds; else the range
// message is shown, the focus goes to the box (when it can take it) and false.
bool values_within(const RealArray& values, int count, const vb::NumberBounds& bounds, forms::TextBox& box);
bool values_within(const std::vector<double>& values, const vb::NumberBounds& bounds, forms::TextBox& box);

}  // namespace qorvi
