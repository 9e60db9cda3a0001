// vostrigal: the strength-check viewer of the current project.
#include "project/programs.h"
#include "runtime/qt/qt_desktop.h"
#include "runtime/script/program.h"
#include "viewers/vostrigal/vostrigal_form.h"

int main() {
    return forms::run_program(forms::make_qt_desktop, [] { forms::instance<vostrigal::vostrigal>().show(); },
                              project::interactive_programs());
}
