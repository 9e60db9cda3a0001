// The per-girder stage of hob: the split figure of the report, then for every node the split of
// the cross-section into one I-section per girder with the effective flange widths, the girder
// properties, torsion constants, shares, shear factors, self-stresses, dead loads and the
// result records of .SE1, .SE3, .SE4, .SE5, .SE6, .PDA and .111.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engines/hob/hob.h"
#include "engines/shared/arc_slab.h"
#include "engines/shared/read_value.h"
#include "engines/shared/written_field.h"
#include "runtime/fortran/io.h"

namespace hob {

void SPLIT_PIC() {
    ftn::write_list(kReport);
    ftn::write_list(kReport);
    ftn::write(kReport,
               "(/,/,12X,'把整体截面按主梁个数分割成若干工型截面后',/,12X,'    工型截面主梁各点座标与板厚示意图',/,"
               "12X,'       U,V----整体截面的型心主轴',/,/)");
    ftn::write(kReport,
               "('        对于 UUG VVG 的点号           对于 TTG BBG 的板号',/,"
               "' ',/,"
               "'       1       2       3  |              1           2',/,"
               "'       =================  |            =================',/,"
               "'              | |         |                   | |',/,"
               "'              | |         |  \\                | |',/,"
               "'     ---------|+|---------+----U              |5|',/,"
               "'              |7|         |  /                | |',/,"
               "'              | |         |                   | |',/,"
               "'              | |         |                   | |',/,"
               "'       =================  |            =================',/,"
               "'       4       5       6 \\|/              3         4',/,"
               "'                          |V',/,"
               "' ')");
}

void close_type_file(Common& c) {
    if (c.type_file_block < 0) return;
    ftn::close(k002);
    c.type_file_block = -1;
}

namespace {

// The section-type block K of .002, read from the file the first time a node of type K asks
// for it; its web centre lines are put in g.
const TypeBlock& type_block(Common& c, int K, GirderSplit& g) {
    const int NG = c.NG;
    Vec* lines[] = {&g.XL1, &g.YL1, &g.XL2, &g.YL2};
    if (const auto found = c.type_blocks.find(K); found != c.type_blocks.end()) {
        const TypeBlock& b = found->second;
        const std::vector<float>* kept[] = {&b.XL1, &b.YL1, &b.XL2, &b.YL2};
        for (int l = 0; l < 4; ++l)
            for (int J = 1; J <= NG; ++J) (*lines[l])(J) = (*kept[l])[static_cast<std::size_t>(J - 1)];
        return b;
    }
    TypeBlock b;
    if (c.type_file_block < 0 || c.type_file_block >= K) {
        close_type_file(c);
        ftn::open(k002, c.project.file(".002"), ftn::Status::Old);
        ftn::read(k002, "(1A3)", c.type_file_kind);
        c.type_file_block = 0;
    }
    b.kind = c.type_file_kind;
    for (int k = c.type_file_block + 1; k <= K; ++k) ftn::scan_key(k002, 18, std::string(18, '#'));
    c.type_file_block = K;
    TypeOutline outline;  // not used here: it positions the file at the web lines
    read_type_outline(b.kind, b.kind == "QAR" ? 11 : 10, outline);
    std::vector<float>* kept[] = {&b.XL1, &b.YL1, &b.XL2, &b.YL2};
    for (int l = 0; l < 4; ++l) {
        skip(k002);
        ftn::read_list(k002, lines[l]->section(1, NG));
        for (int J = 1; J <= NG; ++J) kept[l]->push_back((*lines[l])(J));
    }
    if (b.kind == "TTT") {
        ftn::scan_key(k002, 4, "OPT4");
        ftn::read_list(k002, b.OPT4);
        // The key may lie beyond this block's end: the next type starts from the beginning.
        close_type_file(c);
    }
    return c.type_blocks.emplace(K, std::move(b)).first->second;
}

// The values a read of unit has just taken, girder J's: each from lo to kSectionReach (the
// name is made only when one is not).
void check_girder_reach(const engine::ReadPlace& at, const char* name, int J, std::span<const float> values, float lo) {
    if (std::ranges::all_of(values, [lo](float v) { return within_reach(v, lo); })) return;
    check_reach(at, "主梁" + std::to_string(J) + " 的" + name, values, lo);
}

// The values a(J, 1..n) of girder J.
std::vector<float> row_values(const Mat& a, int J, int n) {
    std::vector<float> values;
    for (int k = 1; k <= n; ++k) values.push_back(a(J, k));
    return values;
}

// The values a(J, 1..n) of girder J that a read has just taken, checked as check_girder_reach
// checks them, in place: the values are gathered only when one is refused.
void check_girder_row(const engine::ReadPlace& at, const char* name, const Mat& a, int J, int n, float lo) {
    for (int k = 1; k <= n; ++k)
        if (!within_reach(a(J, k), lo)) check_girder_reach(at, name, J, row_values(a, J, n), lo);
}

// One outline of girder J: its point count (a polygon, in the table's 19 points), then its x
// values and its y values.
void read_outline(int unit, GirderSplit& g, int J) {
    ftn::read_list(unit, g.NXY(J));
    const int32_t most = g.XG.dim(2).hi;
    if (g.NXY(J) < 3 || g.NXY(J) > most)
        engine::refuse_value(engine::last_read(unit), "主梁" + std::to_string(J) + " 的轮廓点数",
                             engine::value_text(g.NXY(J)), "不在 3-" + std::to_string(most) + " 之间");
    for (Mat* a : {&g.XG, &g.YG}) {
        const engine::ReadPlace at = engine::next_read(unit);
        ftn::read_list(unit, row(*a, J, 1, g.NXY(J)));
        check_girder_row(at.ended(unit), a == &g.XG ? "轮廓点 X" : "轮廓点 Y", *a, J, g.NXY(J), -kSectionReach);
    }
}

void READ_GRD(int IU, int NG, const std::string& kind, GirderSplit& g) {
    skip(IU, 2);
    for (int J = 1; J <= NG; ++J) {
        for (int first : {1, 4}) {  // the top slab centre line, then the bottom one
            ftn::read_list(IU, g.UUG(J, first), g.UUG(J, first + 1), g.UUG(J, first + 2), g.VVG(J, first),
                           g.VVG(J, first + 1), g.VVG(J, first + 2));
            const float line[] = {g.UUG(J, first), g.UUG(J, first + 1), g.UUG(J, first + 2),
                                  g.VVG(J, first), g.VVG(J, first + 1), g.VVG(J, first + 2)};
            check_girder_reach(engine::last_read(IU), first == 1 ? "顶板中心线" : "底板中心线", J, line, -kSectionReach);
        }
        // An arc-bottom girder's web has no single bottom end: its line reaches down to the
        // deepest point of the girder's bottom slab centre line, so that the depth of the core
        // points is the girder's and not the top slab's.
        if (kind == "QAR") g.YL2(J) = std::max({g.VVG(J, 4), g.VVG(J, 5), g.VVG(J, 6)});
        read_outline(IU, g, J);
    }
}

void READ_BM4(int IU, int NG, GirderSplit& g) {
    skip(IU);
    for (int J = 1; J <= NG; ++J) {
        skip(IU);
        ftn::read_list(IU, row(g.BNET, J, 1, 4));
        check_girder_row(engine::last_read(IU), "翼板净悬出宽度 Bi", g.BNET, J, 4, 0);
        ftn::read_list(IU, row(g.BMNET, J, 1, 4));
        check_girder_row(engine::last_read(IU), "翼板有效净悬出宽度 Bm", g.BMNET, J, 4, 0);
        skip(IU, 2);
        read_outline(IU, g, J);
    }
}

// The flange-width viewer reads a section's group of .SE5 by splitting at blanks: the centre and
// every outline point keep a blank before them in their fields, or the run is refused before the
// group is written (the names made only for a value refused).
void check_se5_group(int I, int NG, const GirderSplit& g) {
    const std::string section = "截面 " + std::to_string(I) + " ";
    const engine::Field field("F9.4");
    const std::string file = ".SE5", remedy = "请检查截面数据 *.002 和翼板数据 *.Bm4";
    engine::check_field(section + "的形心 U", file, field, g.UC, remedy);
    engine::check_field(section + "的形心 V", file, field, g.VC, remedy);
    for (int J = 1; J <= NG; ++J)
        for (int P = 1; P <= g.NXY(J); ++P) {
            const auto point = [&](const char* axis) {
                return section + "主梁 " + std::to_string(J) + " 轮廓点 " + std::to_string(P) + " 的坐标 " + axis;
            };
            engine::check_field([&] { return point("X"); }, file, field, g.XG(J, P), remedy);
            engine::check_field([&] { return point("Y"); }, file, field, g.YG(J, P), remedy);
        }
}

void write_se5_group(int I, int NG, GirderSplit& g) {
    check_se5_group(I, NG, g);
    ftn::write_list(kSE5, I, "     ---- 截面号");
    ftn::write(kSE5, "(2F9.4,1E15.6)", g.UC, g.VC, g.THETA);
    for (int J = 1; J <= NG; ++J) {
        ftn::write(kSE5, "(10I8)", g.NXY(J));
        ftn::write(kSE5, "(10F9.4)", row(g.XG, J, 1, g.NXY(J)));
        ftn::write(kSE5, "(10F9.4)", row(g.YG, J, 1, g.NXY(J)));
    }
}

// The I-section nodes in the principal axes of the split section, and the five plates.
void girder_plates(const Common& c, int K, GirderSplit& g) {
    const int NG = c.NG;
    const float CS = std::cos(g.THETA), SN = std::sin(g.THETA);
    for (int J = 1; J <= NG; ++J) {
        for (int n = 1; n <= 6; ++n) {
            const float du = g.UUG(J, n) - g.UC, dv = g.VVG(J, n) - g.VC;
            g.UUG(J, n) = du * CS + dv * SN;
            g.VVG(J, n) = dv * CS - du * SN;
        }
        g.UUG(J, 7) = g.UUG7(J);
        g.VVG(J, 7) = 0;

        // Half the horizontal width the web adds to each flange; a web of no length (the
        // solid slab) adds none.
        const float DWEB = c.SW(K, J) != 0.0f ? c.TW(K, J) * c.BSW(K, J) / (2 * c.SW(K, J)) : 0.0f;
        for (int k = 1; k <= 4; ++k) {
            g.BBG(J, k) = g.BNET(J, k) + DWEB;
            g.BMG(J, k) = g.BMNET(J, k) + DWEB;
        }
        g.BBG(J, 5) = g.BMG(J, 5) = c.SW(K, J);
        g.TTG(J, 1) = c.T1(K, J);
        g.TTG(J, 2) = c.T1(K, J + 1);
        g.TTG(J, 3) = J == 1 ? 0.0f : c.T2(K, J - 1);
        g.TTG(J, 4) = J == NG ? 0.0f : c.T2(K, J);
        g.TTG(J, 5) = c.TW(K, J);
    }
}

// Torsion constants, and for a computing section the shares of bending, shear, bimoment and torque.
void torsion_and_shares(const Common& c, int K, const std::string& kind, bool computing, GirderSplit& g) {
    const int NG = c.NG;
    float AWEB = 0, SXG = 0;
    for (int J = 1; J <= NG; ++J) {
        float B[5], t[5];
        for (int k = 0; k < 5; ++k) B[k] = g.BBG(J, k + 1), t[k] = g.TTG(J, k + 1);
        g.GID(J) = girder_torsion(kind, c.KCLOSE(K, J), c.KCLOSE(K, J + 1), B, t, c.HSW(K, J), c.TW(K, J));
        AWEB = AWEB + t[4] * B[4];
        if (kind == "PLA") AWEB = AWEB + t[0] * B[0] + t[1] * B[1];
        // SC0 already measures each web line from the shear centre: it is the bimoment lever.
        const float e = c.SC0(K, J + 1);
        SXG = SXG + e * e * g.GIU(J);
    }
    if (!computing) return;
    for (int J = 1; J <= NG; ++J) {
        g.RMX(J) = g.GIU(J) / g.SIUU;
        g.RQY(J) = g.TTG(J, 5) * g.BBG(J, 5) / AWEB;
        g.RBI(J) = c.SC0(K, J + 1) * g.GIU(J) / SXG;
    }
    const bool open_kind = engine::open_deck(kind);
    for (int J = 1; J <= NG + 1; ++J) {
        if (open_kind) g.RTZ(J) = J <= NG ? g.GID(J) / c.IDD(K) : 0.0f;
        else g.RTZ(J) = c.TZSH(K, J);
    }
}

// Precast T girders: the areas of their own outlines, after the type's "截面类型" record of .002.
void precast_areas(Common& c, int K, GirderSplit& g) {
    ftn::open(k002, c.project.file(".002"), ftn::Status::Old);
    std::string kind;
    ftn::read(k002, "(1A3)", kind);
    for (int k = 1; k <= K; ++k) ftn::scan_key(k002, 8, "截面类型");
    for (int J = 1; J <= c.NG; ++J) {
        skip(k002);
        ftn::read_list(k002, row(g.XG, J, 1, g.NXY(J)));
        ftn::read_list(k002, row(g.YG, J, 1, g.NXY(J)));
    }
    ftn::close(k002);
    III_GAA(c.NG, g);
    ftn::write_list(kSE6, "预制 T 梁截面积  截面类型号=", K);
    ftn::write(kSE6, "(6E13.6)", g.GAA.section(1, c.NG));
}

// S/B/I at the top, under the top slab, at the centroid, on the bottom slab and at the bottom.
void write_shear_factors(const Common& c, int I, int K, const std::string& kind, GirderSplit& g) {
    const int NG = c.NG;
    ftn::write_list(kSE4, I, "   --- 计算截面号, 下为沿梁高5个点的 S/B/I");
    for (int J = 1; J <= NG; ++J) {
        float SBI[6] = {0, 0, 0, 0, 0, 0};  // SBI[1..5]
        auto B = [&](int k) { return g.BBG(J, k); };
        auto t = [&](int k) { return g.TTG(J, k); };
        auto U = [&](int n) { return g.UUG(J, n); };
        auto V = [&](int n) { return g.VVG(J, n); };
        float BC = 0;
        if (kind == "PLA") BC = J == 1 ? 2 * B(2) : J == NG ? 2 * B(1) : B(1) + B(2);
        else {
            const float r = c.BSW(K, J) / c.HSW(K, J);
            BC = c.TW(K, J) * std::sqrt(r * r + 1);
        }
        const float At = t(1) * B(1) + t(2) * B(2), cc = (t(1) + t(2)) / 4;
        SBI[2] = At * cc;
        SBI[3] = -At * V(2);
        if (V(5) > 0) {
            const float d = -cc - V(2);
            SBI[3] += BC * d * d / 2;
        } else if (kind == "QAR") {
            const float a = cc + V(2);
            SBI[3] += BC * (a * a - V(5) * V(5)) / 2;
            for (int n : {6, 4}) {  // the bottom slab pieces right and left of the web
                const float tn = n == 6 ? t(4) : t(3);
                if (tn > 0) {
                    BC = engine::arc_slab_width(U(n) - U(5), V(n) - V(5), tn);
                    SBI[3] += V(5) * V(5) * BC / 2;
                }
            }
        }
        SBI[4] = (t(3) * B(3) + t(4) * B(4)) * (t(3) + t(4)) / 4;
        for (int k = 2; k <= 4; ++k) SBI[k] = SBI[k] / (g.GIU(J) * BC);
        ftn::write(kSE4, "(' 主梁 J=',I2,' 梁顶,顶板下沿,形心,底板上沿,梁底5点的 S/B/I, B')", J);
        ftn::write(kSE4, "(6E13.6)", SBI[1], SBI[2], SBI[3], SBI[4], SBI[5], BC);
    }
}

void write_report_groups(const Common& c, GirderSplit& g) {
    for (int J = 1; J <= c.NG; ++J) {
        ftn::write(kReport, "(/,'    主梁 ',I2,' 工型截面各节点座标 U, V',' 各板原有宽度 B, 有效宽度 Bm 及厚度 T:')", J);
        ftn::write(kReport, "(' U  ( M )=',7F9.3)", row(g.UUG, J, 1, 7));
        ftn::write(kReport, "(' V  ( M )=',7F9.3)", row(g.VVG, J, 1, 7));
        ftn::write(kReport, "(' B  ( M )=',5F9.3)", row(g.BBG, J, 1, 5));
        ftn::write(kReport, "(' Bm ( M )=',5F9.3)", row(g.BMG, J, 1, 5));
        ftn::write(kReport, "(' T  ( M )=',5F9.3)", row(g.TTG, J, 1, 5));
    }
    ftn::write(kReport,
               "(/,'    考虑有效翼板宽度后各主梁几何特性(Vci、Yci:',' 从梁顶沿V、Y 向下量 Ao全面积)',/,"
               "'      Iu(M**4)  Iv(M**4)  Id(M**4)  Ao(M**2)','  Vci( M )  Yci( M)')");
    for (int J = 1; J <= c.NG; ++J)
        ftn::write(kReport, "(I3,6F10.5)", J, g.GIU(J), g.GIV(J), g.GID(J), g.GAA(J), g.VCI(J), g.YCI(J));
}

void write_pda_groups(Common& c, int I, int K, const std::string& kind, GirderSplit& g) {
    const int NG = c.NG;
    Mat T1T2{"T1T2", 48, 2};
    Vec ALPHA{"ALPHA", 48}, HVI{"HVI", 48};
    if (kind != "HOL") {
        for (int J = 1; J <= NG; ++J) {
            if (J == 1) T1T2(J, 1) = c.T1(K, 2), T1T2(J, 2) = c.T2(K, 1);
            else if (J == NG) T1T2(J, 1) = c.T1(K, NG), T1T2(J, 2) = c.T2(K, NG - 1);
            else {
                T1T2(J, 1) = (c.T1(K, J) + c.T1(K, J + 1)) / 2;
                T1T2(J, 2) = (c.T2(K, J - 1) + c.T2(K, J)) / 2;
            }
            HVI(J) = c.HSW(K, J);
            ALPHA(J) = c.HSW(K, J) >= 1.0E-10f ? std::atan(-c.BSW(K, J) / c.HSW(K, J)) : 0.0f;
        }
    }
    ftn::ItemList thicknesses;
    for (int J = 1; J <= NG; ++J) thicknesses.add(T1T2(J, 1)), thicknesses.add(T1T2(J, 2));
    auto group = [](const char* title, const auto&... values) {
        ftn::write_list(kPDA, title);
        ftn::write(kPDA, "(6E13.6)", values...);
    };
    group("(UUG7(I),I=1,NG)", g.UUG7.section(1, NG));
    group("THETA--主座标轴U相对于初座标轴X的转角(顺时针为正)", g.THETA);
    group("(YCI(I),I=1,NG)---从顶板顶面沿 Y 方向往下量", g.YCI.section(1, NG));
    group("(ALPHA(I),I=1,NG)---腹板相对Y轴的转角(顺时针为正)", ALPHA.section(1, NG));
    group("(HVI(I),I=1,NG)---顶板中面至底板中面 V 向高度", HVI.section(1, NG));
    group("(VCI(I),I=1,NG)---从顶板顶面沿 V 方向往下量", g.VCI.section(1, NG));
    group("((T1T2(I,J),J=1,2),I=1,NG)---顶板、底板厚度", thicknesses);
    group("USC(IKTS),VSC(IKTS)", c.USC(K), c.VSC(K));
    group("KT---从顶面向下量起, 上核心的位置", g.KT.section(1, NG));
    group("KB---从顶面向下量起, 下核心的位置", g.KB.section(1, NG));

    Vec PV{"PV", 48}, PVT{"PVT", 48};
    second_dead_load(c, I, g.UUG7, PV, PVT);
    ftn::write_list(kPDA, " SECOND DEAD LOAD PV,PVT FOR EACH GIRGER(KN/M)");
    for (int J = 1; J <= NG; ++J) ftn::write(kPDA, "(2E15.7)", PV(J), PVT(J));
}

void write_se3_groups(Common& c, int K, const DeadLoad& d, GirderSplit& g) {
    ftn::write(kSE3, "(' PH,EPH,SIUU FOR EACH SECTION, CUT0(包桥面,不包横隔)','(KN/M)')");
    ftn::write(kSE3, "(6E13.6)", d.PH, d.EPH, g.SIUU, c.CUT0);
    ftn::write_list(kSE3, "(GIU(J),GID(J),GAA(J),GIV(J),J=1,NG) OF ALL SECT.");
    for (int J = 1; J <= c.NG; ++J) ftn::write(kSE3, "(6E13.6)", g.GIU(J), g.GID(J), g.GAA(J), g.GIV(J));
    ftn::write_list(kSE3, "(T1.T2(J).J=1.NG-1)");
    ftn::write(kSE3, "(6E13.6)", row(c.T1, K, 2, c.NG));
    ftn::write(kSE3, "(6E13.6)", row(c.T2, K, 1, c.NG - 1));
}

void write_se1_groups(const Common& c, GirderSplit& g) {
    const int NG = c.NG;
    ftn::write_list(kSE1, "(RMX,RQY,RBI(J),J=1,NG),(RTZ(J),J=1,NG+1)");
    ftn::ItemList shares;
    for (int J = 1; J <= NG; ++J) shares.add(g.RMX(J)), shares.add(g.RQY(J)), shares.add(g.RBI(J));
    for (int J = 1; J <= NG + 1; ++J) shares.add(g.RTZ(J));
    ftn::write(kSE1, "(6E13.6)", shares);
    ftn::write_list(kSE1, "((STRESS(I,J),J=1,NG),I=1,3)");
    ftn::ItemList zeros;
    for (int n = 0; n < 3 * NG; ++n) zeros.add(0.0f);
    ftn::write(kSE1, "(6E13.6)", zeros);
}

}  // namespace

void check_reach(const engine::ReadPlace& at, const std::string& name, std::span<const float> values, float lo) {
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (within_reach(values[k], lo)) continue;
        const std::string reach = engine::value_text(kSectionReach) + " M";
        engine::refuse_value(at, name + "(" + std::to_string(k + 1) + ")", engine::value_text(values[k]),
                             lo == 0 ? "不在 0 至 " + reach + " 之间" : "超出 ±" + reach);
    }
}

float girder_torsion(const std::string& kind, float KL, float KR, const float B[5], const float t[5], float h,
                     float TW) {
    auto open_flange = [&](int k) { return t[k] * t[k] * t[k] * B[k] / 3; };
    auto half_cell = [&](int bottom, int top) {  // a cell side: its bottom and top flanges
        return (B[bottom] + B[top]) * t[bottom] * t[top] / (t[bottom] + t[top]);
    };
    if (kind == "PLA") return open_flange(0) + open_flange(1);
    const bool left = KL == 1.0f, right = KR == 1.0f;
    if (kind == "TTT" || (!left && !right)) return TW * TW * TW * h / 3 + open_flange(1) + open_flange(0);
    if (!left) return h * h * half_cell(3, 1) + open_flange(0);
    if (!right) return h * h * half_cell(2, 0) + open_flange(1);
    return h * h * (half_cell(2, 0) + half_cell(3, 1));
}

// The radii are those of a girder line that may be all but straight (999970 m stands for a
// straight), so the weights and moments are summed in double precision: in single precision
// the difference of two squared radii would lose every digit.
DeadLoad dead_load(const Common& c, int I) {
    const int K = c.KTS(I), NG = c.NG;
    const double g = c.DG, XSC = c.XSC(K);
    const double RC = c.RR0(I) - XSC;
    auto x = [&](int U) { return c.X(U) - XSC; };
    auto R = [&](int U) { return RC - x(U); };
    double M = 0;
    for (int V = 1; V <= NG + 1; ++V) {
        const double w = (R(2 * V - 1) * R(2 * V - 1) - R(2 * V + 1) * R(2 * V + 1)) * c.T1(K, V) / RC * g / 2;
        M += w * ((x(2 * V - 1) + x(2 * V + 1)) / 2 - c.S1(K, V) * c.S1(K, V) / (12 * RC));
    }
    for (int V = 1; V <= NG; ++V) {
        const double w = c.TW(K, V) * c.SW(K, V) * (R(2 * V + 1) + R(2 * V + 2)) / RC * g / 2 -
                         (c.T1(K, V) + c.T1(K, V + 1)) * c.TW(K, V) * R(2 * V + 1) / RC * g / 4;
        M += w * (x(2 * V + 1) + x(2 * V + 2)) / 2;
    }
    for (int W = 1; W <= NG - 1; ++W) {
        const double w = (R(2 * W + 2) * R(2 * W + 2) - R(2 * W + 4) * R(2 * W + 4)) * c.T2(K, W) / RC * g / 2;
        M += w * ((x(2 * W + 2) + x(2 * W + 4)) / 2 - c.S2(K, W) * c.S2(K, W) / (12 * RC));
    }
    double PH = c.IAA(K) * g;
    for (int k = 1; k <= 10; ++k) {
        const double xk = c.XPAV(I, k) - XSC;
        const double w = c.PAV(I, k) * (RC - xk) / RC;
        PH += w;
        M += xk * w;
    }
    return DeadLoad{static_cast<float>(PH), static_cast<float>(M / PH)};
}

void second_dead_load(const Common& c, int I, const Vec& UUG7, Vec& PV, Vec& PVT) {
    const int NG = c.NG;
    auto x = [&](int k) { return c.XPAV(I, k) - c.XCC(c.KTS(I)); };
    auto P = [&](int k) { return c.PAV(I, k); };
    for (int J = 1; J <= NG; ++J) PV(J) = PVT(J) = 0;
    // The footways and the edge loads go wholly to the outer girders.
    PV(1) = P(1) + P(7);
    PVT(1) = (x(1) - UUG7(1)) * P(1) + (x(7) - UUG7(1)) * P(7);
    PV(NG) = P(2) + P(8);
    PVT(NG) = (x(2) - UUG7(NG)) * P(2) + (x(8) - UUG7(NG)) * P(8);
    // The pavement strips and the two further line loads by the bay they stand in; the edge
    // loads are not counted a second time here.
    for (int B = 1; B <= NG + 1; ++B) {
        const float XLB = B == 1 ? -100.0f : UUG7(B - 1);
        const float XRB = B == NG + 1 ? 100.0f : UUG7(B);
        for (int k : {3, 4, 5, 6, 9, 10}) {
            const float xk = x(k);
            if (!(XLB <= xk && xk < XRB)) continue;
            if (B == 1) {
                PV(1) += P(k);
                PVT(1) += -(XRB - xk) * P(k);
            } else if (B == NG + 1) {
                PV(NG) += P(k);
                PVT(NG) += (xk - XLB) * P(k);
            } else {
                const float L = XRB - XLB, a = xk - XLB, b = XRB - xk;
                PV(B - 1) += P(k) * b / L;
                PV(B) += P(k) * a / L;
                PVT(B - 1) += P(k) * a * b * b / (L * L);
                PVT(B) += -P(k) * a * a * b / (L * L);
            }
        }
    }
}

void EACH(Common& c, int I, GirderSplit& g) {
    const int NG = c.NG, K = c.KTS(I);
    bool computing = false;
    for (int n = 1; n <= c.NI; ++n) computing = computing || c.NODELIST(n) == I;
    if (computing) {
        // A type number beyond two digits takes the blank before it.
        ftn::write(kReport,
                   std::string(K < 100 ? "(/,/,/,'  截面号 =',I3,'  截面类型号 =',I2," : "(/,/,/,'  截面号 =',I3,'  截面类型号=',I3,") +
                       "'   考虑翼板有效宽度后 各主梁截面几何要素',/,"
                       "'========================================','========================================')",
                   I, K);
    }
    const TypeBlock& type = type_block(c, K, g);
    WALL_XYT(c, K);
    const DeadLoad d = dead_load(c, I);

    READ_GRD(kGRD, NG, type.kind, g);
    III_GAA(NG, g);
    READ_BM4(kBM4, NG, g);
    III_GIU(NG, g);
    write_se5_group(I, NG, g);
    girder_plates(c, K, g);

    torsion_and_shares(c, K, type.kind, computing, g);
    if (type.kind == "TTT" && type.OPT4 == 0) precast_areas(c, K, g);
    write_shear_factors(c, I, K, type.kind, g);
    write_self_stress(c, I, g.YCI);
    if (computing) write_report_groups(c, g);
    write_pda_groups(c, I, K, type.kind, g);
    write_se3_groups(c, K, d, g);
    if (computing) write_se1_groups(c, g);
}

}  // namespace hob
