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

// The project `name` made of the files name.* of the fixture folders, as entry 1 of GuestTitle.
forms::qt::testing::Walked walk_on_fixture(const std::string& name, const std::vector<std::string>& folders,
                                           const std::vector<Visit>& visits) {
    return walk_in(
        [&](const process::testing::ProgramFolder& program) {
            program.write("GuestTitle",
                          project::project_list_bytes({project::make_entry(name, "示例", program.project())}));
            for (const std::string& folder : folders)
                for (const auto& entry : std::filesystem::directory_iterator(folder))
                    if (entry.path().filename().string().starts_with(name + "."))
                        program.write("project/" + entry.path().filename().string(),
                                      files::read_file(entry.path().string()));
        },
        visits);
}

// The viewer of class F, the mouse then moved to the middle of its drawing, so that its
// read-out boxes show the values there.
template <class F>
Visit view() {
    Visit v = show<F>();
    v.then = [](forms::Form& form) {
        auto& picture = static_cast<forms::PictureBox&>(*form.find("Picture1"));
        forms::user::mouse_move(picture, 0, 0, picture.scale_left() + picture.scale_width() / 2,
                                picture.scale_top() + picture.scale_height() / 2);
    };
    return v;
}

TEST(FormsFit, StructureInput) {
    const auto walked = walk_on_example(
        "F03", {".000"},
        {show<qorvi::b_menu>(), show<qorvi::c_桥梁立面>(), show<qorvi::d_平面线型>(),
         show<qorvi::e_截面沿纵向变化规律>(), show<qorvi::f_BOX>(), show<qorvi::f_box1>(), show<qorvi::h_plat>(),
         show<qorvi::h_plat1>(), show<qorvi::g_TTT>(), show<qorvi::g_TTT0>(), show<qorvi::g_TTT1>(),
         show<qorvi::h0_plat0>(), show<qorvi::h0_plat01>(), show<qorvi::fcb_box>(), show<qorvi::fcb_box1>(),
         show<qorvi::fcb_box2>(), show<qorvi::i0_HGB>(), show<qorvi::i_桥面恒载>(), show<qorvi::j_可变荷载>(),
         show<qorvi::j_特种车辆>(), show<qorvi::j_竖向温度>(), show<qorvi::j_集中力>(), show<qorvi::j_集中力1>(),
         show<qorvi::k_沉降组合>(), show<qorvi::L_墩台>(), show<qorvi::L_支座>(), show<qorvi::L_支座1>()});
    EXPECT_EQ(lines(walked.misfits), "");
    EXPECT_EQ(walked.looked_at.size(), 27u) << lines(walked.looked_at) << lines(walked.message_boxes);
}

TEST(FormsFit, PrestressInput) {
    const auto walked = walk_on_example(
        "F03", {".000", ".PRE"},
        {show<dalmetorn::p0>(), show<dalmetorn::P1_data>(), show<dalmetorn::P9_data>(), show<dalmetorn::P91_data>(),
         show<dalmetorn::p2_cable>(), show<dalmetorn::p21_cable>(), show<dalmetorn::p3_cable>(),
         show<dalmetorn::p31_cable>(), show<dalmetorn::p32_cable>(), show<dalmetorn::p4_cable>(),
         show<dalmetorn::p41_cable>(), show<dalmetorn::p42_cable>(), show<dalmetorn::P5_stage>(),
         show<dalmetorn::P7_Vforce>(), show<dalmetorn::P8_Hforce>(), show<dalmetorn::P11_guanlan>(),
         show<dalmetorn::P70_gualan>(), show<dalmetorn::P6_pile>(), show<dalmetorn::p61_Pile>()});
    EXPECT_EQ(lines(walked.misfits), "");
    // A tendon of two points has none to take away: the dialog refuses to open.
    EXPECT_EQ(walked.message_boxes, std::vector<std::string>{"本钢索只有 2 个控制点，不能实行取消控制点操作输入！"});
    EXPECT_EQ(walked.looked_at.size(), 18u) << lines(walked.looked_at);
}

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
    const std::string results = std::string(SUITE_SOURCE_DIR) + "/project/testdata";
    const std::string viewers = std::string(SUITE_SOURCE_DIR) + "/viewers";
    std::vector<std::string> looked_at;
    for (const auto& [name, folders, visit] :
         std::vector<std::tuple<std::string, std::vector<std::string>, Visit>>{
             {"T01", {viewers + "/vostrigal/testdata"}, view<vostrigal::vostrigal>()},
             {"T02", {viewers + "/plexorvandigutem/testdata/T02"}, view<plexorvandigutem::StressForm>()},
             {"T01", {results, viewers + "/vostrigal/testdata"}, view<balnutrekos::ForceViewer>()},
             {"Ho1", {viewers + "/jasko/testdata"}, view<jasko::jasko>()}}) {
        const auto walked = walk_on_fixture(name, folders, {visit});
        EXPECT_EQ(lines(walked.misfits), "");
        EXPECT_EQ(walked.message_boxes, std::vector<std::string>{}) << visit.what;
        looked_at.insert(looked_at.end(), walked.looked_at.begin(), walked.looked_at.end());
    }
    // The flange widths on the sections that the section engine computes for the example.
    const auto walked = walk_in(
        [](const process::testing::ProgramFolder& program) {
            examples::lay_out_example(program, "F03", {".000"});
            EXPECT_EQ(program.run(program.copy_program("hob")).status, 0);
        },
        {show<trelvimoskand::FlangeViewer>()});
    EXPECT_EQ(lines(walked.misfits), "");
    looked_at.insert(looked_at.end(), walked.looked_at.begin(), walked.looked_at.end());
    EXPECT_EQ(lines(looked_at), "vostrigal\nplexorvandigutem\nbalnutrekos\njasko\ntrelvimoskand\n");
}

}  // namespace
