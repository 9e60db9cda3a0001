#include "engines/shared/curves.h"

namespace engine {

using Vec = ftn::Array<float, 1>;

void UU(int I1, int I2, const Vec& X, const Vec& Y, Vec& D2) {
    // Scratch kept between calls: every element read is written first.
    static thread_local Vec WK{"WK", 251};
    D2(I1) = 0;
    D2(I2) = 0;
    WK(I1) = 0;
    for (int i = I1 + 1; i <= I2 - 1; ++i) {
        const float h1 = X(i) - X(i - 1), h2 = X(i + 1) - X(i);
        if (h1 == 0 || h2 == 0) {
            // Two points at one station end one spline run and start the next: the curve may
            // kink or jump there, with a zero second derivative on either side.
            D2(i) = 0;
            WK(i) = 0;
            continue;
        }
        const float p = WK(i - 1) * h1 + 2.0f * (h1 + h2);
        const float r = 6.0f * ((Y(i + 1) - Y(i)) / h2 - (Y(i) - Y(i - 1)) / h1);
        WK(i) = -h2 / p;
        D2(i) = (r - D2(i - 1) * h1) / p;
    }
    for (int i = I2 - 1; i >= I1 + 1; --i) D2(i) = WK(i) * D2(i + 1) + D2(i);
}

void SPRI(int n, const Vec& x, const Vec& y, Vec& s, int m, const Vec& xx, Vec& yy) {
    UU(1, n, x, y, s);
    int k = 2;
    for (int l = 2; l <= m - 1; ++l) {
        const float v = xx(l);
        if (k < n && x(k) < v) ++k;  // beyond the last point the last interval's cubic goes on
        float h = x(k) - x(k - 1);
        while (h == 0) {
            ++k;
            h = x(k) - x(k - 1);
        }
        const float a = x(k) - v, b = v - x(k - 1);
        yy(l) = (s(k) * b * b * b + s(k - 1) * a * a * a) / (6 * h) + (y(k - 1) / h - s(k - 1) * h / 6) * a +
                (y(k) / h - s(k) * h / 6) * b;
    }
    yy(1) = y(1);
    yy(m) = y(n);
}

float PARABOLA(const float (&x)[3], const float (&y)[3], float xx) {
    const float q1 = x[0] * x[0], q2 = x[1] * x[1], q3 = x[2] * x[2];
    const float d = (q1 - q2) * (x[0] - x[2]) - (q1 - q3) * (x[0] - x[1]);
    const float A = ((x[0] - x[2]) * (y[0] - y[1]) - (x[0] - x[1]) * (y[0] - y[2])) / d;
    const float B = ((q1 - q2) * (y[0] - y[2]) - (q1 - q3) * (y[0] - y[1])) / d;
    const float C = y[2] - B * x[2] - A * q3;
    return (A * xx + B) * xx + C;
}

float LINE2(const float (&x)[2], const float (&y)[2], float xx) {
    const float g = (y[0] - y[1]) / (x[0] - x[1]);
    return xx * g + (y[1] - g * x[1]);
}

float AMINMUM(float a, float b) { return b > a ? a : b; }

float peak_allowance(float R, float a, float b) { return R > 0 ? R * (a + b) / 8 : 0.0f; }

}  // namespace engine
