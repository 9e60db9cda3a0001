#include "engines/zonx/crack.h"

#include <algorithm>
#include <cmath>

#include "engines/zonx/bars.h"

namespace zonx {

float surface_coefficient(int32_t KSURF) { return KSURF == 1 ? 1.0f : 1.4f; }

float member_coefficient(const std::string& GKIND) { return GKIND == "PLAT" ? 1.15f : 1.0f; }

float slab_bar_depth(const Plates& p, float a) {
    const float width = p.Bm[0] + p.Bm[1];
    if (!(width > 0.0f)) return (p.T[0] + p.T[1]) / 2.0f - a;
    return (p.Bm[0] * (p.T[0] - a) + p.Bm[1] * (p.T[1] - a)) / width;
}

Edge edge(bool top, float H, float AT, float AB, const Plates& p, const std::string& GKIND) {
    const float* T = p.T;
    const float* Bm = p.Bm;
    Edge e;
    e.top = top;
    // b·h0 + (bf − b)·hf of the tension edge (JTG D62-2004 6.4.3): the effective widths Bm are
    // the flanges' net overhangs beyond the web, so the flanges add their own areas whole.
    const bool slab = GKIND == "PLAT";
    if (top) {
        e.h0 = slab ? slab_bar_depth(p, AT) : H - AT;
        e.A = T[1] * Bm[1] + T[0] * Bm[0] + T[4] * e.h0;
    } else {
        e.h0 = slab ? slab_bar_depth(p, AB) : H - AB;
        if (slab)
            e.A = T[1] * Bm[1] + T[0] * Bm[0];
        else
            e.A = T[3] * Bm[3] + T[2] * Bm[2] + T[4] * e.h0;
    }
    return e;
}

Ratio ratio(float As_used, float A) {
    Ratio r;
    r.computed = As_used / A;
    r.adopted = r.computed;
    if (r.adopted < 0.006f) r.adopted = 0.006f;
    if (r.adopted > 0.02f) r.adopted = 0.02f;
    return r;
}

float steel_stress(float M, float As_used, float h0) {
    if (As_used >= 0.001f) return M / (0.87f * As_used * h0);
    return M / h0 * 1149.4253f;
}

float crack_width(float C1, float C2, float C3, float sigma, float ES, float d, float rho) {
    return C1 * C2 * C3 * sigma / ES * (30.0f + d) / (0.28f + 10.0f * rho);
}

float long_term_coefficient_bottom(float Ms, float Ml) { return Ml != 0.0f ? 1.0f + 0.5f * Ml / Ms : 1.0f; }

float long_term_coefficient_top(float Ms, float Ml) { return Ml < 0.0f ? 1.0f + 0.5f * Ml / Ms : 1.0f; }

CrackSearch search_crack_steel(float As, float M, float C1, float C2, float C3, const Edge& e, float ES, float DM,
                               float DCR, float WLIM, int32_t pass_limit) {
    CrackSearch search;
    float DAS = 0.0f;
    for (int32_t n = 1;; ++n) {
        CrackPass pass;
        pass.NITER = n;
        pass.DAS = DAS;
        const float As_used = As + DAS;
        pass.rho = ratio(As_used, e.A);
        pass.sigma = steel_stress(M, As_used, e.h0);
        pass.d = DD(As, DM, DAS, DCR);
        pass.W = crack_width(C1, C2, C3, pass.sigma, ES, pass.d, pass.rho.adopted);
        if (M >= 0.1f) {
            pass.DASREQ = C1 * C2 * C3 * M * (30.0f + pass.d) /
                              (0.87f * e.h0 * ES * WLIM * (0.28f + 10.0f * pass.rho.adopted)) -
                          As;
            if (pass.DASREQ < 0.0f) pass.DASREQ = 0.0f;
        }
        search.passes.push_back(pass);
        const float DASREQ = pass.DASREQ;
        bool stop = false;
        if (!(DASREQ > 0.0f)) {
            stop = true;
        } else if (DAS == 0.0f) {
            DAS = (DAS + DASREQ) / 2.0f;
        } else {
            const float S = DAS + DASREQ;
            if (std::fabs(DASREQ - S / 2.0f) / DASREQ > 0.005f)
                DAS = S / 2.0f;
            else
                stop = true;
        }
        if (stop || n >= pass_limit) {
            search.additional = (pass.DAS + DASREQ) / 2.0f;
            search.settled = stop;
            return search;
        }
    }
}

float long_term_coefficient_old(float M0, float M) {
    // The permanent part of a moment is at most the whole of it: where the variable actions of
    // the combination relieve the section (M smaller than M0), C2 takes its largest value 1.5
    // instead of growing without bound as M approaches zero.
    if (std::fabs(M) > 1.0f && M0 / M > 0.0f) return 1.0f + 0.5f * std::min(M0 / M, 1.0f);
    return 1.0f;
}

float required_area_old(float M, float C1, float C2, float C3, const Edge& e, float ES, float DM, float WLIM) {
    if (M < 0.1f) return 0.0f;
    const float P = ES * WLIM * e.h0 * 0.87f / (C1 * C2 * C3 * M);
    const float a = 10.0f * P;
    const float b = 0.28f * P * e.A;
    const float c = -(30.0f + DM) * e.A;
    return (std::sqrt(b * b - 4.0f * a * c) - b) / a * 0.5f;
}

}  // namespace zonx
