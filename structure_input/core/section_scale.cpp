#include "structure_input/core/section_scale.h"

#include "structure_input/core/structure_data.h"

namespace qorvi {

double XYSCALEMIN(const forms::PictureBox& picture) {
    const StructureData& d = data();
    const double W = picture.width(), H = picture.height();
    double scale = 1000000;
    for (int k = 1; k <= d.NTS; ++k) {
        if (W / (d.BILS(k) + d.BIRS(k) + 4) < scale) scale = W / (d.BILS(k) + d.BIRS(k) + 4);
        if (H / (d.HHS(k) + 2) < scale) scale = H / (d.HHS(k) + 2);
    }
    return scale;
}

}  // namespace qorvi
