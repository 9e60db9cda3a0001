// The diaphragm form i0_HGB ("横隔板厚度变化"), the fifth input step of qorvi: the engineer
// walks the diaphragms of the girder line one by one and gives each its net thickness in every
// gap between neighbouring girders (for T-beams also the height of its lower edge above the
// girder bottom). Each diaphragm is marked in the girder elevation and drawn into the
// cross-section of its node. "下页" writes the diaphragm file .0A5 once every diaphragm has
// been reached, rewrites the bundle and opens the deck dead load step.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/forms.h"
#include "structure_input/core/shown_values.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/diaphragms/diaphragm_outline.h"

namespace qorvi {

// Leaving a diaphragm whose lists were typed but not confirmed: 是 confirms them first.
inline constexpr std::string_view kDiaphragmNotConfirmedQuestion =
    "本道横隔板输入的数据尚未确定。\r\n离开本道横隔板前必须按[确定]确定其数据\r\n是否现在确定本道横隔板数据？";

class i0_HGB : public forms::Form {
public:
    i0_HGB();

    int16_t CurHG = 0;        // diaphragm on show, 1..NHG
    int16_t MaxHG = 0;        // highest diaphragm reached
    bool HgbLoaded = false;   // a fitting .0A5 was read at opening
    int16_t CurType = 0;      // section type at the node of the diaphragm on show
    double DrawScale = 0;     // picture units per metre, one for every section type

    // The header line above the elevation: the number of diaphragms and the node of the one
    // on show.
    static std::string header(int16_t NHG, int16_t node);
    // The message of "下页" before every diaphragm was reached.
    static std::string unfinished_message(int16_t reached, int16_t NHG);

private:
    void on_load() override;
    void on_activate() override;

    // The files of the earlier steps; false after a message that says which cannot be used.
    bool read_inputs();
    void read_diaphragm_file();
    void show_current();
    void HGBSHOW();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    // Draws the section of the diaphragm on show with the diaphragm.
    void draw_section();
    // Takes the list of the box into ListBuffer (which holds the gap count); the number of
    // values taken, 0 after the parser refused the text.
    int16_t take_list(forms::TextBox& box);

    // Lists typed for the diaphragm on show and not confirmed are confirmed first with the
    // user's consent; false when the diaphragm is to stay on show.
    bool diaphragm_left_confirmed();

    bool inputs_read_ = false;
    ShownValues shown_;
    std::vector<SectionOutline> outlines_;  // section types 1..NTS at 0..NTS-1
    RealArray ListBuffer;

    forms::PictureBox& Picture3;
    forms::PictureBox& Picture1;
    forms::Label& Label1;
    forms::TextBox& Text1;
    forms::Label& Label2;
    forms::TextBox& Text2;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;
    forms::CommandButton& Command4;
};

}  // namespace qorvi
