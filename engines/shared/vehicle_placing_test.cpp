// Vehicle placing on a resampled line: the column search against a search of every
// arrangement on small grids, the load-class data, the standard vehicle, the lane-load area and
// the resampling.
#include "engines/shared/vehicle_placing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace engine {
namespace {

// Every set of main vehicles (rear axles at least `spacing` apart, all within 1..N) with the
// heavy vehicle at every position k that leaves them a behind and b in front, or without it.
struct BruteForce {
    const Grid& G;
    int N, LD1;
    const VehicleData& v;
    float best = 0;

    float main_at(int i) const { return G.at(i + 20) * v.P1 + G.at(i) * v.P2; }
    float heavy_at(int k) const {
        float H = G.at(k + v.c) * v.P3 + G.at(k) * v.P4;
        if (LD1 == 20) H += G.at(k + v.d) * v.P4;
        if (LD1 >= 21) H += (G.at(k + 42) + G.at(k + 49)) * 120 + G.at(k + v.d) * v.P4;
        return H;
    }
    void sets(std::vector<int>& chosen, int from) {
        float mains = 0;
        for (int i : chosen) mains += main_at(i);
        best = std::max(best, mains);
        for (int k = 1; k <= N; ++k) {
            bool fits = true;
            for (int i : chosen) fits = fits && (i <= k - v.a || i >= k + v.b);
            if (fits) best = std::max(best, mains + heavy_at(k));
        }
        for (int i = from; i <= N; ++i) {
            chosen.push_back(i);
            sets(chosen, i + 95);
            chosen.pop_back();
        }
    }
};

float brute_force(const Grid& G, int N, int LD1, const VehicleData& v) {
    BruteForce b{G, N, LD1, v};
    std::vector<int> chosen;
    b.sets(chosen, 1);
    return b.best;
}

TEST(VehiclePlacing, ColumnSearchEqualsTheSearchOfEveryArrangement) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> ordinate(-1.0f, 1.0f);
    for (int LD1 : {10, 15, 20, 25}) {
        for (int trial = 0; trial < 3; ++trial) {
            VehicleData v;
            PAB(LD1, 0.2f, 30, 2, v);
            const int N = 200, NN = N + v.NVL, NV = 6;
            Grid G;
            for (int i = 1; i <= NN; ++i) G(i) = trial == 2 ? -std::fabs(ordinate(random)) : ordinate(random);
            Grid reversed = G;
            REVER(reversed, NN);
            const float expected = std::max(brute_force(G, N, LD1, v), brute_force(reversed, N, LD1, v));

            Grid work = G;
            Arrangement a(NV);
            MAXVU(work, N, NV, LD1, v, a);
            EXPECT_NEAR(a.BEST, expected, 1e-4f * std::max(1.0f, expected)) << LD1 << " " << trial;
            // The traced arrangement, evaluated again on the line in its first order, gives it.
            EXPECT_NEAR(EFZ(G, LD1, v, a), a.BEST, 1e-4f * std::max(1.0f, a.BEST)) << LD1 << " " << trial;
            std::vector<int> seats;
            for (int i = 1; i <= NV; ++i)
                if (a.ISEAT(i) != 0) seats.push_back(a.ISEAT(i));
            std::sort(seats.begin(), seats.end());
            for (std::size_t i = 1; i < seats.size(); ++i) EXPECT_GE(seats[i] - seats[i - 1], 95);
            if (trial == 2) {  // a line below zero everywhere: nothing is placed
                EXPECT_EQ(a.BEST, 0.0f);
                EXPECT_EQ(a.KH + a.NS1 + a.NS2, 0);
                EXPECT_EQ(EFZ(G, LD1, v, a), 0.0f);
            }
        }
    }
}

TEST(VehiclePlacing, ASymmetricLineKeepsTheFirstDirection) {
    VehicleData v;
    PAB(25, 0.2f, 30, 2, v);
    const int N = 400, NN = N + v.NVL;
    Grid symmetric;
    for (int i = 1; i <= NN; ++i) symmetric(i) = 1.0f - std::fabs(static_cast<float>(2 * i - NN - 1)) / NN;
    Grid copy = symmetric;
    Arrangement a(8);
    MAXVU(copy, N, 8, 25, v, a);
    EXPECT_EQ(a.IDIR, 1);
    EXPECT_NEAR(EFZ(symmetric, 25, v, a), a.BEST, 1e-3f);
}

TEST(VehiclePlacing, LoadClassData) {
    struct Case {
        int LD1;
        float Lmax;
        int KQI;
        float P1, P2, P3, P4;
        int a, b, c, d, NVL;
    };
    const Case cases[] = {
        {3, 30, 2, 10.5f, 10.5f, 280, 1.2f, 0, 0, 0, 0, 64},
        {3, 50, 2, 10.5f, 10.5f, 360, 1.2f, 0, 0, 0, 0, 64},
        {3, 5, 2, 10.5f, 10.5f, 180, 1.2f, 0, 0, 0, 0, 64},
        {4, 30, 2, 7.875f, 7.875f, 210, 1.2f, 0, 0, 0, 0, 64},
        {1, 20, 2, 22.5f, 37.5f, 140, 1.0f, 0, 0, 0, 0, 90},
        {1, 20.5f, 4, 10, 15, 300, 1.25f, 0, 0, 0, 0, 90},
        {2, 30, 4, 9.5f, 11, 160, 1.3f, 0, 0, 0, 0, 90},
        {2, 30, 3, 9.5f, 11, 160, 1.0f, 0, 0, 0, 0, 90},
        {10, 30, 2, 30, 70, 50, 100, 45, 95, 20, 0, 64},
        {15, 30, 2, 50, 100, 70, 130, 45, 95, 20, 0, 64},
        {20, 30, 2, 70, 130, 60, 120, 70, 102, 27, 7, 64},
        {25, 30, 2, 70, 130, 30, 140, 70, 114, 64, 7, 64},
        {0, 30, 2, 70, 130, 30, 140, 70, 114, 64, 7, 90},
    };
    for (const Case& k : cases) {
        VehicleData v;
        PAB(k.LD1, 0.2f, k.Lmax, k.KQI, v);
        EXPECT_FLOAT_EQ(v.P1, k.P1) << k.LD1 << " " << k.Lmax;
        EXPECT_FLOAT_EQ(v.P2, k.P2) << k.LD1 << " " << k.Lmax;
        EXPECT_FLOAT_EQ(v.P3, k.P3) << k.LD1 << " " << k.Lmax;
        EXPECT_FLOAT_EQ(v.P4, k.P4) << k.LD1 << " " << k.Lmax;
        EXPECT_EQ(std::vector<int>({v.a, v.b, v.c, v.d, v.NVL}), std::vector<int>({k.a, k.b, k.c, k.d, k.NVL})) << k.LD1;
    }
}

TEST(VehiclePlacing, StandardVehicleAndLaneLoadArea) {
    const int NVL = 64, N0 = 151, NEND = 300;
    Grid G;
    for (int i = NVL + 1; i <= NVL + N0; ++i) G(i) = 1.0f;  // 1.0 over a girder of 30 m
    float AREA = 0;
    int32_t IMAX = 0;
    CAB(G, 0.2f, NEND, NVL, AREA, IMAX);
    EXPECT_NEAR(AREA, 0.2f * N0, 1e-3f);
    EXPECT_EQ(IMAX, NVL + 1);
    VehicleData v;
    PAB(3, 0.2f, 30, 2, v);
    EXPECT_NEAR(v.P3 * G(IMAX) + v.P2 * AREA, 280 + 10.5f * AREA, 1e-2f);

    // A line positive only before the scanned range: only a vehicle facing backwards reaches
    // it, with its fourth axle; the fifth stands off the grid and is not counted.
    Grid end;
    for (int i = 1; i <= 20; ++i) end(i) = 1.0f;
    StandardVehicle s;
    float BEST = 0;
    int32_t IPOS = 0;
    CABLOAD(end, 1, 0.2f, NEND, NVL, s, BEST, IPOS);
    EXPECT_EQ(s.NA, 5);
    EXPECT_EQ(std::vector<int>(s.OFF, s.OFF + 4), std::vector<int>({18, 24, 54, 90}));
    EXPECT_EQ(IPOS, -NVL);
    EXPECT_FLOAT_EQ(BEST, 200);
    EXPECT_FLOAT_EQ(EFZCAB(end, s, IPOS, NEND), BEST);
    EXPECT_EQ(EFZCAB(end, s, 0, NEND), 0.0f);
    CABLOAD(end, 3, 0.2f, NEND, NVL, s, BEST, IPOS);
    EXPECT_EQ(std::vector<int>(s.OFF, s.OFF + 4), std::vector<int>({15, 22, 57, 64}));
}

TEST(VehiclePlacing, SplineResampling) {
    const int NP = 6, NVL = 64;
    ftn::Array<float, 1> X{"X", NP}, ones{"ones", NP}, straight{"straight", NP};
    const float stations[NP] = {0, 2, 2.4f, 5, 9, 10.1f};
    for (int i = 1; i <= NP; ++i) X(i) = stations[i - 1], ones(i) = 1.0f, straight(i) = 3.0f - 0.5f * X(i);
    const int N0 = static_cast<int>((10.1f + 0.0001f) * 5 + 1), NTOT = N0 + NVL + 40;
    Grid G;
    for (int brk : {1, 3, NP}) {
        SURP(G, 0.2f, NP, X, ones, brk, NTOT, NVL, N0);
        for (int i = 1; i <= NTOT; ++i) EXPECT_FLOAT_EQ(G(i), i > NVL && i <= NVL + N0 ? 1.0f : 0.0f) << brk << " " << i;
        SURP(G, 0.2f, NP, X, straight, brk, NTOT, NVL, N0);
        for (int j = 1; j < N0; ++j) EXPECT_NEAR(G(NVL + j), 3.0f - 0.5f * 0.2f * (j - 1), 1e-4f) << brk << " " << j;
        EXPECT_FLOAT_EQ(G(NVL + N0), straight(NP));  // the last node, though (N0-1)*DX falls short
    }
}

// The moment line at the middle of a simple span of 20 m, by hand: class 10 puts the heavy
// vehicle's last axle (100 kN) at mid-span and its front axle (50 kN) 4 m on, 500 + 150, and a
// main vehicle 9 m behind, rear axle (70 kN) at 1 m and front axle (30 kN) at 5 m, 35 + 75; no
// main vehicle fits in front. The class 3 standard vehicle stands with axle 1 just before the
// girder and the others at 2.8, 4.2, 11.2 and 12.6 m: 120·1.4 + 120·2.1 + 140·4.4 + 140·3.7.
TEST(VehiclePlacing, HandPlacementOnASimpleSpan) {
    ftn::Array<float, 1> X{"X", 3}, Y{"Y", 3};
    X(1) = 0, X(2) = 10, X(3) = 20, Y(1) = 0, Y(2) = 5, Y(3) = 0;
    const int N0 = 101;
    {
        VehicleData v;
        PAB(10, 0.2f, 20, 2, v);
        Grid G;
        SURP(G, 0.2f, 3, X, Y, 2, N0 + v.NVL, v.NVL, N0);
        const Grid line = G;
        Arrangement best(19);
        MAXVU(G, N0, 19, 10, v, best);
        EXPECT_NEAR(best.BEST, 760, 1e-2);
        EXPECT_EQ(best.KH, v.NVL + 51);
        EXPECT_EQ(best.NS1 + best.NS2, 1);
        EXPECT_NEAR(EFZ(line, 10, v, best), 760, 1e-2);
    }
    {
        VehicleData v;
        PAB(3, 0.2f, 20, 2, v);
        Grid G;
        SURP(G, 0.2f, 3, X, Y, 2, N0 + v.NVL, v.NVL, N0);
        StandardVehicle s;
        float BEST = 0;
        int32_t IPOS = 0;
        CABLOAD(G, 3, 0.2f, N0 + v.NVL, v.NVL, s, BEST, IPOS);
        EXPECT_NEAR(BEST, 1554, 1e-2);
        EXPECT_EQ(IPOS, v.NVL);
    }
}

// A line given twice at one station (a shear line at its own section) is resampled as two
// straight pieces with the jump between them, not as one spline through an interval of 0.
TEST(VehiclePlacing, RepeatedStationBreaksTheSpline) {
    const int NP = 4, N0 = 51;
    ftn::Array<float, 1> X{"X", NP}, Y{"Y", NP};
    const float xs[NP] = {0, 5, 5, 10}, ys[NP] = {0, -0.5f, 0.5f, 0};
    for (int i = 1; i <= NP; ++i) X(i) = xs[i - 1], Y(i) = ys[i - 1];
    Grid G;
    SURP(G, 0.2f, NP, X, Y, 1, N0 + 1, 1, N0);
    for (int j = 1; j <= N0; ++j) {
        const float x = 0.2f * static_cast<float>(j - 1);
        if (std::fabs(x - 5) < 0.1f) continue;
        EXPECT_NEAR(G(j + 1), x < 5 ? -0.1f * x : 0.1f * (10 - x), 1e-4f) << j;
    }
}

}  // namespace
}  // namespace engine
