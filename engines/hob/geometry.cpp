// Section geometry primitives and the outline properties of a section type.
//
// Outlines are polygons in the section plane (x right, y down) listed so that their signed
// area is positive; a cell of a box is listed the other way round, so its edge terms take its
// area and moments away. Sums are 4-byte reals, kept as such after every edge.
#include <cmath>

#include "engines/hob/hob.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"

namespace hob {

double ICXY(float X1f, float X2f, float Y1f, float Y2f) {
    const double X1 = X1f, X2 = X2f, Y1 = Y1f, Y2 = Y2f;
    const double DX = X2 - X1;
    const double corners = (X2 * X2 * Y2 * Y2 - X1 * X1 * Y1 * Y1) / 8.0;
    if (std::fabs(DX) < static_cast<double>(1.0E-15f)) return corners;
    const double K = (Y2 - Y1) / DX;
    const double M = Y1 - K * X1;
    return M * (K * (X1 * X1 * X1 - X2 * X2 * X2) / 3.0 + M * (X1 * X1 - X2 * X2) / 4.0) + corners +
           K * K * (X1 * X1 * X1 * X1 - X2 * X2 * X2 * X2) / 8.0;
}

namespace {
// Two parallel lines or two vertical ones have no intersection: the run cannot go on.
[[noreturn]] void no_intersection(const char* message) {
    ftn::write_list(ftn::kConsole, message);
    ftn::stop(1);
}
}  // namespace

void CROSSP(float X0, float Y0, float SK, float X1, float Y1, float X2, float Y2, float& XC, float& YC) {
    if (std::fabs(X1 - X2) < 1.0E-4f) {
        if (std::fabs(SK) > 1000.0f) no_intersection("求两直线交点坐标出错！两直线平行，没有交点");
        XC = X1;
        YC = (X1 - X0) * SK + Y0;
        return;
    }
    const float K2 = (Y2 - Y1) / (X2 - X1);
    if (std::fabs(K2 - SK) < 1.0E-6f) no_intersection("求两直线交点坐标出错！两直线平行，没有交点");
    XC = ((SK * X0 - Y0) - (K2 * X1 - Y1)) / (SK - K2);
    YC = (XC - X1) * K2 + Y1;
}

void YCROSS(float X, float X1, float Y1, float X2, float Y2, float& Y) {
    if (std::fabs(X1 - X2) < 1.0E-4f) {
        if (std::fabs(Y1 - Y2) < 1.0E-4f) {
            Y = Y1;
            return;
        }
        no_intersection("两垂直线不可能有交点!");
    }
    if (std::fabs(Y1 - Y2) < 1.0E-4f) {
        Y = Y1;
        return;
    }
    Y = (Y2 - Y1) / (X2 - X1) * (X - X1) + Y1;
}

namespace {

constexpr float kHalf = 0.5f, kThird = 1.0f / 3.0f, kSixth = 1.0f / 6.0f;

// The edges of an outline with its cells: the outer edges 1..NPO-1 (the outline repeats its
// first point at the end), then the ten edges of every cell, closed back to its point 1.
template <class F>
void for_each_edge(int NPO, const Vec& XO, const Vec& YO, int NH, const Mat& XH, const Mat& YH, F&& edge) {
    for (int k = 1; k <= NPO - 1; ++k) edge(XO(k), YO(k), XO(k + 1), YO(k + 1));
    for (int j = 1; j <= NH; ++j) {
        for (int k = 1; k <= 10; ++k) {
            const int next = k == 10 ? 1 : k + 1;
            edge(XH(j, k), YH(j, k), XH(j, next), YH(j, next));
        }
    }
}

}  // namespace

void BOX_YAI(int NPO, const Vec& XO, const Vec& YO, int NH, const Mat& XH, const Mat& YH, float& IAA, float& XCC,
             float& YCC, float& IUU, float& IVV, float& THETA) {
    float A = 0, Sx = 0, Sy = 0;
    for_each_edge(NPO, XO, YO, NH, XH, YH, [&](float x1, float y1, float x2, float y2) {
        const float a = (x2 * y1 - x1 * y2) * kHalf;
        A = A + a;
        Sx = Sx + a * (x1 + x2) * kThird;
        Sy = Sy + a * (y1 + y2) * kThird;
    });
    if (A == 0.0f) engine::refuse("截面外轮廓所围面积为 0, 请检查截面数据 *.002");
    IAA = A;
    XCC = Sx / A;
    YCC = Sy / A;

    float Ix = 0, Iy = 0, P = 0;
    const float xc = XCC, yc = YCC;
    for_each_edge(NPO, XO, YO, NH, XH, YH, [&](float x1, float y1, float x2, float y2) {
        x1 -= xc, x2 -= xc, y1 -= yc, y2 -= yc;
        const float a = (x2 * y1 - x1 * y2) * kHalf;
        Ix = Ix + a * (y1 * y1 + y1 * y2 + y2 * y2) * kSixth;
        Iy = Iy + a * (x1 * x1 + x1 * x2 + x2 * x2) * kSixth;
        P = static_cast<float>(P + ICXY(x1, x2, y1, y2));
    });

    if (std::fabs(Iy - Ix) <= 1.0E-10f) {
        IUU = Ix;
        IVV = Iy;
        THETA = 0;
        return;
    }
    THETA = 0.5f * std::atan(2.0f * P / (Ix - Iy));
    const float c = std::cos(THETA), s = std::sin(THETA), s2 = std::sin(2.0f * THETA);
    IUU = Ix * c * c + Iy * s * s + P * s2;
    IVV = Ix * s * s + Iy * c * c - P * s2;
}

}  // namespace hob
