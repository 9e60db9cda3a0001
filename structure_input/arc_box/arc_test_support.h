// Section types of arc-bottom box girders set up in the structure data for the tests of the
// bottom polyline, the geometry and the files.
#pragma once

#include <cstdint>
#include <vector>

#include "structure_input/arc_box/arc_geometry.h"
#include "structure_input/core/structure_data.h"

namespace qorvi::test {

// One section type: 12 m deck (6 m each side) under a roof of cross slope 0.015 (the top is
// y = IILS x left of the axis and y = IIRS x right of it), 2 m deep; cantilever
// end 0.2 thick, turning point 1 at 1.5 m in and 0.3 m lower with radius 2, B2/H2 = 1 and
// radius 3 at turning point 2; webs 0.4, top slab 0.25, bottom slab 0.2 and equal cell widths
// between the two turning points 1 (9 m).
struct ArcCase {
    int16_t NG = 4;
    double HHS = 2, BILS = 6, IILS = 0.015;
    std::vector<double> TW{}, T1{}, T2{};
};

inline void set_arc_curve() {
    StructureData& d = data();
    d.H0arc = 0.2, d.H1arc = 0.3, d.B1arc = 1.5, d.r1arc = 2, d.r2arc = 3;
    d.H2arc = 1.59, d.B2arc = 1.59, d.B2H2arc = 1;
    d.TBJY1 = 0.6, d.THJY1 = 0.1, d.TBJY2 = 0.3, d.THJY2 = 0.2, d.BBJY = 0.3, d.BHJY = 0.1;
}

// Fills the structure data with the types (NTS = their count), the arc and haunch data and
// the layout with NG webs.
inline void set_arc_types(const std::vector<ArcCase>& types, ArcBoxLayout& L) {
    StructureData& d = data();
    const auto NTS = static_cast<int16_t>(types.size());
    d.NTS = NTS;
    for (RealArray* a : {&d.HHS, &d.BILS, &d.BIRS, &d.IILS, &d.IIRS, &d.XBLS, &d.XBRS, &d.DHTS, &d.DHBS, &d.BLXS,
                         &d.BRXS, &d.WFBS})
        a->redim(1, NTS);
    size_arc_box_data(NTS);
    set_arc_curve();
    const int16_t ng = types.front().NG;
    L = ArcBoxLayout();
    L.size(ng, NTS);
    for (int16_t k = 1; k <= NTS; ++k) {
        const ArcCase& c = types[static_cast<size_t>(k - 1)];
        d.HHS(k) = c.HHS, d.BILS(k) = d.BIRS(k) = c.BILS, d.IILS(k) = c.IILS, d.IIRS(k) = -c.IILS;
        d.XBLS(k) = d.XBRS(k) = 1.5, d.DHTS(k) = 0.25, d.DHBS(k) = 0.2, d.WFBS(k) = 0.4;
        d.BLXS(k) = d.BRXS(k) = 5.5;
        const double span = 2 * (c.BILS - d.B1arc);
        for (int i = 1; i <= ng; ++i) d.TW(i, k) = c.TW.empty() ? 0.4 : c.TW[static_cast<size_t>(i - 1)];
        for (int j = 1; j <= ng - 1; ++j) {
            const auto i = static_cast<size_t>(j - 1);
            d.T1(j, k) = c.T1.empty() ? 0.25 : c.T1[i];
            d.T2(j, k) = c.T2.empty() ? 0.2 : c.T2[i];
            d.XWW(j, k) = span / (ng - 1);
        }
    }
    for (int j = 1; j <= ng - 1; ++j) L.no_bottom_slab(j) = d.T2(j, 1) == 0 ? 1 : 0;
}

}  // namespace qorvi::test
