// Element matrices against their textbook forms, the profile layout, and the profile
// factorisation and substitution against a dense solution.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engines/jx/test_support.h"

namespace jx {
namespace {

Common material() {
    Common c;
    c.E = 3.0e7f;
    c.G = 1.2e7f;
    return c;
}

// K·d for a 6 x 6 matrix.
std::vector<double> times(const Mat& K, const std::vector<double>& d) {
    std::vector<double> f(6, 0.0);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) f[i - 1] += K(i, j) * d[j - 1];
    return f;
}

TEST(ElementMatrices, WithoutShearAreaTheClassicalBeam) {
    const Common c = material();
    const float I = 0.8f, J = 1.1f, L = 5.0f, EI = c.E * I, GJ = c.G * J;
    const Mat K = FORM1KC(c, I, J, L, 0.0f);
    // w1, θx1, θy1, w2, θx2, θy2: bending with the sign of θy opposite to w'.
    const double expected[6][6] = {
        {12 * EI / (L * L * L), 0, -6 * EI / (L * L), -12 * EI / (L * L * L), 0, -6 * EI / (L * L)},
        {0, GJ / L, 0, 0, -GJ / L, 0},
        {-6 * EI / (L * L), 0, 4 * EI / L, 6 * EI / (L * L), 0, 2 * EI / L},
        {-12 * EI / (L * L * L), 0, 6 * EI / (L * L), 12 * EI / (L * L * L), 0, 6 * EI / (L * L)},
        {0, -GJ / L, 0, 0, GJ / L, 0},
        {-6 * EI / (L * L), 0, 2 * EI / L, 6 * EI / (L * L), 0, 4 * EI / L}};
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(K(i, j), expected[i - 1][j - 1], 1e-6 * 4 * EI / L) << i << "," << j;

    const Mat K2 = FORM2KC(c, I, 2.5f, L);
    const float EA = c.E * 2.5f;
    // θz1, u1, v1, θz2, u2, v2.
    const double in_plane[6][6] = {
        {4 * EI / L, 0, 6 * EI / (L * L), 2 * EI / L, 0, -6 * EI / (L * L)},
        {0, EA / L, 0, 0, -EA / L, 0},
        {6 * EI / (L * L), 0, 12 * EI / (L * L * L), 6 * EI / (L * L), 0, -12 * EI / (L * L * L)},
        {2 * EI / L, 0, 6 * EI / (L * L), 4 * EI / L, 0, -6 * EI / (L * L)},
        {0, -EA / L, 0, 0, EA / L, 0},
        {-6 * EI / (L * L), 0, -12 * EI / (L * L * L), -6 * EI / (L * L), 0, 12 * EI / (L * L * L)}};
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(K2(i, j), in_plane[i - 1][j - 1], 1e-6 * EA / L) << i << "," << j;
}

// Rigid-body motions strain no element, with or without shear deformation, and a cantilever
// of the element itself bends by PL³/3EI + PL/(G·AS) under a tip load.
TEST(ElementMatrices, RigidMotionsAndTheTimoshenkoCantilever) {
    const Common c = material();
    const float I = 0.5f, L = 4.0f;
    for (float AS : {0.0f, 0.6f, 0.05f}) {
        const Mat K1 = FORM1KC(c, I, 0.9f, L, AS);
        const double theta = 1e-3;
        // Translation, twist, and a rotation about the transverse axis (w = -θ x, θy = θ).
        for (const std::vector<double>& d : {std::vector<double>{1, 0, 0, 1, 0, 0}, {0, 1, 0, 0, 1, 0},
                                             {0, 0, theta, -theta * L, 0, theta}})
            for (double f : times(K1, d)) EXPECT_NEAR(f, 0.0, 1e-6 * 12 * c.E * I / L);

        // End 1 fixed: the 3 x 3 block of end 2 (w2, θx2, θy2), solved for a tip load P.
        const double P = 100.0;
        const double k11 = K1(4, 4), k13 = K1(4, 6), k33 = K1(6, 6);
        const double w = P * k33 / (k11 * k33 - k13 * k13);
        const double expected = P * L * L * L / (3 * c.E * I) + (AS == 0 ? 0.0 : P * L / (c.G * AS));
        EXPECT_NEAR(w, expected, 1e-4 * expected) << "AS=" << AS;
    }
    const Mat K2 = FORM2KC(c, I, 1.0f, L);
    for (double f : times(K2, {0, 1, 0, 0, 1, 0})) EXPECT_NEAR(f, 0.0, 1e-3);
    for (double f : times(K2, {0, 0, 1, 0, 0, 1})) EXPECT_NEAR(f, 0.0, 1e-3);
}

TEST(ElementMatrices, AxialForcePairAlongTheChord) {
    Mat pp{"pp", 12, 2};
    INTO2PP(1, 2, 2, 0.0f, 0.0f, 50.0f, pp);
    for (int r = 1; r <= 12; ++r) {
        const float expected = r == 5 ? 50.0f : r == 11 ? -50.0f : 0.0f;
        EXPECT_EQ(pp(r, 2), expected) << r;
        EXPECT_EQ(pp(r, 1), 0.0f);
    }
}

// A section of NTN nodes, girder nodes at `girders`, supports at `supports`, restraint blocks
// coupling the nodes of `couplings`: the profile.
std::vector<int32_t> layout(std::vector<int32_t> NTN, std::vector<std::vector<int32_t>> girders,
                            std::vector<std::pair<int32_t, int32_t>> supports,
                            std::vector<std::pair<int32_t, int32_t>> couplings = {}) {
    Common c;
    for (auto [node, lowest] : couplings) c.COUPLED(node) = lowest;
    c.M = static_cast<int32_t>(NTN.size()) - 1;
    c.NG = static_cast<int32_t>(girders[0].size());
    for (std::size_t i = 0; i < NTN.size(); ++i) {
        c.NTN(static_cast<int32_t>(i + 1)) = NTN[i];
        for (int32_t g = 1; g <= c.NG; ++g) c.NL(static_cast<int32_t>(i + 1), g) = girders[i][g - 1];
    }
    for (auto [section, node] : supports) {
        ++c.MNS;
        c.SUPSEC(c.MNS) = section, c.SNODE(c.MNS) = node;
    }
    c.NEQ = 6 * NLN(c, c.M + 1);
    ADAD(c);
    std::vector<int32_t> heights;
    for (int32_t j = 1; j <= c.NEQ; ++j) heights.push_back(j == 1 ? 1 : c.IAD(j) - c.IAD(j - 1));
    return heights;
}

TEST(ProfileLayout, ColumnHeightsFollowTheCouplings) {
    Common one;
    one.M = 0, one.NG = 1, one.NTN(1) = 1, one.NL(1, 1) = 1, one.NEQ = 6;
    ADAD(one);
    EXPECT_EQ(std::vector<int32_t>(one.IAD.all().begin(), one.IAD.all().end()),
              (std::vector<int32_t>{1, 3, 6, 10, 15, 21}));
    EXPECT_EQ(one.NTOT, 21);

    // Two sections of three nodes, girders on nodes 1, 3 and 4, 6: node 4 reaches node 1
    // (3 nodes), node 5 its neighbour, node 6 reaches node 3 (4 nodes).
    const auto h = layout({3, 3}, {{1, 3}, {4, 6}}, {});
    const std::vector<int32_t> node_widths = {1, 2, 2, 4, 2, 4};
    for (int n = 1; n <= 6; ++n)
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(h[6 * (n - 1) + k - 1], 6 * (node_widths[n - 1] - 1) + k) << n << "," << k;

    // Two supports three nodes apart on section 1 widen the second one's columns to the first;
    // two nodes apart beside a band of 2 they do not.
    const auto wide = layout({5}, {{1, 5}}, {{1, 1}, {1, 4}});
    EXPECT_EQ(wide[6 * 3], 6 * 3 + 1);
    const auto narrow = layout({5}, {{1, 5}}, {{1, 2}, {1, 4}});
    EXPECT_EQ(narrow[6 * 3], 6 * 1 + 1);
    // A pier whose restraint couples its supports: each column reaches the lowest node it is
    // coupled with, also for three supports on a section and for two beside a band of 2.
    const auto three = layout({5}, {{1, 5}}, {{1, 2}, {1, 3}, {1, 4}}, {{3, 2}, {4, 2}});
    EXPECT_EQ(three[6 * 2], 6 * 1 + 1);
    EXPECT_EQ(three[6 * 3], 6 * 2 + 1);
    const auto pair = layout({5}, {{1, 5}}, {{1, 2}, {1, 4}}, {{4, 2}});
    EXPECT_EQ(pair[6 * 3], 6 * 2 + 1);
}

// A symmetric positive definite matrix with random column heights, in profile form.
struct Profile {
    int32_t n;
    Ints IAD;
    ftn::Array<double, 1> KK{"KK", 1};
    std::vector<std::vector<double>> dense;
    Profile(int32_t size, int32_t band, unsigned seed) : n(size), IAD("IAD", size), dense(size, std::vector<double>(size)) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> value(-1.0, 1.0);
        std::uniform_int_distribution<int32_t> height(1, band);
        std::vector<int32_t> first(static_cast<std::size_t>(n) + 1);
        IAD(1) = 1, first[1] = 1;
        for (int32_t j = 2; j <= n; ++j) {
            first[j] = std::max(1, j - height(random) + 1);
            IAD(j) = IAD(j - 1) + j - first[j] + 1;
        }
        KK = ftn::Array<double, 1>{"KK", IAD(n)};
        for (int32_t j = 1; j <= n; ++j) {
            double row_sum = 0;
            for (int32_t i = first[j]; i < j; ++i) {
                const auto v = static_cast<float>(value(random));
                KK(IAD(j) - (j - i)) = v;
                dense[i - 1][j - 1] = dense[j - 1][i - 1] = v;
            }
            for (int32_t i = 1; i < j; ++i) row_sum += std::fabs(dense[j - 1][i - 1]);
            dense[j - 1][j - 1] = 0;  // the diagonal after all couplings are known
        }
        for (int32_t j = 1; j <= n; ++j) {
            double sum = 0;
            for (int32_t i = 1; i <= n; ++i) sum += i == j ? 0 : std::fabs(dense[j - 1][i - 1]);
            const auto d = static_cast<float>(sum + 1.0 + j % 3);
            KK(IAD(j)) = d;
            dense[j - 1][j - 1] = d;
        }
    }
    // Gaussian elimination in double precision.
    std::vector<double> dense_solve(std::vector<double> b) const {
        auto a = dense;
        for (int32_t k = 0; k < n; ++k)
            for (int32_t i = k + 1; i < n; ++i) {
                const double f = a[i][k] / a[k][k];
                for (int32_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
                b[i] -= f * b[k];
            }
        for (int32_t i = n - 1; i >= 0; --i) {
            for (int32_t j = i + 1; j < n; ++j) b[i] -= a[i][j] * b[j];
            b[i] /= a[i][i];
        }
        return b;
    }
};

TEST(ProfileSolver, TheTwoByTwoExample) {
    Ints IAD{"IAD", 2};
    IAD(1) = 1, IAD(2) = 3;
    ftn::Array<double, 1> KK{"KK", 3};
    KK(1) = 4, KK(2) = 2, KK(3) = 3;
    LTLD(2, IAD, KK);
    EXPECT_FLOAT_EQ(KK(1), 4);
    EXPECT_FLOAT_EQ(KK(2), 0.5f);
    EXPECT_FLOAT_EQ(KK(3), 2);
    std::vector<float> B = {6, 5};
    SOLVE(2, IAD, KK, B);
    EXPECT_FLOAT_EQ(B[0], 1);
    EXPECT_FLOAT_EQ(B[1], 1);
}

TEST(ProfileSolver, RandomBandedSystemsEqualADenseSolve) {
    for (auto [size, band, seed] : {std::tuple{1, 1, 1u}, {12, 1, 2u}, {30, 4, 3u}, {60, 13, 4u}, {120, 40, 5u}}) {
        Profile p(size, band, seed);
        std::vector<double> b(static_cast<std::size_t>(size));
        std::vector<float> B(static_cast<std::size_t>(size));
        for (int32_t i = 0; i < size; ++i) B[i] = static_cast<float>(b[i] = std::sin(1.0 + i));
        const auto x = p.dense_solve(b);
        LTLD(size, p.IAD, p.KK);
        SOLVE(size, p.IAD, p.KK, B);
        double scale = 0;
        for (double v : x) scale = std::max(scale, std::fabs(v));
        for (int32_t i = 0; i < size; ++i) EXPECT_NEAR(B[i], x[i], 1e-5 * scale) << "n=" << size << " row " << i + 1;
    }
}

// A pivot worn down to round-off (two equal springs in series, the node between them carrying
// nothing else in one direction, then a free end) stops the factorisation at its equation.
TEST(ProfileSolver, AMechanismStopsTheFactorisationAtItsEquation) {
    // Equations 1..8 of nodes 1 and 2; equation 8 (node 2, degree 2) equals equation 7 with the
    // sign reversed: singular.
    Ints IAD{"IAD", 8};
    for (int32_t j = 1; j <= 8; ++j) IAD(j) = j == 1 ? 1 : IAD(j - 1) + (j == 8 ? 2 : 1);
    ftn::Array<double, 1> KK{"KK", IAD(8)};
    for (int32_t j = 1; j <= 7; ++j) KK(IAD(j)) = 5.0f;
    KK(IAD(8) - 1) = -5.0f;
    KK(IAD(8)) = 5.0f;
    const std::optional<BadPivot> bad = LTLD(8, IAD, KK);
    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ(bad->equation, 8);
    EXPECT_NEAR(bad->pivot, 0, 1e-9);
    EXPECT_EQ(bad->diagonal, 5);
}

TEST(ProfileSolver, StiffButSoundMatricesRaiseNoAlarm) {
    // A very stiff spring beside a soft element: pivots drop by orders of magnitude but the
    // matrix is sound.
    Ints IAD{"IAD", 2};
    IAD(1) = 1, IAD(2) = 3;
    ftn::Array<double, 1> KK{"KK", 3};
    KK(1) = 1.0e10f + 100.0f, KK(2) = -100.0f, KK(3) = 100.0f;
    EXPECT_FALSE(LTLD(2, IAD, KK).has_value());
    EXPECT_NEAR(KK(3), 100.0f, 1e-3f);
}

}  // namespace
}  // namespace jx
