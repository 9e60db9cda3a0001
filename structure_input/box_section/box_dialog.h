// The dialog f_box1 ("基本参数") of the box section form: the two cantilever slabs of the
// section type on the form's page, and on section type 1 the top and bottom haunches and the
// slope of the exposed webs, which hold for the whole bridge. "确定" stores its part at once;
// "返回" only hides the dialog, so its boxes and buttons carry over to the next showing.
#pragma once

#include "runtime/forms/forms.h"
#include "structure_input/core/shown_values.h"

namespace qorvi {

class f_box1 : public forms::Form {
public:
    f_box1();

private:
    void on_load() override;
    void on_activate() override;
    void Command3_Click();
    void Command1_Click();

    ShownValues shown_;

    forms::ControlArray<forms::Frame>& Frame2 = array<forms::Frame>("Frame2");
    forms::ControlArray<forms::Frame>& Frame4 = array<forms::Frame>("Frame4");
    forms::ControlArray<forms::PictureBox>& Picture2 = array<forms::PictureBox>("Picture2");
    forms::ControlArray<forms::PictureBox>& Picture3 = array<forms::PictureBox>("Picture3");
    forms::ControlArray<forms::TextBox>& Text3 = array<forms::TextBox>("Text3");
    forms::ControlArray<forms::TextBox>& Text4 = array<forms::TextBox>("Text4");
    forms::ControlArray<forms::TextBox>& Text1 = array<forms::TextBox>("Text1");
    forms::PictureBox* Picture1 = nullptr;
    forms::Label* Label7 = nullptr;
    forms::TextBox* Text2 = nullptr;
    forms::CommandButton* Command3 = nullptr;
    forms::CommandButton* Command1 = nullptr;
    forms::CommandButton* Command2 = nullptr;
    forms::Label* Label9 = nullptr;
};

}  // namespace qorvi
