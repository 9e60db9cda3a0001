// The restraint of a pier top: bearing springs in series with the pier body, either as one
// independent spring per bearing or through a pier model condensed onto the support points.
#include <algorithm>
#include <cmath>

#include "engines/lurko2/lurko2.h"
#include "engines/prestress/bearings.h"
#include "runtime/fortran/io.h"

namespace lurko2 {

namespace {

// Internal degree of freedom of each .SUD position (vertical, rotations about the longitudinal,
// transverse and vertical axes, longitudinal and transverse displacement).
constexpr int kSudOrder[7] = {0, 1, 5, 6, 4, 2, 3};

constexpr const char* kIndependentHeader = "(2I6,' --- 墩台出口刚度子矩阵对应节点号')";
constexpr const char* kCoupledHeader = "(2I6,' --- 墩台出口刚度子矩阵对应节点号 ','(竖   绕纵 绕横 绕竖   纵   横)')";

// A pier body element shorter than 1 cm is taken as 1 cm high (also when it has no height).
double body_height(float H) { return H < 0.01f ? 0.01 : static_cast<double>(H); }

// The restraint between support points f and h (rows of f, columns of h): the header naming
// their nodes and the six rows of the 6 by 6 matrix in .SUD order, taken from rows r0 + 1.. and
// columns c0 + 1.. of an internal-order matrix and carried from the support points to their
// nodes along the supports' arms.
void write_block(const char* header, const SupportGroup& g, int32_t f, int32_t h, const Matrix& K, int32_t r0,
                 int32_t c0) {
    ftn::write(kSUD, header, g.node(f), g.node(h));
    double S[6][6];
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) S[i - 1][j - 1] = K(r0 + kSudOrder[i], c0 + kSudOrder[j]);
    if (g.arm(f) != 0 || g.arm(h) != 0) prestress::carry_to_nodes(S, g.arm(f), g.arm(h));
    for (const auto& row : S) ftn::write(kSUD, "(6E13.6)", row[0], row[1], row[2], row[3], row[4], row[5]);
}

// One support per bearing: the bearing in series with its share of every body element.
void independent_springs(const Common& c, const PierBody& body, const SupportGroup& g, int32_t n, int32_t NSECT,
                         int32_t NECC) {
    ftn::Array<double, 1> KV{"KV", kMaxBody}, KLO{"KLO", kMaxBody}, KTR{"KTR", kMaxBody};
    for (int32_t i = 1; i <= body.MDT; ++i) {
        const double H = body_height(body.H(i)), E = c.E;
        KV(i) = E * body.A(i) / (H * n);
        KLO(i) = 3 * E * body.IT(i) / (H * H * H * n) * (NSECT > 1 ? 4 : 1);
        KTR(i) = 3 * E * body.IL(i) / (H * H * H * n) * (NECC > 1 ? 4 : 1);
    }
    Matrix K{"K", 6, 6};
    for (int32_t j = 1; j <= n; ++j) {
        K(1, 1) = CCC(KV, body.MDT, g.spring(j, 3));
        K(2, 2) = CCC(KLO, body.MDT, g.spring(j, 1));
        K(3, 3) = CCC(KTR, body.MDT, g.spring(j, 2));
        write_block(kIndependentHeader, g, j, j, K, 0, 0);
    }
}

// Adds the 12 by 12 matrix (or its first six rows and columns) at the two nodes' positions.
void add_pair(Matrix& KP, const Matrix& K, int32_t a, int32_t b, int size) {
    auto at = [&](int k) { return k <= 6 ? a + k - 1 : b + k - 7; };
    for (int i = 1; i <= size; ++i)
        for (int j = 1; j <= size; ++j) KP(at(i), at(j)) += K(i, j);
}

// The spring of bearing j between its support point and the point (DX, EY) of a rigid arm on
// the pier top.
void bearing_matrix(const SupportGroup& g, int32_t j, double DX, Matrix& KB) {
    auto rigid = [](float k) { return k == -1.0f ? 1.0e10 : static_cast<double>(k); };
    const double KV = rigid(g.spring(j, 3)), KL = rigid(g.spring(j, 1)), KT = rigid(g.spring(j, 2));
    const double EY = g.EY(j);
    for (int r = 1; r <= 12; ++r)
        for (int s = 1; s <= 12; ++s) KB(r, s) = 0;
    KB(1, 1) = KB(7, 7) = KV, KB(1, 7) = -KV;
    KB(2, 2) = KB(8, 8) = KL, KB(2, 8) = -KL;
    KB(3, 3) = KB(9, 9) = KT, KB(3, 9) = -KT;
    KB(1, 11) = -KV * EY, KB(1, 12) = KV * DX, KB(7, 11) = KV * EY, KB(7, 12) = -KV * DX;
    KB(2, 10) = KL * EY, KB(8, 10) = -KL * EY;
    KB(3, 10) = -KT * DX, KB(9, 10) = KT * DX;
    KB(10, 10) = KT * DX * DX + KL * EY * EY;
    KB(11, 11) = KV * EY * EY;
    KB(12, 12) = KV * DX * DX;
    KB(11, 12) = -KV * EY * DX;
    for (int r = 1; r <= 12; ++r)
        for (int s = r + 1; s <= 12; ++s) KB(s, r) = KB(r, s);
}

// The pier body fixed at its base, the bearings between the support points and the pier top,
// condensed onto the support points.
void pier_model(const Common& c, const PierBody& body, const SupportGroup& g, int32_t n, int32_t NDIM,
                const ftn::Array<double, 1>& DX, Matrix& KP) {
    const bool fixed = g.KTYPE == 3;
    const int32_t first = fixed ? 0 : 6 * n;  // degrees of freedom before pier node 1
    for (int32_t i = 1; i <= NDIM; ++i)
        for (int32_t j = 1; j <= NDIM; ++j) KP(i, j) = 0;
    Matrix K{"KB", 12, 12};
    if (!fixed)
        for (int32_t j = 1; j <= n; ++j) {
            bearing_matrix(g, j, DX(j), K);
            add_pair(KP, K, 6 * (j - 1) + 1, first + 1, 12);
        }
    for (int32_t i = 1; i <= body.MDT; ++i) {
        FORMKC(c.E, c.G, body_height(body.H(i)), body.A(i), body.J(i), body.IL(i), body.IT(i), K);
        add_pair(KP, K, first + 6 * (i - 1) + 1, first + 6 * i + 1, i == body.MDT ? 6 : 12);
    }
    const int32_t retained = fixed ? 6 : 6 * n;
    GS_JD(KP, NDIM, NDIM, retained + 1, fixed ? 6 * body.MDT : 6 * (body.MDT + n));
    const int32_t blocks = fixed ? std::min(n, 1) : n;
    for (int32_t f = 1; f <= blocks; ++f)
        for (int32_t h = 1; h <= f; ++h) {
            write_block(kCoupledHeader, g, f, h, KP, 6 * (f - 1), 6 * (h - 1));
        }
}

}  // namespace

double CCC(const ftn::Array<double, 1>& K, int32_t N, float KS) {
    double sum = 0;
    for (int32_t i = 1; i <= N; ++i) {
        // An element without stiffness in this direction leaves the support free in it.
        if (K(i) == 0) return 0;
        sum += 1 / K(i);
    }
    double R = 1 / sum;
    if (KS >= 0) R = KS == 0 ? 0 : R * KS / (R + KS);
    return R;
}

void FORMKC(float E, float G, double H, float A, float J, float IL, float IT, Matrix& KE) {
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) KE(i, j) = 0;
    const double e = E, H2 = H * H, H3 = H2 * H;
    const double ea = e * A / H;
    KE(1, 1) = KE(7, 7) = ea, KE(1, 7) = -ea;
    const double t12 = 12 * e * IT / H3, t6 = 6 * e * IT / H2, t4 = 4 * e * IT / H, t2 = 2 * e * IT / H;
    KE(2, 2) = KE(8, 8) = t12, KE(2, 8) = -t12;
    KE(2, 6) = KE(2, 12) = t6, KE(6, 8) = KE(8, 12) = -t6;
    KE(6, 6) = KE(12, 12) = t4, KE(6, 12) = t2;
    const double l12 = 12 * e * IL / H3, l6 = 6 * e * IL / H2, l4 = 4 * e * IL / H, l2 = 2 * e * IL / H;
    KE(3, 3) = KE(9, 9) = l12, KE(3, 9) = -l12;
    KE(3, 5) = KE(3, 11) = -l6, KE(5, 9) = KE(9, 11) = l6;
    KE(5, 5) = KE(11, 11) = l4, KE(5, 11) = l2;
    const double gj = static_cast<double>(G) * J / H;
    KE(4, 4) = KE(10, 10) = gj, KE(4, 10) = -gj;
    for (int i = 1; i <= 12; ++i)
        for (int j = i + 1; j <= 12; ++j) KE(j, i) = KE(i, j);
}

void GS_JD(Matrix& M, int32_t N1, int32_t N2, int32_t I1, int32_t I2) {
    (void)N1;
    for (int32_t i = I1; i <= I2; ++i) {
        const double p = M(i, i);
        if (std::fabs(p) < 1.0e-5) {
            // Going on would write the matrices of a partly eliminated pier: the run ends here.
            for (int unit : {ftn::kConsole, kLog}) {
                ftn::write_list(unit, " 第", i, "行主元=", p, " <1.E-5");
                ftn::write_list(unit, " 停止高斯-约当消去法运算");
            }
            ftn::stop(1);
        }
        for (int32_t k = 1; k <= N2; ++k) M(i, k) /= p;
        for (int32_t j = 1; j <= I2; ++j) {
            if (j == i) continue;
            const double f = M(j, i);
            if (f == 0) continue;
            for (int32_t k = 1; k <= N2; ++k) M(j, k) -= f * M(i, k);
        }
    }
}

void PILEBERING(const Common& c, const PierBody& body, int32_t I0P, const SupportGroup& group, int32_t NDIM,
                Matrix& KP) {
    const int32_t n = group.m - group.removed;
    int32_t NSECT = 1, NECC = 1;
    ftn::Array<double, 1> DX{"DX", kMaxPierSupports};
    for (int32_t j = 1; j <= n; ++j) {
        DX(j) = static_cast<double>(c.XSEC(group.section(j))) - c.XSEC(I0P);
        if (j < n && group.section(j) != group.section(j + 1)) ++NSECT;
        if (j < n && std::fabs(group.EY(j) - group.EY(j + 1)) > 0.5f) ++NECC;
    }
    if (group.KTYPE == 4) return;
    matrix_count(group, n, I0P);  // refuses a fixed pier on more than one support point
    if (group.KTYPE != 3 && n >= 3)
        independent_springs(c, body, group, n, NSECT, NECC);
    else
        pier_model(c, body, group, n, NDIM, DX, KP);
}

}  // namespace lurko2
