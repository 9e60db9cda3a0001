#pragma once

// What the parts of the stage editor share: the stage data it edits, the drawing colours and the
// reading of its list boxes.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "prestress_input/core/number_list.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/stages/stage_files.h"
#include "runtime/forms/forms.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace dalmetorn::stage_form {

using stages::StageData;

inline constexpr int16_t kListSize = 250;   // the work list of every list box
inline constexpr int16_t kGreen = 2, kRed = 12, kYellow = 14;
inline const std::string nl = "\r\n";

inline StageData& S() { return stages::stage_data(); }
inline PrestressData& D() { return data(); }
inline int16_t& K() { return S().Kstage; }

inline std::string blank_led(int v) { return vb::Str(int32_t{v}); }
inline std::string plain(int v) { return std::to_string(v); }

inline void focus(forms::Control& c) {
    if (c.can_focus()) c.set_focus();
}
inline void set_visible(std::initializer_list<forms::Control*> controls, bool on = true) {
    for (forms::Control* c : controls) c->set_visible(on);
}

// The current stage is on file: read from the stage file when the editor loaded.
inline bool on_file() { return S().HAS_05P && K() <= S().NSTAGE_DONE; }

// A list box read into `list`; a text the parser refuses reads as no values.
inline int16_t list_of(forms::TextBox& box, IntArray& list) {
    list.redim(1, kListSize);
    int16_t count = 0;
    std::string text = box.text();
    // A box left blank lists nothing: its count is refused for what it is, never read as a 0.
    if (vb::Trim(text).empty()) return 0;
    if (!input_int_list(text, count, list)) return 0;
    return count;
}

// The first value of list(1..count) outside lo..hi, or nothing.
inline std::optional<int16_t> outside(const IntArray& list, int16_t count, int lo, int hi) {
    for (int i = 1; i <= count; ++i)
        if (list(i) < lo || list(i) > hi) return list(i);
    return std::nullopt;
}

// A list box of numbers named `name` that lie in lo..hi, read into list(1..c): false
// (reported, the focus in the box) when its count differs from `count` (with `count_message`)
// or a number lies outside; a text the parser refuses has no values.
inline bool checked_list(forms::TextBox& box, int16_t count, const std::string& count_message, const std::string& name,
                  int lo, int hi, IntArray& list, int16_t& c) {
    c = list_of(box, list);
    std::string refusal;
    if (c != count) {
        refusal = count_message;
    } else if (std::optional<int16_t> bad = outside(list, c, lo, hi)) {
        refusal = name + " " + plain(*bad) + " 超出" + name + "的范围 1 至" + vb::Str(int32_t{hi}) + " ，请重新输入！";
    }
    if (refusal.empty()) return true;
    forms::MsgBox(refusal);
    focus(box);
    return false;
}

inline std::string format_stage_list(int16_t count, const auto& array, auto index) {
    IntArray list;
    list.redim(1, std::max<int>(count, 1));
    for (int n = 1; n <= count; ++n) list(n) = index(array, n);
    return format_int_list(count, list);
}


// The refusal of a tendon list of `listed` numbers for a count of `count` tendons.
using CountMessage = std::function<std::string(int16_t listed, int16_t count)>;

// The refusal that names both numbers: `list` (the list's name) "有 9 个，不等于" `count` (the
// count's name) " 10" and `tail`.
CountMessage count_message(const std::string& list, const std::string& count, const std::string& tail);

// The tendon list of a list box for n tendons of girder jg: its count must be n and every
// tendon one of the girder's. False (with `count_message` or the range message, the focus in
// the box) otherwise.
bool tendon_list(forms::TextBox& box, int16_t n, int16_t jg, const CountMessage& count_message, IntArray& list);

// The tendon lists of a girder: the installed or the removed tendons.
enum class Lists { installed, removed };

// Stores the count box and, for a positive count, the list box of girder jg in stage k; the
// count is stored before its list is checked. `message` gives the refusal of a list whose
// count differs. With `waiting`, an empty box that is needed takes the focus instead. False
// when a box was refused or is waited for.
bool store_girder(Lists which, forms::TextBox& count_box, forms::TextBox& list_box, int16_t jg, int16_t k,
                  const CountMessage& message, bool waiting = false);

}  // namespace dalmetorn::stage_form
