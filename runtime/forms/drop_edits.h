// The question every input window of the suite asks before a close would drop what the user
// typed or changed in it and the window has not saved: 是 closes and drops, 否 keeps the window.
#pragma once

#include <string_view>

namespace forms {

inline constexpr std::string_view kDropEditsQuestion =
    "本窗口中输入或修改的数据尚未确定、保存。\r\n关闭窗口将放弃这些数据\r\n是否放弃这些数据并关闭窗口？";

}  // namespace forms
