// Girder I-section properties: the area of each girder's outline, and the properties of the
// girders taken together as the split cross-section (centroid, principal axes) and of each
// girder about those axes (moments of inertia, centroid depths, core points).
#include <cmath>

#include "engines/hob/hob.h"

namespace hob {

namespace {

constexpr float kHalf = 0.5f, kThird = 1.0f / 3.0f, kSixth = 1.0f / 6.0f;

// The edges of girder J's outline, closed back to its first point; f gets the point numbers.
template <class F>
void girder_edges(const GirderSplit& g, int J, F&& f) {
    const int n = g.NXY(J);
    for (int k = 1; k <= n; ++k) f(k, k == n ? 1 : k + 1);
}

float edge_area(float x1, float y1, float x2, float y2) { return (x2 * y1 - x1 * y2) * kHalf; }

float second_moment(float a, float v1, float v2) { return a * (v1 * v1 + v1 * v2 + v2 * v2) * kSixth; }

}  // namespace

void III_GAA(int NG, GirderSplit& g) {
    for (int J = 1; J <= NG; ++J) {
        float A = 0;
        girder_edges(g, J, [&](int k, int l) { A = A + edge_area(g.XG(J, k), g.YG(J, k), g.XG(J, l), g.YG(J, l)); });
        g.GAA(J) = A;
    }
}

void III_GIU(int NG, GirderSplit& g) {
    // Centroid of all girders together.
    float A = 0, Sx = 0, Sy = 0;
    for (int J = 1; J <= NG; ++J) {
        girder_edges(g, J, [&](int k, int l) {
            const float x1 = g.XG(J, k), y1 = g.YG(J, k), x2 = g.XG(J, l), y2 = g.YG(J, l);
            const float a = edge_area(x1, y1, x2, y2);
            A = A + a;
            Sx = Sx + a * (x1 + x2) * kThird;
            Sy = Sy + a * (y1 + y2) * kThird;
        });
    }
    g.UC = Sx / A;
    g.VC = Sy / A;

    // Moments about the centroid and the principal angle.
    float Ix = 0, Iy = 0, P = 0;
    for (int J = 1; J <= NG; ++J) {
        float AG = 0;
        girder_edges(g, J, [&](int k, int l) {
            const float x1 = g.XG(J, k) - g.UC, y1 = g.YG(J, k) - g.VC;
            const float x2 = g.XG(J, l) - g.UC, y2 = g.YG(J, l) - g.VC;
            const float a = edge_area(x1, y1, x2, y2);
            AG = AG + a;
            Ix = Ix + second_moment(a, y1, y2);
            Iy = Iy + second_moment(a, x1, x2);
            P = static_cast<float>(P + ICXY(x1, x2, y1, y2));
        });
        g.AG(J) = AG;
    }
    g.THETA = std::fabs(Iy - Ix) <= 1.0E-10f ? 0.0f : 0.5f * std::atan(2.0f * P / (Ix - Iy));
    const float TN = std::tan(g.THETA), CS = std::cos(g.THETA), SN = std::sin(g.THETA);

    // Each girder about the point where the principal axis U crosses its web centre line.
    Vec u{"u", 19}, v{"v", 19};
    for (int J = 1; J <= NG; ++J) {
        float XK = 0, YK = 0;
        CROSSP(g.UC, g.VC, TN, g.XL1(J), g.YL1(J), g.XL2(J), g.YL2(J), XK, YK);
        g.UUG7(J) = (YK - g.VC) * SN + (XK - g.UC) * CS;
        g.YCI(J) = YK - g.YL1(J);
        const int n = g.NXY(J);
        for (int k = 1; k <= n; ++k) {
            const float dx = g.XG(J, k) - XK, dy = g.YG(J, k) - YK;
            u(k) = dy * SN + dx * CS;
            v(k) = dy * CS - dx * SN;
        }
        float top = 0;
        YCROSS(0, u(1), v(1), u(n), v(n), top);
        g.VCI(J) = -top;
        float IU = 0, IV = 0;
        girder_edges(g, J, [&](int k, int l) {
            const float a = edge_area(u(k), v(k), u(l), v(l));
            IU = IU + second_moment(a, v(k), v(l));
            IV = IV + second_moment(a, u(k), u(l));
        });
        g.GIU(J) = IU;
        g.GIV(J) = IV;
    }

    // Core points: the upper one above the axis, the lower one below it.
    g.SIUU = 0;
    for (int J = 1; J <= NG; ++J) {
        const float H = (g.YL2(J) - g.YL1(J)) * CS;
        g.KT(J) = g.VCI(J) - g.GIU(J) / (g.AG(J) * (H - g.VCI(J)));
        g.KB(J) = g.VCI(J) + g.GIU(J) / (g.AG(J) * g.VCI(J));
        g.SIUU = g.SIUU + g.GIU(J);
    }
}

}  // namespace hob
