// The pier-body elements and support constants of the analysis. The section values of the
// single columns are checked against the outline itself (the second moments of a fine polygon
// of it); the H-shaped piers, bents and bearings against values worked out by hand.
#include "structure_input/piers/pier_elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "structure_input/core/structure_data.h"
#include "structure_input/piers/pier_file.h"

namespace qorvi {
namespace {

constexpr double kPi = 3.14159;

// Area, Ix (∫ along² dA) and Iy (∫ across² dA) of a closed polygon, x across and y along.
struct Moments {
    double area = 0, Ix = 0, Iy = 0;
};
Moments polygon(const std::vector<std::pair<double, double>>& p) {
    Moments m;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto [x1, y1] = p[i];
        const auto [x2, y2] = p[(i + 1) % p.size()];
        const double cross = x1 * y2 - x2 * y1;
        m.area += cross / 2;
        m.Ix += cross * (y1 * y1 + y1 * y2 + y2 * y2) / 12;
        m.Iy += cross * (x1 * x1 + x1 * x2 + x2 * x2) / 12;
    }
    return m;
}
// A body L across by W along with half circles of diameter W at its ends, or with triangular
// noses W/2 long.
std::vector<std::pair<double, double>> outline(double L, double W, bool round) {
    const double c = (L - W) / 2;
    std::vector<std::pair<double, double>> p;
    if (!round) return {{-L / 2, 0}, {-c, -W / 2}, {c, -W / 2}, {L / 2, 0}, {c, W / 2}, {-c, W / 2}};
    const int n = 20000;
    for (int i = 0; i <= n; ++i) {
        const double a = -M_PI / 2 + M_PI * i / n;
        p.push_back({c + W / 2 * std::cos(a), W / 2 * std::sin(a)});
    }
    for (int i = 0; i <= n; ++i) {
        const double a = M_PI / 2 + M_PI * i / n;
        p.push_back({-c + W / 2 * std::cos(a), W / 2 * std::sin(a)});
    }
    return p;
}

class PierElementsTest : public ::testing::Test {
protected:
    PierElementsTest() {
        size_support_arrays(1);
    }
    // Support 1 of the shape with the values P(1..10).
    PierElements elements(int16_t shape, std::vector<double> P, double E = 3e7, double G = 1.2e7) {
        StructureData& d = data();
        d.PILETYPE(1) = shape;
        for (int j = 1; j <= 10; ++j) d.PILEDATA(1, j) = j <= static_cast<int>(P.size()) ? P[j - 1] : 0;
        PierElements e;
        pier_body_elements(1, E, G, e);
        return e;
    }
    static void near(double got, double want, double relative = 1e-5) {
        EXPECT_NEAR(got, want, std::abs(want) * relative + 1e-12);
    }
};

// A column of one section from top to bottom: each of the five elements is the section, the
// round-ended section exact, the pointed one with the shift term W²·d² as the analysis has it
// (twice the textbook's W²·d²/2).
TEST_F(PierElementsTest, SingleColumnSectionsAgainstTheirOutline) {
    struct Case {
        const char* name;
        int16_t shape;
        double L, W;
        double Iy_surplus;  // over the outline's Iy
    };
    const double c = 4 - 1.6, d = c / 2 + 1.6 / 6;
    const Case cases[] = {
        {"rectangle", 1, 4, 1.6, 0},
        {"round-ended", 2, 4, 1.6, 0},
        {"circle", 0, 1.6, 1.6, 0},
        {"pointed", 3, 4, 1.6, 1.6 * 1.6 * d * d / 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // D1 = D2 = L, H1 = 2, H2 = 8, T1 = T2 = W; shape 0 has no T2 and runs to D2.
        const PierElements e = elements(k.shape, {k.L, k.L, 2, 8, 0, 0, k.W, k.W});
        Moments want;
        if (k.shape == 1)
            want = {k.L * k.W, k.L * std::pow(k.W, 3) / 12, k.W * std::pow(k.L, 3) / 12};
        else
            want = polygon(outline(k.L, k.W, k.shape != 3));
        ASSERT_EQ(e.n, 5);
        for (size_t i = 1; i <= 5; ++i) {
            EXPECT_DOUBLE_EQ(e.height[i], 2);
            near(e.area[i], want.area);
            near(e.Ix[i], want.Ix);
            near(e.Iy[i], want.Iy + k.Iy_surplus);
            near(e.J[i], e.Ix[i] + e.Iy[i], 1e-12);
            EXPECT_DOUBLE_EQ(e.shear[i], 0.833 * e.area[i]);
        }
    }
    // The circle with the elements' circle constant 3.14159, exactly.
    const PierElements circle = elements(0, {1.6, 1.6, 2, 8, 0, 0, 1.6});
    EXPECT_DOUBLE_EQ(circle.area[3], kPi * 1.6 * 1.6 / 4);
    EXPECT_DOUBLE_EQ(circle.Ix[3], kPi * std::pow(1.6, 4) / 64);
}

// Tapering over H1, the solid top of a hollow column, and shape 4 like shape 1.
TEST_F(PierElementsTest, TaperedAndHollowColumns) {
    // H1 = 0: every level takes the bottom dimensions.
    PierElements e = elements(1, {3, 2, 0, 10, 0, 0, 1.5, 1});
    for (size_t i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(e.area[i], 2.0);
    // Shape 0 tapering from 3 by 1.5 at the top to a circle of 2 at depth 5 (levels every 2 m).
    e = elements(0, {3, 2, 5, 5, 0, 0, 1.5});
    double sum = 0;
    for (size_t i = 1; i <= 5; ++i) sum += e.height[i];
    EXPECT_DOUBLE_EQ(sum, 10);
    const double circle = kPi * 4 / 4;
    EXPECT_DOUBLE_EQ(e.area[4], circle);
    EXPECT_DOUBLE_EQ(e.area[5], circle);
    // Level 2 at depth 2: L = 3 - 0.4 = 2.6, W = 1.5 + 0.2 = 1.7.
    const Moments level1 = polygon(outline(3, 1.5, true)), level2 = polygon(outline(2.6, 1.7, true));
    near(e.area[1], (level1.area + level2.area) / 2);
    // A hollow rectangle, wall 0.3: the top level solid, the others hollow.
    e = elements(1, {3, 3, 0, 10, 0, 0, 2, 2, 1, 0.3});
    const double solid = 6, hollow = 6 - 2.4 * 1.4;
    EXPECT_DOUBLE_EQ(e.area[1], (solid + hollow) / 2);
    EXPECT_DOUBLE_EQ(e.area[2], hollow);
    EXPECT_DOUBLE_EQ(e.shear[2], 0.833 * hollow);
    // The hollow flag rounds half to even: 0.5 is solid, 1.5 hollow.
    EXPECT_DOUBLE_EQ(elements(1, {3, 3, 0, 10, 0, 0, 2, 2, 0.5, 0.3}).area[2], solid);
    EXPECT_DOUBLE_EQ(elements(1, {3, 3, 0, 10, 0, 0, 2, 2, 1.5, 0.3}).area[2], hollow);
    // The V column takes no opening and no hollow.
    const PierElements v = elements(4, {3, 2, 4, 6, 1, 3, 1.5, 1, 1, 0.3});
    const PierElements rect = elements(1, {3, 2, 4, 6, 0, 0, 1.5, 1});
    for (size_t i = 1; i <= 5; ++i) EXPECT_EQ(v.Iy[i], rect.Iy[i]);
}

// The H-shaped piers: two elements of one section, the shear areas from the frame stiffness with
// the factors 12 over H and 48 over H - H1 (a fixed-end column over H - H1 would have 12).
TEST_F(PierElementsTest, HShapedPiers) {
    const double E = 3e7, G = 1.29e7;
    // Shape 6: D 1.2 across, T 1 along, B 4 apart, H 10, H1 2.
    PierElements e = elements(6, {1.2, 4, 10, 2, 0, 0, 1}, E, G);
    ASSERT_EQ(e.n, 2);
    EXPECT_EQ(e.height[1], 2);
    EXPECT_EQ(e.height[2], 8);
    const double I1 = 1 * std::pow(1.2, 3) / 12;  // 0.144
    for (size_t i = 1; i <= 2; ++i) {
        EXPECT_DOUBLE_EQ(e.area[i], 2.4);
        EXPECT_DOUBLE_EQ(e.Ix[i], 2 * 1.2 / 12);
        EXPECT_DOUBLE_EQ(e.Iy[i], 1.2 * 16 / 2 + 2 * I1);
        EXPECT_DOUBLE_EQ(e.J[i], 2 * (I1 + 0.1));
    }
    EXPECT_DOUBLE_EQ(e.shear[1], 12 * E * I1 / (G * 100));
    EXPECT_DOUBLE_EQ(e.shear[2], 48 * E * I1 / (G * 64));
    // Shape 5, hollow: inner circles of 1.5 - 0.6 at ±B/2 deducted from area and both inertias
    // as the outer ones are counted; J twice the net Ix; the shear areas of the solid columns.
    e = elements(5, {1.5, 4, 10, 2, 0, 0, 0, 0, 1, 0.3}, E, G);
    const double A = kPi * 2.25 / 4, a = kPi * 0.81 / 4;
    const double I = kPi * std::pow(1.5, 4) / 64, i1 = kPi * std::pow(0.9, 4) / 64;
    near(e.area[1], 2 * (A - a), 1e-14);
    near(e.Ix[1], 2 * (I - i1), 1e-14);
    near(e.Iy[1], (A - a) * 16 / 2 + 2 * (I - i1), 1e-14);
    EXPECT_DOUBLE_EQ(e.J[1], 2 * e.Ix[1]);
    EXPECT_DOUBLE_EQ(e.shear[2], 48 * E * I / (G * 64));
}

// One column of a multi-column pier; bents as one element with the shear area of N², N = 1
// without offset; the abutment rigid.
TEST_F(PierElementsTest, ColumnsBentsAndAbutment) {
    PierElements e = elements(8, {3, 1.2, 0, 7, 0, 0, 1, 0, 1, 0.2});
    ASSERT_EQ(e.n, 1);
    EXPECT_EQ(e.height[1], 7);
    EXPECT_DOUBLE_EQ(e.area[1], 1.2 - 0.8 * 0.6);
    EXPECT_DOUBLE_EQ(e.shear[1], 0.833 * 1.2);
    EXPECT_DOUBLE_EQ(e.J[1], e.Ix[1] + e.Iy[1]);
    const double E = 3e7, G = 1.2e7;
    // Three round columns 1.5 thick, 3 m apart, 8 m high: offsets -3, 0, 3.
    e = elements(9, {3, 1.5, 3, 8}, E, G);
    const double A1 = kPi * 2.25 / 4, I1 = kPi * std::pow(1.5, 4) / 64;
    EXPECT_DOUBLE_EQ(e.area[1], 3 * A1);
    EXPECT_DOUBLE_EQ(e.Ix[1], 3 * I1);
    EXPECT_DOUBLE_EQ(e.Iy[1], 3 * I1 + 18 * A1);
    EXPECT_DOUBLE_EQ(e.shear[1], 12 * 9 * E * I1 / (G * 64));
    e = elements(10, {1, 1.4, 3, 8, 0, 0, 0, 1.1}, E, G);
    EXPECT_DOUBLE_EQ(e.Iy[1], 1.1 * std::pow(1.4, 3) / 12);
    e = elements(11, {3, 1.5, 3, 8});
    EXPECT_EQ(e.n, 1);
    for (double v : {e.height[1] * 10, e.area[1], e.shear[1], e.Ix[1], e.Iy[1], e.J[1]}) EXPECT_EQ(v, 10);
}

TEST(PierHeights, DivisionsByTheHeightAreRefused) {
    EXPECT_EQ(pier_height_refusal(5, 10, 10), kHPierHeightMessage);
    EXPECT_EQ(pier_height_refusal(6, 0, -1), kHPierHeightMessage);
    EXPECT_EQ(pier_height_refusal(6, 10, 9.99), "");
    EXPECT_EQ(pier_height_refusal(9, 0, 0), kBentHeightMessage);
    EXPECT_EQ(pier_height_refusal(10, 8, 9), "");
    EXPECT_EQ(pier_height_refusal(1, 0, 0), "");
}

// The springs of the bearing rows by kind and sliding freedom.
TEST(SupportConstantsTest, SpringsByKind) {
    size_support_arrays(1);
    StructureData& d = data();
    d.BERINGNUMBER(1) = 4;
    const int16_t slide[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int j = 1; j <= 4; ++j)
        for (int r = 1; r <= 2; ++r) d.BERINGSLIDE(1, j, r) = slide[j - 1][r - 1];
    // A rectangular rubber bearing 0.4 along by 0.3 across, 0.07 thick.
    d.BERINGTYPE(1) = 0;
    d.BERINGABH(1, 1) = 0.4;
    d.BERINGABH(1, 2) = 0.3;
    d.BERINGABH(1, 3) = 0.07;
    SupportConstants c;
    support_constants(1, c);
    EXPECT_DOUBLE_EQ(rubber_shape_factor(1), 0.12 / 0.007);
    EXPECT_NEAR(c.C1[1], 2640, 1e-9);
    EXPECT_NEAR(c.C3[1], 2640, 1e-9);
    EXPECT_NEAR(c.C2[1], 2095405.71, 0.005);
    const double rows[4][3] = {{2640, 2640}, {0, 2640}, {2640, 0}, {0, 0}};  // C1, C3
    for (size_t j = 1; j <= 4; ++j) {
        EXPECT_NEAR(c.C1[j], rows[j - 1][0], 1e-9);
        EXPECT_NEAR(c.C3[j], rows[j - 1][1], 1e-9);
        EXPECT_NEAR(c.C2[j], 2095405.71, 0.005);
        EXPECT_EQ(c.C4[j] + c.C5[j] + c.C6[j], 0);
    }
    // A round one of 0.2: S = 10, A = π·0.01; below S of about 0.7 the vertical spring turns
    // negative and is written so.
    d.BERINGTYPE(1) = 1;
    d.BERINGABH(1, 1) = 0.2;
    support_constants(1, c);
    EXPECT_NEAR(c.C2[1], (10 * 53.1 - 37.2) * 1000 * kPi * 0.01 / 0.05, 1e-6);
    d.BERINGABH(1, 1) = 0.013;
    support_constants(1, c);
    EXPECT_LT(rubber_shape_factor(1), kLeastShapeFactor);
    EXPECT_LT(c.C2[1], 0);
    // Pot bearings: rigid where not free, vertically always; a fixed pier rigid everywhere.
    d.BERINGTYPE(1) = 2;
    support_constants(1, c);
    EXPECT_EQ(c.C1[1], -1);
    EXPECT_EQ(c.C3[1], -1);
    EXPECT_EQ(c.C1[2], 0);
    EXPECT_EQ(c.C3[3], 0);
    EXPECT_EQ(c.C2[4], -1);
    EXPECT_EQ(c.C6[1], 0);
    d.BERINGTYPE(1) = 3;
    support_constants(1, c);
    for (size_t j = 1; j <= 4; ++j)
        for (double v : {c.C1[j], c.C2[j], c.C3[j], c.C4[j], c.C5[j], c.C6[j]}) EXPECT_EQ(v, -1);
}

}  // namespace
}  // namespace qorvi
