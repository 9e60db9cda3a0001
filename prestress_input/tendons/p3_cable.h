// The spline shape dialog p3_cable ("样条法输入钢索") of the tendon editor's current tendon: one
// row per control point (section number and depth below the girder top), the left half only
// for a tendon symmetric about its own midpoint. "确定" stores the points, completes a
// self-symmetric tendon, checks the tendon and either shows the check dialog or redraws the
// editor's picture and closes. Its two small dialogs add (p31_cable) and remove (p32_cable)
// one control point; after a change the shape dialog opens afresh for the new count.
#pragma once

#include <cstdint>

#include "runtime/forms/forms.h"

namespace dalmetorn {

class p3_cable : public forms::Form {
public:
    p3_cable();
    void Command3_Click();   // "确定", also run by the point dialogs

    forms::ControlArray<forms::Label>& Label4 = array<forms::Label>("Label4");
    forms::ControlArray<forms::TextBox>& Text1 = array<forms::TextBox>("Text1");
    forms::ControlArray<forms::TextBox>& Text2 = array<forms::TextBox>("Text2");
    forms::ControlArray<forms::Label>& Label5 = array<forms::Label>("Label5");
    forms::ControlArray<forms::Label>& Label1 = array<forms::Label>("Label1");
    forms::ControlArray<forms::Label>& Label2 = array<forms::Label>("Label2");
    forms::Label& Label3;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;

private:
    void on_load() override;
    void on_activate() override;
    void on_query_unload(bool& cancel, forms::UnloadMode mode) override;
    void enter_section(int16_t i);
    void enter_depth(int16_t i);
    int16_t n_ = 0;
};

// The add and remove dialogs of one control point.
class p31_cable : public forms::Form {
public:
    p31_cable();
    forms::TextBox& Text1;
    forms::TextBox& Text2;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;

private:
    void on_load() override;
    void on_activate() override;
    void Command1_Click();
};

class p32_cable : public forms::Form {
public:
    p32_cable();
    forms::TextBox& Text1;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;

private:
    void on_load() override;
    void on_activate() override;
    void Command1_Click();
};

}  // namespace dalmetorn
