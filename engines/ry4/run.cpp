// The run of ry4: the general data, the restraints of the supports, the computing sections,
// the middle nodes of the spans, the node abscissae and the scale maxima, then the three
// drawing families and the end of the log.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engines/ry4/drawings.h"
#include "engines/ry4/ry4.h"
#include "engines/shared/general_data.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/items.h"

namespace ry4 {

using engine::skip;

std::string drawing_tag(const std::string& letters, int32_t k) {
    // Room for any number; the tag keeps at most seven characters.
    char tag[32];
    if (k < 100) std::snprintf(tag, sizeof tag, "%s%02d", letters.c_str(), static_cast<int>(k));
    else std::snprintf(tag, sizeof tag, "%c%03d", letters[0], static_cast<int>(k));
    return std::string(tag).substr(0, 7);
}

namespace {

// .0AA up to the element lengths.
void read_general_data(Common& c) {
    ftn::open(kInput, c.project.file(".0AA"), ftn::Status::Old);
    skip(kInput);
    engine::GeneralData g;
    engine::read_general_values(kInput, g);
    c.M = g.M, c.NS = g.NS, c.NS_2 = g.NS_2, c.NSPAN_2 = g.NSPAN_2, c.LD3 = g.LD3;
    if (c.M < 1 || c.M > kMaxElements)
        engine::refuse("单元数 M=" + std::to_string(c.M) + " 超出绘图程序的范围 1-250");
    if (c.NS_2 > kMaxSupports) engine::refuse("墩台数 NS_2=" + std::to_string(c.NS_2) + " 超过 26");
    if (c.NSPAN_2 > kMaxSpans) engine::refuse("跨数 NSPAN_2=" + std::to_string(c.NSPAN_2) + " 超过 25");
    skip(kInput);
    if (c.LD3 == 1) engine::pass_special_vehicle(kInput);
    Ints isup{"isup", std::max(c.NS, 1)}, isup_1{"isup_1", kMaxSupports}, KTS{"KTS", kMaxElements + 1};
    Vec RR0{"RR0", kMaxElements + 1};
    // The supports stand on nodes of the girder and its elements have lengths: the drawings
    // place the supports by their nodes and stretch the girder's length over the frame.
    engine::read_node_lists(kInput, isup.section(1, c.NS), c.isup_2.section(1, c.NS_2), isup_1.section(1, c.NS_2),
                            KTS.section(1, c.M + 1), RR0.section(1, c.M + 1), c.LL.section(1, c.M));
    ftn::close(kInput);
}

// .333: the restraints of every support against flexure and torsion and against horizontal
// bending.
void read_restraints(Common& c) {
    ftn::open(kInput, c.project.file(".333"), ftn::Status::Old);
    ftn::scan_key(kInput, 42, "             墩台对挠曲扭转变形的约束条件 ");
    skip(kInput);
    auto groups = [&](ftn::Array<float, 2>& table) {
        Ints number{"number", kMaxSupports};
        ftn::ItemList items;  // (IS, (table(j,k), j=1,3), k=1,NS_2)
        for (int k = 1; k <= c.NS_2; ++k) {
            items.add(number(k));
            for (int j = 1; j <= 3; ++j) items.add(table(j, k));
        }
        ftn::read_list(kInput, items);
    };
    groups(c.bending);
    skip(kInput, 3);
    groups(c.horizontal);
    ftn::close(kInput);
}

// .LD1: the section count, the pier number of every support and the section list.
void read_sections(Common& c) {
    ftn::open(kInput, c.project.file(".LD1"), ftn::Status::Old);
    skip(kInput, 2);
    int32_t n1 = 0, n2 = 0, n3 = 0;
    ftn::read_list(kInput, n1, n2, n3, c.NSEC);
    if (c.NSEC > kMaxSections)
        engine::refuse("计算截面数 " + std::to_string(c.NSEC) + " 超过 200, 不能生成内力影响线图");
    ftn::scan_key(kInput, 16, " ((INS(I,J),J=1,");
    ftn::ItemList supports;
    for (int k = 1; k <= c.NS_2; ++k) supports.add(c.INS(k, 1)), supports.add(c.INS(k, 2));
    const engine::ReadPlace at = engine::next_read(kInput);
    ftn::read_list(kInput, supports);
    // The pier number picks the support's restraints of .333, read in the program supports' order.
    for (int k = 1; k <= c.NS_2; ++k)
        if (c.INS(k, 2) < 1 || c.INS(k, 2) > c.NS_2)
            engine::refuse_value(at.ended(kInput), "INS(" + std::to_string(k) + ",2)", engine::value_text(c.INS(k, 2)),
                                 "不是程序墩台号 (1-" + std::to_string(c.NS_2) + ")");
    skip(kInput);
    ftn::ItemList sections;
    for (int k = 1; k <= c.NSEC; ++k) sections.add(c.sections(k, 1)), sections.add(c.sections(k, 2));
    ftn::read_list(kInput, sections);
    ftn::close(kInput);
}

// .IN1: the middle node of every span.
void read_middle_nodes(Common& c) {
    ftn::open(kIN1, c.project.file(".IN1"), ftn::Status::Old);
    ftn::scan_key(kIN1, 16, "  (MID(I),ISTAN(");
    Ints ISTAN{"ISTAN", kMaxSpans};
    Vec RSPAN{"RSPAN", kMaxSpans};
    ftn::ItemList items;
    for (int v = 1; v <= c.NSPAN_2; ++v) items.add(c.MID(v)), items.add(ISTAN(v)), items.add(RSPAN(v));
    ftn::read_list(kIN1, items);
    ftn::rewind(kIN1);
}

// The girder 30 layout units long.
void node_abscissae(Common& c) {
    c.X(1) = 0;
    for (int i = 1; i <= c.M; ++i) c.X(i + 1) = c.X(i) + c.LL(i);
    const float length = c.X(c.M + 1);
    for (int i = 1; i <= c.M + 1; ++i) c.X(i) = c.X(i) * (30 / length);
}

// The deflection groups of .IN1, which follow the section blocks: tuz writes the four lines
// DEFP, DEFT, ROTP and ROTT for every support node and every middle node of a span, in node
// order, each title naming its node in its first three characters. Every span keeps the lines
// of its middle node.
void read_midspan_lines(Common& c) {
    const int n = c.M + 1;
    std::vector<bool> found(static_cast<std::size_t>(c.NSPAN_2) + 1, false);
    Vec v{"v", kMaxElements + 1};
    for (int group = 1; group <= c.NS_2 + c.NSPAN_2; ++group) {
        for (int l = 1; l <= 4; ++l) {
            int32_t node = 0;
            ftn::read(kIN1, "(I3)", node);
            ftn::read_list(kIN1, v.section(1, n));
            for (int s = 1; s <= c.NSPAN_2; ++s) {
                if (c.MID(s) != node) continue;
                std::ranges::copy(v.section(1, n), c.midspan.section(1, n, l, s).begin());
                found[static_cast<std::size_t>(s)] = true;
            }
        }
    }
    for (int s = 1; s <= c.NSPAN_2; ++s)
        if (!found[static_cast<std::size_t>(s)])
            engine::refuse("文件 *.IN1 中没有第" + std::to_string(s) + "跨跨中节点 " + std::to_string(c.MID(s)) +
                           " 的挠度影响线");
}

// The first pass over the ordinate blocks of .IN1: the greatest and least ordinate of every line
// over its family, of the lines that set a family's scale and of those that share it alike.
void scale_maxima(Common& c) {
    for (Extremes& e : c.extremes) e = Extremes{};
    auto take = [&](std::span<const float> ordinates, Line line) {
        Extremes& e = c.extremes[line];
        for (float o : ordinates) {
            if (o > e.high) e.high = o;
            if (o < e.low) e.low = o;
        }
    };
    Vec v{"v", kMaxElements + 2};
    auto block = [&](int n, Line line) {
        read_block(kIN1, n, v);
        take(v.section(1, n), line);
    };
    const int n = c.M + 1;
    for (int j = 1; j <= c.NS_2; ++j)
        for (Line line : {VSP, VST, MSP, MST, TSP, TST, FSP, FST}) block(n, line);
    skip(kIN1);
    for (int s = 1; s <= c.NSEC; ++s) {
        block(n, MXP), block(n, MXT), block(n + 1, QYP), block(n, QYT), block(n, TZP), block(n + 1, TZT);
    }
    read_midspan_lines(c);
    for (int s = 1; s <= c.NSPAN_2; ++s)
        for (Line line : {DEFP, DEFT, ROTP, ROTT}) take(c.midspan.section(1, n, line - DEFP + 1, s), line);
    ftn::close(kIN1);
    ftn::open(kIN1, c.project.file(".IN1"), ftn::Status::Old);
}

void empty_lines(int n) {
    for (int i = 0; i < n; ++i) ftn::write_list(kLog);
}

}  // namespace

float Extremes::magnitude() const { return std::max(high, std::fabs(low)); }

void read_block(int unit, int n, Vec& v) {
    skip(unit);
    ftn::read_list(unit, v.section(1, n));
}

void run() {
    auto common = std::make_unique<Common>();
    Common& c = *common;
    c.project = engine::start("RY4 ");
    read_general_data(c);
    read_restraints(c);
    read_sections(c);
    read_middle_nodes(c);
    node_abscissae(c);
    scale_maxima(c);

    empty_lines(1);
    ftn::write_list(kLog, "产生以下纵向影响线图的绘图指令文件:");
    empty_lines(1);
    pier_family(c);
    skip(kIN1);
    empty_lines(1);
    section_family(c);
    empty_lines(1);
    span_family(c);
    ftn::close(kIN1);

    empty_lines(3);
    ftn::write_list(kLog, "影响线绘图程序 RY4 运行结束");
    empty_lines(1);
    ftn::write_list(kLog, "请进入 AUTOCAD, 把以上绘图指令文件变成图形");
    empty_lines(3);
    engine::write_stop_line();
}

}  // namespace ry4
