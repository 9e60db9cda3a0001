#include "engines/nagi/actions.h"

#include <algorithm>
#include <cmath>

#include "engines/prestress/prestress.h"
#include "runtime/fortran/io.h"

namespace nagi {

float CL(const GirderLine& girder, int32_t I, int32_t J) {
    const int32_t p = I + (J - 1) * (girder.M + 1), q = p + 1;
    const float dx = girder.XG(p) - girder.XG(q), dy = girder.YG(p) - girder.YG(q);
    return std::sqrt(dx * dx + dy * dy);
}

void ACTION(int32_t g, GirderLine& girder, const LossData& loss, const std::vector<Tendon>& tendons,
            const std::vector<int32_t>& list, Friction& f, ftn::Array<float, 1>& TACT) {
    const int32_t M = girder.M;
    for (int32_t n = 1; n <= 5 * (M + 1); ++n) TACT(n) = 0;
    for (int32_t k = 1; k <= static_cast<int32_t>(tendons.size()); ++k) {
        if (std::find(list.begin(), list.end(), k) == list.end()) continue;
        const Tendon& t = tendons[static_cast<std::size_t>(k - 1)];
        FRIC(g, k, girder, loss, t, f);
        for (int32_t i = t.M1; i <= t.M2 - 1; ++i)
            add_element_actions(g, girder, t, i, horizontal_tension(g, girder, t, i, f.TTEN(i), f.TTEN(i + 1)), TACT);
    }
}

float horizontal_tension(int32_t g, const GirderLine& girder, const Tendon& t, int32_t i, float Ti, float Tj) {
    const int32_t ni = (g - 1) * (girder.M + 1) + i, nj = ni + 1;
    const float LEN = CL(girder, i, g);
    const float T = 0.5f * Tj + 0.5f * Ti;
    const float DY = (girder.VCI(ni) - t.YTEN(i)) - (girder.VCI(nj) - t.YTEN(i + 1));
    const float S = std::sqrt(LEN * LEN + DY * DY);
    return T / S * LEN;
}

void add_element_actions(int32_t g, const GirderLine& girder, const Tendon& t, int32_t i, float P,
                         ftn::Array<float, 1>& TACT) {
    const int32_t ni = (g - 1) * (girder.M + 1) + i, nj = ni + 1;
    const float LEN = CL(girder, i, g);
    // The tendon's depths along the principal axis V and its eccentricities below the centroid.
    const float P1 = t.YTEN(i) * std::cos(girder.THETA(i) - girder.ALPHA(ni)) / std::cos(girder.ALPHA(ni));
    const float P2 = t.YTEN(i + 1) * std::cos(girder.THETA(i + 1) - girder.ALPHA(nj)) / std::cos(girder.ALPHA(nj));
    const float e1 = P1 - girder.VCI(ni), e2 = P2 - girder.VCI(nj);
    // Along the chord of the element: P at node i towards node i+1 with the vertical component of
    // the tendon's drop, the opposite at node i+1, and their moments about the centroid line, the
    // one line on which the grid's element carries bending and torsion alike. The chord leaves the
    // tangent of either node by half the girder line's turn over the element, to the inside of
    // the curve, as the grid turns its elements: along the tangent P cos, across it
    // P sin, and the moment e P turned the same way into bending and torsion. In plan the tendon
    // lies on the girder line: the actions have no moment about the vertical, and a sideways
    // slope of the tendon (in an inclined web) without it would leave a couple unbalanced; the
    // friction pass counts that slope in the tendon's turn.
    const float a1 = prestress::half_turn(LEN, girder.RG(ni), girder.RG(nj)), a2 = a1;
    const float c1 = P * std::cos(a1), s1 = P * std::sin(a1), c2 = P * std::cos(a2), s2 = P * std::sin(a2);
    const float V = (e2 - e1) / LEN * P;
    const float values[10] = {V, -e1 * s1, e1 * c1, c1, s1, -V, -e2 * s2, -e2 * c2, -c2, s2};
    for (int32_t n = 0; n < 10; ++n) TACT(5 * (i - 1) + 1 + n) += values[n];
}

void WACT(int unit, int32_t g, int32_t M, ftn::Array<float, 1>& GACT) {
    ftn::write(unit,
               "(/,' 主梁',I3,' 内钢索对该主梁的作用力:',/,'    竖向力','         绕纵轴力矩     绕横轴力矩     "
               "纵向力         径向力')",
               g);
    ftn::write(unit, "(5E15.7)", GACT.section(1, 5 * (M + 1)));
}

}  // namespace nagi
