// VYM_6.2: the launcher of the suite. It opens at the start window, where the user chooses
// the project; the next-page button opens the main window on it, and the main window's
// "返回" brings the start window back. The main window's result commands open the viewers.
#include "launcher/start/session.h"
#include "launcher/start/start_window.h"
#include "launcher/viewers/distribution_view.h"
#include "launcher/viewers/drawing_viewer.h"
#include "launcher/viewers/text_viewer.h"
#include "launcher/window/main_window.h"
#include "project/programs.h"
#include "runtime/qt/qt_desktop.h"
#include "runtime/script/program.h"

namespace {

// What the viewers take from the main window and the current project.
launcher::ViewerInputs viewer_inputs(const Form2& main_window) {
    const launcher::Session& s = launcher::session();
    return {.MYFILE25 = main_window.MYFILE25,
            .FileKind = main_window.FileKind,
            .MYPICT = main_window.MYPICT,
            .DesignCode = main_window.DesignCode,
            .ProjectFolder = s.ProjectFolder,
            .ProjectStem = s.ProjectStem,
            .MainName = s.MainName,
            .shows_failed_log = main_window.ShowsFailedLog};
}

}  // namespace

int main() {
    return forms::run_program(forms::make_qt_desktop, [] {
        auto& start = forms::instance<form1>();
        auto& main_window = forms::instance<Form2>();
        start.show_main_window = [&main_window] { main_window.show(); };
        main_window.show_start_window = [&start] { start.show(); };
        start.calculation_idle = [&main_window](const std::string& folder, const std::string& stem) {
            return main_window.chains().ensure_project_idle(folder, stem);
        };

        // The text viewer opens afresh on every file it is asked to show.
        main_window.show_text_viewer_form = [&main_window] {
            auto& viewer = forms::instance<Form4>();
            if (viewer.loaded()) viewer.unload();
            viewer.inputs = viewer_inputs(main_window);
            viewer.show();
        };
        auto& drawing = forms::instance<Form3>();
        drawing.show_main_window = [&main_window] { main_window.show(); };
        main_window.show_drawing_viewer_form = [&main_window, &drawing](bool hide, const std::string& caption) {
            drawing.inputs = viewer_inputs(main_window);
            drawing.show();
            if (hide) drawing.set_caption(drawing.caption() + caption);
        };
        main_window.show_distribution_form = [&main_window] {
            auto& view = forms::instance<L_Distribution>();
            view.inputs = viewer_inputs(main_window);
            view.run_log = [](const std::string& line) { launcher::run_log().line(line); };
            view.show_modal();
        };
        start.show();
    }, project::interactive_programs());
}
