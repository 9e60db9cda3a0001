// The first stage of the run: the restraint that every pier and abutment gives the girder at
// its pier top, as a 6×6 stiffness matrix in the restraint order (vertical, rotation about the
// transverse axis, rotation about the longitudinal axis, transverse, rotation about the
// vertical axis, longitudinal), written per program support to the pier restraint file .PIL.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engines/shared/read_value.h"
#include "engines/tuz/tuz.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"

namespace tuz {

void refuse(const std::string& message) {
    ftn::write_list(kLog, message);
    ftn::stop(1);
}

void PFORMKC(float E, float G, float h, float A, float /*AS*/, float IL, float IT, float J, DMat& K) {
    for (int r = 1; r <= 12; ++r)
        for (int s = 1; s <= 12; ++s) K(r, s) = 0;
    const double As = 0.8333 * A;
    auto set = [&K](int r, int s, double v) { K(r, s) = K(s, r) = v; };
    set(1, 1, E * A / h);
    set(7, 7, E * A / h);
    set(1, 7, -E * A / h);
    // Bending in one plane: the translation t and rotation q of both ends; `sign` turns the
    // sense of the rotation for the transverse plane.
    auto bending = [&](double I, int t, int q, double sign) {
        const double phi = 12.0 * E * I / (G * As * h * h);
        const double a = 12 * E * I / ((1 + phi) * h * h * h), b = 6 * E * I / ((1 + phi) * h * h);
        const double cc = (4 + phi) * E * I / ((1 + phi) * h), d = (2 - phi) * E * I / ((1 + phi) * h);
        set(t, t, a);
        set(t + 6, t + 6, a);
        set(t, t + 6, -a);
        set(t, q, sign * b);
        set(t, q + 6, sign * b);
        set(q, t + 6, -sign * b);
        set(t + 6, q + 6, -sign * b);
        set(q, q, cc);
        set(q + 6, q + 6, cc);
        set(q, q + 6, d);
    };
    bending(IT, 2, 6, 1);
    bending(IL, 3, 5, -1);
    set(4, 4, G * J / h);
    set(10, 10, G * J / h);
    set(4, 10, -G * J / h);
}

void IVSN(DMat& A, int N, double& DET, double EPS) {
    DVec P{"P", N}, Q{"Q", N}, IPV{"IP", N};
    DET = 1.0;
    for (int i = 1; i <= N; ++i) IPV(i) = i;
    for (int i = 1; i <= N; ++i) {
        int b = i;
        for (int j = i + 1; j <= N; ++j)
            if (std::fabs(A(i, j)) > std::fabs(A(i, b))) b = j;
        const double p = A(i, b);
        if (std::fabs(p) < EPS) {
            ftn::write_list(kLog, " CALL IVSN() 高斯消去法对矩阵 A(N,N) 求逆出错");
            ftn::stop(4444);
        }
        const double q = 1 / p;
        for (int k = 1; k <= N; ++k) {
            P(k) = A(k, b);
            A(k, b) = A(k, i);
            A(k, i) = -P(k) * q;
            Q(k) = A(i, k) * q;
            A(i, k) = A(i, k) * q;
        }
        A(i, i) = q;
        std::swap(IPV(i), IPV(b));
        for (int r = 1; r <= N; ++r) {
            if (r == i) continue;
            for (int k = 1; k <= N; ++k)
                if (k != i) A(r, k) = A(r, k) - P(r) * Q(k);
        }
    }
    for (int j = 1; j <= N; ++j) {
        int k = 1;
        while (IPV(k) != j) ++k;
        if (k == j) continue;
        for (int col = 1; col <= N; ++col) std::swap(A(j, col), A(k, col));
        std::swap(IPV(j), IPV(k));
        DET = -DET;
    }
}

// The series value is formed as 1/Σ(1/S), which cannot overflow as the product form can; an
// element without stiffness (a zero spring) makes the whole chain free.
double CCC(const double* S, int N, double KB) {
    double flexibility = 0;
    for (int i = 0; i < N; ++i) {
        if (S[i] == 0) return 0;
        flexibility += 1 / S[i];
    }
    const double D = 1 / flexibility;
    if (KB < 0) return D;
    return D + KB == 0 ? 0 : D * KB / (D + KB);
}

namespace {

// The transverse (or longitudinal) stiffness of the pier body as a cantilever loaded at its
// top, with the bending inertias I of its elements, in series with the bearing sum K.
double cantilever(float E, const PierBody& p, const Vec& I, double K, int n) {
    double f = 0, z = 0;
    for (int i = 1; i <= p.NE; ++i) {
        const double z1 = z + p.H(i);
        f += p.H(i) * (z * z + z * z1 + z1 * z1) / (3.0 * E * I(i));
        z = z1;
    }
    const double s = 1 / f;
    return K >= 0 ? s * K / ((K + s) * n) : s / n;
}

void body_and_bearings(float E, float G, PierBody& p, const Vec& X, int n, DMat& A11) {
    double Kl = 0, Kt = 0, Kv = 0, Krl = 0, Krt = 0, Krv = 0;
    if (p.NB == 1) {
        Kl = p.K(1, 1), Kt = p.K(1, 2), Kv = p.K(1, 3), Krl = p.K(1, 4), Krt = p.K(1, 5), Krv = p.K(1, 6);
    } else {
        for (int j = 1; j <= p.NB; ++j) {
            const double e = p.EB(j), d = X(static_cast<int>(p.BSEC(j))) - X(p.centre);
            Kl += p.K(j, 1);
            Kt += p.K(j, 2);
            Kv += p.K(j, 3);
            Krl += p.K(j, 4) + 0.25 * e * e * p.K(j, 3);
            Krt += p.K(j, 5) + p.K(j, 3) * d * d;
            Krv += p.K(j, 6) + p.K(j, 1) * e * e;
        }
    }
    std::vector<double> S(static_cast<std::size_t>(p.NE));
    auto springs = [&](auto value) {
        for (int i = 1; i <= p.NE; ++i) S[static_cast<std::size_t>(i - 1)] = value(i);
        return S.data();
    };
    A11(1, 1) = CCC(springs([&](int i) { return double(E) * p.A(i) / p.H(i); }), p.NE, Kv) / n;
    if (std::fabs(Krt) >= 0.01 && n == 1)
        A11(2, 2) = CCC(springs([&](int i) { return 4.0 * E * p.IT(i) / p.H(i); }), p.NE, Krt);
    if (std::fabs(Krl) >= 0.01) {
        if (p.NCOL == 1) A11(3, 3) = CCC(springs([&](int i) { return 4.0 * E * p.IL(i) / p.H(i); }), p.NE, Krl) / n;
        else A11(3, 3) = CCC(springs([&](int i) { return double(E) * p.R(i); }), p.NE, Krl) / n;
    }
    A11(4, 4) = cantilever(E, p, p.IL, Kt, n);
    if (n == 1) A11(5, 5) = CCC(springs([&](int i) { return double(G) * p.J(i) / p.H(i); }), p.NE, Krv);
    A11(6, 6) = cantilever(E, p, p.IT, Kl, n);
}

// The pier body fixed at its foot and rigidly joined to the girder, condensed onto its top.
void fixed_to_girder(float E, float G, const PierBody& p, DMat& A11) {
    const int N = 6 * (p.NE + 1), NR = N - 12;
    DMat KS{"KS", N, N}, K{"K", 12, 12};
    for (int i = 1; i <= p.NE; ++i) {
        PFORMKC(E, G, p.H(i), p.A(i), p.AS(i), p.IL(i), p.IT(i), p.J(i), K);
        const int o = 6 * (i - 1);
        for (int r = 1; r <= 12; ++r)
            for (int s = 1; s <= 12; ++s) KS(o + r, o + s) += K(r, s);
    }
    DMat A{"A", 6, 6};
    for (int r = 1; r <= 6; ++r)
        for (int s = 1; s <= 6; ++s) A(r, s) = KS(r, s);
    if (NR > 0) {
        DMat K22{"K22", NR, NR}, K12{"K12", 6, NR}, T{"T", 6, NR}, TK{"TK", 6, 6};
        for (int r = 1; r <= NR; ++r)
            for (int s = 1; s <= NR; ++s) K22(r, s) = KS(6 + r, 6 + s);
        for (int r = 1; r <= 6; ++r)
            for (int s = 1; s <= NR; ++s) K12(r, s) = KS(r, 6 + s);
        double DET = 0;
        IVSN(K22, NR, DET, 1.0E-6);
        DMUL(6, NR, NR, &K12(1, 1), &K22(1, 1), &T(1, 1));
        DMat K21{"K21", NR, 6};
        for (int r = 1; r <= NR; ++r)
            for (int s = 1; s <= 6; ++s) K21(r, s) = KS(6 + r, s);
        DMUL(6, NR, 6, &T(1, 1), &K21(1, 1), &TK(1, 1));
        for (int r = 1; r <= 6; ++r)
            for (int s = 1; s <= 6; ++s) A(r, s) -= TK(r, s);
    }
    // Restraint component i is pier body component order[i] with the sign sign[i].
    static const int order[6] = {1, 6, 5, 3, 4, 2};
    static const double sign[6] = {1, -1, 1, 1, 1, 1};
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 6; ++s) A11(r + 1, s + 1) = sign[r] * sign[s] * A(order[r], order[s]);
}

}  // namespace

void restraint_matrix(float E, float G, PierBody& p, const Vec& X, int n, DMat& A11) {
    for (int r = 1; r <= 6; ++r)
        for (int s = 1; s <= 6; ++s) A11(r, s) = 0;
    if (p.NCOL >= 2) {
        double sum = 0;
        for (int c = 1; c <= p.NCOL; ++c) sum += double(p.EC(c)) * p.EC(c);
        for (int i = 1; i <= p.NE; ++i) {
            p.R(i) = 0;
            p.IT(i) *= p.NCOL;
            p.IL(i) *= p.NCOL;
            if (p.type <= 2) p.R(i) = static_cast<float>(sum * p.A(i) / p.H(i));
            else if (p.type == 3) p.IL(i) += static_cast<float>(0.25 * sum * p.A(i) / p.H(i));
            p.A(i) *= p.NCOL;
            p.J(i) *= p.NCOL;
        }
    }
    if (p.type <= 2) body_and_bearings(E, G, p, X, n, A11);
    else if (p.type == 3) fixed_to_girder(E, G, p, A11);
}

namespace {

// A count of support block k that its arrays cannot hold.
void check_pier_count(int k, const std::string& name, int32_t value, int lo, int hi) {
    if (value < lo || value > hi)
        refuse(" 墩台" + std::to_string(k) + " 的" + name + "=" + ftn::starred_text("(I6)", value) + " 不在 " +
               std::to_string(lo) + " 至 " + std::to_string(hi) + " 之间, 请检查墩台数据 *.001");
}

}  // namespace

// Metres across the deck of a pier's centre from the bridge's centre line, and of a column or a
// bearing from the pier's centre: the widest decks are some 60 M, so one farther off stands
// beside the bridge. They are lever arms of the pier forces, and .333 holds the pier's and its
// bearings' mean eccentricity in fields of F9.4 (-999.9999 at least).
constexpr float kLargestEccentricity = 100.0f;

void read_pier(PierBody& p, int k) {
    std::string text;
    const std::string pier = "墩台" + std::to_string(k);
    ftn::read_list(k001, p.centre, p.ecc);
    engine::refuse_beyond(engine::last_read(k001), pier + " 中心的偏心", p.ecc, kLargestEccentricity, "M");
    // The bearings' levers are measured from the centre node.
    if (p.centre < 1 || p.centre > kMaxElements + 1)
        refuse(" 墩台" + std::to_string(k) + " 的中心结点号" + ftn::starred_text("(I6)", p.centre) + " 不是结点号 1 至 " +
               std::to_string(kMaxElements + 1) + ", 请检查墩台数据 *.001");
    ftn::read_list(k001, p.NCOL);
    check_pier_count(k, "柱数 NCOL", p.NCOL, 1, 12);
    ftn::read(k001, "(A28)", text);
    const engine::ReadPlace columns = engine::next_read(k001);
    ftn::read_list(k001, p.EC.section(1, p.NCOL));
    for (int c = 1; c <= p.NCOL; ++c)
        engine::refuse_beyond(columns.ended(k001), pier + " 独立柱" + std::to_string(c) + " 的偏心距", p.EC(c),
                              kLargestEccentricity, "M");
    ftn::read_list(k001, p.NE);
    check_pier_count(k, "墩身单元数 NE", p.NE, 1, 10);
    for (int i = 0; i < 3; ++i) ftn::read_list(k001);
    for (int i = 1; i <= p.NE; ++i) {
        ftn::read_list(k001, p.H(i), p.A(i), p.AS(i), p.IL(i), p.IT(i), p.J(i));
        // The stiffnesses of an element divide by its height and its inertias.
        for (const auto& [name, value] : {std::pair{"单元高 H", p.H(i)}, {"面积 A", p.A(i)}, {"惯矩 IL", p.IL(i)},
                                          {"惯矩 IT", p.IT(i)}})
            if (!(value > 0))
                refuse(" 墩身单元" + std::to_string(i) + " 的" + name + "=" + ftn::starred_text("(F12.4)", value) +
                       " 应大于 0, 请检查墩台数据 *.001");
    }
    ftn::read_list(k001, p.NB, p.type);
    check_pier_count(k, "支座数 NB", p.NB, 0, 48);
    if (p.NB < 1) return;
    ftn::read(k001, "(A28)", text);
    ftn::read(k001, "(A28)", text);
    for (int j = 1; j <= p.NB; ++j) {
        ftn::read_list(k001, p.BSEC(j), p.EB(j), p.K(j, 1), p.K(j, 2), p.K(j, 3), p.K(j, 4), p.K(j, 5), p.K(j, 6));
        if (!(p.BSEC(j) >= 1 && p.BSEC(j) <= kMaxElements + 1))
            refuse(" 支座" + std::to_string(j) + " 的截面号" + ftn::starred_text("(F12.1)", p.BSEC(j)) + " 不是结点号 1 至 " +
                   std::to_string(kMaxElements + 1) + ", 请检查墩台数据 *.001");
        engine::refuse_beyond(engine::last_read(k001), pier + " 支座" + std::to_string(j) + " 的偏心", p.EB(j),
                              kLargestEccentricity, "M");
    }
    if (p.NCOL >= 2) {
        ftn::read(k001, "(A28)", text);
        for (int c = 1; c <= p.NCOL; ++c) ftn::read_list(k001);
    }
}

namespace {

void write_block(int j, const DMat& A11) {
    ftn::write(kPILwrite, "(' 墩台',I3,' =======================================')", j);
    ftn::write(kPILwrite, "(' 墩台出口刚度矩阵  (A11(I,J),J=1,6):',/,'   竖向         绕横         绕纵',"
                          "'         横向         绕竖         纵向')");
    for (int I = 1; I <= 6; ++I)
        ftn::write(kPILwrite, "(6E13.6)", A11(I, 1), A11(I, 2), A11(I, 3), A11(I, 4), A11(I, 5), A11(I, 6));
    ftn::write_list(kPILwrite, " 墩台出口荷载矩阵  (F1(I),I=1,6):");
    const double zero = 0;
    ftn::write(kPILwrite, "(6E13.6)", zero, zero, zero, zero, zero, zero);
}

}  // namespace

void PILE1(Common& c) {
    c.project = engine::start("TUZ ");
    read_general_data(c);
    Vec X{"X", kMaxElements + 1};
    for (int i = 1; i <= c.M; ++i) X(i + 1) = X(i) + c.LL(i);

    ftn::open(k001, c.project.file(".001"), ftn::Status::Old);
    ftn::open(kPILwrite, c.project.file(".PIL"), ftn::Status::Unknown);
    ftn::read_list(k001);
    ftn::read_list(k001);
    const auto [grade, E, G] = engine::read_concrete(k001, "墩台");
    DMat A11{"A11", 6, 6};
    for (int k = 1; k <= c.NS; ++k) {
        for (int i = 0; i < 3; ++i) ftn::read_list(k001);
        PierBody p;
        read_pier(p, k);
        std::vector<int> program;
        for (int j = 1; j <= c.NS_2; ++j)
            if (c.isup_1(j) == k) program.push_back(j);
        if (program.empty() || program.size() > 2)
            refuse(" 墩台" + std::to_string(k) + " 对应的程序支座数为" + std::to_string(program.size()) +
                   "，应为 1 或 2，请检查总体信息中的 isup_1");
        const int n = static_cast<int>(program.size());
        for (std::size_t b = 0; b < program.size(); ++b) {
            ftn::write(kLog, "(' 计算墩台',I3,' 的约束矩阵')", k);
            if (b == 0) restraint_matrix(E, G, p, X, n, A11);
            write_block(program[b], A11);
        }
    }
    ftn::close(k001);
    ftn::close(kPILwrite);
    ftn::write_list(kLog);
}

void PILE11(int unit, DMat& A, DVec& F) {
    for (int i = 0; i < 3; ++i) ftn::read_list(unit);
    for (int I = 1; I <= 6; ++I) ftn::read_list(unit, A(I, 1), A(I, 2), A(I, 3), A(I, 4), A(I, 5), A(I, 6));
    ftn::read_list(unit);
    ftn::read_list(unit, F.section(1, 6));
}

void PILEF(const DMat& A, const double D[7], double Q[6]) {
    const double Dp[6] = {D[0], D[1], D[2], D[4], D[5], D[6]};
    for (int I = 1; I <= 6; ++I) {
        Q[I - 1] = 0;
        for (int J = 1; J <= 6; ++J) Q[I - 1] += A(I, J) * Dp[J - 1];
    }
}

}  // namespace tuz
