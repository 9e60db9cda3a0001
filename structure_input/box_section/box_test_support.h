// Section types of box girders set up in the structure data for the tests of the outline, the
// block of .002 and the files .0A4 and .04A.
#pragma once

#include <initializer_list>
#include <vector>

#include "structure_input/box_section/box_outline.h"
#include "structure_input/core/structure_data.h"

namespace qorvi::test {

// One section type: a box of ng webs over a 12 m deck (6 m each side), 2 m deep, with 2 m
// cantilevers 0.15/0.3/0.45 thick in two 1 m segments, webs 0.5, top slab 0.25, bottom slab
// 0.22 and the default haunches; flat deck and vertical webs.
struct BoxCase {
    int16_t ng = 2;
    std::vector<int16_t> open{};       // KOPEN(1..ng-1); empty: all closed
    double BILS = 6, BIRS = 6, IILS = 0, IIRS = 0, XBLS = 2, XBRS = 2, HHS = 2;
    double BHXF = 0;
    std::vector<double> TW{}, T1{}, T2{}, XWW{};  // empty: 0.5, 0.25, 0.22 (0 where open), equal widths
};

// Fills the structure data with NTS section types, all alike, and the layout with the webs
// and gaps.
inline void set_box_types(const BoxCase& c, BoxLayout& box, int16_t NTS = 1) {
    StructureData& d = data();
    d.NTS = NTS;
    for (RealArray* a : {&d.HHS, &d.BILS, &d.BIRS, &d.IILS, &d.IIRS, &d.XBLS, &d.XBRS, &d.DHTS, &d.DHBS, &d.BLXS,
                         &d.BRXS, &d.WFBS})
        a->redim(1, NTS);
    size_plate_arrays(NTS);
    d.TBJY1 = 0.6, d.THJY1 = 0.15, d.TBJY2 = 0.4, d.THJY2 = 0.15, d.BBJY = 0.4, d.BHJY = 0.15;
    d.BXF = 0;
    d.BHXF = c.BHXF;
    box = BoxLayout();
    box.ng = c.ng;
    for (int j = 1; j <= c.ng - 1; ++j) box.KOPEN(j) = c.open.empty() ? 0 : c.open[static_cast<size_t>(j - 1)];
    box.size_outline();
    for (int16_t k = 1; k <= NTS; ++k) {
        d.HHS(k) = c.HHS, d.BILS(k) = c.BILS, d.BIRS(k) = c.BIRS, d.IILS(k) = c.IILS, d.IIRS(k) = c.IIRS;
        d.XBLS(k) = c.XBLS, d.XBRS(k) = c.XBRS, d.DHTS(k) = 0.25, d.DHBS(k) = 0.22, d.WFBS(k) = 0.5;
        d.BLXS(k) = 5.5, d.BRXS(k) = 5.5;
        for (int i = 1; i <= 3; ++i) d.LXH(i, k) = d.RXH(i, k) = 0.15 * i;
        d.LXB(1, k) = d.LXB(2, k) = c.XBLS / 2;
        d.RXB(1, k) = d.RXB(2, k) = c.XBRS / 2;
        const double span = c.BILS - c.XBLS + c.BIRS - c.XBRS;
        for (int i = 1; i <= c.ng; ++i) d.TW(i, k) = c.TW.empty() ? 0.5 : c.TW[static_cast<size_t>(i - 1)];
        for (int j = 1; j <= c.ng - 1; ++j) {
            const size_t i = static_cast<size_t>(j - 1);
            d.T1(j, k) = c.T1.empty() ? 0.25 : c.T1[i];
            d.T2(j, k) = c.T2.empty() ? (box.KOPEN(j) == 1 ? 0 : 0.22) : c.T2[i];
            d.XWW(j, k) = c.XWW.empty() ? span / (c.ng - 1) : c.XWW[i];
        }
    }
}

}  // namespace qorvi::test
