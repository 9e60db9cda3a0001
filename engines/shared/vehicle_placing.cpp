// Vehicle columns, the standard vehicle, lane loads and spline resampling on the grid of a
// resampled influence line.
#include "engines/shared/vehicle_placing.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "runtime/fortran/error.h"

namespace engine {

using Ints = ftn::Array<int32_t, 1>;
using Vec = ftn::Array<float, 1>;

int32_t grid_steps(float distance, float DX) { return static_cast<int32_t>(distance / DX + 0.0001f); }

void PAB(int LD1, float DX, float Lmax, int KQI, VehicleData& v) {
    v = VehicleData{};
    v.DX = DX;
    if (LD1 >= 1 && LD1 <= 4) {
        const bool long_span = Lmax > 20;
        const float P3 = Lmax <= 5 ? 180.0f : Lmax >= 50 ? 360.0f : 180.0f + 4.0f * (Lmax - 5.0f);
        switch (LD1) {
        case 1:
            v.P1 = long_span ? 10.0f : 22.5f, v.P2 = long_span ? 15.0f : 37.5f, v.P3 = long_span ? 300.0f : 140.0f;
            v.P4 = long_span && KQI >= 4 ? 1.25f : 1.0f;
            break;
        case 2:
            v.P1 = long_span ? 9.5f : 19.0f, v.P2 = long_span ? 11.0f : 25.0f, v.P3 = long_span ? 160.0f : 130.0f;
            v.P4 = long_span && KQI >= 4 ? 1.3f : 1.0f;
            break;
        case 3:
            v.P1 = v.P2 = 10.5f, v.P3 = P3, v.P4 = 1.2f;
            break;
        default:
            v.P1 = v.P2 = 7.875f, v.P3 = 0.75f * P3, v.P4 = 1.2f;
            break;
        }
    } else {
        struct Row {
            float P1, P2, P3, P4, Lh, t, s, p;
        };
        const Row row = LD1 == 10   ? Row{30, 70, 50, 100, 4, 0, 9, 19}
                        : LD1 == 15 ? Row{50, 100, 70, 130, 4, 0, 9, 19}
                        : LD1 == 20 ? Row{70, 130, 60, 120, 5.4f, 1.4f, 14, 20.4f}
                                    : Row{70, 130, 30, 140, 12.8f, 1.4f, 14, 22.8f};
        v.P1 = row.P1, v.P2 = row.P2, v.P3 = row.P3, v.P4 = row.P4;
        v.Lh = row.Lh, v.t = row.t, v.s = row.s, v.p = row.p;
        v.a = grid_steps(v.s, DX), v.b = grid_steps(v.p, DX), v.c = grid_steps(v.Lh, DX), v.d = grid_steps(v.t, DX);
    }
    v.NVL = static_cast<int32_t>((LD1 <= 2 ? 18.0001f : 12.8001f) / DX);
}

namespace {

// Grid steps between the axles of a main vehicle, the least spacing of main vehicles (rear
// axle to rear axle) and the two inner 120 kN axles of the heaviest vehicles.
struct Steps {
    int32_t axle, spacing, inner1, inner2;
};
Steps steps(float DX) { return {grid_steps(4.0f, DX), grid_steps(19.0f, DX), grid_steps(8.4f, DX), grid_steps(9.8f, DX)}; }

// The heavy vehicle with its last axle at k; offsets multiplied by `sense` (+1 or -1).
float heavy(const Grid& G, int LD1, const VehicleData& v, int k, int sense) {
    const Steps s = steps(v.DX);
    float H = G.at(k + sense * v.c) * v.P3 + G.at(k) * v.P4;
    if (LD1 == 20) H += G.at(k + sense * v.d) * v.P4;
    if (LD1 >= 21) H += (G.at(k + sense * s.inner1) + G.at(k + sense * s.inner2)) * 120.0f + G.at(k + sense * v.d) * v.P4;
    return H;
}

float main_vehicle(const Grid& G, const VehicleData& v, int i, int sense) {
    return G.at(i + sense * steps(v.DX).axle) * v.P1 + G.at(i) * v.P2;
}

// Main vehicles behind the heavy one: the rises of F from KH - a downwards.
void SEAT1(int KH, int a, int spacing, const Vec& F, int& NS, Ints& ISEAT) {
    int IPREV = KH;
    bool first = true;
    for (int i = KH - a; i >= 1; --i) {
        const float before = i > 1 ? F(i - 1) : 0.0f;
        if (!(F(i) > before)) continue;
        if (first || std::abs(i - IPREV) >= spacing) {
            first = false;
            ++NS;
            ISEAT(NS) = i;
            IPREV = i;
        }
    }
}

// Main vehicles in front of it: the rises of GB from KH + b upwards, stored from the last slot.
void SEAT2(int KH, int b, int N, int NV, int spacing, const Vec& GB, int& NS, Ints& ISEAT) {
    int IPREV = KH;
    bool first = true;
    for (int i = KH + b; i <= N; ++i) {
        if (!(GB(i) > GB(i + 1))) continue;
        if (first || std::abs(i - IPREV) >= spacing) {
            first = false;
            ++NS;
            if (NS > NV) ftn::fail("more main vehicles than the " + std::to_string(NV) + " vehicle slots");
            ISEAT(NV - NS + 1) = i;
            IPREV = i;
        }
    }
}

}  // namespace

void VU(const Grid& G, int N, int NV, int LD1, const VehicleData& v, Arrangement& out) {
    if (NV > kMaxVehicleSlots) ftn::fail("vehicle slots " + std::to_string(NV) + " beyond " + std::to_string(kMaxVehicleSlots));
    const int spacing = steps(v.DX).spacing;
    Vec W{"W", N}, F{"F", N}, GB{"GB", N + 1};
    for (int i = 1; i <= N; ++i) W(i) = main_vehicle(G, v, i, 1);
    for (int i = 1; i <= N; ++i) {
        const float with = W(i) + (i - spacing >= 1 ? F(i - spacing) : 0.0f);
        const float without = i > 1 ? F(i - 1) : 0.0f;
        F(i) = with > without ? with : without;
    }
    GB(N + 1) = 0;
    for (int j = N; j >= 1; --j) {
        const float with = W(j) + (j + spacing <= N ? GB(j + spacing) : 0.0f);
        GB(j) = with > GB(j + 1) ? with : GB(j + 1);
    }
    out = Arrangement(NV);
    for (int k = 1; k <= N; ++k) {
        const float T = heavy(G, LD1, v, k, 1) + (k > v.a ? F(k - v.a) : 0.0f) + (k + v.b <= N ? GB(k + v.b) : 0.0f);
        if (T > out.BEST) out.BEST = T, out.KH = k;
    }
    if (F(N) > out.BEST) out.BEST = F(N), out.KH = N + v.a;
    SEAT1(out.KH, v.a, spacing, F, out.NS1, out.ISEAT);
    SEAT2(out.KH, v.b, N, NV, spacing, GB, out.NS2, out.ISEAT);
    if (out.NS1 + out.NS2 > NV) ftn::fail("more main vehicles than the " + std::to_string(NV) + " vehicle slots");
}

void REVER(Grid& G, int NN) {
    for (int i = 1; i <= NN / 2; ++i) std::swap(G(i), G(NN + 1 - i));
}

void MAXVU(Grid& G, int N, int NV, int LD1, const VehicleData& v, Arrangement& out) {
    if (LD1 <= 4) return;
    Arrangement first(NV), second(NV);
    VU(G, N, NV, LD1, v, first);
    const int NN = N + v.NVL;
    REVER(G, NN);
    VU(G, N, NV, LD1, v, second);
    if (second.BEST > first.BEST) {
        out = second;
        out.IDIR = 2;
        out.KH = NN - second.KH + 1;
        for (int i = 1; i <= NV; ++i) out.ISEAT(i) = NN - second.ISEAT(i) + 1;
    } else {
        out = first;
        out.IDIR = 1;
    }
    for (int i = out.NS1 + 1; i <= NV - out.NS2; ++i) out.ISEAT(i) = 0;
}

float EFZ(const Grid& G, int LD1, const VehicleData& v, const Arrangement& a) {
    if (LD1 < 3 || a.KH + a.NS1 + a.NS2 == 0) return 0.0f;
    const int sense = a.IDIR == 2 ? -1 : 1;
    float OUT = 0;
    for (int i = 1; i <= a.NS1; ++i) OUT += main_vehicle(G, v, a.ISEAT(i), sense);
    for (int i = a.NV - a.NS2 + 1; i <= a.NV; ++i) OUT += main_vehicle(G, v, a.ISEAT(i), sense);
    return OUT + heavy(G, LD1, v, a.KH, sense);
}

namespace {

void set_standard_vehicle(int LD1, float DX, StandardVehicle& s) {
    struct Table {
        int NA;
        float PA[5];
        float distance[4];
    };
    const Table t = LD1 == 1   ? Table{5, {60, 140, 140, 200, 160}, {3.6f, 4.8f, 10.8f, 18.0f}}
                    : LD1 == 2 ? Table{3, {60, 120, 120, 0, 0}, {3.6f, 4.8f, 0, 0}}
                               : Table{5, {30, 120, 120, 140, 140}, {3.0f, 4.4f, 11.4f, 12.8f}};
    s = StandardVehicle{};
    s.NA = t.NA;
    for (int j = 0; j < t.NA; ++j) s.PA[j] = t.PA[j];
    for (int j = 0; j < t.NA - 1; ++j) s.OFF[j] = static_cast<int32_t>((t.distance[j] + 0.001f) / DX);
}

// Axle 1 at i, the others at i + sense*OFF, counted while they stay within 1..NEND.
float standard_effect(const Grid& G, const StandardVehicle& s, int i, int sense, int NEND) {
    float E = G(i) * s.PA[0];
    for (int j = 1; j < s.NA; ++j) {
        const int at = i + sense * s.OFF[j - 1];
        if (at >= 1 && at <= NEND) E += G(at) * s.PA[j];
    }
    return E;
}

}  // namespace

void CABLOAD(const Grid& G, int LD1, float DX, int NEND, int NSTART, StandardVehicle& vehicle, float& BEST,
             int32_t& IPOS) {
    if (LD1 >= 5) return;
    set_standard_vehicle(LD1, DX, vehicle);
    BEST = 0;
    for (int i = NSTART; i <= NEND; ++i) {
        const float E1 = standard_effect(G, vehicle, i, 1, NEND);
        if (E1 > BEST) BEST = E1, IPOS = i;
        const float E2 = standard_effect(G, vehicle, i, -1, NEND);
        if (E2 > BEST) BEST = E2, IPOS = -i;
    }
}

float EFZCAB(const Grid& G, const StandardVehicle& vehicle, int IPOS, int NEND) {
    if (IPOS == 0) return 0.0f;
    return standard_effect(G, vehicle, std::abs(IPOS), IPOS > 0 ? 1 : -1, NEND);
}

void CAB(const Grid& G, float DX, int NEND, int NSTART, float& AREA, int32_t& IMAX) {
    float sum = 0, largest = 0;
    IMAX = 1;
    for (int i = NSTART + 1; i <= NEND; ++i) {
        if (G(i) <= 0) continue;
        sum += G(i);
        if (G(i) > largest) largest = G(i), IMAX = i;
    }
    AREA = DX * sum;
}

void spline_samples(std::span<float> out, float origin, int first, float DX, int NP, const Vec& X, const Vec& Y,
                    int IBRK) {
    Vec D2{"D2", X.dim(1).hi};
    UU(1, IBRK, X, Y, D2);
    UU(IBRK, NP, X, Y, D2);
    // The points the walk reads, their bounds checked once.
    const int points = std::max(NP, 2);
    const std::span<const float> x = X.section(1, points), y = Y.section(1, points), d2 = D2.section(1, points);
    int k = 2;  // x[k - 1] is X(k)
    // The terms of the interval in use, worked out again only when the walk enters another: its
    // ends, their second derivatives and the terms of the spline between them.
    int interval = 0;
    float x0 = 0, x1 = 0, c0 = 0, c1 = 0, six_h = 0, left = 0, right = 0;
    const auto station = [&](std::size_t i) { return origin + static_cast<float>(first + static_cast<int>(i)) * DX; };
    const auto sample = [&](float v) {
        const float A = x1 - v, B = v - x0;
        return (c0 * A * A * A + c1 * B * B * B) / six_h + left * A + right * B;
    };
    // Four samples at once in vector registers, each element worked out as sample(station(i))
    // works it out alone.
    using Four = float __attribute__((vector_size(16)));
    using FourInts = int __attribute__((vector_size(16)));
    const auto four_samples = [&](std::size_t i) {
        const int n = first + static_cast<int>(i);
        const Four v = origin + __builtin_convertvector((FourInts{n, n + 1, n + 2, n + 3}), Four) * DX;
        const Four A = x1 - v, B = v - x0;
        const Four s = (c0 * A * A * A + c1 * B * B * B) / six_h + left * A + right * B;
        std::memcpy(&out[i], &s, sizeof s);
    };
    std::size_t i = 0;
    while (i < out.size()) {
        // Four samples at a time where the interval in use holds all of them (the stations
        // rise, so the last tells).
        if (interval != 0 && i + 4 <= out.size() && !(station(i + 3) > x1)) {
            four_samples(i);
            i += 4;
            continue;
        }
        const float v = station(i);
        // The interval that holds v, stepping over points at one station.
        if (interval == 0 || v > x1)
            while (k < NP && (v > x[k - 1] || x[k - 1] - x[k - 2] == 0)) ++k;
        if (k != interval) {
            interval = k;
            x0 = x[k - 2], x1 = x[k - 1], c0 = d2[k - 2], c1 = d2[k - 1];
            const float h = x1 - x0;
            six_h = 6.0f * h;
            left = y[k - 2] / h - c0 * h / 6.0f, right = y[k - 1] / h - c1 * h / 6.0f;
        }
        out[i++] = sample(v);
    }
}

void SPRI(Vec& OUT, float DX, int NP, const Vec& X, const Vec& Y, int IBRK, int NOUT) {
    const std::span<float> inner = NOUT > 2 ? OUT.section(2, NOUT - 1) : std::span<float>{};
    spline_samples(inner, X(1), 1, DX, NP, X, Y, IBRK);
    OUT(1) = Y(1);
    OUT(NOUT) = Y(NP);
}

void SPRI(Grid& G, float DX, int NP, const Vec& X, const Vec& Y, int IBRK, int NOUT) {
    SPRI(G.G, DX, NP, X, Y, IBRK, NOUT);
}

void SURP(Grid& G, float DX, int NP, const Vec& X, const Vec& Y, int IBRK, int NTOT, int NVL, int N0) {
    for (int i = 1; i <= NTOT; ++i) G(i) = 0;
    SPRI(G, DX, NP, X, Y, IBRK, N0);
    for (int i = N0; i >= 1; --i) {
        G(i + NVL) = G(i);
        G(i) = 0;
    }
}

void add_scaled(float* __restrict e, const float* __restrict h, float load, std::size_t n) {
    // Eight at a time where they can, which the compiler does in vector registers.
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8)
        for (std::size_t k = 0; k < 8; ++k) e[i + k] = e[i + k] + h[i + k] * load;
    for (; i < n; ++i) e[i] = e[i] + h[i] * load;
}

}  // namespace engine
