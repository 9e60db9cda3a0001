// The start of the check: the edition and stage guards, the general data, the section kind,
// the computing sections, the reinforcement input and the heads of .773 and .772.
#include <string>
#include <vector>

#include "engines/shared/general_data.h"
#include "engines/shared/read_value.h"
#include "engines/zonx/bars.h"
#include "engines/zonx/materials.h"
#include "engines/zonx/units.h"
#include "engines/zonx/zonx.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace zonx {

using engine::skip;

namespace {

constexpr int k0AA = 5, kCB2 = 2, k0A4 = 29, kLog = engine::kLogUnit;

const char* kHeadingNew =
    "(/,/,/,15X,'          普通钢筋混凝土曲线梁桥配筋计算程序',/,15X,'                ( 版本: 2005.04.01 )',/,/,"
    "15X,'         桥  名: ',2A16,/,15X,'   =================================================',/,/,"
    "15X,'    本程序的理论依据:',/,/,15X,'    公路钢筋混凝土及预应力混凝土桥涵设计规范 JTG D62-2004',/,/)";
const char* kHeadingOld =
    "(/,/,/,15X,'          普通钢筋混凝土曲线梁桥配筋计算程序',/,15X,'                       HUL.EXE',/,/,"
    "15X,'                ( 版本: 1995.10.03 )',/,/,15X,'         桥  名: ',2A16,/,"
    "15X,'   =================================================',/,/,15X,'    本程序的理论依据:',/,/,"
    "15X,'    抗弯钢筋计算  依据桥规 JTJ 023-85',/,/,15X,'    剪扭钢筋计算  依据混凝土结构设计规范 GBJ 10-89',/,/)";

void write_heading(const Common& c, int unit) {
    ftn::write(unit, c.new_code() ? kHeadingNew : kHeadingOld, c.title1, c.title2);
}

// An orderly end without a check: the reason on the console and in the log, then the stop line.
[[noreturn]] void decline(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        ftn::write_list(ftn::kConsole, line);
        ftn::write_list(kLog, line);
    }
    engine::write_stop_line();
    ftn::stop();
}

void edition_guard(const Common& c) {
    ftn::open(k0AA, c.project.file(".0A7"), ftn::Status::Old);
    ftn::scan_key(k0AA, 8, "依据规范");
    int32_t flag = 0;
    ftn::read_list(k0AA, flag);
    engine::checked_code_edition(c.project, flag);
    if (c.new_code() && flag == 0) decline({"依据老规范进行强度验算，本程序不运行"});
    if (!c.new_code() && flag == 1) decline({"依据新规范进行强度验算，本程序不运行"});
    ftn::close(k0AA);
}

void stage_guard(Common& c) {
    ftn::open(kCB2, c.project.file(".CB2"), ftn::Status::Old);
    std::string marker;
    ftn::read(kCB2, "(1A6)", marker);
    if (marker != "ZELMAT")
        decline({"", " 本程序只能跟在 MEF.EXE 之后运行。", " 请重新运行 MEF, 再运行本程序。", ""});
    ftn::close(kCB2);
}

// The girders of .CB2 after its marker, each one of the bridge's (read after the general data).
void read_girder_list(Common& c) {
    ftn::open(kCB2, c.project.file(".CB2"), ftn::Status::Old);
    skip(kCB2);
    const engine::CombinedGirders girders = engine::read_combined_girders(kCB2, c.G_NUMBER);
    engine::check_combined_girders(girders, c.G_NUMBER, c.NG);
    c.NG_TRUE = girders.NG_TRUE;
    const int limit = c.new_code() ? 20 : kMaxGirders;
    if (c.NG_TRUE > limit)
        engine::refuse("组合的主梁数 NG_TRUE=" + std::to_string(c.NG_TRUE) + " 超过本程序的上限 " +
                       std::to_string(limit));
    ftn::close(kCB2);
}

void read_general_data(Common& c) {
    ftn::open(k0AA, c.project.file(".0AA"), ftn::Status::Old);
    ftn::read(k0AA, "(2A16)", c.title1, c.title2);
    write_heading(c, kLog);
    engine::read_general_values(k0AA, c);
    skip(k0AA);
    ftn::open(k0A4, c.project.file(".0A4"), ftn::Status::Old);
    ftn::read(k0A4, "(1A3)", c.SKIND);
    ftn::close(k0A4);
    c.NG = engine::girder_count(c.project, k0A4, c.NG);
    c.DRAWN = engine::drawn_girders_if_any(k0A4, c.project.file(".002"), c.NTS, c.NG);
    if (c.NG > kMaxGirders)
        engine::refuse("主梁数 NG=" + std::to_string(c.NG) + " 超过本程序的上限 " + std::to_string(kMaxGirders));
    c.OPEN_SECTION = c.SKIND == "TTT" || c.SKIND == "PLA";
    if (c.new_code()) ftn::write_list(ftn::kConsole, "OPEN_SECTION =", c.OPEN_SECTION ? " T" : " F");
    if (c.LD3 == 1) engine::pass_special_vehicle(k0AA);
    Ints isup{"isup", kMaxNodes}, isup_2{"isup_2", kMaxNodes}, isup_1{"isup_1", kMaxNodes}, KTS{"KTS", kMaxNodes};
    Vec Span{"Span", kMaxNodes}, Span_2{"Span_2", kMaxNodes};
    engine::read_node_lists(k0AA, isup.section(1, c.NS), isup_2.section(1, c.NS_2), isup_1.section(1, c.NS_2),
                            KTS.section(1, c.M + 1), c.RR0.section(1, c.M + 1), c.LL.section(1, c.M),
                            Span.section(1, c.NSPAN), Span_2.section(1, c.NSPAN_2));
    for (int k = 1; k <= c.NS_2; ++k) c.SUPPORTS.push_back(isup_2(k));
    engine::pass_settlements(k0AA, c.NS, c.NS_2);
    c.MC = engine::read_girder_concrete(k0AA).MC;
    ftn::close(k0AA);
}

void read_sections(Common& c) {
    ftn::open(k0A4, c.project.file(".IN1"), ftn::Status::Old);
    ftn::scan_key(k0A4, 3, " NI");
    ftn::read_list(k0A4, c.NI);
    if (c.NI > kMaxSections)
        engine::refuse("计算截面数 NI=" + std::to_string(c.NI) + " 超过本程序的上限 " + std::to_string(kMaxSections));
    skip(k0A4);
    ftn::read_list(k0A4, c.INF.section(1, c.NI, 1), c.INF.section(1, c.NI, 2));
    ftn::close(k0A4);
}

namespace {

// A steel grade picks its strengths and its name from the tables of the five grades.
void read_steel_grade(const std::string& name, int32_t& grade) {
    ftn::read_list(kHulUnit, grade);
    engine::refuse_outside(engine::last_read(kHulUnit), name, grade, 1, 5);
}

}  // namespace

void read_reinforcement(Common& c) {
    ftn::open(kHulUnit, c.project.file(".HUL"), ftn::Status::Old);
    skip(kHulUnit, 2);
    read_steel_grade("箍筋的级号 KSV", c.KSV);
    ftn::read_list(kHulUnit, c.DSV);
    ftn::read_list(kHulUnit, c.CSV);
    read_steel_grade("纵向抗弯钢筋的级号 KSM", c.KSM);
    ftn::read_list(kHulUnit, c.DM);
    ftn::read_list(kHulUnit, c.AT);
    ftn::read_list(kHulUnit, c.AB);
    if (c.OPEN_SECTION) {
        read_steel_grade("纵向抗扭钢筋的级号 KST", c.KST);
        ftn::read_list(kHulUnit, c.DT);
    }
    ftn::read_list(kHulUnit, c.KSURF);
    ftn::read_list(kHulUnit, c.WLIM);
    ftn::read_list(kHulUnit, c.DCR);
    ftn::close(kHulUnit);
    if (c.KSURF != 0 && c.KSURF != 1)
        engine::refuse(".HUL 中钢筋表面形状系数 KSURF=" + std::to_string(c.KSURF) + " 只能为 0 或 1");
    if (!(c.WLIM > 0.0f)) engine::refuse(".HUL 中最大裂缝宽度限值 WLIM 必须大于 0");
    // What the design squares or divides by, each within what a designer can mean: a bar of no
    // area would give bar counts beyond any number, a bar centroid outside the girder no depth.
    struct Range {
        std::string name;
        float value, low, high;
        const char* range;
    };
    std::vector<Range> ranges = {
        {"箍筋直径 DSV", c.DSV, 1, 100, "1 至 100 MM"},
        {"箍筋保护层厚度 CSV", c.CSV, 0, 100, "0 至 100 CM"},
        {"纵向抗弯钢筋直径 DM", c.DM, 1, 100, "1 至 100 MM"},
        {"上缘纵向抗弯钢筋重心到混凝土上表面的距离 AT", c.AT, 0, 100, "0 至 100 CM"},
        {"下缘纵向抗弯钢筋重心到混凝土下表面的距离 AB", c.AB, 0, 100, "0 至 100 CM"},
        {"最大裂缝宽度限值 WLIM", c.WLIM, 0.01f, 10, "0.01 至 10 MM"},
        {"附加抗裂钢筋直径 DCR", c.DCR, 1, 100, "1 至 100 MM"}};
    if (c.OPEN_SECTION) ranges.push_back({"纵向抗扭钢筋直径 DT", c.DT, 1, 100, "1 至 100 MM"});
    for (const Range& r : ranges)
        if (!(r.value >= r.low && r.value <= r.high))
            engine::refuse(".HUL 中" + r.name + "=" + ftn::write_text("(E12.4)", r.value) + " 不在 " + r.range + " 之间");
}

// The strengths of the concrete grade; a grade outside the edition's table ends the run.
void concrete_strengths(Common& c) {
    const Concrete concrete = c.new_code() ? new_edition::CONCRETE(c.MC) : old_edition::CONCRETE(c.MC);
    if (!concrete.known) {
        ftn::write_list(ftn::kConsole, concrete.message);
        engine::refuse(concrete.message + " (MC=" + std::to_string(c.MC) + ")");
    }
    (c.new_code() ? c.FCD : c.RA) = concrete.compression;
    (c.new_code() ? c.FTD : c.RL) = concrete.tension;
}

void write_materials(Common& c) {
    const int R = kReportUnit;
    c.CSV *= 10.0f;
    c.AT *= 10.0f;
    c.AB *= 10.0f;
    c.ASM = bar_area(c.DM);
    c.ASV = bar_area(c.DSV);
    c.AST = bar_area(c.DT);
    c.ACR = bar_area(c.DCR);
    if (c.new_code()) {
        ftn::write(R,
                   "(/,' 混凝土的标号 C=',I2,'   抗压强度设计值 fcd=',F8.2,' (Mpa)',/,"
                   "'                      抗拉强度设计值 ftd=',F8.2,' (Mpa)')",
                   c.MC, c.FCD, c.FTD);
        const Steel bending = new_edition::STELL(c.KSM, c.MC);
        c.FSD = bending.strength;
        c.XIB = bending.xib;
        c.ES = bending.modulus;
        ftn::write(R,
                   "(/,' 纵向抗弯钢筋的钢种=',A6,'   抗拉强度设计值 fsd=',F8.2,' (Mpa)',/,"
                   "' 混凝土截面受压区高度与截面高度比 ξ≤',F6.2)",
                   new_edition::steel_name(c.KSM), c.FSD, c.XIB);
    } else {
        ftn::write(R,
                   "(/,' 混凝土的标号 R=',I3,'   设计抗压强度 Ra=',F8.2,' (Mpa)',/,"
                   "'                      设计抗拉强度 Rl=',F8.2,' (Mpa)')",
                   c.MC, c.RA, c.RL);
        const Steel bending = old_edition::STELL(c.KSM);
        c.RGM = old_edition::bending_strength(c.KSM, c.DM);
        c.XIB = bending.xib;
        c.ES = bending.modulus;
        ftn::write(R,
                   "(/,' 纵向抗弯钢筋的级号=',A4,'   设计抗拉强度 Rgm=',F8.2,' (Mpa)',/,"
                   "' 混凝土截面受压区高度与截面高度比 ξ≤',F6.2)",
                   old_edition::steel_name(c.KSM), c.RGM, c.XIB);
    }
    ftn::write(R, "(' 纵向抗弯钢筋的直径 Φ =',1F4.0,' ( MM )')", c.DM);
    ftn::write(R, "(' 上缘纵向抗弯钢筋重心到混凝土上表面的距离=',F8.2,' (MM)')", c.AT);
    ftn::write(R, "(' 下缘纵向抗弯钢筋重心到混凝土下表面的距离=',F8.2,' (MM)')", c.AB);
    if (c.new_code()) {
        c.FSV = new_edition::STELL(c.KSV, c.MC).strength;
        ftn::write(R, "(/,' 箍筋的钢种=        ',A6,'   抗拉强度设计值 fsd=',F8.2,' (Mpa)')",
                   new_edition::steel_name(c.KSV), c.FSV);
    } else {
        c.RGK = old_edition::STELL(c.KSV).strength;
        ftn::write(R, "(/,' 箍筋的级号=        ',A4,'   设计抗拉强度 Rgk=',F8.2,' (Mpa)')",
                   old_edition::steel_name(c.KSV), c.RGK);
    }
    ftn::write(R, "(' 箍筋的直径 Φ =',1F4.0,' ( MM )')", c.DSV);
    ftn::write(R, "(' 箍筋的净保护层厚度=',F10.2,'( MM )')", c.CSV);
    if (c.OPEN_SECTION) {
        if (c.new_code()) {
            c.FST = new_edition::STELL(c.KST, c.MC).strength;
            ftn::write(R, "(/,' 纵向抗扭钢筋的钢种=',A6,'   抗拉强度设计值 fsd=',F8.2,' (Mpa)')",
                       new_edition::steel_name(c.KST), c.FST);
        } else {
            c.RGT = old_edition::STELL(c.KST).strength;
            ftn::write(R, "(/,' 纵向抗扭钢筋的级号=',A4,'   设计抗压强度 Rgt=',F8.2,' (Mpa)')",
                       old_edition::steel_name(c.KST), c.RGT);
        }
        ftn::write(R, "(' 纵向抗扭钢筋的直径 Φ =',1F4.0,' ( MM )',/)", c.DT);
    }
    if (!c.new_code()) {
        ftn::write_list(R, "引进了桥规的构件工作条件系数 γb = 0.95");
        ftn::write_list(R, "                钢筋安全系数 γs = 1.25");
        ftn::write_list(R, "              混凝土安全系数 γc = 1.25");
    }
}

void write_explanations(const Common& c) {
    const int R = kReportUnit;
    if (c.new_code() && !c.OPEN_SECTION)
        ftn::write(R, "(/,/,' 本桥是箱形截面梁桥.',/,' 以下输出数据中, 腹板剪箍、左上剪箍、右上剪箍、左下剪箍、',"
                      "'右下剪箍乘以箍筋间距,',/,' 即为各板块的一个剪力箍筋双肢截面积',/,/)");
    else if (c.new_code())
        ftn::write(R, "(/,/,' 本桥是开口截面梁桥.',/,' 以下输出数据中: ',/,"
                      "' 腹板剪箍乘以箍筋间距, 即为腹板一个抗剪箍筋双肢截面积. ',/,"
                      "' 腹板扭箍、顶板扭箍乘以箍筋间距, 即为各板块一个抗扭箍筋的单肢','截面积. ',/,/)");
    else if (!c.OPEN_SECTION)
        ftn::write(R, "(/,/,' 本桥是箱形截面梁桥.',/,' 以下输出数据中, 腹板剪箍、左上剪箍、右上剪箍、左下剪箍、',"
                      "'右下剪箍乘以箍筋间距,',/,' 即为各板块的一个剪力箍筋双肢截面积 (见GBJ 10-89 第 4.2.3',"
                      "'条关于 Asv 的定义',/,' 或 JTJ 023-85 第 4.1.10 条关于 Ak 的定义). ',/,/)");
    else
        ftn::write(R, "(/,/,' 本桥是开口截面梁桥.',/,' 以下输出数据中: ',/,"
                      "' 腹板剪箍乘以箍筋间距, 即为腹板一个抗剪箍筋双肢截面积. ',/,"
                      "' (见GBJ 10-89 第 4.2.3 条关于 Asv 的定义或 JTJ 023-85',' 第 4.1.10 条',/,"
                      "' 关于 Ak 的定义).',/,"
                      "' 腹板扭箍、顶板扭箍乘以箍筋间距, 即为各板块一个抗扭箍筋的单肢','截面积. ',/,"
                      "' (见GBJ 10-89 第 4.3.3 条关于 Astl 的定义或 JTJ 023-85',' 第 4.1.23 条',/,"
                      "' 关于 ak 的定义).',/)");
    ftn::write(R, "('   本程序只计算受力钢筋的数量, 未计算各种构造钢筋的数量。',/,"
                  "'   本程序输出结果中, 除给出了抗弯钢筋、抗扭纵筋的面积和剪、',' 扭箍筋的',/,"
                  "' 配箍率外, 还给出了:',/,'   ⑴抗弯钢筋根数及其在共同作用宽度内的最大间距',/,"
                  "'   ⑵抗扭纵筋的根数 (仅对于开口截面)',/,"
                  "'   ⑶合并了的剪扭箍筋间距 (对于箱形截面, 只是剪力箍筋间距)。',/,"
                  "'     合并了的剪扭箍筋间距 D  的计算公式为:',/,"
                  "'     设一根箍筋的面积为 A, 抗剪箍筋配箍率为μs, 抗扭箍筋配','箍率为μt,',/,"
                  "'     抗剪箍筋间距   Ds= 2A/μs (双肢)',/,'     抗扭箍筋间距   Dt= A/μt',/,"
                  "'     则合并箍筋间距 D = Ds*Dt / (Ds+Dt)',/,"
                  "'     若部分梁段剪力箍筋按四肢布置, 设计者应按 Ds= 4A/μs、',' Dt公式不',/,"
                  "' 变, 用手算重新计算 D',/,/)");
}

// The basis of the crack-width computation (to .773 and .772), then the head of .772.
void write_crack_texts(const Common& c) {
    const char* basis_new =
        "('     本程序对钢筋混凝土梁进行最大裂缝宽度计算的依据是:',/,"
        "'     (1)\"公路钢筋混凝土及预应力混凝土桥涵设计规范 JTG D62-2004\"',' 6.4.3条',/,"
        "'     (2)裂缝计算中采用的钢筋面积Ag, 是本程序所计算出来的','最少受力钢筋面积As.',/,/)";
    const char* basis_old =
        "('     本程序对钢筋混凝土梁进行最大裂缝宽度计算的依据是:',/,"
        "'     (1)\"公路钢筋混凝土及预应力混凝土桥涵设计规范 JTJ023-85\" ','第4.2.5条;',/,"
        "'     (2)只计算了长期荷载作用时的最大裂缝宽度;',/,"
        "'     (3)长期荷载作用时的  M0、M, 取自文件 *.664 (按容许应力法','组合的内力)',/,"
        "'      当 M 取最大弯矩时, M0 等于恒载弯矩+最大沉降弯矩;',/,"
        "'      当 M 取最小弯矩时, M0 等于恒载弯矩+最小沉降弯矩;',/,"
        "'     (4)裂缝计算中采用的钢筋面积Ag, 是本程序所计算出来的','最少受力钢筋面积.',/,"
        "'     (5)当计算钢筋面积Ag代入公式 (4.2.5-2) 所得含筋率μ大于',' 0.02时,',/,"
        "' 取μ=0.02; 当μ小于0.006时, 取μ=0.006;',/,/)";
    const char* basis = c.new_code() ? basis_new : basis_old;
    ftn::write(kReportUnit, basis);
    ftn::write(kCrackUnit, "(/,/,'           文 件 名:  *.772',/,/,/)");
    ftn::write(kCrackUnit, basis);
    if (c.new_code()) {
        ftn::write(kCrackUnit,
                   "('     请用户注意观察各计算截面的钢筋应力σss、μ(计算值)和裂缝','宽度Wtk, 如果',/,"
                   "' 三者中任何一个超过限制值, 都表明或者是钢筋用量太小、或者是','钢筋平均直径太',/,"
                   "' 大、或者是结构尺寸不够合理。',/,/)");
        ftn::write(kCrackUnit,
                   "('  公式 (6.4.3-1,-2) 所需的其它物理量, 列于下表, 可以引用。',/,/,'     各物理量的单位如下:',/,"
                   "'     C1、C2、C3、ρ    --- 无量纲',/,'     Mxl、Mxs          --- N*MM',/,"
                   "'     σss、Es          --- N/MM**2=Mpa',/,'     h0、d、df         --- MM',/,"
                   "'     b*h0+(bf-b)*hf、As--- MM*2',/,/)");
        ftn::write(kCrackUnit, "(/,/,'           依据公式 (6.4.3-1) 计算最大裂缝宽度时有关物理量',/,"
                               "'     _____________________________________________________','________',/)");
    } else {
        ftn::write(kCrackUnit,
                   "('     请用户注意观察各计算截面的钢筋应力σg、μ(计算值)和裂缝','宽度df, 如果',/,"
                   "' 三者中任何一个超过限制值, 都表明或者是钢筋用量太小、或者是','钢筋平均直径太',/,"
                   "' 大、或者是结构尺寸不够合理。',/,/,"
                   "'     同一主梁截面按极限状态法组合出来的最大、最小弯矩可能','同号, 比如都',/,"
                   "' 是正弯矩, 只有下缘有纵向受力钢筋; 但是该截面按容许应力法','组合出来的最大、',/,"
                   "' 最小弯矩可能异号; 这样, 当用负弯矩计算上缘裂缝时, 会','得出裂缝宽度无穷大的',/,"
                   "' 结果。',/,/)");
        ftn::write(kCrackUnit,
                   "('     如果用户实际配筋面积与本程序所计算钢筋面积不等时,',' 应按实际配筋面积另',/,"
                   "'  外计算钢筋应力σg、平均直径 d、含筋率μ和最大裂缝宽度 df。',' 公式 (4.2.5',/,"
                   "'  -1、-2、-3) 所需的其它物理量, 列于下表, 可以引用。',/,/,"
                   "'     各物理量的单位如下:',/,'     C1、C2、C3、μ    --- 无量纲',/,"
                   "'     M0、M             --- N*MM',/,'    σg、Eg            --- N/MM**2=Mpa',/,"
                   "'     h0、d、df         --- MM',/,'     b*h0+(bi-b)*hi、Ag--- MM*2',/,/)");
        ftn::write(kCrackUnit, "(/,/,'           依据公式 (4.2.5-1) 计算最大裂缝宽度时有关物理量',/,"
                               "'     _____________________________________________________','________',/)");
    }
}

}  // namespace

void start(Common& c) {
    c.project = engine::start("HUL ");
    edition_guard(c);
    stage_guard(c);
    read_general_data(c);
    read_girder_list(c);
    read_sections(c);
    read_reinforcement(c);
    concrete_strengths(c);
    ftn::open(kCrackUnit, c.project.file(".772"), ftn::Status::Replace);
    ftn::open(kReportUnit, c.project.file(".773"), ftn::Status::Replace);
    if (c.new_code()) ftn::open(kEmptyUnit, c.project.file(".774"), ftn::Status::Replace);
    write_heading(c, kReportUnit);
    write_materials(c);
    write_explanations(c);
    write_crack_texts(c);
}

}  // namespace zonx
