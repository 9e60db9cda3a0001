// The thin-walled model of a section type: its ladder of nodes and plates, the closed-cell
// routines (plate integrals, the sides of a cell, the cell matrix, the Gauss solver) and the
// properties computed on it: closed bays, depth at the webs, top-slab values, torsion constant
// and cell shares, shear centre, web line positions, sectorial coordinates and warping constant.
#include <cmath>
#include <numbers>
#include <string>

#include "engines/hob/hob.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"

namespace hob {

void WALL_XYT(Common& c, int I) {
    const int NG = c.NG;
    Vec &X = c.X, &Y = c.Y, &T = c.T;
    X(1) = c.XBBL(I);
    X(2) = X(1);
    Y(1) = X(1) * c.IILS(I);
    T(1) = 0;
    T(3) = 0;
    T(3 * NG + 3) = 0;
    T(3 * NG + 4) = 0;
    for (int i = 1; i <= NG; ++i) {
        X(2 * i + 1) = X(2 * i - 1) + c.S1(I, i);
        Y(2 * i + 1) = X(2 * i + 1) < 0 ? X(2 * i + 1) * c.IILS(I) : X(2 * i + 1) * c.IIRS(I);
        X(2 * i + 2) = X(2 * i + 1) + c.BSW(I, i);
        Y(2 * i + 2) = Y(2 * i + 1) + c.HSW(I, i);
        T(3 * i - 1) = c.T1(I, i);
        T(3 * i + 1) = c.TW(I, i);
    }
    X(2 * NG + 3) = X(2 * NG + 1) + c.S1(I, NG + 1);
    Y(2 * NG + 3) = X(2 * NG + 3) * c.IIRS(I);
    T(3 * NG + 2) = c.T1(I, NG + 1);
    for (int j = 1; j <= NG - 1; ++j) T(3 * j + 3) = c.T2(I, j);
    X(2 * NG + 4) = X(2 * NG + 3);
    Y(2) = Y(4);
    Y(2 * NG + 4) = Y(2 * NG + 2);
}

// ---------------------------------------------------------------------------------------
// Plate integrals and the sides of a cell

float WW(float A, float B, float L) { return L * (A * A + A * B + B * B) * 0.33333334f; }

float SS(float S0, float T, float L, float Y1, float Y2) { return S0 + T * L * (Y1 + Y2) * 0.5f; }

float Q0STIJ(float Q0, float T, float L, float Y1, float Y2) {
    return L * (Q0 + (2.0f * Y1 + Y2) * L * T * 0.16666667f);
}

int I123(int N) {
    static constexpr int side[] = {0, 3, 4, 1};
    return side[N];
}

void IABC(int M, int K, int& N1, int& N2, int& NP) {
    // Side M of cell K: top piece, right web, bottom piece, left web, once around the cell.
    static constexpr int n1[] = {0, -1, 1, 2, 0}, n2[] = {0, 1, 2, 0, -1}, np[] = {0, -1, 1, 0, -2};
    N1 = n1[M] + 2 * K;
    N2 = n2[M] + 2 * K;
    NP = np[M] + 3 * K;
}

void SR(float X1, float X2, float Y1, float Y2, float& L, float& H) {
    const float DX = X1 - X2, DY = Y1 - Y2;
    L = std::sqrt(DX * DX + DY * DY);
    H = L < 1.0E-10f ? 0.0f : (Y2 * DX - X2 * DY) / L;
}

void ST(int M, int K, const Vec& X, const Vec& Y, const Vec& T, int& N1, int& N2, int& NP, float& L, float& H,
        float& AW) {
    IABC(M, K, N1, N2, NP);
    SR(X(N1), X(N2), Y(N1), Y(N2), L, H);
    AW = T(NP) * L;
}

// ---------------------------------------------------------------------------------------
// The cell matrix and its solver

void Q0KK(DMat& A, Vec& OM, const Mat& KCLOSE, int I, const Vec& T, const Vec& X, const Vec& Y, int NC) {
    const int NG = A.dim(1).hi;
    A.fill(0.0);
    for (int i = 1; i <= NG; ++i) A(i, i) = 1.0;
    for (int j = 1; j <= NC; ++j) {
        const int K = j + 1;
        if (KCLOSE(I, K) != 1.0f) continue;
        float SUM = 0, TOT = 0, R2 = 0, R4 = 0;
        for (int M = 1; M <= 4; ++M) {
            int N1, N2, NP;
            float L, H, AW;
            ST(M, K, X, Y, T, N1, N2, NP, L, H, AW);
            SUM = SUM + H * L;
            const float R = L / T(NP);
            TOT = TOT + R;
            if (M == 2) R2 = R;
            if (M == 4) R4 = R;
        }
        OM(j) = SUM;
        A(j, j) = TOT;
        if (j >= 2) A(j, j - 1) = A(j - 1, j) = -R4;
        if (j < NC) A(j, j + 1) = A(j + 1, j) = -R2;
    }
    // An open bay keeps its identity row; its closed neighbours lose their coupling to it.
    for (int k = 1; k <= NC; ++k) {
        if (KCLOSE(I, k + 1) >= 1.0f) continue;
        if (k >= 2) A(k, k - 1) = A(k - 1, k) = 0.0;
        A(k, k + 1) = A(k + 1, k) = 0.0;
    }
}

void GS(DMat& A, int N, int M, float EPS) {
    for (int j = 1; j <= N; ++j) {
        double BAMX = 0;
        int IMAX = j;
        for (int i = j; i <= N; ++i) {
            if (std::fabs(A(i, j)) > BAMX) {
                BAMX = std::fabs(A(i, j));
                IMAX = i;
            }
        }
        if (EPS > BAMX) {
            ftn::write(kLog, "('BAMX=A(',I3,' .',I3,' )=',E16.8,' < ',E16.8,'  in column',I3,/,/)", IMAX, j, BAMX,
                       EPS, j);
            for (int k = 1; k <= N; ++k) ftn::write(kLog, "('A=',5E15.7)", row(A, k, 1, M));
            ftn::stop(4444);
        }
        if (IMAX != j) {
            for (int k = j; k <= M; ++k) std::swap(A(j, k), A(IMAX, k));
        }
        const double D = 1.0 / A(j, j);
        for (int k = j + 1; k <= M; ++k) {
            A(j, k) = A(j, k) * D;
            for (int i = j + 1; i <= N; ++i) A(i, k) = A(i, k) - A(i, j) * A(j, k);
        }
    }
    for (int i = N - 1; i >= 1; --i) {
        double sum = A(i, M);
        for (int k = i + 1; k <= N; ++k) sum = sum - A(i, k) * A(k, M);
        A(i, M) = sum;
    }
}


// ---------------------------------------------------------------------------------------
// Properties of a thin-walled section type

namespace {

// Every plate of the model once: the sides 1 to 3 of every bay, and side 4 of the first bay
// (the free left end).
template <class F>
void for_each_plate(const Common& c, const Vec& X, const Vec& Y, F&& plate) {
    for (int K = 1; K <= c.NG + 1; ++K) {
        for (int M = 1; M <= 4; ++M) {
            if (M == 4 && K != 1) continue;
            int N1, N2, NP;
            float LEN, H, AW;
            ST(M, K, X, Y, c.T, N1, N2, NP, LEN, H, AW);
            plate(N1, N2, NP, LEN, AW);
        }
    }
}

// Half the arctangent of num/den, the principal angle of a section; equal moments about both
// axes give a quarter turn toward the sign of the product moment, or none when that is zero.
float principal_angle(float num, float den) {
    if (den == 0.0f) return num == 0.0f ? 0.0f : std::copysign(static_cast<float>(std::numbers::pi / 4), num);
    return 0.5f * std::atan(num / den);
}

// A closed bay carries its shear flow round its four plates: each must have a thickness. The
// bottom slab closes the bay; the top slab above it and the webs on either side are checked.
void check_cell_plates(const Common& c, int I, int K) {
    struct Plate {
        const char* name;
        const Mat& thickness;
        int piece;
    };
    for (const Plate& p : {Plate{"顶板厚 T1", c.T1, K}, Plate{"腹板厚 TW", c.TW, K - 1}, Plate{"腹板厚 TW", c.TW, K}}) {
        const float t = p.thickness(I, p.piece);
        if (t != 0.0f) continue;
        engine::refuse("截面类型" + std::to_string(I) + " 的闭合箱室" + std::to_string(K - 1) + " 的" + p.name + "(" +
                       std::to_string(p.piece) + ")=" + ftn::write_text("(F12.4)", t) + " 应大于 0, 请检查截面数据 *.002");
    }
}

}  // namespace

void thin_walled_properties(Common& c, int I) {
    const int NG = c.NG, NN = c.NN;
    Vec &X = c.X, &Y = c.Y, &T = c.T;
    Vec UN{"UN", 100}, VN{"VN", 100}, OM{"OM", 49};
    Mat QU{"QU", 50, 3}, QV{"QV", 50, 3};
    DMat& A = c.A;

    // Closed bays and the centroid of the model.
    float BO = 0;
    for (int K = 1; K <= NG + 1; ++K) {
        c.KCLOSE(I, K) = (K > 1 && K < NG + 1 && T(3 * K) != 0.0f) ? 1.0f : 0.0f;
        BO = BO + c.KCLOSE(I, K);
        if (c.KCLOSE(I, K) == 1.0f) check_cell_plates(c, I, K);
    }
    c.BO(I) = BO;
    float AM = 0, SX = 0, SY = 0;
    for_each_plate(c, X, Y, [&](int N1, int N2, int, float, float AW) {
        AM = AM + AW;
        SY = SY + (Y(N2) + Y(N1)) * AW * 0.5f;
        SX = SX + (X(N2) + X(N1)) * AW * 0.5f;
    });
    if (AM == 0.0f) engine::refuse("截面类型" + std::to_string(I) + " 的板件面积之和为 0, 请检查截面数据 *.002");
    const float XM = SX / AM, YM = SY / AM;
    for (int j = 1; j <= NN; ++j) {
        UN(j) = X(j) - XM;
        VN(j) = Y(j) - YM;
    }

    // Moments of the model and its principal axes.
    float IXM = 0, IYM = 0, IXYM = 0;
    for_each_plate(c, X, Y, [&](int N1, int N2, int NP, float LEN, float AW) {
        if (LEN < 1.0E-10f) return;
        const float cs = (X(N2) - X(N1)) / LEN, sn = (Y(N2) - Y(N1)) / LEN;
        const float I1 = T(NP) * T(NP) * T(NP) * LEN * 0.083333336f;
        const float I2 = LEN * LEN * T(NP) * LEN * 0.083333336f;
        const float xm = 0.5f * X(N2) + 0.5f * X(N1) - XM, ym = 0.5f * Y(N2) + 0.5f * Y(N1) - YM;
        IXM = IXM + ym * ym * AW + I2 * sn * sn + I1 * cs * cs;
        IYM = IYM + xm * xm * AW + I1 * sn * sn + I2 * cs * cs;
        IXYM = IXYM + ym * xm * AW + (I2 - I1) * sn * cs * 2.0f;
    });
    const float THM = principal_angle(2.0f * IXYM, IYM - IXM);
    const float sinT = std::sin(THM), cosT = std::cos(THM);
    for (int j = 1; j <= NN; ++j) {
        const float u = VN(j) * sinT + UN(j) * cosT, v = VN(j) * cosT - UN(j) * sinT;
        UN(j) = u;
        VN(j) = v;
    }

    // Depth of the section at each web.
    for (int J = 1; J <= NG; ++J) {
        const float TOPH = 0.5f * std::min(c.T1(I, J), c.T1(I, J + 1));
        const float BOTH = J == 1 ? 0.5f * c.T2(I, 1)
                           : J == NG ? 0.5f * c.T2(I, NG - 1)
                                     : 0.5f * std::min(c.T2(I, J - 1), c.T2(I, J));
        c.HH(I, J) = VN(2 * J + 2) - VN(2 * J + 1) + BOTH + TOPH;
    }

    // Bending, torsion and shear values of the top-slab pieces.
    for (int K = 1; K <= NG + 1; ++K) {
        if (c.KCLOSE(I, K) != 1.0f) {
            c.SIRC(I, K) = c.T1(I, K) * c.T1(I, K) * c.T1(I, K) * 0.16666667f;
            c.SIR(I, K) = 0.5f * c.SIRC(I, K);
            c.SARY(I, K) = 0.8333f * c.T1(I, K);
            continue;
        }
        const float HB = (c.HSW(I, K - 1) + c.HSW(I, K)) * cosT * 0.5f;
        const float BB = (2.0f * c.S1(I, K) - c.BSW(I, K - 1) + c.BSW(I, K)) * cosT * 0.5f;
        const float TT = c.T1(I, K), TB = c.T2(I, K - 1);
        const float TWM = 0.5f * c.TW(I, K - 1) + 0.5f * c.TW(I, K);
        const float S3 = TB * TB * TB + TT * TT * TT, W3 = TWM * TWM * TWM;
        c.SIRC(I, K) = HB * HB / (TB + TT) * TB * TT * 2.0f;
        c.SIR(I, K) = 0.5f * c.SIRC(I, K) + S3 * 0.083333336f;
        c.SARY(I, K) = c.EE * W3 * S3 / (c.GG * BB * (S3 * HB + W3 * BB));
    }

    // Torsion constant and the torsion shares.
    if (BO < 0.5f) {
        float IDD = 0;
        for (int J = 1; J <= NG + 1; ++J) IDD = IDD + c.T1(I, J) * c.T1(I, J) * c.T1(I, J) * c.S1(I, J) * 0.33333334f;
        for (int J = 1; J <= NG; ++J) IDD = IDD + c.TW(I, J) * c.TW(I, J) * c.TW(I, J) * c.SW(I, J) * 0.33333334f;
        c.IDD(I) = IDD;
        for (int J = 1; J <= NG; ++J) c.TZSH(I, J) = 1.0f / static_cast<float>(NG);
    } else {
        // Row NG: the cell flows carry a unit torque; column NG: the rate of twist.
        Q0KK(A, OM, c.KCLOSE, I, T, UN, VN, NG - 1);
        A(NG, NG) = 0;
        A(NG, NG + 1) = 1;
        for (int J = 1; J <= NG - 1; ++J) {
            if (c.KCLOSE(I, J + 1) != 1.0f) continue;
            A(NG, J) = OM(J);
            A(J, NG) = -OM(J);
        }
        GS(A, NG, NG + 1, 1.0E-11f);
        for (int J = 1; J <= NG - 1; ++J) A(NG, J) = A(J, NG) = 0;
        A(NG, NG) = 1;
        c.IDD(I) = static_cast<float>(1.0 / A(NG, NG + 1));
        c.TZSH(I, 1) = 0;
        c.TZSH(I, NG + 1) = 0;
        for (int J = 1; J <= NG - 1; ++J) c.TZSH(I, J + 1) = static_cast<float>(A(J, NG + 1));
    }

    // Shear centre of the open section: static moments along each bay, the top slab carried
    // on from bay to bay.
    float USC = 0, VSC = 0, TU = 0, TV = 0;
    for (int K = 1; K <= NG + 1; ++K) {
        float SU = 0, SV = 0;
        for (int L = 1; L <= 3; ++L) {
            int N1, N2, NP;
            IABC(I123(L), K, N1, N2, NP);
            if (T(NP) == 0.0f) continue;
            float LEN, H;
            SR(UN(N1), UN(N2), VN(N1), VN(N2), LEN, H);
            if (L <= 2) {
                QU(K, L) = Q0STIJ(SU, T(NP), LEN, UN(N1), UN(N2));
                QV(K, L) = Q0STIJ(SV, T(NP), LEN, VN(N1), VN(N2));
                SU = SS(SU, T(NP), LEN, UN(N1), UN(N2));
                SV = SS(SV, T(NP), LEN, VN(N1), VN(N2));
            } else {
                QU(K, 3) = Q0STIJ(SU + TU, T(NP), LEN, UN(N1), UN(N2));
                QV(K, 3) = Q0STIJ(SV + TV, T(NP), LEN, VN(N1), VN(N2));
                TU = SS(SU + TU, T(NP), LEN, UN(N1), UN(N2));
                TV = SS(SV + TV, T(NP), LEN, VN(N1), VN(N2));
            }
            USC = USC - QV(K, L) * H;
            VSC = VSC + QU(K, L) * H;
        }
    }
    USC = USC / c.IUU(I);
    VSC = VSC / c.IVV(I);

    // Closed cells: the circulatory flows that restore compatibility move the shear centre.
    if (BO >= 1.0E-4f) {
        for (int K = 1; K <= NG + 1; ++K) {
            for (int L = 1; L <= 3; ++L) {
                int N1, N2, NP;
                IABC(I123(L), K, N1, N2, NP);
                if (T(NP) == 0.0f) continue;
                QU(K, L) = QU(K, L) / T(NP);
                QV(K, L) = QV(K, L) / T(NP);
            }
        }
        auto cell_shift = [&](Mat& Q, float sign, float inertia) {
            Q0KK(A, OM, c.KCLOSE, I, T, UN, VN, NG - 1);
            for (int K = 2; K <= NG; ++K) {
                float R = 0;
                if (c.KCLOSE(I, K) != 0.0f) R = Q(K, 1) + Q(K, 2) + Q(K, 3) - Q(K + 1, 2);
                A(K - 1, NG + 1) = sign * R / inertia;
            }
            GS(A, NG, NG + 1, 1.0E-11f);
            double D = 0;
            for (int J = 1; J <= NG - 1; ++J) D = D + A(J, NG + 1) * OM(J);
            return static_cast<float>(-D);
        };
        const float DU = cell_shift(QV, -1.0f, c.IUU(I));
        const float DV = cell_shift(QU, 1.0f, c.IVV(I));
        USC = USC + DU;
        VSC = VSC + DV;
    }
    c.USC(I) = USC;
    c.VSC(I) = VSC;

    // Where each web line (and each slab end) crosses the axis U, from the shear centre.
    for (int J = 1; J <= NG + 2; ++J) {
        c.SC0(I, J) = UN(2 * J - 1) - (UN(2 * J) - UN(2 * J - 1)) / (VN(2 * J) - VN(2 * J - 1)) * VN(2 * J - 1) -
                      c.USC(I);
    }
    c.XSC(I) = c.XCC(I) - VSC * sinT + USC * cosT;
    c.YSC(I) = USC * sinT + c.YCC(I) + VSC * cosT;

    c.IWW(I) = warping_constant(c, I, UN, VN, USC, VSC);
}

float warping_constant(Common& c, int I, const Vec& UN, const Vec& VN, float USC, float VSC) {
    const int NG = c.NG, NN = c.NN;
    Vec &X = c.X, &Y = c.Y, &T = c.T;
    Vec WN{"WN", 100};

    // Sectorial coordinates about the pole, from the point where the top line crosses the
    // vertical through it.
    for (int j = 1; j <= NN; ++j) {
        X(j) = UN(j) - USC;
        Y(j) = VN(j) - VSC;
    }
    int J0 = 0;
    for (int J = 1; J <= NG; ++J) {
        if (X(2 * J - 1) <= 0.0f && 0.0f < X(2 * J + 1)) J0 = J;
    }
    if (J0 == 0) {
        // The pole lies beyond the outer webs: start on the outermost top piece.
        J0 = X(1) > 0.0f ? 1 : NG + 1;
        ftn::write_list(kLog, "截面类型号", I, " 的剪力中心在外腹板之外, 扇性坐标起点取顶板段", J0);
    }
    const float dx0 = X(2 * J0 + 1) - X(2 * J0 - 1);
    const float V0 = dx0 == 0.0f ? Y(2 * J0 + 1)
                                 : Y(2 * J0 + 1) - (Y(2 * J0 + 1) - Y(2 * J0 - 1)) / dx0 * X(2 * J0 + 1);
    const float IDD = c.IDD(I);
    float LEN, H;
    float px = 0, py = V0;
    for (int J = J0; J >= 1; --J) {  // top line to the left
        SR(px, X(2 * J - 1), py, Y(2 * J - 1), LEN, H);
        WN(2 * J - 1) = J < J0 ? LEN * H + WN(2 * J + 1) : LEN * H;
        if (std::fabs(c.KCLOSE(I, J) - 1.0f) < 0.001f)
            WN(2 * J - 1) = WN(2 * J - 1) + c.TZSH(I, J) / c.T1(I, J) * IDD * LEN;
        px = X(2 * J - 1);
        py = Y(2 * J - 1);
    }
    px = 0, py = V0;
    for (int J = J0 + 1; J <= NG + 2; ++J) {  // top line to the right
        SR(px, X(2 * J - 1), py, Y(2 * J - 1), LEN, H);
        WN(2 * J - 1) = J > J0 + 1 ? LEN * H + WN(2 * J - 3) : LEN * H;
        if (std::fabs(c.KCLOSE(I, J - 1) - 1.0f) < 0.001f)
            WN(2 * J - 1) = WN(2 * J - 1) - c.TZSH(I, J - 1) / c.T1(I, J - 1) * IDD * LEN;
        px = X(2 * J - 1);
        py = Y(2 * J - 1);
    }
    // Down every web from its top, left and right of the start alike: the cell on the web's
    // left sends its flow down it, the cell on its right up it, and the net of the two is taken
    // off, so that the coordinate comes back to its value after going round any cell (an outer
    // or open bay has no flow). A web without thickness carries none.
    for (int J = 2; J <= NG + 1; ++J) {
        if (c.TW(I, J - 1) == 0.0f) continue;
        SR(X(2 * J - 1), X(2 * J), Y(2 * J - 1), Y(2 * J), LEN, H);
        WN(2 * J) = WN(2 * J - 1) + LEN * H;
        if (c.BO(I) >= 1.0f) WN(2 * J) = WN(2 * J) - (c.TZSH(I, J - 1) - c.TZSH(I, J)) / c.TW(I, J - 1) * IDD * LEN;
    }

    // Warping constant.
    float IWW = 0;
    for (int K = 1; K <= NG + 1; ++K) {
        for (int M = 1; M <= 3; ++M) {
            int N1, N2, NP;
            float AW;
            ST(M, K, X, Y, T, N1, N2, NP, LEN, H, AW);
            IWW = IWW + WW(WN(N1), WN(N2), AW);
        }
    }
    return IWW;
}

}  // namespace hob
