#include "project/tendon_geometry.h"

#include <cmath>

namespace project {
namespace {

constexpr double kDegreesPerRadian = 57.29578;
constexpr double kPi = 3.14159;

// The steps both entry points share. With `radius_given`, T is derived from R; otherwise R
// from T.
void bend_points(const Three& Z, const Three& Y, bool radius_given, Bend& b) {
    b.s1 = (Y[2] - Y[1]) / (Z[2] - Z[1]);
    b.s2 = (Y[3] - Y[2]) / (Z[3] - Z[2]);
    const double L1 = std::sqrt((Z[2] - Z[1]) * (Z[2] - Z[1]) + (Y[2] - Y[1]) * (Y[2] - Y[1]));
    const double L2 = std::sqrt((Z[3] - Z[2]) * (Z[3] - Z[2]) + (Y[3] - Y[2]) * (Y[3] - Y[2]));
    const double t1 = std::atan(b.s1), t2 = std::atan(b.s2);
    const double turn = std::fabs(t2 - t1);
    b.AA = kDegreesPerRadian * (t2 - t1);
    if (radius_given) b.T = std::tan(0.5 * turn) * b.R;

    Nine& ZA = b.ZARC;
    Nine& YA = b.YARC;
    ZA[1] = Z[1] + (L1 - b.T) / L1 * (Z[2] - Z[1]);
    YA[1] = Y[1] + (L1 - b.T) / L1 * (Y[2] - Y[1]);
    ZA[9] = Z[2] + b.T / L2 * (Z[3] - Z[2]);
    YA[9] = Y[2] + b.T / L2 * (Y[3] - Y[2]);

    if (std::fabs(b.AA) >= 1) {
        if (!radius_given) b.R = b.T * std::tan((kPi - turn) * 0.5);
        b.Y00 = (ZA[1] - ZA[9] + b.s1 * YA[1] - b.s2 * YA[9]) / (b.s1 - b.s2);
        b.Z00 = (b.s1 * ZA[9] - b.s2 * ZA[1] + b.s1 * b.s2 * (YA[9] - YA[1])) / (b.s1 - b.s2);
        b.E = std::sqrt((Z[2] - b.Z00) * (Z[2] - b.Z00) + (Y[2] - b.Y00) * (Y[2] - b.Y00)) - b.R;
        for (int k = 2; k <= 8; ++k) {
            ZA[k] = ZA[1] + (k - 1) * (ZA[9] - ZA[1]) / 8;
            const double root = std::sqrt(b.R * b.R - (ZA[k] - b.Z00) * (ZA[k] - b.Z00));
            YA[k] = b.s2 < b.s1 ? b.Y00 + root : b.Y00 - root;
        }
        return;
    }
    double m1z, m1y, m2z, m2y, dz, dy;
    curve_bisect(Z[2], Y[2], ZA[1], YA[1], ZA[9], YA[9], m1z, m1y, m2z, m2y, ZA[5], YA[5]);
    b.E = std::sqrt((Z[2] - ZA[5]) * (Z[2] - ZA[5]) + (Y[2] - YA[5]) * (Y[2] - YA[5]));
    curve_bisect(m1z, m1y, ZA[1], YA[1], ZA[5], YA[5], dz, dy, dz, dy, ZA[3], YA[3]);
    curve_bisect(m2z, m2y, ZA[5], YA[5], ZA[9], YA[9], dz, dy, dz, dy, ZA[7], YA[7]);
    for (int k = 2; k <= 8; k += 2) midpoint(ZA[k - 1], YA[k - 1], ZA[k + 1], YA[k + 1], ZA[k], YA[k]);
    if (!radius_given) {
        const double J = b.AA / kDegreesPerRadian * 0.5;
        b.R = std::fabs(J) >= 0.00001 ? std::fabs(std::cos(J) * b.T / std::sin(J)) : 10000;
    }
}

}  // namespace

void polyline_arc_points(const Three& Z, const Three& Y, double R, Bend& bend) {
    bend.R = R;
    bend_points(Z, Y, true, bend);
}

void polyline_leg_geometry(const Three& Z, const Three& Y, double T, Bend& bend) {
    bend.T = T;
    bend_points(Z, Y, false, bend);
}

double polyline_ordinate(double ZL, double YL, double ZR, double YR, const std::vector<Bend>& bends, double z, double outside) {
    double y = outside;
    auto leg = [&](double z0, double y0, double z1, double y1) {
        if (z0 < z && z <= z1) y = y0 + (z - z0) * (y1 - y0) / (z1 - z0);
    };
    double Zs = ZL, Ys = YL;
    for (const Bend& bend : bends) {
        leg(Zs, Ys, bend.ZARC[1], bend.YARC[1]);
        for (int jj = 1; jj <= 8; ++jj) leg(bend.ZARC[jj], bend.YARC[jj], bend.ZARC[jj + 1], bend.YARC[jj + 1]);
        Zs = bend.ZARC[9], Ys = bend.YARC[9];
    }
    leg(Zs, Ys, ZR, YR);
    return y;
}

void midpoint(double x1, double y1, double x2, double y2, double& xm, double& ym) {
    xm = 0.5 * x1 + 0.5 * x2;
    ym = 0.5 * y1 + 0.5 * y2;
}

void curve_bisect(double px, double py, double ax, double ay, double bx, double by, double& m1x, double& m1y,
                  double& m2x, double& m2y, double& cx, double& cy) {
    double ax1, ay1, ax2, ay2;
    midpoint(px, py, ax, ay, ax1, ay1);
    midpoint(px, py, bx, by, ax2, ay2);
    midpoint(ax1, ay1, ax2, ay2, cx, cy);
    m1x = ax1, m1y = ay1, m2x = ax2, m2y = ay2;
}

void spline_second_derivatives(int16_t first, int16_t last, const RealArray& x, const RealArray& y, RealArray& y2) {
    RealArray u;
    u.redim(first, last);
    y2(first) = 0;
    y2(last) = 0;
    u(first) = 0;
    for (int i = first + 1; i <= last - 1; ++i) {
        const double h1 = x(i) - x(i - 1), h2 = x(i + 1) - x(i);
        const double d = u(i - 1) * h1 + 2 * (h1 + h2);
        u(i) = -h2 / d;
        y2(i) = (6 * ((y(i + 1) - y(i)) / h2 - (y(i) - y(i - 1)) / h1) - y2(i - 1) * h1) / d;
    }
    for (int i = last - 2; i >= first + 1; --i) y2(i) = y2(i + 1) * u(i) + y2(i);
}

bool spline_evaluate(int16_t n, const RealArray& x, const RealArray& y, RealArray& y2, int16_t m, const RealArray& X,
                     RealArray& Y) {
    for (int i = 2; i <= n; ++i)
        if (!(x(i) > x(i - 1))) return false;
    spline_second_derivatives(1, n, x, y, y2);
    int i = 2;
    for (int j = 2; j <= m - 1; ++j) {
        const double z = X(j);
        while (i < n && z > x(i)) ++i;
        const int a = i - 1;
        const double h = x(i) - x(a);
        Y(j) = y2(a) * std::pow(x(i) - z, 3) / h / 6 + y2(i) * std::pow(z - x(a), 3) / h / 6 +
               (z - x(a)) * (y(i) / h - h * y2(i) / 6) + (x(i) - z) * (y(a) / h - h * y2(a) / 6);
    }
    Y(1) = y(1);
    Y(m) = y(n);
    return true;
}

void find_node_interval(const RealArray& XNODE, int16_t M, double z_left, double z_right, int16_t& node_left,
                        int16_t& node_right) {
    if (z_left == XNODE(1)) {
        node_left = 1;
    } else {
        for (int i = 1; i <= M; ++i)
            if (XNODE(i) < z_left && z_left <= XNODE(i + 1)) node_left = static_cast<int16_t>(i + 1);
    }
    if (z_right == XNODE(M + 1)) {
        node_right = static_cast<int16_t>(M + 1);
    } else {
        for (int i = M + 1; i >= 2; --i)
            if (XNODE(i - 1) <= z_right && z_right < XNODE(i)) node_right = static_cast<int16_t>(i - 1);
    }
}

}  // namespace project
