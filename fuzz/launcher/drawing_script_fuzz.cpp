// A drawing script as the drawing viewer reads and draws it: the check for the lines it cannot
// read, the extents, the fit with its enlarging and reducing, and the drawing pass.
#include <algorithm>
#include <string>

#include "fuzz/harness.h"
#include "project/drawing_script.h"
#include "launcher/window/main_files.h"

namespace {

class NoCanvas : public project::ScriptCanvas {
public:
    void set_pen(forms::Color) override {}
    void move_to(double, double) override {}
    void line_to(double, double) override {}
    void text(double, double, int32_t, int32_t, const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputFolder input(data, size, "FMX01.SCR");
    const auto lines = launcher::read_project_records(input.file());
    if (!lines) return 0;
    const project::ScriptCheck check = project::check_script(*lines);
    const project::Extents e = project::script_extents(*lines, check);
    // The viewer's window of 12000 by 9000 twips.
    double fit = std::max(0.0, 0.95 * std::min(9000 / e.x, 8000 / e.y));
    NoCanvas canvas;
    project::draw_script(*lines, check, project::multiplier_of(fit), 0, canvas);
    fit = project::enlarged(fit);
    project::draw_script(*lines, check, project::multiplier_of(fit), 3, canvas);
    fit = project::reduced(project::reduced(fit));
    project::draw_script(*lines, check, project::multiplier_of(fit), -2, canvas);
    return 0;
}
