// The solid-slab section form h_plat ("实心板截面"), the cross-section step of qorvi for solid
// slabs. The user enters the number of girder strips on section type 1 (the dialog h_plat1
// then edits the cantilevers and the slope of the side faces), pages through the section
// types and confirms each; every type is outlined and drawn from its section laws. "下页"
// writes the section outline file .002 and the section parameter file .0A4 once every type is
// confirmed, rewrites the bundle and opens the deck dead-load step, past the diaphragm step.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/forms/forms.h"
#include "structure_input/core/shown_values.h"
#include "structure_input/core/structure_data.h"
#include "structure_input/solid_slab/slab_outline.h"

namespace qorvi {

inline std::string too_few_girders_message() {
    return "划分的主梁个数必须大于 " + std::to_string(kMinSlabGirders - 1);
}
// The messages of this form's refusals.
inline std::string too_many_girders_message() {
    return "划分的主梁个数不得多于 " + std::to_string(kMaxSlabGirders);
}
// Leaving type 1 (下一个, 下页) while a girder count is typed but not entered: 是 drops it.
inline constexpr std::string_view kGirderCountNotEnteredQuestion =
    "划分主梁个数已经修改，尚未回车确定。\r\n离开前必须回车确定，或者放弃这个修改\r\n是否放弃这个修改？";
// " 截面类型" + type + this.
inline constexpr std::string_view kSlabUnconfirmedSuffix = " 的数据尚未确定！\r\n 请翻到该截面类型，按[确定]";

class h_plat : public forms::Form {
public:
    h_plat();

    // True when the slab data of every section type were taken from the project's .0A4 at
    // opening. The dialog h_plat1 reads it to show stored values or proposals.
    bool PLATE = false;
    int16_t KSMAX = 0;    // highest section type confirmed
    SlabOutline Outline;  // XOUT, YOUT of the type on the page
    double SCALE = 0;     // drawing scale, twips per metre
    RealArray XDIV;       // (1..20) division lines of the drawing

private:
    void on_load() override;
    void on_activate() override;
    void read_stored_data();
    void set_proposals();

    void Text1_KeyDown(int16_t& key);
    // False when a girder count typed and not entered is to stay (the user's answer); a count
    // dropped gives way to the one in force.
    bool typed_count_settled();
    // The girder count in force shown in its box.
    void show_girder_count();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    void datashow_plat();
    void draw_elevation();
    void draw_type();

    bool inputs_read_ = false;
    ShownValues shown_;   // the girder count in force as its box shows it

    forms::PictureBox& Picture3;
    forms::Label& Label1;
    forms::TextBox& Text1;
    forms::PictureBox& Picture1;
    forms::ControlArray<forms::Label>& Label2 = array<forms::Label>("Label2");
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;
    forms::CommandButton& Command4;
    forms::CommandButton& Command6;
};

}  // namespace qorvi
