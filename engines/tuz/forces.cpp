// Section forces at the computing sections from the node displacements: the flexure-torsion
// forces (MX, TZ, QY, BI) and the in-plane horizontal moment and axial force, each the mean of
// the elements left and right of the node (the one element at a girder end).
#include "engines/tuz/tuz.h"
#include "runtime/fortran/io.h"

namespace tuz {

namespace {

// F1 = S·D1 and F2 = S·D2 for the flexure-torsion matrix of element e.
void end_forces(const Common& c, int e, const double D1[8], const double D2[8], double F1[8], double F2[8]) {
    DMat S{"S", 8, 8};
    FORMKC(c, c.E, c.G, e, S);
    DMUL(8, 8, 1, &S(1, 1), D1, F1);
    DMUL(8, 8, 1, &S(1, 1), D2, F2);
}

// MX, TZ, QY, BI of both vectors in the order of SFL and SFR; `sign` and `at` pick the terms.
void store(Vec& SF, const double F1[8], const double F2[8], const int at[4], const float sign[4]) {
    for (int f = 0; f < 4; ++f) {
        SF(2 * f + 1) = static_cast<float>(sign[f] * F1[at[f] - 1]);
        SF(2 * f + 2) = static_cast<float>(sign[f] * F2[at[f] - 1]);
    }
}

}  // namespace

void MQTB1(Common& c, int N, const double D1[8], const double D2[8]) {
    double F1[8], F2[8];
    end_forces(c, N - 1, D1, D2, F1, F2);
    static const int at[4] = {6, 7, 5, 8};
    static const float sign[4] = {-1, 1, 1, -1};
    store(c.SFL, F1, F2, at, sign);
}

void MQTB2(Common& c, int N, const double D1[8], const double D2[8]) {
    double F1[8], F2[8];
    end_forces(c, N, D1, D2, F1, F2);
    static const int at[4] = {2, 3, 1, 4};
    static const float sign[4] = {1, -1, -1, 1};
    store(c.SFR, F1, F2, at, sign);
}

void YZFORCE(Common& c, int IU, int K) {
    double D1[8], D2[8] = {};
    for (int I = 1; I <= c.NI; ++I) {
        const int n = c.INF(I, 1);
        for (int f = 1; f <= 4; ++f) c.FORCE(I, f) = 0;
        if (n < c.M + 1) {
            for (int j = 1; j <= 4; ++j) {
                D1[j - 1] = c.R(7 * (n - 1) + j, K);
                D1[j + 3] = c.R(7 * n + j, K);
            }
            MQTB2(c, n, D1, D2);
        }
        if (n >= 2) {
            for (int j = 1; j <= 4; ++j) {
                D1[j - 1] = c.R(7 * (n - 2) + j, K);
                D1[j + 3] = c.R(7 * (n - 1) + j, K);
            }
            MQTB1(c, n, D1, D2);
        }
        for (int f = 1; f <= 4; ++f) {
            const float left = c.SFL(2 * f - 1), right = c.SFR(2 * f - 1);
            c.FORCE(I, f) = n == c.M + 1 ? left : n == 1 ? right : 0.5f * right + 0.5f * left;
        }
    }
    ftn::write(IU, "(' 截面       绕横轴弯矩      绕纵轴扭矩      竖向剪力','        双力矩',/,"
                   "'            MX(KN*M)        TZ(KN*M)        QY(KN)','          BI(KN*M*M)')");
    for (int I = 1; I <= c.NI; ++I)
        ftn::write(IU, "(I6,2X,4E16.8)", c.INF(I, 1), c.FORCE(I, 1), c.FORCE(I, 2), c.FORCE(I, 3), c.FORCE(I, 4));
}

double st_venant_end(const Common& c, int e, double twist_rate, double slope) {
    return static_cast<double>(c.G) * c.IDD(e) * (twist_rate + slope / c.RR(e));
}

float st_venant_torque(const Common& c, int n, int K) {
    const double twist_rate = c.R(7 * (n - 1) + 4, K), slope = c.R(7 * (n - 1) + 2, K);
    auto of = [&](int e) { return st_venant_end(c, e, twist_rate, slope); };
    if (n == 1) return static_cast<float>(of(1));
    if (n == c.M + 1) return static_cast<float>(of(c.M));
    return static_cast<float>(0.5 * of(n - 1) + 0.5 * of(n));
}

namespace {

// The chord-frame end forces P of element e from the node-frame displacements U.
void chord_forces(const Common& c, int e, const double U[6], double P[6]) {
    DMat T{"T", 6, 6}, C{"C", 6, 6};
    TGTL(c, e, T);
    double V[6];
    for (int i = 1; i <= 6; ++i) {  // V = Tᵀ·U
        V[i - 1] = 0;
        for (int k = 1; k <= 6; ++k) V[i - 1] += T(k, i) * U[k - 1];
    }
    FORMCK(c, e, C);
    DMUL(6, 6, 1, &C(1, 1), V, P);
}

}  // namespace

void MNQ1(const Common& c, int N, const double U[6], double F[3]) {
    if (N == 1) return;
    double P[6];
    chord_forces(c, N - 1, U, P);
    for (int i = 0; i < 3; ++i) F[i] = -P[i + 3];
}

void MNQ2(const Common& c, int N, const double U[6], double F[3]) {
    if (N == c.M + 1) return;
    double P[6];
    chord_forces(c, N, U, P);
    for (int i = 0; i < 3; ++i) F[i] = P[i];
}

void XYFORCE(Common& c, int IU) {
    // F is read only after MNQ1 or MNQ2 has set it (they set nothing at the first and the last
    // node, where they are not called); zero-filled so that the compiler need not prove it.
    double U[6], F[3] = {};
    for (int I = 1; I <= c.NI; ++I) {
        const int n = c.INF(I, 1);
        c.HM(I) = c.AN(I) = 0;
        if (n > 1) {
            for (int i = 1; i <= 3; ++i) {
                U[i - 1] = c.R(7 * (n - 2) + 4 + i, 1);
                U[i + 2] = c.R(7 * (n - 1) + 4 + i, 1);
            }
            MNQ1(c, n, U, F);
            c.HM(I) += static_cast<float>(F[1]);
            c.AN(I) += static_cast<float>(F[2]);
        }
        if (n < c.M + 1) {
            for (int i = 1; i <= 3; ++i) {
                U[i - 1] = c.R(7 * (n - 1) + 4 + i, 1);
                U[i + 2] = c.R(7 * n + 4 + i, 1);
            }
            MNQ2(c, n, U, F);
            c.HM(I) += static_cast<float>(F[1]);
            c.AN(I) += static_cast<float>(F[2]);
        }
        if (n > 1 && n < c.M + 1) {
            c.HM(I) = 0.5f * c.HM(I);
            c.AN(I) = 0.5f * c.AN(I);
        }
    }
    ftn::write(IU, "('  水平弯矩. 面向 Z 轴前进方向、右侧受拉为正',/,'  轴向力.  压力为正',/,"
                   "'  =============================================')");
    ftn::write_list(IU, "  截面  水平弯矩(KN*M)  轴向力(KN)");
    for (int I = 1; I <= c.NI; ++I) ftn::write(IU, "(2X,I4,4X,2F12.3)", c.INF(I, 1), c.HM(I), c.AN(I));
}

}  // namespace tuz
