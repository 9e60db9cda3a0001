// The entry of every interactive program:
//
//   int main() {
//       return forms::run_program(forms::make_qt_desktop, [] { forms::instance<StartForm>().show(); },
//                                 project::interactive_programs());
//   }
//
// When the environment variable FORMS_SCRIPT names a file, the program runs headless under
// the script desktop (runtime/script/script_desktop.h); otherwise under the desktop the
// factory makes. start() runs first (it loads and shows the start-up form); the desktop's
// loop then runs until End or the last form is unloaded. Returns the exit status.
// `interactive_programs` names the programs that the script desktop only logs when they are
// started (ScriptDesktop::set_interactive_programs).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/forms/desktop.h"

namespace forms {

int run_program(DesktopFactory interactive, const std::function<void()>& start,
                const std::vector<std::string>& interactive_programs = {});

}  // namespace forms
