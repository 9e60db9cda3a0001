// VYM_6.2: the launcher of the suite. It opens at the start window, where the user chooses
// the project; the next-page button opens the main window on it, and the main window's
// "返回" brings the start window back.
#include "launcher/start/start_window.h"
#include "launcher/window/main_window.h"
#include "project/programs.h"
#include "runtime/qt/qt_desktop.h"
#include "runtime/script/program.h"

int main() {
    return forms::run_program(forms::make_qt_desktop, [] {
        auto& start = forms::instance<form1>();
        auto& main_window = forms::instance<Form2>();
        start.show_main_window = [&main_window] { main_window.show(); };
        main_window.show_start_window = [&start] { start.show(); };
        start.show();
    }, project::interactive_programs());
}
