// The structure input's reading of values a box shows rounded (runtime/forms/shown_values.h),
// and the question asked before a page with typed lists is left.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/forms.h"
#include "runtime/forms/shown_values.h"

namespace qorvi {

// The values of the structure input's boxes (forms::ShownValues) read as its number lists take
// them.
class ShownValues : public forms::ShownValues {
public:
    // One value: the kept one when unedited, else the number the text is (nothing when it is
    // not one number).
    std::optional<double> value(const forms::TextBox& box) const;
    // The values of a list box: the kept values when unedited, else the number list of its
    // text. False after input_real refused the text (count and values then unchanged).
    bool list(const forms::TextBox& box, int16_t& count, std::vector<double>& values) const;
};

// The question of the box section forms (box and arc-bottom box), whose lists are confirmed by
// [对左边数据修改的确定]: 是 confirms them first.
inline constexpr std::string_view kPageNotConfirmedQuestion =
    "本页输入的数据尚未确定。\r\n离开本页前必须按[对左边数据修改的确定]确定本页数据\r\n是否现在确定本页数据？";

// The same for the forms whose page is confirmed by [确定] (T section, hollow-slab details).
inline constexpr std::string_view kPageNotConfirmedByOkQuestion =
    "本页输入的数据尚未确定。\r\n离开本页前必须按[确定]确定本页数据\r\n是否现在确定本页数据？";

// Leaving a page whose list boxes were typed in but not confirmed: the user is asked the
// question (a Yes/No box with the title); 是 runs confirm. True when the page may be left:
// nothing was typed, or the confirmation took every box (confirmed() holds and no box is
// edited any more); false after 否 or a refused confirmation.
bool typed_lists_confirmed(const ShownValues& shown, const std::vector<forms::TextBox*>& boxes,
                           std::string_view question, const std::string& title, const std::function<void()>& confirm,
                           const std::function<bool()>& confirmed);

}  // namespace qorvi
