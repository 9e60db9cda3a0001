// dalmetorn: the prestress input program. It starts at the start form on the current project.
// The steps not built yet (construction stages, form travellers, the tendon point and error
// dialogs) answer their buttons with the not-built message.
#include "prestress_input/core/start_form.h"
#include "prestress_input/design_data/design_form.h"
#include "prestress_input/steel_data/steel_form.h"
#include "prestress_input/tendons/p2_cable.h"
#include "project/programs.h"
#include "runtime/forms/forms.h"
#include "runtime/qt/qt_desktop.h"
#include "runtime/script/program.h"

int main() {
    return forms::run_program(forms::make_qt_desktop, [] {
        dalmetorn::p0& start = forms::instance<dalmetorn::p0>();
        start.set_step_form(1, []() -> forms::Form& { return forms::instance<dalmetorn::P1_data>(); });
        start.set_step_form(2, []() -> forms::Form& { return forms::instance<dalmetorn::p2_cable>(); });
        start.set_step_form(4, []() -> forms::Form& { return forms::instance<dalmetorn::P9_data>(); });
        start.show();
    }, project::interactive_programs());
}
