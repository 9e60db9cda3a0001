#include "runtime/fortran/array.h"

#include <gtest/gtest.h>

#include "runtime/fortran/io.h"

namespace ftn {
namespace {

std::string error_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.what();
    }
    return "no error";
}

// An access with the wrong number of indexes does not compile (t(2) of a two-dimensional
// array once read t(2,0)).
template <class A, class... I>
concept Indexable = requires(A a, I... i) { a(i...); };
static_assert(Indexable<Array<float, 2>, int, int>);
static_assert(!Indexable<Array<float, 2>, int>);
static_assert(!Indexable<Array<float, 2>, int, int, int>);
static_assert(!Indexable<const Array<int32_t, 1>, int, int>);
static_assert(!Indexable<Array<double, 3>, int, int>);

TEST(Array, EveryAccessIsCheckedAgainstItsBounds) {
    Array<float, 2> HH{"HH", 48, 251};
    Array<int32_t, 1> NTN{"NTN", {0, 250}};
    Array<double, 3> C{"C", 2, 3, {-1, 1}};
    HH(48, 251) = 1.5f;
    NTN(0) = 3;
    C(2, 3, -1) = 4.0;
    EXPECT_EQ(HH(48, 251), 1.5f);
    EXPECT_EQ(HH(1, 1), 0.0f);
    EXPECT_EQ(NTN(0), 3);
    EXPECT_EQ(C(2, 3, -1), 4.0);

    struct Case { std::function<void()> access; const char* message; };
    for (const Case& c : std::vector<Case>{
             {[&] { HH(49, 1) = 0; }, "index out of bounds: HH(49,1), bounds (1:48,1:251)"},
             {[&] { (void)HH(1, 0); }, "index out of bounds: HH(1,0), bounds (1:48,1:251)"},
             {[&] { (void)NTN(-1); }, "index out of bounds: NTN(-1), bounds (0:250)"},
             {[&] { (void)NTN(251); }, "index out of bounds: NTN(251), bounds (0:250)"},
             {[&] { (void)C(1, 1, 2); }, "index out of bounds: C(1,1,2), bounds (1:2,1:3,-1:1)"},
             {[&] { (void)NTN.section(1, 251); }, "index out of bounds: NTN(251), bounds (0:250)"},
         }) {
        EXPECT_EQ(error_of(c.access), c.message);
    }
}

TEST(Array, FortranOrderAndSectionsAsIoItems) {
    Array<int32_t, 2> A{"A", 3, 2};
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 3; ++i) A(i, j) = 10 * i + j;
    EXPECT_EQ(write_text("(6I3)", A.all()), " 11 21 31 12 22 32");
    EXPECT_EQ(write_text("(3I3)", A.section(1, 3, 2)), " 12 22 32");
    Array<float, 1> X{"X", 5};
    read_text("1 2 3", "(3F2.0)", X.section(2, 4));
    EXPECT_EQ(X(1), 0.0f);
    EXPECT_EQ(X(4), 3.0f);
}

}  // namespace
}  // namespace ftn
