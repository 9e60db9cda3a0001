#include "prestress_input/core/number_box.h"

#include <cmath>
#include <map>

#include "prestress_input/core/number_list.h"
#include "runtime/forms/app.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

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

std::string range_message(const NumberRange& range) {
    std::string text = range.name + "应在 " + vb::CStr(range.low) + " 至 " + vb::CStr(range.high) + " 之间";
    if (range.whole) text += "，且为整数";
    return text + "，请重新输入！";
}

std::optional<double> typed_number(forms::TextBox& box, const NumberRange& range) {
    const Stored before = stored()[&box];
    auto refuse = [&](const std::string& message) -> std::optional<double> {
        forms::MsgBox(message);
        stored()[&box] = before;
        box.set_text(before.text);
        if (box.can_focus()) box.set_focus();
        return std::nullopt;
    };
    if (vb::Trim(box.text()).empty()) return refuse(range.name + "未输入！");
    const std::optional<double> n = typed_number(box);
    if (!n) return n;
    if (!(*n >= range.low && *n <= range.high) || (range.whole && *n != std::floor(*n)))
        return refuse(range_message(range));
    return n;
}

bool box_edited(const forms::TextBox& box) {
    const auto it = stored().find(&box);
    return it == stored().end() ? !box.text().empty() : box.text() != it->second.text;
}

bool entries_pending(const std::vector<forms::TextBox*>& boxes) {
    for (const forms::TextBox* box : boxes)
        if (box->visible() && box_edited(*box)) return true;
    return false;
}

bool drop_changes_asked() {
    return forms::MsgBox("数据已经修改，尚未保存！\r\n关闭窗口将放弃这些修改。\r\n\r\n是否放弃修改，关闭窗口？", forms::vbYesNo,
                         "关闭窗口") == forms::vbYes;
}

bool typed_integer(forms::TextBox& box, int16_t& value) {
    const std::optional<double> n = box_number(box, true);
    if (n) value = static_cast<int16_t>(*n);
    return n.has_value();
}

}  // namespace dalmetorn
