#include "structure_input/arc_box/arc_dialog.h"

#include <cmath>
#include <optional>
#include <string>

#include "runtime/text/numbers.h"
#include "structure_input/arc_box/arc_drawings.h"
#include "structure_input/arc_box/arc_files.h"
#include "structure_input/arc_box/arc_form.h"
#include "structure_input/arc_box/arc_polyline.h"
#include "structure_input/core/cantilever_boxes.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/sketches.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {
namespace {

const char* const kCurveNames[8] = {"", "悬臂端厚度      H0", "转点 1 数据     H1", "B1", "R1", "转点 2 数据     H2", "B2", "R2"};

std::string assumptions() {
    return "截面假定：\r\n"
           "  （1）左右对称；\r\n"
           "  （2）悬臂板和梁底外轮廓最多由5段直线和4段圆弧组成，5段直线和4段圆弧为相切关系；\r\n"
           "  （3）H0、H1、B1、R1、R2全桥不变，B2 与 H2 的比值 B2/H2 全桥不变；\r\n"
           "  （4）如果 B1 输入为 0，说明转点 1 的圆弧不存在；\r\n"
           "  （5）在上述假定之下，4段圆弧的半径、弧长沿全桥都是不变的。即使梁底到悬臂端上沿"
           "的高度发生变化，也仅仅是两圆弧之间的直线段的长度，即左图中红色数字表示的线段和梁底水平线段，会发生变化。"
           "这将为桥梁的施工带来很大的简化。";
}

}  // namespace

fcb_box1::fcb_box1()
    : Form("fcb_box1", "下圆弧曲线及加腋尺寸数据输入"),
      Frame1(add<forms::Frame>(at("Frame1", -1, "梁底圆弧曲线数据", 240, 0, 11535, 5655))),
      Label10(add<forms::Label>(at("Label10", -1, "", 2760, 1320, 1200, 255, &Frame1))),
      Label8(add<forms::Label>(at("Label8", -1, "", 8640, 1680, 2775, 3735, &Frame1))),
      Picture1(add<forms::PictureBox>(at("Picture1", -1, "", 240, 1680, 8175, 3855, &Frame1))),
      Command1(add<forms::CommandButton>(at("Command1", -1, "确定、画图", 10080, 240, 1335, 1335, &Frame1))),
      Frame2(add<forms::Frame>(at("Frame2", -1, "  顶板加腋" + std::string(44, ' ') + "底板加腋", 240, 5760, 10095, 2175))),
      Command3(add<forms::CommandButton>(at("Command3", -1, "确定", 8880, 1200, 1095, 495, &Frame2))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "返回", 10440, 5880, 1335, 1935))) {
    // Row 1: H0; row 2: H1, B1, R1; row 3: H2, B2, R2.
    const float lefts[3] = {240, 3720, 6000};
    const float widths[3] = {2040, 480, 480};
    for (int i = 1; i <= 7; ++i) {
        const int row = i == 1 ? 0 : (i + 1) / 3;
        const int column = i == 1 ? 0 : (i - 2) % 3;
        const float top = 240.0f + 360 * static_cast<float>(row);
        const float left = lefts[column];
        Labels[i] = &add<forms::Label>(at("Label" + std::to_string(i), -1, kCurveNames[i], left, top, widths[column], 255, &Frame1));
        Text[i] = &add<forms::TextBox>(at("Text" + std::to_string(i), -1, "", left + widths[column] + 60, top, 1080, 315, &Frame1));
        Text[i]->KeyDown = [this, i](int16_t& key, int16_t) { Text_KeyDown(i, key); };
    }
    add<forms::Label>(at("Label9", -1, "从梁底到悬臂端上沿高度", 240, 1320, 2400, 255, &Frame1));
    Label10.set_border_style(1);
    Picture1.set_back_color(forms::RGB(255, 255, 255));
    Picture1.set_auto_redraw(true);
    add<forms::PictureBox>(at("Picture3", 0, "", 120, 300, 2775, 1695, &Frame2));
    add<forms::PictureBox>(at("Picture3", 1, "", 5880, 300, 2775, 1695, &Frame2));
    const char* haunch_names[6] = {"B1", "H1", "B2", "H2", "B", "H"};
    for (int16_t i = 0; i < 6; ++i) {
        const bool bottom = i >= 4;
        const float left = bottom ? 8760 : 3000;
        const float top = 300.0f + 360 * static_cast<float>(bottom ? i - 4 : i);
        add<forms::Label>(at("Label11", i, haunch_names[i], left, top, 360, 255, &Frame2));
        add<forms::TextBox>(at("Text8", i, "", left + 420, top, 900, 315, &Frame2));
    }
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void fcb_box1::on_load() {
    shown_ = ShownValues();
    const float W = forms::Screen::Width(), H = forms::Screen::Height();
    move(0, 0, W, H);
    Label8.set_caption(assumptions());
    if (data().KS > 1) {
        Command1.set_top(4200);
        Command1.set_left(10080);
        Command1.set_caption("画图");
        Label8.set_top(240);
    }
    Command2.set_enabled(false);
}

void fcb_box1::on_activate() {
    StructureData& d = data();
    show_cantilever_height();
    const bool first = d.KS == 1;
    for (int i = 1; i <= 7; ++i) {
        Text[i]->set_visible(first);
        Labels[i]->set_visible(first);
    }
    if (first) {
        pic1_drawing(Picture1);
        if (forms::instance<fcb_box>().fc_BOX) {
            const double values[8] = {0, d.H0arc, d.H1arc, d.B1arc, d.r1arc, d.H2arc, d.B2arc, d.r2arc};
            for (int i = 1; i <= 7; ++i) shown_.show(*Text[i], vb::Format(values[i], "#.0##"), {values[i]});
            d.H2arc_ks = d.H2arc;
            d.B2arc_ks = d.B2arc;
            if (d.H2arc != 0) d.B2H2arc = d.B2arc / d.H2arc;
        }
        Text[1]->set_focus();
    }
    Frame2.set_visible(false);
}

double fcb_box1::show_cantilever_height() {
    const StructureData& d = data();
    const double Hcant = d.BILS(d.KS) * d.IILS(d.KS) + d.HHS(d.KS);
    Label10.set_caption(vb::Format(Hcant, "#.###"));
    return Hcant;
}

void fcb_box1::Text_KeyDown(int box, int16_t& key) {
    if (key != forms::vbKeyReturn || box >= 7) return;
    if (!Text[box]->text().empty()) Text[box + 1]->set_focus();
}

bool fcb_box1::read_box(int i, double& v) {
    if (Text[i]->text().empty()) {
        Text[i]->set_focus();
        return false;
    }
    const std::optional<double> n = box_number(*Text[i], kArcBounds[i], shown_);
    if (n) v = *n;
    return n.has_value();
}

void fcb_box1::Command1_Click() {
    StructureData& d = data();
    if (d.KS > 1) {
        const double Hcant = show_cantilever_height();
        d.H2arc_ks = Hcant - d.H0arc - d.H1arc;
        d.B2arc_ks = d.B2H2arc * d.H2arc_ks;
        pic11_drawing(Picture1, d.KS);
        Command2.set_enabled(true);
        return;
    }
    if (!read_box(1, d.H0arc) || !read_box(2, d.H1arc) || !read_box(3, d.B1arc) || !read_box(4, d.r1arc)) return;
    if (d.B1arc > 0 && d.r1arc == 0) {
        forms::MsgBox("当 B1>0 时，转点 1 的半径 R1 不得为 0！");
        Text[4]->set_focus();
        return;
    }
    if (!read_box(5, d.H2arc)) return;
    d.H2arc_ks = d.H2arc;
    if (!read_box(6, d.B2arc)) return;
    d.B2arc_ks = d.B2arc;
    if (!read_box(7, d.r2arc)) return;
    if (d.H2arc_ks == 0) {
        forms::MsgBox(kNoH2Message);
        Text[5]->set_focus();
        return;
    }
    d.B2H2arc = d.B2arc_ks / d.H2arc_ks;
    const double Hcant = show_cantilever_height();
    if (std::abs(d.H1arc + d.H0arc + d.H2arc - Hcant) > 0.0005) {
        forms::MsgBox("H0 + H1 + H2 不等于悬臂端上沿到梁底高度\r\n请修改 H0 或 H1 或 H2");
        return;
    }
    // The curve holds for the whole bridge: it must fit every section type's depth.
    for (int16_t ks = 1; ks <= d.NTS; ++ks)
        if (const std::optional<std::string> refusal = arc_fillets_refusal(ks)) {
            forms::MsgBox(*refusal);
            return;
        }
    pic11_drawing(Picture1, d.KS);
    Frame2.set_visible(true);
    draw_top_haunch_sketch(Picture3(0));
    draw_bottom_haunch_sketch(Picture3(1));
    const double haunches[6] = {d.TBJY1, d.THJY1, d.TBJY2, d.THJY2, d.BBJY, d.BHJY};
    for (int16_t i = 0; i < 6; ++i) shown_.show(Text8(i), vb::Format(haunches[i], "#.000"), {haunches[i]});
}

bool fcb_box1::read_haunches() {
    StructureData& d = data();
    return take_numbers({{Text8(0), d.TBJY1}, {Text8(1), d.THJY1}, {Text8(2), d.TBJY2}, {Text8(3), d.THJY2},
                         {Text8(4), d.BBJY}, {Text8(5), d.BHJY}},
                        kSlabThickness, shown_);
}

void fcb_box1::Command3_Click() {
    if (read_haunches()) Command2.set_enabled(true);
}

void fcb_box1::Command2_Click() {
    if (data().KS == 1 && !read_haunches()) return;
    unload();
}

}  // namespace qorvi
