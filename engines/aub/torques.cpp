// The torques of every action at the computing sections and their combination into the largest
// and smallest bridge total torque.
#include <algorithm>
#include <string>

#include "engines/aub/aub.h"
#include "engines/shared/combination.h"
#include "engines/shared/pier_combination.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/items.h"

namespace aub {

using engine::pass_over;
using engine::skip;

namespace {

// One row of a flexure-torsion table: section, MX, TZ, QY, BI; gives TZ.
float torque_row(int unit) {
    float row[5] = {};
    ftn::read_list(unit, row[0], row[1], row[2], row[3], row[4]);
    return row[2];
}

}  // namespace

// Combination II as the pier form has it (the same-sense test G·V >= 0 alone), with the
// settlement and the temperature, which counts only when it adds to the combination.
float CBI2(float V, float C, float G, float T, float K) {
    return engine::pier::CBI2(V, C, G, K, T > 0 ? T : 0.0f, 0, 0, 0);
}

float COMBI(float vehicle, float crowd, float dead, float temperature, float settlement, float trailer,
            float special) {
    const float R[4] = {engine::pier::CBI1(vehicle, crowd, dead), CBI2(vehicle, crowd, dead, temperature, settlement),
                        engine::CBI3(trailer, dead), engine::CBI3(special, dead)};
    return *std::max_element(R, R + 4);
}

void read_dead_and_temperature(Common& c) {
    ftn::open(kResults, c.project.file(".333"), ftn::Status::Old);
    ftn::scan_key(kResults, 46, "  恒载使各计算截面受到的挠曲扭转内力");
    skip(kResults, 2);
    for (int i = 1; i <= c.NC; ++i) c.sections(i).TZdead = torque_row(kResults);
    // The permanent deck forces add their torque.
    skip(kResults, 4);
    for (int i = 1; i <= c.NC; ++i) c.sections(i).TZdead += torque_row(kResults);
    ftn::scan_key(kResults, 46, "  竖向温度模式一所产生的上部结构挠曲扭转内力: ");
    skip(kResults, 2);
    for (int i = 1; i <= c.NC; ++i) c.sections(i).Tt1 = torque_row(kResults);
    ftn::scan_key(kResults, 46, "  竖向温度模式二所产生的上部结构挠曲扭转内力: ");
    skip(kResults, 2);
    for (int i = 1; i <= c.NC; ++i) c.sections(i).Tt2 = torque_row(kResults);
    ftn::close(kResults);
}

// The settlement torque of every section in every settlement combination, from the torques of a
// settlement of 1 m of each support; without a combination the settlement torque is 0.
void read_settlement(Common& c) {
    if (c.NCOMB > kMaxCombinations)
        engine::refuse("墩台沉降组合数 " + std::to_string(c.NCOMB) + " 超过 15");
    ftn::Array<float, 2> torque{"torque", kMaxSections, kMaxCombinations};
    ftn::open(kResults, c.project.file(".332"), ftn::Status::Old);
    for (int p = 1; p <= c.NS_2; ++p) {
        skip(kResults, 6 + c.NC + 3);
        for (int i = 1; i <= c.NC; ++i) {
            const float t = torque_row(kResults);
            for (int k = 1; k <= c.NCOMB; ++k) torque(i, k) += c.settlement(p, k) * t;
        }
    }
    ftn::close(kResults);
    for (int i = 1; i <= c.NC; ++i) {
        SectionTorques& s = c.sections(i);
        if (c.NCOMB == 0) {
            s.Tsmax = s.Tsmin = 0;
            continue;
        }
        s.Tsmax = -1.0e10f, s.Tsmin = 1.0e10f;
        for (int k = 1; k <= c.NCOMB; ++k) {
            if (torque(i, k) > s.Tsmax) s.Tsmax = torque(i, k);
            if (torque(i, k) < s.Tsmin) s.Tsmin = torque(i, k);
        }
    }
}

// .GEL: the accumulated dead-load and prestress torques of the last construction stage, with
// every listed girder's shear times its distance from the deck centre line, averaged at the
// nodes.
void read_stage_torques(Common& c) {
    const int ends = 2 * c.M;
    Vec total{"total", 2 * kMaxElements}, shear{"shear", 2 * kMaxElements}, values{"values", 2 * kMaxElements};
    auto read = [&](int n) { ftn::read_list(kGEL, values.section(1, n)); };
    ftn::open(kGEL, c.project.file(".GEL"), ftn::Status::Old);
    skip(kGEL, 4);
    for (int g = 1; g <= c.NG_TRUE; ++g) {
        skip(kGEL, 2);
        for (int h = 1; h <= c.NSTAGE; ++h) {
            skip(kGEL, 3);
            if (h < c.NSTAGE) {
                for (int n : {ends, ends, ends, c.M, ends, ends, ends}) read(n), skip(kGEL);
                read(c.M);
                continue;
            }
            read(ends);
            for (int e = 1; e <= ends; ++e) shear(e) = values(e);
            skip(kGEL), read(ends);
            for (int e = 1; e <= ends; ++e) total(e) += values(e);
            skip(kGEL), read(ends);
            skip(kGEL), read(c.M);
            skip(kGEL), read(ends);
            for (int e = 1; e <= ends; ++e) shear(e) += values(e);
            skip(kGEL), read(ends);
            for (int e = 1; e <= ends; ++e) total(e) += values(e);
            skip(kGEL), read(ends);
            skip(kGEL), read(c.M);
        }
        // The lever arm is that of the girder itself: the list may leave girders out (the
        // slabs of a hollow-slab deck that are not combined).
        const int column = c.G_NUMBER(g) + 1;
        for (int t = 1; t <= c.M; ++t) {
            const float e = c.SC0(c.KTS(t), column) + c.SC0(c.KTS(t + 1), column);
            total(2 * t - 1) += e * shear(2 * t - 1) * 0.5f;
            total(2 * t) += e * shear(2 * t) * 0.5f;
        }
    }
    ftn::close(kGEL);
    for (int i = 1; i <= c.NC; ++i) {
        const int n = c.sections(i).node;
        c.sections(i).TZdead = 0.5f * total(2 * n - 2) + 0.5f * total(2 * n - 1);
    }
}

void read_live_loads_and_combine(Common& c) {
    ftn::open(kResults, c.project.file(".TR1"), ftn::Status::Old);
    float v[6] = {};
    // A pair of torques, the largest and the least, each with its concurrent moment and shear.
    auto block = [&](const std::string& name, float& largest, float& smallest) {
        const engine::ReadPlace at = engine::titled(kResults, v[0], v[1], v[2], v[3], v[4], v[5]);
        largest = v[0], smallest = v[3];
        engine::refuse_beyond(at, name + "(1)", largest, engine::kLargestAction);
        engine::refuse_beyond(at, name + "(2)", smallest, engine::kLargestAction);
    };
    auto pass = [&](int n) {
        skip(kResults);
        pass_over(kResults, n);
    };
    for (int i = 1; i <= c.NC; ++i) {
        SectionTorques& s = c.sections(i);
        block("TZTZQ", s.Tqmax, s.Tqmin), pass(4);
        block("TZTZG", s.Tgmax, s.Tgmin), pass(2);
        if (c.LD3 == 1) block("TZTZTG", s.Ttgmax, s.Ttgmin), pass(2);
        block("TZTZR", s.Trmax, s.Trmin), pass(4);
        s.TZmax = COMBI(s.Tqmax, s.Trmax, s.TZdead, std::max(s.Tt1, s.Tt2), s.Tsmax, s.Tgmax, s.Ttgmax);
        // The smallest combination: the largest of the negated actions, negated.
        s.TZmin = -COMBI(-s.Tqmin, -s.Trmin, -s.TZdead, -std::min(s.Tt1, s.Tt2), -s.Tsmin, -s.Tgmin, -s.Ttgmin);
    }
    ftn::close(kResults);
}

}  // namespace aub
