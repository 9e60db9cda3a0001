// The stresses at a check point: the check-point data of .SE4, the normal and principal
// stresses under the forces of a side, their running extremes over the rows of a table, and the
// combination results of a section read from a combination file of the prestress stages.
#include <algorithm>
#include <cmath>
#include <string>

#include "engines/fauk/stress.h"
#include "engines/shared/general_data.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace fauk {

using engine::skip;

void SBII(int unit, int32_t NG, int32_t g, CheckPoints& c) {
    Vec values{"values", 6};
    skip(unit);
    for (int32_t j = 1; j <= NG; ++j) {
        engine::titled(unit, values.section(1, 6));
        if (j != g) continue;
        for (int k = 1; k <= 5; ++k) c.SBI(k) = values(k);
        c.B = values(6);
    }
    for (Vec* modes : {&c.STR1, &c.STR2}) {
        skip(unit);
        for (int32_t j = 1; j <= NG; ++j) {
            engine::titled(unit, values.section(1, 5));
            if (j == g)
                for (int k = 1; k <= 5; ++k) (*modes)(k) = values(k) * 0.001f;  // kN/m2 to MPa
        }
    }
}

const Vec& no_self_stress() {
    static const Vec zeros{"zeros", 5};
    return zeros;
}

PointStress SZLSZA(int32_t K, const SectionValues& s, const CheckPoints& c, const SideForces& f, const Vec& T1,
                   const Vec& T2) {
    if (K != 1 && K != 3 && K != 5) ftn::fail("stresses are checked at points 1, 3 and 5, not at " + std::to_string(K));
    const float y = K == 1 ? s.Y1 : K == 3 ? 0.0f : s.Y2;
    const float sigma = (f.N / s.A - f.M * y / s.I) * 0.001f;
    PointStress p;
    p.largest = std::max({T2(K) + sigma, T1(K) + sigma, sigma});
    p.smallest = std::min({T2(K) + sigma, T1(K) + sigma, sigma});
    if (K != 3) {
        p.SZA = p.largest;
        p.SZL = p.smallest;
        return p;
    }
    const float tau = c.SBI(K) * f.Q * 0.001f;
    const float sigma_y = s.d <= 1.0E10f ? s.Fy / (c.B * s.d) * 0.001f : 0.0f;
    bool first = true;
    for (const Vec* T : {&T1, &T2}) {
        const float sigma_x = (*T)(K) + sigma;
        const float r = std::sqrt((sigma_x - sigma_y) * (sigma_x - sigma_y) / 4 + tau * tau);
        const float low = (sigma_x + sigma_y) / 2 - r, high = (sigma_x + sigma_y) / 2 + r;
        p.SZL = first ? low : std::min(p.SZL, low);
        p.SZA = first ? high : std::max(p.SZA, high);
        first = false;
    }
    return p;
}

void Extremes::reset() {
    for (int k = 1; k <= 5; ++k) {
        SZL(k) = smallest(k) = 10000.0f;
        SZA(k) = largest(k) = -10000.0f;
        N_SZL(k) = N_SZA(k) = 0.0f;
        row_SZL(k) = row_SZA(k) = row_largest(k) = row_smallest(k) = 0;
    }
}

void ZLZA(Extremes& x, int32_t K, float N, const PointStress& p, int32_t row) {
    if (x.SZL(K) > p.SZL) x.SZL(K) = p.SZL, x.N_SZL(K) = N, x.row_SZL(K) = row;
    if (!(x.SZA(K) >= p.SZA)) x.SZA(K) = p.SZA, x.N_SZA(K) = N, x.row_SZA(K) = row;
    if (!(x.largest(K) >= p.largest)) x.largest(K) = p.largest, x.row_largest(K) = row;
    if (x.smallest(K) > p.smallest) x.smallest(K) = p.smallest, x.row_smallest(K) = row;
}

CombinationRows MAXMIN(int unit, const CombinationLayout& layout, int32_t s, int32_t IG, int32_t J) {
    const int32_t base =
        27 * ((s - layout.NSTD2 - 1) * layout.NG_TRUE * layout.NI + (IG - 1) * layout.NI + J - 1) + 18;
    CombinationRows c;
    // A force or moment beyond the largest section force (one of 1e30 overflowed the stresses)
    // is refused, naming the file, the record and the value.
    const auto check = [unit](int32_t rec, const auto& name, float value) {
        engine::refuse_beyond(engine::record_read(unit, rec), name, value, engine::kLargestSectionForce);
    };
    ftn::read_rec(unit, base + 15, "(9X,F12.4)", c.Fmax);
    check(base + 15, [] { return std::string("Fmax"); }, c.Fmax);
    ftn::read_rec(unit, base + 16, "(9X,F12.4)", c.Fmin);
    check(base + 16, [] { return std::string("Fmin"); }, c.Fmin);
    for (int32_t r = 1; r <= 8; ++r) {
        int32_t number = 0;
        ftn::read_rec(unit, base + 18 + r, "(I4,I4,2X,2E14.6)", number, c.combination(r), c.M(r), c.Q(r));
        check(base + 18 + r, [r] { return "情况 " + std::to_string(r) + " 弯矩"; }, c.M(r));
        check(base + 18 + r, [r] { return "情况 " + std::to_string(r) + " 剪力"; }, c.Q(r));
    }
    return c;
}

}  // namespace fauk
