#include "runtime/forms/desktop.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "runtime/forms/state.h"
#include "runtime/process/process.h"
#include "runtime/text/chars.h"

namespace forms {

std::vector<int16_t> msgbox_buttons(int16_t style) {
    switch (style & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int16_t msgbox_default(int16_t style) {
    auto buttons = msgbox_buttons(style);
    size_t which = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    return buttons[which < buttons.size() ? which : 0];
}

const char* answer_word(int16_t answer) {
    switch (answer) {
    case vbOK: return "ok";
    case vbCancel: return "cancel";
    case vbAbort: return "abort";
    case vbRetry: return "retry";
    case vbIgnore: return "ignore";
    case vbYes: return "yes";
    case vbNo: return "no";
    default: return "?";
    }
}

std::optional<int16_t> answer_of_word(std::string_view word) {
    for (int16_t answer : {vbOK, vbCancel, vbAbort, vbRetry, vbIgnore, vbYes, vbNo})
        if (word == answer_word(answer)) return answer;
    return std::nullopt;
}

const char* button_caption(int16_t answer) {
    switch (answer) {
    case vbOK: return "确定";
    case vbCancel: return "取消";
    case vbAbort: return "中止";
    case vbRetry: return "重试";
    case vbIgnore: return "忽略";
    case vbYes: return "是";
    case vbNo: return "否";
    default: return "?";
    }
}

namespace {

// One em in twips: the font size in points x 20, rounded to whole pixels of 15 twips.
float em(const Font& font) {
    float px = std::round(font.size * 20 / kTwipsPerPixel);
    return (px < 1 ? 1 : px) * kTwipsPerPixel;
}

}  // namespace

float headless_text_width(const Font& font, const std::string& s) {
    float half_ems = 0;
    for (size_t at = 0; at < s.size();) {
        const text::Utf8Char c = text::char_at(s, at);
        half_ems += c.code < 0x80 ? 1 : 2;   // a narrow character, or a wide one
        at += c.length;
    }
    return half_ems * em(font) / 2;
}

float headless_text_height(const Font& font) { return em(font); }

float headless_text_descent(const Font& font) { return std::round(em(font) / 5 / kTwipsPerPixel) * kTwipsPerPixel; }

Desktop::~Desktop() = default;

namespace {

process::Launch launch_of(const ProgramStart& start) {
    process::Launch launch;
    launch.program = start.path;
    launch.working_folder =
        start.working_dir.empty() ? std::filesystem::current_path().string() : start.working_dir;
    launch.window = start.window == WindowMode::Hidden ? process::Window::Hidden : process::Window::Normal;
    launch.unset_env = start.remove_env;
    return launch;
}

class FollowedProcess : public RunningProgram {
public:
    explicit FollowedProcess(process::Followed followed) : followed_(std::move(followed)) {}
    bool running() override { return followed_.running(); }
    void end() override { followed_.end(); }

private:
    process::Followed followed_;
};

}  // namespace

RunningProgram::~RunningProgram() = default;

void Desktop::start_program(const ProgramStart& start) { process::start(launch_of(start)); }

std::unique_ptr<RunningProgram> Desktop::start_followed(const ProgramStart& start) {
    return std::make_unique<FollowedProcess>(process::start_followed(launch_of(start)));
}

float Desktop::text_width(const Font& font, const std::string& text) const {
    return headless_text_width(font, text);
}

float Desktop::text_height(const Font& font) const { return headless_text_height(font); }

float Desktop::text_descent(const Font& font) const { return headless_text_descent(font); }

void Desktop::run_time_error(const std::string& what) {
    std::cerr << "run-time error: " << what << '\n';
}

Desktop& desktop() {
    if (!detail::state().desktop) throw std::logic_error("no desktop");
    return *detail::state().desktop;
}

bool has_desktop() { return detail::state().desktop != nullptr; }

void set_desktop(Desktop* d) { detail::state().desktop = d; }

}  // namespace forms
