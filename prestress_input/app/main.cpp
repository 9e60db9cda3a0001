// dalmetorn: the prestress input program. It starts at the start form on the current project.
// The stage editor opens the stage pier editor, whose return hands back to the stage editor.
#include "prestress_input/app/connect_forms.h"
#include "project/programs.h"
#include "runtime/forms/forms.h"
#include "runtime/qt/qt_desktop.h"
#include "runtime/script/program.h"

int main() {
    return forms::run_program(forms::make_qt_desktop, [] {
        dalmetorn::connect_forms();
        forms::instance<dalmetorn::p0>().show();
    }, project::interactive_programs());
}
