// Test support for the engines that design with a girder's I-section: a section from its points
// and plates as lists (mm), the entries not given left 0.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "engines/shared/girder_section.h"

namespace engine::testing {

// Points U, V (1..7) and the effective widths Bm and thicknesses T of plates 1..5.
inline ISection i_section(std::initializer_list<float> U, std::initializer_list<float> V,
                          std::initializer_list<float> Bm, std::initializer_list<float> T) {
    ISection s;
    std::copy(U.begin(), U.begin() + std::min<std::size_t>(U.size(), 7), s.U);
    std::copy(V.begin(), V.begin() + std::min<std::size_t>(V.size(), 7), s.V);
    std::copy(Bm.begin(), Bm.begin() + std::min<std::size_t>(Bm.size(), 5), s.Bm);
    std::copy(T.begin(), T.begin() + std::min<std::size_t>(T.size(), 5), s.T);
    return s;
}

}  // namespace engine::testing
