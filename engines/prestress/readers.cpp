// The prestress readers: the design data .0P1, the tendons of .0P2, the construction stages of
// .0P5, the computing sections of .IN1, and the packed positions of the per-girder tendon stores. They read by position (records
// passed over, values in free format), each from the first record of its file.
#include <algorithm>
#include <cstdlib>

#include "engines/prestress/prestress.h"
#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace prestress {

using engine::skip;

void check_limit(const char* name, int32_t value, int32_t limit) {
    if (value <= limit) return;
    ftn::write_list(engine::kLogUnit, std::string(name) + "=", value, " 超过程序的限值", limit);
    engine::refuse("数据超出程序容量，计算终止");
}

void check_limit(const engine::ReadPlace& at, const std::string& name, int32_t value, int32_t limit) {
    if (value > limit)
        engine::refuse_value(at, name, engine::value_text(value), "超过程序的限值 " + std::to_string(limit));
}

namespace {

// A tendon runs from its first node M1 to a later node M2: any other pair leaves it without an
// element, and its ordinates, drawings and losses without a point. The refusal names the record
// of .0P2 the nodes were read from.
void check_tendon_nodes(const engine::ReadPlace& at, int32_t k, int32_t M1, int32_t M2) {
    if (M1 >= 1 && M2 > M1) return;
    ftn::write_list(engine::kLogUnit, "钢索", k, "的起点节点 M1=", M1, " 终点节点 M2=", M2, " 不能构成钢索");
    engine::refuse_at(at, "请检查钢索数据");
}

// A tendon ends at the girder's last node at the farthest: its ordinates, lengths and drawings
// are taken node by node.
void check_last_node(int unit, int32_t g, int32_t k, int32_t M2, int32_t last_node) {
    if (M2 <= last_node)
        return;
    engine::refuse_value(unit, "主梁 " + std::to_string(g) + " 钢索 " + std::to_string(k) + " 的终点节点 M2", M2,
                         "超出主梁的最后节点 " + std::to_string(last_node));
}

// The ultimate shrinkage strain of the concrete: the stages' shrinkage loads grow with it, and no
// concrete shrinks by a hundredth of its length.
constexpr float kMaxShrinkage = 0.01f;

void check_shrinkage(int unit, float EPSSH) {
    if (!(EPSSH >= 0 && EPSSH <= kMaxShrinkage))
        engine::refuse_value(unit, "混凝土的极限收缩应变", EPSSH,
                             "应不小于 0 且不大于 " + engine::value_text(kMaxShrinkage));
}

// The creep correction factor scales the creep and shrinkage of the creep law as a whole; the
// code's coefficients for cement type, water reducer and early-strength agent that it combines
// stay near 1. A larger factor drives the creep loads of the stages past what the stage analysis
// and its result files hold.
constexpr float kMaxCreepFactor = 10;

void check_creep_factor(int unit, float CREEPFAC) {
    if (!(CREEPFAC >= 0 && CREEPFAC <= kMaxCreepFactor))
        engine::refuse_value(unit, "徐变的综合修正系数", CREEPFAC,
                             "应不小于 0 且不大于 " + engine::value_text(kMaxCreepFactor));
}

}  // namespace

void check_new_segments(int unit, int32_t st, const Ints& SEG, int32_t n, int32_t M) {
    for (int32_t i = 1; i <= n; ++i)
        if (SEG(i) < 1 || SEG(i) > M)
            engine::refuse_value(unit, "阶段 " + std::to_string(st) + " 新增的主梁节段号", SEG(i),
                                 "不在单元 1 至 " + std::to_string(M) + " 之间");
}

TendonStore::TendonStore(int32_t MAXNT, int32_t MAXDD, int32_t M1M2)
    : TABLE("TABLE", std::max(MAXNT, 1), 4),
      PJACK("PJACK", std::max(MAXNT, 1), 2),
      AREA("AREA", std::max(MAXNT, 1)),
      NPT("NPT", std::max(MAXNT, 1)),
      XP("XP", std::max(MAXDD, 1)),
      YP("YP", std::max(MAXDD, 1)),
      RP("RP", std::max(MAXDD, 1)),
      Y("Y", std::max(M1M2, 1)),
      at(static_cast<std::size_t>(std::max(MAXNT, 1))) {}

StageTendons::StageTendons(int32_t MAXNT, int32_t NG)
    : KNEW("KNEW", std::max(MAXNT, 1), std::max(NG, 1)), KDEL("KDEL", std::max(MAXNT, 1), std::max(NG, 1)) {}

int32_t IDD(const Ints& count, int32_t K, int32_t J) {
    int32_t at = 0;
    for (int32_t i = 1; i < K; ++i) at += count(i);
    return at + J;
}

int32_t IST(const Table& TABLE, int32_t K, int32_t N) {
    int32_t at = 0;
    for (int32_t i = 1; i < K; ++i) at += TABLE(i, 2) - TABLE(i, 1) + 1;
    return at + N - TABLE(K, 1) + 1;
}

int32_t represented_position(const Ints& G_NUMBER, int32_t NG_TRUE, int32_t JG) {
    for (int32_t p = 1; p <= NG_TRUE; ++p)
        if (G_NUMBER(p) == JG) return p;
    return 0;
}

void read_OPT4(int unit, const std::string& file, int32_t& OPT4) {
    ftn::open(unit, file, ftn::Status::Old);
    std::string kind;
    ftn::read(unit, "(1A3)", kind);
    if (kind == "TTT") {
        ftn::scan_key(unit, 4, "OPT4");
        ftn::read_list(unit, OPT4);
    }
    ftn::close(unit);
}

std::vector<int32_t> read_computing_sections(int unit, const std::string& file, int32_t M, int32_t most) {
    ftn::open(unit, file, ftn::Status::Old);
    ftn::scan_key(unit, 3, " NI");
    int32_t NI = 0;
    ftn::read_list(unit, NI);
    engine::refuse_outside(engine::last_read(unit), "计算截面数 NI", NI, 0, most);
    engine::skip(unit);
    std::vector<int32_t> nodes(static_cast<std::size_t>(NI)), spans(static_cast<std::size_t>(NI));
    const engine::ReadPlace at = engine::next_read(unit);
    ftn::read_list(unit, nodes, spans);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i] < 1 || nodes[i] > M + 1)
            engine::refuse_value(at.ended(unit), "INF(" + std::to_string(i + 1) + ")", engine::value_text(nodes[i]),
                                 "不是主梁的节点 (1-" + std::to_string(M + 1) + ")");
    ftn::close(unit);
    return nodes;
}

int leading_numbers(const std::string& record) {
    int count = 0;
    std::size_t at = 0;
    while (true) {
        at = record.find_first_not_of(" ,\t", at);
        if (at == std::string::npos || record[at] == '/') return count;
        const std::size_t end = std::min(record.find_first_of(" ,\t/", at), record.size());
        const std::string token = record.substr(at, end - at);
        char* stop = nullptr;
        std::strtod(token.c_str(), &stop);
        if (stop == token.c_str() || *stop != '\0') return count;
        ++count;
        at = end;
    }
}

void READ1(int unit, const std::string& file, DesignData& d, float set_scale) {
    ftn::open(unit, file, ftn::Status::Old);
    skip(unit, 2);
    // Record 3 looked at first as text, for whether it holds the tensile stress; a record whose
    // label is no code-page-936 text is taken to hold both values, as it is read.
    std::string record3;
    try {
        ftn::read(unit, "(A)", record3);
        d.SIGTA_stated = leading_numbers(record3) >= 2;
    } catch (const ftn::RuntimeError&) {
        d.SIGTA_stated = true;
    }
    ftn::rewind(unit);
    skip(unit, 2);
    if (d.SIGTA_stated) {
        ftn::read_list(unit, d.SIGCA, d.SIGTA);
    } else {
        d.SIGTA = 0;
        ftn::read_list(unit, d.SIGCA);
    }
    ftn::read_list(unit, d.MU, d.AKAPPA);
    float set_mm = 0;
    ftn::read_list(unit, set_mm);
    d.DELTAL_at = engine::last_read(unit);
    d.DELTAL = set_mm * set_scale;
    ftn::read_list(unit, d.RELAX);
    // The tendon keeps 1 - RELAX of its force: a coefficient of 1 or more leaves it none.
    if (!(d.RELAX >= 0 && d.RELAX < 1))
        engine::refuse_value(unit, "预应力钢筋的松弛系数", d.RELAX, "应不小于 0 且小于 1");
    ftn::read_list(unit, d.OVERT);
    ftn::read_list(unit, d.EPSSH);
    check_shrinkage(unit, d.EPSSH);
    ftn::read_list(unit, d.CREEPFAC);
    check_creep_factor(unit, d.CREEPFAC);
    ftn::read_list(unit, d.KSCAFFOLD);
    ftn::read_list(unit, d.Partial_p);
    ftn::read_list(unit, d.PreCast);
    ftn::read_list(unit, d.KGUALAN);
    ftn::close(unit);
}

namespace {

// Records 1 to 3 (or 4) of .0P2: the input mode (written as a whole number; read as a real
// so that "1.0" serves too), the smallest bend radius of a polyline tendon (not kept) and the
// planned largest tendon count of a girder.
void read_tendon_head(int unit, int32_t& KCMODE, int32_t& MAXNT) {
    skip(unit);
    float mode = 0;
    ftn::read_list(unit, mode);
    // Spline (1) or polyline (3) tendons: the input writes no other mode, and the records that
    // follow are laid out by it.
    if (mode != 1 && mode != 3) engine::refuse_value(unit, "钢索输入方式", mode, "应为 1 (样条法) 或 3 (导线法)");
    KCMODE = static_cast<int32_t>(mode);
    if (KCMODE == 3) skip(unit);
    ftn::read_list(unit, MAXNT);
}

// The block of one girder of .0P2 at the current position: its tendon count, and its tendons
// into `t` when given (the other girders are passed over), with their ordinates from .YYY when
// JP is not 0. In a `sweep` over every girder, .YYY is read on block after block, the block of
// a girder not in the girder list (JP 0) passed over.
int32_t read_girder(const TendonFiles& f, int32_t JP, const Vec& XSEC, TendonData& d, TendonStore* t,
                    bool sweep = false) {
    const int unit = f.unit0P2;
    int32_t n = 0;
    skip(unit);
    ftn::read_list(unit, n);
    for (int32_t k = 1; k <= n; ++k) {
        int32_t row[4] = {};
        float PL = 0, PR = 0, area = 0;
        skip(unit);
        ftn::read_list(unit, row[0], row[1], row[2], row[3]);
        const engine::ReadPlace nodes = engine::last_read(unit);
        ftn::read_list(unit, PL, PR, area);
        // The elongations and the losses of anchor set divide by the area.
        if (!(area > 0)) engine::refuse_value(unit, "钢索 " + std::to_string(k) + " 的钢索面积", area, "应大于 0");
        int32_t count = 0;
        ftn::read_list(unit, count);
        if (t) {
            for (int32_t col = 1; col <= 4; ++col) t->TABLE(k, col) = row[col - 1];
            t->PJACK(k, 1) = PL, t->PJACK(k, 2) = PR, t->AREA(k) = area;
        }
        const int32_t M1 = row[0], M2 = row[1];
        check_tendon_nodes(nodes, k, M1, M2);
        if (d.KCMODE == 1) {
            if (t) t->NPT(k) = count;
            for (int32_t j = 1; j <= count; ++j) {
                int32_t section = 0;
                float ordinate = 0;
                ftn::read_list(unit, section, ordinate);
                check_ordinate(unit, "钢索 " + std::to_string(k) + " 的控制点竖坐标", ordinate);
                if (section < 1 || section > XSEC.dim(1).extent())
                    engine::refuse_value(unit, "钢索 " + std::to_string(k) + " 的控制点截面号", section,
                                         "不在截面 1 至 " + std::to_string(XSEC.dim(1).extent()) + " 之间");
                if (!t) continue;
                d.ICP(j) = section;
                d.YCP(j) = ordinate;
                d.XCP(j) = XSEC(section);
                t->XP(IDD(t->NPT, k, j)) = XSEC(section);
                t->YP(IDD(t->NPT, k, j)) = ordinate;
            }
        } else {
            if (t) t->NPT(k) = count + 2;
            for (int32_t j = 1; j <= count; ++j) {
                float number = 0, ZL = 0, ordinate = 0, radius = 0;
                ftn::read_list(unit, number, ZL, ordinate, radius);
                check_ordinate(unit, "钢索 " + std::to_string(k) + " 的转折点竖坐标", ordinate);
                if (!t) continue;
                const int32_t q = IDD(t->NPT, k, j + 1);
                // The tendon input writes a turning point's station along the design centre
                // line, as the section abscissae XSEC run, not its distance from the point
                // before: taken as a distance, the second turning point of a tendon starting
                // past the first node lands beyond its end.
                t->XP(q) = ZL;
                t->YP(q) = ordinate;
                t->RP(q) = radius;
            }
            float first = 0, last = 0;
            ftn::read_list(unit, first, last);
            check_ordinate(unit, "钢索 " + std::to_string(k) + " 的起点竖坐标", first);
            check_ordinate(unit, "钢索 " + std::to_string(k) + " 的终点竖坐标", last);
            if (t) {
                t->YP(IDD(t->NPT, k, 1)) = first;
                t->YP(IDD(t->NPT, k, count + 2)) = last;
                t->XP(IDD(t->NPT, k, 1)) = XSEC(M1);
                t->XP(IDD(t->NPT, k, count + 2)) = XSEC(M2);
            }
        }
        if (t) t->at[static_cast<std::size_t>(k - 1)] = nodes.ended(unit);
        if (t && (JP != 0 || sweep)) YY_READ(f.unitYYY, k, JP, t->TABLE, t->Y, f.go_on_at_wrong_ordinates);
    }
    return n;
}

}  // namespace

void M1M2READ2(int unit, const std::string& file, int32_t NG, int32_t last_node, int32_t& KCMODE, int32_t& MAXNT,
               int32_t& M1M2, int32_t& MAXDD) {
    ftn::open(unit, file, ftn::Status::Old);
    MAXNT = 0;
    M1M2 = 0;
    MAXDD = 0;
    read_tendon_head(unit, KCMODE, MAXNT);
    for (int32_t g = 1; g <= NG; ++g) {
        int32_t S = 0, P = 0, n = 0;
        skip(unit);
        ftn::read_list(unit, n);
        MAXNT = std::max(MAXNT, n);
        for (int32_t k = 1; k <= n; ++k) {
            int32_t M1 = 0, M2 = 0, count = 0;
            skip(unit);
            ftn::read_list(unit, M1, M2);
            check_tendon_nodes(engine::last_read(unit), k, M1, M2);
            check_last_node(unit, g, k, M2, last_node);
            S += M2 - M1 + 1;
            skip(unit);
            ftn::read_list(unit, count);
            skip(unit, KCMODE == 1 ? count : count + 1);
            P += count + 2;
        }
        M1M2 = std::max(M1M2, S);
        MAXDD = std::max(MAXDD, P);
    }
    ftn::close(unit);
}

void READ2(const TendonFiles& files, int32_t NG, int32_t JG, int32_t JP, const Vec& XSEC, TendonData& d,
           TendonStore& t) {
    ftn::open(files.unit0P2, files.file0P2, ftn::Status::Old);
    read_tendon_head(files.unit0P2, d.KCMODE, d.MAXNT);
    for (int32_t i = 1; i <= std::min(JG, NG); ++i)
        d.NTEN(i) = read_girder(files, JP, XSEC, d, i == JG ? &t : nullptr);
    ftn::close(files.unit0P2);
}

std::vector<TendonStore> read_all_tendons(const TendonFiles& files, int32_t NG, const Ints& G_NUMBER,
                                          int32_t NG_TRUE, const Vec& XSEC, int32_t MAXNT, int32_t MAXDD,
                                          int32_t M1M2, TendonData& d) {
    std::vector<TendonStore> girders;
    ftn::open(files.unit0P2, files.file0P2, ftn::Status::Old);
    read_tendon_head(files.unit0P2, d.KCMODE, d.MAXNT);
    for (int32_t g = 1; g <= NG; ++g) {
        girders.emplace_back(MAXNT, MAXDD, M1M2);
        d.NTEN(g) = read_girder(files, represented_position(G_NUMBER, NG_TRUE, g), XSEC, d, &girders.back(), true);
    }
    ftn::close(files.unit0P2);
    return girders;
}

namespace {

// The piers of a stage, read and not kept here.
void pass_stage_piers(int unit, int32_t M) {
    int32_t piers = 0;
    ftn::read_list(unit, piers);
    StagePier pier;
    for (int32_t p = 1; p <= piers; ++p) read_stage_pier(unit, M + 1, pier);
}

// A count, and when it is positive a heading record (when `heading`) and `values` values per item.
int32_t pass_loads(int unit, int values, bool heading) {
    int32_t count = 0;
    ftn::read_list(unit, count);
    if (count <= 0) return count;
    if (heading) skip(unit);
    engine::pass_over(unit, count * values);
    return count;
}

// The block of stage `st` of .0P5 at the current position.
void read_stage_block(int unit, const DesignData& d, int32_t M, int32_t NG, int32_t st, StageData& s,
                      StageTendons& t) {
    skip(unit);
    ftn::read_list(unit, s.DAY(st));
    pass_stage_piers(unit, M);

    ftn::read_list(unit, s.NSEG);
    for (int32_t i = 1; i <= M; ++i) s.SEG(i) = 0;
    if (s.NSEG > 0) {
        check_limit(engine::last_read(unit), "NEW", s.NSEG, kMaxElements);
        s.NEWSEG += s.NSEG;
        skip(unit);
        const engine::ReadPlace at = engine::next_read(unit);
        ftn::read_list(unit, s.SEG.section(1, s.NSEG));
        s.SEG_at = at.ended(unit);
        check_new_segments(unit, st, s.SEG, s.NSEG, M);
        skip(unit);
        Ints ages{"AGE", kMaxElements};
        ftn::read_list(unit, ages.section(1, s.NSEG));
        for (int32_t i = 1; i <= s.NSEG; ++i) s.AGE0(s.SEG(i)) = ages(i);
    } else {
        s.NSEG = 0;
    }
    s.NPV = pass_loads(unit, 3, true);
    if (d.KGUALAN == 1) s.NGL = pass_loads(unit, 3, false);
    s.NPH = pass_loads(unit, 5, true);
    // The tendons tensioned in the stage per girder, then the tendons removed in it.
    const auto tendon_lists = [&](const char* name, Ints& count, Table& list) {
        for (int32_t g = 1; g <= NG; ++g) {
            ftn::read_list(unit, count(g));
            check_limit(engine::last_read(unit), name, count(g), static_cast<int32_t>(list.dim(1).extent()));
            if (count(g) <= 0) continue;
            ftn::read_list(unit, list.section(1, count(g), g));
            // A tendon number past the girder's tendons is passed over by the engines, with a note.
            for (int32_t i = 1; i <= count(g); ++i)
                if (list(i, g) < 1)
                    engine::refuse_value(unit, "阶段 " + std::to_string(st) + " 主梁 " + std::to_string(g) + " 的钢索号",
                                         list(i, g), "应不小于 1");
        }
    };
    tendon_lists("NNEW", s.NNEW, t.KNEW);
    tendon_lists("NDEL", s.NDEL, t.KDEL);
    if (d.KSCAFFOLD == 1) {
        skip(unit);
        ftn::read_list(unit, s.NSCAF);
        if (s.NSCAF > 0) ftn::read_list(unit, s.SCAF.section(1, s.NSCAF));
    }
    ftn::read(unit, "(1A30)", s.STAGETEXT);
    s.STAGEKEY = ftn::bytes(s.STAGETEXT, 1, 16);
}

// Records 1 and 2 of .0P5: the banner; the stage count, the count of completely entered
// stages and a text (neither kept).
void read_stage_head(int unit, StageData& s) {
    skip(unit);
    int32_t entered = 0;
    std::string text;
    ftn::read_list(unit, s.NSTAGE, entered, text);
    s.NSTAGE_at = engine::last_read(unit);
    s.NEWSEG = 0;
    s.DAY(0) = 0;
}

}  // namespace

void READ3(int unit, const std::string& file, const DesignData& d, int32_t M, int32_t NG, int32_t ISTG,
           StageData& s, StageTendons& t) {
    ftn::open(unit, file, ftn::Status::Old);
    read_stage_head(unit, s);
    for (int32_t st = 1; st <= ISTG; ++st) read_stage_block(unit, d, M, NG, st, s, t);
    ftn::close(unit);
}

std::vector<Stage> read_stages(int unit, const std::string& file, const DesignData& d, int32_t M, int32_t NG,
                               int32_t MAXNT) {
    std::vector<Stage> stages;
    Stage running{StageData{}, StageTendons(MAXNT, NG)};
    ftn::open(unit, file, ftn::Status::Old);
    read_stage_head(unit, running.data);
    check_limit(running.data.NSTAGE_at, "NSTAGE", running.data.NSTAGE, kMaxDays);
    for (int32_t st = 1; st <= running.data.NSTAGE; ++st) {
        read_stage_block(unit, d, M, NG, st, running.data, running.tendons);
        stages.push_back(running);
    }
    ftn::close(unit);
    return stages;
}

}  // namespace prestress
