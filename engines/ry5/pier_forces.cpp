// The pier forces of the pier summary by cause: permanent and temperature actions of the pier
// body, support settlement, and the stage reactions of the construction-stage analysis.
#include <algorithm>
#include <cmath>

#include "engines/ry5/pier.h"
#include "engines/shared/general_data.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/items.h"

namespace ry5 {

using engine::skip;

Forces force_order(const BodyForces& p) { return {p[0], p[4], p[5], p[1], p[2], p[3]}; }

namespace {

// One pier-body table of .334: the rows of pier IP, its first (top) and last (bottom) node.
void pier_table(int unit, int IP, BodyForces& top, BodyForces& bottom) {
    skip(unit);
    for (int s = 1; s <= IP; ++s) {
        skip(unit, 2);
        int32_t N = 0;
        ftn::read(unit, "(35X,I6)", N);
        skip(unit, 2);
        for (int row = 1; row <= N + 1; ++row) {
            int32_t node = 0;
            BodyForces f{};
            ftn::read_list(unit, node, f[0], f[1], f[2], f[3], f[4], f[5]);
            if (s != IP) continue;
            if (row == 1) top = f;
            if (row == N + 1) bottom = f;
        }
    }
}

}  // namespace

void PILEF(int unit, int IP, PierBodyForces& f) {
    ftn::rewind(unit);
    ftn::scan_key(unit, 32, "          由于上部结构恒载而在墩");
    pier_table(unit, IP, f.DLT, f.DLB);
    ftn::scan_key(unit, 32, "          由于上部结构单位温升而");
    pier_table(unit, IP, f.UTT, f.UTB);
    ftn::scan_key(unit, 30, "          由于上部结构日照温差");
    pier_table(unit, IP, f.M1T, f.M1B);
    ftn::scan_key(unit, 30, "          由于上部结构日照温差");
    pier_table(unit, IP, f.M2T, f.M2B);
    for (BodyForces* v : {&f.UTT, &f.UTB, &f.DLT, &f.DLB, &f.M1T, &f.M1B, &f.M2T, &f.M2B})
        for (float& x : *v) x = -x;
}

namespace {
constexpr int k331 = 21, kJX = 25;
}

void FSUSL331(const std::string& file, int NP, int NC, int IP, ftn::Array<float, 2>& F) {
    ftn::open(k331, file, ftn::Status::Old);
    for (int i = 1; i <= NP; ++i)
        for (int m = 1; m <= 4; ++m) F(i, m) = 0;
    skip(k331, 3);
    for (int i = 1; i <= NC; ++i) {
        skip(k331, 5);
        for (int row = 1; row <= NP; ++row) {
            int32_t pier = 0;
            float f1 = 0, f2 = 0, f3 = 0;
            ftn::read_list(k331, pier, f1, f2, f3);
            if (row != IP) continue;
            F(i, 1) = f1, F(i, 2) = f2, F(i, 3) = f3, F(i, 4) = 0;
        }
    }
    ftn::close(k331);
}

void FSUSLMAX(int NC, int32_t count, const ftn::Array<float, 2>& C, const ftn::Array<float, 2>& F,
              ftn::Array<float, 2>& R) {
    for (int m = 1; m <= 4; ++m) R(1, m) = 0, R(2, m) = 0;
    if (count == 0) return;
    for (int m = 1; m <= 4; ++m) R(1, m) = -1e10f, R(2, m) = 1e10f;
    for (int j = 1; j <= count; ++j) {
        for (int m = 1; m <= 4; ++m) {
            float S = 0;
            for (int l = 1; l <= NC; ++l) S += F(l, m) * C(l, j);
            if (S > R(1, m)) R(1, m) = S;
            if (S < R(2, m)) R(2, m) = S;
        }
    }
}

StageReactions::StageReactions(int32_t nb)
    : NB(nb), section(nb), node(nb), pier(nb), ecc(nb) {
    for (auto& v : D) v.assign(static_cast<std::size_t>(nb), 0.0f);
    for (auto& v : P) v.assign(static_cast<std::size_t>(nb), 0.0f);
}

int32_t support_count_JX5(const std::string& file) {
    ftn::open(kJX, file, ftn::Status::Old);
    skip(kJX);
    int32_t NB = 0;
    ftn::read_list(kJX, NB);
    engine::refuse_outside(engine::last_read(kJX), "全部支座总数 NB", NB, 1, kMaxStageSupports);
    ftn::close(kJX);
    return NB;
}

namespace {

// The stage analysis numbers a reaction row by its node in a field of F5.0.
constexpr float kLargestNode = 9999;

// NR reaction rows. A stage lists only the supports it has, in the order of the support list,
// each row numbered by the support's node: a row belongs to the next support of the list, from
// the one after the previous row's, whose node is the row's number. A row that no support
// matches is passed over. The file's columns (vertical force, moments about the longitudinal,
// transverse and vertical axes, longitudinal and transverse force) go to the pier body order.
void reaction_rows(int NR, StageReactions& r, std::array<std::vector<float>, 6>& to) {
    constexpr int order[6] = {0, 4, 5, 3, 1, 2};
    std::size_t next = 0;
    for (int i = 0; i < NR; ++i) {
        float number = 0;
        std::array<float, 6> v{};
        ftn::read_list(kJX, number, v[0], v[1], v[2], v[3], v[4], v[5]);
        const engine::ReadPlace place = engine::last_read(kJX);
        if (!(number >= 1 && number <= kLargestNode && number == std::trunc(number)))
            engine::refuse_value(place, "支座反力行的节点号", engine::value_text(number),
                                 "不是节点号 (1-" + engine::value_text(kLargestNode) + " 的整数)");
        for (float f : v)
            engine::refuse_beyond(place, [&] { return "节点 " + engine::value_text(number) + " 的支座反力"; }, f,
                                  engine::kLargestAction);
        const auto node = static_cast<int32_t>(number);
        std::size_t at = next;
        while (at < r.node.size() && r.node[at] != node) ++at;
        if (at == r.node.size()) continue;
        for (int k = 0; k < 6; ++k) to[static_cast<std::size_t>(order[k])].at(at) = v[static_cast<std::size_t>(k)];
        next = at + 1;
    }
}

}  // namespace

void READ_JX5(const std::string& file, int IST, const SupportRange& range, StageReactions& r) {
    ftn::open(kJX, file, ftn::Status::Old);
    skip(kJX);
    int32_t NB = 0;
    ftn::read_list(kJX, NB);
    skip(kJX, 2);
    // A support's section places it on the girder (an index of the node abscissae), its pier
    // picks the pier whose forces it makes.
    for (std::size_t i = 0; i < r.section.size(); ++i) {
        ftn::read_list(kJX, r.section[i], r.pier[i], r.ecc[i], r.node[i]);
        const engine::ReadPlace at = engine::last_read(kJX);
        const std::string name = "支座" + std::to_string(i + 1) + " 的";
        engine::refuse_outside(at, name + "截面号", r.section[i], 1, range.nodes);
        engine::refuse_outside(at, name + "墩台号", r.pier[i], 1, range.piers);
        engine::refuse_beyond(at, name + "偏心", r.ecc[i], engine::kSectionReach, "M");
    }
    // Every stage starts from zero reactions: a support without a row of its own has none.
    for (auto& v : r.D) std::fill(v.begin(), v.end(), 0.0f);
    for (auto& v : r.P) std::fill(v.begin(), v.end(), 0.0f);
    for (int n = 0; n < std::max(IST, 1); ++n) ftn::scan_key(kJX, 18, "########  施工阶段");
    ftn::scan_key(kJX, 18, "  本期恒载下支座受");
    int32_t NR = 0;
    ftn::read_list(kJX, NR);
    engine::refuse_outside(engine::last_read(kJX), "施工阶段支座反力行数 NR", NR, 0, r.NB);
    skip(kJX, 3);
    reaction_rows(NR, r, r.D);
    skip(kJX, 6);
    reaction_rows(NR, r, r.P);
    ftn::close(kJX);
}

void READ_JX6(const std::string& file, int NST, int M, int NG, const Ints& nodes, int N, Vec& DD, Vec& DP,
              Vec& RTD, Vec& RTP) {
    Vec dd{"DD_NODE", M + 1}, dp{"DP_NODE", M + 1}, rd{"RTD_NODE", M + 1}, rp{"RTP_NODE", M + 1};
    std::vector<float> w(static_cast<std::size_t>(NG));
    const auto block = [&](int NSC, Vec& deflection, Vec& rotation) {
        for (int s = 1; s <= NSC; ++s) {
            int32_t IS = 0;
            float rot = 0;
            ftn::read_list(kJX, IS);
            engine::refuse_outside(engine::last_read(kJX), "节点号", IS, 1, M + 1);
            ftn::read_list(kJX, w);
            ftn::read_list(kJX, rot);
            deflection(IS) += (w.front() + w.back()) / 2;
            rotation(IS) += rot;
        }
    };
    ftn::open(kJX, file, ftn::Status::Old);
    for (int K = 1;; ++K) {
        ftn::scan_key(kJX, 28, "本期恒载作用下梁的挠度增量(M");
        int32_t NSC = 0;
        ftn::read_list(kJX, NSC);
        engine::refuse_outside(engine::last_read(kJX), "挠度的截面数", NSC, 0, M + 1);
        block(NSC, dd, rd);
        ftn::scan_key(kJX, 28, "本期预应力作用下梁的挠度增量");
        block(NSC, dp, rp);
        if (K >= NST) break;
    }
    ftn::close(kJX);
    for (int i = 1; i <= N; ++i) {
        const int32_t b = nodes(i);
        DD(i) = dd(b), DP(i) = dp(b), RTD(i) = rd(b), RTP(i) = rp(b);
    }
}

void PILE_PD(const StageReactions& r, int P, const PierGeometry& g, float H, BodyForces& RD, BodyForces& A,
             BodyForces& RP, BodyForces& B) {
    float E0 = 0;
    for (int l = 1; l <= g.NS_2; ++l)
        if (g.isup_1(l) == P) E0 = g.ED_C(l);
    RD = {}, A = {}, RP = {}, B = {};
    for (std::size_t j = 0; j < static_cast<std::size_t>(r.NB); ++j) {
        if (r.pier.at(j) != P) continue;
        const float d = g.X(r.section.at(j)) - g.X(g.isup(P)), e = r.ecc.at(j) - E0;
        BodyForces Dj{}, Pj{};
        for (std::size_t k = 0; k < 6; ++k) Dj[k] = r.D[k].at(j), Pj[k] = r.P[k].at(j);
        for (std::size_t k = 0; k < 6; ++k) RD[k] += Dj[k], RP[k] += Pj[k];
        RD[3] += d * Dj[2] - e * Dj[1];
        RD[4] += e * Dj[0];
        RD[5] -= d * Dj[0];
        RP[3] += d * Pj[2] - e * Pj[1];
        RP[4] += e * Pj[0];
        RP[5] -= d * Pj[0];
        A[4] += Dj[2] * H;
        A[5] -= Dj[1] * H;
        B[4] += Pj[2] * H;
        B[5] -= Pj[1] * H;
    }
    for (std::size_t k = 0; k < 6; ++k) A[k] += RD[k], B[k] += RP[k];
}

const Forces& MAX_DEAD_SL(const Forces& S, const Forces& L, int k) { return L[k - 1] > S[k - 1] ? L : S; }
const Forces& MIN_DEAD_SL(const Forces& S, const Forces& L, int k) { return L[k - 1] >= S[k - 1] ? S : L; }

}  // namespace ry5
