// The section-type stage (SECT0): for every section type the dimensions read from .002, the
// outline properties, the slab or thin-walled properties and the temperature strain and
// curvature, reported in .111; then the deck line loads of every node, the section-type
// blocks of .SE1, the uniform-cell flag, the per-girder stage and the end message.
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "engines/hob/hob.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"

namespace hob {

namespace {

// The angle whose tangent is num/den; a zero den gives a quarter turn toward the sign of num
// (none when num is zero too).
float angle_of(float num, float den) {
    if (den == 0.0f) return num == 0.0f ? 0.0f : std::copysign(static_cast<float>(std::numbers::pi / 2), num);
    return std::atan(num / den);
}

void write_heading(int I) {
    // A type number beyond two digits takes the blank before it.
    const std::string heading = std::string(I < 100 ? "(/,/,'   截面类型号  =',I2," : "(/,/,'   截面类型号 =',I3,") +
                                "' 的整体几何性质:',/,"
                                "'=========================================================','=====================',/)";
    ftn::write(kLog, heading, I);
    ftn::write(kReport, heading, I);
}

// A title record and the values a(I, 1..n) of one plate table of the report.
void write_plate_table(Mat& a, int I, int n, const char* title) {
    ftn::write_list(kReport, title);
    ftn::write(kReport, "(10F8.3)", row(a, I, 1, n));
}

void check_outline_point(float x, float y, int k, const std::string& outline) {
    if (std::fabs(x) <= kSectionReach && std::fabs(y) <= kSectionReach) return;
    engine::refuse(outline + "节点" + std::to_string(k) + " 的坐标 X=" + ftn::starred_text("(E14.6)", x) +
                   " Y=" + ftn::starred_text("(E14.6)", y) + " 超出 ±10000 M, 请检查截面数据 *.002");
}

// A count of .002 read on its own record, refused outside lo..hi (the table it fills).
void read_count(int32_t& n, const std::string& name, int32_t lo, int32_t hi) {
    ftn::read_list(k002, n);
    engine::refuse_outside(engine::last_read(k002), name, n, lo, hi);
}

// A dimension of the type's block (metres): lo (0, or -kSectionReach for a position or an
// inclination) to kSectionReach, as the outline's points are held; a negative width or
// thickness makes negative areas and stiffness in every engine after.
void check_dimension(const engine::ReadPlace& at, const std::string& name, float v, float lo) {
    if (within_reach(v, lo)) return;
    engine::refuse_value(at, name, engine::value_text(v),
                         lo == 0 ? "不在 0 至 10000 M 之间" : "超出 ±10000 M");
}

// A title record and one plate table a(I, 1..n) of the type's block, every value checked.
void read_plate_table(Mat& a, int I, int n, const char* name, float lo) {
    skip(k002);
    engine::ReadPlace at = engine::next_read(k002);
    ftn::read_list(k002, row(a, I, 1, n));
    at = at.ended(k002);
    // The names are made only for a value refused.
    for (int J = 1; J <= n; ++J)
        if (!within_reach(a(I, J), lo)) check_dimension(at, std::string(name) + "(" + std::to_string(J) + ")", a(I, J), lo);
}

}  // namespace

void read_type_outline(const std::string& kind, int cell_points, TypeOutline& o) {
    skip(k002);
    read_count(o.NPO, "截面外轮廓节点数 NPO", 3, o.XO.dim(1).hi);
    skip(k002);
    ftn::read_list(k002, o.XO.section(1, o.NPO));
    skip(k002);
    ftn::read_list(k002, o.YO.section(1, o.NPO));
    for (int k = 1; k <= o.NPO; ++k) check_outline_point(o.XO(k), o.YO(k), k, "截面外轮廓的");
    o.NH = 0;
    if (kind == "BOX" || kind == "QAR" || kind == "HOL") {
        read_count(o.NH, "内轮廓数 NH", 0, o.XH.dim(1).hi);
        for (int j = 1; j <= o.NH; ++j) {
            skip(k002);
            ftn::read_list(k002, row(o.XH, j, 1, cell_points));
            skip(k002);
            ftn::read_list(k002, row(o.YH, j, 1, cell_points));
            for (int k = 1; k <= cell_points; ++k)
                check_outline_point(o.XH(j, k), o.YH(j, k), k, "截面内轮廓" + std::to_string(j) + " 的");
        }
    }
}

void section_type_dimensions(Common& c, int I, const std::string& kind) {
    const int NG = c.NG;
    write_heading(I);
    c.HMAX(I) = 0;
    c.BMAX(I) = 0;

    // The type's block of .002.
    TypeOutline o;
    ftn::scan_key(k002, 18, std::string(18, '#'));
    read_type_outline(kind, 10, o);
    for (int n : {NG, NG, NG, NG, NG + 2, NG + 2, NG, NG}) {  // web, top-slab and bottom-slab lines
        skip(k002);
        pass_over(k002, n);
    }
    skip(k002);
    for (auto [v, name, lo] : {std::tuple<float*, const char*, float>{&c.XBBL(I), "XBBL", -kSectionReach},
                               {&c.BL(I), "BL", 0.0f}, {&c.BR(I), "BR", 0.0f}}) {
        ftn::read_list(k002, *v);
        check_dimension(engine::last_read(k002), name, *v, lo);
    }
    read_plate_table(c.S1, I, NG + 1, "顶板宽 S1", 0);
    read_plate_table(c.T1, I, NG + 1, "顶板厚 T1", 0);
    read_plate_table(c.T2, I, NG - 1, "底板厚 T2", 0);
    read_plate_table(c.HSW, I, NG, "腹板竖直高 HSW", 0);
    read_plate_table(c.BSW, I, NG, "腹板水平投影 BSW", -kSectionReach);
    read_plate_table(c.TW, I, NG, "腹板厚 TW", 0);
    skip(k002);
    pass_over(k002, NG);  // the full girder depths
    // The widths across the depth: at least a top and a bottom point, at most the table's
    // eight, the depths going down (two at one depth are a step of the width).
    read_count(c.NW(I), "梁宽变化点数 NW", 2, c.YWL.dim(2).hi);
    for (int K = 1; K <= c.NW(I); ++K) {
        ftn::read_list(k002, c.YWL(I, K), c.BWL(I, K));
        const engine::ReadPlace at = engine::last_read(k002);
        check_dimension(at, "YWL(" + std::to_string(K) + ")", c.YWL(I, K), 0);
        check_dimension(at, "BWL(" + std::to_string(K) + ")", c.BWL(I, K), 0);
        if (K > 1 && c.YWL(I, K) < c.YWL(I, K - 1))
            engine::refuse_value(at, "YWL(" + std::to_string(K) + ")", engine::value_text(c.YWL(I, K)),
                                 "小于上一点的深度 " + engine::value_text(c.YWL(I, K - 1)));
    }

    ftn::write(kReport,
               "(/,'   梁体结构左悬臂端相对于道路中心的横座标:','   XBBL( M )=',F11.4,/,"
               "'   左, 右行车道宽    BL ( M )=',F12.4,'   BR ( M )=',F12.4)",
               c.XBBL(I), c.BL(I), c.BR(I));

    // Bottom-slab widths, web slant lengths and horizontal web widths.
    for (int J = 1; J <= NG - 1; ++J) c.S2(I, J) = c.S1(I, J + 1) + c.BSW(I, J + 1) - c.BSW(I, J);
    for (int J = 1; J <= NG; ++J) {
        c.SW(I, J) = std::sqrt(c.HSW(I, J) * c.HSW(I, J) + c.BSW(I, J) * c.BSW(I, J));
        c.TWH(I, J) = c.HSW(I, J) != 0.0f ? c.TW(I, J) * c.SW(I, J) / c.HSW(I, J) : c.TW(I, J);
    }
    write_plate_table(c.S1, I, NG + 1, "   顶板宽 S1 ( M )=");
    write_plate_table(c.T1, I, NG + 1, "   顶板厚 T1 ( M )=");
    write_plate_table(c.S2, I, NG - 1, "   底板宽 S2 ( M )=");
    write_plate_table(c.T2, I, NG - 1, "   底板厚 T2 ( M )=");
    write_plate_table(c.HSW, I, NG, "   腹板在垂直方向的高度 HSW( M )=");
    write_plate_table(c.BSW, I, NG, "   腹板在水平方向的投影宽度 BSW( M )=");
    write_plate_table(c.SW, I, NG, "   腹板在斜方向的长度 SW( M )=");
    write_plate_table(c.TW, I, NG, "   腹板厚 TW ( M )=");

    BOX_YAI(o.NPO, o.XO, o.YO, o.NH, o.XH, o.YH, c.IAA(I), c.XCC(I), c.YCC(I), c.IUU(I), c.IVV(I), c.THETA(I));
    NTTYYT(c.curve, I, c.NW(I), c.YWL, c.BWL, c.profile);

    // Turn the webs into axes that follow the line joining the bottoms of the outer webs.
    float SUMS1 = 0;
    for (int J = 2; J <= NG; ++J) SUMS1 = SUMS1 + c.S1(I, J);
    const float ANG = angle_of(c.HSW(I, NG) - c.HSW(I, 1), SUMS1);
    for (int J = 1; J <= NG; ++J) {
        const float a = angle_of(c.BSW(I, J), c.HSW(I, J)) - ANG;
        c.HSW(I, J) = c.SW(I, J) * std::cos(a);
        c.BSW(I, J) = c.SW(I, J) * std::sin(a);
    }

    WALL_XYT(c, I);

    for (int J = 1; J <= NG; ++J) {
        const float slabs = J == 1    ? 0.5f * c.T2(I, 1) + 0.5f * c.T1(I, 2)
                            : J == NG ? 0.5f * c.T2(I, NG - 1) + 0.5f * c.T1(I, NG)
                                      : 0.25f * (c.T2(I, J - 1) + c.T1(I, J + 1) + c.T2(I, J) + c.T1(I, J));
        c.HMAX(I) = std::max(c.HMAX(I), c.HSW(I, J) + slabs);
    }
    const float XL = std::min(c.X(1), -(c.BL(I) + c.DL));
    const float XR = std::max(c.X(2 * NG + 3), c.BR(I) + c.DR);
    c.BMAX(I) = XR - XL;
}

void slab_properties(Common& c, int I) {
    const int NG = c.NG;
    c.BO(I) = 0;
    for (int J = 1; J <= NG; ++J) c.HH(I, J) = 0.5f * c.T1(I, J + 1) + 0.5f * c.T1(I, J);

    float IDD = 0, sumT = 0, sumS = 0;
    for (int J = 1; J <= NG + 1; ++J) {
        IDD = IDD + c.T1(I, J) * c.T1(I, J) * c.T1(I, J) * c.S1(I, J) * 0.083333336f;
        sumT = sumT + c.T1(I, J);
        sumS = sumS + c.S1(I, J);
    }
    c.IDD(I) = IDD * 4;
    const float TA = sumT / static_cast<float>(2 * NG + 2);
    const float B = sumS - 2 * TA;
    const float w = (B - TA) / (B + TA) * B * TA;
    c.IWW(I) = w * w * TA * 0.041666668f;

    c.XSC(I) = c.XCC(I);
    c.YSC(I) = c.YCC(I);
    c.USC(I) = 0;
    c.VSC(I) = 0;
    for (int J = 1; J <= NG + 2; ++J) c.SC0(I, J) = c.X(2 * J - 1) - c.XSC(I);
    for (int J = 1; J <= NG + 1; ++J) {
        c.SIRC(I, J) = c.T1(I, J) * c.T1(I, J) * c.T1(I, J) * 0.16666667f;
        c.SIR(I, J) = 0.5f * c.SIRC(I, J);
        c.SARY(I, J) = 0.8333f * c.T1(I, J);
    }
}

void write_shear_centre_groups(Common& c, int I) {
    ftn::write(kReport, "(/,'   剪力中心在主座标系 U-V 中位置:',/,'   USC ( M )=',F12.4,'   VSC ( M )=',F12.4)",
               c.USC(I), c.VSC(I));
    ftn::write(kReport, "(/,'   剪力中心在初座标系 X-Y 中位置:',/,'   XSC ( M )=',F12.4,'   YSC ( M )=',F12.4)",
               c.XSC(I), c.YSC(I));
}

void write_closing_groups(Common& c, int I) {
    ftn::write(kReport,
               "(/,'   截面重心在初座标系 X-Y 中位置:',/,'   XCC ( M )=',F12.4,'   YCC ( M )=',F12.4,/,/,"
               "'   主座标轴 U 相对于初座标轴 X 的转角(顺时针为正):',/,'   θ=',E12.4)",
               c.XCC(I), c.YCC(I), c.THETA(I));
    ftn::write(kReport,
               "(/,'   截面总面积                         IAA(M**2)=',E16.8,/,"
               "'   截面总抗弯惯矩(不考虑共同作用宽度) IUU(M**4)=',E16.8,/,"
               "'   截面总抗弯惯矩(不考虑共同作用宽度) IVV(M**4)=',E16.8,/,"
               "'   截面总抗扭惯矩                     IDD(M**4)=',E16.8,/,"
               "'   截面抗翘曲惯矩                     IWW(M**6)=',E16.8)",
               c.IAA(I), c.IUU(I), c.IVV(I), c.IDD(I), c.IWW(I));
}

void write_se1_blocks(Common& c) {
    const int NTS = c.NTS, NG = c.NG, M = c.M;
    auto block = [](const char* title, const char* format, const ftn::ItemList& values) {
        ftn::write_list(kSE1, title);
        ftn::write(kSE1, format, values);
    };
    ftn::ItemList b1, b2, b7, b8, b9, b11;
    for (int I = 1; I <= NTS; ++I) {
        for (float v : {c.IDD(I), c.IWW(I), c.XSC(I), c.IAA(I), c.IVV(I), c.BMAX(I)}) b1.add(v);
        for (float v : {c.EPS0(I, 1), c.EPS0(I, 2), c.RU(I, 1), c.RU(I, 2)}) b2.add(v);
        for (float v : {c.BO(I), c.BL(I), c.BR(I), c.XCC(I), c.YCC(I), c.YSC(I)}) b7.add(v);
        for (int J = 1; J <= NG; ++J) b8.add(c.HH(I, J));
        for (int J = 1; J <= NG + 2; ++J) b11.add(c.SC0(I, J));
    }
    for (int I = 1; I <= M + 1; ++I) {
        for (int J = 1; J <= 10; ++J) {
            b9.add(c.PAV(I, J));
            b9.add(c.XPAV(I, J));
        }
    }
    ftn::ItemList dl;
    dl.add(c.DL);
    dl.add(c.DR);
    ftn::ItemList hl, h0, hr;
    for (int I = 1; I <= M + 1; ++I) hl.add(c.HL(I)), h0.add(c.H0(I)), hr.add(c.HR(I));

    block("(IDD,IWW,XSC,IAA,IVV,BMAX,I=1,NTS)", "(5E15.7)", b1);
    block("((EPS0(I,J),J=1,2),(RU(I,J),J=1,2),I=1,NTS)", "(4E13.6)", b2);
    block("DL,DR  ", "(5E15.7)", dl);
    block("(HL(I),I=1,M+1)", "(5E15.7)", hl);
    block("(H0(I),I=1,M+1)", "(5E15.7)", h0);
    block("(HR(I),I=1,M+1)", "(5E15.7)", hr);
    block("(BO,BL,BR,XCC,YCC,YSC(I),I=1,NTS)", "(5E15.7)", b7);
    block("((HH(I,J),J=1,NG),I=1,NTS)", "(5E15.7)", b8);
    block("((PAV(I,J),XPAV(I,J),J=1,10),I=1,M+1) ", "(2E13.6)", b9);
    ftn::write_list(kSE1, "((SIR,SIRC,SARY(I,J),J=1,NG+1),I=1,NTS)");
    for (int I = 1; I <= NTS; ++I) {  // each section type starts a new record
        ftn::ItemList b10;
        for (int J = 1; J <= NG + 1; ++J) b10.add(c.SIR(I, J)), b10.add(c.SIRC(I, J)), b10.add(c.SARY(I, J));
        ftn::write(kSE1, "(5E15.7)", b10);
    }
    block("((SC0(K,J),J=1,NG+2),K=1,NTS)", "(5E15.7)", b11);
    ftn::write_list(kSE1, "DATA FOR ZELMAT");
}

namespace {

// The ten deck line loads of every node: footways, the pavement of each carriageway split in
// two triangles at their centroids, railings, and the two further line loads.
void deck_line_loads(Common& c) {
    for (int I = 1; I <= c.M + 1; ++I) {
        const int k = c.KTS(I);
        const float BL = c.BL(k), BR = c.BR(k);
        const float loads[10][2] = {
            {c.PDL, -0.5f * c.DL - BL},
            {c.PDR, BR + 0.5f * c.DR},
            {BL * c.HL(I) * c.DP * 0.5f, -0.66666f * BL},
            {BL * c.H0(I) * c.DP * 0.5f, -0.33333f * BL},
            {BR * c.H0(I) * c.DP * 0.5f, 0.33333f * BR},
            {BR * c.HR(I) * c.DP * 0.5f, 0.66667f * BR},
            {c.PGL, -(BL + c.DL)},
            {c.PGR, BR + c.DR},
            {c.P5, c.XP5(I)},
            {c.P6, c.XP6(I)},
        };
        for (int J = 1; J <= 10; ++J) {
            c.PAV(I, J) = loads[J - 1][0];
            c.XPAV(I, J) = loads[J - 1][1];
        }
    }
}

// 1 when the cells are even enough for the per-girder split: the widest bay at most one and a
// half times the narrowest, and the narrowest at least twice the mean web thickness.
float uniform_cells(const Common& c) {
    float WMAX = -100.0f, WMIN = 100.0f, TWSUM = 0;
    for (int I = 1; I <= c.NTS; ++I) {
        for (int J = 1; J <= c.NG - 1; ++J) {
            const float W = 0.5f * c.S1(I, J + 1) + 0.5f * c.S2(I, J);
            if (W > WMAX) WMAX = W;
            if (W < WMIN) WMIN = W;
        }
        for (int J = 1; J <= c.NG; ++J) TWSUM = TWSUM + c.TW(I, J);
    }
    const float TWAV = TWSUM / static_cast<float>(c.NG * c.NTS);
    return (1.5f * WMIN >= WMAX && 0.5f * WMIN >= TWAV) ? 1.0f : 0.0f;
}

}  // namespace

void SECT0(Common& c) {
    if (c.A.dim(1).extent() == 0) c.A = DMat{"A", c.NG, c.NG + 1};

    read_temperature_curve(c.curve);
    ftn::close(k0AA);

    ftn::open(k002, c.project.file(".002"), ftn::Status::Old);
    std::string kind;
    ftn::read(k002, "(1A3)", kind);
    // The kind names the section model every later step takes: another cannot be computed.
    if (kind != "BOX" && kind != "QAR" && kind != "HOL" && kind != "PLA" && kind != "TTT")
        engine::refuse("截面种类应为 BOX, QAR, HOL, PLA 或 TTT, 请检查截面数据 *.002 的第 1 行");
    c.NN = 2 * c.NG + 4;
    for (int I = 1; I <= c.NTS; ++I) {
        section_type_dimensions(c, I, kind);
        if (kind == "PLA") slab_properties(c, I);
        else thin_walled_properties(c, I);
        write_shear_centre_groups(c, I);
        write_closing_groups(c, I);
        VERTICAL(c.profile, c.ALPHAT, I, c.YCC(I), c.IAA(I), c.IUU(I), c.RU, c.EPS0);
    }
    ftn::close(k002);

    SPLIT_PIC();
    deck_line_loads(c);
    write_se1_blocks(c);
    c.CUT0 = uniform_cells(c);
    ftn::open(kSE6, c.SE6_name, ftn::Status::Replace);
    ftn::open(kGRD, c.project.file(".GRD"), ftn::Status::Old);
    ftn::open(kBM4, c.project.file(".BM4"), ftn::Status::Old);
    GirderSplit girders;
    for (int I = 1; I <= c.M + 1; ++I) EACH(c, I, girders);
    close_type_file(c);
    ftn::close(kSE6);

    ftn::write_list(kSE3, " (HMAX(I),I=1,NTS):");
    ftn::write(kSE3, "(5E15.7)", c.HMAX.section(1, c.NTS));
    HENG_GE(c);

    for (int i = 0; i < 3; ++i) ftn::write_list(kLog);
    ftn::write_list(kLog, "横截面几何性质计算程序 HOB 运行结束");
    for (int i = 0; i < 2; ++i) ftn::write_list(kLog);
    ftn::write_list(kLog, "或者运行程序 RY3, 然后进入 AUTOCAD,");
    ftn::write_list(kLog);
    ftn::write_list(kLog, "绘出各计算截面的共同作用宽度图");
    for (int i = 0; i < 2; ++i) ftn::write_list(kLog);
}

}  // namespace hob
