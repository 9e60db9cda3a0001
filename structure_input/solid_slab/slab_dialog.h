// The dialog h_plat1 ("基本参数") of the solid-slab form: the two cantilever slabs of the
// section type on the form's page and, on section type 1, the slope of the side faces below
// the cantilever roots, which holds for the whole bridge. Each "确定" stores its part at once;
// "返回" unloads the dialog, so every showing starts afresh from the stored values.
#pragma once

#include "runtime/forms/forms.h"
#include "structure_input/core/shown_values.h"

namespace qorvi {

class h_plat1 : public forms::Form {
public:
    h_plat1();

private:
    void on_activate() override;
    void Command3_Click();
    void Command1_Click();
    void show_face_height();

    ShownValues shown_;

    forms::ControlArray<forms::Frame>& Frame2 = array<forms::Frame>("Frame2");
    forms::ControlArray<forms::Frame>& Frame4 = array<forms::Frame>("Frame4");
    forms::ControlArray<forms::PictureBox>& Picture2 = array<forms::PictureBox>("Picture2");
    forms::ControlArray<forms::TextBox>& Text3 = array<forms::TextBox>("Text3");
    forms::PictureBox* Picture1 = nullptr;
    forms::Label* Label7 = nullptr;
    forms::TextBox* Text2 = nullptr;
    forms::CommandButton* Command3 = nullptr;
    forms::CommandButton* Command1 = nullptr;
    forms::CommandButton* Command2 = nullptr;
    forms::Label* Label9 = nullptr;
};

}  // namespace qorvi
