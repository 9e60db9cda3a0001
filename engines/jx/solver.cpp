// The solution of the grid: the total stiffness factorised in place as L·D·Lᵀ in its profile,
// column by column, and the substitutions for one load column at a time. The stiffness is added
// up, factorised and solved in double precision, the element matrices, loads and displacements
// being single: in single precision the round-off of a grid of some thousand equations left the
// reactions of a closed set of loads (prestress, creep) tens of kN out of balance.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engines/jx/jx.h"
#include "runtime/fortran/io.h"

namespace jx {

namespace {

// A pivot that elimination has worn down to the round-off of its own diagonal term means the
// grid can move there without strain (a support or an element missing): the displacements
// would be meaningless numbers, so the run ends naming the place.
void check_pivot(double pivot, double diagonal, int32_t j, int32_t ISTG) {
    if (pivot > 1.0e-6 * diagonal) return;
    const int32_t node = (j - 1) / 6 + 1, dof = (j - 1) % 6 + 1;
    ftn::write(kLog, "(' 计算阶段',I4,' 总刚度矩阵分解出错: 结点',I6,' 的第',I2,' 个自由度')", ISTG, node, dof);
    ftn::write(kLog, "(' 主元',E13.5,' 不大于原对角元',E13.5,' 的百万分之一')", pivot, diagonal);
    engine::refuse(" 结构在该自由度方向约束不足，请检查墩台、支座及施工阶段的约束条件");
}

}  // namespace

// The profile is walked through plain indices into KK's storage: the factorisation and the
// substitutions are the run's one long loop, and every term of KK they touch is inside the
// profile that IAD lays out (checked when it is laid out). Positions are 1-based as the profile
// numbers them: term (i, j), i ≤ j, of column j stands at IAD(j) - j + i, that is at
// kk[at(j) + i] with at(j) = IAD(j) - j - 1, which is below 0 for a column of height 1 (only
// its diagonal term, i = j, is ever taken).
void LTLD(int32_t NEQ, const Ints& IAD, ftn::Array<double, 1>& KK, int32_t ISTG) {
    const int32_t* iad = IAD.section(1, NEQ).data();
    double* kk = KK.all().data();
    const auto diag = [&](int32_t j) -> double& { return kk[iad[j - 1] - 1]; };
    const auto first = [&](int32_t j) { return j == 1 ? 1 : j - (iad[j - 1] - iad[j - 2]) + 1; };
    const auto at = [&](int32_t j) { return std::ptrdiff_t{iad[j - 1]} - j - 1; };
    check_pivot(diag(1), diag(1), 1, ISTG);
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
        check_pivot(diag(j), diagonal, j, ISTG);
    }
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
