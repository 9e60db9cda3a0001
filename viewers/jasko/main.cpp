// jasko: the internal forces that the prestress causes, per stage and girder, in a window.
#include "project/programs.h"
#include "runtime/qt/qt_desktop.h"
#include "runtime/script/program.h"
#include "viewers/jasko/jasko_form.h"

int main() {
    return forms::run_program(forms::make_qt_desktop, [] { forms::instance<jasko::jasko>().show(); },
                              project::interactive_programs());
}
