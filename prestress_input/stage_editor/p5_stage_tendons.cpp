#include "prestress_input/stage_editor/p5_stage.h"

#include <algorithm>

#include "prestress_input/core/number_box.h"
#include "prestress_input/core/number_list.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/start_form.h"
#include "prestress_input/core/tendon_geometry.h"
#include "prestress_input/stage_editor/stage_form_parts.h"
#include "prestress_input/stage_editor/stage_moves.h"
#include "prestress_input/stage_editor/travellers.h"
#include "prestress_input/stages/stage_files.h"
#include "prestress_input/stages/stage_project.h"
#include "prestress_input/stages/stage_save.h"
#include "prestress_input/tendons/editor.h"
#include "runtime/files/files.h"
#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"

namespace dalmetorn {

using namespace stage_form;

// ---- the tendon frame ----

namespace stage_form {

// The tendon count of a count box: within the planned largest tendon count. False (reported,
// the focus in the box) otherwise.
bool tendon_count(forms::TextBox& box, int16_t& n) {
    const vb::NumberBounds range{.low = 0, .high = static_cast<double>(D().tendons.NTENMAX), .name = "钢索根数"};
    if (!typed_whole(box, n, range)) return false;
    if (n > D().tendons.NTENMAX) {
        forms::MsgBox("钢索根数不能大于一片主梁内计划布置的最大钢索数" + blank_led(D().tendons.NTENMAX) + " ，请重新输入！");
        focus(box);
        return false;
    }
    return within(box, n, range);
}

// The refusal that names both numbers: `list` (the list's name) "有 9 个，不等于" `count` (the
// count's name) " 10" and `tail`.
CountMessage count_message(const std::string& list, const std::string& count, const std::string& tail) {
    return [list, count, tail](int16_t listed, int16_t n) {
        return list + "有" + blank_led(listed) + " 个，不等于" + count + blank_led(n) + tail;
    };
}

// The tendon list of a list box for n tendons of girder jg: its count must be n and every
// tendon one of the girder's. False (with `count_message` or the range message, the focus in
// the box) otherwise.
bool tendon_list(forms::TextBox& box, int16_t n, int16_t jg, const CountMessage& count_message, IntArray& list) {
    const int16_t c = list_of(box, list);
    if (c != n) {
        forms::MsgBox(count_message(c, n));
        focus(box);
        return false;
    }
    const TendonData& t = D().tendons;
    const int16_t tendons = jg <= t.NTEN.ubound() ? t.NTEN(jg) : 0;
    if (std::optional<int16_t> bad = outside(list, c, 1, tendons)) {
        forms::MsgBox("钢索号 " + plain(*bad) + " 不存在（本主梁共有" + blank_led(tendons) + " 根钢索），请重新输入！");
        focus(box);
        return false;
    }
    return true;
}

// Stores the count box and, for a positive count, the list box of girder jg in stage k; the
// count is stored before its list is checked. `message` gives the refusal of a list whose
// count differs. With `waiting`, an empty box that is needed takes the focus instead. False
// when a box was refused or is waited for.
bool store_girder(Lists which, forms::TextBox& count_box, forms::TextBox& list_box, int16_t jg, int16_t k,
                  const CountMessage& message, bool waiting) {
    StageData& s = S();
    auto& counts = which == Lists::installed ? s.NCIN : s.NCOUT;
    auto& lists = which == Lists::installed ? s.KCIN : s.KCOUT;
    if (waiting && count_box.text().empty()) {
        focus(count_box);
        return false;
    }
    int16_t n = 0;
    if (!tendon_count(count_box, n)) return false;
    counts(jg, k) = n;
    if (n <= 0) return true;
    if (waiting && list_box.text().empty()) {
        focus(list_box);
        return false;
    }
    IntArray list;
    if (!tendon_list(list_box, n, jg, message, list)) return false;
    for (int i = 1; i <= n; ++i) lists(i, jg, k) = list(i);
    return true;
}

}  // namespace stage_form

void P5_stage::open_tendon_frame() {
    set_visible({&Frame1});
    Command4.set_enabled(false);
    Command5.set_enabled(true);
    Command6.set_enabled(false);
    NGIN = 1;
    set_frame_caption();
    Text8.set_text(on_file() ? blank_led(S().NCIN(1, K())) : "");
    set_visible({&Label11, &Text8});
    set_visible({&Label12, &Text9}, false);
    focus(Text8);
}

// The list offered for a new count: the stored list of a stage on file, the previous girder's
// list of this stage for a stage after those on file or an earlier stage without a file.
// The list offered holds the numbers stored, as many as there are, not as many as the new count
// asks for: a list left as offered is then refused for its length, not for a number 0.
static std::string offered_list(const vb::Array<int16_t, 2>& counts, const vb::Array<int16_t, 3>& lists, int16_t jg,
                                int16_t stored) {
    const StageData& s = S();
    const int16_t k = K();
    while (stored > 0 && lists(stored, jg, k) == 0) --stored;   // places a refused list left empty
    if (on_file()) return format_stage_list(stored, lists, [jg, k](auto& a, int i) { return a(i, jg, k); });
    const bool previous = s.HAS_05P ? true : k < s.NDONE;
    if (!previous || jg == 1) return "";
    return format_stage_list(counts(jg - 1, k), lists, [jg, k](auto& a, int i) { return a(i, jg - 1, k); });
}

// A tendon count accepted: 0 or less goes on to the next girder, a positive count asks for its
// list.
void P5_stage::enter_tendon_count(bool installed) {
    forms::TextBox& count_box = installed ? Text8 : Text12;
    int16_t n = 0;
    if (!tendon_count(count_box, n)) return;
    vb::Array<int16_t, 2>& counts = installed ? S().NCIN : S().NCOUT;
    const int16_t stored = counts(NGIN, K());
    counts(NGIN, K()) = n;
    if (n <= 0) {
        next_girder();
        return;
    }
    forms::TextBox& list_box = installed ? Text9 : Text13;
    set_visible({installed ? &Label12 : &Label16, &list_box});
    list_box.set_text(offered_list(counts, installed ? S().KCIN : S().KCOUT, NGIN, stored));
    focus(list_box);
}

void P5_stage::enter_installed() {
    if (!store_girder(Lists::installed, Text8, Text9, NGIN, K(),
                      count_message("输入的钢索编号", "新安装钢索根数", " ，请重新输入！")))
        return;
    set_visible({&Label15, &Text12});
    focus(Text12);
}

void P5_stage::enter_removed() {
    int16_t n = 0;
    if (!tendon_count(Text12, n)) return;
    StageData& s = S();
    const int16_t k = K();
    s.NCOUT(NGIN, k) = n;
    IntArray list;
    if (!tendon_list(Text13, n, NGIN, count_message("输入的钢索编号", "拆除已安装钢索根数", " ，请重新输入！"), list))
        return;
    for (int i = 1; i <= n; ++i) {
        bool installed = false;
        for (int j = 1; j < k && !installed; ++j)
            for (int m = 1; m <= s.NCIN(NGIN, j) && !installed; ++m) installed = s.KCIN(m, NGIN, j) == list(i);
        if (!installed) {
            forms::MsgBox("被拆除钢索号 " + blank_led(list(i)) + " 在以前施工阶段尚未安装！" + nl +
                          "建议暂时不拆除该钢索号。等各施工阶段数据全部输入完成后，仔细检查各钢索的安装顺序，" + nl +
                          "再补充输入拆除钢索");
            focus(Text13);
            return;
        }
    }
    for (int i = 1; i <= n; ++i) s.KCOUT(i, NGIN, k) = list(i);
    next_girder();
}

void P5_stage::next_girder() {
    StageData& s = S();
    const int16_t k = K();
    if (!store_girder(Lists::installed, Text8, Text9, NGIN, k,
                      count_message("输入的钢索编号", "新安装钢索根数", " ，请重新输入！"), true) ||
        !store_girder(Lists::removed, Text12, Text13, NGIN, k,
                      count_message("输入的被拆除钢索编号", "被拆除钢索根数", " ，请重新输入！"), true))
        return;
    pic_kstage(k, NGIN);
    NGIN_MAX = std::max(NGIN_MAX, NGIN);
    const int16_t girders = s.tendon_girders();
    if (NGIN >= girders) {
        Command6.set_enabled(true);
        Command5.set_enabled(false);
        return;
    }
    ++NGIN;
    set_frame_caption();
    const bool known = s.NDONE >= k || on_file() || NGIN_MAX >= NGIN;
    if (known) {
        show_girder_lists(NGIN);
    } else {
        set_visible({&Label11, &Text8, &Label15, &Text12});
        set_visible({&Label12, &Text9, &Label16, &Text13}, false);
        if (!s.HAS_05P) {
            Text8.set_text(blank_led(s.NCIN(NGIN - 1, k)));
            Text12.set_text(blank_led(s.NCOUT(NGIN - 1, k)));
        }
        focus(Text8);
    }
    Command4.set_enabled(true);
}

void P5_stage::previous_girder() {
    if (NGIN < 2) {
        Command4.set_enabled(false);
        return;
    }
    --NGIN;
    set_frame_caption();
    show_girder_lists(NGIN);
    pic_kstage(K(), NGIN);
    Command4.set_enabled(NGIN != 1);
    if (NGIN < S().tendon_girders()) Command5.set_enabled(true);
}

void P5_stage::confirm_girder() {
    StageData& s = S();
    const int16_t k = K();
    const std::string girder = "主梁 " + blank_led(NGIN);
    const std::string tail = " ！" + nl + "请修改数据！";
    if (!store_girder(Lists::installed, Text8, Text9, NGIN, k, count_message(girder + " 安装钢索编号", "该主梁安装钢索根数", tail)) ||
        !store_girder(Lists::removed, Text12, Text13, NGIN, k, count_message(girder + " 拆除钢索编号", "该主梁拆除钢索根数", tail)))
        return;
    if (NGIN < s.tendon_girders()) return;
    s.NDONE = std::max(s.NDONE, k);
    const bool scaffold = D().design.KSCAFFOLD == 1 || s.KSCAFFOLD_05P == 1;
    set_visible({&Label13, &Text10}, scaffold);
    if (scaffold) {
        Text10.set_text(k < s.NDONE || s.HAS_05P
                            ? format_stage_list(s.NSCAFOUT(k), s.KSCAFOUT, [k](auto& a, int i) { return a(i, k); })
                            : "");
        focus(Text10);
    } else {
        Command1.set_enabled(true);
        Command3.set_enabled(true);
    }
    Command10.set_visible(D().design.KGUALAN != 0);
}

}  // namespace dalmetorn
