#include "engines/shared/curves.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using Vec = ftn::Array<float, 1>;

Vec vec(const char* name, const std::vector<float>& values) {
    Vec v{name, 251};
    for (std::size_t i = 0; i < values.size(); ++i) v(static_cast<int>(i + 1)) = values[i];
    return v;
}

TEST(Curves, SplineSecondDerivatives) {
    Vec x = vec("x", {0, 1, 2}), y = vec("y", {0, 1, 0}), s = vec("s", {7, 7, 7, 7});
    UU(1, 3, x, y, s);
    EXPECT_FLOAT_EQ(s(1), 0);
    EXPECT_FLOAT_EQ(s(2), -3);
    EXPECT_FLOAT_EQ(s(3), 0);
    EXPECT_FLOAT_EQ(s(4), 7);   // outside i..j: untouched

    Vec line = vec("y", {1, 3, 5, 7}), x4 = vec("x", {0, 1, 2, 3});
    UU(1, 4, x4, line, s);
    for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(s(k), 0) << k;
}

TEST(Curves, SplineResampling) {
    Vec x = vec("x", {0, 1, 2, 4}), y = vec("y", {0, 1, 0, 2}), s = vec("s", {});
    // At the points themselves: the ends exactly, the interior within rounding.
    Vec yy = vec("yy", {});
    SPRI(4, x, y, s, 4, x, yy);
    EXPECT_EQ(yy(1), 0);
    EXPECT_EQ(yy(4), 2);
    EXPECT_NEAR(yy(2), 1, 1e-6);
    EXPECT_NEAR(yy(3), 0, 1e-6);
    // Two new abscissae: the two ends only; one: the last ordinate.
    Vec two = vec("xx", {0.5f, 3.5f});
    SPRI(4, x, y, s, 2, two, yy);
    EXPECT_EQ(yy(1), 0);
    EXPECT_EQ(yy(2), 2);
    SPRI(4, x, y, s, 1, two, yy);
    EXPECT_EQ(yy(1), 2);
    // Points on a line: the spline is the line, also before the first and beyond the last point.
    Vec lx = vec("x", {0, 1, 2}), ly = vec("y", {1, 3, 5}), beyond = vec("xx", {-1, -0.5f, 0.5f, 2.5f, 3, 4});
    SPRI(3, lx, ly, s, 6, beyond, yy);
    const float expected[6] = {1, 0, 2, 6, 7, 5};
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(yy(k), expected[k - 1], 1e-5) << k;
}

TEST(Curves, ParabolaLineAndMinimum) {
    EXPECT_FLOAT_EQ(PARABOLA({0, 1, 2}, {0, 1, 4}, 3), 9);
    EXPECT_FLOAT_EQ(PARABOLA({2, 3, 4}, {5, 5, 5}, 0), 5);
    EXPECT_FLOAT_EQ(LINE2({0, 2}, {1, 5}, 1), 3);
    EXPECT_FLOAT_EQ(LINE2({1, 2}, {4, 2}, 0), 6);
    EXPECT_EQ(AMINMUM(2, 1), 1);
    EXPECT_EQ(AMINMUM(1, 2), 1);
    EXPECT_EQ(AMINMUM(1, 1), 1);
}

TEST(Curves, PeakAllowanceOfASupport) {
    // The moment peak of a reaction R spread over the two elements either side, R (a + b) / 8,
    // the same with the sides swapped, and never a rise of the peak.
    struct Case {
        const char* what;
        float R, a, b, expected;
    } cases[] = {
        {"equal elements: R a / 4", 400, 5, 5, 500},
        {"unequal elements", 100, 2, 5, 87.5f},
        {"one side over three times the other", 100, 8, 2, 125},
        {"a pier of precast girders: 4.667 m before it, 1.0 m after", 800, 4.667f, 1.0f, 566.7f},
        {"one side many times the other", 100, 40, 1, 512.5f},
        {"no reaction", 0, 10, 20, 0},
        {"an uplifting support", -300, 5, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(peak_allowance(c.R, c.a, c.b), c.expected);
        EXPECT_FLOAT_EQ(peak_allowance(c.R, c.b, c.a), c.expected);
    }
}

}  // namespace
}  // namespace engine
