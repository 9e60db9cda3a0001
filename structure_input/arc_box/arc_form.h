// The arc-bottom box section form fcb_box ("下圆弧箱型截面"), the cross-section step of qorvi
// for box girders with a circular-arc bottom. The user enters the number of closed cells on
// section type 1 (the bottom curve and the haunches follow in the dialog fcb_box1), then pages
// through the section types and confirms on each the top and bottom slab thicknesses, the web
// thicknesses and the cell widths, which must fill the bottom between the two turning points
// 1. Every confirmed type is drawn; fcb_box2 shows its details. "下页" writes the section
// outline file .002, the section parameter file .0A4 and the section type array file .04A once
// every type is confirmed, rewrites the bundle and opens the diaphragm step.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/forms.h"
#include "structure_input/arc_box/arc_geometry.h"
#include "structure_input/core/shown_values.h"
#include "structure_input/core/type_confirmations.h"

namespace qorvi {

// The refusal of a number of cells the section cannot hold (one cell has its own message).
inline std::string cell_count_message() {
    return " 闭合室个数应在 " + std::to_string(kMinArcWebs - 1) + " 至 " + std::to_string(kMaxArcWebs - 1) + " 之间！";
}

class fcb_box : public forms::Form {
public:
    fcb_box();

    // True when the data of every section type were taken from the project's files at
    // opening; cleared when a number of cells is entered. The dialog fcb_box1 reads it.
    bool fc_BOX = false;
    ArcBoxLayout L;               // webs, cells without bottom slab, the outline built last
    TypeConfirmations Types;      // which section types are confirmed
    int16_t ks_confirmed = 0;     // highest section type confirmed
    double section_scale = 0;     // drawing scale, twips per metre

private:
    void on_load() override;
    void on_activate() override;

    void decide_stored_data();
    void Text1_KeyDown(int16_t index, int16_t& key);
    void Command1_Click();
    bool store_cell_widths();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command7_Click();

    void count_labels();
    void default_plate_lists();
    void default_cell_widths();
    bool cells_fill_bottom(int16_t k, double& sum) const;
    void show_dialog();
    void withdraw_unfitting_types();
    void show_section_type_row();
    void show_plate_lists();
    void draw_type();
    void draw_elevation();
    void message(const std::string& text, const char* title) const;
    // Lists typed on the page and not confirmed are confirmed first with the user's consent;
    // false when the page is to stay.
    bool page_left_confirmed();

    bool inputs_read_ = false;
    bool cell_widths_caption_ = false;  // the width label names cells (after a count was entered)
    std::array<double, 20> XWW_ratio{}; // (1..19) share of each cell in the widths accepted last
    ShownValues shown_;

    forms::PictureBox& Picture3;
    forms::ControlArray<forms::Label>& Label1 = array<forms::Label>("Label1");
    forms::ControlArray<forms::TextBox>& Text1 = array<forms::TextBox>("Text1");
    forms::ControlArray<forms::Label>& Label2 = array<forms::Label>("Label2");
    forms::CommandButton& Command5;
    forms::CommandButton& Command6;
    forms::CommandButton& Command7;
    forms::PictureBox& Picture1;
    forms::Label& Label5;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;
    forms::CommandButton& Command4;
    forms::CommandButton& Command1;
};

}  // namespace qorvi
