// The desktop: what shows the forms and takes the user's actions. The form runtime talks to
// exactly one desktop at a time (forms::desktop()). Two implement this interface: the Qt
// desktop (runtime/qt, forms::make_qt_desktop) and the script desktop (runtime/script).
//
// Direction runtime -> desktop: the notifications below (a form was loaded, shown, hidden,
// unloaded; a property changed; a picture's display list changed; a timer was switched) and
// the blocking services (message box, input box, common dialog, modal loop, DoEvents).
// Direction desktop -> runtime: only through the functions of runtime/forms/user.h, which
// run the program's handlers with VB's semantics and keep the end of the program
// (End, last form unloaded) consistent for every desktop.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/control.h"
#include "runtime/forms/form.h"

namespace forms {

class PictureBox;

// Message box styles: buttons + icon + default button.
constexpr int16_t vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3,
                  vbYesNo = 4, vbRetryCancel = 5;
constexpr int16_t vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64;
constexpr int16_t vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512;
// Message box answers.
constexpr int16_t vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6,
                  vbNo = 7;

// The buttons of a style, in order ("OK", "Cancel", "Yes", ...as answer codes), and the
// answer of its default button.
std::vector<int16_t> msgbox_buttons(int16_t style);
int16_t msgbox_default(int16_t style);
const char* answer_word(int16_t answer);   // "ok", "cancel", "abort", "retry", "ignore", "yes", "no"
// The answer of a word of answer_word (lower case); nothing for another word.
std::optional<int16_t> answer_of_word(std::string_view word);
// The caption of the button of an answer, in the language of the programs' texts ("确定", "取消",
// "中止", "重试", "忽略", "是", "否"), which their questions name ("是：再等待一段时间"). Every desktop
// shows these and the script desktop's transcript writes them.
const char* button_caption(int16_t answer);

enum class WindowMode { Normal, Hidden };

// A program start (Shell): the program by full path, without arguments, not awaited.
struct ProgramStart {
    std::string path;
    WindowMode window = WindowMode::Normal;
    std::string working_dir;                  // empty: the current directory
    std::vector<std::string> remove_env;      // environment names the child does not inherit
};

// A program started with Desktop::start_followed: tells whether it still runs.
class RunningProgram {
public:
    virtual ~RunningProgram();
    // True while the program runs; false once it has ended.
    virtual bool running() = 0;
    // Ends the program at once and returns when it has gone.
    virtual void end() = 0;
};

// The fixed text metrics used without a window system (and by the script desktop):
// one em = the font size in points x 20 twips, rounded to whole pixels of 15 twips;
// a character below U+0080 is half an em wide, any other character one em;
// a line is one em high, of which a fifth of an em, rounded to whole pixels, lies below the
// baseline. Bold and italic do not change the metrics.
float headless_text_width(const Font& font, const std::string& text);   // twips
float headless_text_height(const Font& font);                           // twips
float headless_text_descent(const Font& font);                          // twips

class Desktop {
public:
    virtual ~Desktop();

    // The program's main loop: returns when quit() was called (End, or the last form was
    // unloaded) and the stack of modal loops has unwound. Returns the exit status.
    virtual int run() = 0;
    // Ask run() and every modal loop to return as soon as possible.
    virtual void quit() = 0;
    // A nested loop for a modal form: returns when form.modal() is false (the form was
    // hidden or unloaded) or the program is ending (forms::ending()).
    virtual void run_modal(Form& form) = 0;
    // Let the desktop process pending events (DoEvents).
    virtual void do_events() = 0;

    // Forms and controls. A desktop creates a form's window at form_loaded (the controls
    // exist and hold their state), shows it at form_shown and destroys it at form_unloaded.
    virtual void form_loaded(Form& form) = 0;
    virtual void form_shown(Form& form, bool modal) = 0;
    virtual void form_hidden(Form& form) = 0;
    virtual void form_unloaded(Form& form) = 0;
    virtual void form_changed(Form& form, FormProperty what) = 0;
    virtual void control_added(Control& control) = 0;     // a control-array member loaded at run time
    virtual void control_removed(Control& control) = 0;   // called before the object is destroyed
    virtual void control_changed(Control& control, Property what) = 0;
    virtual void focus_changed(Control& control) = 0;     // control got the focus by code
    virtual void picture_changed(PictureBox& picture) = 0;  // display list changed: repaint
    // A timer was enabled, disabled or its interval changed (or its form loaded/unloaded):
    // the desktop (re)schedules it when timer.running(), else stops it. Ticks go through
    // user::tick.
    virtual void timer_changed(Timer& timer) = 0;

    // Blocking dialogs. title is never empty (the runtime puts in the default title).
    virtual int16_t message_box(const std::string& text, int16_t style, const std::string& title) = 0;
    // The reply, or std::nullopt for Cancel.
    virtual std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                                 const std::string& default_text) = 0;
    virtual bool common_dialog(CommonDialog& dialog, DialogKind kind) = 0;

    // Start a program, not awaited. The default starts it for real through runtime/process
    // (throws process::StartError when it cannot be started).
    virtual void start_program(const ProgramStart& start);
    // The same, and the program is followed: the result tells whether it still runs. Keep it
    // until it has said that the program ended.
    virtual std::unique_ptr<RunningProgram> start_followed(const ProgramStart& start);

    // The screen in twips and the pixel size.
    virtual float screen_width() const = 0;
    virtual float screen_height() const = 0;
    virtual float twips_per_pixel_x() const { return kTwipsPerPixel; }
    virtual float twips_per_pixel_y() const { return kTwipsPerPixel; }

    // Text metrics in twips. Defaults: the headless metrics above.
    virtual float text_width(const Font& font, const std::string& text) const;
    virtual float text_height(const Font& font) const;
    virtual float text_descent(const Font& font) const;   // the part of a line below the baseline

    // A handler ended with an exception the program did not handle (a run-time error).
    // The default writes it to standard error; the program then ends with status 1.
    virtual void run_time_error(const std::string& what);
};

// The desktop in use. set_desktop does not take ownership.
Desktop& desktop();
bool has_desktop();
void set_desktop(Desktop* d);

using DesktopFactory = std::unique_ptr<Desktop> (*)();

}  // namespace forms
