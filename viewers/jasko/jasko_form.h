// jasko's window: the total or the secondary internal forces that the prestress causes in one
// girder at one calculation stage, as moment, shear and torque diagrams one above the other,
// with the forces left and right of the section under the pointer in a table below.
#pragma once

#include "runtime/forms/forms.h"
#include "viewers/jasko/prestress_forces.h"

namespace jasko {

class jasko : public forms::Form {
public:
    jasko();

    const Model& model() const { return m_; }

private:
    void on_load() override;
    // Reads the project and fills the lists; throws at the first file that cannot be read.
    void load_project();
    void Command1_Click();
    void Command2_Click();
    void Option1_Click(int16_t index);
    void Picture1_MouseMove(float x);

    forms::PictureBox& Picture1 = add<forms::PictureBox>({.name = "Picture1", .left = 120, .top = 120, .width = 11415, .height = 5895});
    forms::Label& Label1 = add<forms::Label>({.name = "Label1", .caption = "计算阶段", .left = 480, .top = 6120, .width = 855, .height = 255});
    forms::ComboBox& Combo1 = add<forms::ComboBox>({.name = "Combo1", .left = 480, .top = 6360, .width = 735, .height = 300});
    forms::Label& Label2 = add<forms::Label>({.name = "Label2", .caption = "  主梁", .left = 1320, .top = 6120, .width = 735, .height = 255});
    forms::ComboBox& Combo2 = add<forms::ComboBox>({.name = "Combo2", .left = 1320, .top = 6360, .width = 735, .height = 300});
    forms::CommandButton& Command1 = add<forms::CommandButton>({.name = "Command1", .caption = "确定", .left = 2760, .top = 6360, .width = 975, .height = 975});
    forms::CommandButton& Command2 = add<forms::CommandButton>({.name = "Command2", .caption = "退出", .left = 10560, .top = 6360, .width = 975, .height = 975});
    forms::Frame& Frame1 = add<forms::Frame>({.name = "Frame1", .caption = "显示选择", .left = 120, .top = 6720, .width = 2415, .height = 615});
    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::ControlArray<forms::Label>& Label5 = array<forms::Label>("Label5");
    forms::ControlArray<forms::Label>& Label6 = array<forms::Label>("Label6");
    forms::ControlArray<forms::Label>& Label7 = array<forms::Label>("Label7");
    forms::Label& Label3 = add<forms::Label>({.name = "Label3", .caption = " 截面左", .left = 4320, .top = 6720, .width = 810, .height = 255});
    forms::Label& Label4 = add<forms::Label>({.name = "Label4", .caption = " 截面右", .left = 4320, .top = 7080, .width = 810, .height = 255});

    Model m_;
    Scales scales_;
    int16_t SHOW_KIND = 0;
    int16_t nst = 0, JJ = 0;
};

}  // namespace jasko
