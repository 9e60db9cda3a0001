#include "runtime/script/script_desktop.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "runtime/files/files.h"
#include "runtime/forms/app.h"
#include "runtime/forms/picture.h"
#include "runtime/forms/user.h"
#include "runtime/text/chars.h"

namespace forms {

namespace fs = std::filesystem;

namespace {

std::string lower(const std::string& s) { return text::ascii_lower(s); }

// A text on one transcript line: line breaks (CR LF, CR or LF) written as \n.
std::string one_line(const std::string& t) {
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r') {
            out += "\\n";
            if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
        } else if (t[i] == '\n') {
            out += "\\n";
        } else {
            out += t[i];
        }
    }
    return out;
}

// A value in double quotes, as the script writes strings.
std::string in_quotes(const std::string& t) {
    std::string out = "\"";
    for (char c : one_line(t)) {
        if (c == '"') out += "\\\"";
        else out += c;
    }
    return out + "\"";
}

struct Token {
    std::string text;
    bool quoted = false;
};

// Words and double-quoted strings (with \" \\ \n); '#' outside a string ends the line.
std::vector<Token> tokenize(const std::string& line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token t{"", true};
            for (++i;; ++i) {
                if (i >= line.size()) throw std::runtime_error("string without its closing quote");
                if (line[i] == '"') break;
                if (line[i] == '\\' && i + 1 < line.size()) {
                    char e = line[++i];
                    t.text += e == 'n' ? '\n' : e;
                } else {
                    t.text += line[i];
                }
            }
            ++i;
            tokens.push_back(t);
        } else {
            Token t;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
            tokens.push_back(t);
        }
    }
    return tokens;
}

// Splits "a.b(1).c" at the points outside parentheses.
std::vector<std::string> split_ref(const std::string& ref) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (char c : ref) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == '.' && depth == 0) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

double number(const std::string& t) {
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(t, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != t.size()) throw std::runtime_error("not a number: " + t);
    return v;
}

// One UTF-8 character: its code point, or 0 when the text is not exactly one character.
char32_t single_char(const std::string& t) {
    if (t.empty()) return 0;
    const text::Utf8Char c = text::char_at(t, 0);
    return c.well_formed && c.length == t.size() ? c.code : 0;
}

const char* dialog_word(DialogKind kind) {
    switch (kind) {
    case DialogKind::Open: return "open";
    case DialogKind::Save: return "save";
    case DialogKind::Color: return "color";
    case DialogKind::Font: return "font";
    case DialogKind::Print: return "print";
    case DialogKind::Printer: return "printer";
    }
    return "?";
}

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

bool ScriptDesktop::is_interactive_program(const std::string& path) const {
    std::string name = fs::path(path).filename().string();
    if (name.size() > 4 && text::equal_ignoring_case(name.substr(name.size() - 4), ".exe")) name.resize(name.size() - 4);
    return std::any_of(interactive_programs_.begin(), interactive_programs_.end(),
                       [&name](const std::string& n) { return text::equal_ignoring_case(n, name); });
}

ScriptDesktop::ScriptDesktop(std::string script, std::string base_dir, std::ostream& out)
    : base_dir_(std::move(base_dir)), out_(out) {
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
}

std::unique_ptr<ScriptDesktop> ScriptDesktop::from_file(const std::string& file, std::ostream& out) {
    std::string text;
    try {
        text = files::read_file(file);
    } catch (const files::FileError& e) {
        throw std::runtime_error("cannot read the script " + file + ": " + e.what());
    }
    return std::make_unique<ScriptDesktop>(text, fs::absolute(file).parent_path().string(), out);
}

// ---- The loops --------------------------------------------------------------------------

template <class Pred>
void ScriptDesktop::execute_until(Pred done) {
    while (!done()) {
        if (next_ >= lines_.size()) {
            finish_script();
            return;
        }
        current_line_ = ++next_;
        execute(lines_[current_line_ - 1]);
    }
}

int ScriptDesktop::run() {
    execute_until([this] { return quit_; });
    if (!finished_) {
        // The program ended before the script: the first action left over cannot be done.
        for (; next_ < lines_.size(); ++next_) {
            bool action = false;
            try {
                action = !tokenize(lines_[next_]).empty();
            } catch (const std::exception&) {
                action = true;
            }
            if (action) {
                current_line_ = next_ + 1;
                fail("the program has ended");
                break;
            }
        }
        finished_ = true;
    }
    out_.flush();
    return failed_ ? 1 : 0;
}

void ScriptDesktop::quit() { quit_ = true; }

void ScriptDesktop::run_modal(Form& form) {
    execute_until([this, &form] { return quit_ || !form.modal(); });
}

void ScriptDesktop::finish_script() {
    if (finished_) return;
    finished_ = true;
    for (const Answer& a : answers_) {
        current_line_ = a.line;
        fail(std::string("no message box took the answer ") + answer_word(a.answer));
    }
    for (auto& [line, reply] : replies_) {
        current_line_ = line;
        fail("no input box took the reply " + in_quotes(reply));
    }
    answers_.clear();
    replies_.clear();
    current_line_ = lines_.size();
    unload_all();
    if (!ending()) {
        try {
            End();
        } catch (const EndProgram&) {
        }
    }
    quit_ = true;
}

void ScriptDesktop::fail(const std::string& what) {
    failed_ = true;
    out_ << "FAIL line " << current_line_ << ": " << what << std::endl;
}

void ScriptDesktop::run_time_error(const std::string& what) { fail("run-time error: " + what); }

// ---- Transcript of the desktop's services -----------------------------------------------

void ScriptDesktop::record_event(std::string event) {
    if (waiting_) events_.push_back(std::move(event));
}

void ScriptDesktop::form_shown(Form& form, bool modal) {
    if (!shown_.insert(&form).second && !modal) return;
    out_ << "SHOW " << form.name() << (modal ? " modal" : "") << std::endl;
    record_event("show " + lower(form.name()));
}

void ScriptDesktop::form_hidden(Form& form) {
    shown_.erase(&form);
    out_ << "HIDE " << form.name() << std::endl;
    record_event("hide " + lower(form.name()));
}

void ScriptDesktop::form_unloaded(Form& form) {
    shown_.erase(&form);
    out_ << "UNLOAD " << form.name() << std::endl;
    record_event("unload " + lower(form.name()));
}

void ScriptDesktop::control_removed(Control& c) {
    if (c.kind() == Kind::Timer) timers_.erase(static_cast<Timer*>(&c));
}

void ScriptDesktop::timer_changed(Timer& timer) {
    if (timer.running()) timers_[&timer] = clock_ms_ + timer.interval();
    else timers_.erase(&timer);
}

int16_t ScriptDesktop::message_box(const std::string& text, int16_t style, const std::string& title) {
    int16_t answer = msgbox_default(style);
    if (!answers_.empty()) {
        const Answer queued = answers_.front();
        answers_.pop_front();
        auto buttons = msgbox_buttons(style);
        if (std::find(buttons.begin(), buttons.end(), queued.answer) != buttons.end()) {
            answer = queued.answer;
            await_answer(queued);
        } else {
            size_t here = current_line_;
            current_line_ = queued.line;
            fail(std::string("the answer ") + answer_word(queued.answer) + " is not a button of the message box");
            current_line_ = here;
        }
    }
    msgbox_seen_ = true;
    record_event("msgbox");
    out_ << "MSGBOX " << one_line(title) << " | " << one_line(text) << " | " << button_caption(answer) << std::endl;
    return answer;
}

void ScriptDesktop::await_answer(const Answer& answer) {
    if (answer.awaited.empty()) return;
    const auto start = std::chrono::steady_clock::now();
    while (!files::path_exists(answer.awaited)) {
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(answer.limit_ms)) {
            const size_t here = current_line_;
            current_line_ = answer.line;
            fail("waited " + std::to_string(answer.limit_ms) + " ms for the file " + answer.awaited);
            current_line_ = here;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::optional<std::string> ScriptDesktop::input_box(const std::string& prompt, const std::string& title,
                                                    const std::string& default_text) {
    std::string reply = default_text;
    if (!replies_.empty()) {
        reply = replies_.front().second;
        replies_.pop_front();
    }
    msgbox_seen_ = true;
    record_event("msgbox");
    out_ << "INPUTBOX " << one_line(title) << " | " << one_line(prompt) << " | " << one_line(reply) << std::endl;
    return reply;
}

bool ScriptDesktop::common_dialog(CommonDialog&, DialogKind kind) {
    out_ << "DIALOG " << dialog_word(kind) << " | cancel" << std::endl;
    return false;
}

std::optional<ProgramStart> ScriptDesktop::logged_start(const ProgramStart& start) {
    out_ << "START " << start.path << (start.window == WindowMode::Hidden ? " hidden" : " normal") << std::endl;
    if (is_interactive_program(start.path)) return std::nullopt;
    ProgramStart child = start;
    child.remove_env.push_back("FORMS_SCRIPT");
    return child;
}

void ScriptDesktop::start_program(const ProgramStart& start) {
    if (const auto child = logged_start(start)) Desktop::start_program(*child);
}

std::unique_ptr<RunningProgram> ScriptDesktop::start_followed(const ProgramStart& start) {
    struct Ended : RunningProgram {
        bool running() override { return false; }
        void end() override {}
    };
    // The program as the caller follows it, and as the desktop does for "run MS settled".
    struct Shared : RunningProgram {
        std::shared_ptr<RunningProgram> program;
        bool running() override { return program->running(); }
        void end() override { program->end(); }
    };
    const auto child = logged_start(start);
    if (!child) return std::make_unique<Ended>();
    auto shared = std::make_unique<Shared>();
    shared->program = Desktop::start_followed(*child);
    followed_.push_back(shared->program);
    return shared;
}

// ---- Timers -----------------------------------------------------------------------------

// Runs the first tick due on the desktop's clock at or before the limit, the clock moved to
// it; false when there is none.
bool ScriptDesktop::tick_due_timer(int64_t limit) {
    auto next = std::min_element(timers_.begin(), timers_.end(),
                                 [](auto& a, auto& b) { return a.second < b.second; });
    if (next == timers_.end() || next->second > limit) return false;
    Timer* timer = next->first;
    clock_ms_ = std::max(clock_ms_, next->second);
    // The next tick is one interval after this one, without catching up on missed ones.
    next->second = std::max(next->second + std::max<int64_t>(timer->interval(), 1), clock_ms_);
    user::tick(*timer);
    return true;
}

void ScriptDesktop::run_timers(int64_t ms, bool settled) {
    const int64_t end = clock_ms_ + std::max<int64_t>(ms, 0);
    msgbox_seen_ = false;
    while (!quit_ && !msgbox_seen_) {
        if (settled && !settle()) return;
        if (!tick_due_timer(end)) {
            clock_ms_ = end;
            return;
        }
    }
}

// Waits in real time until every program the desktop started and follows has ended; false
// (and FAIL) when one still runs after a minute.
bool ScriptDesktop::settle() {
    using RealClock = std::chrono::steady_clock;
    const auto limit = RealClock::now() + std::chrono::seconds(60);
    for (;;) {
        std::erase_if(followed_, [](const std::weak_ptr<RunningProgram>& p) {
            const auto program = p.lock();
            return !program || !program->running();
        });
        if (followed_.empty()) return true;
        if (RealClock::now() > limit) {
            fail("a started program still runs after 60000 ms");
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void ScriptDesktop::wait_for(const std::function<bool()>& happened, int64_t limit_ms, const std::string& what,
                             bool ticking) {
    using RealClock = std::chrono::steady_clock;
    const auto start = RealClock::now();
    const int64_t base = clock_ms_;
    events_.clear();
    waiting_ = true;
    while (!quit_ && !happened()) {
        const int64_t elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(RealClock::now() - start).count();
        if (elapsed > limit_ms) {
            waiting_ = false;
            fail("waited " + std::to_string(limit_ms) + " ms for " + what);
            return;
        }
        if (ticking && tick_due_timer(base + elapsed)) continue;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    waiting_ = false;
}

void ScriptDesktop::do_events() {
    while (!quit_ && tick_due_timer(clock_ms_)) {
    }
}

// ---- Actions ----------------------------------------------------------------------------

namespace {

Form& form_named(const std::string& name) {
    Form* f = find_form(name);
    if (!f) throw ScriptError("no form " + name);
    return *f;
}

// "NAME" or "NAME(INDEX)" on a form.
Control& control_named(Form& form, const std::string& part) {
    std::string name = part;
    int16_t index = -1;
    size_t open = part.find('(');
    if (open != std::string::npos) {
        if (part.back() != ')') throw ScriptError("bad control " + part);
        name = part.substr(0, open);
        index = static_cast<int16_t>(number(part.substr(open + 1, part.size() - open - 2)));
    }
    Control* c = form.find(name, index);
    if (!c) throw ScriptError("no control " + form.name() + "." + part);
    return *c;
}

Control& control_ref(const std::string& ref) {
    auto parts = split_ref(ref);
    if (parts.size() != 2) throw ScriptError("not a control: " + ref);
    return control_named(form_named(parts[0]), parts[1]);
}

}  // namespace

void ScriptDesktop::execute(const std::string& line) {
    try {
        auto tokens = tokenize(line);
        if (tokens.empty()) return;
        std::string action = lower(tokens[0].text);
        auto arg = [&tokens](size_t i) -> const Token& {
            if (i >= tokens.size()) throw ScriptError("missing argument");
            return tokens[i];
        };
        auto expect_args = [&tokens](size_t n) {
            if (tokens.size() != n + 1) throw ScriptError("expected " + std::to_string(n) + " argument(s)");
        };
        // The control of argument 1, when the user can act on it.
        auto actionable = [&]() -> Control& {
            Control& c = control_ref(arg(1).text);
            std::string why;
            if (!user::can_act(c, why)) throw ScriptError(why);
            return c;
        };

        // The form of argument 1 when it names a form rather than a control.
        auto actionable_form = [&]() -> Form* {
            if (split_ref(arg(1).text).size() != 1) return nullptr;
            Form& f = form_named(arg(1).text);
            std::string why;
            if (!user::can_act(f, why)) throw ScriptError(why);
            return &f;
        };

        if (action == "click" || action == "dblclick") {
            expect_args(1);
            if (Form* f = action == "click" ? actionable_form() : nullptr) {
                user::click(*f);
                return;
            }
            Control& c = actionable();
            action == "click" ? user::click(c) : user::dblclick(c);
        } else if (action == "text") {
            expect_args(2);
            Control& c = actionable();
            if (c.kind() != Kind::TextBox && c.kind() != Kind::ComboBox) throw ScriptError(c.ref() + " has no text to type");
            if (c.state().locked) throw ScriptError(c.ref() + " is locked");
            // A line break of the script (\n) is a text box's CR LF.
            std::string text;
            for (char ch : arg(2).text) text += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
            user::type_text(c, text);
        } else if (action == "key") {
            expect_args(2);
            Control& c = actionable();
            std::string k = arg(2).text;
            std::string lk = lower(k);
            int16_t code = 0;
            char32_t ch = 0;
            if (!arg(2).quoted && lk == "enter") code = vbKeyReturn, ch = 13;
            else if (!arg(2).quoted && lk == "tab") code = vbKeyTab;
            else if (!arg(2).quoted && lk == "escape") code = vbKeyEscape, ch = 27;
            else if (!arg(2).quoted && lk == "up") code = vbKeyUp;
            else if (!arg(2).quoted && lk == "down") code = vbKeyDown;
            else if (!arg(2).quoted && lk == "backspace") code = vbKeyBack, ch = 8;
            else if (!arg(2).quoted && lk == "delete") code = vbKeyDelete;
            else if ((ch = single_char(k)) != 0) code = user::key_code_of(ch);
            else throw ScriptError("unknown key " + k);
            user::key(c, code, ch);
        } else if (action == "select") {
            if (tokens.size() != 3 && tokens.size() != 4) throw ScriptError("expected 2 or 3 arguments");
            Control& c = actionable();
            if (c.kind() != Kind::TextBox && c.kind() != Kind::ComboBox) throw ScriptError(c.ref() + " has no text to select");
            user::select(c, static_cast<int32_t>(number(arg(2).text)),
                         tokens.size() == 4 ? static_cast<int32_t>(number(arg(3).text)) : 0);
        } else if (action == "choose") {
            expect_args(2);
            Control& c = actionable();
            auto* list = dynamic_cast<ListControl*>(&c);
            if (!list) throw ScriptError(c.ref() + " is not a list");
            // A folder list also offers its folder and the folders above it (negative indexes).
            int32_t first = c.kind() == Kind::DirListBox ? list->first_index() : 0;
            int32_t index = first - 1;
            if (arg(2).quoted) {
                const std::string& item = arg(2).text;
                for (int32_t i = first; i < list->list_count() && index < first; ++i) {
                    std::string entry = list->list(i);
                    if (entry == item || (c.kind() == Kind::DirListBox && fs::path(entry).filename() == item))
                        index = i;
                }
                if (index < first) throw ScriptError(c.ref() + " has no item " + in_quotes(item));
            } else {
                index = static_cast<int32_t>(number(arg(2).text));
                if (index < first || index >= list->list_count())
                    throw ScriptError(c.ref() + " has no item " + arg(2).text);
            }
            user::choose(c, index);
        } else if (action == "scroll") {
            expect_args(2);
            Control& c = actionable();
            if (c.kind() != Kind::HScrollBar && c.kind() != Kind::VScrollBar)
                throw ScriptError(c.ref() + " is not a scroll bar");
            user::scroll(c, static_cast<int32_t>(number(arg(2).text)));
        } else if (action == "mouse") {
            expect_args(3);
            auto x = static_cast<float>(number(arg(2).text)), y = static_cast<float>(number(arg(3).text));
            if (Form* f = actionable_form()) user::mouse_move(*f, 0, 0, x, y);
            else user::mouse_move(actionable(), 0, 0, x, y);
        } else if (action == "close") {
            expect_args(1);
            Form& f = form_named(arg(1).text);
            std::string why;
            if (!user::can_act(f, why)) throw ScriptError(why);
            user::close(f);
        } else if (action == "answer") {
            const bool awaits = tokens.size() >= 4 && lower(arg(2).text) == "await" && lower(arg(3).text) == "file";
            if (tokens.size() != 2 && !(awaits && (tokens.size() == 5 || tokens.size() == 6)))
                throw ScriptError("expected an answer, then await file PATH [MS] or nothing");
            const std::optional<int16_t> answer = answer_of_word(lower(arg(1).text));
            if (!answer) throw ScriptError("unknown answer " + arg(1).text);
            answers_.push_back({current_line_, *answer, awaits ? arg(4).text : std::string(),
                                tokens.size() == 6 ? static_cast<int64_t>(number(arg(5).text)) : 60000});
        } else if (action == "input") {
            expect_args(1);
            replies_.emplace_back(current_line_, arg(1).text);
        } else if (action == "run") {
            if (tokens.size() == 3 && lower(arg(2).text) == "settled") {
                run_timers(static_cast<int64_t>(number(arg(1).text)), true);
            } else {
                expect_args(1);
                run_timers(static_cast<int64_t>(number(arg(1).text)));
            }
        } else if (action == "wait" || action == "await") {
            if (tokens.size() < 2) throw ScriptError("missing argument");
            const std::string what = lower(arg(1).text);
            if (what != "msgbox" && what != "show" && what != "hide" && what != "unload" && what != "file")
                throw ScriptError("unknown event " + arg(1).text);
            const size_t needs = what == "msgbox" ? 1 : 2;
            if (tokens.size() != needs + 1 && tokens.size() != needs + 2)
                throw ScriptError("expected " + std::to_string(needs) + " or " + std::to_string(needs + 1) + " argument(s)");
            const int64_t limit = tokens.size() == needs + 2 ? static_cast<int64_t>(number(arg(needs + 1).text)) : 60000;
            const bool ticking = action == "wait";
            if (what == "msgbox") {
                wait_for([this] { return std::find(events_.begin(), events_.end(), "msgbox") != events_.end(); },
                         limit, "a message box", ticking);
            } else if (what == "show" || what == "hide" || what == "unload") {
                const std::string event = what + " " + lower(arg(2).text);
                wait_for([this, event] { return std::find(events_.begin(), events_.end(), event) != events_.end(); },
                         limit, event, ticking);
            } else if (what == "file") {
                const std::string path = arg(2).text;
                wait_for([path] { return files::path_exists(path); }, limit, "the file " + path, ticking);
            }
        } else if (action == "expect") {
            expect_args(2);
            auto parts = split_ref(arg(1).text);
            if (parts.size() < 2 || parts.size() > 3) throw ScriptError("not a property: " + arg(1).text);
            Form& f = form_named(parts[0]);
            std::string value;
            bool known = false;
            if (parts.size() == 2) {
                for (auto& [n, v] : f.properties())
                    if (text::equal_ignoring_case(n, parts[1])) value = v, known = true;
            } else {
                known = control_named(f, parts[1]).property_text(parts[2], value);
            }
            if (!known) throw ScriptError("no property " + arg(1).text);
            // A line break of the value (CR LF) is \n in the script.
            for (size_t at; (at = value.find("\r\n")) != std::string::npos;) value.erase(at, 1);
            if (value != arg(2).text)
                fail(arg(1).text + " is " + in_quotes(value) + ", expected " + in_quotes(arg(2).text));
        } else if (action == "dump") {
            expect_args(1);
            Form& f = form_named(arg(1).text);
            out_ << "DUMP " << f.name();
            for (auto& [n, v] : f.properties()) out_ << ' ' << n << '=' << in_quotes(v);
            out_ << '\n';
            for (auto& c : f.controls()) {
                out_ << c->ref() << ' ' << kind_name(c->kind());
                for (auto& [n, v] : c->properties()) out_ << ' ' << n << '=' << in_quotes(v);
                out_ << '\n';
            }
            out_.flush();
        } else if (action == "picture") {
            expect_args(2);
            Control& c = control_ref(arg(1).text);
            if (c.kind() != Kind::PictureBox) throw ScriptError(c.ref() + " is not a picture box");
            fs::path file = arg(2).text;
            if (file.is_relative()) file = fs::path(base_dir_) / file;
            static_cast<PictureBox&>(c).save_svg(file.string());
        } else {
            throw ScriptError("unknown action " + tokens[0].text);
        }
    } catch (const std::exception& e) {
        fail(e.what());
    }
}

}  // namespace forms
