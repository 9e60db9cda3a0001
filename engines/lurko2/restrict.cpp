// The restraint pass: for every stage and every pier it adds or changes, the restraint of the
// girder grid at the pier's support points, as 6 by 6 matrices tied to grillage nodes in .SUD.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engines/lurko2/lurko2.h"
#include "engines/prestress/bearings.h"
#include "runtime/fortran/io.h"

namespace lurko2 {

namespace {

constexpr const char* kStageKey = "#########  计算时段  ";

int32_t base(int32_t p) { return 120 * (p - 1) + 2; }

// A node list: the numbers sixteen to a record, then blank records up to six in all.
void WRITEIII(const std::vector<int32_t>& nodes) {
    const auto n = static_cast<int32_t>(nodes.size());
    if (n > 0) ftn::write(kSUD, "(16I5)", nodes);
    for (int32_t limit : {80, 64, 48, 32, 16, 0})
        if (limit == 0 ? n == 0 : n <= limit) ftn::write(kSUD, "(80X)");
}

int32_t body_order(int32_t KTYPE, int32_t MDT, int32_t n) {
    if (KTYPE == 3) return 6 * MDT;
    return n < 2 ? 6 * (MDT + n) : 6 * (MDT + 2);
}

// One pier occurrence of a stage: written to .SUD when `write`, else only measured. Returns
// the length of its block.
int32_t occurrence(const Common& c, const StagePier& pier, bool write, Matrix& KP) {
    const int32_t NB = pier.NSUP - pier.NREM, groups = std::max(pier.INDEPEN, 1);
    Ints node{"NODE", kMaxPierSupports};
    Vec arm{"ARM", kMaxPierSupports};
    for (int32_t j = 1; j <= pier.NSUP; ++j) {
        const SupportNode at = NODE(c, pier.supports[static_cast<std::size_t>(j - 1)], pier.I0P, pier.E0P,
                                    pier.section(j), pier.EY(j));
        node(j) = at.node;
        arm(j) = at.arm;
    }
    PierBody body;
    body.MDT = pier.MDT;
    for (int32_t i = 1; i <= pier.MDT; ++i) {
        body.H(i) = pier.body(i, 1), body.A(i) = pier.body(i, 2), body.IL(i) = pier.body(i, 4);
        body.IT(i) = pier.body(i, 5), body.J(i) = pier.body(i, 6);
    }
    auto first_nodes = [&](int32_t n) {
        std::vector<int32_t> list;
        for (int32_t j = 1; j <= n; ++j) list.push_back(node(j));
        return list;
    };
    if (write) WRITEIII(first_nodes(pier.NSUP == 0 ? 0 : NB));
    int32_t matrices = 0;
    for (int32_t g = 1; g <= groups; ++g) {
        SupportGroup group;
        group.KTYPE = pier.KTYPE;
        group.at = pier.support_count;
        auto take = [&](int32_t j, float column) {
            const int32_t k = ++group.m;
            group.section(k) = pier.section(j), group.EY(k) = pier.EY(j) - column, group.node(k) = node(j);
            group.arm(k) = arm(j);
            for (int s = 1; s <= 6; ++s) group.spring(k, s) = pier.spring(j, s);
        };
        if (pier.NSUP == 0) {
            group.m = 0;
        } else if (pier.INDEPEN >= 2) {
            for (int e = 1; e <= 4; ++e)
                if (pier.on_column(g, e) >= 1) take(pier.on_column(g, e), pier.column(g));
        } else {
            for (int32_t j = 1; j <= pier.NSUP; ++j) take(j, 0);
            group.removed = pier.NREM;
        }
        const int32_t n = group.m - group.removed;
        const int32_t NMAT = pier.NSUP == 0 ? 0 : matrix_count(group, n, pier.I0P);
        matrices += NMAT;
        if (!write) continue;
        ftn::write(kSUD, "(2I6,' --- 独立柱上支座数,约束矩阵数,','下行为该独立柱上支座节点号')",
                   pier.NSUP == 0 ? pier.NSUP - pier.NREM : n, NMAT);
        std::vector<int32_t> list;
        for (int32_t k = 1; k <= n && pier.NSUP > 0; ++k) list.push_back(group.node(k));
        WRITEIII(list);
        if (pier.NSUP > 0) PILEBERING(c, body, pier.I0P, group, body_order(pier.KTYPE, pier.MDT, n), KP);
    }
    return 8 + 7 * groups + 7 * matrices;
}

// One walk over the stages of .0P5: measuring (no `write`) gives the occurrence count and
// the record count; writing fills the directory and the blocks.
void walk(Common& c, bool write, int32_t& NOCC, int32_t& NREC, Matrix& KP) {
    ftn::open(k0P5, c.project.file(".0P5"), ftn::Status::Old);
    engine::skip(k0P5);
    int32_t stages = 0;
    ftn::read_list(k0P5, stages);
    int32_t K0 = NOCC + 2, q = 0;
    NREC = 2;
    StagePier pier;
    for (int32_t s = 1; s <= stages; ++s) {
        ftn::scan_key(k0P5, 21, kStageKey);
        if (write) {
            ftn::write(kLog, "(/,' 计算阶段=',I4,' 全部支点的约束矩阵计算完毕')", s);
            ftn::write(ftn::kConsole, "(/,' 计算阶段=',I4,' #####################################################')", s);
        }
        engine::skip(k0P5);
        int32_t piers = 0;
        ftn::read_list(k0P5, piers);
        for (int32_t i = 1; i <= piers; ++i) {
            read_stage_pier(k0P5, c.M + 1, pier);
            ++q;
            if (write) {
                ftn::write_rec(kSUD, 1, "(1I6,'  --- 按先后次序在各阶段出现过（包括重复出现）的墩台数')", q);
                ftn::write_rec(kSUD, 2, "('   I0P     E0P INDEPEN KPILE  NST   K0')");
                ftn::write_rec(kSUD, 2 + q, "(1I6,1F8.4,4I6)", pier.I0P, pier.E0P, pier.INDEPEN, pier.KPILE, s, K0);
                ftn::write_rec(kSUD, K0 + 1, "('===============================================')");
                ftn::write_rec(kSUD, K0 + 2, "(4I4,'   --- 墩台所在截面号 独立柱个数 实有支座总数','  支座类型')", pier.I0P,
                               pier.INDEPEN, pier.NSUP - pier.NREM, pier.KTYPE);
            }
            const int32_t length = occurrence(c, pier, write, KP);
            K0 += length;
            NREC += 1 + length;
        }
    }
    NOCC = q;
    ftn::close(k0P5);
}

}  // namespace

int32_t matrix_count(const SupportGroup& group, int32_t n, int32_t I0P) {
    const int32_t KTYPE = group.KTYPE;
    if (KTYPE == 4) return 0;
    if (KTYPE == 3 && n >= 2) {
        // The pier model of a pier fixed to the girder keeps its top only: it has no stiffness
        // between two support points to give.
        ftn::write_list(kLog, " 墩台中心截面", I0P, " 墩梁固结(支座类型 3)只能有一个支点, 现有支点", n);
        engine::refuse_at(group.at, "请修改该墩台的支座数据");
    }
    return KTYPE != 3 && n >= 3 ? n : n * (n + 1) / 2;
}

SupportNode NODE(const Common& c, const engine::ReadPlace& place, int32_t I0P, float E0P, int32_t section, float EY) {
    const std::vector<prestress::PierBlock> blocks = prestress::read_pier_blocks(kPM3);
    if (const auto at = prestress::find_point(blocks, I0P, E0P, {section, EY})) {
        const prestress::PierBlock& b = blocks[at->block];
        const prestress::FiledPoint& f = b.points[at->point];
        // The support's eccentricity as the support table has it, where it was placed from.
        return {f.node, prestress::support_arm(b.E0P + f.point.EY, c.XSS(f.node))};
    }
    // Without its node the restraint would tie the grid at a wrong place.
    ftn::write_list(kLog, " 墩台中心截面", I0P, " 偏心", E0P, " 的支座(截面", section, " 偏心", EY, ")在平面网格中找不到节点");
    engine::refuse_at(place, "请检查施工阶段墩台数据");
}

void RESTRICT(Common& c) {
    ftn::open(kSE1, c.project.file(".001"), ftn::Status::Old);
    engine::skip(kSE1, 2);
    const engine::GirderConcrete piers = engine::read_concrete(kSE1, "墩台");
    c.E = piers.E, c.G = piers.G;
    ftn::close(kSE1);

    ftn::open(kSUD, c.project.file(".SUD"), ftn::Status::Replace, {.access = ftn::Access::Direct});
    int32_t blocks = 0, MAXMDT = 0;
    ftn::read_rec(kPM3, 2, "(10I4)", blocks);
    for (int32_t p = 1; p <= blocks; ++p) {
        int32_t MDT = 0;
        ftn::read_rec(kPM3, base(p) + 2, "(10I4)", MDT);
        MAXMDT = std::max(MAXMDT, MDT);
        ftn::write_list(ftn::kConsole, " K0+2=", base(p) + 2, "  MDT=", MDT, "  MAXMDT=", MAXMDT);
    }
    // The work matrix holds the largest pier a stage can bring, not only those of .PM3.
    Matrix KP{"KP", 6 * (kMaxBody + 2), 6 * (kMaxBody + 2)};

    int32_t NOCC = 0, NREC = 0;
    walk(c, false, NOCC, NREC, KP);
    ftn::write_list(ftn::kConsole, " *.SUD 总行数 =", NREC);
    for (int32_t r = 1; r <= NREC; ++r) ftn::write_rec(kSUD, r, "(A53)", std::string(53, ' '));
    walk(c, true, NOCC, NREC, KP);
    ftn::write(kLog, "(/,' 各计算阶段的支点约束信息存于直接存取文件: ',1A4,'.PM3')", c.project.entry.main_name);
}

}  // namespace lurko2
