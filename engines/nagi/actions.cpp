#include "engines/nagi/actions.h"

#include <algorithm>
#include <cmath>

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
            add_element_actions(g, girder, t, f.TX, i, horizontal_tension(g, girder, t, i, f.TTEN(i), f.TTEN(i + 1)),
                                TACT);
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

void add_element_actions(int32_t g, const GirderLine& girder, const Tendon& t, const ftn::Array<float, 1>& TX,
                         int32_t i, float P, ftn::Array<float, 1>& TACT) {
    const int32_t ni = (g - 1) * (girder.M + 1) + i, nj = ni + 1;
    const float Yi = t.YTEN(i), Yj = t.YTEN(i + 1), VCIi = girder.VCI(ni), VCIj = girder.VCI(nj);
    const float LEN = CL(girder, i, g);
    // Depths along the principal axis V, shear-centre depths, the half turns of the tendon in plan.
    const float P1 = Yi * std::cos(girder.THETA(i) - girder.ALPHA(ni)) / std::cos(girder.ALPHA(ni));
    const float P2 = Yj * std::cos(girder.THETA(i + 1) - girder.ALPHA(nj)) / std::cos(girder.ALPHA(nj));
    const float H1 = VCIi + girder.VSC(i), H2 = VCIj + girder.VSC(i + 1);
    const float R1 = (girder.LL(i) / girder.RR0(i) + TX(i + 1) - TX(i)) * P * 0.5f;
    const float R2 = (girder.LL(i) / girder.RR0(i + 1) + TX(i + 1) - TX(i)) * P * 0.5f;
    const float V1 = ((VCIi - VCIj - P1 + P2) / LEN) * P;
    const float values[10] = {V1, -(P1 - H1) * R1, (P1 - VCIi) * P, P, R1, -V1, -(P2 - H2) * R2, -(P2 - VCIj) * P, -P, R2};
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
