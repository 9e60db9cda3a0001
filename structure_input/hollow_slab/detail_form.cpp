#include "structure_input/hollow_slab/detail_form.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/cantilever_boxes.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/number_list.h"
#include "structure_input/core/section_inputs.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/hollow_slab/hollow_drawing.h"
#include "structure_input/hollow_slab/hollow_files.h"
#include "structure_input/hollow_slab/list_form.h"

namespace qorvi {
namespace {

constexpr int kInputFile = 18;
constexpr int kOutputFile = 18;

// A thickness of a cantilever the slab does not have: what the box holds, 0 for anything else.
double number(const forms::TextBox& box) { return typed_number(box.text()).value_or(0); }

// The defaults of a hole shape, from the slab depth H.
void type_defaults(HollowSlab& s, int16_t type) {
    const double H = s.H;
    switch (type) {
    case 1: s.R = 0.35 * H, s.hol_T1 = 0.15 * H; break;
    case 2:
        s.B00 = 1.2 * H, s.H00 = 0.7 * H, s.D = s.B00 * 5 / 7;
        s.hol_T1 = 0.5 * H - 0.5 * s.H00;
        break;
    case 3:
    case 4:
        s.hol_T1 = 0.15 * H, s.H00 = 0.7 * H, s.B00 = 1.1 * H, s.HT = 0.1 * H, s.HB = 0.1 * H, s.BB = 0.15 * H;
        if (type == 3) s.BT = 0.3 * H;
        break;
    case 5: s.R = 0.25 * H; break;
    case 6: s.hol_T1 = 0.15 * H, s.H00 = 0.7 * H, s.B00 = 0.4 * H, s.D22 = 0.7 * s.H00; break;
    case 7: s.hol_T1 = 0.15 * H, s.H00 = 0.7 * H, s.B00 = 0.4 * H; break;
    case 8: s.R = 0.15 * H; break;
    default: break;
    }
}

// Lower precast width B2 = H for a single circular hole, 1.5 H for the wide shapes; B1 is
// 0.02 narrower.
void proposed_widths(HollowSlab& s, bool narrow) {
    s.B2 = narrow ? s.H : 1.5 * s.H;
    s.B1 = s.B2 - 0.02;
}

}  // namespace

h0_plat0::h0_plat0()
    : Form("h0_plat0", "空心板  预制、拼装法施工"),
      Frame2(add<forms::Frame>(at("Frame2", -1, "选择空心板截面形式", 120, 120, 11655, 1815))),
      Picture3(add<forms::PictureBox>(at("Picture3", -1, "", 1200, 240, 10335, 1455, &Frame2))),
      Frame3(add<forms::Frame>(at("Frame3", -1, "孔数", 120, 240, 975, 1455, &Frame2))),
      Frame1(add<forms::Frame>(at("Frame1", -1, "空心板细部尺寸", 120, 1920, 11655, 6615))),
      Picture2(add<forms::PictureBox>(at("Picture2", -1, "", 120, 480, 5655, 3855, &Frame1))),
      Picture1(add<forms::PictureBox>(at("Picture1", -1, "", 5880, 480, 5655, 4935, &Frame1))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定", 8640, 5880, 1335, 495, &Frame1))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "返回", 10200, 5880, 1335, 495, &Frame1))) {
    const float option_left[4] = {600, 2040, 3900, 5760};
    for (int16_t i = 0; i < 4; ++i)
        add<forms::OptionButton>(at("Option2", i, "Option2", option_left[i], 1080, 255, 180, &Picture3));
    const char* counts[3] = {"单孔", "双孔", "三孔"};
    for (int16_t i = 0; i < 3; ++i)
        add<forms::OptionButton>(at("Option1", i, counts[i], 120, 240.0f + 360 * i, 735, 255, &Frame3));
    add<forms::Label>(at("Label1", 1, "各中间板细部及预制宽度", 2040, 240, 2400, 255, &Frame1));
    add<forms::Label>(at("Label1", 0, "左、右边板悬臂厚度", 7560, 240, 2400, 255, &Frame1));
    // The boxes of DH, DW, B1, B2, B and the hole values, with their labels.
    struct Box {
        int16_t label, text;
        const char* caption;
        float label_left, text_left, top;
    };
    const Box boxes[5] = {{2, 0, "DH", 120, 360, 4440},
                          {3, 1, "DW", 1320, 1560, 4440},
                          {0, 2, "上部预制宽度 B1", 60, 1560, 4800},
                          {1, 3, "下部预制宽度 B2", 60, 1560, 5160},
                          {4, 4, "   安装宽度 B", 60, 1560, 5520}};
    for (const Box& b : boxes) {
        add<forms::Label>(at("Label4", b.label, b.caption, b.label_left, b.top, b.text_left - b.label_left, 255, &Frame1));
        add<forms::TextBox>(at("Text2", b.text, "", b.text_left, b.top, 855, 270, &Frame1));
    }
    for (int16_t i = 5; i <= 11; ++i) {
        const bool first_column = i <= 7;
        const float top = first_column ? 4440.0f + 360 * (i - 5) : 4440.0f + 360 * (i - 8);
        add<forms::Label>(at("Label4", i, "B", first_column ? 2520 : 3720, top, 240, 255, &Frame1));
        add<forms::TextBox>(at("Text2", i, "", first_column ? 2760 : 3960, top, 855, 270, &Frame1));
    }
    const char* cantilevers[4] = {"HL1", "HL2", "HR1", "HR2"};
    const float label_left[4] = {5880, 7200, 8520, 10080};
    for (int16_t i = 0; i < 4; ++i) {
        add<forms::Label>(at("Label3", i, cantilevers[i], label_left[i], 5500, 360, 255, &Frame1));
        add<forms::TextBox>(at("Text1", i, "", label_left[i] + 360, 5500, 855, 270, &Frame1));
    }
    add<forms::Label>(at("Label2", 0, "左边板无悬臂", 5880, 5880, 2295, 255, &Frame1));
    add<forms::Label>(at("Label2", 1, "右边板无悬臂", 5880, 6120, 2295, 255, &Frame1));
    Picture3.set_back_color(forms::QBColor(9));
    Picture3.set_auto_redraw(true);
    for (forms::PictureBox* p : {&Picture2, &Picture1}) {
        p->set_back_color(forms::QBColor(14));
        p->set_auto_redraw(true);
    }

    Option1.on_click([this](int16_t n) { Option1_Click(n); });
    Option2.on_click([this](int16_t m) { Option2_Click(m); });
    Text2.on_keydown([this](int16_t i, int16_t& key, int16_t) { Text2_KeyDown(i, key); });
    Text1.on_keydown([this](int16_t i, int16_t& key, int16_t) { Text1_KeyDown(i, key); });
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

// ---- Opening -----------------------------------------------------------------------------

void h0_plat0::on_load() {
    StructureData& d = data();
    filled_ = false;
    inputs_read_ = read_section_form_inputs(kInputFile, 11);
    if (inputs_read_ && !(d.HHS(1) > 0)) {
        forms::MsgBox(std::string(kDepthMessage));
        inputs_read_ = false;
    }
    if (!inputs_read_) return;
    Slab = HollowSlab();
    Slab.H = d.HHS(1);
    read_detail_file();
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());
    icon_depth_len = Picture3.height() * 0.7;
    icon_scale = icon_depth_len / d.HHS(1);
    detail_depth_len = Picture2.height() * 0.5;
    draw_scale = detail_depth_len / d.HHS(1);
    if (detail_file_found) {
        Slab.B = stored_.B;
        fit_draw_scale();
    }
    section_top_y = Picture2.height() * 0.05;
    section_low_y = Picture2.height() * 0.65;
    for (int16_t i = 0; i <= 1; ++i) Label2(i).set_visible(false);
    for (int16_t i = 0; i <= 3; ++i) Option2(i).set_visible(false);
    for (int16_t i = 0; i <= 11; ++i) {
        Label4(i).set_visible(false);
        Text2(i).set_visible(false);
    }
    Command1.set_enabled(false);
    Command2.set_enabled(false);
}

// The entries of .004 when the file exists and can be read whole; otherwise the defaults of
// the joint details and cantilever thicknesses.
void h0_plat0::read_detail_file() {
    vb::TextFiles& in = vb::program_files();
    detail_file_found = false;
    stored_ = Slab;
    try {
        if (open_if_exists(project_file(".004"), kInputFile)) {
            read_004(stored_, kInputFile);
            detail_file_found = true;
        }
    } catch (const std::exception& e) {
        forms::MsgBox(" 空心板细部文件 " + project_file(".004") + " 不完整或已损坏：\r\n " + e.what() +
                      "\r\n 请重新选择孔洞形式并输入数据");
    }
    in.close(kInputFile);
    if (detail_file_found) {
        Slab.DH = stored_.DH, Slab.DW = stored_.DW;
        Slab.HL1 = stored_.HL1, Slab.HL2 = stored_.HL2, Slab.HR1 = stored_.HR1, Slab.HR2 = stored_.HR2;
        return;
    }
    Slab.DH = 0.2, Slab.DW = 0.06;
    Slab.HL1 = 0.15, Slab.HL2 = 0.35, Slab.HR1 = 0.15, Slab.HR2 = 0.24;
}

// With stored entries the form opens on them, confirmed: hole count and shape chosen, the
// boxes filled, everything drawn.
void h0_plat0::on_activate() {
    if (!inputs_read_) {
        unload();
        return;
    }
    if (!detail_file_found || filled_) return;
    filled_ = true;
    const int16_t type = stored_.hol_type;
    if (type <= 4) {
        Option1(0).set_value(true);
        Option2(static_cast<int16_t>(type - 1)).set_value(true);
    } else if (type <= 7) {
        Option1(1).set_value(true);
        Option2(static_cast<int16_t>(type - 4)).set_value(true);
    } else {
        Option1(2).set_value(true);
    }
    show_type_boxes();
    const double values[5] = {stored_.DH, stored_.DW, stored_.B1, stored_.B2, stored_.B};
    for (int16_t i = 0; i <= 4; ++i) {
        Label4(i).set_visible(true);
        Text2(i).set_visible(true);
        Text2(i).set_text(vb::CStr(values[i]));
    }
    int16_t i = 5;
    for (const HoleEntry& e : hole_entries(type)) Text2(i++).set_text(vb::CStr(stored_.*e.value));
    const double thicknesses[4] = {stored_.HL1, stored_.HL2, stored_.HR1, stored_.HR2};
    for (int16_t k = 0; k <= 3; ++k) {
        Label3(k).set_visible(true);
        Text1(k).set_visible(true);
        Text1(k).set_text(vb::CStr(thicknesses[k]));
    }
    Command1_Click();
}

// ---- Hole count and shape ------------------------------------------------------------------

// One icon per hole type, each drawn with the values of its shape, the last ones kept.
void h0_plat0::draw_icons(std::initializer_list<int16_t> types) {
    const double x_factor[9] = {0, 0.7, 2.2, 4.0, 5.8, 2.2, 4.0, 5.8, 2.2};
    for (int16_t type : types) {
        if (type == 1) proposed_widths(Slab, true);
        if (type == 2 || type == 5 || type == 8) proposed_widths(Slab, false);
        type_defaults(Slab, type);
        if (type == 7) Slab.HT = Slab.BT = Slab.B00 / 3;
        HollowSlab icon = Slab;
        icon.hol_type = type;
        sketch_hole_type(Picture3, icon_scale, icon_depth_len * x_factor[type], icon_depth_len * 0.1, icon, false);
        Slab.hol_gap = icon.hol_gap, Slab.hol_T1 = icon.hol_T1, Slab.R = icon.R;
    }
}

void h0_plat0::Option1_Click(int16_t n) {
    Picture1.cls();
    Picture2.cls();
    Picture3.cls();
    // A new choice needs its own confirmation before it can be stored.
    Command2.set_enabled(false);
    if (n == 2) {
        draw_icons({8});
        for (int16_t i = 0; i <= 3; ++i) Option2(i).set_visible(false);
        Slab.hol_type = 8;
        Slab.nhol = 3;
        Slab.H = data().HHS(1);
        proposed_widths(Slab, false);
        type_defaults(Slab, 8);
        draw_detail();
        Command1.set_enabled(true);
        Text2(0).set_focus();
        return;
    }
    Slab.nhol = static_cast<int16_t>(n + 1);
    if (n == 0)
        draw_icons({1, 2, 3, 4});
    else
        draw_icons({5, 6, 7});
    for (int16_t i = 0; i <= 3; ++i) {
        Option2(i).set_visible(n == 0 || i > 0);
        Option2(i).set_value(false);
    }
    Command1.set_enabled(false);
}

void h0_plat0::Option2_Click(int16_t m) {
    Picture2.cls();
    Command2.set_enabled(false);
    Slab.H = data().HHS(1);
    const bool one_hole = Option1(0).value();
    if (!one_hole && !Option1(1).value()) return;
    Slab.hol_type = static_cast<int16_t>(one_hole ? m + 1 : m + 4);
    proposed_widths(Slab, one_hole && m == 0);
    type_defaults(Slab, Slab.hol_type);
    draw_detail();
    Command1.set_enabled(true);
    Text2(0).set_focus();
}

// The sketch of the hole type in Picture2 with its boxes, and the edge slabs in Picture1.
void h0_plat0::draw_detail() {
    const StructureData& d = data();
    centre_x = Picture2.width() * 0.5;
    top_y = Picture2.height() * 0.15;
    Picture2.cls();
    sketch_hole_type(Picture2, draw_scale, centre_x, top_y, Slab, true);
    show_type_boxes();
    const Cantilevers has =
        draw_edge_plates(Picture1, draw_scale, centre_x, section_top_y, section_low_y, Slab, d.XBLS(1), d.XBRS(1));
    for (int side = 0; side <= 1; ++side) {
        if (side == 0 ? has.left : has.right) continue;
        const auto first = static_cast<int16_t>(2 * side);
        for (int16_t k = first; k <= first + 1; ++k) {
            Label3(k).set_visible(false);
            Text1(k).set_visible(false);
        }
        Label2(static_cast<int16_t>(side)).set_visible(true);
        Label2(static_cast<int16_t>(side)).move(Label3(first).left(), Label3(first).top());
    }
}

// Shows the boxes of the hole type, captioned, and hides the others.
void h0_plat0::show_type_boxes() {
    const int16_t last = last_box();
    const auto& entries = hole_entries(Slab.hol_type);
    for (int16_t i = 0; i <= 11; ++i) {
        Label4(i).set_visible(i <= last);
        Text2(i).set_visible(i <= last);
        if (i >= 5 && i <= last) Label4(i).set_caption(entries[static_cast<size_t>(i - 5)].caption);
    }
}

int16_t h0_plat0::last_box() const {
    const auto n = static_cast<int16_t>(hole_entries(Slab.hol_type).size());
    return n == 0 ? 0 : static_cast<int16_t>(4 + n);
}

void h0_plat0::fit_draw_scale() {
    const StructureData& d = data();
    for (double side : {d.XBLS(1), d.XBRS(1)}) {
        if (!(Slab.B + side > 0)) continue;
        const double fit = Picture2.width() * 0.7 / (Slab.B + side);
        if (fit < draw_scale) draw_scale = fit;
    }
}

// ---- Moving on with Enter ------------------------------------------------------------------

void h0_plat0::Text2_KeyDown(int16_t i, int16_t& key) {
    if (key != forms::vbKeyReturn) return;
    key = 0;
    const StructureData& d = data();
    if (i < last_box())
        Text2(static_cast<int16_t>(i + 1)).set_focus();
    else if (d.XBLS(1) > 0.02)
        Text1(0).set_focus();
    else if (d.XBRS(1) > 0.02)
        Text1(2).set_focus();
}

void h0_plat0::Text1_KeyDown(int16_t i, int16_t& key) {
    if (key != forms::vbKeyReturn) return;
    key = 0;
    if (i == 0) Text1(1).set_focus();
    if (i == 2) Text1(3).set_focus();
    if (i == 1 && data().XBRS(1) > 0.02) Text1(2).set_focus();
}

// ---- Confirming and going on ---------------------------------------------------------------

void h0_plat0::Command1_Click() {
    const StructureData& d = data();
    for (int16_t i = 0; i <= 11; ++i)
        if (Text2(i).visible() && Text2(i).text().empty()) {
            forms::MsgBox(std::string(kBlankBoxMessage));
            return;
        }
    // The thicknesses of a cantilever that exists are needed as much as the slab data.
    const bool cantilever[4] = {d.XBLS(1) > 0.02, d.XBLS(1) > 0.02, d.XBRS(1) > 0.02, d.XBRS(1) > 0.02};
    for (int16_t k = 0; k <= 3; ++k)
        if (cantilever[k] && Text1(k).text().empty()) {
            forms::MsgBox(std::string(kBlankBoxMessage));
            return;
        }
    HollowSlab entered = Slab;
    std::vector<BoxValue> dimensions = {{Text2(0), entered.DH}, {Text2(1), entered.DW}, {Text2(2), entered.B1},
                                        {Text2(3), entered.B2}, {Text2(4), entered.B}};
    std::vector<BoxValue> thicknesses;
    double* thickness[4] = {&entered.HL1, &entered.HL2, &entered.HR1, &entered.HR2};
    for (int16_t k = 0; k <= 3; ++k) {
        if (cantilever[k])
            thicknesses.push_back({Text1(k), *thickness[k]});
        else
            *thickness[k] = number(Text1(k));
    }
    const int16_t n = hole_count(entered.hol_type);
    int16_t i = 5;
    for (const HoleEntry& e : hole_entries(entered.hol_type)) dimensions.push_back({Text2(i++), entered.*e.value});
    if (!take_numbers(dimensions, kSlabDimension, ShownValues()) ||
        !take_numbers(thicknesses, kSlabThickness, ShownValues()))
        return;
    if (n == 0) return;
    if (!(entered.B > 0)) {
        forms::MsgBox(std::string(kWidthMessage));
        return;
    }
    if (const std::optional<std::string> problem = hole_shape_problem(entered)) {
        forms::MsgBox(*problem);
        return;
    }
    entered.nhol = n;
    Slab = entered;
    for (int16_t k = 0; k <= 11; ++k) confirmed_.show(Text2(k), Text2(k).text(), {});
    for (int16_t k = 0; k <= 3; ++k) confirmed_.show(Text1(k), Text1(k).text(), {});
    Picture2.cls();
    Picture1.cls();
    fit_draw_scale();
    draw_detail();
    Command2.set_enabled(true);
}

void h0_plat0::Command2_Click() {
    const StructureData& d = data();
    // Boxes typed in since the last confirmation: the user is asked to confirm them first (是
    // confirms; a refused confirmation, or 否, stays on the page).
    std::vector<forms::TextBox*> boxes;
    for (int16_t k = 0; k <= 11; ++k)
        if (Text2(k).visible()) boxes.push_back(&Text2(k));
    for (int16_t k = 0; k <= 3; ++k)
        if (Text1(k).visible()) boxes.push_back(&Text1(k));
    if (!typed_lists_confirmed(confirmed_, boxes, kPageNotConfirmedByOkQuestion, vb::Trim(caption()),
                               [this] { Command1_Click(); }, [this] { return Command2.enabled(); }))
        return;
    work_out_slab(Slab, d.XBLS(1), d.XBRS(1));
    const std::optional<std::string> refusal =
        write_if_changed(project_file(".004"), kOutputFile, [this] { write_004(Slab, kOutputFile); });
    if (refusal) {
        forms::MsgBox(*refusal);
        return;
    }
    hollow() = Slab;
    unload();
    forms::instance<h0_plat01>().show();
}

}  // namespace qorvi
