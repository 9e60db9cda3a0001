// The end forces of the girder elements from the nodal displacements of one load case: the
// element's end displacements turned into its chord frame, the free creep deformations of the
// stage added back, and the chord-frame stiffness applied, in double precision.
#include <cmath>

#include "engines/jx/jx.h"
#include "runtime/fortran/io.h"

namespace jx {

namespace {

constexpr const char* kForceRows = "(1I3,2X,4E15.6,/,5X,4E15.6)";

void title(int unit, int32_t kind, int32_t g) {
    if (kind == 3)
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

}  // namespace

void MOMENT(Common& c, int32_t kind, const Vec& curvature) {
    const int unit = kind == 3 ? kJX2 : kJX6;
    const int32_t col = kind == 3 ? 1 : kind;
    const bool creep_terms = kind != 3;
    if (kind == 2) {
        ftn::write(kJX0, "(A)", " ");
        ftn::write(kJX0, "('本阶段轴向预压力增量对以前安装梁段造成的弹性压缩和','徐变收缩应变 (压应变为+)')");
    }
    Vec STRAINX{"STRAINX", c.M};
    for (int32_t g = 1; g <= c.NG; ++g) {
        ftn::write_list(unit);
        title(unit, kind, g);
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
                d(k, 1) = c.pp(6 * na - 6 + k, col);
                d(k + 6, 1) = c.pp(6 * nb - 6 + k, col);
            }
            const float L = CL(c, e, g);
            const float a1 = 0.5f * L / c.R(na), a2 = -0.5f * L / c.R(nb);
            const Mat T = LTG(a1, a2);
            ftn::Array<double, 2> Td{"T", 12, 12}, K{"K", 12, 12};
            for (int32_t i = 1; i <= 12; ++i)
                for (int32_t k = 1; k <= 12; ++k) Td(i, k) = T(i, k);
            DMUL(12, 12, 1, Td, d, u);
            ftn::Array<double, 1> v{"U", 12};
            for (int32_t i = 1; i <= 12; ++i) v(i) = u(i, 1);
            D_ARM(c, na, nb, v);
            if (creep_terms) {
                const Vec F = CRPMOV(L, curvature(r));
                for (int32_t i : {1, 3, 7, 9}) v(i) += F(i);
                if (c.NEW(e) == 0) STRAINX(e) = (c.pp(6 * na - 1, kind) - c.pp(6 * nb - 1, kind)) / L;
            }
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
            ftn::write(unit, kForceRows, e, -f(1, 1), -f(2, 1), -f(3, 1), f(5, 1), f(7, 1), f(8, 1), f(9, 1), -f(11, 1));
            if (creep_terms) c.MBAR(r) = static_cast<float>(0.5 * (f(9, 1) - f(3, 1)));
        }
        if (kind == 2) ftn::write(kJX0, "(6E13.6)", STRAINX.section(1, c.M));
    }
}

}  // namespace jx
