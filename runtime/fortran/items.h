// Items of a READ or WRITE list.
//
// A WRITE takes values: INTEGER (int32_t), REAL (float), DOUBLE PRECISION (double) and
// CHARACTER (UTF-8 text). A READ takes references to the same four kinds. Array sections
// (Array::section) and ItemList (an implied DO loop built by hand) expand to their elements.
//
//     ftn::ItemList row;                                  // ((SC0(K,J),J=1,NG+2),K=1,NTS)
//     for (int K = 1; K <= NTS; ++K) for (int J = 1; J <= NG + 2; ++J) row.add(SC0(K, J));
//     ftn::write(8, "(6E13.6)", row);
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace ftn {

using OutItem = std::variant<int32_t, float, double, std::string>;
using InItem = std::variant<int32_t*, float*, double*, std::string*>;

// A list of items built at run time: the values of a write, or the variables of a read.
class ItemList {
public:
    // Values (a const reference, so that a modifiable variable takes the overload below).
    void add(const int32_t& v) { out_.emplace_back(v); }
    void add(const float& v) { out_.emplace_back(v); }
    void add(const double& v) { out_.emplace_back(v); }
    void add(std::string_view v) { out_.emplace_back(std::string(v)); }
    void add(const char* v) { out_.emplace_back(std::string(v)); }
    void add(const std::string& v) { out_.emplace_back(v); }
    void add(int32_t& v) { out_.emplace_back(v); in_.emplace_back(&v); }
    void add(float& v) { out_.emplace_back(v); in_.emplace_back(&v); }
    void add(double& v) { out_.emplace_back(v); in_.emplace_back(&v); }
    void add(std::string& v) { out_.emplace_back(v); in_.emplace_back(&v); }

    const std::vector<OutItem>& values() const { return out_; }
    // The variables, for a read: only items added as modifiable references.
    const std::vector<InItem>& variables() const { return in_; }

private:
    std::vector<OutItem> out_;
    std::vector<InItem> in_;
};

namespace detail {

inline void add_out(std::vector<OutItem>& v, int32_t x) { v.emplace_back(x); }
inline void add_out(std::vector<OutItem>& v, float x) { v.emplace_back(x); }
inline void add_out(std::vector<OutItem>& v, double x) { v.emplace_back(x); }
inline void add_out(std::vector<OutItem>& v, std::string_view x) { v.emplace_back(std::string(x)); }
inline void add_out(std::vector<OutItem>& v, const std::string& x) { v.emplace_back(x); }
inline void add_out(std::vector<OutItem>& v, const char* x) { v.emplace_back(std::string(x)); }
inline void add_out(std::vector<OutItem>& v, const ItemList& x) {
    v.insert(v.end(), x.values().begin(), x.values().end());
}
template <class T>
void add_out(std::vector<OutItem>& v, std::span<T> xs) {
    for (const auto& x : xs) add_out(v, x);
}
template <class T>
void add_out(std::vector<OutItem>& v, const std::vector<T>& xs) {
    for (const auto& x : xs) add_out(v, x);
}

inline void add_in(std::vector<InItem>& v, int32_t& x) { v.emplace_back(&x); }
inline void add_in(std::vector<InItem>& v, float& x) { v.emplace_back(&x); }
inline void add_in(std::vector<InItem>& v, double& x) { v.emplace_back(&x); }
inline void add_in(std::vector<InItem>& v, std::string& x) { v.emplace_back(&x); }
inline void add_in(std::vector<InItem>& v, const ItemList& x) {
    v.insert(v.end(), x.variables().begin(), x.variables().end());
}
template <class T>
void add_in(std::vector<InItem>& v, std::span<T> xs) {
    v.reserve(v.size() + xs.size());
    for (auto& x : xs) add_in(v, x);
}
template <class T>
void add_in(std::vector<InItem>& v, std::vector<T>& xs) {
    v.reserve(v.size() + xs.size());
    for (auto& x : xs) add_in(v, x);
}

// The values of one statement, gathered in a list kept for the next statement at the same depth:
// most statements write a few values, and a fresh list would cost more than their record.
class Values {
public:
    template <class... A>
    explicit Values(const A&... a) : list_(take()) {
        try {
            (add_out(list_, a), ...);
        } catch (...) {
            --depth();
            throw;
        }
    }
    ~Values() { --depth(); }
    Values(const Values&) = delete;
    Values& operator=(const Values&) = delete;
    const std::vector<OutItem>& list() const { return list_; }

private:
    static int& depth() {
        thread_local int d = 0;
        return d;
    }
    static std::vector<OutItem>& take() {
        thread_local std::vector<std::unique_ptr<std::vector<OutItem>>> lists;
        const auto d = static_cast<std::size_t>(depth());
        if (lists.size() <= d) lists.push_back(std::make_unique<std::vector<OutItem>>());
        ++depth();
        lists[d]->clear();
        return *lists[d];
    }

    std::vector<OutItem>& list_;
};

template <class... A>
std::vector<InItem> variables(A&&... a) {
    std::vector<InItem> v;
    (add_in(v, a), ...);
    return v;
}

}  // namespace detail
}  // namespace ftn
