#include "structure_input/piers/bearing_form.h"

#include <algorithm>
#include <optional>
#include <string>

#include "runtime/text/numbers.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/piers/bearing_drawings.h"
#include "structure_input/piers/bearing_position_form.h"
#include "structure_input/piers/bearing_save.h"
#include "structure_input/piers/pier_elements.h"
#include "structure_input/piers/pier_file.h"
#include "structure_input/piers/pier_form.h"

namespace qorvi {
namespace {

constexpr const char* kNoKindMessage = "当前墩台的支座类型尚未选择！";
constexpr const char* kRectLength = "矩形橡胶支座的顺桥长(m)";
constexpr const char* kRoundDiameter = "圆板式橡胶支座的直径(m)";
const char* const kKinds[5] = {"板式橡胶支座", "圆板式及球冠圆板式橡胶支座", "盆式橡胶支座", "墩梁固接", "墩梁脱空"};

std::string text(double x) { return vb::Str(x); }

}  // namespace

L_支座::L_支座()
    : Form("L_支座", "支座设置"),
      Picture1(add<forms::PictureBox>(at("Picture1", -1, "", -240, 2520, 10515, 3945))),
      Frame2(add<forms::Frame>(at("Frame2", -1, "支座选择", 120, 60, 10035, 690))),
      Label1(add<forms::Label>(at("Label1", -1, "   墩台顶支座个数", 120, 810, 1695, 285))),
      Label4(add<forms::Label>(at("Label4", -1, "单个橡胶支座的：  顺桥长(m)", 120, 1260, 2535, 285))),
      Label6(add<forms::Label>(at("Label6", -1, "注：图中所画墩台帽顺桥向宽度是示意性的，不代表实际宽度", 120, 6540,
                                  7335, 285))),
      Label7(add<forms::Label>(at("Label7", -1, "横桥宽(m)", 3720, 1260, 975, 285))),
      Label8(add<forms::Label>(at("Label8", -1, "厚度(m)", 5760, 1260, 855, 285))),
      Label9(add<forms::Label>(at("Label9", -1, "", 7080, 1740, 4455, 285))),
      Text1(add<forms::TextBox>(at("Text1", -1, "", 1920, 765, 855, 330))),
      Text3(add<forms::TextBox>(at("Text3", -1, "", 2700, 1215, 855, 330))),
      Text4(add<forms::TextBox>(at("Text4", -1, "", 4740, 1215, 855, 330))),
      Text5(add<forms::TextBox>(at("Text5", -1, "", 6660, 1215, 855, 330))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "画墩台顶支座平面图", 2400, 1680, 2175, 435))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "下一个墩台", 120, 6960, 1695, 495))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "上一个墩台", 1920, 6960, 1695, 495))),
      Command4(add<forms::CommandButton>(at("Command4", -1, "支座输入结束", 3720, 6960, 1695, 495))),
      Command5(add<forms::CommandButton>(at("Command5", -1, "对支座数据的确定", 120, 1680, 2175, 435))),
      Command7(add<forms::CommandButton>(at("Command7", -1, "取消，重新布置支座", 4680, 1680, 2175, 435))) {
    for (int16_t i = 0; i < 5; ++i)
        add<forms::OptionButton>(at("Option1", i, kKinds[i], 120 + 1980 * i, 180, 1935, 420, &Frame2));
    add<forms::Label>(at("Label3", -1, "(查看或输入支座数据回车)", 2880, 810, 2535, 285));
    add<forms::Label>(at("Label2", -1, "墩台顶面图", 120, 2220, 1335, 285));
    add<forms::Label>(at("Label5", -1,
                         "   说明：支座相对墩台中心的位置不变。在以后计算中，如果对中墩设置了偏心，"
                         "则其上的支座跟随墩中心作相应偏移。",
                         10440, 2520, 4695, 1935));
    Picture1.set_back_color(forms::vbHighlightText);
    Picture1.set_auto_redraw(true);

    Option1.on_click([this](int16_t i) { Option1_Click(i); });
    Text1.KeyDown = [this](int16_t& key, int16_t) { Text1_KeyDown(key); };
    for (forms::TextBox* box : {&Text3, &Text4, &Text5})
        box->KeyDown = [this, box](int16_t& key, int16_t) { size_KeyDown(*box, key); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command7.Click = [this] { Command7_Click(); };
}

bool L_支座::stored(int16_t k) { return data().PierFileFound && k <= data().PierFileSupports; }

void L_支座::on_load() {
    const StructureData& d = data();
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    hide_count_and_sizes();
    for (forms::CommandButton* c : {&Command1, &Command2, &Command3, &Command4, &Command5}) c->set_enabled(false);
    data().InputValues.redim(1, kMaxColumns);
    CurrentPier = 1;
    BearingCount = 0;
    set_frame_caption();
    // The supports the pier file held count as visited; the others start as new ones.
    FurthestPier = 1;
    if (d.PierFileFound) FurthestPier = std::clamp<int16_t>(d.PierFileSupports, 1, static_cast<int16_t>(d.NSPAN + 1));
    if (stored(static_cast<int16_t>(d.NSPAN + 1))) Command4.set_enabled(true);
    Label6.set_visible(d.PILETYPE(1) > 8);
}

void L_支座::on_activate() {
    draw_pier_top_plan();
    if (stored(1) && CurrentPier == 1) show_pier_bearings(1);
}

void L_支座::set_frame_caption() { Frame2.set_caption("墩台 " + std::to_string(CurrentPier) + " 支座选择"); }

void L_支座::draw_pier_top_plan() {
    Label9.set_caption(bearing_header(CurrentPier));
    Label6.set_visible(data().PILETYPE(CurrentPier) > 8);
    qorvi::draw_pier_top_plan(Picture1, CurrentPier);
}

void L_支座::hide_count_and_sizes() {
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label1, &Text1, &Label4, &Label7, &Label8,
                                                                     &Text3, &Text4, &Text5})
        c->set_visible(false);
}

int16_t L_支座::chosen_kind() const {
    for (int16_t i = 0; i < 5; ++i)
        if (Option1(i).value()) return i;
    return -1;
}

// The size boxes of a rubber bearing (kind 0: length, width, thickness; kind 1: diameter,
// thickness), filled with the stored sizes or empty; a pot bearing has none.
void L_支座::show_size_boxes(int16_t kind, bool fill) {
    const StructureData& d = data();
    Label4.set_visible(kind <= 1);
    Text3.set_visible(kind <= 1);
    Label8.set_visible(kind <= 1);
    Text5.set_visible(kind <= 1);
    Label7.set_visible(kind == 0);
    Text4.set_visible(kind == 0);
    if (kind > 1) return;
    Label4.set_caption(kind == 0 ? kRectLength : kRoundDiameter);
    Text3.set_text(fill ? text(d.BERINGABH(CurrentPier, 1)) : "");
    Text4.set_text(fill && kind == 0 ? text(d.BERINGABH(CurrentPier, 2)) : "");
    Text5.set_text(fill ? text(d.BERINGABH(CurrentPier, 3)) : "");
}

void L_支座::show_pier_bearings(int16_t k) {
    const StructureData& d = data();
    Picture1.cls();
    draw_pier_top_plan();
    for (int16_t i = 0; i < 5; ++i) Option1(i).set_value(false);
    const int16_t kind = d.BERINGTYPE(k);
    if (kind < 0 || kind > 4) return;
    Option1(kind).set_value(true);
    if (kind > 2) return;
    Command5.set_enabled(true);
    Label1.set_visible(true);
    Text1.set_visible(true);
    BearingCount = d.BERINGNUMBER(k);
    Text1.set_text(vb::Str(static_cast<int32_t>(BearingCount)));
    if (kind <= 1) show_size_boxes(kind, true);
}

void L_支座::Option1_Click(int16_t i) {
    data().BERINGTYPE(CurrentPier) = i;
    hide_count_and_sizes();
    if (i <= 2) {
        Label1.set_visible(true);
        Text1.set_visible(true);
        Text1.set_text("");
        Text1.set_focus();
        Command7.set_enabled(true);
        return;
    }
    Command2.set_enabled(true);
    Command5.set_enabled(false);
    Command7.set_enabled(false);
}

void L_支座::Text1_KeyDown(int16_t& key) {
    StructureData& d = data();
    if (key != forms::vbKeyReturn || Text1.text().empty()) return;
    // A whole number of bearings; its range has its own message.
    const std::optional<double> count = box_number(Text1, {-1.0e9, 1.0e9, true});
    if (!count) return;
    if (*count < 1 || *count > kMaxBearings) {
        forms::MsgBox(bearing_count_message());
        Text1.set_focus();
        return;
    }
    BearingCount = static_cast<int16_t>(*count);
    d.BERINGNUMBER(CurrentPier) = BearingCount;
    forms::instance<L_支座1>().show(forms::vbModal);
    Label9.set_caption(bearing_header(CurrentPier));
    // The size boxes for the kind: the stored sizes of a support read from the pier file, empty
    // for a new one.
    const int16_t kind = chosen_kind();
    if (kind >= 0 && kind <= 2) {
        show_size_boxes(kind, stored(CurrentPier));
        if (kind <= 1) Text3.set_focus();
    }
    Command5.set_enabled(true);
}

void L_支座::size_KeyDown(forms::TextBox& box, int16_t& key) {
    if (key != forms::vbKeyReturn) return;
    if (box.text().empty()) {
        box.set_focus();
        return;
    }
    if (&box == &Text3) (chosen_kind() == 0 ? Text4 : Text5).set_focus();
    if (&box == &Text4) Text5.set_focus();
}

void L_支座::Command5_Click() {
    StructureData& d = data();
    const int16_t kind = chosen_kind();
    const int16_t k = CurrentPier;
    if (kind < 0) {
        forms::MsgBox(kNoKindMessage);
        return;
    }
    if (kind <= 1) {
        // Every size box is checked before any size is stored.
        const std::optional<double> length = box_number(Text3, kBearingSize);
        if (!length) return;
        std::optional<double> width = d.BERINGABH(k, 2);
        if (kind == 0 && !(width = box_number(Text4, kBearingSize))) return;
        const std::optional<double> thickness = box_number(Text5, kRubberThickness);
        if (!thickness) return;
        d.BERINGABH(k, 1) = *length;
        d.BERINGABH(k, 2) = *width;
        d.BERINGABH(k, 3) = *thickness;
        if (d.BERINGABH(k, 3) < 0.0001) {
            forms::MsgBox("橡胶支座厚度不得小于 0 ！请重新输入");
            return;
        }
        if (d.BERINGABH(k, 1) <= 0 || (kind == 0 && d.BERINGABH(k, 2) <= 0)) {
            forms::MsgBox(std::string(kBearingSizeMessage));
            return;
        }
        if (rubber_shape_factor(k) < kLeastShapeFactor)
            forms::MsgBox(std::string(kShapeFactorWarning), forms::vbExclamation);
    }
    // The data stay in memory until the end command writes the files of every support.
    forms::MsgBox("墩台 " + std::to_string(k) + " 的支座数据已确定；点击[支座输入结束]时，各墩台的数据一起存入文件");
    Command1.set_enabled(true);
    // A support confirmed leads on to the next one.
    if (kind <= 2 && CurrentPier < d.NSPAN + 1) Command2.set_enabled(true);
}

void L_支座::Command1_Click() {
    const StructureData& d = data();
    if (shows_distances(d.PILETYPE(CurrentPier)) && d.BERINGTYPE(CurrentPier) <= 2)
        if (const int16_t c = set_column_bearings(CurrentPier)) {
            forms::MsgBox(crowded_column_message(CurrentPier, c));
            return;
        }
    draw_bearing_plan(Picture1, CurrentPier);
    if (CurrentPier < FurthestPier) Command2.set_enabled(true);
}

void L_支座::Command7_Click() {
    Picture1.cls();
    draw_pier_top_plan();
    Text1.set_focus();
}

void L_支座::Command2_Click() {
    const StructureData& d = data();
    if (chosen_kind() < 0) {
        forms::MsgBox(kNoKindMessage);
        return;
    }
    FurthestPier = std::max(FurthestPier, CurrentPier);
    if (CurrentPier < d.NSPAN + 1) {
        ++CurrentPier;
        set_frame_caption();
        if ((d.BERINGTYPE(CurrentPier) == 4 || d.BERINGNUMBER(CurrentPier) != 0) && CurrentPier <= FurthestPier) {
            show_pier_bearings(CurrentPier);
        } else {
            for (int16_t i = 0; i < 5; ++i) Option1(i).set_value(false);
            hide_count_and_sizes();
            Picture1.cls();
            draw_pier_top_plan();
            if (CurrentPier == d.NSPAN + 1) Command4.set_enabled(true);
        }
    } else {
        Command2.set_enabled(false);
    }
    Command1.set_enabled(false);
    Command3.set_enabled(true);
}

void L_支座::Command3_Click() {
    if (CurrentPier < 2) return;
    --CurrentPier;
    set_frame_caption();
    show_pier_bearings(CurrentPier);
    if (CurrentPier == 1) Command3.set_enabled(false);
    Command1_Click();
    Command5.set_enabled(true);
}

void L_支座::Command4_Click() {
    if (chosen_kind() < 0) {
        forms::MsgBox(kNoKindMessage);
        return;
    }
    Command2_Click();
    if (!save_pier_files()) return;
    const std::string main = data().MainName;
    forms::MsgBox(" 墩台、支座数据文件 " + main + ".0A9 和墩台单元文件 " + main + ".001 已经保存。");
    unload();
    forms::instance<L_墩台>().unload();
}

}  // namespace qorvi
