// The routines of tuz against independent references: the element matrix against its energy
// form, the profile solver against a dense solve, straight and curved girders against their
// closed forms, the pier restraint kernels against their defining cases.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engines/tuz/tuz.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace tuz {
namespace {

using process::testing::ProgramFolder;

// Runs f with the log open on unit 40 in a temporary folder; returns the log lines and keeps
// the code of a STOP of the routine in *stop.
std::vector<std::string> with_log(const std::function<void()>& f, int* stop) {
    ProgramFolder scratch;
    ftn::open(kLog, scratch.project() + "/TUZ.DAT", ftn::Status::Replace);
    try {
        f();
    } catch (const ftn::Stop& s) {
        *stop = s.code();
    }
    ftn::close(kLog);
    return scratch.read_lines("project/TUZ.DAT");
}

// ---- the flexure-torsion element against its energy form

struct Element {
    float R, a, IXX, IDD, IWW;
};

// The stiffness of the energy ½∫[E·IXX(w''−φ/R)² + G·IDD(φ'+w'/R)² + E·IWW(φ''+w''/R)²]ds with
// cubic Hermite shapes for w and φ, by 5-point Gauss quadrature, plus the rank-one term.
std::vector<std::vector<double>> energy_matrix(const Element& el, double E, double G) {
    const double L = 2.0 * el.a, R = el.R;
    const double xg[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831, 0.9061798459386640};
    const double wg[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                          0.2369268850561891};
    // Shapes of (value, slope) at end 1 and end 2 and their derivatives along s.
    auto shapes = [L](double x, double N[4], double d1[4], double d2[4]) {
        N[0] = 1 - 3 * x * x + 2 * x * x * x, N[1] = L * (x - 2 * x * x + x * x * x);
        N[2] = 3 * x * x - 2 * x * x * x, N[3] = L * (-x * x + x * x * x);
        d1[0] = (-6 * x + 6 * x * x) / L, d1[1] = 1 - 4 * x + 3 * x * x;
        d1[2] = (6 * x - 6 * x * x) / L, d1[3] = -2 * x + 3 * x * x;
        d2[0] = (-6 + 12 * x) / (L * L), d2[1] = (-4 + 6 * x) / L;
        d2[2] = (6 - 12 * x) / (L * L), d2[3] = (-2 + 6 * x) / L;
    };
    // Element freedoms: w1, w1', φ1, φ1', w2, w2', φ2, φ2'; shape k of w or φ for each.
    const int shape_of[8] = {0, 1, 0, 1, 2, 3, 2, 3};
    const bool is_phi[8] = {false, false, true, true, false, false, true, true};
    std::vector<std::vector<double>> K(8, std::vector<double>(8, 0.0));
    for (int g = 0; g < 5; ++g) {
        double N[4], d1[4], d2[4];
        shapes(0.5 * (xg[g] + 1), N, d1, d2);
        double kappa[8], tau[8], omega[8];
        for (int i = 0; i < 8; ++i) {
            const int k = shape_of[i];
            const double w = is_phi[i] ? 0 : N[k], w1 = is_phi[i] ? 0 : d1[k], w2 = is_phi[i] ? 0 : d2[k];
            const double p = is_phi[i] ? N[k] : 0, p1 = is_phi[i] ? d1[k] : 0, p2 = is_phi[i] ? d2[k] : 0;
            (void)w;
            kappa[i] = w2 - p / R;
            tau[i] = p1 + w1 / R;
            omega[i] = p2 + w2 / R;
        }
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j)
                K[i][j] += 0.5 * L * wg[g] *
                           (E * el.IXX * kappa[i] * kappa[j] + G * el.IDD * tau[i] * tau[j] +
                            E * el.IWW * omega[i] * omega[j]);
    }
    // v = χ1 − χ2 + a(χ1' + χ2') with χ = w + Rφ.
    const double v[8] = {1, el.a, R, el.a * R, -1, el.a, -R, el.a * R};
    const double W4 = E * el.IWW / (R * R * std::pow(el.a, 4));
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) K[i][j] += 4.5 * W4 / el.a * v[i] * v[j];
    return K;
}

TEST(CurvedElement, EqualsItsEnergyFormByQuadrature) {
    const float E = 3.45e7f, G = 1.38e7f;
    for (const Element& el : std::vector<Element>{
             {50.0f, 2.5f, 2.1f, 3.4f, 0.6f},     // curved, warping
             {-120.0f, 1.0f, 0.8f, 1.2f, 0.05f},  // curved the other way, short element
             {25.0f, 4.0f, 5.0f, 0.4f, 0.0f},     // no warping constant
             {999970.0f, 2.0f, 1.5f, 2.0f, 0.3f}, // straight
         }) {
        Common c;
        c.LL(1) = 2 * el.a, c.RR(1) = el.R, c.IXX(1) = el.IXX, c.IDD(1) = el.IDD, c.IWW(1) = el.IWW;
        DMat K{"SKE", 8, 8};
        FORMKC(c, E, G, 1, K);
        const auto ref = energy_matrix(el, E, G);
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j) {
                const double scale = std::sqrt(std::fabs(ref[i][i] * ref[j][j]));
                EXPECT_NEAR(K(i + 1, j + 1), ref[i][j], 2e-5 * scale)
                    << "R=" << el.R << " term (" << i + 1 << "," << j + 1 << ")";
            }
    }
}

// The element end at an eccentric bearing: the node freedoms belong to the bearing point, so
// w(shear centre) = w(node) + C·φ and w'(shear centre) = w'(node) + C·φ' at that end.
TEST(CurvedElement, EndOffsetAtAnEccentricSupport) {
    struct Case {
        std::vector<int> supports;
        std::vector<float> eccentricities;
        int end;   // 0 none, 1 the i-end, 5 the j-end
        float C;
    };
    for (const Case& k : std::vector<Case>{
             {{3}, {0.4f}, 1, -0.4f},          // element 3 starts at the support
             {{4}, {-0.25f}, 5, 0.25f},        // element 3 ends at it
             {{4, 3}, {0.3f, 0.6f}, 5, -0.3f}, // both ends: the first support of the list
             {{3}, {0.008f}, 0, 0},            // below 0.01 m: no offset
             {{7}, {0.5f}, 0, 0},              // another element's support
         }) {
        Common c;
        c.LL(3) = 4, c.RR(3) = 60, c.IXX(3) = 1.1f, c.IDD(3) = 0.9f, c.IWW(3) = 0.2f;
        c.NS_2 = static_cast<int32_t>(k.supports.size());
        for (std::size_t i = 0; i < k.supports.size(); ++i) {
            c.isup_2(static_cast<int>(i) + 1) = k.supports[i];
            c.EB_SC(static_cast<int>(i) + 1) = k.eccentricities[i];
        }
        DMat S{"SKE", 8, 8}, S2{"SKE2", 8, 8};
        FORMKC(c, 3e7f, 1.2e7f, 3, S);
        ROTE(c, 3, S, S2);
        double A[8][8] = {};
        for (int i = 0; i < 8; ++i) A[i][i] = 1;
        if (k.end != 0) A[k.end - 1][k.end + 1] = A[k.end][k.end + 2] = k.C;
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j) {
                double want = 0;
                for (int p = 0; p < 8; ++p)
                    for (int q = 0; q < 8; ++q) want += A[p][i] * S(p + 1, q + 1) * A[q][j];
                EXPECT_NEAR(S2(i + 1, j + 1), want, 1e-9 * std::sqrt(std::fabs(S(i + 1, i + 1) * S(j + 1, j + 1))))
                    << "supports " << k.supports[0] << " (" << i + 1 << "," << j + 1 << ")";
            }
    }
}

TEST(CurvedElement, DisplacementsCorrectedAtEccentricBearings) {
    for (char flag : {'Y', 'N'}) {
        Common c;
        c.NS_2 = 2;
        c.isup_2(1) = 1, c.isup_2(2) = 2;
        c.EB_SC(1) = 0.5f, c.EB_SC(2) = 0.009f;  // the second below 0.01 m
        c.BRGOFF = flag;
        c.R = DMat{"R", 14, 2};
        for (int j = 1; j <= 14; ++j) c.R(j, 1) = j, c.R(j, 2) = 10.0 * j;
        ECQM(c);
        const bool moved = flag == 'Y';
        EXPECT_EQ(c.R(1, 1), moved ? 1 - 0.5 * 3 : 1);
        EXPECT_EQ(c.R(2, 2), moved ? 20 - 0.5 * 40 : 20);
        EXPECT_EQ(c.R(8, 1), 8);  // node 2 keeps its values
        EXPECT_EQ(c.R(9, 2), 90);
    }
}

// ---- the profile solver against a dense solve

TEST(ProfileSolver, EqualsADenseSolveOnBandedSystems) {
    std::mt19937 random(30);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    struct Case {
        int n, max_height;
    };
    for (const Case& k : std::vector<Case>{{1, 1}, {6, 6}, {40, 5}, {60, 11}}) {
        Ints ID{"ID", k.n};
        std::vector<int> first(static_cast<std::size_t>(k.n + 1), 1);
        ID(1) = 1;
        for (int j = 2; j <= k.n; ++j) {
            const int height = 1 + static_cast<int>(random() % static_cast<unsigned>(std::min(j, k.max_height)));
            ID(j) = ID(j - 1) + height;
            first[static_cast<std::size_t>(j)] = j - height + 1;
        }
        // A symmetric diagonally dominant matrix inside the profile.
        std::vector<std::vector<double>> A(static_cast<std::size_t>(k.n + 1), std::vector<double>(k.n + 1, 0.0));
        for (int j = 1; j <= k.n; ++j)
            for (int i = first[static_cast<std::size_t>(j)]; i < j; ++i) A[i][j] = A[j][i] = value(random);
        for (int i = 1; i <= k.n; ++i) {
            double sum = 0;
            for (int j = 1; j <= k.n; ++j) sum += std::fabs(A[i][j]);
            A[i][i] = sum + 1 + std::fabs(value(random));
        }
        DVec SK{"SK", ID(k.n)};
        for (int j = 1; j <= k.n; ++j)
            for (int i = first[static_cast<std::size_t>(j)]; i <= j; ++i) SK(ID(j) - j + i) = A[i][j];
        DMat R{"R", k.n, 2};
        std::vector<std::vector<double>> b(2, std::vector<double>(k.n + 1));
        for (int i = 1; i <= k.n; ++i) {
            b[0][i] = R(i, 1) = value(random);
            b[1][i] = R(i, 2) = value(random);
        }
        LDLT(SK, ID, k.n);
        SOLVE(SK, R, ID, k.n);
        // Dense Gauss elimination of the same systems.
        for (int col = 0; col < 2; ++col) {
            auto D = A;
            auto x = b[col];
            for (int p = 1; p <= k.n; ++p)
                for (int r = p + 1; r <= k.n; ++r) {
                    const double f = D[r][p] / D[p][p];
                    for (int s = p; s <= k.n; ++s) D[r][s] -= f * D[p][s];
                    x[r] -= f * x[p];
                }
            for (int p = k.n; p >= 1; --p) {
                for (int s = p + 1; s <= k.n; ++s) x[p] -= D[p][s] * x[s];
                x[p] /= D[p][p];
            }
            for (int i = 1; i <= k.n; ++i) EXPECT_NEAR(R(i, col + 1), x[i], 1e-12) << "n=" << k.n << " row " << i;
        }
    }
}

// A profile that would reach outside the store or above the first row ends the run with an error
// before any value is read; a sound one of the same size solves.
TEST(ProfileSolver, ABrokenProfileIsARunTimeError) {
    struct Case {
        std::vector<int32_t> ID;
        int store;
        bool broken;
    };
    for (const Case& k : std::vector<Case>{{{1, 3, 6}, 6, false},   // heights 1, 2, 3
                                           {{1, 4, 6}, 6, true},    // column 2 three high: above row 1
                                           {{1, 3, 2}, 6, true},    // column 3 before column 2's end
                                           {{1, 3, 6}, 5, true},    // the store shorter than the profile
                                           {{0, 2, 5}, 6, true}}) {  // the first diagonal before the store
        Ints ID{"ID", 3};
        for (int j = 1; j <= 3; ++j) ID(j) = k.ID[static_cast<std::size_t>(j - 1)];
        DVec SK{"SK", k.store};
        for (int i = 1; i <= k.store; ++i) SK(i) = 1;
        DMat R{"R", 3, 2};
        if (k.broken) {
            EXPECT_THROW(SOLVE(SK, R, ID, 3), ftn::RuntimeError) << k.ID[1] << " " << k.ID[2] << " " << k.store;
        } else {
            EXPECT_NO_THROW(SOLVE(SK, R, ID, 3));
        }
    }
}

TEST(ProfileSolver, PivotOfAMechanismNamesTheFreedomAndStops) {
    // Rows 1 and 2 coincide: the second pivot is zero exactly, or up to round-off.
    struct Case {
        double a, b, coupling;
        std::string pivot;
    };
    for (const Case& k : std::vector<Case>{
             {1.0, 1.0, 1.0, "   .00000E+00"},
             {0.1, 0.3, std::sqrt(0.1 * 0.3), ""},
             {4.0, 9.0, 6.0 * (1 - 1e-14), ""},  // a pivot of about 1e-13 of its diagonal
         }) {
        Ints ID{"ID", 2};
        ID(1) = 1, ID(2) = 3;
        DVec SK{"SK", 3};
        SK(1) = k.a, SK(2) = k.coupling, SK(3) = k.b;
        int stop = 0;
        const auto log = with_log([&] { LDLT(SK, ID, 2); }, &stop);
        EXPECT_EQ(stop, 4444) << k.b;
        ASSERT_EQ(log.size(), 2u);
        const std::string head = " 总刚度矩阵分解出错: 方程     2 (结点   1 的第 2 个自由度) 的主元" + k.pivot;
        EXPECT_EQ(log[0].substr(0, head.size()), head);
        EXPECT_EQ(log[1], "  结构在该自由度方向约束不足，请检查墩台及支座的约束条件");
    }
}

// A unit-load solution is scaled by the support force over the loaded displacement; a zero
// displacement cannot be scaled and ends the run with the support, node and degree in the log.
TEST(InfluenceLines, ZeroLoadedDisplacementEndsTheRun) {
    int stop = 0;
    double scale = 0;
    auto log = with_log([&] { scale = loaded_scale(3.0, 0.5, 2, 11, 1); }, &stop);
    EXPECT_EQ(scale, 6.0);
    EXPECT_EQ(stop, 0);
    EXPECT_TRUE(log.empty());
    log = with_log([&] { loaded_scale(3.0, 0.0, 2, 11, 7); }, &stop);
    EXPECT_EQ(stop, 1);
    EXPECT_EQ(log, (std::vector<std::string>{" 墩台  2 (结点  11) 在单位荷载下第 7 个自由度的位移为零, 无法求其影响线",
                                             "  请检查该墩台及支座的约束条件"}));
}

// ---- girders against closed forms

// A girder of M equal elements on one radius, assembled; `restrain` adds a stiff spring on a
// freedom of a node.
struct Girder {
    Common c;
    Girder(int M, float length, float radius, float IXX, float IDD, float IWW = 0) {
        c.M = M;
        c.E = 3.0e7f;
        c.G = 1.2e7f;
        for (int i = 1; i <= M; ++i) {
            c.LL(i) = length / M, c.RR(i) = radius, c.IXX(i) = IXX, c.IDD(i) = IDD, c.IWW(i) = IWW;
            c.AA(i) = 6, c.IYY(i) = 20;
            c.THETA(i + 1) = c.THETA(i) + c.LL(i) / c.RR(i);
        }
        c.NDOF = 7 * (M + 1);
        profile_addresses(c.NDOF, c.ID);
        c.NSKY = c.ID(c.NDOF);
        c.SK = DVec{"SK", c.NSKY};
        c.R = DMat{"R", c.NDOF, 2};
        FORMKK101(c);
    }
    static constexpr double kStiff = 1.0e14;
    void restrain(int node, std::initializer_list<int> degrees) {
        for (int d : degrees) c.SK(c.ID(7 * (node - 1) + d)) += kStiff;
    }
    double& at(int node, int degree, int column = 1) { return c.R(7 * (node - 1) + degree, column); }
    void solve() {
        LDLT(c.SK, c.ID, c.NDOF);
        SOLVE(c.SK, c.R, c.ID, c.NDOF);
    }
};

TEST(GirderModel, SimplySupportedStraightGirderUnderUniformLoad) {
    const int M = 20;
    const double L = 30, q = 150, IXX = 2.5;
    Girder g(M, static_cast<float>(L), 999970.0f, static_cast<float>(IXX), 3.0f);
    for (int n : {1, M + 1}) g.restrain(n, {1, 3, 5, 7});
    for (int n = 1; n <= M + 1; ++n) g.at(n, 1) = q * L / M * (n == 1 || n == M + 1 ? 0.5 : 1.0);
    g.solve();
    const double EI = g.c.E * IXX;
    EXPECT_NEAR(g.at(M / 2 + 1, 1), 5 * q * std::pow(L, 4) / (384 * EI), 0.003 * 5 * q * std::pow(L, 4) / (384 * EI));
    for (int n : {1, M + 1}) EXPECT_NEAR(-Girder::kStiff * g.at(n, 1), -q * L / 2, 1e-6 * q * L);
    EXPECT_NEAR(g.at(1, 2), -g.at(M + 1, 2), 1e-12);  // symmetric end slopes
}

TEST(GirderModel, CurvedCantileverUnderATipLoad) {
    const double R = 20, P = 100, IXX = 1.5, IDD = 0.9;
    const int NEL = 10;
    for (double alpha : {std::numbers::pi / 2, 1.0, 0.3}) {
        Girder g(NEL, static_cast<float>(R * alpha), static_cast<float>(R), static_cast<float>(IXX),
                 static_cast<float>(IDD));
        g.restrain(1, {1, 2, 3, 5, 6, 7});
        g.at(NEL + 1, 1) = P;
        g.solve();
        const double EI = g.c.E * IXX, GJ = g.c.G * IDD, s = std::sin(alpha), s2 = std::sin(2 * alpha);
        const double delta = P * R * R * R * ((alpha / 2 - s2 / 4) / EI + (1.5 * alpha - 2 * s + s2 / 4) / GJ);
        const double phi = P * R * R * ((s - alpha / 2 - s2 / 4) / GJ - (alpha / 2 - s2 / 4) / EI);
        EXPECT_NEAR(g.at(NEL + 1, 1), delta, 1e-4 * std::fabs(delta)) << alpha;
        // The twist is the difference of a torsion and a bending part: within 1e-4 of their size.
        const double parts = P * R * R * (std::fabs(s - alpha / 2 - s2 / 4) / GJ + (alpha / 2 - s2 / 4) / EI);
        EXPECT_NEAR(g.at(NEL + 1, 3), phi, 1e-4 * parts) << alpha;
    }
}

// The torque at node n (1 < n <= M) of the girder's solution: the end force of the element
// left of it.
double total_torque(Girder& g, int n) {
    double D[8];
    const double none[8] = {};
    for (int j = 1; j <= 4; ++j) D[j - 1] = g.at(n - 1, j), D[j + 3] = g.at(n, j);
    MQTB1(g.c, n, D, none);
    return g.c.SFL(3);
}

// A straight span on forks (twist held, warping free) under a torque T0 at a: the St Venant
// part of the torque is GJ·θ' = T0·((L−a)/L − sinh(k(L−a))·cosh(kx)/sinh(kL)) left of the load
// (the mirror right of it), k² = GJ/(E·Iw); the rest of the statical torque is warping torque.
// Without warping stiffness the whole torque is St Venant, on a curved girder too.
TEST(GirderModel, StVenantPartOfTheTorqueOfAThinWalledBeam) {
    const int M = 40;
    const double L = 30, T0 = 100;
    for (const double IWW : {0.3, 1.0, 4.0}) {
        for (const int load : {M / 2 + 1, M / 4 + 1}) {
            Girder g(M, static_cast<float>(L), 999970.0f, 2.5f, 0.05f, static_cast<float>(IWW));
            for (int n : {1, M + 1}) g.restrain(n, {1, 3, 5, 7});
            g.at(load, 3) = T0;
            g.solve();
            const double GJ = g.c.G * 0.05, k = std::sqrt(GJ / (g.c.E * IWW)), a = L * (load - 1) / M;
            for (int n = 1; n <= M + 1; ++n) {
                const double x = L * (n - 1) / M, left = x <= a;
                const double expected = left ? T0 * ((L - a) / L - std::sinh(k * (L - a)) * std::cosh(k * x) / std::sinh(k * L))
                                             : -T0 * (a / L - std::sinh(k * a) * std::cosh(k * (L - x)) / std::sinh(k * L));
                EXPECT_NEAR(st_venant_torque(g.c, n, 1), expected, 0.005 * T0) << IWW << " " << load << " " << n;
            }
            // The section torque is the statical torque, of which St Venant is only a part.
            EXPECT_NEAR(total_torque(g, 3), T0 * (L - a) / L, 1e-3 * T0);
        }
    }
    // A curved cantilever under a tip load, without warping stiffness: St Venant torque is the
    // whole torque.
    const double R = 20, P = 100;
    Girder g(40, static_cast<float>(R), static_cast<float>(R), 1.5f, 0.9f);
    g.restrain(1, {1, 2, 3, 5, 6, 7});
    g.at(41, 1) = P;
    g.solve();
    for (int n : {5, 20, 35}) {
        const double psi = 1.0 * (n - 1) / 40, torque = P * R * (1 - std::cos(1.0 - psi));
        EXPECT_NEAR(st_venant_torque(g.c, n, 1), total_torque(g, n), 0.01 * torque) << n;
    }
}

// ---- pier restraints

TEST(PierKernels, InversionSeriesSpringsAndElement) {
    DMat swap{"A", 2, 2};
    swap(1, 2) = swap(2, 1) = 1;
    double DET = 0;
    IVSN(swap, 2, DET, 1.0E-6);
    EXPECT_EQ(DET, -1.0);
    EXPECT_EQ(swap(1, 1), 0.0);
    EXPECT_EQ(swap(1, 2), 1.0);
    EXPECT_EQ(swap(2, 1), 1.0);
    EXPECT_EQ(swap(2, 2), 0.0);

    DMat A{"A", 3, 3};
    const double values[3][3] = {{4, 1, 2}, {1, 5, 3}, {2, 3, 6}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) A(i, j) = values[i - 1][j - 1];
    IVSN(A, 3, DET, 1.0E-6);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            double sum = 0;
            for (int k = 1; k <= 3; ++k) sum += values[i - 1][k - 1] * A(k, j);
            EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-12);
        }

    DMat singular{"A", 2, 2};
    singular(1, 1) = singular(1, 2) = singular(2, 1) = singular(2, 2) = 1;
    int stop = 0;
    const auto log = with_log([&] { IVSN(singular, 2, DET, 1.0E-6); }, &stop);
    EXPECT_EQ(stop, 4444);
    EXPECT_EQ(log, (std::vector<std::string>{"  CALL IVSN() 高斯消去法对矩阵 A(N,N) 求逆出错"}));

    struct Series {
        std::vector<double> S;
        double KB, want;
    };
    for (const Series& k : std::vector<Series>{
             {{300}, 100, 75}, {{300}, -1, 300}, {{300}, 0, 0}, {{200, 200}, -1, 100}, {{200, 0}, 50, 0}}) {
        EXPECT_NEAR(CCC(k.S.data(), static_cast<int>(k.S.size()), k.KB), k.want, 1e-9) << k.want;
    }

    // A very stiff shear response leaves the Euler-Bernoulli frame coefficients.
    DMat K{"K", 12, 12};
    const float E = 3e7f, h = 4, I = 0.5f;
    PFORMKC(E, 1e20f, h, 2, 123, I, I, 0.7f, K);
    const double EI = double(E) * I;
    EXPECT_NEAR(K(2, 2), 12 * EI / (h * h * h), 1e-6 * K(2, 2));
    EXPECT_NEAR(K(2, 6), 6 * EI / (h * h), 1e-6 * K(2, 6));
    EXPECT_NEAR(K(6, 6), 4 * EI / h, 1e-6 * K(6, 6));
    EXPECT_NEAR(K(6, 12), 2 * EI / h, 1e-6 * K(6, 12));
    EXPECT_NEAR(K(3, 5), -6 * EI / (h * h), 1e-6 * K(6, 12));
    for (int r = 1; r <= 12; ++r)
        for (int s = 1; s <= 12; ++s) EXPECT_EQ(K(r, s), K(s, r));
}

// A uniform pier of total height 12 m cut into NE equal elements, with two bearings.
PierBody uniform_pier(int NE, int type, int NCOL) {
    PierBody p;
    p.NE = NE, p.type = type, p.NCOL = NCOL, p.NB = 2, p.centre = 3;
    for (int c = 1; c <= NCOL; ++c) p.EC(c) = NCOL == 1 ? 0.0f : (c == 1 ? -2.0f : 2.0f);
    for (int i = 1; i <= NE; ++i) {
        p.H(i) = 12.0f / NE, p.A(i) = 3, p.AS(i) = 2.5, p.IL(i) = 1.2f, p.IT(i) = 0.8f, p.J(i) = 1.5f;
    }
    for (int j = 1; j <= 2; ++j) {
        p.BSEC(j) = static_cast<float>(j == 1 ? 2 : 4);
        p.EB(j) = j == 1 ? -1.5f : 1.5f;
        const float k[6] = {2e5f, 3e5f, 4e6f, 1e6f, 2e6f, 5e5f};
        for (int d = 1; d <= 6; ++d) p.K(j, d) = k[d - 1];
    }
    return p;
}

TEST(PierRestraint, UniformPierOfEqualElementsEqualsOneElement) {
    Vec X{"X", 251};
    for (int i = 2; i <= 251; ++i) X(i) = X(i - 1) + 0.5f;
    // Several columns of a pier fixed to the girder add a rocking inertia that depends on the
    // element height, so only its single column is cut freely.
    for (int type = 0; type <= 4; ++type)
        for (int NCOL : {1, 2}) {
            if (type == 3 && NCOL == 2) continue;
            DMat one{"A11", 6, 6}, many{"A11", 6, 6};
            PierBody p1 = uniform_pier(1, type, NCOL), p4 = uniform_pier(4, type, NCOL);
            restraint_matrix(3e7f, 1.2e7f, p1, X, 1, one);
            restraint_matrix(3e7f, 1.2e7f, p4, X, 1, many);
            for (int r = 1; r <= 6; ++r)
                for (int s = 1; s <= 6; ++s) {
                    const double scale = std::sqrt(std::fabs(one(r, r) * one(s, s))) + 1e-30;
                    EXPECT_NEAR(many(r, s), one(r, s), 1e-8 * scale) << "type " << type << " NCOL " << NCOL << " (" << r << "," << s << ")";
                }
            if (type == 4) {
                EXPECT_EQ(one(1, 1), 0.0);
            }
            else EXPECT_GT(one(1, 1), 0.0) << type;
        }
}

// The dead-load forces down a pier body: the top takes the whole pier's share of the girder,
// so the foot adds the weight of the whole body, every column of a pier of independent
// columns; a longitudinal shear at the top bends the body by shear times height.
TEST(PierBodyForces, FootCarriesTheWeightOfEveryColumn) {
    for (int NCOL : {1, 4}) {
        ProgramFolder scratch;
        const std::string path = scratch.project() + "/P.334";
        ftn::open(k334, path, ftn::Status::Replace);
        Common c;
        const PierBody p = uniform_pier(2, 2, NCOL);
        DMat A1{"A1", 6, 6}, A2{"A2", 6, 6};
        A1(1, 1) = 1, A1(6, 6) = 1;
        const double D1[6] = {2000, 0, 0, 0, 0, 10}, D2[6] = {};
        BFORCE(c, 2, 0, 0, p, A1, D1, A2, D2, 1, 1, 3);
        ftn::close(k334);
        const std::vector<std::string> lines = scratch.read_lines("project/P.334");
        ASSERT_GE(lines.size(), 3u);
        std::vector<std::vector<double>> rows;
        for (std::size_t i = lines.size() - 3; i < lines.size(); ++i) {
            std::istringstream in(lines[i]);
            std::vector<double> row;
            for (double v; in >> v;) row.push_back(v);
            rows.push_back(row);
        }
        const double weight = 25.0 * 3 * 12 * NCOL;  // area 3 m², 12 m high, per column
        ASSERT_EQ(rows[2].size(), 7u) << lines.back();
        EXPECT_NEAR(rows[0][1], 2000, 0.1) << NCOL;
        EXPECT_NEAR(rows[1][1], 2000 + weight / 2, 0.1) << NCOL;
        EXPECT_NEAR(rows[2][1], 2000 + weight, 0.1) << NCOL;
        EXPECT_NEAR(rows[2][2], 10, 1e-3) << NCOL;
        EXPECT_NEAR(rows[2][6], -10 * 12, 1e-2) << NCOL;
    }
}

TEST(PierRestraint, BearingsInSeriesWithTheBody) {
    Vec X{"X", 251};
    for (int i = 2; i <= 251; ++i) X(i) = X(i - 1) + 0.5f;
    const double E = 3e7;
    DMat one{"A11", 6, 6}, two{"A11", 6, 6};
    PierBody p = uniform_pier(1, 0, 1), q = uniform_pier(1, 0, 1);
    restraint_matrix(3e7f, 1.2e7f, p, X, 1, one);
    restraint_matrix(3e7f, 1.2e7f, q, X, 2, two);
    // Vertical: the body E·A/h in series with both bearings.
    const double body = E * 3 / 12, Kv = 8e6;
    EXPECT_NEAR(one(1, 1), body * Kv / (body + Kv), 1e-6 * one(1, 1));
    // Rotation about the transverse axis: the bearings 0.5 m either side of the centre add k_v·d².
    const double Krt = 2 * (2e6 + 4e6 * 0.25), rot = 4 * E * 0.8 / 12;
    EXPECT_NEAR(one(2, 2), rot * Krt / (rot + Krt), 1e-6 * one(2, 2));
    // Two program supports: halved terms and no rotation about the transverse or vertical axis.
    for (int d : {1, 3, 4, 6}) EXPECT_NEAR(two(d, d), one(d, d) / 2, 1e-9 * one(d, d)) << d;
    EXPECT_EQ(two(2, 2), 0.0);
    EXPECT_EQ(two(5, 5), 0.0);
    for (int r = 1; r <= 6; ++r)
        for (int s = 1; s <= 6; ++s)
            if (r != s) {
                EXPECT_EQ(one(r, s), 0.0);
            }

    // A single bearing whose rotational constant about the transverse axis is below 0.01.
    PierBody free = uniform_pier(1, 1, 1);
    free.NB = 1;
    free.K(1, 5) = 0.005f;
    DMat A{"A11", 6, 6};
    restraint_matrix(3e7f, 1.2e7f, free, X, 1, A);
    EXPECT_EQ(A(2, 2), 0.0);
    EXPECT_GT(A(3, 3), 0.0);
}

TEST(DeckForces, SharedBetweenTheEndNodesOfTheirElement) {
    struct Case {
        float x, P;
        std::vector<std::pair<int, float>> rows;
    };
    for (const Case& k : std::vector<Case>{
             {2.5f, 100, {{1, 75}, {2, 25}}},
             {10.0f, 100, {{2, 100}}},   // at an interior node: all to the next node
             {0.0f, 100, {{1, 100}}},
             {30.0f, 100, {{4, 100}}},
             {-0.02f, 100, {{1, 100}}},   // within the rounding of the element lengths: at the end
             {30.02f, 100, {{4, 100}}},
             {5.0f, 0.0005f, {}},       // too small a force
         }) {
        Common c;
        c.M = 3;
        for (int i = 1; i <= 3; ++i) c.LL(i) = 10, c.XL(i + 1) = c.XL(i) + 10;
        c.NFL = 1;
        c.FLOAD(1, 1) = k.x, c.FLOAD(1, 2) = 0.7f, c.FLOAD(1, 3) = k.P;
        Vec PFN{"PFN", 200}, PFX{"PFX", 200}, PFP{"PFP", 200};
        int NPF = -1;
        PFLOAD(c, NPF, PFN, PFX, PFP);
        ASSERT_EQ(NPF, static_cast<int>(k.rows.size())) << k.x;
        for (int v = 1; v <= NPF; ++v) {
            EXPECT_EQ(PFN(v), static_cast<float>(k.rows[v - 1].first)) << k.x;
            EXPECT_NEAR(PFP(v), k.rows[v - 1].second, 1e-4) << k.x;
            EXPECT_EQ(PFX(v), 0.7f);
        }
    }
}

// ---- in-plane bending: areas, factors, braking, girder shares

TEST(TuzInPlaneRoutines, AreasOfAnInfluenceLine) {
    struct Case {
        std::vector<float> x, y;
        float APOS, ANEG;
    };
    const Case cases[] = {
        {{0}, {1}, 0, 0},                          // one point
        {{0, 1, 2}, {0, 1, 0}, 1, 0},              // triangle
        {{0, 2}, {1, -1}, 0.5f, -0.5f},            // crossing downwards
        {{0, 2}, {-1, 1}, 0.5f, -0.5f},            // crossing upwards
        {{0, 1, 1, 3}, {-2, -2, 5, 5}, 10, -2},    // a step at one station adds nothing
        {{0, 2}, {-0.0f, -1}, 0, -1},              // negative zero counts as not negative
    };
    for (const Case& k : cases) {
        const int n = static_cast<int>(k.x.size());
        Vec X{"X", n}, Y{"Y", n};
        for (int i = 1; i <= n; ++i) X(i) = k.x[i - 1], Y(i) = k.y[i - 1];
        float APOS = -9, ANEG = -9, ATOT = -9;
        OME(Y, n, X, APOS, ANEG, ATOT);
        EXPECT_FLOAT_EQ(APOS, k.APOS) << n;
        EXPECT_FLOAT_EQ(ANEG, k.ANEG) << n;
        EXPECT_FLOAT_EQ(ATOT, k.APOS + k.ANEG) << n;
    }
}

TEST(TuzInPlaneRoutines, LaneFactorsBrakingAndCentrifugalCoefficient) {
    struct Case {
        int KLD, LD1, KQI;
        float f, fb, W0;  // W0: the reference weight times fb
    };
    const Case cases[] = {
        {0, 20, 2, 1.0f, 1.0f, 300},   {0, 20, 3, 0.8f, 1.5f, 450},      {0, 25, 9, 0.7f, 2.0f, 1100},
        {1, 3, 3, 0.78f, 2.34f, 1287}, {1, 3, 8, 0.5f, 2.68f, 1474},     {1, 4, 2, 1.0f, 2.0f, 600},
        {1, 1, 4, 0.67f, 2.0f, 1066.6666f}, {1, 2, 7, 0.55f, 2.0f, 600}, {1, 1, 12, 0.55f, 2.0f, 1066.6666f},
        {1, 3, 1, 1.0f, 1.0f, 550},    {0, 0, 2, 1.0f, 1.0f, 0},         {0, 10, 4, 0.7f, 2.0f, 300},
    };
    for (const Case& k : cases) {
        EXPECT_FLOAT_EQ(lane_factor(k.KLD, k.LD1, k.KQI), k.f) << k.LD1 << " " << k.KQI;
        const float fb = braking_lane_factor(k.KLD, k.LD1, k.KQI);
        EXPECT_FLOAT_EQ(fb, k.fb) << k.LD1 << " " << k.KQI;
        EXPECT_NEAR(fb * braking_reference_weight(k.LD1), k.W0, 1e-3f) << k.LD1 << " " << k.KQI;
    }
    EXPECT_FLOAT_EQ(braking_reference_weight(21), 550);
    EXPECT_FLOAT_EQ(centrifugal_coefficient(0), 0);
    EXPECT_NEAR(centrifugal_coefficient(80), 6400.0f / 127, 1e-4f);

    // The braking force of the bridge, at least 0.3 W0, with its own sign.
    EXPECT_FLOAT_EQ(design_braking_force(500, 1287), 500);
    EXPECT_NEAR(design_braking_force(100, 1287), 0.3f * 1287, 1e-3f);
    EXPECT_NEAR(design_braking_force(-100, 1287), -0.3f * 1287, 1e-3f);
    EXPECT_FLOAT_EQ(design_braking_force(0, 0), 0);
    // The lane load on a line of 1.0: P3 plus the uniform load over the area.
    engine::VehicleData v;
    engine::PAB(3, 0.2f, 30, 2, v);
    EXPECT_FLOAT_EQ(lane_braking_base(1.0f, v, 30.2f), 280 + 10.5f * 30.2f);

    // A fixed support (negative restraint) counts as 1e14 and takes almost all of it.
    Mat RH{"RH", kMaxSupports, 3};
    RH(1, 3) = 1e5f, RH(2, 3) = -1, RH(3, 3) = 1e5f;
    EXPECT_FLOAT_EQ(longitudinal_restraint(RH, 3), 1e14f + 2e5f);
    RH(2, 3) = 0;
    EXPECT_FLOAT_EQ(longitudinal_restraint(RH, 3), 2e5f);
}

TEST(TuzInPlaneRoutines, GirderSharesAndSettlementCombinations) {
    // Girder areas that add up to the section area share an axial force without a moment whole.
    const float IAA = 6, IVV = 20, Nx = 1234.5f;
    const std::vector<float> GAA{1.0f, 2.5f, 2.5f}, y{-3, 0.2f, 2};
    float sum = 0;
    for (std::size_t j = 0; j < GAA.size(); ++j) sum += girder_share(GAA[j], IAA, IVV, y[j], 0, Nx);
    EXPECT_NEAR(sum, Nx, 1e-3f);
    // A girder on the centroid axis takes none of the moment; one right of it is compressed by
    // a positive moment.
    EXPECT_FLOAT_EQ(girder_share(2, IAA, IVV, 0, 500, 0), 0);
    EXPECT_FLOAT_EQ(girder_share(2, IAA, IVV, 2, 500, 0), -100);

    Mat VALUES{"VALUES", kMaxSupports, 2}, SUB{"SUB", kMaxSupports, kMaxSupports};
    VALUES(1, 1) = 10, VALUES(1, 2) = 4;   // support 1: Mh, Nx of a 1 m settlement
    VALUES(2, 1) = -30, VALUES(2, 2) = 2;  // support 2
    float OUT[2][2];
    FSUSLMAX(2, 1, VALUES, 0, SUB, OUT);
    EXPECT_EQ(std::vector<float>({OUT[0][0], OUT[0][1], OUT[1][0], OUT[1][1]}), std::vector<float>({0, 0, 0, 0}));
    SUB(1, 1) = 0.01f;                     // combination 1: support 1 settles (Mh +0.1, Nx +0.04)
    SUB(2, 2) = 0.01f;                     // combination 2: support 2 settles (Mh -0.3, Nx +0.02)
    FSUSLMAX(2, 1, VALUES, 3, SUB, OUT);   // combination 3 moves nothing and adds nothing
    EXPECT_FLOAT_EQ(OUT[0][0], 0.1f);
    EXPECT_FLOAT_EQ(OUT[0][1], 0.04f);
    EXPECT_FLOAT_EQ(OUT[1][0], -0.3f);
    EXPECT_FLOAT_EQ(OUT[1][1], 0.02f);
    FSUSLMAX(2, 2, VALUES, 3, SUB, OUT);   // both make the axial force positive
    EXPECT_FLOAT_EQ(OUT[0][0], 0.1f - 0.3f);
    EXPECT_FLOAT_EQ(OUT[0][1], 0.06f);
    EXPECT_EQ(OUT[1][0], 0.0f);
}

}  // namespace
}  // namespace tuz
