#include "prestress_input/core/number_box.h"

#include <map>

#include "prestress_input/core/number_list.h"
#include "runtime/forms/app.h"
#include "runtime/text/numbers.h"

namespace dalmetorn {
namespace {

// What a box stands for: the text of its stored value and, when a form showed the value
// rounded, the value itself.
struct Stored {
    std::string text;
    std::optional<double> value;
};

// Per box; the forms live for the whole run, and so do their boxes.
std::map<const forms::TextBox*, Stored>& stored() {
    static std::map<const forms::TextBox*, Stored> boxes;
    return boxes;
}

// The number of a box; a whole number (rounded, within the Integer range) when `whole`.
std::optional<double> box_number(forms::TextBox& box, bool whole) {
    const Stored s = stored()[&box];
    std::optional<double> typed = s.value && box.text() == s.text ? s.value : input_real_value(box.text());
    if (typed && whole) {
        *typed = vb::round_half_even(*typed);
        if (!(*typed >= -32768 && *typed <= 32767)) {
            forms::MsgBox(kIntegerRangeMessage);
            typed.reset();
        }
    }
    if (!typed) {
        box.set_text(s.text);
        if (box.can_focus()) box.set_focus();
        return std::nullopt;
    }
    if (box.text() != s.text) stored()[&box] = {box.text(), std::nullopt};
    return typed;
}

}  // namespace

void watch_number_boxes(forms::Form& form) {
    for (const auto& control : form.controls()) {
        if (control->kind() != forms::Kind::TextBox) continue;
        auto& box = static_cast<forms::TextBox&>(*control);
        box.GotFocus = [&box, then = std::move(box.GotFocus)] {
            Stored& s = stored()[&box];
            if (s.text != box.text()) s = {box.text(), std::nullopt};
            if (then) then();
        };
    }
}

void show_number(forms::TextBox& box, const std::string& text, double value) {
    box.set_text(text);
    stored()[&box] = {text, value};
}

void show_number(forms::TextBox& box, double value, std::string_view pattern) {
    show_number(box, vb::Format(value, pattern), value);
}

std::optional<double> typed_number(forms::TextBox& box) { return box_number(box, false); }

std::optional<std::vector<double>> typed_numbers(const std::vector<forms::TextBox*>& boxes) {
    std::vector<double> numbers;
    for (forms::TextBox* box : boxes) {
        const std::optional<double> n = typed_number(*box);
        if (!n) return std::nullopt;
        numbers.push_back(*n);
    }
    return numbers;
}

bool typed_integer(forms::TextBox& box, int16_t& value) {
    const std::optional<double> n = box_number(box, true);
    if (n) value = static_cast<int16_t>(*n);
    return n.has_value();
}

}  // namespace dalmetorn
