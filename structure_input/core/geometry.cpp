#include "structure_input/core/geometry.h"

#include <string>

#include "runtime/forms/app.h"

namespace qorvi {
namespace {

bool refuse(const char* message) {
    forms::MsgBox(message, forms::vbOKOnly, "箱型截面");
    return false;
}

constexpr const char* kNoIntersection = " 求两直线交点坐标出错！";

}  // namespace

bool intersect_lines(double x1, double y1, double k1, double x2, double y2, double x3, double y3,
                     double& x, double& y) {
    if (std::abs(x3 - x2) >= 0.0001) {
        const double k2 = (y3 - y2) / (x3 - x2);
        if (std::abs(k2 - k1) < 1e-10) return refuse(kNoIntersection);
        x = (k1 * x1 - y1 - (k2 * x2 - y2)) / (k1 - k2);
        y = k2 * (x - x2) + y2;
        return true;
    }
    if (std::abs(k1) > 1000) return refuse(kNoIntersection);
    x = x2;
    y = (x2 - x1) * k1 + y1;
    return true;
}

bool intersect_lines_coef(double x1, double y1, double k1, double x2, double y2, double k2,
                          double& x, double& y) {
    if (std::abs(k2 - k1) < 0.0001) return refuse(kNoIntersection);
    const double b1 = y1 - k1 * x1;
    const double b2 = y2 - k2 * x2;
    const double xi = (b1 - b2) / (k2 - k1);
    y = std::abs(k1) < 1 ? b1 + k1 * xi : b2 + k2 * xi;
    x = xi;
    return true;
}

bool x_at_y_on_segment(double y, double xa, double ya, double xb, double yb, double& x) {
    if (std::abs(ya - yb) < 0.00001) return refuse(" 两水平线不可能有交点！");
    x = std::abs(xa - xb) >= 0.0001 ? xa + (y - ya) / (yb - ya) * (xb - xa) : xa;
    return true;
}

bool y_at_x_on_segment(double x, double xa, double ya, double xb, double yb, double& y) {
    if (std::abs(x - xa) < 0.00001) {
        y = ya;
    } else if (std::abs(x - xb) < 0.00001) {
        y = yb;
    } else if (std::abs(xa - xb) >= 0.00001) {
        y = ya + (x - xa) / (xb - xa) * (yb - ya);
    } else {
        return refuse(" 两垂直线不可能有交点！");
    }
    return true;
}

bool arc_from_chord(double c, double ya, double yb, double& R, double& x0, double& y0, double& a1,
                    double& a2) {
    const double d = yb - ya;
    if (c == 0 || d == 0) return false;
    const double r = (c * c + d * d) / (2 * d);
    const double theta = std::atan((r - d) / c);
    R = r;
    x0 = 0;
    y0 = yb - r;
    a1 = 3.14159 - theta;
    a2 = theta + 6.28318;
    return true;
}

bool y_on_circle(double R, double x0, double y0, double x, double& y) {
    const double under = R * R - (x - x0) * (x - x0);
    if (under < 0) return false;
    y = y0 + std::sqrt(under);
    return true;
}

int16_t count_different(int16_t n, const RealArray& a, const RealArray& b) {
    int16_t count = 0;
    for (int i = 1; i <= n; ++i)
        if (std::abs(a(i) - b(i)) > 0.001) ++count;
    return count;
}

double mean_cantilever_thickness(const RealTable& H, const RealTable& B, int16_t k) {
    const double width = B(1, k) + B(2, k);
    if (width == 0) return 0;
    return ((H(1, k) + H(2, k)) * 0.5 * B(1, k) + (H(2, k) + H(3, k)) * 0.5 * B(2, k)) / width;
}

}  // namespace qorvi
