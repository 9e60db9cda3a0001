// The main program of ry5: the general data, the restraints and sections, the rewrite of .CB2,
// the envelope loop over stages and girders, the drawings, the pier summary and the end of the
// log.
#include <memory>
#include <string>

#include "engines/ry5/ry5.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/items.h"

namespace ry5 {

using engine::skip;

namespace {

void empty_records(int unit, int n) {
    for (int i = 0; i < n; ++i) ftn::write(unit, "(A)", std::string());
}

// .0AA (with the girder count of .0A4 after its general values): the bridge name, the counts,
// the support lists, the element lengths and the settlement combinations.
void read_general_data(Common& c) {
    ftn::open(k0AA, c.project.file(".0AA"), ftn::Status::Old);
    ftn::read(k0AA, "(2A16)", c.title1, c.title2);
    engine::read_general_values(k0AA, c);
    c.NG = engine::girder_count(c.project, k0A4, c.NG);
    skip(k0AA);
    if (c.LD3 == 1) engine::pass_special_vehicle(k0AA);
    Ints KTS{"KTS", kMaxElements + 1};
    Vec RR0{"RR0", kMaxElements + 1}, Span{"Span", kMaxSupports}, Span_2{"Span_2", kMaxSupports};
    engine::read_node_lists(k0AA, c.isup.section(1, c.NS), c.isup_2.section(1, c.NS_2), c.isup_1.section(1, c.NS_2),
                            KTS.section(1, c.M + 1), RR0.section(1, c.M + 1), c.LL.section(1, c.M),
                            Span.section(1, c.NSPAN), Span_2.section(1, c.NSPAN_2))
        .check_girder_length();
    engine::read_settlements(k0AA, c.NS, c.NS_2, c.NCOMB, &c.C, &c.ksubside);
    ftn::close(k0AA);
}

// The span boundary nodes: the supports, with node 1 before a first support further on and
// node M+1 after a last support short of the girder end.
void span_boundaries(Common& c) {
    c.NNS = c.NSPAN_2 + 1;
    if (c.isup_2(1) < 2) {
        for (int k = 1; k <= c.NS_2; ++k) c.ZN(k) = c.isup_2(k);
    } else {
        c.ZN(1) = 1;
        for (int k = 1; k <= c.NS_2; ++k) c.ZN(k + 1) = c.isup_2(k);
    }
    if (c.isup_2(c.NS_2) < c.M + 1) c.ZN(c.NNS) = c.M + 1;
    ftn::write_list(ftn::kConsole, "  NNS=", c.NNS);
    ftn::write(ftn::kConsole, "(10I6)", c.ZN.section(1, c.NNS));
    ftn::write_list(ftn::kConsole);
}

// .PIL: the restraint of rotation about the transverse axis of every support's pier block.
void read_pier_restraints(Common& c) {
    ftn::open(kPIL, c.project.file(".PIL"), ftn::Status::Old);
    ftn::Array<float, 2> A{"A", 6, 6};
    for (int k = 1; k <= c.NS_2; ++k) {
        ftn::scan_key(kPIL, 5, " 墩台");
        skip(kPIL, 2);
        for (int i = 1; i <= 6; ++i) ftn::read_list(kPIL, A(i, 1), A(i, 2), A(i, 3), A(i, 4), A(i, 5), A(i, 6));
        c.PKROT(k) = A(2, 2);
    }
    ftn::close(kPIL);
}

// .LD1: the computing sections with their nodes and spans, the support reactions.
void read_live_load_sections(Common& c) {
    ftn::open(kLD1, c.project.file(".LD1"), ftn::Status::Old);
    skip(kLD1, 2);
    int32_t n1 = 0, n2 = 0, n3 = 0;
    ftn::read_list(kLD1, n1, n2, n3, c.NI);
    engine::refuse_outside(engine::last_read(kLD1), "NI", c.NI, 1, kMaxSections);
    ftn::scan_key(kLD1, 16, " ((INF(I,J),J=1,");
    ftn::ItemList pairs;  // ((INF(I,J),J=1,2),I=1,NI)
    for (int k = 1; k <= c.NI; ++k) {
        pairs.add(c.INF(k, 1));
        pairs.add(c.INF(k, 2));
    }
    const engine::ReadPlace at = engine::next_read(kLD1);
    ftn::read_list(kLD1, pairs);
    check_pair_nodes(at.ended(kLD1), c.INF, c.NI, c.M);
    ftn::scan_key(kLD1, 16, " (VSH(I),MSH(I),");
    Vec reactions{"VSH,MSH,TSH", 3 * kMaxSupports};  // three values per support
    ftn::read_list(kLD1, reactions.section(1, 3 * c.NS_2));
    for (int k = 1; k <= c.NS_2; ++k) c.VSH(k) = reactions(3 * k - 2);
    ftn::close(kLD1);
}

void stage_and_marker(Common& c) {
    ftn::open(kCB2, c.project.file(".CB2"), ftn::Status::Old);
    read_cb2_heading(kCB2, c);
    ftn::write_list(kRY5, c.prestress() ? "YELMAT  运行之后生成本文件" : "ZELMAT  运行之后生成本文件");
    ftn::close(kCB2);
}

// The girder ranges of the run: the largest spans over the girders scale the drawings.
void drawing_scales(Common& c) {
    for (int g = 1; g <= c.NG_TRUE; ++g) {
        if (c.GMXMAX(g) - c.GMXMIN(g) > c.RMX) c.RMX = c.GMXMAX(g) - c.GMXMIN(g);
        if (c.GQYMAX(g) - c.GQYMIN(g) > c.RQY) c.RQY = c.GQYMAX(g) - c.GQYMIN(g);
    }
    const float factor = 84.0f / c.X(c.M + 1);
    for (int i = 1; i <= c.M + 1; ++i) c.X(i) = c.X(i) * factor;
}

void drawings(Common& c) {
    ftn::open(kMX01, c.project.file("MX01") + ".SCR", ftn::Status::Unknown);
    ftn::open(kQY01, c.project.file("QY01") + ".SCR", ftn::Status::Unknown);
    ftn::write(ftn::kConsole, "(A)", std::string("     生成各主梁弯矩包络图  *MX01.SCR"));
    ftn::write(ftn::kConsole, "(A)", std::string("         各主梁剪力包络图  *QY01.SCR"));
    ftn::open(kRY5, c.project.file(".RY5"), ftn::Status::Old);
    ENVELOP(c, c.X);
}

}  // namespace

void check_pair_nodes(const engine::ReadPlace& at, const ftn::Array<int32_t, 2>& pairs, int n, int M) {
    for (int i = 1; i <= n; ++i)
        if (pairs(i, 1) < 1 || pairs(i, 1) > M + 1)
            engine::refuse_value(at, pairs.name() + "(" + std::to_string(i) + ",1)", engine::value_text(pairs(i, 1)),
                                 "不是主梁的节点 (1-" + std::to_string(M + 1) + ")");
}

void run() {
    auto common = std::make_unique<Common>();
    Common& c = *common;
    c.project = engine::start("RY5 ");
    ftn::open(kRY5, c.project.file(".RY5"), ftn::Status::Unknown);
    read_general_data(c);
    span_boundaries(c);
    read_pier_restraints(c);
    read_live_load_sections(c);
    FORMCB2(c);

    stage_and_marker(c);
    write_report_head(c);
    ftn::open(kCB2, c.project.file(".CB2"), ftn::Status::Old);
    read_cb2_heading(kCB2, c);
    empty_records(kLog, 2);
    ftn::write(kLog, "(' 请打印弯矩和剪力包络数据文件 ',1A4,'.RY5')", c.project.entry.main_name);
    ftn::open(kCB1, c.project.file(".CB1"), ftn::Status::Old);

    c.X(1) = 0;
    for (int i = 2; i <= c.M + 1; ++i) c.X(i) = c.X(i - 1) + c.LL(i - 1);
    for (int g = 1; g <= c.NG_TRUE; ++g) {
        c.GMXMAX(g) = -1.0e10f;
        c.GMXMIN(g) = 1.0e10f;
        c.GQYMAX(g) = -1.0e10f;
        c.GQYMIN(g) = 1.0e10f;
    }
    for (int32_t h = c.ISTAGE1; h <= c.ISTAGE2; ++h) {
        if (c.ISTAGE1 < c.ISTAGE2 && c.ISTAGE1 > 1) {
            write_stage_heading(kLog, h);
            write_stage_heading(kRY5, h);
        }
        for (int g = 1; g <= c.NG_TRUE; ++g) {
            read_girder_block(c);
            form_envelopes(c, g);
            write_girder_tables(c, g);
        }
    }

    drawing_scales(c);
    ftn::close(kRY5);
    empty_records(kLog, 1);
    ftn::write_list(kLog, "生成各主梁弯矩包络图和剪力包络图");
    drawings(c);

    // The pier summary ends the log with its own stop line.
    const bool pier_summary = c.ISTAGE2 >= 3;
    if (pier_summary) TRANS(c);
    empty_records(kLog, 2);
    ftn::write_list(kLog, "请进入 AUTOCAD, 把以上绘图指令文件转变成包络图");
    empty_records(kLog, 2);
    // A prestress range that ends at stage 1 or 2 has no pier summary: the run ends here.
    if (!pier_summary) engine::write_stop_line();
    ftn::close(kLog);
}

}  // namespace ry5
