// The window of vostrigal: the girder list, the choice of display, "确定" that reads the chosen
// girder's tables and draws them, "退出", the drawing area and the read-out grid below it.
#pragma once

#include <array>

#include "runtime/forms/forms.h"
#include "viewers/vostrigal/steel_drawing.h"
#include "viewers/vostrigal/strength_model.h"

namespace vostrigal {

class vostrigal : public forms::Form {
public:
    vostrigal();

private:
    void on_load() override;
    void Option1_Click(int16_t Index);
    void Command1_Click();
    void Command2_Click();
    void Picture1_MouseMove(float X);
    void Label_Vis_F();
    // Shows the read-out labels of the chosen display and result and sets their captions.
    void show_labels();

    StrengthModel m_;

    forms::Label& Label2 = add<forms::Label>({.name = "Label2", .caption = "   主梁", .left = 2280, .top = 120, .width = 855, .height = 255});
    forms::ComboBox& Combo2 = add<forms::ComboBox>({.name = "Combo2", .left = 2160, .top = 360, .width = 1095, .height = 300});
    forms::Frame& Frame1 = add<forms::Frame>({.name = "Frame1", .caption = "显示选择", .left = 3360, .top = 120, .width = 5175, .height = 615});
    forms::OptionButton& Option1_0 = add<forms::OptionButton>({.name = "Option1", .index = 0, .caption = "抗弯钢筋", .left = 960, .top = 120, .width = 1095, .height = 375, .container = &Frame1});
    forms::OptionButton& Option1_1 = add<forms::OptionButton>({.name = "Option1", .index = 1, .caption = "抗剪箍筋、抗扭箍筋、抗扭纵筋", .left = 2040, .top = 120, .width = 3045, .height = 375, .container = &Frame1});
    forms::CommandButton& Command1 = add<forms::CommandButton>({.name = "Command1", .caption = "确定", .left = 8640, .top = 120, .width = 1335, .height = 495});
    forms::CommandButton& Command2 = add<forms::CommandButton>({.name = "Command2", .caption = "退出", .left = 10080, .top = 120, .width = 1335, .height = 495});
    forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .left = 120, .top = 720, .width = 11415, .height = 5295});
    forms::Label& Label3 = add<forms::Label>({.name = "Label3", .left = 120, .top = 6480, .width = 2415, .height = 255});
    forms::Label& Label4 = add<forms::Label>({.name = "Label4", .left = 120, .top = 6840, .width = 2415, .height = 255});
    forms::Label& Label1 = add<forms::Label>({.name = "Label1", .left = 3000, .top = 6480, .width = 855, .height = 255});
    forms::Label& Label8 = add<forms::Label>({.name = "Label8", .left = 3000, .top = 6840, .width = 855, .height = 255});
    std::array<forms::Label*, 6> Label5{}, Label6{};
    std::array<forms::Label*, 5> Label7{};
};

}  // namespace vostrigal
