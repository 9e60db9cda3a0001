// Curved girder elements and the global stiffness matrix: the flexure-torsion element with
// warping, the in-plane frame element on the chord turned into the node tangent frames, the
// offset of an element end at an eccentric bearing, the profile store and the assembly.
#include <cmath>

#include "engines/tuz/tuz.h"

namespace tuz {

void FORMKC(const Common& c, float E, float G, int IE, DMat& SKE) {
    const float a = c.LL(IE) / 2, R = c.RR(IE);
    const float B = E * c.IXX(IE) / (R * R), T = G * c.IDD(IE) / (R * R);
    const float W2 = E * c.IWW(IE) / (R * R * a * a), W4 = E * c.IWW(IE) / (R * R * a * a * a * a);
    const float P = 4.5f * W4, Q = 1.5f * W2, S6 = P + Q + 0.6f * T, S1 = P + Q + 0.1f * T;
    const float U = 0.26666668f * T + 2 * W2 + P, V = W2 + P - 0.06666667f * T;
    DMat& K = SKE;
    K(1, 1) = 1.5f * B * R * R / (a * a * a) + S6 / a;
    K(1, 2) = 1.5f * B * R * R / (a * a) + S1;
    K(1, 3) = (S6 + 0.6f * B) * R / a;
    K(1, 4) = (S1 + 0.1f * B) * R;
    K(1, 5) = -K(1, 1);
    K(1, 6) = K(1, 2);
    K(1, 7) = -(S6 + 0.6f * B) * R / a;
    K(1, 8) = (S1 + 0.1f * B) * R;
    K(2, 2) = 2 * B * R * R / a + U * a;
    K(2, 3) = (S1 + 1.1f * B) * R;
    K(2, 4) = (U + 0.26666668f * B) * a * R;
    K(2, 5) = -K(1, 2);
    K(2, 6) = V * a + B * R * R / a;
    K(2, 7) = -(S1 + 0.1f * B) * R;
    K(2, 8) = (V - 0.06666667f * B) * a * R;
    K(3, 3) = 0.74285716f * B * a + S6 * R * R / a;
    K(3, 4) = 0.20952381f * B * a * a + S1 * R * R;
    K(3, 5) = -(S6 + 0.6f * B) * R / a;
    K(3, 6) = (S1 + 0.1f * B) * R;
    K(3, 7) = 0.25714287f * B * a - S6 * R * R / a;
    K(3, 8) = S1 * R * R - 0.123809524f * B * a * a;
    K(4, 4) = 0.07619048f * B * a * a * a + U * R * R * a;
    K(4, 5) = -(S1 + 0.1f * B) * R;
    K(4, 6) = (V - 0.06666667f * B) * a * R;
    K(4, 7) = 0.123809524f * B * a * a - S1 * R * R;
    K(4, 8) = V * R * R * a - 0.057142857f * B * a * a * a;
    K(5, 5) = K(1, 1);
    K(5, 6) = -K(1, 2);
    K(5, 7) = (S6 + 0.6f * B) * R / a;
    K(5, 8) = -(S1 + 0.1f * B) * R;
    K(6, 6) = K(2, 2);
    K(6, 7) = -(S1 + 1.1f * B) * R;
    K(6, 8) = (U + 0.26666668f * B) * a * R;
    K(7, 7) = K(3, 3);
    K(7, 8) = -S1 * R * R - 0.20952381f * B * a * a;
    K(8, 8) = K(4, 4);
    for (int i = 2; i <= 8; ++i)
        for (int j = 1; j < i; ++j) K(i, j) = K(j, i);
}

void FORMCK(const Common& c, int IE, DMat& CK) {
    const double L = c.LL(IE), EI = static_cast<double>(c.E) * c.IYY(IE), EA = static_cast<double>(c.E) * c.AA(IE);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) CK(i, j) = 0;
    CK(1, 1) = CK(4, 4) = 12 * EI / (L * L * L);
    CK(1, 2) = CK(1, 5) = 6 * EI / (L * L);
    CK(1, 4) = -12 * EI / (L * L * L);
    CK(2, 4) = CK(4, 5) = -6 * EI / (L * L);
    CK(2, 2) = CK(5, 5) = 4 * EI / L;
    CK(2, 5) = 2 * EI / L;
    CK(3, 3) = CK(6, 6) = EA / L;
    CK(3, 6) = -EA / L;
    for (int i = 2; i <= 6; ++i)
        for (int j = 1; j < i; ++j) CK(i, j) = CK(j, i);
}

void GTL(float alpha, DMat& G3) {
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) G3(i, j) = 0;
    G3(1, 1) = std::cos(alpha);
    G3(1, 3) = std::sin(alpha);
    G3(2, 2) = 1;
    G3(3, 1) = -std::sin(alpha);
    G3(3, 3) = std::cos(alpha);
}

void TGTL(const Common& c, int IE, DMat& T) {
    const float thc = 0.5f * c.THETA(IE + 1) + 0.5f * c.THETA(IE);
    DMat G3{"G3", 3, 3};
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) T(i, j) = 0;
    GTL(thc - c.THETA(IE), G3);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) T(i, j) = G3(i, j);
    GTL(thc - c.THETA(IE + 1), G3);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) T(i + 3, j + 3) = G3(i, j);
}

namespace {

// C (L x N) = A (L x M) · B (M x N), column-major, with sums in the kind of the values.
template <class T>
void product(int L, int M, int N, const T* A, const T* B, T* C) {
    for (int i = 0; i < L; ++i)
        for (int j = 0; j < N; ++j) {
            T s = 0;
            for (int k = 0; k < M; ++k) s += A[i + k * L] * B[k + j * M];
            C[i + j * L] = s;
        }
}

}  // namespace

void DMUL(int L, int M, int N, const double* A, const double* B, double* C) { product(L, M, N, A, B, C); }

void MUL(int L, int M, int N, const float* A, const float* B, float* C) { product(L, M, N, A, B, C); }

void ROTATION(const Common& c, int IE, DMat& CK) {
    DMat T{"T", 6, 6}, W{"W", 6, 6};
    TGTL(c, IE, T);
    DMUL(6, 6, 6, &T(1, 1), &CK(1, 1), &W(1, 1));
    for (auto [r, s] : {std::pair{1, 3}, std::pair{3, 1}, std::pair{4, 6}, std::pair{6, 4}}) T(r, s) = -T(r, s);
    DMUL(6, 6, 6, &W(1, 1), &T(1, 1), &CK(1, 1));
}

void EC(const Common& c, int IE, int& IFLAG, float& C) {
    IFLAG = 0;
    C = 0;
    for (int i = 1; i <= c.NS_2; ++i) {
        if (c.isup_2(i) == IE) IFLAG = -1;
        else if (c.isup_2(i) == IE + 1) IFLAG = 1;
        if (IFLAG != 0) {
            C = -c.EB_SC(i);
            return;
        }
    }
}

namespace {

// Adds C times columns and rows f, f+1 into f+2, f+3: the end whose freedoms start at f.
void offset_end(float C, DMat& S, int f) {
    for (int r = 1; r <= 8; ++r) {
        S(r, f + 2) += C * S(r, f);
        S(r, f + 3) += C * S(r, f + 1);
    }
    for (int k = 1; k <= 8; ++k) {
        S(f + 2, k) += C * S(f, k);
        S(f + 3, k) += C * S(f + 1, k);
    }
}

}  // namespace

void ROTL(float C, DMat& S) { offset_end(C, S, 1); }
void ROTR(float C, DMat& S) { offset_end(C, S, 5); }

void ROTE(const Common& c, int IE, const DMat& SKE, DMat& SKE2) {
    SKE2 = SKE;
    int IFLAG = 0;
    float C = 0;
    EC(c, IE, IFLAG, C);
    if (IFLAG == 0 || std::fabs(C) < 0.01f) return;
    if (IFLAG == -1) ROTL(C, SKE2);
    else ROTR(C, SKE2);
}

int32_t IP(int I, int J, const Ints& ID) { return J <= I ? ID(I) - I + J : ID(J) - J + I; }

namespace {

void add(DVec& SK, const Ints& ID, int r, int c, double x) { SK(IP(r, c, ID)) += x; }

}  // namespace

void IINTO(int IE, const DMat& S, DVec& SK, const Ints& ID) {
    const int N0 = 7 * (IE - 1);
    for (int c = N0 + 1; c <= N0 + 4; ++c)
        for (int r = N0 + 1; r <= c; ++r) add(SK, ID, r, c, S(c - N0, r - N0));
    for (int c = N0 + 8; c <= N0 + 11; ++c) {
        for (int r = N0 + 1; r <= N0 + 4; ++r) add(SK, ID, r, c, S(c - N0 - 3, r - N0));
        for (int r = N0 + 8; r <= c; ++r) add(SK, ID, r, c, S(r - N0 - 3, c - N0 - 3));
    }
}

void PINTO(int IE, const DMat& CK, DVec& SK, const Ints& ID) {
    const int N0 = 7 * (IE - 1);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= i; ++j) add(SK, ID, N0 + 4 + j, N0 + 4 + i, CK(i, j));
    for (int i = 4; i <= 6; ++i) {
        for (int k = 1; k <= 3; ++k) add(SK, ID, N0 + 4 + k, N0 + 8 + i, CK(i, k));
        for (int l = 4; l <= i; ++l) add(SK, ID, N0 + 8 + l, N0 + 8 + i, CK(i, l));
    }
}

void profile_addresses(int NDOF, Ints& ID) {
    ID = Ints{"ID", NDOF};
    ID(1) = 1;
    for (int j = 2; j <= NDOF; ++j) {
        const int node = (j - 1) / 7 + 1, d = (j - 1) % 7 + 1;
        const int height = node == 1 ? j : (d <= 4 ? d + 7 : d + 3);
        ID(j) = ID(j - 1) + height;
    }
}

void FORMKK101(Common& c) {
    for (int k = 1; k <= c.NSKY; ++k) c.SK(k) = 0;
    DMat SKE{"SKE", 8, 8}, SKE2{"SKE2", 8, 8}, CK{"CK", 6, 6};
    for (int IE = 1; IE <= c.M; ++IE) {
        FORMKC(c, c.E, c.G, IE, SKE);
        if (c.BRGOFF == 'Y' || c.BRGOFF == 'y') {
            ROTE(c, IE, SKE, SKE2);
            IINTO(IE, SKE2, c.SK, c.ID);
        } else {
            IINTO(IE, SKE, c.SK, c.ID);
        }
        FORMCK(c, IE, CK);
        ROTATION(c, IE, CK);
        PINTO(IE, CK, c.SK, c.ID);
    }
}

// The supports whose bearing centre stands off the shear centre: the node freedoms of such a
// support belong to the bearing point, at the offset C (m) from the shear centre.
template <class Each>
void each_offset_support(const Common& c, Each each) {
    if (c.BRGOFF != 'Y' && c.BRGOFF != 'y') return;
    for (int i = 1; i <= c.NS_2; ++i)
        if (std::fabs(c.EB_SC(i)) > 0.01f) each(7 * (c.isup_2(i) - 1), -static_cast<double>(c.EB_SC(i)));
}

void ECQM(Common& c) {
    each_offset_support(c, [&c](int N0, double C) {
        for (int k = 1; k <= 2; ++k) {
            c.R(N0 + 1, k) += C * c.R(N0 + 3, k);
            c.R(N0 + 2, k) += C * c.R(N0 + 4, k);
        }
    });
}

void loads_on_shear_centre(Common& c) {
    each_offset_support(c, [&c](int N0, double C) {
        for (int k = 1; k <= 2; ++k) {
            c.R(N0 + 3, k) += C * c.R(N0 + 1, k);
            c.R(N0 + 4, k) += C * c.R(N0 + 2, k);
        }
    });
}

}  // namespace tuz
