#include "engines/mef/live_loads.h"

#include <algorithm>
#include <utility>

#include "runtime/fortran/io.h"

namespace mef {

namespace {

// The girder's moment, shear and shear flows of each arrangement from the factors, the section
// values and the torque X of the cross-section.
void girder_forces(const GirderSection& s, const LongValues& L, const std::array<float, 6>& X, float flow_share,
                   LoadTable& t) {
    for (std::size_t a = 0; a < 6; ++a) {
        Effects& f = t.forces[a];
        f[0] = (t.MMX[a] * L[a][0] + t.MMXE[a] * L[a][1]) * s.R;
        f[1] = (t.MQY[a] * L[a][2] + t.MQYE[a] * L[a][3]) * s.R;
        f[2] = X[a] * s.wL * flow_share;
        f[3] = s.wR * X[a] * flow_share;
    }
}

// Where the shear factor of arrangement 2 or 5 falls short of the lever-rule factor, the
// girder shear is raised by the shortfall times the load's shear term.
void lever_rule_shear(const GirderSection& s, float lever, const std::array<float, 2>& F, LoadTable& t) {
    for (const auto& [a, j] : {std::pair<std::size_t, std::size_t>{1, 0}, {4, 1}})
        if (t.MQY[a] < lever) t.forces[a][1] = t.forces[a][1] + (lever - t.MQY[a]) * s.R * F[j];
}

void set_pair(std::array<float, 6>& factor, std::array<float, 6>& term, std::size_t a, Share v) {
    factor[a] = v.F, term[a] = v.M;
}

// Arrangements 4 and 5 take the factors of 1 and 2.
void copy_to_minima(LoadTable& t) {
    for (auto* v : {&t.MMX, &t.MMXE, &t.MQY, &t.MQYE}) (*v)[3] = (*v)[0], (*v)[4] = (*v)[1];
}

// The trailer and the special trailer share every step but their routines and limits.
struct SingleVehicle {
    VehiclePlacing (*search)(const Grid&, const Loads&, const Line&);
    Share (*evaluate)(const Grid&, const Loads&, const Line&, int32_t);
    Share (*centre)(const Grid&, const Loads&, const Line&, float);
    float offset;  // from the start index to the vehicle's centre line
};

LoadTable single_vehicle_block(const Grid& g, const GirderSection& s, const SingleVehicle& v, float lever,
                               const LongValues& C, const std::array<float, 2>& B, const std::array<float, 2>& TZ,
                               const std::array<float, 2>& E) {
    LoadTable t;
    const VehiclePlacing pm = v.search(g, s.loads, s.YM), pq = v.search(g, s.loads, s.YQ);
    set_pair(t.MMX, t.MMXE, 0, {pm.S, pm.SX});
    set_pair(t.MQY, t.MQYE, 1, {pq.S, pq.SX});
    set_pair(t.MMX, t.MMXE, 1, v.evaluate(g, s.loads, s.YM, pq.POS));
    set_pair(t.MQY, t.MQYE, 0, v.evaluate(g, s.loads, s.YQ, pm.POS));
    copy_to_minima(t);
    for (const auto& [a, e] : {std::pair<std::size_t, std::size_t>{2, 0}, {5, 1}}) {
        set_pair(t.MMX, t.MMXE, a, v.centre(g, s.loads, s.YM, E[e]));
        set_pair(t.MQY, t.MQYE, a, v.centre(g, s.loads, s.YQ, E[e]));
    }
    const auto eccentricity = [&](int32_t POS) {
        return static_cast<float>(POS - 1) * g.DX + v.offset - g.XCEN - s.XSC;
    };
    const float eM = eccentricity(pm.POS), eQ = eccentricity(pq.POS);
    t.EEE = {eM, eQ, E[0], eM, eQ, E[1]};
    std::array<float, 6> X{};
    for (std::size_t a : {0, 1, 3, 4}) X[a] = t.EEE[a] * C[a][5] + C[a][4];
    X[2] = TZ[0], X[5] = TZ[1];
    girder_forces(s, C, X, 1.0f, t);
    lever_rule_shear(s, lever, B, t);
    return t;
}

}  // namespace

void set_trailer_limits(Grid& g, int32_t LD2) {
    if (LD2 == 50) g.set_limits(Limits::crawler);
    if (LD2 >= 80) g.set_limits(Limits::trailer);
}

LeverFactors lever_factors(Grid& g, const Loads& loads, const Line& lever) {
    LeverFactors f;
    g.set_limits(Limits::vehicle_train);
    f.vehicle = TRQI(g, loads, lever).SUM;
    set_trailer_limits(g, loads.LD2);
    f.trailer = TRGUA(g, loads, lever).S;
    f.special = TRTEGUA(g, loads, lever).S;
    return f;
}

LoadTable vehicle_train_block(Grid& g, const GirderSection& s, float lever, const LongValues& L,
                              const std::array<float, 2>& F, const std::array<float, 2>& TZTZQ,
                              const std::array<float, 4>& QEK) {
    LoadTable t;
    g.set_limits(Limits::vehicle_train);
    const TrainPlacing pm = TRQI(g, s.loads, s.YM), pq = TRQI(g, s.loads, s.YQ);
    const float km = KC(pm.NV, s.loads.code_edition), kq = KC(pq.NV, s.loads.code_edition);
    set_pair(t.MMX, t.MMXE, 0, {pm.SUM * km, pm.SUMX * km});
    set_pair(t.MQY, t.MQYE, 1, {pq.SUM * kq, pq.SUMX * kq});
    set_pair(t.MQY, t.MQYE, 0, EYQ(g, s.loads, s.YQ, pm, km));
    set_pair(t.MMX, t.MMXE, 1, EYQ(g, s.loads, s.YM, pq, kq));
    copy_to_minima(t);
    for (const auto& [a, q] : {std::pair<std::size_t, std::size_t>{2, 0}, {5, 2}}) {
        set_pair(t.MMX, t.MMXE, a, QMM(g, s.loads, s.YM, QEK[q], QEK[q + 1]));
        set_pair(t.MQY, t.MQYE, a, QMM(g, s.loads, s.YQ, QEK[q], QEK[q + 1]));
    }
    const float eM = mean_centreline(g, pm) - g.XCEN - s.XSC, eQ = mean_centreline(g, pq) - g.XCEN - s.XSC;
    t.EEE = {eM, eQ, QEK[0], eM, eQ, QEK[2]};
    t.NV = {pm.NV, pq.NV, static_cast<int32_t>(QEK[1]), pm.NV, pq.NV, static_cast<int32_t>(QEK[3])};
    std::array<float, 6> X{};
    for (std::size_t a : {0, 1, 3, 4}) X[a] = static_cast<float>(t.NV[a]) * (t.EEE[a] * L[a][5] + L[a][4]);
    X[2] = TZTZQ[0], X[5] = TZTZQ[1];
    girder_forces(s, L, X, 1.0f, t);
    lever_rule_shear(s, lever, F, t);
    return t;
}

LoadTable trailer_block(Grid& g, const GirderSection& s, float lever, const LongValues& C,
                        const std::array<float, 2>& B, const std::array<float, 2>& TZ,
                        const std::array<float, 2>& E) {
    set_trailer_limits(g, s.loads.LD2);
    // The crawler's centre line lies 1.6 m from the start of its left track, the trailer's 1.35 m
    // from its left wheel line.
    return single_vehicle_block(g, s, {TRGUA, EYG, GMM, s.loads.LD2 == 50 ? 1.6f : 1.35f}, lever, C, B, TZ, E);
}

LoadTable special_trailer_block(Grid& g, const GirderSection& s, float lever, const LongValues& C,
                                const std::array<float, 2>& B, const std::array<float, 2>& TZ,
                                const std::array<float, 2>& E) {
    const float span = s.loads.WSP.at(static_cast<std::size_t>(s.loads.NWH - 1));
    g.set_special_limits(span);
    return single_vehicle_block(g, s, {TRTEGUA, EYTG, TGMM, span / 2}, lever, C, B, TZ, E);
}

LoadTable crowd_block(const GirderSection& s, const LongValues& C, const std::array<float, 2>& TZ,
                      const std::array<float, 4>& EDR) {
    LoadTable t;
    const Grid& g = s.g;
    const CrowdPlacing pm = TRREN(g, s.loads, s.YM), pq = TRREN(g, s.loads, s.YQ);
    set_pair(t.MMX, t.MMXE, 0, {pm.S, pm.SX});
    set_pair(t.MQY, t.MQYE, 1, {pq.S, pq.SX});
    set_pair(t.MQY, t.MQYE, 0, EYR(g, s.loads, s.YQ, pm.IFL));
    set_pair(t.MMX, t.MMXE, 1, EYR(g, s.loads, s.YM, pq.IFL));
    copy_to_minima(t);
    for (const auto& [a, e] : {std::pair<std::size_t, std::size_t>{2, 0}, {5, 2}}) {
        set_pair(t.MMX, t.MMXE, a, RMM(g, s.loads, s.YM, EDR[e], EDR[e + 1]));
        set_pair(t.MQY, t.MQYE, a, RMM(g, s.loads, s.YQ, EDR[e], EDR[e + 1]));
    }
    const float eM = crowd_centre(g, s.loads, pm.IFL) - s.XSC - g.XCEN;
    const float eQ = crowd_centre(g, s.loads, pq.IFL) - s.XSC - g.XCEN;
    t.EEE = {eM, eQ, EDR[0], eM, eQ, EDR[2]};
    std::array<float, 6> X{};
    for (std::size_t a : {0, 1}) X[a] = (t.EEE[a] * C[a][5] + C[a][4]) * EDR[1];
    for (std::size_t a : {3, 4}) X[a] = (t.EEE[a] * C[a][5] + C[a][4]) * EDR[3];
    X[2] = TZ[0], X[5] = TZ[1];
    girder_forces(s, C, X, 0.5f, t);
    // Rows 2 and 5 hold the largest and the least shear of the six.
    float most = -1.0E10f, least = 1.0E10f;
    for (const Effects& f : t.forces) most = std::max(most, f[1]), least = std::min(least, f[1]);
    t.forces[1][1] = most, t.forces[4][1] = least;
    return t;
}

void write_load_table(int unit, LiveLoad load, const LoadTable& t, bool torque_layout,
                      const std::array<std::string, 6>& labels) {
    struct Texts {
        const char* title;
        const char* flow_heading;
        const char* torque_heading;
    };
    static const Texts texts[] = {
        {"  汽车荷载下  该主梁的内力横向分配系数",
         " 荷载: 汽车      弯矩 MXi        剪力 QYi     左剪力流 QL     右剪力流 QR  车队",
         " 荷载: 汽车      弯矩 MXi        剪力 QYi         扭矩 TZi  车队"},
        {"  挂车荷载下  该主梁的内力横向分配系数",
         " 荷载: 挂车      弯矩 MXi        剪力 QYi       左剪力流 QL     右剪力流 QR",
         " 荷载: 挂车      弯矩 MXi        剪力 QYi        扭矩 TZi"},
        {"  特种挂车荷载下  该主梁的内力横向分配系数",
         " 荷载: 特种挂车  弯矩 MXi        剪力 QYi       左剪力流 QL     右剪力流 QR",
         " 荷载: 特种挂车      弯矩 MXi        剪力 QYi        扭矩 TZi"},
        {"  人群荷载下  该主梁的内力横向分配系数",
         " 荷载: 人群      弯矩 MXi        剪力 QYi       左剪力流 QL     右剪力流 QR",
         " 荷载: 人群      弯矩 MXi        剪力 QYi         扭矩 TZi"},
    };
    const Texts& x = texts[static_cast<int>(load)];
    ftn::write_list(unit);
    ftn::write_list(unit, x.title);
    for (std::size_t a = 0; a < 6; ++a)
        ftn::write(unit, "('   MMX=',F7.4,'  MMXE=',F10.4,'  MQY=',F7.4,'   MQYE=',F10.4,'  EEE=',F8.4)", t.MMX[a],
                   t.MMXE[a], t.MQY[a], t.MQYE[a], t.EEE[a]);
    ftn::write_list(unit);
    ftn::write(unit, "(A)", torque_layout ? x.torque_heading : x.flow_heading);
    const bool trains = load == LiveLoad::vehicle_train;
    for (std::size_t a = 0; a < 6; ++a) {
        const Effects& f = t.forces[a];
        if (trains && torque_layout) ftn::write(unit, "(A12,3E15.7,1I3)", labels[a], f[0], f[1], f[2], t.NV[a]);
        else if (trains) ftn::write(unit, "(A12,4E15.7,1I3)", labels[a], f[0], f[1], f[2], f[3], t.NV[a]);
        else if (torque_layout) ftn::write(unit, "(A12,3E16.8)", labels[a], f[0], f[1], f[2]);
        else ftn::write(unit, "(A12,4E16.8)", labels[a], f[0], f[1], f[2], f[3]);
    }
}

}  // namespace mef
