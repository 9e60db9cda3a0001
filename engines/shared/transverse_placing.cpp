#include "engines/shared/transverse_placing.h"

#include <algorithm>
#include <vector>

#include "runtime/fortran/io.h"

namespace engine {

float KCI(int32_t i) {
    if (i <= 2) return 1.0f;
    if (i == 3) return 0.8f;
    if (i == 4) return 0.7f;
    return 0.6f;
}

Extremes QMAXMIN(int32_t KQI, float TP, float TT, float BSC1, float BSC2, std::array<float, 4>& EKQ3) {
    EKQ3 = {0, 0, 0, 0};
    const float x0 = 1.4f - BSC1, e0 = BSC2 - 1.4f;
    if (KQI == 0 || e0 < x0) return {};
    Extremes r{-1e15f, 1e15f};
    for (int32_t i = 1; i <= KQI; ++i) {
        const float xL = static_cast<float>(i - 1) * 1.55f - BSC1 + 1.4f;
        const float xR = BSC2 - 1.4f - static_cast<float>(i - 1) * 1.55f;
        if (xR < xL) continue;
        const float n = static_cast<float>(i);
        const float eL = KCI(i) * (TP + TT * xL) * n;
        const float eR = KCI(i) * (TP + TT * xR) * n;
        if (eL >= r.max) r.max = eL, EKQ3[0] = xL, EKQ3[1] = n;
        if (eR >= r.max) r.max = eR, EKQ3[0] = xR, EKQ3[1] = n;
        if (eR <= r.min) r.min = eR, EKQ3[2] = xR, EKQ3[3] = n;
        if (eL <= r.min) r.min = eL, EKQ3[2] = xL, EKQ3[3] = n;
    }
    return r;
}

namespace {

// A single vehicle at either edge, its centre line h inside the carriageway.
Extremes edge_extremes(float h, float TP, float TT, float BSC1, float BSC2, std::array<float, 2>& E) {
    const float xL = h - BSC1, xR = BSC2 - h;
    const float eL = TP + TT * xL, eR = TP + TT * xR;
    Extremes r;
    E = {0, 0};
    const float M = std::max({eL, eR, -1e7f});
    if (M != -1e7f) {
        if (eL == M) r.max = eL, E[0] = xL;
        if (eR == M) r.max = eR, E[0] = xR;
    }
    const float m = std::min({eL, eR, 1e7f});
    if (m != 1e7f) {
        if (eL == m) r.min = eL, E[1] = xL;
        if (eR == m) r.min = eR, E[1] = xR;
    }
    return r;
}

}  // namespace

Extremes GMAXMIN(int32_t LD2, float TP, float TT, float BSC1, float BSC2, std::array<float, 2>& E) {
    E = {0, 0};
    if (LD2 == 0) return {};
    // The heavy trailers (class 80 and above) keep 2.35 m from the edge, the lighter ones 2.25 m.
    return edge_extremes(LD2 >= 80 ? 2.35f : 2.25f, TP, TT, BSC1, BSC2, E);
}

Extremes TGMAXMIN(int32_t LD3, float wheel_span, float TP, float TT, float BSC1, float BSC2,
                  std::array<float, 2>& E) {
    E = {0, 0};
    if (LD3 <= 0) return {};
    return edge_extremes(wheel_span * 0.5f + 1.0f, TP, TT, BSC1, BSC2, E);
}

Extremes RMAXMIN(float TP, float TT, float w1, float w2, float BSC1, float BSC2, std::array<float, 4>& EDR) {
    EDR = {0, 0, 0, 0};
    const float xL = -BSC1 - 0.5f * w1, xR = BSC2 + 0.5f * w2;
    const float g = w1 + w2;
    const float xC = g < 1e-10f ? 0.0f : (w2 * xR + w1 * xL) / g;
    const float e[3] = {(TP + TT * xL) * w1, (TP + TT * xR) * w2, (TP + TT * xC) * g};
    const float x[3] = {xL, xR, xC}, w[3] = {w1, w2, g};
    Extremes r;
    const float M = std::max({0.0f, e[0], e[1], e[2]});
    const float m = std::min({0.0f, e[0], e[1], e[2]});
    for (int k = 0; k < 3; ++k) {
        if (M != 0 && e[k] == M) r.max = e[k], EDR[0] = x[k], EDR[1] = w[k];
        if (m != 0 && e[k] == m) r.min = e[k], EDR[2] = x[k], EDR[3] = w[k];
    }
    return r;
}

namespace {

// Moment (column 1, 2) or shear (column 3, 4) of row J at eccentricity e.
float at(const LoadBlock& b, int J, int column, float e) { return b[J - 1][column - 1] + b[J - 1][column] * e; }

// The torque extremes of one load over its arrangements of largest (row 3) and least (row 6)
// torque, each row's torque line TP + TT·e loaded across the deck by `place`, which returns the
// extremes and their placings (the first half of the N values for the largest, the second half
// for the least). The largest is row 3's unless row 6 gives more, the least row 6's unless row
// 3 gives less; `row` tells which row gave each, `placing` holds the placing of each.
template <std::size_t N>
struct TorqueExtremes {
    Extremes torque;
    std::array<int, 2> row{};
    std::array<float, N> placing{};
};

template <std::size_t N, class Place>
TorqueExtremes<N> over_torque_rows(const LoadBlock& b, Place place) {
    std::array<float, N> p3{}, p6{};
    const Extremes e3 = place(b[2][4], b[2][5], p3), e6 = place(b[5][4], b[5][5], p6);
    const bool largest6 = e6.max > e3.max, least3 = e3.min < e6.min;
    TorqueExtremes<N> t;
    t.torque = {largest6 ? e6.max : e3.max, least3 ? e3.min : e6.min};
    t.row = {largest6 ? 6 : 3, least3 ? 3 : 6};
    constexpr std::size_t half = N / 2;
    std::copy_n((largest6 ? p6 : p3).begin(), half, t.placing.begin());
    std::copy_n((least3 ? p3 : p6).begin() + half, half, t.placing.begin() + half);
    return t;
}

// The concurrent moment and shear of placing I (0 largest, 1 least torque): the values of the
// row that gave its torque, for the load at eccentricity e, times the placing's factor.
void concurrent(const LoadBlock& b, const std::array<int, 2>& row, std::size_t I, float e, float factor,
                std::array<float, 2>& MX, std::array<float, 2>& QY) {
    MX[I] = factor * at(b, row[I], 1, e);
    QY[I] = factor * at(b, row[I], 3, e);
}

}  // namespace

SectionTorques section_torques(const TorqueLoads& loads, float BSC1, float BSC2, const LoadBlock& LDQ,
                               const LoadBlock& LDG, const LoadBlock& LDTG, const LoadBlock& LDR, int log_unit) {
    SectionTorques t;
    if (loads.LD1 != 0) {
        const auto q = over_torque_rows<4>(LDQ, [&](float TP, float TT, std::array<float, 4>& E) {
            return QMAXMIN(loads.KQI, TP, TT, BSC1, BSC2, E);
        });
        t.QEK = q.placing;
        ftn::write(log_unit, "(' KQI,TP(3),TT(3),BSC1,BSC2,TTQ2,TTQ3,EKQ3:',/,I3,6F12.3,/,3X,4F12.3)", loads.KQI,
                   LDQ[2][4], LDQ[2][5], BSC1, BSC2, q.torque.max, q.torque.min, t.QEK[0], t.QEK[1], t.QEK[2], t.QEK[3]);
        t.TZTZQ = {q.torque.max, q.torque.min};
        for (std::size_t I = 0; I < 2; ++I) {
            const float lanes = t.QEK[2 * I + 1];
            concurrent(LDQ, q.row, I, t.QEK[2 * I], KCI(static_cast<int32_t>(lanes)) * lanes, t.TZMXQ, t.TZQYQ);
        }
    }
    // A single vehicle at either edge: the trailer and the special vehicle.
    const auto single = [](const LoadBlock& b, auto place, std::array<float, 2>& TZ, std::array<float, 2>& MX,
                           std::array<float, 2>& QY, std::array<float, 2>& E) {
        const auto g = over_torque_rows<2>(b, place);
        E = g.placing;
        TZ = {g.torque.max, g.torque.min};
        for (std::size_t I = 0; I < 2; ++I) concurrent(b, g.row, I, E[I], 1.0f, MX, QY);
    };
    if (loads.LD2 != 0)
        single(LDG, [&](float TP, float TT, std::array<float, 2>& E) { return GMAXMIN(loads.LD2, TP, TT, BSC1, BSC2, E); },
               t.TZTZG, t.TZMXG, t.TZQYG, t.GEE);
    if (loads.LD3 != 0)
        single(LDTG,
               [&](float TP, float TT, std::array<float, 2>& E) {
                   return TGMAXMIN(loads.LD3, loads.wheel_span, TP, TT, BSC1, BSC2, E);
               },
               t.TZTZTG, t.TZMXTG, t.TZQYTG, t.TGEE);
    if (loads.QREN != 0) {
        const auto r = over_torque_rows<4>(LDR, [&](float TP, float TT, std::array<float, 4>& E) {
            return RMAXMIN(TP, TT, loads.PA, loads.PB, BSC1, BSC2, E);
        });
        t.EDR = r.placing;
        t.TZTZR = {r.torque.max, r.torque.min};
        for (std::size_t I = 0; I < 2; ++I) concurrent(LDR, r.row, I, t.EDR[2 * I], t.EDR[2 * I + 1], t.TZMXR, t.TZQYR);
    }
    return t;
}

namespace {

// A title and the torque, moment and shear of both placings.
void write_pairs(int unit, const char* title, const std::array<float, 2>& TZ, const std::array<float, 2>& MX,
                 const std::array<float, 2>& QY) {
    ftn::write_list(unit, title);
    ftn::write(unit, "(5E15.7)", TZ[0], MX[0], QY[0], TZ[1], MX[1], QY[1]);
}

template <std::size_t N>
void write_group(int unit, const char* title, const std::array<float, N>& v) {
    ftn::write_list(unit, title);
    ftn::write(unit, "(5E15.7)", std::vector<float>(v.begin(), v.end()));
}

}  // namespace

void write_tr1_section(int unit, const SectionTorques& t, int32_t LD3) {
    write_pairs(unit, "(TZTZQ(I),TZMXQ(I),TZQYQ(I),I=1,2)", t.TZTZQ, t.TZMXQ, t.TZQYQ);
    write_group(unit, "(QEK(I),I=1,4)", t.QEK);
    write_pairs(unit, "(TZTZG(I),TZMXG(I),TZQYG(I),I=1,2)", t.TZTZG, t.TZMXG, t.TZQYG);
    write_group(unit, "(GEE(I),I=1,2)", t.GEE);
    if (LD3 == 1) {
        write_pairs(unit, "(TZTZTG(I),TZMXTG(I),TZQYTG(I),I=1,2)", t.TZTZTG, t.TZMXTG, t.TZQYTG);
        write_group(unit, "(TGEE(I),I=1,2)", t.TGEE);
    }
    write_pairs(unit, "(TZTZR(I),TZMXR(I),TZQYR(I),I=1,2)", t.TZTZR, t.TZMXR, t.TZQYR);
    write_group(unit, "(EDR(I),I=1,4)", t.EDR);
}

}  // namespace engine
