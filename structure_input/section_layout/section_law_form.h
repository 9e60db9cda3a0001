// The section law form e_截面沿纵向变化规律 ("截面沿纵向变化规律"), the third input step of
// qorvi. The user chooses the section kind (for the T kind also the construction method) and
// then walks one page per along-span quantity of the kind, giving each a constant value or a
// polyline of variation points. Every accepted page rewrites the progress file .03A; "返回"
// with every page accepted evaluates the laws at the nodes, groups the nodes into section types
// and writes the section law file .0A3, then rewrites the bundle, closes and opens the next
// step. It asks first when the page shown holds a law not accepted, or when the laws were
// changed and the section types would not follow them. The close box takes the way "返回" takes.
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

// The messages of this form's refusals.
inline std::string point_count_message() {
    return " 变化点数必须在 " + std::to_string(kMinLawPoints) + " 至 " + std::to_string(kMaxLawPoints) + " 之间！请重新输入！";
}
inline constexpr std::string_view kNoLawChosenMessage = " 请先选择本页数据的变化规律（常值或变化）！";

// The questions of "返回" (title kReturnTitle), answered 是 or 否; 否 keeps the window open.
inline constexpr std::string_view kReturnTitle = "返回";
// The page shown holds a law that has not been accepted: 是 accepts it first.
inline constexpr std::string_view kPageNotAcceptedQuestion =
    "本页输入的数据尚未确认。\r\n返回前必须按[确定]确认本页数据\r\n是否现在确认本页数据并返回？";
// Every page is accepted and some were changed since the window opened, but the page shown is
// not the last: 是 makes the section types from the changed laws.
inline constexpr std::string_view kLawsChangedQuestion =
    "截面变化规律已经修改，截面类型数据尚未按修改后的规律生成。\r\n返回将按修改后的规律重新生成截面类型数据\r\n"
    "是否现在生成截面类型数据并返回？";
// Pages were accepted but not all of them, and section types of an earlier entry exist.
inline constexpr std::string_view kLawsUnfinishedQuestion =
    "截面变化规律尚未输入完毕。\r\n返回后，已经建立的截面类型数据保持不变\r\n是否现在返回？";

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
    void read_section_types();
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
    void on_query_unload(bool& cancel, forms::UnloadMode mode) override;
    // The way out of "返回" and the close box: its questions, then the files; false when the
    // window stays open.
    bool leave();
    bool confirm_return();
    std::string page_inputs() const;

    void st1_6();
    void restore_page_inputs();
    void show_page();
    void page_setup();
    void page_display();
    // Past the last page "确定" has nothing left to take: the label below "返回" says that it
    // ends the step.
    void show_step_end();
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
    bool types_read_ = false;  // .0A3 existed at opening and was read whole
    bool accepted_since_opened_ = false;  // a page was accepted (and .03A rewritten) in this showing
    std::string page_as_set_up_;          // page_inputs() when the page was last set up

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
    forms::Label& Label9;   // below "返回" once every page is accepted
};

}  // namespace qorvi
