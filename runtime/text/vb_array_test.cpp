#include "runtime/text/vb_array.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vb {
namespace {

// An access with the wrong number of indexes does not compile.
template <class A, class... I>
concept Indexable = requires(A a, I... i) { a(i...); };
static_assert(Indexable<Array<double, 2>, int, int>);
static_assert(!Indexable<Array<double, 2>, int>);
static_assert(!Indexable<Array<double, 1>, int, int>);
static_assert(!Indexable<const Array<float, 3>, int, int>);

bool out_of_bounds(const std::function<void()>& access) {
    try {
        access();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "下标越界");
        return true;
    }
    return false;
}

TEST(VbArray, RedimSetsBoundsAndClearsValues) {
    Array<double, 2> t;
    EXPECT_TRUE(t.empty());
    t.redim(1, 3, 0, 2);
    EXPECT_EQ(t.lbound(1), 1);
    EXPECT_EQ(t.ubound(1), 3);
    EXPECT_EQ(t.lbound(2), 0);
    EXPECT_EQ(t.ubound(2), 2);
    t(3, 2) = 4.5;
    t(1, 0) = 1.5;
    EXPECT_EQ(t(3, 2), 4.5);
    EXPECT_EQ(t(1, 0), 1.5);
    EXPECT_EQ(t(2, 1), 0.0);   // the neighbours stay apart
    t.redim(1, 3, 0, 2);
    EXPECT_EQ(t(3, 2), 0.0);   // a new ReDim starts every value afresh
}

TEST(VbArray, EveryIndexIsChecked) {
    Array<int, 2> t;
    t.redim(1, 2, 1, 3);
    Array<int> empty;
    const std::vector<std::function<void()>> bad = {
        [&] { (void)t(0, 1); }, [&] { (void)t(3, 1); }, [&] { (void)t(1, 0); },
        [&] { (void)t(1, 4); }, [&] { (void)empty(1); },
    };
    for (size_t i = 0; i < bad.size(); ++i) EXPECT_TRUE(out_of_bounds(bad[i])) << "case " << i;
    EXPECT_FALSE(out_of_bounds([&] { t(2, 3) = 1; }));
}

TEST(VbArray, RedimPreserveKeepsTheCommonPart) {
    struct Case {
        int lower, upper;
        std::vector<int> expected;   // values lower..upper after the ReDim Preserve of 1..4 = 1,2,3,4
    };
    for (const Case& c : std::vector<Case>{{1, 6, {1, 2, 3, 4, 0, 0}}, {1, 2, {1, 2}}, {3, 5, {3, 4, 0}}, {1, 0, {}}}) {
        Array<int> a;
        a.redim(1, 4);
        for (int i = 1; i <= 4; ++i) a(i) = i;
        a.redim_preserve(c.lower, c.upper);
        std::vector<int> got;
        for (int i = c.lower; i <= c.upper; ++i) got.push_back(a(i));
        EXPECT_EQ(got, c.expected) << c.lower << ".." << c.upper;
        EXPECT_EQ(a.holds(c.upper + 1), false);
    }
}

}  // namespace
}  // namespace vb
