#include "launcher/window/main_window.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <csignal>
#include <filesystem>

#include <unistd.h>
#include <string_view>

#include "launcher/core/busy_indicator.h"
#include "project/text_extract.h"
#include "launcher/start/design_data_layout.h"
#include "launcher/start/session.h"
#include "launcher/window/main_files.h"
#include "launcher/window/menu_tree.h"
#include "project/input_session.h"
#include "project/naming.h"
#include "project/project_list.h"
#include "project/records.h"
#include "project/stage_agreement.h"
#include "runtime/files/commit.h"
#include "runtime/files/files.h"
#include "runtime/process/process.h"
#include "runtime/text/strings.h"
#include "runtime/text/textfile.h"

using forms::MsgBox;
using launcher::session;

namespace {

constexpr float kAngleStep = 6.28318f / 12;
const forms::Color kLightRed = forms::QBColor(12);

}  // namespace

Form2::Form2() : Form("Form2", "梁式桥设计计算程序 VYM_6.2") {
    move(0, 0, 15360, 10800);
    create_menus();
    Label2.set_font({.name = "黑体", .size = 10});
    Label2.set_alignment(2);
    Ring.set_border_style(0);
    Timer2.set_interval(500);
    Timer3.set_interval(500);
    Timer4.set_interval(100);
    Timer2.Tick = [this] { chains_.timer2_tick(); };
    Timer3.Tick = [this] { chains_.timer3_tick(); };
    Timer4.Tick = [this] { Timer4_Timer(); };

    on_menu("form2_m10", [this] { chains_.start_tendon_estimate(); });
    on_menu("form2_m21", [this] { chains_.start_service_load(true); });
    on_menu("form2_m221", [this] { chains_.start_service_load(false); });
    on_menu("form2_m31", [this] { chains_.start_rc_reinforcement(); });
    on_menu("form2_m43", [this] { chains_.start_pressure_line(); });
    on_menu("form2_m45", [this] { chains_.start_pressure_line_rerun(); });
    on_menu("form2_m46", [this] { chains_.start_stress_strength(); });
    on_menu("form2_m7", [this] { Return_Click(); });
}

// Every item of the tree; the result, drawing and program items run their command. A menu
// that holds items only opens them.
void Form2::create_menus() {
    const auto tree = launcher::main_menu_tree();
    auto holds_items = [&](const char* name) {
        return std::any_of(tree.begin(), tree.end(), [&](const launcher::MenuItemSpec& other) {
            return other.parent && std::string_view(other.parent) == name;
        });
    };
    for (const launcher::MenuItemSpec& item : tree) {
        forms::Control* parent = item.parent ? &menu(item.parent) : nullptr;
        auto& m = add<forms::Menu>({.name = item.name, .caption = item.caption, .container = parent});
        if (!holds_items(item.name) && launcher::is_result_command(item.name))
            m.Click = [this, name = item.name] { result_command(name); };
    }
}

forms::Menu& Form2::menu(const char* name) const { return static_cast<forms::Menu&>(*find(name)); }

void Form2::on_menu(const char* name, std::function<void()> handler) { menu(name).Click = std::move(handler); }

std::string Form2::project_file(const char* extension) const { return session().ProjectStem + extension; }

// ---- Load and activation ----

void Form2::on_load() {
    move(0, 0);
    place_busy_indicator();
    chains_.FirstRun = false;
    BusyTicks = 0;
    take_project_state();
}

void Form2::on_activate() {
    if (state_confirmation_ != session().ConfirmCount) take_project_state();
    if (opening_files_due_) write_opening_files();
    set_caption("梁式桥设计计算程序 VYM_6.2    计算文件：" + session().ProjectStem);
    read_design_code();
    chains_.reset_on_activate();
    ring_fill_.fill(current_fill_);
    draw_ring();
    enable_edition_items();
    if (report_cut_chain_) {
        report_cut_chain_ = false;
        if (opening_files_due_) chains_.report_input_hold();
        chains_.report_cut_chain();
    }
}

// The state of the project last confirmed in the start window, taken afresh so that nothing of
// the project before carries over: the precast T-beam item, the stage marker and the code
// edition (read again at activation); .DA7 is written and .0P1 brought to its current layout
// (write_opening_files), since the confirmation split the bundles into their files again.
void Form2::take_project_state() {
    auto& s = session();
    state_confirmation_ = s.ConfirmCount;
    report_cut_chain_ = true;
    s.ProjectStem = project::join_path(s.ProjectFolder, s.MainName);
    DesignCode = 0;
    enable_precast_item();
    StageMarker.clear();
    refresh_stage_marker();
    opening_files_due_ = true;
}

// .DA7 and .0P1 are written while the project is held for them, never under another program
// that holds it (another launcher's chain or command, an input program, an engine at work, a
// chain of this launcher): they wait then for an activation when the project is free, and the
// first activation names the holder (report_input_hold, report_cut_chain).
void Form2::write_opening_files() {
    const std::string& stem = session().ProjectStem;
    project::CommandHold hold;
    if (mark_.holding() || !hold.take(stem, "下页") || mark_held_elsewhere(project::chain_mark_path(stem)) ||
        engines_at_work(session().ProjectFolder))
        return;
    opening_files_due_ = false;
    write_live_load_parameters();
    rewrite_design_data();
}

// The user closing the main window ends the launcher: the start window is hidden behind it.
void Form2::on_query_unload(bool&, forms::UnloadMode mode) {
    if (mode == forms::UnloadMode::Form) forms::End();
}

void Form2::place_busy_indicator() {
    const float w = width(), h = height();
    ring_x_ = 0.99f * 0.5f * w;
    ring_y_ = 1.16f * 0.45f * h;
    ring_radius_ = 0.25f * 0.45f * h;
    dot_radius_ = 0.1f * ring_radius_;
    // The ring is drawn on a borderless box of the window's colour just large enough for it.
    const float half = ring_radius_ + dot_radius_ + 30;
    Ring.move(ring_x_ - half, ring_y_ - half, 2 * half, 2 * half);
    Ring.set_back_color(back_color());
    Label2.move(ring_x_ - Label2.width() / 2, ring_y_ - Label2.height() / 2);
    Label2.set_visible(false);
}

// Offered without .0a3 (or when it cannot be read); with it, for a precast T-beam only.
void Form2::enable_precast_item() {
    bool precast = true;
    if (files::path_exists(project_file(".0a3")))
        if (const auto records = launcher::read_project_records(project_file(".0a3")))
            precast = launcher::precast_t_beam(*records);
    menu("T_precast").set_enabled(precast);
}

// .DA7: the live-load values of .0A7 in the current header's order. No program reads it.
void Form2::write_live_load_parameters() {
    if (!files::path_exists(project_file(".0a7"))) return;
    const auto records = launcher::read_project_records(project_file(".0a7"));
    if (!records) return;
    std::vector<std::string> messages;
    try {
        const auto da7 = launcher::live_load_parameters(*records, messages);
        for (const std::string& m : messages) MsgBox(m);
        files::replace_file(project_file(".DA7"), launcher::encode_records(da7));
    } catch (const std::exception& e) {
        MsgBox("文件 " + project_file(".DA7") + " 不能写入\r\n" + e.what());
    }
}

// .0P1 is brought to the layout of 19 records; its records go to the run log, 1 to 10 before
// the rewrite and 11 to 19 after it. A file the rewrite would change a value of is named and
// left as it is.
void Form2::rewrite_design_data() {
    if (!files::path_exists(project_file(".0p1"))) return;
    const auto records = launcher::read_project_records(project_file(".0p1"));
    if (!records) return;
    if (const std::optional<std::string> refusal = launcher::design_data_rewrite_refusal(*records)) {
        MsgBox(" 预应力计算基本数据文件 " + project_file(".0P1") + " 无法改写：\r\n " + *refusal +
               "\r\n 文件没有改写，请进入预应力数据输入程序改正");
        return;
    }
    try {
        const auto rewritten = launcher::rewrite_design_data(*records);
        if (!rewritten) return;
        for (size_t i = 0; i < 10; ++i) run_log((*rewritten)[i]);
        files::replace_file(project_file(".0P1"), launcher::encode_records(*rewritten));
        for (size_t i = 10; i < rewritten->size(); ++i) run_log((*rewritten)[i]);
    } catch (const std::exception& e) {
        MsgBox("文件 " + project_file(".0P1") + " 不能改写\r\n" + e.what());
    }
}

void Form2::read_design_code() {
    if (!files::path_exists(project_file(".0a7"))) return;
    if (const auto records = launcher::read_project_records(project_file(".0a7")))
        DesignCode = launcher::design_code_of(*records).value_or(DesignCode);
}

// The result items of the project's code edition are offered and those of the other edition
// withdrawn, both ways, so that a project whose edition was changed gets its items back. The
// accidental-combination items are offered when the project has its file .667.
void Form2::enable_edition_items() {
    if (DesignCode != 0 && DesignCode != 1) return;
    for (const char* name : launcher::old_edition_items()) menu(name).set_enabled(DesignCode == 0);
    for (const char* name : launcher::new_edition_items()) menu(name).set_enabled(DesignCode == 1);
    const bool accidental = DesignCode == 1 && files::path_exists(project_file(".667"));
    for (const char* name : launcher::accidental_combination_items()) menu(name).set_enabled(accidental);
}

// ---- The busy indicator ----

void Form2::nodisp() { Label2.set_visible(false); }

void Form2::Timer4_Timer() {
    const auto frame = launcher::busy_tick(BusyTicks);
    if (!frame) return;
    ring_fill_[frame->previous] = back_color();
    ring_fill_[frame->position] = kLightRed;
    current_fill_ = kLightRed;
    draw_ring();
    Label2.set_caption(frame->caption);
}

// The twelve ring positions, each outlined in light red and filled as it was last drawn. The
// ring is drawn whole each time, so its drawing does not grow with the length of a run.
void Form2::draw_ring() {
    Ring.cls();
    const float centre_x = ring_x_ - Ring.left(), centre_y = ring_y_ - Ring.top();
    for (size_t k = 0; k < ring_fill_.size(); ++k) {
        const float angle = static_cast<float>(k) * kAngleStep;
        Ring.set_fill_style(ring_fill_[k] ? forms::vbFSSolid : forms::vbFSTransparent);
        if (ring_fill_[k]) Ring.set_fill_color(*ring_fill_[k]);
        Ring.circle({centre_x + ring_radius_ * std::cos(angle), centre_y + ring_radius_ * std::sin(angle)},
                    dot_radius_, kLightRed);
    }
}

// "返回": the busy indicator stands still and the start window comes back.
void Form2::Return_Click() {
    BusyTicks = 0;
    hide();
    if (show_start_window) show_start_window();
}

// ---- Result, drawing and program commands ----

launcher::ResultState Form2::result_state() {
    return {StageMarker, MYFILE25, FileKind, MYPICT, DesignCode,
            session().ProjectStem, session().MainName, session().ProgramFolder};
}

void Form2::result_command(const char* name) {
    // Viewers may open while a calculation runs; a program that writes the project may not.
    if (launcher::writes_project(name) && !chains_.ensure_idle()) return;
    launcher::ResultState state = result_state();
    const launcher::CommandAction action = launcher::run_result_command(name, state, *this);
    using Kind = launcher::CommandAction::Kind;
    switch (action.kind) {
    case Kind::Nothing: break;
    case Kind::Message: MsgBox(action.text); break;
    case Kind::TextViewer:
        ShowsFailedLog = false;
        try {
            if (show_text_viewer_form) show_text_viewer_form();
        } catch (const std::exception&) {
            // "配筋计算结果" reports a failure of its viewer; the others end without a word.
            if (std::string_view(name) == "form2_m32") MsgBox("文件不存在!", forms::vbExclamation, "警告...");
        }
        break;
    case Kind::Drawing:
        hide();
        if (show_drawing_viewer_form) show_drawing_viewer_form(true, action.text);
        break;
    case Kind::InfluenceDrawing:
        if (show_drawing_viewer_form) show_drawing_viewer_form(false, "");
        break;
    case Kind::Distribution:
        if (show_distribution_form) show_distribution_form();
        break;
    case Kind::StartProgram: start_program(action.program, action.hidden); break;
    }
}

namespace {

// Why a program could not start, told in the suite's words.
std::string start_failure(const std::exception& e) {
    const auto* start = dynamic_cast<const process::StartError*>(&e);
    if (!start) return e.what();
    using Cause = process::StartError::Cause;
    const std::string code = "（系统错误代码 " + std::to_string(start->error()) + "）";
    switch (start->cause()) {
    case Cause::Program:
        switch (start->error()) {
        case ENOENT: return "程序文件不存在";
        case EACCES:
        case EPERM: return "没有执行权限";
        case ENOEXEC: return "不是可以运行的程序文件";
        case ETXTBSY: return "程序文件正在被写入";
        case ENOMEM:
        case E2BIG: return "内存不足";
        default: return "程序文件无法运行" + code;
        }
    case Cause::WorkingFolder: return start->error() == ENOENT ? "工作文件夹不存在" : "无法进入工作文件夹" + code;
    case Cause::NewProcess: return "系统无法建立新的进程" + code;
    case Cause::StreamFile: return "程序的输入或输出文件无法打开" + code;
    }
    return e.what();
}

}  // namespace

// A program of the suite from the program folder (its name matched without regard to case),
// with the program folder as its working folder, not awaited.
// An input program is followed while it runs, and not started a second time on the project.
void Form2::start_program(const std::string& path, bool hidden) {
    const bool input = launcher::OpenInputs::is_input(path);
    if (input && open_inputs_.open(path, session().ProjectStem)) {
        MsgBox(launcher::OpenInputs::refusal(path));
        return;
    }
    const auto found = files::find_file(path);
    const forms::WindowMode window = hidden ? forms::WindowMode::Hidden : forms::WindowMode::Normal;
    try {
        if (!found) throw std::runtime_error("程序文件不存在");
        if (!input) {
            forms::Shell(*found, window, session().ProgramFolder);
            return;
        }
        std::shared_ptr<forms::RunningProgram> started = forms::ShellFollowed(*found, window, session().ProgramFolder);
        open_inputs_.started(path, session().ProjectStem, [started] { return started->running(); });
    } catch (const std::exception& e) {
        MsgBox("程序 " + path + " 无法启动！\r\n" + start_failure(e));
    }
}

std::string Form2::first_record(const std::string& path) {
    vb::TextFiles files;
    project::open_project_file(files, path, 1);
    return files.eof(1) ? std::string() : files.line_input(1);
}

// ---- The run chains' host ----

std::string Form2::program_folder() const { return session().ProgramFolder; }
std::string Form2::project_folder() const { return session().ProjectFolder; }
std::string Form2::project_stem() const { return session().ProjectStem; }

bool Form2::path_exists(const std::string& path) { return files::path_exists(path); }

std::optional<std::vector<std::string>> Form2::read_lines(const std::string& path) {
    const auto found = files::find_file(path);
    if (!found) return std::nullopt;
    try {
        return project::records_of(files::read_file(*found));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool Form2::delete_file(const std::string& path) {
    try {
        files::delete_file(path);
        return true;
    } catch (const files::FileError&) {
        return false;
    }
}

bool Form2::hold_mark(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return mark_.hold(path, bytes);
}

std::optional<std::string> Form2::mark_not_made() { return mark_.not_made(); }

void Form2::add_to_mark(const std::string& line) { mark_.append(line + "\r\n"); }

void Form2::release_mark(bool remove) { mark_.release(remove); }

std::optional<launcher::ProcessId> Form2::mark_held_elsewhere(const std::string& path) {
    const auto found = files::held_spelling(path, &mark_);
    if (!found) return std::nullopt;
    const std::vector<int> holders = files::lock_holders(*found);
    return holders.empty() ? 0 : holders.front();
}

// Every engine holds its project folder shared while it works on its results; the folder is
// free to be held alone only when none is at work there.
std::optional<std::vector<launcher::ProcessId>> Form2::engines_at_work(const std::string& folder) {
    files::FolderLock lock(folder);
    if (lock.try_alone()) return std::nullopt;
    return files::lock_holders(folder);
}

namespace {

std::string folder_of(const std::string& stem) {
    return std::filesystem::path(files::native_path(stem)).parent_path().string();
}

// Ends a process that holds the file or folder at `path` only while it holds it; it has gone
// when it holds it no more (its files are closed). True then.
bool end_holder(launcher::ProcessId process, const std::string& path) {
    const auto holds = [&] {
        const std::vector<int> holders = files::lock_holders(path);
        return std::find(holders.begin(), holders.end(), process) != holders.end();
    };
    if (holds()) ::kill(process, SIGKILL);
    for (int i = 0; i < 1000 && holds(); ++i) ::usleep(10000);
    return !holds();
}

}  // namespace

// A process that holds the project folder is ended; a commit it cut short is then completed.
bool Form2::end_process(launcher::ProcessId process, const std::string& stem) {
    if (!end_holder(process, folder_of(stem))) return false;
    if (const auto why = files::complete_commits_when_alone(stem + ".*.commit", project::result_file))
        MsgBox("项目文件夹中的提交清单不能完成，计算程序将不能开始计算：\r\n" + *why);
    return true;
}

std::optional<launcher::ChainHost::OpenInput> Form2::input_program_open(const std::string& stem) {
    const auto open = project::input_open_elsewhere(stem);
    if (!open) return std::nullopt;
    return OpenInput{open->program, open->process, open->command};
}

// An input program that holds the project is ended; the writes of its input files it cut short
// are then completed, as its next start would.
bool Form2::end_input_program(launcher::ProcessId process, const std::string& stem) {
    for (const std::string& mark : files::spellings(project::input_mark_path(stem)))
        if (!end_holder(process, mark)) return false;
    const std::string folder = folder_of(stem);
    const std::string main_name = std::filesystem::path(files::native_path(stem)).filename().string();
    const project::InputWrites done = project::complete_input_writes(folder, main_name);
    if (done.refusal) MsgBox("项目文件夹中上次写入原始数据时留下的清单不能完成：\r\n" + *done.refusal);
    for (const std::string& note : project::input_writes_notes(done)) MsgBox(note);
    return true;
}

bool Form2::results_being_committed() {
    return !files::matching_files(session().ProjectStem + ".*.commit").empty();
}

std::vector<std::string> Form2::commit_lists_left() {
    if (!files::complete_commits_when_alone(session().ProjectStem + ".*.commit", project::result_file)) return {};
    return files::matching_files(session().ProjectStem + ".*.commit");
}

bool Form2::rename_file(const std::string& from, const std::string& to) {
    try {
        files::rename_file(from, to);
        return true;
    } catch (const files::FileError&) {
        return false;
    }
}

// FNV-1a over every input file of the project, in the order of their names: its name in upper
// case and its bytes, each closed by a NUL; a file that cannot be read adds its name alone.
std::string Form2::project_inputs_digest() {
    const std::string& stem = session().ProjectStem;
    uint64_t digest = 14695981039346656037ull;
    const auto add = [&](std::string_view bytes) {
        for (const char c : bytes) digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        digest = (digest ^ 0u) * 1099511628211ull;
    };
    for (const std::string& path : files::matching_files(stem + ".*")) {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        if (!project::input_file(name.substr(name.find('.')))) continue;
        add(vb::UCase(name));
        try {
            add(files::read_file(path));
        } catch (const files::FileError&) {
        }
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    return hex;
}

std::optional<std::string> Form2::prestress_files_disagree() {
    return project::engine_files_disagree(session().ProjectFolder, session().MainName);
}

// The program is looked up in its folder without regard to case ("YELMAT.EXE" is bin/yelmat).
std::optional<launcher::ProgramId> Form2::start_hidden(const std::string& program_path, const std::string& working_folder,
                                                       std::string& why_not) {
    const auto found = files::find_file(program_path);
    if (!found) {
        why_not = "程序文件不存在";
        return std::nullopt;
    }
    std::unique_ptr<forms::RunningProgram> started;
    try {
        started = forms::ShellFollowed(*found, forms::WindowMode::Hidden, working_folder);
    } catch (const std::exception& e) {
        why_not = start_failure(e);
        return std::nullopt;
    }
    programs_.emplace(next_program_, std::move(started));
    return next_program_++;
}

bool Form2::program_running(launcher::ProgramId program) {
    const auto it = programs_.find(program);
    if (it == programs_.end()) return false;
    if (it->second->running()) return true;
    programs_.erase(it);
    return false;
}

// An engine ended in the middle of its commit leaves the commit list: the commit is completed
// at once (when no other engine is at work in the folder), so that the project holds the
// results of one run, all of them. A list that cannot be completed, or is not the project's
// own, is named, as the next engine started there names it when it refuses to start.
void Form2::end_program(launcher::ProgramId program) {
    if (const auto it = programs_.find(program); it != programs_.end()) it->second->end();
    if (const auto why = files::complete_commits_when_alone(session().ProjectStem + ".*.commit", project::result_file))
        MsgBox("项目文件夹中的提交清单不能完成，计算程序将不能开始计算：\r\n" + *why);
}

void Form2::message(const std::string& text) { MsgBox(text); }

bool Form2::ask(const std::string& text, Default default_button) {
    const int16_t style = default_button == Default::No ? forms::vbYesNo | forms::vbDefaultButton2 : forms::vbYesNo;
    return MsgBox(text, style) == forms::vbYes;
}

// A run chain shows its result, or the log of a step that failed.
void Form2::show_text_viewer(const std::string& path, const std::string& kind) {
    MYFILE25 = path;
    FileKind = kind;
    ShowsFailedLog = vb::LCase(path).find(".dat") != std::string::npos;
    if (show_text_viewer_form) show_text_viewer_form();
}

int Form2::progress_value() { return static_cast<int>(std::lround(prb.value())); }
void Form2::set_progress_value(int value) { prb.set_value(static_cast<float>(value)); }
void Form2::set_progress_visible(bool visible) { prb.set_visible(visible); }

void Form2::set_elapsed_label_visible(bool visible) {
    if (visible)
        Label2.set_visible(true);
    else
        nodisp();
}

std::string Form2::refresh_stage_marker() {
    launcher::ResultState state = result_state();
    launcher::refresh_stage_marker(state, *this);
    return StageMarker;
}

void Form2::run_log(const std::string& line) { launcher::run_log().line(line); }
