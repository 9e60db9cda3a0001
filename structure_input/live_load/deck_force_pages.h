// The two pages of permanent concentrated deck forces, "桥面永久性竖向集中力的位置和大小":
// j_集中力 holds forces 1 to 30, j_集中力1 forces 31 to 60. Each row is a force's coordinate
// along the girder, its eccentricity from the bridge centre line and its size; "确定" stores
// the rows of the page in PLOAD, "返回" goes on to the second page or back to the live load
// window.
#pragma once

#include <cstdint>

#include "runtime/forms/forms.h"
#include "structure_input/core/shown_values.h"

namespace qorvi {

class DeckForcePage : public forms::Form {
public:
    // first_force: the force number of row 1 less one (0 or 30).
    DeckForcePage(const std::string& name, int first_force);

    int16_t PageRows = 0;

    forms::ControlArray<forms::Label>& Label1 = array<forms::Label>("Label1");
    forms::ControlArray<forms::TextBox>& Text1 = array<forms::TextBox>("Text1");
    forms::ControlArray<forms::TextBox>& Text2 = array<forms::TextBox>("Text2");
    forms::ControlArray<forms::TextBox>& Text3 = array<forms::TextBox>("Text3");
    forms::ControlArray<forms::TextBox>& Text4 = array<forms::TextBox>("Text4");
    forms::Label& Label5;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;

private:
    void on_load() override;
    void on_activate() override;

    void enter_in_box(forms::ControlArray<forms::TextBox>& column, int16_t q);
    void store_page();
    void leave_page();

    int first_force_;
    ShownValues shown_;
};

class j_集中力 : public DeckForcePage {
public:
    j_集中力() : DeckForcePage("j_集中力", 0) {}
};

class j_集中力1 : public DeckForcePage {
public:
    j_集中力1() : DeckForcePage("j_集中力1", 30) {}
};

}  // namespace qorvi
