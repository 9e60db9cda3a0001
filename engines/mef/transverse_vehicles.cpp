// Vehicle trains across the deck. A train stands on two wheel lines 1.8 m apart (18 grid
// steps); trains side by side keep 1.3 m between their wheel lines, so their left wheel lines
// are at least 3.1 m (31 steps) apart.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engines/mef/transverse.h"
#include "runtime/fortran/error.h"

namespace mef {

namespace {

constexpr int kWheelSpan = 18, kTrainSpan = 31;

float wheel_gap(const Grid& g) { return static_cast<float>(kWheelSpan) * g.DX; }

}  // namespace

TrainPlacing TRQI(const Grid& g, const Loads& loads, const Vec& Y, bool turned) {
    TrainPlacing p;
    if (loads.LD1 == 0) return p;
    if (loads.KQI > kMaxTrains) ftn::fail("vehicle trains side by side KQI=" + std::to_string(loads.KQI) + " above 8");
    const std::vector<float>& x = g.starts();
    // A carriageway narrower than one train takes none.
    if (x.empty()) return p;
    const auto n = static_cast<int>(x.size());
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    // Neighbouring trains keep their left wheel lines a train's width apart: before[i] is the
    // last position left of position i by that much (-1: none).
    const std::vector<int>& before = g.starts_before(static_cast<float>(kTrainSpan) * g.DX - 0.0001f);
    // The value of a train at each position: half the ordinates of its two wheel lines.
    const std::array<float, 2> wheels{0.0f, wheel_gap(g)};
    const std::vector<Grid::Spot>& spots = g.spots(wheels);
    const float* y = Y.section(1, g.NGRID).data();
    std::vector<float> value(at(n));
    const bool within = g.within(spots, wheels.size());
    const auto ordinate = [&](const Grid::Spot& s) { return within ? Grid::ordinate_within(y, s) : g.ordinate(y, s); };
    for (int i = 0; i < n; ++i) value[at(i)] = 0.5f * (ordinate(spots[at(2 * i)]) + ordinate(spots[at(2 * i + 1)]));
    // Turned over: the sums of the negated ordinates are the negated sums, to the bit.
    if (turned)
        for (float& v : value) v = -v;
    // T(l, i): the best value of exactly l trains with the rightmost at position i or left of
    // it, where l trains fit (`none` stands for a number that fits nowhere); a train moves right
    // only for a larger value, so equal values keep the leftmost placing.
    constexpr float none = -1.0E30f;
    const int counts = std::max(loads.KQI, 0);
    // Row l is written from fit[l], the first place where l trains fit, on: one train fits
    // everywhere, and l trains from where the last of them stands far enough right of the first
    // place l - 1 trains fit (before[] rises, so they fit from there on).
    const auto table = std::make_unique_for_overwrite<float[]>(at(counts) * at(n));
    const auto T = [&](int l) { return table.get() + at(l - 1) * at(n); };
    std::array<int, kMaxTrains + 1> fit{};
    for (int l = 1, first = 0; l <= counts; ++l) {
        float* t = T(l);
        const float* fewer = l > 1 ? T(l - 1) : nullptr;
        if (fewer)
            for (const int fewer_fit = first; first < n && before[at(first)] < fewer_fit;) ++first;
        fit[at(l)] = first;
        float carried = none;
        const auto carry = [&](auto with) {
            for (int i = first; i < n; ++i) {
                const float w = with(i);
                carried = w > carried ? w : carried;
                t[i] = carried;
            }
        };
        if (fewer) carry([&](int i) { return value[at(i)] + fewer[before[at(i)]]; });
        else carry([&](int i) { return value[at(i)]; });
    }
    // The number of trains: the largest effect after the lane reduction of the code edition,
    // taken over every number that fits (so more trains never give less than two would); a tie
    // keeps the smaller number, and a single train worth less than 0.01 is not counted (nor one
    // that would take from the girder: no train is worth 0).
    const auto best = [&](int l) { return fit[at(l)] < n ? T(l)[n - 1] : none; };
    if (counts == 0) return p;
    p.NV = 1;
    p.SUM = std::max(best(1), 0.0f);
    if (best(1) < 0.01f) p.NV = 0;
    float reduced = p.SUM;
    for (int l = 2; l <= counts; ++l) {
        if (best(l) <= none) break;
        const float r = KC(l, loads.code_edition) * best(l);
        if (r > reduced) p.NV = l, p.SUM = best(l), reduced = r;
    }
    // The positions of that number, from the right: where the table of l trains rises, the l-th
    // train stands; the others stand a train's width further left or more.
    for (int l = p.NV, i = n - 1; l >= 1 && i >= 0; --l) {
        const float* t = T(l);
        while (i > fit[at(l)] && !(t[i] > t[i - 1])) --i;
        p.POS[static_cast<std::size_t>(p.NV - l)] = x[static_cast<std::size_t>(i)];
        i = before[static_cast<std::size_t>(i)];
    }
    if (std::abs(p.SUM) >= 0.00001f) {
        const auto ordinate_at = [&](float x) { return turned ? -g.ordinate(y, g.spot(x)) : g.ordinate(y, g.spot(x)); };
        for (int o = 0; o < p.NV; ++o) {
            const float b = p.POS[static_cast<std::size_t>(o)], c = b + wheel_gap(g);
            p.SUMX = p.SUMX + 0.5f * ordinate_at(c) * (c - g.X0) + 0.5f * ordinate_at(b) * (b - g.X0);
        }
    }
    return p;
}

Share EYQ(const Grid& g, const Loads& loads, const Vec& Y, const TrainPlacing& p, float KCF) {
    if (loads.LD1 == 0) return {};
    float S = 0, SX = 0;
    const float* y = Y.section(1, g.NGRID).data();
    for (int o = 0; o < p.NV; ++o) {
        const float b = p.POS.at(static_cast<std::size_t>(o)), c = b + wheel_gap(g);
        const float yb = g.ordinate(y, g.spot(b)), yc = g.ordinate(y, g.spot(c));
        S = S + (yb + yc);
        SX = SX + (yb * (b - g.X0) + yc * (c - g.X0));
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
    const float* y = Y.section(1, g.NGRID).data();
    // Each wheel line takes the line where it stands.
    const auto add = [&](float w) {
        const float eta = g.ordinate(y, g.spot(w + g.X0));
        S0 = S0 + eta;
        SX0 = SX0 + eta * w;
    };
    for (int i = N - 1; i >= 0; --i) add(XC - off[i]);
    for (int i = 0; i < N; ++i) add(XC + off[i]);
    const float F = KC(N, loads.code_edition);
    return {S0 * F * 0.5f, SX0 * F * 0.5f};
}

float mean_centreline(const Grid& g, const TrainPlacing& p) {
    float E = 0;
    for (int o = 0; o < p.NV; ++o) E = E + (p.POS.at(static_cast<std::size_t>(o)) + 0.5f * wheel_gap(g));
    return p.NV == 0 ? 0.0f : E / static_cast<float>(p.NV);
}

}  // namespace mef
