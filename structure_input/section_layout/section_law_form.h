// The section law form e_截面沿纵向变化规律 ("截面沿纵向变化规律"), the third input step of
// qorvi. The user chooses the section kind (for the T kind also the construction method) and
// then walks one page per along-span quantity of the kind, giving each a constant value or a
// polyline of variation points. Every accepted page rewrites the progress file .03A; "返回"
// on the last page evaluates the laws at the nodes, groups the nodes into section types and
// writes the section law file .0A3, then rewrites the bundle, closes and opens the next step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/forms.h"
#include "structure_input/section_layout/page_texts.h"
#include "structure_input/section_layout/section_laws.h"

namespace qorvi {

// Refusals of this form that the system's own texts do not cover.
inline constexpr std::string_view kPointCountRangeMessage = " 变化点数必须在 2 至 100 之间！请重新输入！";
inline constexpr std::string_view kNoLawChosenMessage = " 请先选择本页数据的变化规律（常值或变化）！";
inline constexpr std::string_view kLastPageUnfinishedMessage =
    " 最后一页已选择变化规律，但尚未输入变化点并按[确定]！\r\n 请输入后按[确定]，或选择常值规律。";

class e_截面沿纵向变化规律 : public forms::Form {
public:
    e_截面沿纵向变化规律();

    SectionLaws Laws;             // kind, method, NSUBJECT, kmax and the laws
    bool ProgressLoaded = false;  // .03A existed at opening and the kind is unchanged since
    double TotalLength = 0;       // the girder length, the sum of the element lengths
    NodeValues Nodes;             // the laws' values at the nodes

private:
    void on_load() override;
    void on_activate() override;

    std::optional<std::string> read_elevation();
    bool read_progress();
    std::optional<std::string> write_progress();
    std::optional<std::string> write_section_laws();

    void choose_kind(int16_t i);
    void start_kind(int16_t i);
    void choose_method(int16_t i);
    void choose_constant();
    void choose_varying();
    void enter_in_box(int box);
    void previous_page();
    void accept_page();
    void finish_section_laws();

    void st1_6();
    void restore_page_inputs();
    void show_page();
    void page_setup();
    void page_display();
    void print_note();
    void build_point_prompts(int16_t n);
    bool new_page() const;
    // The number of variation points typed in Text2; nullopt (after the message) out of range.
    std::optional<int16_t> point_count();
    void slope_warning(double value, int i, bool traced);
    void right_side_reminder();

    PageTexts current_;           // texts of the page shown
    std::string SpacingPrompt;
    std::string PointPrompt;
    bool PrecastNotes = false;    // the T notes carry the precast restrictions
    bool elevation_read_ = false;

    forms::Frame& Frame2;
    forms::Label& Label1;
    forms::ControlArray<forms::OptionButton>& Option3 = array<forms::OptionButton>("Option3");
    forms::Frame& Frame3;
    forms::Label& Label8;
    forms::ControlArray<forms::OptionButton>& Option4 = array<forms::OptionButton>("Option4");
    forms::Frame& Frame1;
    forms::PictureBox& Picture3;
    forms::PictureBox& Picture4;
    forms::OptionButton& Option1;
    forms::Label& Label2;
    forms::Label& Label3;
    forms::TextBox& Text1;
    forms::OptionButton& Option2;
    forms::Label& Label4;
    forms::Label& Label5;
    forms::TextBox& Text2;
    forms::Label& Label6;
    forms::TextBox& Text3;
    forms::Label& Label7;
    forms::TextBox& Text4;
    forms::CommandButton& Command6;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
};

}  // namespace qorvi
