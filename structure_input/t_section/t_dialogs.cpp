#include "structure_input/t_section/t_dialogs.h"

#include <array>
#include <string>
#include <vector>

#include "runtime/forms/color.h"
#include "runtime/text/numbers.h"
#include "structure_input/core/cantilever_boxes.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/sketches.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/t_section/t_files.h"
#include "structure_input/t_section/t_form.h"

namespace qorvi {
namespace {

std::string three_decimals(double v) { return vb::Format(v, "#.000"); }

// The values of g_TTT0's boxes, in box order.
std::array<double*, 14> edge_girder_values(StructureData& d) {
    return {&d.HL11, &d.HL21, &d.HL31, &d.BL11, &d.BL21, &d.HR11, &d.HR21,
            &d.HR31, &d.BR11, &d.BR21, &d.BHJY, &d.BBJY, &d.BL_cast1, &d.BR_cast1};
}
std::array<double*, 6> middle_girder_values(StructureData& d) {
    return {&d.H10, &d.H20, &d.H30, &d.B10, &d.B20, &d.B_cast0};
}

}  // namespace

// ---- g_TTT0 ------------------------------------------------------------------------------

g_TTT0::g_TTT0() : Form("g_TTT0", "单片 T 梁预制、拼装法施工") {
    forms::Frame& frame = add<forms::Frame>(at("Frame1", -1, "", 0, 0, 11535, 6135));
    const char* names[14] = {"HL1", "HL2", "HL3", "BL1", "BL2", "HR1", "HR2", "HR3", "BR1", "BR2", "Hm", "Bm", "BL", "BR"};
    for (int16_t i = 0; i < 14; ++i) {
        // Two blank rows make room for the titles of the bulb and the precast width.
        const float y = 480.0f + 360 * i + (i >= 10 ? 120 : 0) + (i >= 12 ? 120 : 0);
        add<forms::Label>(at("Label3", i, names[i], 120, y, 360, 240, &frame));
        add<forms::TextBox>(at("Text1", i, "", 480, y, 975, 270, &frame));
    }
    add<forms::Label>(at("Label4", 0, "翼板", 120, 240, 1000, 240, &frame));
    // The titles stand in the gaps above rows 10 and 12.
    add<forms::Label>(at("Label4", 1, "马蹄", 120, 3960, 1000, 240, &frame));
    add<forms::Label>(at("Label4", 2, "预制宽度", 120, 4800, 1000, 240, &frame));
    add<forms::Label>(at("Label5", 0, "左边主梁细部及预制宽度（右边主梁与之对称）", 1620, 240, 4110, 240, &frame));
    add<forms::Label>(at("Label5", 1, "各中间主梁细部及预制宽度", 5760, 240, 3975, 240, &frame));
    Picture1 = &add<forms::PictureBox>(at("Picture1", -1, "", 1680, 480, 3975, 5415, &frame));
    Picture2 = &add<forms::PictureBox>(at("Picture2", -1, "", 5760, 480, 3975, 5415, &frame));
    const char* mid_names[6] = {"H1", "H2", "H3", "B1", "B2", "B"};
    add<forms::Label>(at("Label6", 0, "翼板", 9840, 240, 1000, 240, &frame));
    add<forms::Label>(at("Label6", 1, "预制宽度", 9840, 2280, 1000, 240, &frame));
    for (int16_t i = 0; i < 6; ++i) {
        const float y = 480.0f + 360 * i + (i == 5 ? 360 : 0);
        add<forms::Label>(at("Label7", i, mid_names[i], 9840, y, 360, 240, &frame));
        add<forms::TextBox>(at("Text2", i, "", 10200, y, 975, 270, &frame));
    }
    forms::CommandButton& Command1 = add<forms::CommandButton>(at("Command1", -1, "确定", 9840, 4200, 1215, 495, &frame));
    forms::CommandButton& Command2 = add<forms::CommandButton>(at("Command2", -1, "返回", 9840, 5400, 1215, 495, &frame));
    for (forms::PictureBox* p : {Picture1, Picture2}) {
        p->set_auto_redraw(true);
        p->set_back_color(forms::RGB(255, 255, 255));
    }
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Text1.on_keydown([this](int16_t index, int16_t& key, int16_t) { Text_KeyDown(false, index, key); });
    Text2.on_keydown([this](int16_t index, int16_t& key, int16_t) { Text_KeyDown(true, index, key); });
}

void g_TTT0::on_load() {
    move(0, 2050, forms::Screen::Width(), forms::Screen::Height() * 3 / 4);
    shown_ = ShownValues();
}

void g_TTT0::on_activate() {
    StructureData& d = data();
    if (d.KS == 1) {
        pic0_1(*Picture1, 1);
        pic0_1(*Picture2, 2);
    }
    Text1(0).set_focus();
    const std::array<double*, 14> edge = edge_girder_values(d);
    for (int16_t i = 0; i < 14; ++i) shown_.show(Text1(i), three_decimals(*edge[i]), {*edge[i]});
    const std::array<double*, 6> middle = middle_girder_values(d);
    for (int16_t i = 0; i < 6; ++i) shown_.show(Text2(i), three_decimals(*middle[i]), {*middle[i]});
}

void g_TTT0::Text_KeyDown(bool second, int16_t index, int16_t& key) {
    if (key != forms::vbKeyReturn) return;
    if (!second && index <= 12) Text1(static_cast<int16_t>(index + 1)).set_focus();
    if (!second && index == 13) Text2(0).set_focus();
    if (second && index <= 4) Text2(static_cast<int16_t>(index + 1)).set_focus();
}

void g_TTT0::Command1_Click() {
    StructureData& d = data();
    const std::array<double*, 14> edge = edge_girder_values(d);
    const std::array<double*, 6> middle = middle_girder_values(d);
    std::vector<BoxValue> boxes;
    for (int16_t i = 0; i < 14; ++i) boxes.push_back({Text1(i), *edge[i]});
    if (!take_numbers(boxes, kGirderDimension, shown_)) return;
    if (d.BL11 < 0.01) {
        forms::MsgBox("水平长度 BL1 不得等于 0 ！  ");
        return;
    }
    if (d.BR11 < 0.01) {
        forms::MsgBox("水平长度 BR1 不得等于 0 ！  ");
        return;
    }
    boxes.clear();
    for (int16_t i = 0; i < 6; ++i) boxes.push_back({Text2(i), *middle[i]});
    if (!take_numbers(boxes, kGirderDimension, shown_)) return;
    if (d.B10 < 0.01) {
        forms::MsgBox("水平长度 B1 不得等于 0 ！  ");
        return;
    }
    // The right edge girder is the mirror image of the left one.
    d.HL12 = d.HR11, d.HL22 = d.HR21, d.HL32 = d.HR31, d.BL12 = d.BR11, d.BL22 = d.BR21;
    d.HR12 = d.HL11, d.HR22 = d.HL21, d.HR32 = d.HL31, d.BR12 = d.BL11, d.BR22 = d.BL21;
    d.BL_cast2 = d.BR_cast1, d.BR_cast2 = d.BL_cast1;
}

void g_TTT0::Command2_Click() {
    g_TTT& form = forms::instance<g_TTT>();
    XYTTTT0(data().KS, form.T);
    form.DRAWTTTT();
    form.datashow1();
    unload();
}

void g_TTT0::pic0_1(forms::PictureBox& p, int16_t k) {
    const double W = p.width(), u = W / 350, xc = W / 2, y0 = 0.3 * W;
    const double m = k == 1 ? 110 : 100;
    const double px[17] = {0, 0, -m, -m, -40, -10, -10, -40, -40, 40, 40, 10, 10, 40, 100, 100, 0};
    const double py[17] = {0, 0, 0, 10, 25, 40, 218, 230, 250, 250, 230, 218, 40, 25, 10, 0, 0};
    const auto X = [&](int i) { return xc + px[i] * u; };
    const auto Y = [&](int i) { return y0 + py[i] * u; };
    const forms::Color green = forms::QBColor(2), red = forms::QBColor(12);
    const auto seg = [&](double x1, double y1, double x2, double y2, forms::Color c) {
        p.line({static_cast<float>(x1), static_cast<float>(y1)}, {static_cast<float>(x2), static_cast<float>(y2)}, c);
    };
    const auto text = [&](double x, double y, const std::string& s) {
        p.set_current_x(static_cast<float>(x));
        p.set_current_y(static_cast<float>(y));
        p.print(s, false);
    };
    const bool edge = k == 1;
    p.cls();
    p.set_draw_width(2);
    for (int i = 1; i < 16; ++i) seg(X(i), Y(i), X(i + 1), Y(i + 1), green);
    p.set_draw_width(1);
    p.set_draw_style(forms::vbDashDotDot);
    seg(xc, 0.1 * W, xc, y0 + 300 * u, red);
    p.set_draw_style(forms::vbSolid);
    // Precast width.
    seg(xc - 90 * u, y0 - 30 * u, xc - 90 * u, y0 - 20 * u, red);
    seg(xc + 90 * u, y0 - 30 * u, xc + 90 * u, y0 - 20 * u, red);
    seg(xc - 90 * u, y0 - 25 * u, xc + 90 * u, y0 - 25 * u, red);
    // The names of the sketch stand clear of its lines: the precast widths above the ticks'
    // tops, the depths beside their leaders or above the flange's underside.
    text(X(2) + 20 * u, y0 - 48 * u, edge ? "预制宽度 BL" : "预制宽度 B");
    text(xc + 10 * u, y0 - 48 * u, edge ? "预制宽度 BR" : "预制宽度 B");
    // Left flange depths.
    seg(X(2) - 5 * u, Y(2), X(2) - 25 * u, Y(2), red);
    seg(X(2) - 5 * u, Y(3), X(2) - 25 * u, Y(3), red);
    seg(X(2) - 10 * u, Y(2), X(2) - 10 * u, Y(3), red);
    const std::string h1 = edge ? "HL1" : "H1";
    text(X(2) - 27 * u - p.text_width(h1), Y(2), h1);
    seg(X(4) - 20 * u, Y(4), X(4) + 5 * u, Y(4), red);
    seg(X(4), y0, X(4), Y(4), red);
    text(X(4) - 35 * u, y0 + 2 * u, edge ? "HL2" : "H2");
    seg(X(5) - 20 * u, Y(5), X(5) + 5 * u, Y(5), red);
    seg(X(5), y0, X(5), Y(5), red);
    const std::string h3 = edge ? "HL3" : "H3";
    text(X(5) - 2 * u - p.text_width(h3), y0 + 10 * u, h3);
    if (edge) {
        // Right flange depths.
        seg(X(15) + 5 * u, Y(15), X(15) + 30 * u, Y(15), red);
        seg(X(15) + 5 * u, Y(14), X(15) + 30 * u, Y(14), red);
        seg(X(15) + 10 * u, Y(15), X(15) + 10 * u, Y(14), red);
        text(X(15) + 32 * u, y0, "HR1");
        seg(X(13) - 10 * u, Y(13), X(13) + 20 * u, Y(13), red);
        seg(X(13), y0, X(13), Y(13), red);
        text(X(13) + 10 * u, y0 + 2 * u, "HR2");
        seg(X(12) - 4 * u, Y(12), X(12) + 20 * u, Y(12), red);
        seg(X(12), y0, X(12), Y(12), red);
        text(X(12), y0 + 10 * u, "HR3");
    }
    // Flange widths.
    const double yw = Y(5) + 40 * u;
    seg(X(2), yw, X(5), yw, red);
    for (int i : {2, 4}) seg(X(i), Y(5) + 30 * u, X(i), Y(5) + 45 * u, red);
    text(X(2) + 20 * u, Y(5) + 25 * u, edge ? "BL1" : "B1");
    text(X(4) + 4 * u, Y(5) + 25 * u, edge ? "BL2" : "B2");
    if (edge) {
        seg(X(12), yw, X(14), yw, red);
        for (int i : {13, 14}) seg(X(i), Y(5) + 30 * u, X(i), Y(5) + 45 * u, red);
        text(xc + 14 * u, Y(5) + 25 * u, "BR2");
        text(X(13) + 15 * u, Y(5) + 25 * u, "BR1");
        // Bulb chamfer.
        seg(X(7), Y(6) - 30 * u, X(6), Y(6) - 30 * u, red);
        seg(X(7), Y(6) - 40 * u, X(7), Y(6) - 10 * u, red);
        text(X(7) + 10 * u, Y(6) - 50 * u, "Bm");
        seg(X(7) - 40 * u, Y(6), X(7) - 10 * u, Y(6), red);
        seg(X(7) - 40 * u, Y(7), X(7) - 10 * u, Y(7), red);
        seg(X(7) - 30 * u, Y(7), X(7) - 30 * u, Y(6), red);
        text(X(7) - 55 * u, Y(7) - 15 * u, "Hm");
    }
    text(xc - 30 * u, y0 + 320 * u, "跨中截面");
}

// ---- g_TTT1 ------------------------------------------------------------------------------

g_TTT1::g_TTT1() : Form("g_TTT1", "T 型梁桥                             整体现浇法施工") {
    Frame1 = &add<forms::Frame>(at("Frame1", -1, "", 0, 0, 11895, 2535));
    add<forms::Label>(at("Label1", 0, "左边主梁的左悬臂板", 120, 240, 2400, 240, Frame1));
    add<forms::Label>(at("Label1", 1, "右边主梁的右悬臂板", 6000, 240, 2400, 240, Frame1));
    const char* names[4] = {"B1", "H1", "H2", "H3"};
    for (int16_t side = 0; side < 2; ++side) {
        add<forms::PictureBox>(at("Picture2", side, "", 120.0f + 5880 * side, 480, 3000, 1900, Frame1));
        for (int16_t i = 0; i < 4; ++i) {
            const float x = 3240.0f + 5880 * side, y = 600.0f + 420 * i;
            add<forms::Label>(at("Label2", static_cast<int16_t>(4 * side + i), names[i], x, y, 360, 240, Frame1));
            add<forms::TextBox>(at("Text3", static_cast<int16_t>(4 * side + i), "", x + 420, y, 1200, 285, Frame1));
        }
    }
    Frame2 = &add<forms::Frame>(at("Frame2", -1, "全桥各类型截面共同数据", 0, 2640, 10575, 3255));
    add<forms::Label>(at("Label4", 0, "跨中位置主梁之间的顶板加腋", 120, 240, 4000, 240, Frame2));
    add<forms::Label>(at("Label4", 1, "（程序认为同一座桥的顶板加腋完全相同）", 120, 480, 4000, 240, Frame2));
    add<forms::Label>(at("Label4", 2,
                         "        马蹄加腋最大值         （在马蹄宽度或腹板宽度发生变化时，加腋的坡度自动保持不变）",
                         5400, 240, 5000, 480, Frame2));
    add<forms::PictureBox>(at("Picture3", 0, "", 120, 840, 2800, 1900, Frame2));
    add<forms::PictureBox>(at("Picture3", 1, "", 5400, 840, 2800, 1900, Frame2));
    const char* top_names[4] = {"B1(>0)", "H1", "B2(>0)", "H2"};
    for (int16_t i = 0; i < 4; ++i) {
        add<forms::Label>(at("Label5", i, top_names[i], 3000, 900.0f + 420 * i, 780, 240, Frame2));
        add<forms::TextBox>(at("Text4", i, "", 3840, 900.0f + 420 * i, 1200, 285, Frame2));
    }
    const char* bulb_names[2] = {"B(>0)", "H"};
    for (int16_t i = 0; i < 2; ++i) {
        add<forms::Label>(at("Label6", i, bulb_names[i], 8280, 900.0f + 420 * i, 600, 240, Frame2));
        add<forms::TextBox>(at("Text1", i, "", 8880, 900.0f + 420 * i, 1200, 285, Frame2));
    }
    add<forms::Label>(at("Label7", -1, " H 输入 0， 表示没有马蹄", 8280, 1800, 2200, 480, Frame2));
    Label3 = &add<forms::Label>(at("Label3", -1, "", 10680, 2640, 1200, 1200));
    Command3 = &add<forms::CommandButton>(at("Command3", -1, "确定", 10680, 4200, 1095, 495));
    Command1 = &add<forms::CommandButton>(at("Command1", -1, "返回", 10680, 5040, 1095, 495));
    Command3->Click = [this] { Command3_Click(); };
    Command1->Click = [this] { Command1_Click(); };
}

void g_TTT1::on_load() {
    StructureData& d = data();
    move(0, 2500, 12000, 6500);
    shown_ = ShownValues();
    Frame1->set_caption("  截面类型" + vb::Format(static_cast<int32_t>(d.KS), " ###") + " 部分参数");
    Command1->set_enabled(false);
    Label3->set_visible(false);
    for (int i = 0; i < 3; ++i) trace({" Mati=", d.Mati});
}

void g_TTT1::on_activate() {
    StructureData& d = data();
    const int16_t k = d.KS;
    const auto fill = [&](forms::TextBox& box, double v) { shown_.show(box, three_decimals(v), {v}); };
    draw_cantilever_sketch_left(Picture2(0));
    fill(Text3(0), d.LXB(1, k));
    for (int16_t i = 1; i <= 3; ++i) fill(Text3(i), d.LXH(i, k));
    draw_cantilever_sketch_right(Picture2(1));
    fill(Text3(4), d.RXB(1, k));
    for (int16_t i = 1; i <= 3; ++i) fill(Text3(static_cast<int16_t>(4 + i)), d.RXH(i, k));
    draw_top_haunch_sketch(Picture3(0));
    const double top[4] = {d.TBJY1, d.THJY1, d.TBJY2, d.THJY2};
    for (int16_t i = 0; i < 4; ++i) fill(Text4(i), top[i]);
    draw_bottom_haunch_sketch(Picture3(1));
    if (k == 1) {
        fill(Text1(0), d.BBJY);
        fill(Text1(1), d.BHJY);
        for (int16_t i = 0; i < 4; ++i) Text4(i).set_visible(true);
        for (int16_t i = 0; i < 2; ++i) Text1(i).set_visible(true);
    } else {
        Frame2->set_visible(false);
    }
}

void g_TTT1::Command3_Click() {
    StructureData& d = data();
    const int16_t k = d.KS;
    if (!store_cantilevers(shown_, Text3, d.WFBS(k) / 2)) return;
    if (k == 1) {
        if (!take_numbers({{Text4(0), d.TBJY1}, {Text4(1), d.THJY1}, {Text4(2), d.TBJY2}, {Text4(3), d.THJY2},
                           {Text1(0), d.BBJY}, {Text1(1), d.BHJY}},
                          kSlabThickness, shown_))
            return;
        if (d.TBJY1 + d.TBJY2 == 0) {
            forms::MsgBox("顶板加腋宽度之和 B1+B2 不得为 0 ，请重新输入！");
            Text4(1).set_focus();
            return;
        }
        if (d.BBJY == 0) {
            forms::MsgBox("底板加腋宽度 B 不得为 0 ，请重新输入！");
            Text1(0).set_focus();
            return;
        }
    }
    Command1->set_enabled(true);
}

void g_TTT1::Command1_Click() {
    unload();
    g_TTT& form = forms::instance<g_TTT>();
    form.Command2.set_enabled(false);
    form.Command1.set_enabled(true);
}

}  // namespace qorvi
