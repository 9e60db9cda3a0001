// The main program of hob: the current project, the log and the result files, the general
// data of .0AA, the report header, the cross slopes of .0A3, then SECT0 and the end of the run.
#include <vector>

#include "engines/hob/hob.h"
#include "engines/shared/general_data.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace hob {

void Common::allocate_types() {
    for (Vec* v : {&IILS, &IIRS, &XBBL, &BL, &BR, &IAA, &IUU, &IVV, &IDD, &IWW, &XCC, &YCC, &THETA, &XSC, &YSC,
                   &USC, &VSC, &BO, &BMAX, &HMAX})
        *v = Vec{v->name(), NTS};
    NW = Ints{"NW", NTS};
    for (Mat* a : {&EPS0, &RU}) *a = Mat{a->name(), NTS, 2};
    for (Mat* a : {&YWL, &BWL}) *a = Mat{a->name(), NTS, 8};
}

void Common::allocate_girders() {
    for (Mat* a : {&S1, &T1, &SIR, &SIRC, &SARY, &KCLOSE, &TZSH}) *a = Mat{a->name(), NTS, NG + 1};
    for (Mat* a : {&HSW, &BSW, &SW, &TW, &TWH, &HH}) *a = Mat{a->name(), NTS, NG};
    for (Mat* a : {&S2, &T2}) *a = Mat{a->name(), NTS, NG - 1};
    SC0 = Mat{"SC0", NTS, NG + 2};
    TSTRESS = Mat{"TSTRESS", 40, NG};
}

namespace {

// Metres of pavement on the deck: a few at most (the input warns beyond 0.25 M). A thickness
// beyond is no pavement: its weight and lever arms would overflow the dead loads of the report.
constexpr float kThickestPavement = 5.0f;

// A cross slope of the deck top (a decimal, -0.05 for -5 %): a slope beyond 1 (45°) is no deck,
// and its outline points would lie beyond the section's reach.
constexpr float kSteepestSlope = 1.0f;

// A list of values of one record group, NAME(1), NAME(2), ...: each within ±limit, or the run is
// refused naming the records it took.
void read_within(int unit, Vec& values, int32_t count, const std::string& name, float limit) {
    const engine::ReadPlace at = engine::next_read(unit);
    ftn::read_list(unit, values.section(1, count));
    for (int32_t i = 1; i <= count; ++i)
        engine::refuse_beyond(at.ended(unit), name + "(" + std::to_string(i) + ")", values(i), limit);
}

void write_greeting() {
    ftn::write(kLog, "(/,/,/,/,15X,'             欢    迎    使    用',/,/,15X,'   曲  线  梁  桥  力  学  分  析  程  序')");
    ftn::write(kLog, "(/,/)");
}

void open_files(Common& c) {
    const engine::Project& p = c.project;
    const ftn::OpenOptions direct{.access = ftn::Access::Direct, .recl = 80};
    ftn::open(k0AA, p.file(".0AA"), ftn::Status::Old);
    // Result files are made anew, so no record of an earlier run survives in them.
    ftn::open(kSE1, p.file(".SE1"), ftn::Status::Replace);
    ftn::open(kSE3, p.file(".SE3"), ftn::Status::Replace);
    ftn::open(kPDA, p.file(".PDA"), ftn::Status::Replace, direct);
    ftn::open(kSE4, p.file(".SE4"), ftn::Status::Replace);
    ftn::open(kSE5, p.file(".SE5"), ftn::Status::Replace);
    ftn::open(kReport, p.file(".111"), ftn::Status::Replace, direct);
}

void write_report_header(Common& c) {
    ftn::write(kReport, "(/,/,/,15X,'          欢      迎      使      用')");
    ftn::write(kReport, "(/,15X,'    曲  线  梁  桥  力  学  分  析  程  序')");
    ftn::read(k0AA, "(2A16)", c.TITLE1, c.TITLE2);
    ftn::write(kReport, "(/,/,'          ==================================','=========================')");
    ftn::write(kReport, "(16X,' 桥    名  :   ',2A16)", c.TITLE1, c.TITLE2);
    ftn::write(kReport, "(16X,' 文 件 名  :   ',1A4,'.111')", c.project.entry.main_name);
    ftn::write(kReport, "(16X,'________________________________________________')");
    ftn::write(kReport, "('          =======================================','====================')");
}

void read_general_data(Common& c) {
    engine::read_general_values(k0AA, c);

    engine::echo_general_values(kLog, c);
}

void read_node_data(Common& c) {
    if (c.LD3 == 1) engine::pass_special_vehicle(k0AA);
    engine::read_node_lists(k0AA, c.ISUP.section(1, c.NS), c.ISUP_2.section(1, c.NS_2), c.ISUP_1.section(1, c.NS_2),
                            c.KTS.section(1, c.M + 1), c.RR0.section(1, c.M + 1), c.LL.section(1, c.M),
                            c.SPAN.section(1, c.NSPAN), c.SPAN_2.section(1, c.NSPAN_2))
        .check_section_types(c.NTS);
    engine::pass_settlements(k0AA, c.NS, c.NS_2);

    build_nodelist(c);

    const engine::GirderConcrete concrete = engine::read_girder_concrete(k0AA);
    c.EE = concrete.E, c.GG = concrete.G;
    ftn::read_list(k0AA, c.DL, c.DR);
    ftn::read_list(k0AA, c.PDL, c.PDR);
    ftn::read_list(k0AA, c.PGL, c.PGR);
    for (const auto& [v, name] : {std::pair{&c.HL, "路面铺装层左厚度 HL"}, {&c.H0, "路面铺装层中厚度 H0"},
                                  {&c.HR, "路面铺装层右厚度 HR"}}) {
        skip(k0AA);
        const engine::ReadPlace at = engine::next_read(k0AA);
        ftn::read_list(k0AA, v->section(1, c.M + 1));
        for (int32_t I = 1; I <= c.M + 1; ++I)
            if (!((*v)(I) >= 0 && (*v)(I) <= kThickestPavement))
                engine::refuse_value(at.ended(k0AA), std::string(name) + "(" + std::to_string(I) + ")",
                                     engine::value_text((*v)(I)),
                                     "不在 0 至 " + engine::value_text(kThickestPavement) + " M 之间");
    }
    ftn::read_list(k0AA, c.P5);
    skip(k0AA);
    ftn::read_list(k0AA, c.XP5.section(1, c.M + 1));
    ftn::read_list(k0AA, c.P6);
    skip(k0AA);
    ftn::read_list(k0AA, c.XP6.section(1, c.M + 1));
    skip(k0AA);
    ftn::read_list(k0AA, c.DP);
    ftn::read_list(k0AA, c.DG);
    skip(k0AA, 2);  // an empty record and the diaphragm title
}

void write_general_data(Common& c) {
    ftn::write(kReport,
               "(/,'   截面类型数 NTS=',I3,'   主梁数 NG=',I3,/,/,'   弹性模量 EE  (KN/M**2)=',F12.2,/,"
               "'   剪切模量 GG  (KN/M**2)=',F12.2,/,'   人行道左. 右宽 DL ( M )=',F10.2,'   DR ( M )=',F10.2,/,"
               "'   路面材料平均容重  DP  (KN/M**3)=',F12.4,/,'   梁体材料平均容重  DG  (KN/M**3)=',F12.4)",
               c.NTS, c.NG, c.EE, c.GG, c.DL, c.DR, c.DP, c.DG);
    ftn::write(kReport,
               "(/,'   6 个纵向线分布恒载:',/,'   PDL (KN/M   )=',F12.2,'   PDR (KN/M   )=',F12.2,/,"
               "'   PGL (KN/M   )=',F12.2,'   PGR (KN/M   )=',F12.2,/,"
               "'   P5  (KN/M   )=',F12.2,'   P6  (KN/M   )=',F12.2)",
               c.PDL, c.PDR, c.PGL, c.PGR, c.P5, c.P6);
    ftn::write(kReport,
               "('   路面铺装层左、中、右厚度及任意线分布荷载P5、P6',' 相对桥梁中线的偏心',/,"
               "'   HL         H0          HR          XP5         XP6')");
    ftn::ItemList nodes;
    for (int I = 1; I <= c.M + 1; ++I) {
        for (float v : {c.HL(I), c.H0(I), c.HR(I), c.XP5(I), c.XP6(I)}) nodes.add(v);
    }
    ftn::write(kReport, "(5F12.3)", nodes);
}

void read_cross_slopes(Common& c) {
    ftn::open(k0A3, c.project.file(".0A3"), ftn::Status::Old);
    ftn::scan_key(k0A3, 4, "IILS");
    read_within(k0A3, c.IILS, c.NTS, "左横坡 IILS", kSteepestSlope);
    skip(k0A3);
    read_within(k0A3, c.IIRS, c.NTS, "右横坡 IIRS", kSteepestSlope);
    ftn::close(k0A3);
}

}  // namespace

void build_nodelist(Common& c) {
    c.NI = 0;
    for (int I = 1; I <= c.M + 1; ++I) {
        bool support = false;
        for (int k = 1; k <= c.NS_2; ++k) support = support || c.ISUP_2(k) == I;
        if (!support) c.NODELIST(++c.NI) = I;
    }
}

void HOB() {
    Common c;
    c.project = engine::start("HOB ");
    write_greeting();
    open_files(c);
    write_report_header(c);
    read_general_data(c);
    c.allocate_types();
    skip(k0AA);
    c.NG = engine::girder_count(c.project, k0A4, c.NG);
    c.allocate_girders();
    c.SE6_name = c.project.file(".SE6");
    read_node_data(c);
    write_general_data(c);
    read_cross_slopes(c);

    SECT0(c);

    ftn::close(kReport);
    engine::write_stop_line();
}

}  // namespace hob
