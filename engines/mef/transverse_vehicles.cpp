// Vehicle trains across the deck. A train stands on two wheel lines 1.8 m apart (18 grid
// steps); trains side by side keep 1.3 m between their wheel lines, so their left wheel lines
// are at least 3.1 m (31 steps) apart.
#include <array>
#include <cstdlib>
#include <vector>

#include "engines/mef/transverse.h"
#include "runtime/fortran/error.h"

namespace mef {

namespace {

constexpr int kWheelSpan = 18, kTrainSpan = 31;

// The value of a train whose left wheel line stands at grid index b.
float train_value(const Vec& Y, int32_t b) { return 0.5f * (Y(b) + Y(b + kWheelSpan)); }

}  // namespace

TrainPlacing TRQI(const Grid& g, const Loads& loads, const Vec& Y) {
    TrainPlacing p;
    // A carriageway narrower than one train takes none.
    if (loads.LD1 == 0 || g.KLAST < g.KFIRST) return p;
    if (loads.KQI > kMaxTrains) ftn::fail("vehicle trains side by side KQI=" + std::to_string(loads.KQI) + " above 8");
    const int32_t first = g.KFIRST, last = g.KLAST;
    // Tables over the left wheel line b = first-1 .. last, element b - first + 1: the value of a
    // train at b (each taken once), A(b) the best value of the trains placed so far with the
    // rightmost one at b or further left, B the same with one train more.
    const auto at = [first](int32_t b) { return static_cast<std::size_t>(b - first + 1); };
    std::vector<float> value(at(last) + 1), A(at(last) + 1), B;
    std::array<float, kMaxTrains> BEST{};
    for (int32_t b = first; b <= last; ++b) value[at(b)] = train_value(Y, b);
    A[0] = 0;
    for (int32_t b = first; b <= last; ++b) A[at(b)] = A[at(b) - 1] < value[at(b)] ? value[at(b)] : A[at(b) - 1];
    B = A;
    BEST[0] = A[at(last)];
    for (int32_t l = 2; l <= loads.KQI; ++l) {
        const int32_t s = first + kTrainSpan * (l - 1);
        if (s > last) break;
        for (int32_t C = s; C <= last; ++C) {
            const float t = A[at(C - kTrainSpan)] + value[at(C)];
            B[at(C)] = t > B[at(C) - 1] ? t : B[at(C) - 1];
        }
        A = B;
        BEST[static_cast<std::size_t>(l - 1)] = B[at(last)];
    }
    // The number of trains: the smallest count of the best value; a single train worth less than
    // 0.01 is not counted.
    p.NV = 1;
    p.SUM = BEST[0];
    if (BEST[0] < 0.01f) p.NV = 0;
    for (int32_t l = 2; l <= loads.KQI; ++l)
        if (BEST[static_cast<std::size_t>(l - 1)] > p.SUM) p.NV = l, p.SUM = BEST[static_cast<std::size_t>(l - 1)];
    // The positions, read back from the rises of the last table from the right.
    int32_t m = 0, L = last;
    for (int32_t j = last; j >= first && m < p.NV; --j) {
        if (!(B[at(j) - 1] < B[at(j)])) continue;
        if (m == 0 || std::abs(j - L) >= kTrainSpan) p.POS[static_cast<std::size_t>(m++)] = j, L = j;
    }
    if (std::abs(p.SUM) >= 0.00001f) {
        for (int32_t o = 0; o < p.NV; ++o) {
            const int32_t b = p.POS[static_cast<std::size_t>(o)];
            if (b == 0) continue;  // an empty slot: fewer rises than trains counted
            p.SUMX = p.SUMX + 0.5f * Y(b + kWheelSpan) * g.EFY(b + kWheelSpan) + 0.5f * Y(b) * g.EFY(b);
        }
    }
    return p;
}

Share EYQ(const Grid& g, const Loads& loads, const Vec& Y, const TrainPlacing& p, float KCF) {
    if (loads.LD1 == 0) return {};
    float S = 0, SX = 0;
    for (int32_t o = 0; o < p.NV; ++o) {
        const int32_t b = p.POS.at(static_cast<std::size_t>(o));
        if (b == 0) continue;
        const int32_t c = b + kWheelSpan;
        S = S + (Y(b) + Y(c));
        SX = SX + (Y(b) * g.EFY(b) + Y(c) * g.EFY(c));
    }
    return {KCF * 0.5f * S, KCF * 0.5f * SX};
}

Share QMM(const Grid& g, const Loads& loads, const Vec& Y, float XC, float RNL) {
    // Offsets of the wheel lines from the centre line, per number of trains: an odd number
    // centres one train on it, an even one puts two trains against it.
    static constexpr float offsets[kMaxTrains][kMaxTrains] = {
        {0.9f},
        {0.65f, 2.45f},
        {0.9f, 2.2f, 4.0f},
        {0.65f, 2.45f, 3.75f, 5.55f},
        {0.9f, 2.2f, 4.0f, 5.3f, 7.1f},
        {0.65f, 2.45f, 3.75f, 5.55f, 7.85f, 9.65f},
        {0.9f, 2.2f, 4.0f, 5.3f, 7.1f, 8.4f, 10.2f},
        {0.65f, 2.45f, 3.75f, 5.55f, 7.85f, 9.65f, 10.95f, 12.75f},
    };
    if (loads.LD1 == 0 || RNL == 0) return {};
    const auto N = static_cast<int32_t>(RNL + 0.0001f);
    if (N < 1 || N > kMaxTrains) ftn::fail("fixed vehicle layout of " + std::to_string(RNL) + " trains");
    const float* off = offsets[N - 1];
    float S0 = 0, SX0 = 0;
    const auto add = [&](float w) {
        const float y = Y(g.index_of(w));
        S0 = S0 + y;
        SX0 = SX0 + y * w;
    };
    for (int i = N - 1; i >= 0; --i) add(XC - off[i]);
    for (int i = 0; i < N; ++i) add(XC + off[i]);
    const float F = KC(N, loads.code_edition);
    return {S0 * F * 0.5f, SX0 * F * 0.5f};
}

float mean_centreline(const Grid& g, const TrainPlacing& p) {
    // The mean is taken over the trains that have a position; none gives 0.
    float E = 0;
    int32_t n = 0;
    for (int32_t o = 0; o < p.NV; ++o) {
        const int32_t b = p.POS.at(static_cast<std::size_t>(o));
        if (b == 0) continue;
        E = E + (static_cast<float>(b - 1) * g.DX + 0.9f);
        ++n;
    }
    return n == 0 ? 0.0f : E / static_cast<float>(n);
}

}  // namespace mef
