// The pier and bearing stiffness: springs in series, the condensation of a matrix onto its
// leading rows, and the restraint matrices that a pier writes to .SUD in both models.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engines/lurko2/test_support.h"
#include "runtime/fortran/error.h"

namespace lurko2 {
namespace {

double series(std::vector<double> k) {
    double s = 0;
    for (double v : k) s += 1 / v;
    return 1 / s;
}

TEST(PierStiffness, SpringsInSeries) {
    ftn::Array<double, 1> K{"K", 3};
    K(1) = 3.0e7, K(2) = 1.5e7, K(3) = 0;
    struct Case { int n; float KS; double expected; };
    for (const Case& c : std::vector<Case>{
             {1, 2.0e6f, 1.0 / (1 / 3.0e7 + 1 / 2.0e6)},
             {2, 2.0e6f, 1.0 / (1 / 3.0e7 + 1 / 1.5e7 + 1 / 2.0e6)},
             {2, -1.0f, 1.0e7},   // a rigid bearing: the column alone
             {2, 0.0f, 0.0},      // a free direction
             {3, 2.0e6f, 0.0},    // an element without stiffness leaves the direction free
         }) {
        EXPECT_NEAR(CCC(K, c.n, c.KS), c.expected, c.expected * 1e-12) << c.n << " " << c.KS;
    }
}

TEST(PierStiffness, CondensationOntoTheLeadingRows) {
    // Eliminating rows 2 and 3 leaves A11 - A12 inv(A22) A21 in the leading entry.
    Matrix A{"A", 3, 3};
    const double a[3][3] = {{4, 1, 2}, {1, 3, 0.5}, {2, 0.5, 5}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) A(i, j) = a[i - 1][j - 1];
    GS_JD(A, 3, 3, 2, 3);
    EXPECT_NEAR(A(1, 1), 4 - 15 / 14.75, 1e-12);

    Matrix B{"B", 2, 2};
    B(1, 1) = 1, B(2, 2) = 5;
    GS_JD(B, 2, 2, 2, 1);  // no pivot row: nothing changes
    EXPECT_EQ(B(2, 2), 5);

    // A pivot below 1e-5 ends the run with the row and the pivot in the log.
    Scratch s;
    Matrix C{"C", 2, 2};
    C(1, 1) = 1, C(2, 2) = 1e-6;
    int code = 0;
    try {
        GS_JD(C, 2, 2, 1, 2);
    } catch (const ftn::Stop& stop) {
        code = stop.code();
    }
    EXPECT_EQ(code, 1);
    std::vector<std::string> log = s.log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].find("  第           2行主元="), 0u) << log[0];
    EXPECT_NE(log[0].find("E-06 <1.E-5"), std::string::npos) << log[0];
    EXPECT_EQ(log[1], "  停止高斯-约当消去法运算");
}

// One matrix of .SUD as read back: its header and its 6 by 6 values.
struct Block {
    std::string header;
    double k[6][6] = {};
};

// The groups a pier writes to .SUD, read back.
struct Pier {
    Scratch s;
    PierBody body;
    SupportGroup group;
    int32_t I0P = 3;
    Pier() {
        s.c.E = 3.0e7f, s.c.G = 1.2e7f;
        group.KTYPE = 1;
    }
    void element(float H, float A, float IL, float IT, float J) {
        const int32_t i = ++body.MDT;
        body.H(i) = H, body.A(i) = A, body.IL(i) = IL, body.IT(i) = IT, body.J(i) = J;
    }
    void support(int32_t section, float EY, int32_t node, std::vector<float> springs) {
        const int32_t j = ++group.m;
        group.section(j) = section, group.EY(j) = EY, group.node(j) = node;
        for (int k = 1; k <= 6; ++k) group.spring(j, k) = springs[k - 1];
    }
    std::vector<Block> write() {
        ftn::open(kSUD, s.c.project.file(".SUD"), ftn::Status::Replace, {.access = ftn::Access::Direct});
        const int32_t n = group.m - group.removed;
        const int32_t NDIM = group.KTYPE == 3 ? 6 * body.MDT : 6 * (body.MDT + std::min(n, 2));
        Matrix KP{"KP", 6 * (kMaxBody + 2), 6 * (kMaxBody + 2)};
        PILEBERING(s.c, body, I0P, group, NDIM, KP);
        ftn::close(kSUD);
        std::vector<std::string> lines = s.folder.read_lines("project/PS.SUD");
        std::vector<Block> blocks;
        for (std::size_t r = 0; r + 7 <= lines.size(); r += 7) {
            Block b;
            b.header = lines[r].substr(0, lines[r].find_last_not_of(' ') + 1);
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j) b.k[i][j] = std::atof(lines[r + 1 + i].substr(13 * j, 13).c_str());
            blocks.push_back(b);
        }
        return blocks;
    }
};

// Six significant digits of "(6E13.6)".
void near(double value, double expected) { EXPECT_NEAR(value, expected, std::fabs(expected) * 2e-6); }

const std::string kCoupled = " --- 墩台出口刚度子矩阵对应节点号 (竖   绕纵 绕横 绕竖   纵   横)";

TEST(PierStiffness, OneCentredBearingOnAPier) {
    // H 8 m, A 2 m2, IL 0.4 m4, IT 0.3 m4; the bearing's springs KL, KT, KV.
    const double E = 3.0e7, H = 8, KL = 5.0e3, KT = 6.0e3, KV = 2.0e6;
    Pier one;
    one.element(8, 2, 0.4f, 0.3f, 0.5f);
    one.support(3, 0, 7, {5.0e3f, 6.0e3f, 2.0e6f, 9.0e9f, 9.0e9f, 9.0e9f});
    std::vector<Block> b = one.write();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].header, "     7     7" + kCoupled);
    near(b[0].k[0][0], series({KV, E * 2 / H}));
    near(b[0].k[4][4], series({KL, 3 * E * 0.3 / (H * H * H)}));
    near(b[0].k[5][5], series({KT, 3 * E * 0.4 / (H * H * H)}));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(b[0].k[i][i], 0);  // a bearing transmits no moment

    // Two equal elements of half the height give the same terms.
    Pier two;
    two.element(4, 2, 0.4f, 0.3f, 0.5f);
    two.element(4, 2, 0.4f, 0.3f, 0.5f);
    two.support(3, 0, 7, {5.0e3f, 6.0e3f, 2.0e6f, 0, 0, 0});
    std::vector<Block> c = two.write();
    ASSERT_EQ(c.size(), 1u);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) EXPECT_NEAR(c[0].k[i][j], b[0].k[i][j], std::fabs(b[0].k[i][j]) * 2e-6) << i << j;
}

TEST(PierStiffness, TwoBearingsAreCoupled) {
    Pier p;
    p.group.KTYPE = 0;
    p.element(6, 3, 1.2f, 2.4f, 3.1f);
    p.support(3, -0.8f, 11, {4000, 4000, 259200, 0, 0, 0});
    p.support(3, 0.8f, 12, {4000, 4000, 259200, 0, 0, 0});
    std::vector<Block> b = p.write();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].header.substr(0, 12), "    11    11");
    EXPECT_EQ(b[1].header.substr(0, 12), "    12    11");
    EXPECT_EQ(b[2].header.substr(0, 12), "    12    12");
    EXPECT_NEAR(b[0].k[0][0], b[2].k[0][0], b[0].k[0][0] * 1e-6);  // symmetric placing
    EXPECT_NE(b[1].k[0][0], 0);                                     // coupled through the pier
}

TEST(PierStiffness, IndependentSprings) {
    // Three bearings on a pier with EA/H = 3e7: each gets a third of the column in series.
    Pier p;
    p.group.KTYPE = 0;
    p.element(2, 2, 0.4f, 0.3f, 0.5f);  // E A / H = 3e7
    for (int j = 1; j <= 3; ++j) p.support(3, static_cast<float>(j) * 0.4f, 20 + j, {1.0e4f, 0, 2.0e6f, 0, 0, 0});
    std::vector<Block> b = p.write();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[2].header, "    23    23 --- 墩台出口刚度子矩阵对应节点号");
    near(b[0].k[0][0], 1.0 / (1 / 1.0e7 + 1 / 2.0e6));
    near(b[0].k[4][4], series({1.0e4, 3 * 3.0e7 * 0.3 / 8 / 3}));  // one section: 3EI/H3 per n
    EXPECT_EQ(b[0].k[5][5], 0);                                                  // a free direction
    EXPECT_EQ(b[0].k[0][4], 0);

    // Bearings on two sections quadruple the longitudinal share; a body element without height
    // is taken as 1 cm high.
    Pier q;
    q.group.KTYPE = 2;
    q.element(0, 2, 0.4f, 0.3f, 0.5f);
    for (int j = 1; j <= 3; ++j) q.support(j + 1, 0, 30 + j, {-5, 0, 0, 0, 0, 0});
    b = q.write();
    ASSERT_EQ(b.size(), 3u);
    near(b[0].k[4][4], 4 * 3 * 3.0e7 * 0.3 / 1e-6 / 3);
}

TEST(PierStiffness, SeparatedAndFixedPiers) {
    Pier separated;
    separated.group.KTYPE = 4;
    separated.element(6, 3, 1, 1, 1);
    separated.support(3, 0, 5, {1, 1, 1, 0, 0, 0});
    EXPECT_TRUE(separated.write().empty());

    // A pier fixed to the girder: its top is the support point, no bearing in between.
    Pier fixed;
    fixed.group.KTYPE = 3;
    fixed.element(8, 2, 0.4f, 0.3f, 0.5f);
    fixed.support(3, 0, 9, {0, 0, 0, 0, 0, 0});
    std::vector<Block> b = fixed.write();
    ASSERT_EQ(b.size(), 1u);
    near(b[0].k[0][0], 3.0e7 * 2 / 8);
    near(b[0].k[2][2], 4 * 3.0e7 * 0.3 / 8);  // the top rotation of a fixed cantilever

    // ... with two support points it cannot be modelled: the run ends with a message.
    Pier two;
    two.group.KTYPE = 3;
    two.element(8, 2, 0.4f, 0.3f, 0.5f);
    two.support(3, -1, 9, {0, 0, 0, 0, 0, 0});
    two.support(3, 1, 10, {0, 0, 0, 0, 0, 0});
    int code = 0;
    try {
        two.write();
    } catch (const ftn::Stop& stop) {
        code = stop.code();
    }
    EXPECT_EQ(code, 1);
    std::vector<std::string> log = two.s.log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("墩梁固结(支座类型 3)只能有一个支点"), std::string::npos) << log[0];
}

}  // namespace
}  // namespace lurko2
