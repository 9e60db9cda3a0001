// The per-section work of a girder: the transverse grid and lines, the single actions, the
// live-load blocks (each load placed on the girder's moment line and shear line, giving the
// distribution factors of the six arrangements and the girder's forces) and the combination
// cases.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engines/mef/mef.h"

namespace mef {

namespace {

// The live-load switches the placing routines read.
Loads loads_of(const Mef& m) {
    Loads l;
    l.LD1 = m.LD1, l.KQI = m.KQI, l.LD2 = m.LD2, l.LD3 = m.LD3, l.QREN = m.QREN, l.DL = m.DL, l.DR = m.DR;
    l.code_edition = m.CODE_EDITION;
    l.NWH = m.NWH;
    for (int k = 1; k <= 2 * kMaxWheels; ++k) l.WSP[static_cast<std::size_t>(k - 1)] = m.WSP(k);
    return l;
}

// A transverse line of girder IG: its values at the section's transverse points resampled on
// the grid, the two spline pieces meeting at the girder.
void resample(const Mef& m, const Vec& points, Vec& line) {
    SPRI(m.NG + 2, m.grid.XP, points, m.IG + 1, m.grid.NGRID, m.grid.DX, line);
}

void set_pair(Vec& factor, Vec& term, int J, Share v) { factor(J) = v.F, term(J) = v.M; }

// Arrangements 4 and 5 take the factors of 1 and 2.
void copy_to_minima(LiveLoad& l) {
    for (Vec* v : {&l.MMX, &l.MMXE, &l.MQY, &l.MQYE}) (*v)(4) = (*v)(1), (*v)(5) = (*v)(2);
}

// The longitudinal arrangement whose section values go with each arrangement J: its own, but
// for the torque arrangements 3 and 6 the one that gave the torque of .TR1. .TR1 holds the
// largest and the least torque over the arrangements of largest (3) and least (6) torque, with
// the placing across that gives it (load at eccentricity e, `load` lanes, width or vehicle);
// at that placing the arrangement that gave it has the larger torque for the largest, the
// smaller for the least, and on a tie arrangement J keeps its own.
using Arrangements = std::array<int, kArrangements>;

int torque_arrangement(const LiveLoad& l, int J, float e, float load) {
    const int other = J == 3 ? 6 : 3;
    const float own = load * (l.C(5, J) + l.C(6, J) * e), theirs = load * (l.C(5, other) + l.C(6, other) * e);
    return (J == 3 ? theirs > own : theirs < own) ? other : J;
}

Arrangements arrangements(const LiveLoad& l, float e3, float load3, float e6, float load6) {
    return {1, 2, torque_arrangement(l, 3, e3, load3), 4, 5, torque_arrangement(l, 6, e6, load6)};
}

// The girder's moment, shear and shear flows of each arrangement from the factors, the
// section values of its longitudinal arrangement and the torque X(J) of the cross-section
// (`flow_share` of it to the webs).
void girder_forces(const Mef& m, const std::array<float, 6>& X, float flow_share, const Arrangements& along,
                   LiveLoad& l) {
    const float wL = m.W(m.IG), wR = m.W(m.IG + 1);
    for (int J = 1; J <= kArrangements; ++J) {
        const float x = X[static_cast<std::size_t>(J - 1)];
        const int r = along[static_cast<std::size_t>(J - 1)];
        l.ALONG(J) = r;
        l.MX(J) = (l.MMX(J) * l.C(1, r) + l.MMXE(J) * l.C(2, r)) * m.RATIO;
        l.QY(J) = (l.MQY(J) * l.C(3, r) + l.MQYE(J) * l.C(4, r)) * m.RATIO;
        l.QL(J) = x * wL * flow_share;
        l.QR(J) = wR * x * flow_share;
    }
}

Share turned_back(Share s) { return {-s.F, -s.M}; }

// The load on the far side: its placing of least moment factor (held as arrangement 1 of
// `far`, with the shear factor it gives) and of least shear factor (arrangement 2, with its
// moment factor), with their eccentricities and loads. With a factor below nothing the
// largest girder force comes with the cross-section's least force along the girder and the
// least with the largest: rows 1 and 4 take the least-moment placing with the longitudinal
// arrangements 4 and 1, rows 2 and 5 the least-shear placing with 5 and 2. `load` gives the
// multiplier of the cross-section torque of row J.
template <typename Load>
void far_side_rows(const Mef& m, LiveLoad& far, float eM, float eQ, float flow_share, Load load) {
    copy_to_minima(far);
    const Arrangements along{4, 5, 3, 1, 2, 6};
    std::array<float, 6> X{};
    for (int J : {1, 2, 4, 5}) {
        const int r = along[static_cast<std::size_t>(J - 1)];
        far.EEE(J) = J == 1 || J == 4 ? eM : eQ;
        X[static_cast<std::size_t>(J - 1)] = load(J) * (far.EEE(J) * far.C(6, r) + far.C(5, r));
    }
    girder_forces(m, X, flow_share, along, far);
}

// The labelled rows: largest and least moment (1 and 4), largest and least shear (2 and 5).
struct Label {
    int J;
    Vec LiveLoad::*component;
    float sense;
};
const Label kLabels[] = {{1, &LiveLoad::MX, 1}, {2, &LiveLoad::QY, 1}, {4, &LiveLoad::MX, -1}, {5, &LiveLoad::QY, -1}};

struct Row {
    const LiveLoad* from;
    int J;
};

// Two values of a row's component tie when they differ by no more than this part of the larger
// magnitude: one placing reached by two paths of single-precision arithmetic differs in its
// last bits (a few units of 1.2e-7), and the files print seven digits.
constexpr float kTie = 1e-6f;

bool beyond(float a, float b) { return a - b > kTie * std::max(std::fabs(a), std::fabs(b)); }

// The row of the load, over every arrangement of its own six and the far side's, that holds
// the extreme of the label's component, each row's value divided by `divisor(load, J)`. A tie
// keeps the row compared first: the labelled row, then the own rows, then the far side's, so a
// far-side row brings its companions only where its placing gives more.
template <typename Divisor>
Row extreme_row(const LiveLoad& own, const LiveLoad& far, const Label& label, Divisor divisor) {
    const auto value = [&](Row r) { return label.sense * (r.from->*label.component)(r.J) / divisor(*r.from, r.J); };
    Row best{&own, label.J};
    for (const LiveLoad* from : {&own, &far})
        for (int J = 1; J <= kArrangements; ++J)
            if (beyond(value({from, J}), value(best))) best = {from, J};
    return best;
}

// Each labelled row takes the row of the load that holds the extreme of its component, its
// forces as they are (with impact), with the factors, eccentricity, number of vehicles and
// forces that go with it.
// Every labelled row is sought among the rows as they were: the rows taken are read out first
// and written afterwards.
void take_extremes(LiveLoad& l, const LiveLoad& far) {
    static constexpr Vec LiveLoad::*kValues[] = {&LiveLoad::MMX, &LiveLoad::MMXE, &LiveLoad::MQY,
                                                 &LiveLoad::MQYE, &LiveLoad::EEE, &LiveLoad::MX,
                                                 &LiveLoad::QY, &LiveLoad::QL, &LiveLoad::QR};
    struct Taken {
        std::array<float, std::size(kValues)> values;
        int32_t NV, ALONG;
    };
    std::array<Taken, std::size(kLabels)> taken{};
    for (std::size_t k = 0; k < taken.size(); ++k) {
        const Row best = extreme_row(l, far, kLabels[k], [](const LiveLoad&, int) { return 1.0f; });
        for (std::size_t v = 0; v < std::size(kValues); ++v) taken[k].values[v] = (best.from->*kValues[v])(best.J);
        taken[k].NV = best.from->NV(best.J), taken[k].ALONG = best.from->ALONG(best.J);
    }
    for (std::size_t k = 0; k < taken.size(); ++k) {
        const int J = kLabels[k].J;
        for (std::size_t v = 0; v < std::size(kValues); ++v) (l.*kValues[v])(J) = taken[k].values[v];
        l.NV(J) = taken[k].NV, l.ALONG(J) = taken[k].ALONG;
    }
}

// The vehicle forces of each row without impact, for the combinations that take the vehicle
// without it. A row holds the impact of its arrangement along the girder: the least moment's
// that of hogging moments, the others that of sagging moments and shears. Where the two differ
// the row of the extreme with impact need not be the extreme without it, so each labelled row
// takes the row whose force without impact is the extreme, with its own companions.
LiveForces static_rows(const Mef& m, const LiveLoad& own, const LiveLoad& far) {
    const auto impact = [&m](const LiveLoad& from, int J) {
        return from.ALONG(J) == 4 ? m.IMPACT.hogging : m.IMPACT.sagging;
    };
    LiveForces rows{};
    for (int J = 1; J <= kArrangements; ++J) {
        Row r{&own, J};
        for (const Label& label : kLabels)
            if (label.J == J) r = extreme_row(own, far, label, impact);
        const float i = impact(*r.from, r.J);
        rows[static_cast<std::size_t>(J - 1)] = {r.from->MX(r.J) / i, r.from->QY(r.J) / i, r.from->QL(r.J) / i,
                                                 r.from->QR(r.J) / i};
    }
    return rows;
}

// Where the shear factor of arrangement 2 or 5 falls short of the load's lever-rule factor,
// the girder shear is raised by the shortfall times the load's shear term F. The factors keep
// their values.
void lever_rule_shear(const Mef& m, float lever, LiveLoad& l) {
    for (const auto& [J, j] : {std::pair{2, 1}, {5, 2}})
        if (l.MQY(J) < lever) l.QY(J) = l.QY(J) + (lever - l.MQY(J)) * m.RATIO * l.F(j);
}

// The torque arrangements 3 and 6 of vehicle lanes that stood each on its own torque line along
// the girder (`lanes`: those of the largest and of the least torque): the girder's share of each
// lane on its moment and shear lines (one lane about its centre line) takes the section values
// of that lane's own placing, all with the lanes' reduction. The factors of the arrangement are
// the lanes' shares together; the torque of the cross-section is that of .TR1.
// A lane's centre stands on the deck, between its edges: beyond them its share would be taken
// from the influence line drawn on past the deck, and no such lane is placed.
void check_lane_on_deck(const Grid& g, std::size_t number, const engine::Lane& lane) {
    const float left = g.XP(1) - g.X0, right = g.XP(g.NG + 2) - g.X0;
    if (!(lane.e >= left && lane.e <= right))
        engine::refuse_value(lane.at, "车道" + std::to_string(number) + " 的偏心距 E", engine::value_text(lane.e),
                             "不在桥面边缘 " + engine::value_text(left) + " 至 " + engine::value_text(right) +
                                 " M 之间");
}

void lane_rows(const Mef& m, const engine::LaneExtremes& lanes, LiveLoad& l) {
    const Loads loads = loads_of(m);
    for (const auto& [J, I] : {std::pair{3, 0}, {6, 1}}) {
        Share fM, fQ;
        float MX = 0, QY = 0;
        std::size_t number = 0;
        for (const engine::Lane& lane : lanes[static_cast<std::size_t>(I)]) {
            check_lane_on_deck(m.grid, ++number, lane);
            const Share sM = QMM(m.grid, loads, m.Y_M, lane.e, 1), sQ = QMM(m.grid, loads, m.Y_Q, lane.e, 1);
            fM.F += lane.factor * sM.F, fM.M += lane.factor * sM.M;
            fQ.F += lane.factor * sQ.F, fQ.M += lane.factor * sQ.M;
            MX += lane.factor * (sM.F * lane.C[0] + sM.M * lane.C[1]);
            QY += lane.factor * (sQ.F * lane.C[2] + sQ.M * lane.C[3]);
        }
        set_pair(l.MMX, l.MMXE, J, fM);
        set_pair(l.MQY, l.MQYE, J, fQ);
        l.MX(J) = MX * m.RATIO;
        l.QY(J) = QY * m.RATIO;
        l.ALONG(J) = J;
    }
}

// The trailer and the special trailer share every step but their routines and limits.
struct SingleVehicle {
    VehiclePlacing (*search)(const Grid&, const Loads&, const Vec&, VehiclePlacing*);
    Share (*evaluate)(const Grid&, const Loads&, const Vec&, const VehiclePlacing&);
    Share (*centre)(const Grid&, const Loads&, const Vec&, float);
    float offset;  // from the start index to the vehicle's centre line
};

void single_vehicle_block(Mef& m, const SingleVehicle& v, float lever, const Vec& TZ, const Vec& E, LiveLoad& l) {
    const Grid& g = m.grid;
    const Loads loads = loads_of(m);
    // The placings on each line and on the line turned over, found together.
    VehiclePlacing fm, fq;
    const VehiclePlacing pm = v.search(g, loads, m.Y_M, &fm), pq = v.search(g, loads, m.Y_Q, &fq);
    set_pair(l.MMX, l.MMXE, 1, {pm.S, pm.SX});
    set_pair(l.MQY, l.MQYE, 2, {pq.S, pq.SX});
    set_pair(l.MMX, l.MMXE, 2, v.evaluate(g, loads, m.Y_M, pq));
    set_pair(l.MQY, l.MQYE, 1, v.evaluate(g, loads, m.Y_Q, pm));
    copy_to_minima(l);
    for (const auto& [J, e] : {std::pair{3, 1}, {6, 2}}) {
        set_pair(l.MMX, l.MMXE, J, v.centre(g, loads, m.Y_M, E(e)));
        set_pair(l.MQY, l.MQYE, J, v.centre(g, loads, m.Y_Q, E(e)));
    }
    const float XSC = m.XSC(m.IT);
    // The vehicle's centre line from the shear centre; a vehicle not placed stands nowhere (0).
    const auto eccentricity = [&](const VehiclePlacing& p) { return p.placed ? p.POS + v.offset - g.XCEN - XSC : 0.0f; };
    const float eM = eccentricity(pm), eQ = eccentricity(pq);
    const float EEE[6] = {eM, eQ, E(1), eM, eQ, E(2)};
    for (int J = 1; J <= kArrangements; ++J) l.EEE(J) = EEE[J - 1];
    std::array<float, 6> X{};
    for (int J : {1, 2, 4, 5}) X[static_cast<std::size_t>(J - 1)] = l.EEE(J) * l.C(6, J) + l.C(5, J);
    X[2] = TZ(1), X[5] = TZ(2);
    girder_forces(m, X, 1.0f, arrangements(l, E(1), 1, E(2), 1), l);
    lever_rule_shear(m, lever, l);

    LiveLoad& far = m.far;
    far = l;
    set_pair(far.MMX, far.MMXE, 1, turned_back({fm.S, fm.SX}));
    set_pair(far.MQY, far.MQYE, 2, turned_back({fq.S, fq.SX}));
    set_pair(far.MMX, far.MMXE, 2, v.evaluate(g, loads, m.Y_M, fq));
    set_pair(far.MQY, far.MQYE, 1, v.evaluate(g, loads, m.Y_Q, fm));
    far_side_rows(m, far, eccentricity(fm), eccentricity(fq), 1.0f, [](int) { return 1.0f; });
    take_extremes(l, far);
}

// The trailer's placing limits by its class: 50 the crawler's, 80 and more the trailer's;
// another class keeps the limits in force.
void set_trailer_limits(Grid& g, int32_t LD2) {
    if (LD2 == 50) g.set_limits(Limits::crawler);
    if (LD2 >= 80) g.set_limits(Limits::trailer);
}

}  // namespace

void grid_setup(Mef& m) {
    std::array<float, kMaxPoints> SC0{};
    for (int k = 1; k <= m.NG + 2; ++k) SC0[static_cast<std::size_t>(k - 1)] = m.SC0(m.IT, k);
    std::array<float, 10> XPAV{};
    for (int j = 1; j <= 10; ++j) XPAV[static_cast<std::size_t>(j - 1)] = m.XPAV(m.IS, j);
    Grid g = section_grid(m.XSC(m.IT), SC0.data(), m.NG, m.BL(m.IT), m.BR(m.IT), m.DX);
    g.take_placings(m.grid);
    m.grid = std::move(g);
    deck_positions(m.grid, m.XSC(m.IT), SC0.data(), XPAV.data(), m.GPAV.data(), m.GGIR.data());
}

void single_actions(Mef& m) {
    const int IG = m.IG, K = m.K;
    const Loads loads = loads_of(m);
    Vec points{"points", kMaxPoints};
    // The lever-rule factors: the vehicle train within its limits, the trailer and the special
    // trailer within the trailer's.
    const Vec& lever = m.Y_LEVER;
    lever_rule_points(m.grid, IG, points);
    resample(m, points, m.Y_LEVER);
    m.grid.set_limits(Limits::vehicle_train);
    const TrainPlacing on_lever = TRQI(m.grid, loads, lever);
    m.K_VEHICLE = on_lever.SUM * KC(on_lever.NV, m.CODE_EDITION);
    set_trailer_limits(m.grid, m.LD2);
    m.K_TRAILER = TRGUA(m.grid, loads, lever).S;
    m.K_SPECIAL = TRTEGUA(m.grid, loads, lever).S;

    // The section's own type's matrices where .TR2 has them, else the span's.
    const bool own = static_cast<std::size_t>(m.IT) <= m.type_matrices.size() && m.IT >= 1;
    const Mat& TRA = own ? m.type_matrices[static_cast<std::size_t>(m.IT - 1)].TRA : m.TRA;
    const Mat& TRB = own ? m.type_matrices[static_cast<std::size_t>(m.IT - 1)].TRB : m.TRB;
    for (int k = 1; k <= m.NG + 2; ++k) points(k) = TRA(IG, k);
    resample(m, points, m.Y_M);
    for (int k = 1; k <= m.NG + 2; ++k) points(k) = TRB(IG, k);
    resample(m, points, m.Y_Q);

    // The girder's shares of the permanent loads.
    const float R = m.RSPAN(m.ISPAN), XSC = m.XSC(m.IT);
    std::array<float, 10> PAV{}, XPAV{};
    for (int j = 1; j <= 10; ++j) PAV[static_cast<std::size_t>(j - 1)] = m.PAV(m.IS, j), XPAV[static_cast<std::size_t>(j - 1)] = m.XPAV(m.IS, j);
    // The areas of the nodes up to this one, read when a later node is first asked for.
    if (m.girder_areas.size() < static_cast<std::size_t>(m.IS))
        read_girder_areas(m.project.file(".SE3"), m.IS, m.NG, m.girder_areas);
    std::array<float, kMaxGirders> GAA{};
    std::copy(m.girder_areas[static_cast<std::size_t>(m.IS - 1)].begin(),
              m.girder_areas[static_cast<std::size_t>(m.IS - 1)].end(), GAA.begin());
    const auto deck = [&](const Vec& Y) {
        return MHH(m.grid, Y, PAV.data(), m.GPAV.data(), m.GGIR.data(), GAA.data(), m.DG, R, XSC);
    };
    const auto forces = [&](const Vec& Y) {
        return MHH3(m.grid, Y, m.NFL, m.FLOAD, m.force_span.data(), m.ISPAN, R, XSC);
    };
    const float fM = deck(m.Y_M).F, fQ = deck(m.Y_Q).F, fM3 = forces(m.Y_M).F, fQ3 = forces(m.Y_Q).F;

    const float wL = m.W(IG), wR = m.W(IG + 1);
    const float dead[5] = {m.MXHP(K) * fM, m.QYHP(K) * fQ, wL * m.TZHP(K) * 0.5f, wR * m.TZHP(K) * 0.5f, m.F_DEAD};
    const float permanent[5] = {m.MXHP3(K) * fM3, m.QYHP3(K) * fQ3, wL * m.TZHP3(K) * 0.5f, wR * m.TZHP3(K) * 0.5f, 0};
    for (int c = kMX; c <= kF; ++c) m.ACT(c, kDead) = dead[c - 1], m.ACT(c, kPermanent) = permanent[c - 1];
    // The temperature rise and fall are set where the section's records are read.
    const std::pair<int, float> rows[] = {
        {kGradientMax, m.F_MODE1}, {kGradientMin, m.F_MODE2}, {kSettlementMax, m.F_SMAX}, {kSettlementMin, m.F_SMIN}};
    int record = 2;
    for (const auto& [row, F] : rows) {
        for (int c = kMX; c <= kQR; ++c) m.ACT(c, row) = m.LD2R(c, record);
        m.ACT(kF, row) = F;
        ++record;
    }
    // The axial totals: the worse of each pair (or none), the axial force of t2 and the dead load.
    const auto pair_max = [](float a, float b) { return std::max({a, 0.0f, b}); };
    const auto pair_min = [](float a, float b) { return std::min({a, 0.0f, b}); };
    const float Fs1 = m.F_SMAX, Fs2 = m.F_SMIN, Fg1 = m.F_MODE1, Fg2 = m.F_MODE2;
    const float Ft1 = m.ACT(kF, kRise), Ft2 = m.ACT(kF, kFall), F2 = m.F_UNIT * m.T(2);
    m.FMAX = pair_max(Fs1, Fs2) + pair_max(Fg1, Fg2) + pair_max(Ft1, Ft2) + F2 + m.F_DEAD;
    m.FMIN = pair_min(Fs1, Fs2) + pair_min(Fg1, Fg2) + pair_min(Ft1, Ft2) + F2 + m.F_DEAD;
}

void vehicle_block(Mef& m) {
    LiveLoad& l = m.vehicle;
    Grid& g = m.grid;
    const Loads loads = loads_of(m);
    g.set_limits(Limits::vehicle_train);
    const TrainPlacing pm = TRQI(g, loads, m.Y_M), pq = TRQI(g, loads, m.Y_Q);
    const float km = KC(pm.NV, m.CODE_EDITION), kq = KC(pq.NV, m.CODE_EDITION);
    set_pair(l.MMX, l.MMXE, 1, {pm.SUM * km, pm.SUMX * km});
    set_pair(l.MQY, l.MQYE, 2, {pq.SUM * kq, pq.SUMX * kq});
    set_pair(l.MQY, l.MQYE, 1, EYQ(g, loads, m.Y_Q, pm, km));
    set_pair(l.MMX, l.MMXE, 2, EYQ(g, loads, m.Y_M, pq, kq));
    copy_to_minima(l);
    for (const auto& [J, q] : {std::pair{3, 1}, {6, 3}}) {
        set_pair(l.MMX, l.MMXE, J, QMM(g, loads, m.Y_M, m.QEK(q), m.QEK(q + 1)));
        set_pair(l.MQY, l.MQYE, J, QMM(g, loads, m.Y_Q, m.QEK(q), m.QEK(q + 1)));
    }
    const float XSC = m.XSC(m.IT);
    const float eM = mean_centreline(g, pm) - g.XCEN - XSC, eQ = mean_centreline(g, pq) - g.XCEN - XSC;
    const float EEE[6] = {eM, eQ, m.QEK(1), eM, eQ, m.QEK(3)};
    const int32_t NV[6] = {pm.NV, pq.NV, static_cast<int32_t>(m.QEK(2)), pm.NV, pq.NV, static_cast<int32_t>(m.QEK(4))};
    for (int J = 1; J <= kArrangements; ++J) l.EEE(J) = EEE[J - 1], l.NV(J) = NV[J - 1];
    std::array<float, 6> X{};
    for (int J : {1, 2, 4, 5})
        X[static_cast<std::size_t>(J - 1)] = static_cast<float>(l.NV(J)) * (l.EEE(J) * l.C(6, J) + l.C(5, J));
    X[2] = m.TZTZQ(1), X[5] = m.TZTZQ(2);
    girder_forces(m, X, 1.0f, arrangements(l, m.QEK(1), m.QEK(2), m.QEK(3), m.QEK(4)), l);
    if (static_cast<std::size_t>(m.K) <= m.lanes.size()) lane_rows(m, m.lanes[static_cast<std::size_t>(m.K - 1)], l);
    lever_rule_shear(m, m.K_VEHICLE, l);

    // The far side: the placings on the lines turned over, whose largest share is the least share
    // of the line, the load on the far side of the girder where the line is below nothing.
    LiveLoad& far = m.far;
    far = l;
    const TrainPlacing fm = TRQI(g, loads, m.Y_M, true), fq = TRQI(g, loads, m.Y_Q, true);
    const float kfm = KC(fm.NV, m.CODE_EDITION), kfq = KC(fq.NV, m.CODE_EDITION);
    set_pair(far.MMX, far.MMXE, 1, turned_back({fm.SUM * kfm, fm.SUMX * kfm}));
    set_pair(far.MQY, far.MQYE, 2, turned_back({fq.SUM * kfq, fq.SUMX * kfq}));
    set_pair(far.MQY, far.MQYE, 1, EYQ(g, loads, m.Y_Q, fm, kfm));
    set_pair(far.MMX, far.MMXE, 2, EYQ(g, loads, m.Y_M, fq, kfq));
    far.NV(1) = far.NV(4) = fm.NV, far.NV(2) = far.NV(5) = fq.NV;
    // The trains' mean centreline from the shear centre; no train stands nowhere (0).
    const auto centre = [&](const TrainPlacing& p) { return p.NV == 0 ? 0.0f : mean_centreline(g, p) - g.XCEN - XSC; };
    far_side_rows(m, far, centre(fm), centre(fq), 1.0f, [&far](int J) { return static_cast<float>(far.NV(J)); });
    m.vehicle_static = static_rows(m, l, far);
    take_extremes(l, far);
}

void trailer_block(Mef& m) {
    set_trailer_limits(m.grid, m.LD2);
    // The crawler's centre line lies 1.6 m from the start of its left track, the trailer's 1.35 m
    // from its left wheel line.
    single_vehicle_block(m, {TRGUA, EYG, GMM, m.LD2 == 50 ? 1.6f : 1.35f}, m.K_TRAILER, m.TZTZG, m.GEE, m.trailer);
}

void special_trailer_block(Mef& m) {
    const float span = m.WSP(m.NWH);
    m.grid.set_special_limits(span);
    single_vehicle_block(m, {TRTEGUA, EYTG, TGMM, span / 2}, m.K_SPECIAL, m.TZTZTG, m.TGEE, m.special);
}

void crowd_block(Mef& m) {
    LiveLoad& l = m.crowd;
    const Grid& g = m.grid;
    const Loads loads = loads_of(m);
    const CrowdPlacing pm = TRREN(g, loads, m.Y_M), pq = TRREN(g, loads, m.Y_Q);
    set_pair(l.MMX, l.MMXE, 1, {pm.S, pm.SX});
    set_pair(l.MQY, l.MQYE, 2, {pq.S, pq.SX});
    set_pair(l.MQY, l.MQYE, 1, EYR(g, loads, m.Y_Q, pm.IFL));
    set_pair(l.MMX, l.MMXE, 2, EYR(g, loads, m.Y_M, pq.IFL));
    copy_to_minima(l);
    for (const auto& [J, e] : {std::pair{3, 1}, {6, 3}}) {
        set_pair(l.MMX, l.MMXE, J, RMM(g, loads, m.Y_M, m.EDR(e), m.EDR(e + 1)));
        set_pair(l.MQY, l.MQYE, J, RMM(g, loads, m.Y_Q, m.EDR(e), m.EDR(e + 1)));
    }
    const float XSC = m.XSC(m.IT);
    const float eM = crowd_centre(g, loads, pm.IFL) - XSC - g.XCEN, eQ = crowd_centre(g, loads, pq.IFL) - XSC - g.XCEN;
    const float EEE[6] = {eM, eQ, m.EDR(1), eM, eQ, m.EDR(3)};
    for (int J = 1; J <= kArrangements; ++J) l.EEE(J) = EEE[J - 1];
    // The torques of the placings found, for the loaded width of the fixed layouts.
    std::array<float, 6> X{};
    for (int J : {1, 2}) X[static_cast<std::size_t>(J - 1)] = (l.EEE(J) * l.C(6, J) + l.C(5, J)) * m.EDR(2);
    for (int J : {4, 5}) X[static_cast<std::size_t>(J - 1)] = (l.EEE(J) * l.C(6, J) + l.C(5, J)) * m.EDR(4);
    X[2] = m.TZTZR(1), X[5] = m.TZTZR(2);
    girder_forces(m, X, 0.5f, arrangements(l, m.EDR(1), m.EDR(2), m.EDR(3), m.EDR(4)), l);

    LiveLoad& far = m.far;
    far = l;
    const CrowdPlacing fm = TRREN(g, loads, m.Y_M, true), fq = TRREN(g, loads, m.Y_Q, true);
    set_pair(far.MMX, far.MMXE, 1, turned_back({fm.S, fm.SX}));
    set_pair(far.MQY, far.MQYE, 2, turned_back({fq.S, fq.SX}));
    set_pair(far.MQY, far.MQYE, 1, EYR(g, loads, m.Y_Q, fm.IFL));
    set_pair(far.MMX, far.MMXE, 2, EYR(g, loads, m.Y_M, fq.IFL));
    // The load centre from the shear centre; no sidewalk loaded stands nowhere (0).
    const auto centre = [&](const CrowdPlacing& p) {
        return p.IFL[0] == 0 && p.IFL[2] == 0 ? 0.0f : crowd_centre(g, loads, p.IFL) - XSC - g.XCEN;
    };
    far_side_rows(m, far, centre(fm), centre(fq), 0.5f, [&m](int J) { return J < 3 ? m.EDR(2) : m.EDR(4); });
    take_extremes(l, far);
}

void combination_cases(Mef& m) {
    CombinationInput in;
    Effects* rows[] = {&in.actions.dead, &in.actions.concentrated, &in.actions.rise, &in.actions.fall,
                       &in.actions.sun_max, &in.actions.sun_min, &in.actions.settle_max, &in.actions.settle_min};
    for (int row = kDead; row <= kSettlementMin; ++row)
        for (int c = kMX; c <= kQR; ++c) (*rows[row - 1])[static_cast<std::size_t>(c - 1)] = m.ACT(c, row);
    const std::pair<LiveForces*, const LiveLoad*> loads[] = {
        {&in.vehicle, &m.vehicle}, {&in.crowd, &m.crowd}, {&in.trailer, &m.trailer}, {&in.special, &m.special}};
    for (const auto& [forces, l] : loads)
        for (int J = 1; J <= kArrangements; ++J) (*forces)[static_cast<std::size_t>(J - 1)] = {l->MX(J), l->QY(J), l->QL(J), l->QR(J)};
    in.cL = m.W(m.IG), in.cR = m.W(m.IG + 1);
    in.code_edition = m.CODE_EDITION, in.LD3 = m.LD3;
    in.IMPORTANCE = m.IMPORTANCE, in.VF = m.VEHICLE_FACTOR;
    in.vehicle_static = m.vehicle_static;
    const CaseRows result = combine_cases(in);
    for (int n = 1; n <= kResultFiles; ++n)
        for (int c = 1; c <= kCases; ++c) {
            const CaseRow& row = result[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(c - 1)];
            std::ranges::copy(row.values, m.CASE_VALUE.section(1, 4, c, n).begin());
            m.CASE_NUMBER(c, n) = row.number;
        }
}

}  // namespace mef
