// The stage editor P5_stage ("分阶段施工数据"), the third input step of dalmetorn: stage by
// stage the day at the stage end, the piers added or changed, the girder segments cast with
// their concrete ages, the concentrated loads, the tendons installed and removed on each
// girder, the scaffold removed, the deck dead load stage and the form travellers; stages are
// inserted and deleted, each stage is drawn, and "返回" saves the stage files.
//
// The pier dialog of a stage belongs to another step and registers itself with
// set_pier_editor; its return button calls pier_input_returned.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "prestress_input/core/prestress_data.h"
#include "runtime/forms/forms.h"
#include "runtime/text/vb_array.h"

namespace dalmetorn {

class P5_stage : public forms::Form {
public:
    P5_stage();

    // The pier and bearing dialog of the current stage (shown modally while the stage adds or
    // changes piers); until one is registered its button answers with the not-built message.
    static void set_pier_editor(forms::FormOpener::Open opener);
    // The load dialogs and the per-stage traveller dialog.
    void set_load_dialogs(forms::FormOpener::Open vertical, forms::FormOpener::Open horizontal);
    void set_traveller_dialog(forms::FormOpener::Open opener) { traveller_dialog_ = std::move(opener); }

    // Fills the form with stage k.
    void Stage_show(int16_t k);
    // Draws stage k of tendon girder jg.
    void pic_kstage(int16_t k, int16_t jg);
    // The pier dialog's return: the segment count of the stage comes next.
    void pier_input_returned();

    // How often each segment is cast up to the current stage (1..M, at least NTENMAX long).
    vb::Array<int16_t> IMEM;
    int16_t NGIN = 1;

    forms::Label& Label1;
    forms::TextBox& Text11;
    forms::Label& Label14;
    forms::Label& Label3;
    forms::Label& Label2;
    forms::TextBox& Text1;
    forms::Label& Label4;
    forms::Label& Label5;
    forms::TextBox& Text2;
    forms::CommandButton& Command7;
    forms::Label& Label6;
    forms::TextBox& Text3;
    forms::Label& Label7;
    forms::TextBox& Text4;
    forms::Label& Label8;
    forms::TextBox& Text5;
    forms::Label& Label9;
    forms::TextBox& Text6;
    forms::CommandButton& Command8;
    forms::Label& Label10;
    forms::TextBox& Text7;
    forms::CommandButton& Command9;
    forms::Frame& Frame1;
    forms::Label& Label11;
    forms::TextBox& Text8;
    forms::Label& Label12;
    forms::TextBox& Text9;
    forms::Label& Label15;
    forms::TextBox& Text12;
    forms::Label& Label16;
    forms::TextBox& Text13;
    forms::CommandButton& Command4;
    forms::CommandButton& Command5;
    forms::CommandButton& Command6;
    forms::Label& Label13;
    forms::TextBox& Text10;
    forms::Frame& Frame2;
    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::CommandButton& Command10;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;
    forms::CommandButton& Command11;
    forms::CommandButton& Command12;
    forms::CommandButton& Command13;
    forms::CommandButton& Command14;
    forms::PictureBox& Picture2;

private:
    void on_load() override;
    void on_query_unload(bool& cancel, forms::UnloadMode mode) override;
    void on_activate() override;
    bool load_project();
    void start_state();

    // The stage fields, accepted with Enter.
    void enter_stage_count();
    void enter_day();
    void enter_piers();
    void enter_segment_count();
    void enter_segments();
    void enter_ages();
    void enter_vertical_count();
    void enter_horizontal_count();
    void enter_scaffold();
    void choose_deck(int16_t index);
    void show_piers();
    void show_vertical_loads();
    void show_horizontal_loads();
    void show_load_dialog(const forms::FormOpener& dialog, forms::TextBox& box, vb::Array<int16_t>& loads);
    void show_travellers();
    void draw_current();
    void draw_previous();

    // The tendon frame.
    void open_tendon_frame();
    void enter_tendon_count(bool installed);
    void enter_installed();
    void enter_removed();
    void next_girder();
    void previous_girder();
    void confirm_girder();
    void show_girder_lists(int16_t jg);
    void set_frame_caption();

    // Moving between stages, inserting, deleting and saving.
    bool store_shown_stage(bool next);
    // The editable stage file the stage data in memory would give.
    std::vector<std::string> stage_records();
    void next_stage();
    void previous_stage();
    void insert_stage();
    void delete_stage();
    void save_and_return();
    // Whether the engines' stage file on disk differs from the one the stages give now.
    bool engine_file_stale();
    // Saves the stage input unless the structure was rewritten since the editor read it
    // (reported); true when saved.
    bool save();

    // Drawing.
    void draw_tendon(int16_t k, int16_t jg, int16_t color);
    void draw_traveller(int16_t segment, bool leftwards);

    int16_t EDITED = 0, DAYS_ACCEPTED = 0, NGIN_MAX = 0;
    vb::Array<int16_t> ISCAFFOLD;
    double XSCALE = 0, YSCALE = 0, XORIGIN = 0, YTOP = 0;
    bool loaded_ok_ = false;
    std::vector<std::string> saved_records_;   // stage_records() as loaded
    StructureStamp structure_;                 // the structure files as the editor read them
    forms::FormOpener vertical_dialog_{"vertical load dialog"}, horizontal_dialog_{"horizontal load dialog"},
        traveller_dialog_{"form traveller dialog"};
};

}  // namespace dalmetorn
