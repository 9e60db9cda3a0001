#include "prestress_input/tendons/p2_cable.h"

#include <cmath>

#include "prestress_input/core/number_box.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/start_form.h"
#include "prestress_input/core/tendon_file.h"
#include "prestress_input/core/tendon_geometry.h"
#include "prestress_input/tendons/cable_form_parts.h"
#include "prestress_input/tendons/editor.h"
#include "prestress_input/tendons/engine_files.h"
#include "runtime/files/files.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace dalmetorn {

using namespace cable_form;

p2_cable::p2_cable()
    : Form("p2_cable", "输入钢索数据"),
      Picture2(add<forms::PictureBox>(at("Picture2", -1, "", 120, 120, 11175, 2175))),
      Frame7(add<forms::Frame>(at("Frame7", -1, "指定钢索的输入方式", 120, 2400, 3600, 1575))),
      Label12(add<forms::Label>(at("Label12", -1, "输入默认的钢索竖向弯曲半径(m):", 120, 1020, 2400, 405, &Frame7))),
      Text8(add<forms::TextBox>(at("Text8", -1, "", 2580, 960, 855, 375, &Frame7))),
      Label4(add<forms::Label>(at("Label4", -1, "一片主梁内可能布置的最大钢索数          （可略为偏大估计） ：", 3900, 2520, 5655, 405))),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 9660, 2460, 855, 375))),
      Frame1(add<forms::Frame>(at("Frame1", -1, "主梁 j", 3840, 2940, 7455, 6975))),
      Frame2(add<forms::Frame>(at("Frame2", -1, "", 120, 240, 7215, 735, &Frame1))),
      Label2(add<forms::Label>(at("Label2", -1, "本主梁内钢索布置是否与前一主梁相同？", 120, 240, 3975, 375, &Frame2))),
      Label3(add<forms::Label>(at("Label3", -1, "   本主梁内钢索根数:", 120, 1080, 3375, 375, &Frame1))),
      Text3(add<forms::TextBox>(at("Text3", -1, "", 3600, 1020, 855, 375, &Frame1))),
      Label1(add<forms::Label>(at("Label1", -1, "（回车）", 4560, 1080, 975, 375, &Frame1))),
      Frame3(add<forms::Frame>(at("Frame3", -1, "钢索 k", 120, 1500, 7215, 4815, &Frame1))),
      Frame4(add<forms::Frame>(at("Frame4", -1, "", 120, 240, 6975, 1575, &Frame3))),
      Frame5(add<forms::Frame>(at("Frame5", -1, "", 120, 1860, 3375, 2895, &Frame3))),
      Text5(add<forms::TextBox>(at("Text5", -1, "", 2160, 1020, 1095, 375, &Frame5))),
      Text6(add<forms::TextBox>(at("Text6", -1, "", 2160, 1440, 1095, 375, &Frame5))),
      Check1(add<forms::CheckBox>(at("Check1", -1, "左端张拉", 120, 1920, 1455, 375, &Frame5))),
      Check2(add<forms::CheckBox>(at("Check2", -1, "右端张拉", 1680, 1920, 1455, 375, &Frame5))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "确定", 1080, 2400, 1215, 375, &Frame5))),
      Frame6(add<forms::Frame>(at("Frame6", -1, "钢索位置、形状", 3600, 1860, 3495, 2895, &Frame3))),
      Label9(add<forms::Label>(at("Label9", -1, "", 120, 240, 3255, 615, &Frame6))),
      Label10(add<forms::Label>(at("Label10", -1, "", 120, 900, 975, 375, &Frame6))),
      Text7(add<forms::TextBox>(at("Text7", -1, "", 1200, 900, 855, 375, &Frame6))),
      Command5(add<forms::CommandButton>(at("Command5", -1, "下一钢索", 120, 1380, 1575, 375, &Frame6))),
      Command6(add<forms::CommandButton>(at("Command6", -1, "本钢索  重新输入", 1800, 1380, 1620, 375, &Frame6))),
      Command7(add<forms::CommandButton>(at("Command7", -1, "上一钢索", 120, 1800, 1575, 375, &Frame6))),
      Command8(add<forms::CommandButton>(at("Command8", -1, "在当前钢索后面新增一根钢索", 120, 2220, 3255, 315, &Frame6))),
      Command9(add<forms::CommandButton>(at("Command9", -1, "撤消当前钢索", 1800, 1800, 1575, 375, &Frame6))),
      Command10(add<forms::CommandButton>(at("Command10", -1, "显示本钢索几何数据", 120, 2540, 3255, 315, &Frame6))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "下一个主梁", 120, 6420, 1815, 375, &Frame1))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "上一个主梁", 2040, 6420, 1815, 375, &Frame1))),
      Command11(add<forms::CommandButton>(at("Command11", -1, "钢索数据备份", 3960, 6420, 1815, 375, &Frame1))),
      Command4(add<forms::CommandButton>(at("Command4", -1, "钢索输入结束", 120, 4200, 3000, 495))) {
    add<forms::OptionButton>(at("Option3", 0, "按样条插值法", 120, 300, 2400, 315, &Frame7));
    add<forms::OptionButton>(at("Option3", 1, "按导线法", 120, 660, 2400, 315, &Frame7));
    add<forms::OptionButton>(at("Option1", 0, "相同 (请优先选择!)", 4200, 240, 1815, 375, &Frame2));
    add<forms::OptionButton>(at("Option1", 1, "不相同", 6060, 240, 1095, 375, &Frame2));
    const char* relations[] = {"本钢索与已有钢索无对称性，形状也不相同，自身也不对称", "本钢索与已有钢索形状对称",
                               "本钢索与已有钢索形状相同", "本钢索对称于自身的中点"};
    for (int16_t i = 0; i < 4; ++i)
        add<forms::OptionButton>(at("Option2", i, relations[i], 120, 240 + 330.0f * i, 5400, 315, &Frame4));
    for (int16_t i = 0; i < 3; ++i)
        add<forms::PictureBox>(at("Picture1", i, "", 5160, 570 + 330.0f * i, 1695, 315, &Frame4));
    const char* node_labels[] = {"左端节点号：", "右端节点号："};
    for (int16_t i = 0; i < 2; ++i) {
        add<forms::Label>(at("Label5", i, node_labels[i], 120, 180 + 420.0f * i, 1935, 375, &Frame5));
        add<forms::TextBox>(at("Text4", i, "", 2160, 180 + 420.0f * i, 1095, 375, &Frame5));
    }
    add<forms::Label>(at("Label6", -1, "控制张拉力（Kn）", 120, 1020, 1935, 375, &Frame5));
    add<forms::Label>(at("Label8", -1, "钢索横截面积（cm**2）", 120, 1440, 1935, 405, &Frame5));
    Label4.set_back_color(forms::RGB(192, 192, 192));
    watch_number_boxes(*this);
    Picture2.set_auto_redraw(true);

    auto on_enter = [](forms::TextBox& box, std::function<void()> action) {
        box.KeyDown = [&box, action](int16_t& key, int16_t) {
            if (key != forms::vbKeyReturn || box.text().empty()) return;
            action();
        };
    };
    on_enter(Text8, [this] { enter_radius(); });
    on_enter(Text1, [this] { enter_maximum(); });
    on_enter(Text3, [this] { enter_girder_count(); });
    for (int16_t i = 0; i < 2; ++i) on_enter(Text4(i), [this, i] { enter_node(i); });
    on_enter(Text5, [this] {
        const std::optional<double> force = typed_number(Text5, kForceBounds);
        if (!force) return;
        T().FCONTROL = *force;
        focus(Text6);
    });
    on_enter(Text6, [this] {
        const std::optional<double> area = typed_number(Text6, kAreaBounds);
        if (area && current_place()) T().AY(T().k, T().NGIN) = *area;
    });
    on_enter(Text7, [this] { enter_point_count(); });
    Option3.on_click([this](int16_t i) { choose_method(i); });
    Option1.on_click([this](int16_t i) { answer_same_layout(i); });
    Option2.on_click([this](int16_t i) { choose_relation(i, displaying_); });
    Check1.Click = [this] {
        if (current_place()) T().ANCHO(T().k, 3, T().NGIN) = Check1.value();
    };
    Check2.Click = [this] {
        if (current_place()) T().ANCHO(T().k, 4, T().NGIN) = Check2.value();
    };
    Command2.Click = [this] { confirm_end_data(); };
    Command5.Click = [this] { next_tendon(); };
    Command6.Click = [this] { reenter_tendon(); };
    Command7.Click = [this] { previous_tendon(); };
    Command8.Click = [this] { insert_tendon(); };
    Command9.Click = [this] { delete_current_tendon(); };
    Command10.Click = [this] { show_point_dialog(); };
    Command1.Click = [this] { next_girder(); };
    Command3.Click = [this] { previous_girder(); };
    Command11.Click = [this] { backup(); };
    Command4.Click = [this] { end_input(); };
}

void p2_cable::set_point_dialog(int16_t method, forms::FormOpener::Open opener) {
    (method == kSpline ? spline_dialog_ : polyline_dialog_) = std::move(opener);
}

vb::NumberBounds p2_cable::node_range() const { return {.low = 1, .high = data().M + 1.0, .name = "钢索端点节点号"}; }

void p2_cable::set_end_node(int16_t k, int16_t end, int16_t jg, int16_t node) {
    TendonData& t = T();
    t.ANCHO(k, end, jg) = node;
    t.ZANCHO(k, end, jg) = data().XNODE(node);
}

// ---- loading and activation ----

void p2_cable::on_load() {
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    E() = EditorState{};
    loaded_ok_ = false;
    try {
        read_structure_files();
    } catch (const vb::FileError& x) {
        forms::MsgBox(x.what());
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Frame7, &Label4, &Text1, &Frame1}) c->set_visible(false);
        Command4.set_enabled(false);
        return;
    }
    if (files::find_file(project_file(".02P"))) {
        Command8.set_enabled(true);
        Command9.set_enabled(true);
        if (!load_tendon_file()) {
            for (forms::Control* c : std::initializer_list<forms::Control*>{&Frame7, &Label4, &Text1, &Frame1}) c->set_visible(false);
            Command4.set_enabled(false);
            return;
        }
    } else {
        start_new_tendon_input();
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Label12, &Text8, &Frame1, &Label4, &Text1}) c->set_visible(false);
        Command8.set_enabled(false);
        Command9.set_enabled(false);
    }
    start_at_first_girder();
    Command4.set_enabled(false);
    loaded_ok_ = true;
    saved_state_.reset();
}

// The close box leaves without a save: tendon data changed since the file was loaded or last
// saved, or an entry typed into the boxes and not yet confirmed, would be lost, so the
// engineer is asked first.
void p2_cable::on_query_unload(bool& cancel, forms::UnloadMode mode) {
    if (mode != forms::UnloadMode::Form || !loaded_ok_) return;
    if (tendon_state() == saved_state_.value_or("") && !entry_pending()) return;
    cancel = !drop_changes_asked();
}

namespace {

// Whether a visible box holds a text other than what it shows of the stored data.
bool differs(const forms::TextBox& box, const std::string& shown) {
    return box.visible() && vb::Trim(box.text()) != vb::Trim(shown);
}

}  // namespace

// The end nodes are stored only by the end-data frame's "确定": end nodes typed and not
// confirmed are left behind by a move to another tendon only when the engineer agrees.
bool p2_cable::typed_ends_dropped() {
    const TendonData& t = T();
    const int16_t k = t.k, jg = t.NGIN;
    if (!Frame5.visible() || jg < 1 || jg > t.girders() || k < 1 || k > t.slots() || k > t.NTEN(jg)) return true;
    const bool pending = differs(Text4(0), S(t.ANCHO(k, 1, jg))) ||
                         (!related(t.KTEN(k, jg)) && differs(Text4(1), S(t.ANCHO(k, 2, jg))));
    return !pending || drop_changes_asked();
}

// Whether a visible box holds a text other than what it shows of the stored data.
bool p2_cable::entry_pending() {
    const TendonData& t = T();
    const int16_t k = t.k, jg = t.NGIN;
    if (differs(Text1, S(t.NTENMAX))) return true;
    if (t.KMETHOD == kPolyline && differs(Text8, vb::Str(t.RDEFAULT))) return true;
    if (!Frame1.visible() || jg < 1 || jg > t.girders()) return false;
    if (Text3.visible() && differs(Text3, S(t.NTEN(jg)))) return true;
    if (!Frame3.visible() || k < 1 || k > t.slots() || k > t.NTEN(jg)) return false;
    if (Frame5.visible()) {
        const double force = t.FANCHO(k, 1, jg) > 0.1 ? t.FANCHO(k, 1, jg) : t.FANCHO(k, 2, jg) > 0.1 ? t.FANCHO(k, 2, jg) : t.FANCHO(k, 1, jg);
        if (differs(Text5, vb::Format(force, "####0.0#")) || differs(Text6, vb::Format(t.AY(k, jg), "####0.0#"))) return true;
        if (differs(Text4(0), S(t.ANCHO(k, 1, jg)))) return true;
        if (!related(t.KTEN(k, jg)) && differs(Text4(1), S(t.ANCHO(k, 2, jg)))) return true;
        if (Check1.value() != t.ANCHO(k, 3, jg) || Check2.value() != t.ANCHO(k, 4, jg)) return true;
    }
    return Frame6.visible() && differs(Text7, S(t.Ntext7(k, jg)));
}

bool p2_cable::load_tendon_file() {
    std::vector<std::string> reports;
    try {
        reports = read_editor_tendon_file();
    } catch (const vb::FileError& x) {
        forms::MsgBox(x.what());
        return false;
    } catch (const std::exception& x) {
        // A count beyond its range or beyond the arrays: the file is damaged.
        forms::MsgBox(damaged_file_message(".02P", x.what()));
        return false;
    }
    if (data().SECTION == "HOL") forms::MsgBox(hollow_slab_message());
    if (!reports.empty()) {
        std::string text;
        for (const std::string& r : reports) text += (text.empty() ? "" : nl) + r;
        forms::MsgBox(text);
    }
    return true;
}

void p2_cable::on_activate() {
    show_stored_tendons();
    // The tendons as loaded and first drawn (drawing completes the bends of a polyline tendon
    // from its tangent lengths) are what an edit is measured against.
    if (loaded_ok_ && !saved_state_) saved_state_ = tendon_state();
}

void p2_cable::show_stored_tendons() {
    TendonData& t = T();
    EditorState& e = E();
    if (!loaded_ok_ || t.k > 1 || t.NGIN > 1) return;
    read_required_counts();
    OPT2_SKETCH_DRAW();
    Picture2.cls();
    scale_ = draw_girder_elevation(t.NGIN, Picture2);
    if (e.KFILE == 0) return;
    Frame7.set_visible(true);
    const bool polyline = t.KMETHOD == kPolyline;
    Option3(polyline ? 1 : 0).set_value(true);
    Label12.set_visible(polyline);
    Text8.set_visible(polyline);
    if (polyline) Text8.set_text(vb::Str(t.RDEFAULT));
    Label4.set_visible(true);
    Text1.set_visible(true);
    Text1.set_text(S(t.NTENMAX));
    if (t.NTENMAX == 0) {
        Frame1.set_visible(false);
        return;
    }
    show_girder_frame();
    Frame1.set_caption("输入主梁 " + S(data().G_NUMBER(t.NGIN)) + " 的钢索");
    Frame2.set_visible(false);
    Text3.set_text(S(t.NTEN(t.NGIN)));
    show_girder_tendons();
    if (t.NTEN(t.NGIN) >= 1) {
        // The first tendon can refer to no other.
        Option2(1).set_visible(false);
        Option2(2).set_visible(false);
        Picture1(0).set_visible(false);
        Picture1(1).set_visible(false);
        Command7.set_enabled(false);
        Command1.set_enabled(true);
    }
}

// Frame1 for the current girder: colour, caption, the count prompt.
void p2_cable::show_girder_frame() {
    const TendonData& t = T();
    Frame1.set_visible(true);
    Frame1.set_fore_color(forms::QBColor(t.NGIN % 2 == 1 ? kOther : kCurrent));
    Frame1.set_caption("输入主梁 " + girder_2(t.NGIN) + " 的钢索");
    Label3.set_caption("  主梁 " + girder_2(t.NGIN) + " 共有几根钢索 ?");
    Label3.set_visible(true);
    Label1.set_visible(true);
    Text3.set_visible(true);
}

// The tendon frame of a girder: its first tendon, or the empty frame of a girder without one.
void p2_cable::show_girder_tendons() {
    TendonData& t = T();
    Frame3.set_visible(true);
    if (t.NTEN(t.NGIN) < 1) {
        t.k = 0;
        t.NTENIN(t.NGIN) = 0;
        Frame3.set_caption("钢索" + vb::Format(int32_t{0}, " ###0"));
        Frame4.set_visible(false);
        Frame5.set_visible(false);
        Frame6.set_visible(true);
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Label9, &Label10, &Text7}) c->set_visible(false);
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Command5, &Command6, &Command7, &Command9, &Command10})
            c->set_enabled(false);
        return;
    }
    t.k = 1;
    CABLE_PANEL_SHOW(t.k, t.NGIN);
    A_cable_drawing(t.k, t.NGIN, kCurrent);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Command5, &Command6, &Command7, &Command9, &Command10})
        c->set_enabled(true);
}

// ---- girder-level input ----

void p2_cable::choose_method(int16_t index) {
    TendonData& t = T();
    EditorState& e = E();
    const bool polyline = index == 1;
    if (e.KFILE == 0) {
        t.KMETHOD = polyline ? kPolyline : kSpline;
        Label12.set_visible(polyline);
        Text8.set_visible(polyline);
        if (polyline) {
            Text8.set_text("");
            focus(Text8);
        } else {
            Label4.set_visible(true);
            Text1.set_visible(true);
            Text1.set_text("");
            focus(Text1);
        }
        return;
    }
    if (t.KMETHOD != (polyline ? kSpline : kPolyline)) return;
    const std::string old = polyline ? "样条法" : "导线插值法";
    if (forms::MsgBox("钢索的输入方式如果改变，原来按" + old + "建立的钢索数据文件，将部分丢失" + nl + "是否决定改变钢索的输入方式？",
                      forms::vbYesNo, "改变钢索的输入方式？") != forms::vbYes)
        return;
    try {
        remove_tendon_files();
    } catch (const files::FileError& x) {
        forms::MsgBox(x.what());
        return;
    }
    t.KMETHOD = polyline ? kPolyline : kSpline;
    e.KFILE = 0;
    e.kept_girders = 0;
    e.kept_last = 0;
    t.NGIN = 1;
    t.k = 1;
    Label12.set_visible(polyline);
    Text8.set_visible(polyline);
    if (polyline) focus(Text8);
    Frame1.set_visible(false);
    Text1.set_text("");
}

void p2_cable::enter_radius() {
    const std::optional<double> radius = typed_number(Text8);
    if (!radius) return;
    T().RDEFAULT = *radius;
    Label4.set_visible(true);
    Text1.set_visible(true);
    if (E().KFILE == 0) Text1.set_text("");
    focus(Text1);
}

void p2_cable::enter_maximum() {
    PrestressData& d = data();
    TendonData& t = T();
    EditorState& e = E();
    int16_t value = 0;
    if (!typed_integer(Text1, value, {.low = 0, .high = kMaxPlannedTendons, .name = "一片主梁内计划布置的最大钢索数"})) return;
    auto resize = [&] {
        const auto NTEN = t.NTEN, KLAYOUT = t.KLAYOUT, NTENIN = t.NTENIN;
        t.size(value, static_cast<int16_t>(std::max<int>(d.NG_TRUE, t.girders())));
        for (int jg = 1; jg <= NTEN.ubound() && jg <= t.girders(); ++jg)
            t.NTEN(jg) = NTEN(jg), t.KLAYOUT(jg) = KLAYOUT(jg), t.NTENIN(jg) = NTENIN(jg);
        e.capacity = static_cast<int16_t>(value + kExtraTendons);
    };
    if (e.KFILE == 0 && t.NGIN == 1) {
        t.NTENMAX = value;
        if (value == 0) {
            Frame1.set_visible(false);
            Command4.set_enabled(true);
            return;
        }
        resize();
        Frame1.set_visible(true);
        Frame1.set_fore_color(forms::QBColor(kOther));
        Frame1.set_caption("输入主梁 1 的钢索");
        Text3.set_text("");
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Frame2, &Frame3, &Frame5, &Frame6}) c->set_visible(false);
        focus(Text3);
        return;
    }
    if (t.NTENMAX != 0) {
        if (value == t.NTENMAX) return;
        forms::MsgBox("对“一片主梁内计划布置的最大钢索数”修改无效" + nl +
                      "需要增减钢索，请选择 [在当前钢索后面新增一根钢索] 或者 [撤消当前钢索]");
        // The refused value must not stay in the box: the end of input reads the box, and a 0
        // there would drop every tendon.
        Text1.set_text(S(t.NTENMAX));
        return;
    }
    resize();
    e.KFILE = 0;
    t.NGIN = 1;
    t.k = 1;
    t.NTENIN(1) = 0;
    e.NGLAST = 0;
    show_girder_frame();
    Frame1.set_fore_color(forms::QBColor(kOther));
    Frame2.set_visible(false);
    Text3.set_text("");
    Frame3.set_visible(false);
    focus(Text3);
}

void p2_cable::enter_girder_count() {
    TendonData& t = T();
    const int16_t jg = t.NGIN;
    if (E().KFILE >= 1 && t.NTEN(jg) > 0) {
        forms::MsgBox("对当前主梁内钢索数修改无效" + nl + "需要增减钢索，请选择 [在当前钢索后面新增一根钢索] 或者 [撤消当前钢索]");
        return;
    }
    int16_t n = 0;
    const vb::NumberBounds range{.low = 0, .high = static_cast<double>(t.NTENMAX), .name = "主梁钢索根数"};
    if (!typed_whole(Text3, n, range)) return;
    if (n > t.NTENMAX) {
        forms::MsgBox("主梁 " + S(data().G_NUMBER(jg)) + " 的钢索根数，此处不应大于前面输入的“一片主梁内计划布置的最大钢索数”" +
                      S(t.NTENMAX) + nl + nl + "应先按“一片主梁内计划布置的最大钢索数”作为本主梁的钢索根数输入，" + nl + nl +
                      "然后在各主梁全部钢索输入结束（点选[钢索输入结束]键）后，" + nl +
                      "再次进入“输入钢索数据”流程，利用[在当前钢索后面新增一根钢索] 或者 [撤消当前钢索]键增减钢索");
        return;
    }
    if (!within(Text3, n, range)) return;
    t.NTEN(jg) = n;
    if (n < 1) return;
    Frame3.set_visible(true);
    Frame3.set_caption("钢索  1");
    t.k = 1;
    t.NTENIN(jg) = 0;
    Frame4.set_visible(true);
    for (int16_t i = 0; i < 4; ++i) Option2(i).set_value(false);
    for (int16_t i : {1, 2}) Option2(i).set_visible(false);
    Picture1(0).set_visible(false);
    Picture1(1).set_visible(false);
    Frame5.set_visible(false);
    Frame6.set_visible(false);
}

void p2_cable::next_girder() {
    PrestressData& d = data();
    TendonData& t = T();
    EditorState& e = E();
    if (Text3.text().empty()) {
        focus(Text3);
        return;
    }
    e.NGLAST = t.NGIN;
    if (t.NGIN == d.NG_TRUE) {
        Command1.set_enabled(false);
        return;
    }
    if (const auto unentered = unentered_tendons(t.NGIN, t.NGIN); !unentered.empty()) {
        forms::MsgBox(unentered_tendons_message(unentered));
        return;
    }
    if (e.KFILE == 0 && t.NGIN == 1 && t.k < t.NTEN(1)) {
        const int answer = forms::MsgBox("本主梁已输入钢索根数还不到前面已经指定的[本主梁钢索根数] " + S(t.NTEN(1)) + nl +
                                             "若转入下一主梁，[本主梁钢索根数]将自动改为" + S(t.k) + nl + nl +
                                             "是继续本主梁钢索输入？（选择 YES，并接着选择[下一钢索]）" + nl + "还是转入下一主梁？（选择 NO）",
                                         forms::vbYesNo, "是否继续本主梁钢索输入");
        if (answer == forms::vbYes) return;
        t.NTEN(1) = std::max<int16_t>(t.k, 0);
    }
    for (t.k = 1; t.k <= t.NTEN(t.NGIN);) {
        if (A_Cable_Exam(t.k, t.NGIN)) {
            ++t.k;
            continue;
        }
        const std::string k = S(t.k);
        if (forms::MsgBox("本主梁钢索 " + k + " 数据严重不完整或错误，保留它将导致后续运行错误 " + nl +
                              "是对其数据进行修改补充？（选择“确定”）然后点[下一根钢索]，直到钢索 " + k + nl +
                              "还是将其取消？（选择“取消”）",
                          forms::vbOKCancel) == forms::vbOK) {
            CABLE_PANEL_SHOW(t.k, t.NGIN);
            return;
        }
        Cable_Delete(t.k, t.NGIN);
    }
    if (!save_to_current_girder()) return;
    ++t.NGIN;
    Command1.set_enabled(t.NGIN < d.NG_TRUE);
    if (t.NGIN == d.NG_TRUE) Command4.set_enabled(true);
    show_girder_frame();
    Picture2.cls();
    scale_ = draw_girder_elevation(t.NGIN, Picture2);
    Frame2.set_visible(true);
    Label2.set_visible(true);
    Label2.set_caption("主梁 " + girder_2(t.NGIN) + " 钢索数及钢索的位置、形状、张力等" + " 是否都与前一主梁相同 ?");
    const bool fresh = e.KFILE == 0 || (e.KFILE == 1 && t.NGIN > e.NGFILE);
    if (fresh) {
        Option1(0).set_value(false);
        Option1(1).set_value(false);
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Frame3, &Text3, &Label3, &Label1}) c->set_visible(false);
        Command1.set_enabled(false);
    } else {
        const int16_t g = t.NGIN;
        if (!Cable_compare(g, static_cast<int16_t>(g - 1))) {
            const std::string a = S(d.G_NUMBER(g)), b = S(d.G_NUMBER(g - 1));
            // A girder with tendons of its own keeps them unless the engineer asks to replace
            // them: the default answer must not overwrite data.
            const bool own = t.NTEN(g) > 0;
            const std::string question =
                own ? "当前主梁 " + a + " 已有自己的钢索" + S(t.NTEN(g)) + " 根，与前面主梁 " + b + " 的钢索不完全相同" + nl +
                          "是否用主梁 " + b + " 的钢索替换主梁 " + a + " 的全部钢索？" + nl + "替换，请选择 [Yes]" + nl +
                          "保留主梁 " + a + " 自己的钢索，请选择 [No]" + nl
                    : "当前主梁 " + a + " 的钢索与前面主梁 " + b + " 的钢索不完全相同" + nl + "是否希望主梁 " + a +
                          " 的钢索与主梁 " + b + " 的钢索完全相同？" + nl + "希望完全相同，请选择 [Yes]" + nl +
                          "希望保持不同，请选择 [No]" + nl;
            if (forms::MsgBox(question, own ? forms::vbYesNo | forms::vbDefaultButton2 : forms::vbYesNo,
                              own ? "替换主梁的钢索？" : "比较两个主梁的钢索") == forms::vbYes) {
                copy_girder_tendons(static_cast<int16_t>(g - 1), g);
                e.NTENFILE = t.NTEN(g);
            }
        }
        Frame2.set_visible(false);
        Text3.set_text(S(t.NTEN(g)));
        t.NTENIN(g) = 0;
        show_girder_tendons();
    }
    Command3.set_enabled(true);
}

void p2_cable::previous_girder() {
    TendonData& t = T();
    if (t.NGIN < 2) return;
    --t.NGIN;
    if (t.NGIN == 1) Command3.set_enabled(false);
    const bool frame2 = Frame2.visible();
    show_girder_frame();
    Frame2.set_visible(frame2);
    t.NTENIN(t.NGIN) = 0;
    Text3.set_text(S(t.NTEN(t.NGIN)));
    Picture2.cls();
    scale_ = draw_girder_elevation(t.NGIN, Picture2);
    show_girder_tendons();
    Command1.set_enabled(true);
    Command4.set_enabled(false);
}

void p2_cable::answer_same_layout(int16_t a) {
    PrestressData& d = data();
    TendonData& t = T();
    EditorState& e = E();
    const int16_t jg = t.NGIN;
    if (jg == 1) a = 1;
    t.KLAYOUT(jg) = a;
    const bool fresh = e.KFILE != 2 && !(e.KFILE == 1 && jg <= e.NGFILE) && jg > e.NGLAST;
    if (fresh && a == 1) {
        Picture2.cls();
        scale_ = draw_girder_elevation(jg, Picture2);
        Text3.set_text("");
        Text3.set_visible(true);
        focus(Text3);
    } else if (fresh) {
        e.NGLAST = jg;
        copy_girder_tendons(static_cast<int16_t>(jg - 1), jg);
        save_to_current_girder();
        const int16_t last = t.NTEN(jg);
        All_Cable_drawing(static_cast<int16_t>(last - 1), jg, kOther);
        if (last >= 1) {
            A_cable_drawing(last, jg, kCurrent);
            if (related(t.KTEN(last, jg))) A_cable_drawing(t.Ntext7(last, jg), jg, kReference);
        }
        Command1.set_enabled(true);
    }
    t.KLAYOUT(jg) = a;
    if (a == 0) {
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Label1, &Label3, &Text3, &Frame3}) c->set_visible(false);
    } else {
        Label1.set_visible(true);
        Label3.set_visible(true);
        Label3.set_caption("  主梁 " + girder_2(jg) + " 共有几根钢索 ?");
        Text3.set_visible(true);
        Text3.set_text(S(t.NTEN(jg)));
        if (t.NTEN(jg) > 0) {
            Frame3.set_visible(true);
            Frame4.set_visible(true);
            OPT2_SHOW(t.KTEN(1, jg));
            Frame5.set_visible(true);
            ANCHO_DATA_SHOW(1, jg);
            Frame6.set_visible(true);
            NTEXT72_DATA_SHOW(1, jg);
        }
    }
    if (jg > 1) Command3.set_enabled(true);
    if (jg == d.NG) Command4.set_enabled(true);
}

}  // namespace dalmetorn
