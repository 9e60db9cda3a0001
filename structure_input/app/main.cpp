// qorvi: the structure input program. It starts at the step menu on the current project.
#include "project/programs.h"
#include "runtime/forms/forms.h"
#include "runtime/qt/qt_desktop.h"
#include "runtime/script/program.h"
#include "structure_input/arc_box/arc_form.h"
#include "structure_input/box_section/box_form.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/diaphragms/diaphragm_form.h"
#include "structure_input/end_of_input/end_of_input.h"
#include "structure_input/girder_line/elevation/elevation_form.h"
#include "structure_input/girder_line/plan/plan_form.h"
#include "structure_input/hollow_slab/detail_form.h"
#include "structure_input/live_load/live_load_form.h"
#include "structure_input/loads/dead_load_form.h"
#include "structure_input/loads/settlement_form.h"
#include "structure_input/piers/bearing_form.h"
#include "structure_input/piers/pier_form.h"
#include "structure_input/section_layout/section_law_form.h"
#include "structure_input/solid_slab/slab_form.h"
#include "structure_input/t_section/t_form.h"

int main() {
    return forms::run_program(forms::make_qt_desktop, [] {
        qorvi::b_menu& menu = forms::instance<qorvi::b_menu>();
        menu.set_step_form(1, []() -> forms::Form& { return forms::instance<qorvi::c_桥梁立面>(); });
        menu.set_step_form(2, []() -> forms::Form& { return forms::instance<qorvi::d_平面线型>(); });
        menu.set_step_form(3, []() -> forms::Form& { return forms::instance<qorvi::e_截面沿纵向变化规律>(); });
        menu.set_step_form(5, []() -> forms::Form& { return forms::instance<qorvi::i0_HGB>(); });
        menu.set_step_form(6, []() -> forms::Form& { return forms::instance<qorvi::i_桥面恒载>(); });
        menu.set_step_form(7, []() -> forms::Form& { return forms::instance<qorvi::j_可变荷载>(); });
        menu.set_step_form(8, []() -> forms::Form& { return forms::instance<qorvi::k_沉降组合>(); });
        menu.set_section_form("BOX", []() -> forms::Form& { return forms::instance<qorvi::f_BOX>(); });
        menu.set_section_form("PLA", []() -> forms::Form& { return forms::instance<qorvi::h_plat>(); });
        menu.set_section_form("QAR", []() -> forms::Form& { return forms::instance<qorvi::fcb_box>(); });
        menu.set_section_form("HOL", []() -> forms::Form& { return forms::instance<qorvi::h0_plat0>(); });
        menu.set_section_form("TTT", []() -> forms::Form& { return forms::instance<qorvi::g_TTT>(); });
        menu.set_step_form(9, []() -> forms::Form& { return forms::instance<qorvi::L_墩台>(); });
        forms::instance<qorvi::L_墩台>().set_bearing_form(
            []() -> forms::Form& { return forms::instance<qorvi::L_支座>(); });
        menu.set_end_of_input(qorvi::end_of_input_clicked);
        forms::set_close_box_guard(qorvi::close_box_drops_edits);
        menu.show();
    }, project::interactive_programs());
}
