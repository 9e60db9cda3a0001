// The dead load of a stage on the grid nodes: in an ordinary stage the weight of the new girder
// segments and of the diaphragms next to them; in the deck stage the deck dead load, the
// cast-in-place remainder of precast T-girders and the permanent deck forces.
#include <cmath>

#include "engines/jx/jx.h"
#include "runtime/fortran/io.h"

namespace jx {

namespace {

void new_segments(Common& c) {
    for (int32_t g = 1; g <= c.NG; ++g) {
        if (precast_tee(c)) TTTSE6(c, g);
        else CIXYDA(c, g);
        for (int32_t l = 1; l <= c.M; ++l) {
            if (c.NEW(l) == 0) continue;
            if (precast_tee(c)) c.CA(l) = c.TCA(l);  // only the precast girder weighs
            const int32_t p = c.NL(l, g), q = c.NL(l + 1, g);
            const float Lg = 0.5f * c.LL(l) * (c.R(p) / c.RR0(l) + c.R(q) / c.RR0(l + 1));
            const float W = c.CA(l) * Lg * c.DG;
            c.TOTAL += W;
            c.pp(6 * p - 5, 1) += 0.5f * W;
            c.pp(6 * q - 5, 1) += 0.5f * W;
        }
    }
}

// A diaphragm weighs in the stage that casts an element next to it.
bool next_to_new(const Common& c, int32_t w) {
    if (w == 1) return c.NEW(1) != 0;
    if (w == c.M + 1) return c.NEW(c.M) != 0;
    return c.NEW(w - 1) != 0 || c.NEW(w) != 0;
}

void diaphragm_loads(Common& c) {
    const Diaphragms& d = diaphragms(c);
    for (int32_t i = 1; i <= d.ND; ++i) {
        const int32_t w = d.section(i);
        if (!next_to_new(c, w)) continue;
        for (int32_t j = 1; j <= c.NG - 1; ++j) {
            const float W = d.piece(i, j, 1);
            const int32_t p = c.NL(w, j), q = c.NL(w, j + 1);
            const float L = node_distance(c, p, q);
            for (int32_t n = p; n <= q - 1; ++n) {
                const float share = 0.5f * (node_distance(c, n, n + 1) / L) * W;
                c.pp(6 * n - 5, 1) += share;
                c.pp(6 * (n + 1) - 5, 1) += share;
            }
            c.TOTAL += W;
        }
    }
}

void deck_load(Common& c) {
    ftn::open(kPDA, c.project.file(".PDA"), ftn::Status::Old);
    for (int32_t w = 1; w <= c.M + 1; ++w) {
        ftn::scan_key(kPDA, 16, "  SECOND DEAD LO");
        for (int32_t g = 1; g <= c.NG; ++g) {
            float PV = 0, PVT = 0;
            ftn::read_list(kPDA, PV, PVT);
            const int32_t n = c.NL(w, g);
            const float Lt = w == 1       ? 0.5f * c.LL(1) * c.R(n) / c.RR0(1)
                             : w == c.M + 1 ? 0.5f * c.LL(c.M) * c.R(n) / c.RR0(c.M + 1)
                                            : 0.5f * (c.LL(w - 1) + c.LL(w)) * c.R(n) / c.RR0(w);
            c.pp(6 * n - 5, 1) += Lt * PV;
            c.pp(6 * n - 4, 1) += Lt * PVT;
            c.TOTAL += Lt * PV;
        }
    }
    ftn::close(kPDA);
}

void cast_in_place_remainder(Common& c) {
    for (int32_t g = 1; g <= c.NG; ++g) {
        CIXYDA(c, g);
        TTTSE6(c, g);
        ftn::write_list(kJX6, " J=", g);
        ftn::write_list(kJX6, "  I      CA(I)       TCA(I)        PZ");
        for (int32_t l = 1; l <= c.M; ++l) {
            const float L = CL(c, l, g);
            const float PZ = (c.CA(l) - c.TCA(l)) * L * c.DG * 0.5f;
            c.TOTAL += 2 * PZ;
            int32_t p = 0, q = 0;
            CIIJJ(c, p, q, l, g);
            c.pp(6 * p - 5, 1) += PZ;
            c.pp(6 * q - 5, 1) += PZ;
            ftn::write(kJX6, "(1I4,3E15.6)", l, c.CA(l), c.TCA(l), PZ);
        }
    }
}

void deck_forces(Common& c) {
    ftn::open(kIN1, c.project.file(".IN1"), ftn::Status::Old);
    const std::vector<engine::DeckForce> forces = engine::read_deck_forces(kIN1, c.M, kMaxDeckForces);
    ftn::close(kIN1);
    for (const engine::DeckForce& force : forces) {
        const int32_t s = force.node;
        const float y = force.arm, P = force.force;
        const int32_t f = NL1(c, s) - 1, last = f + c.NTN(s);
        if (c.XSS(f + 1) > y) {
            c.pp(6 * (f + 1) - 5, 1) += P;
        } else if (c.XSS(last) < y) {
            c.pp(6 * last - 5, 1) += P;
        } else {
            for (int32_t j = 1; j <= c.NTN(s) - 1; ++j) {
                const float a = c.XSS(f + j), b = c.XSS(f + j + 1);
                // Two nodes at one offset (a support node .PMG puts on its line) share no load.
                if (a <= y && y <= b && a < b) {
                    const float left = P * (b - y) / (b - a);
                    c.pp(6 * (f + j) - 5, 1) += left;
                    c.pp(6 * (f + j + 1) - 5, 1) += P - left;
                    break;
                }
            }
        }
        c.TOTAL += P;
    }
}

}  // namespace

void DEADLOAD(Common& c, int32_t MODE) {
    for (int32_t r = 1; r <= c.NEQ; ++r) c.pp(r, 1) = 0;
    c.TOTAL = 0;
    if (MODE == 1) {
        new_segments(c);
        if (c.kind != "PLA") diaphragm_loads(c);
        return;
    }
    deck_load(c);
    if (precast_tee(c)) cast_in_place_remainder(c);
    deck_forces(c);
}

}  // namespace jx
