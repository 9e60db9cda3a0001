#include "engines/zonx/bars.h"

#include <cmath>
#include <string>

#include "engines/zonx/units.h"
#include "runtime/fortran/io.h"

namespace zonx {

int32_t NGANG(float A, float B) {
    auto n = static_cast<int32_t>(A / B);
    if (static_cast<float>(n) * B < A) ++n;
    return n;
}

float SMAX(int32_t N, const float* V) {
    float largest = -1e10f;
    for (int32_t i = 0; i < N; ++i)
        if (V[i] >= largest) largest = V[i];
    return largest;
}

bool fit_in_one_layer(int32_t n, float d, float width) {
    return n <= 0 || (2.0 * n - 1.0) * d <= width;
}

void mark_unplaced(int32_t node, bool top, float d, float range, int32_t& count, float& spacing,
                   std::vector<UnplacedBars>& unplaced) {
    if (fit_in_one_layer(count, d, range)) return;
    unplaced.push_back({node, top, count, range});
    count = static_cast<int32_t>(kFailed);
    spacing = 0.0f;
}

void write_unplaced_notes(int unit, int32_t girder, float d, const std::vector<UnplacedBars>& unplaced) {
    for (const UnplacedBars& u : unplaced)
        ftn::write(unit, "(' 主梁',I3,' 截面',I5,1X,A,'抗弯钢筋',I7,' 根直径',F4.0,' MM, 在',F7.0,' MM 宽的布筋范围内',"
                         "'单层排不下 (钢筋净距不小于钢筋直径), 不满足布筋要求, 表中根数记为 999999')",
                   girder, u.node, std::string(u.top ? "上沿" : "下沿"), u.count, d, u.range);
}

float DD(float A1, float D1, float A2, float D2) {
    if (A1 == 0.0f && A2 == 0.0f) return 0.0f;
    const float bars = A1 / (0.7853975f * D1 * D1) + A2 / (0.7853975f * D2 * D2);
    return std::sqrt(1.2732406f * (A1 + A2) / bars);
}

}  // namespace zonx
