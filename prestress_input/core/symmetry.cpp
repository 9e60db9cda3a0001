#include "prestress_input/core/symmetry.h"

#include "prestress_input/core/prestress_data.h"
#include "prestress_input/core/tendon_geometry.h"
#include "runtime/text/numbers.h"

namespace dalmetorn {
namespace {

std::string item(double v) { return vb::print_number(v); }
std::string item(int32_t v) { return vb::print_number(v); }

// h = n / 2 rounded up.
int half_up(int n) { return (n + 1) / 2; }

}  // namespace

void apply_tendon_symmetry_ends(int16_t code) {
    PrestressData& d = data();
    TendonData& t = d.tendons;
    const int16_t k = t.k, jg = t.NGIN;
    if (code == kSymmetric || code == kSame) {
        const int16_t r = t.kref = t.Ntext7(k, jg);
        t.ANCHO(k, 2, jg) = static_cast<int16_t>(t.ANCHO(k, 1, jg) + t.ANCHO(r, 2, jg) - t.ANCHO(r, 1, jg));
        for (int i = 1; i <= 2; ++i) t.ZANCHO(k, i, jg) = d.XNODE(t.ANCHO(k, i, jg));
        if (code == kSymmetric) {
            trace("k=" + item(int32_t{k}));
            trace("ANCHO(k, 1, jg)=" + item(int32_t{t.ANCHO(k, 1, jg)}) + "  ZANCHO(k, 1, jg)=" + item(t.ZANCHO(k, 1, jg)));
            trace("ANCHO(k, 2, jg)=" + item(int32_t{t.ANCHO(k, 2, jg)}) + "  ZANCHO(k, 2, jg)=" + item(t.ZANCHO(k, 2, jg)));
        }
        const int16_t n = t.NNT(k, jg) = t.NNT(r, jg);
        for (int i = 1; i <= n; ++i) {
            const int16_t offset = static_cast<int16_t>(t.KSECT(r, i, jg) - t.ANCHO(r, 1, jg));
            const int target = code == kSymmetric ? n + 1 - i : i;
            t.KSECT(k, target, jg) = code == kSymmetric ? static_cast<int16_t>(t.ANCHO(k, 2, jg) - offset)
                                                        : static_cast<int16_t>(t.ANCHO(k, 1, jg) + offset);
            t.YY(k, target, jg) = t.YY(r, i, jg);
        }
        return;
    }
    if (code != kSelfSymmetric) return;
    for (int i = 1; i <= 2; ++i) t.ZANCHO(k, i, jg) = d.XNODE(t.ANCHO(k, i, jg));
    t.FANCHO(k, 1, jg) = t.ANCHO(k, 3, jg) >= 1 ? t.FCONTROL : 0;
    t.FANCHO(k, 2, jg) = t.ANCHO(k, 4, jg) > 0 ? t.FCONTROL : 0;
    const int n = t.NNT(k, jg);
    for (int i = n; i >= half_up(n) && i >= 1; --i) {
        t.KSECT(k, i, jg) = static_cast<int16_t>(t.ANCHO(k, 1, jg) + t.ANCHO(k, 2, jg) - t.KSECT(k, n + 1 - i, jg));
        t.YY(k, i, jg) = t.YY(k, n + 1 - i, jg);
    }
}

void apply_tendon_symmetry_points(int16_t code) {
    PrestressData& d = data();
    TendonData& t = d.tendons;
    const int16_t k = t.k, jg = t.NGIN;
    if (code == kSymmetric || code == kSame) {
        const int16_t r = t.kref = t.Ntext7(k, jg);
        find_node_interval(d.XNODE, d.M, t.ZANCHO(k, 1, jg), t.ZANCHO(k, 2, jg), t.ANCHO(k, 1, jg), t.ANCHO(k, 2, jg));
        const int n = t.NNT(k, jg) = t.NNT(r, jg);
        t.TR_flag(k, jg) = t.TR_flag(r, jg);
        if (code == kSymmetric) {
            if (n >= 1) t.ZZ(k, 2, jg) = t.ZANCHO(k, 1, jg) + (t.ZANCHO(r, 2, jg) - t.ZZ(r, n + 1, jg));
            for (int i = 2; i <= n; ++i)
                t.ZZ(k, i + 1, jg) = t.ZZ(k, i, jg) + (t.ZZ(r, n - i + 3, jg) - t.ZZ(r, n - i + 2, jg));
            for (int i = 1; i <= n; ++i) {
                t.YY(k, i + 1, jg) = t.YY(r, n - i + 2, jg);
                t.RRT(k, i + 1, jg) = t.RRT(r, n - i + 2, jg);
                t.TT(k, i + 1, jg) = t.TT(r, n - i + 2, jg);
            }
            t.YY(k, 1, jg) = t.YY(r, n + 2, jg);
            t.YY(k, n + 2, jg) = t.YY(r, 1, jg);
            return;
        }
        const double shift = t.ZANCHO(k, 1, jg) - t.ZANCHO(r, 1, jg);
        for (int p = 2; p <= n + 1; ++p) {
            t.ZZ(k, p, jg) = t.ZZ(r, p, jg) + shift;
            t.YY(k, p, jg) = t.YY(r, p, jg);
            t.RRT(k, p, jg) = t.RRT(r, p, jg);
            t.TT(k, p, jg) = t.TT(r, p, jg);
        }
        t.YY(k, 1, jg) = t.YY(r, 1, jg);
        t.YY(k, n + 2, jg) = t.YY(r, n + 2, jg);
        return;
    }
    if (code != kSelfSymmetric) return;
    const int n = t.NNT(k, jg);
    const int h = half_up(n);
    const double s = t.ZANCHO(k, 1, jg) + t.ZANCHO(k, 2, jg);
    trace("本钢索对称于自身的中点   NNTIJ=" + item(int32_t{n}) + "  NNT2=" + item(int32_t{h}));
    trace("ZANCHO(k, 2, jg)=" + item(t.ZANCHO(k, 2, jg)));
    trace("ZANCHO(k, 1, jg)=" + item(t.ZANCHO(k, 1, jg)));
    trace("ZANCHO(k, 1, jg)+ZANCHO(k, 2, jg)=" + item(s));
    for (int i = h + 1; i <= n; ++i) {
        const int mirror = n - i + 2;
        trace("i=" + item(int32_t{i}) + "   NNTIJ - i + 2=" + item(int32_t{mirror}));
        trace("ZZ(k, NNTIJ - i + 2, jg)=" + item(t.ZZ(k, mirror, jg)));
        t.ZZ(k, i + 1, jg) = s - t.ZZ(k, mirror, jg);
        trace("ZZ(k, i + 1, jg)=" + item(t.ZZ(k, i + 1, jg)));
        t.YY(k, i + 1, jg) = t.YY(k, mirror, jg);
        t.RRT(k, i + 1, jg) = t.RRT(k, mirror, jg);
        t.TT(k, i + 1, jg) = t.TT(k, mirror, jg);
    }
    t.YY(k, n + 2, jg) = t.YY(k, 1, jg);
}

}  // namespace dalmetorn
