// The bearing dialog p61_Pile: the bearings of one pier top that carries more than 12, up to
// 48, in four blocks of 12 columns: for each bearing its section, its transverse eccentricity
// from the pier centre and its free sliding across and along the bridge. It edits pier kp of
// the stage pier editor's stage with the editor's count NB, and stores on "确定".
#pragma once

#include <cstdint>

#include "runtime/forms/forms.h"

namespace dalmetorn {

class p61_Pile : public forms::Form {
public:
    p61_Pile();

    forms::ControlArray<forms::Label>& Label11 = array<forms::Label>("Label11");
    forms::ControlArray<forms::Label>& Label12 = array<forms::Label>("Label12");
    forms::ControlArray<forms::Label>& Label3 = array<forms::Label>("Label3");
    forms::ControlArray<forms::TextBox>& Text6 = array<forms::TextBox>("Text6");
    forms::ControlArray<forms::Label>& Label13 = array<forms::Label>("Label13");
    forms::ControlArray<forms::TextBox>& Text2 = array<forms::TextBox>("Text2");
    forms::ControlArray<forms::Label>& Label15 = array<forms::Label>("Label15");
    forms::ControlArray<forms::CheckBox>& Check1 = array<forms::CheckBox>("Check1");
    forms::ControlArray<forms::Label>& Label16 = array<forms::Label>("Label16");
    forms::ControlArray<forms::CheckBox>& Check2 = array<forms::CheckBox>("Check2");
    forms::Label& Label1;
    forms::Label& Label2;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;

private:
    void on_load() override;
    void on_activate() override;
    void Text6_KeyDown(int16_t index, int16_t& key);
    void Text2_KeyDown(int16_t index, int16_t& key);
    void Check2_Click(int16_t index);
    void Command1_Click();

    int16_t count_ = 0, pier_ = 1, stage_ = 1;
};

}  // namespace dalmetorn
