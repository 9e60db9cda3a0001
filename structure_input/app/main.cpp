// qorvi: the structure input program. It starts at the step menu on the current project.
#include "runtime/forms/forms.h"
#include "runtime/qt/qt_desktop.h"
#include "runtime/script/program.h"
#include "structure_input/core/step_menu.h"

int main() {
    return forms::run_program(forms::make_qt_desktop, [] { forms::instance<qorvi::b_menu>().show(); });
}
