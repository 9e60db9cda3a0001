#include "prestress_input/core/start_form.h"

#include <optional>
#include <string>

#include "prestress_input/core/pre_bundle.h"
#include "prestress_input/core/prestress_data.h"
#include "project/input_session.h"
#include "project/naming.h"
#include "project/project_list.h"
#include "runtime/files/files.h"
#include "runtime/text/textfile.h"

namespace dalmetorn {
namespace {

struct Step {
    const char* caption;
    const char* extension;
    const char* missing;
};

const Step kSteps[4] = {
    {"预应力计算基本数据输入", ".0P1", "预应力计算基本数据尚未输入！"},
    {"预应力钢索几何数据输入", ".02P", "预应力钢索几何数据尚未输入！"},
    {"各施工、使用阶段数据输入", ".05P", "各施工、使用阶段数据尚未输入！"},
    {"钢筋材料数据输入", ".0P9", "钢筋材料数据尚未输入！"},
};

// The five buttons one under another below the project's labels, the last clear of the form's
// bottom edge.
forms::Design button(int i, const char* caption) {
    return {.name = "Command" + std::to_string(i), .caption = caption, .left = 480,
            .top = static_cast<float>(1740 + 570 * (i - 1)), .width = 3615, .height = 495};
}

bool exists(std::string_view extension) { return files::find_file(project_file(extension)).has_value(); }

// Entry 1 of GuestTitle into the shared data; the refusal message when the program cannot
// work with it.
std::optional<std::string> read_current_project(PrestressData& d) {
    const project::StartProject start = project::start_project(d.ProgramFolder);
    d.MainName = start.entry.main_name;
    d.ProjectTitle = start.entry.title();
    d.ProjectFolder = start.entry.folder;
    for (const std::string& note : start.notes) forms::MsgBox(note);
    return start.refusal;
}

}  // namespace

p0::p0()
    : Form("p0", "预应力计算数据输入"),
      Command1(add<forms::CommandButton>(button(1, kSteps[0].caption))),
      Command2(add<forms::CommandButton>(button(2, kSteps[1].caption))),
      Command3(add<forms::CommandButton>(button(3, kSteps[2].caption))),
      Command4(add<forms::CommandButton>(button(4, kSteps[3].caption))),
      Command5(add<forms::CommandButton>(button(5, "输入结束"))) {
    const char* names[3] = {"文件名", "工程名", "存放位置"};
    for (int16_t i = 0; i < 3; ++i) {
        const float top = 240 + 480.0f * i;
        add<forms::Label>({.name = "Label1", .index = i, .caption = names[i], .left = 240, .top = top, .width = 975, .height = 375});
        add<forms::Label>({.name = "Label2", .index = i, .left = 1320, .top = top, .width = 3015, .height = 405});
    }
    for (int i = 1; i <= 4; ++i) step_button(i).Click = [this, i] { open_step(i); };
    Command5.Click = [this] { end_input(); };
}

forms::CommandButton& p0::step_button(int i) {
    forms::CommandButton* buttons[5] = {&Command1, &Command2, &Command3, &Command4, &Command5};
    return *buttons[i - 1];
}

void p0::set_step_form(int step, forms::FormOpener::Open opener) { step_forms_[step] = std::move(opener); }

void p0::on_load() {
    PrestressData& d = data();
    move(0.1f * forms::Screen::Width(), 0.1f * forms::Screen::Height(), 4650, 5145);
    d.ProgramFolder = forms::App::path();
    if (std::optional<std::string> refusal = read_current_project(d)) {
        forms::MsgBox(*refusal);
        end_program();
    }
    if (std::optional<std::string> refusal =
            project::open_input_session(project::project_stem(d.ProjectFolder, d.MainName), "dalmetorn")) {
        forms::MsgBox(*refusal);
        end_program();
    }
    Label2(0).set_caption(d.MainName);
    Label2(1).set_caption(d.ProjectTitle);
    Label2(2).set_caption(d.ProjectFolder);
    try {
        vb::program_files().open(files::native_path(d.ProjectFolder + "/p.dat"), vb::OpenMode::Output, kTraceFile);
    } catch (const vb::FileError& e) {
        forms::MsgBox(std::string(" 无法在项目文件夹中建立文件 p.dat：\r\n ") + e.what());
        end_program();
    }
    trace("FileName=" + d.MainName);
    trace("FilePath=" + d.ProjectFolder);
    for (int i = 2; i <= 4; ++i) step_button(i).set_enabled(false);
    for (int i = 1; i <= 4; ++i)
        if (exists(kSteps[i - 1].extension)) step_button(i).set_enabled(true);
}

void p0::open_step(int step) {
    const forms::FormOpener& form =
        step_forms_.try_emplace(step, "form of input step " + std::to_string(step)).first->second;
    form().show(forms::vbModal);
    if (step < 4) step_button(step + 1).set_enabled(true);
}

void p0::end_input() {
    PrestressData& d = data();
    if (end_check_)
        if (std::optional<std::string> damaged = end_check_()) {
            forms::MsgBox(*damaged);
            return;
        }
    assemble_pre_file(d.ProjectFolder, d.MainName);
    for (const Step& s : kSteps) {
        if (exists(s.extension)) continue;
        forms::MsgBox(s.missing);
        break;
    }
    end_program();
}

void end_program() {
    vb::program_files().close_all();
    forms::End();
}

}  // namespace dalmetorn
