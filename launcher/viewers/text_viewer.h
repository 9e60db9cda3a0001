// The result text viewer Form4: shows one extract of a result file (a girder, section, pier
// or stage chosen from its lists), or a whole engine log.
#pragma once

#include "project/text_extract.h"
#include "launcher/viewers/viewer_inputs.h"
#include "runtime/forms/forms.h"

class Form4 : public forms::Form {
public:
    Form4();

    launcher::ViewerInputs inputs;   // set before the window is shown

private:
    void on_load() override;

    void Command1_Click();
    void Command2_Click();
    void build_extract();
    // The label of the first list offered that has no choice yet; empty when every list has one.
    std::string missing_choice(project::ExtractChoice& choice) const;

    forms::Label& Label1 = add<forms::Label>({.name = "Label1", .caption = "读入文件名：", .left = 120, .top = 120, .width = 1200, .height = 300});
    forms::TextBox& Text1 = add<forms::TextBox>({.name = "Text1", .left = 1320, .top = 120, .width = 6500, .height = 300});
    forms::Label& Label5 = add<forms::Label>({.name = "Label5", .caption = "读入内容：", .left = 120, .top = 480, .width = 1200, .height = 300});
    forms::TextBox& Text3 = add<forms::TextBox>({.name = "Text3", .left = 1320, .top = 480, .width = 6500, .height = 420});
    forms::Label& Label2 = add<forms::Label>({.name = "Label2", .left = 9900, .top = 120, .width = 1300, .height = 300});
    forms::Label& Label3 = add<forms::Label>({.name = "Label3", .left = 11300, .top = 120, .width = 1300, .height = 300});
    forms::Label& Label4 = add<forms::Label>({.name = "Label4", .left = 12700, .top = 120, .width = 1300, .height = 300});
    forms::ComboBox& Combo1 = add<forms::ComboBox>({.name = "Combo1", .left = 9900, .top = 480, .width = 1300, .height = 300});
    forms::ComboBox& Combo2 = add<forms::ComboBox>({.name = "Combo2", .left = 11300, .top = 480, .width = 1300, .height = 300});
    forms::ComboBox& Combo3 = add<forms::ComboBox>({.name = "Combo3", .left = 12700, .top = 480, .width = 1300, .height = 300});
    forms::CommandButton& Command1 = add<forms::CommandButton>({.name = "Command1", .caption = "确定", .left = 8000, .top = 120, .width = 800, .height = 400});
    forms::CommandButton& Command2 = add<forms::CommandButton>({.name = "Command2", .caption = "返回", .left = 8900, .top = 120, .width = 800, .height = 400});
    forms::TextBox& Text2 = add<forms::TextBox>({.name = "Text2", .left = 120, .top = 960});

    project::ExtractProject project_;
    project::ViewerLayout layout_;
};
