#include "structure_input/solid_slab/slab_outline.h"

namespace qorvi {

SlabOutline::SlabOutline() {
    XOUT.redim(1, 12);
    YOUT.redim(1, 12);
}

void XYPLAT(int16_t k, SlabOutline& o) {
    const StructureData& d = data();
    RealArray& x = o.XOUT;
    RealArray& y = o.YOUT;
    x(1) = 0, y(1) = 0;
    // Left deck edge and cantilever, from the edge inward.
    x(2) = -d.BILS(k), y(2) = -d.BILS(k) * d.IILS(k);
    x(3) = x(2), y(3) = y(2) + d.LXH(1, k);
    x(4) = x(3) + d.LXB(1, k), y(4) = d.LXH(2, k) + d.IILS(k) * x(4);
    x(5) = x(4) + d.LXB(2, k), y(5) = d.LXH(3, k) + d.IILS(k) * x(5);
    // Right deck edge and cantilever, from the edge inward.
    x(11) = d.BIRS(k), y(11) = d.BIRS(k) * d.IIRS(k);
    x(10) = x(11), y(10) = y(11) + d.RXH(1, k);
    x(9) = x(10) - d.RXB(1, k), y(9) = d.RXH(2, k) + d.IIRS(k) * x(9);
    x(8) = x(9) - d.RXB(2, k), y(8) = d.RXH(3, k) + d.IIRS(k) * x(8);
    x(12) = x(1), y(12) = y(1);
    // The side faces below the roots lean inward by BHXF times their height.
    const double hL = (d.BILS(k) - d.XBLS(k)) * d.IILS(k) + d.HHS(k) - d.LXH(3, k);
    x(6) = (d.XBLS(k) - d.BILS(k)) + d.BHXF * hL, y(6) = d.HHS(k);
    const double hR = -(d.BIRS(k) - d.XBRS(k)) * d.IIRS(k) + d.HHS(k) - d.RXH(3, k);
    x(7) = (d.BIRS(k) - d.XBRS(k)) - d.BHXF * hR, y(7) = d.HHS(k);
}

SlabGirders slab_girders(int16_t k, const SlabOutline& o, int16_t ng) {
    const StructureData& d = data();
    SlabGirders g;
    for (RealArray* a : {&g.xc, &g.hw, &g.YL1}) a->redim(1, ng);
    g.b = (o.XOUT(8) - o.XOUT(5)) / ng;
    for (int j = 1; j <= ng; ++j) {
        const double xc = o.XOUT(5) + (j - 1) * g.b + g.b * 0.5;
        g.xc(j) = xc;
        g.hw(j) = d.HHS(k) - (xc <= 0 ? d.IILS(k) : d.IIRS(k)) * xc;
        g.YL1(j) = xc * (xc < 0 ? d.IILS(k) : d.IIRS(k));
    }
    return g;
}

}  // namespace qorvi
