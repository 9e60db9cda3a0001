#include "structure_input/box_section/box_dialog.h"

#include "runtime/text/numbers.h"
#include "structure_input/box_section/box_form.h"
#include "structure_input/core/cantilever_boxes.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/sketches.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {
namespace {

forms::Design at(const std::string& name, int16_t index, const std::string& caption, float left, float top,
                 float width, float height, forms::Control* container = nullptr) {
    return {.name = name, .index = index, .caption = caption, .left = left, .top = top, .width = width,
            .height = height, .container = container};
}

std::string three_decimals(double v) { return vb::Format(v, "#.000"); }

bool stored_data() { return forms::instance<f_BOX>().StoredData; }

}  // namespace

f_box1::f_box1() : Form("f_box1", "基本参数") {
    forms::Frame& cantilevers = add<forms::Frame>(
        at("Frame2", 0, "左悬臂板" + std::string(43, ' ') + "右悬臂板", 0, 60, 10875, 1545));
    add<forms::PictureBox>(at("Picture2", 0, "", 120, 240, 2400, 1200, &cantilevers));
    add<forms::PictureBox>(at("Picture2", 1, "", 5520, 240, 2400, 1200, &cantilevers));
    const char* names[4] = {"B1", "H1", "H2", "H3"};
    for (int16_t side = 0; side < 2; ++side)
        for (int16_t i = 0; i < 4; ++i) {
            const float x = 2640.0f + 5400 * side, y = 240.0f + 300 * i;
            add<forms::Label>(at("Label3", static_cast<int16_t>(4 * side + i), names[i], x, y, 360, 240, &cantilevers));
            add<forms::TextBox>(at("Text3", static_cast<int16_t>(4 * side + i), "", x + 420, y, 1200, 285, &cantilevers));
        }
    Command3 = &add<forms::CommandButton>(at("Command3", -1, "确定", 9720, 1000, 1035, 435, &cantilevers));

    forms::Frame& haunches = add<forms::Frame>(
        at("Frame4", 0, "顶板加腋" + std::string(44, ' ') + "底板加腋", 0, 1650, 9555, 3645));
    add<forms::PictureBox>(at("Picture3", 0, "", 120, 240, 2400, 1200, &haunches));
    add<forms::PictureBox>(at("Picture3", 1, "", 5520, 240, 2400, 1200, &haunches));
    const char* top_names[4] = {"B1(>0)", "H1", "B2(>0)", "H2"};
    for (int16_t i = 0; i < 4; ++i) {
        add<forms::Label>(at("Label4", i, top_names[i], 2640, 240.0f + 300 * i, 780, 240, &haunches));
        add<forms::TextBox>(at("Text4", i, "", 3480, 240.0f + 300 * i, 1200, 285, &haunches));
    }
    const char* bottom_names[2] = {"B(>0)", "H"};
    for (int16_t i = 0; i < 2; ++i) {
        add<forms::Label>(at("Label6", i, bottom_names[i], 8040, 240.0f + 300 * i, 600, 240, &haunches));
        add<forms::TextBox>(at("Text1", i, "", 8640, 240.0f + 300 * i, 800, 285, &haunches));
    }
    add<forms::Label>(at("Label8", 0, "程序认为同一座桥的  顶板加腋完全相同", 120, 1500, 4200, 240, &haunches));
    add<forms::Label>(at("Label8", 1, "程序认为同一座桥的  底板加腋完全相同", 5520, 1500, 3900, 240, &haunches));
    add<forms::Label>(at("Label10", -1, "外露腹板倾斜程度", 120, 1860, 2400, 240, &haunches));
    add<forms::Label>(at("Label11", -1, "(最大梁高处)", 120, 2100, 2400, 240, &haunches));
    Picture1 = &add<forms::PictureBox>(at("Picture1", -1, "", 120, 2400, 1800, 1125, &haunches));
    add<forms::Label>(at("Label12", -1, "H", 2040, 2520, 240, 240, &haunches));
    Label7 = &add<forms::Label>(at("Label7", -1, "", 2340, 2520, 1000, 285, &haunches));
    add<forms::Label>(at("Label13", -1, "B", 2040, 2940, 240, 240, &haunches));
    Text2 = &add<forms::TextBox>(at("Text2", -1, "", 2340, 2940, 1000, 285, &haunches));
    add<forms::Label>(at("Label14", -1,
                         " 截面 1 的 H、B 值，   程序认为同一座桥的\r\n 外露腹板倾斜度           完全相同", 3480,
                         2520, 4800, 600, &haunches));
    Command1 = &add<forms::CommandButton>(at("Command1", -1, "确定", 8280, 3000, 1035, 435, &haunches));
    Command2 = &add<forms::CommandButton>(at("Command2", -1, "返回", 10080, 5400, 1035, 435));
    Label9 = &add<forms::Label>(at("Label9", -1, "", 9675, 1650, 1200, 3645));
    Label9->set_back_color(forms::RGB(192, 255, 255));
    Label7->set_border_style(1);

    Command3->Click = [this] { Command3_Click(); };
    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { hide(); };
}

void f_box1::on_load() {
    Command1->set_enabled(false);
    Command2->set_enabled(false);
}

void f_box1::on_activate() {
    StructureData& d = data();
    const int16_t k = d.KS;
    move(0, 3000, 12000, 7000);
    set_caption("  截面类型" + vb::Format(static_cast<int32_t>(k), " ###") + " 部分参数（本程序认为这些参数沿全桥是不变的）");
    Frame4(0).set_visible(false);
    Frame2(0).set_visible(true);
    Label9->set_visible(true);
    if (k == 1) {
        Command2->set_enabled(false);
        Command1->set_enabled(false);
    }
    const bool stored = stored_data();
    show_cantilevers(shown_, Text3, Picture2, stored);
    if (stored && k == 1) {
        Command2->set_enabled(true);
        Command3->set_enabled(true);
    }
}

void f_box1::Command3_Click() {
    StructureData& d = data();
    const int16_t k = d.KS;
    // The haunch frame of type 1 comes up once the cantilevers are taken.
    if (!store_cantilevers(shown_, Text3)) return;
    if (k == 1) {
        Frame4(0).set_visible(true);
        draw_top_haunch_sketch(Picture3(0));
        draw_bottom_haunch_sketch(Picture3(1));
        const double top[4] = {d.TBJY1, d.THJY1, d.TBJY2, d.THJY2};
        for (int16_t i = 0; i < 4; ++i) shown_.show(Text4(i), three_decimals(top[i]), {top[i]});
        shown_.show(Text1(0), three_decimals(d.BBJY), {d.BBJY});
        shown_.show(Text1(1), three_decimals(d.BHJY), {d.BHJY});
        draw_web_slope_sketch(*Picture1);
    }
    int16_t kd = 1;
    for (int16_t t = 2; t <= d.NTS; ++t)
        if (d.HHS(t) > d.HHS(kd)) kd = t;
    if (k == 1) {
        d.HXF = (d.BILS(kd) - d.XBLS(kd)) * d.IILS(kd) + d.HHS(kd) - d.LXH(3, 1);
        Label7->set_caption(three_decimals(d.HXF));
        if (stored_data())
            shown_.show(*Text2, three_decimals(d.BXF), {d.BXF});
        else
            shown_.show(*Text2, "0", {0});
        Text2->set_focus();
        Command1->set_enabled(true);
    } else {
        Command2->set_enabled(true);
    }
}

void f_box1::Command1_Click() {
    StructureData& d = data();
    double projection = 0;
    if (!take_numbers({{Text4(0), d.TBJY1}, {Text4(1), d.THJY1}, {Text4(2), d.TBJY2}, {Text4(3), d.THJY2},
                       {Text1(0), d.BBJY}, {Text1(1), d.BHJY}},
                      kSlabThickness, shown_) ||
        !take_numbers({{*Text2, projection}}, kWebProjection, shown_))
        return;
    d.BXF = projection;
    d.BHXF = d.HXF > 0 ? d.BXF / d.HXF : 0;
    Command2->set_enabled(true);
}

}  // namespace qorvi
