// The T-section form g_TTT (" T 型截面"), the cross-section step of qorvi for T-beam bridges.
// The user enters the number of girders on section type 1, then pages through the section
// types and confirms on each the top slab thicknesses between the webs, the web thicknesses,
// the web spacings and the bulb widths and heights. The cantilevers and haunches (cast in
// place, dialog g_TTT1) or the precast flanges (dialog g_TTT0) are edited in the dialogs.
// Every confirmed type is outlined and drawn. "下页" writes the section outline file .002 and
// the section parameter file .0A4 once every type is confirmed, rewrites the bundle and opens
// the diaphragm step. A type whose confirmation was refused, or whose spacings no longer fill
// the deck, is not confirmed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/forms/forms.h"
#include "runtime/text/number_list.h"
#include "structure_input/core/shown_values.h"
#include "structure_input/core/type_confirmations.h"
#include "structure_input/t_section/t_outline.h"

namespace qorvi {

// The messages of this form's refusals.
inline std::string girder_count_message() {
    return " T 梁个数应在 " + std::to_string(kMinGirders) + " 至 " + std::to_string(kMaxGirders) + " 之间！";
}
inline constexpr std::string_view kCountNotEnteredMessage = " T 梁个数改变后，请先在个数框内回车！";
// " 截面类型" + type + this.
inline constexpr std::string_view kTypeUnconfirmedSuffix = " 的数据尚未确定！\r\n 请翻到该截面类型，修改后点击“确定”";


class g_TTT : public forms::Form {
public:
    g_TTT();

    int16_t OPT4 = 1;      // construction method: 0 precast, 1 cast in place
    bool LOADED = false;   // a fitting .0A4 was read at opening
    int16_t KSMAX = 0;     // highest section type confirmed
    TypeConfirmations Types;  // which section types are confirmed
    double SCALE = 0;      // drawing scale of Picture1, twips per metre
    TLayout T;             // the outline of the type built last

    // The outline of type KS by the bridge's construction method.
    void outline(int16_t KS);
    void DRAWTTTT();
    void datashow1();

    forms::CommandButton& Command1;
    forms::CommandButton& Command2;

private:
    void on_load() override;
    void on_activate() override;

    bool read_inputs();
    void read_stored_data();
    void set_defaults();
    void Text1_KeyDown(int16_t index, int16_t& key);
    void Command1_Click();
    bool take_list(int16_t box, int16_t expected, std::string_view what, const vb::NumberBounds& bounds, RealTable& table);
    bool within_limits();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();

    void count_labels();
    void section_law_lists(int16_t k);
    void LISTSHOW();
    void draw_elevation();
    void show_dialog();
    bool spacings_fill_deck(int16_t k, double& required, double& sum) const;
    void withdraw_unfitting_types();
    // Lists typed on the page and not confirmed are confirmed first with the user's consent;
    // false when the page is to stay.
    bool page_left_confirmed();

    bool inputs_read_ = false;
    bool count_entered_ = false;  // T.NG holds a count taken by Enter or from .0A4
    ShownValues shown_;

    forms::ControlArray<forms::Label>& Label1 = array<forms::Label>("Label1");
    forms::ControlArray<forms::TextBox>& Text1 = array<forms::TextBox>("Text1");
    forms::ControlArray<forms::Label>& Label2 = array<forms::Label>("Label2");
    forms::PictureBox& Picture1;
    forms::PictureBox& Picture2;
    forms::PictureBox& Picture3;
    forms::CommandButton& Command3;
    forms::CommandButton& Command4;
    forms::CommandButton& Command6;
};

}  // namespace qorvi
