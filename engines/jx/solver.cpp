// The solution of the grid: the total stiffness factorised in place as L·D·Lᵀ in its profile,
// column by column, and the substitutions for one load column at a time. The stiffness is added
// up, factorised and solved in double precision, the element matrices, loads and displacements
// being single: in single precision the round-off of a grid of some thousand equations left the
// reactions of a closed set of loads (prestress, creep) tens of kN out of balance.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engines/jx/jx.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace jx {

namespace {

// The directions of a node's six equations.
constexpr const char* kDirections[6] = {"竖向", "绕纵轴转动", "绕横轴转动", "绕竖轴转动", "纵向", "横向"};

// The restraint that the supports of the stage's directory and its scaffolding give in the
// family of directions that holds equation `dof` of a node: vertically for the vertical
// displacement and the two rotations about horizontal axes, along and across the bridge for
// the horizontal displacements, and both for the rotation about the vertical axis.
bool restrained(const Common& c, int32_t dof) {
    if (!scaffold_nodes(c).empty()) return true;
    const std::vector<int32_t> held = dof <= 3 ? std::vector<int32_t>{1} : dof == 4 ? std::vector<int32_t>{5, 6}
                                                                                  : std::vector<int32_t>{dof};
    bool any = false;
    for (int32_t k = 1; k <= c.NSUD && !any; ++k) {
        if (sud_support_count(c, k) == 0) continue;
        walk_sud(c, c.KSUD(k), [&](SudMatrix& m) {
            for (int32_t d : held) any = any || m.S(d, d) != 0;
        });
    }
    return any;
}

// The piers and abutments of the stage's directory, as the log names them, in order of section.
std::string stage_supports(const Common& c) {
    if (c.NSUD == 0) return "本阶段没有墩台支座";
    std::vector<std::pair<int32_t, float>> piers;
    for (int32_t k = 1; k <= c.NSUD; ++k) piers.push_back({c.I0(k), c.E0(k)});
    std::sort(piers.begin(), piers.end());
    std::string text = "本阶段的墩台支座(";
    for (const auto& [section, eccentricity] : piers)
        text += (text.back() == '(' ? "" : ", ") + std::string("截面 ") + std::to_string(section) + " 偏心 " +
                engine::value_text(eccentricity);
    return text + ")";
}

// A node as the log names it: its section, and its girder line or that it is a support's.
std::string node_name(const Common& c, int32_t n) {
    int32_t section = 1;
    while (section < c.M + 1 && NLR(c, section) < n) ++section;
    std::string text = "结点 " + std::to_string(n) + " (截面 " + std::to_string(section);
    for (int32_t g = 1; g <= c.NG; ++g)
        if (c.NL(section, g) == n) text += " 主梁 " + std::to_string(g);
    for (int32_t k = 1; k <= c.MNS; ++k)
        if (c.SNODE(k) == n) return text + " 支座)";
    return text + ")";
}

}  // namespace

// The profile is walked through plain indices into KK's storage: the factorisation and the
// substitutions are the run's one long loop, and every term of KK they touch is inside the
// profile that IAD lays out (checked when it is laid out). Positions are 1-based as the profile
// numbers them: term (i, j), i ≤ j, of column j stands at IAD(j) - j + i, that is at
// kk[at(j) + i] with at(j) = IAD(j) - j - 1, which is below 0 for a column of height 1 (only
// its diagonal term, i = j, is ever taken).
std::optional<BadPivot> LTLD(int32_t NEQ, const Ints& IAD, ftn::Array<double, 1>& KK) {
    const int32_t* iad = IAD.section(1, NEQ).data();
    double* kk = KK.all().data();
    const auto diag = [&](int32_t j) -> double& { return kk[iad[j - 1] - 1]; };
    const auto first = [&](int32_t j) { return j == 1 ? 1 : j - (iad[j - 1] - iad[j - 2]) + 1; };
    const auto at = [&](int32_t j) { return std::ptrdiff_t{iad[j - 1]} - j - 1; };
    // A pivot worn down to the round-off of its own diagonal term: the displacements would be
    // meaningless numbers.
    const auto fails = [](double pivot, double diagonal) { return !(pivot > 1.0e-6 * diagonal); };
    if (fails(diag(1), diag(1))) return BadPivot{1, diag(1), diag(1)};
    for (int32_t j = 2; j <= NEQ; ++j) {
        const int32_t jf = first(j);
        const double diagonal = diag(j);
        const std::ptrdiff_t column_j = at(j);  // kk[column_j + i] is term (i, j)
        for (int32_t i = jf; i <= j; ++i) {
            const std::ptrdiff_t column_i = at(i);
            const int32_t k0 = std::max(first(i), jf);
            double s = 0;
            for (int32_t k = k0; k <= i - 1; ++k) s += kk[iad[k - 1] - 1] * kk[column_j + k] * kk[column_i + k];
            if (i == j) kk[column_j + j] -= s;
            else kk[column_j + i] = (kk[column_j + i] - s) / diag(i);
        }
        if (fails(diag(j), diagonal)) return BadPivot{j, diag(j), diagonal};
    }
    return std::nullopt;
}

void factorise(Common& c) {
    const std::optional<BadPivot> bad = LTLD(c.NEQ, c.IAD, c.KK);
    if (!bad) return;
    const int32_t node = (bad->equation - 1) / 6 + 1, dof = (bad->equation - 1) % 6 + 1;
    const std::string direction = kDirections[dof - 1];
    ftn::write(kLog, "(' 计算阶段',I4,' 总刚度矩阵分解出错: 结点',I6,' 的第',I2,' 个自由度')", c.ISTG, node, dof);
    ftn::write(kLog, "(' 主元',E13.5,' 不大于原对角元',E13.5,' 的百万分之一')", bad->pivot, bad->diagonal);
    const std::string stage = "计算阶段 " + std::to_string(c.ISTG) + " ";
    if (!restrained(c, dof))
        engine::refuse(stage + stage_supports(c) + "及支架均不约束" + direction +
                       "变位, 结构在该方向约束不足，请检查墩台、支座及施工阶段的约束条件");
    if (bad->pivot < 0)
        engine::refuse(stage + node_name(c, node) + " " + direction + "的刚度为负, 总刚度矩阵不正定, 请检查墩台、支座和梁格的刚度数据");
    engine::refuse(stage + node_name(c, node) + " " + direction +
                   "几乎没有刚度: 该处梁格可自由变位, 或与其相连的刚度相差过于悬殊, 请检查该处的梁段、横梁和支座");
}

void SOLVE(int32_t NEQ, const Ints& IAD, const ftn::Array<double, 1>& KK, std::span<float> B) {
    const int32_t* iad = IAD.section(1, NEQ).data();
    const double* kk = KK.section(KK.dim(1).lo, KK.dim(1).hi).data();
    const auto first = [&](int32_t j) { return j == 1 ? 1 : j - (iad[j - 1] - iad[j - 2]) + 1; };
    const auto at = [&](int32_t j) { return std::ptrdiff_t{iad[j - 1]} - j - 1; };
    std::vector<double> x(B.begin(), B.begin() + NEQ);
    double* b = x.data();  // b[i - 1] is unknown i
    for (int32_t j = 2; j <= NEQ; ++j) {
        const std::ptrdiff_t column_j = at(j);
        double s = 0;
        for (int32_t k = first(j); k <= j - 1; ++k) s += kk[column_j + k] * b[k - 1];
        b[j - 1] -= s;
    }
    for (int32_t i = 1; i <= NEQ; ++i) b[i - 1] /= kk[iad[i - 1] - 1];
    // The back substitution takes the columns from the last one back, each column's terms
    // taken off the unknowns above its diagonal once its own unknown is final.
    for (int32_t j = NEQ; j >= 2; --j) {
        const std::ptrdiff_t column_j = at(j);
        const double bj = b[j - 1];
        for (int32_t k = first(j); k <= j - 1; ++k) b[k - 1] -= kk[column_j + k] * bj;
    }
    for (int32_t i = 1; i <= NEQ; ++i) B[static_cast<std::size_t>(i - 1)] = static_cast<float>(b[i - 1]);
}

}  // namespace jx
