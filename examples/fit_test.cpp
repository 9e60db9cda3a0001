// Every form of the launcher, the two input programs and the five viewers opened on the Qt
// desktop (Qt's offscreen platform, a screen of 1600 x 1000 pixels, the fonts the set-up
// installs) on an example project: each control's text, and each text drawn on a picture box,
// must fit with room to spare for a desktop that draws it a little larger, and each window,
// framed by a window manager, lie inside the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
#include "prestress_input/app/connect_forms.h"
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
#include "runtime/qt/convert.h"
#include "runtime/qt/qt_desktop.h"
#include "runtime/text/textfile.h"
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
#include "viewers/testing/example_results.h"
#include "viewers/trelvimoskand/flange_viewer.h"
#include "viewers/vostrigal/vostrigal_form.h"

// After the programs' headers: Qt makes macros of words they use as names ("slots").
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>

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

// The forms of the visits that the walk did not look at.
std::string not_looked_at(const std::vector<Visit>& visits, const forms::qt::testing::Walked& walked) {
    std::string missed;
    for (const Visit& v : visits)
        if (std::find(walked.looked_at.begin(), walked.looked_at.end(), v.what) == walked.looked_at.end())
            missed += v.what + "\n";
    return missed;
}

// The walk over the visits in a program folder laid out by `lay_out`.
forms::qt::testing::Walked walk_in(const std::function<void(const process::testing::ProgramFolder&)>& lay_out,
                                   const std::vector<Visit>& visits) {
    process::testing::ProgramFolder program;
    lay_out(program);
    forms::App::set_path(program.path());
    auto walked = forms::qt::testing::walk(visits);
    forms::App::set_path("");
    vb::program_files().close_all();   // the trace files the program keeps open to its end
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

// A viewer of class F on which the user first does `act`:
// chooses what to draw, draws it and moves the mouse over it, so that its read-out boxes show
// the values there.
template <class F>
Visit view(std::function<void(forms::Form&)> act = nullptr) {
    Visit v = show<F>();
    v.then = std::move(act);
    return v;
}

void choose(forms::Form& f, const char* name, int item) { forms::user::choose(*f.find(name), item); }
void click(forms::Form& f, const char* name, int16_t index = -1) { forms::user::click(*f.find(name, index)); }
void mouse(forms::Form& f, float x, float y) { forms::user::mouse_move(*f.find("Picture1"), 0, 0, x, y); }

// Whether the forms are drawn in the CJK sans face: the test run that hides the Ming face says so.
bool in_the_sans_face() {
    const char* face = std::getenv("FORMS_FIT_FACE");
    return face && std::string(face) == "sans";
}

// The forms are drawn in the face the test run asks for: the Chinese system faces in the Ming
// face, whose line is their own, or, with the Ming face hidden, in the CJK sans face, whose own
// line is taller than the em.
TEST(FormsFit, TheSystemFacesAreDrawnInTheFaceOfTheRun) {
    auto desktop = forms::make_qt_desktop();
    EXPECT_EQ(forms::qt::face_line(forms::qt::to_qfont(forms::Font{})).own, !in_the_sans_face());
}

// The common forms on the box example, each section form on an example of its kind; the
// labels of the sketches clear of their lines, in either face.
TEST(FormsFit, StructureInput) {
    using namespace qorvi;
    for (const auto& [example, visits] : std::vector<std::pair<std::string, std::vector<Visit>>>{
             {"F03",
              {show<b_menu>(), show<c_桥梁立面>(), show<d_平面线型>(), show<e_截面沿纵向变化规律>(), show<f_BOX>(),
               show<f_box1>(), show<i0_HGB>(), show<i_桥面恒载>(), show<j_可变荷载>(), show<j_特种车辆>(),
               show<j_竖向温度>(), show<j_集中力>(), show<j_集中力1>(), show<k_沉降组合>(), show<L_墩台>(),
               show<L_支座>(), show<L_支座1>(),
               // The plan's one segment and the eleven section laws taken: the label beside 返回.
               view<d_平面线型>([](forms::Form& f) {
                   click(f, "Command1");
                   EXPECT_TRUE(f.find("Label3")->visible());
               }),
               view<e_截面沿纵向变化规律>([](forms::Form& f) {
                   for (int page = 0; page < 11; ++page) click(f, "Command1");
                   EXPECT_TRUE(f.find("Label9")->visible());
               })}},
             {"PLAT", {show<b_menu>(), show<h_plat>(), show<h_plat1>()}},
             {"T01", {show<b_menu>(), show<g_TTT>(), show<g_TTT1>()}},
             {"T02", {show<b_menu>(), show<g_TTT>(), show<g_TTT0>()}},
             {"Ho1", {show<b_menu>(), show<h0_plat0>(), show<h0_plat01>()}},
             {"WK3", {show<b_menu>(), show<fcb_box>(), show<fcb_box1>(), show<fcb_box2>()}}}) {
        const auto walked = walk_on_example(example, {".000"}, visits);
        EXPECT_TRUE(walked.misfits.empty()) << example << "\n" << lines(walked.misfits);
        EXPECT_EQ(not_looked_at(visits, walked), "") << example << "\n" << lines(walked.message_boxes);
        EXPECT_EQ(lines(walked.crossings), "") << example;
    }
}

// On the example built with form travellers, so that their dialogs have rows to show.
TEST(FormsFit, PrestressInput) {
    using namespace dalmetorn;
    connect_forms();
    const std::vector<Visit> visits{
        show<p0>(),        show<P1_data>(),  show<P9_data>(),  show<P91_data>(),   show<p2_cable>(),
        show<p21_cable>(), show<p3_cable>(), show<p31_cable>(), show<p4_cable>(),  show<p41_cable>(),
        show<p42_cable>(), show<P5_stage>(), show<P7_Vforce>(), show<P8_Hforce>(), show<P11_guanlan>(),
        show<P70_gualan>(), show<P6_pile>(), show<p61_Pile>()};
    const auto walked = walk_on_example("A01", {".000", ".PRE"}, visits);
    EXPECT_TRUE(walked.misfits.empty()) << lines(walked.misfits);
    EXPECT_EQ(not_looked_at(visits, walked), "") << lines(walked.message_boxes);
    EXPECT_EQ(lines(walked.crossings), "");
    // The dialogs of the control points of a spline tendon, on an example whose tendons have
    // points to take away.
    const std::vector<Visit> spline{show<p0>(), show<p2_cable>(), show<p3_cable>(), show<p31_cable>(),
                                    show<p32_cable>()};
    const auto points = walk_on_example("WK", {".000", ".PRE"}, spline);
    EXPECT_TRUE(points.misfits.empty()) << lines(points.misfits);
    EXPECT_EQ(not_looked_at(spline, points), "") << lines(points.message_boxes);
    EXPECT_EQ(lines(points.crossings), "");
}

// One of the launcher's viewers of class F on the inputs.
template <class F>
Visit launcher_view(const launcher::ViewerInputs& inputs) {
    Visit v = view<F>();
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
                                   .FileKind = "",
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
    EXPECT_TRUE(walked.misfits.empty()) << lines(walked.misfits);
    EXPECT_EQ(lines(walked.crossings), "");
    EXPECT_EQ(lines(walked.looked_at), "form1\nForm1_1\nForm2\nForm4\nForm3\nL_Distribution\n")
        << lines(walked.message_boxes);
}

// A new project to be stored in a new folder: the hint beside the folder list.
TEST(FormsFit, StartWindowNewFolderHint) {
    const auto walked = walk_on_example("F03", {".000"}, {view<form1>([](forms::Form& f) {
                                            click(f, "Command9");
                                            forms::user::type_text(*f.find("Text1"), "NB12");
                                            forms::user::type_text(*f.find("Text2"), "新桥");
                                            forms::user::key(*f.find("Text2"), forms::vbKeyReturn, U'\r');
                                            click(f, "Command4");
                                            EXPECT_TRUE(f.find("Label11")->visible());
                                        })});
    EXPECT_TRUE(walked.misfits.empty()) << lines(walked.misfits);
    EXPECT_EQ(lines(walked.looked_at), "form1\n") << lines(walked.message_boxes);
}

// The start window's project list, opened at its full height (more projects than it shows at
// once), leaves the buttons below it free, whichever project was picked before.
TEST(FormsFit, StartWindowListLeavesTheButtonsFree) {
    std::vector<std::string> covered;
    const auto open_list = [&covered](int picked) {
        return [&covered, picked](forms::Form& start) {
            forms::user::click(*start.find("Command2"));
            forms::user::choose(*start.find("Combo1"), picked);
            auto* list = qobject_cast<QComboBox*>(forms::qt::object_of(*start.find("Combo1")));
            list->showPopup();
            QCoreApplication::processEvents();
            const QRect popup = list->view()->window()->frameGeometry();
            for (const auto& [name, index] : std::vector<std::pair<const char*, int16_t>>{
                     {"Command8", -1}, {"Command6", -1}, {"Command5", -1}, {"Command1", 0}, {"Command1", 2}}) {
                auto* button = qobject_cast<QWidget*>(forms::qt::object_of(*start.find(name, index)));
                if (button->isVisible() && popup.intersects(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                    covered.push_back(std::to_string(picked) + ": " + start.find(name, index)->ref());
            }
            list->hidePopup();
        };
    };
    const auto walked = walk_in(
        [](const process::testing::ProgramFolder& program) {
            std::vector<project::ProjectEntry> list;
            for (int k = 1; k <= 14; ++k)
                list.push_back(project::make_entry("P" + std::to_string(k), "工程" + std::to_string(k), program.project()));
            program.write("GuestTitle", project::project_list_bytes(list));
        },
        {view<form1>(open_list(0)), view<form1>(open_list(6)), view<form1>(open_list(13))});
    EXPECT_TRUE(walked.misfits.empty()) << lines(walked.misfits);
    EXPECT_EQ(covered, std::vector<std::string>{});
}

TEST(FormsFit, Viewers) {
    const std::string viewers = std::string(SUITE_SOURCE_DIR) + "/viewers";
    std::vector<std::string> looked_at;
    // The stresses of the old code edition (T02) and the checks and clauses of the new (Ho1).
    const Visit stresses = view<plexorvandigutem::StressForm>([](forms::Form& f) {
        choose(f, "Combo1", 0);
        choose(f, "Combo2", 0);
        click(f, "Command1");
        mouse(f, 4203, 100);
    });
    for (const auto& [name, folder, visit] : std::vector<std::tuple<std::string, std::string, Visit>>{
             {"T01", viewers + "/vostrigal/testdata", view<vostrigal::vostrigal>([](forms::Form& f) {
                  choose(f, "Combo2", 0);
                  click(f, "Command1");
                  mouse(f, 6000, 100);
              })},
             {"T02", viewers + "/plexorvandigutem/testdata/T02", stresses},
             {"Ho1", viewers + "/plexorvandigutem/testdata/Ho1", stresses},
             {"Ho1", viewers + "/jasko/testdata", view<jasko::jasko>([](forms::Form& f) {
                  choose(f, "Combo1", 0);
                  choose(f, "Combo2", 0);
                  click(f, "Option1", 0);
                  click(f, "Command1");
                  mouse(f, 1730, 100);
              })}}) {
        const auto walked = walk_on_fixture(name, folder, {visit});
        EXPECT_TRUE(walked.misfits.empty()) << lines(walked.misfits);
        EXPECT_EQ(lines(walked.crossings), "") << name;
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
         view<trelvimoskand::FlangeViewer>()});
    EXPECT_TRUE(walked.misfits.empty()) << lines(walked.misfits);
    EXPECT_EQ(lines(walked.crossings), "");
    EXPECT_EQ(walked.message_boxes, std::vector<std::string>{});
    looked_at.insert(looked_at.end(), walked.looked_at.begin(), walked.looked_at.end());
    EXPECT_EQ(lines(looked_at), "vostrigal\nplexorvandigutem\nplexorvandigutem\njasko\nbalnutrekos\ntrelvimoskand\n");
}

// Every display of the viewers on what the chains compute for the examples: a box girder of
// the old code edition (F03) and a hollow slab of the new (Ho1), each through the service-load,
// pressure-line and stress chains. A visit draws one display, so the drawing looked at is the
// one the user sees after choosing it.
TEST(FormsFit, ViewersOnTheExamplesResults) {
    const auto last = [](forms::Form& f, const char* combo) {
        return static_cast<int>(static_cast<forms::ComboBox*>(f.find(combo))->list_count()) - 1;
    };
    // A stress display: the first stage (a construction stage) or the last (a service stage).
    const auto stresses = [&](int16_t option, bool last_stage) -> Visit {
        return view<plexorvandigutem::StressForm>([=](forms::Form& f) {
            choose(f, "Combo1", last_stage ? last(f, "Combo1") : 0);
            choose(f, "Combo2", 0);
            click(f, "Option1", option);
            click(f, "Command1");
            mouse(f, 4203, 100);
        });
    };
    const auto strengths = [](int16_t option) -> Visit {
        return view<vostrigal::vostrigal>([=](forms::Form& f) {
            choose(f, "Combo2", 0);
            click(f, "Option1", option);
            click(f, "Command1");
            mouse(f, 6000, 100);
        });
    };
    std::vector<Visit> visits{strengths(0), strengths(1)};
    for (int16_t option : {0, 1, 2}) visits.push_back(stresses(option, false));
    for (int16_t option : {0, 1, 2, 10, 11}) visits.push_back(stresses(option, true));
    visits.push_back(view<balnutrekos::ForceViewer>([&](forms::Form& f) {
        choose(f, "Combo1", last(f, "Combo1"));
        choose(f, "Combo2", 0);
        for (int16_t c = 0; c < 5; ++c)
            if (f.find("Check1", c)->visible()) click(f, "Check1", c);
        click(f, "Command1");
        mouse(f, 5000, 2000);
    }));
    visits.push_back(view<trelvimoskand::FlangeViewer>());
    visits.push_back(view<jasko::jasko>([](forms::Form& f) {
        choose(f, "Combo1", 0);
        choose(f, "Combo2", 0);
        click(f, "Option1", 0);
        click(f, "Command1");
        mouse(f, 1730, 100);
    }));
    for (const char* example : {"F03", "Ho1"}) {
        const auto walked = walk_in(
            [&](const process::testing::ProgramFolder& program) {
                const std::string chains = viewers::testing::run_example_chains(program, example, true, true);
                EXPECT_NE(chains.find("首次计算压力线结束"), std::string::npos) << chains;
            },
            visits);
        EXPECT_TRUE(walked.misfits.empty()) << example << "\n" << lines(walked.misfits);
        EXPECT_EQ(lines(walked.crossings), "") << example;
        EXPECT_EQ(not_looked_at(visits, walked), "") << example << "\n" << lines(walked.message_boxes);
        EXPECT_EQ(lines(walked.message_boxes), "") << example;
    }
}

}  // namespace
