#include "structure_input/solid_slab/slab_dialog.h"

#include "runtime/text/numbers.h"
#include "structure_input/core/cantilever_boxes.h"
#include "structure_input/core/number_box.h"
#include "structure_input/core/sketches.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/solid_slab/slab_form.h"

namespace qorvi {
namespace {

forms::Design at(const std::string& name, int16_t index, const std::string& caption, float left, float top,
                 float width, float height, forms::Control* container = nullptr) {
    return {.name = name, .index = index, .caption = caption, .left = left, .top = top, .width = width,
            .height = height, .container = container};
}

std::string three_decimals(double v) { return vb::Format(v, "#.000"); }

bool stored_data() { return forms::instance<h_plat>().PLATE; }

}  // namespace

h_plat1::h_plat1() : Form("h_plat1", "基本参数") {
    forms::Frame& cantilevers = add<forms::Frame>(at("Frame2", 0, "左、右悬臂板", 540, 60, 10875, 1545));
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

    forms::Frame& slope = add<forms::Frame>(at("Frame4", 0, "梁腹倾斜程度", 540, 1620, 6885, 1905));
    Picture1 = &add<forms::PictureBox>(at("Picture1", -1, "", 120, 300, 1800, 1125, &slope));
    add<forms::Label>(at("Label12", -1, "H", 2040, 420, 240, 240, &slope));
    Label7 = &add<forms::Label>(at("Label7", -1, "", 2340, 420, 1000, 285, &slope));
    add<forms::Label>(at("Label13", -1, "B", 2040, 840, 240, 240, &slope));
    Text2 = &add<forms::TextBox>(at("Text2", -1, "", 2340, 840, 1000, 285, &slope));
    add<forms::Label>(at("Label1", -1,
                         " 截面 1 的 H、B 值，   程序认为同一座桥的\r\n 外露腹板倾斜度           完全相同", 3480,
                         300, 2400, 900, &slope));
    Command1 = &add<forms::CommandButton>(at("Command1", -1, "确定", 5640, 1320, 1035, 435, &slope));
    Command2 = &add<forms::CommandButton>(at("Command2", -1, "返回", 10080, 3000, 1035, 435));
    Label9 = &add<forms::Label>(at("Label9", -1, "", 7560, 1620, 2400, 1905));
    Label9->set_back_color(forms::RGB(192, 255, 255));
    Label7->set_border_style(1);

    Command3->Click = [this] { Command3_Click(); };
    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { unload(); };
}

void h_plat1::on_activate() {
    StructureData& d = data();
    const int16_t k = d.KS;
    move(0, 3000, 12000, 7000);
    set_caption("  截面类型" + vb::Format(static_cast<int32_t>(k), " ###") + " 部分参数（本程序认为这些参数沿全桥是不变的）");
    Frame4(0).set_visible(k == 1);
    Frame2(0).set_visible(true);
    Label9->set_visible(true);
    Command2->set_visible(true);
    if (k == 1) draw_web_slope_sketch(*Picture1);
    const bool stored = stored_data();
    show_cantilevers(shown_, Text3, Picture2, stored);
    if (k == 1 && stored) {
        shown_.show(*Text2, three_decimals(d.BXF), {d.BXF});
        show_face_height();
        Command1->set_enabled(true);
        Command2->set_enabled(true);
        Command3->set_enabled(true);
    } else if (k == 1) {
        Command1->set_enabled(false);
        Command2->set_enabled(false);
    } else {
        Command2->set_enabled(stored);
    }
}

// The height of the left side face of section type 1, from the underside of the cantilever
// root down to the slab bottom.
void h_plat1::show_face_height() {
    StructureData& d = data();
    d.HXF = (d.BILS(1) - d.XBLS(1)) * d.IILS(1) + d.HHS(1) - d.LXH(3, 1);
    Label7->set_caption(three_decimals(d.HXF));
}

void h_plat1::Command3_Click() {
    StructureData& d = data();
    const int16_t k = d.KS;
    if (!store_cantilevers(shown_, Text3)) return;
    if (k == 1) {
        show_face_height();
        if (stored_data())
            shown_.show(*Text2, vb::Str(d.BXF), {d.BXF});
        else
            shown_.show(*Text2, "0", {0});
        Text2->set_focus();
        Command1->set_enabled(true);
    } else {
        Command2->set_enabled(true);
    }
}

void h_plat1::Command1_Click() {
    StructureData& d = data();
    if (!take_numbers({{*Text2, d.BXF}}, kWebProjection, shown_)) return;
    d.BHXF = d.HXF > 0 ? d.BXF / d.HXF : 0;
    Command2->set_enabled(true);
}

}  // namespace qorvi
