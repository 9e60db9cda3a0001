#include "launcher/start/start_window.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "launcher/start/bundle_split.h"
#include "launcher/start/design_data_layout.h"
#include "launcher/start/delete_dialog.h"
#include "launcher/start/project_delete.h"
#include "launcher/start/session.h"
#include "project/bundle.h"
#include "project/input_session.h"
#include "project/naming.h"
#include "project/stage_agreement.h"
#include "runtime/files/commit.h"
#include "runtime/files/files.h"
#include "runtime/text/chars.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

using forms::MsgBox;
using launcher::session;

namespace {

// "09-30-2026   14:05:09"
std::string clock_text() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char text[32];
    std::strftime(text, sizeof text, "%m-%d-%Y   %H:%M:%S", &t);
    return text;
}

// Whether two folders are one folder on disk (false when either is missing).
bool same_folder(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(files::native_path(a), files::native_path(b), ec) && !ec;
}

// The main window rewrites .0P1 into its current layout after every opening, so the file is then
// newer than the bundle and differs from its copy there only by that layout.
std::string member_as_opened(const std::string& extension, const std::string& bytes) {
    return extension == "0P1" ? launcher::design_data_as_opened(bytes) : bytes;
}

// The prestress bundle split; tendon or stage files that came out of it holding other tendons or
// stages than the editable files are named, so that the engines are not run on them unawares.
std::vector<std::string> split_pre_bundle_checked(const std::string& folder, const std::string& main_name) {
    std::vector<std::string> messages = project::split_pre_bundle(folder, main_name);
    if (messages.empty())
        if (std::optional<std::string> differ = project::engine_files_disagree(folder, main_name)) messages.push_back(*differ);
    return messages;
}

}  // namespace

form1::form1() : Form("form1", "梁式桥设计计算程序 VYM_6.2") {
    set_border_style(forms::vbFixedSingle);
    control_box = false;
    min_button = false;
    max_button = false;
    Label3.set_font_size(22);
    Label3.set_font_bold(true);
    Label3.set_alignment(2);
    Label4.set_font_size(18);
    Combo1.set_style(2);
    Command8.set_visible(false);
    Timer1.set_interval(1000);
    Timer2.set_interval(200);

    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Command9.Click = [this] { Command9_Click(); };
    Text1.KeyDown = [this](int16_t& key_code, int16_t) { Text1_KeyDown(key_code); };
    Text2.KeyDown = [this](int16_t& key_code, int16_t) { Text2_KeyDown(key_code); };
    Command3.Click = [this] { show_folder_choice(3840, "OLD"); };
    Command4.Click = [this] { show_folder_choice(960, "NEW"); };
    Drive1.Change = [this] { Drive1_Change(); };
    Dir1.Change = [this] { Dir1_Change(); };
    Command2.Click = [this] { Command2_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command1.on_click([this](int16_t index) { Command1_Click(index); });
}

forms::Label& form1::label(const char* name, const char* caption, float left, float top, float width,
                           float height) {
    return add<Label>({.name = name, .caption = caption, .left = left, .top = top, .width = width,
                       .height = height});
}

forms::CommandButton& form1::button(const char* name, int16_t index, const char* caption, float left,
                                    float top, float width, float height) {
    return add<Button>({.name = name, .index = index, .caption = caption, .left = left, .top = top,
                        .width = width, .height = height});
}

forms::TextBox& form1::text_box(const char* name, float top, float width) {
    return add<Text>({.name = name, .left = 2880, .top = top, .width = width, .height = 375});
}

void form1::on_load() {
    auto& s = session();
    move(0, 0, forms::Screen::Width(), forms::Screen::Height() * 0.95f);
    Command1_0.set_visible(false);
    greeting_phase_ = 0;
    Label9.set_visible(false);
    Label10.set_visible(false);

    s.ProgramFolder = project::join_path(forms::App::path(), "");
    launcher::run_log().open(s.ProgramFolder + "kel.dat");

    const project::OpenedList opened = project::open_project_list(s.ProgramFolder);
    show_messages(opened.messages);
    list_ = opened.list.entries;
    show_list_count();

    Command3.set_visible(false);
    Command4.set_visible(false);
    Drive1.set_visible(false);
    Dir1.set_visible(false);
    Combo1.set_visible(false);
    Text3.set_visible(true);
    show_entry_1();
    Label6.set_caption("  当前文件主名");
    Label8.set_caption("      存放位置");

    s.ProjectMode.clear();
    set_folder_mode("");
    SaveAsFlag = false;
}

// The heading counts the projects the list offers, so that it stays true when a confirmation
// inserts one or a deletion drops one.
void form1::show_list_count() {
    const auto count = static_cast<int32_t>(list_.size());
    Label9.set_caption("    已建文件列表 (共有 " + vb::Str(count) + " 个已建数据文件)");
}

void form1::show_entry_1() {
    const project::ProjectEntry none;
    const project::ProjectEntry& first = list_.empty() ? none : list_.front();
    Text1.set_text(first.main_name);
    Text2.set_text(first.title());
    Text3.set_text(first.folder);
}

void form1::show_messages(const std::vector<std::string>& messages) {
    for (const std::string& m : messages) MsgBox(m);
}

void form1::Timer1_Timer() { Label1.set_caption(clock_text()); }

void form1::Timer2_Timer() {
    static const char* const greeting[] = {"欢  ", "迎", "欢迎  ", "    "};
    Label4.set_caption(greeting[greeting_phase_]);
    greeting_phase_ = (greeting_phase_ + 1) % 4;
}

void form1::Command9_Click() {
    Text1.set_text("");
    Text2.set_text("");
    Text3.set_text("");
    Label6.set_caption("      文件主名");
    Combo1.set_visible(false);
    Label9.set_visible(false);
    Label10.set_visible(false);
    Text1.set_focus();
    session().ProjectMode = "NEW";
}

void form1::Text1_KeyDown(int16_t key_code) {
    if (key_code != forms::vbKeyReturn) return;
    if (Text1.text().empty()) {
        Text1.set_focus();
    } else if (project::valid_main_name(Text1.text())) {
        Text2.set_focus();
    } else {
        MsgBox(project::main_name_message());
        Text1.set_focus();
    }
}

void form1::Text2_KeyDown(int16_t key_code) {
    if (key_code != forms::vbKeyReturn) return;
    if (Text2.text().empty()) {
        Text2.set_focus();
        return;
    }
    Command4.set_visible(true);
    Command3.set_visible(true);
}

// Command3 "存放于已有文件夹" (mode "OLD") and Command4 "存放于新建文件夹" (mode "NEW").
void form1::show_folder_choice(float left, const char* mode) {
    Text3.set_visible(true);
    Drive1.move(left, 3240);
    Dir1.move(left, 3600);
    Drive1.set_visible(true);
    Dir1.set_visible(true);
    Text3.set_text(Dir1.path());
    Text3.set_focus();
    set_folder_mode(mode);
}

// The folder choice; a new folder is typed at the end of the folder box, which the hint beside
// the folder list says as soon as the choice is made (确定 makes the folder).
void form1::set_folder_mode(const std::string& mode) {
    FolderMode = mode;
    Label11.set_visible(mode == "NEW");
}

void form1::Drive1_Change() {
    try {
        Dir1.set_path(Drive1.drive());
    } catch (const std::exception& e) {
        MsgBox(e.what());
    }
}

void form1::Dir1_Change() {
    Text3.set_text(Dir1.path());
    if (FolderMode == "NEW") Text3.set_focus();
}

// Choosing a project from the list withdraws a folder choice made before: the project's folder
// is the one the list holds.
void form1::Command2_Click() {
    set_folder_mode("");
    Command3.set_visible(false);
    Command4.set_visible(false);
    Drive1.set_visible(false);
    Dir1.set_visible(false);
    Combo1.set_visible(true);
    Text3.set_visible(true);
    Label8.set_visible(true);
    Label6.set_caption("      文件主名");
    if (list_.empty()) {
        MsgBox("没有已建文件记录！请选择[新建文件]");
        Combo1.set_visible(false);
        return;
    }
    Label9.set_visible(true);
    Label10.set_visible(true);
    fill_project_list();
    session().ProjectMode = "OLD";
    SaveAsFlag = false;
}

// The list offered is the list in memory, entry by entry, so that a pick is the project shown;
// it is filled again whenever the list changes (a confirmation reorders it).
void form1::fill_project_list() {
    Combo1.clear();
    for (const auto& entry : list_) Combo1.add_item(entry.title_record);
}

bool form1::may_write_project() {
    return !calculation_idle || calculation_idle(Text3.text(), project::join_path(Text3.text(), Text1.text()));
}

// The project the boxes name is held for the command from before it looks at the others through
// its last write, its questions included, so that no other program starts on the project in
// between (the hold ends with `hold`). A holder that the look lets the user end (an input
// program) has gone, and the hold is taken again. The main name typed in other capitals than
// the project's files have is taken as they spell it, so that the command holds the project's
// own mark and writes its files under their names, never beside them under a second spelling.
bool form1::hold_project(project::CommandHold& hold, const char* command) {
    Text1.set_text(project::stored_main_name(Text3.text(), Text1.text()));
    const std::string stem = project::join_path(Text3.text(), Text1.text());
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (hold.take(stem, command)) return may_write_project();
        if (const auto& why = hold.not_made()) {
            MsgBox("文件 " + project::input_mark_path(stem) + " 无法写入（" + *why + "）！\r\n"
                   "请删除该文件或将它改名之后再进行本项操作");
            return false;
        }
        if (!may_write_project()) return false;
    }
    MsgBox("文件 " + project::input_mark_path(stem) + " 被另一个程序占用，\r\n请等待它结束之后再进行本项操作");
    return false;
}

void form1::Combo1_Click() {
    const int32_t k = Combo1.list_index();
    if (k < 0 || k >= static_cast<int32_t>(list_.size())) return;
    const project::ProjectEntry& entry = list_[static_cast<size_t>(k)];
    Text1.set_text(entry.main_name);
    Text2.set_text(entry.title());
    Text3.set_text(entry.folder);
    Command8.set_visible(true);
}

void form1::Command8_Click() {
    Combo1.set_visible(false);
    Label9.set_visible(false);
    Label10.set_visible(false);
    Label6.set_caption("另存文件主名");
    Label7.set_caption("另存工程名");
    Text1.set_focus();
    Command3.set_visible(true);
    Command4.set_visible(true);
    SaveAsFlag = true;
    SaveAsName = Text1.text();
    SaveAsFolder = Text3.text();
}

void form1::Command5_Click() {
    auto& s = session();
    if (!project::valid_main_name(Text1.text())) {
        MsgBox(project::main_name_message());
        Text1.set_focus();
        return;
    }
    const char* command = SaveAsFlag ? "另外存放" : "确定";
    project::CommandHold hold;
    if (!accept_title_and_folder() || !hold_project(hold, command)) return;
    s.MainName = Text1.text();
    s.ProjectTitle = Text2.text();
    s.ProjectFolder = Text3.text();
    s.ProjectStem = project::join_path(s.ProjectFolder, s.MainName);

    // The project shown at load, confirmed unchanged, is entry 1 already. Anything else (also
    // boxes edited by hand without a mode) becomes entry 1, which the engines will read.
    const bool entry_1_unchanged =
        !list_.empty() && project::same_project(list_.front(), project::make_entry(s.MainName, s.ProjectTitle, s.ProjectFolder));
    if (!s.ProjectMode.empty() || !FolderMode.empty() || !entry_1_unchanged) {
        // The folder made is held as soon as it is there.
        if (FolderMode == "NEW" && (!create_new_folder() || !hold_project(hold, command))) return;
        if (SaveAsFlag && !copy_bundles()) return;
        if (!make_project_current()) return;
    }
    split_bundles();
    ++s.ConfirmCount;
    // The new folder is made and the copy done: confirming again confirms the project as it
    // now stands, without making the folder or the copy a second time.
    set_folder_mode("");
    SaveAsFlag = false;
    Command1_0.set_visible(true);
}

// Every program reads the title and folder records of the list whole: a line break would add
// records, and a folder that is not one full path would be read differently by the programs.
// A relative folder is made a full path here, from the folder the launcher works in.
bool form1::accept_title_and_folder() {
    if (project::has_control_character(Text2.text())) {
        MsgBox("工程全称中不能有换行等控制字符！\r\n请重新输入！");
        Text2.set_focus();
        return false;
    }
    const std::string typed = Text3.text();
    const bool relative = !typed.empty() && typed.front() != ' ' && typed.back() != ' ' &&
                          !project::has_control_character(typed) && files::native_path(typed).front() != '/';
    if (relative) {
        std::error_code ec;
        std::string full = std::filesystem::absolute(files::native_path(typed), ec).lexically_normal().string();
        while (!ec && full.size() > 1 && full.back() == '/') full.pop_back();
        if (!ec && !project::folder_refusal(full)) Text3.set_text(full);
    }
    if (const std::optional<std::string> why = project::folder_refusal(Text3.text())) {
        MsgBox(*why + "！\r\n请重新输入！");
        Text3.set_focus();
        return false;
    }
    return true;
}

bool form1::create_new_folder() {
    const auto& s = session();
    if (files::folder_exists(s.ProjectFolder)) {
        std::string why;
        if (s.ProjectMode.empty()) why = "在存放位置框的末尾，尚未输入新建文件夹名！";
        else if (s.ProjectMode == "NEW") why = "在存放位置框的末尾，尚未输入新建文件夹名, 或者已输入的文件夹名已经存在";
        else why = "在存放位置框的末尾，尚未输入新建文件夹名, 请输入！";
        MsgBox(why + "\r\n请重新输入！");
        Text3.set_focus();
        return false;
    }
    try {
        files::create_folder(s.ProjectFolder);
    } catch (const files::FileError& e) {
        MsgBox("不能建立文件夹 " + s.ProjectFolder + "\r\n" + e.what());
        Text3.set_focus();
        return false;
    }
    return true;
}

// The save-as copy: ".000" first, then ".pre"; a target that exists is replaced only when the
// user answers Yes.
bool form1::copy_bundles() {
    const auto& s = session();
    if (same_folder(SaveAsFolder, s.ProjectFolder) && text::equal_ignoring_case(SaveAsName, s.MainName)) {
        MsgBox("另存文件与原文件是同一个文件：" + project::join_path(s.ProjectFolder, s.MainName) +
               "\r\n请重新输入另存文件主名或存放位置！");
        Text1.set_focus();
        return false;
    }
    for (const char* extension : {".000", ".pre"}) {
        const std::string source = project::join_path(SaveAsFolder, SaveAsName + extension);
        if (!files::path_exists(source)) continue;
        const std::string target = project::join_path(s.ProjectFolder, s.MainName + extension);
        if (files::path_exists(target)) {
            const int16_t answer =
                MsgBox("另存文件夹里已经存在 " + s.MainName + extension + " 文件\r\n\r\n" +
                           "选择[Yes],当前文件将覆盖已经存在的文件\r\n选择[No],将放弃另存",
                       forms::vbYesNo, "文件另存");
            if (answer == forms::vbNo) continue;
        }
        try {
            files::copy_file(source, target);   // replaces the target in one rename
        } catch (const files::FileError& e) {
            MsgBox("文件 " + source + " 不能另存为 " + target + "\r\n" + e.what());
            return false;
        }
    }
    return true;
}

bool form1::make_project_current() {
    const auto& s = session();
    const auto updated =
        project::make_current(list_, project::make_entry(s.MainName, s.ProjectTitle, s.ProjectFolder));
    const std::string path = project::project_list_path(s.ProgramFolder);
    try {
        project::write_project_list(path, updated);
    } catch (const std::exception& e) {
        MsgBox("已建文件列表 " + path + " 不能写入\r\n" + e.what());
        return false;
    }
    list_ = updated;
    fill_project_list();
    show_list_count();
    return true;
}

// A step file saved after its bundle (an input program saved the step, then could not rewrite
// the bundle) is not overwritten by the bundle's older copy unasked: the user keeps it, and the
// bundle is brought up to date from it, or lets the bundle's copy replace it.
void form1::split_bundles() {
    const auto& s = session();
    complete_input_writes();
    for (const project::BundleKind kind : {project::BundleKind::structure, project::BundleKind::prestress}) {
        const bool structure = kind == project::BundleKind::structure;
        if (!files::path_exists(s.ProjectStem + (structure ? ".000" : ".pre"))) continue;
        const project::BundleAge age = project::newer_than_bundle(s.ProjectFolder, s.MainName, kind, member_as_opened);
        const bool keep_newer =
            !age.newer.empty() && MsgBox(project::newer_files_question(age), forms::vbYesNo, "打开工程") == forms::vbYes;
        if (structure) show_messages(launcher::upgrade_pile_section(s.ProjectStem));
        if (keep_newer) show_messages(project::split_keeping_newer(s.ProjectFolder, s.MainName, kind, age));
        else if (structure) show_messages(project::split_000_bundle(s.ProjectFolder, s.MainName));
        else show_messages(split_pre_bundle_checked(s.ProjectFolder, s.MainName));
    }
}

// A write of the input files cut short is completed (or undone) first; what a stopped save left
// that cannot be removed is named. A list of a write cut short that cannot be completed (not the
// project's own, or with a step that cannot be made) keeps the input programs and the viewers
// from the project: the user may set it aside, its name with ".refused" added, as a commit list
// that the engines refuse.
void form1::complete_input_writes() {
    const auto& s = session();
    // The command holds the project's input mark itself: no input program works on it.
    const project::InputWrites done = project::complete_input_writes(s.ProjectFolder, s.MainName, true);
    show_messages(project::input_writes_notes(done));
    const std::optional<std::string>& why = done.refusal;
    if (!why) return;
    const std::vector<std::string> lists =
        files::matching_files(project::project_stem(s.ProjectFolder, s.MainName) + ".*" + files::kReplaceListSuffix);
    std::string names;
    for (const std::string& list : lists) names += "\r\n" + list;
    const std::string told = "项目文件夹中留有不能完成的原始数据写入清单：" + names + "\r\n" + *why + "\r\n";
    if (lists.empty()) {
        MsgBox(told);
        return;
    }
    const int16_t answer = MsgBox(
        told + "写入清单是同时写入几个原始数据文件时留下的，程序在写入中途结束时，下次打开项目时按它把这些文件写完整；\r\n"
               "上面的清单不是本项目的程序留下的，或者它的步骤不能完成，\r\n"
               "它留在项目中时，原始数据输入程序和结果显示程序都不能打开本项目。\r\n\r\n"
               "是否把它另存为 " + std::string(files::kSetAsideSuffix) + " 文件？\r\n"
               "是：另存之后，它本应写完整的原始数据文件可能只写了一部分，请在原始数据输入程序中检查原始数据；\r\n"
               "否：保留该清单，请自行检查项目文件夹",
        forms::vbYesNo);
    if (answer != forms::vbYes) return;
    std::string set_aside;
    for (const std::string& list : lists) {
        const std::string new_name = list + files::kSetAsideSuffix;
        try {
            files::rename_file(list, new_name);
        } catch (const files::FileError& e) {
            MsgBox("写入清单 " + list + " 无法改名为 " + new_name + "！\r\n" + e.what());
            return;
        }
        set_aside += "\r\n" + new_name;
    }
    MsgBox("写入清单已另存为：" + set_aside +
           "\r\n它本应写完整的原始数据文件可能只写了一部分，请在原始数据输入程序中检查原始数据。");
}

void form1::Command6_Click() {
    auto& s = session();
    // The patterns reach only the project's own files: the boxes are checked before the
    // project is held (its mark is named by them too).
    if (auto refusal = launcher::deletion_refusal(Text3.text(), Text1.text())) {
        MsgBox(*refusal);
        return;
    }
    project::CommandHold hold;
    if (!hold_project(hold, "将当前文件部分或全部删除")) return;
    s.MainName = Text1.text();
    s.ProjectTitle = Text2.text();
    s.ProjectFolder = Text3.text();
    auto& dialog = forms::instance<Form1_1>();
    dialog.show_modal();
    const auto kind = static_cast<launcher::DeleteKind>(dialog.delet);
    if (kind == launcher::DeleteKind::None) return;
    show_messages(launcher::delete_project_files(s.ProjectFolder, s.MainName, kind));
    if (kind != launcher::DeleteKind::Everything) return;

    if (!files::path_exists(project::project_list_path(s.ProgramFolder))) return;
    project::OpenedList opened = project::open_project_list(s.ProgramFolder);
    show_messages(opened.messages);
    const auto remaining = project::drop_project(opened.list.entries, s.MainName, s.ProjectFolder);
    if (remaining.size() != opened.list.entries.size()) {
        try {
            project::write_project_list(project::project_list_path(s.ProgramFolder), remaining);
        } catch (const std::exception& e) {
            MsgBox("已建文件列表不能写入\r\n" + std::string(e.what()));
            return;
        }
    }
    list_ = remaining;
    fill_project_list();
    show_list_count();
    show_entry_1();
}

// Whether the boxes name the project the last OK confirmed, on which the main window works.
bool form1::boxes_confirmed() const {
    const auto& s = session();
    return Text1.text() == s.MainName && Text2.text() == s.ProjectTitle &&
           project::join_path(Text3.text(), "") == project::join_path(s.ProjectFolder, "");   // "下页" adds a separator
}

void form1::Command1_Click(int16_t index) {
    if (index == 2) forms::End();
    if (index != 0) return;
    if (Text1.text().empty() || Text2.text().empty() || Text3.text().empty()) {
        MsgBox("请首先通过 [新建文件] 或 [已建文件] 按钮输入或选择文件名、工程名及文件存放位置！");
        return;
    }
    if (!boxes_confirmed()) {
        MsgBox("所选文件尚未确定！请按 [确定] 按钮确定后，再按 [下页]");
        Command5.set_focus();
        return;
    }
    hide();
    if (show_main_window) show_main_window();
    auto& folder = session().ProjectFolder;
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
}
