#include "prestress_input/stages/restraints.h"

#include <algorithm>

namespace dalmetorn::stages {

std::vector<Restraint> bearing_restraints(const StageData& s, int16_t i, int16_t k) {
    std::vector<project::BearingSlides> slides(static_cast<size_t>(std::max<int16_t>(s.KBERINGNUMBER(i, k), 0)));
    for (size_t j = 0; j < slides.size(); ++j) {
        const int b = static_cast<int>(j + 1);
        slides[j] = {s.KBERINGSLIDE(i, b, 1, k), s.KBERINGSLIDE(i, b, 2, k)};
    }
    return project::bearing_restraints(s.KBERINGTYPE(i, k), slides,
                                       {s.KBERINGABH(i, 1, k), s.KBERINGABH(i, 2, k), s.KBERINGABH(i, 3, k)});
}

}  // namespace dalmetorn::stages
