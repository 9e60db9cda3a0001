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

namespace {

// Each combination of set s under the decisions that the governing set g makes: whether the
// vehicle (or trailer) acts with the permanent load, the enhancement factor, and which variable
// actions count. On the governing set itself they are the kernels; a companion takes the same
// factors on its own values, so that its result is the value concurrent with the governing one.
float combination_I(const OldSet& s, const OldSet& g, float limit) {
    if (!same_sense(g.Q1, g.G, limit)) return 1.4f * (s.Q1 + s.Q2) + 0.9f * s.G;
    const float Sg = 1.4f * (g.Q1 + g.Q2) + 1.2f * g.G;
    float S = 1.4f * (s.Q1 + s.Q2) + 1.2f * s.G;
    if (std::fabs(Sg) >= 1e-8f) S = S * engine::factor_I_II(g.Q1, Sg);
    return S;
}

float combination_II(const OldSet& s, const OldSet& g, float limit) {
    const float Kp = g.K > 0 ? s.K : 0.0f;  // the temperature counts when the governing one is positive
    if (!same_sense(g.Q1, g.G, limit)) return 1.3f * (s.Q1 + s.Q2 + s.T + Kp) + 0.8f * s.G;
    const float Sg = 1.3f * (g.Q1 + g.Q2 + g.T + positive(g.K)) + 1.1f * g.G;
    const float B = s.Q1 + s.Q2, C = 1.1f * s.G;
    float S = 1.3f * (B + s.T + Kp) + C;
    // The factor, chosen against the whole, enhances the vehicle, crowd and permanent parts.
    if (std::fabs(Sg) >= 1e-8f) S = (1.3f * B + C) * engine::factor_I_II(g.Q1, Sg) + 1.3f * (s.T + Kp);
    return S;
}

// A variable action counts in an allowable-stress combination when the governing one is positive.
float counted(float x, float governing) { return governing > 0 ? x : 0.0f; }

float allowable_I(const OldSet& s, const OldSet& g) { return s.G + counted(s.Q1, g.Q1) + counted(s.Q2, g.Q2); }

float allowable_II(const OldSet& s, const OldSet& g) {
    return s.G + s.T + counted(s.Q1, g.Q1) + counted(s.Q2, g.Q2) + counted(s.K, g.K);
}

float allowable_III(float V, float G, float Vg) { return Vg <= 0 ? G : (G + V) * 0.8333333f; }

}  // namespace

float CBI1(float Q1, float Q2, float G, float limit) {
    const OldSet s{Q1, Q2, G};
    return combination_I(s, s, limit);
}

float CBI2(float Q1, float Q2, float G, float K, float T, float limit) {
    const OldSet s{Q1, Q2, G, K, T};
    return combination_II(s, s, limit);
}

float CCBI1(float Q1, float Q2, float G) {
    const OldSet s{Q1, Q2, G};
    return allowable_I(s, s);
}

float CCBI2(float Q1, float Q2, float G, float K, float T) {
    const OldSet s{Q1, Q2, G, K, T};
    return allowable_II(s, s);
}

float CCBI3(float V, float G) { return allowable_III(V, G, V); }

namespace {

// The candidates of one family: combination k of a set under the governing set's decisions.
using Kernel = std::function<float(const OldSet&, const OldSet&, int)>;

float limit_state(const OldSet& s, const OldSet& g, int k, SenseLimits limits) {
    switch (k) {
    case 1: return combination_I(s, g, limits.vehicle);
    case 2: return combination_II(s, g, limits.vehicle);
    case 3: return engine::CBI3(s.V1, s.G, limits.trailer, g.V1, g.G);
    default: return engine::CBI3(s.V2, s.G, limits.trailer, g.V2, g.G);
    }
}

float allowable_stress(const OldSet& s, const OldSet& g, int k) {
    switch (k) {
    case 1: return allowable_I(s, g);
    case 2: return allowable_II(s, g);
    case 3: return allowable_III(s.V1, s.G, g.V1);
    default: return allowable_III(s.V2, s.G, g.V2);
    }
}

// The governing combination of the first set, and every set's value under it.
int32_t governing(const std::array<OldSet, 4>& sets, const Kernel& kernel, std::array<float, 4>& out) {
    int32_t k = 1;
    float best = kernel(sets[0], sets[0], 1);
    for (int j = 2; j <= 4; ++j) {
        const float s = kernel(sets[0], sets[0], j);
        if (s >= best) best = s, k = j;
    }
    for (std::size_t i = 0; i < 4; ++i) out[i] = kernel(sets[i], sets[0], k);
    return k;
}

}  // namespace

OldResult COMBI(const std::array<OldSet, 4>& sets, SenseLimits limits) {
    OldResult r;
    r.LS_number = governing(
        sets, [limits](const OldSet& s, const OldSet& g, int k) { return limit_state(s, g, k, limits); }, r.LS);
    r.AS_number = governing(sets, allowable_stress, r.AS);
    return r;
}

NewResult COMBI_34(const std::array<NewSet, 4>& sets, float gamma0, float VF) {
    const NewSet& g = sets[0];
    // A variable action of the governing force counts when it is greater than 0.
    const auto present = [](float x, float factor) { return x > 0 ? factor : 0.0f; };
    const float gG = g.G > 0 ? 1.2f : 1.0f;
    // The variable actions of the basic combination: the vehicle (with its factor VF), the crowd
    // and the temperature (uniform and gradient, one action), each with γQ = 1.4. The largest of
    // them on the governing force leads, whole (the vehicle unless another exceeds it); each of
    // the others takes ψc = 0.8 beside one other action, 0.7 beside two (JTG D60-2004 4.1.6).
    const auto variable = [&](const NewSet& s) {
        return std::array<float, 3>{present(g.Q1, VF) * s.Q1, present(g.Q2, 1.0f) * s.Q2,
                                    present(g.K, 1.0f) * s.K + present(g.Kg, 1.0f) * s.Kg};
    };
    const std::array<float, 3> governing = variable(g);
    std::size_t lead = 0;
    int counted = 0;
    for (std::size_t j = 0; j < 3; ++j) {
        if (governing[j] > 0) ++counted;
        if (governing[j] > governing[lead]) lead = j;
    }
    static constexpr float kPsiC[] = {1.0f, 1.0f, 0.8f, 0.7f, 0.6f};
    const float psi = kPsiC[counted];
    // The settlement is a foundation displacement, a permanent action of JTG D60-2004 4.1.6 with
    // its own factor (0.5 for concrete) and no combination factor ψ; it does not lower ψ of the
    // variable actions either.
    NewResult r{};
    for (std::size_t i = 0; i < 4; ++i) {
        const NewSet& s = sets[i];
        const std::array<float, 3> v = variable(s);
        float Q = 0;
        for (std::size_t j = 0; j < 3; ++j) Q += (j == lead ? 1.0f : psi) * v[j];
        r[0][i] = gamma0 * (gG * s.G + 0.5f * s.T + 1.4f * Q);
        // The frequent and quasi-permanent values of 4.1.7: the vehicle without its impact 0.7
        // and 0.4, the crowd 1.0 and 0.4, the temperature gradient 0.8, the uniform temperature
        // (another action) 1.0.
        const float temperature = present(g.K, 1.0f) * s.K + present(g.Kg, 0.8f) * s.Kg;
        r[1][i] = s.G + s.T + present(g.Q1_static, 0.7f) * s.Q1_static + present(g.Q2, 1.0f) * s.Q2 + temperature;
        r[2][i] = s.G + s.T + present(g.Q1_static, 0.4f) * s.Q1_static + present(g.Q2, 0.4f) * s.Q2 + temperature;
        r[3][i] = s.G + s.T + present(g.Q1, 1.0f) * VF * s.Q1 + present(g.Q2, 1.0f) * s.Q2 + present(g.K, 1.0f) * s.K +
                  present(g.Kg, 1.0f) * s.Kg;
        r[4][i] = s.G + s.T + present(g.K, 1.0f) * s.K + present(g.Kg, 1.0f) * s.Kg + present(g.V2, 1.0f) * s.V2;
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

// Whether the governing component (the first) of an action's effects is round-off of nothing:
// within 1e-4 of the largest of the effects of `a` and `b`, as a shear at the middle of a span
// that the action bends uniformly or symmetrically.
bool negligible(const Effects& a, const Effects& b) {
    float size = 0;
    for (std::size_t i = 0; i < 4; ++i) size = std::max({size, std::fabs(a[i]), std::fabs(b[i])});
    const float noise = 1e-4f * size;
    return std::fabs(a[0]) <= noise && std::fabs(b[0]) <= noise;
}

// The temperature action of a case (the governing component first): of the rise and the fall,
// and of the sunshine maximum and minimum, the one that adds more to the governing component,
// as MAXMAX takes them. A pair that leaves the governing component where it is (both members
// within round-off of nothing, as a sunshine mode's shear where the mode bends the span
// uniformly) decides nothing: the governing component takes none of it and the companions the
// middle of the pair, so that a section and its mirror image get mirror rows. The uniform part
// (rise or fall) and the gradient part (sunshine) are kept apart: the new code takes them with
// different factors.
struct Temperatures {
    Effects uniform{}, gradient{};
};

Temperatures temperature(const Effects& rise, const Effects& fall, const Effects& sun_max, const Effects& sun_min) {
    Temperatures R;
    const auto add_pair = [](Effects& into, const Effects& A, const Effects& B) {
        if (negligible(A, B)) {
            for (std::size_t i = 1; i < 4; ++i) into[i] += 0.5f * (A[i] + B[i]);
            return;
        }
        Effects none{};
        Effects chosen{};
        engine::MAXMAX(A, B, none, none, 1, chosen);
        for (std::size_t i = 0; i < 4; ++i) into[i] += chosen[i];
    };
    add_pair(R.uniform, rise, fall);
    add_pair(R.gradient, sun_max, sun_min);
    return R;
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
        const Temperatures K = temperature(scaled(act.rise, k.s, o), scaled(act.fall, k.s, o), scaled(act.sun_max, k.s, o),
                                      scaled(act.sun_min, k.s, o));
        const int p = o[0];
        bool take_max = k.settlement > 0 || (in.settlement_by_sense && k.s > 0);
        if (k.settlement == 0 && !in.settlement_by_sense) {
            const float t = k.s > 0 ? std::max(act.settle_min[p], act.settle_max[p])
                                    : std::min(act.settle_min[p], act.settle_max[p]);
            take_max = t == act.settle_max[p];
        }
        // The settlement rows are envelopes, component by component, of the settlement
        // combinations: the governing component takes the row of its sense; a companion, whose
        // value concurrent with the governing one no row holds, takes the middle of its own two
        // values (taking the same row would pair a largest shear with a largest moment at one
        // end of a span and with a least one at the other).
        const Effects& row = take_max ? act.settle_max : act.settle_min;
        Effects T{};
        for (std::size_t c = 0; c < 4; ++c)
            T[c] = static_cast<int>(c) == p ? row[c] : 0.5f * (act.settle_max[c] + act.settle_min[c]);
        const std::size_t a = static_cast<std::size_t>(k.a - 1);
        const Effects q1 = scaled(in.vehicle[a], k.s, o), q2 = scaled(in.crowd[a], k.s, o);
        const Effects q1_static = scaled(in.vehicle_static[a], k.s, o);
        // A permanent load whose governing component is round-off of nothing does not decide
        // the sense of the combination by its sign: it counts as none.
        Effects g = scaled(G, k.s, o);
        if (negligible(g, g)) g[0] = 0;
        const Effects t = scaled(T, k.s, o);
        const Effects v1 = scaled(in.trailer[a], k.s, o), v2 = scaled(special[a], k.s, o);
        const auto store = [&](std::size_t file, const std::array<float, 4>& values, int32_t number) {
            CaseRow& row = rows[file - 1][static_cast<std::size_t>(k.index - 1)];
            // Back in component order and in true sign.
            for (std::size_t i = 0; i < 4; ++i) row.values[static_cast<std::size_t>(o[i])] = k.s * values[i];
            row.number = number;
        };
        if (new_code) {
            std::array<NewSet, 4> sets;
            for (std::size_t i = 0; i < 4; ++i)
                sets[i] = {q1[i], q2[i], g[i], K.uniform[i], t[i], v2[i], K.gradient[i], q1_static[i]};
            const NewResult r = COMBI_34(sets, in.IMPORTANCE, in.VF);
            for (std::size_t n = 1; n <= 5; ++n) store(n, r[n - 1], static_cast<int32_t>(n));
        } else {
            std::array<OldSet, 4> sets;
            for (std::size_t i = 0; i < 4; ++i)
                sets[i] = {q1[i], q2[i], g[i], K.uniform[i] + K.gradient[i], t[i], v1[i], v2[i]};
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
