#include "prestress_input/stage_editor/load_dialogs.h"

#include <vector>

#include "prestress_input/core/number_box.h"
#include "prestress_input/core/prestress_data.h"
#include "prestress_input/stage_editor/p5_stage.h"
#include "prestress_input/stages/stage_data.h"
#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace dalmetorn {
namespace {

constexpr int16_t kRows = 40, kColumnRows = 20;
constexpr int16_t kGirderValue = 2;   // the girder number is the second value of a row in both dialogs
constexpr float kRowHeight = 360, kLabelWidth = 1335, kBoxWidth = 1095;

stages::StageData& S() { return stages::stage_data(); }

// What a designer can mean in the columns of a load, as the deck loads of the structure input
// take them: a force in kN, a distance in m across the girder's depth, a node of the girder,
// and the girder number, whose own message names the girders of the bridge.
const vb::NumberBounds kForce{.low = -100000, .high = 100000};
const vb::NumberBounds kDepth{.low = -50, .high = 50};

vb::NumberBounds named(vb::NumberBounds bounds, const char* heading) {
    bounds.name = vb::Trim(heading);
    return bounds;
}

// The girder number: any number here, held to the bridge's girders by "确定".
vb::NumberBounds girder_number(const char* heading) { return named({}, heading); }

float column_left(int16_t row, size_t values) {
    return row < kColumnRows ? 120 : 240 + kLabelWidth + kBoxWidth * static_cast<float>(values);
}

}  // namespace

LoadDialog::LoadDialog(const Layout& layout)
    : Form(layout.name, layout.caption),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 1560, 8100, 1215, 375))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "返回", 2900, 8100, 1215, 375))),
      layout_(layout) {
    const size_t values = layout.headings.size();
    for (size_t c = 0; c < values; ++c)
        for (int16_t side = 0; side < 2; ++side)
            add<forms::Label>(at("Label" + std::to_string(c + 2), side, layout.headings[c],
                                 column_left(side * kColumnRows, values) + kLabelWidth + kBoxWidth * static_cast<float>(c),
                                 0, kBoxWidth, 435));
    for (int16_t row = 0; row < kRows; ++row) {
        const float left = column_left(row, values), top = 480 + kRowHeight * static_cast<float>(row % kColumnRows);
        add<forms::Label>(at("Label1", row, layout.row_caption + std::to_string(row + 1), left, top, kLabelWidth, 315));
        for (size_t c = 0; c < values; ++c)
            add<forms::TextBox>(at("Text" + std::to_string(c + 1), row, "",
                                   left + kLabelWidth + kBoxWidth * static_cast<float>(c), top, kBoxWidth, 315));
    }
    for (int16_t c = 1; c <= static_cast<int16_t>(values); ++c)
        array<forms::TextBox>("Text" + std::to_string(c)).on_keydown([this, c](int16_t row, int16_t& key, int16_t) {
            if (key == forms::vbKeyReturn) enter(c, row);
        });
    Command1.Click = [this] { confirm(); };
    Command2.Click = [this] { leave(); };
    watch_number_boxes(*this);
}

forms::TextBox& LoadDialog::box(int16_t value, int16_t row) const {
    return static_cast<forms::TextBox&>(*find("Text" + std::to_string(value), row));
}

void LoadDialog::on_load() {
    confirmed_ = false;
    const int16_t n = count();
    const float W = forms::Screen::Width(), H = forms::Screen::Height();
    const float width = n > kColumnRows ? 0.9f * W : static_cast<float>(layout_.width) * W;
    const float height = n > kColumnRows ? H : static_cast<float>(n) * kRowHeight + layout_.height;
    move((W - width) / 2, (H - height) / 2, width, height);
    const int16_t values = static_cast<int16_t>(layout_.headings.size());
    for (int16_t row = 0; row < kRows; ++row) {
        Label1(row).set_visible(row < n);
        for (int16_t c = 1; c <= values; ++c) {
            forms::TextBox& b = box(c, row);
            b.set_visible(row < n);
            if (row >= n) continue;
            // Every opening starts from the loads stored for the stage, each kept behind its
            // rounded text until the box is edited.
            const double v = value(S().Kstage, static_cast<int16_t>(row + 1), c);
            show_number(b, v, layout_.masks[static_cast<size_t>(c - 1)]);
        }
    }
    for (int16_t side = 0; side < 2; ++side)
        for (int16_t c = 2; c <= values + 1; ++c)
            static_cast<forms::Label&>(*find("Label" + std::to_string(c), side)).set_visible(side == 0 || n > kColumnRows);
    if (n <= kColumnRows) {
        const float top = static_cast<float>(n) * kRowHeight + layout_.buttons;
        Command1.move(1560, top);
        Command2.move(2900, top);
    }
    keep_entries(*this);
}

void LoadDialog::on_activate() {
    if (box(1, 0).can_focus()) box(1, 0).set_focus();
}

void LoadDialog::enter(int16_t c, int16_t row) {
    forms::TextBox& b = box(c, row);
    if (b.text().empty() || c > layout_.chain) {
        if (b.text().empty()) b.set_focus();
        return;
    }
    if (!typed_number(b, bounds(c))) return;
    if (c < layout_.chain) return box(static_cast<int16_t>(c + 1), row).set_focus();
    if (row + 1 < count()) box(1, static_cast<int16_t>(row + 1)).set_focus();
}

void LoadDialog::confirm() {
    const int16_t values = static_cast<int16_t>(layout_.headings.size());
    // Every box first: a refused one leaves the stage's loads as they were.
    std::vector<std::vector<double>> loads;
    for (int16_t row = 0; row < count(); ++row) {
        std::vector<double> load;
        for (int16_t c = 1; c <= values; ++c) {
            const std::optional<double> typed = typed_number(box(c, row), bounds(c));
            if (!typed) return;
            load.push_back(*typed);
        }
        loads.push_back(load);
    }
    // A load must stand on a girder of the bridge: the stage analysis places it by the girder.
    const int16_t girders = data().NG;
    for (int16_t row = 0; row < count(); ++row) {
        forms::TextBox& girder = box(kGirderValue, row);
        const double g = loads[static_cast<size_t>(row)][kGirderValue - 1];
        if (g >= 1 && g <= girders && g == static_cast<int16_t>(g)) continue;
        forms::MsgBox("第" + vb::Str(static_cast<int32_t>(row + 1)) + " 个" + vb::Trim(layout_.row_caption) + "的主梁号不在 1 至" +
                      vb::Str(static_cast<int32_t>(girders)) + " 之间，请重新输入！");
        if (girder.can_focus()) girder.set_focus();
        return;
    }
    for (int16_t row = 0; row < count(); ++row)
        for (int16_t c = 1; c <= values; ++c)
            value(S().Kstage, static_cast<int16_t>(row + 1), c) = loads[static_cast<size_t>(row)][static_cast<size_t>(c - 1)];
    confirmed_ = true;
    keep_entries(*this);
}

// Loads typed and not stored with "确定" are dropped only when the engineer agrees.
void LoadDialog::leave() {
    if (!leaving_allowed(*this)) return;
    if (!S().HAS_05P) prepare_stage_form();
    unload();
}

void LoadDialog::on_query_unload(bool& cancel, forms::UnloadMode mode) {
    if (mode == forms::UnloadMode::Form) cancel = !leaving_allowed(*this);
}

// ---- the vertical loads ----

P7_Vforce::P7_Vforce()
    : LoadDialog({"P7_Vforce", "竖向集中力", "竖向集中力 ", {"到梁起点距离(m)", "主梁号", "竖向力大小    (Kn)"},
                  {"####.0#", "##", "####.0#"}, 3, 0.43, 1500, 680}) {}

double& P7_Vforce::value(int16_t k, int16_t row, int16_t c) { return S().VLOAD(k, row, c); }
int16_t P7_Vforce::count() const { return std::min<int16_t>(S().NVLOAD(S().Kstage), kRows); }

// The distance from the girder's start lies on the girder.
vb::NumberBounds P7_Vforce::bounds(int16_t c) const {
    const PrestressData& d = data();
    const double length = d.M >= 1 && d.XNODE.holds(d.M + 1) ? d.XNODE(d.M + 1) - d.XNODE(1) : 0;
    const char* heading = c == 1 ? "到梁起点距离(m)" : c == 2 ? "主梁号" : "竖向力大小(Kn)";
    if (c == 1) return named({.low = 0, .high = length}, heading);
    return c == 2 ? girder_number(heading) : named(kForce, heading);
}

void P7_Vforce::prepare_stage_form() {
    P5_stage& stage = forms::instance<P5_stage>();
    stage.Label10.set_visible(true);
    stage.Command9.set_enabled(true);
}

// ---- the horizontal loads ----

P8_Hforce::P8_Hforce()
    : LoadDialog({"P8_Hforce", "水平集中力", "水平集中力 ",
                  {"截面号", " 主梁号 ", "距离梁顶  ( m )", "X方向力 ( Kn )", " Z方向力   (Kn)        "},
                  {"###", "##", "####.0#", "####.0#", "####.0#"}, 4, 0.46, 1860, 780}),
      Label7(add<forms::Label>(at("Label7", -1,
                                  "水平集中力方向定义：与线路前进方向( Z 轴)相同为正，反之为负；横桥向、指向线路前进方向右侧( X 轴)为正，反之为负",
                                  120, 7680, 9000, 405))) {
    Label7.set_fore_color(forms::QBColor(12));
}

void P8_Hforce::on_load() {
    LoadDialog::on_load();
    move(left(), top() - 100);
    if (count() <= 20) Label7.set_top(static_cast<float>(count()) * 360 + 430);
}

double& P8_Hforce::value(int16_t k, int16_t row, int16_t c) { return S().HLOAD(k, row, c); }
int16_t P8_Hforce::count() const { return std::min<int16_t>(S().NHLOAD(S().Kstage), kRows); }

vb::NumberBounds P8_Hforce::bounds(int16_t c) const {
    switch (c) {
    case 1: return named({.low = 1, .high = data().M + 1.0, .whole = true}, "截面号");
    case 2: return girder_number("主梁号");
    case 3: return named(kDepth, "距离梁顶(m)");
    case 4: return named(kForce, "X方向力(Kn)");
    default: return named(kForce, "Z方向力(Kn)");
    }
}

void P8_Hforce::prepare_stage_form() {
    P5_stage& stage = forms::instance<P5_stage>();
    stage.Frame1.set_visible(true);
    stage.Label11.set_visible(true);
    stage.Label12.set_visible(false);
}

}  // namespace dalmetorn
