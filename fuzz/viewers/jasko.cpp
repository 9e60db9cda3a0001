// jasko's loading on the prestressed hollow-slab example, then the forces of the first stage
// offered and the first girder, as its draw button reads them.
#include "fuzz/viewers/viewer_target.h"
#include "viewers/jasko/prestress_forces.h"

const fuzz::ViewerTarget& fuzz::viewer_target() {
    static const ViewerTarget target{
        .testdata = "viewers/jasko/testdata",
        .example = "Ho1",
        .extensions = {".0AA", ".CB2", ".0P5", ".0A4", ".NAG", ".GEL", ".JX2"},
        .load = [](const viewers::ViewerProject& project) {
            jasko::Model m;
            m.project = project;
            jasko::read_girder_model(m);
            jasko::read_stages(m);
            jasko::read_girders(m);
            jasko::read_anchorages(m);
            jasko::scan_stage_forces(m);
            jasko::scan_secondary_forces(m);
            jasko::trace_extremes(m);
            const std::vector<int16_t> stages = m.stage_list();
            if (!stages.empty() && m.GirderCount > 0) jasko::read_chosen_forces(m, stages.front(), 1);
        }};
    return target;
}
