// The dialogs of the T-section form g_TTT, both shown modally from it.
//
// g_TTT0 ("单片 T 梁预制、拼装法施工"), precast girders, section type 1 only: the flanges and the
// precast widths of the left edge girder (the right edge girder is its mirror image) and of
// the middle girders, and the bulb chamfer, each beside a sketch that names the values.
//
// g_TTT1 (cast in place): the two outer cantilever slabs of the section type on the form's
// page and, on section type 1, the top haunch and the bulb haunch of the whole bridge.
//
// Both store what "确定" takes into the structure data at once; "返回" unloads them, and every
// showing starts afresh from the stored values.
#pragma once

#include <cstdint>

#include "runtime/forms/forms.h"
#include "structure_input/core/shown_values.h"

namespace qorvi {

class g_TTT0 : public forms::Form {
public:
    g_TTT0();

    // The sketch of an edge girder (k = 1) or a middle girder (k = 2).
    static void pic0_1(forms::PictureBox& picture, int16_t k);

private:
    void on_load() override;
    void on_activate() override;
    void Command1_Click();
    void Command2_Click();
    void Text_KeyDown(bool second, int16_t index, int16_t& key);

    ShownValues shown_;
    forms::ControlArray<forms::TextBox>& Text1 = array<forms::TextBox>("Text1");
    forms::ControlArray<forms::TextBox>& Text2 = array<forms::TextBox>("Text2");
    forms::PictureBox* Picture1 = nullptr;
    forms::PictureBox* Picture2 = nullptr;
};

class g_TTT1 : public forms::Form {
public:
    g_TTT1();

private:
    void on_load() override;
    void on_activate() override;
    void Command3_Click();
    void Command1_Click();

    ShownValues shown_;
    forms::ControlArray<forms::PictureBox>& Picture2 = array<forms::PictureBox>("Picture2");
    forms::ControlArray<forms::PictureBox>& Picture3 = array<forms::PictureBox>("Picture3");
    forms::ControlArray<forms::TextBox>& Text3 = array<forms::TextBox>("Text3");
    forms::ControlArray<forms::TextBox>& Text4 = array<forms::TextBox>("Text4");
    forms::ControlArray<forms::TextBox>& Text1 = array<forms::TextBox>("Text1");
    forms::Frame* Frame1 = nullptr;
    forms::Frame* Frame2 = nullptr;
    forms::Label* Label3 = nullptr;
    forms::CommandButton* Command3 = nullptr;
    forms::CommandButton* Command1 = nullptr;
};

}  // namespace qorvi
