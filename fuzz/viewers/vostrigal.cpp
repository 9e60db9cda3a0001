// vostrigal's loading on the prestressed hollow-slab example, then the tables of the first
// girder, as choosing it reads them.
#include "fuzz/viewers/viewer_target.h"
#include "viewers/vostrigal/strength_model.h"

const fuzz::ViewerTarget& fuzz::viewer_target() {
    static const ViewerTarget target{
        .testdata = "viewers/vostrigal/testdata",
        .example = "Ho1",
        .extensions = {".0AA", ".0A3", ".0A4", ".0A7", ".CB2", ".NAG", ".0P5", ".0P9", ".LD1", ".SKL"},
        .load = [](const viewers::ViewerProject& project) {
            vostrigal::StrengthModel m;
            m.project = project;
            vostrigal::load_strength_model(m);
            if (m.GirderCount > 0) vostrigal::read_girder(m, 1);
        }};
    return target;
}
