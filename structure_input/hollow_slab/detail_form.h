// The hollow-slab detail form h0_plat0 ("空心板  预制、拼装法施工"), the first form of the
// hollow-slab section step. The user chooses one, two or three holes and the hole shape,
// enters the joint details DH and DW, the precast and installed widths, the hole dimensions
// and the cantilever thicknesses of the two edge slabs, and sees a dimensioned sketch of a
// middle slab and a drawing of the two edge slabs. "确定" checks and draws the entries;
// "返回", once they are confirmed, works out the hole contours, slab outlines and plate
// dimensions, writes the hollow slab detail file .004 (left untouched when it holds these
// records already) and opens the section list form h0_plat01. The form works on section type 1.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/forms/forms.h"
#include "structure_input/core/shown_values.h"
#include "structure_input/hollow_slab/hollow_geometry.h"

namespace qorvi {

inline constexpr std::string_view kBlankBoxMessage = "所有空白的数据框内都必须输入数据，不能空缺！";
// The messages of this form's refusals.
inline constexpr std::string_view kDepthMessage = " 截面类型 1 的中心梁高必须大于 0";
inline constexpr std::string_view kWidthMessage = "安装宽度 B 必须大于 0\r\n请检查、修改输入";

class h0_plat0 : public forms::Form {
public:
    h0_plat0();

    // The entries as the form holds them; "返回" hands them on to the section list form.
    HollowSlab Slab;
    bool detail_file_found = false;
    double draw_scale = 0;

private:
    void on_load() override;
    void on_activate() override;
    void read_detail_file();

    void Option1_Click(int16_t n);
    void Option2_Click(int16_t m);
    void Text2_KeyDown(int16_t i, int16_t& key);
    void Text1_KeyDown(int16_t i, int16_t& key);
    void Command1_Click();
    void Command2_Click();

    void draw_icons(std::initializer_list<int16_t> types);
    void draw_detail();
    void show_type_boxes();
    void fit_draw_scale();
    int16_t last_box() const;

    bool inputs_read_ = false;
    bool filled_ = false;   // the stored entries have been put into the boxes
    // The texts of the boxes as the last confirmation took them: a box whose text differs was
    // typed in since.
    ShownValues confirmed_;
    HollowSlab stored_;     // the entries of .004
    double icon_depth_len = 0, icon_scale = 0, detail_depth_len = 0;
    double centre_x = 0, top_y = 0, section_top_y = 0, section_low_y = 0;

    forms::Frame& Frame2;
    forms::PictureBox& Picture3;
    forms::Frame& Frame3;
    forms::Frame& Frame1;
    forms::PictureBox& Picture2;
    forms::PictureBox& Picture1;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::ControlArray<forms::OptionButton>& Option1 = array<forms::OptionButton>("Option1");
    forms::ControlArray<forms::OptionButton>& Option2 = array<forms::OptionButton>("Option2");
    forms::ControlArray<forms::Label>& Label2 = array<forms::Label>("Label2");
    forms::ControlArray<forms::Label>& Label3 = array<forms::Label>("Label3");
    forms::ControlArray<forms::Label>& Label4 = array<forms::Label>("Label4");
    forms::ControlArray<forms::TextBox>& Text1 = array<forms::TextBox>("Text1");
    forms::ControlArray<forms::TextBox>& Text2 = array<forms::TextBox>("Text2");
};

}  // namespace qorvi
