// The tendon editor p2_cable ("输入钢索数据"), the second input step of dalmetorn: the input
// method and default radius, the planned maximum tendon count, then girder after girder the
// tendon count and, tendon after tendon, the relation, the end data and the shape. Leaving a
// tendon checks it, leaving a girder examines and saves it, and "钢索输入结束" writes the
// editable tendon file and the tendon files of the engines.
//
// The shape dialogs and the check dialog are separate forms, registered with set_point_dialog
// and set_error_dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "prestress_input/core/elevation.h"
#include "runtime/forms/forms.h"
#include "runtime/text/number_list.h"

namespace dalmetorn {

class p2_cable : public forms::Form {
public:
    p2_cable();

    // The point dialog of an input method (1 spline, 3 polyline).
    void set_point_dialog(int16_t method, forms::FormOpener::Open opener);
    void set_error_dialog(forms::FormOpener::Open opener) { error_dialog_ = std::move(opener); }

    // Public methods the dialogs call.
    void A_cable_drawing(int16_t k, int16_t jg, int16_t color);
    void All_Cable_drawing(int16_t k1, int16_t jg, int16_t color);
    // The end check: stored end nodes, then the entries of the end-data frame; false when a
    // box refused its number.
    bool CABLE_TEST1(int16_t k, int16_t jg);
    void OPT2_SHOW(int16_t i);
    void ANCHO_DATA_SHOW(int16_t k, int16_t jg);
    void NTEXT72_DATA_SHOW(int16_t k, int16_t jg);
    void cmd5();
    void delete_current_tendon();   // "撤消当前钢索"
    void next_tendon();             // "下一钢索"
    // Redraw of the girder with tendons 1..k - 1, tendon k and its reference.
    void redraw_current();
    // The shape dialog of the input method, and the check dialog, shown modally.
    void show_point_dialog();
    void show_error_dialog();
    // The count box after a shape dialog added or removed a point of the current tendon; a
    // tendon that refers to no other keeps its typed count equal to its point count.
    void show_point_count();
    // The shape dialog of the input method; nullptr when none is registered.
    forms::Form& point_dialog();

    forms::PictureBox& Picture2;
    forms::Frame& Frame7;
    forms::ControlArray<forms::OptionButton>& Option3 = array<forms::OptionButton>("Option3");
    forms::Label& Label12;
    forms::TextBox& Text8;
    forms::Label& Label4;
    forms::TextBox& Text1;
    forms::Frame& Frame1;
    forms::Frame& Frame2;
    forms::Label& Label2;
    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::Label& Label3;
    forms::TextBox& Text3;
    forms::Label& Label1;
    forms::Frame& Frame3;
    forms::Frame& Frame4;
    forms::ControlArray<forms::OptionButton>& Option2 = array<forms::OptionButton>("Option2");
    forms::ControlArray<forms::PictureBox>& Picture1 = array<forms::PictureBox>("Picture1");
    forms::Frame& Frame5;
    forms::ControlArray<forms::Label>& Label5 = array<forms::Label>("Label5");
    forms::ControlArray<forms::TextBox>& Text4 = array<forms::TextBox>("Text4");
    forms::TextBox& Text5;
    forms::TextBox& Text6;
    forms::CheckBox& Check1;
    forms::CheckBox& Check2;
    forms::CommandButton& Command2;
    forms::Frame& Frame6;
    forms::Label& Label9;
    forms::Label& Label10;
    forms::TextBox& Text7;
    forms::CommandButton& Command5;
    forms::CommandButton& Command6;
    forms::CommandButton& Command7;
    forms::CommandButton& Command8;
    forms::CommandButton& Command9;
    forms::CommandButton& Command10;
    forms::CommandButton& Command1;
    forms::CommandButton& Command3;
    forms::CommandButton& Command11;
    forms::CommandButton& Command4;

private:
    void on_load() override;
    void on_activate() override;
    void show_stored_tendons();
    void on_query_unload(bool& cancel, forms::UnloadMode mode) override;
    bool entry_pending();
    bool typed_ends_dropped();
    bool load_tendon_file();

    void choose_method(int16_t index);
    void enter_radius();
    void enter_maximum();
    void enter_girder_count();
    void next_girder();
    void previous_girder();
    void answer_same_layout(int16_t index);
    void show_girder_frame();
    void show_girder_tendons();

    void choose_relation(int16_t index, bool by_display);
    void enter_node(int16_t i);
    void confirm_end_data();
    void enter_point_count();
    void reenter_tendon();
    void previous_tendon();
    void insert_tendon();
    bool check_tendon();
    void end_input();
    void backup();

    void CABLE_PANEL_SHOW(int16_t k, int16_t jg);
    void TEXT7_LABEL_SHOW(int16_t k, int16_t jg);
    void OPT2_SKETCH_DRAW();
    void draw_tendon(int16_t k, int16_t jg, int16_t color, bool reentry);
    void draw_curve(int16_t A3, int16_t A4, const std::vector<double>& Z, const std::vector<double>& Y,
                    const std::vector<double>& fz, const std::vector<double>& fy, int16_t color, bool marks_first);
    bool save_to_current_girder();
    bool save_to_current_tendon();
    // The save on the way at tendon `count` of the current girder; false (reported) on failure.
    bool save_on_the_way(int16_t count);
    // The range of an end node box: the girder's nodes 1..M+1.
    vb::NumberBounds node_range() const;
    // Sets end `end` (1 left, 2 right) of tendon k of girder jg to a node: its number and its
    // position together.
    void set_end_node(int16_t k, int16_t end, int16_t jg, int16_t node);

    ElevationScale scale_;
    bool loaded_ok_ = false;
    std::optional<std::string> saved_state_;   // tendon_state() as first shown or last saved
    bool displaying_ = false;   // a relation button selected to show a stored tendon
    forms::FormOpener spline_dialog_{"spline point dialog"}, polyline_dialog_{"polyline point dialog"},
        error_dialog_{"tendon check dialog"};
};

}  // namespace dalmetorn
