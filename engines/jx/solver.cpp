// The solution of the grid: the total stiffness factorised in place as L·D·Lᵀ in its profile,
// column by column, and the substitutions for one load column at a time. The stiffness is added
// up, factorised and solved in double precision, the element matrices, loads and displacements
// being single: in single precision the round-off of a grid of some thousand equations left the
// reactions of a closed set of loads (prestress, creep) tens of kN out of balance.
#include <algorithm>
#include <vector>

#include "engines/jx/jx.h"
#include "runtime/fortran/io.h"

namespace jx {

namespace {

// The first row that column j of the profile holds.
int32_t first_row(const Ints& IAD, int32_t j) { return j == 1 ? 1 : j - (IAD(j) - IAD(j - 1)) + 1; }

// The place of term (i, j), i ≤ j, inside column j.
int32_t at(const Ints& IAD, int32_t i, int32_t j) { return IAD(j) - (j - i); }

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

void LTLD(int32_t NEQ, const Ints& IAD, ftn::Array<double, 1>& KK, int32_t ISTG) {
    check_pivot(KK(IAD(1)), KK(IAD(1)), 1, ISTG);
    for (int32_t j = 2; j <= NEQ; ++j) {
        const int32_t jf = first_row(IAD, j);
        const double diagonal = KK(IAD(j));
        for (int32_t i = jf; i <= j; ++i) {
            const int32_t k0 = std::max(first_row(IAD, i), jf);
            double s = 0;
            for (int32_t k = k0; k <= i - 1; ++k) s += KK(IAD(k)) * KK(at(IAD, k, j)) * KK(at(IAD, k, i));
            if (i == j) KK(IAD(j)) = KK(IAD(j)) - s;
            else KK(at(IAD, i, j)) = (KK(at(IAD, i, j)) - s) / KK(IAD(i));
        }
        check_pivot(KK(IAD(j)), diagonal, j, ISTG);
    }
}

void SOLVE(int32_t NEQ, const Ints& IAD, const ftn::Array<double, 1>& KK, std::span<float> B) {
    std::vector<double> x(B.begin(), B.begin() + NEQ);
    auto b = [&](int32_t i) -> double& { return x[static_cast<std::size_t>(i - 1)]; };
    for (int32_t j = 2; j <= NEQ; ++j)
        for (int32_t k = first_row(IAD, j); k <= j - 1; ++k) b(j) -= KK(IAD(j) + k - j) * b(k);
    for (int32_t i = 1; i <= NEQ; ++i) b(i) /= KK(IAD(i));
    // The back substitution sums, for every row, the terms of the columns to its right that
    // reach it, in increasing column order; the last column reaching a row bounds the sum, so
    // a solution costs the profile and not the square of the equation count.
    std::vector<int32_t> last(static_cast<std::size_t>(NEQ) + 1, 0);
    for (int32_t j = 2; j <= NEQ; ++j)
        for (int32_t row = first_row(IAD, j); row < j; ++row) last[static_cast<std::size_t>(row)] = j;
    for (int32_t i = NEQ - 1; i >= 1; --i) {
        double s = 0;
        for (int32_t j = i + 1; j <= last[static_cast<std::size_t>(i)]; ++j)
            if (first_row(IAD, j) <= i) s += b(j) * KK(IAD(j) + i - j);
        b(i) -= s;
    }
    for (int32_t i = 1; i <= NEQ; ++i) B[static_cast<std::size_t>(i - 1)] = static_cast<float>(b(i));
}

}  // namespace jx
