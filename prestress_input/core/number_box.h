// Number boxes of the prestress input: the text boxes that each take one number.
//
// A typed number goes through the suite's one number check (runtime/text/number_list.h): only
// 0-9 , . * - e E and the blank, no blank after "*", one number (not empty, not a list) within
// the range of a Double, and within the box's bounds where it has them. A text that fails is
// refused with that check's message; the box gets its stored value back and keeps the focus.
// A box's stored value is the text it held when the user went into it (it got the focus), the
// text a form showed in it with show_number, or the text last taken from it.
//
// A box that shows a stored value rounded to a few decimals stands for the value itself until
// the user edits it: confirming the box as shown keeps the value at its stored precision, and
// only an edited text is read anew.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/forms.h"
#include "runtime/text/number_list.h"

namespace dalmetorn {

// Makes every text box of the form a watched box: the text a box holds when it gets the focus
// is its stored value. Each form with number boxes calls it once, after creating its controls.
void watch_number_boxes(forms::Form& form);

// Shows `text`, the stored value as the form writes it, and keeps `value` behind it.
void show_number(forms::TextBox& box, const std::string& text, double value);
// The same with the value in a Format pattern.
void show_number(forms::TextBox& box, double value, std::string_view pattern);

// The number of a box: the kept value while the box shows the text show_number gave it,
// otherwise the typed number (0 for an empty box). Nothing after a refusal (reported, the box back at its stored
// value, the focus in it).
std::optional<double> typed_number(forms::TextBox& box);

// The numbers of several boxes, in their order; nothing at the first refusal.
std::optional<std::vector<double>> typed_numbers(const std::vector<forms::TextBox*>& boxes);

// typed_number held to what a designer can mean in the box: the bounds, whole numbers only
// where asked (a bar diameter in mm), the box named in the refusal by the bounds' name. A value
// kept behind a rounded text is held to them too. An empty box is refused, or read as 0 when
// `empty_is_zero` (a box whose form takes an empty entry as 0).
std::optional<double> typed_number(forms::TextBox& box, const vb::NumberBounds& bounds, bool empty_is_zero = false);

// Whether the box holds a text other than its stored value: an entry not yet taken.
bool box_edited(const forms::TextBox& box);

// Whether any of the visible boxes holds an entry not yet taken.
bool entries_pending(const std::vector<forms::TextBox*>& boxes);

// The close box of a form whose changes are not saved: asks whether to drop them; true when
// the engineer agrees.
bool drop_changes_asked();

// A dialog whose boxes are taken only by its "确定": keep_entries records what its boxes show
// once they show the stored data (after loading, after an accepted "确定"); leaving_allowed,
// for its return button or its close box, is true when no visible box shows anything else, or
// when the engineer agrees to drop what was typed.
void keep_entries(const forms::Form& dialog);
bool leaving_allowed(const forms::Form& dialog);

// A whole number of a box (a count, a node, section or segment number, a day): one whole number,
// not empty, within `bounds` (whose `whole` need not be set). An empty box, a fraction, a text
// that is not a number and a number outside the bounds are refused, the range named; the box
// gets its stored value back and the focus. False after a refusal; value is then left as it was.
bool typed_integer(forms::TextBox& box, int16_t& value, const vb::NumberBounds& bounds);

// The same for a box whose form words the refusal of a value outside its range itself: an empty
// box, a fraction or a text that is not a number is refused with the range named, and so is a
// number beyond the range of an Integer; the form then holds the value to `bounds` with its own
// messages.
bool typed_whole(forms::TextBox& box, int16_t& value, const vb::NumberBounds& bounds);

// The refusal of a whole number outside `bounds` (range_message): shown, the focus in the box.
// False when the value is refused.
bool within(forms::TextBox& box, int16_t value, const vb::NumberBounds& bounds);

}  // namespace dalmetorn
