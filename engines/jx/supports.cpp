// Supports: the restraints of a stage from lurko2's .SUD added to the total stiffness, the
// vertical arms of the supports, the section-wise node numbering and the installed elements.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engines/jx/jx.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace jx {

namespace {

constexpr float kFixed = 1000000.0f;

// A restraint matrix at a carried node, added through the nodes that carry it as the
// symmetric stiffness it stands for: a spring matrix by its lower triangle, a coupling of two
// bearings on one node with its transpose, a coupling of two nodes as S and Sᵀ.
void add_carried_restraint(Common& c, const SudMatrix& m, bool coupling_on_one_node) {
    const auto at = [](int32_t r, int32_t b, int32_t n) { return static_cast<std::size_t>(6 * n * (r - 1) + b - 1); };
    if (m.I == m.J) {
        std::vector<double> K(36);
        for (int32_t r = 1; r <= 6; ++r)
            for (int32_t b = 1; b <= 6; ++b)
                K[at(r, b, 1)] = coupling_on_one_node ? m.S(r, b) + m.S(b, r) : m.S(std::max(r, b), std::min(r, b));
        const int32_t nodes[1] = {m.I};
        return add_carried(c, nodes, K);
    }
    std::vector<double> K(144, 0.0);
    for (int32_t r = 1; r <= 6; ++r)
        for (int32_t b = 1; b <= 6; ++b) {
            K[at(r, b + 6, 2)] = m.S(r, b);
            K[at(b + 6, r, 2)] = m.S(r, b);
        }
    const int32_t nodes[2] = {m.I, m.J};
    add_carried(c, nodes, K);
}

// Adds the restraint matrices of entry k to KK; `fix` changes the first matrix of each group.
// A spring matrix adds its lower triangle to the diagonal block of its node. A coupling between
// two support points of one pier (rows of node I, columns of node J) adds all its terms: the
// profile holds each pair of symmetric terms once, so the block and its transpose are placed
// together. Without the couplings a pier standing on two bearings would push each of them
// sideways as if the other were not there. Two bearings near one girder line stand on its node
// (each on its arm): their coupling then adds itself and its transpose to that node's block.
void add_restraints(Common& c, int32_t k, const std::function<void(Mat&)>& fix) {
    if (sud_support_count(c, k) == 0) return;
    walk_sud(c, c.KSUD(k), [&](SudMatrix& m) {
        if (m.p == 1 && fix) fix(m.S);
        const int32_t bi = 6 * m.I - 6, bj = 6 * m.J - 6;
        const bool coupling_on_one_node = m.I == m.J && m.N1 != 0 && m.p == 2;
        if (is_carried(c, m.I) || is_carried(c, m.J)) return add_carried_restraint(c, m, coupling_on_one_node);
        for (int32_t r = 1; r <= 6; ++r)
            for (int32_t b = 1; b <= (m.I == m.J ? r : 6); ++b)
                c.KK(IP(bi + r, bj + b, c.IAD)) += coupling_on_one_node ? m.S(r, b) + m.S(b, r) : m.S(r, b);
    });
}

// The directory of .SUD: its row count (record 1) and its rows (record 2 + q), a pier and the
// record K0 its block begins after. A count or a K0 that puts a row or a block beyond the
// records of the file, or rows that run into a block, are refused by name.
struct DirectoryRow {
    int32_t I0P = 0, INDEPEN = 0, KPILE = 0, NST = 0, K0 = 0;
    float E0P = 0;
};
std::vector<DirectoryRow> read_directory() {
    const auto held = static_cast<int32_t>(ftn::records_held(kSUD));
    int32_t count = 0;
    ftn::read_rec(kSUD, 1, "(1I6)", count);
    const char* name = "墩台约束目录的行数";
    engine::refuse_outside(engine::record_read(kSUD, 1), name, count, 0, std::max(held - 2, 0));
    std::vector<DirectoryRow> rows(static_cast<std::size_t>(count));
    for (int32_t q = 1; q <= count; ++q) {
        DirectoryRow& r = rows[static_cast<std::size_t>(q - 1)];
        ftn::read_rec(kSUD, 2 + q, "(1I6,1F8.4,4I6)", r.I0P, r.E0P, r.INDEPEN, r.KPILE, r.NST, r.K0);
        engine::refuse_outside(engine::record_read(kSUD, 2 + q), "约束块的起始记录 K0", r.K0, 1, held - 9);
        engine::refuse_outside(engine::record_read(kSUD, 1), name, count, 0, r.K0 - 2);
    }
    return rows;
}

// A degree of freedom that no element and no restraint reaches keeps its load as displacement.
void unit_diagonal(Common& c) {
    for (int32_t i = 1; i <= c.NEQ; ++i)
        if (c.KK(c.IAD(i)) == 0) c.KK(c.IAD(i)) = 1.0f;
}

// Arm correction of one end (element dofs from `at`) of a 12 x 12 matrix.
void arm_end(Mat& K, int32_t at, float a1, float a2) {
    const int32_t r2 = at + 1, r3 = at + 2, r5 = at + 4, r6 = at + 5;
    for (int32_t i = 1; i <= 12; ++i) {
        K(i, r2) += a2 * K(i, r6);
        K(i, r3) -= a1 * K(i, r5);
    }
    for (int32_t j = 1; j <= 12; ++j) {
        K(r2, j) += a2 * K(r6, j);
        K(r3, j) -= a1 * K(r5, j);
    }
}

}  // namespace

int32_t sud_support_count(const Common& c, int32_t k) {
    int32_t I0P = 0, groups = 0, NB = 0;
    ftn::read_rec(kSUD, c.KSUD(k) + 2, "(3I4)", I0P, groups, NB);
    return NB;
}

namespace {

// The last record of the block that begins after record K0: the record before the next block,
// or the file's last.
int32_t block_end(int32_t K0) {
    auto end = static_cast<int32_t>(ftn::records_held(kSUD));
    for (const DirectoryRow& row : read_directory())
        if (row.K0 > K0) end = std::min(end, row.K0);
    return end;
}

}  // namespace

void walk_sud(const Common& c, int32_t K0, const std::function<void(SudMatrix&)>& matrix) {
    const int32_t nodes = c.NEQ / 6;
    const int32_t end = block_end(K0);
    int32_t I0P = 0, groups = 0, NB = 0;
    ftn::read_rec(kSUD, K0 + 2, "(3I4)", I0P, groups, NB);
    int32_t r = K0 + 9;
    for (int32_t grp = 1; grp <= groups; ++grp) {
        // A group's count of matrices (seven records each, after its own seven) keeps to its block.
        if (r + 6 > end)
            engine::refuse_value(engine::record_read(kSUD, K0 + 2), "约束组数", engine::value_text(groups),
                                 "超出其约束块 (至第 " + std::to_string(end) + " 行)");
        int32_t n = 0, NMAT = 0;
        ftn::read_rec(kSUD, r, "(2I6)", n, NMAT);
        engine::refuse_outside(engine::record_read(kSUD, r), "约束矩阵数 NMAT", NMAT, 0, (end - r - 6) / 7);
        SudMatrix m;
        if (n == 2 && NMAT == 3) ftn::read_rec(kSUD, r + 1, "(16I5)", m.N1, m.N2);
        for (m.p = 1; m.p <= NMAT; ++m.p) {
            ftn::read_rec(kSUD, r + 7 * m.p, "(2I6)", m.I, m.J);
            const engine::ReadPlace at = engine::record_read(kSUD, r + 7 * m.p);
            engine::refuse_outside(at, "约束矩阵的节点号 I", m.I, 1, nodes);
            engine::refuse_outside(at, "约束矩阵的节点号 J", m.J, 1, nodes);
            for (int32_t row = 1; row <= 6; ++row)
                ftn::read_rec(kSUD, r + 7 * m.p + row, "(6E13.6)", m.S(row, 1), m.S(row, 2), m.S(row, 3), m.S(row, 4),
                              m.S(row, 5), m.S(row, 6));
            matrix(m);
        }
        r += 7 * NMAT + 7;
    }
}

void read_couplings(Common& c) {
    c.COUPLED.fill(0);
    for (const DirectoryRow& row : read_directory()) {
        walk_sud(c, row.K0, [&](SudMatrix& m) {
            couple_carried(c, m.I, m.J);
            if (m.I == m.J) return;
            const int32_t hi = std::max(m.I, m.J), lo = std::min(m.I, m.J);
            if (c.COUPLED(hi) == 0 || lo < c.COUPLED(hi)) c.COUPLED(hi) = lo;
        });
    }
    // A cross-beam piece at a carried node couples the nodes that carry its two ends.
    for (int32_t i = 1; i <= c.M + 1; ++i)
        for (int32_t n = NL1(c, i); n < NLR(c, i); ++n) couple_carried(c, n, n + 1);
}

void I0E0K0(Common& c, int32_t ISTG) {
    const std::vector<DirectoryRow> rows = read_directory();
    c.NSUD = 0;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->NST > ISTG) continue;
        bool known = false;
        for (int32_t k = 1; k <= c.NSUD && !known; ++k) known = c.I0(k) == row->I0P && c.E0(k) == row->E0P;
        if (known) continue;
        // The piers of the stage, counted over the directory's rows (records 3 on).
        const engine::ReadPlace directory =
            engine::record_read(kSUD, 3).through(engine::record_read(kSUD, 2 + static_cast<long>(rows.size())));
        prestress::check_limit(directory, "第 " + std::to_string(ISTG) + " 施工阶段的墩台数 NSUD", c.NSUD + 1,
                               kMaxDirectory);
        const int32_t k = ++c.NSUD;
        c.I0(k) = row->I0P, c.E0(k) = row->E0P, c.KPILEL(k) = row->KPILE, c.KSUD(k) = row->K0;
    }
}

void KKTREAT(Common& c) {
    for (int32_t k = 1; k <= c.NSUD; ++k) add_restraints(c, k, nullptr);
    unit_diagonal(c);
}

void CSSUP_KNOW(Common& c) {
    prestress::check_limit(c.at.NTS, "截面类型数 NTS", c.NTS, kMaxTypes);
    Vec values{"BO", 6 * kMaxTypes};
    ftn::open(kSE1, c.project.file(".SE1"), ftn::Status::Old);
    ftn::scan_key(kSE1, 34, " (BO,BL,BR,XCC,YCC,YSC(I),I=1,NTS)");
    ftn::read_list(kSE1, values.section(1, 6 * c.NTS));
    for (int32_t t = 1; t <= c.NTS; ++t) c.YSC(t) = values(6 * t);
    ftn::close(kSE1);

    ftn::open(k0A3, c.project.file(".0A3"), ftn::Status::Old);
    ftn::scan_key(k0A3, 4, "HHS:");
    ftn::read_list(k0A3, c.HHS.section(1, c.NTS));
    ftn::close(k0A3);

    for (int32_t i = 1; i <= c.MNS; ++i) {
        const int32_t t = c.KTS(c.SUPSEC(i));
        c.ARMC(i) = c.HHS(t) - c.YCC(t);
        c.ARMS(i) = c.HHS(t) - c.YSC(t);
    }
}

// The supports' arms are worked out, but no node is given an arm: the grid stays at the level
// of the girder axes, and the corrections below never act.
void AI_ARM(const Common&, int32_t, float& a1, float& a2) {
    a1 = 0;
    a2 = 0;
}

void KC_ARM(const Common& c, int32_t na, int32_t nb, float& a2a, float& a2b, Mat& K) {
    float a1 = 0;
    AI_ARM(c, na, a1, a2a);
    if (a2a > 0.001f) arm_end(K, 1, a1, a2a);
    AI_ARM(c, nb, a1, a2b);
    if (a2b > 0.001f) arm_end(K, 7, a1, a2b);
}

void D_ARM(const Common& c, int32_t na, int32_t nb, ftn::Array<double, 1>& d) {
    float a1 = 0, a2 = 0;
    AI_ARM(c, na, a1, a2);
    if (a2 > 0.001f) {
        d(5) -= a1 * d(3);
        d(6) += a2 * d(2);
    }
    AI_ARM(c, nb, a1, a2);
    if (a2 > 0.001f) {
        d(11) -= a1 * d(9);
        d(12) += a2 * d(8);
    }
}

int32_t NL1(const Common& c, int32_t j) { return 1 + NLN(c, j - 1); }

int32_t NLR(const Common& c, int32_t j) { return NL1(c, j) + c.NTN(j) - 1; }

int32_t NLN(const Common& c, int32_t j) {
    int32_t n = 0;
    for (int32_t i = 1; i <= j; ++i) n += c.NTN(i);
    return n;
}

void NMAM(Common& c) {
    for (int32_t i = c.NEW(0); i >= 1; --i) {
        const int32_t k = c.NEW(i);
        if (k != i) {
            c.NEW(k) = k;
            c.NEW(i) = 0;
        }
    }
    for (int32_t i = 1; i <= c.M; ++i) c.WORK(i) += c.NEW(i);
    c.WORK(0) += c.NEW(0);
}

}  // namespace jx
