// Arrays as the interactive programs keep them: each dimension has its own lower and
// upper bound (usually 1..n), the array is re-dimensioned when a count becomes known, and
// every access is checked against the bounds. An index outside them is the run-time error
// "下标越界" (std::out_of_range), never a stray read or write.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace vb {

template <class T, int Rank = 1>
class Array {
    static_assert(Rank >= 1 && Rank <= 3, "arrays of one to three dimensions");

public:
    Array() { lo_.fill(1); hi_.fill(0); }

    // ReDim: the bounds as pairs (lower, upper) per dimension; every value starts as T{}.
    // An upper bound below its lower bound gives an empty dimension.
    template <class... Bounds>
    void redim(Bounds... bounds) {
        static_assert(sizeof...(Bounds) == 2 * Rank, "one (lower, upper) pair per dimension");
        const int b[] = {static_cast<int>(bounds)...};
        for (int d = 0; d < Rank; ++d) {
            lo_[d] = b[2 * d];
            hi_[d] = b[2 * d + 1];
        }
        values_.assign(element_count(), T{});
    }

    // ReDim Preserve of a one-dimensional array: values within both old and new bounds stay.
    void redim_preserve(int lower, int upper) requires(Rank == 1) {
        std::vector<T> kept(static_cast<size_t>(upper >= lower ? upper - lower + 1 : 0), T{});
        for (int i = std::max(lower, lo_[0]); i <= std::min(upper, hi_[0]); ++i)
            kept[static_cast<size_t>(i - lower)] = values_[static_cast<size_t>(i - lo_[0])];
        lo_[0] = lower;
        hi_[0] = upper;
        values_ = std::move(kept);
    }

    // One index per dimension: a call with another count does not compile.
    template <class... Index>
        requires(sizeof...(Index) == Rank)
    T& operator()(Index... index) {
        return values_[offset({static_cast<int>(index)...})];
    }
    template <class... Index>
        requires(sizeof...(Index) == Rank)
    const T& operator()(Index... index) const {
        return values_[offset({static_cast<int>(index)...})];
    }

    int lbound(int dimension = 1) const { return lo_.at(static_cast<size_t>(dimension - 1)); }
    int ubound(int dimension = 1) const { return hi_.at(static_cast<size_t>(dimension - 1)); }
    bool empty() const { return values_.empty(); }
    // Whether an index lies within the bounds of a one-dimensional array.
    bool holds(int index) const requires(Rank == 1) { return index >= lo_[0] && index <= hi_[0]; }

private:
    size_t extent(int d) const { return hi_[d] >= lo_[d] ? static_cast<size_t>(hi_[d] - lo_[d] + 1) : 0; }
    size_t element_count() const {
        size_t n = 1;
        for (int d = 0; d < Rank; ++d) n *= extent(d);
        return n;
    }
    size_t offset(std::array<int, Rank> index) const {
        size_t at = 0;
        for (int d = 0; d < Rank; ++d) {
            if (index[d] < lo_[d] || index[d] > hi_[d])
                throw std::out_of_range("下标越界");
            at = at * extent(d) + static_cast<size_t>(index[d] - lo_[d]);
        }
        return at;
    }

    std::array<int, Rank> lo_, hi_;
    std::vector<T> values_;
};

}  // namespace vb
