#include <span>
#include "engines/shared/curves.h"

namespace engine {

using Vec = ftn::Array<float, 1>;

void UU(int I1, int I2, const Vec& X, const Vec& Y, Vec& D2) {
    // Scratch kept between calls: every element read is written first.
    static thread_local Vec WK{"WK", 251};
    // The points I1..I2 of each array, their bounds checked once: x[j] is X(I1 + j).
    const std::span<const float> x = X.section(I1, I2), y = Y.section(I1, I2);
    const std::span<float> d2 = D2.section(I1, I2), wk = WK.section(I1, I2);
    const std::size_t n = d2.size();
    d2[0] = 0;
    d2[n - 1] = 0;
    wk[0] = 0;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const float h1 = x[i] - x[i - 1], h2 = x[i + 1] - x[i];
        if (h1 == 0 || h2 == 0) {
            // Two points at one station end one spline run and start the next: the curve may
            // kink or jump there, with a zero second derivative on either side.
            d2[i] = 0;
            wk[i] = 0;
            continue;
        }
        const float p = wk[i - 1] * h1 + 2.0f * (h1 + h2);
        const float r = 6.0f * ((y[i + 1] - y[i]) / h2 - (y[i] - y[i - 1]) / h1);
        wk[i] = -h2 / p;
        d2[i] = (r - d2[i - 1] * h1) / p;
    }
    for (std::size_t i = n - 1; i-- > 1;) d2[i] = wk[i] * d2[i + 1] + d2[i];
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
