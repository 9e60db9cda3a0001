// T-beam section types set up in the structure data for the tests of the outlines and the
// files .002 and .0A4.
#pragma once

#include <vector>

#include "structure_input/t_section/t_outline.h"

namespace qorvi::test {

// One section type: ng girders under a 12 m deck (6 m each side), 1.8 m deep, the edge webs
// 1.5 m from the deck edges, webs 0.2 (the reference thickness), top slab 0.16, bulbs 0.5
// wide and 0.3 high; the default haunches and cantilevers of a cast-in-place bridge and the
// default flanges of a precast one.
struct TCase {
    int16_t ng = 4;
    double IILS = 0, IIRS = 0;
    std::vector<double> TW{}, XWW{};  // empty: 0.2 each, equal spacings
};

inline void set_t_types(const TCase& c, TLayout& t, int16_t NTS = 1) {
    StructureData& d = data();
    d.NTS = NTS;
    for (RealArray* a : {&d.HHS, &d.BILS, &d.BIRS, &d.IILS, &d.IIRS, &d.XBLS, &d.XBRS, &d.DHTS, &d.DHBS, &d.BLXS,
                         &d.BRXS, &d.WFBS, &d.HMTS, &d.BMTS})
        a->redim(1, NTS);
    size_t_plates(NTS);
    d.TWMIN = 0.2;
    d.TBJY1 = 0.4, d.THJY1 = 0.055, d.TBJY2 = 0.2, d.THJY2 = 0.055, d.BBJY = 0.13, d.BHJY = 0.13;
    d.HL11 = d.HR11 = d.H10 = d.HL12 = d.HR12 = 0.1;
    d.HL21 = d.HR21 = d.H20 = d.HL22 = d.HR22 = 0.2;
    d.HL31 = d.HR31 = d.H30 = d.HL32 = d.HR32 = 0.4;
    d.BL11 = d.BL21 = d.BR11 = d.BR21 = d.BL12 = d.BL22 = d.BR12 = d.BR22 = d.B10 = d.B20 = 0.7;
    d.BL_cast1 = d.BR_cast1 = d.BL_cast2 = d.BR_cast2 = d.B_cast0 = 1.5;
    t = TLayout();
    t.size_for(c.ng);
    for (int16_t k = 1; k <= NTS; ++k) {
        d.HHS(k) = 1.8, d.BILS(k) = 6, d.BIRS(k) = 6, d.IILS(k) = c.IILS, d.IIRS(k) = c.IIRS;
        d.XBLS(k) = 1.5, d.XBRS(k) = 1.5, d.DHTS(k) = 0.16, d.WFBS(k) = 0.2, d.HMTS(k) = 0.3, d.BMTS(k) = 0.5;
        d.BLXS(k) = 5.5, d.BRXS(k) = 5.5;
        const double h[3] = {0.1, 0.155, 0.21};
        for (int i = 1; i <= 3; ++i) d.LXH(i, k) = d.RXH(i, k) = h[i - 1];
        d.LXB(1, k) = d.LXB(2, k) = d.RXB(1, k) = d.RXB(2, k) = 0.7;
        for (int j = 1; j <= c.ng; ++j) {
            d.TW(j, k) = c.TW.empty() ? 0.2 : c.TW[static_cast<size_t>(j - 1)];
            d.BMTJ(j, k) = 0.5, d.HMTJ(j, k) = 0.3;
        }
        for (int j = 1; j <= c.ng - 1; ++j) {
            d.T1(j, k) = 0.16;
            d.XWW(j, k) = c.XWW.empty() ? 9.0 / (c.ng - 1) : c.XWW[static_cast<size_t>(j - 1)];
        }
        XWWHWW(k, true, t);
    }
}

}  // namespace qorvi::test
