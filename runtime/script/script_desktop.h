// The script desktop: runs an interactive program headless. It carries out the actions of
// a script, one a line, and writes a transcript to its output (standard output when run by
// run_program).
//
// Script lines ('#' starts a comment; strings in double quotes with \" \\ and \n; a control
// is FORM.NAME or FORM.NAME(INDEX); a menu item is FORM.NAME):
//   click REF | dblclick REF     dblclick: Click, then DblClick
//   click FORM                   a click on the form itself (Form_Click)
//   text REF "..."               sets Text as typed (Change), the caret at its end; \n
//                                is a line break CR LF
//   select REF START [LENGTH]    puts the caret (or selects) in a text or combo box
//   key REF KEY                  KEY: Enter, Tab, Escape, Up, Down, Backspace, Delete, or
//                                one character, typed at the caret (replacing the selection)
//   choose REF N | choose REF "item"   a folder list also takes its folder (-1) and the
//                                folders above it (-2, -3, ...), by number or by name
//   scroll REF N
//   mouse REF X Y | mouse FORM X Y   MouseMove in the control's (form's) scale
//   close FORM                   the user closes the window
//   answer yes|no|ok|cancel|abort|retry|ignore   queues the answer to the next message box
//   input "..."                  queues the reply to the next input box
//   run MS                       moves the desktop's clock MS ms on: every timer tick due in
//                                that time runs, in order, at once (ticks are counted, not
//                                waited for, so a run does not depend on the machine's
//                                speed); stops early after a message box or input box
//   run MS settled               the same, but before each tick waits in real time until
//                                every program the desktop started and follows (a program
//                                the launcher runs as a step) has ended: a chain of real
//                                programs then goes step by step as the clock says, however
//                                slow the machine (FAIL when one still runs after a minute)
//   wait WHAT [MS]               waits in real time, timers ticking at their pace, until WHAT
//                                happens: "msgbox" (a message or input box), "show FORM",
//                                "hide FORM", "unload FORM", or "file PATH" (the file
//                                exists, its name matched without regard to case; PATH
//                                relative to the current folder); only what happens after
//                                the wait begins counts. FAIL when MS ms (default 60000)
//                                pass first. For scripts that wait on real processes.
//   await WHAT [MS]              the same wait with the desktop's clock standing still: no
//                                timer ticks meanwhile, so the wait does not use up any
//                                time the program measures by its timers
//                                Timers tick nowhere else, except in DoEvents when a tick is
//                                due.
//   expect REF.PROPERTY "value"  (REF may also be FORM for a form property; a line break
//                                CR LF in the value is \n in the script)
//   dump FORM
//   picture REF FILE             the display list as SVG (FILE relative to the script's folder)
// Transcript lines:
//   SHOW form [modal] | HIDE form | UNLOAD form
//   MSGBOX title | text | button      (line breaks written as \n; the caption of the button
//                                     answered: 确定, 取消, 中止, 重试, 忽略, 是 or 否)
//   INPUTBOX title | prompt | reply   (reply "cancel" without quotes when cancelled)
//   START path hidden|normal
//   DIALOG kind | cancel
//   dump: one line per control: FORM.NAME(INDEX) Kind Prop=value ...
//   FAIL line N: what
// A message box without a queued answer takes its default button; an input box without a
// queued reply takes its default text. When the script ends every form is unloaded and the
// program ends: status 0 when every expect held and every line could be carried out, else 1.
//
// Program starts: a program whose name (without folder and a final ".exe", without regard
// to case) is one of the interactive programs the program handed in (set_interactive_programs)
// is only logged (followed, it has ended at once); any other program is logged and really
// started, without FORMS_SCRIPT in its environment.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include "runtime/forms/desktop.h"

namespace forms {

class ScriptDesktop : public Desktop {
public:
    // script: the text of the script; base_dir: folder for relative file names of the script.
    ScriptDesktop(std::string script, std::string base_dir, std::ostream& out);
    static std::unique_ptr<ScriptDesktop> from_file(const std::string& file, std::ostream& out);

    int run() override;
    void quit() override;
    void run_modal(Form& form) override;
    void do_events() override;   // runs the ticks that are due, without waiting

    void form_loaded(Form&) override {}
    void form_shown(Form& form, bool modal) override;
    void form_hidden(Form& form) override;
    void form_unloaded(Form& form) override;
    void form_changed(Form&, FormProperty) override {}
    void control_added(Control&) override {}
    void control_removed(Control& c) override;
    void control_changed(Control&, Property) override {}
    void focus_changed(Control&) override {}
    void picture_changed(PictureBox&) override {}
    void timer_changed(Timer& timer) override;

    int16_t message_box(const std::string& text, int16_t style, const std::string& title) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override;
    bool common_dialog(CommonDialog& dialog, DialogKind kind) override;
    void start_program(const ProgramStart& start) override;
    std::unique_ptr<RunningProgram> start_followed(const ProgramStart& start) override;

    float screen_width() const override { return 15360; }    // 1024 x 768 pixels
    float screen_height() const override { return 11520; }
    void run_time_error(const std::string& what) override;

    bool failed() const { return failed_; }
    // The names of the programs whose starts are only logged.
    void set_interactive_programs(std::vector<std::string> names) { interactive_programs_ = std::move(names); }

private:
    // Carries out script lines until `done` holds or the script ends.
    template <class Pred>
    void execute_until(Pred done);
    void execute(const std::string& line);
    void finish_script();
    void fail(const std::string& what);
    void run_timers(int64_t ms, bool settled = false);
    bool settle();
    void wait_for(const std::function<bool()>& happened, int64_t limit_ms, const std::string& what, bool ticking);
    bool tick_due_timer(int64_t limit);
    void record_event(std::string event);
    bool is_interactive_program(const std::string& path) const;
    // Logs a program start; the start to carry out, or nothing for a program only logged.
    std::optional<ProgramStart> logged_start(const ProgramStart& start);

    std::vector<std::string> lines_;
    size_t next_ = 0;
    size_t current_line_ = 0;
    std::string base_dir_;
    std::ostream& out_;
    // The answer to a message box; one that awaits a file keeps the box open (the clock
    // standing still) until the file is there.
    struct Answer {
        size_t line;  // of the script
        int16_t answer;
        std::string awaited;
        int64_t limit_ms = 0;
    };
    void await_answer(const Answer& answer);

    std::deque<Answer> answers_;
    std::deque<std::pair<size_t, std::string>> replies_;    // script line, reply
    int64_t clock_ms_ = 0;                                  // the desktop's clock
    std::map<Timer*, int64_t> timers_;                      // next tick of each running timer
    std::vector<std::string> events_;                       // transcript lines since a wait began
    std::set<const Form*> shown_;
    std::vector<std::string> interactive_programs_;
    std::vector<std::weak_ptr<RunningProgram>> followed_;  // started by start_followed
    bool quit_ = false;
    bool failed_ = false;
    bool msgbox_seen_ = false;
    bool waiting_ = false;
    bool finished_ = false;
};

}  // namespace forms
