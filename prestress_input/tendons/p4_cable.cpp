#include "prestress_input/tendons/p4_cable.h"

#include <algorithm>
#include <cmath>

#include "prestress_input/core/number_box.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/symmetry.h"
#include "prestress_input/tendons/editor.h"
#include "prestress_input/tendons/p2_cable.h"
#include "prestress_input/tendons/shape_points.h"
#include "runtime/text/numbers.h"

namespace dalmetorn {
namespace {

constexpr int16_t kRows = kMaxTurningPoints;
const std::string nl = "\r\n";

TendonData& T() { return data().tendons; }
p2_cable& editor_form() { return forms::instance<p2_cable>(); }

void focus(forms::Control& c) {
    if (c.can_focus()) c.set_focus();
}

std::string shown(double v) { return vb::Format(v, "##.0##"); }
// A box shows a stored value in that form and keeps the value behind the rounded text, so that
// a confirmation without an edit takes the value as stored.
void show_value(forms::TextBox& box, double v) { show_number(box, v, "##.0##"); }
void show_empty(forms::TextBox& box) { show_number(box, "", 0); }
std::string blank_led(int v) { return vb::Str(int32_t{v}); }
float row_top(int16_t i) { return 1260.0f + 375.0f * i; }

bool self_symmetric_chosen() { return editor_form().Option2(3).value(); }
double centre() {
    const TendonData& t = T();
    return (t.ZANCHO(t.k, 1, t.NGIN) + t.ZANCHO(t.k, 2, t.NGIN)) / 2;
}

// The shape dialog anew for the new count of turning points.
void reopen_shape_dialog() {
    editor_form().show_point_count();
    forms::instance<p4_cable>().show(forms::vbModal);
}

}  // namespace

p4_cable::p4_cable()
    : Form("p4_cable", "导线法输入钢索"),
      Label6(add<forms::Label>(at("Label6", -1, "", 7400, 4300, 3000, 315))),
      Label12(add<forms::Label>(at("Label12", -1, "", 1200, 840, 1400, 315))),
      Text4(add<forms::TextBox>(at("Text4", -1, "", 2700, 840, 1400, 315))),
      Label5(add<forms::Label>(at("Label5", -1, " 右端点", 120, row_top(kRows), 1000, 315))),
      Label13(add<forms::Label>(at("Label13", -1, "", 1200, row_top(kRows), 1400, 315))),
      Text5(add<forms::TextBox>(at("Text5", -1, "", 2700, row_top(kRows), 1400, 315))),
      Command5(add<forms::CommandButton>(at("Command5", -1, "   确定    (切线控制)", 7400, 2200, 3000, 400))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "增加一个 中间转点", 7400, 2700, 3000, 400))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "取消一个 中间转点", 7400, 3200, 3000, 400))),
      Command4(add<forms::CommandButton>(at("Command4", -1, "返回", 7400, 3700, 3000, 400))) {
    add<forms::Label>(at("Label7", -1, "            转点号", 120, 120, 1000, 600));
    add<forms::Label>(at("Label1", -1, "转点纵坐标（沿设计中线量取）    （m)", 1200, 120, 1400, 600));
    add<forms::Label>(at("Label2", -1, " 转点竖坐标  （从梁顶面    向下为正）     （m）", 2700, 120, 1400, 720));
    add<forms::Label>(at("Label3", -1, "竖向弯曲   半径     （m）", 4200, 120, 1400, 600));
    add<forms::Label>(at("Label9", -1, "切线长度   计算值     （m)", 5700, 120, 1400, 600));
    add<forms::Label>(at("Label4", -1, " 左端点", 120, 840, 1000, 315));
    add<forms::Label>(at("Label11", -1,
                         "   提示                     欲选择半径控制，可以只输入半径；                  欲选择切线控制，可以只输入切线；                  每个数据输入后回车",
                         7400, 120, 3000, 1400));
    add<forms::CommandButton>(at("Command1", 0, "   确定    (半径控制)", 7400, 1700, 3000, 400));
    for (int16_t i = 0; i < kRows; ++i) {
        add<forms::Label>(at("Label8", i, "", 120, row_top(i), 1000, 315));
        add<forms::TextBox>(at("Text1", i, "", 1200, row_top(i), 1400, 315));
        add<forms::TextBox>(at("Text2", i, "", 2700, row_top(i), 1400, 315));
        add<forms::TextBox>(at("Text3", i, "", 4200, row_top(i), 1400, 315));
        add<forms::TextBox>(at("Text6", i, "", 5700, row_top(i), 1400, 315));
    }
    for (auto* column : {&Text1, &Text2, &Text3, &Text6})
        column->on_keydown([this, column](int16_t i, int16_t& key, int16_t) {
            if (key == forms::vbKeyReturn) enter((*column)(i));
        });
    for (forms::TextBox* box : {&Text4, &Text5})
        box->KeyDown = [this, box](int16_t& key, int16_t) {
            if (key == forms::vbKeyReturn) enter(*box);
        };
    Command1.on_click([this](int16_t) { confirm(true); });
    Command5.Click = [this] { confirm(false); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { back(); };
    watch_number_boxes(*this);
}

int16_t p4_cable::rows() const {
    const TendonData& t = T();
    return shape_rows(t.NNT(t.k, t.NGIN), self_symmetric_chosen());
}

void p4_cable::on_load() {
    TendonData& t = T();
    const int16_t k = t.k, jg = t.NGIN;
    const int16_t n = rows();
    const float W = forms::Screen::Width(), H = forms::Screen::Height();
    const float height = std::max(4500.0f, H * (n + 5) / 26);
    move(W / 8, (H - height) / 2, 0.75f * W, height);
    set_caption(std::string(self_symmetric_chosen() ? "本钢索左右对称，只输入左边1/2" : " ") + "   本钢索沿桥梁中线长度为 " +
                vb::Format(t.ZANCHO(k, 2, jg) - t.ZANCHO(k, 1, jg), "####.###") + " m");
    t.N_C_Error2(k, jg) = 0;
}

void p4_cable::on_activate() {
    const TendonData& t = T();
    const EditorState& e = editor();
    const int16_t k = t.k, jg = t.NGIN, n = rows();
    const bool self = self_symmetric_chosen();
    const bool known = k <= t.NTENIN(jg) || e.KFILE > 0 || jg <= e.NGLAST;
    Label6.set_caption("钢索号 " + vb::Format(int32_t{k}, "###"));
    Label12.set_caption(shown(t.ZANCHO(k, 1, jg)));
    for (int16_t i = 0; i < kRows; ++i) {
        const bool used = i < n;
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Text1(i), &Text2(i), &Text3(i), &Text6(i), &Label8(i)})
            c->set_visible(used);
        if (!used) continue;
        show_empty(Text1(i));
        show_empty(Text2(i));
        show_empty(Text6(i));
        show_value(Text3(i), t.RDEFAULT);
        Label8(i).set_caption("中转点" + vb::Format(int32_t{i + 1}, " ##"));
        if (known) {
            show_value(Text1(i), t.ZZ(k, i + 2, jg));
            show_value(Text2(i), t.YY(k, i + 2, jg));
            show_value(Text3(i), t.RRT(k, i + 2, jg));
            show_value(Text6(i), t.TT(k, i + 2, jg));
        }
    }
    if (self && n >= 1 && t.NNT(k, jg) % 2 == 1) show_value(Text1(n - 1), centre());
    show_empty(Text4);
    Label5.set_visible(!self);
    Label13.set_visible(!self);
    Text5.set_visible(!self);
    if (!self) {
        show_empty(Text5);
        Label13.set_caption(shown(t.ZANCHO(k, 2, jg)));
    }
    if (known) {
        show_value(Text4, t.YY(k, 1, jg));
        show_value(Text5, t.YY(k, t.NNT(k, jg) + 2, jg));
        Label13.set_caption(shown(t.ZANCHO(k, 2, jg)));
    }
    const float top = row_top(std::min(n, kRows));
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Text5, &Label5, &Label13}) c->set_top(top);
    keep_entries(*this);
    // The focus last, once the boxes show what they stand for.
    focus(n < 1 ? static_cast<forms::Control&>(Text4) : Text1(0));
}

void p4_cable::enter(forms::TextBox& box) {
    if (!typed_number(box)) return;
    const int16_t n = rows();
    const bool self = self_symmetric_chosen();
    const int16_t i = box.index(), last = static_cast<int16_t>(n - 1);
    if (&box == &Text4) {
        if (n > 0)
            focus(Text2(0));
        else if (!self)
            focus(Text5);
    } else if (&box == &Text5) {
        if (n > 0) focus(Text3(0));
    } else if (box.name() == "Text1") {
        focus(i < last ? static_cast<forms::Control&>(Text1(i + 1)) : Text4);
        if (self) check_centre(i);
    } else if (box.name() == "Text2") {
        focus(i < last ? Text2(i + 1) : self ? Text3(0) : Text5);
    } else if (box.name() == "Text3") {
        focus(i < last ? Text3(i + 1) : Text6(0));
    } else if (box.name() == "Text6" && i < last) {
        focus(Text6(i + 1));
    }
}

// A Z of the left half of a self-symmetric tendon beyond the centre, or a middle turning point
// off it.
void p4_cable::check_centre(int16_t i) {
    const TendonData& t = T();
    const double z = vb::Val(Text1(i).text()), c = centre();
    const std::string which = "第 " + blank_led(i + 1);
    if (t.NNT(t.k, t.NGIN) % 2 == 0) {
        if (z <= c) return;
        forms::MsgBox(which + " 个中间转点的纵坐标 " + vb::Format(z, "##0.0###") + "超过了对称中心的纵坐标 " +
                      vb::Format(c, "##0.0###") + nl + "请据此修改数据");
        focus(Text1(i));
    } else if (i == rows() - 1 && std::abs(c - z) > 0.01) {
        forms::MsgBox(which + " 个中间转点的纵坐标不等于对称中心的纵坐标 " + vb::Format(c, "##0.0###") + nl + "请据此修改数据");
        focus(Text1(0));
    }
}

int16_t p4_cable::order_faults(int16_t n, std::string& first) const {
    const TendonData& t = T();
    const int16_t k = t.k, jg = t.NGIN;
    int16_t faults = 0;
    for (int j = 1; j <= n; ++j) {
        const double z = t.ZZ(k, j + 1, jg);
        std::string fault;
        if (j == 1) {
            if (z <= t.ZANCHO(k, 1, jg)) fault = " 个中间转点的纵坐标不大于左端点的纵坐标";
        } else if (j == n) {
            if (z >= t.ZANCHO(k, 2, jg)) fault = " 个中间转点的纵坐标不小于右端点的纵坐标";
        } else if (z <= t.ZZ(k, j, jg)) {
            fault = " 个中间转点的纵坐标不大于前一个中间转点的纵坐标";
        }
        if (fault.empty()) continue;
        if (faults++ == 0) first = "第 " + vb::CStr(int32_t{j}) + fault + "，请予修改！";
    }
    return faults;
}

void p4_cable::confirm(bool radius) {
    TendonData& t = T();
    EditorState& e = editor();
    p2_cable& ed = editor_form();
    const int16_t k = t.k, jg = t.NGIN, n = rows();
    const bool self = t.KTEN(k, jg) == kSelfSymmetric;
    auto arc_box = [&](int16_t i) -> forms::TextBox& { return radius ? Text3(i) : Text6(i); };
    int16_t& faults = t.N_C_Error2(k, jg);
    // Each confirmation counts its own refusals.
    faults = 0;
    auto refuse = [&](const std::string& text, forms::Control& box) {
        ++faults;
        forms::MsgBox(text);
        focus(box);
    };
    t.TR_flag(k, jg) = radius ? "R" : "T";
    for (int16_t i = 0; i < n; ++i) {
        const std::string row = "第 " + vb::CStr(int32_t{i + 1});
        if (Text1(i).text().empty()) return refuse(row + " 个转点的纵坐标未输入！", Text1(i));
        if (Text2(i).text().empty()) return refuse(row + " 个转点竖坐标未输入！", Text2(i));
        if (arc_box(i).text().empty()) return refuse(row + (radius ? " 个转点半径未输入！" : " 个转点切线未输入！"), arc_box(i));
    }
    if (Text4.text().empty()) return refuse("左端点竖坐标未输入！", Text4);
    if (!self && Text5.text().empty()) return refuse("右端点竖坐标未输入！", Text5);
    // A refused number has had its message and counts as a fault of the entry.
    const std::optional<std::vector<double>> ends = self ? typed_numbers({&Text4}) : typed_numbers({&Text4, &Text5});
    if (!ends) return (void)++faults;
    for (int16_t i = 0; i < n; ++i) {
        const std::optional<std::vector<double>> row = typed_numbers({&Text1(i), &Text2(i), &arc_box(i)});
        if (!row) return (void)++faults;
        const double arc = (*row)[2];
        t.ZZ(k, i + 2, jg) = (*row)[0];
        t.YY(k, i + 2, jg) = (*row)[1];
        (radius ? t.RRT : t.TT)(k, i + 2, jg) = arc;
        if (arc <= 0.00001)
            return refuse("第 " + vb::CStr(int32_t{i + 1}) +
                              (radius ? " 个半径长度为 0, 这是不允许的, 请予修改！" : " 个切线长度为 0, 这是不允许的, 请予修改！"),
                          arc_box(i));
    }
    t.YY(k, 1, jg) = (*ends)[0];
    std::string first;
    faults = static_cast<int16_t>(faults + order_faults(n, first));
    if (faults > 0) {
        forms::MsgBox(first);
        return;
    }
    if (!self)
        t.YY(k, t.NNT(k, jg) + 2, jg) = (*ends)[1];
    else
        apply_tendon_symmetry_points(kSelfSymmetric);
    ed.CABLE_TEST1(k, jg);
    CABLE_TEST2(k, jg);
    bool faulty = e.CABLE_ERR1 >= 1 || e.CABLE_ERR2 >= 1;
    if (!faulty) {
        CABLE_TEST3(k, jg);
        faulty = e.CABLE_ERR3 >= 1;
    }
    if (faulty) {
        ed.show_error_dialog();
        return;
    }
    ed.redraw_current();
    ed.Command5.set_enabled(true);
    ed.Command6.set_enabled(true);
    ed.Command7.set_enabled(true);
    confirm_tendon_shape(k, jg);
    ed.NTEXT72_DATA_SHOW(k, jg);
    for (int16_t i = 0; i < std::min(t.NNT(k, jg), kRows); ++i)
        show_value(radius ? Text6(i) : Text3(i), (radius ? t.TT : t.RRT)(k, i + 2, jg));
    keep_entries(*this);
}

// The close box takes the way "返回" takes.
void p4_cable::on_query_unload(bool& cancel, forms::UnloadMode mode) {
    if (mode != forms::UnloadMode::Form) return;
    cancel = true;
    back();
}

// Points typed and not confirmed are dropped only when the engineer agrees.
void p4_cable::back() {
    if (!leaving_allowed(*this)) return;
    TendonData& t = T();
    const int16_t k = t.k, jg = t.NGIN, n = rows();
    int16_t& faults = t.N_C_Error2(k, jg);
    for (int16_t i = 0; i < n; ++i)
        for (forms::TextBox* box : {&Text1(i), &Text2(i), &Text3(i)})
            if (box->text().empty()) ++faults;
    if (Text4.text().empty()) ++faults;
    if (t.KTEN(k, jg) != kSelfSymmetric && Text5.text().empty()) ++faults;
    std::string first;
    faults = static_cast<int16_t>(faults + order_faults(n, first));
    unload();
}

void p4_cable::Command2_Click() {
    const TendonData& t = T();
    if (t.NNT(t.k, t.NGIN) >= kMaxTurningPoints) {
        forms::MsgBox("采用导线法输入，一根钢索最多只允许 20 个中间转点");
        return;
    }
    forms::instance<p41_cable>().show(forms::vbModal);
}

void p4_cable::Command3_Click() { forms::instance<p42_cable>().show(forms::vbModal); }

// ---- adding a turning point ----

p41_cable::p41_cable()
    : Form("p41_cable", "新增中间转点"),
      Label3(add<forms::Label>(at("Label3", -1, " 欲增加的中间转点的半径(m)", 120, 840, 3600, 315))),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 3840, 120, 1400, 315))),
      Text2(add<forms::TextBox>(at("Text2", -1, "", 3840, 480, 1400, 315))),
      Text3(add<forms::TextBox>(at("Text3", -1, "", 3840, 840, 1400, 315))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确认新增中间转点", 5400, 120, 1400, 500))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "放弃新增中间转点", 5400, 720, 1400, 500))) {
    add<forms::Label>(at("Label1", -1, " 欲增加的中间转点的纵坐标(m)", 120, 120, 3600, 315));
    add<forms::Label>(at("Label2", -1, " 欲增加的中间转点的竖坐标(m)", 120, 480, 3600, 315));
    Text1.KeyDown = [this](int16_t& key, int16_t) {
        if (key == forms::vbKeyReturn && !Text1.text().empty()) focus(Text2);
    };
    Text2.KeyDown = [this](int16_t& key, int16_t) {
        if (key == forms::vbKeyReturn && !Text2.text().empty()) focus(Text3);
    };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { unload(); };
    watch_number_boxes(*this);
}

void p41_cable::on_load() {
    const float W = forms::Screen::Width(), H = forms::Screen::Height();
    move(W / 2, (H - 2000) / 2, 7000, 2000);
    const std::string& flag = T().TR_flag(T().k, T().NGIN);
    if (flag == "R") Label3.set_caption("欲增加的中间转点的半径(m)");
    if (flag == "T") Label3.set_caption("欲增加的中间转点的切线长度(m)");
}

void p41_cable::on_activate() { focus(Text1); }

void p41_cable::Command1_Click() {
    const TendonData& t = T();
    const int16_t k = t.k, jg = t.NGIN;
    for (forms::TextBox* box : {&Text1, &Text2, &Text3})
        if (box->text().empty()) return focus(*box);
    const std::optional<std::vector<double>> point = typed_numbers({&Text1, &Text2, &Text3});
    if (!point) return;
    int16_t close = 0;
    switch (add_turning_point(k, jg, (*point)[0], (*point)[1], (*point)[2], close)) {
    case TurningAdd::Outside:
        forms::MsgBox("新增转点纵坐标不能小于本钢索左端点纵坐标 " + vb::Format(t.ZANCHO(k, 1, jg), "####.0###") + nl +
                      "也不能大于本钢索右端点纵坐标 " + vb::Format(t.ZANCHO(k, 2, jg), "####.0###") + nl + nl + "请重新输入！");
        unload();
        forms::instance<p4_cable>().Command2_Click();
        return;
    case TurningAdd::Close:
        forms::MsgBox("新增转点纵坐标与已有的第 " + blank_led(close) + " 个中间转点纵坐标 " +
                      vb::Format(t.ZZ(k, close + 1, jg), "####.0###") + " 几乎重合" + "请修改新增转点纵坐标，加大与已有中间转点的间距");
        return;
    case TurningAdd::Added: break;
    }
    unload();
    forms::instance<p4_cable>().unload();
    reopen_shape_dialog();
}

// ---- removing a turning point ----

p42_cable::p42_cable()
    : Form("p42_cable", "取消中间转点"),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 2880, 120, 1400, 315))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确认取消中间转点", 120, 600, 2200, 400))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "放弃取消中间转点", 2500, 600, 2200, 400))) {
    add<forms::Label>(at("Label1", -1, "欲取消的中间转点的序号：", 120, 120, 2700, 315));
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { unload(); };
    watch_number_boxes(*this);
}

void p42_cable::on_load() {
    const float W = forms::Screen::Width(), H = forms::Screen::Height();
    move((W - 5000) / 2, (H - 1530) / 2, 5000, 1530);
}

void p42_cable::on_activate() { focus(Text1); }

void p42_cable::Command1_Click() {
    const TendonData& t = T();
    if (Text1.text().empty()) return focus(Text1);
    int16_t a = 0;
    // A number that is no turning point is refused by the removal, with its own message.
    if (!typed_whole(Text1, a, {.low = 1, .high = kMaxTurningPoints, .name = "转点序号"})) return;
    unload();
    forms::instance<p4_cable>().unload();
    if (!remove_turning_point(t.k, t.NGIN, a)) {
        forms::MsgBox("被取消的转点序号不存在！" + nl + nl + "请重新输入！");
        forms::instance<p4_cable>().Command3_Click();
        return;
    }
    reopen_shape_dialog();
}

}  // namespace dalmetorn
