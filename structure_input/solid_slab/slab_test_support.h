// Solid-slab section types set up in the structure data for the tests of the outline, the
// block of .002, the file .0A4 and the drawing.
#pragma once

#include <cstdint>

#include "structure_input/core/structure_data.h"

namespace qorvi::test {

// One section type: a slab over a 10 m deck with a crown of 2 % each way, 0.8 m deep at the
// road centre, 1.5 m cantilevers in segments of 0.5 and 1.0 m, 0.12/0.21/0.3 thick, vertical
// side faces, carriageways of 4.5 m.
struct SlabCase {
    int16_t ng = 2;
    double BILS = 5, BIRS = 5, IILS = -0.02, IIRS = 0.02, XBLS = 1.5, XBRS = 1.5, HHS = 0.8;
    double LXB1 = 0.5, RXB1 = 0.5;
    double LXH[3] = {0.12, 0.21, 0.3}, RXH[3] = {0.12, 0.21, 0.3};
    double BXF = 0, BHXF = 0;
};

// Fills the structure data with NTS section types, all alike.
inline void set_slab_types(const SlabCase& c, int16_t NTS = 1) {
    StructureData& d = data();
    d.NTS = NTS;
    d.NG = c.ng;
    for (RealArray* a : {&d.HHS, &d.BILS, &d.BIRS, &d.IILS, &d.IIRS, &d.XBLS, &d.XBRS, &d.DHTS, &d.DHBS, &d.BLXS,
                         &d.BRXS, &d.WFBS})
        a->redim(1, NTS);
    size_plate_arrays(NTS);
    d.BXF = c.BXF;
    d.BHXF = c.BHXF;
    for (int16_t k = 1; k <= NTS; ++k) {
        d.HHS(k) = c.HHS, d.BILS(k) = c.BILS, d.BIRS(k) = c.BIRS, d.IILS(k) = c.IILS, d.IIRS(k) = c.IIRS;
        d.XBLS(k) = c.XBLS, d.XBRS(k) = c.XBRS, d.BLXS(k) = 4.5, d.BRXS(k) = 4.5;
        for (int i = 1; i <= 3; ++i) d.LXH(i, k) = c.LXH[i - 1], d.RXH(i, k) = c.RXH[i - 1];
        d.LXB(1, k) = c.LXB1, d.LXB(2, k) = c.XBLS - c.LXB1;
        d.RXB(1, k) = c.RXB1, d.RXB(2, k) = c.XBRS - c.RXB1;
    }
}

}  // namespace qorvi::test
