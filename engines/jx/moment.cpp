// The end forces of the girder elements from the nodal displacements of one load case: the
// element's end displacements turned into its chord frame, the free creep deformations of the
// stage added back, and the chord-frame stiffness applied, in double precision. And the
// secondary forces of the prestress: the total prestress forces less the primary ones.
#include <cmath>

#include "engines/jx/jx.h"
#include "runtime/fortran/io.h"

namespace jx {

namespace {

constexpr const char* kForceRows = "(1I3,2X,4E15.6,/,5X,4E15.6)";

void title(int unit, bool secondary, int32_t g) {
    if (secondary)
        ftn::write(unit,
                   "(' 主梁',I4,'  预应力作用下各单元的次内力:',/,' 单元     左端剪力 KN    扭矩 KN*M      弯矩 KN*M      轴力 KN',/,"
                   "'          右端剪力       扭矩           弯矩','           轴力(压为正)')",
                   g);
    else
        ftn::write(unit,
                   "(' 主梁',I4,'  内力:',/,' 单元     左端剪力 KN    扭矩 KN*M      弯矩 KN*M      轴力 KN',/,"
                   "'          右端剪力       扭矩           弯矩','           轴力(压为正)')",
                   g);
}

// The listed forces of element e from its chord-frame end forces f(1..12): shear, torque,
// moment and axial force at the left end, then at the right end (compression positive).
template <class F>
void write_element(int unit, int32_t e, const F& f) {
    ftn::write(unit, kForceRows, e, -f(1), -f(2), -f(3), f(5), f(7), f(8), f(9), -f(11));
}

// The end angles between the chord of an element of length L from node na to node nb and the
// frames of its end nodes.
void end_angles(const Common& c, int32_t na, int32_t nb, float L, float& a1, float& a2) {
    a1 = prestress::half_turn(L, c.R(na), c.R(nb));
    a2 = -a1;
}

// Six end forces turned by the end angle a between the node frame and the chord frame, as LTG
// turns them: the twisting and bending moments (2, 3) together, the longitudinal and transverse
// forces (5, 6) together. `to_chord` from the node frame into the chord frame, else back.
void turn(double f[6], double a, bool to_chord) {
    const double c = std::cos(a), s = to_chord ? std::sin(a) : -std::sin(a);
    for (int i : {1, 4}) {
        const double x = f[i], y = f[i + 1];
        f[i] = c * x + s * y;
        f[i + 1] = -s * x + c * y;
    }
}

// The primary forces of girder g: the end forces (chord frame) that the tendon actions of pp
// column 2 cause in the girder line standing free, by statics from its first installed element
// on. The left end of an element takes the actions at its node less what the element before it
// hands on there; the element's own equilibrium along its chord gives its right end:
//   f7 = -f1, f8 = -f2, f9 = -f3 - L f1, f10 = -f4 + L f6, f11 = -f5, f12 = -f6.
// With `turned` the forces pass from element to element through the frames of the nodes, turned
// by the end angles as the girder line turns in plan; without, along the line laid straight.
void primary_forces(const Common& c, int32_t g, bool turned, ftn::Array<double, 2>& primary) {
    double handed[6] = {};
    bool joined = false;
    for (int32_t e = 1; e <= c.M; ++e) {
        const int32_t r = (g - 1) * c.M + e;
        if (c.WORK(e) == 0) {
            joined = false;
            continue;
        }
        int32_t na = 0, nb = 0;
        CIIJJ(c, na, nb, e, g);
        const float L = CL(c, e, g);
        float a1 = 0, a2 = 0;
        if (turned) end_angles(c, na, nb, L, a1, a2);
        double left[6];
        for (int32_t d = 1; d <= 6; ++d) left[d - 1] = c.pp(6 * na - 6 + d, 2) - (joined ? handed[d - 1] : 0.0);
        turn(left, a1, true);
        const double right[6] = {-left[0], -left[1], -left[2] - L * left[0], -left[3] + L * left[5], -left[4], -left[5]};
        for (int32_t i = 1; i <= 6; ++i) {
            primary(r, i) = left[i - 1];
            primary(r, i + 6) = right[i - 1];
            handed[i - 1] = right[i - 1];
        }
        turn(handed, a2, false);
        joined = true;
    }
}

}  // namespace

void MOMENT(Common& c, int32_t kind, const Vec& curvature) {
    if (kind == 2) {
        ftn::write(kJX0, "(A)", " ");
        ftn::write(kJX0, "('本阶段轴向预压力增量对以前安装梁段造成的弹性压缩和','徐变收缩应变 (压应变为+)')");
    }
    Vec STRAINX{"STRAINX", c.M};
    for (int32_t g = 1; g <= c.NG; ++g) {
        ftn::write_list(kJX6);
        title(kJX6, false, g);
        CIXYDA(c, g);
        STRAINX.fill(0);
        for (int32_t e = 1; e <= c.M; ++e) {
            const int32_t r = (g - 1) * c.M + e;
            c.MBAR(r) = 0;
            if (c.WORK(e) == 0) continue;
            int32_t na = 0, nb = 0;
            CIIJJ(c, na, nb, e, g);
            ftn::Array<double, 2> d{"D", 12, 1}, u{"U", 12, 1}, f{"F", 12, 1};
            for (int32_t k = 1; k <= 6; ++k) {
                d(k, 1) = c.pp(6 * na - 6 + k, kind);
                d(k + 6, 1) = c.pp(6 * nb - 6 + k, kind);
            }
            const float L = CL(c, e, g);
            float a1 = 0, a2 = 0;
            end_angles(c, na, nb, L, a1, a2);
            const Mat T = LTG(a1, a2);
            ftn::Array<double, 2> Td{"T", 12, 12}, K{"K", 12, 12};
            for (int32_t i = 1; i <= 12; ++i)
                for (int32_t k = 1; k <= 12; ++k) Td(i, k) = T(i, k);
            DMUL(12, 12, 1, Td, d, u);
            ftn::Array<double, 1> v{"U", 12};
            for (int32_t i = 1; i <= 12; ++i) v(i) = u(i, 1);
            D_ARM(c, na, nb, v);
            const Vec F = CRPMOV(L, curvature(r));
            for (int32_t i : {1, 3, 7, 9}) v(i) += F(i);
            if (c.NEW(e) == 0) STRAINX(e) = (c.pp(6 * na - 1, kind) - c.pp(6 * nb - 1, kind)) / L;
            // The free creep and shrinkage shortening of the element is taken off the case whose
            // loads hold it, the prestress: taken off the dead load as well, it would leave a
            // girder free to slide under a tension of EA times the shortening.
            if (kind == 2) {
                const double q = 0.5 * L * c.CRPE3(r);
                v(5) -= q * std::cos(a1);
                v(6) -= q * std::sin(a1);
                v(11) += q * std::cos(-a2);
                v(12) -= q * std::sin(-a2);
            }
            const Mat Ks = FORMKC12(c, c.CIX(e), c.CID(e), 0.0f, c.CIY(e), c.CA(e), L);
            for (int32_t i = 1; i <= 12; ++i) {
                u(i, 1) = v(i);
                for (int32_t k = 1; k <= 12; ++k) K(i, k) = Ks(i, k);
            }
            DMUL(12, 12, 1, K, u, f);
            c.NBAR(r) = static_cast<float>(0.5 * (f(5, 1) - f(11, 1)));
            write_element(kJX6, e, [&](int32_t i) { return f(i, 1); });
            c.MBAR(r) = static_cast<float>(0.5 * (f(9, 1) - f(3, 1)));
            if (kind == 2)
                for (int32_t i = 1; i <= 12; ++i) c.PTOTAL(r, i) += f(i, 1);
        }
        if (kind == 2) ftn::write(kJX0, "(6E13.6)", STRAINX.section(1, c.M));
    }
}

// The secondary force of a girder is what the supports, the scaffolding still standing and the
// other girders (through the cross beams) add to the forces of its own tendons: its total
// prestress force less the primary one. Taken so, it needs no base structure; a base that kept
// more than a statically determinate set of supports (both abutments of a multi-girder deck, a
// pier fixed to the girder) would hold back part of it.
//
// A tendon's vertical forces, moments and longitudinal forces are in equilibrium element by
// element along its girder, so the shear, moment and axial force of the girder line laid
// straight are the tendon's own at each section (P·e for the moment), whatever the girder does
// in plan. Its torques balance only with the turn of its moments where the girder curves: the
// primary torque takes the statics through the turned node frames.
void secondary_forces(Common& c) {
    ftn::Array<double, 2> straight{"PRIMARY", c.M * c.NG, 12}, turned{"PRIMARY", c.M * c.NG, 12};
    for (int32_t g = 1; g <= c.NG; ++g) {
        ftn::write_list(kJX2);
        title(kJX2, true, g);
        primary_forces(c, g, false, straight);
        primary_forces(c, g, true, turned);
        for (int32_t e = 1; e <= c.M; ++e) {
            const int32_t r = (g - 1) * c.M + e;
            if (c.WORK(e) == 0) continue;
            write_element(kJX2, e, [&](int32_t i) {
                const double primary = i == 2 || i == 8 ? turned(r, i) : straight(r, i);
                return c.PTOTAL(r, i) - primary;
            });
        }
    }
}

}  // namespace jx
