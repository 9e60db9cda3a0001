// The bearing form L_支座 ("支座设置"), the second form of the pier and abutment step. It walks
// the supports one by one and takes for each the bearing kind, the number of bearings (their
// sections, eccentricities and free sliding through the position form L_支座1) and the size of
// a rubber bearing, and draws the support's top with its bearings. Its end command checks the
// layout of the whole bridge, writes the pier and bearing file and the pier element file, and
// closes this form and the pier form. A project with a pier file shows its stored bearings;
// supports beyond those the file holds start as new ones.
#pragma once

#include <cstdint>

#include "runtime/forms/forms.h"

namespace qorvi {

class L_支座 : public forms::Form {
public:
    L_支座();

    int16_t CurrentPier = 1;   // the support shown; read by the position form
    int16_t BearingCount = 0;  // the bearing count entered or shown; read by the position form

    // True when support k's bearings were read from the pier file.
    static bool stored(int16_t k);

    forms::PictureBox& Picture1;

private:
    void on_load() override;
    void on_activate() override;

    void Option1_Click(int16_t index);
    void Text1_KeyDown(int16_t& key);
    void size_KeyDown(forms::TextBox& box, int16_t& key);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command7_Click();

    void show_pier_bearings(int16_t k);
    void show_size_boxes(int16_t kind, bool fill);
    void hide_count_and_sizes();
    void draw_pier_top_plan();
    void set_frame_caption();
    int16_t chosen_kind() const;

    int16_t FurthestPier = 1;

    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::Frame& Frame2;
    forms::Label& Label1;
    forms::Label& Label4;
    forms::Label& Label6;
    forms::Label& Label7;
    forms::Label& Label8;
    forms::Label& Label9;
    forms::TextBox& Text1;
    forms::TextBox& Text3;
    forms::TextBox& Text4;
    forms::TextBox& Text5;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;
    forms::CommandButton& Command4;
    forms::CommandButton& Command5;
    forms::CommandButton& Command7;
};

}  // namespace qorvi
