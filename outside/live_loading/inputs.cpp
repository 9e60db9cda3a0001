// The inputs of wul: the project's general data, the influence lines and support values of tuz,
// the section data of hob, the stage piers of a project with stages, and the impact factors.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <string>
#include <vector>
#include "outside/live_loading/run_data.h"
#include "runtime/fortran/io.h"
#include "structure_input/live_load/live_load_file.h"

namespace wul::detail {

using engine::skip;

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
                            std::span(d.RR0), std::span(d.LL), std::span(d.Span), std::span(d.Span_2))
        .check_section_types(g.NTS);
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
    const engine::ReadPlace at = engine::next_read(kIn);
    const Floats types = read_floats(kIn, 6 * g.NTS);
    for (int t = 0; t < g.NTS; ++t) {
        const float* k = &types[z(6 * t)];
        engine::check_section_constants(at.ended(kIn), t + 1, {k[0], k[1], k[2], k[3], k[4]});
    }
    find(8, " DL,DR");
    ftn::read_list(kIn, d.DL, d.DR);
    find(16, " (BO,BL,BR,XCC,Y");
    const engine::ReadPlace widths_at = engine::next_read(kIn);
    const Floats widths = read_floats(kIn, 6 * g.NTS);
    for (int t = 0; t < g.NTS; ++t) {
        engine::check_section_widths(widths_at.ended(kIn), t + 1, widths[z(6 * t + 1)], widths[z(6 * t + 2)],
                                     widths[z(6 * t + 3)]);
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
        const engine::ReadPlace at = engine::next_read(kIn);
        d.shares.push_back(read_floats(kIn, 4 * g.NG + 1));
        engine::check_section_shares(at.ended(kIn), I + 1, d.shares.back());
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

// The temperature cases of .333's displacement tables and the displacements of a row, in order.
constexpr const char* kCases[3] = {"均匀温升 1 度", "竖向温度模式一", "竖向温度模式二"};
constexpr const char* kMotions[6] = {"竖向位移", "绕横轴转动", "绕纵轴转动", "径向位移", "绕竖轴转动", "纵向位移"};

void read_tuz_results(Data& d) {
    const engine::GeneralData& g = d.g;
    ftn::open(kIn, d.project.file(".333"), ftn::Status::Old);
    ftn::scan_key(kIn, 16, " 截面号       竖");
    d.restraint.resize(z(g.NS_2));
    for (auto& r : d.restraint) ftn::read_list(kIn, r[0], r[1], r[2], r[3]);
    // The displacements of the support and mid-span nodes in each case (the first record of a
    // node), in the order of the pier restraints.
    std::array<std::map<int32_t, std::array<float, 6>>, 3> displacement;
    std::array<engine::ReadPlace, 3> rows;  // the records of each case's rows
    for (int c = 0; c < 3; ++c) {
        find_text(kIn, "而在墩台和跨中截面产生位移");
        skip(kIn);
        rows[z(c)] = engine::next_read(kIn);
        for (int i = 0; i < d.listed(); ++i) {
            int32_t node = 0;
            std::array<float, 6> v{};
            ftn::read(kIn, "(1I3,6E12.5)", node, v[0], v[1], v[2], v[3], v[4], v[5]);
            // The sunshine's rows go on into the deflection table of .555.
            for (std::size_t j = 0; j < v.size(); ++j)
                engine::refuse_beyond(
                    engine::last_read(kIn),
                    [&] { return std::string(kCases[z(c)]) + "在截面 " + std::to_string(node) + " 的" + kMotions[j]; },
                    v[j], engine::kLargestDeflection);
            if (c == 1) d.SUNDY.push_back(v[0]), d.SUNRZ.push_back(v[2]);
            displacement[z(c)].emplace(node, v);
        }
        rows[z(c)] = rows[z(c)].ended(kIn);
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
            const int32_t node = d.isup_2[z(s - 1)];
            const auto row = displacement[z(c)].find(node);
            // A support without its row: the rows are numbered by nodes that are not the supports'.
            if (row == displacement[z(c)].end())
                engine::refuse_value(rows[z(c)], "墩台" + std::to_string(s) + " 的节点 isup_2", engine::value_text(node),
                                     "在位移表中没有它的行");
            const std::array<float, 6>& D = row->second;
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
    const std::vector<Stage> piers = read_stage_piers(kIn, stages, d.g.M + 1);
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
        engine::refuse("截面 " + std::to_string(node) + " 的恒载集度 PH=" + ftn::starred_text("(E12.4)", PH) + "、惯矩 SIUU=" +
                       ftn::starred_text("(E12.4)", SIUU) + " 或弹性模量 E=" + ftn::starred_text("(E12.4)", d.E) +
                       " 不大于 0, 无法计算结构基频和汽车冲击系数");
    // A girder of one span is simply supported: it has the one frequency of that span.
    return frequency_impact(L, d.E, SIUU, PH, d.Span_2.size() == 1);
}

}  // namespace wul::detail
