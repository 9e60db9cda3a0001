// The step menu b_menu: the window qorvi starts with. It learns the current project from
// GuestTitle, opens the trace file "a.dat", reads the section kind and offers the nine input
// steps as buttons, each available once the files of the earlier steps exist, plus the end
// button. Its picture box Picture1 carries the sketches of the elevation and plan forms.
//
// The program registers the form of every step with set_step_form / set_section_form and the
// end of input with set_end_of_input (the libraries of the steps build on this one, so it cannot
// name their forms); every one of them must be registered.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/forms/drop_edits.h"
#include "runtime/forms/forms.h"
#include "runtime/text/textfile.h"

namespace qorvi {

// File number of the trace file "a.dat", open for output while qorvi runs.
constexpr int kTraceFile = 33;

// A line of the trace file; nothing when it is not open.
void trace(std::initializer_list<vb::PrintItem> items);


// The end button while input windows stand open beside the menu: their names follow, then the
// question; 是 ends without what they hold, 否 goes back to them.
inline constexpr std::string_view kOpenWindowsQuestion = "下列输入窗口尚未关闭，其中已经输入的数据尚未保存：";
inline constexpr std::string_view kOpenWindowsQuestionEnd =
    "\r\n现在结束输入，这些数据将不被保存。\r\n请先在这些窗口中完成输入（按其[确定]或[输入结束]按钮）。\r\n是否仍然现在结束输入？";

class b_menu : public forms::Form {
public:
    b_menu();

    // Steps 1..3 and 5..9 (step 4 opens the form of the section kind).
    void set_step_form(int step, forms::FormOpener::Open opener);
    // Step 4 by the first three letters of the kind code: "BOX", "TTT", "PLA", "HOL", "QAR".
    void set_section_form(const std::string& kind3, forms::FormOpener::Open opener);
    void set_end_of_input(std::function<void()> end);

    // Command1..Command10 by number.
    forms::CommandButton& step_button(int i);

    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;
    forms::CommandButton& Command4;
    forms::CommandButton& Command5;
    forms::CommandButton& Command6;
    forms::CommandButton& Command7;
    forms::CommandButton& Command8;
    forms::CommandButton& Command9;
    forms::CommandButton& Command10;
    forms::PictureBox& Picture1;

    // Set at load for each step whose file exists, cleared after the first missing step.
    std::array<bool, 10> StepFileFound{};  // 1..9

private:
    void on_load() override;
    void on_activate() override;
    void open_step(int step);
    void open_section_step();
    void note_files_for_new_window();
    void end_input();
    // False when input windows stand open and the user goes back to them.
    bool open_windows_left();

    std::map<int, forms::FormOpener> step_forms_;
    std::map<std::string, forms::FormOpener> section_forms_;
    std::function<void()> end_of_input_;
};

// The step of button `step` (1..9) as a message names it: its caption in brackets, "[ 输入桥面静荷载 ]"
// (of a caption of two lines the first).
std::string step_name(int step);

// The section kind code of the first record of .0A3 (after the option index), its first
// `letters`. Throws vb::FileError when the file is missing or cannot be read.
std::string read_section_code(int letters);

// The close box of an input window in which the user typed or chose something that the window
// has not saved: asks before it is dropped (the suite's question, titled by the window's
// caption); false keeps the window open.
using forms::kDropEditsQuestion;
bool close_box_drops_edits(forms::Form& form);

// The end of a section form's "下页" once its files are written: rewrites the bundle, unloads
// the form and opens the diaphragm step of the step menu.
void finish_section_form(forms::Form& form);

// The end of the program after the end of input: closes every open file (the trace file
// too) and ends.
[[noreturn]] void end_program();

}  // namespace qorvi
