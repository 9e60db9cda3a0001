#include "structure_input/arc_box/arc_detail.h"

#include "structure_input/arc_box/arc_drawings.h"
#include "structure_input/core/form_layout.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {

fcb_box2::fcb_box2()
    : Form("fcb_box2", "下圆弧箱的细部尺寸"),
      Picture1(add<forms::PictureBox>(at("Picture1", -1, "", 0, 0, 11655, 6375))),
      Command2(add<forms::CommandButton>(at("Command2", -1, "返回", 5880, 6720, 1335, 375))) {
    Picture1.set_back_color(forms::RGB(255, 255, 255));
    Picture1.set_auto_redraw(true);
    Command2.Click = [this] { unload(); };
}

void fcb_box2::on_load() { move(0, 0, forms::Screen::Width(), forms::Screen::Height()); }

void fcb_box2::on_activate() {
    detail_drawing(Picture1, NG);
    Picture1.set_current_x(0);
    Picture1.set_current_y(0);
    Picture1.print(section_nodes_header(data().KS));
}

}  // namespace qorvi
