// The box section form f_BOX ("箱型截面"), the cross-section step of qorvi for box girders.
// The user enters the number of webs on section type 1, then pages through the section types
// and confirms on each the top-slab, bottom-slab and web thicknesses and the bottom-slab
// widths; the cantilevers, haunches and the slope of the exposed webs are edited in the dialog
// f_box1. Every confirmed type is outlined and drawn. "下页" writes the section outline file
// .002, the section parameter file .0A4 and the section type array file .04A once every type
// is confirmed, rewrites the bundle and opens the diaphragm step. Lists typed on a page are not
// left behind unconfirmed without a question.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/forms.h"
#include "structure_input/box_section/box_outline.h"
#include "structure_input/core/shown_values.h"
#include "structure_input/core/type_confirmations.h"

namespace qorvi {

// The messages of this form's refusals.
inline std::string web_count_message() {
    return " 主梁(即腹板)个数应在 " + std::to_string(kMinWebs) + " 至 " + std::to_string(kMaxWebs) + " 之间！";
}
// " 底板的厚度值应当有" + count + this.
inline constexpr std::string_view kBottomCountSuffix = " 个！！！";
// " 截面类型" + type + this.
inline constexpr std::string_view kUnconfirmedSuffix = " 的数据尚未确定！\r\n 请翻到该截面类型，修改后按[对左边数据修改的确定]";
inline constexpr std::string_view kOutlineFailedSuffix = " 的截面轮廓求不出来！\r\n 请检查、修改该截面类型的数据";


class f_BOX : public forms::Form {
public:
    f_BOX();

    // True when the box data of every section type were taken from the project's files at
    // opening; cleared when the number of webs is entered. The dialog f_box1 reads it.
    bool StoredData = false;
    BoxLayout Box;               // webs, open gaps and the outline of the type computed last
    int16_t KSMAX = 0;           // highest section type confirmed
    TypeConfirmations Types;     // which section types are confirmed
    double SCALE = 0;            // drawing scale, twips per metre

private:
    void on_load() override;
    void on_activate() override;

    void decide_stored_data();
    void set_defaults();
    void Text1_KeyDown(int16_t index, int16_t& key);
    void Command1_Click();
    bool store_bottom_widths();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    void count_labels();
    void default_plate_lists();
    void show_type_strip();
    void show_plate_lists();
    void draw_type();
    void draw_elevation();
    bool outline_of(int16_t k);
    bool widths_fill_bottom(int16_t k, double& width, double& sum) const;
    void show_dialog();
    void withdraw_unfitting_types();
    // The values of a list box: the kept values when unedited, else the parsed list. False
    // after input_real refused the text.
    bool list_of(forms::TextBox& box, int16_t& count, std::vector<double>& values);
    void automatic_bottom_widths();
    void propose_bottom_widths();
    std::vector<double> fitting_bottom_widths();
    std::string type_message(int16_t k, std::string_view suffix) const;

    // Lists typed on the page and not confirmed are confirmed first with the user's consent;
    // false when the page is to stay.
    bool page_left_confirmed();

    bool inputs_read_ = false;
    ShownValues shown_;
    bool proposed_widths_ = false;  // Text1(12) was given the widths that fill the bottom

    forms::PictureBox& Picture3;
    forms::ControlArray<forms::Label>& Label1 = array<forms::Label>("Label1");
    forms::ControlArray<forms::TextBox>& Text1 = array<forms::TextBox>("Text1");
    forms::ControlArray<forms::Label>& Label2 = array<forms::Label>("Label2");
    forms::CommandButton& Command5;
    forms::CommandButton& Command6;
    forms::PictureBox& Picture1;
    forms::Label& Label5;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;
    forms::CommandButton& Command4;
    forms::CommandButton& Command1;

    friend class f_box1;
};

}  // namespace qorvi
