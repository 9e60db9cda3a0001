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

// The concurrent moments and shears of the two placings of a single vehicle.
void concurrent(const LoadBlock& b, const std::array<float, 2>& e, std::array<float, 2>& MX,
                std::array<float, 2>& QY) {
    MX = {at(b, 3, 1, e[0]), at(b, 6, 1, e[1])};
    QY = {at(b, 3, 3, e[0]), at(b, 6, 3, e[1])};
}

}  // namespace

SectionTorques section_torques(const TorqueLoads& loads, float BSC1, float BSC2, const LoadBlock& LDQ,
                               const LoadBlock& LDG, const LoadBlock& LDTG, const LoadBlock& LDR, int log_unit) {
    SectionTorques t;
    if (loads.LD1 != 0) {
        const Extremes q = QMAXMIN(loads.KQI, LDQ[2][4], LDQ[2][5], BSC1, BSC2, t.QEK);
        ftn::write(log_unit, "(' KQI,TP(3),TT(3),BSC1,BSC2,TTQ2,TTQ3,EKQ3:',/,I3,6F12.3,/,3X,4F12.3)", loads.KQI,
                   LDQ[2][4], LDQ[2][5], BSC1, BSC2, q.max, q.min, t.QEK[0], t.QEK[1], t.QEK[2], t.QEK[3]);
        t.TZTZQ = {q.max, q.min};
        const auto L1 = static_cast<int32_t>(t.QEK[1]), L2 = static_cast<int32_t>(t.QEK[3]);
        const float f1 = KCI(L1) * t.QEK[1], f2 = KCI(L2) * t.QEK[3];
        t.TZMXQ = {f1 * at(LDQ, 3, 1, t.QEK[0]), f2 * at(LDQ, 6, 1, t.QEK[2])};
        t.TZQYQ = {f1 * at(LDQ, 3, 3, t.QEK[0]), f2 * at(LDQ, 6, 3, t.QEK[2])};
    }
    if (loads.LD2 != 0) {
        const Extremes g = GMAXMIN(loads.LD2, LDG[2][4], LDG[2][5], BSC1, BSC2, t.GEE);
        t.TZTZG = {g.max, g.min};
        concurrent(LDG, t.GEE, t.TZMXG, t.TZQYG);
    }
    if (loads.LD3 != 0) {
        const Extremes g = TGMAXMIN(loads.LD3, loads.wheel_span, LDTG[2][4], LDTG[2][5], BSC1, BSC2, t.TGEE);
        t.TZTZTG = {g.max, g.min};
        concurrent(LDTG, t.TGEE, t.TZMXTG, t.TZQYTG);
    }
    if (loads.QREN != 0) {
        const Extremes r = RMAXMIN(LDR[2][4], LDR[2][5], loads.PA, loads.PB, BSC1, BSC2, t.EDR);
        t.TZTZR = {r.max, r.min};
        t.TZMXR = {at(LDR, 3, 1, t.EDR[0]) * t.EDR[1], at(LDR, 6, 1, t.EDR[2]) * t.EDR[3]};
        t.TZQYR = {at(LDR, 3, 3, t.EDR[0]) * t.EDR[1], at(LDR, 6, 3, t.EDR[2]) * t.EDR[3]};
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
