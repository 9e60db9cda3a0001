// The polyline shape dialog p4_cable ("导线法输入钢索") of the tendon editor's current tendon:
// the depths of the two ends and, per intermediate turning point, its Z, its depth and the
// bend arc given by radius or by tangent length (the left half only for a tendon symmetric
// about its own midpoint). The two confirmations store the shape under radius or tangent
// control, check the tendon and draw it; p41_cable and p42_cable add and remove one turning
// point, after which the shape dialog opens afresh.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/forms/forms.h"

namespace dalmetorn {

class p4_cable : public forms::Form {
public:
    p4_cable();
    void Command2_Click();   // "增加一个 中间转点"
    void Command3_Click();   // "取消一个 中间转点"

    forms::Label& Label6;
    forms::Label& Label12;
    forms::TextBox& Text4;
    forms::ControlArray<forms::Label>& Label8 = array<forms::Label>("Label8");
    forms::ControlArray<forms::TextBox>& Text1 = array<forms::TextBox>("Text1");
    forms::ControlArray<forms::TextBox>& Text2 = array<forms::TextBox>("Text2");
    forms::ControlArray<forms::TextBox>& Text3 = array<forms::TextBox>("Text3");
    forms::ControlArray<forms::TextBox>& Text6 = array<forms::TextBox>("Text6");
    forms::Label& Label5;
    forms::Label& Label13;
    forms::TextBox& Text5;
    forms::ControlArray<forms::CommandButton>& Command1 = array<forms::CommandButton>("Command1");
    forms::CommandButton& Command5;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;
    forms::CommandButton& Command4;

private:
    void on_load() override;
    void on_activate() override;
    void enter(forms::TextBox& box);
    void check_centre(int16_t i);
    void confirm(bool radius);
    void on_query_unload(bool& cancel, forms::UnloadMode mode) override;
    void back();
    int16_t rows() const;
    // Failures of the order of the stored turning points (Z of turning point j against the left
    // end, its predecessor or the right end); the first is named in `first`.
    int16_t order_faults(int16_t n, std::string& first) const;
};

class p41_cable : public forms::Form {
public:
    p41_cable();
    forms::Label& Label3;
    forms::TextBox& Text1;
    forms::TextBox& Text2;
    forms::TextBox& Text3;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;

private:
    void on_load() override;
    void on_activate() override;
    void Command1_Click();
};

class p42_cable : public forms::Form {
public:
    p42_cable();
    forms::TextBox& Text1;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;

private:
    void on_load() override;
    void on_activate() override;
    void Command1_Click();
};

}  // namespace dalmetorn
