#include "structure_input/arc_box/arc_polyline.h"

#include <cmath>
#include <string>

#include "runtime/text/numbers.h"

namespace qorvi {
namespace {

constexpr double kPi = 3.14159;

// Rise over run; a run under 0.000001 gives a steep slope with the sign of the rise.
double slope(double dz, double dy) { return std::abs(dz) < 0.000001 ? dy * 1000000 : dy / dz; }
// The slope of the normal; a level line gets the steep 9999.
double normal_slope(double k) { return std::abs(k) < 0.0001 ? 9999 : -1 / k; }

struct Point {
    double x = 0, y = 0;
};

// One corner of the bottom as points; the tangent length as the result.
double fillet(Point a, Point b, Point c, double R, ArcPoints& X, ArcPoints& Y, Point& centre) {
    return corner_arc({0, a.x, b.x, c.x}, {0, a.y, b.y, c.y}, R, X, Y, centre.x, centre.y);
}

// The depth at x on points 3..40 of a polyline whose points X(i), Y(i) give.
template <class AtX, class AtY>
void depth_between(double x, double& y, AtX X, AtY Y) {
    for (int i = 3; i <= 39; ++i) {
        if (X(i) <= x && x < X(i + 1)) {
            if (std::abs(X(i + 1) - X(i)) < 0.00001)
                y = Y(i);
            else
                y = (Y(i + 1) - Y(i)) / (X(i + 1) - X(i)) * (x - X(i)) + Y(i);
            return;
        }
    }
}

}  // namespace

void PCENTER(double Z1, double y1, double Z2, double y2, double& Z0, double& Y0) {
    Z0 = 0.5 * Z1 + 0.5 * Z2;
    Y0 = 0.5 * y1 + 0.5 * y2;
}

void ACENTER(double Z1, double y1, double Z9, double Y9, double Z0, double Y0, double R, double& Z5,
             double& Y5) {
    double zM = 0, yM = 0;
    PCENTER(Z1, y1, Z9, Y9, zM, yM);
    const double dist = std::sqrt((zM - Z0) * (zM - Z0) + (yM - Y0) * (yM - Y0));
    Z5 = Z0 + R / dist * (zM - Z0);
    Y5 = Y0 + R / dist * (yM - Y0);
}

void RTR(const CornerPoints& ZZ, const CornerPoints& YY, double R, ArcPoints& Z9, ArcPoints& Y9, double& K1,
         double& K2, double& Z0, double& Y0, double& T, double& e, double& a) {
    const double dz1 = ZZ[2] - ZZ[1], dy1 = YY[2] - YY[1];
    const double dz2 = ZZ[3] - ZZ[2], dy2 = YY[3] - YY[2];
    K1 = slope(dz1, dy1);
    K2 = slope(dz2, dy2);
    const double L1 = std::sqrt(dz1 * dz1 + dy1 * dy1);
    const double L2 = std::sqrt(dz2 * dz2 + dy2 * dy2);
    const double E = kPi + std::atan(K1) - std::atan(K2);
    a = E * 57.29578;
    T = E > kPi ? R * std::tan((E - kPi) * 0.5) : R * std::tan((kPi - E) * 0.5);
    Y9[1] = YY[1] + dy1 * (L1 - T) / L1;
    Z9[1] = ZZ[1] + dz1 * (L1 - T) / L1;
    Y9[9] = YY[2] + dy2 * T / L2;
    Z9[9] = ZZ[2] + dz2 * T / L2;
    const double c = normal_slope(K1), d = normal_slope(K2);
    // Two nearly level legs share the normal slope 9999 and have no meeting normals: they are
    // taken as parallel.
    if (std::abs(K1 - K2) >= 0.0001 && c != d) {
        Z0 = (Y9[9] - Y9[1] - d * Z9[9] + c * Z9[1]) / (c - d);
        Y0 = c * (Z0 - Z9[1]) + Y9[1];
        const auto halve = [&](int to, int from1, int from2) {
            ACENTER(Z9[from1], Y9[from1], Z9[from2], Y9[from2], Z0, Y0, R, Z9[to], Y9[to]);
        };
        halve(5, 1, 9);
        halve(3, 1, 5);
        halve(2, 1, 3);
        halve(4, 3, 5);
        halve(7, 5, 9);
        halve(6, 5, 7);
        halve(8, 7, 9);
    } else {
        const auto halve = [&](int to, int from1, int from2) {
            PCENTER(Z9[from1], Y9[from1], Z9[from2], Y9[from2], Z9[to], Y9[to]);
        };
        halve(5, 1, 9);
        halve(3, 1, 5);
        halve(7, 5, 9);
        for (int i : {2, 4, 6, 8}) halve(i, i - 1, i + 1);
    }
    e = std::sqrt((YY[2] - Y9[5]) * (YY[2] - Y9[5]) + (ZZ[2] - Z9[5]) * (ZZ[2] - Z9[5]));
}

double corner_arc(const CornerPoints& ZZ, const CornerPoints& YY, double R, ArcPoints& X, ArcPoints& Y, double& x0,
                  double& y0) {
    const bool has_legs = (ZZ[1] != ZZ[2] || YY[1] != YY[2]) && (ZZ[2] != ZZ[3] || YY[2] != YY[3]);
    if (R <= 0 || !has_legs) {
        X.fill(ZZ[2]);
        Y.fill(YY[2]);
        x0 = ZZ[2];
        y0 = YY[2];
        return 0;
    }
    double K1 = 0, K2 = 0, T = 0, e = 0, angle = 0;
    x0 = y0 = 0;
    RTR(ZZ, YY, R, X, Y, K1, K2, x0, y0, T, e, angle);
    return T;
}

void size_arc_polylines(int16_t NTS) {
    StructureData& d = data();
    d.XXarc.redim(1, kArcPoints, 1, NTS);
    d.YYarc.redim(1, kArcPoints, 1, NTS);
    for (RealArray* a : {&d.x01arc, &d.y01arc, &d.x02arc, &d.y02arc}) a->redim(1, NTS);
}

namespace {

// The corners of the left half of the bottom of section type ks: 1 the top on the axis, 2 the
// cantilever end's top, 3 its bottom, 4 turning point 1, 5 turning point 2, 6 the bottom on the
// axis. The type's H2 follows from its depth, its B2 from the ratio B2/H2 of type 1.
std::array<Point, 7> bottom_corners(int16_t ks) {
    const StructureData& d = data();
    const double H2 = (d.BILS(ks) * d.IILS(ks) + d.HHS(ks)) - d.H0arc - d.H1arc;
    std::array<Point, 7> C;
    C[1] = {0, 0};
    C[2] = {-d.BILS(ks), -d.BILS(ks) * d.IILS(ks)};
    C[3] = {C[2].x, C[2].y + d.H0arc};
    C[4] = {C[3].x + d.B1arc, C[3].y + d.H1arc};
    C[5] = {C[4].x + d.B2H2arc * H2, C[2].y + (d.BILS(ks) * d.IILS(ks) + d.HHS(ks))};
    C[6] = {0, C[5].y};
    return C;
}

// Within 0.01 of the cantilever end there is no turning point 1 and no arc there.
bool has_turning_point_1() { return data().B1arc > 0.01; }

double length(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

std::string metres(double v) { return vb::Format(v, "0.000"); }

}  // namespace

std::optional<std::string> arc_fillets_refusal(int16_t ks) {
    const StructureData& d = data();
    const std::array<Point, 7> C = bottom_corners(ks);
    ArcPoints X{}, Y{};
    Point centre;
    const double T1 = has_turning_point_1() ? fillet(C[3], C[4], C[5], d.r1arc, X, Y, centre) : 0;
    const double T2 = fillet(C[4], C[5], C[6], d.r2arc, X, Y, centre);
    const double L1 = length(C[3], C[4]), L2 = length(C[4], C[5]);
    constexpr double kSlack = 0.0005;
    const std::string type = "截面类型 " + std::to_string(ks);
    if (T1 > L1 + kSlack)
        return type + " 转点 1 的圆弧超出了悬臂端到转点 1 的直线段：\r\n圆弧切线长 " + metres(T1) + " 米，大于直线段长 " +
               metres(L1) + " 米。\r\n请减小 R1，或修改 B1、H1";
    if (T1 + T2 > L2 + kSlack)
        return type + " 转点 1 和转点 2 的圆弧在两转点之间的直线段上重叠：\r\n两圆弧切线长之和 " + metres(T1) + " + " +
               metres(T2) + " = " + metres(T1 + T2) + " 米，大于直线段长 " + metres(L2) +
               " 米。\r\n请减小 R1 或 R2，或修改 B1、B2、H2";
    return std::nullopt;
}

void XXarcYYarc(int16_t ks) {
    StructureData& d = data();
    d.H2arc_ks = (d.BILS(ks) * d.IILS(ks) + d.HHS(ks)) - d.H0arc - d.H1arc;
    d.B2arc_ks = d.B2H2arc * d.H2arc_ks;
    const std::array<Point, 7> C = bottom_corners(ks);
    ArcPoints X1{}, Y1{}, X2{}, Y2{};
    Point centre1, centre2;
    // Without turning point 1, arc 1 sits on C3.
    if (has_turning_point_1()) {
        fillet(C[3], C[4], C[5], d.r1arc, X1, Y1, centre1);
    } else {
        X1.fill(C[3].x);
        Y1.fill(C[3].y);
        centre1 = C[3];
    }
    fillet(C[4], C[5], C[6], d.r2arc, X2, Y2, centre2);
    const auto store = [&](int k, double x, double y) {
        d.XXarc(k, ks) = x;
        d.YYarc(k, ks) = y;
        d.XXarc(43 - k, ks) = -x;
        d.YYarc(43 - k, ks) = y;
    };
    for (int k = 1; k <= 3; ++k) store(k, C[k].x, C[k].y);
    for (int k = 1; k <= 9; ++k) {
        store(k + 3, X1[k], Y1[k]);
        store(k + 12, X2[k], Y2[k]);
    }
    d.x01arc(ks) = centre1.x;
    d.y01arc(ks) = centre1.y;
    d.x02arc(ks) = centre2.x;
    d.y02arc(ks) = centre2.y;
}

void XX_YYarc_D(double dd, RealArray& XXdarc, RealArray& YYdarc, int16_t ks) {
    const StructureData& d = data();
    for (int k = 1; k <= 3; ++k) {
        XXdarc(k) = d.XXarc(k, ks);
        YYdarc(k) = d.YYarc(k, ks);
    }
    YYdarc(3) = d.YYarc(4, ks) - dd;
    // An arc grows (sign +1) or shrinks (-1) by dd about its centre; one without a radius is
    // raised by dd.
    const auto move = [&](int first, double r, double sign, double x0, double y0) {
        for (int k = first; k < first + 9; ++k) {
            if (r > 0.001) {
                const double factor = (r + sign * dd) / r;
                XXdarc(k) = (d.XXarc(k, ks) - x0) * factor + x0;
                YYdarc(k) = (d.YYarc(k, ks) - y0) * factor + y0;
            } else {
                XXdarc(k) = d.XXarc(k, ks);
                YYdarc(k) = d.YYarc(k, ks) - dd;
            }
        }
    };
    move(4, d.r1arc, 1, d.x01arc(ks), d.y01arc(ks));
    move(13, d.r2arc, -1, d.x02arc(ks), d.y02arc(ks));
    for (int k = 1; k <= 21; ++k) {
        XXdarc(43 - k) = -XXdarc(k);
        YYdarc(43 - k) = YYdarc(k);
    }
}

void X_Yfrom42P_2D(double x, double& y, const RealTable& XXarc, const RealTable& YYarc, int16_t ks) {
    depth_between(x, y, [&](int i) { return XXarc(i, ks); }, [&](int i) { return YYarc(i, ks); });
}

void X_Yfrom42P_1D(double x, double& y, const RealArray& XXdarc, const RealArray& YYdarc) {
    depth_between(x, y, [&](int i) { return XXdarc(i); }, [&](int i) { return YYdarc(i); });
}

void X_Yfrom3P(double xi, double& Yi, const RealArray& x, const RealArray& y, double d1) {
    const Point P[4] = {{}, {x(2), y(2) + d1}, {0, d1}, {-x(2), y(2) + d1}};
    for (int i = 1; i <= 2; ++i) {
        if (P[i].x <= xi && xi < P[i + 1].x) {
            if (P[i + 1].x - P[i].x < 0.00001)
                Yi = P[i].y;
            else
                Yi = P[i].y + (P[i + 1].y - P[i].y) / (P[i + 1].x - P[i].x) * (xi - P[i].x);
            return;
        }
    }
    if (xi == P[3].x) Yi = P[3].y;
}

double depth_on_bottom(double x, int16_t ks) {
    double y = 0;
    X_Yfrom42P_2D(x, y, data().XXarc, data().YYarc, ks);
    return y;
}

double depth_on_polyline(double x, const RealArray& XXdarc, const RealArray& YYdarc) {
    double y = 0;
    X_Yfrom42P_1D(x, y, XXdarc, YYdarc);
    return y;
}

double depth_below_top(double x, const RealArray& xout, const RealArray& yout, double d1) {
    double y = 0;
    X_Yfrom3P(x, y, xout, yout, d1);
    return y;
}

void AMAX(double y1, double y2, double y3, double& Ymax) {
    Ymax = -1000000;
    if (y1 > Ymax) Ymax = y1;
    if (y2 > Ymax) Ymax = y2;
    if (y3 > Ymax) Ymax = y3;
}

}  // namespace qorvi
