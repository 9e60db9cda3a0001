// plexorvandigutem: the stresses of the prestressed girder of the current project, per stage and
// girder, with the crack and compression checks.
#include "project/programs.h"
#include "runtime/qt/qt_desktop.h"
#include "runtime/script/program.h"
#include "viewers/plexorvandigutem/stress_form.h"

int main() {
    return forms::run_program(forms::make_qt_desktop,
                              [] { forms::instance<plexorvandigutem::StressForm>().show(); },
                              project::interactive_programs());
}
