// The steel data form P9_data ("预应力梁中普通钢筋和预应力钢筋数据"), the fourth input step of
// dalmetorn, and its zone dialog P91_data ("竖向预应力钢筋"): stirrups, bending and torsion
// bars, the longitudinal prestressing steel and the vertical prestressing bars in up to 20
// zones. "确定" takes the values, "返回" writes .0P9, rebuilds the bundle and closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "prestress_input/core/prestress_data.h"
#include "runtime/forms/forms.h"

namespace dalmetorn {

inline const std::string kTooManyZonesEntered = "区段数不能超过 20 ！";

class P9_data : public forms::Form {
public:
    P9_data();

    std::string SectionKind;   // first three characters of .0A4, untrimmed

    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::ControlArray<forms::OptionButton>& Option2 = array<forms::OptionButton>("Option2");
    forms::ControlArray<forms::OptionButton>& Option3 = array<forms::OptionButton>("Option3");
    forms::ControlArray<forms::OptionButton>& Option4 = array<forms::OptionButton>("Option4");
    forms::Frame& Frame1;
    forms::Frame& Frame2;
    forms::Frame& Frame3;
    forms::Frame& Frame4;
    forms::Frame& Frame5;
    forms::Frame& Frame6;
    forms::TextBox& Text1;
    forms::TextBox& Text2;
    forms::TextBox& Text3;
    forms::TextBox& Text4;
    forms::TextBox& Text5;
    forms::TextBox& Text6;
    forms::TextBox& Text7;
    forms::TextBox& Text8;
    forms::TextBox& Text9;
    forms::TextBox& Text10;
    forms::TextBox& Text11;
    forms::TextBox& Text12;
    forms::TextBox& Text13;
    forms::Label& Label14;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;

private:
    void on_load() override;
    void on_query_unload(bool& cancel, forms::UnloadMode mode) override;
    void enter(int box);
    // The zone count of Text11, refused above 20 zones.
    bool zone_count(int16_t& zones);
    void enter_zone_count();
    void confirm();
    void leave();
    bool torsion_needed() const { return SectionKind == "PLA" || SectionKind == "TTT"; }
    forms::TextBox& box(int i);
    std::vector<forms::TextBox*> boxes();

    bool grade_chosen_[3] = {false, false, false};
    StructureStamp read_;   // the structure and prestress input files as the form read them
};

class P91_data : public forms::Form {
public:
    P91_data();

    forms::ControlArray<forms::TextBox>& Text1 = array<forms::TextBox>("Text1");
    forms::ControlArray<forms::TextBox>& Text2 = array<forms::TextBox>("Text2");
    forms::ControlArray<forms::TextBox>& Text3 = array<forms::TextBox>("Text3");
    forms::ControlArray<forms::Label>& Label1 = array<forms::Label>("Label1");
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;

private:
    void on_load() override;
    void on_query_unload(bool& cancel, forms::UnloadMode mode) override;
    void enter(int column, int16_t row);
    void confirm();
};

}  // namespace dalmetorn
