#include "prestress_input/tendons/p3_cable.h"

#include <algorithm>

#include "prestress_input/core/number_box.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/start_form.h"
#include "prestress_input/core/symmetry.h"
#include "prestress_input/tendons/editor.h"
#include "prestress_input/tendons/p2_cable.h"
#include "prestress_input/tendons/shape_points.h"
#include "runtime/text/numbers.h"

namespace dalmetorn {
namespace {

constexpr int16_t kRows = 75, kRowsPerColumn = 25;
const std::string nl = "\r\n";

TendonData& T() { return data().tendons; }

// The section of a control point: a node of the girder, 1..M+1.
vb::NumberBounds section_range() { return {.low = 1, .high = data().M + 1.0, .name = "控制点截面号"}; }
p2_cable& editor_form() { return forms::instance<p2_cable>(); }

void focus(forms::Control& c) {
    if (c.can_focus()) c.set_focus();
}

bool self_symmetric_chosen() { return editor_form().Option2(3).value(); }

// The shape dialog anew for the new point count.
void reopen_shape_dialog() {
    p3_cable& shape = forms::instance<p3_cable>();
    shape.unload();
    shape.show(forms::vbModal);
}

// A point dialog below the shape dialog, at its left edge.
void place_below_shape_dialog(forms::Form& dialog) {
    const p3_cable& shape = forms::instance<p3_cable>();
    dialog.move(shape.left(), shape.top() + shape.height(), 4000, 1530);
}

float column_left(int16_t c) { return 120.0f + 3500.0f * c; }

}  // namespace

p3_cable::p3_cable()
    : Form("p3_cable", "样条法输入钢索"),
      Label3(add<forms::Label>(at("Label3", -1, "", 11000, 120, 2400, 375))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "增加一个控制点", 11000, 600, 2400, 400))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "取消一个控制点", 11000, 1100, 2400, 400))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "确定", 11000, 1600, 2400, 400))) {
    for (int16_t c = 0; c < 3; ++c) {
        const float x = column_left(c);
        add<forms::Label>(at("Label5", c, "控制点顺号", x, 120, 700, 700));
        add<forms::Label>(at("Label1", c, "控制点所在截面号", x + 760, 120, 1100, 700));
        add<forms::Label>(at("Label2", c, "控制点竖坐标  （从梁顶面    向下为正）     （m）", x + 1920, 120, 1300, 780));
    }
    for (int16_t i = 0; i < kRows; ++i) {
        const float x = column_left(static_cast<int16_t>(i / kRowsPerColumn));
        const float y = 900.0f + 375.0f * (i % kRowsPerColumn);
        add<forms::Label>(at("Label4", i, "", x, y, 700, 315));
        add<forms::TextBox>(at("Text1", i, "", x + 760, y, 1100, 315));
        add<forms::TextBox>(at("Text2", i, "", x + 1920, y, 1300, 315));
    }
    Text1.on_keydown([this](int16_t i, int16_t& key, int16_t) {
        if (key == forms::vbKeyReturn && !Text1(i).text().empty()) enter_section(i);
    });
    Text2.on_keydown([this](int16_t i, int16_t& key, int16_t) {
        if (key == forms::vbKeyReturn && !Text2(i).text().empty()) enter_depth(i);
    });
    Command1.Click = [] { forms::instance<p31_cable>().show(forms::vbModal); };
    Command2.Click = [] { forms::instance<p32_cable>().show(forms::vbModal); };
    Command3.Click = [this] { Command3_Click(); };
    watch_number_boxes(*this);
}

void p3_cable::on_load() {
    const TendonData& t = T();
    const int16_t k = t.k, jg = t.NGIN;
    const bool self = self_symmetric_chosen();
    n_ = shape_rows(t.NNT(k, jg), self);
    const float W = forms::Screen::Width(), H = forms::Screen::Height();
    const int f = n_ <= kRowsPerColumn ? n_ + 6 : 31;
    const float height = std::max(3500.0f, H * f / 33);
    move(0, (H - height) / 2, W, height);
    set_caption(std::string(self ? "样条法输入钢索位置 -- 本钢索左右对称，只需要输入左边1/2钢索" : "样条法输入钢索位置 ") +
                "            本钢索沿桥梁中线长度为 " + vb::Format(t.ZANCHO(k, 2, jg) - t.ZANCHO(k, 1, jg), "####.###") + " m");
}

void p3_cable::on_activate() {
    const TendonData& t = T();
    const EditorState& e = editor();
    const int16_t k = t.k, jg = t.NGIN;
    Label3.set_caption("钢索号 " + vb::Format(int32_t{k}, "###"));
    const bool known = k < t.NTENIN(jg) || e.KFILE > 0 || jg < e.NGLAST;
    for (int16_t i = 0; i < n_; ++i) {
        Label4(i).set_visible(true);
        Text1(i).set_visible(true);
        Text2(i).set_visible(true);
        Label4(i).set_caption(vb::CStr(int32_t{i + 1}));
        // A stored point keeps its ordinate behind the rounded text.
        if (known) {
            show_number(Text1(i), t.KSECT(k, i + 1, jg), "##0");
            show_number(Text2(i), t.YY(k, i + 1, jg), "##.0##");
        }
    }
    for (int16_t i = n_; i < kRows; ++i) {
        Label4(i).set_visible(false);
        Text1(i).set_visible(false);
        Text2(i).set_visible(false);
    }
    for (int16_t c = 1; c < 3; ++c) {
        const bool shown = n_ > kRowsPerColumn * c;
        Label5(c).set_visible(shown);
        Label1(c).set_visible(shown);
        Label2(c).set_visible(shown);
    }
    if (n_ >= 1) {
        show_number(Text1(0), t.ANCHO(k, 1, jg), "##0");
        const int ends = t.ANCHO(k, 1, jg) + t.ANCHO(k, 2, jg);
        if (editor_form().Option2(0).value())
            show_number(Text1(n_ - 1), t.ANCHO(k, 2, jg), "##0");
        else if (self_symmetric_chosen() && 2 * n_ > t.NNT(k, jg) && ends % 2 == 0)
            show_number(Text1(n_ - 1), ends / 2, "##0");
    }
    keep_entries(*this);
    // The focus last, once the first row shows what it stands for.
    focus(Text1(0));
}

// Points typed and not confirmed are dropped only when the engineer agrees.
void p3_cable::on_query_unload(bool& cancel, forms::UnloadMode mode) {
    if (mode == forms::UnloadMode::Form) cancel = !leaving_allowed(*this);
}

void p3_cable::enter_section(int16_t i) {
    TendonData& t = T();
    int16_t a = 0;
    if (!typed_integer(Text1(i), a, section_range())) return;
    t.KSECT(t.k, i + 1, t.NGIN) = a;
    focus(Text2(i));
}

void p3_cable::enter_depth(int16_t i) {
    TendonData& t = T();
    const std::optional<double> depth = typed_number(Text2(i));
    if (!depth) return;
    t.YY(t.k, i + 1, t.NGIN) = *depth;
    if (i + 1 < n_) focus(Text1(i + 1));
}

void p3_cable::Command3_Click() {
    TendonData& t = T();
    EditorState& e = editor();
    p2_cable& ed = editor_form();
    const int16_t k = t.k, jg = t.NGIN;
    std::vector<int16_t> sections(n_ + 1);
    std::vector<double> depths(n_ + 1);
    for (int16_t i = 0; i < n_; ++i) {
        const std::string row = vb::CStr(int32_t{i + 1});
        if (Text1(i).text().empty()) return (void)forms::MsgBox("第 " + row + " 个控制点的节点号未输入！");
        if (Text2(i).text().empty()) return (void)forms::MsgBox("第 " + row + " 个控制点竖坐标未输入！");
        if (!typed_integer(Text1(i), sections[i], section_range())) return;
        const std::optional<double> depth = typed_number(Text2(i));
        if (!depth) return;
        depths[i] = *depth;
    }
    for (int16_t i = 0; i < n_; ++i) {
        t.KSECT(k, i + 1, jg) = sections[i];
        t.YY(k, i + 1, jg) = depths[i];
    }
    if (t.KTEN(k, jg) == kSelfSymmetric) apply_tendon_symmetry_ends(kSelfSymmetric);
    ed.CABLE_TEST1(k, jg);
    CABLE_TEST2(k, jg);
    bool faulty = e.CABLE_ERR1 > 0 || e.CABLE_ERR2 > 0;
    if (!faulty) {
        CABLE_TEST3(k, jg);
        faulty = e.CABLE_ERR3 > 0;
    }
    if (faulty) {
        ed.show_error_dialog();
        return;
    }
    ed.redraw_current();
    if (k < t.NTEN(jg)) ed.Command5.set_enabled(true);
    ed.Command6.set_enabled(true);
    ed.Command7.set_enabled(true);
    confirm_tendon_shape(k, jg);
    unload();
}

// ---- adding a control point ----

p31_cable::p31_cable()
    : Form("p31_cable", "样条法——增加一个控制点"),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 2280, 120, 1500, 315))),
      Text2(add<forms::TextBox>(at("Text2", -1, "", 2280, 495, 1500, 315))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确认新增控制点", 120, 900, 1800, 375))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "放弃新增控制点", 2040, 900, 1800, 375))) {
    add<forms::Label>(at("Label1", -1, "新增控制点所在截面号", 120, 120, 2100, 315));
    add<forms::Label>(at("Label2", -1, "新增控制点竖坐标(m)", 120, 495, 2100, 315));
    Text1.KeyDown = [this](int16_t& key, int16_t) {
        if (key == forms::vbKeyReturn) focus(Text1.text().empty() ? Text1 : Text2);
    };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { unload(); };
    watch_number_boxes(*this);
}

void p31_cable::on_load() { place_below_shape_dialog(*this); }

void p31_cable::on_activate() { focus(Text1); }

void p31_cable::Command1_Click() {
    const TendonData& t = T();
    if (Text1.text().empty()) return focus(Text1);
    if (Text2.text().empty()) return focus(Text2);
    int16_t a = 0;
    // The span of the tendon is checked by the addition, with its own message.
    if (!typed_whole(Text1, a, section_range())) return;
    const std::optional<double> depth = typed_number(Text2);
    if (!depth) return;
    switch (add_control_point(t.k, t.NGIN, a, *depth)) {
    case PointAdd::Duplicate:
        forms::MsgBox("新增控制点截面号与已有控制点截面号重复，新增控制点无效。请重新输入！");
        Text1.set_text("");
        focus(Text1);
        return;
    case PointAdd::Outside:
        forms::MsgBox("新增控制点截面号在本钢索范围之外。" + nl + "应当按下述顺序操作：" + nl +
                      "修改左或右端点截面号/确定/显示本钢索几何数据/增加一个控制点....。" + nl + "请重新输入！");
        unload();
        forms::instance<p3_cable>().Command3_Click();
        return;
    case PointAdd::Full:
        forms::MsgBox("本钢索已有 75 个控制点，不能再增加控制点！");
        unload();
        return;
    case PointAdd::Added: break;
    }
    editor_form().show_point_count();
    unload();
    reopen_shape_dialog();
}

// ---- removing a control point ----

p32_cable::p32_cable()
    : Form("p32_cable", "样条法——取消一个控制点"),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 2280, 120, 1500, 315))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确认取消一个控制点", 120, 900, 1800, 375))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "放弃取消一个控制点", 2040, 900, 1800, 375))) {
    add<forms::Label>(at("Label1", -1, "被取消控制点的截面号", 120, 120, 2100, 315));
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { unload(); };
    watch_number_boxes(*this);
}

void p32_cable::on_load() { place_below_shape_dialog(*this); }

void p32_cable::on_activate() {
    focus(Text1);
    const TendonData& t = T();
    if (t.NNT(t.k, t.NGIN) > 2) return;
    forms::MsgBox("本钢索只有 2 个控制点，不能实行取消控制点操作输入！");
    unload();
}

void p32_cable::Command1_Click() {
    const TendonData& t = T();
    if (Text1.text().empty()) return focus(Text1);
    int16_t a = 0;
    // A section that is no control point is refused by the removal, with its own message.
    if (!typed_whole(Text1, a, section_range())) return;
    switch (remove_control_point(t.k, t.NGIN, a)) {
    case PointRemove::Unknown:
        forms::MsgBox("输入截面号不是已有控制点截面号，取消控制点无效。请重新输入！");
        Text1.set_text("");
        focus(Text1);
        return;
    case PointRemove::EndPoint:
        forms::MsgBox("取消的控制点截面号不能是本钢索的左右端点。" + nl + "应当按下述顺序操作：" + nl +
                      "修改左或右端点截面号/确定/显示本钢索几何数据/取消一个控制点....。" + nl + "请重新输入！");
        unload();
        forms::instance<p3_cable>().Command3_Click();
        return;
    case PointRemove::TooFew:
        forms::MsgBox("本钢索只有 2 个控制点，不能实行取消控制点操作输入！");
        unload();
        return;
    case PointRemove::Removed: break;
    }
    editor_form().show_point_count();
    unload();
    reopen_shape_dialog();
}

}  // namespace dalmetorn
