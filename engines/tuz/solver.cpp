// The girder matrix in its profile store factorised in place as L·D·Lᵀ (active columns, no
// pivoting), and the solution of two load columns at once.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engines/tuz/tuz.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"

namespace tuz {

namespace {

// The place of the 1-based index i in a plain array.
std::size_t at(int i) { return static_cast<std::size_t>(i - 1); }

// The first row that column j of the profile holds, from the positions `id` of the diagonals
// (ID(1..NDOF)).
int first(std::span<const int32_t> id, int j) { return j == 1 ? 1 : j - (id[at(j)] - id[at(j - 1)]) + 1; }

// A pivot that round-off alone separates from zero means the girder can move without strain
// there (too little restraint); solutions with it would be meaningless numbers.
void check_pivot(const DVec& SK, const Ints& ID, int I, double diagonal) {
    if (SK(ID(I)) > 1.0e-12 * diagonal) return;
    const int node = (I - 1) / 7 + 1, degree = (I - 1) % 7 + 1;
    ftn::write(kLog, "(' 总刚度矩阵分解出错: 方程',I6,' (结点',I4,' 的第',I2,' 个自由度) 的主元',E13.5,'  原对角元',E13.5)",
               I, node, degree, SK(ID(I)), diagonal);
    ftn::write_list(kLog, " 结构在该自由度方向约束不足，请检查墩台及支座的约束条件");
    ftn::stop(4444);
}

// The positions ID(1..NDOF) of the diagonals in the store SK, checked once to make a profile:
// each column starting at its first row or below it and ending after the column before it,
// within the store. Every index the factorisation and the solution take is then within the
// store and the load columns.
std::span<const int32_t> profile(const DVec& SK, const Ints& ID, int NDOF) {
    const std::span<const int32_t> id = ID.section(1, NDOF);
    for (int j = 1; j <= NDOF; ++j)
        if (id[at(j)] < 1 || first(id, j) < 1 || (j > 1 && id[at(j)] < id[at(j - 1)]))
            ftn::fail("profile of the girder matrix broken at equation " + std::to_string(j));
    if (NDOF >= 1) SK.section(1, id[at(NDOF)]);
    return id;
}

}  // namespace

void LDLT(DVec& SK, const Ints& ID, int NDOF) {
    check_pivot(SK, ID, 1, SK(ID(1)));
    const std::span<const int32_t> id = profile(SK, ID, NDOF);
    for (int I = 2; I <= NDOF; ++I) {
        const int fI = first(id, I);
        const double diagonal = SK(ID(I));
        for (int J = fI; J <= I; ++J) {
            const int k0 = std::max(first(id, J), fI);
            double S = 0;
            for (int K = k0; K <= J - 1; ++K) S += SK(ID(I) - I + K) * SK(ID(K)) * SK(ID(J) - J + K);
            if (J < I) SK(ID(I) - I + J) = (SK(ID(I) - I + J) - S) / SK(ID(J));
            else SK(ID(I)) = SK(ID(I)) - S;
        }
        check_pivot(SK, ID, I, diagonal);
    }
}

void SOLVE(const DVec& SK, DMat& R, const Ints& ID, int NDOF) {
    if (NDOF < 1) return;
    // The profile and the two load columns as plain arrays, their bounds checked once.
    const std::span<const int32_t> id = profile(SK, ID, NDOF);
    const std::span<const double> sk = SK.section(1, id[at(NDOF)]);
    // SK(ID(I) - I + J), the entry of row J in column I.
    const auto entry = [&](int I, int J) { return sk[at(id[at(I)] - I + J)]; };
    const std::array<std::span<double>, 2> columns{R.section(1, NDOF, 1), R.section(1, NDOF, 2)};
    for (const std::span<double> r : columns) {
        for (int I = 2; I <= NDOF; ++I) {
            double x = r[at(I)];
            for (int J = first(id, I); J <= I - 1; ++J) x -= entry(I, J) * r[at(J)];
            r[at(I)] = x;
        }
        for (int J = 1; J <= NDOF; ++J) r[at(J)] /= sk[at(id[at(J)])];
    }
    // The back substitution visits, for every row, the columns to its right that reach it, in
    // increasing order; the last column reaching each row bounds the visit, so a solution costs
    // the profile and not the square of the equation count.
    std::vector<int> last(static_cast<std::size_t>(NDOF) + 1, 0);
    for (int K = 2; K <= NDOF; ++K)
        for (int row = first(id, K); row < K; ++row) last[static_cast<std::size_t>(row)] = K;
    const std::span<double> r1 = columns[0], r2 = columns[1];
    for (int J = 1; J <= NDOF - 1; ++J) {
        const int E = NDOF - J;
        double S1 = 0, S2 = 0;
        for (int K = E + 1; K <= last[static_cast<std::size_t>(E)]; ++K) {
            if (id[at(K)] - K + E <= id[at(K - 1)]) continue;
            S1 += r1[at(K)] * entry(K, E);
            S2 += r2[at(K)] * entry(K, E);
        }
        r1[at(E)] -= S1;
        r2[at(E)] -= S2;
    }
}

}  // namespace tuz
