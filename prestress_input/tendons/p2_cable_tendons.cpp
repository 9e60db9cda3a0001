#include "prestress_input/tendons/p2_cable.h"

#include <cmath>
#include <filesystem>

#include "prestress_input/core/number_box.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/start_form.h"
#include "prestress_input/core/tendon_file.h"
#include "prestress_input/core/tendon_geometry.h"
#include "prestress_input/stages/stage_project.h"
#include "prestress_input/tendons/cable_form_parts.h"
#include "prestress_input/tendons/editor.h"
#include "prestress_input/tendons/engine_files.h"
#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace dalmetorn {

using namespace cable_form;

namespace {

// The force and the area of the end-data boxes, each held to its range; nothing after the
// first refusal (shown, that box back at its stored value with the focus).
std::optional<std::pair<double, double>> end_data_numbers(forms::TextBox& force, forms::TextBox& area) {
    const std::optional<double> f = typed_number(force, kForceBounds);
    if (!f) return std::nullopt;
    const std::optional<double> a = typed_number(area, kAreaBounds);
    if (!a) return std::nullopt;
    return std::pair{*f, *a};
}

}  // namespace

// ---- tendon-level input ----

void p2_cable::choose_relation(int16_t index, bool by_display) {
    TendonData& t = T();
    const int16_t k = t.k, jg = t.NGIN;
    if (!current_place()) return;
    Frame5.set_visible(true);
    t.KTEN(k, jg) = index;
    Frame6.set_visible(false);
    Label5(1).set_visible(!related(index));
    Text4(1).set_visible(!related(index));
    Label5(0).set_visible(true);
    Text4(0).set_visible(true);
    if (E().KFILE != 0) {
        focus(Text4(0));
        return;
    }
    if (by_display) return;
    Text4(0).set_text("");
    if (!related(index)) Text4(1).set_text("");
    focus(Text4(0));
    if (k == 1) {
        Text5.set_text("");
        Text6.set_text("");
    } else {
        if (t.FANCHO(k - 1, 1, jg) > 0.1)
            Text5.set_text(vb::Format(t.FANCHO(k - 1, 1, jg), "####0.0#"));
        else if (t.FANCHO(k - 1, 2, jg) > 0.1)
            Text5.set_text(vb::Format(t.FANCHO(k - 1, 2, jg), "####0.0#"));
        Text6.set_text(vb::Format(t.AY(k - 1, jg), "###.0##"));
    }
    Check1.set_value(0);
    Check2.set_value(0);
    t.ANCHO(k, 3, jg) = 0;
    t.ANCHO(k, 4, jg) = 0;
}

// An end node taken at Enter is stored with its position at once, as "确定" stores it: the
// tendon never holds one end's node with another node's position.
void p2_cable::enter_node(int16_t i) {
    PrestressData& d = data();
    TendonData& t = T();
    int16_t n = 0;
    if (!current_place() || !typed_whole(Text4(i), n, node_range())) return;
    if (n < 1 || n > d.M + 1) {
        forms::MsgBox("钢索的端点号不能小于 1，也不能大于 " + S(d.M + 1) + nl + "请重新输入");
        Text4(i).set_text("");
        focus(Text4(i));
        return;
    }
    set_end_node(t.k, static_cast<int16_t>(1 + i), t.NGIN, n);
    if (i == 0 && !related(t.KTEN(t.k, t.NGIN)))
        focus(Text4(1));
    else
        focus(Text5);
}

void p2_cable::confirm_end_data() {
    PrestressData& d = data();
    TendonData& t = T();
    EditorState& e = E();
    const int16_t k = t.k, jg = t.NGIN;
    if (!current_place()) return;
    auto refuse = [](const std::string& text, forms::Control* box) {
        forms::MsgBox(text);
        if (box) focus(*box);
    };
    // Every entry is checked before any is stored: a refused entry changes nothing.
    if (Text5.text().empty()) return refuse("钢索控制张拉力未输入！", &Text5);
    if (Text6.text().empty()) return refuse("钢索横截面积未输入！", &Text6);
    const auto end_data = end_data_numbers(Text5, Text6);
    if (!end_data) return;
    if (Check1.value() + Check2.value() == 0)
        return refuse("钢索至少要有一端张拉！" + nl + "请选择[左端张拉]，或[右端张拉]，或两者都选", nullptr);
    const bool both_ends = !related(t.KTEN(k, jg));
    if (Text4(0).text().empty()) return refuse("钢索左端点节点号未输入！", &Text4(0));
    if (both_ends && Text4(1).text().empty()) return refuse("钢索右端点节点号未输入！", &Text4(1));
    int16_t left = 0, right = 0;
    if (!typed_whole(Text4(0), left, node_range())) return;
    if (both_ends && !typed_whole(Text4(1), right, node_range())) return;
    if (left < 0) return refuse("钢索左端节点号不得小于 0, 请重新输入！", &Text4(0));
    if (both_ends && right > d.M + 1) return refuse("钢索右端点节点号 不得大于 " + S(d.M + 1) + " , 请重新输入！", &Text4(1));
    const std::string outside = "钢索的端点号不能小于 1，也不能大于 " + S(d.M + 1) + nl + "请重新输入";
    for (int16_t i = 0; i < (both_ends ? 2 : 1); ++i) {
        const int16_t n = i == 0 ? left : right;
        if (n >= 1 && n <= d.M + 1) continue;
        Text4(i).set_text("");
        return refuse(outside, &Text4(i));
    }
    t.FCONTROL = end_data->first;
    t.AY(k, jg) = end_data->second;
    set_end_node(k, 1, jg, left);
    if (both_ends) set_end_node(k, 2, jg, right);
    t.ANCHO(k, 3, jg) = Check1.value();
    t.ANCHO(k, 4, jg) = Check2.value();
    t.FANCHO(k, 1, jg) = Check1.value() * t.FCONTROL;
    t.FANCHO(k, 2, jg) = Check2.value() * t.FCONTROL;
    Frame6.set_visible(true);
    Command10.set_enabled(true);
    const bool fresh = (t.NTENIN(jg) < k && e.KFILE != 2 && jg >= e.NGLAST) || KADDED;
    if (fresh) {
        TEXT7_LABEL_SHOW(k, jg);
        if (k == t.NTEN(jg)) Command5.set_enabled(false);
        if (k == 1) Command7.set_enabled(false);
        Text7.set_text("");
    } else {
        NTEXT72_DATA_SHOW(k, jg);
    }
    focus(Text7);
}

void p2_cable::enter_point_count() {
    TendonData& t = T();
    const int16_t k = t.k, jg = t.NGIN;
    int16_t n = 0;
    const int16_t relation = t.KTEN(k, jg);
    const vb::NumberBounds range = related(relation)       ? vb::NumberBounds{.low = 1, .high = static_cast<double>(t.NTEN(jg)), .name = "参照钢索号"}
                                   : t.KMETHOD == kSpline ? vb::NumberBounds{.low = 2, .high = kMaxTendonPoints, .name = "控制点个数"}
                                                          : vb::NumberBounds{.low = 0, .high = kMaxTurningPoints, .name = "中间转点个数"};
    if (!current_place() || !typed_whole(Text7, n, range)) return;
    std::string refusal;
    if (!related(relation) && ((t.KMETHOD == kSpline && n > kMaxTendonPoints) || (t.KMETHOD == kPolyline && n > kMaxTurningPoints)))
        refusal = "样条法输入钢索时, 控制点个数不能大于 75!" + nl + "导线法输入钢索时, 中间转点个数不能大于 20!" + nl + "请重新输入!";
    else if (related(relation) && (n == k || n > t.NTEN(jg) || n < 1))
        refusal = "参照钢索 " + vb::CStr(int32_t{n}) + " 不存在!" + nl + "请重新输入!";
    else if (relation == kSelfSymmetric && t.KMETHOD == kSpline && n % 2 != 0 && (t.ANCHO(k, 1, jg) + t.ANCHO(k, 2, jg)) % 2 != 0)
        refusal = "样条法输入钢索时, 如果控制点个数是奇数, 如果钢索两端点之差就必须是偶数，" + nl +
                  "这样才能保证在钢索的对称中心有一个控制点截面。" + nl + "请把本钢索的控制点个数改为偶数，或者把钢索两端点之差改为偶数";
    if (!refusal.empty()) {
        forms::MsgBox(refusal);
        Text7.set_text("");
        focus(Text7);
        return;
    }
    if (!within(Text7, n, range)) return;
    t.Ntext7(k, jg) = n;
    cmd5();
    if (!E().CMD5_OK) return;
    redraw_current();
}

void p2_cable::cmd5() {
    TendonData& t = T();
    EditorState& e = E();
    const int16_t k = t.k, jg = t.NGIN;
    e.CMD5_OK = false;
    int16_t n = 0;
    if (!integer_of(Text7.text(), n)) return;
    if (!related(t.KTEN(k, jg))) {
        t.NNT(k, jg) = n;
        t.Ntext7(k, jg) = n;
        if ((t.KMETHOD == kSpline && n < 2) || (t.KMETHOD == kPolyline && n < 0)) return;
        show_point_dialog();
    } else {
        int16_t left = 0;
        if (!integer_of(Text4(0).text(), left)) return;
        const std::string refusal = derive_from_reference(k, jg, n, left);
        if (!refusal.empty()) {
            forms::MsgBox(refusal);
            return;
        }
    }
    if (k < t.NTEN(jg)) Command5.set_enabled(true);
    Command6.set_enabled(true);
    e.CMD5_OK = true;
}

void p2_cable::show_point_count() {
    TendonData& t = T();
    const int16_t k = t.k, jg = t.NGIN;
    if (!related(t.KTEN(k, jg))) t.Ntext7(k, jg) = t.NNT(k, jg);
    Text7.set_text(S(t.NNT(k, jg)));
}

forms::Form& p2_cable::point_dialog() { return (T().KMETHOD == kSpline ? spline_dialog_ : polyline_dialog_)(); }

void p2_cable::show_point_dialog() { point_dialog().show(forms::vbModal); }

void p2_cable::show_error_dialog() { error_dialog_().show(forms::vbModal); }

void p2_cable::redraw_current() {
    const TendonData& t = T();
    const int16_t k = t.k, jg = t.NGIN;
    All_Cable_drawing(static_cast<int16_t>(k - 1), jg, kOther);
    if (k < 1) return;
    A_cable_drawing(k, jg, kCurrent);
    if (related(t.KTEN(k, jg))) A_cable_drawing(t.Ntext7(k, jg), jg, kReference);
}

bool p2_cable::CABLE_TEST1(int16_t k, int16_t jg) {
    PrestressData& d = data();
    TendonData& t = T();
    check_tendon_ends(k, jg);
    const std::string prefix = "错误！ 主梁 " + vb::CStr(int32_t{jg}) + " 钢索 " + vb::CStr(int32_t{k}) + nl;
    // A refused entry stops the check and changes nothing: the entries are stored only once
    // every one of them is taken.
    auto refuse = [](const std::string& line, const std::string& text, forms::Control* box) {
        trace(line);
        forms::MsgBox(text);
        if (box) focus(*box);
        return false;
    };
    if (Text5.text().empty()) return refuse(" 001 --- 04", prefix + "钢索控制张拉力未输入！", &Text5);
    if (Text6.text().empty()) return refuse(" 001 --- 05", prefix + "钢索横截面积未输入！", &Text6);
    const auto end_data = end_data_numbers(Text5, Text6);
    if (!end_data) return false;
    if (Check1.value() + Check2.value() == 0)
        return refuse(" 001 --- 06", prefix + "钢索至少要有一端张拉！" + nl + "请选择[左端张拉]，或[右端张拉]，或两者都选", nullptr);
    if (Option2(0).value() || Option2(3).value()) {
        if (Text4(0).text().empty()) return refuse(" 001 --- 07", prefix + "钢索左端点节点号未输入！", &Text4(0));
        if (Text4(1).text().empty()) return refuse(" 001 --- 08", prefix + "钢索右端点节点号未输入！", &Text4(1));
        int16_t left = 0, right = 0;
        if (!typed_whole(Text4(0), left, node_range()) || !typed_whole(Text4(1), right, node_range())) return false;
        if (left < 0) return refuse(" 001 --- 09", "钢索左端点节点号不得小于 0, 请重新输入！", &Text4(0));
        if (right > d.M + 1)
            return refuse(" 001 --- 010", prefix + "钢索右端点点节点不得大于 " + S(d.M + 1) + " , 请重新输入！", &Text4(1));
    }
    t.FCONTROL = end_data->first;
    t.AY(k, jg) = end_data->second;
    t.FANCHO(k, 1, jg) = Check1.value() * t.FCONTROL;
    t.FANCHO(k, 2, jg) = Check2.value() * t.FCONTROL;
    return true;
}

bool p2_cable::check_tendon() {
    const TendonData& t = T();
    EditorState& e = E();
    const int16_t k = t.k, jg = t.NGIN;
    // A number a box refused leaves the tendon as it was: nothing of it is checked or saved.
    if (!CABLE_TEST1(k, jg)) return false;
    CABLE_TEST2(k, jg);
    if (e.CABLE_ERR2 > 0) {
        forms::MsgBox("本钢索数据不完整，请仔细检查！");
        return false;
    }
    if (e.CABLE_ERR1 == 0) CABLE_TEST3(k, jg);
    if (e.CABLE_ERR1 > 0 || e.CABLE_ERR3 > 0) {
        show_error_dialog();
        return false;
    }
    const std::string fault = spline_points_fault(k, jg);
    if (!fault.empty()) {
        forms::MsgBox(fault + nl + "请重新输入本钢索的控制点");
        return false;
    }
    return true;
}

bool p2_cable::save_to_current_tendon() { return save_on_the_way(T().k); }

bool p2_cable::save_to_current_girder() { return save_on_the_way(T().NTEN(T().NGIN)); }

bool p2_cable::save_on_the_way(int16_t count) {
    TendonData& t = T();
    std::vector<int16_t> counts;
    for (int16_t jg = 1; jg <= t.girders(); ++jg) counts.push_back(t.NTEN(jg));
    try {
        if (!save_tendons_on_the_way(t.NGIN, count)) return false;
    } catch (const vb::FileError& x) {
        forms::MsgBox(x.what());
        return false;
    }
    saved_state_ = tendon_state();
    for (int16_t jg = 1; jg <= t.girders(); ++jg) {
        if (t.NTEN(jg) == counts[static_cast<size_t>(jg - 1)]) continue;
        // Tendons the engineer let go were deleted: the girder is shown again from its first
        // tendon, and the move that saved goes no further.
        Text3.set_text(S(t.NTEN(t.NGIN)));
        show_girder_tendons();
        return false;
    }
    return true;
}

void p2_cable::backup() {
    PrestressData& d = data();
    TendonData& t = T();
    if (t.KMETHOD == kPolyline) {
        const std::optional<double> radius = typed_number(Text8);
        if (!radius) return;
        t.RDEFAULT = *radius;
    }
    if (!rejected_tendons_dropped(1, d.NG_TRUE)) return;
    try {
        require_structure_unchanged();
    } catch (const vb::FileError& x) {
        forms::MsgBox(x.what());
        return;
    }
    const std::string path = project_file(".P2P");
    try {
        write_tendon_file(path, tendon_file_head(), t, d.NG_TRUE, tendon_exam());
    } catch (const vb::FileError& x) {
        forms::MsgBox(unwritten_tendon_file(path, x.what()));
    }
}

void p2_cable::next_tendon() {
    PrestressData& d = data();
    TendonData& t = T();
    EditorState& e = E();
    const int16_t jg = t.NGIN;
    if (t.k > 0) {
        if (current_place() && t.inserted(t.k, jg)) {
            forms::MsgBox(unentered_tendons_message({{jg, t.k}}));
            return;
        }
        if (!typed_ends_dropped() || !check_tendon() || !save_to_current_tendon()) return;
        if (t.NTEN(jg) > 1) {
            A_cable_drawing(t.k, jg, kOther);
            if (related(t.KTEN(t.k, jg))) A_cable_drawing(t.Ntext7(t.k, jg), jg, kOther);
        }
    }
    if (t.k >= t.NTEN(jg)) {
        Command5.set_enabled(false);
        Command1.set_enabled(true);
        return;
    }
    ++t.k;
    Frame3.set_caption("钢索" + vb::Format(int32_t{t.k}, " ###"));
    if (t.k == t.NTEN(jg) && jg == d.NG) Command4.set_enabled(true);
    if (t.k == t.NTEN(jg)) Command5.set_enabled(false);
    for (int16_t i = 0; i < 4; ++i) {
        Option2(i).set_visible(true);
        Option2(i).set_value(false);
    }
    const bool stored = e.KFILE > 0 && (jg < e.NGFILE || (jg == e.NGFILE && t.k <= e.NTENFILE));
    if (stored) {
        CABLE_PANEL_SHOW(t.k, jg);
        if (!check_tendon()) return;
        redraw_current();
    } else {
        for (int16_t i = 0; i < 3; ++i) Picture1(i).set_visible(true);
        Frame5.set_visible(false);
        Frame6.set_visible(false);
    }
    if (t.k == t.NTEN(jg)) {
        Command5.set_enabled(false);
        if (jg < d.NG) Command1.set_enabled(true);
    }
}

void p2_cable::previous_tendon() {
    TendonData& t = T();
    const int16_t jg = t.NGIN;
    if (t.k <= 1) {
        Command7.set_enabled(false);
        return;
    }
    // The tendon left behind keeps what it had stored: what was typed for it and not taken is
    // dropped only when the engineer agrees.
    if (entry_pending() && !drop_changes_asked()) return;
    A_cable_drawing(t.k, jg, kOther);
    A_cable_drawing(static_cast<int16_t>(t.k - 1), jg, kCurrent);
    if (related(t.KTEN(t.k - 1, jg))) A_cable_drawing(t.Ntext7(t.k - 1, jg), jg, kReference);
    --t.k;
    CABLE_PANEL_SHOW(t.k, jg);
    if (t.k == 1) Command7.set_enabled(false);
    Command5.set_enabled(true);
}

void p2_cable::reenter_tendon() {
    TendonData& t = T();
    Picture2.cls();
    scale_ = draw_girder_elevation(t.NGIN, Picture2);
    for (int16_t j = 1; j < t.k; ++j) draw_tendon(j, t.NGIN, kOther, true);
    focus(related(t.KTEN(t.k, t.NGIN)) ? static_cast<forms::Control&>(Text5) : Text4(0));
}

void p2_cable::insert_tendon() {
    TendonData& t = T();
    const int16_t jg = t.NGIN, k = t.k;
    std::string question = t.NTEN(jg) == 0 ? "新增一根钢索，" + nl : "在当前钢索 " + S(k) + " 后面新增一根钢索，" + nl;
    if (t.NTEN(jg) > 0 && k < t.NTEN(jg))
        question += "则原来第 " + S(k + 1) + " 号及其以后各钢索，除编号均增加 1 外，其它数据不变" + nl;
    question += "是否决定新增一根钢索？";
    if (forms::MsgBox(question, forms::vbYesNo, "新增一根钢索") != forms::vbYes) return;
    const int16_t before = t.NTENMAX;
    if (!insert_tendon_after(k, jg)) {
        forms::MsgBox("对同一个主梁,运行一次[输入钢索数据],只能添加 10 根钢索。对本主梁增加钢索结束。" + nl +
                      "请点击[下一个主梁]，直到最后一个主梁。" + nl + "然后点击[钢索数据输入结束],把已修改的钢索数据保存" + nl +
                      "然后再次点击[输入钢索数据],继续添加根钢索");
        return;
    }
    if (t.NTENMAX != before) Text1.set_text(S(t.NTENMAX));
    Text3.set_text(S(t.NTEN(jg)));
    ++t.k;
    Frame3.set_visible(true);
    Frame3.set_caption("钢索" + vb::Format(int32_t{t.k}, " ###"));
    Frame4.set_visible(true);
    Frame5.set_visible(false);
    Frame6.set_visible(false);
    for (int16_t i = 0; i < 4; ++i) {
        if (t.k == 1 && (i == 1 || i == 2)) continue;
        Option2(i).set_visible(true);
        Option2(i).set_value(false);
    }
}

void p2_cable::delete_current_tendon() {
    TendonData& t = T();
    const int16_t jg = t.NGIN;
    if (t.k < 1) return;
    std::string question = "撤消当前钢索 " + S(t.k) + nl;
    if (t.k < t.NTEN(jg)) question += "则原来第 " + S(t.k + 1) + " 号及其以后各钢索，除编号均减少 1 外，其它数据不变" + nl;
    // The stage lists name tendons by their numbers, which the removal changes: the engineer
    // is told which stages name them, and the removal is then no longer the default.
    const std::vector<int16_t> stages = stages::stages_naming_tendons(data(), jg, t.k);
    if (!stages.empty()) {
        std::string list;
        for (int16_t ks : stages) list += (list.empty() ? "" : "、") + vb::CStr(int32_t{ks});
        question += "各施工阶段数据中，第 " + list + " 计算阶段安装或拆除的钢索有本主梁第 " + S(t.k) + " 号或其以后的钢索；" + nl +
                    "撤消后这些阶段数据中的钢索编号不变，将指向其它钢索，须进入 [各施工、使用阶段数据输入] 逐一修改" + nl;
    }
    question += "是否决定撤消当前钢索？";
    const int16_t buttons = stages.empty() ? forms::vbYesNo : forms::vbYesNo + forms::vbDefaultButton2;
    if (forms::MsgBox(question, buttons, "撤消当前钢索") != forms::vbYes) return;
    Cable_Delete(t.k, jg);
    Text3.set_text(S(t.NTEN(jg)));
    Picture2.cls();
    scale_ = draw_girder_elevation(jg, Picture2);
    if (t.NTEN(jg) == 0) {
        show_girder_tendons();
        return;
    }
    if (t.k == t.NTEN(jg) + 1) {
        --t.k;
        A_cable_drawing(t.k, jg, kCurrent);
        if (related(t.KTEN(t.k, jg))) A_cable_drawing(t.Ntext7(t.k, jg), jg, kReference);
        CABLE_PANEL_SHOW(t.k, jg);
        return;
    }
    // The tendon before the removed one is checked with its own end data, not with what the
    // panel showed of the removed tendon.
    if (--t.k > 0) CABLE_PANEL_SHOW(t.k, jg);
    next_tendon();
}

void p2_cable::end_input() {
    // The largest tendon count decides whether the tendons are kept, the radius is stored; a count
    // of 0 or none drops every tendon only when the engineer agrees.
    if (!typed_number(Text1) || (T().KMETHOD == kPolyline && !typed_number(Text8))) return;
    if (end_drops_every_tendon(Text1.text()) &&
        forms::MsgBox("“一片主梁内计划布置的最大钢索数”为 0 或者未输入，钢索输入结束时将删除全部主梁的全部钢索" + nl +
                          "是否决定删除全部钢索？",
                      forms::vbYesNo, "删除全部钢索？") != forms::vbYes)
        return;
    std::string refusal;
    try {
        refusal = end_tendon_input(Text1.text(), Text8.text());
    } catch (const vb::FileError& x) {
        refusal = x.what();
    }
    if (!refusal.empty()) {
        forms::MsgBox(refusal);
        return;
    }
    unload();
}

}  // namespace dalmetorn
