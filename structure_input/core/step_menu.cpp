#include "structure_input/core/step_menu.h"

#include <optional>
#include <stdexcept>

#include "project/input_session.h"
#include "project/naming.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/bundle.h"
#include "structure_input/core/structure_data.h"

namespace qorvi {
namespace {

struct Step {
    const char* caption;
    bool modal;
    const char* missing_name;  // in the incomplete-data message
};

const Step kSteps[10] = {
    {"输入上部结构立面", true, "[ 输入上部结构立面 ]"},
    {"输入上部结构平面", true, "[ 输入上部结构平面 ]"},
    {"输入截面沿纵向变化规律", true, "[ 输入截面沿纵向变化规律 ]"},
    {"确定截面尺寸", true, "[ 确定截面尺寸 ]"},
    {"输入横隔板横向厚度变化", true, "[ 输入横隔板横向厚度变化 ]"},
    {"输入桥面静荷载", true, "[ 输入桥面静荷载 ]"},
    {"输入可变荷载", false, "[ 输入可变荷载 ]"},
    {"输入墩台沉降组合", true, "[ 输入墩台沉降组合 ]"},
    {"     输入墩台支座数据       调整墩台支座偏心", false, "[ 输入墩台约束条件 ]"},
    {"结束", false, ""},
};
const float kButtonTop[10] = {180, 856, 1560, 2208, 2880, 3560, 4236, 4920, 5588, 6240};

// The section forms that are not shown modally.
bool section_form_modal(const std::string& kind3) { return kind3 != "TTT"; }

forms::Design button(int i) {
    return {.name = "Command" + std::to_string(i), .caption = kSteps[i - 1].caption, .left = 120,
            .top = kButtonTop[i - 1], .width = 2655, .height = 585};
}

// Reads entry 1 of GuestTitle into the structure data; the refusal message when the program
// cannot work with it.
std::optional<std::string> read_current_project(StructureData& d) {
    const project::StartProject start = project::start_project(d.ProgramFolder);
    d.MainName = start.entry.main_name;
    d.ProjectTitle = start.entry.title_record;
    d.ProjectFolder = start.entry.folder;
    for (const std::string& note : start.notes) forms::MsgBox(note);
    return start.refusal;
}

}  // namespace

std::string step_name(int step) {
    const std::string caption = vb::Trim(kSteps[step - 1].caption);
    return "[ " + caption.substr(0, caption.find(' ')) + " ]";
}

std::string read_section_code(int letters) {
    vb::TextFiles file;
    file.open(files::native_path(project_file(".0A3")), vb::OpenMode::Input, 1);
    double option = 0;
    std::string code;
    file.input(1, option, code);
    return vb::Left(code, letters);
}

b_menu::b_menu()
    : Form("b_menu", "输入项目"),
      Command1(add<forms::CommandButton>(button(1))),
      Command2(add<forms::CommandButton>(button(2))),
      Command3(add<forms::CommandButton>(button(3))),
      Command4(add<forms::CommandButton>(button(4))),
      Command5(add<forms::CommandButton>(button(5))),
      Command6(add<forms::CommandButton>(button(6))),
      Command7(add<forms::CommandButton>(button(7))),
      Command8(add<forms::CommandButton>(button(8))),
      Command9(add<forms::CommandButton>(button(9))),
      Command10(add<forms::CommandButton>(button(10))),
      Picture1(add<forms::PictureBox>({.name = "Picture1", .left = 2880, .top = 120, .width = 8895, .height = 6705})) {
    Picture1.set_back_color(forms::vbHighlightText);
    Picture1.set_auto_redraw(true);
    for (int i = 1; i <= 9; ++i)
        step_button(i).Click = [this, i] { i == 4 ? open_section_step() : open_step(i); };
    Command10.Click = [this] { end_input(); };
}

forms::CommandButton& b_menu::step_button(int i) {
    forms::CommandButton* buttons[10] = {&Command1, &Command2, &Command3, &Command4, &Command5,
                                         &Command6, &Command7, &Command8, &Command9, &Command10};
    return *buttons[i - 1];
}

void b_menu::set_step_form(int step, forms::FormOpener::Open opener) { step_forms_[step] = std::move(opener); }

void b_menu::set_section_form(const std::string& kind3, forms::FormOpener::Open opener) {
    section_forms_[kind3] = std::move(opener);
}

void b_menu::set_end_of_input(std::function<void()> end) { end_of_input_ = std::move(end); }

void b_menu::on_load() {
    StructureData& d = data();
    move(0, 0, forms::Screen::Width(), forms::Screen::Height());

    d.ProgramFolder = forms::App::path();
    if (std::optional<std::string> refusal = read_current_project(d)) {
        forms::MsgBox(*refusal);
        end_program();
    }
    if (std::optional<std::string> refusal =
            project::open_input_session(project::project_stem(d.ProjectFolder, d.MainName), "qorvi")) {
        forms::MsgBox(*refusal);
        end_program();
    }
    try {
        vb::program_files().open(files::native_path(d.ProjectFolder + "/a.dat"), vb::OpenMode::Output, kTraceFile);
    } catch (const vb::FileError& e) {
        forms::MsgBox(std::string(" 无法在项目文件夹中建立文件 a.dat：\r\n ") + e.what());
        end_program();
    }

    set_caption("输入结构与设计荷载        文件名 = " + d.ProjectFolder + "/" + d.MainName + ".000");
    note_step_files();
    for (int i = 2; i <= 9; ++i) step_button(i).set_enabled(false);

    fill_extension_table(d);
    StepFileFound.fill(false);
    d.SECTION.clear();
    for (int i = 1; i <= 9; ++i) {
        StepFileFound[static_cast<size_t>(i)] = file_found(project_file(d.EXT(i)));
        if (i == 3 && StepFileFound[3]) {
            try {
                d.SECTION = read_section_code(3);
            } catch (const vb::FileError& e) {
                forms::MsgBox(e.what());
            }
        }
    }
    for (int i = 1; i <= 9; ++i) {
        if (StepFileFound[static_cast<size_t>(i)]) continue;
        if (i == 5 && section_is("PLA")) continue;
        forms::MsgBox(std::string("数据不完整，请点击 ") + kSteps[i - 1].missing_name);
        for (int j = i + 1; j <= 9; ++j) StepFileFound[static_cast<size_t>(j)] = false;
        break;
    }
}

void b_menu::on_activate() {
    for (int i = 1; i <= 9; ++i) {
        if (!StepFileFound[static_cast<size_t>(i)]) continue;
        const int next = i == 4 && section_is("PLA") ? 6 : i + 1;
        step_button(next).set_enabled(true);
    }
}

// The step files as the window about to open will read them. While another input window stands
// open, the files stay as that window read them: a file another program saved meanwhile then
// keeps both windows from writing over it.
void b_menu::note_files_for_new_window() {
    for (forms::Form* form : forms::shown_forms())
        if (form != this) return;
    note_step_files();
}

void b_menu::open_step(int step) {
    note_files_for_new_window();
    const forms::FormOpener& form =
        step_forms_.try_emplace(step, "form of input step " + std::to_string(step)).first->second;
    form().show(kSteps[step - 1].modal ? forms::vbModal : forms::vbModeless);
}

void b_menu::open_section_step() {
    StructureData& d = data();
    try {
        d.SECTION = read_section_code(4);
    } catch (const vb::FileError& e) {
        forms::MsgBox(e.what());
        return;
    }
    const std::string kind3 = section_kind();
    note_files_for_new_window();
    static const char* const kinds[] = {"BOX", "TTT", "PLA", "HOL", "QAR"};
    for (const char* kind : kinds) {
        if (kind3 != kind) continue;
        const forms::FormOpener& form = section_forms_.try_emplace(kind3, "section form of " + kind3).first->second;
        form().show(section_form_modal(kind3) ? forms::vbModal : forms::vbModeless);
        return;
    }
}

// Windows that stay open beside the menu (the T-beam, live load, pier and bearing windows and
// what they open) hold what the user confirmed there until they save it. The end of input
// reads the files only, so it asks before it ends without them.
bool b_menu::open_windows_left() {
    std::string captions;
    for (forms::Form* form : forms::shown_forms())
        if (form != this) captions += "\r\n    " + vb::Trim(form->caption());
    if (captions.empty()) return true;
    return forms::MsgBox(std::string(kOpenWindowsQuestion) + captions + std::string(kOpenWindowsQuestionEnd),
                         forms::vbYesNo, "结束") == forms::vbYes;
}

void b_menu::end_input() {
    if (!end_of_input_) throw std::logic_error("no end of input is registered with the program");
    if (!open_windows_left()) return;
    end_of_input_();
}

bool close_box_drops_edits(forms::Form& form) {
    if (!form.user_edited()) return true;
    return forms::MsgBox(std::string(kDropEditsQuestion), forms::vbYesNo, vb::Trim(form.caption())) == forms::vbYes;
}

void finish_section_form(forms::Form& form) {
    write_000();
    form.unload();
    forms::instance<b_menu>().Command5.set_enabled(true);
}

void trace(std::initializer_list<vb::PrintItem> items) {
    try {
        vb::program_files().print(kTraceFile, items);
    } catch (const vb::FileError&) {
    }
}

void end_program() {
    vb::program_files().close_all();
    forms::End();
}

}  // namespace qorvi
