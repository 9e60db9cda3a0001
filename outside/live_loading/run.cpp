// The run of wul: the project's general data, the influence lines and support values of tuz,
// the section data of hob; the live loads placed section by section, support by support; the
// files .LD1, .LD2, .TR2, .555 and .TR1.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "engines/shared/transverse_placing.h"
#include "outside/live_loading/live_loading.h"
#include "runtime/fortran/io.h"
#include "structure_input/live_load/live_load_file.h"

namespace wul {

namespace {

constexpr int kIn = 5, kA4 = 29, kPDA = 28, kLD1 = 13, kLD2 = 14, kTR1 = 16, kTR2 = 17, k555 = 20;
constexpr int kLog = engine::kLogUnit;

using Floats = std::vector<float>;
using Ints = std::vector<int32_t>;
using engine::skip;

// Everything the run reads, in the terms of the files.
struct Data {
    engine::Project project;
    engine::GeneralData g;
    std::string title;
    engine::SpecialVehicle special;
    float wheel_span = 0;
    Ints isup, isup_2, isup_1, KTS;
    Floats RR0, LL, Span, Span_2, X;  // X: node abscissae
    int32_t ncomb = 0;
    std::vector<Floats> SUB;  // SUB[c][s]: settlement of support s in combination c (m)
    float DG = 0;
    float E = 0;  // of the girder concrete (kN/m²)
    int32_t code_edition = 0;
    Impact impact;
    // .IN1
    int32_t NI = 0;
    Ints INF1, INF2, MID, ISTAN, MIDISUP_2;
    Floats VSH3, DEFH2, EJGK2, RSPAN, EB_SC, EB_C, ED_SC, ED_C;
    std::vector<std::array<Floats, 8>> support_lines;  // VSP, VST, MSP, MST, TSP, TST, FSP, FST
    std::vector<std::array<Floats, 6>> section_lines;  // MXP, MXT, QYP, QYT, TZP, TZT
    std::vector<std::array<Floats, 4>> deflection_lines;  // DEFP, MDEF, ROTP, ROTT
    // An open deck: the St Venant torque lines of every section (TVP, TVT), whose loading gives
    // its girders' torques
    bool open_deck = false;
    std::vector<std::array<Floats, 2>> st_venant_lines;
    // ... and its St Venant torques of the temperature cases ([case][section]) and of a 1 m
    // settlement of each program support ([support][section])
    std::array<Floats, 3> st_venant_temperature;
    std::vector<Floats> st_venant_settlement;
    // .SE1
    Floats XSC, XCC, BL, BR;
    std::vector<Floats> SC0;
    float DL = 0, DR = 0;
    std::vector<Floats> shares;  // per section: RMX, RQY, RBI per girder, then RTZ per web
    // .333, .331, .332
    std::vector<std::array<float, 4>> restraint;                  // node and three restraints
    std::array<std::vector<std::array<float, 4>>, 3> temperature;  // MX, TZ, QY, BI per section
    Floats SUNDY, SUNRZ;
    // Per temperature case (a uniform rise of 1 °C, the vertical modes one and two) and program
    // support: the vertical force and the moment about the longitudinal axis on its pier top.
    std::array<std::vector<std::array<float, 2>>, 3> temperature_reaction;
    std::vector<Floats> settle_reaction;                         // [k][pier]
    std::vector<std::vector<std::array<float, 4>>> settle_force;  // [k][section]
    // The bearings of the last construction stage, for a project with stages (.0P5).
    bool staged = false;
    LastStage last;

    int listed() const { return g.NS_2 + g.NSPAN_2; }
    int type_of(int node) const { return KTS[static_cast<std::size_t>(node - 1)]; }
    float bsc1(int node) const { return BL[type_of(node) - 1] + XSC[type_of(node) - 1]; }
    float bsc2(int node) const { return BR[type_of(node) - 1] - XSC[type_of(node) - 1]; }
};

std::size_t z(int i) { return static_cast<std::size_t>(i); }

// n values, list-read or, for the files of tuz whose fields may touch, in their format.
Floats read_floats(int unit, int n, const char* format = nullptr) {
    Floats v(z(std::max(n, 0)));
    if (format && n > 0) ftn::read(unit, format, v);
    else ftn::read_list(unit, v);
    return v;
}
Ints read_ints(int unit, int n, const char* format = nullptr) {
    Ints v(z(std::max(n, 0)));
    if (format && n > 0) ftn::read(unit, format, v);
    else ftn::read_list(unit, v);
    return v;
}

constexpr const char* kLineFormat = "(6E13.6)";
constexpr const char* kIntFormat = "(10I6)";

// Reads records until one holds the text; the next read starts after it.
void find_text(int unit, const std::string& text) {
    std::string record;
    do ftn::read(unit, "(A160)", record);
    while (record.find(text) == std::string::npos);
}

void refuse_over(const std::string& what, int value, int limit) {
    if (value > limit)
        engine::refuse(what + "=" + std::to_string(value) + "  超过程序允许的最大值" + std::to_string(limit));
}

// The node numbers of .IN1 index the girder's nodes 1 to M+1.
void refuse_nodes_outside(const std::string& what, const Ints& nodes, int M) {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i] < 1 || nodes[i] > M + 1)
            engine::refuse(".IN1 中" + what + " " + std::to_string(i + 1) + " 的结点号 " + std::to_string(nodes[i]) +
                           " 不是结点号 1 至 " + std::to_string(M + 1));
}

void read_general(Data& d) {
    ftn::open(kIn, d.project.file(".0AA"), ftn::Status::Old);
    std::string t1, t2;
    ftn::read(kIn, "(2A16)", t1, t2);
    d.title = t1 + t2;
    engine::read_general_values(kIn, d.g);
    skip(kIn);
    if (d.g.LD3 == 1) d.special = engine::read_special_vehicle(kIn);
    const engine::GeneralData& g = d.g;
    d.isup.resize(z(g.NS)), d.isup_2.resize(z(g.NS_2)), d.isup_1.resize(z(g.NS_2)), d.KTS.resize(z(g.M + 1));
    d.RR0.resize(z(g.M + 1)), d.LL.resize(z(g.M)), d.Span.resize(z(g.NSPAN)), d.Span_2.resize(z(g.NSPAN_2));
    engine::read_node_lists(kIn, std::span(d.isup), std::span(d.isup_2), std::span(d.isup_1), std::span(d.KTS),
                            std::span(d.RR0), std::span(d.LL), std::span(d.Span), std::span(d.Span_2));
    ftn::Array<float, 2> SUB{"SUB", std::max<int>(g.NS_2, 1), 26};
    engine::read_settlements(kIn, g.NS, g.NS_2, d.ncomb, &SUB);
    for (int c = 1; c <= d.ncomb; ++c) {
        Floats row;
        for (int s = 1; s <= g.NS_2; ++s) row.push_back(SUB(s, c));
        d.SUB.push_back(row);
    }
    d.E = engine::read_girder_concrete(kIn).E;
    find_text(kIn, "容重");
    float paving = 0;
    ftn::read_list(kIn, paving);
    ftn::read_list(kIn, d.DG);
    ftn::close(kIn);
    d.g.NG = engine::girder_count(d.project, kA4, d.g.NG);
    d.open_deck = engine::open_deck(d.project, kA4);
    d.X.assign(1, 0.0f);
    for (float l : d.LL) d.X.push_back(d.X.back() + l);
}

// The special vehicle as the live load file .0A7 holds it, which the distribution engine
// reads after .LD1; the block of .0AA when the project has no .0A7.
void read_special_vehicle(Data& d) {
    if (d.g.LD3 != 1) return;
    const std::string name = d.project.file(".0A7");
    if (ftn::exists(name)) {
        live_load::LiveLoad load;
        try {
            load = live_load::read_live_load_file(ftn::resolve(name));
        } catch (const std::exception& e) {
            engine::refuse(e.what());
        }
        engine::SpecialVehicle& s = d.special;
        s = {};
        s.axles = load.WagonAxles, s.wheels = load.WagonWheels;
        for (int i = 1; i < s.axles; ++i) s.spacing.push_back(static_cast<float>(load.WagonAxleSpacing(i)));
        for (int i = 1; i <= s.axles; ++i) s.load.push_back(static_cast<float>(load.WagonAxleLoad(i)));
        for (int i = 1; i < s.wheels; ++i) s.wheel_spacing.push_back(static_cast<float>(load.WagonWheelSpacing(i)));
    }
    for (float w : d.special.wheel_spacing) d.wheel_span += w;
}

void check_limits(const Data& d) {
    const engine::GeneralData& g = d.g;
    refuse_over("单元数 M", g.M, 250);
    refuse_over("程序墩台数 NS_2", g.NS_2, 24);
    refuse_over("输入墩台数 NS", g.NS, 26);
    refuse_over("程序跨数 NSPAN_2", g.NSPAN_2, 25);
    refuse_over("主梁数 NG", g.NG, 48);
    refuse_over("沉降组合数", d.ncomb, 26);
    if (g.LD3 == 1) {
        refuse_over("特种车辆轴数", d.special.axles, 20);
        refuse_over("特种车辆横向轮数", d.special.wheels, 8);
    }
    if (g.NSPAN_2 < 1) engine::refuse("程序跨数 NSPAN_2=" + std::to_string(g.NSPAN_2) + " 小于 1, 没有可加载的跨");
    if (g.NSPAN_2 != g.NS_2 - 1) engine::refuse("程序跨数 NSPAN_2 应比程序墩台数 NS_2 少 1");
    if (d.X.back() > 440) engine::refuse("桥长超过 440 M, 无法加载");
}

void read_in1(Data& d) {
    const engine::GeneralData& g = d.g;
    ftn::open(kIn, d.project.file(".IN1"), ftn::Status::Old);
    ftn::scan_key(kIn, 3, " NI");
    ftn::read(kIn, kIntFormat, d.NI);
    refuse_over("计算截面数 NI", d.NI, 249);
    if (d.NI < 0) engine::refuse(".IN1 中计算截面数 NI=" + std::to_string(d.NI) + " 小于 0");
    skip(kIn);
    const Ints INF = read_ints(kIn, 2 * d.NI, kIntFormat);
    d.INF1.assign(INF.begin(), INF.begin() + d.NI);
    d.INF2.assign(INF.begin() + d.NI, INF.end());
    refuse_nodes_outside("计算截面", d.INF1, g.M);
    ftn::scan_key(kIn, 16, "  (VSH(I),MSH(I)");
    d.VSH3 = read_floats(kIn, 3 * g.NS_2, kLineFormat);
    ftn::scan_key(kIn, 16, "  (DEFH(I),ROTH(");
    d.DEFH2 = read_floats(kIn, 2 * d.listed(), kLineFormat);
    ftn::scan_key(kIn, 16, "  ((EJGK(I,J),J=");
    d.EJGK2 = read_floats(kIn, 2 * g.NSPAN_2, kLineFormat);
    ftn::scan_key(kIn, 16, "  (MID(I),ISTAN(");
    for (int j = 0; j < g.NSPAN_2; ++j) {
        int32_t m = 0, s = 0;
        float r = 0;
        ftn::read(kIn, "(2I6,1E13.6)", m, s, r);
        d.MID.push_back(m), d.ISTAN.push_back(s), d.RSPAN.push_back(r);
    }
    refuse_nodes_outside("跨中截面", d.MID, g.M);
    skip(kIn);
    d.MIDISUP_2 = read_ints(kIn, d.listed(), kIntFormat);
    refuse_nodes_outside("支点及跨中截面", d.MIDISUP_2, g.M);
    for (Floats* e : {&d.EB_SC, &d.EB_C, &d.ED_SC, &d.ED_C}) {
        skip(kIn);
        *e = read_floats(kIn, g.NS_2, kLineFormat);
    }
    ftn::rewind(kIn);
    const int nodes = g.M + 1;
    d.support_lines.resize(z(g.NS_2));
    for (auto& lines : d.support_lines)
        for (Floats& l : lines) skip(kIn), l = read_floats(kIn, nodes, kLineFormat);
    skip(kIn);
    d.section_lines.resize(z(d.NI));
    for (auto& lines : d.section_lines)
        for (int l = 0; l < 6; ++l) {
            // The shear line under a load and the torque line under a torque hold the section's
            // node twice.
            skip(kIn);
            lines[z(l)] = read_floats(kIn, l == 2 || l == 5 ? nodes + 1 : nodes, kLineFormat);
        }
    d.deflection_lines.resize(z(d.listed()));
    for (auto& lines : d.deflection_lines)
        for (Floats& l : lines) skip(kIn), l = read_floats(kIn, nodes, kLineFormat);
    if (d.open_deck) {
        engine::scan_st_venant(kIn, engine::kStVenantLines);
        read_floats(kIn, 2 * d.NI, kLineFormat);  // the dead-load torques, the distribution's own
        skip(kIn);
        for (Floats& t : d.st_venant_temperature) t = read_floats(kIn, d.NI, kLineFormat);
        skip(kIn);
        for (int s = 0; s < g.NS_2; ++s) d.st_venant_settlement.push_back(read_floats(kIn, d.NI, kLineFormat));
        d.st_venant_lines.resize(z(d.NI));
        for (auto& lines : d.st_venant_lines)
            for (Floats& l : lines) skip(kIn), l = read_floats(kIn, nodes, kLineFormat);
    }
    ftn::close(kIn);
}

void read_se1(Data& d) {
    const engine::GeneralData& g = d.g;
    ftn::open(kIn, d.project.file(".SE1"), ftn::Status::Old);
    // Each table is looked for from the start of the file.
    auto find = [](std::size_t width, const char* key) {
        ftn::rewind(kIn);
        ftn::scan_key(kIn, width, key);
    };
    find(16, " (IDD,IWW,XSC,IA");
    const Floats types = read_floats(kIn, 6 * g.NTS);
    find(8, " DL,DR");
    ftn::read_list(kIn, d.DL, d.DR);
    find(16, " (BO,BL,BR,XCC,Y");
    const Floats widths = read_floats(kIn, 6 * g.NTS);
    for (int t = 0; t < g.NTS; ++t) {
        d.XSC.push_back(types[z(6 * t + 2)]), d.XCC.push_back(widths[z(6 * t + 3)]);
        d.BL.push_back(widths[z(6 * t + 1)]), d.BR.push_back(widths[z(6 * t + 2)]);
    }
    ftn::rewind(kIn);
    ftn::Array<float, 2> points{"SC0", g.NTS, g.NG + 2};
    engine::read_transverse_points(kIn, g.NTS, g.NG, points);
    for (int t = 1; t <= g.NTS; ++t) {
        Floats& x = d.SC0.emplace_back();
        for (int j = 1; j <= g.NG + 2; ++j) x.push_back(points(t, j));
    }
    find(12, " DATA FOR ZE");
    for (int I = 0; I < d.NI; ++I) {
        ftn::scan_key(kIn, 13, " (RMX,RQY,RBI");
        d.shares.push_back(read_floats(kIn, 4 * g.NG + 1));
    }
    ftn::close(kIn);
}

std::vector<std::array<float, 4>> read_section_forces(int unit, int NI) {
    skip(unit, 2);
    std::vector<std::array<float, 4>> rows(z(NI));
    for (auto& r : rows) {
        int32_t node = 0;
        ftn::read_list(unit, node, r[0], r[1], r[2], r[3]);
    }
    return rows;
}

void read_tuz_results(Data& d) {
    const engine::GeneralData& g = d.g;
    ftn::open(kIn, d.project.file(".333"), ftn::Status::Old);
    ftn::scan_key(kIn, 16, " 截面号       竖");
    d.restraint.resize(z(g.NS_2));
    for (auto& r : d.restraint) ftn::read_list(kIn, r[0], r[1], r[2], r[3]);
    // The displacements of the support and mid-span nodes in each case (the first record of a
    // node), in the order of the pier restraints.
    std::array<std::map<int32_t, std::array<float, 6>>, 3> displacement;
    for (int c = 0; c < 3; ++c) {
        find_text(kIn, "而在墩台和跨中截面产生位移");
        skip(kIn);
        for (int i = 0; i < d.listed(); ++i) {
            int32_t node = 0;
            std::array<float, 6> v{};
            ftn::read(kIn, "(1I3,6E12.5)", node, v[0], v[1], v[2], v[3], v[4], v[5]);
            if (c == 1) d.SUNDY.push_back(v[0]), d.SUNRZ.push_back(v[2]);
            displacement[z(c)].emplace(node, v);
        }
        find_text(kIn, "所产生的上部结构挠曲扭转内力");
        d.temperature[z(c)] = read_section_forces(kIn, d.NI);
    }
    ftn::close(kIn);

    // The pier-top forces of the temperature cases: each program support's restraint of .PIL
    // (its blocks in the order of the program supports) times its displacements.
    ftn::open(kIn, d.project.file(".PIL"), ftn::Status::Old);
    for (int s = 1; s <= g.NS_2; ++s) {
        ftn::scan_key(kIn, 5, " 墩台");
        skip(kIn, 2);
        const Floats A = read_floats(kIn, 36, kLineFormat);
        for (int c = 0; c < 3; ++c) {
            const std::array<float, 6>& D = displacement[z(c)].at(d.isup_2[z(s - 1)]);
            std::array<float, 2> VT{};
            for (int j = 0; j < 6; ++j) VT[0] += A[z(j)] * D[z(j)], VT[1] += A[z(12 + j)] * D[z(j)];
            d.temperature_reaction[z(c)].push_back(VT);
        }
        ftn::write_list(kLog, " 支座", s, " 温升1度、竖向温度模式一、二的墩顶竖向力和绕纵轴力矩:",
                        d.temperature_reaction[0].back()[0], d.temperature_reaction[0].back()[1],
                        d.temperature_reaction[1].back()[0], d.temperature_reaction[1].back()[1],
                        d.temperature_reaction[2].back()[0], d.temperature_reaction[2].back()[1]);
    }
    ftn::close(kIn);

    ftn::open(kIn, d.project.file(".331"), ftn::Status::Old);
    for (int k = 0; k < g.NS_2; ++k) {
        find_text(kIn, "沉降 1 M 产生的各墩台受力");
        skip(kIn, 2);
        Floats V(z(g.NS));
        for (float& v : V) {
            int32_t u = 0;
            float m = 0, t = 0;
            ftn::read_list(kIn, u, v, m, t);
        }
        d.settle_reaction.push_back(V);
    }
    ftn::close(kIn);
    ftn::open(kIn, d.project.file(".332"), ftn::Status::Old);
    for (int k = 0; k < g.NS_2; ++k) {
        find_text(kIn, "沉降 1 M 产生的挠曲扭转内力");
        d.settle_force.push_back(read_section_forces(kIn, d.NI));
    }
    ftn::close(kIn);
}

// The bearings of the last construction stage of a project with stages: the piers of the
// stage file, placed on the girder lines of the section file .PDA as the grillage pass places
// them.
void read_stage_bearings(Data& d) {
    const std::string stages = d.project.file(".0P5"), lines_file = d.project.file(".PDA");
    if (!ftn::exists(stages) || !ftn::exists(lines_file)) return;
    std::vector<Floats> lines;
    Floats XCC;
    ftn::open(kPDA, lines_file, ftn::Status::Old);
    for (int node = 1; node <= d.g.M + 1; ++node) {
        ftn::scan_key(kPDA, 16, " (UUG7(I),I=1,NG");
        lines.push_back(read_floats(kPDA, d.g.NG));
        XCC.push_back(d.XCC[z(d.type_of(node) - 1)]);
    }
    ftn::close(kPDA);
    const std::vector<Stage> piers = read_stage_piers(kIn, stages);
    for (const Stage& stage : piers)
        for (const PierEntry& p : stage)
            for (const StageSupport& s : p.supports)
                if (s.section < 1 || s.section > d.g.M + 1)
                    engine::refuse("施工阶段墩台" + std::to_string(p.I0P) + " 的支座截面" + std::to_string(s.section) +
                                   " 不在主梁上");
    d.last = last_stage_bearings(piers, lines, XCC);
    d.staged = true;
    ftn::write_list(kLog, "最后施工阶段的支座数:", static_cast<int32_t>(d.last.bearings.size()), "  节点数:",
                    d.last.count);
}

// ---- the loads placed ------------------------------------------------------------------

// The values of one load for one set of arrangements: [arrangement][line].
using Block = std::vector<Floats>;

// The four values of a pier row: VS, TZ, MS, QZ.
using PierRow = std::array<float, 4>;

struct Loaded {
    std::array<Block, 4> block;
    std::array<std::array<float, 2>, 4> F{};  // the concentrated shares of arrangements 2 and 5
    // Of a pier, per load: the rows of the largest and the least torque about the longitudinal
    // axis (placed along the girder and across the deck together).
    std::array<std::array<PierRow, 2>, 4> torque{};
    // Of a section: the vehicle lanes of its largest and least torque, each placed along the
    // girder on its own torque line.
    engine::LaneExtremes lanes;
};

Line node_line(const Data& d, const Floats& Y, int IBRK) {
    Line l;
    l.X = d.X, l.Y = Y, l.IBRK = IBRK;
    return l;
}

// A line of M+2 ordinates: the section's node holds the values left and right of it.
Line split_line(const Data& d, const Floats& Y, int node) {
    Line l;
    l.X = d.X;
    l.X.insert(l.X.begin() + node, d.X[z(node - 1)]);
    l.Y = Y, l.IBRK = node;
    return l;
}

Loaded load_all(Placer& placer, const std::vector<Line>& lines, const std::vector<Arrangement>& arrangements) {
    placer.set_lines(lines);
    Loaded r;
    for (int load = 0; load < 4; ++load)
        for (std::size_t j = 0; j < arrangements.size(); ++j) {
            const Placed p = placer.place(static_cast<Load>(load), arrangements[j]);
            r.block[z(load)].push_back(p.effect);
            if (j == 1) r.F[z(load)][0] = p.concentrated;
            if (j == 4) r.F[z(load)][1] = p.concentrated;
        }
    return r;
}

// Groups of loads across the deck, each load of a group standing on its own line.
using Groups = std::vector<std::vector<engine::Placing>>;

void add_positions(const Groups& groups, std::set<float>& positions) {
    for (const auto& group : groups)
        for (const engine::Placing& p : group) positions.insert(p.e);
}

// The groups of the largest and of the least value, value(group, sign) for the largest (sign 1)
// and the least (−1); the first of equal values kept. There is at least one group.
template <class Value>
std::array<std::size_t, 2> extreme_groups(const Groups& groups, Value value) {
    std::array<std::size_t, 2> at{};
    std::array<float, 2> best{value(groups[0], 1), value(groups[0], -1)};
    for (std::size_t k = 1; k < groups.size(); ++k) {
        if (const float v = value(groups[k], 1); v > best[0]) best[0] = v, at[0] = k;
        if (const float v = value(groups[k], -1); v < best[1]) best[1] = v, at[1] = k;
    }
    return at;
}

// A torque line P + e·T of two lines of a set, at the stations of the longer one: a line that
// jumps at its own section holds that station twice, and the other takes its one value there
// on both sides.
Line torque_line(const Line& P, const Line& T, float e) {
    Line l = P.Y.size() >= T.Y.size() ? P : T;
    const auto at_stations = [&](const Line& line) {
        Floats y = line.Y;
        if (y.size() < l.Y.size()) y.insert(y.begin() + line.IBRK, y[z(line.IBRK - 1)]);
        return y;
    };
    const Floats p = at_stations(P), t = at_stations(T);
    for (std::size_t n = 0; n < l.Y.size(); ++n) l.Y[n] = p[n] + e * t[n];
    return l;
}

// Loads that stand each on its own torque line P + x·T (lines P and T of the placer's set) at
// the positions x across the deck: the line of each position is added to the lines to place by,
// and a load placed on it for its largest (sign 1) or least (−1) value gives its effects on the
// lines of the set, each placing worked out once. `shear`: the lines are those of a reaction,
// loaded with the shear intensities.
class OwnLines {
public:
    OwnLines(Placer& placer, const std::vector<Line>& lines, int P, int T, const std::set<float>& positions, bool shear)
        : placer_(placer), shear_(shear) {
        std::vector<Line> added;
        for (float x : positions) added.push_back(torque_line(lines[z(P)], lines[z(T)], x));
        if (added.empty()) return;
        int at = placer.add_governing_lines(added);
        for (float x : positions) line_at_[x] = at++;
    }
    const Floats& effects(Load load, float x, int sign) {
        const auto key = std::tuple{static_cast<int>(load), x, sign};
        auto found = placed_.find(key);
        if (found == placed_.end())
            found = placed_.emplace(key, placer_.place(load, {line_at_.at(x), sign, shear_}).effect).first;
        return found->second;
    }

private:
    Placer& placer_;
    bool shear_;
    std::map<float, int> line_at_;
    std::map<std::tuple<int, float, int>, Floats> placed_;
};

// The lanes of a group, each placed on its own line for its largest (sign 1) or least (−1)
// torque, with the section values of its placing on the lines `columns` of the set (moment,
// shear and torque, each P and T).
engine::Lanes placed_lanes(OwnLines& own, const std::vector<engine::Placing>& group, int sign,
                           const std::array<int, 6>& columns) {
    engine::Lanes lanes;
    for (const engine::Placing& p : group) {
        const Floats& e = own.effects(kVehicle, p.e, sign);
        engine::Lane& l = lanes.emplace_back();
        l.e = p.e, l.factor = p.factor;
        for (std::size_t c = 0; c < 6; ++c) l.C[c] = e[z(columns[c])];
    }
    return lanes;
}

// The vehicle lanes of a section's largest and least torque on the carriageway from −BSC1 to
// BSC2: each lane of each group of engine::lane_groups placed along the girder on its own
// torque line (the lines columns[4] and columns[5] of the set, TZP + e·TZT), JTG D60-2004 4.3.1,
// the group's torque the sum of its lanes' with their reduction; the groups of the largest and
// the least torque, the first of equal values kept.
engine::LaneExtremes section_lanes(const Data& d, Placer& placer, const std::vector<Line>& lines,
                                   const std::array<int, 6>& columns, float BSC1, float BSC2) {
    if (d.g.LD1 == 0) return {};
    const Groups groups = engine::lane_groups(d.g.KQI, BSC1, BSC2, d.code_edition);
    if (groups.empty()) return {};
    std::set<float> positions;
    add_positions(groups, positions);
    OwnLines own(placer, lines, columns[4], columns[5], positions, false);
    const auto at = extreme_groups(groups, [&](const auto& group, int sign) {
        return engine::lanes_sum(placed_lanes(own, group, sign, columns), 5);
    });
    return {placed_lanes(own, groups[at[0]], 1, columns), placed_lanes(own, groups[at[1]], -1, columns)};
}

// The arrangements of a section on its six lines (moment, shear and torque lines, each pair P
// and T): the largest and the least moment, shear and torque.
const std::vector<Arrangement> kSectionArrangements = {{0, 1, false}, {2, 1, true}, {5, 1, false},
                                                       {0, -1, false, true}, {2, -1, true}, {5, -1, false}};

// The lines of a section, each loaded for the largest and the least moment, shear and torque;
// for an open deck (`st_venant`) also the section on its St Venant lines, which differ from
// the section's own in the torque lines alone. Its moment and shear arrangements are then the
// same placings, so the two St Venant lines are added to the set and the loads are placed
// anew only on the St Venant torque line; the two blocks are taken apart afterwards.
std::pair<Loaded, Loaded> load_section(const Data& d, Placer& placer, int I, bool st_venant) {
    const int node = d.INF1[z(I)];
    const auto& y = d.section_lines[z(I)];
    std::vector<Line> lines{node_line(d, y[0], node), node_line(d, y[1], node), split_line(d, y[2], node),
                            node_line(d, y[3], node), node_line(d, y[4], node), split_line(d, y[5], node)};
    if (!st_venant) {
        Loaded own = load_all(placer, lines, kSectionArrangements);
        own.lanes = section_lanes(d, placer, lines, {0, 1, 2, 3, 4, 5}, d.bsc1(node), d.bsc2(node));
        return {std::move(own), {}};
    }
    const auto& v = d.st_venant_lines[z(I)];
    lines.push_back(node_line(d, v[0], node)), lines.push_back(node_line(d, v[1], node));
    // The section's arrangements, then the St Venant torque line's: lines 6 and 7 of the set
    // stand in the St Venant block where lines 4 and 5 stand in the section's.
    std::vector<Arrangement> arrangements = kSectionArrangements;
    arrangements.push_back({7, 1, false}), arrangements.push_back({7, -1, false});
    const Loaded both = load_all(placer, lines, arrangements);
    const auto columns = [](const Floats& e, std::initializer_list<int> of) {
        Floats out;
        for (int l : of) out.push_back(e[z(l)]);
        return out;
    };
    Loaded own, st;
    own.F = st.F = both.F;
    for (int load = 0; load < 4; ++load) {
        const Block& b = both.block[z(load)];
        for (std::size_t j = 0; j < kSectionArrangements.size(); ++j) {
            own.block[z(load)].push_back(columns(b[j], {0, 1, 2, 3, 4, 5}));
            // The torque arrangements (2 and 5) from the St Venant torque line's placings.
            const std::size_t from = j == 2 ? 6 : j == 5 ? 7 : j;
            st.block[z(load)].push_back(columns(b[from], {0, 1, 2, 3, 6, 7}));
        }
    }
    own.lanes = section_lanes(d, placer, lines, {0, 1, 2, 3, 4, 5}, d.bsc1(node), d.bsc2(node));
    st.lanes = section_lanes(d, placer, lines, {0, 1, 2, 3, 6, 7}, d.bsc1(node), d.bsc2(node));
    return {std::move(own), std::move(st)};
}

// The placings across the deck that a load chooses from at a section of the carriageway
// from −BSC1 to BSC2 (none for a load the project does not have).
std::vector<engine::Placing> placings_of(const Data& d, Load load, float BSC1, float BSC2) {
    switch (load) {
    case kVehicle: return d.g.LD1 == 0 ? std::vector<engine::Placing>{} : engine::vehicle_placings(d.g.KQI, BSC1, BSC2, d.code_edition);
    case kTrailer: return engine::trailer_placings(d.g.LD2, BSC1, BSC2);
    case kSpecial:
        return d.g.LD3 == 0 || d.wheel_span <= 0 ? std::vector<engine::Placing>{}
                                                 : engine::special_placings(d.g.LD3, d.wheel_span, BSC1, BSC2);
    case kCrowd: return d.g.QREN == 0 ? std::vector<engine::Placing>{} : engine::crowd_placings(d.DL, d.DR, BSC1, BSC2);
    }
    return {};
}

// The pier values VS, TZ, MS, QZ of a load placed along the girder with the effects e on the
// eight pier lines and across the deck at p.
PierRow pier_row(const Floats& e, const engine::Placing& p) {
    static const int column[4] = {0, 4, 2, 6};  // VS, TZ, MS, QZ: the P line of each
    PierRow row{};
    for (int c = 0; c < 4; ++c) row[z(c)] = p.factor * (e[z(column[c])] + e[z(column[c] + 1)] * p.e);
    return row;
}

// The placings across the deck of a load for the torques of a pier top, each a group of loads
// that stand each on its own torque line: the vehicle lanes of engine::lane_groups, a trailer,
// special vehicle or crowd as one load at each of its placings.
Groups torque_groups(const Data& d, Load load, float BSC1, float BSC2) {
    if (load == kVehicle) return d.g.LD1 == 0 ? Groups{} : engine::lane_groups(d.g.KQI, BSC1, BSC2, d.code_edition);
    Groups groups;
    for (const engine::Placing& p : placings_of(d, load, BSC1, BSC2)) groups.push_back({p});
    return groups;
}

// The rows of the largest and the least torque of each load: the torque of a load at
// eccentricity x is TSP + x·TST, so each load of a group across the deck (each vehicle lane at
// its own position, JTG D60-2004 4.3.1) is placed along the girder on its own line, with the
// shear intensities of a reaction, and the group's row is the sum of its loads' rows times their
// factors (the lane reduction of the group); the group of the largest (least) torque over all of
// them is taken, the first of equal values kept. On a deck that is its own mirror image the least
// is then the largest turned over. The placer holds the eight pier lines; the torque lines are
// added to them as lines to place by, and a placing gives its effects on the pier lines.
void torque_rows(const Data& d, Placer& placer, const std::vector<Line>& lines, float BSC1, float BSC2, Loaded& r) {
    std::array<Groups, 4> groups;
    std::set<float> positions;
    for (int load = 0; load < 4; ++load) {
        groups[z(load)] = torque_groups(d, static_cast<Load>(load), BSC1, BSC2);
        add_positions(groups[z(load)], positions);
    }
    OwnLines own(placer, lines, 4, 5, positions, true);
    for (int load = 0; load < 4; ++load) {
        const auto group_row = [&](const std::vector<engine::Placing>& group, int sign) {
            PierRow row{};
            for (const engine::Placing& p : group) {
                const PierRow one = pier_row(own.effects(static_cast<Load>(load), p.e, sign), p);
                for (std::size_t c = 0; c < row.size(); ++c) row[c] += one[c];
            }
            return row;
        };
        const Groups& g = groups[z(load)];
        if (g.empty()) continue;
        const auto at = extreme_groups(g, [&](const auto& group, int sign) { return group_row(group, sign)[1]; });
        r.torque[z(load)] = {group_row(g[at[0]], 1), group_row(g[at[1]], -1)};
    }
}

// The eight pier lines of a set of supports (their sum), loaded for VS, TZ and MS; for a pier
// (`torques`) also the rows of its largest and least torque across the carriageway from −BSC1
// to BSC2.
Loaded load_supports(const Data& d, Placer& placer, const Ints& supports, bool torques = false) {
    std::vector<Line> lines;
    const int node = d.isup_2[z(supports.front() - 1)];
    for (int l = 0; l < 8; ++l) {
        Floats sum(z(d.g.M + 1), 0.0f);
        for (int s : supports)
            for (std::size_t n = 0; n < sum.size(); ++n) sum[n] += d.support_lines[z(s - 1)][z(l)][n];
        lines.push_back(node_line(d, sum, node));
    }
    Loaded r = load_all(placer, lines,
                        {{0, 1, true}, {5, 1, false}, {2, 1, false}, {0, -1, true}, {5, -1, false}, {2, -1, false}});
    if (torques) torque_rows(d, placer, lines, d.bsc1(node), d.bsc2(node), r);
    return r;
}

Loaded load_deflection(const Data& d, Placer& placer, int i) {
    const int node = d.MIDISUP_2[z(i)];
    std::vector<Line> lines;
    for (const Floats& y : d.deflection_lines[z(i)]) lines.push_back(node_line(d, y, node));
    // The live-load deflections are checked without the vehicle's impact.
    return load_all(placer, lines, {{0, 1, false, false, true}, {3, 1, false, false, true}, {3, -1, false, false, true}});
}

// The eight pier rows of one load (VS, TZ, MS, QZ): the longitudinal arrangement of each row
// with its placing across the deck; the torque rows 3 and 7 those of the largest and least
// torque.
using Rows = std::array<PierRow, 8>;

Rows pier_rows(const Data& d, Load load, const Loaded& pier, float BSC1, float BSC2) {
    const Block& b = pier.block[z(load)];
    // Row: arrangement, quantity placed for (0 VS, 1 TZ, 2 MS), largest or least.
    struct Row {
        int arrangement, quantity;
        bool largest;
    };
    static const Row rows[8] = {{0, 0, true},  {0, 1, true},  {1, 1, true},  {2, 2, true},
                                {3, 0, false}, {3, 1, false}, {4, 1, false}, {5, 2, false}};
    static const int column[4] = {0, 4, 2, 6};  // VS, TZ, MS, QZ: the P line of each
    Rows out{};
    for (int r = 0; r < 8; ++r) {
        const Floats& e = b[z(rows[r].arrangement)];
        const int q = column[rows[r].quantity];
        const AcrossPair a =
            across(load, d.g, d.wheel_span, d.DL, d.DR, e[z(q)], e[z(q + 1)], BSC1, BSC2, d.code_edition);
        const Across& at = rows[r].largest ? a.at_max : a.at_min;
        for (int c = 0; c < 4; ++c) out[z(r)][z(c)] = at.of(e[z(column[c])], e[z(column[c] + 1)]);
    }
    out[2] = pier.torque[z(load)][0];
    out[6] = pier.torque[z(load)][1];
    return out;
}

bool in_file(const Data& d, Load load) { return load != kSpecial || d.g.LD3 == 1; }
bool in_555(const Data& d, Load load) { return load != kSpecial || d.g.LD3 >= 1; }

// ---- .LD1 --------------------------------------------------------------------------------

void write_reals(int unit, const Floats& v) {
    if (v.empty()) ftn::write(unit, "(A)", "");
    else ftn::write(unit, "(6E15.6)", v);
}
void write_ints(int unit, const Ints& v) {
    if (v.empty()) ftn::write(unit, "(A)", "");
    else ftn::write(unit, "(10I6)", v);
}

// A record with the impact factors of the vehicles after its text.
void write_impact(int unit, const std::string& text, const Impact& i) {
    ftn::write(unit, "(A)", engine::impact_record(text, i));
}

void write_ld1_head(const Data& d) {
    const engine::GeneralData& g = d.g;
    ftn::write(kLD1, "(1A32,'  活载影响线加载结果')", d.title);
    ftn::write_list(kLD1, "(M,NS,NS_2,NI),(NSPAN,NSPAN_2,NTS,NG)");
    ftn::write(kLD1, "(4I6)", g.M, g.NS, g.NS_2, d.NI);
    ftn::write(kLD1, "(4I6)", g.NSPAN, g.NSPAN_2, g.NTS, g.NG);
    write_impact(kLD1, " LD1,IMPORTANCE,LD2,KQI,QREN,LD3", d.impact);
    ftn::write_list(kLD1, g.LD1, g.IMPORTANCE, g.LD2, g.KQI, g.QREN, g.LD3);
    ftn::write_list(kLD1, "VEL,TCON,THIGH,TLOW,ALPHAT,WIND,AH,FC,LD1_zd,挠度除数");
    ftn::write_list(kLD1, g.VEL, g.TCON, g.THIGH, g.TLOW, g.ALPHAT, g.WIND, g.AH, g.FC, g.LD1_zd, 1.0f);
    if (g.LD3 == 1) {
        const engine::SpecialVehicle& s = d.special;
        ftn::write_list(kLD1, "特种车辆的顺桥向轴数");
        ftn::write_list(kLD1, s.axles);
        ftn::write_list(kLD1, "轴距");
        write_reals(kLD1, s.spacing);
        ftn::write_list(kLD1, "轴重");
        write_reals(kLD1, s.load);
        ftn::write_list(kLD1, "特种车辆的横桥向轮数");
        ftn::write_list(kLD1, s.wheels);
        ftn::write_list(kLD1, "特种车辆的横向间距");
        write_reals(kLD1, s.wheel_spacing);
    }
    Ints KINDP, INS, INF, section_type;
    for (int u = 1; u <= g.NS; ++u) KINDP.push_back(std::count(d.isup_1.begin(), d.isup_1.end(), u) >= 2 ? 2 : 1);
    Floats RPIER, span_values, section_values, sidewalks{0, 0, d.DL, d.DR, 0, d.DG};
    for (const auto& r : d.restraint) RPIER.insert(RPIER.end(), {r[0], r[1], r[2], r[3], 0.0f});
    for (int s = 1; s <= g.NS_2; ++s) INS.push_back(d.isup_2[z(s - 1)]), INS.push_back(s);
    for (int I = 0; I < d.NI; ++I) {
        const int node = d.INF1[z(I)];
        INF.push_back(node), INF.push_back(d.INF2[z(I)]);
        section_type.push_back(d.type_of(node));
        section_values.push_back(d.X[z(node - 1)]), section_values.push_back(d.RR0[z(node - 1)]);
    }
    // Each table after its title, in the order of the readers.
    struct Table {
        const char* title;
        const Ints* ints;
        const Floats* reals;
    };
    const Table tables[] = {
        {"(isup(i),i=1,NS)", &d.isup, nullptr},
        {"(isup_2(i),i=1,NS_2)", &d.isup_2, nullptr},
        {"(isup_1(i),i=1,NS_2)", &d.isup_1, nullptr},
        {"(KINDP(i),i=1,NS)", &KINDP, nullptr},
        {"((RPIER(I,J),J=1,5),I=1,NS_2)", nullptr, &RPIER},
        {"(KTS(I),I=1,M+1)", &d.KTS, nullptr},
        {"((INS(I,J),J=1,2),I=1,NS_2)", &INS, nullptr},
        {"((INF(I,J),J=1,2),I=1,NI)", &INF, nullptr},
        {"(Span(i),i=1,NSPAN)", nullptr, &d.Span},
        {"(Span_2(i),i=1,NSPAN_2)", nullptr, &d.Span_2},
        {"BO,BL,DL,DR,DX,DG", nullptr, &sidewalks},
        {"(KTS(INF(I,1)),I=1,NI)", &section_type, nullptr},
        {"((X(INF(I,1)),RR0(INF(I,1))),I=1,NI)", nullptr, &section_values},
        {"(VSH(I),MSH(I),TSH(I),I=1,NS_2)", nullptr, &d.VSH3},
        {"(DEFH(I),ROTH(I),I=1,NSPAN_2+NS_2)", nullptr, &d.DEFH2},
        {"((EJGK(I,J),J=1,2),I=1,NSPAN_2)", nullptr, &d.EJGK2},
        {"(RSPAN(I),I=1,NSPAN_2)", nullptr, &d.RSPAN},
    };
    for (const Table& t : tables) {
        ftn::write_list(kLD1, t.title);
        if (t.ints) write_ints(kLD1, *t.ints);
        else write_reals(kLD1, *t.reals);
    }
}

const char* const kLoadName[4] = {"汽车", "挂车", "特种挂车", "人群"};

// ---- the run -------------------------------------------------------------------------------

struct Results {
    std::vector<Loaded> sections, piers, supports, deflections;
    std::vector<Loaded> st_venant_sections;  // an open deck's sections on their St Venant lines
};

float largest_span(const Data& d) {
    float L = 0;
    for (float s : d.Span) L = std::max(L, s);
    for (float s : d.Span_2) L = std::max(L, s);
    return L;
}

// The impact factors of the project's code edition. Under the new one the girder's rigidity
// and weight are those of the standard section (the middle node) of its largest span, read
// from .SE3: the bending inertia SIUU and the dead load PH a metre, with the deck; a girder of
// one program span takes the frequency of a simply supported span.
Impact impact_factors(const Data& d) {
    const float L = largest_span(d);
    if (d.code_edition == 0) return span_impact(L);
    std::size_t f = 0;
    for (std::size_t s = 1; s < d.Span_2.size(); ++s)
        if (d.Span_2[s] > d.Span_2[f]) f = s;
    const int node = d.ISTAN.at(f);
    ftn::open(kIn, d.project.file(".SE3"), ftn::Status::Old);
    float PH = 0, EPH = 0, SIUU = 0;
    for (int i = 1; i <= node; ++i) ftn::scan_key(kIn, 16, " PH,EPH,SIUU FOR");
    ftn::read_list(kIn, PH, EPH, SIUU);
    ftn::close(kIn);
    if (!(PH > 0) || !(SIUU > 0) || !(d.E > 0))
        engine::refuse("截面 " + std::to_string(node) + " 的恒载集度 PH=" + ftn::write_text("(E12.4)", PH) + "、惯矩 SIUU=" +
                       ftn::write_text("(E12.4)", SIUU) + " 或弹性模量 E=" + ftn::write_text("(E12.4)", d.E) +
                       " 不大于 0, 无法计算结构基频和汽车冲击系数");
    // A girder of one span is simply supported: it has the one frequency of that span.
    return frequency_impact(L, d.E, SIUU, PH, d.Span_2.size() == 1);
}

Results place_everything(const Data& d) {
    Placer placer(d.g, d.g.LD3 == 1 ? &d.special : nullptr, d.X.back(), largest_span(d), d.impact);
    Results r;
    for (int I = 0; I < d.NI; ++I) {
        auto [own, st_venant] = load_section(d, placer, I, d.open_deck);
        r.sections.push_back(std::move(own));
        if (d.open_deck) r.st_venant_sections.push_back(std::move(st_venant));
    }
    for (int u = 1; u <= d.g.NS; ++u) {
        Ints supports;
        for (int s = 1; s <= d.g.NS_2; ++s)
            if (d.isup_1[z(s - 1)] == u) supports.push_back(s);
        if (supports.empty()) engine::refuse("墩台 " + std::to_string(u) + " 没有对应的程序墩台");
        r.piers.push_back(load_supports(d, placer, supports, true));
    }
    for (int s = 1; s <= d.g.NS_2; ++s) r.supports.push_back(load_supports(d, placer, {s}));
    for (int i = 0; i < d.listed(); ++i) r.deflections.push_back(load_deflection(d, placer, i));
    return r;
}

Floats flat(const Block& b) {
    Floats v;
    for (const Floats& row : b) v.insert(v.end(), row.begin(), row.end());
    return v;
}

void write_ld1_sections(const Data& d, const std::vector<Loaded>& sections) {
    for (int I = 0; I < d.NI; ++I) {
        const Loaded& s = sections[z(I)];
        ftn::write_list(kLD1, "(QYS(L),QYS(L+1),L=1,4)  截面", d.INF1[z(I)]);
        Floats F;
        for (int k = 0; k < 2; ++k)
            for (int load = 0; load < 4; ++load) F.push_back(s.F[z(load)][z(k)]);
        write_reals(kLD1, F);
        ftn::write_list(kLD1, "((MXP,MXT,QYP,QYT,TZP,TZT),J=1,6)");
        for (int load = 0; load < 4; ++load)
            if (in_file(d, static_cast<Load>(load))) write_reals(kLD1, flat(s.block[z(load)]));
    }
}

void write_tr1_sections(const Data& d, const std::vector<Loaded>& sections, int unit, const char* lanes_title);

void write_ld1_blocks(const Data& d, const Results& r) {
    for (int u = 1; u <= d.g.NS; ++u)
        for (int load = 0; load < 4; ++load) {
            if (!in_file(d, static_cast<Load>(load))) continue;
            ftn::write(kLD1, "(' 墩台',I3,2X,1A)", u, kLoadName[load]);
            ftn::write_list(kLD1, "((VSP,VST,MSP,MST,TSP,TST,FSP,FST),J=1,6)");
            write_reals(kLD1, flat(r.piers[z(u - 1)].block[z(load)]));
        }
    write_ld1_sections(d, r.sections);
    for (int i = 0; i < d.listed(); ++i)
        for (int load : {kVehicle, kTrailer, kCrowd}) {
            ftn::write(kLD1, "(' 截面',I4,2X,1A,'  (DEFP,MDEF,ROTP,ROTT)')", d.MIDISUP_2[z(i)], kLoadName[load]);
            write_reals(kLD1, flat(r.deflections[z(i)].block[z(load)]));
        }
    // An open deck's girders take their torques from the St Venant torque of the section: its
    // section values and torque placings across the deck end the file.
    if (!d.open_deck) return;
    ftn::write_list(kLD1, engine::kStVenantLive);
    write_ld1_sections(d, r.st_venant_sections);
    ftn::write_list(kLD1, engine::kStVenantTorques);
    write_tr1_sections(d, r.st_venant_sections, kLD1, engine::kStVenantLanes);
}

// ---- .LD2 ---------------------------------------------------------------------------------

void write_ld2(const Data& d) {
    const int NG = d.g.NG;
    for (int I = 0; I < d.NI; ++I) {
        ftn::write(kLD2, "(' 截面',I4,'  温度、沉降作用 (MX,QY,QL,QR)')", d.INF1[z(I)]);
        // Whole-section values: 1 °C, the vertical gradient (mode one, the sunshine's larger
        // effect, and mode two, each with its own components, so that the values of a mode
        // travel together into the combinations), the settlement combinations (largest and
        // least, component by component).
        // An open deck's girders take the St Venant part of the torque.
        std::array<std::array<float, 4>, 5> whole{};
        const auto& t = d.temperature;
        const auto temperature = [&](int m, int c) {
            return c == 1 && d.open_deck ? d.st_venant_temperature[z(m)][z(I)] : t[z(m)][z(I)][z(c)];
        };
        const auto settlement = [&](int s, int c) {
            return c == 1 && d.open_deck ? d.st_venant_settlement[z(s)][z(I)] : d.settle_force[z(s)][z(I)][z(c)];
        };
        for (int c = 0; c < 3; ++c) {
            for (int m = 0; m < 3; ++m) whole[z(m)][z(c)] = temperature(m, c);
            for (int k = 0; k < d.ncomb; ++k) {
                float v = 0;
                for (int s = 0; s < d.g.NS_2; ++s) v += d.SUB[z(k)][z(s)] * settlement(s, c);
                whole[3][z(c)] = k == 0 ? v : std::max(whole[3][z(c)], v);
                whole[4][z(c)] = k == 0 ? v : std::min(whole[4][z(c)], v);
            }
        }
        const Floats& sh = d.shares[z(I)];
        for (int i = 0; i < NG; ++i) {
            ftn::write(kLD2, "(' 主梁',I3)", i + 1);
            const float RMX = sh[z(3 * i)], RQY = sh[z(3 * i + 1)], RTL = sh[z(3 * NG + i)], RTR = sh[z(3 * NG + i + 1)];
            for (const auto& w : whole)  // w: MX, TZ, QY
                ftn::write(kLD2, "(4E15.6)", RMX * w[0], RQY * w[2], RTL * w[1], RTR * w[1]);
        }
    }
}

// ---- .TR2 ---------------------------------------------------------------------------------

void write_matrix(const Matrix& m) {
    for (const Floats& row : m) ftn::write(kTR2, "(6E15.6)", row);
}

// The seven rows of a reaction block, each the largest and the least vertical reaction (kN):
// uniform temperature, sunshine (the vertical temperature modes), settlement, vehicle (with
// its impact), trailer, special vehicle, crowd. The stage analysis adds rows 1 and 2 where
// they press or lift, row 3 always, and of rows 4 to 7 vehicle and crowd together or the
// trailer, whichever is worse, the special vehicle in place of the vehicle where it is worse.
using ReactionRows = std::array<std::array<float, 2>, 7>;

// The part of program support s's reactions that a bearing takes, by its share of the
// support's vertical force and moment about the longitudinal axis (the whole support: {1, 0}).
ReactionRows reaction_rows(const Data& d, const Results& r, int s, Share share) {
    ReactionRows rows{};
    // Temperature: a uniform change between the rise and the fall (THIGH and TLOW, each with the
    // shrinkage-equivalent TCON), and the sunshine by either vertical mode.
    const auto temperature = [&](int c) {
        const std::array<float, 2>& t = d.temperature_reaction[z(c)][z(s - 1)];
        return share.V * t[0] + share.T * t[1];
    };
    const float rise = temperature(0) * (d.g.THIGH + d.g.TCON), fall = temperature(0) * (d.g.TLOW + d.g.TCON);
    rows[0] = {std::max(rise, fall), std::min(rise, fall)};
    rows[1] = {std::max(temperature(1), temperature(2)), std::min(temperature(1), temperature(2))};
    // Settlement: the support's share of the vertical reaction of its pier in every
    // combination, standing at the support's bearing centre (a pier settles as a whole).
    const int u = d.isup_1[z(s - 1)];
    const float part = 1.0f / static_cast<float>(std::count(d.isup_1.begin(), d.isup_1.end(), u));
    for (int k = 0; k < d.ncomb; ++k) {
        float v = 0;
        for (int t = 0; t < d.g.NS_2; ++t) v += d.SUB[z(k)][z(t)] * d.settle_reaction[z(t)][z(u - 1)] * part;
        v *= share.V;
        rows[2] = {k == 0 ? v : std::max(rows[2][0], v), k == 0 ? v : std::min(rows[2][1], v)};
    }
    // The live loads, each placed for the bearing's share of the support's reactions.
    const int node = d.isup_2[z(s - 1)];
    for (int load = 0; load < 4; ++load)
        rows[z(3 + load)] = bearing_reaction(static_cast<Load>(load), d.g, d.wheel_span, d.DL, d.DR,
                                             r.supports[z(s - 1)].block[z(load)], share, d.bsc1(node), d.bsc2(node),
                                             d.code_edition);
    return rows;
}

// The program support that carries the bearings of a section: the one at the section, else
// the nearest along the girder.
int support_of(const Data& d, int32_t section) {
    const auto gap = [&](int s) { return std::fabs(d.X[z(d.isup_2[z(s - 1)] - 1)] - d.X[z(section - 1)]); };
    int best = 1;
    for (int s = 2; s <= d.g.NS_2; ++s)
        if (gap(s) < gap(best)) best = s;
    return best;
}

void write_reaction_block(const ReactionRows& rows) {
    static const char* const labels[7] = {"  温度变化  ", "  日照温差  ", "  支座沉降  ", "  汽    车  ",
                                          "  挂    车  ", "  特种挂车  ", "  人    群  "};
    for (int j = 0; j < 7; ++j) ftn::write(kTR2, "(1A12,2F20.3)", labels[j], rows[z(j)][0], rows[z(j)][1]);
}

// A project with construction stages: one block per bearing of the last stage, in the order
// of the stage analysis, after the number of nodes it counts them on. The bearings of a
// section share the reactions of its program support as a rigid cap about the support's
// bearing centre.
void write_bearing_reactions(const Data& d, const Results& r) {
    const std::vector<Bearing>& bearings = d.last.bearings;
    ftn::write(kTR2, "(2I6)", d.g.NG, d.last.count);
    ftn::write_list(kTR2, "各支座竖向反力 (KN):  最大  最小");
    ftn::write_list(kTR2, "支座为最后施工阶段的支座; 活载按刚性墩帽分配到同一截面的各支座");
    for (std::size_t b = 0; b < bearings.size(); ++b) {
        const int s = support_of(d, bearings[b].section);
        std::vector<float> a;
        std::size_t at = 0;
        for (std::size_t k = 0; k < bearings.size(); ++k) {
            if (support_of(d, bearings[k].section) != s) continue;
            if (k == b) at = a.size();
            a.push_back(bearings[k].ecc - d.EB_C[z(s - 1)]);
        }
        ftn::write(kTR2, "(1A12,'  支座',I4,'  截面',I4,'  偏心',F9.3,'  墩台',I4)", "  恒载集中力",
                   static_cast<int>(b + 1), bearings[b].section, bearings[b].ecc, d.isup_1[z(s - 1)]);
        write_reaction_block(reaction_rows(d, r, s, rigid_cap(a)[at]));
    }
}

// A project without stages: one block per program support.
void write_support_reactions(const Data& d, const Results& r) {
    ftn::write(kTR2, "(2I6)", d.g.NG, d.g.NS_2);
    ftn::write_list(kTR2, "各支座竖向反力 (KN):  最大  最小");
    for (int s = 1; s <= d.g.NS_2; ++s) {
        ftn::write(kTR2, "(1A12,'  支座',I4,'  节点',I4)", "  恒载集中力", s, d.isup_2[z(s - 1)]);
        write_reaction_block(reaction_rows(d, r, s, {1, 0}));
    }
}

// The girders' shares of a unit load across a section whose transverse points are x: moments
// and torques by the rigid cross-beam, shears by the lever rule, each matrix after its title.
void write_distribution(const Floats& x) {
    ftn::write_list(kTR2, "((MX(I,J),J=1,NG+2),I=1,NG)");
    write_matrix(rigid_crossbeam(x));
    ftn::write_list(kTR2, "((QY(I,J),J=1,NG+2),I=1,NG)");
    write_matrix(lever_rule(x));
    ftn::write_list(kTR2, "((TZ(I,J),J=1,NG+2),I=1,NG)");
    write_matrix(rigid_crossbeam(x));
}

// The matrices of each span (at the girders of its middle section's type), then those of each
// section type at its own girders, which the distribution engine takes for the computing
// sections of that type.
void write_tr2(const Data& d, const Results& r) {
    const engine::GeneralData& g = d.g;
    if (d.staged) write_bearing_reactions(d, r);
    else write_support_reactions(d, r);
    ftn::write(kTR2, "(A)", " 内力横向分配矩阵：");
    for (int j = 0; j < g.NSPAN_2; ++j) {
        ftn::write_list(kTR2, "跨号 =", j + 1);
        write_distribution(d.SC0[z(d.type_of(d.MID[z(j)]) - 1)]);
    }
    ftn::write(kTR2, "(A)", engine::kTypeMatrices);
    for (int t = 1; t <= g.NTS; ++t) {
        ftn::write_list(kTR2, "截面类型 =", t);
        write_distribution(d.SC0[z(t - 1)]);
    }
}

// ---- .TR1 ---------------------------------------------------------------------------------

engine::LoadBlock load_block(const Block& b) {
    engine::LoadBlock out{};
    for (std::size_t J = 0; J < 6; ++J)
        for (std::size_t c = 0; c < 6; ++c) out[J][c] = b[J][c];
    return out;
}

// The torque placings of every section in the layout of .TR1, the vehicle's from its lanes
// that stood each on its own line; then the block of those lanes under `lanes_title`.
void write_tr1_sections(const Data& d, const std::vector<Loaded>& sections, int unit, const char* lanes_title) {
    engine::TorqueLoads loads{.LD1 = d.g.LD1, .LD2 = d.g.LD2, .LD3 = d.g.LD3, .KQI = d.g.KQI, .QREN = d.g.QREN,
                              .PA = d.DL, .PB = d.DR, .wheel_span = d.wheel_span, .code_edition = d.code_edition};
    std::vector<engine::LaneExtremes> lanes;
    for (int I = 0; I < d.NI; ++I) {
        const int node = d.INF1[z(I)];
        const auto& b = sections[z(I)].block;
        ftn::write_list(kLog, " SECTION=", node);
        ftn::write_list(kLog, " LD1=", d.g.LD1);
        lanes.push_back(sections[z(I)].lanes);
        const engine::SectionTorques t =
            engine::section_torques(loads, d.bsc1(node), d.bsc2(node), load_block(b[0]), load_block(b[1]),
                                    load_block(b[2]), load_block(b[3]), kLog, &lanes.back());
        engine::write_tr1_section(unit, t, d.g.LD3);
    }
    engine::write_lanes_block(unit, lanes_title, d.INF1, lanes);
}

void write_tr1(const Data& d, const Results& r) { write_tr1_sections(d, r.sections, kTR1, engine::kLaneTorques); }

// ---- .555 ---------------------------------------------------------------------------------

void write_555_head(const Data& d) {
    ftn::write_list(k555, "WUL");
    ftn::write(k555, "('          ***************************************','*********************')");
    ftn::write(k555, "(10X,'*',58X,'*',/,10X,'*',58X,'*')");
    ftn::write(k555, "(10X,'*',5X,1A48,5X,'*',/,29X,'有关墩台的活载计算结果',/,29X,'文件名：',1A4,'.555')", d.title,
               d.project.entry.main_name);
    ftn::write(k555, "(10X,'*',58X,'*',/,10X,'*',58X,'*')");
    ftn::write(k555, "('          ***************************************','*********************')");
    ftn::write(k555, "(/,/,'   说明：本文件汇总了',/,'   (一)\t使用荷载作用下,上部结构相对于','墩台顶面的位移',/,"
                     "'   (二)\t活荷载','对墩台顶的作用力',/,'   (三)\t支点截面及跨中截面的','挠度与转角',/,/,"
                     "'   其中，墩台顶作用力符号定义如下：')");
    ftn::write(k555, "('   坐标轴: 与上部结构相同, 即',/,'     Y --- 竖轴, 向下为正;',/,'     Z --- 纵轴, 沿道路前进方向为正;',/,"
                     "'     X --- 横轴, 面向道路前进方向, 指向右为正;',/,/,'   对墩顶作用力或力矩矢量，与坐标轴方向一致者为正。',/,/,"
                     "'   汽车、挂车、特种挂车和人群按影响线最不利布置，','汽车已计入冲击 (挠度不计);',/,"
                     "'   VS 竖向力, TZ 绕纵轴弯矩, MS 绕横轴弯矩, QZ 沿纵轴剪力;',/,"
                     "'   每一行为同一种布置下的四个作用力;',/,'   第 1、2 行均为竖向力最大的候选布置,',/,"
                     "'   第 5、6 行均为竖向力最小的候选布置。',/,'   挠度以向下为正, 转角为截面绕纵轴的扭转角。',/)");
    ftn::write(k555, "(/,/,'  墩台中心相对桥梁设计中心、剪力中心的偏心(M):')");
    for (int k = 0; k < d.g.NS_2; ++k) ftn::write(k555, "('  墩台   ',I4,F10.4,4X,1F10.4)", k + 1, d.ED_C[z(k)], d.ED_SC[z(k)]);
    ftn::write(k555, "(/,/,'  支座重心相对桥梁设计中心、剪力中心的预设偏心(M):')");
    for (int k = 0; k < d.g.NS_2; ++k) ftn::write(k555, "('  墩台   ',I4,F10.4,4X,1F10.4)", k + 1, d.EB_C[z(k)], d.EB_SC[z(k)]);
}

void write_555_piers(const Data& d, const Results& r) {
    static const char* const titles[4] = {"(/,'(5-1) 汽车对墩顶',I3,' 的挠曲扭转作用力(已计入冲击)')",
                                          "(/,'(5-2) 挂车对墩顶',I3,' 的挠曲扭转作用力')",
                                          "(/,'(5-3) 特种挂车对墩顶',I3,' 的挠曲扭转作用力')",
                                          "(/,'(5-4) 人群对墩顶',I3,' 的挠曲扭转作用力')"};
    static const char* const labels[8] = {" VS 为最大时 ", " VS 为最大时 ", " TZ 为最大时 ", " MS 为最大时 ",
                                          " VS 为最小时 ", " VS 为最小时 ", " TZ 为最小时 ", " MS 为最小时 "};
    for (int u = 1; u <= d.g.NS; ++u) {
        ftn::write(k555, "(/,' @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@',/,' 墩台号 =',I3,'  ~~~~~~~~~~~~~~~~~~~~~~~~~~',/)",
                   u);
        int first = 0;
        while (d.isup_1[z(first)] != u) ++first;
        const int node = d.isup_2[z(first)];
        for (int load = 0; load < 4; ++load) {
            if (!in_555(d, static_cast<Load>(load))) continue;
            ftn::write(k555, titles[load], u);
            ftn::write(k555, "(/,'                     竖向力 VS    绕纵轴弯矩TZ  ','绕横轴弯矩MS  沿纵轴剪力QZ',/,"
                             "'                      (KN)           (KN*M)      ','  (KN*M)         (KN)')");
            const Rows rows = pier_rows(d, static_cast<Load>(load), r.piers[z(u - 1)], d.bsc1(node), d.bsc2(node));
            for (int j = 0; j < 8; ++j) {
                const auto& w = rows[z(j)];
                ftn::write(k555, "(2X,A13,2X,4E14.6)", labels[j], w[0], w[1], w[2], w[3]);
            }
        }
    }
    ftn::write(k555, "(/,/,' @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@')");
}

// The live-load rows of one load at a support or mid-span section: the largest deflection,
// the largest and the least rotation, each with the other value of its placing, moved from
// the shear centre to the design centre line.
std::array<std::array<float, 2>, 3> deflection_rows(const Data& d, Load load, const Block& b, int node) {
    const float B1 = d.bsc1(node), B2 = d.bsc2(node), OFFS = d.XSC[z(d.type_of(node) - 1)];
    auto at = [&](const Floats& e, int q) {
        return across(load, d.g, d.wheel_span, d.DL, d.DR, e[z(q)], e[z(q + 1)], B1, B2, d.code_edition);
    };
    std::array<std::array<float, 2>, 3> L{};
    const AcrossPair a1 = at(b[0], 0), a2 = at(b[1], 2), a3 = at(b[2], 2);
    L[0] = {a1.max, a1.at_max.of(b[0][2], b[0][3])};
    L[1] = {a2.at_max.of(b[1][0], b[1][1]), a2.max};
    L[2] = {a3.at_min.of(b[2][0], b[2][1]), a3.min};
    for (auto& row : L) row[0] -= row[1] * OFFS;
    return L;
}

void write_555_deflections(const Data& d, const Results& r) {
    ftn::write(k555, "(/,/,/,'          @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@','@@@@@@@@@@@@@@@@@@@@',/,10X,12X,"
                     "'支点截面及跨中挠度与转角的活载计算结果',13X,/,/,10X,10X,'说明:  此结果未计入混凝土徐变  需要时 ',10X,/,"
                     "10X,6X,'请乘以适当倍数, 见桥规 JTJ 023-85 第 5.2.30 条',/,'          @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@',"
                     "'@@@@@@@@@@@@@@@@@@@@',/)");
    static const char* const labels[3][3] = {{" 汽 挠度最大 ", "    转角最大 ", "    转角最小 "},
                                             {" 挂 挠度最大 ", "    转角最大 ", "    转角最小 "},
                                             {" 人 挠度最大 ", "    转角最大 ", "    转角最小 "}};
    for (int i = 0; i < d.listed(); ++i) {
        const int node = d.MIDISUP_2[z(i)];
        const bool mid = std::find(d.MID.begin(), d.MID.end(), node) != d.MID.end();
        ftn::write(k555, mid ? "(/,'         跨中截面',1I4,' 在桥梁设计中心线处的','挠度与转角',/,"
                               "'#############################################################')"
                             : "(/,'         支点截面',1I4,' 在桥梁设计中心线处的','挠度与转角',/,"
                               "'#############################################################')",
                   node);
        ftn::write(k555, "(/,13X,'荷载情况',10X,'  挠度(M) ',8X,'转角(弧度)')");
        ftn::write(k555, "(9X,' 恒    载',8X,F12.8,F16.8)", d.DEFH2[z(2 * i)], d.DEFH2[z(2 * i + 1)]);
        ftn::write(k555, "(9X,' 太阳照射',8X,2E15.6)", d.SUNDY[z(i)], d.SUNRZ[z(i)]);
        int k = 0;
        for (int load : {kVehicle, kTrailer, kCrowd}) {
            const auto rows = deflection_rows(d, static_cast<Load>(load), r.deflections[z(i)].block[z(load)], node);
            ftn::write_list(k555);
            for (int j = 0; j < 3; ++j) ftn::write(k555, "(9X,A13,4X,4E15.6)", labels[k][j], rows[z(j)][0], rows[z(j)][1]);
            ++k;
        }
    }
    ftn::write(k555, "(A)", std::string(70, '='));
}

}  // namespace

void run() {
    Data d;
    d.project = engine::start("WUL");
    std::string name = d.project.entry.main_name;
    name.erase(name.find_last_not_of(' ') + 1);
    for (const char* ext : {".0AA", ".0A4", ".SE1", ".SE3", ".IN1", ".PIL", ".333", ".331", ".332"})
        if (!ftn::exists(d.project.file(ext))) engine::refuse("文件 " + name + ext + " 不存在, 请先运行 hob 和 tuz");
    read_general(d);
    read_special_vehicle(d);
    check_limits(d);
    read_in1(d);
    if (d.INF1.empty()) engine::refuse("没有计算截面, 无法加载");
    read_se1(d);
    read_tuz_results(d);
    read_stage_bearings(d);
    if (!ftn::exists(d.project.file(".0A7"))) engine::refuse("文件 " + name + ".0A7 不存在, 请先完成活载输入");
    d.code_edition = engine::code_edition(d.project, kIn);
    d.impact = impact_factors(d);
    write_impact(kLog, " 汽车冲击系数", d.impact);
    ftn::write_list(kLog, "活载加载: 各计算截面、墩台和支点截面");
    const Results r = place_everything(d);

    ftn::open(kLD1, d.project.file(".LD1"), ftn::Status::Replace);
    write_ld1_head(d);
    write_ld1_blocks(d, r);
    ftn::close(kLD1);
    ftn::open(kLD2, d.project.file(".LD2"), ftn::Status::Replace);
    write_ld2(d);
    ftn::close(kLD2);
    ftn::open(kTR2, d.project.file(".TR2"), ftn::Status::Replace);
    write_tr2(d, r);
    ftn::close(kTR2);
    ftn::open(kTR1, d.project.file(".TR1"), ftn::Status::Replace);
    write_tr1(d, r);
    ftn::close(kTR1);
    ftn::open(k555, d.project.file(".555"), ftn::Status::Replace);
    write_555_head(d);
    write_555_piers(d, r);
    write_555_deflections(d, r);
    ftn::close(k555);
    ftn::write_list(kLog, "活载计算结束: .LD1 .LD2 .TR2 .TR1 .555");
    engine::write_stop_line();
}

}  // namespace wul
