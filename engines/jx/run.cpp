// The frame of jx: the project and its log, the structure data every routine shares (general
// data, section values, influence-line stations, the grid and supports of lurko2), the result
// and scratch files of the run, and the profile layout of the total stiffness.
#include <string>
#include <vector>

#include "engines/shared/general_data.h"
#include "engines/jx/jx.h"
#include "runtime/fortran/io.h"

namespace jx {

using engine::skip;

namespace {

// .0A4: the section kind; a hollow slab makes every slab hole a girder line of the grid.
void read_section_kind(Common& c) {
    const engine::RepresentedGirders r = engine::represented_girders(c.project, k0A4, c.NG, false);
    c.kind = r.kind;
    c.nhol = r.nhol;
    if (c.kind == "HOL") prestress::check_limit(r.holes, "空心板孔数 nhol", c.nhol, kMaxHoles);
    c.NG = r.NG;
    c.at.NG = r.girders_place(c.at.NG);
    prestress::check_limit(c.at.NG, "主梁数 NG", c.NG, kMaxGirders);
}

void read_general_data(Common& c) {
    ftn::open(k0AA, c.project.file(".0AA"), ftn::Status::Old);
    skip(k0AA);
    engine::read_general_values(k0AA, c);
    prestress::check_limit(c.at.M, "纵向单元数 M", c.M, kMaxElements);
    prestress::check_limit(c.at.NS, "墩台数 NS", c.NS, kMaxPiers);
    prestress::check_limit(c.at.NS_2, "墩台数 NS_2", c.NS_2, kMaxPiers);
    prestress::check_limit(c.at.NSPAN_2, "跨数 NSPAN_2", c.NSPAN_2, kMaxSpans);
    prestress::check_limit(c.at.NTS, "截面类型数 NTS", c.NTS, kMaxTypes);
    read_section_kind(c);

    skip(k0AA);
    if (c.LD3 == 1) engine::pass_special_vehicle(k0AA);
    Ints isup{"isup", kMaxPiers};
    Vec span{"Span", kMaxPiers};
    engine::read_node_lists(k0AA, isup.section(1, c.NS), c.ISUP_2.section(1, c.NS_2), c.ISUP_1.section(1, c.NS_2),
                            c.KTS.section(1, c.M + 1), c.RR0.section(1, c.M + 1), c.LL.section(1, c.M),
                            span.section(1, c.NSPAN), span.section(1, c.NSPAN_2));
    engine::pass_settlements(k0AA, c.NS, c.NS_2);
    const engine::GirderConcrete concrete = engine::read_girder_concrete(k0AA);
    c.E = concrete.E, c.G = concrete.G;
    for (int record = 1; record <= 3; ++record) engine::pass_over(k0AA, 2);  // DL, DR; PDL, PDR; PGL, PGR
    for (int list = 1; list <= 3; ++list) {  // HL, H0, HR
        skip(k0AA);
        engine::pass_over(k0AA, c.M + 1);
    }
    for (int list = 1; list <= 2; ++list) {  // P5 and XP5, P6 and XP6
        engine::pass_over(k0AA, 1);
        skip(k0AA);
        engine::pass_over(k0AA, c.M + 1);
    }
    skip(k0AA);
    float DP = 0;
    ftn::read_list(k0AA, DP);
    ftn::read_list(k0AA, c.DG);
    ftn::close(k0AA);

    c.SX(1) = 0;
    for (int32_t i = 1; i <= c.M; ++i) c.SX(i + 1) = c.SX(i) + c.LL(i);
}

void read_code_edition(Common& c) {
    ftn::open(k0A7, c.project.file(".0A7"), ftn::Status::Old);
    ftn::scan_key(k0A7, 8, "依据规范");
    int32_t edition = 0;
    ftn::read_list(k0A7, edition);
    ftn::close(k0A7);
    engine::checked_code_edition(c.project, edition);
}

void read_stations(Common& c) {
    ftn::open(kIN1, c.project.file(".IN1"), ftn::Status::Old);
    ftn::scan_key(kIN1, 16, "  (MID(I),ISTAN(");
    for (int32_t i = 1; i <= c.NSPAN_2; ++i) {
        float values[3] = {};
        ftn::read_list(kIN1, values[0], values[1], values[2]);
        c.MID(i) = static_cast<int32_t>(values[0]);
    }
    skip(kIN1);
    ftn::read_list(kIN1, c.ISTAN.section(1, 2 * c.NS_2 - 1));
    ftn::close(kIN1);
}

void read_construction_method(Common& c) {
    prestress::read_OPT4(k002, c.project.file(".002"), c.OPT4);
    // The precast areas of .SE6 are read for at most 15 girders.
    if (precast_tee(c)) prestress::check_limit(c.at.NG, "预制 T 梁主梁数 NG", c.NG, kMaxPrecastGirders);
}

void open_result_files(Common& c) {
    const ftn::OpenOptions direct{.access = ftn::Access::Direct};
    const ftn::OpenOptions scratch{.access = ftn::Access::Direct, .form = ftn::Form::Unformatted};
    ftn::open(kNAG, c.project.file(".NAG"), ftn::Status::Old);
    ftn::close(kNAG);  // read afresh at every stage
    ftn::open(kCRP, c.project.file(".CRP"), ftn::Status::Unknown, scratch);
    ftn::open(kJX6, c.project.file(".JX6"), ftn::Status::Unknown);
    // Nothing is filed in .SUN: it is left empty by every run.
    ftn::open(kSUN, c.project.file(".SUN"), ftn::Status::Replace, scratch);
    ftn::open(k555, c.project.file(".555"), ftn::Status::Old);
    ftn::open(kJX2, c.project.file(".JX2"), ftn::Status::Unknown);
    ftn::open(kJX3, c.project.file(".JX3"), ftn::Status::Unknown);
    ftn::open(kJX0, c.project.file(".JX0"), ftn::Status::Unknown, direct);
    ftn::open(kTR2, c.project.file(".TR2"), ftn::Status::Unknown);
    ftn::open(kJX4, c.project.file(".JX4"), ftn::Status::Unknown);
    ftn::open(kJX5, c.project.file(".JX5"), ftn::Status::Unknown);
    ftn::open(kFR5, c.project.file(".FR5"), ftn::Status::Unknown);
    ftn::open(kJX1, c.project.file(".JX1"), ftn::Status::Unknown);
}

// The supports of lurko2's grid: each at a section of the girder; the record of each is kept
// for the check of its node against the grid read after it.
std::vector<engine::ReadPlace> read_supports(Common& c) {
    ftn::open(kPMG, c.project.file(".PMG"), ftn::Status::Old);
    ftn::read_list(kPMG, c.MNS);
    prestress::check_limit(engine::last_read(kPMG), "全部支座总数 MNS", c.MNS, kMaxSupportNodes);
    skip(kPMG);
    std::vector<engine::ReadPlace> places;
    for (int32_t k = 1; k <= c.MNS; ++k) {
        int32_t left = 0, right = 0;
        places.push_back(engine::next_read(kPMG));
        ftn::read_list(kPMG, c.SUPSEC(k), left, right, c.SUPECC(k), c.SNODE(k));
        engine::refuse_outside(places.back().ended(kPMG), "支座 " + std::to_string(k) + " 的截面号", c.SUPSEC(k), 1,
                               c.M + 1);
        c.SUPPIER(k) = 0;
        for (int32_t j = 1; j <= c.NS_2 && c.SUPPIER(k) == 0; ++j)
            if (c.ISUP_2(j) == c.SUPSEC(k)) c.SUPPIER(k) = c.ISUP_1(j);
    }
    // The supports of a section, counted over their records from the first to the last.
    for (int32_t i = 1; i <= c.M + 1; ++i) {
        int32_t on_section = 0, first = 0, last = 0;
        for (int32_t k = 1; k <= c.MNS; ++k) {
            if (c.SUPSEC(k) != i) continue;
            ++on_section;
            last = k;
            if (first == 0) first = k;
        }
        if (on_section == 0) continue;
        prestress::check_limit(places[first - 1].through(places[last - 1]), "截面 " + std::to_string(i) + " 上的支座数",
                               on_section, kMaxSectionSupports);
    }
    for (int unit : {kJX4, kJX5}) write_support_list(c, unit);
    CSSUP_KNOW(c);
    return places;
}

// The first node of section i: the grid numbers the nodes of each section in turn.
int32_t first_node(const Common& c, int32_t i) {
    int32_t first = 1;
    for (int32_t j = 1; j < i; ++j) first += c.NTN(j);
    return first;
}

// A node of girder line g or of support k lies among the nodes of its section: any other
// indexes the grid's coordinates and the stiffness profile out of their sections.
void refuse_off_section(const Common& c, const engine::ReadPlace& at, const std::string& name, int32_t node,
                        int32_t i) {
    const int32_t first = first_node(c, i);
    engine::refuse_outside(at, name, node, first, first + c.NTN(i) - 1);
}

void read_grid(Common& c, const std::vector<engine::ReadPlace>& supports) {
    skip(kPMG);
    const engine::ReadPlace counts = engine::next_read(kPMG);
    ftn::read_list(kPMG, c.NTN.section(1, c.M + 1));
    for (int32_t i = 1; i <= c.M + 1; ++i) {
        if (c.NTN(i) < 1)
            engine::refuse_outside(counts.ended(kPMG), "NTN(" + std::to_string(i) + ")", c.NTN(i), 1,
                                   kMaxCrossBeams + 1);
        prestress::check_limit(counts.ended(kPMG), "一个截面上的横梁单元数", c.NTN(i) - 1, kMaxCrossBeams);
    }
    const engine::ReadPlace counts_read = counts.ended(kPMG);
    skip(kPMG);
    std::vector<engine::ReadPlace> lines;
    for (int32_t g = 1; g <= c.NG; ++g) {
        skip(kPMG);
        lines.push_back(engine::next_read(kPMG));
        ftn::read_list(kPMG, c.NL.section(1, c.M + 1, g));
        lines.back() = lines.back().ended(kPMG);
    }
    skip(kPMG);
    ftn::read_list(kPMG, c.NNODE);
    const int32_t nodes = first_node(c, c.M + 2) - 1;
    if (nodes != c.NNODE)
        engine::refuse_value(counts_read, "各截面节点数 NTN 之和", engine::value_text(nodes),
                             "与平面网格的节点总数 NNODE=" + engine::value_text(c.NNODE) + " 不符");
    for (int32_t g = 1; g <= c.NG; ++g)
        for (int32_t i = 1; i <= c.M + 1; ++i)
            refuse_off_section(c, lines[g - 1], "主梁 " + std::to_string(g) + " 截面 " + std::to_string(i) + " 的节点号 NL",
                               c.NL(i, g), i);
    for (int32_t k = 1; k <= c.MNS; ++k)
        refuse_off_section(c, supports[k - 1], "支座 " + std::to_string(k) + " 的节点号 SNODE", c.SNODE(k), c.SUPSEC(k));
    skip(kPMG, 2);
    int32_t J = 1;
    c.nodes_at.clear();
    for (int32_t i = 1; i <= c.M + 1; ++i) {
        const int32_t K = c.NTN(i);
        skip(kPMG);
        const engine::ReadPlace at = engine::next_read(kPMG);
        for (Vec* v : {&c.X, &c.Y, &c.R, &c.XSS}) ftn::read_list(kPMG, v->section(J, J + K - 1));
        c.nodes_at.push_back(at.ended(kPMG));
        J += K;
    }
    ftn::close(kPMG);
}

// nagi takes a .JX0 with its end mark for a completed stage analysis. Before anything can fail,
// the .JX0 of the run before is removed, and this run's reaches its name only after every other
// result file: however the run stops early, no end mark is left for nagi.
void clear_end_mark(const Common& c) { engine::drop_on_failure(c.project.file(".JX0")); }

// The node numbering and the profile layout, to the head of .JX6.
void write_grid(const Common& c) {
    ftn::write_list(kJX6, " 每道横梁上节点个数:");
    ftn::write(kJX6, "(' NTN=',10I6)", c.NTN.section(1, c.M + 1));
    ftn::write_list(kJX6);
    for (int32_t g = 1; g <= c.NG; ++g) {
        ftn::write(kJX6, "(' 主梁',I4,' 上节点号:')", g);
        ftn::write(kJX6, "(' NL=',10I5)", c.NL.section(1, c.M + 1, g));
    }
    ftn::write_list(kJX6, "  总刚度矩阵对角元素地址:");
    // Fields of five columns hold the addresses of a profile of fewer than 100000 terms; a larger
    // one has fields as wide as its last address and a blank.
    const int width = c.NTOT < 100000 ? 5 : static_cast<int>(std::to_string(c.NTOT).size()) + 1;
    ftn::write(kJX6, "(' IAD=',10I" + std::to_string(width) + ")", c.IAD.section(1, c.NEQ));
    ftn::write_list(kJX6);
}

}  // namespace

void start(Common& c) {
    c.project = engine::start("JXJX");
    ftn::write_list(kLog, "NAME=", c.project.entry.main_name, "   DIR=", c.project.entry.folder);
    clear_end_mark(c);
    read_general_data(c);
    read_code_edition(c);
    read_section_values(c);
    read_stations(c);
    read_construction_method(c);
    open_result_files(c);

    int32_t NVMAX = 0, NHMAX = 0;
    READ1(c);
    READ3_LOAD12(c, NVMAX, NHMAX);
    c.VLOAD = Mat{"VLOAD", std::max(NVMAX, 1), 3};
    c.HLOAD = Mat{"HLOAD", std::max(NHMAX, 1), 5};
    c.TLOAD = Mat{"TLOAD", std::max(c.NTRAV4, 1), 3};
    if (c.KGUALAN == 1) ftn::open(kJX7, c.project.file(".JX7"), ftn::Status::Unknown);
    ftn::write(kJX6, "(3I6,' -------纵向单元数 主梁数 计算阶段数')", c.M, c.NG, c.NSTAGE);

    read_grid(c, read_supports(c));
    c.NEQ = 6 * NLN(c, c.M + 1);
    find_carried_nodes(c);
    ftn::open(kSUD, c.project.file(".SUD"), ftn::Status::Old, {.access = ftn::Access::Direct});
    read_couplings(c);
    ADAD(c);
    c.pp = Mat{"pp", c.NEQ, 2};
    c.PSUN = Mat{"PSUN", c.NEQ, 2};
    write_grid(c);
    for (int unit : {kLog, kJX6}) ftn::write(unit, "(' 总刚度矩阵长度=',I8)", c.NTOT);
}

void run() {
    Common c;
    start(c);
    TOSTAGE(c);
    ftn::write_list(kJX6, "CALCULATION WAS CORRECTLY ENDED");
    // The mark by which nagi knows the stage analysis complete, over the empty first record.
    ftn::write_rec(kJX0, 1, "(A)", " --#--#--#--#--#--#--#--#--#--#--#--#--#--");
    engine::write_stop_line();
}

}  // namespace jx
