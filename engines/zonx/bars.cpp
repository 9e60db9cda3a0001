#include "engines/zonx/bars.h"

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

float least_clear_spacing(float d) { return d > 30.0f ? d : 30.0f; }

bool fit_in_one_layer(int32_t n, float d, float width) {
    return n <= 0 || static_cast<double>(n) * d + (n - 1.0) * least_clear_spacing(d) <= width;
}

BarLayers lay_in_layers(int32_t n, float d, float width) {
    BarLayers b;
    if (n <= 0) return b;
    const float clear = least_clear_spacing(d);
    b.per_layer = width >= d ? static_cast<int32_t>((width + clear) / (d + clear)) : 0;
    if (b.per_layer < 1) {
        b.fits = false;
        return b;
    }
    b.layers = (n + b.per_layer - 1) / b.per_layer;
    b.fits = b.layers <= kMaxBarLayers;
    // Layer i (0 the lowest) holds per_layer bars, the last the rest; the layers lie d + clear apart.
    double moment = 0;
    for (int32_t i = 0; i < b.layers; ++i) {
        const int32_t in_layer = i + 1 < b.layers ? b.per_layer : n - i * b.per_layer;
        moment += static_cast<double>(i) * in_layer;
    }
    b.shift = static_cast<float>(moment / n * (d + clear));
    return b;
}

void mark_unplaced(int32_t node, bool top, float d, float range, int32_t& count, float& spacing,
                   std::vector<UnplacedBars>& unplaced) {
    if (fit_in_one_layer(count, d, range)) return;
    unplaced.push_back({node, top, count, range});
    count = static_cast<int32_t>(kFailed);
    spacing = 0.0f;
}

void write_unplaced_notes(int unit, int32_t girder, float d, const std::vector<UnplacedBars>& unplaced) {
    for (const UnplacedBars& u : unplaced) {
        if (u.layers > 1) {
            ftn::write(unit, "(' 主梁',I3,' 截面',I5,1X,A,'抗弯钢筋',I7,' 根直径',F4.0,' MM, 在',F7.0,' MM 宽的腹板内',"
                             "I2,' 层排不下 (钢筋净距不小于 30 MM 及钢筋直径), 不满足布筋要求, 表中根数记为 999999')",
                       girder, u.node, std::string(u.top ? "上沿" : "下沿"), u.count, d, u.range, u.layers);
            continue;
        }
        ftn::write(unit, "(' 主梁',I3,' 截面',I5,1X,A,'抗弯钢筋',I7,' 根直径',F4.0,' MM, 在',F7.0,' MM 宽的布筋范围内',"
                         "'单层排不下 (钢筋净距不小于 30 MM 及钢筋直径), 不满足布筋要求, 表中根数记为 999999')",
                   girder, u.node, std::string(u.top ? "上沿" : "下沿"), u.count, d, u.range);
    }
}

void mark_tight_stirrups(int32_t node, const char* piece, int32_t legs, float spacing, bool failed,
                         std::vector<TightStirrups>& tight) {
    if (failed || !(spacing > 0.0f) || spacing >= kLeastStirrupSpacing) return;
    tight.push_back({node, piece, legs, spacing});
}

void write_tight_stirrup_notes(int unit, int32_t girder, float d, const std::vector<TightStirrups>& tight) {
    for (const TightStirrups& t : tight)
        ftn::write(unit, "(' 主梁',I3,' 截面',I5,1X,A,' 箍筋直径',F4.0,' MM',I2,' 肢, 间距',F6.1,' MM 小于',F5.0,"
                         "' MM, 不满足布筋要求, 需增加箍筋肢数或加大箍筋直径')",
                   girder, t.node, std::string(t.piece), d, t.legs, t.spacing, kLeastStirrupSpacing);
}

float DD(float A1, float D1, float A2, float D2) {
    if (A1 == 0.0f && A2 == 0.0f) return 0.0f;
    // n·d² = 4A/π and n·d = 4A/(π·d): de = (A1 + A2) / (A1/D1 + A2/D2).
    const float sum_nd = (A1 != 0.0f ? A1 / D1 : 0.0f) + (A2 != 0.0f ? A2 / D2 : 0.0f);
    return (A1 + A2) / sum_nd;
}

}  // namespace zonx
