// The reaction and distribution file .TR2 of wul: the reactions of every bearing or support,
// then the girders' shares of a unit load per span and per section type.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>
#include "outside/live_loading/run_data.h"
#include "runtime/fortran/io.h"

namespace wul::detail {

// ---- .TR2 ---------------------------------------------------------------------------------

void write_matrix(const Matrix& m) {
    for (const Floats& row : m) ftn::write(kTR2, "(6E15.6)", row);
}

// The seven rows of a reaction block, each the largest and the least vertical reaction (kN):
// uniform temperature, sunshine (the vertical temperature modes), settlement, vehicle (with
// its impact), trailer, special vehicle, crowd. The stage analysis adds rows 1 and 2 where
// they press or lift, row 3 always, and of rows 4 to 7 vehicle and crowd together or the
// trailer, whichever is worse, the special vehicle in place of the vehicle where it is worse.
using ReactionRows = std::array<std::array<float, 2>, 7>;

// The part of program support s's reactions that a bearing takes, by its share of the
// support's vertical force and moment about the longitudinal axis (the whole support: {1, 0}).
ReactionRows reaction_rows(const Data& d, const Results& r, int s, Share share) {
    ReactionRows rows{};
    // Temperature: a uniform change between the rise and the fall (THIGH and TLOW, each with the
    // shrinkage-equivalent TCON), and the sunshine by either vertical mode.
    const auto temperature = [&](int c) {
        const std::array<float, 2>& t = d.temperature_reaction[z(c)][z(s - 1)];
        return share.V * t[0] + share.T * t[1];
    };
    const float rise = temperature(0) * (d.g.THIGH + d.g.TCON), fall = temperature(0) * (d.g.TLOW + d.g.TCON);
    rows[0] = {std::max(rise, fall), std::min(rise, fall)};
    rows[1] = {std::max(temperature(1), temperature(2)), std::min(temperature(1), temperature(2))};
    // Settlement: the support's share of the vertical reaction of its pier in every
    // combination, standing at the support's bearing centre (a pier settles as a whole).
    const int u = d.isup_1[z(s - 1)];
    const float part = 1.0f / static_cast<float>(std::count(d.isup_1.begin(), d.isup_1.end(), u));
    for (int k = 0; k < d.ncomb; ++k) {
        float v = 0;
        for (int t = 0; t < d.g.NS_2; ++t) v += d.SUB[z(k)][z(t)] * d.settle_reaction[z(t)][z(u - 1)] * part;
        v *= share.V;
        rows[2] = {k == 0 ? v : std::max(rows[2][0], v), k == 0 ? v : std::min(rows[2][1], v)};
    }
    // The live loads, each placed for the bearing's share of the support's reactions.
    const int node = d.isup_2[z(s - 1)];
    for (int load = 0; load < 4; ++load)
        rows[z(3 + load)] = bearing_reaction(static_cast<Load>(load), d.g, d.wheel_span, d.DL, d.DR,
                                             r.supports[z(s - 1)].block[z(load)], share, d.bsc1(node), d.bsc2(node),
                                             d.code_edition);
    return rows;
}

// The program support that carries the bearings of a section: the one at the section, else
// the nearest along the girder.
int support_of(const Data& d, int32_t section) {
    const auto gap = [&](int s) { return std::fabs(d.X[z(d.isup_2[z(s - 1)] - 1)] - d.X[z(section - 1)]); };
    int best = 1;
    for (int s = 2; s <= d.g.NS_2; ++s)
        if (gap(s) < gap(best)) best = s;
    return best;
}

void write_reaction_block(const ReactionRows& rows) {
    static const char* const labels[7] = {"  温度变化  ", "  日照温差  ", "  支座沉降  ", "  汽    车  ",
                                          "  挂    车  ", "  特种挂车  ", "  人    群  "};
    for (int j = 0; j < 7; ++j) ftn::write(kTR2, "(1A12,2F20.3)", labels[j], rows[z(j)][0], rows[z(j)][1]);
}

// A project with construction stages: one block per bearing of the last stage, in the order
// of the stage analysis, after the number of nodes it counts them on. The bearings of a
// section share the reactions of its program support as a rigid cap about the support's
// bearing centre.
void write_bearing_reactions(const Data& d, const Results& r) {
    const std::vector<Bearing>& bearings = d.last.bearings;
    ftn::write(kTR2, "(2I6)", d.g.NG, d.last.count);
    ftn::write_list(kTR2, "各支座竖向反力 (KN):  最大  最小");
    ftn::write_list(kTR2, "支座为最后施工阶段的支座; 活载按刚性墩帽分配到同一截面的各支座");
    for (std::size_t b = 0; b < bearings.size(); ++b) {
        const int s = support_of(d, bearings[b].section);
        std::vector<float> a;
        std::size_t at = 0;
        for (std::size_t k = 0; k < bearings.size(); ++k) {
            if (support_of(d, bearings[k].section) != s) continue;
            if (k == b) at = a.size();
            a.push_back(bearings[k].ecc - d.EB_C[z(s - 1)]);
        }
        ftn::write(kTR2, "(1A12,'  支座',I4,'  截面',I4,'  偏心',F9.3,'  墩台',I4)", "  恒载集中力",
                   static_cast<int>(b + 1), bearings[b].section, bearings[b].ecc, d.isup_1[z(s - 1)]);
        write_reaction_block(reaction_rows(d, r, s, rigid_cap(a)[at]));
    }
}

// A project without stages: one block per program support.
void write_support_reactions(const Data& d, const Results& r) {
    ftn::write(kTR2, "(2I6)", d.g.NG, d.g.NS_2);
    ftn::write_list(kTR2, "各支座竖向反力 (KN):  最大  最小");
    for (int s = 1; s <= d.g.NS_2; ++s) {
        ftn::write(kTR2, "(1A12,'  支座',I4,'  节点',I4)", "  恒载集中力", s, d.isup_2[z(s - 1)]);
        write_reaction_block(reaction_rows(d, r, s, {1, 0}));
    }
}

// The girders' shares of a unit load across a section whose transverse points are x: moments
// and torques by the rigid cross-beam, shears by the lever rule, each matrix after its title.
void write_distribution(const Floats& x) {
    ftn::write_list(kTR2, "((MX(I,J),J=1,NG+2),I=1,NG)");
    write_matrix(rigid_crossbeam(x));
    ftn::write_list(kTR2, "((QY(I,J),J=1,NG+2),I=1,NG)");
    write_matrix(lever_rule(x));
    ftn::write_list(kTR2, "((TZ(I,J),J=1,NG+2),I=1,NG)");
    write_matrix(rigid_crossbeam(x));
}

// The matrices of each span (at the girders of its middle section's type), then those of each
// section type at its own girders, which the distribution engine takes for the computing
// sections of that type.
void write_tr2(const Data& d, const Results& r) {
    const engine::GeneralData& g = d.g;
    if (d.staged) write_bearing_reactions(d, r);
    else write_support_reactions(d, r);
    ftn::write(kTR2, "(A)", " 内力横向分配矩阵：");
    for (int j = 0; j < g.NSPAN_2; ++j) {
        ftn::write_list(kTR2, "跨号 =", j + 1);
        write_distribution(d.SC0[z(d.type_of(d.MID[z(j)]) - 1)]);
    }
    ftn::write(kTR2, "(A)", engine::kTypeMatrices);
    for (int t = 1; t <= g.NTS; ++t) {
        ftn::write_list(kTR2, "截面类型 =", t);
        write_distribution(d.SC0[z(t - 1)]);
    }
}

}  // namespace wul::detail
