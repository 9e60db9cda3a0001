// The stage pier editor P6_pile ("墩台与支座"): the piers and abutments added or changed in the
// current construction stage, entered as a list of their sections, shown one at a time with
// their structure (copied from the structure's supports) and a sketch, and their bearings laid
// out on the pier top (up to 12 on the form, up to 48 in the bearing dialog p61_Pile). Its
// return derives the relation of columns to bearings of the multi-column piers, rebuilds the
// prestress bundle and hands back to the stage editor.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "prestress_input/core/number_list.h"
#include "runtime/forms/forms.h"

namespace dalmetorn {

class P6_pile : public forms::Form {
public:
    P6_pile();

    // Taken from the stage data when the window loads: the stage editor's current stage, and
    // whether the stages were read from the editable stage file (editing) or are entered for
    // the first time.
    int16_t kstage = 1;
    bool KSTAGEFILE = false;
    // The stage editor's next entry, run after the window has returned (by "返回" or by its
    // frame).
    void set_return_step(std::function<void()> step) { return_step_ = std::move(step); }

    int16_t kp = 1;   // place of the displayed pier in the stage's list
    int16_t NB = 0;   // bearing count of the displayed pier
    double DKMAX = 0, pile_scale = 0;

    // Fills the bearing controls from the stored bearings of pier kp of stage ks.
    void bering_show(int16_t kp, int16_t ks);

    forms::PictureBox& Picture2;
    forms::Label& Label2;
    forms::Label& Label1;
    forms::TextBox& Text1;
    forms::Label& Label3;
    forms::Label& Label4;
    forms::Label& Label5;
    forms::ControlArray<forms::Label>& Label6 = array<forms::Label>("Label6");
    forms::ControlArray<forms::Label>& Label7 = array<forms::Label>("Label7");
    forms::Label& Label8;
    forms::TextBox& Text2;
    forms::Label& Label18;
    forms::Frame& Frame2;
    forms::Label& Label10;
    forms::Label& Label17;
    forms::Label& Label9;
    forms::Label& Label11;
    forms::Label& Label12;
    forms::ControlArray<forms::Label>& Label13 = array<forms::Label>("Label13");
    forms::ControlArray<forms::TextBox>& Text7 = array<forms::TextBox>("Text7");
    forms::ControlArray<forms::TextBox>& Text3 = array<forms::TextBox>("Text3");
    forms::ControlArray<forms::CheckBox>& Check1 = array<forms::CheckBox>("Check1");
    forms::ControlArray<forms::CheckBox>& Check2 = array<forms::CheckBox>("Check2");
    forms::Frame& Frame1;
    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::Label& Label14;
    forms::TextBox& Text4;
    forms::Label& Label15;
    forms::TextBox& Text5;
    forms::Label& Label16;
    forms::TextBox& Text6;
    forms::PictureBox& PICTURE1;
    forms::CommandButton& Command4;
    forms::CommandButton& Command5;
    forms::CommandButton& Command6;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;

private:
    void on_load() override;
    void on_activate() override;
    void on_query_unload(bool& cancel, forms::UnloadMode mode) override;
    void on_unload(bool& cancel) override;

    void Text1_KeyDown(int16_t& key);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Check2_Click(int16_t index);
    void Option1_Click(int16_t index);
    void Text2_KeyDown(int16_t& key);
    void Text7_KeyDown(int16_t index, int16_t& key);
    void Text3_KeyDown(int16_t index, int16_t& key);
    void Text4_KeyDown(int16_t& key);
    void Text5_KeyDown(int16_t& key);
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

    void pile_show(int16_t kp, int16_t section, int16_t ks);
    void pile_captions_show(int16_t type);
    void pile_values_show(int16_t type);
    void show_pier();                  // the displayed pier after navigation
    void draw_pier_top_section();
    void show_size_boxes(int16_t kind, bool caption);
    void show_columns(int16_t count);  // columns 0..count-1 of the bearing frame
    // The bearing entries of a confirmation, checked: the count, and for up to the form's
    // bearings their sections and eccentricities, and the rubber sizes (length, width,
    // thickness). Nothing after a refusal, which is shown.
    struct BearingEntries {
        int16_t count = 0;
        std::vector<int16_t> sections;
        std::vector<double> eccentricities;
        std::array<double, 3> sizes{};
    };
    std::optional<BearingEntries> bearing_entries(int16_t kind);
    // The column-bearing relation and the bundle; false when a column carries too many bearings.
    bool finish();

    std::function<void()> return_step_;
    int16_t kpsect_ = 0, kind_ = 0;
    double pile_eccentricity_ = 0;
    bool list_accepted_ = false, finished_ = false;
    std::vector<bool> bearings_taken_;     // piers whose bearings were copied in this showing
    IntArray KLIST;
};

}  // namespace dalmetorn
