// What the programs call besides forms and controls: message boxes, input boxes, DoEvents,
// End, the screen, program starts, the program's folder and title.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/forms/desktop.h"

namespace forms {

// MsgBox: an empty title means the default title, the program's title (App::title).
// Returns vbOK, vbYes, ... Line breaks in the text are "\r\n" (or "\n").
int16_t MsgBox(const std::string& text, int16_t style = vbOKOnly, const std::string& title = "");
// InputBox: the reply, "" when cancelled.
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& default_text = "");
void DoEvents();

// End the program at once: no Unload events run; every modal loop returns and the
// handlers that were waiting in them are unwound (EndProgram is thrown through them).
[[noreturn]] void End();
struct EndProgram {};
bool ending();                 // End was called or the last form was unloaded
int exit_status();             // 0, or 1 after a run-time error
void set_exit_status(int status);

// Starts a new run of the program's forms: clears the end and the exit status an earlier run
// left behind (run_with_desktop does this; tests that drive forms in their own process call it
// before each case, since the end of one case's last form ends that run).
void begin_run();

// The question a program asks before the close box unloads a window: guard(form) false keeps
// the window open. Asked after the form's QueryUnload let it go; an empty guard asks nothing.
void set_close_box_guard(std::function<bool(Form&)> guard);

// The forms loaded and shown, in the order they were loaded.
std::vector<Form*> shown_forms();

// Unloads every loaded form, the last loaded first, running QueryUnload and Unload but
// ignoring Cancel (the end of a script run).
void unload_all();

// Start a program by full path without waiting (the desktop logs or starts it).
void Shell(const std::string& path, WindowMode window = WindowMode::Normal,
           const std::string& working_dir = "");
// The same, and the program is followed: the result tells whether it still runs.
std::unique_ptr<RunningProgram> ShellFollowed(const std::string& path, WindowMode window = WindowMode::Normal,
                                              const std::string& working_dir = "");

// Runs start() and then the desktop's loop on a desktop already made (used by
// forms::run_program and by tests); returns the exit status.
int run_with_desktop(Desktop& desktop, const std::function<void()>& start);

namespace Screen {
float Width();                 // twips
float Height();
float TwipsPerPixelX();
float TwipsPerPixelY();
}  // namespace Screen

namespace App {
std::string path();            // the folder of the program's executable, without a final separator
// The folder that path() gives instead, for tests that run a program's forms in their own
// process on a program folder of their own; empty: the executable's folder again.
void set_path(const std::string& folder);
std::string exe_name();        // the executable's name
std::string title();           // the default message-box title: the executable's name
void set_title(const std::string& t);
}  // namespace App

}  // namespace forms
