// Bounds-checked arrays of one to three dimensions.
//
// Bounds are 1..n by default, or lo..hi as declared for an array; every access is checked
// and an index outside the bounds is a run-time error naming the array and the index.
// Elements are stored in Fortran order (the first index runs fastest) and start at zero.
//
//     ftn::Array<float, 2> HH{"HH", 48, 251};          // REAL HH(48,251)
//     ftn::Array<int32_t, 1> NTN{"NTN", {0, 250}};      // INTEGER NTN(0:250)
//     HH(i, j) = 1.5f;
//     ftn::write(8, "(10I6)", NTN.section(1, M + 1));   // (NTN(I),I=1,M+1)
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/fortran/error.h"

namespace ftn {

// Bounds of one dimension: n means 1..n, {lo, hi} means lo..hi.
struct Dim {
    int32_t lo = 1;
    int32_t hi = 0;
    Dim(int32_t n) : lo(1), hi(n) {}
    Dim(int32_t l, int32_t h) : lo(l), hi(h) {}
    int64_t extent() const { return hi >= lo ? int64_t{hi} - lo + 1 : 0; }
};

template <class T, int Rank>
class Array {
    static_assert(Rank >= 1 && Rank <= 3, "arrays have one to three dimensions");

public:
    Array(std::string name, Dim d1)
        requires(Rank == 1)
        : Array(std::move(name), std::array<Dim, Rank>{d1}) {}
    Array(std::string name, Dim d1, Dim d2)
        requires(Rank == 2)
        : Array(std::move(name), std::array<Dim, Rank>{d1, d2}) {}
    Array(std::string name, Dim d1, Dim d2, Dim d3)
        requires(Rank == 3)
        : Array(std::move(name), std::array<Dim, Rank>{d1, d2, d3}) {}

    // One index per dimension: a call with another count does not compile.
    template <class... I>
        requires(sizeof...(I) == Rank)
    T& operator()(I... index) {
        return data_[offset({static_cast<int32_t>(index)...})];
    }
    template <class... I>
        requires(sizeof...(I) == Rank)
    const T& operator()(I... index) const {
        return data_[offset({static_cast<int32_t>(index)...})];
    }

    // Elements lo..hi of a one-dimensional array, or of the first index with the others fixed
    // (A.section(1, n, j) is A(1:n, j)); both ends are checked. Used as a READ or WRITE item.
    template <class... I>
    std::span<T> section(int32_t lo, int32_t hi, I... rest) {
        static_assert(sizeof...(I) == Rank - 1, "fix every index but the first");
        if (hi < lo) return {};
        std::size_t first = offset({lo, static_cast<int32_t>(rest)...});
        offset({hi, static_cast<int32_t>(rest)...});
        return std::span<T>(data_.data() + first, static_cast<std::size_t>(hi - lo + 1));
    }
    // The same of a constant array, as a WRITE item.
    template <class... I>
    std::span<const T> section(int32_t lo, int32_t hi, I... rest) const {
        return const_cast<Array*>(this)->section(lo, hi, rest...);
    }

    void fill(const T& value) { std::fill(data_.begin(), data_.end(), value); }
    const Dim& dim(int k) const { return dims_[k - 1]; }
    const std::string& name() const { return name_; }
    std::span<T> all() { return data_; }

private:
    std::size_t offset(const std::array<int32_t, Rank>& index) const {
        std::size_t at = 0, stride = 1;
        for (int k = 0; k < Rank; ++k) {
            const Dim& d = dims_[k];
            if (index[k] < d.lo || index[k] > d.hi) out_of_bounds(index);
            at += static_cast<std::size_t>(index[k] - d.lo) * stride;
            stride *= static_cast<std::size_t>(d.extent());
        }
        return at;
    }

    [[noreturn]] void out_of_bounds(const std::array<int32_t, Rank>& index) const {
        std::string at, bounds;
        for (int k = 0; k < Rank; ++k) {
            at += (k ? "," : "") + std::to_string(index[k]);
            bounds += (k ? "," : "") + std::to_string(dims_[k].lo) + ":" + std::to_string(dims_[k].hi);
        }
        fail("index out of bounds: " + name_ + "(" + at + "), bounds (" + bounds + ")");
    }

    Array(std::string name, std::array<Dim, Rank> dims) : name_(std::move(name)), dims_(dims) {
        int64_t n = 1;
        for (const Dim& d : dims_) n *= d.extent();
        data_.assign(static_cast<std::size_t>(n), T{});
    }

    std::string name_;
    std::array<Dim, Rank> dims_;
    std::vector<T> data_;
};

}  // namespace ftn
