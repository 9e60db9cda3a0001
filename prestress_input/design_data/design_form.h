// The design data form P1_data ("预应力设计的若干基本数据"), the first input step of
// dalmetorn: creep and shrinkage, allowable stresses as multiples of the standard strengths
// of the girder concrete, friction, anchorage set, relaxation, over-tensioning, shrinkage,
// creep correction, scaffold removal, prestress class, construction kind and form
// travellers. "确定" writes .0P1, "返回" rebuilds the bundle and closes the form.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "prestress_input/core/design_data.h"
#include "prestress_input/core/prestress_data.h"
#include "runtime/forms/forms.h"

namespace dalmetorn {

class P1_data : public forms::Form {
public:
    P1_data();

    // The form traveller dialog, shown when "采用" is chosen; without it the choice says the
    // step is not built yet.
    void set_traveller_form(forms::FormOpener::Open opener) { traveller_form_ = std::move(opener); }

    // Fills the whole form from the shared values.
    void P1_show();

    bool P_DATA = false;    // .0P1 existed at loading and was read
    double Rba = 0, Rbl = 0;
    int16_t Code = 0;       // the edition of the strength table; always the older one

    forms::ControlArray<forms::Frame>& frames = array<forms::Frame>("Frame");
    forms::Frame& Frame1;
    forms::Frame& Frame2;
    forms::Frame& Frame3;
    forms::Frame& Frame4;
    forms::Frame& Frame5;
    forms::Frame& Frame6;
    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::ControlArray<forms::OptionButton>& Option2 = array<forms::OptionButton>("Option2");
    forms::ControlArray<forms::OptionButton>& Option3 = array<forms::OptionButton>("Option3");
    forms::ControlArray<forms::OptionButton>& Option4 = array<forms::OptionButton>("Option4");
    forms::ControlArray<forms::OptionButton>& Option5 = array<forms::OptionButton>("Option5");
    forms::ControlArray<forms::Label>& Label13 = array<forms::Label>("Label13");
    forms::ControlArray<forms::Label>& Label3 = array<forms::Label>("Label3");
    forms::TextBox& Text1;
    forms::TextBox& Text2;
    forms::TextBox& Text4;
    forms::TextBox& Text5;
    forms::TextBox& Text6;
    forms::TextBox& Text7;
    forms::TextBox& Text8;
    forms::TextBox& Text9;
    forms::TextBox& Text10;
    forms::Label& Label4;
    forms::Label& Label5;
    forms::Label& Label6;
    forms::Label& Label7;
    forms::Label& Label8;
    forms::Label& Label9;
    forms::Label& Label10;
    forms::Label& Label12;
    forms::Label& Label15;
    forms::Label& Label16;
    forms::Label& Label17;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;

private:
    // The design data as loaded: the stage files are rewritten when a confirmation changes
    // what the engine stage file holds of them.
    DesignData loaded_;
    bool written_ = false;   // .0P1 written since the form was loaded
    bool shown_ = false;     // the stored data shown by P1_show
    std::vector<std::string> confirmed_;   // the records of the design data last stored or confirmed
    StructureStamp read_;    // the structure and prestress input files as the form read them
    bool changes_pending();
    void on_load() override;
    void on_query_unload(bool& cancel, forms::UnloadMode mode) override;
    void on_unload(bool& cancel) override;
    void on_activate() override;
    // Enter in the box of the entry chain numbered `box` (TextN).
    void enter(int box, forms::TextBox& text);
    void confirm();
    void leave();
    void strengths();

    forms::FormOpener traveller_form_{"form traveller dialog"};
};

}  // namespace dalmetorn
