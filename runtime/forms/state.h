// Run-time state shared by the form runtime's own files (not for programs).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/forms/app.h"
#include "runtime/forms/desktop.h"
#include "runtime/forms/form.h"

namespace forms::detail {

struct State {
    Desktop* desktop = nullptr;
    std::vector<Form*> forms;      // every form object, in creation order
    std::vector<Form*> loaded;     // loaded forms, in load order
    std::vector<Form*> zorder;     // shown forms, the most recently active last
    std::vector<Form*> modal;      // modal forms showing, innermost last
    Form* active = nullptr;
    bool activation_pending = false;
    bool ending = false;
    int status = 0;
    std::string title;             // App::title when set
    std::function<bool(Form&)> close_box_guard;   // set_close_box_guard
};

State& state();

// Makes f the active form (Activate) when it is not.
void activate(Form& f);
// After the active form was hidden or unloaded: the next shown form becomes active.
void run_pending_activation();
// Marks the program as ending and tells the desktop.
void request_end();
// Case-insensitive comparison of ASCII letters; other bytes exactly.
bool same_name(const std::string& a, const std::string& b);
// A handler ended with an exception: tell the desktop, end the program with status 1.
void report_run_time_error(const std::string& what);
// Runs fn, catching the end of the program and run-time errors of handlers.
template <class Fn>
void guarded_always(Fn&& fn) {
    try {
        fn();
    } catch (const EndProgram&) {
    } catch (const std::exception& e) {
        report_run_time_error(e.what());
    }
}
// The same, but nothing runs once the program is ending.
template <class Fn>
void guarded(Fn&& fn) {
    if (state().ending) return;
    try {
        fn();
    } catch (const EndProgram&) {
    } catch (const std::exception& e) {
        report_run_time_error(e.what());
    }
}

}  // namespace forms::detail
