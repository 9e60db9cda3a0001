// The inputs of gelt: general data, girder list, anchorage flags, stages, and the stage report
// of the construction-stage analysis.
#include <algorithm>
#include <string>

#include "engines/gelt/gelt.h"
#include "engines/prestress/prestress.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace gelt {

void read_inputs(Gelt& g) {
    ftn::open(k0AA, g.project.file(".0AA"), ftn::Status::Old);
    engine::skip(k0AA);
    engine::read_general_values(k0AA, g.general);
    g.M = g.general.M;
    prestress::check_limit("M", g.M, kMaxElements);
    prestress::check_limit("NG", g.general.NG, kMaxGirders);
    g.girders = engine::represented_girders(g.project, k0A4, g.general.NG);
    g.NG = g.girders.NG;
    prestress::check_limit("NG", g.NG, kMaxGirders);
    engine::skip(k0AA);
    if (g.general.LD3 == 1) engine::pass_special_vehicle(k0AA);
    Ints isup{"isup", 26}, isup_2{"isup_2", 26}, isup_1{"isup_1", 26}, KTS{"KTS", kMaxElements + 1};
    Vec RR0{"RR0", kMaxElements + 1};
    engine::read_node_lists(k0AA, isup.section(1, g.general.NS), isup_2.section(1, g.general.NS_2),
                            isup_1.section(1, g.general.NS_2), KTS.section(1, g.M + 1), RR0.section(1, g.M + 1),
                            g.LL.section(1, g.M));
    ftn::close(k0AA);
    // Element ends: the left end of an element repeats the right end of the one before.
    float x = 0;
    for (int32_t e = 1; e <= g.M; ++e) {
        g.X(2 * e - 1) = x;
        x += g.LL(e);
        g.X(2 * e) = x;
    }
    engine::read_anchorage(g.project, kNAG, g.M, g.anchorage);
    prestress::DesignData design;
    prestress::READ1(k0P1, g.project.file(".0P1"), design);
    g.stages = engine::read_stages(g.project);
    prestress::check_limit("NSTAGE", g.stages.NSTAGE, kMaxStages);
}

namespace {

void take_deflection(Extremes& x, const DeflectionRow& r, int32_t NG) {
    for (float d : {r.deflection.front(), r.deflection[static_cast<std::size_t>(NG - 1)]}) {
        x.deflection_max = std::max(x.deflection_max, d);
        x.deflection_min = std::min(x.deflection_min, d);
    }
    x.rotation_max = std::max(x.rotation_max, r.rotation);
    x.rotation_min = std::min(x.rotation_min, r.rotation);
}

// n deflection rows: the node (one of the girder's), NG deflections, the section rotation.
std::vector<DeflectionRow> deflection_rows(Gelt& g, int32_t n) {
    std::vector<DeflectionRow> rows(static_cast<std::size_t>(std::max(n, 0)));
    for (DeflectionRow& r : rows) {
        r.deflection.resize(static_cast<std::size_t>(g.NG));
        ftn::read_list(kJX6, r.node);
        engine::refuse_outside(engine::last_read(kJX6), "节点号", r.node, 1, g.M + 1);
        ftn::read_list(kJX6, r.deflection);
        ftn::read_list(kJX6, r.rotation);
        take_deflection(g.extremes, r, g.NG);
    }
    return rows;
}

// The increment rows before and the cumulative rows after their title; the cumulative ones kept.
std::vector<DeflectionRow> deflections(Gelt& g, int32_t n) {
    deflection_rows(g, n);
    engine::skip(kJX6);
    return deflection_rows(g, n);
}

// The element rows of every girder after the row count: four heading records and the rows.
// Each girder lists its working elements, at most the girder's M.
std::vector<std::vector<ElementRow>> element_rows(Gelt& g) {
    int32_t NEL = 0;
    ftn::read_list(kJX6, NEL);
    engine::refuse_outside(engine::last_read(kJX6), "工作单元数", NEL, 0, g.M);
    std::vector<std::vector<ElementRow>> girders(static_cast<std::size_t>(g.NG));
    for (auto& rows : girders) {
        engine::skip(kJX6, 4);
        rows.resize(static_cast<std::size_t>(NEL));
        for (ElementRow& r : rows) {
            const engine::ReadPlace at = engine::next_read(kJX6);
            ftn::read(kJX6, "(1I3,2X,4E15.6,/,5X,4E15.6)", r.e, r.left[0], r.left[1], r.left[2], r.left[3],
                      r.right[0], r.right[1], r.right[2], r.right[3]);
            engine::refuse_outside(at, "单元号", r.e, 1, g.M);
            for (float m : {r.left[2], r.right[2]}) {
                g.extremes.moment_max = std::max(g.extremes.moment_max, m);
                g.extremes.moment_min = std::min(g.extremes.moment_min, m);
            }
        }
    }
    return girders;
}

}  // namespace

void read_stage_report(Gelt& g) {
    ftn::open(kJX6, g.project.file(".JX6"), ftn::Status::Old);
    g.report.resize(static_cast<std::size_t>(g.stages.NSTAGE));
    for (StageReport& st : g.report) {
        ftn::scan_key(kJX6, 16, "########  施工阶");
        Ints list{"list", kMaxElements};
        engine::skip(kJX6);
        ftn::read(kJX6, "(10I6)", list.section(1, g.M));
        engine::skip(kJX6);
        ftn::read(kJX6, "(10I6)", list.section(1, g.M));
        st.working.assign(static_cast<std::size_t>(g.M), 0);
        for (int32_t e = 1; e <= g.M; ++e) st.working[static_cast<std::size_t>(e - 1)] = list(e);

        ftn::scan_key(kJX6, 24, "本期恒载作用下梁的挠度增");
        int32_t n = 0;
        ftn::read_list(kJX6, n);
        engine::refuse_outside(engine::last_read(kJX6), "挠度的截面数", n, 0, g.M + 1);
        st.after_dead = deflections(g, n);
        ftn::scan_key(kJX6, 24, "  本期恒载下各主梁单元的");
        st.dead = element_rows(g);

        ftn::scan_key(kJX6, 24, "本期预应力作用下梁的挠度");
        st.after_prestress = deflections(g, n);
        ftn::scan_key(kJX6, 24, "  预应力作用力下各主梁单");
        st.prestress = element_rows(g);
    }
    ftn::close(kJX6);
}

}  // namespace gelt
