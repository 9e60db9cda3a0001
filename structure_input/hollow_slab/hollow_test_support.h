// Hollow slabs of every hole type for the tests of the geometry and the files.
#pragma once

#include <cstdint>

#include "structure_input/hollow_slab/hollow_geometry.h"

namespace qorvi::test {

// A slab 0.6 m deep with the default hole of its type, as the detail form proposes it: lower
// precast width 0.6 m for one circular hole, else 0.9 m, upper precast width 0.02 m less,
// installed width 0.01 m more, joint notch 0.2 by 0.06, cantilevers 0.15 thick at their tips.
inline HollowSlab hollow_case(int16_t type) {
    HollowSlab s;
    const double H = 0.6;
    s.hol_type = type;
    s.nhol = hole_count(type);
    s.H = H, s.DH = 0.2, s.DW = 0.06;
    s.B2 = type == 1 ? H : 1.5 * H, s.B1 = s.B2 - 0.02, s.B = s.B2 + 0.01;
    s.HL1 = 0.15, s.HL2 = 0.35, s.HR1 = 0.15, s.HR2 = 0.24;
    s.hol_T1 = 0.15 * H, s.H00 = 0.7 * H, s.B00 = 1.1 * H, s.HT = 0.1 * H, s.BT = 0.3 * H, s.HB = 0.1 * H,
    s.BB = 0.15 * H;
    switch (type) {
    case 1: s.R = 0.35 * H; break;
    case 2: s.B00 = 1.2 * H, s.D = s.B00 * 5 / 7, s.hol_T1 = 0.5 * H - 0.5 * s.H00; break;
    case 5: s.R = 0.25 * H; break;
    case 6: s.B00 = 0.4 * H, s.D22 = 0.7 * s.H00; break;
    case 7: s.B00 = 0.4 * H, s.HT = s.BT = s.B00 / 3; break;
    case 8: s.R = 0.15 * H; break;
    default: break;
    }
    sketch_values(s);
    return s;
}

}  // namespace qorvi::test
