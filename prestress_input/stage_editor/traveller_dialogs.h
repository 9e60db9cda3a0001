// The form travellers: P11_guanlan ("挂篮描述") describes one traveller as two point loads and
// gives the numbers of travellers moving leftwards and rightwards; P70_gualan ("挂篮的安装、移动、
// 拆除") installs, moves and removes the travellers in the current stage.
#pragma once

#include <cstdint>

#include "runtime/forms/forms.h"

namespace dalmetorn {

class P11_guanlan : public forms::Form {
public:
    P11_guanlan();

    // Draws the load sketch.
    void gualanPZ();

    forms::PictureBox& Picture1;
    forms::ControlArray<forms::TextBox>& Text1 = array<forms::TextBox>("Text1");
    forms::ControlArray<forms::Label>& Label2 = array<forms::Label>("Label2");
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::Label& Label1;

private:
    void on_load() override;
    void on_activate() override;
    void on_query_unload(bool& cancel, forms::UnloadMode mode) override;
    void confirm();
};

class P70_gualan : public forms::Form {
public:
    P70_gualan();

    // Row j of each column belongs to traveller j + 1.
    forms::ControlArray<forms::Frame>& Frame1 = array<forms::Frame>("Frame1");
    forms::ControlArray<forms::Frame>& Frame2 = array<forms::Frame>("Frame2");
    forms::ControlArray<forms::TextBox>& Text2 = array<forms::TextBox>("Text2");
    forms::ControlArray<forms::TextBox>& Text3 = array<forms::TextBox>("Text3");
    forms::ControlArray<forms::TextBox>& Text5 = array<forms::TextBox>("Text5");
    forms::ControlArray<forms::TextBox>& Text6 = array<forms::TextBox>("Text6");
    forms::CommandButton& Command1;
    forms::CommandButton& Command3;
    forms::Label& Label13;

private:
    void on_load() override;
    void on_query_unload(bool& cancel, forms::UnloadMode mode) override;
    void show_traveller(bool leftwards, int16_t i);
    void enter(forms::TextBox& box, bool left_column, int16_t j);
    void confirm();
    // Stores the entries of one direction; false when the confirmation stops.
    bool confirm_direction(bool leftwards);
};

}  // namespace dalmetorn
