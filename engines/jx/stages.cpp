// The construction-stage loop: every stage of the schedule is a linear analysis of the grid as
// it stands in that stage (elements installed so far, supports present, scaffolding not yet
// removed and still pressed by the girder) under the stage's dead load and under its
// prestress. Displacements, support forces and scaffold reactions accumulate over the stages;
// the reactions of a support or scaffold that is removed, of a support direction that is set
// free and of scaffolding that the girder lifts off load the stage's structure as released
// forces.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engines/jx/jx.h"
#include "engines/prestress/bearings.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace jx {

namespace {

bool on_support(const Common& c, int32_t n) {
    for (int32_t k = 1; k <= c.MNS; ++k)
        if (c.SNODE(k) == n) return true;
    return false;
}

// The records of .PMG of the nodes of element e's two sections.
engine::ReadPlace element_read(const Common& c, int32_t e) {
    const auto section = [&](int32_t i) { return c.nodes_at[static_cast<std::size_t>(i - 1)]; };
    return section(e).through(section(e + 1));
}

// Tables sized by the model, and the state before the first stage.
void prepare(Common& c) {
    const int32_t elements = c.M * c.NG;
    // Every element must lie on the arc of its girder line's radii.
    for (int32_t g = 1; g <= c.NG; ++g)
        for (int32_t e = 1; e <= c.M; ++e) {
            int32_t na = 0, nb = 0;
            CIIJJ(c, na, nb, e, g);
            if (!prestress::arc_holds(CL(c, e, g), c.R(na), c.R(nb)))
                engine::refuse_value(element_read(c, e),
                                     "主梁 " + std::to_string(g) + " 单元 " + std::to_string(e) + " 两端的平面半径 R",
                                     engine::values_text(std::array{c.R(na), c.R(nb)}),
                                     "放不下其长度 " + engine::value_text(CL(c, e, g)) + " M, 单元无法布置, 请检查平面线型");
        }
    c.SCAFK = c.KSCAFFOLD > 0 ? kScaffoldSpring : 0.0f;
    for (Vec* v : {&c.MBAR, &c.NBAR}) *v = Vec{v->name(), elements};
    c.CRPK1.fill(0);
    c.CRPK2.fill(0);
    for (Mat* m : {&c.SFORCED, &c.SFORCEP, &c.SDISPD, &c.SDISPP}) {
        *m = Mat{m->name(), std::max(c.MNS, 1), 7};
        for (int32_t s = 1; s <= c.MNS; ++s) (*m)(s, 1) = static_cast<float>(c.SNODE(s));
    }
    c.SCAFRD = Vec{"SCAFRD", c.NNODE};
    c.SCAFRP = Vec{"SCAFRP", c.NNODE};
    c.SCAFRH = Mat{"SCAFRH", c.NNODE, 2};
    c.SCAFRHD = Mat{"SCAFRHD", c.NNODE, 2};
    c.LIFTED.fill(0);
    c.TOUCH.fill(0);
    c.DEFCUM = Vec{"DEFCUM", (c.NG + 1) * (c.M + 1)};
    c.DSUMD = ftn::Array<float, 3>{"DSUMD", c.NG, c.M + 1, 3};
    c.DSUMP = ftn::Array<float, 3>{"DSUMP", c.NG, c.M + 1, 3};
    c.AGE.fill(0);
    c.WORK.fill(0);
    if (c.KSCAFFOLD == 1) c.SECREM.fill(0);
    c.NSUPL = 0;
    c.PTOTAL = ftn::Array<double, 2>{"PTOTAL", elements, 12};
    int32_t NVMAX = 0, NHMAX = 0;  // the days of all stages
    READ3_LOAD12(c, NVMAX, NHMAX);
    // The creep record of every grid element starts from zero.
    const std::vector<float> zeros(15, 0.0f);
    for (int32_t r = 1; r <= elements; ++r) ftn::write_raw(kCRP, r, zeros);
}

// The element tables of the stage and the ages at its end.
void write_elements(Common& c) {
    ftn::write_list(kJX6, " 本施工阶段新单元:");
    ftn::write(kJX6, "(10I6)", c.NEW.section(1, c.M));
    for (int unit : {kJX6, kJX7}) {
        if (unit == kJX7 && c.KGUALAN != 1) continue;
        ftn::write_list(unit, " 本施工阶段全部工作单元:");
        ftn::write(unit, "(10I6)", c.WORK.section(1, c.M));
    }
    for (int32_t i = 1; i <= c.M; ++i) {
        if (c.NEW(i) >= 1) c.AGE(i) = c.AGE0(i);
        else if (c.WORK(i) == i) c.AGE(i) += c.DAY(c.ISTG) - c.DAY(c.ISTG - 1);
    }
    ftn::write_list(kJX6, " 全部已安装单元在本施工阶段末的龄期 (日):");
    ftn::write(kJX6, "(10I6)", c.AGE.section(1, c.M));
}

// The support list of the stage: removed nodes out, new nodes in, sorted.
void update_supports(Common& c) {
    ftn::write_list(kJX6, " \t阶段：", c.ISTG, " %%%%%%%%%%%%%%%%%%%%%%%%");
    ftn::write_list(kJX6, " \t本阶段新安装的支点数：", c.NEWSUP(0));
    ftn::write_list(kJX6, " \t本阶段新安装支点的节点号：");
    ftn::write(kJX6, "(10I6)", c.NEWSUP.section(1, c.NEWSUP(0)));
    ftn::write_list(kJX6, " \t本阶段拆除的支点数：", c.REMSUP(0));
    ftn::write_list(kJX6, " \t本阶段拆除支点的节点号：");
    ftn::write(kJX6, "(10I6)", c.REMSUP.section(1, c.REMSUP(0)));

    std::vector<int32_t> present(c.SUPL.section(1, c.NSUPL).begin(), c.SUPL.section(1, c.NSUPL).end());
    prestress::install_and_remove(present, c.NEWSUP.section(1, c.NEWSUP(0)), c.REMSUP.section(1, c.REMSUP(0)));
    c.NSUPL = static_cast<int32_t>(present.size());
    prestress::check_limit("本阶段支座数 NSUPL", c.NSUPL, kMaxSupportNodes);
    std::copy(present.begin(), present.end(), c.SUPL.section(1, c.NSUPL).begin());

    ftn::write_list(kJX6, " \t本阶段安装的支点数：", c.NSUPL);
    ftn::write_list(kJX6, " \t本阶段安装支点的节点号：");
    ftn::write(kJX6, "(10I6)", c.SUPL.section(1, c.NSUPL));
}

// Component d of the accumulated forces of support k (at node n) loads the stage's structure
// and its accumulators start again from zero.
void release_support_force(Common& c, int32_t k, int32_t n, int32_t d) {
    c.pp(6 * n - 6 + d, 1) += c.SFORCED(k, d + 1);
    c.pp(6 * n - 6 + d, 2) += c.SFORCEP(k, d + 1);
    c.SFORCED(k, d + 1) = 0;
    c.SFORCEP(k, d + 1) = 0;
}

// HELD(k, d) = 1 when a restraint of the stage holds support k in direction d: some block of
// the stage's directory has a term in the support's row d (its spring matrix, or a coupling
// with another support point of the pier).
ftn::Array<int32_t, 2> held_directions(const Common& c) {
    ftn::Array<int32_t, 2> HELD{"HELD", std::max(c.MNS, 1), 6};
    for (int32_t k = 1; k <= c.NSUD; ++k) {
        if (sud_support_count(c, k) == 0) continue;
        walk_sud(c, c.KSUD(k), [&](SudMatrix& m) {
            int32_t i = 0, j = 0;
            B_SEQ(c, m.I, i);
            B_SEQ(c, m.J, j);
            for (int32_t d = 1; d <= 6; ++d)
                for (int32_t b = 1; b <= 6; ++b) {
                    if (i != 0 && m.S(d, b) != 0) HELD(i, d) = 1;
                    if (j != 0 && m.I != m.J && m.S(b, d) != 0) HELD(j, d) = 1;
                }
        });
    }
    return HELD;
}

// The reactions of the supports removed in the stage load its structure, and so do those that
// a support kept in the stage had in a direction its new restraint leaves free (a bearing held
// along until the girder closes and then set to slide, a pier fixed to the girder and then
// set on bearings): a support carries nothing in a direction it does not hold. Their
// accumulators start again from zero.
void release_supports(Common& c) {
    if (c.ISTG < 2) return;
    for (int32_t i = 1; i <= c.REMSUP(0); ++i) {
        const int32_t n = c.REMSUP(i);
        int32_t k = 0;
        B_SEQ(c, n, k);
        if (k == 0) continue;
        for (int32_t d = 1; d <= 6; ++d) release_support_force(c, k, n, d);
    }
    const ftn::Array<int32_t, 2> HELD = held_directions(c);
    std::vector<int32_t> freed;
    for (int32_t s = 1; s <= c.NSUPL; ++s) {
        const int32_t n = c.SUPL(s);
        int32_t k = 0;
        B_SEQ(c, n, k);
        if (k == 0) continue;
        bool released = false;
        for (int32_t d = 1; d <= 6; ++d) {
            if (HELD(k, d) != 0 || (c.SFORCED(k, d + 1) == 0 && c.SFORCEP(k, d + 1) == 0)) continue;
            release_support_force(c, k, n, d);
            released = true;
        }
        if (released) freed.push_back(n);
    }
    if (freed.empty()) return;
    ftn::write_list(kLog, " 已计入下列支点在本阶段被放开方向上原有支座反力的放松力, 节点号:");
    ftn::write(kLog, "(10I6)", freed);
}

// The scaffold reactions of node n, vertical, along and across, under dead load and under
// prestress, load the stage's structure; they start again from zero.
void release_scaffold(Common& c, int32_t n) {
    c.pp(6 * n - 5, 1) += c.SCAFRD(n);
    c.pp(6 * n - 1, 1) += c.SCAFRHD(n, 1);
    c.pp(6 * n, 1) += c.SCAFRHD(n, 2);
    c.pp(6 * n - 5, 2) += c.SCAFRP(n);
    c.pp(6 * n - 1, 2) += c.SCAFRH(n, 1);
    c.pp(6 * n, 2) += c.SCAFRH(n, 2);
    c.SCAFRD(n) = c.SCAFRP(n) = 0;
    c.SCAFRHD(n, 1) = c.SCAFRHD(n, 2) = c.SCAFRH(n, 1) = c.SCAFRH(n, 2) = 0;
}

// The reactions of the scaffolding removed at the end of the stage load its structure: the
// scaffold springs hold the girder nodes vertically, along and across, so all three reactions
// are handed on, under dead load as under prestress.
void release_scaffolds(Common& c) {
    if (c.REMSEC(0) == 1 && c.REMSEC(1) == 0) return;
    for (int32_t i = 1; i <= c.REMSEC(0); ++i)
        for (int32_t g = 1; g <= c.NG; ++g) {
            const int32_t n = c.NL(c.REMSEC(i), g);
            if (!on_support(c, n)) release_scaffold(c, n);
        }
    if (c.ISTG >= 2 && c.REMSEC(0) >= 1) ftn::write_list(kLog, "已计入被拆支架的放松力");
}

// Scaffolding only pushes. Every node standing on scaffolding in the stage (scaffold_nodes)
// is held by three springs, vertical, along and across; its scaffold force at the end of the
// stage is the reaction it has carried so far, dead load and prestress together, plus the
// spring times the stage's vertical displacement under both. A node whose force would pull
// the girder down has lifted off: its three springs leave the stage's matrix, the reactions it
// carried so far (vertical and horizontal, dead load and prestress) load the girder as
// released forces, as struck scaffolding hands on its own, and the stage is solved again; the
// prop's top stays where the girder left it (TOUCH). A node lifted off earlier whose scaffolding
// still stands comes back down onto it where the stage's displacement carries the girder past
// that top: its springs return to the matrix, pressed from the top on, so that the prop starts
// carrying from nothing, the closing of the gap a load on the girder under dead load. One node
// changes a solution, the one that pulls hardest first, then the one pressed furthest past its
// prop, since each change moves the others; a node changes once in a stage, so the stage ends
// on the first solution in which no node pulls and none presses past its prop, after at most
// one solution more than there are such nodes. KK is factorised on return; pp holds the
// stage's loads with the released forces and the closed gaps.
void settle_on_scaffolds(Common& c) {
    c.lifted_off.clear();
    c.pressed_back.clear();
    std::vector<ScaffoldNode> standing = scaffold_nodes(c), off = scaffold_nodes(c, true);
    if (standing.empty() && off.empty()) return factorise(c);
    // The accumulated vertical displacement before the stage.
    const auto before = [&c](const ScaffoldNode& p) {
        return c.DSUMD(p.girder, p.section, 1) + c.DSUMP(p.girder, p.section, 1);
    };
    const auto changed = [&c](int32_t n) {
        return std::find(c.lifted_off.begin(), c.lifted_off.end(), n) != c.lifted_off.end() ||
               std::find(c.pressed_back.begin(), c.pressed_back.end(), n) != c.pressed_back.end();
    };
    const auto assembled = c.KK;
    for (;;) {
        factorise(c);
        Mat trial = c.pp;
        for (int32_t m = 1; m <= 2; ++m) solve_loads(c, trial.section(1, c.NEQ, m));
        const auto moved = [&trial](int32_t n) { return trial(6 * n - 5, 1) + trial(6 * n - 5, 2); };
        const ScaffoldNode* pulling = nullptr;
        float least = 0;
        for (const ScaffoldNode& p : standing) {
            if (c.LIFTED(p.node) != 0 || changed(p.node)) continue;
            const float force = c.SCAFRD(p.node) + c.SCAFRP(p.node) + c.SCAFK * moved(p.node);
            if (force < least) least = force, pulling = &p;
        }
        const ScaffoldNode* pressing = nullptr;
        float furthest = 0;
        if (!pulling)
            for (const ScaffoldNode& p : off) {
                if (c.LIFTED(p.node) == 0 || changed(p.node)) continue;
                const float past = before(p) + moved(p.node) - c.TOUCH(p.node);
                if (past > furthest) furthest = past, pressing = &p;
            }
        if (pulling) {
            const int32_t n = pulling->node;
            c.LIFTED(n) = 1;
            c.TOUCH(n) = before(*pulling) - (c.SCAFRD(n) + c.SCAFRP(n)) / c.SCAFK;
            c.lifted_off.push_back(n);
            release_scaffold(c, n);
        } else if (pressing) {
            const int32_t n = pressing->node;
            const float gap = c.TOUCH(n) - before(*pressing);
            c.LIFTED(n) = 0;
            c.pp(6 * n - 5, 1) += c.SCAFK * gap;
            c.SCAFRD(n) = -c.SCAFK * gap;
            c.pressed_back.push_back(n);
            standing.push_back(*pressing);
        } else {
            break;
        }
        c.KK = assembled;
        for (int32_t n : c.lifted_off)
            for (int32_t r : {6 * n - 5, 6 * n - 1, 6 * n}) c.KK(c.IAD(r)) -= kScaffoldSpring;
        for (int32_t n : c.pressed_back)
            for (int32_t r : {6 * n - 5, 6 * n - 1, 6 * n}) c.KK(c.IAD(r)) += kScaffoldSpring;
    }
    std::sort(c.lifted_off.begin(), c.lifted_off.end());
    std::sort(c.pressed_back.begin(), c.pressed_back.end());
    if (!c.lifted_off.empty()) {
        ftn::write_list(kLog, " 注意: 计算阶段", c.ISTG, " 主梁在下列节点离开支架 (支架只受压), 其支架反力已作为荷载放松, 节点号:");
        ftn::write(kLog, "(10I6)", c.lifted_off);
    }
    if (!c.pressed_back.empty()) {
        ftn::write_list(kLog, " 注意: 计算阶段", c.ISTG, " 主梁在下列节点重新压上支架, 支架自接触时起受力, 节点号:");
        ftn::write(kLog, "(10I6)", c.pressed_back);
    }
}

// The scaffold springs of the nodes still on scaffolding take their share of load case
// `col`: the vertical reaction and the longitudinal and transverse ones.
void accumulate_scaffolds(Common& c, int32_t col, Vec& vertical, Mat& horizontal) {
    for (const ScaffoldNode& s : scaffold_nodes(c)) {
        const int32_t n = s.node;
        vertical(n) += c.pp(6 * n - 5, col) * c.SCAFK;
        horizontal(n, 1) += c.pp(6 * n - 1, col) * c.SCAFK;
        horizontal(n, 2) += c.pp(6 * n, col) * c.SCAFK;
    }
}

// A service stage that still stands on scaffolding: the sections whose scaffold springs carry
// the girder, named in the log (no stage of the schedule strikes them).
void report_standing_scaffolds(const Common& c) {
    if (c.KSCAFFOLD != 1 || !service_stage(c)) return;
    std::vector<int32_t> standing;
    for (const ScaffoldNode& s : scaffold_nodes(c))
        if (standing.empty() || standing.back() != s.section) standing.push_back(s.section);
    if (standing.empty()) return;
    ftn::write_list(kLog, " 注意: 计算阶段", c.ISTG, " 是使用阶段, 下列截面的支架仍未拆除, 支架弹簧仍支承主梁:");
    ftn::write(kLog, "(10I5)", standing);
}

void accumulate_displacements(Common& c) {
    for (int32_t g = 1; g <= c.NG; ++g)
        for (int32_t j = 1; j <= c.M + 1; ++j) {
            if (!active_section(c, j)) continue;
            const int32_t n = c.NL(j, g);
            const int32_t dofs[3] = {6 * n - 5, 6 * n - 1, 6 * n};
            for (int32_t k = 1; k <= 3; ++k) {
                c.DSUMD(g, j, k) += c.pp(dofs[k - 1], 1);
                c.DSUMP(g, j, k) += c.pp(dofs[k - 1], 2);
            }
        }
    write_displacements(c);
}

// The deflection and twist increments of load case `col` at the active sections, added to the
// accumulated ones, and both written to .JX6.
void deflections(Common& c, int32_t col) {
    if (col == 1)
        ftn::write(kJX6, "(/,'本期恒载作用下梁的挠度增量(M)及转角增量(度): ',/,I4,' 个截面 ')", c.NSEC);
    else
        ftn::write(kJX6, "(/,'本期预应力作用下梁的挠度增量(M)扭转角增量(度): ')");
    Vec DEFG{"DEFG", c.NG};
    for (int32_t j = 1; j <= c.M + 1; ++j) {
        if (!active_section(c, j)) continue;
        for (int32_t g = 1; g <= c.NG; ++g) {
            DEFG(g) = c.pp(6 * c.NL(j, g) - 5, col);
            c.DEFCUM((c.NG + 1) * (j - 1) + g) += DEFG(g);
        }
        float W = 0;
        for (int32_t k = 1; k <= c.NTN(j) - 1; ++k) W += SL(c, j, k);
        // A section of one node has no width to twist over.
        const float ROT = W == 0 ? 0.0f : (DEFG(c.NG) - DEFG(1)) / W;
        c.DEFCUM((c.NG + 1) * j) += ROT;
        ftn::write(kJX6, "(I4,'   --------截面, 各主梁的挠度(M)')", j);
        ftn::write(kJX6, "(6E13.6)", DEFG.section(1, c.NG));
        ftn::write(kJX6, "(1E13.6,'  -----整体截面转角(弧度)')", ROT);
    }
    if (col == 1) {
        ftn::write_list(kJX6, " 恒载和预应力共同作用下梁的累计挠度(M)及转角(弧度):");
        for (int32_t j = 1; j <= c.M + 1; ++j)
            if (active_section(c, j)) write_accumulated(c, j);
    }
}

// The curvature increments of the elements installed before the stage, to .JX0.
void curvatures(Common& c) {
    ftn::write(kJX0, "('本阶段作用力对以前安装梁段造成的曲率增量 (1/M)')");
    for (int32_t g = 1; g <= c.NG; ++g) {
        for (int32_t i = 1; i <= c.M; ++i) {
            c.CURV(i) = 0;
            if (c.WORK(i) < 1 || c.NEW(i) != 0) continue;
            const int32_t na = c.NL(i, g), nb = c.NL(i + 1, g);
            const float L = CL(c, i, g);
            c.CURV(i) = (c.pp(6 * nb - 3, 1) - c.pp(6 * na - 3, 1) + c.pp(6 * nb - 3, 2) - c.pp(6 * na - 3, 2)) / L;
        }
        ftn::write(kJX0, "(6E13.6)", c.CURV.section(1, c.M));
    }
}

// Values 1 (kind 1) or 6 and 11 (kind 2) of every creep record from the last force recovery.
void store_creep_forces(Common& c, int32_t kind) {
    std::vector<float> v(15);
    for (int32_t r = 1; r <= c.M * c.NG; ++r) {
        ftn::read_raw(kCRP, r, v);
        if (kind == 1) {
            v[0] = c.MBAR(r);
        } else {
            v[5] = c.MBAR(r);
            v[10] = c.NBAR(r);
        }
        ftn::write_raw(kCRP, r, v);
    }
}

void force_heading(const Common& c, const char* title) {
    ftn::write_list(kJX6);
    ftn::write_list(kJX6, title);
    ftn::write_list(kJX6, c.WORK(0), "   个单元");
}

// The secondary forces of the prestress in a service stage: the tendon actions of every stage so
// far gathered in the prestress column (its displacements are no longer needed), then the total
// prestress forces less the primary forces of those actions.
void secondary_stage_forces(Common& c) {
    write_stage_heading(c, kJX2);
    for (int32_t i = 1; i <= c.NEQ; ++i) c.pp(i, 2) = 0;
    for (int32_t k = 1; k <= c.ISTG; ++k) NAGI(c, k);
    secondary_forces(c);
}

void stage(Common& c) {
    if (c.ISTG == 1) {
        c.DSUMD.fill(0);
        c.DSUMP.fill(0);
    }
    ftn::rewind(k555);
    for (int unit : {ftn::kConsole, kFR5, kJX3, kJX7})
        if (unit != kJX7 || c.KGUALAN == 1) write_stage_heading(c, unit);
    for (int unit : {kLog, kJX5, kJX6, kJX0, kJX1}) write_step_heading(c, unit);

    c.CRPE3.fill(0);
    c.pp.fill(0);
    c.PSUN.fill(0);
    c.REMSEC.fill(0);

    READ3(c, c.ISTG);
    NMAM(c);
    write_elements(c);
    update_supports(c);
    c.NSEC = 0;
    for (int32_t j = 1; j <= c.M + 1; ++j) c.NSEC += active_section(c, j);
    if (deck_stage(c)) ftn::write_list(kLog, " 本阶段施加桥面以上恒载");
    ALL(c, c.REMSEC(0), c.REMSEC);
    ftn::write(kJX6, "(/,'  已被拆除和本阶段末将被拆除支架的截面号:',/,'    ')");
    ftn::write(kJX6, "(10I5)", c.SECREM.section(1, c.M + 1));
    report_standing_scaffolds(c);

    I0E0K0(c, c.ISTG);
    FORMKK(c, c.ISTG);
    KKTREAT(c);
    release_supports(c);
    release_scaffolds(c);
    NAGI(c, c.ISTG);
    settle_on_scaffolds(c);
    if (c.KGUALAN != 0) {
        for (int32_t m = 1; m <= 2; ++m) solve_loads(c, c.PSUN.section(1, c.NEQ, m));
        if (c.KGUALAN == 1) write_solar(c);
    }
    write_nodal_loads(c);
    float SUMV = 0;
    for (int32_t g = 1; g <= c.NG; ++g)
        for (int32_t j = 1; j <= c.M + 1; ++j) SUMV += c.pp(6 * c.NL(j, g) - 5, 2);
    ftn::write_list(ftn::kConsole, " 预加力的竖向力总和 =", SUMV, " kn");

    for (int32_t m = 1; m <= 2; ++m) solve_loads(c, c.pp.section(1, c.NEQ, m));
    accumulate_displacements(c);

    deflections(c, 1);
    force_heading(c, " 本期恒载下各主梁单元的内力增量: ");
    MOMENT(c, 1, c.CRPK1);
    store_creep_forces(c, 1);
    accumulate_scaffolds(c, 1, c.SCAFRD, c.SCAFRHD);
    curvatures(c);

    ftn::write_list(kJX6);
    deflections(c, 2);
    bool rewritten = false;
    position_555(c, rewritten);
    ftn::write_list(kJX6, " 恒载和预应力共同作用下梁的累计挠度(M)及扭转角(度):");
    for (int32_t j = 1; j <= c.M + 1; ++j) {
        if (!active_section(c, j)) continue;
        write_accumulated(c, j);
        write_station(c, j, rewritten);
    }
    force_heading(c, " 预应力作用力下各主梁单元的内力增量: ");
    MOMENT(c, 2, c.CRPK2);
    store_creep_forces(c, 2);

    SUPACC(c);
    accumulate_scaffolds(c, 2, c.SCAFRP, c.SCAFRH);
    write_support_results(c);
    write_reactions(c);
    if (service_stage(c)) secondary_stage_forces(c);
}

}  // namespace

bool service_stage(const Common& c) { return c.ISTG > c.KDECK; }

bool active_section(const Common& c, int32_t j) {
    if (j == 1) return c.WORK(1) != 0;
    if (j == c.M + 1) return c.WORK(c.M) != 0;
    return c.WORK(j - 1) != 0 || c.WORK(j) != 0;
}

namespace {

// Section j of girder g stands over scaffolding that is still there in the stage.
bool over_scaffolding(const Common& c, int32_t j, int32_t g) {
    if (c.KSCAFFOLD != 1 || !active_section(c, j) || c.SECREM(j) != 0) return false;
    return !on_support(c, c.NL(j, g));
}

}  // namespace

bool on_falsework(const Common& c, int32_t j, int32_t g) {
    return over_scaffolding(c, j, g) && c.LIFTED(c.NL(j, g)) == 0;
}

std::vector<ScaffoldNode> scaffold_nodes(const Common& c, bool lifted) {
    std::vector<ScaffoldNode> nodes;
    if (c.KSCAFFOLD != 1) return nodes;
    for (int32_t j = 1; j <= c.M + 1; ++j)
        for (int32_t g = 1; g <= c.NG; ++g)
            if (over_scaffolding(c, j, g) && (c.LIFTED(c.NL(j, g)) != 0) == lifted) nodes.push_back({j, g, c.NL(j, g)});
    return nodes;
}

bool present(const Common& c, int32_t n) {
    for (int32_t k = 1; k <= c.NSUPL; ++k)
        if (c.SUPL(k) == n) return true;
    return false;
}

namespace {

// The force that restraint block S (rows of support i's node) takes from the displacements of
// node `from` (Sᵀ when `transposed`), added to the accumulated forces of support i.
void add_support_force(Common& c, int32_t i, const Mat& S, bool transposed, int32_t from) {
    for (int32_t d = 1; d <= 6; ++d) {
        float fd = 0, fp = 0;
        for (int32_t b = 1; b <= 6; ++b) {
            const float s = transposed ? S(b, d) : S(d, b);
            fd += s * c.pp(6 * from - 6 + b, 1);
            fp += s * c.pp(6 * from - 6 + b, 2);
        }
        c.SFORCED(i, d + 1) += fd;
        c.SFORCEP(i, d + 1) += fp;
    }
}

}  // namespace

// The force of a support is the sum over the restraint blocks in its rows: its spring matrix
// times its own displacements and each coupling times the displacements of the other support
// point of the pier.
void SUPACC(Common& c) {
    for (int32_t k = 1; k <= c.NSUD; ++k) {
        if (sud_support_count(c, k) == 0) continue;
        walk_sud(c, c.KSUD(k), [&](SudMatrix& m) {
            const bool pair = m.N1 != 0;
            if (pair && !(present(c, m.N1) && present(c, m.N2))) return;
            int32_t i = 0, j = 0;
            B_SEQ(c, m.I, i);
            B_SEQ(c, m.J, j);
            if (m.I != m.J) {
                if (present(c, m.I)) add_support_force(c, i, m.S, false, m.J);
                if (present(c, m.J)) add_support_force(c, j, m.S, true, m.I);
                return;
            }
            if (!present(c, m.I)) return;
            for (int32_t d = 1; d <= 6; ++d) {
                c.SDISPD(i, d + 1) += c.pp(6 * m.I - 6 + d, 1);
                c.SDISPP(i, d + 1) += c.pp(6 * m.I - 6 + d, 2);
            }
            add_support_force(c, i, m.S, false, m.I);
        });
    }
}

void TOSTAGE(Common& c) {
    prepare(c);
    for (c.ISTG = 1; c.ISTG <= c.NSTAGE; ++c.ISTG) stage(c);
    ftn::write_list(kJX4);
    ftn::write_list(kJX4, std::string(52, '#'));
    ftn::write(kLog,
               "(/,/,5X,'@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@','@@@@@@@@@@@',/,5X,"
               "'                        恒载和预加力作用下',/,5X,"
               "'               挠曲扭转、平面弯曲变形分阶段计算结束',/,/,5X,"
               "'各计算阶段的曲率增量、弹性压缩和徐变收缩应变增量, 列于文件 ','*.JX0',/,5X,"
               "'各计算阶段的恒载、预加力及其分别作用下的支座受力, 列于文件','*.JX5',/,5X,"
               "'各计算阶段梁的变形及内力增量,                     列于文件','*.JX6',/,/,5X,"
               "'                          请运行 NAGI',/,5X,"
               "'        如果已循环运行 NAGI、JX 三遍以上, 请接着运行 GELT',/,/,5X,"
               "'@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@','@@@@@@@@@@@')");
    ftn::close(kCRP);
}

}  // namespace jx
