// The girder envelope report .RY5: banner, program box and notes, then per stage and girder
// the moment table (per span position), the shear table and the torque or flange shear-flow
// table (per node). The drawings read the moment and shear tables back by column.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "engines/ry5/ry5.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/items.h"

namespace ry5 {

namespace {

// The first computing section at node i, 0 when there is none.
int section_at(const Common& c, int i) {
    const std::span<const int32_t> nodes = c.INF.section(1, c.NI, 1);
    const auto found = std::find(nodes.begin(), nodes.end(), i);
    return found == nodes.end() ? 0 : static_cast<int>(found - nodes.begin()) + 1;
}

bool boundary_node(const Common& c, int i) {
    for (int j = 1; j <= c.NNS; ++j)
        if (c.ZN(j) == i) return true;
    return false;
}

// The row formats of a table: the first and last row of a span (a boundary node) and the
// other rows, each with and without a computing section. A row holds the node number when
// `node` is set, the combination number of the maxima when `max_number` is set, the maxima,
// the combination number of the minima when `min_number` is set, and the minima.
struct Row {
    const char* format;
    bool node, max_number, min_number;
};
struct Table {
    Row boundary_section, boundary, section, plain;
};

void write_row(const Table& t, bool boundary, int k, int i, const Ints& max_numbers, std::initializer_list<float> maxima,
               const Ints& min_numbers, std::initializer_list<float> minima) {
    const Row& row = boundary ? (k > 0 ? t.boundary_section : t.boundary) : (k > 0 ? t.section : t.plain);
    ftn::ItemList items;
    if (row.node) items.add(static_cast<int32_t>(i));
    if (row.max_number) items.add(max_numbers(k));
    for (float v : maxima) items.add(v);
    if (row.min_number) items.add(min_numbers(k));
    for (float v : minima) items.add(v);
    ftn::write(kRY5, row.format, items);
}

const Table kMomentRows{{"('支座',I4,1X,F12.2,I4,2F12.2,2F9.2)", false, true, true},
                        {"(I4,1X,'支座',F12.2,4X,2F12.2,2F9.2)", true, false, false},
                        {"(I4,I4,1X,F12.2,I4,2F12.2,2F9.2)", true, true, true},
                        {"(I4,4X,1X,F12.2,4X,2F12.2,2F9.2)", true, false, false}};
const Table kShearRows{{"(8X,'支座',I4,1X,F12.2,I6,2F12.2)", false, true, true},
                       {"(2X,'支座',2X,I4,5X,F12.2,6X,2F12.2)", true, false, false},
                       {"(8X,I4,I4,1X,F12.2,I6,2F12.2)", true, true, true},
                       {"(8X,I4,4X,1X,F12.2,6X,2F12.2)", true, false, false}};
const Table kTorqueRows{{"(' 支座',I4,I5,1X,F12.2,I4,F12.2)", true, true, true},
                        {"(' 支座',I4,5X,1X,F12.2,4X,F12.2)", true, false, false},
                        {"('     ',I4,I5,1X,F12.2,4X,F12.2)", true, true, false},
                        {"('     ',I4,5X,1X,F12.2,4X,F12.2)", true, false, false}};
const Table kShearFlowRows{{"(' 支座',I4,I5,1X,2F12.2,I4,2F12.2)", true, true, true},
                           {"(' 支座',I4,5X,1X,2F12.2,4X,2F12.2)", true, false, false},
                           {"('     ',I4,I5,1X,2F12.2,I4,2F12.2)", true, true, true},
                           {"('     ',I4,5X,1X,2F12.2,4X,2F12.2)", true, false, false}};

// One row per span position, span after span: an inner span boundary closes one span and
// opens the next.
void moment_table(const Common& c, int g) {
    const GirderEnvelopes& v = c.girder;
    const SectionEnvelopes& e = c.sections;
    ftn::write(kRY5,
               "(/,/,8X,' 主梁',I2,' 弯矩与轴力包络图与恒载弯矩图',/,'截面 组合      MXmax  组合      MXmin      MXdead',"
               "'   Fmax     Fmin',/,'              (KN*M)           (KN*M)     (KN*M) ','   (KN)     (KN)')",
               c.G_NUMBER(g));
    for (int j = 1; j <= c.NSPAN_2; ++j) {
        for (int i = c.ZN(j); i <= c.ZN(j + 1); ++i) {
            const int p = i + j - 1;
            write_row(kMomentRows, i == c.ZN(j) || i == c.ZN(j + 1), section_at(c, i), i, e.IMXMAX, {v.MXMAXP(p)},
                      e.IMXMIN, {v.MXMINP(p), v.MXDP(p), v.FMAXP(p), v.FMINP(p)});
        }
    }
}

void shear_table(const Common& c, int g) {
    const GirderEnvelopes& v = c.girder;
    const SectionEnvelopes& e = c.sections;
    ftn::write(kRY5,
               "(/,/,8X,' 主梁',I2,' 剪力包络图与恒载剪力图 ( KN )',/,8X,'截 面  组 合   QYMAX    组 合    QYMIN      "
               "QYD1')",
               c.G_NUMBER(g));
    for (int i = 1; i <= c.M + 1; ++i)
        write_row(kShearRows, boundary_node(c, i), section_at(c, i), i, e.IQYMAX, {v.QYMAXN(i)}, e.IQYMIN,
                  {v.QYMINN(i), v.QYDN(i)});
}

// The torque, or in the shear-flow layout the left and right flange shear flows.
void third_component_table(const Common& c, int g) {
    const GirderEnvelopes& v = c.girder;
    const SectionEnvelopes& e = c.sections;
    if (c.shear_flow())
        ftn::write(kRY5,
                   "(/,/,8X,' 主梁',I2,' 翼板剪力流包络图 ( KN*M/M )',/,6X,'截面 组合      QLmax      QRmax     组合     "
                   "QLmin      QRmin')",
                   c.G_NUMBER(g));
    else
        ftn::write(kRY5, "(/,/,8X,' 主梁',I2,' 扭矩包络图 ( KN*M )',/,6X,'截面 组合      TZmax       组合     TZmin')",
                   c.G_NUMBER(g));
    for (int i = 1; i <= c.M + 1; ++i) {
        const bool boundary = boundary_node(c, i);
        const int k = section_at(c, i);
        if (c.shear_flow())
            write_row(kShearFlowRows, boundary, k, i, e.ITZMAX, {v.TZMAXN(i), v.QRMAXN(i)}, e.ITZMIN,
                      {v.TZMINN(i), v.QRMINN(i)});
        else write_row(kTorqueRows, boundary, k, i, e.ITZMAX, {v.TZMAXN(i)}, e.ITZMIN, {v.TZMINN(i)});
    }
}

}  // namespace

void write_report_head(const Common& c) {
    ftn::write(kRY5,
               "(/,/,'          ==================================','=========================',/,/,16X,"
               "' 桥   名  :   ',2A16,/,16X,'_______________________________________________',/,/,"
               "'          =======================================','====================',/,/,/)",
               c.title1, c.title2);
    ftn::write(kRY5, "('          ***************************************','*********************')");
    ftn::write(kRY5, "(10X,'*',58X,'*',/,10X,'*',58X,'*')");
    ftn::write(kRY5,
               "(10X,'*',10X,'曲  线  梁  桥  力  学  分  析  程  序',10X,'*',/,10X,'*',58X,'*',/,10X,'*',18X,"
               "'输  出  文  件  *.RY5',19X,'*',/,10X,'*',58X,'*',/,10X,'*',15X,'各主梁内力包络值与恒载内力值',15X,'*')");
    ftn::write(kRY5, "(10X,'*',58X,'*',/,10X,'*',58X,'*')");
    ftn::write(kRY5, "('          ***************************************','*********************')");
    ftn::write(kRY5,
               "(/,/,' 关于下列内力值的说明:',/,'-------------------------',/,"
               "' 下面打印的恒载弯矩、剪力、扭矩或剪力流, 是参加组合前的数','值, 它的',/,"
               "' 某些点可能会在包络区以外. 因为按照桥涵设计规范, 恒载内力','参加组合',/,"
               "' 时, 还应乘以不小于 1 的系数.',/,/,' 凡给出组合数的, 是计算内力值.',/,"
               "' 未给出组合数的, 是按样条函数内插值.',/,' 支座截面弯矩值, 是按样条函数内插并考虑负弯矩削峰所得.')");
    if (c.prestress())
        ftn::write(kRY5,
                   "(/,/,' 本程序画出的内力包络图和下面列出的内力包络值，是依据承载','能力极限',/,"
                   "' 状态组合结果，即*.666文件得到的。对于新公路桥涵设计规范 ','JTG D60',/,"
                   "' -2004、JTG D62-2004，内力包络图和内力包络值，其中还包括','了次预内力')");
}

void write_stage_heading(int unit, int32_t h) {
    ftn::write(unit, "(/,6X,66('@'),/,'                     对第',I3,' 计算阶段时的内力进行组合',/,6X,66('#'),/)", h);
}

void write_girder_tables(const Common& c, int g) {
    moment_table(c, g);
    shear_table(c, g);
    third_component_table(c, g);
}

}  // namespace ry5
