// Every form of the launcher, the two input programs and the five viewers opened on the Qt
// desktop (Qt's offscreen platform, a screen of 1600 x 1000 pixels, the fonts the set-up
// installs) on an example project: each control's text must fit its box and each window lie
// inside the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "examples/example_folder.h"
#include "launcher/start/delete_dialog.h"
#include "launcher/start/session.h"
#include "launcher/start/start_window.h"
#include "launcher/viewers/distribution_view.h"
#include "launcher/viewers/drawing_viewer.h"
#include "launcher/viewers/text_viewer.h"
#include "launcher/window/main_window.h"
#include "prestress_input/core/start_form.h"
#include "prestress_input/design_data/design_form.h"
#include "prestress_input/stage_editor/load_dialogs.h"
#include "prestress_input/stage_editor/p5_stage.h"
#include "prestress_input/stage_editor/traveller_dialogs.h"
#include "prestress_input/stage_piers/p61_pile.h"
#include "prestress_input/stage_piers/p6_pile.h"
#include "prestress_input/steel_data/steel_form.h"
#include "prestress_input/tendons/p21_cable.h"
#include "prestress_input/tendons/p2_cable.h"
#include "prestress_input/tendons/p3_cable.h"
#include "prestress_input/tendons/p4_cable.h"
#include "runtime/forms/app.h"
#include "runtime/forms/user.h"
#include "runtime/qt/fit_walk.h"
#include "runtime/qt/offscreen_testing.h"
#include "structure_input/arc_box/arc_detail.h"
#include "structure_input/arc_box/arc_dialog.h"
#include "structure_input/arc_box/arc_form.h"
#include "structure_input/box_section/box_dialog.h"
#include "structure_input/box_section/box_form.h"
#include "structure_input/core/step_menu.h"
#include "structure_input/diaphragms/diaphragm_form.h"
#include "structure_input/girder_line/elevation/elevation_form.h"
#include "structure_input/girder_line/plan/plan_form.h"
#include "structure_input/hollow_slab/detail_form.h"
#include "structure_input/hollow_slab/list_form.h"
#include "structure_input/live_load/deck_force_pages.h"
#include "structure_input/live_load/gradient_form.h"
#include "structure_input/live_load/live_load_form.h"
#include "structure_input/live_load/vehicle_form.h"
#include "structure_input/loads/dead_load_form.h"
#include "structure_input/loads/settlement_form.h"
#include "structure_input/piers/bearing_form.h"
#include "structure_input/piers/bearing_position_form.h"
#include "structure_input/piers/pier_form.h"
#include "structure_input/section_layout/section_law_form.h"
#include "structure_input/solid_slab/slab_dialog.h"
#include "structure_input/solid_slab/slab_form.h"
#include "structure_input/t_section/t_dialogs.h"
#include "structure_input/t_section/t_form.h"
#include "viewers/balnutrekos/force_viewer.h"
#include "viewers/jasko/jasko_form.h"
#include "viewers/plexorvandigutem/stress_form.h"
#include "viewers/trelvimoskand/flange_viewer.h"
#include "viewers/vostrigal/vostrigal_form.h"

namespace {

using forms::qt::testing::Visit;

const bool offscreen = forms::qt::testing::use_offscreen_platform(1600, 1000);

// A visit that shows the form of class F without waiting.
template <class F>
Visit show() {
    F& form = forms::instance<F>();
    return {form.name(), [&form]() -> forms::Form& {
                form.show();
                return form;
            }};
}

std::string lines(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& t : texts) joined += t + "\n";
    return joined;
}

// The walk over the visits in a program folder laid out by `lay_out`.
forms::qt::testing::Walked walk_in(const std::function<void(const process::testing::ProgramFolder&)>& lay_out,
                                   const std::vector<Visit>& visits) {
    process::testing::ProgramFolder program;
    lay_out(program);
    forms::App::set_path(program.path());
    auto walked = forms::qt::testing::walk(visits);
    forms::App::set_path("");
    return walked;
}

forms::qt::testing::Walked walk_on_example(const std::string& name, const std::vector<std::string>& bundles,
                                           const std::vector<Visit>& visits) {
    return walk_in([&](const auto& program) { examples::lay_out_example(program, name, bundles); }, visits);
}

// The project `name` made of the files name.* of the fixture folder, as entry 1 of GuestTitle.
forms::qt::testing::Walked walk_on_fixture(const std::string& name, const std::string& folder,
                                           const std::vector<Visit>& visits) {
    return walk_in(
        [&](const process::testing::ProgramFolder& program) {
            program.write("GuestTitle",
                          project::project_list_bytes({project::make_entry(name, "示例", program.project())}));
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.path().filename().string().starts_with(name + "."))
                    program.write("project/" + entry.path().filename().string(), files::read_file(entry.path().string()));
        },
        visits);
}

// A viewer of class F on which the user first does `act`: chooses what to draw, draws it and
// moves the mouse over it, so that its read-out boxes show the values there.
template <class F>
Visit view(std::function<void(forms::Form&)> act) {
    Visit v = show<F>();
    v.then = std::move(act);
    return v;
}

void choose(forms::Form& f, const char* name, int item) { forms::user::choose(*f.find(name), item); }
void click(forms::Form& f, const char* name, int16_t index = -1) { forms::user::click(*f.find(name, index)); }
void mouse(forms::Form& f, float x, float y) { forms::user::mouse_move(*f.find("Picture1"), 0, 0, x, y); }

// One of the launcher's viewers of class F on the inputs.
template <class F>
Visit launcher_view(const launcher::ViewerInputs& inputs) {
    Visit v = show<F>();
    v.open = [inputs]() -> forms::Form& {
        F& viewer = forms::instance<F>();
        viewer.inputs = inputs;
        viewer.show();
        return viewer;
    };
    return v;
}

TEST(FormsFit, Launcher) {
    auto& start = forms::instance<form1>();
    auto& main_window = forms::instance<Form2>();
    start.show_main_window = [&main_window] { main_window.show(); };
    main_window.show_start_window = [&start] { start.show(); };
    const std::string viewer_data = LAUNCHER_VIEWERS_TESTDATA;
    launcher::ViewerInputs fixture{.MYFILE25 = viewer_data + "/D01.TR2",
                                   .MYPICT = viewer_data + "/D01MX01.SCR",
                                   .ProjectFolder = viewer_data + "/",
                                   .ProjectStem = viewer_data + "/D01",
                                   .MainName = "D01"};
    Visit confirm{"Form2", [&]() -> forms::Form& {
                      forms::user::click(*start.find("Command5"));   // 已建文件: entry 1, the example
                      forms::user::click(*start.find("Command1", 0));
                      return main_window;
                  }};
    const auto walked = walk_on_example("F03", {".000", ".PRE"},
                                        {show<form1>(), show<Form1_1>(), confirm, launcher_view<Form4>(fixture),
                                         launcher_view<Form3>(fixture), launcher_view<L_Distribution>(fixture)});
    EXPECT_EQ(lines(walked.misfits), "");
    EXPECT_EQ(lines(walked.looked_at), "form1\nForm1_1\nForm2\nForm4\nForm3\nL_Distribution\n")
        << lines(walked.message_boxes);
}

TEST(FormsFit, Viewers) {
    const std::string viewers = std::string(SUITE_SOURCE_DIR) + "/viewers";
    std::vector<std::string> looked_at;
    for (const auto& [name, folder, visit] : std::vector<std::tuple<std::string, std::string, Visit>>{
             {"T01", viewers + "/vostrigal/testdata", view<vostrigal::vostrigal>([](forms::Form& f) {
                  choose(f, "Combo2", 0);
                  click(f, "Command1");
                  mouse(f, 6000, 100);
              })},
             {"T02", viewers + "/plexorvandigutem/testdata/T02", view<plexorvandigutem::StressForm>([](forms::Form& f) {
                  choose(f, "Combo1", 0);
                  choose(f, "Combo2", 0);
                  click(f, "Command1");
                  mouse(f, 4203, 100);
              })},
             {"Ho1", viewers + "/jasko/testdata", view<jasko::jasko>([](forms::Form& f) {
                  choose(f, "Combo1", 0);
                  choose(f, "Combo2", 0);
                  click(f, "Option1", 0);
                  click(f, "Command1");
                  mouse(f, 1730, 100);
              })}}) {
        const auto walked = walk_on_fixture(name, folder, {visit});
        EXPECT_EQ(lines(walked.misfits), "");
        EXPECT_EQ(walked.message_boxes, std::vector<std::string>{}) << visit.what;
        looked_at.insert(looked_at.end(), walked.looked_at.begin(), walked.looked_at.end());
    }
    // The force envelopes and the flange widths on what the service-load engines compute for
    // the example.
    const auto walked = walk_in(
        [](const process::testing::ProgramFolder& program) {
            examples::lay_out_example(program, "F03", {".000"});
            for (const char* engine : {"hob", "tuz", "wul", "mef"})
                EXPECT_EQ(program.run(program.copy_program(engine)).status, 0) << engine;
        },
        {view<balnutrekos::ForceViewer>([](forms::Form& f) {
             choose(f, "Combo2", 0);
             click(f, "Check1", 0);
             click(f, "Command1");
             mouse(f, 5000, 2000);
         }),
         show<trelvimoskand::FlangeViewer>()});
    EXPECT_EQ(lines(walked.misfits), "");
    EXPECT_EQ(walked.message_boxes, std::vector<std::string>{});
    looked_at.insert(looked_at.end(), walked.looked_at.begin(), walked.looked_at.end());
    EXPECT_EQ(lines(looked_at), "vostrigal\nplexorvandigutem\njasko\nbalnutrekos\ntrelvimoskand\n");
}

}  // namespace
