// The prestress design data (.0P1) and the construction stages (.0P5) as jx keeps them, the
// grid node of a support (.PM3), the sections whose scaffolding is gone and the place of a
// node in the support list.
#include <algorithm>
#include <cmath>

#include "engines/jx/jx.h"
#include "engines/prestress/bearings.h"
#include "engines/prestress/prestress.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace jx {

using engine::skip;

namespace {

// What a walk over a stage block keeps besides the stage's own data.
struct Walk {
    bool supports = false;  // the stage asked for: its supports looked up in the grid
    bool tsec = false;      // stage 1 of precast T-girders: the support sections into TSEC
    bool loads = false;     // the loads into the caller's tables
    bool check = false;     // the girders and sections the loads name checked against the grid
    int32_t* NVMAX = nullptr;
    int32_t* NHMAX = nullptr;
};

// One pier of a stage block, from its heading record on: the supports of the stage asked for
// are looked up in the grid, the kept ones appended to NEWSUP, the removed ones (the last
// NREM) to REMSUP.
void read_pier(Common& c, const Walk& w) {
    prestress::StagePier pier;
    prestress::read_stage_pier(k0P5, kMaxElements + 1, pier);  // a pier off the grid is named by NODE
    for (int32_t j = 1; j <= pier.NSUP; ++j) {
        if (w.supports) {
            int32_t node = 0;
            const engine::ReadPlace& at = pier.supports[static_cast<std::size_t>(j - 1)];
            NODE(c, at, pier.I0P, pier.E0P, pier.section(j), pier.EY(j), node);
            if (j > pier.NSUP - pier.NREM) {
                prestress::check_limit(at, "本阶段撤消的支座数 REMSUP", c.REMSUP(0) + 1, kMaxRemoved);
                c.REMSUP(++c.REMSUP(0)) = node;
            } else {
                prestress::check_limit(at, "本阶段新增或保留的支座数 NEWSUP", c.NEWSUP(0) + 1, kMaxNewSupports);
                c.NEWSUP(++c.NEWSUP(0)) = node;
            }
        }
        if (w.tsec && (c.NTSEC == 0 || c.TSEC(c.NTSEC) != pier.section(j))) {
            prestress::check_limit(pier.supports[static_cast<std::size_t>(j - 1)], "预制 T 梁第一阶段支座截面数 NTSEC",
                                   c.NTSEC + 1, kMaxPiers);
            c.TSEC(++c.NTSEC) = pier.section(j);
        }
    }
}

// A load of stage k that names a girder (or a section) the grid does not have is refused before
// the first stage is analysed: the log names the file, the record, the stage, the load and the
// girder.
void check_load(const engine::ReadPlace& at, int32_t k, const char* what, int32_t i, const char* item, int32_t value,
                int32_t last) {
    engine::refuse_outside(at, "第 " + std::to_string(k) + " 施工阶段的第 " + std::to_string(i) + " 个" + what + "的" + item,
                           value, 1, last);
}

}  // namespace

void refuse_abscissa(const Common& c, const engine::ReadPlace& at, int32_t k, const char* what, int32_t i, float x) {
    engine::refuse_value(at, "第 " + std::to_string(k) + " 施工阶段的第 " + std::to_string(i) + " 个" + what + "到起点的距离",
                         engine::value_text(x), "不在主梁范围 0-" + engine::value_text(c.SX(c.M + 1)) + " M 之内");
}

namespace {

// A load standing at an abscissa off the girder would be given to an element it does not stand
// on: the abscissa, in the first value of its row, lies from 0 to the girder's length.
void check_abscissa(const Common& c, const engine::ReadPlace& at, int32_t k, const char* what, int32_t i, float x) {
    if (!(x >= 0 && x <= c.SX(c.M + 1))) refuse_abscissa(c, at, k, what, i, x);
}

// A count of load rows and, when positive, its rows of `width` values (after a heading record
// when `heading`), into `table` when given. With `check` (stage k) the girder of every row, in
// its second value, is checked, with `sections` the section in its first value and with
// `abscissa` the abscissa there.
enum class First { none, section, abscissa };
int32_t read_loads(const Common& c, int32_t k, const char* what, bool heading, int32_t width, Mat* table,
                   engine::ReadPlace* table_at, bool check, First first = First::none) {
    int32_t n = 0;
    ftn::read_list(k0P5, n);
    if (n <= 0) return n;
    if (heading) skip(k0P5);
    Vec rows{"ROWS", n * width};
    const engine::ReadPlace at = engine::next_read(k0P5);
    ftn::read_list(k0P5, rows.section(1, n * width));
    const engine::ReadPlace place = at.ended(k0P5);
    for (int32_t i = 1; i <= n && check; ++i) {
        const float value = rows(width * (i - 1) + 1);
        if (first == First::section) check_load(place, k, what, i, "截面号", static_cast<int32_t>(value), c.M + 1);
        if (first == First::abscissa) check_abscissa(c, place, k, what, i, value);
        check_load(place, k, what, i, "主梁号", static_cast<int32_t>(rows(width * (i - 1) + 2)), c.NG);
    }
    if (table_at) *table_at = place;
    if (table)
        for (int32_t i = 1; i <= n; ++i)
            for (int32_t v = 1; v <= width; ++v) (*table)(i, v) = rows(width * (i - 1) + v);
    return n;
}

// The sections whose scaffolding stage k removes, read last: each a section 1 to M+1, which the
// scaffold tables are indexed by, or the single 0 that stands for none.
void check_removed_scaffolds(const Common& c, int32_t k) {
    if (c.REMSEC(0) == 1 && c.REMSEC(1) == 0) return;
    for (int32_t i = 1; i <= c.REMSEC(0); ++i)
        if (c.REMSEC(i) < 1 || c.REMSEC(i) > c.M + 1)
            engine::refuse_value(k0P5, "阶段 " + std::to_string(k) + " 拆除支架的截面号", c.REMSEC(i),
                                 "不在截面 1 至 " + std::to_string(c.M + 1) + " 之间");
}

// Stage block k of .0P5, from its heading record on.
void read_stage(Common& c, int32_t k, const Walk& w) {
    for (int32_t i = 1; i <= c.M; ++i) c.NEW(i) = 0;
    skip(k0P5);
    ftn::read_list(k0P5, c.DAY(k));
    int32_t piers = 0;
    ftn::read_list(k0P5, piers);
    if (w.supports) c.NEWSUP(0) = c.REMSUP(0) = 0;
    for (int32_t p = 1; p <= piers; ++p) read_pier(c, w);

    ftn::read_list(k0P5, c.NEW(0));
    if (c.NEW(0) > 0) {
        prestress::check_limit(engine::last_read(k0P5), "本阶段新梁段数", c.NEW(0), kMaxElements);
        Ints ages{"AGE", kMaxElements};
        skip(k0P5);
        ftn::read_list(k0P5, c.NEW.section(1, c.NEW(0)));
        prestress::check_new_segments(k0P5, k, c.NEW, c.NEW(0), c.M);
        skip(k0P5);
        ftn::read_list(k0P5, ages.section(1, c.NEW(0)));
        for (int32_t j = 1; j <= c.NEW(0); ++j) c.AGE0(c.NEW(j)) = ages(j);
    }

    c.NVLOAD = read_loads(c, k, "竖向集中力", true, 3, w.loads ? &c.VLOAD : nullptr, w.loads ? &c.VLOAD_at : nullptr,
                          w.check, First::abscissa);
    if (c.KGUALAN == 1)
        c.NTLOAD = read_loads(c, k, "挂篮荷载", false, 3, w.loads ? &c.TLOAD : nullptr, w.loads ? &c.TLOAD_at : nullptr,
                              w.check);
    c.NHLOAD = read_loads(c, k, "水平集中力", true, 5, w.loads ? &c.HLOAD : nullptr, nullptr, w.check, First::section);
    if (w.NVMAX) *w.NVMAX = std::max(*w.NVMAX, c.NVLOAD);
    if (w.NHMAX) *w.NHMAX = std::max(*w.NHMAX, c.NHLOAD);

    for (int pass = 1; pass <= 2; ++pass)  // tendons tensioned, then removed, girder by girder
        for (int32_t g = 1; g <= c.NG; ++g) {
            int32_t n = 0;
            ftn::read_list(k0P5, n);
            if (n > 0) engine::pass_over(k0P5, n);
        }

    if (c.KSCAFFOLD == 1) {
        skip(k0P5);
        ftn::read_list(k0P5, c.REMSEC(0));
        if (c.REMSEC(0) > 0) {
            prestress::check_limit(engine::last_read(k0P5), "本阶段拆除支架的截面数", c.REMSEC(0), kMaxElements + 1);
            ftn::read_list(k0P5, c.REMSEC.section(1, c.REMSEC(0)));
            check_removed_scaffolds(c, k);
        }
    }
    ftn::read(k0P5, "(1A16)", c.STAGEKEY);
}

// Opens .0P5 and reads its head: NSTAGE, the count of stages entered completely, KDECK.
void open_stages(Common& c) {
    ftn::open(k0P5, c.project.file(".0P5"), ftn::Status::Old);
    skip(k0P5);
    int32_t entered = 0;
    ftn::read_list(k0P5, c.NSTAGE, entered, c.KDECK);
    prestress::check_limit(engine::last_read(k0P5), "计算阶段数 NSTAGE", c.NSTAGE, kMaxStages);
    c.NTSEC = 0;
    c.DAY(0) = 0;
}

}  // namespace

// .SE1: per section type the shear centre, the core radii, the centroid height and the transverse
// points (deck edges and girders) measured from the shear centre.
void read_section_values(Common& c) {
    ftn::open(kSE1, c.project.file(".SE1"), ftn::Status::Old);
    Vec values{"SE1", 6 * kMaxTypes};
    skip(kSE1);
    ftn::read_list(kSE1, values.section(1, 6 * c.NTS));
    for (int32_t t = 1; t <= c.NTS; ++t) c.XSC(t) = values(6 * t - 3);
    skip(kSE1);
    ftn::read_list(kSE1, values.section(1, 4 * c.NTS));
    for (int32_t t = 1; t <= c.NTS; ++t) c.RU(t, 1) = values(4 * t - 1), c.RU(t, 2) = values(4 * t);
    ftn::scan_key(kSE1, 16, " (BO,BL,BR,XCC,Y");
    ftn::read_list(kSE1, values.section(1, 6 * c.NTS));
    for (int32_t t = 1; t <= c.NTS; ++t) c.YCC(t) = values(6 * t - 1);
    engine::read_transverse_points(kSE1, c.NTS, c.NG, c.SC0);
    ftn::close(kSE1);
}

void READ1(Common& c) {
    const std::string file = c.project.file(".0P1");
    prestress::READ1(k0P1, file, c);
    // jx keeps more of the file: the creep flag of record 1 and the travellers of 14 to 19.
    ftn::open(k0P1, file, ftn::Status::Old);
    ftn::read(k0P1, "(1A1)", c.CREEPYN);
    skip(k0P1, 12);
    for (float* v : {&c.GL_P1, &c.GL_P2, &c.GL_Z1, &c.GL_Z2}) ftn::read_list(k0P1, *v);
    ftn::read_list(k0P1, c.NLbsk);
    ftn::read_list(k0P1, c.NRbsk);
    c.NTRAV4 = ((c.NLbsk + c.NRbsk) * 2 * c.NG) * 2;
    ftn::close(k0P1);
}

void READ3_LOAD12(Common& c, int32_t& NVMAX, int32_t& NHMAX) {
    NVMAX = 0;
    NHMAX = 0;
    open_stages(c);
    for (int32_t k = 1; k <= c.NSTAGE; ++k) read_stage(c, k, {.check = true, .NVMAX = &NVMAX, .NHMAX = &NHMAX});
    ftn::close(k0P5);
}

void READ3(Common& c, int32_t ISTG) {
    open_stages(c);
    for (int32_t k = 1; k <= ISTG; ++k)
        read_stage(c, k, {.supports = k == ISTG, .tsec = k == 1 && precast_tee(c), .loads = true});
    ftn::close(k0P5);
}

void NODE(const Common& c, const engine::ReadPlace& at, int32_t KPSEC, float PECC, int32_t KSSEC, float SECC,
          int32_t& NODENO) {
    ftn::open(kPM3, c.project.file(".PM3"), ftn::Status::Unknown, {.access = ftn::Access::Direct});
    const std::vector<prestress::PierBlock> blocks = prestress::read_pier_blocks(kPM3, c.SNODE.section(1, c.MNS));
    ftn::close(kPM3);
    if (const auto at = prestress::find_point(blocks, KPSEC, PECC, {KSSEC, SECC})) {
        NODENO = blocks[at->block].points[at->point].node;
        return;
    }
    ftn::write_list(kLog, " 墩台中心截面", KPSEC, " 偏心", PECC, " 的支座(截面", KSSEC, " 偏心", SECC,
                    ")在平面网格中找不到 0.02m 以内的节点");
    engine::refuse_at(at, "请检查施工阶段墩台数据, 并重新运行 LURKO2");
}

void ALL(Common& c, int32_t NREM, const Ints& LIST) {
    if (NREM == 1 && LIST(1) == 0) return;
    for (int32_t i = 1; i <= NREM; ++i) c.SECREM(LIST(i)) = LIST(i);
    c.NSECREM = 0;
    for (int32_t s = 1; s <= c.M + 1; ++s)
        if (c.SECREM(s) > 0) ++c.NSECREM;
}

void B_SEQ(const Common& c, int32_t NODENO, int32_t& POS) {
    for (int32_t k = 1; k <= c.MNS; ++k)
        if (c.SNODE(k) == NODENO) {
            POS = k;
            return;
        }
}

}  // namespace jx
