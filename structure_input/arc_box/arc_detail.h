// The window fcb_box2 ("下圆弧箱的细部尺寸"): the section type on show in the arc-bottom box
// form drawn with its detail dimensions, under a line of the nodes that use it. It reads the
// structure data only; "返回" unloads it.
#pragma once

#include <cstdint>

#include "runtime/forms/forms.h"

namespace qorvi {

class fcb_box2 : public forms::Form {
public:
    fcb_box2();

    // Webs of the section on show; below three (no cells yet) the picture shows the header only.
    int16_t NG = 0;

private:
    void on_load() override;
    void on_activate() override;

    forms::PictureBox& Picture1;
    forms::CommandButton& Command2;
};

}  // namespace qorvi
