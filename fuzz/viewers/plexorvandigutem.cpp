// plexorvandigutem's loading on the prestressed hollow-slab example (the new code edition),
// then the rows of the first stage and girder, the envelopes and the service table of the
// first service stage, as the window reads them when they are chosen.
#include "fuzz/viewers/viewer_target.h"
#include "project/naming.h"
#include "viewers/plexorvandigutem/stress_data.h"

const fuzz::ViewerTarget& fuzz::viewer_target() {
    static const ViewerTarget target{
        .testdata = "viewers/plexorvandigutem/testdata/Ho1",
        .example = "Ho1",
        .extensions = {".0AA", ".LD1", ".0A7", ".0P5", ".0A4", ".0P1", ".NAG", ".CB2", ".AU1", ".AU2", ".AU3"},
        .load = [](const viewers::ViewerProject& project) {
            using namespace plexorvandigutem;
            const std::string stem = project::project_stem(project.ProjectFolder, project.MainName);
            if (!prestress_combined(stem)) return;
            const StressProject P = read_stress_project(stem);
            read_report_strengths(stem + ".au2", true);
            read_report_rows(stem + ".au2", 1, 1, false, P.section_rows());
            const int16_t service = static_cast<int16_t>(P.KDECK + 1);
            read_extremes(stem + ".au3", service, P.KDECK, 1, P.section_rows());
            read_service_table(stem + ".au1", service, P.KDECK, 1, P.IANN);
        }};
    return target;
}
