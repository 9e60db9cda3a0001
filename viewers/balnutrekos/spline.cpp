#include "viewers/balnutrekos/spline.h"

#include <vector>

namespace balnutrekos {

void UU(int i, int j, const vb::Array<double>& x, const vb::Array<double>& y, vb::Array<double>& U) {
    U(i) = 0;
    U(j) = 0;
    if (j - i < 2) return;
    // The elimination factors, indexed from i.
    std::vector<double> e(static_cast<size_t>(j - i + 1), 0.0);
    const auto E = [&](int k) -> double& { return e[static_cast<size_t>(k - i)]; };
    for (int k = i + 1; k <= j - 1; ++k) {
        const double h1 = x(k) - x(k - 1), h2 = x(k + 1) - x(k);
        const double d = 2 * h2 + 2 * h1 + h1 * E(k - 1);
        const double r = 6 * ((y(k + 1) - y(k)) / h2 - (y(k) - y(k - 1)) / h1);
        E(k) = -h2 / d;
        U(k) = (r - h1 * U(k - 1)) / d;
    }
    for (int k = j - 2; k >= i + 1; --k) U(k) = U(k) + E(k) * U(k + 1);
}

void SPRI(int n, const vb::Array<double>& x, const vb::Array<double>& y, vb::Array<double>& U, int n1,
          const vb::Array<double>& fx, vb::Array<double>& fy) {
    UU(1, n, x, y, U);
    int p = 2;
    for (int k = 2; k <= n1 - 1; ++k) {
        const double t = fx(k);
        if (t > x(p)) ++p;
        while (x(p) - x(p - 1) == 0) ++p;
        const double h = x(p) - x(p - 1);
        const double l = t - x(p - 1), r = x(p) - t;
        fy(k) = U(p) * l * l * l / (6 * h) + U(p - 1) * r * r * r / (6 * h) + (y(p) / h - U(p) * h / 6) * l +
                (y(p - 1) / h - U(p - 1) * h / 6) * r;
    }
    fy(1) = y(1);
    fy(n1) = y(n);
}

namespace {

// The spline through the section values of the curve, at every node: SS(1..M+1).
vb::Array<double> node_values(const vb::Array<double>& curve, const Stations& s) {
    vb::Array<double> SI, SS, U;
    SI.redim(0, s.NI);
    SS.redim(0, s.M + 1);
    U.redim(0, s.NI);
    for (int k = 1; k <= s.NI; ++k) SI(k) = curve(k);
    SPRI(s.NI, s.ZI, SI, U, s.M + 1, s.Z, SS);
    return SS;
}

}  // namespace

void spring_M(vb::Array<double>& curve, const Stations& s) {
    const vb::Array<double> SS = node_values(curve, s);
    const int M = s.M;
    for (int i = 2; i <= M; ++i) curve(i) = SS(i);
    const vb::Array<double>& Z = s.Z;
    curve(1) = curve(2) - (curve(3) - curve(2)) / (Z(3) - Z(2)) * (Z(2) - Z(1));
    curve(M + 1) = curve(M) + (curve(M) - curve(M - 1)) / (Z(M) - Z(M - 1)) * (Z(M + 1) - Z(M));
}

void spring_Q(vb::Array<double>& curve, const Stations& s) {
    const vb::Array<double> SS = node_values(curve, s);
    const int M = s.M;
    for (int i = 2; i <= M; ++i) curve(i) = SS(i);
    curve(1) = curve(2);
    curve(M + 1) = curve(M);
    for (int k = 2; k <= s.NS_2 - 1; ++k) {
        const int p = s.isup_2(k);
        curve(p) = 0.5 * curve(p + 1) + 0.5 * curve(p - 1);
    }
}

const char* smoothing_problem(const Stations& s) {
    if (s.M < 2) return "主梁的单元数少于 2，内力不能光滑成曲线";
    if (s.NI < 2) return "主梁的计算截面少于 2 个，内力不能光滑成曲线";
    for (int k = 2; k <= s.NI; ++k)
        if (!(s.ZI(k) > s.ZI(k - 1))) return "计算截面不沿梁递增，内力不能光滑成曲线";
    // The evaluation advances one section interval per node: the sections must reach node M.
    if (s.ZI(s.NI) < s.Z(s.M)) return "最后一个计算截面在倒数第二个节点之前，内力不能光滑成曲线";
    return nullptr;
}

}  // namespace balnutrekos
