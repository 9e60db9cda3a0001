// The design of girder IGIR at section J: the bending steel of the four strength cases, the
// crack width of the service moments with its crack-control steel, the stirrups and the
// longitudinal torsion bars of the pieces of the section.
#include <algorithm>
#include <cmath>
#include <string>

#include "engines/shared/compression_zone.h"
#include "engines/zonx/bars.h"
#include "engines/zonx/clauses.h"
#include "engines/zonx/flexure.h"
#include "engines/zonx/materials.h"
#include "engines/zonx/units.h"
#include "engines/zonx/zonx.h"
#include "runtime/fortran/io.h"

namespace zonx {

namespace {

// The web of girder IGIR of an arc-bottom box: its arc slab for an outer girder, else b.
float arc_web(const Common& c, float b) {
    return engine::arc_outer_web(c.section(), c.IGIR == 1, c.IGIR == c.NG, b);
}

// The distance of the bottom bending bars' resultant from the bottom face: an arc-bottom box's
// outer girder lays them along its arc slab.
float arc_cover(const Common& c) {
    if (c.SKIND != "QAR") return c.AB;
    return engine::arc_bar_cover(c.section(), c.IGIR == 1, c.IGIR == c.NG, c.AB);
}

}  // namespace

void flexural_design(Common& c) {
    auto T = [&](int k) { return c.T(k, c.IGIR); };
    for (int k = 1; k <= 8; ++k) c.AS_TOP(k) = c.AS_BOT(k) = 0.0f;
    c.BOT_SHIFT(c.J) = 0.0f;
    const engine::ISection s = c.section();
    engine::GirderPlace place = engine::girder_place(c.SKIND, c.IGIR, c.NG);
    place.drawn = engine::drawn_girder(c.DRAWN, c.KTYPE, c.IGIR);
    for (int cs = 1; cs <= 4; ++cs) {
        const float N = c.FN(cs);
        const bool top = c.MX(cs) < 0.0f;
        const float Md = top ? -c.MX(cs) : c.MX(cs);
        const float Y1 = top ? c.YB : c.YT;
        // A slab's bars lie at the depth of the part they lie over.
        const float cover = top ? c.AT : arc_cover(c);
        const float h0 = c.GKIND == "PLAT" ? slab_bar_depth(c.plates(), cover) : c.H - cover;
        // The concrete of the compression side: the web and each flange overhang with its own
        // thickness.
        const engine::CompressionZone z = engine::compression_zone(s, top, place);
        float AS = 0;
        const float KC = c.XIB;
        const auto design = [&](float depth) {
            if (c.new_code())
                new_edition::zone_steel(Md, N, c.IMPORTANCE, z, depth, Y1, c.FCD, c.FSD, KC, c.KC1, AS);
            else
                old_edition::zone_steel(Md, N, z, depth, Y1, old_edition::GAMAC, c.RA, c.RGM, KC, c.KC1, AS);
        };
        design(h0);
        // The bottom bars of a T girder lie in its web, in as many layers as they need: the
        // design takes the depth to their centroid, which moves up with every further layer.
        if (!top && c.GKIND == "TTTT") {
            float shift = 0;
            for (int pass = 0; pass < 10; ++pass) {
                const BarLayers layers = lay_in_layers(NGANG(AS, c.ASM), c.DM, c.web_room(T(5)));
                if (layers.shift == shift || !layers.fits) break;
                shift = layers.shift;
                design(h0 - shift);
            }
            if (shift > c.BOT_SHIFT(c.J)) c.BOT_SHIFT(c.J) = shift;
        }
        (top ? c.AS_TOP(cs) : c.AS_BOT(cs)) = AS;
        if (c.KC1 > KC) {
            ftn::write(kReportUnit, "(' 情况',I2,' 受压区高度 KC1=',F6.3,' 大于许可值 KC=',F6.3)", cs, c.KC1, KC);
            if (top) {
                c.AS_TOP(cs) = kNoArea;
            } else {
                c.AS_BOT(cs) = c.new_code() ? kFailed : kNoArea;
                c.AS_TOP(cs) = 0.0f;
            }
        }
    }
    c.A_TOP(c.J) = SMAX(8, &c.AS_TOP(1));
    c.A_BOT(c.J) = SMAX(8, &c.AS_BOT(1));
}

namespace {

void write_quantities_new(const Common& c, const Edge& e, float C1, float Ml, float Ms, float C2, float C3, float As,
                          const CrackPass& p) {
    ftn::write_list(kCrackUnit, e.top ? "上缘裂缝计算循环迭代次数=" : "下缘裂缝计算循环迭代次数=", p.NITER);
    ftn::write(kCrackUnit,
               std::string("(' 截面',I5,'  C1=',F5.2,'  MXL=',E13.6,'  MXS=',E13.6,'  C2=',F7.4,'  C3=',F5.2,"
                           "'  H0=',F8.1,'  b*h0+(bf-b)*hf=',E13.6,/,"
                           "'   σss=',F10.3,'  Es=',E13.6,'  AG=',F10.2,'  AS=',F12.2,'  d=',F7.2,"
                           "'  ρ(计算值)=',F9.6,'  ρ(取值)=',F7.4,'  ") +
                   (e.top ? "上缘" : "下缘") + "裂缝Wfk=',F9.5)",
               c.ISEC, C1, Ml, Ms, C2, C3, e.h0, e.A, p.sigma, c.ES, p.DAS, As, p.d, p.rho.computed, p.rho.adopted, p.W);
}

// The distance of the bending bars' centroid from the bottom face: a T girder's bars in layers
// lie higher than one layer's.
float bottom_cover(const Common& c) { return arc_cover(c) + (c.GKIND == "TTTT" ? c.BOT_SHIFT(c.J) : 0.0f); }

void crack_edge_new(Common& c, bool top, float Ms, float Ml, float C2, float C1, float C3) {
    const Edge e = edge(top, c.H, c.AT, bottom_cover(c), c.plates(), c.GKIND);
    // A section whose bending design failed enters with the failure value as its steel.
    const float As = shown(top ? c.A_TOP(c.J) : c.A_BOT(c.J));
    const float M = top ? -Ms : Ms;
    const CrackSearch search = search_crack_steel(As, M, C1, C2, C3, e, c.ES, c.DM, c.DCR, c.WLIM);
    for (const CrackPass& p : search.passes) write_quantities_new(c, e, C1, Ml, Ms, C2, C3, As, p);
    if (!search.settled)
        ftn::write_list(engine::kLogUnit, "主梁", c.IGIR, "截面", c.ISEC, top ? "上缘" : "下缘",
                        "裂缝计算循环迭代", kCrackPassLimit, "次后仍未收敛, 取最后一次的结果");
    (top ? c.AC_TOP(c.J) : c.AC_BOT(c.J)) = search.additional;
}

void crack_row_old(Common& c, int I, float C1, float C3) {
    const float M = c.MXA(I);
    const float M0 = c.M0D + (I == 1 ? c.M0SMAX : c.M0SMIN);
    const float C2 = long_term_coefficient_old(M0, M);
    const bool top = M < 0.0f;
    const Edge e = edge(top, c.H, c.AT, bottom_cover(c), c.plates(), c.GKIND);
    const float As = shown(top ? c.A_TOP(c.J) : c.A_BOT(c.J));
    const float size = top ? -M : M;
    const Ratio rho = ratio(As, e.A);
    const float sigma = steel_stress(size, As, e.h0);
    const float W = crack_width(C1, C2, C3, sigma, c.ES, c.DM, rho.adopted);
    ftn::write(kCrackUnit,
               std::string("(' 截面',I5,'  C1=',F5.2,'  M0=',E13.6,'  M=',E13.6,'  C2=',F7.4,'  C3=',F5.2,'  ") +
                   (top ? "H0" : "h0") +
                   "=',F8.1,'  b*h0+(bi-b)*hi=',E13.6,/,'   σg=',F10.3,'  Eg=',E13.6,'  Ag=',F12.2,'  d=',F7.2,"
                   "'  μ(计算值)=',F9.6,'  μ(取值)=',F7.4,'  " +
                   (top ? "上缘" : "下缘") + "裂缝df=',F9.5)",
               c.ISEC, C1, M0, M, C2, C3, e.h0, e.A, sigma, c.ES, As, c.DM, rho.computed, rho.adopted, W);
    const float required = required_area_old(size, C1, C2, C3, e, c.ES, c.DM, c.WLIM);
    float& total = top ? c.AC_TOP(c.J) : c.AC_BOT(c.J);
    if (required > total) total = required;
}

}  // namespace

void crack_design(Common& c) {
    const float C1 = surface_coefficient(c.KSURF);
    const float C3 = member_coefficient(c.GKIND);
    if (!c.new_code()) {
        crack_row_old(c, 1, C1, C3);
        crack_row_old(c, 2, C1, C3);
        return;
    }
    if (!(c.MXS(1) < 0.0f)) {
        if (c.MXS(1) == 0.0f && c.MXL(1) != 0.0f)
            engine::refuse("主梁 " + std::to_string(c.IGIR) + " 截面 " + std::to_string(c.ISEC) +
                           ": 短期效应组合弯矩 Ms=0 而长期效应组合弯矩 Ml≠0, 无法计算裂缝宽度");
        crack_edge_new(c, false, c.MXS(1), c.MXL(1), long_term_coefficient_bottom(c.MXS(1), c.MXL(1)), C1, C3);
    }
    if (c.MXS(2) < 0.0f)
        crack_edge_new(c, true, c.MXS(2), c.MXL(2), long_term_coefficient_top(c.MXS(2), c.MXL(2)), C1, C3);
}

namespace {

// The longitudinal steel ratio P of the shear formula for case IC of a piece of width b and
// effective depth h0: the bending steel the section's design gives the face that the case's
// moment puts in tension (none counted where that design failed).
float steel_percentage(const Common& c, int IC, float b, float h0) {
    const float As = c.MX(IC) < 0.0f ? c.A_TOP(c.J) : c.A_BOT(c.J);
    return new_edition::steel_percentage(failed(As) ? 0.0f : As, b, h0);
}

// One piece by the clauses of the edition; P the longitudinal steel ratio of the new edition's
// shear formula.
PieceSteel piece(const Common& c, int IC, int IPANEL, float T, float V, float b, float h0, float h, float Wt,
                 float P) {
    const float core = c.CSV + c.DSV;
    if (c.new_code())
        return new_edition::TVACT(IC, IPANEL, T, V, c.IMPORTANCE, b, h0, h, Wt, c.MC, core, c.FCD, c.FTD, c.FSV,
                                  c.FST, c.ISIGN(c.J), P);
    return old_edition::TVACT(IC, IPANEL, T, V, b, h0, h, Wt, core, c.RA, c.RL, c.RGK, c.RGT, old_edition::GAMABC,
                              old_edition::GAMABS);
}

// The shear stirrups of a box web or plate. By the new edition a web or plate whose shear the
// concrete carries alone (0.5 ftd b h0 / γ0 at least V) needs none by calculation; the old
// edition's stirrup formula comes to 0 below its own limit (0.07 Ra b h0 γb/γc).
float box_shear(const Common& c, int IC, int IPANEL, float V, float b, float h0, float P) {
    if (c.new_code())
        return new_edition::shear_stirrups(IC, IPANEL, V, c.IMPORTANCE, b, h0, c.MC, c.FTD, c.FSV, c.ISIGN(c.J), P);
    return old_edition::shear_stirrups(IC, IPANEL, V, b, h0, c.RA, c.RGK, old_edition::GAMABC, old_edition::GAMABS);
}

void slab_pieces(Common& c) {
    auto T = [&](int k) { return c.T(k, c.IGIR); };
    auto Bm = [&](int k) { return c.Bm(k, c.IGIR); };
    const float h = (T(1) + T(2)) / 2.0f;
    const float b = Bm(1) + Bm(2);
    const float Wt = (3.0f * b - h) * h * h / 6.0f;
    for (int cs = 5; cs <= 8; ++cs) {
        // The shear depth runs to the tension bars of the case, as the bending design lays them:
        // each at the depth of the part it lies over, so that b·h0 = Σ Bm·(T − a). The mean
        // depth overstates it where the strip's parts differ in depth (an edge strip).
        const float h0 = slab_bar_depth(c.plates(), c.MX(cs) < 0.0f ? c.AT : c.AB);
        const PieceSteel s =
            piece(c, cs, 5, std::fabs(c.TZ(cs)), std::fabs(c.QY(cs)), b, h0, h, Wt, steel_percentage(c, cs, b, h0));
        c.SVC(cs) = s.AVS;
        c.STC(cs) = s.ATS;
        c.SLC(cs) = s.ATL;
    }
}

void t_pieces(Common& c) {
    auto T = [&](int k) { return c.T(k, c.IGIR); };
    auto Bm = [&](int k) { return c.Bm(k, c.IGIR); };
    // The torque is designed wherever it exceeds the clauses' threshold, on straight girders too.
    const float hw = c.H;
    const TBeamModuli W = t_beam_moduli(hw, T(5), T(1), T(2), Bm(1), Bm(2));
    const float Wt5 = W.web, Wt1 = W.flange1, Wt2 = W.flange2, Wt = W.total(), w1 = W.b1, w2 = W.b2;
    const float h0 = hw - (c.AT + c.AB) / 2.0f;
    for (int cs = 1; cs <= 8; ++cs) {
        const PieceSteel web = piece(c, cs, 5, std::fabs(c.TZ(cs) / Wt * Wt5), std::fabs(c.QY(cs)), T(5), h0, hw, Wt5,
                                     steel_percentage(c, cs, T(5), h0));
        c.SVC(cs) = web.AVS;
        c.STC(cs) = web.ATS;
        c.SLC(cs) = web.ATL;
        const PieceSteel left = piece(c, cs, 1, std::fabs(c.TZ(cs) / Wt * Wt1), 0.0f, T(1), w1, w1, Wt1, 0.0f);
        const PieceSteel right = piece(c, cs, 2, std::fabs(c.TZ(cs) / Wt * Wt2), 0.0f, T(2), w2, w2, Wt2, 0.0f);
        const PieceSteel flanges = flange_halves(left, right);
        c.SPC(cs, 1) = flanges.ATS;
        c.SPC(cs, 2) = flanges.ATL;
        c.SPC(cs, 3) = right.ATS;
        c.SPC(cs, 4) = right.ATL;
    }
}

void box_pieces(Common& c) {
    auto T = [&](int k) { return c.T(k, c.IGIR); };
    auto B = [&](int k) { return c.B(k, c.IGIR); };
    auto Bm = [&](int k) { return c.Bm(k, c.IGIR); };
    const float h0 = c.H - (c.AT + arc_cover(c)) / 2.0f;
    const float b = c.SKIND == "QAR" ? arc_web(c, c.BW) : c.BW;
    const float s[4] = {0.5f, -0.5f, -0.5f, 0.5f};
    for (int cs = 1; cs <= 8; ++cs) {
        c.SVC(cs) = box_shear(c, cs, 5, std::fabs(c.QY(cs)), b, h0, steel_percentage(c, cs, b, h0));
        for (int p = 1; p <= 4; ++p) {
            c.SPC(cs, p) = 0.0f;
            if (T(p) < 1.0e-5f || B(p) < 1.0e-5f) continue;
            // The vertical shear's share in the plate is taken with the plate's own thickness.
            const float y = p <= 2 ? c.V(2, c.IGIR) : c.V(5, c.IGIR);
            const float q = (p == 1 || p == 3) ? c.QL(cs) : c.QR(cs);
            const float F = (c.QY(cs) / c.Iu(c.IGIR)) * y * T(p) * Bm(p) * Bm(p) * s[p - 1] + q * B(p);
            // A plate has no longitudinal tension steel of its own to count.
            c.SPC(cs, p) = box_shear(c, cs, p, std::fabs(F), T(p), B(p), 0.0f);
        }
    }
}

}  // namespace

void shear_torsion_design(Common& c) {
    if (c.GKIND == "TTTT") {
        t_pieces(c);
    } else if (c.box_kind()) {
        box_pieces(c);
    } else {
        slab_pieces(c);
    }
    const int J = c.J;
    c.A_SV(J) = SMAX(8, &c.SVC(1));
    c.A_ST(J) = SMAX(8, &c.STC(1));
    c.A_SL(J) = SMAX(8, &c.SLC(1));
    float column[8];
    Vec* maxima[4] = {&c.A_P1, &c.A_P2, &c.A_P3, &c.A_P4};
    for (int p = 1; p <= 4; ++p) {
        for (int cs = 1; cs <= 8; ++cs) column[cs - 1] = c.SPC(cs, p);
        (*maxima[p - 1])(J) = SMAX(8, column);
    }
}

}  // namespace zonx
