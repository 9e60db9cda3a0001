#include "engines/shared/transverse_placing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engines/shared/general_data.h"
#include "runtime/fortran/io.h"

namespace engine {

float KC(int32_t N, int32_t code_edition) {
    static constexpr float old_code[] = {0.8f, 0.7f, 0.6f, 0.55f, 0.55f, 0.55f};
    static constexpr float new_code[] = {0.78f, 0.67f, 0.6f, 0.55f, 0.52f, 0.5f};
    if (N <= 2 || (code_edition != 0 && code_edition != 1)) return 1.0f;
    const int row = std::min(N, 8) - 3;
    return code_edition == 0 ? old_code[row] : new_code[row];
}

float lanes_factor(float n, int32_t code_edition) { return KC(static_cast<int32_t>(n), code_edition) * n; }

std::vector<Placing> vehicle_placings(int32_t KQI, float BSC1, float BSC2, int32_t code_edition) {
    std::vector<Placing> p;
    if (KQI == 0 || BSC2 - 1.4f < 1.4f - BSC1) return p;
    for (int32_t i = 1; i <= KQI; ++i) {
        const float xL = static_cast<float>(i - 1) * 1.55f - BSC1 + 1.4f;
        const float xR = BSC2 - 1.4f - static_cast<float>(i - 1) * 1.55f;
        if (xR < xL) continue;
        const float n = static_cast<float>(i), f = lanes_factor(n, code_edition);
        p.push_back({xL, f, n});
        p.push_back({xR, f, n});
    }
    return p;
}

std::vector<std::vector<Placing>> lane_groups(int32_t KQI, float BSC1, float BSC2, int32_t code_edition) {
    std::vector<std::vector<Placing>> groups;
    const std::vector<Placing> fitting = vehicle_placings(KQI, BSC1, BSC2, code_edition);
    for (std::size_t c = 0; c < fitting.size(); c += 2) {
        const auto n = static_cast<int32_t>(fitting[c].amount);
        const float reduction = KC(n, code_edition);
        for (int32_t k = n; k >= 0; --k) {
            std::vector<Placing>& g = groups.emplace_back();
            for (int32_t i = 0; i < k; ++i) g.push_back({1.4f - BSC1 + 3.1f * static_cast<float>(i), reduction, 1});
            for (int32_t i = n - k - 1; i >= 0; --i) g.push_back({BSC2 - 1.4f - 3.1f * static_cast<float>(i), reduction, 1});
        }
    }
    return groups;
}

Extremes QMAXMIN(int32_t KQI, float TP, float TT, float BSC1, float BSC2, std::array<float, 4>& EKQ3,
                 int32_t code_edition) {
    EKQ3 = {0, 0, 0, 0};
    const std::vector<Placing> p = vehicle_placings(KQI, BSC1, BSC2, code_edition);
    if (p.empty()) return {};
    Extremes r{-1e15f, 1e15f};
    // Count by count: the largest from the left placing on, the least from the right one on.
    for (std::size_t k = 0; k < p.size(); k += 2) {
        const Placing &L = p[k], &R = p[k + 1];
        const float eL = L.factor * (TP + TT * L.e), eR = R.factor * (TP + TT * R.e);
        if (eL >= r.max) r.max = eL, EKQ3[0] = L.e, EKQ3[1] = L.amount;
        if (eR >= r.max) r.max = eR, EKQ3[0] = R.e, EKQ3[1] = R.amount;
        if (eR <= r.min) r.min = eR, EKQ3[2] = R.e, EKQ3[3] = R.amount;
        if (eL <= r.min) r.min = eL, EKQ3[2] = L.e, EKQ3[3] = L.amount;
    }
    return r;
}

std::vector<Placing> edge_placings(float h, float BSC1, float BSC2) { return {{h - BSC1, 1, 1}, {BSC2 - h, 1, 1}}; }

// The heavy trailers (class 80 and above) keep 2.35 m from the edge, the lighter ones 2.25 m.
std::vector<Placing> trailer_placings(int32_t LD2, float BSC1, float BSC2) {
    if (LD2 == 0) return {};
    return edge_placings(LD2 >= 80 ? 2.35f : 2.25f, BSC1, BSC2);
}

std::vector<Placing> special_placings(int32_t LD3, float wheel_span, float BSC1, float BSC2) {
    if (LD3 <= 0) return {};
    return edge_placings(wheel_span * 0.5f + 1.0f, BSC1, BSC2);
}

std::vector<Placing> crowd_placings(float w1, float w2, float BSC1, float BSC2) {
    const float xL = -BSC1 - 0.5f * w1, xR = BSC2 + 0.5f * w2;
    const float g = w1 + w2;
    const float xC = g < 1e-10f ? 0.0f : (w2 * xR + w1 * xL) / g;
    return {{xL, w1, w1}, {xR, w2, w2}, {xC, g, g}};
}

namespace {

// A single vehicle at either edge (the two placings of `p`, left then right).
Extremes edge_extremes(const std::vector<Placing>& p, float TP, float TT, std::array<float, 2>& E) {
    E = {0, 0};
    if (p.empty()) return {};
    const float xL = p[0].e, xR = p[1].e;
    const float eL = TP + TT * xL, eR = TP + TT * xR;
    Extremes r;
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
    return edge_extremes(trailer_placings(LD2, BSC1, BSC2), TP, TT, E);
}

Extremes TGMAXMIN(int32_t LD3, float wheel_span, float TP, float TT, float BSC1, float BSC2,
                  std::array<float, 2>& E) {
    return edge_extremes(special_placings(LD3, wheel_span, BSC1, BSC2), TP, TT, E);
}

Extremes RMAXMIN(float TP, float TT, float w1, float w2, float BSC1, float BSC2, std::array<float, 4>& EDR) {
    EDR = {0, 0, 0, 0};
    const std::vector<Placing> p = crowd_placings(w1, w2, BSC1, BSC2);
    std::array<float, 3> e{};
    for (std::size_t k = 0; k < 3; ++k) e[k] = (TP + TT * p[k].e) * p[k].factor;
    Extremes r;
    const float M = std::max({0.0f, e[0], e[1], e[2]});
    const float m = std::min({0.0f, e[0], e[1], e[2]});
    for (std::size_t k = 0; k < 3; ++k) {
        if (M != 0 && e[k] == M) r.max = e[k], EDR[0] = p[k].e, EDR[1] = p[k].amount;
        if (m != 0 && e[k] == m) r.min = e[k], EDR[2] = p[k].e, EDR[3] = p[k].amount;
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
// 3 gives as little: where both rows give as much (the middle of a span that is its own mirror
// image, within a ten-thousandth, the rounding of the influence lines), both extremes take row
// 3, whose least placing is then the mirror image of its largest, so that mirror girders get
// mirror forces with them. `row` tells which row gave each, `placing` holds the placing of each.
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
    const float alike = 1.0E-4f * std::max({std::fabs(e3.max), std::fabs(e6.max), std::fabs(e3.min), std::fabs(e6.min)});
    const bool largest6 = e6.max > e3.max + alike, least3 = e3.min <= e6.min + alike;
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

float lanes_sum(const Lanes& lanes, int column) {
    float sum = 0;
    for (const Lane& l : lanes) sum += l.value(column);
    return sum;
}

namespace {

// The vehicle's torques of lanes that stood each on its own line, with their concurrent moments
// and shears; QEK their mean eccentricity (0 for none) and count.
void lane_torques(const LaneExtremes& lanes, SectionTorques& t) {
    for (std::size_t I = 0; I < 2; ++I) {
        const Lanes& l = lanes[I];
        float centre = 0;
        for (const Lane& lane : l) centre += lane.e;
        t.QEK[2 * I] = l.empty() ? 0.0f : centre / static_cast<float>(l.size());
        t.QEK[2 * I + 1] = static_cast<float>(l.size());
        t.TZTZQ[I] = lanes_sum(l, 5);
        t.TZMXQ[I] = lanes_sum(l, 1);
        t.TZQYQ[I] = lanes_sum(l, 3);
    }
}

}  // namespace

SectionTorques section_torques(const TorqueLoads& loads, float BSC1, float BSC2, const LoadBlock& LDQ,
                               const LoadBlock& LDG, const LoadBlock& LDTG, const LoadBlock& LDR, int log_unit,
                               const LaneExtremes* lanes) {
    SectionTorques t;
    if (loads.LD1 != 0) {
        if (lanes) {
            lane_torques(*lanes, t);
        } else {
            const auto q = over_torque_rows<4>(LDQ, [&](float TP, float TT, std::array<float, 4>& E) {
                return QMAXMIN(loads.KQI, TP, TT, BSC1, BSC2, E, loads.code_edition);
            });
            t.QEK = q.placing;
            t.TZTZQ = {q.torque.max, q.torque.min};
            for (std::size_t I = 0; I < 2; ++I) {
                concurrent(LDQ, q.row, I, t.QEK[2 * I], lanes_factor(t.QEK[2 * I + 1], loads.code_edition), t.TZMXQ,
                           t.TZQYQ);
            }
        }
        ftn::write(log_unit, "(' KQI,TP(3),TT(3),BSC1,BSC2,TTQ2,TTQ3,EKQ3:',/,I3,6F12.3,/,3X,4F12.3)", loads.KQI,
                   LDQ[2][4], LDQ[2][5], BSC1, BSC2, t.TZTZQ[0], t.TZTZQ[1], t.QEK[0], t.QEK[1], t.QEK[2], t.QEK[3]);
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

void write_lanes_block(int unit, const char* title, const std::vector<int32_t>& nodes,
                       const std::vector<LaneExtremes>& sections) {
    ftn::write_list(unit, title);
    for (std::size_t K = 0; K < sections.size(); ++K) {
        ftn::write_list(unit, "截面", nodes[K]);
        for (const Lanes& lanes : sections[K]) {
            ftn::write(unit, "(5E15.7)", static_cast<float>(lanes.size()));
            std::vector<float> v;
            for (const Lane& l : lanes) {
                v.insert(v.end(), {l.e, l.factor});
                v.insert(v.end(), l.C.begin(), l.C.end());
            }
            if (v.empty()) ftn::write(unit, "(A)", "");
            else ftn::write(unit, "(8E15.7)", v);
        }
    }
}

namespace {

// The lanes stand 3.1 M apart between the deck edges, within the section's outline (±10000 M):
// a count beyond this is no placing the live loading wrote, and no list the engine can hold.
constexpr float kMostLanes = 6452;

// A lane stands within the section's reach; its factor is its lanes times their reduction or
// a loaded width, within the lanes the deck can hold; its values are actions of a unit load.
void check_lane(const ReadPlace& at, std::size_t number, const Lane& l) {
    const std::string lane = "车道" + std::to_string(number) + " 的";
    refuse_beyond(at, lane + "偏心距 E", l.e, kSectionReach, "M");
    if (!(l.factor >= 0 && l.factor <= 2 * kSectionReach))
        refuse_value(at, lane + "系数 KC", value_text(l.factor), "不在 0 至 " + value_text(2 * kSectionReach) + " 之间");
    for (std::size_t c = 0; c < l.C.size(); ++c)
        refuse_beyond(at, lane + "C" + std::to_string(c + 1), l.C[c], kLargestAction);
}

}  // namespace

std::vector<LaneExtremes> read_lanes_block(int unit, const char* title, int32_t NI) {
    std::vector<LaneExtremes> sections;
    if (!ftn::find_key(unit, kStVenantKeyWidth, std::string(" ") + title)) return sections;
    for (int32_t K = 1; K <= NI; ++K) {
        skip(unit);  // the section's title
        LaneExtremes& s = sections.emplace_back();
        for (Lanes& lanes : s) {
            float n = 0;
            ftn::read_list(unit, n);
            if (!(n >= 0 && n <= kMostLanes))
                refuse_value(unit, "车道数", n, "不在 0-" + value_text(static_cast<int32_t>(kMostLanes)) + " 之间");
            std::vector<float> v(static_cast<std::size_t>(std::max(n, 0.0f) + 0.5f) * 8);
            const ReadPlace at = next_read(unit);
            ftn::read_list(unit, v);
            for (std::size_t i = 0; i < v.size(); i += 8) {
                Lane& l = lanes.emplace_back();
                l.e = v[i], l.factor = v[i + 1];
                std::copy_n(v.begin() + static_cast<std::ptrdiff_t>(i) + 2, 6, l.C.begin());
                l.at = at.ended(unit);
                check_lane(l.at, lanes.size(), l);
            }
        }
    }
    return sections;
}

}  // namespace engine
