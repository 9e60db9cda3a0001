#include "structure_input/end_of_input/general_data_file.h"

#include <string>
#include <vector>

#include "runtime/text/numbers.h"
#include "runtime/text/textfile.h"
#include "structure_input/core/array_io.h"
#include "structure_input/core/moduli.h"

namespace qorvi {
namespace {

vb::TextFiles& files() { return vb::program_files(); }

// The label of record 10 by the vehicle class; empty for a class the load input does not offer.
const char* vehicle_class_label(int16_t LD1) {
    switch (LD1) {
        case 0: return "     LD1 = 0 ..无汽车荷载";
        case 1: return "     LD1......汽车荷载等级：城市A级";
        case 2: return "     LD1......汽车荷载等级：城市B级";
        case 3: return "     LD1......汽车荷载等级：公路一级";
        case 4: return "     LD1......汽车荷载等级：公路二级";
        case 10: return "     LD1......汽车荷载等级：公路履带10";
        case 15: return "     LD1......汽车荷载等级：公路汽-15";
        case 20: return "     LD1......汽车荷载等级：公路汽-20";
        case 25: return "     LD1......汽车荷载等级：公路汽超-20";
        default: return "";
    }
}

const char* const kPositiveTitle = "竖向日照正温差   ==========================================";
const char* const kNegativeTitle = "竖向日照负温差   ==========================================";

// Column k (1..n) of a table as a list.
RealArray column(const RealTable& table, int n, int k) {
    RealArray values;
    values.redim(1, n);
    for (int i = 1; i <= n; ++i) values(i) = table(i, k);
    return values;
}

void counted_values(int16_t count, const RealTable& table, int k, int file) {
    write_real_array10(count, column(table, count, k), file);
}

void print_counts(const StructureData& d, const ProgramSupports& s, int file) {
    files().print(file, {d.ProjectTitle});
    files().print(file, {d.M, vb::zone, "     M--------纵向园弧曲杆单元数"});
    files().print(file, {static_cast<int16_t>(d.NSPAN + 1), vb::zone, "     NS-------输入墩台个数"});
    files().print(file, {d.NSPAN, vb::zone, "     NSPAN----输入跨数 "});
    files().print(file, {s.NS_2, vb::zone, "     NS_2-------程序认为墩台个数"});
    files().print(file, {s.NSPAN_2(), vb::zone, "     NSPAN_2----程序认为跨数 "});
    files().print(file, {d.NTS, vb::zone, "     NTS------截面类型数"});
    files().print(file, {d.NG, vb::zone, "     NG-------划分的主梁个数"});
    files().print(file);
}

void print_loads(const GeneralInputs& in, int file) {
    const live_load::LiveLoad& L = in.live;
    const std::string label = vehicle_class_label(L.LD1);
    if (!label.empty()) files().print(file, {L.LD1, vb::zone, label});
    files().print(file, {vb::Format(L.Importance, "##.0#"), "                Importance -- 结构重要性系数"});
    files().print(file, {L.LD2, vb::zone, "     LD2......履带车或挂车荷载等级"});
    files().print(file, {L.KQI, vb::zone, "     KQI......汽车车队数"});
    files().print(file, {L.QREN, vb::zone, "     QREN.....人群荷载密度( KN/M**2 )"});
    files().print(file, {L.LD3, vb::zone, "     LD3......有无特种挂车荷载"});
    files().print(file, {L.LD1_zd, vb::zone, "     LD1_zd......汽车荷载增大系数"});
    files().print(file);
    files().print(file, {vb::Format(L.VEL, "###0.#"), vb::zone, "     VEL------汽车车速( KM/H )"});
    files().print(file, {vb::Format(L.TCON, "###0.#"), vb::zone, "     TCON-----混凝土收缩的折算温度(°Ｃ)"});
    files().print(file, {vb::Format(L.THEIGHT, "###0.#"), vb::zone, "     THEIGHT----相对竣工温度最大温升(°Ｃ)"});
    files().print(file, {vb::Format(L.TLOW, "###0.#"), vb::zone, "     TLOW-----相对竣工温度最大温降(°Ｃ)"});
    files().print(file, {"  .00001           ALPHAT---梁体材料线膨胀系数αt"});
    files().print(file, {vb::Format(L.WIND, "###0.#"), vb::zone, "                WIND-----风荷载强度( KN/M**2 )"});
    files().print(file, {vb::Format(L.AH, "###0.#"), "     AH-------桥面以上附加高度(M)"});
    // The stiffness factor keeps its second decimal: 0.85 and 0.67 are read back whole.
    files().print(file, {vb::Format(in.dead.FC, "###0.0#"), "     FC-------计算梁变形时刚度折减系数"});
    files().print(file);
}

void print_special_vehicle(const live_load::LiveLoad& L, int file) {
    files().print(file, {"特种车辆的顺桥向轴数"});
    files().print(file, {L.WagonAxles});
    files().print(file, {"轴距"});
    write_real_array10(static_cast<int16_t>(L.WagonAxles - 1), L.WagonAxleSpacing, file);
    files().print(file, {"轴重"});
    write_real_array10(L.WagonAxles, L.WagonAxleLoad, file);
    files().print(file, {"特种车辆的横桥向轮数"});
    files().print(file, {L.WagonWheels});
    files().print(file, {"特种车辆的横向间距"});
    write_real_array10(static_cast<int16_t>(L.WagonWheels - 1), L.WagonWheelSpacing, file);
    files().print(file);
}

void print_lists(const StructureData& d, const ProgramSupports& s, int file) {
    const auto NS = static_cast<int16_t>(d.NSPAN + 1);
    const auto nodes = static_cast<int16_t>(d.M + 1);
    files().print(file, {"输入各墩台节点号(isup(i),i=1,nspan+1):"});
    write_int_array10(NS, d.isup, file);
    files().print(file);
    files().print(file, {"程序认为各墩台节点号(isup_2(i),i=1,nspan_2+1):"});
    write_int_array10(s.NS_2, s.isup_2, file);
    files().print(file);
    files().print(file, {"程序认为墩台序号与输入墩台序号的关系(isup_1(i),i=1,nspan_2+1):"});
    write_int_array10(s.NS_2, s.isup_1, file);
    files().print(file);
    files().print(file, {"各节点截面类型 (KTS(I),I=1,M+1):"});
    write_int_array10(nodes, d.KTS, file);
    files().print(file);
    files().print(file, {"各节点处道路中心线的半径 (RR0(I),I=1,M+1):"});
    write_real_array10(nodes, d.RR0, file);
    files().print(file);
    files().print(file, {"各单元弧长 (LL(I),I=1,M):"});
    write_real_array10(d.M, d.LL, file);
    files().print(file);
    files().print(file, {"输入各跨跨长 (Span(I),I=1,nspan):"});
    write_real_array10(d.NSPAN, d.Span, file);
    files().print(file);
    files().print(file, {"程序认为各跨跨长 (Span_2(I),I=1,nspan_2):"});
    write_real_array10(s.NSPAN_2(), s.Span_2, file);
    files().print(file);
}

void print_settlements(const StructureData& d, const GeneralInputs& in, int file) {
    const ProgramSupports& s = in.supports;
    const auto NS = static_cast<int16_t>(d.NSPAN + 1);
    auto header = [&](int k) { files().print(file, {"组合情况 ", vb::Format(k, "##"), " 各墩台可能的沉降量(M):"}); };
    files().print(file, {"输入各墩台沉降组合的情况数:"});
    files().print(file, {in.ksubside});
    for (int k = 1; k <= in.ksubside; ++k) {
        header(k);
        counted_values(NS, in.subside, k, file);
    }
    files().print(file);
    files().print(file, {"程序认为各墩台沉降组合的情况数:"});
    files().print(file, {in.ksubside});
    for (int k = 1; k <= in.ksubside; ++k) {
        header(k);
        RealArray program;
        program.redim(1, s.NS_2);
        for (int p = 1; p <= s.NS_2; ++p) program(p) = in.subside(s.isup_1(p), k);
        write_real_array10(s.NS_2, program, file);
    }
    files().print(file);
}

void print_concrete(const StructureData& d, const DeadLoad& dead, int file) {
    // A grade outside the code edition's table has had its message at the dead load step
    // already; its moduli are written as 0 here.
    const double E = concrete_modulus_e(dead.MC, d.DesignCode).value_or(0);
    const double G = E == 0 ? 0 : concrete_modulus_g(dead.MC, d.DesignCode).value_or(0);
    files().print(file, {dead.MC, E, G, "    MC -混凝土标号  E  G (KN/M**2)"});
}

void print_dead_load(const StructureData& d, const DeadLoad& dead, int file) {
    const auto nodes = static_cast<int16_t>(d.M + 1);
    auto f = [](double v) { return vb::Format(v, "#.0##  "); };
    files().print(file, {f(dead.DL), f(dead.DR), "     DL,DR----左、右侧人行道宽度(M)"});
    files().print(file, {f(dead.PDL), f(dead.PDR), "     PDL,PDR--左、右人行道每延米重(KN/M)"});
    files().print(file, {f(dead.PGL), f(dead.PGR), "     PGL,PGR--左、右栏杆每延米重(KN/M)"});
    files().print(file, {" HL----路面铺装层左厚度(M)"});
    write_real_array10(nodes, d.HL, file);
    files().print(file, {" H0----路面铺装层中厚度(M)"});
    write_real_array10(nodes, d.H0, file);
    files().print(file, {" HR----路面铺装层右厚度(M)"});
    write_real_array10(nodes, d.HR, file);
    files().print(file, {f(dead.P5), "     P5-------任意纵向线分布恒载的强度 ( KN/M )"});
    files().print(file, {" XP5----P5相对桥梁中心线的偏心距(M)"});
    write_real_array10(nodes, d.XP5, file);
    files().print(file, {f(dead.P6), "     P6-------任意纵向线分布恒载的强度 ( KN/M )"});
    files().print(file, {" XP6----P6相对桥梁中心线的偏心距(M)"});
    write_real_array10(nodes, d.XP6, file);
    files().print(file, {" 容重"});
    files().print(file, {vb::Format(dead.DP, "##.0##  "), "     DP-------路面材料平均容重(KN/M**3)"});
    files().print(file, {vb::Format(dead.DG, "##.0##  "), "     DG-------梁体材料平均容重(KN/M**3)"});
    files().print(file);
}

void print_diaphragms(const StructureData& d, int file) {
    const auto gaps = static_cast<int16_t>((d.nhol + 1) * d.NG - 1);
    const bool t_section = d.SECTION.rfind("TTT", 0) == 0;
    files().print(file, {"   =======沿跨径方向, 横隔板的数据==================="});
    files().print(file, {d.NHG, vb::zone, "        ----- 横隔板道数 NHG:"});
    RealTable zeros;
    zeros.redim(1, gaps, 1, 1);
    for (int i = 1; i <= d.NHG; ++i) {
        files().print(file);
        files().print(file, {d.NODEHG(i), "          NODEHG(I)----横隔板所在的截面号"});
        files().print(file, {" 横隔板净厚度"});
        counted_values(gaps, d.THG, i, file);
        files().print(file, {" 横隔板下沿到 T 梁底或箱梁底板顶面的距离"});
        if (t_section) counted_values(gaps, d.HHG, i, file);
        else counted_values(gaps, zeros, 1, file);
    }
    files().print(file);
}

void print_curve(const char* count_label, const char* spacing_label, int16_t points, const RealTable& spacing,
                 const RealTable& value, int k, int file) {
    files().print(file, {count_label});
    files().print(file, {points});
    files().print(file, {spacing_label});
    counted_values(static_cast<int16_t>(points - 1), spacing, k, file);
    files().print(file, {"由上往下各曲线点的温度："});
    counted_values(points, value, k, file);
}

void print_temperatures(const live_load::LiveLoad& L, int file) {
    static const char* const texts[] = {"      顶板升温为常数", "      顶板上部1/2升温为常数  顶板下部1/2渐变为 0",
                                        "      新公路规范 JTG D60-2004 温度曲线)", "      上下两段温度曲线中段直线自动内插"};
    files().print(file, {"竖向温度曲线模型："});
    const std::string text = L.TempModel >= 0 && L.TempModel <= 3 ? texts[L.TempModel] : "";
    files().print(file, {L.TempModel, vb::zone, text});
    const char* const titles[] = {kPositiveTitle, kNegativeTitle};
    for (int k = 1; k <= 2; ++k) {
        files().print(file, {titles[k - 1]});
        if (L.TempModel == live_load::kTopSlabConstant || L.TempModel == live_load::kTopHalfConstant) {
            files().print(file, {vb::Format(L.TempCurveValue(1, k), "###.0#"), "       顶板上部升高温度"});
        } else if (L.TempModel == live_load::kOneCurve) {
            print_curve("沿梁高温度曲线点数：", "由上往下各曲线点到梁顶相对高度：", L.TempCurvePoints(k),
                        L.TempCurveSpacing, L.TempCurveValue, k, file);
        } else {
            print_curve("上面温度曲线点数：", "由上往下各曲线点间距：", L.TempCurvePoints(k), L.TempCurveSpacing,
                        L.TempCurveValue, k, file);
            files().print(file);
            print_curve("下面温度曲线点数：", "由上往下各曲线点间距：", L.TempLowerPoints(k), L.TempLowerSpacing,
                        L.TempLowerValue, k, file);
            if (k == 1) files().print(file);
        }
    }
    files().print(file);
}

void print_deck_forces(const live_load::LiveLoad& L, int file) {
    files().print(file, {"桥面永久性集中力个数："});
    files().print(file, {L.NP});
    files().print(file, {"各集中力相对桥梁起点的纵坐标(m)、相对桥梁中心线的横坐标(m)、大小(Kn)"});
    for (int i = 1; i <= L.NP; ++i)
        files().print(file, {vb::Format(L.PLOAD(i, 1), "####.0#    "), vb::Format(L.PLOAD(i, 2), "####.0#    "),
                             vb::Format(L.PLOAD(i, 3), "####.0#")});
}

}  // namespace

RealArray centre_line_abscissae(const StructureData& d) {
    RealArray XCL;
    XCL.redim(1, d.M + 1);
    for (int i = 1; i <= d.M; ++i) XCL(i + 1) = XCL(i) + d.LL(i);
    return XCL;
}

ProgramSupports derive_program_supports(const StructureData& d, const RealArray& XCL) {
    std::vector<int16_t> nodes{1}, supports{1};
    auto add = [&](int16_t support, int16_t node) {
        if (nodes.size() >= static_cast<size_t>(kMaxProgramSupports))
            throw vb::FileError(kTooManyProgramSupportsMessage);
        supports.push_back(support);
        nodes.push_back(node);
    };
    for (int16_t t = 1; t <= d.NSPAN + 1; ++t) {
        const int16_t bearings = d.BERINGNUMBER(t);
        if (bearings >= 1) {
            for (int j = 1; j <= bearings; ++j)
                if (d.BERINGSECTION(t, j) != nodes.back()) add(t, d.BERINGSECTION(t, j));
        } else if (t > 1) {
            // Also when support 1 stands on node 1 alone: the later support is appended, so that
            // support 1 keeps its place in the list.
            add(t, d.isup(t));
        }
    }
    ProgramSupports s;
    s.NS_2 = static_cast<int16_t>(nodes.size());
    s.isup_2.redim(1, s.NS_2);
    s.isup_1.redim(1, s.NS_2);
    for (int k = 1; k <= s.NS_2; ++k) {
        s.isup_2(k) = nodes[static_cast<size_t>(k - 1)];
        s.isup_1(k) = supports[static_cast<size_t>(k - 1)];
    }
    s.Span_2.redim(1, s.NSPAN_2());
    for (int k = 1; k <= s.NSPAN_2(); ++k) s.Span_2(k) = XCL(s.isup_2(k + 1)) - XCL(s.isup_2(k));
    return s;
}

void write_0AA(const GeneralInputs& in, int file) {
    const StructureData& d = data();
    print_counts(d, in.supports, file);
    print_loads(in, file);
    if (in.live.LD3 > 0) print_special_vehicle(in.live, file);
    print_lists(d, in.supports, file);
    print_settlements(d, in, file);
    print_concrete(d, in.dead, file);
    print_dead_load(d, in.dead, file);
    print_diaphragms(d, file);
    print_temperatures(in.live, file);
    print_deck_forces(in.live, file);
}

}  // namespace qorvi
