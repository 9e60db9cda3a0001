// How the forms of dalmetorn open one another: each step form, dialog and editor registered
// with the form that opens it.
#pragma once

#include "prestress_input/core/start_form.h"
#include "prestress_input/core/tendon_data.h"
#include "prestress_input/design_data/design_form.h"
#include "prestress_input/stage_editor/load_dialogs.h"
#include "prestress_input/stage_editor/p5_stage.h"
#include "prestress_input/stage_editor/traveller_dialogs.h"
#include "prestress_input/stage_piers/p6_pile.h"
#include "prestress_input/stages/stage_project.h"
#include "prestress_input/steel_data/steel_form.h"
#include "prestress_input/tendons/p21_cable.h"
#include "prestress_input/tendons/p2_cable.h"
#include "prestress_input/tendons/p3_cable.h"
#include "prestress_input/tendons/p4_cable.h"
#include "runtime/forms/forms.h"

namespace dalmetorn {

inline void connect_forms() {
    dalmetorn::p0& start = forms::instance<dalmetorn::p0>();
    start.set_step_form(1, []() -> forms::Form& { return forms::instance<dalmetorn::P1_data>(); });
    start.set_step_form(2, []() -> forms::Form& { return forms::instance<dalmetorn::p2_cable>(); });
    dalmetorn::p2_cable& tendons = forms::instance<dalmetorn::p2_cable>();
    tendons.set_point_dialog(dalmetorn::kSpline, []() -> forms::Form& { return forms::instance<dalmetorn::p3_cable>(); });
    tendons.set_point_dialog(dalmetorn::kPolyline, []() -> forms::Form& { return forms::instance<dalmetorn::p4_cable>(); });
    tendons.set_error_dialog([]() -> forms::Form& { return forms::instance<dalmetorn::p21_cable>(); });
    start.set_step_form(3, []() -> forms::Form& { return forms::instance<dalmetorn::P5_stage>(); });
    forms::instance<dalmetorn::P1_data>().set_traveller_form(
        []() -> forms::Form& { return forms::instance<dalmetorn::P11_guanlan>(); });
    dalmetorn::P5_stage& stages = forms::instance<dalmetorn::P5_stage>();
    stages.set_load_dialogs([]() -> forms::Form& { return forms::instance<dalmetorn::P7_Vforce>(); },
                            []() -> forms::Form& { return forms::instance<dalmetorn::P8_Hforce>(); });
    stages.set_traveller_dialog([]() -> forms::Form& { return forms::instance<dalmetorn::P70_gualan>(); });
    dalmetorn::P5_stage::set_pier_editor([]() -> forms::Form& { return forms::instance<dalmetorn::P6_pile>(); });
    forms::instance<dalmetorn::P6_pile>().set_return_step([] { forms::instance<dalmetorn::P5_stage>().pier_input_returned(); });
    start.set_step_form(4, []() -> forms::Form& { return forms::instance<dalmetorn::P9_data>(); });
    start.set_end_check([] { return dalmetorn::stages::damaged_step_file(dalmetorn::data()); });
}

}  // namespace dalmetorn
