#include "runtime/forms/app.h"

#include <algorithm>
#include <filesystem>

#include "runtime/files/files.h"
#include "runtime/forms/state.h"
#include "runtime/text/chars.h"

namespace forms {

namespace detail {

State& state() {
    static State s;
    return s;
}

bool same_name(const std::string& a, const std::string& b) { return text::equal_ignoring_case(a, b); }

void request_end() {
    auto& st = state();
    st.ending = true;
    if (st.desktop) st.desktop->quit();
}

void report_run_time_error(const std::string& what) {
    auto& st = state();
    if (st.desktop) st.desktop->run_time_error(what);
    st.status = 1;
    request_end();
}

}  // namespace detail

using detail::state;

int16_t MsgBox(const std::string& text, int16_t style, const std::string& title) {
    return desktop().message_box(text, style, title.empty() ? App::title() : title);
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& default_text) {
    auto reply = desktop().input_box(prompt, title.empty() ? App::title() : title, default_text);
    return reply.value_or("");
}

void DoEvents() {
    if (has_desktop()) desktop().do_events();
}

void End() {
    detail::request_end();
    throw EndProgram{};
}

bool ending() { return state().ending; }
int exit_status() { return state().status; }
void set_exit_status(int status) { state().status = status; }

void set_close_box_guard(std::function<bool(Form&)> guard) { state().close_box_guard = std::move(guard); }

std::vector<Form*> shown_forms() {
    std::vector<Form*> out;
    for (Form* form : state().loaded)
        if (form->visible()) out.push_back(form);
    return out;
}

void unload_all() {
    auto forms = state().loaded;
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        detail::guarded_always([form = *it] { form->unload(UnloadMode::Code, true); });
}

void Shell(const std::string& path, WindowMode window, const std::string& working_dir) {
    desktop().start_program(ProgramStart{path, window, working_dir, {}});
}

std::unique_ptr<RunningProgram> ShellFollowed(const std::string& path, WindowMode window,
                                              const std::string& working_dir) {
    return desktop().start_followed(ProgramStart{path, window, working_dir, {}});
}

void begin_run() {
    auto& st = state();
    st.ending = false;
    st.status = 0;
}

int run_with_desktop(Desktop& d, const std::function<void()>& start) {
    auto& st = state();
    st.desktop = &d;
    begin_run();
    detail::guarded(start);
    detail::guarded(detail::run_pending_activation);
    if (!st.ending && st.loaded.empty()) detail::request_end();
    int status = d.run();
    return std::max(status, st.status);
}

namespace Screen {
float Width() { return desktop().screen_width(); }
float Height() { return desktop().screen_height(); }
float TwipsPerPixelX() { return desktop().twips_per_pixel_x(); }
float TwipsPerPixelY() { return desktop().twips_per_pixel_y(); }
}  // namespace Screen

namespace App {

namespace {
std::string& path_instead() {
    static std::string folder;
    return folder;
}
}  // namespace

std::string path() { return path_instead().empty() ? files::program_folder() : path_instead(); }
void set_path(const std::string& folder) { path_instead() = folder; }

std::string exe_name() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.filename().string();
}

std::string title() {
    auto& t = state().title;
    return t.empty() ? exe_name() : t;
}

void set_title(const std::string& t) { state().title = t; }

}  // namespace App

}  // namespace forms
