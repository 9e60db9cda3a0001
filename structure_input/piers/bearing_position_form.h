// The bearings of one support, row by row: section, eccentricity and free sliding.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/forms/forms.h"

namespace qorvi {

// The position form L_支座1 ("支座位置及自由滑动方向"), shown modally by the bearing count of
// L_支座: for every bearing of the current support its section, its eccentricity across the
// bridge from the support centre and whether it slides freely across and along the bridge. Its
// confirm command checks the sections and stores the rows.
class L_支座1 : public forms::Form {
public:
    L_支座1();

private:
    void on_load() override;
    void on_activate() override;

    void Text6_KeyDown(int16_t i, int16_t& key);
    void Text2_KeyDown(int16_t i, int16_t& key);
    void Check2_Click(int16_t i);
    void Command1_Click();
    // One message for each pair of neighbouring bearings on one section whose eccentricities
    // do not grow from left to right; the second line as given.
    void order_check(const std::string& second_line);

    int16_t n = 0;  // rows shown
    int16_t k = 0;  // the support

    forms::ControlArray<forms::Label>& Label12 = array<forms::Label>("Label12");
    forms::ControlArray<forms::TextBox>& Text6 = array<forms::TextBox>("Text6");
    forms::ControlArray<forms::TextBox>& Text2 = array<forms::TextBox>("Text2");
    forms::ControlArray<forms::CheckBox>& Check1 = array<forms::CheckBox>("Check1");
    forms::ControlArray<forms::CheckBox>& Check2 = array<forms::CheckBox>("Check2");
    forms::Label& Label2;
};

}  // namespace qorvi
