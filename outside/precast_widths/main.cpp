// drosinkalvet: the precast widths of the T girders of the current project, in a window.
#include "outside/precast_widths/precast_form.h"
#include "project/programs.h"
#include "runtime/qt/qt_desktop.h"
#include "runtime/script/program.h"

int main() {
    return forms::run_program(forms::make_qt_desktop, [] { forms::instance<precast::T_precast>().show(); },
                              project::interactive_programs());
}
