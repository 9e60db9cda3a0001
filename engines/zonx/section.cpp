// The data of girder IGIR at computing section J: its I-section from .111, its kind, the
// forces of the eight combination cases, the depth, centroid distances and the web's width.
#include <string>
#include <utility>

#include "engines/zonx/units.h"
#include "engines/zonx/zonx.h"
#include "runtime/fortran/io.h"

namespace zonx {

using engine::skip;

namespace {
constexpr int k111 = 12, k663 = 63, k665 = 65, k666 = 10, k664 = 5;

// Girder g's values a(1..n, g) of the record just read, each within the section's reach.
void check_reach(const char* name, int g, const Table& a, int n, float lo) {
    float values[7] = {};
    for (int k = 1; k <= n; ++k) values[k - 1] = a(k, g);
    engine::check_plate_reach(k111, g, name, values, n, lo == 0);
}

// A record "(10X,nF9.3)" of girder g's section, every value checked.
void read_dimensions(const char* name, int g, Table& a, int n, float lo) {
    ftn::read(k111, n == 7 ? "(10X,7F9.3)" : "(10X,5F9.3)", a.section(1, n, g));
    check_reach(name, g, a, n, lo);
}

}  // namespace

Plates Common::plates() const {
    Plates p;
    for (int k = 1; k <= 5; ++k) {
        p.T[k - 1] = T(k, IGIR);
        p.Bm[k - 1] = Bm(k, IGIR);
    }
    return p;
}

engine::ISection Common::section() const {
    engine::ISection s;
    for (int k = 1; k <= 7; ++k) {
        s.U[k - 1] = U(k, IGIR);
        s.V[k - 1] = V(k, IGIR);
    }
    for (int k = 1; k <= 5; ++k) {
        s.B[k - 1] = B(k, IGIR);
        s.Bm[k - 1] = Bm(k, IGIR);
        s.T[k - 1] = T(k, IGIR);
    }
    s.Iu = Iu(IGIR);
    return s;
}

int32_t block_start(const Common& c) { return 18 + 27 * ((c.KG - 1) * c.NI + c.J - 1); }

void read_section_block(Common& c) {
    c.KTYPE = engine::head_section_type(ftn::scan_key(k111, 10, "  截面号 ="));
    skip(k111);
    for (int g = 1; g <= c.NG; ++g) {
        skip(k111, 2);
        read_dimensions("U", g, c.U, 7, -engine::kSectionReach);
        read_dimensions("V", g, c.V, 7, -engine::kSectionReach);
        read_dimensions("B", g, c.B, 5, 0);
        read_dimensions("Bm", g, c.Bm, 5, 0);
        read_dimensions("T", g, c.T, 5, 0);
    }
    skip(k111, 3);
    for (int g = 1; g <= c.NG; ++g) ftn::read(k111, "(3X,F10.5)", c.Iu(g));
}

std::string girder_kind(const Common& c) {
    const bool web = c.T(5, c.IGIR) != 0.0f, left = c.T(3, c.IGIR) != 0.0f, right = c.T(4, c.IGIR) != 0.0f;
    if (!web) return "PLAT";
    if (!left && !right) return "TTTT";
    if (left && !right) return "BOX2";
    if (!left) return "BOX1";
    return "BOX0";
}

namespace {

void to_millimetres(Common& c) {
    for (int g = 1; g <= c.NG; ++g) c.Iu(g) *= 1.0e12f;
    for (int k = 1; k <= 7; ++k) {
        c.U(k, c.IGIR) *= 1000.0f;
        c.V(k, c.IGIR) *= 1000.0f;
    }
    for (int k = 1; k <= 5; ++k) {
        c.B(k, c.IGIR) *= 1000.0f;
        c.Bm(k, c.IGIR) *= 1000.0f;
        c.T(k, c.IGIR) *= 1000.0f;
    }
}

float case_moment(int unit, int32_t rec) {
    int32_t i1 = 0, i2 = 0;
    float m = 0;
    ftn::read_rec(unit, rec, "(I4,I4,2X,1E14.6)", i1, i2, m);
    return m * 1.0e6f;
}

void read_forces(Common& c) {
    const int32_t base = block_start(c);
    ftn::read_rec(k666, base + 15, "(9X,F12.4)", c.FMAX);
    ftn::read_rec(k666, base + 16, "(9X,F12.4)", c.FMIN);
    for (int i = 1; i <= 8; ++i) {
        int32_t icase = 0, icomb = 0;
        if (c.box_kind())
            ftn::read_rec(k666, base + 18 + i, "(I4,I4,2X,4E14.6)", icase, icomb, c.MX(i), c.QY(i), c.QL(i), c.QR(i));
        else
            ftn::read_rec(k666, base + 18 + i, "(I4,I4,2X,3E14.6)", icase, icomb, c.MX(i), c.QY(i), c.TZ(i));
    }
    for (int i = 1; i <= 8; ++i) c.FN(i) = 0.0f;
    c.FN(1) = c.FN(3) = c.FMAX;
    c.FN(2) = c.FN(4) = c.FMIN;
    if (c.new_code()) {
        for (int i = 1; i <= 8; ++i) {
            c.MXS(i) = case_moment(k663, base + 18 + i);
            c.MXL(i) = case_moment(k665, base + 18 + i);
        }
    } else {
        for (int i = 1; i <= 8; ++i) c.MXA(i) = case_moment(k664, base + 18 + i);
        auto permanent = [&](int32_t rec) {
            float m = 0;
            ftn::read_rec(k664, base + rec, "(10X,1E13.6)", m);
            return m * 1.0e6f;
        };
        c.M0D = permanent(5) + permanent(6);
        c.M0SMAX = permanent(11);
        c.M0SMIN = permanent(12);
    }
    // The new edition's basic combination carries γ0; the design values are without it, and the
    // clauses apply it once.
    const float g0 = c.new_code() && c.IMPORTANCE > 0.0f ? c.IMPORTANCE : 1.0f;
    for (int i = 1; i <= 8; ++i) {
        c.MX(i) /= g0;
        c.QY(i) /= g0;
        if (c.box_kind()) {
            c.QL(i) /= g0;
            c.QR(i) /= g0;
        } else {
            c.TZ(i) /= g0;
        }
    }
    for (int i = 1; i <= 8; ++i) {
        c.MX(i) *= 1.0e6f;
        c.QY(i) *= 1.0e3f;
        c.FN(i) *= 1.0e3f;
        if (!c.box_kind()) c.TZ(i) *= 1.0e6f;
    }
}

void dimensions(Common& c) {
    const engine::Geometry g =
        engine::section_geometry(c.section(), c.GKIND, c.SKIND, c.IGIR, c.NG, engine::drawn_girder(c.DRAWN, c.KTYPE, c.IGIR));
    c.BW = g.b;
    c.H = g.h;
    c.YT = g.yc;
    c.YB = g.hb;
}

// The bending bars lie inside the girder: the depths below them divide the flexural and crack
// formulas.
void refuse_bars_outside(const Common& c) {
    for (const auto& [name, a] : {std::pair{"上缘纵向抗弯钢筋重心到混凝土上表面的距离 AT", c.AT},
                                  {"下缘纵向抗弯钢筋重心到混凝土下表面的距离 AB", c.AB}})
        if (!(a < c.H))
            engine::refuse("主梁" + std::to_string(c.IGIR) + " 截面" + std::to_string(c.ISEC) + " 的梁高 H=" +
                           ftn::starred_text("(F10.1)", c.H) + " MM 不大于 .HUL 中" + name + "=" +
                           ftn::starred_text("(F10.1)", a) + " MM");
}

}  // namespace

void read_section(Common& c) {
    read_section_block(c);
    to_millimetres(c);
    c.GKIND = girder_kind(c);
    read_forces(c);
    dimensions(c);
    refuse_bars_outside(c);
}

void read_signs(Common& c) {
    for (c.J = 1; c.J <= c.NI; ++c.J) c.ISIGN(c.J) = case_moment(k666, block_start(c) + 20) < 0.0f ? -1 : 1;
}

}  // namespace zonx
