#include "prestress_input/core/number_box.h"

#include <cmath>
#include <map>

#include "runtime/forms/app.h"
#include "runtime/forms/drop_edits.h"
#include "runtime/forms/shown_values.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace dalmetorn {
namespace {

// The text of each box's stored value, per box; the forms live for the whole run, and so do
// their boxes.
std::map<const forms::TextBox*, std::string>& stored() {
    static std::map<const forms::TextBox*, std::string> boxes;
    return boxes;
}

// The values the forms showed rounded.
forms::ShownValues& shown() {
    static forms::ShownValues values;
    return values;
}

// The number of a box within the bounds. With `empty_is_zero` an empty text is 0, as the boxes
// that are stored whole ("确定" of a load row) take it. A refusal is shown, the box gets its stored
// value back and the focus.
std::optional<double> box_number(forms::TextBox& box, const vb::NumberBounds& bounds, bool empty_is_zero) {
    const std::string stored_text = stored()[&box];
    const double* kept_value = shown().unedited_value(box);
    const bool kept = kept_value != nullptr;
    vb::SingleNumber n{kept ? *kept_value : 0.0, ""};
    if (!kept && empty_is_zero && vb::Trim(box.text()).empty()) {
        n.value = 0;
    } else if (!kept) {
        n = vb::parse_single_number(box.text(), bounds, vb::IllegalWording::without_code);
    } else {
        n.error = vb::bounds_refusal(n.value, bounds, box.text());
    }
    if (!n.error.empty()) {
        forms::MsgBox(n.error);
        box.set_text(stored_text);
        if (box.can_focus()) box.set_focus();
        return std::nullopt;
    }
    if (!kept) {
        stored()[&box] = box.text();
        shown().forget(box);
    }
    return n.value;
}

}  // namespace

void watch_number_boxes(forms::Form& form) {
    for (const auto& control : form.controls()) {
        if (control->kind() != forms::Kind::TextBox) continue;
        auto& box = static_cast<forms::TextBox&>(*control);
        box.GotFocus = [&box, then = std::move(box.GotFocus)] {
            std::string& text = stored()[&box];
            if (text != box.text()) {
                text = box.text();
                shown().forget(box);
            }
            if (then) then();
        };
    }
}

void show_number(forms::TextBox& box, const std::string& text, double value) {
    shown().show(box, text, {value});
    stored()[&box] = text;
}

void show_number(forms::TextBox& box, double value, std::string_view pattern) {
    show_number(box, vb::Format(value, pattern), value);
}

std::optional<double> typed_number(forms::TextBox& box) { return box_number(box, {}, true); }

std::optional<std::vector<double>> typed_numbers(const std::vector<forms::TextBox*>& boxes) {
    std::vector<double> numbers;
    for (forms::TextBox* box : boxes) {
        const std::optional<double> n = typed_number(*box);
        if (!n) return std::nullopt;
        numbers.push_back(*n);
    }
    return numbers;
}

std::optional<double> typed_number(forms::TextBox& box, const vb::NumberBounds& bounds, bool empty_is_zero) {
    return box_number(box, bounds, empty_is_zero);
}

bool box_edited(const forms::TextBox& box) {
    const auto it = stored().find(&box);
    return it == stored().end() ? !box.text().empty() : box.text() != it->second;
}

bool entries_pending(const std::vector<forms::TextBox*>& boxes) {
    for (const forms::TextBox* box : boxes)
        if (box->visible() && box_edited(*box)) return true;
    return false;
}

bool drop_changes_asked() {
    return forms::MsgBox(std::string(forms::kDropEditsQuestion), forms::vbYesNo,
                         "关闭窗口") == forms::vbYes;
}

namespace {

// The texts each dialog's boxes showed when it last held its stored data, per dialog.
std::map<const forms::Form*, std::map<const forms::Control*, std::string>>& kept_entries() {
    static std::map<const forms::Form*, std::map<const forms::Control*, std::string>> dialogs;
    return dialogs;
}

}  // namespace

void keep_entries(const forms::Form& dialog) {
    auto& kept = kept_entries()[&dialog];
    kept.clear();
    for (const auto& control : dialog.controls())
        if (control->kind() == forms::Kind::TextBox) kept[control.get()] = static_cast<const forms::TextBox&>(*control).text();
}

bool leaving_allowed(const forms::Form& dialog) {
    const auto& kept = kept_entries()[&dialog];
    for (const auto& control : dialog.controls()) {
        if (control->kind() != forms::Kind::TextBox || !control->visible()) continue;
        const auto it = kept.find(control.get());
        if (static_cast<const forms::TextBox&>(*control).text() != (it == kept.end() ? "" : it->second))
            return drop_changes_asked();
    }
    return true;
}

namespace {

// The range of a whole-number box, as a refusal of an empty box or a fraction ends.
std::string whole_range(const vb::NumberBounds& bounds) {
    const auto bound = [](double b) { return std::to_string(static_cast<long long>(b)); };
    return "\r\n请输入 " + bound(bounds.low) + " 至 " + bound(bounds.high) + " 之间的整数！";
}

// Whether a text is a whole number written in digits, a minus sign before them at most: "1e1"
// or "10.0" is not, though either reads as 10.
bool digits_only(const std::string& text) {
    const std::string t = vb::Trim(text);
    const size_t first = !t.empty() && t[0] == '-' ? 1 : 0;
    return t.size() > first && t.find_first_not_of("0123456789", first) == std::string::npos;
}

// The whole number of a box, nothing after a refusal (shown, the box back at its stored value,
// the focus in it). Only the syntax, the whole and the Integer range are checked when not `held`.
std::optional<int16_t> whole_number(forms::TextBox& box, const vb::NumberBounds& bounds, bool held) {
    vb::NumberBounds checked{.low = -32768, .high = 32767, .whole = true, .name = bounds.name};
    if (held) checked.low = bounds.low, checked.high = bounds.high;
    vb::SingleNumber n = vb::parse_single_number(box.text(), checked, vb::IllegalWording::without_code);
    if (n.error.empty() && !digits_only(box.text()))
        n.error = checked.name + std::string(vb::kNotWholeMessage) + vb::Trim(box.text());
    if (!n.error.empty() && (vb::Trim(box.text()).empty() || n.error.find(vb::kNotWholeMessage) != std::string::npos))
        n.error += whole_range(bounds);
    if (!n.error.empty()) {
        forms::MsgBox(n.error);
        box.set_text(stored()[&box]);
        if (box.can_focus()) box.set_focus();
        return std::nullopt;
    }
    stored()[&box] = box.text();
    shown().forget(box);
    return static_cast<int16_t>(n.value);
}

}  // namespace

bool typed_integer(forms::TextBox& box, int16_t& value, const vb::NumberBounds& bounds) {
    const std::optional<int16_t> n = whole_number(box, bounds, true);
    if (n) value = *n;
    return n.has_value();
}

bool typed_whole(forms::TextBox& box, int16_t& value, const vb::NumberBounds& bounds) {
    const std::optional<int16_t> n = whole_number(box, bounds, false);
    if (n) value = *n;
    return n.has_value();
}

bool within(forms::TextBox& box, int16_t value, const vb::NumberBounds& bounds) {
    if (value >= bounds.low && value <= bounds.high) return true;
    forms::MsgBox(vb::range_message(bounds));
    if (box.can_focus()) box.set_focus();
    return false;
}

}  // namespace dalmetorn
