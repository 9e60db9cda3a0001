// The transverse-distribution influence-line view L_Distribution: for a chosen span and
// girder, the moment and shear distribution lines of every girder over the span's middle
// section, the chosen girder's lines in red.
#pragma once

#include <functional>
#include <string>

#include "launcher/results/distribution.h"
#include "launcher/viewers/viewer_inputs.h"
#include "runtime/forms/forms.h"

class L_Distribution : public forms::Form {
public:
    L_Distribution();

    launcher::ViewerInputs inputs;                    // set before the window is shown
    std::function<void(const std::string&)> run_log;  // a trace line for the launcher's run log

private:
    void on_load() override;
    void Command1_Click();
    void draw_section(const launcher::SpanSection& s, int32_t girder);
    void draw_lines(const launcher::SpanOrdinates& o, int16_t type, int32_t girder);

    forms::Label& Label1 = add<forms::Label>({.name = "Label1", .caption = " 跨 号", .left = 240, .top = 240, .width = 900, .height = 300});
    forms::ComboBox& Combo1 = add<forms::ComboBox>({.name = "Combo1", .left = 1200, .top = 240, .width = 1200, .height = 300});
    forms::Label& Label4 = add<forms::Label>({.name = "Label4", .caption = "主 梁 号", .left = 2640, .top = 240, .width = 900, .height = 300});
    forms::ComboBox& Combo2 = add<forms::ComboBox>({.name = "Combo2", .left = 3600, .top = 240, .width = 1200, .height = 300});
    forms::CommandButton& Command1 = add<forms::CommandButton>({.name = "Command1", .caption = "确定", .left = 5160, .top = 180, .width = 1000, .height = 400});
    forms::CommandButton& Command2 = add<forms::CommandButton>({.name = "Command2", .caption = "返回", .left = 6360, .top = 180, .width = 1000, .height = 400});
    forms::Label& Label2 = add<forms::Label>({.name = "Label2", .caption = "弯矩横向分配影响线", .left = 240, .top = 840, .width = 4335, .height = 300});
    forms::Label& Label3 = add<forms::Label>({.name = "Label3", .caption = "剪力横向分配影响线", .left = 4800, .top = 840, .width = 4335, .height = 300});
    forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .left = 240, .top = 1200, .width = 4335, .height = 5535});
    forms::PictureBox& Picture2 = add<forms::PictureBox>({.name = "Picture2", .left = 4800, .top = 1200, .width = 4335, .height = 5535});

    launcher::DistributionProject project_;
    bool loaded_ = false;
    float s_ = 0, v_ = 0, x0_ = 0, y0_ = 0, W_ = 0, H_ = 0;
};
