// The pier summary of a prestress combination that reaches stage 3 (TRANS): for every pier and
// abutment the actions of the superstructure on the pier top and the forces at the pier top and
// bottom, cause by cause, their limit-state combinations, the section torque extremes of the
// pier live-load coefficient file .TR1 and the deflections of the support and mid-span
// sections.
//
// The live-load rows of every pier come from the first .555 (the live-loading program's, or the
// one an earlier run wrote here); they are copied to the scratch file .556 and read back pier by
// pier while the new .555 is written. The sunshine and live-load rows of the deflection table
// are taken from the first .555 too and written again as they stand. The engine frame holds the new .555 and .TR1 back until
// the stop line: a run that fails on the way keeps the old ones and leaves no .556 behind.
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engines/ry5/pier.h"
#include "engines/shared/deflection_summary.h"
#include "engines/shared/frame.h"
#include "engines/shared/general_data.h"
#include "engines/shared/pier_weight.h"
#include "engines/shared/transverse_placing.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/items.h"

namespace ry5 {

using engine::pass_over;
using engine::skip;

namespace {

constexpr int kTR1 = 16, kLD1p = 13, k555 = 20, k556 = 6, k11 = 11, k7 = 7, k334 = 17;
constexpr int kMaxProgramSupports = 24;  // NS_2: the support and mid-span rows of .333 fill 48
constexpr int kMaxAxles = 20;            // axles of the special vehicle
constexpr int kMaxWheelSpacings = 16;

using Table = ftn::Array<float, 2>;
using LiveTable = std::array<std::array<float, 4>, 8>;  // rows 1-8: VS, TZ, MS, QZ

// The heading of the six pier-body forces.
constexpr const char* H6 =
    "('       竖向轴力    纵向剪力    横向剪力    绕竖轴扭矩  ','绕纵轴弯矩  绕横轴弯矩',/,"
    "'         (KN)        (KN)        (KN)        (KNM)     ','  (KNM)       (KNM)')";
// The heading of the live-load rows.
constexpr const char* H4 =
    "(/,'                     竖向力 VS    绕纵轴弯矩TZ  ','绕横轴弯矩MS  沿纵轴剪力QZ',/,"
    "'                      (KN)           (KN*M)      ','  (KN*M)         (KN)')";
constexpr const char* kPierTitle =
    "(/,' @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@',/,' 墩台号 =',I3,'  ~~~~~~~~~~~~~~~~~~~~~~~~~~',/)";
constexpr const char* kLiveLabels[8] = {" VS 为最大时 ", " VS 为最大时 ", " TZ 为最大时 ", " MS 为最大时 ",
                                        " VS 为最小时 ", " VS 为最小时 ", " TZ 为最小时 ", " MS 为最小时 "};

// Everything the pier summary reads before its pier loop.
struct Summary {
    Common& c;
    std::string name555, name556, nameTR1;

    // .LD1, head
    std::string TITLE;
    int32_t M = 0, NS = 0, NS_2 = 0, NI = 0, NSPAN = 0, NSPAN_2 = 0, NTS = 0, NG = 0;
    int32_t LD1 = 0, LD2 = 0, KQI = 0, LD3 = 0;
    float IMPORTANCE = 0, QREN = 0;
    float VEL = 0, TCON = 0, THIGH = 0, TLOW = 0, divisor = 0;
    float wheel_span = 0;
    int32_t code_edition = 0;  // of .0A7: the lane reduction factors
    // The vehicle lanes of each section's largest and least torque that the live loading placed
    // each on its own line, from the block of the .TR1 it wrote; carried over into the new one.
    std::vector<engine::LaneExtremes> lanes;
    Ints isup{"isup", kMaxSupports}, isup_2{"isup_2", kMaxSupports}, isup_1{"isup_1", kMaxSupports};
    Ints KINDP{"KINDP", kMaxSupports};
    Table RPIER{"RPIER", kMaxSupports, 5};
    Ints KTS{"KTS", kMaxElements + 1};
    ftn::Array<int32_t, 2> JSUP{"JSUP", kMaxSupports, 2}, INF{"INF", kMaxSections, 2};
    float PA = 0, PB = 0;

    // .333, .IN1, .SE1, .001, .222, .JX5
    Table RESTR{"RESTR", kMaxSupports, 3};  // per analysis support
    Vec HPIER{"HPIER", kMaxSupports}, GPIER{"GPIER", kMaxSupports};
    Vec EB_SC{"EB_SC", kMaxSupports}, EB_C{"EB_C", kMaxSupports}, ED_SC{"ED_SC", kMaxSupports},
        ED_C{"ED_C", kMaxSupports};
    Vec CFMAX{"CFMAX", kMaxSupports}, MZCF1{"MZCF1", kMaxSupports}, CFMIN{"CFMIN", kMaxSupports},
        MZCF2{"MZCF2", kMaxSupports}, BRK{"BRK", kMaxSupports}, MXBRK{"MXBRK", kMaxSupports},
        WINDF{"WINDF", kMaxSupports};
    Vec DLX{"DLX", kMaxSupports}, DLZ{"DLZ", kMaxSupports}, UTX{"UTX", kMaxSupports}, UTZ{"UTZ", kMaxSupports};
    Vec M1X{"M1X", kMaxSupports}, M1Z{"M1Z", kMaxSupports}, M2X{"M2X", kMaxSupports}, M2Z{"M2Z", kMaxSupports};
    std::vector<engine::SectionDeflections> live_deflections;  // of the first .555, per section
    Ints MID{"MID", kMaxSupports - 1}, MIDISUP_2{"MIDISUP_2", 2 * kMaxSupports - 1};
    Vec XSC{"XSC", 0}, BL{"BL", 0}, BR{"BR", 0};
    int32_t NB = 0;
    Vec X{"X", kMaxElements + 1};

    explicit Summary(Common& common) : c(common) {}
};

void empty_records(int unit, int n) {
    for (int i = 0; i < n; ++i) ftn::write_list(unit);
}

// ---- .LD1 and the first .555 ---------------------------------------------------------------

void read_ld1_head(Summary& s) {
    ftn::read(kLD1p, "(A48)", s.TITLE);
    skip(kLD1p);
    ftn::read_list(kLD1p, s.M, s.NS, s.NS_2, s.NI, s.NSPAN, s.NSPAN_2, s.NTS, s.NG);
    // The live loading copied the counts of .0AA: the nodes and supports the lists after them
    // hold are those of the girder.
    const Common& c = s.c;
    const std::pair<const char*, std::pair<int32_t, int32_t>> counts[] = {
        {"M", {s.M, c.M}}, {"NS", {s.NS, c.NS}}, {"NS_2", {s.NS_2, c.NS_2}}};
    for (const auto& [name, values] : counts)
        if (values.first != values.second)
            engine::refuse_value(kLD1p, name, values.first, "与 .0AA 中的 " + std::string(name) + "=" +
                                                                  std::to_string(values.second) + " 不符");
    if (s.NS_2 > kMaxProgramSupports)
        engine::refuse("程序支座数 NS_2 = " + std::to_string(s.NS_2) + " 超过 " +
                       std::to_string(kMaxProgramSupports) + "，墩台内力汇总无法进行");
    skip(kLD1p);
    ftn::read_list(kLD1p, s.LD1, s.IMPORTANCE, s.LD2, s.KQI, s.QREN, s.LD3);
    skip(kLD1p);
    float unused[5] = {};
    ftn::read_list(kLD1p, s.VEL, s.TCON, s.THIGH, s.TLOW, unused[0], unused[1], unused[2], unused[3], unused[4],
                   s.divisor);
    if (s.LD3 != 1) return;
    const engine::SpecialVehicle vehicle = engine::read_special_vehicle_block(kLD1p);
    if (vehicle.axles > kMaxAxles)
        engine::refuse("特种车辆轴数 " + std::to_string(vehicle.axles) + " 超过 " + std::to_string(kMaxAxles) +
                       "，墩台内力汇总无法进行");
    if (vehicle.wheel_spacing.size() > kMaxWheelSpacings)
        engine::refuse("特种车辆横向车轮数 " + std::to_string(vehicle.wheels) + " 超过 " +
                       std::to_string(kMaxWheelSpacings + 1) + "，墩台内力汇总无法进行");
    for (float w : vehicle.wheel_spacing) s.wheel_span += w;
}

void read_ld1_tables(Summary& s) {
    const auto list = [](auto&& values) {
        skip(kLD1p);
        ftn::read_list(kLD1p, values);
    };
    // The support lists: nodes of the girder and input supports, which index the tables after.
    const auto supports = [](auto&& values, const char* name, int32_t most, const char* what) {
        skip(kLD1p);
        ftn::read_list(kLD1p, values);
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] < 1 || values[i] > most)
                engine::refuse_value(kLD1p, std::string(name) + "(" + std::to_string(i + 1) + ")", values[i],
                                     std::string(what) + " (1-" + std::to_string(most) + ")");
    };
    supports(s.isup.section(1, s.NS), "isup", s.M + 1, "不是主梁的节点");
    supports(s.isup_2.section(1, s.NS_2), "isup_2", s.M + 1, "不是主梁的节点");
    supports(s.isup_1.section(1, s.NS_2), "isup_1", s.NS, "不是输入的墩台");
    list(s.KINDP.section(1, s.NS));
    // The pier rows are one list, as the live-loading program writes them: a row may begin
    // partway through a line.
    ftn::ItemList rows;
    for (int i = 1; i <= s.NS_2; ++i)
        for (int j = 1; j <= 5; ++j) rows.add(s.RPIER(i, j));
    skip(kLD1p);
    ftn::read_list(kLD1p, rows);
    skip(kLD1p);
    ftn::read(kLD1p, "(10I6)", s.KTS.section(1, s.M + 1));
    for (int i = 1; i <= s.M + 1; ++i)
        if (s.KTS(i) < 1 || s.KTS(i) > s.NTS)
            engine::refuse_value(kLD1p, "KTS(" + std::to_string(i) + ")", s.KTS(i),
                                 "不是截面类型号 (1-" + std::to_string(s.NTS) + ")");
    const auto pairs = [&s](ftn::Array<int32_t, 2>& a, int n) {
        ftn::ItemList items;
        for (int i = 1; i <= n; ++i) items.add(a(i, 1)), items.add(a(i, 2));
        skip(kLD1p);
        const engine::ReadPlace at = engine::next_read(kLD1p);
        ftn::read(kLD1p, "(10I6)", items);
        check_pair_nodes(at.ended(kLD1p), a, n, s.M);
    };
    pairs(s.JSUP, s.NS_2);
    pairs(s.INF, s.NI);
    const auto pass = [](int n) {
        skip(kLD1p);
        pass_over(kLD1p, n);
    };
    pass(s.NSPAN);
    pass(s.NSPAN_2);
    skip(kLD1p);
    float head[6] = {};
    ftn::read_list(kLD1p, head[0], head[1], head[2], head[3], head[4], head[5]);
    s.PA = head[2], s.PB = head[3];
    pass(s.NI);
    pass(2 * s.NI);
    pass(3 * s.NS_2);
    pass(2 * (s.NSPAN_2 + s.NS_2));
    pass(2 * s.NSPAN_2);
    pass(s.NSPAN_2);
}

// The eight rows of a live-load block, "(17X,4E14.6)", copied from .555 to .556.
void copy_rows() {
    for (int j = 1; j <= 8; ++j) {
        float v[4] = {};
        ftn::read(k555, "(17X,4E14.6)", v[0], v[1], v[2], v[3]);
        ftn::write(k556, "(17X,4E14.6)", v[0], v[1], v[2], v[3]);
    }
}

// The sunshine and live-load rows of every support and mid-span section of the first .555: the
// live loading's, carried over by every rewrite, so that the stage analysis reads the same
// values whichever program wrote the file last.
void read_live_deflections(Summary& s) {
    ftn::open(k555, s.name555, ftn::Status::Old);
    const bool rewritten = engine::position_deflection_table(k555);
    s.live_deflections.clear();
    for (int I = 1; I <= 2 * s.NS_2 - 1; ++I) s.live_deflections.push_back(engine::read_section_deflections(k555, rewritten));
    ftn::close(k555);
}

// The live-load blocks of every pier of the first .555 to .556: vehicle, trailer, special
// trailer (LD3 >= 1) and crowd, each its 16-byte title and eight rows.
void copy_live_load_blocks(const Summary& s) {
    ftn::open(k555, s.name555, ftn::Status::Old);
    ftn::open(k556, s.name556, ftn::Status::Replace);
    const std::string first = "(5-1) 汽车对墩顶";
    for (int pier = 0; pier < s.NS; ++pier) {
        ftn::scan_key(k555, 16, first);
        ftn::write(k556, "(A16)", first);
        skip(k555, 3);
        copy_rows();
        for (int block = 2; block <= (s.LD3 >= 1 ? 4 : 3); ++block) {
            skip(k555);
            std::string title(16, ' ');
            ftn::read(k555, "(A16)", title);
            skip(k555, 3);
            ftn::write(k556, "(A16)", title);
            copy_rows();
        }
    }
    ftn::close(k555);
    ftn::close(k556);
}

// ---- the suite's own files ------------------------------------------------------------------

// A row of a block of supports and mid-spans: the section number and six displacements.
std::array<float, 6> section_row(int unit) {
    int32_t section = 0;
    std::array<float, 6> v{};
    ftn::read_list(unit, section, v[0], v[1], v[2], v[3], v[4], v[5]);
    return v;
}

void read_333_first_pass(Summary& s) {
    ftn::open(k11, s.c.project.file(".333"), ftn::Status::Old);
    ftn::scan_key(k11, 22, " 截面号       径向位移");
    // One row per analysis support: a pier takes the rows of its own supports.
    for (int k = 1; k <= s.NS_2; ++k) {
        int32_t section = 0;
        ftn::read_list(k11, section, s.RESTR(k, 1), s.RESTR(k, 2), s.RESTR(k, 3));
    }
    ftn::close(k11);
}

void read_in1(Summary& s) {
    ftn::open(k7, s.c.project.file(".IN1"), ftn::Status::Old);
    ftn::scan_key(k7, 16, "  (MID(I),ISTAN(");
    for (int j = 1; j <= s.NSPAN_2; ++j) {
        int32_t ISTAN = 0;
        float RSPAN = 0;
        ftn::read_list(k7, s.MID(j), ISTAN, RSPAN);
    }
    skip(k7);
    ftn::read(k7, "(10I6)", s.MIDISUP_2.section(1, s.NSPAN_2 + s.NS_2));
    for (Vec* v : {&s.EB_SC, &s.EB_C, &s.ED_SC, &s.ED_C}) {
        skip(k7);
        ftn::read_list(k7, v->section(1, s.NS_2));
    }
    ftn::close(k7);
}

void read_se1(Summary& s) {
    s.XSC = Vec{"XSC", s.NTS};
    s.BL = Vec{"BL", s.NTS};
    s.BR = Vec{"BR", s.NTS};
    // Both tables hold six values a section type in one list, as the section-properties program
    // writes them: a type's values may begin partway through a line.
    const auto table = [&s]() {
        std::vector<float> v(static_cast<std::size_t>(6 * s.NTS));
        ftn::read_list(k7, v);
        return v;
    };
    ftn::open(k7, s.c.project.file(".SE1"), ftn::Status::Old);
    skip(k7);
    const std::vector<float> first = table();
    ftn::scan_key(k7, 28, " (BO,BL,BR,XCC,YCC,YSC(I),I=");
    const std::vector<float> widths = table();
    for (int t = 1; t <= s.NTS; ++t) {
        const auto at = static_cast<std::size_t>(6 * (t - 1));
        s.XSC(t) = first[at + 2];
        s.BL(t) = widths[at + 1], s.BR(t) = widths[at + 2];
    }
    ftn::close(k7);
}

// Height and self-weight of every pier body (.001): the sums over its body elements, all its
// columns.
void read_pier_bodies(Summary& s) {
    ftn::open(k11, s.c.project.file(".001"), ftn::Status::Old);
    for (int k = 1; k <= s.NS; ++k) {
        ftn::scan_key(k11, 5, "墩台 ");
        int32_t centre = 0, NCOL = 0, NEL = 0;
        ftn::read_list(k11, centre);
        ftn::read_list(k11, NCOL);
        skip(k11);
        pass_over(k11, NCOL);
        ftn::read_list(k11, NEL);
        skip(k11, 3);
        float H = 0, G = 0;
        for (int p = 1; p <= NEL; ++p) {
            float v[6] = {};
            ftn::read_list(k11, v[0], v[1], v[2], v[3], v[4], v[5]);
            H += v[0];
            G += engine::pier_element_weight(v[0], v[1], NCOL);
        }
        s.HPIER(k) = H, s.GPIER(k) = G;
    }
    ftn::close(k11);
}

void read_222(Summary& s) {
    ftn::open(k11, s.c.project.file(".222"), ftn::Status::Old);
    ftn::scan_key(k11, 48, "  各计算墩台受到的离心力、绕 Z轴力矩、制动力、绕");
    skip(k11, 4);
    for (int k = 1; k <= s.NS_2; ++k) {
        int32_t label = 0;
        ftn::read_list(k11, label, s.CFMAX(k), s.MZCF1(k), s.CFMIN(k), s.MZCF2(k), s.BRK(k), s.MXBRK(k));
    }
    skip(k11, 7);
    for (int k = 1; k <= s.NS_2; ++k) {
        int32_t label = 0;
        float least = 0;
        ftn::read_list(k11, label, s.WINDF(k), least);
    }
    ftn::close(k11);
}

// The support rows (the odd ones) of a block of supports and mid-spans: the fourth and sixth
// displacement.
void support_displacements(int NS_2, Vec& x, Vec& z) {
    skip(k11);
    for (int i = 1; i <= 2 * NS_2 - 1; ++i) {
        const std::array<float, 6> v = section_row(k11);
        if (i % 2 == 1) x((i + 1) / 2) = v[3], z((i + 1) / 2) = v[5];
    }
}

void read_333_second_pass(Summary& s) {
    ftn::open(k11, s.c.project.file(".333"), ftn::Status::Old);
    ftn::scan_key(k11, 48, "    恒载作用下墩顶位移:" + std::string(25, ' '));
    skip(k11);
    for (int k = 1; k <= s.NS_2; ++k) {
        float v[6] = {};
        ftn::read_list(k11, v[0], v[1], v[2], v[3], v[4], v[5]);
        s.DLX(k) = v[3], s.DLZ(k) = v[5];
    }
    ftn::scan_key(k11, 48, "  由于上部结构均匀温升 1°Ｃ而在墩台和跨中截面产");
    support_displacements(s.NS_2, s.UTX, s.UTZ);
    ftn::scan_key(k11, 48, "  由于上部结构竖向温度模式一而在墩台和跨中截面产");
    support_displacements(s.NS_2, s.M1X, s.M1Z);
    ftn::scan_key(k11, 48, "  由于上部结构竖向温度模式二而在墩台和跨中截面产");
    support_displacements(s.NS_2, s.M2X, s.M2Z);
    ftn::close(k11);
}

// ---- the head of .555 ------------------------------------------------------------------------

void write_head(const Summary& s) {
    const char* stars = "('          ***************************************','*********************')";
    ftn::write_list(k555, "PC");
    ftn::write(k555, stars);
    ftn::write(k555, "(10X,'*',58X,'*',/,10X,'*',58X,'*')");
    ftn::write(k555, "(10X,'*',5X,1A48,5X,'*',/,29X,'有关墩台的最后计算结果',/,29X,'文件名：',1A4,'.555')", s.TITLE,
               s.c.project.entry.main_name);
    ftn::write(k555, "(10X,'*',58X,'*',/,10X,'*',58X,'*')");
    ftn::write(k555, stars);
    ftn::write(k555,
               "(/,/,'   说明：本文件汇总了',/,'   (一)\t上部结构自重及使用荷载作用下,上部结构相对于','墩台顶面的位移',/,"
               "'   (二)\t离心力、制动力、风力、墩台沉降、活荷载','对墩台顶的作用力',/,"
               "'   (三)\t温度均匀升降、太阳照射、结构自重产生的','墩台顶、底截面的内力',/,/,"
               "'   其中，墩台身内力符号定义如下：')");
    ftn::write(k555,
               "('   坐标轴: 与上部结构相同, 即',/,'     Y --- 竖轴, 向下为正;',/,'     Z --- 纵轴, 沿道路前进方向为正;',/,"
               "'     X --- 横轴, 面向道路前进方向, 指向右为正;',/,/,'   对墩顶作用力或力矩矢量，与坐标轴方向一致者为正。',/,/,"
               "'   墩台身内力符号定义：假定墩身水平截面为矩形，分析者站立','在墩顶、',/,"
               "'面向线路前进方向（梁截面编号的递增方向），则','相对于分析者而言',/,"
               "'   绕水平纵轴弯矩，能使墩身的左侧面受拉者为正; ',/,'   绕水平横轴弯矩，能使墩身的前侧面受拉者为正;',/,"
               "'   竖向轴力，使墩身受压为正;',/,'   水平剪力、绕竖轴扭矩的符号，对于墩身结构设计','无意义，用户不必探究。',/)");
    ftn::write(kLog, "(/,/,'    对墩台最后计算结果进行汇总:',/,/)");
    empty_records(kLog, 1);
    ftn::write(k555, "(/,/,'  墩台中心相对桥梁设计中心、剪力中心的偏心(M):')");
    for (int32_t k = 1; k <= s.NS_2; ++k) ftn::write(k555, "('  墩台   ',I4,F10.4,4X,1F10.4)", k, s.ED_C(k), s.ED_SC(k));
    ftn::write(k555, "(/,/,'  支座重心相对桥梁设计中心、剪力中心的预设偏心(M):')");
    for (int32_t k = 1; k <= s.NS_2; ++k) ftn::write(k555, "('  墩台   ',I4,F10.4,4X,1F10.4)", k, s.EB_C(k), s.EB_SC(k));
}

// ---- one pier --------------------------------------------------------------------------------

// The actions of one pier, pier force order.
struct PierActions {
    Forces CFMAXV{}, CFMINV{}, BRKNEGV{}, BRKPOSV{}, WINDPOSV{}, WINDNEGV{}, SETMAXV{}, SETMINV{}, ZEROV{};
    Forces TUPV{}, TDNV{}, SUN1V{}, SUN2V{};
    Forces DEAD1_S{}, DEAD2_S{}, DEAD1_L{}, DEAD2_L{};
    PierBodyForces body;
    LiveTable VEH{}, TRL{}, SPC{}, CRD{};
};

Forces scaled(const BodyForces& v, float f) {
    BodyForces r{};
    for (std::size_t i = 0; i < 6; ++i) r[i] = v[i] * f;
    return force_order(r);
}

void body_row(const char* format, const BodyForces& v) { ftn::write(k555, format, v[0], v[1], v[2], v[3], v[4], v[5]); }

void body_rows(const BodyForces& top, const BodyForces& bottom, float f = 1) {
    ftn::write(k555, H6);
    BodyForces t{}, b{};
    for (std::size_t i = 0; i < 6; ++i) t[i] = top[i] * f, b[i] = bottom[i] * f;
    body_row("(' 墩顶',6E12.5)", t);
    body_row("(' 墩底',6E12.5)", b);
}

// The factor block of the horizontal displacements, with the shrinkage drop and the change.
void displacement_block(float TCON, float T) {
    ftn::write(k555,
               "(6X,'    考虑因素:',/,6X,'    -----恒载作用',/,6X,'    -----混凝土收缩折算温降:   ',F8.2,'°Ｃ',/,"
               "6X,'    -----温度变化:             ',F8.2,'°Ｃ',/,6X,'    -----竖向温度模式一或二',/,"
               "6X,'   墩 台        横向位移          纵向位移',/,6X,'                  ( M )             ( M )')",
               TCON, T);
}

// Sections (1) to (3-5) of pier IP.
void pier_actions(const Summary& s, int32_t IP, PierActions& a) {
    const Common& c = s.c;
    int KP1 = 0, KP2 = 0;
    const bool two = s.KINDP(IP) == 2;
    if (two) {
        for (int l = 1; l <= s.NS_2; ++l) {
            if (s.isup_1(l) != IP) continue;
            if (KP1 == 0) KP1 = l;
            KP2 = l;
        }
    }
    // A pier of two supports takes the sum of their values, any other the row of its own
    // analysis support (the row with the pier's number when no support names it): behind a pier
    // of two supports the support rows run one ahead of the pier numbers.
    int own = IP;
    for (int l = s.NS_2; l >= 1; --l)
        if (s.isup_1(l) == IP) own = l;
    const auto value = [&](const Vec& v) { return two ? v(KP2) + v(KP1) : v(own); };

    ftn::write(kLog, kPierTitle, IP);
    ftn::write(k555, kPierTitle, IP);
    ftn::write(k555, "('(1  ) 离心力、制动力对墩顶的作用力:')");
    empty_records(k555, 1);
    ftn::write(k555,
               "(/,' 墩台      离心力                 离心力',18X,'      制动力',/,"
               "'            最大   相应力矩MZ      最小  相应力矩MZ',6X,'  制动力   相应力矩MX',/,"
               "'            (KN)     (KNM)         (KN)      (KNM) ',6X,'    (KN)     (KNM)')");
    const float cfmax = value(s.CFMAX), cfmin = value(s.CFMIN), brk = value(s.BRK);
    ftn::write(k555, "(2X,I3,1X,2F10.2,4X,2F10.2,6X,2F10.2)", IP, cfmax, value(s.MZCF1), cfmin, value(s.MZCF2), brk,
               value(s.MXBRK));
    a.CFMAXV[4] = cfmax, a.CFMINV[4] = cfmin, a.BRKNEGV[3] = -brk, a.BRKPOSV[3] = brk;

    const float W = value(s.WINDF);
    ftn::write(k555,
               "('(2  ) 风对墩顶的水平作用力:',/,3X,'      支 座              横向风力',/,"
               "6X,'                 (KN)                 (KN) ')");
    ftn::write(k555, "(11X,I3,F12.1,'    或者',F10.1)", IP, W, -W);
    a.WINDPOSV[4] = W, a.WINDNEGV[4] = -W;

    PILEF(k334, IP, a.body);
    const PierBodyForces& b = a.body;
    ftn::write(k555, "(/,'(3-1) 温度均匀升降产生的墩台顶、底截面的内力:')");
    ftn::write(k555, "(6X,'    -----最大温升: ',F8.2,'°Ｃ')", s.THIGH);
    body_rows(b.UTT, b.UTB, s.THIGH);
    ftn::write(k555, "(6X,'    -----最大温降: ',F8.2,'°Ｃ')", s.TLOW);
    body_rows(b.UTT, b.UTB, s.TLOW);
    a.TUPV = scaled(b.UTT, s.THIGH), a.TDNV = scaled(b.UTT, s.TLOW);

    ftn::write(k555, "(/,'(3-2) 太阳照射产生的墩台顶、底截面的内力:')");
    ftn::write(k555, "(/,6X,'   -----竖向温度模式一 ')");
    body_rows(b.M1T, b.M1B);
    ftn::write(k555, "(/,6X,'   -----竖向温度模式二 ')");
    body_rows(b.M2T, b.M2B);
    a.SUN1V = force_order(b.M1T), a.SUN2V = force_order(b.M2T);

    Table SETU{"SETU", kMaxSupports, 4}, SET{"SET", 2, 4};
    FSUSL331(c.project.file(".331"), s.NS, s.NS_2, IP, SETU);
    FSUSLMAX(s.NS_2, c.ksubside, c.C, SETU, SET);
    ftn::write(k555, "(/,'(3-3) 墩台沉降对墩顶的作用力:',/,22X,' 竖向力        绕水平横轴力矩      绕水平纵轴力矩')");
    ftn::write(k555, "('竖向力最大',3F20.4)", SET(1, 1), SET(1, 2), SET(1, 3));
    ftn::write(k555, "('竖向力最小',3F20.4)", SET(2, 1), SET(2, 2), SET(2, 3));
    a.SETMAXV[0] = SET(1, 1), a.SETMAXV[1] = SET(1, 3), a.SETMAXV[2] = SET(1, 2);
    a.SETMINV[0] = SET(2, 1), a.SETMINV[1] = SET(2, 3), a.SETMINV[2] = SET(2, 2);

    // The horizontal displacement of the superstructure relative to the pier top: a rise adds
    // the positive sunshine displacements, a drop the negative ones.
    const auto displacement = [&](const Vec& UT, const Vec& DL, const Vec& M1, const Vec& M2, float T, bool rise) {
        float d = 0, m1 = 0, m2 = 0;
        if (two) {
            d = ((UT(KP2) + UT(KP1)) * T + DL(KP2) + DL(KP1)) * 0.5f;
            m1 = (M1(KP2) + M1(KP1)) * 0.5f, m2 = (M2(KP2) + M2(KP1)) * 0.5f;
        } else {
            d = UT(own) * T + DL(own);
            m1 = M1(own), m2 = M2(own);
        }
        for (float m : {m1, m2})
            if (rise ? m > 0 : m < 0) d += m;
        return d;
    };
    const auto displacements = [&](const char* title, float change, bool rise) {
        ftn::write(k555, title);
        displacement_block(s.TCON, change);
        const float T = change + s.TCON;
        ftn::write(k555, "(11X,I3,2F18.4)", IP, displacement(s.UTX, s.DLX, s.M1X, s.M2X, T, rise),
                   displacement(s.UTZ, s.DLZ, s.M1Z, s.M2Z, T, rise));
    };
    displacements("(/,'(3-4) 上部结构相对墩顶的最大水平位移:')", s.THIGH, true);
    displacements("(/,'(3-5) 上部结构相对墩顶的最大水平位移:')", s.TLOW, false);
}

// Section (4): dead load and prestress at the first and the last stage of the range.
void dead_load_sections(const Summary& s, int32_t IP, StageReactions& r, PierActions& a) {
    const Common& c = s.c;
    ftn::write(k555, "(/,'(4  ) 恒载、预应力产生的墩台顶、底截面的内力','(已计入墩身自重):')");
    const PierGeometry g{s.X, s.isup, s.isup_1, s.ED_C, s.NS_2};
    const auto stage = [&](int32_t S, Forces& top, Forces& bottom) {
        READ_JX5(c.project.file(".JX5"), S, {c.M + 1, s.NS}, r);
        BodyForces DLT{}, DLB{}, PST{}, PSB{};
        PILE_PD(r, IP, g, s.HPIER(IP), DLT, DLB, PST, PSB);
        DLB[0] += s.GPIER(IP);
        ftn::write(k555, "(/,'恒载下墩顶、墩底受力(计算阶段',1I3,'  第',1I5,' 天)')", S, c.DAY(S));
        body_rows(DLT, DLB);
        ftn::write(k555, "(/,'预应力下墩顶、墩底受力(计算阶段',1I3,'  第',1I5,' 天)')", S, c.DAY(S));
        body_rows(PST, PSB);
        BodyForces t{}, b{};
        for (std::size_t i = 0; i < 6; ++i) t[i] = DLT[i] + PST[i], b[i] = DLB[i] + PSB[i];
        top = force_order(t), bottom = force_order(b);
    };
    stage(c.ISTAGE1, a.DEAD1_S, a.DEAD2_S);
    stage(c.ISTAGE2, a.DEAD1_L, a.DEAD2_L);
}

// The pier's live-load records of .LD1 are passed over: two records and 48 values per load.
void pass_pier_live_loads(const Summary& s) {
    const int blocks = s.LD3 == 1 ? 4 : 3;
    for (int b = 0; b < blocks; ++b) {
        skip(kLD1p, 2);
        pass_over(kLD1p, 48);
    }
}

// Sections (5-1) to (5-4): the pier's live-load rows read back from .556.
void live_load_sections(const Summary& s, int32_t IP, PierActions& a) {
    const auto section = [&](const char* title, LiveTable& t) {
        ftn::write(k555, title, IP);
        ftn::write(k555, H4);
        skip(k556);
        for (int j = 0; j < 8; ++j) {
            auto& row = t[static_cast<std::size_t>(j)];
            ftn::read_list(k556, row[0], row[1], row[2], row[3]);
            ftn::write(k555, "(2X,A13,2X,4E14.6)", kLiveLabels[j], row[0], row[1], row[2], row[3]);
        }
    };
    section("(/,'(5-1) 汽车对墩顶',I3,' 的挠曲扭转作用力(已计入冲击)')", a.VEH);
    section("(/,'(5-2) 挂车对墩顶',I3,' 的挠曲扭转作用力')", a.TRL);
    if (s.LD3 >= 1) section("(/,'(5-3) 特种挂车对墩顶',I3,' 的挠曲扭转作用力')", a.SPC);
    section("(/,'(5-4) 人群对墩顶',I3,' 的挠曲扭转作用力')", a.CRD);
}

// ---- the limit-state combination tables --------------------------------------------------------

void table_heading(const char* title) {
    const std::string hashes(44, '#');
    ftn::write(k555, "(A)", std::string());
    ftn::write_list(k555, hashes);
    ftn::write_list(k555, title);
    ftn::write_list(k555, hashes);
    ftn::write(k555, "(A)", std::string());
    ftn::write(k555,
               "('情况 组合 竖向轴力VY  绕纵力矩MZ  绕横力矩MX  ','纵向剪力QZ  横向剪力QX  绕竖力矩TY',/,"
               "8X,'        (KN)\t   (KNM)\t (KNM)','\t       (KN)\t      (KN)       (KNM)')");
}

// Which row of each live-load table a line takes.
enum class Rows { Fixed, VyMax, VyMin, QzMax, QzMin, VehicleOnly, None };

int chosen_row(const LiveTable& t, Rows rows, int fixed) {
    const auto at = [&t](int row, int col) { return t[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)]; };
    switch (rows) {
        case Rows::VyMax: return at(2, 1) > at(1, 1) ? 2 : 1;
        case Rows::VyMin: return at(6, 1) < at(5, 1) ? 6 : 5;
        case Rows::QzMax:
        case Rows::QzMin: {
            int best = 1;
            for (int r = 2; r <= 8; ++r)
                if (rows == Rows::QzMax ? at(r, 4) > at(best, 4) : at(r, 4) < at(best, 4)) best = r;
            return best;
        }
        default: return fixed;
    }
}

// The live-load vector of a table row: VS, TZ, MS, QZ as VY, MZ, MX, QZ; at the pier bottom the
// moment MX takes the longitudinal shear over the pier height.
Forces live_vector(const LiveTable& t, int row, float height) {
    const auto& v = t[static_cast<std::size_t>(row - 1)];
    return {v[0], v[1], v[2] - height * v[3], v[3], 0, 0};
}

struct Line {
    const char* label;
    int k;
    bool maximum;
    bool computed;
    Rows rows;
    int row;
    const Forces* E2;
    const Forces* E3;
    const Forces* E4;
    const Forces* E5;
};

Forces negated(const Forces& v) {
    Forces r{};
    for (std::size_t i = 0; i < 6; ++i) r[i] = -v[i];
    return r;
}

// One line of a combination table: the governing combination of force k with its five
// concurrent forces, or combination 0 and zeros when the pier does not take that force.
void combination_line(const Line& l, const PierActions& a, const Forces& S, const Forces& L, float height,
                      bool trace) {
    Forces COMBV{};
    int32_t NCOMB = 0;
    if (l.computed) {
        Forces TEMPV{};
        if (l.maximum) engine::MAXMAX(a.TUPV, a.TDNV, a.SUN1V, a.SUN2V, static_cast<std::size_t>(l.k), TEMPV);
        else
            engine::MAXMAX(negated(a.TUPV), negated(a.TDNV), negated(a.SUN1V), negated(a.SUN2V),
                           static_cast<std::size_t>(l.k), TEMPV);
        const Forces& zero = a.ZEROV;
        Forces Q1 = zero, Q2 = zero, V1 = zero, V2 = zero;
        if (l.rows != Rows::None) Q1 = live_vector(a.VEH, chosen_row(a.VEH, l.rows, l.row), height);
        if (l.rows != Rows::None && l.rows != Rows::VehicleOnly) {
            Q2 = live_vector(a.CRD, chosen_row(a.CRD, l.rows, l.row), height);
            V1 = live_vector(a.TRL, chosen_row(a.TRL, l.rows, l.row), height);
            V2 = live_vector(a.SPC, chosen_row(a.SPC, l.rows, l.row), height);
        }
        const Forces& DEAD = l.maximum ? MAX_DEAD_SL(S, L, l.k) : MIN_DEAD_SL(S, L, l.k);
        if (trace) {
            ftn::write_list(kLog, " CALL MAX_DEAD_SL(DEAD,DEAD1_S,DEAD1_L,1)");
            ftn::write_list(kLog, " DEAD(1),DEAD1_S(1),DEAD1_L(1)");
            ftn::write_list(kLog, DEAD[0], S[0], L[0]);
        }
        const Forces& E2 = l.E2 ? *l.E2 : zero;
        const Forces& E3 = l.E3 ? *l.E3 : zero;
        const Forces& E4 = l.E4 ? *l.E4 : zero;
        const Forces& E5 = l.E5 ? *l.E5 : zero;
        if (l.maximum) {
            engine::pier::COMBI(COMBV, NCOMB, l.k, Q1, Q2, DEAD, TEMPV, E2, V1, V2, E3, E4, E5);
        } else {
            // The least value: the largest of the negated actions, negated back.
            engine::pier::COMBI(COMBV, NCOMB, l.k, negated(Q1), negated(Q2), negated(DEAD), TEMPV, negated(E2),
                                negated(V1), negated(V2), negated(E3), negated(E4), negated(E5));
            COMBV = negated(COMBV);
        }
    }
    ftn::write(k555, "(1A6,1I2,6E12.5)", l.label, NCOMB, COMBV[0], COMBV[1], COMBV[2], COMBV[3], COMBV[4], COMBV[5]);
}

// The twelve lines of one table. `top`: the pier-top table (restraint tests on every line, the
// alternative rows of the VY lines); else the pier-bottom table.
void combination_table(const Summary& s, int32_t IP, const PierActions& a, bool top) {
    // A restraint value of the pier: the rows of its own analysis supports, restrained when any
    // of them is; without a support of its own, the row with the pier's number.
    const auto restrained = [&](const Table& t, int col) {
        bool found = false, any = false;
        for (int l = 1; l <= s.NS_2; ++l) {
            if (s.isup_1(l) != IP) continue;
            found = true;
            any = any || t(l, col) != 0;
        }
        return found ? any : t(IP, col) != 0;
    };
    const bool VY = restrained(s.RPIER, 2);
    const bool MZ = !top || restrained(s.RPIER, 4), MX = !top || restrained(s.RPIER, 3);
    const bool QZ = restrained(s.RESTR, 3), QX = restrained(s.RESTR, 1), TY = restrained(s.RESTR, 2);
    const bool higher_min = a.SETMINV[1] >= a.SETMAXV[1], higher_min3 = a.SETMINV[2] >= a.SETMAXV[2];
    const Forces* set_max2 = higher_min ? &a.SETMINV : &a.SETMAXV;
    const Forces* set_max3 = higher_min3 ? &a.SETMINV : &a.SETMAXV;
    const Forces* set_min2 = a.SETMINV[1] > a.SETMAXV[1] ? &a.SETMAXV : &a.SETMINV;
    const Forces* set_min3 = a.SETMINV[2] > a.SETMAXV[2] ? &a.SETMAXV : &a.SETMINV;
    const Rows vy_max = top ? Rows::VyMax : Rows::Fixed, vy_min = top ? Rows::VyMin : Rows::Fixed;
    const Line lines[12] = {
        {"VY最大", 1, true, VY, vy_max, 1, &a.SETMAXV, nullptr, nullptr, nullptr},
        {"VY最小", 1, false, VY, vy_min, 5, &a.SETMINV, nullptr, nullptr, nullptr},
        {"MZ最大", 2, true, MZ, Rows::Fixed, 3, set_max2, &a.CFMAXV, nullptr, &a.WINDPOSV},
        {"MZ最小", 2, false, MZ, Rows::Fixed, 7, set_min2, &a.CFMINV, nullptr, &a.WINDNEGV},
        {"MX最大", 3, true, MX, Rows::Fixed, 4, set_max3, nullptr, &a.BRKNEGV, nullptr},
        {"MX最小", 3, false, MX, Rows::Fixed, 8, set_min3, nullptr, &a.BRKPOSV, nullptr},
        {"QZ最大", 4, true, QZ, Rows::QzMax, 0, nullptr, nullptr, &a.BRKPOSV, nullptr},
        {"QZ最小", 4, false, QZ, Rows::QzMin, 0, nullptr, nullptr, &a.BRKNEGV, nullptr},
        {"QX最大", 5, true, QX, Rows::VehicleOnly, 1, nullptr, &a.CFMAXV, nullptr, &a.WINDPOSV},
        {"QX最小", 5, false, QX, Rows::VehicleOnly, 5, nullptr, &a.CFMINV, nullptr, &a.WINDNEGV},
        {"TY最大", 6, true, TY, Rows::None, 0, nullptr, nullptr, nullptr, nullptr},
        {"TY最小", 6, false, TY, Rows::None, 0, nullptr, nullptr, &a.BRKPOSV, nullptr},
    };
    const float height = top ? 0.0f : s.HPIER(IP);
    const Forces& S = top ? a.DEAD1_S : a.DEAD2_S;
    const Forces& L = top ? a.DEAD1_L : a.DEAD2_L;
    for (int i = 0; i < 12; ++i) combination_line(lines[i], a, S, L, height, top && i == 0);
}

// The pier-bottom table: the temperature vectors of the pier bottom and the moments of the
// horizontal forces over the pier height.
void bottom_table(const Summary& s, int32_t IP, PierActions& a) {
    table_heading("   墩底水平截面内力组合结果（极限状态法）");
    const PierBodyForces& b = a.body;
    a.TUPV = scaled(b.UTB, s.THIGH), a.TDNV = scaled(b.UTB, s.TLOW);
    a.SUN1V = force_order(b.M1B), a.SUN2V = force_order(b.M2B);
    const float H = s.HPIER(IP);
    for (Forces* v : {&a.CFMAXV, &a.CFMINV, &a.WINDPOSV, &a.WINDNEGV}) (*v)[1] = (*v)[4] * H;
    for (Forces* v : {&a.BRKNEGV, &a.BRKPOSV}) (*v)[2] = -(*v)[3] * H;
    combination_table(s, IP, a, false);
}

// ---- after the pier loop -----------------------------------------------------------------------

engine::LoadBlock read_load_block() {
    std::vector<float> v(36);
    ftn::read_list(kLD1p, v);
    engine::LoadBlock b{};
    for (std::size_t i = 0; i < 36; ++i) b[i / 6][i % 6] = v[i];
    return b;
}

engine::TorqueLoads torque_loads(const Summary& s) {
    return {s.LD1, s.LD2, s.LD3, s.KQI, s.QREN, s.PA, s.PB, s.wheel_span, s.code_edition};
}

// The carriageway widths left and right of the shear centre of a node's section type.
void carriageway(const Summary& s, int32_t node, float& BSC1, float& BSC2) {
    const int32_t NT = s.KTS(node);
    BSC1 = s.BL(NT) + s.XSC(NT);
    BSC2 = s.BR(NT) - s.XSC(NT);
}

// The torque extremes of every computing section to .TR1.
void write_torque_extremes(const Summary& s) {
    const engine::TorqueLoads loads = torque_loads(s);
    const engine::LoadBlock none{};
    for (int IS = 1; IS <= s.NI; ++IS) {
        const int32_t ISEC = s.INF(IS, 1);
        float BSC1 = 0, BSC2 = 0;
        carriageway(s, ISEC, BSC1, BSC2);
        skip(kLD1p);
        pass_over(kLD1p, 8);
        skip(kLD1p);
        const engine::LoadBlock LDQ = read_load_block();
        ftn::write_list(kLog, " SECTION=", ISEC);
        ftn::write_list(kLog, " LD1=", s.LD1);
        const engine::LoadBlock LDG = read_load_block();
        const engine::LoadBlock LDTG = s.LD3 != 0 ? read_load_block() : none;
        const engine::LoadBlock LDR = read_load_block();
        const bool lanes = s.lanes.size() == static_cast<std::size_t>(s.NI);
        const engine::SectionTorques t = engine::section_torques(
            loads, BSC1, BSC2, LDQ, LDG, LDTG, LDR, kLog, lanes ? &s.lanes[static_cast<std::size_t>(IS - 1)] : nullptr);
        engine::write_tr1_section(kTR1, t, s.LD3);
    }
    if (s.lanes.size() != static_cast<std::size_t>(s.NI)) return;
    std::vector<int32_t> nodes;
    for (int IS = 1; IS <= s.NI; ++IS) nodes.push_back(s.INF(IS, 1));
    engine::write_lanes_block(kTR1, engine::kLaneTorques, nodes, s.lanes);
}

// The lanes of the .TR1 that the live loading wrote, where it has them.
void read_lanes(Summary& s) {
    if (!ftn::exists(s.nameTR1)) return;
    ftn::open(kTR1, s.nameTR1, ftn::Status::Old);
    s.lanes = engine::read_lanes_block(kTR1, engine::kLaneTorques, s.NI);
    ftn::close(kTR1);
}

// The deflection and rotation table of one support or mid-span section: the dead load and
// prestress of the stages, then the sunshine and live-load rows of the first .555 as they stand.
void deflection_section(const Summary& s, int I, const Vec& DD, const Vec& DP, const Vec& RTD, const Vec& RTP) {
    const int32_t node = s.MIDISUP_2(I);
    bool mid = false;
    for (int j = 1; j <= s.NSPAN_2; ++j) mid = mid || s.MID(j) == node;
    const float f = s.divisor;
    engine::write_section_deflections(k555, node, mid, {DD(I) / f, RTD(I) / f}, std::array<float, 2>{DP(I) / f, RTP(I) / f},
                                      s.live_deflections[static_cast<std::size_t>(I - 1)]);
}

void write_deflections(const Summary& s) {
    const Common& c = s.c;
    engine::write_deflection_heading(k555, true);
    ftn::write(kLog, "(/,/,'    支点截面及跨中挠度与转角的最后计算结果汇总:')");
    const int N = 2 * s.NS_2 - 1;
    Vec DD{"DDEF", N}, DP{"PDEF", N}, RTD{"DROT", N}, RTP{"PROT", N};
    READ_JX6(c.project.file(".JX6"), c.ISTAGE2, s.M, s.NG, s.MIDISUP_2, N, DD, DP, RTD, RTP);
    empty_records(kLog, 1);
    for (int I = 1; I <= N; ++I) deflection_section(s, I, DD, DP, RTD, RTP);
}

void summary(Summary& s) {
    Common& c = s.c;
    ftn::write_list(ftn::kConsole, "CALL TRANS...........");
    // The lane reduction factors are those of the project's code edition; a project folder
    // without the live-load file takes the old edition's.
    if (ftn::exists(c.project.file(".0A7"))) s.code_edition = engine::code_edition(c.project, k11);
    ftn::open(kLD1p, c.project.file(".LD1"), ftn::Status::Old);
    read_ld1_head(s);
    read_lanes(s);
    ftn::open(kTR1, s.nameTR1, ftn::Status::Replace);
    copy_live_load_blocks(s);
    read_live_deflections(s);
    read_ld1_tables(s);
    read_333_first_pass(s);
    read_in1(s);
    ftn::open(k555, s.name555, ftn::Status::Replace);
    ftn::open(k556, s.name556, ftn::Status::Old);
    read_se1(s);
    read_pier_bodies(s);
    read_222(s);
    read_333_second_pass(s);
    s.NB = support_count_JX5(c.project.file(".JX5"));
    s.X(1) = 0;
    for (int i = 1; i <= s.M; ++i) s.X(i + 1) = s.X(i) + c.LL(i);
    write_head(s);
    ftn::open(k334, c.project.file(".334"), ftn::Status::Old);

    StageReactions reactions(s.NB);
    for (int32_t IP = 1; IP <= s.NS; ++IP) {
        auto a = std::make_unique<PierActions>();
        pier_actions(s, IP, *a);
        dead_load_sections(s, IP, reactions, *a);
        pass_pier_live_loads(s);
        live_load_sections(s, IP, *a);
        table_heading("   墩顶作用力组合结果（极限状态法）");
        combination_table(s, IP, *a, true);
        bottom_table(s, IP, *a);
    }
    ftn::write(k555, "(/,/,' @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@')");
    write_torque_extremes(s);
    write_deflections(s);
    ftn::close(kLD1p);
    ftn::close(kTR1);
    ftn::close(k334);
}

}  // namespace

void TRANS(Common& c) {
    Summary s(c);
    s.name555 = c.project.file(".555");
    s.name556 = c.project.file(".556");
    s.nameTR1 = c.project.file(".TR1");
    summary(s);
    for (int unit : {k555, kTR1, k556})
        if (ftn::is_open(unit)) ftn::close(unit);
    ftn::delete_file(s.name556);
    empty_records(kLog, 6);
    // The stop line comes before the main program's closing lines: the log stays open.
    engine::write_stop_line(true);
}

}  // namespace ry5
