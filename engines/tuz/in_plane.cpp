// The fourth stage of the run: the in-plane bending of the curved girder. The horizontal
// influence lines of every pier (.TUZ) are resampled and loaded with the centrifugal forces
// and the braking force of the vehicles; the wind on the girder gives the transverse wind
// force; the horizontal moment and the axial force of every computing section (.333, .332)
// are shared out to the girders as girder axial forces. Everything goes to .222.
#include <algorithm>
#include <cmath>
#include <string>

#include "engines/shared/general_data.h"
#include "engines/shared/vehicle_placing.h"
#include "engines/shared/written_field.h"
#include "engines/tuz/tuz.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/items.h"

namespace tuz {

using engine::skip;

namespace {

inline constexpr int k222 = 20, kLinesRead = 21, kForcesRead = 23;
inline constexpr float kDX = 0.2f;
inline constexpr int kStageVehicleSlots = 19;

// What the stage reads of the project files itself.
struct InPlaneData : engine::GeneralData {
    Ints KTS{"KTS", kMaxElements + 1};
    Vec RR0{"RR0", kMaxElements + 1}, LL{"LL", kMaxElements}, Span{"Span", kMaxSpans};
    Vec XL{"XL", kMaxElements + 1};
    engine::ReadPlace lengths_at;  // where .0AA holds LL
    int32_t NCOMB = 0;
    Mat SUB{"SUB", kMaxSupports, kMaxSupports};  // SUB(i, c): support i in combination c
    Vec XSC{"XSC", 0}, IAA{"IAA", 0}, IVV{"IVV", 0}, XCC{"XCC", 0}, HMAX{"HMAX", 0};
    Mat SC0{"SC0", 0, 50};
    Vec HMD{"HMD", kMaxSections}, ND{"ND", kMaxSections};  // dead-load Mh and Nx
    Mat GAA{"GAA", kMaxSections, 48};
};

void read_general(const Common& c, InPlaneData& d) {
    ftn::open(k0AA, c.project.file(".0AA"), ftn::Status::Old);
    std::string title1, title2;
    ftn::read(k0AA, "(2A16)", title1, title2);
    engine::read_general_values(k0AA, d);
    skip(k0AA);
    if (d.LD3 == 1) engine::pass_special_vehicle(k0AA);
    Ints supports{"isup", kMaxSupports};
    Vec spans2{"Span_2", kMaxSpans};
    d.lengths_at = engine::read_node_lists(k0AA, supports.section(1, d.NS), supports.section(1, d.NS_2),
                                           supports.section(1, d.NS_2), d.KTS.section(1, d.M + 1),
                                           d.RR0.section(1, d.M + 1), d.LL.section(1, d.M), d.Span.section(1, d.NSPAN),
                                           spans2.section(1, d.NSPAN_2))
                       .place(engine::NodeLists::kLL);
    engine::read_settlements(k0AA, d.NS, d.NS_2, d.NCOMB, &d.SUB);
    ftn::close(k0AA);
    d.NG = engine::girder_count(c.project, k0A4, d.NG);
    check_limit("主梁数 NG", d.NG, 48);
}

void read_section_types(const Common& c, InPlaneData& d) {
    const int NTS = d.NTS;
    for (Vec* v : {&d.XSC, &d.IAA, &d.IVV, &d.XCC, &d.HMAX}) *v = Vec{v->name(), NTS};
    d.SC0 = Mat{"SC0", NTS, 50};
    ftn::open(kSE1, c.project.file(".SE1"), ftn::Status::Old);
    Vec dropped{"dropped", 6};
    ftn::ItemList b1, b7;
    for (int t = 1; t <= NTS; ++t) {
        for (float* v : {&dropped(1), &dropped(2), &d.XSC(t), &d.IAA(t), &d.IVV(t), &dropped(3)}) b1.add(*v);
        for (float* v : {&dropped(1), &dropped(2), &dropped(3), &d.XCC(t), &dropped(4), &dropped(5)}) b7.add(*v);
    }
    skip(kSE1);
    ftn::read_list(kSE1, b1);
    ftn::scan_key(kSE1, 24, " (BO,BL,BR,XCC,YCC,YSC(I");
    ftn::read_list(kSE1, b7);
    engine::read_transverse_points(kSE1, NTS, d.NG, d.SC0);
    ftn::close(kSE1);
}

// NI rows of a section node, a horizontal moment and an axial force.
void read_section_pairs(int unit, int NI, Vec& Mh, Vec& Nx) {
    ftn::ItemList rows;
    Vec node{"node", kMaxSections};
    for (int I = 1; I <= NI; ++I) rows.add(node(I)), rows.add(Mh(I)), rows.add(Nx(I));
    ftn::read_list(unit, rows);
}

}  // namespace

void refuse_bridge_length(const engine::ReadPlace& lengths, float length) {
    engine::refuse_value(lengths, "桥梁全长 (各单元弧长 LL 之和)", engine::value_text(length),
                         "M 超过车辆加载网格 (" + std::to_string(engine::kGridPoints) +
                             " 点, 步长 0.2 M) 能计算制动力和离心力的范围");
}

namespace {

// The vehicle grid must hold the loaded length, a vehicle column its slots, the lane factors
// their lanes, and the centrifugal line a radius at every node.
void refuse_unloadable(const Common& c, const InPlaneData& d, int NTOT, int NV) {
    if (NTOT > engine::kGridPoints) refuse_bridge_length(d.lengths_at, d.XL(d.M + 1));
    if (d.LD1 > 4 && NV > kStageVehicleSlots)
        refuse(" 车队加载所需的车辆位置数 NV=" + std::to_string(NV) + " 超过程序允许的最大值 " +
               std::to_string(kStageVehicleSlots) + ", 桥梁过长, 无法按车队计算离心力和制动力");
    if (c.KLD == 1 && d.LD1 >= 3 && d.KQI > 8)
        refuse(" 公路车辆荷载的车道数 KQI=" + std::to_string(d.KQI) + " 超过 8, 无车道折减系数");
    bool radial = false;
    for (int k = 1; k <= c.NS_2; ++k) radial = radial || c.RH(c.INS(k, 2), 1) != 0;
    for (int i = 1; radial && i <= d.M + 1; ++i)
        if (d.RR0(i) == 0)
            refuse(" 结点" + std::to_string(i) + " 的道路中心线半径 RR0 为零, 无法计算离心力, 请检查平面线型");
}

// The restraint tables and the dead-load section forces of .333 (left open for the
// temperature groups).
void read_restraints_and_dead_load(Common& c, InPlaneData& d) {
    ftn::open(kForcesRead, c.project.file(".333"), ftn::Status::Old);
    ftn::scan_key(kForcesRead, 48, "             墩台对挠曲扭转变形的约束条件       ");
    skip(kForcesRead);
    ftn::ItemList rf, rh;
    Vec node{"node", kMaxSupports};
    for (int i = 1; i <= c.NS_2; ++i) {
        for (int j = 1; j <= 4; ++j) rf.add(c.RF(i, j));
        rh.add(node(i));
        for (int j = 1; j <= 3; ++j) rh.add(c.RH(i, j));
    }
    ftn::read_list(kForcesRead, rf);
    skip(kForcesRead, 3);
    ftn::read_list(kForcesRead, rh);
    ftn::scan_key(kForcesRead, 40, "  恒载使各计算截面受到的水平弯矩和轴向力");
    skip(kForcesRead, 4);
    read_section_pairs(kForcesRead, c.NI, d.HMD, d.ND);
}

void read_depths(const Common& c, InPlaneData& d) {
    ftn::open(kLinesRead, c.project.file(".SE3"), ftn::Status::Old);
    ftn::scan_key(kLinesRead, 12, "  (HMAX(I),I");
    ftn::read_list(kLinesRead, d.HMAX.section(1, d.NTS));
    ftn::close(kLinesRead);
}

void write_head(const Common& c, const InPlaneData& d) {
    const char* stars = "('          ***************************************','*********************')";
    const char* framed = "(10X,'*',58X,'*',/,10X,'*',58X,'*')";
    ftn::write(k222, stars);
    ftn::write(k222, framed);
    ftn::write(k222, "(10X,'*',14X,'平  面  弯  曲  变  形  计  算',14X,'*')");
    ftn::write(k222, framed);
    ftn::write(k222, stars);
    for (int i = 0; i < 3; ++i) ftn::write_list(k222);
    ftn::write(k222, "('  纵向单元数   M=',I4,/,'  墩  台  数   NS_2  =',I2,/,'  计算墩台数   NSI =',I2,/,"
                     "'  弹性模量     E   =',E12.4,'(  KN/M**2)')",
               d.M, d.NS_2, c.NS_2, c.E);
    ftn::write(k222, "(/,/,'  活载等级:  汽--',I2,'   汽车车队数: ',I2,'  汽车荷载增大系数: ',F4.2)", d.LD1, d.KQI,
               d.LD1_zd);
    ftn::write_list(k222);
    ftn::write(k222, "(/,'  汽车速度 (KM/H)=',F10.1,/,'  计算截面数   NI=',I3)", d.VEL, c.NI);
    ftn::write_list(k222);

    ftn::write_list(k222, "            墩台对挠曲扭转变形的约束条件");
    ftn::write_list(k222, "截面号       竖向位移     绕横轴转动     绕纵轴转动");
    for (int i = 1; i <= c.NS_2; ++i) ftn::write(k222, "(F6.0,3E15.6)", c.RF(i, 1), c.RF(i, 2), c.RF(i, 3), c.RF(i, 4));
    ftn::write_list(k222);
    ftn::write_list(k222, "            墩台对平面弯曲变形的约束条件");
    ftn::write_list(k222, "             径向位移     绕竖轴转动     纵向位移    ");
    for (int i = 1; i <= c.NS_2; ++i) ftn::write(k222, "('      ',3E15.6)", c.RH(i, 1), c.RH(i, 2), c.RH(i, 3));

    ftn::write(k222, "(/,/,'   单元号    形心轴半径       单元弧长','     弯曲惯矩      横截面积',/,"
                     "'     I         RR(M)            LL(M)','      IYY(M**4)    AA(M**2)')");
    for (int I = 1; I <= d.M; ++I) {
        const int K1 = d.KTS(I), K2 = d.KTS(I + 1);
        const float R1 = d.RR0(I) - d.XCC(K1), R2 = d.RR0(I + 1) - d.XCC(K2);
        const float RR = R1 * R2 < 0 ? 999900.0f : 0.5f * R2 + 0.5f * R1;
        const float IYY = 0.5f * d.IVV(K1) + 0.5f * d.IVV(K2), AA = 0.5f * d.IAA(K1) + 0.5f * d.IAA(K2);
        ftn::write(k222, "(I6,3X,E15.7,3F12.2)", I, RR, d.LL(I), IYY, AA);
    }
    ftn::write_list(k222);
    ftn::write_list(k222, "   计算墩台信息:");
    for (int k = 1; k <= c.NS_2; ++k) ftn::write(k222, "('  INS =',2I5)", c.INS(k, 1), c.INS(k, 2));
    ftn::write_list(k222);
    ftn::write_list(k222);
    ftn::write(k222, "('  混凝土收缩折算温降  TCON=',F8.2,/,'  日平均最大温升      THIGH=',F8.2,/,"
                     "'  日平均最大温降      TLOW=',F8.2)",
               d.TCON, d.THIGH, d.TLOW);
    ftn::write_list(k222);
    ftn::write_list(k222, "   计算截面信息:");
    for (int I = 1; I <= c.NI; ++I) ftn::write(k222, "('  INF =',2I4)", c.INF(I, 1), c.INF(I, 2));
}

// The four horizontal influence lines of one pier.
struct PierLines {
    Vec PXR{"PXR", kMaxElements + 1}, PXM{"PXM", kMaxElements + 1};
    Vec PZN{"PZN", kMaxElements + 1}, PZM{"PZM", kMaxElements + 1};
};

void read_pier_lines(int nodes, PierLines& l) {
    ftn::scan_key(kLinesRead, 6, "  墩台");
    skip(kLinesRead, 4);
    ftn::read_list(kLinesRead, l.PXR.section(1, nodes));
    skip(kLinesRead);
    ftn::read_list(kLinesRead, l.PXM.section(1, nodes));
    skip(kLinesRead, 2);
    ftn::read_list(kLinesRead, l.PZN.section(1, nodes));
    skip(kLinesRead);
    ftn::read_list(kLinesRead, l.PZM.section(1, nodes));
}

void write_pier_lines(int pier, int nodes, const Vec& XL, PierLines& l) {
    ftn::write(k222, "(/,/,/,'  墩台 ',I2,' 的纵向影响线',/,'==============================================',/)", pier);
    const char* per_m = "('  面积 (单位 M )  正 =',E13.5,'   负 =',E13.5,'   总 =',E13.5)";
    const char* per_m2 = "('  面积 (单位M*M)  正 =',E13.5,'   负 =',E13.5,'   总 =',E13.5)";
    struct Block {
        const char* title;
        Vec* line;
        const char* area;
    };
    for (const Block& b : {Block{" 单位径向力 Px=1 引起的墩顶径向力影响线  (KN/KN)", &l.PXR, per_m},
                           Block{" 单位径向力 Px=1 引起的墩顶绕纵轴力矩影响线(KNM/KN)", &l.PXM, per_m2},
                           Block{" 单位轴向力 Pz=1 引起的墩顶轴向力影响线  (KN/KN)", &l.PZN, per_m},
                           Block{" 单位轴向力 Pz=1 引起的墩顶绕横轴力矩影响线(KNM/KN)", &l.PZM, per_m2}}) {
        ftn::write_list(k222);
        ftn::write_list(k222, std::string(b.title));
        ftn::write(k222, "(6E13.6)", b.line->section(1, nodes));
        float APOS = 0, ANEG = 0, ATOT = 0;
        OME(*b.line, nodes, XL, APOS, ANEG, ATOT);
        ftn::write(k222, b.area, APOS, ANEG, ATOT);
    }
}

// The pier forces of the stage.
struct PierForces {
    Vec CFMAX{"CFMAX", kMaxSupports}, MZ{"MZ", kMaxSupports}, CFMIN{"CFMIN", kMaxSupports};
    Vec MZMIN{"MZMIN", kMaxSupports}, BRK{"BRK", kMaxSupports}, MX{"MX", kMaxSupports}, WF{"WF", kMaxSupports};
};

// The working values of the vehicle searches, kept from one search to the next.
struct Loading {
    engine::Grid G;
    engine::VehicleData v;
    engine::Arrangement column{kStageVehicleSlots};
    engine::StandardVehicle standard;
    int32_t IPOS = 0;
    int N0 = 0, N = 0, NV = 0;
    float BD = 0, SK = 0;  // design braking force of the bridge, sum of the longitudinal restraints
};

class Stage {
public:
    Stage(Common& c, InPlaneData& d, Loading& w) : c(c), d(d), w(w) {}

    void resample(const Vec& line, int pier_node) {
        engine::SURP(w.G, kDX, d.M + 1, d.XL, line, pier_node, w.N + w.v.NVL, w.v.NVL, w.N0);
    }

    // The largest effect of the vehicles on the current grid; the arrangement is kept.
    float search() {
        if (c.KLD == 0) {
            engine::MAXVU(w.G, w.N, w.NV, d.LD1, w.v, w.column);
            return w.column.BEST;
        }
        float best = 0;
        engine::CABLOAD(w.G, d.LD1, kDX, w.N + w.v.NVL, w.v.NVL, w.standard, best, w.IPOS);
        return best;
    }
    // The effect of the kept arrangement on the current grid.
    float again() {
        return c.KLD == 0 ? engine::EFZ(w.G, d.LD1, w.v, w.column)
                          : engine::EFZCAB(w.G, w.standard, w.IPOS, w.N + w.v.NVL);
    }

    void pier(int k, const PierLines& l, PierForces& out) {
        const int node = c.INS(k, 1), p = c.INS(k, 2), nodes = d.M + 1;
        const float CK = centrifugal_coefficient(d.VEL);
        const float f = lane_factor(c.KLD, d.LD1, d.KQI);
        const float factor = static_cast<float>(d.KQI) * f * d.LD1_zd;
        Vec YL{"YL", kMaxElements + 1};
        if (c.RH(p, 1) != 0) {
            for (int sense : {-1, 1}) {
                for (int i = 1; i <= nodes; ++i) YL(i) = static_cast<float>(sense) * (l.PXR(i) / d.RR0(i)) * CK;
                resample(YL, node);
                const float E = search();
                resample(l.PXM, node);
                const float moment = again() * factor;
                if (sense < 0) out.CFMAX(k) = factor * E, out.MZ(k) = moment;
                else out.CFMIN(k) = -(factor * E), out.MZMIN(k) = moment;
            }
        }
        resample(l.PZM, node);
        out.MX(k) = engine::EFZ(w.G, d.LD1, w.v, w.column);
        if (k == 1) bridge_braking(node);
        const float share = c.RH(p, 3) < 0 ? 1.0e14f : c.RH(p, 3);
        out.BRK(k) = share / w.SK * w.BD * d.LD1_zd;
        float SW = 0;
        for (int i = 1; i <= d.M; ++i)
            SW += (d.HMAX(d.KTS(i)) + d.AH) * l.PXR(i) * d.LL(i) * 0.5f +
                  (d.HMAX(d.KTS(i + 1)) + d.AH) * l.PXR(i + 1) * d.LL(i) * 0.5f;
        out.WF(k) = SW * d.WIND;
    }

private:
    void bridge_braking(int node) {
        Vec YL{"YL", kMaxElements + 1};
        for (int i = 1; i <= d.M + 1; ++i) YL(i) = 1.0f;
        resample(YL, node);
        engine::MAXVU(w.G, w.N, w.NV, d.LD1, w.v, w.column);
        float E = w.column.BEST;
        if (c.KLD == 1) {
            float A = 0;
            int32_t g = 1;
            engine::CAB(w.G, kDX, w.N + w.v.NVL, w.v.NVL, A, g);
            E = lane_braking_base(w.G(g), w.v, A);
        }
        const float fb = braking_lane_factor(c.KLD, d.LD1, d.KQI);
        const float BT = fb * E * 0.1f;
        ftn::write_list(ftn::kConsole, " ###################################");
        ftn::write_list(ftn::kConsole, " K=", 1, " QI =", fb);
        ftn::write_list(ftn::kConsole, " ###################################");
        w.BD = design_braking_force(BT, fb * braking_reference_weight(d.LD1));
        w.SK = longitudinal_restraint(c.RH, c.NS_2);
        if (w.SK < 0.01f) {
            ftn::write_list(ftn::kConsole);
            ftn::write_list(ftn::kConsole);
            for (const char* line : {"  !!!!! 停止计算!!!!!", "  本桥 000 文件中缺少足够的水平纵向约束!"}) {
                ftn::write_list(ftn::kConsole, std::string(line));
                ftn::write_list(kLog, std::string(line));
            }
            ftn::stop(1);
        }
    }

    Common& c;
    InPlaneData& d;
    Loading& w;
};

// ry5 reads the pier force tables of .222 by splitting at blanks: each force keeps a blank before
// it in its field, or the run is refused before the tables are written.
void check_pier_tables(const Common& c, const PierForces& f) {
    const char* const kRemedy = "请检查总体数据 *.0AA、活载数据 *.0A7 和墩台数据 *.001";
    for (int k = 1; k <= c.NS_2; ++k) {
        const std::string pier = "墩台 " + std::to_string(c.INS(k, 2)) + " 的";
        const struct {
            const char *name, *field;
            float value;
        } fields[] = {{"离心力最大值", "F9.2", f.CFMAX(k)},
                      {"离心力最大值相应的绕 Z轴力矩", "F10.2", f.MZ(k)},
                      {"离心力最小值", "F15.2", f.CFMIN(k)},
                      {"离心力最小值相应的绕 Z轴力矩", "F10.2", f.MZMIN(k)},
                      {"制动力", "F16.2", f.BRK(k)},
                      {"制动力相应的绕 X轴力矩", "F10.2", f.MX(k)},
                      {"横向风力", "F10.2", f.WF(k)},
                      {"横向风力", "F10.2", -f.WF(k)}};
        for (const auto& field : fields)
            engine::check_field(pier + field.name, ".222", field.field, field.value, kRemedy);
    }
}

void write_pier_tables(const Common& c, const PierForces& f) {
    check_pier_tables(c, f);
    if (c.KLD == 1) {
        ftn::write_list(k222);
        for (const char* line : {"    说明：", "    当汽车荷载为城-A级或城-B级时", "    计算离心力采用车辆荷载",
                                 "    计算制动力采用车道荷载"})
            ftn::write_list(k222, std::string(line));
    }
    ftn::write_list(k222);
    ftn::write(k222, "(/,/,'  各计算墩台受到的离心力、绕 Z轴力矩、制动力、绕 X轴力矩:',/,"
                     "'  =======================================================',/,"
                     "' 墩台    离心力  绕 Z轴力矩       离心力  绕 Z轴力矩       ','制动力  绕 X轴力矩',/,"
                     "'         最大值    相应值         最小值    相应值         ','最大值    相应值',/,"
                     "'          (KN)     (KNM)           (KN)     (KNM)          ',' (KN)      (KNM)')");
    for (int k = 1; k <= c.NS_2; ++k)
        ftn::write(k222, "(2X,I3,1F9.2,1F10.2,1F15.2,1F10.2,1F16.2,1F10.2)", c.INS(k, 2), f.CFMAX(k), f.MZ(k),
                   f.CFMIN(k), f.MZMIN(k), f.BRK(k), f.MX(k));
    ftn::write(k222, "(/,/,'  各计算墩台受到的横向风力',/,'  ========================================',/,"
                     "'  墩台         横向风力',/,'           最大      最小',/,'           (kN)     (kN)')");
    for (int k = 1; k <= c.NS_2; ++k) ftn::write(k222, "(2X,I3,1X,2F10.2)", c.INS(k, 2), f.WF(k), -f.WF(k));
}

void horizontal_forces(Common& c, InPlaneData& d) {
    Loading w;
    w.N0 = static_cast<int>((d.XL(d.M + 1) + 0.0001f) * 5 + 1);
    w.N = static_cast<int>((d.XL(d.M + 1) + 12.8001f) * 5 + 1);
    w.NV = static_cast<int>((d.XL(d.M + 1) + 4.0001f) * 0.05263158f + 1);
    float Lmax = 0;
    for (int i = 1; i <= d.NSPAN; ++i) Lmax = std::max(Lmax, d.Span(i));
    engine::PAB(d.LD1, kDX, Lmax, d.KQI, w.v);
    refuse_unloadable(c, d, w.N + w.v.NVL, w.NV);

    ftn::open(kLinesRead, c.project.file(".TUZ"), ftn::Status::Old);
    PierForces forces;
    Stage stage(c, d, w);
    for (int k = 1; k <= c.NS_2; ++k) {
        PierLines lines;
        read_pier_lines(d.M + 1, lines);
        write_pier_lines(c.INS(k, 2), d.M + 1, d.XL, lines);
        ftn::write(kLog, "('   对墩台',I3,'  的纵向水平力和横向水平力影响线动态加载')", c.INS(k, 2));
        ftn::write_list(kLog);
        stage.pier(k, lines, forces);
    }
    ftn::close(kLinesRead);
    write_pier_tables(c, forces);
}

// The axial force of girder j of computing section I (node n) under Mh and Nx.
float girder_force(const InPlaneData& d, int n, int I, int j, float Mh, float Nx) {
    const int K = d.KTS(n);
    return girder_share(d.GAA(I, j), d.IAA(K), d.IVV(K), d.XSC(K) + d.SC0(K, j + 1) - d.XCC(K), Mh, Nx);
}

// Girder axial forces of one action: Mh and Nx of every computing section shared out.
void write_girder_forces(const Common& c, const InPlaneData& d, const std::string& title, const std::string& rule,
                         const Vec& Mh, const Vec& Nx) {
    ftn::write_list(k222);
    ftn::write_list(k222);
    ftn::write_list(k222, title);
    ftn::write_list(k222, rule);
    Vec N{"N", kMaxSections};
    for (int j = 1; j <= d.NG; ++j) {
        ftn::write_list(k222, " 主梁号=", j);
        for (int I = 1; I <= c.NI; ++I) N(I) = girder_force(d, c.INF(I, 1), I, j, Mh(I), Nx(I));
        ftn::write(k222, "(6E13.6)", N.section(1, c.NI));
    }
}

}  // namespace

namespace {

// The girder areas of the computing sections from the per-node blocks of .SE3.
void read_girder_areas(const Common& c, InPlaneData& d) {
    ftn::open(kLinesRead, c.project.file(".SE3"), ftn::Status::Old);
    int count = 0;
    Vec group{"group", 4 * 48};
    for (int I = 1; I <= c.NI; ++I) {
        while (count < c.INF(I, 1)) {
            ftn::scan_key(kLinesRead, 12, " (GIU(J),GID");
            ++count;
        }
        ftn::read_list(kLinesRead, group.section(1, 4 * d.NG));
        for (int j = 1; j <= d.NG; ++j) d.GAA(I, j) = group(4 * (j - 1) + 3);
    }
    ftn::close(kLinesRead);
}

void read_temperature_pairs(const Common& c, const std::string& key, Vec& Mh, Vec& Nx) {
    ftn::scan_key(kForcesRead, 40, key);
    skip(kForcesRead, 4);
    read_section_pairs(kForcesRead, c.NI, Mh, Nx);
}

void girder_axial_forces(const Common& c, InPlaneData& d) {
    Vec Mh{"Mh", kMaxSections}, Nx{"Nx", kMaxSections};
    read_temperature_pairs(c, "  均匀温升 1°Ｃ使各计算截面受到的横弯矩", Mh, Nx);
    read_girder_areas(c, d);
    const std::string rule43 = " " + std::string(43, '='), rule44 = " " + std::string(44, '=');
    write_girder_forces(c, d, " 恒载使各主梁各计算截面受到的轴向力", rule43, d.HMD, d.ND);
    write_girder_forces(c, d, " 温升 1 °Ｃ使各主梁各计算截面受到的轴向力", rule43, Mh, Nx);
    read_temperature_pairs(c, "  竖向温度模式一使各计算截面受到的横弯矩", Mh, Nx);
    write_girder_forces(c, d, " 竖向温度模式一使各主梁各计算截面受到的轴向力", rule44, Mh, Nx);
    read_temperature_pairs(c, "  竖向温度模式二使各计算截面受到的横弯矩", Mh, Nx);
    write_girder_forces(c, d, " 竖向温度模式二使各主梁各计算截面受到的轴向力", rule44, Mh, Nx);
    ftn::close(kForcesRead);

    ftn::open(kForcesRead, c.project.file(".332"), ftn::Status::Old);
    Mat NMAX{"NMAX", kMaxSections, 48}, NMIN{"NMIN", kMaxSections, 48};
    Mat VALUES{"VALUES", kMaxSupports, 2};
    Mat MSL{"MSL", kMaxSupports, kMaxSections}, NSL{"NSL", kMaxSupports, kMaxSections};
    if (c.NI > 0) FSUSL332(kForcesRead, c.NS_2, c.NI, MSL, NSL);
    for (int I = 1; I <= c.NI; ++I) {
        for (int i = 1; i <= c.NS_2; ++i) {
            VALUES(i, 1) = MSL(i, I);
            VALUES(i, 2) = NSL(i, I);
        }
        for (int MODE = 1; MODE <= 2; ++MODE) {
            float OUT[2][2];
            FSUSLMAX(c.NS_2, MODE, VALUES, d.NCOMB, d.SUB, OUT);
            for (int j = 1; j <= d.NG; ++j) {
                const float A = girder_force(d, c.INF(I, 1), I, j, OUT[0][0], OUT[0][1]);
                const float B = girder_force(d, c.INF(I, 1), I, j, OUT[1][0], OUT[1][1]);
                const float hi = std::max(A, B), lo = std::min(A, B);
                NMAX(I, j) = MODE == 1 ? hi : std::max(NMAX(I, j), hi);
                NMIN(I, j) = MODE == 1 ? lo : std::min(NMIN(I, j), lo);
            }
        }
    }
    for (int j = 1; j <= d.NG; ++j) {
        ftn::write(k222, "(/,/,'  由于墩台沉降使主梁',I3,' 各计算截面受到的最大轴向力(KN):')", j);
        ftn::write(k222, "(6E13.6)", NMAX.section(1, c.NI, j));
        ftn::write(k222, "('  由于墩台沉降使主梁',I3,' 各计算截面受到的最小轴向力(KN):')", j);
        ftn::write(k222, "(6E13.6)", NMIN.section(1, c.NI, j));
    }
    ftn::close(kForcesRead);
}

}  // namespace

void OME(const Vec& Y, int N, const Vec& X, float& APOS, float& ANEG, float& ATOT) {
    APOS = ANEG = 0;
    for (int i = 1; i <= N - 1; ++i) {
        const float dx = X(i + 1) - X(i), y1 = Y(i), y2 = Y(i + 1);
        if (dx < 1e-10f || (y1 == 0 && y2 == 0)) continue;
        if (y1 >= 0 && y2 >= 0) {
            APOS += dx * (y2 + y1) / 2;
        } else if (y1 >= 0) {
            APOS += y1 * y1 * dx / (y1 - y2) / 2;
            ANEG += y2 * y2 * dx / (y2 - y1) / 2;
        } else if (y2 >= 0) {
            APOS += y2 * y2 * dx / (y2 - y1) / 2;
            ANEG += y1 * y1 * dx / (y1 - y2) / 2;
        } else {
            ANEG += dx * (y2 + y1) / 2;
        }
    }
    ATOT = ANEG + APOS;
}

float centrifugal_coefficient(float VEL) { return VEL * VEL * 0.007874016f; }

float lane_factor(int KLD, int LD1, int KQI) {
    static const float columns[] = {1.0f, 0.8f, 0.7f}, highway[] = {1.0f, 0.78f, 0.67f, 0.6f, 0.55f, 0.52f, 0.5f},
                       city[] = {1.0f, 0.8f, 0.67f, 0.6f, 0.55f};
    const int row = std::max(KQI, 2) - 2;  // 0 for up to two lanes
    if (KLD == 0) return columns[std::min(row, 2)];
    if (LD1 >= 3) return highway[std::min(row, 6)];
    return city[std::min(row, 4)];
}

float braking_lane_factor(int KLD, int LD1, int KQI) {
    if (KLD == 0) return KQI <= 2 ? 1.0f : KQI == 3 ? 1.5f : 2.0f;
    if (LD1 >= 3) return KQI <= 2 ? static_cast<float>(KQI) : KQI == 3 ? 2.34f : 2.68f;
    return KQI > 2 ? 2.0f : static_cast<float>(KQI);
}

float braking_reference_weight(int LD1) {
    switch (LD1) {
    case 1: return 533.3333f;
    case 2: return 300.0f;
    case 3: return 550.0f;
    case 4: return 300.0f;
    case 10: return 150.0f;
    case 15: return 200.0f;
    case 20: return 300.0f;
    default: return LD1 >= 21 ? 550.0f : 0.0f;
    }
}

float lane_braking_base(float ordinate, const engine::VehicleData& v, float area) { return ordinate * v.P3 + v.P2 * area; }

float design_braking_force(float BT, float W0) {
    if (std::fabs(BT) >= 0.3f * W0) return BT;
    return std::copysign(0.3f * W0, BT);
}

float longitudinal_restraint(const Mat& RH, int NS_2) {
    float SK = 0;
    for (int i = 1; i <= NS_2; ++i) SK += RH(i, 3) < 0 ? 1.0e14f : RH(i, 3);
    return SK;
}

float girder_share(float GAA, float IAA, float IVV, float y, float Mh, float Nx) {
    return GAA / IAA * Nx - y * GAA / IVV * Mh;
}

void FSUSL332(int unit, int NS_2, int NI, Mat& MSL, Mat& NSL) {
    ftn::rewind(unit);
    Vec Mh{"MSL", kMaxSections}, Nx{"NSL", kMaxSections};
    ftn::ItemList rest;
    Vec dropped{"dropped", 5 * kMaxSections};
    for (int r = 1; r <= 5 * NI; ++r) rest.add(dropped(r));
    for (int i = 1; i <= NS_2; ++i) {
        skip(unit, 6);
        read_section_pairs(unit, NI, Mh, Nx);
        for (int I = 1; I <= NI; ++I) {
            MSL(i, I) = Mh(I);
            NSL(i, I) = Nx(I);
        }
        skip(unit, 3);
        ftn::read_list(unit, rest);
    }
}

void FSUSLMAX(int NS_2, int MODE, const Mat& VALUES, int NCOMB, const Mat& SUB, float OUT[2][2]) {
    OUT[0][0] = OUT[0][1] = OUT[1][0] = OUT[1][1] = 0;
    for (int comb = 1; comb <= NCOMB; ++comb) {
        float T[2] = {0, 0};
        for (int i = 1; i <= NS_2; ++i)
            for (int m = 0; m < 2; ++m) T[m] += VALUES(i, m + 1) * SUB(i, comb);
        const int row = T[MODE - 1] > 0 ? 0 : T[MODE - 1] < 0 ? 1 : -1;
        if (row < 0) continue;
        OUT[row][0] += T[0];
        OUT[row][1] += T[1];
    }
}

void CPL(Common& c) {
    InPlaneData d;
    read_general(c, d);
    read_section_types(c, d);
    read_restraints_and_dead_load(c, d);
    read_depths(c, d);
    d.XL(1) = 0;
    for (int i = 1; i <= d.M; ++i) d.XL(i + 1) = d.XL(i) + d.LL(i);
    ftn::open(k222, c.project.file(".222"), ftn::Status::Unknown);
    write_head(c, d);
    horizontal_forces(c, d);
    girder_axial_forces(c, d);
    ftn::close(k222);
    for (int i = 0; i < 3; ++i) ftn::write_list(kLog);
    ftn::write_list(kLog, "平面弯曲变形运算结束");
    ftn::write_list(kLog);
    ftn::write_list(kLog, " 生成数据文件 *.222");
    for (int i = 0; i < 4; ++i) ftn::write_list(kLog);
}

}  // namespace tuz
