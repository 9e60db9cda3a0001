#include "engines/shared/girder_combination.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engines/shared/combination.h"

namespace engine::girder {

namespace {

float positive(float x) { return x > 0 ? x : 0.0f; }

// The vehicle and the permanent load act in one sense, or the vehicle is too small to matter.
bool same_sense(float Q1, float G, float limit) { return G * Q1 >= 0 || std::fabs(Q1) <= limit; }

}  // namespace

float CBI1(float Q1, float Q2, float G, float limit) {
    if (!same_sense(Q1, G, limit)) return 1.4f * (Q1 + Q2) + 0.9f * G;
    float S = 1.4f * (Q1 + Q2) + 1.2f * G;
    if (std::fabs(S) >= 1e-8f) S = S * engine::factor_I_II(Q1, S);
    return S;
}

float CBI2(float Q1, float Q2, float G, float K, float T, float limit) {
    const float Kp = positive(K);
    if (!same_sense(Q1, G, limit)) return 1.3f * (Q1 + Q2 + T + Kp) + 0.8f * G;
    const float B = Q1 + Q2, C = 1.1f * G;
    float S = 1.3f * (B + T + Kp) + C;
    // The factor, chosen against the whole, enhances the vehicle, crowd and permanent parts.
    if (std::fabs(S) >= 1e-8f) S = (1.3f * B + C) * engine::factor_I_II(Q1, S) + 1.3f * (T + Kp);
    return S;
}

float CCBI1(float Q1, float Q2, float G) { return G + positive(Q1) + positive(Q2); }

float CCBI2(float Q1, float Q2, float G, float K, float T) {
    return G + T + positive(Q1) + positive(Q2) + positive(K);
}

float CCBI3(float V, float G) { return V <= 0 ? G : (G + V) * 0.8333333f; }

namespace {

// The four candidates of one family on one set.
using Kernel = std::function<float(const OldSet&, int)>;

float limit_state(const OldSet& s, int k, SenseLimits limits) {
    switch (k) {
    case 1: return CBI1(s.Q1, s.Q2, s.G, limits.vehicle);
    case 2: return CBI2(s.Q1, s.Q2, s.G, s.K, s.T, limits.vehicle);
    case 3: return engine::CBI3(s.V1, s.G, limits.trailer);
    default: return engine::CBI3(s.V2, s.G, limits.trailer);
    }
}

float allowable_stress(const OldSet& s, int k) {
    switch (k) {
    case 1: return CCBI1(s.Q1, s.Q2, s.G);
    case 2: return CCBI2(s.Q1, s.Q2, s.G, s.K, s.T);
    case 3: return CCBI3(s.V1, s.G);
    default: return CCBI3(s.V2, s.G);
    }
}

// The governing combination of the first set, and every set's value under it.
int32_t governing(const std::array<OldSet, 4>& sets, const Kernel& kernel, std::array<float, 4>& out) {
    int32_t k = 1;
    float best = kernel(sets[0], 1);
    for (int j = 2; j <= 4; ++j) {
        const float s = kernel(sets[0], j);
        if (s >= best) best = s, k = j;
    }
    for (std::size_t i = 0; i < 4; ++i) out[i] = kernel(sets[i], k);
    return k;
}

}  // namespace

OldResult COMBI(const std::array<OldSet, 4>& sets, SenseLimits limits) {
    OldResult r;
    r.LS_number = governing(sets, [limits](const OldSet& s, int k) { return limit_state(s, k, limits); }, r.LS);
    r.AS_number = governing(sets, allowable_stress, r.AS);
    return r;
}

NewResult COMBI_34(const std::array<NewSet, 4>& sets, float gamma0, float VF) {
    const NewSet& g = sets[0];
    // A variable action of the governing force counts when it is greater than 0.
    const auto present = [](float x, float factor) { return x > 0 ? factor : 0.0f; };
    const float gG = g.G > 0 ? 1.2f : 1.0f;
    const float gQ1 = present(g.Q1, 1.4f), gQ2 = present(g.Q2, 1.4f), gK = present(g.K, 1.4f);
    float psi = 0.8f;
    if (g.Q2 > 0) psi = 0.7f;
    if (g.K > 0) psi = psi - 0.1f;
    if (g.T > 0) psi = psi - 0.1f;
    NewResult r{};
    for (std::size_t i = 0; i < 4; ++i) {
        const NewSet& s = sets[i];
        r[0][i] = gamma0 * (gG * s.G + gQ1 * VF * s.Q1 + psi * (gQ2 * s.Q2 + gK * s.K + 0.5f * s.T));
        r[1][i] = s.G + s.T + present(g.Q1, 0.7f) * s.Q1 + present(g.Q2, 1.0f) * s.Q2 + present(g.K, 0.8f) * s.K;
        r[2][i] = s.G + s.T + present(g.Q1, 0.4f) * s.Q1 + present(g.Q2, 0.4f) * s.Q2 + present(g.K, 0.8f) * s.K;
        r[3][i] = s.G + s.T + present(g.Q1, 1.0f) * VF * s.Q1 + present(g.Q2, 1.0f) * s.Q2 + present(g.K, 1.0f) * s.K;
        r[4][i] = s.G + s.T + present(g.K, 1.0f) * s.K + present(g.V2, 1.0f) * s.V2;
    }
    return r;
}

namespace {

// One computed case: the sign, the arrangement (1-6), the component order (the governing
// component first) and whether the whole settlement row is fixed by the case.
struct Case {
    int index;  // 1..8
    float s;
    int a;
    std::array<int, 4> order;
    int settlement;  // +1 the maximum row, -1 the minimum row, 0 chosen by the governing component
};

Effects scaled(const Effects& e, float s, const std::array<int, 4>& order) {
    return {s * e[order[0]], s * e[order[1]], s * e[order[2]], s * e[order[3]]};
}

}  // namespace

CaseRows combine_cases(const CombinationInput& in) {
    const SingleActions& act = in.actions;
    Effects G{};
    for (std::size_t c = 0; c < 4; ++c) G[c] = act.dead[c] + act.concentrated[c];
    const LiveForces special = in.LD3 == 1 ? in.special : LiveForces{};
    const bool new_code = in.code_edition == 1;
    CaseRows rows{};

    std::array<Case, 6> cases = {{{1, 1, 1, {0, 1, 2, 3}, 1},
                                  {2, -1, 4, {0, 1, 2, 3}, -1},
                                  {5, 1, 2, {1, 0, 2, 3}, 0},
                                  {6, -1, 5, {1, 0, 2, 3}, 0},
                                  {7, 1, 3, {2, 3, 0, 1}, 0},
                                  {8, -1, 6, {2, 3, 0, 1}, 0}}};
    // The shear flow or torque cases are governed by the left web's component, or the right
    // web's when the left web carries none; a girder whose webs carry none has no such case.
    const bool third_cases = in.cL != 0 || in.cR != 0;
    if (in.cL == 0) cases[4].order = cases[5].order = {3, 2, 0, 1};

    for (const Case& k : cases) {
        if (k.index >= 7 && !third_cases) break;
        const auto& o = k.order;
        std::array<float, 4> K{};
        engine::MAXMAX(scaled(act.rise, k.s, o), scaled(act.fall, k.s, o), scaled(act.sun_max, k.s, o),
                       scaled(act.sun_min, k.s, o), 1, K);
        const int p = o[0];
        bool take_max = k.settlement > 0 || (in.settlement_by_sense && k.s > 0);
        if (k.settlement == 0 && !in.settlement_by_sense) {
            const float t = k.s > 0 ? std::max(act.settle_min[p], act.settle_max[p])
                                    : std::min(act.settle_min[p], act.settle_max[p]);
            take_max = t == act.settle_max[p];
        }
        const Effects& T = take_max ? act.settle_max : act.settle_min;
        const std::size_t a = static_cast<std::size_t>(k.a - 1);
        const Effects q1 = scaled(in.vehicle[a], k.s, o), q2 = scaled(in.crowd[a], k.s, o);
        const Effects g = scaled(G, k.s, o), t = scaled(T, k.s, o);
        const Effects v1 = scaled(in.trailer[a], k.s, o), v2 = scaled(special[a], k.s, o);
        const auto store = [&](std::size_t file, const std::array<float, 4>& values, int32_t number) {
            CaseRow& row = rows[file - 1][static_cast<std::size_t>(k.index - 1)];
            // Back in component order and in true sign.
            for (std::size_t i = 0; i < 4; ++i) row.values[static_cast<std::size_t>(o[i])] = k.s * values[i];
            row.number = number;
        };
        if (new_code) {
            std::array<NewSet, 4> sets;
            for (std::size_t i = 0; i < 4; ++i) sets[i] = {q1[i], q2[i], g[i], K[i], t[i], v2[i]};
            const NewResult r = COMBI_34(sets, in.IMPORTANCE, in.VF);
            for (std::size_t n = 1; n <= 5; ++n) store(n, r[n - 1], static_cast<int32_t>(n));
        } else {
            std::array<OldSet, 4> sets;
            for (std::size_t i = 0; i < 4; ++i) sets[i] = {q1[i], q2[i], g[i], K[i], t[i], v1[i], v2[i]};
            const OldResult r = COMBI(sets, in.limits);
            store(1, r.LS, r.LS_number), store(4, r.AS, r.AS_number);
        }
    }
    if (new_code && !third_cases)
        for (std::size_t n = 1; n <= 5; ++n)
            for (std::size_t c = 6; c < 8; ++c) rows[n - 1][c].number = static_cast<int32_t>(n);
    for (auto& file : rows) file[2] = file[1], file[3] = file[0];
    return rows;
}

}  // namespace engine::girder
