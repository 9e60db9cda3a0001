// Stirrups and torsion bars of a prestressed section by the old code edition: the slab strip as
// one panel, the T-beam as its web and two top-flange overhangs sharing the torque by their
// torsional moduli, the box as a web under shear and four flange panels under the shear of the
// vertical force and of the torsional shear flow.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "engines/shared/compression_zone.h"
#include "engines/sklo/old_edition.h"
#include "engines/sklo/tension_steel.h"

namespace sklo::old_edition {

namespace {

struct PanelSplit {
    PanelSteel left, right;
};
// The two designs of a panel: with the axial force before the node (or the mean) and, at an
// anchorage node, with the force after it. `design` is given the axial force.
template <class Design>
PanelSplit both_panels(const ShearInput& in, float before, float after, Design design) {
    PanelSplit p;
    p.left = design(before);
    if (in.anchored) p.right = design(after);
    return p;
}

float left_force(const ShearInput& in) { return in.anchored ? in.N_before : in.N_mean; }

void slab(const ShearInput& in, int32_t row, float V, float T, SideDesign& left, SideDesign& right) {
    const Points s{in.section};
    const float h = (s.t(1) + s.t(2)) / 2, b = s.bm(1) + s.bm(2);
    const float h0 = in.h0[row - 1];
    const float Wt = (3 * b - h) * h * h / 6;
    const PanelSplit p = both_panels(in, left_force(in), in.N_after, [&](float N) {
        return TVACT(row, 5, T, V, b, h0, h, Wt, in.m.C, in.m.Ra, in.m.Rl, in.m.FSV, in.m.FYL, N, in.A, KGC, KGS);
    });
    left.web_shear = p.left.AVS, left.web_torsion = p.left.ATS, left.web_bars = p.left.ATL;
    right.web_shear = p.right.AVS, right.web_torsion = p.right.ATS, right.web_bars = p.right.ATL;
}

void t_beam(const ShearInput& in, int32_t row, float V, float T, SideDesign& left, SideDesign& right) {
    const Points s{in.section};
    const float t = std::min(s.t(1), s.t(2));
    const float h = s.v(5) - s.v(2) + t / 2;
    const zonx::TBeamModuli W = zonx::t_beam_moduli(h, s.t(5), s.t(1), s.t(2), s.bm(1), s.bm(2));
    const float Wtw = W.web, Wt1 = W.flange1, Wt2 = W.flange2, Wt = W.total(), b1 = W.b1, b2 = W.b2;
    // Away from an anchorage the web and the flanges are designed without axial force; at an
    // anchorage node each panel takes its share of the element forces on either side.
    auto share = [&](float N, float area) { return in.anchored ? N * area / in.A : 0.0f; };
    const float h0 = in.h0[row - 1];
    const PanelSplit web = both_panels(in, in.N_before, in.N_after, [&](float N) {
        return TVACT(row, 5, std::fabs(T * Wtw / Wt), V, s.t(5), h0, h, Wtw, in.m.C, in.m.Ra, in.m.Rl, in.m.FSV,
                     in.m.FYL, share(N, h * s.t(5)), h * s.t(5), KGC, KGS);
    });
    auto flange = [&](int32_t K, float b, float thickness, float Wtf) {
        return both_panels(in, in.N_before, in.N_after, [&](float N) {
            return TVACT(row, K, std::fabs(T * Wtf / Wt), 0.0f, thickness, b, b, Wtf, in.m.C, in.m.Ra, in.m.Rl,
                         in.m.FSV, in.m.FYL, share(N, b * thickness), b * thickness, KGC, KGS);
        });
    };
    const PanelSplit f1 = flange(1, b1, s.t(1), Wt1), f2 = flange(2, b2, s.t(2), Wt2);
    for (auto [side, w, a, b] : {std::tuple{&left, web.left, f1.left, f2.left}, std::tuple{&right, web.right, f1.right, f2.right}}) {
        side->web_shear = w.AVS, side->web_torsion = w.ATS, side->web_bars = w.ATL;
        const PanelSteel flanges = zonx::flange_halves(a, b);
        side->flange[0] = flanges.ATS;
        side->flange[1] = flanges.ATL;
    }
}

// A box panel under shear alone: the stirrups, or the failure mark and its message.
void box_panel(const ShearInput& in, int32_t row, int32_t K, float V, float b, float h0, float area, float& left,
               float& right) {
    if (V421(in.m.Ra, b, h0, KGC) >= V) {
        left = VV4231(V, in.m.Ra, b, h0, in.m.FSV, left_force(in) * area / in.A, KGC, KGS);
        if (in.anchored) right = VV4231(V, in.m.Ra, b, h0, in.m.FSV, in.N_after * area / in.A, KGC, KGS);
    } else {
        left = kFailed;
        if (in.anchored) right = kFailed;
        SECT10(row, K, V, in.m.Ra, b, h0, KGC);
    }
}

void box(const ShearInput& in, int32_t row, float V, float q3, float q4, SideDesign& left, SideDesign& right) {
    const Points s{in.section};
    const float h = HBOX(in.section.V, in.section.T, in.arc);
    const float h0 = in.h0[row - 1];
    const Depth d = section_depth(in.section, false, false, false, in.drawn);
    const float b = in.arc ? engine::arc_outer_web(in.section, in.first, in.last, d.b) : d.b;
    box_panel(in, row, 5, std::fabs(V), b, h0, h * b, left.web_shear, right.web_shear);
    const float k2 = s.v(2) / in.section.Iu, k5 = s.v(5) / in.section.Iu;
    const float panel_shear[4] = {k2 * V * s.t(1) * s.bm(1) * s.bm(1) / 2 + q3 * s.b(1),
                                  -k2 * V * s.t(2) * s.bm(2) * s.bm(2) / 2 + q4 * s.b(2),
                                  -k5 * V * s.t(3) * s.bm(3) * s.bm(3) / 2 + q3 * s.b(3),
                                  k5 * V * s.t(4) * s.bm(4) * s.bm(4) / 2 + q4 * s.b(4)};
    for (int32_t p = 1; p <= 4; ++p) {
        if (s.t(p) < 1.0E-5f || s.b(p) < 1.0E-5f) continue;
        box_panel(in, row, p, std::fabs(panel_shear[p - 1]), s.t(p), s.b(p), s.b(p) * s.t(p), left.flange[p - 1],
                  right.flange[p - 1]);
    }
}

}  // namespace

float web_depth(float M, const Depth& d, const TendonGroup& group, const TensionFaces& bars, float Ry, float Rg) {
    const bool hogging = M < 0.0f;
    return tension_steel(hogging, d.h, d.yt, group.tendons, hogging ? bars.top : bars.bottom,
                         hogging ? bars.a_top : bars.a_bot, Ry, Rg)
        .h0;
}

SectionDesign shear_torsion(const ShearInput& in) {
    SectionDesign r;
    // The torque is designed wherever it exceeds the clauses' threshold, on straight girders too.
    for (int32_t row = 5; row <= 8; ++row) {
        const float V = std::fabs(in.V[row - 1]);
        const float T = std::fabs(in.T[row - 1]);
        SideDesign left, right;
        if (in.kind == "PLAT") slab(in, row, V, T, left, right);
        else if (in.kind == "TTTT") t_beam(in, row, V, T, left, right);
        else box(in, row, in.V[row - 1], in.q3[row - 1], in.q4[row - 1], left, right);
        r.left.raise(left);
        r.right.raise(right);
    }
    return r;
}

}  // namespace sklo::old_edition
