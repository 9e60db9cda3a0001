// The element routines of the grid: end nodes and lengths of girder and cross-beam elements,
// the two 6 x 6 element stiffness matrices, the profile layout of the total stiffness and the
// routines that add an element matrix or element end forces into it.
#include <algorithm>
#include <cmath>
#include <string>

#include "engines/jx/jx.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/text.h"

namespace jx {

namespace {

// The lower triangle given, the upper one its mirror.
void mirror(Mat& K) {
    for (int32_t j = 1; j <= 6; ++j)
        for (int32_t i = j + 1; i <= 6; ++i) K(j, i) = K(i, j);
}

}  // namespace

float node_distance(const Common& c, int32_t a, int32_t b) {
    const float dx = c.X(a) - c.X(b), dy = c.Y(a) - c.Y(b);
    return std::sqrt(dx * dx + dy * dy);
}

bool precast_tee(const Common& c) { return c.kind == "TTT" && c.OPT4 == 0; }

bool deck_stage(const Common& c) { return ftn::bytes(c.STAGEKEY, 1, 16) == kDeckKey; }

int32_t IP(int32_t I, int32_t J, const Ints& IAD) {
    const int32_t hi = std::max(I, J), lo = std::min(I, J);
    const int32_t at = IAD(hi) + lo - hi;
    // A term above the column's first stored row is not held by the profile.
    if (hi > 1 && at <= IAD(hi - 1)) ftn::fail("IP: term (" + std::to_string(I) + "," + std::to_string(J) +
                                                ") lies outside the profile of the total stiffness");
    return at;
}

void CIIJJ(const Common& c, int32_t& P, int32_t& Q, int32_t I, int32_t J) {
    P = c.NL(I, J);
    Q = c.NL(I + 1, J);
}

void SIIJJ(const Common& c, int32_t& P, int32_t& Q, int32_t I, int32_t J) {
    P = NL1(c, I) + J - 1;
    Q = P + 1;
}

float CL(const Common& c, int32_t I, int32_t J) {
    int32_t P = 0, Q = 0;
    CIIJJ(c, P, Q, I, J);
    return node_distance(c, P, Q);
}

float SL(const Common& c, int32_t I, int32_t J) {
    int32_t P = 0, Q = 0;
    SIIJJ(c, P, Q, I, J);
    return node_distance(c, P, Q);
}

Mat FORM1KC(const Common& c, float IB, float JT, float L, float AS) {
    const float EI = IB * c.E, GJ = JT * c.G;
    const float phi = std::fabs(AS) == 0 ? 0.0f : 12 * EI / (AS * c.G * L * L);
    const float EIp = EI / (1 + phi);
    const float a = EIp / (L * L * L), b = EIp / (L * L), t = GJ / L;
    Mat K{"K1", 6, 6};
    K(1, 1) = 12 * a, K(3, 1) = -6 * b, K(4, 1) = -12 * a, K(6, 1) = -6 * b;
    K(2, 2) = t, K(5, 2) = -t;
    K(3, 3) = (4 + phi) * EIp / L, K(4, 3) = 6 * b, K(6, 3) = (2 - phi) * EIp / L;
    K(4, 4) = 12 * a, K(6, 4) = 6 * b;
    K(5, 5) = t;
    K(6, 6) = (4 + phi) * EIp / L;
    mirror(K);
    return K;
}

Mat FORM2KC(const Common& c, float IZ, float A, float L) {
    const float EI = IZ * c.E, EA = A * c.E;
    Mat K{"K2", 6, 6};
    K(1, 1) = 4 * EI / L, K(3, 1) = 6 * EI / (L * L), K(4, 1) = 2 * EI / L, K(6, 1) = -6 * EI / (L * L);
    K(2, 2) = EA / L, K(5, 2) = -EA / L;
    K(3, 3) = 12 * EI / (L * L * L), K(4, 3) = 6 * EI / (L * L), K(6, 3) = -12 * EI / (L * L * L);
    K(4, 4) = 4 * EI / L, K(6, 4) = -6 * EI / (L * L);
    K(5, 5) = EA / L;
    K(6, 6) = 12 * EI / (L * L * L);
    mirror(K);
    return K;
}

void INTO12(Common& c, const Mat& KE, int32_t N1, int32_t N2) {
    const int32_t b1 = 6 * (N1 - 1), b2 = 6 * (N2 - 1);
    for (int32_t I = b1 + 1; I <= b1 + 6; ++I)
        for (int32_t J = b1 + 1; J <= I; ++J) c.KK(IP(I, J, c.IAD)) += KE(I - b1, J - b1);
    for (int32_t I = b2 + 1; I <= b2 + 6; ++I)
        for (int32_t J = b1 + 1; J <= b1 + 6; ++J) c.KK(IP(I, J, c.IAD)) += KE(I - b2 + 6, J - b1);
    for (int32_t I = b2 + 1; I <= b2 + 6; ++I)
        for (int32_t J = b2 + 1; J <= I; ++J) c.KK(IP(I, J, c.IAD)) += KE(I - b2 + 6, J - b2 + 6);
}

void INTO1PP(int32_t N1, int32_t N2, int32_t KC, const Vec& F, Mat& pp) {
    const int32_t b1 = 6 * (N1 - 1), b2 = 6 * (N2 - 1);
    for (int32_t k = 1; k <= 3; ++k) {
        pp(b1 + k, KC) -= F(k);
        pp(b2 + k, KC) -= F(6 + k);
    }
}

void INTO2PP(int32_t N1, int32_t N2, int32_t KC, float A1, float A2, float F, Mat& pp) {
    const int32_t b1 = 6 * (N1 - 1), b2 = 6 * (N2 - 1);
    pp(b1 + 6, KC) += F * std::sin(A1);
    pp(b1 + 5, KC) += F * std::cos(A1);
    pp(b2 + 6, KC) += F * std::sin(-A2);
    pp(b2 + 5, KC) -= F * std::cos(-A2);
}

void DMUL(int32_t L, int32_t M, int32_t N, const ftn::Array<double, 2>& A, const ftn::Array<double, 2>& B,
          ftn::Array<double, 2>& C) {
    for (int32_t i = 1; i <= L; ++i)
        for (int32_t j = 1; j <= N; ++j) {
            float s = 0;
            for (int32_t k = 1; k <= M; ++k) s = static_cast<float>(s + A(i, k) * B(k, j));
            C(i, j) = s;
        }
}

void MUL(int32_t L, int32_t M, int32_t N, const Mat& A, const Mat& B, Mat& C) {
    for (int32_t i = 1; i <= L; ++i)
        for (int32_t j = 1; j <= N; ++j) {
            float s = 0;
            for (int32_t k = 1; k <= M; ++k) s += A(i, k) * B(k, j);
            C(i, j) = s;
        }
}

void ADAD(Common& c) {
    c.IAD = Ints{"IAD", c.NEQ};
    c.IAD(1) = 1;
    for (int32_t i = 1; i <= c.M + 1; ++i) {
        Ints S{"S", kMaxSectionSupports};
        int32_t ns = 0;
        for (int32_t k = 1; k <= c.MNS; ++k)
            if (c.SUPSEC(k) == i) S(++ns) = c.SNODE(k);
        for (int32_t n = NL1(c, i); n <= NLR(c, i); ++n) {
            const bool first = n == NL1(c, i);
            int32_t w = first ? 1 : 2;
            if (i > 1)
                for (int32_t g = 1; g <= c.NG; ++g)
                    if (c.NL(i, g) == n) {
                        w = n - c.NL(i - 1, g) + 1;
                        break;
                    }
            if (ns == 2 && n == S(2) && S(2) - S(1) > w) w = S(2) - S(1) + 1;
            // The restraint of a pier couples its support points: the column reaches them.
            if (c.COUPLED(n) > 0) w = std::max(w, n - c.COUPLED(n) + 1);
            for (int32_t k = 1; k <= 6; ++k) {
                const int32_t r = 6 * (n - 1) + k;
                if (r > 1) c.IAD(r) = c.IAD(r - 1) + 6 * (w - 1) + k;
            }
        }
    }
    c.NTOT = c.IAD(c.NEQ);
    c.KK = ftn::Array<double, 1>{"KK", c.NTOT};
}

}  // namespace jx
