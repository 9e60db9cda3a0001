// The hollow-slab section list form h0_plat01 ("空心板截面"), the second form of the
// hollow-slab section step. It shows where the section types are used along the girder,
// takes the number of slabs across the deck and the middle slab whose results are reported,
// and draws the cross-section of the whole deck. "下页" writes the section outline file .002
// and the section parameter file .0A4 of the hollow kind, rewrites the bundle and opens the
// diaphragm step; "查看预制空心板截面数据" shows the detail form h0_plat0 again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/forms/forms.h"
#include "structure_input/hollow_slab/hollow_files.h"

namespace qorvi {

inline constexpr std::string_view kOneMiddleSlabMessage = "必须指定 1 个、且只能指定 1 个中间空心板的板号\r\n请重新输入";
// + NG as Str gives it + "\r\n请重新输入".
inline constexpr std::string_view kMiddleSlabEdgePrefix = "指定的 1 中间空心板的板号，不能是 1，也不能是 ";
// The messages of this form's refusals.
inline std::string too_few_slabs_message() {
    return "划分空心板梁个数不得少于 " + std::to_string(kMinSlabs) + " 个\r\n请重新输入";
}
// "划分空心板梁个数不得多于" + the limit + this.
inline constexpr std::string_view kTooManySlabsSuffix = " 个\r\n请重新输入";
// "中间空心板的板号必须在 2 至" + NG - 1 + this.
inline constexpr std::string_view kMiddleSlabRangeSuffix = " 之间\r\n请重新输入";

class h0_plat01 : public forms::Form {
public:
    h0_plat01();

    int16_t ks_max = 0;           // highest section type drawn since the form was loaded
    int16_t hol_mid = 0;          // the middle slab whose results are reported
    bool param_file_found = false;
    double section_scale = 0;     // twips per metre of the cross-section

private:
    void on_load() override;
    void on_activate() override;
    void read_parameter_file();

    void Text1_KeyDown(int16_t& key);
    void Command1_Click();
    void Command4_Click();

    int16_t typed_slabs() const;
    bool slab_count_accepted(int16_t NG);
    void draw_cross_section();
    void draw_elevation();

    forms::PictureBox& Picture3;
    forms::Label& Label1;
    forms::TextBox& Text1;
    forms::CommandButton& Command6;
    forms::PictureBox& Picture1;
    forms::Label& Label3;
    forms::TextBox& Text2;
    forms::CommandButton& Command1;
    forms::CommandButton& Command4;
    forms::ControlArray<forms::Label>& Label2 = array<forms::Label>("Label2");
};

}  // namespace qorvi
