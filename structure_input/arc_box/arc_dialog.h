// The dialog fcb_box1 ("下圆弧曲线及加腋尺寸数据输入") of the arc-bottom box section form. On
// section type 1 it takes the bottom curve (cantilever end thickness, the two turning points
// and the radii of their arcs), which holds for the whole bridge, draws it to scale and then
// takes the haunches; on a later type it only draws that type's bottom, whose turning point 2
// follows from its depth at the ratio B2/H2 of type 1. "返回" unloads it.
#pragma once

#include <cstdint>

#include "runtime/forms/forms.h"
#include "structure_input/core/shown_values.h"

namespace qorvi {

// The refusal of a turning point 2 without height, whose ratio B2/H2 would be undefined.
inline constexpr const char* kNoH2Message = "转点 2 的高度 H2 不得为 0！";

class fcb_box1 : public forms::Form {
public:
    fcb_box1();

private:
    void on_load() override;
    void on_activate() override;
    void Text_KeyDown(int box, int16_t& key);
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();
    // The height from the girder bottom to the top edge of the cantilever end of type KS, shown.
    double show_cantilever_height();
    // Reads box i (Text1..Text7) into v; false with the focus in the box when it is empty.
    bool read_box(int i, double& v);
    bool read_haunches();

    ShownValues shown_;
    forms::TextBox* Text[8] = {};   // Text1..Text7
    forms::Label* Labels[8] = {};   // Label1..Label7
    forms::Frame& Frame1;
    forms::Label& Label10;
    forms::Label& Label8;
    forms::PictureBox& Picture1;
    forms::CommandButton& Command1;
    forms::Frame& Frame2;
    forms::ControlArray<forms::PictureBox>& Picture3 = array<forms::PictureBox>("Picture3");
    forms::ControlArray<forms::TextBox>& Text8 = array<forms::TextBox>("Text8");
    forms::CommandButton& Command3;
    forms::CommandButton& Command2;
};

}  // namespace qorvi
