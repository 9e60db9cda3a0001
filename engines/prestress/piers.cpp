// The pier part of a construction stage in .0P5: the pier, its columns, its body elements and
// the support points of its top with their springs.
#include <algorithm>
#include <string>

#include "engines/prestress/prestress.h"
#include "engines/shared/general_data.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace prestress {

namespace {

// The pier stands on a node of the girder, and its supports too.
void check_node(int unit, const char* what, int32_t node, int32_t last_node) {
    if (node >= 1 && node <= last_node) return;
    engine::refuse_value(unit, what, node, "不在截面 1 至 " + std::to_string(last_node) + " 之间");
}

// A restraint of a support point is the rigid code -1, 0 for free or a spring stiffness: any
// other value (a code mistyped as -1.1) would enter the pier model as a negative spring.
void check_restraints(int unit, const StagePier& p, int32_t j) {
    static const char* const kAxes[6] = {"沿纵轴", "沿横轴", "沿竖轴", "绕纵轴", "绕横轴", "绕竖轴"};
    for (int axis = 1; axis <= 6; ++axis) {
        const float value = p.spring(j, axis);
        if (value == -1.0f || value >= 0) continue;
        engine::refuse_value(unit,
                             "截面 " + std::to_string(p.I0P) + " 处墩台支点 " + std::to_string(j) + " " +
                                 kAxes[axis - 1] + "的约束",
                             value, "应为 -1 (刚性) 或不小于 0 的刚度");
    }
}

}  // namespace

void read_stage_pier(int unit, int32_t last_node, StagePier& p) {
    engine::skip(unit);
    ftn::read_list(unit, p.I0P, p.E0P, p.KPILE);
    p.heading = engine::last_read(unit);
    check_node(unit, "墩中心截面号", p.I0P, last_node);
    ftn::read_list(unit, p.INDEPEN);
    check_limit(engine::last_read(unit), "INDEPEN", p.INDEPEN, kMaxColumns);
    engine::skip(unit);
    ftn::read_list(unit, p.column.section(1, p.INDEPEN));
    ftn::read_list(unit, p.MDT);
    p.body_count = engine::last_read(unit);
    check_limit(p.body_count, "MDT", p.MDT, kMaxBody);
    engine::skip(unit, 3);
    for (int32_t e = 1; e <= p.MDT; ++e)
        ftn::read_list(unit, p.body(e, 1), p.body(e, 2), p.body(e, 3), p.body(e, 4), p.body(e, 5), p.body(e, 6));
    p.NREM = 0;
    ftn::read_list(unit, p.NSUP, p.KTYPE, p.NREM);
    p.support_count = engine::last_read(unit);
    p.supports.clear();
    check_limit(p.support_count, "NSUP", p.NSUP, kMaxPierSupports);
    // The removed supports are the last NREM of the pier's supports.
    if (p.NREM < 0 || p.NREM > std::max(p.NSUP, 0))
        engine::refuse_value(unit, "撤消支点数", p.NREM, "不在 0 至支点个数 " + std::to_string(p.NSUP) + " 之间");
    if (p.NSUP < 1) return;
    engine::skip(unit, 2);
    for (int32_t j = 1; j <= p.NSUP; ++j) {
        ftn::read_list(unit, p.section(j), p.EY(j), p.spring(j, 1), p.spring(j, 2), p.spring(j, 3), p.spring(j, 4),
                       p.spring(j, 5), p.spring(j, 6));
        p.supports.push_back(engine::last_read(unit));
        check_node(unit, "支点所在截面号", p.section(j), last_node);
        check_restraints(unit, p, j);
    }
    if (p.INDEPEN < 2) return;
    engine::skip(unit);
    for (int32_t m = 1; m <= p.INDEPEN; ++m)
        ftn::read_list(unit, p.on_column(m, 1), p.on_column(m, 2), p.on_column(m, 3), p.on_column(m, 4));
}

}  // namespace prestress
