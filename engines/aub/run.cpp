// The run of aub: the general data, the eccentricities, girder coordinates and pier stiffnesses,
// the torque actions, the combination stage, the live loads and their combination, the span
// layout, then .AUB and the drawing, and the end of the log.
#include <memory>
#include <string>

#include "engines/aub/aub.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/items.h"

namespace aub {

using engine::pass_over;
using engine::skip;

namespace {

// .0AA with the girder count of .0A4: title, counts, supports, section types, element lengths
// and the settlement combinations as the analysis counts the supports.
void read_general_data(Common& c) {
    ftn::open(kInput, c.project.file(".0AA"), ftn::Status::Old);
    ftn::read(kInput, "(2A16)", c.title1, c.title2);
    engine::read_general_values(kInput, c);
    skip(kInput);
    if (c.LD3 == 1) engine::pass_special_vehicle(kInput);
    c.NG = engine::girder_count(c.project, k0A4, c.NG);
    if (c.M < 1 || c.M > kMaxElements) engine::refuse("单元数 M=" + std::to_string(c.M) + " 超出范围 1-250");
    if (c.NS_2 < 2 || c.NS_2 > kMaxSupports || c.NSPAN_2 != c.NS_2 - 1)
        engine::refuse("墩台数 NS_2=" + std::to_string(c.NS_2) + " 与跨数 NSPAN_2=" + std::to_string(c.NSPAN_2) +
                       " 不符合扭矩包络图的要求");
    Ints isup{"isup", kMaxSupports}, isup_1{"isup_1", kMaxSupports};
    Vec RR0{"RR0", kMaxElements + 1}, Span{"Span", kMaxSupports}, Span_2{"Span_2", kMaxSupports};
    const engine::NodeLists lists = engine::read_node_lists(
        kInput, isup.section(1, c.NS), c.isup_2.section(1, c.NS_2), isup_1.section(1, c.NS_2), c.KTS.section(1, c.M + 1),
        RR0.section(1, c.M + 1), c.LL.section(1, c.M), Span.section(1, c.NSPAN), Span_2.section(1, c.NSPAN_2));
    lists.check_section_types(c.NTS);
    lists.check_girder_length();
    engine::read_settlements(kInput, c.NS, c.NS_2, c.NCOMB, &c.settlement);
    ftn::close(kInput);
    // The envelope is laid out from support to support over the whole girder.
    if (c.isup_2(1) != 1 || c.isup_2(c.NS_2) != c.M + 1)
        engine::refuse("扭矩包络图要求第一个墩台在节点 1, 最后一个墩台在节点 M+1");
}

// The computing sections: every node that is not a support node.
void computing_sections(Common& c) {
    c.NC = 0;
    for (int32_t n = 1; n <= c.M + 1; ++n) {
        bool support = false;
        for (int k = 1; k <= c.NS_2; ++k) support = support || c.isup_2(k) == n;
        if (!support) c.sections(++c.NC).node = n;
    }
}

void read_eccentricities(Common& c) {
    ftn::open(kInput, c.project.file(".IN1"), ftn::Status::Old);
    ftn::scan_key(kInput, 16, " (EB_C(I),I=1,NS");
    ftn::read_list(kInput, c.EB_C.section(1, c.NS_2));
    ftn::close(kInput);
}

// .SE1: the transverse coordinates of the deck edges and girders of every section type.
void read_girder_coordinates(Common& c) {
    ftn::open(kSE1, c.project.file(".SE1"), ftn::Status::Old);
    skip(kSE1);
    pass_over(kSE1, 6 * c.NTS);
    engine::read_transverse_points(kSE1, c.NTS, c.NG, c.SC0);
    ftn::close(kSE1);
}

// .PIL: the pier-top stiffness against rotation about the longitudinal axis of every support.
void read_pier_stiffness(Common& c) {
    ftn::open(kPIL, c.project.file(".PIL"), ftn::Status::Old);
    ftn::Array<float, 2> A11{"A11", 6, 6};
    for (int k = 1; k <= c.NS_2; ++k) {
        ftn::scan_key(kPIL, 5, " 墩台");
        skip(kPIL, 2);
        ftn::ItemList rows;  // ((A11(I,J),J=1,6),I=1,6)
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) rows.add(A11(i, j));
        ftn::read_list(kPIL, rows);
        c.stiffness(k) = A11(3, 3);
    }
    ftn::close(kPIL);
}

// .CB2: the stage marker, the girders combined and, after the prestress combination, the last
// construction stage.
void read_combination_stage(Common& c) {
    ftn::open(kResults, c.project.file(".CB2"), ftn::Status::Old);
    std::string marker;
    ftn::read(kResults, "(A16)", marker);
    c.prestress = marker == "YELMAT  运行结果";
    // A girder's lever arm is its column of SC0.
    const engine::CombinedGirders girders = engine::read_combined_girders(kResults, c.G_NUMBER);
    engine::check_combined_girders(girders, c.G_NUMBER, c.NG);
    c.NG_TRUE = girders.NG_TRUE;
    if (c.prestress) {
        int32_t first = 0;
        engine::read_combined_stages(kResults, first, c.NSTAGE);
        ftn::write(kLog, "(/,'  本程序跟在 YLT 后运行, 产生的扭矩包络图还包括预应力因素')");
    } else {
        ftn::write(kLog, "(/,'  本程序跟在 MEF 后运行, 生成恒载、活载、温升、日照等因素','产生的扭矩包络图')");
    }
    ftn::close(kResults);
}

}  // namespace

void run() {
    auto common = std::make_unique<Common>();
    Common& c = *common;
    c.project = engine::start("AUB ");
    read_general_data(c);
    computing_sections(c);
    read_eccentricities(c);
    read_girder_coordinates(c);
    read_pier_stiffness(c);
    read_dead_and_temperature(c);
    read_settlement(c);
    read_combination_stage(c);
    if (c.prestress) read_stage_torques(c);
    read_live_loads_and_combine(c);
    span_curves(c);

    write_result_file(c);
    draw_envelope(c);

    ftn::write_list(kLog);
    ftn::write(kLog, "('  生成扭矩包络数据文件 *.AUB')");
    ftn::write(kLog, "(/,'  生成扭矩包络图绘图指令文件 *TZ00.SCR')");
    ftn::write(kLog, "(/,'  请进入 AUTOCAD, 观察图形 *TZ00.SCR',/,/,'  预设中间支座偏心改善扭矩的目标是:',/,/,"
                     "'  使扭矩包络图上每一梁端截面',' 的最大扭矩和最小扭矩绝对值接近相等')");
    engine::write_stop_line();
}

}  // namespace aub
