// The start form p0 ("预应力计算数据输入"): the window dalmetorn opens on. It learns the
// current project from GuestTitle, opens the trace file "p.dat" and offers the four input
// steps in their order (design data, tendons, construction stages, steel data) and the end
// of input, which checks the step files, rebuilds the prestress bundle and names the first step
// still missing. A step file that cannot be used is named and nothing is packed.
//
// The program registers the form of every step with set_step_form (the libraries of the steps
// build on this one, so it cannot name their forms); every one of them must be registered.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/forms/forms.h"

namespace dalmetorn {


class p0 : public forms::Form {
public:
    p0();

    // Steps 1..4: Command1..Command4.
    void set_step_form(int step, forms::FormOpener::Open opener);
    // The check of the step files before the end of input packs them: the message of a file
    // that cannot be used, nothing when all can.
    void set_end_check(std::function<std::optional<std::string>()> check) { end_check_ = std::move(check); }

    forms::ControlArray<forms::Label>& Label1 = array<forms::Label>("Label1");
    forms::ControlArray<forms::Label>& Label2 = array<forms::Label>("Label2");
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;
    forms::CommandButton& Command4;
    forms::CommandButton& Command5;

private:
    void on_load() override;
    void open_step(int step);
    void end_input();
    forms::CommandButton& step_button(int i);

    std::map<int, forms::FormOpener> step_forms_;
    std::function<std::optional<std::string>()> end_check_;
};

// Ends the program: every open file (the trace file too) is closed.
[[noreturn]] void end_program();

}  // namespace dalmetorn
