// The girder model: the general data of .0AA, the section kind of .0A4, the pier and bearing
// eccentricities of .001, the section types and diaphragms of .SE1 and the per-node dead load
// of .SE3; then the element geometry and properties, the nodal dead load, the computing
// sections, the profile store, the head of .333 and the pier restraints in the stiffness.
#include <cmath>
#include <string>
#include <vector>

#include "engines/shared/general_data.h"
#include "engines/shared/vehicle_placing.h"
#include "engines/tuz/tuz.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/items.h"

namespace tuz {

using engine::skip;

void check_limit(const std::string& what, int value, int limit) {
    if (value <= limit) return;
    ftn::write(kLog, "(1X,A,'=',I6,'  超过程序允许的最大值',I6)", what, value, limit);
    ftn::stop(1);
}

void read_general_data(Common& c) {
    ftn::open(k0AA, c.project.file(".0AA"), ftn::Status::Old);
    std::string title1, title2;
    ftn::read(k0AA, "(2A16)", title1, title2);
    engine::read_general_values(k0AA, c);
    skip(k0AA);
    check_limit("单元数 M", c.M, kMaxElements);
    check_limit("输入墩台数 NS", c.NS, kMaxSupports);
    check_limit("程序墩台数 NS_2", c.NS_2, kMaxSupports);
    check_limit("输入跨数 NSPAN", c.NSPAN, kMaxSpans);
    check_limit("程序跨数 NSPAN_2", c.NSPAN_2, kMaxSpans);
    check_limit("程序墩台数与程序跨数之和 NS_2+NSPAN_2", c.NS_2 + c.NSPAN_2, kMaxSupportsAndSpans);
    c.NG = engine::girder_count(c.project, k0A4, c.NG);
    c.OPEN_DECK = engine::open_deck(c.project, k0A4);
    if (c.LD3 == 1) engine::pass_special_vehicle(k0AA);
    const engine::NodeLists lists = engine::read_node_lists(
        k0AA, c.isup.section(1, c.NS), c.isup_2.section(1, c.NS_2), c.isup_1.section(1, c.NS_2),
        c.KTS.section(1, c.M + 1), c.RR0.section(1, c.M + 1), c.LL.section(1, c.M), c.Span.section(1, c.NSPAN),
        c.Span_2.section(1, c.NSPAN_2));
    lists.check_section_types(c.NTS);
    // A bridge longer than the vehicle grid of the horizontal forces is refused by them in
    // the end; refused here, its lengths never reach the stiffness, which they would overflow.
    float length = 0;
    for (int i = 1; i <= c.M; ++i) length += c.LL(i);
    if (length > engine::kGridPoints * 0.2f) refuse_bridge_length(lists.place(engine::NodeLists::kLL), length);
    engine::pass_settlements(k0AA, c.NS, c.NS_2);
    const engine::GirderConcrete concrete = engine::read_girder_concrete(k0AA);
    c.E = concrete.E, c.G = concrete.G;

    ftn::scan_key(k0AA, 16, "桥面永久性集中力");
    ftn::read_list(k0AA, c.NFL);
    check_limit("桥面永久性集中力个数 NFL", c.NFL, kMaxDeckForces);
    if (c.NFL >= 1) {
        skip(k0AA);
        // A force stands on the girder (its place along is held to the girder's ends), across
        // within the section's reach.
        for (int i = 1; i <= c.NFL; ++i) {
            ftn::read_list(k0AA, c.FLOAD(i, 1), c.FLOAD(i, 2), c.FLOAD(i, 3));
            const std::string name = "桥面集中力 " + std::to_string(i) + " 的";
            engine::refuse_beyond(engine::last_read(k0AA), name + "横坐标", c.FLOAD(i, 2), engine::kSectionReach, "M");
            engine::refuse_beyond(engine::last_read(k0AA), name + "大小", c.FLOAD(i, 3), engine::kLargestAction, "KN");
        }
    }
    ftn::close(k0AA);
}

namespace {

void derive_lists(Common& c) {
    for (int u = 1; u <= c.NS; ++u) {
        c.NPROG(u) = 0;
        for (int p = 1; p <= c.NS_2; ++p)
            if (c.isup_1(p) == u) ++c.NPROG(u);
    }
    c.KLD = c.LD1 >= 1 && c.LD1 <= 4 ? 1 : 0;
    if (c.isup_2(1) < 2) {
        for (int a = 1; a <= c.NS_2; ++a) c.ZN(a) = c.isup_2(a);
    } else {
        c.ZN(1) = 1;
        for (int a = 1; a <= c.NS_2; ++a) c.ZN(a + 1) = c.isup_2(a);
    }
    if (c.isup_2(c.NS_2) < c.M + 1) c.ZN(c.NSPAN_2 + 1) = c.M + 1;
    for (int f = 1; f <= c.NSPAN_2; ++f) {
        const int A = c.ZN(f), B = c.ZN(f + 1);
        if (f == 1 && c.isup_2(1) >= 2) c.ISTAN(f) = A;
        else if (f == c.NSPAN_2 && c.isup_2(c.NS_2) < c.M + 1) c.ISTAN(f) = B;
        else c.ISTAN(f) = (A + B) / 2;
    }
}

void read_eccentricities(Common& c) {
    ftn::open(k001, c.project.file(".001"), ftn::Status::Old);
    skip(k001, 3);
    for (int k = 1; k <= c.NS; ++k) {
        ftn::scan_key(k001, 5, "墩台 ");
        PierBody p;
        read_pier(p, k);
        c.ED_C(k) = p.ecc;
        float sum = 0;
        for (int j = 1; j <= p.NB; ++j) sum += p.EB(j);
        c.EB_C(k) = p.NB < 1 ? p.ecc : p.ecc + sum / p.NB;
    }
    ftn::close(k001);
}

void read_section_data(Common& c) {
    SectionTypes& t = c.types;
    for (Vec* v : {&t.IDD, &t.IWW, &t.XSC, &t.IAA, &t.IVV}) *v = Vec{v->name(), c.NTS};
    t.EPS0 = Mat{"EPS0", c.NTS, 2};
    t.RU = Mat{"RU", c.NTS, 2};
    ftn::open(kSE1, c.project.file(".SE1"), ftn::Status::Old);
    skip(kSE1);
    Vec dropped{"BMAX", c.NTS};
    ftn::ItemList b1, b2;
    for (int I = 1; I <= c.NTS; ++I) {
        for (Vec* v : {&t.IDD, &t.IWW, &t.XSC, &t.IAA, &t.IVV, &dropped}) b1.add((*v)(I));
        for (float* v : {&t.EPS0(I, 1), &t.EPS0(I, 2), &t.RU(I, 1), &t.RU(I, 2)}) b2.add(*v);
    }
    engine::ReadPlace at = engine::next_read(kSE1);
    ftn::read_list(kSE1, b1);
    at = at.ended(kSE1);
    for (int I = 1; I <= c.NTS; ++I)
        engine::check_section_constants(at, I, {t.IDD(I), t.IWW(I), t.XSC(I), t.IAA(I), t.IVV(I)});
    skip(kSE1);
    at = engine::next_read(kSE1);
    ftn::read_list(kSE1, b2);
    // The temperature curvature is 1/RU: hob writes a radius of 1E15 for a section that does
    // not bend, never 0.
    for (int I = 1; I <= c.NTS; ++I)
        for (int m = 1; m <= 2; ++m)
            if (t.RU(I, m) == 0)
                engine::refuse_value(at.ended(kSE1), "截面类型" + std::to_string(I) + " 的温度曲率半径 RU(" +
                                                        std::to_string(m) + ")",
                                     engine::value_text(t.RU(I, m)), "不能为 0");
    ftn::scan_key(kSE1, 16, "  HENG GE BAN   ");
    ftn::read_list(kSE1, c.NHG);
    check_limit("横隔板数 NHG", c.NHG, kMaxDiaphragms);
    // A diaphragm's node indexes the node tables; its weight is a load of that node.
    const engine::ReadPlace nodes = engine::next_read(kSE1);
    ftn::read_list(kSE1, c.NODEHG.section(1, c.NHG));
    for (int i = 1; i <= c.NHG; ++i)
        engine::check_girder_node(nodes.ended(kSE1), "NODEHG(" + std::to_string(i) + ")", static_cast<float>(c.NODEHG(i)),
                                  c.M);
    const engine::ReadPlace weights = engine::next_read(kSE1);
    ftn::read_list(kSE1, c.WHG.section(1, c.NHG));
    for (int i = 1; i <= c.NHG; ++i)
        engine::refuse_beyond(weights.ended(kSE1), [&] { return "WHG(" + std::to_string(i) + ")"; }, c.WHG(i),
                              engine::kLargestAction, "KN");
    ftn::close(kSE1);
}

void read_dead_load(Common& c) {
    ftn::open(kSE3, c.project.file(".SE3"), ftn::Status::Old);
    for (int i = 1; i <= c.M + 1; ++i) {
        ftn::scan_key(kSE3, 16, " PH,EPH,SIUU FOR");
        ftn::read_list(kSE3, c.PH(i), c.EPH(i), c.SIUU(i));
    }
}

}  // namespace

void read_model_input(Common& c) {
    ftn::open(k333, c.project.file(".333"), ftn::Status::Replace);
    read_general_data(c);
    derive_lists(c);
    read_eccentricities(c);
    read_section_data(c);

    Vec ED{"ED", kMaxSupports}, EB{"EB", kMaxSupports};
    for (int p = 1; p <= c.NS_2; ++p) {
        ED(p) = c.ED_C(c.isup_1(p));
        EB(p) = c.EB_C(c.isup_1(p));
    }
    c.BRGOFF = 'N';
    for (int p = 1; p <= c.NS_2; ++p) {
        c.ED_C(p) = ED(p);
        c.EB_C(p) = EB(p);
        const float xsc = c.types.XSC(c.KTS(c.isup_2(p)));
        c.EB_SC(p) = c.EB_C(p) - xsc;
        c.ED_SC(p) = c.ED_C(p) - xsc;
        if (std::fabs(c.EB_SC(p)) > 0.005f) c.BRGOFF = 'Y';
    }
    ftn::write_list(ftn::kConsole, " AUB=", std::string(1, c.BRGOFF));
    read_dead_load(c);
}

void build_model(Common& c) {
    const int M = c.M;
    const SectionTypes& t = c.types;
    for (int n = 1; n <= M + 1; ++n) c.RR0(n) = c.RR0(n) - t.XSC(c.KTS(n));
    c.THETA(1) = 0;
    c.XL(1) = 0;
    for (int i = 1; i <= M; ++i) {
        const double r1 = c.RR0(i), r2 = c.RR0(i + 1);
        // A curve that reverses within the element: the element is straight.
        c.RR(i) = (r1 > 0 && r2 < 0) || (r1 < 0 && r2 > 0) ? 999970.0f : static_cast<float>(0.5 * r2 + 0.5 * r1);
        c.THETA(i + 1) = c.THETA(i) + c.LL(i) / c.RR(i);
        c.XL(i + 1) = c.XL(i) + c.LL(i);
    }
    for (int i = 1; i <= M; ++i) {
        const int K1 = c.KTS(i), K2 = c.KTS(i + 1);
        c.IXX(i) = (c.SIUU(i) + c.SIUU(i + 1)) / 2;
        c.IDD(i) = (t.IDD(K1) + t.IDD(K2)) / 2;
        c.IWW(i) = (t.IWW(K1) + t.IWW(K2)) / 2;
        c.AA(i) = (t.IAA(K1) + t.IAA(K2)) / 2;
        c.IYY(i) = (t.IVV(K1) + t.IVV(K2)) / 2;
    }
    c.PH(1) = c.PH(1) * c.LL(1) / 2;
    c.PH(M + 1) = c.PH(M + 1) * c.LL(M) / 2;
    for (int n = 2; n <= M; ++n) c.PH(n) = (c.LL(n - 1) + c.LL(n)) * c.PH(n) / 2;
    for (int l = 1; l <= c.NHG; ++l) c.PH(c.NODEHG(l)) += c.WHG(l);

    auto support = [&c](int n) {
        for (int k = 1; k <= c.NS_2; ++k)
            if (c.isup_2(k) == n) return true;
        return false;
    };
    int sections = 0;
    for (int n = 1; n <= M + 1; ++n) sections += support(n) ? 0 : 1;
    check_limit("计算截面数 NI", sections, kMaxSections);
    c.NI = 0;
    for (int n = 1; n <= M + 1; ++n) {
        if (support(n)) continue;
        int f = 0;
        for (int s = 1; s <= c.NSPAN_2; ++s)
            if (c.ZN(s) <= n && n <= c.ZN(s + 1)) f = s;
        ++c.NI;
        c.INF(c.NI, 1) = n;
        c.INF(c.NI, 2) = f;
    }
    for (int k = 1; k <= c.NS_2; ++k) {
        c.INS(k, 1) = c.isup_2(k);
        c.INS(k, 2) = k;
        c.RF(k, 1) = static_cast<float>(c.isup_2(k));
    }
    c.NDOF = 7 * (M + 1);
    profile_addresses(c.NDOF, c.ID);
    c.NSKY = c.ID(c.NDOF);
    c.SK = DVec{"SK", c.NSKY};
    c.R = DMat{"R", c.NDOF, 2};
}

namespace {

void text(int unit, const std::string& line) { ftn::write(unit, "(A)", line); }

std::string repeat(int n, const std::string& s) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace

void write_report_head(Common& c) {
    const std::string pad(10, ' ');
    const std::string stars = pad + repeat(59, "*"), frame = pad + "*" + std::string(57, ' ') + "*";
    for (const std::string& line : {stars, frame}) text(k333, line);
    text(k333, pad + "*" + std::string(8, ' ') + "     平 面 弯 曲 挠 曲 扭 转 计 算      " + std::string(9, ' ') + "*");
    for (const std::string& line : {frame, stars}) text(k333, line);

    ftn::write_list(k333);
    ftn::write_list(k333, "  计算墩台信息  INS:");
    for (int k = 1; k <= c.NS_2; ++k) ftn::write(k333, "(2I4)", c.INS(k, 1), c.INS(k, 2));
    ftn::write_list(k333);
    ftn::write_list(k333, "  计算截面信息   INF:");
    ftn::write_list(k333, "  计算截面数     NI:");
    ftn::write(k333, "(10I6)", c.NI);
    ftn::write_list(k333, "  计算截面号、跨号:");
    for (int I = 1; I <= c.NI; ++I) ftn::write(k333, "(2I4)", c.INF(I, 1), c.INF(I, 2));
    ftn::write_list(k333);
    ftn::write_list(k333, "   计算跨的有关数据:");
    ftn::write_list(k333, "   跨    长");
    ftn::write(k333, "(5F10.3)", c.Span_2.section(1, c.NSPAN_2));
    ftn::write_list(k333);

    ftn::write_list(k333);
    ftn::write_list(k333);
    text(k333, "单元   抗弯主惯矩    抗扭惯矩      抗翘曲惯矩  剪力中心半径    单元弧长");
    text(k333, "  I       IXX           IDD           IWW           RR            LL");
    for (int i = 1; i <= c.M; ++i)
        ftn::write(k333, "(I3,5E14.6)", i, c.IXX(i), c.IDD(i), c.IWW(i), c.RR(i), c.LL(i));
    ftn::write_list(k333);
}

void SUPTREAT(Common& c) {
    ftn::open(kPILread, c.project.file(".PIL"), ftn::Status::Old);
    static const int map[7] = {0, 1, 2, 3, 5, 6, 7};
    DMat C{"C", 6, 6};
    DVec F{"F1", 6};
    for (int IS = 1; IS <= c.NS_2; ++IS) {
        PILE11(kPILread, C, F);
        const int N0 = 7 * (c.isup_2(IS) - 1);
        for (int j = 1; j <= 6; ++j) {
            if (j <= 3) c.RF(IS, j + 1) = static_cast<float>(C(j, j));
            else c.RH(IS, j - 3) = static_cast<float>(C(j, j));
            for (int k = 1; k <= j; ++k)
                c.SK(IP(N0 + map[k], N0 + map[j], c.ID)) += static_cast<float>(C(j, k));
        }
    }
    ftn::close(kPILread);
}

void write_restraint_tables(Common& c) {
    ftn::write_list(k333);
    ftn::write_list(k333, "            墩台对挠曲扭转变形的约束条件");
    ftn::write_list(k333, "截面号       竖向位移     绕横轴转动     绕纵轴转动");
    for (int k = 1; k <= c.NS_2; ++k) ftn::write(k333, "(1I6,3E15.6)", c.isup_2(k), c.RF(k, 2), c.RF(k, 3), c.RF(k, 4));
    ftn::write_list(k333);
    ftn::write_list(k333, "            墩台对水平弯曲变形的约束条件");
    ftn::write_list(k333, "截面号       径向位移     绕竖轴转动     纵向位移");
    for (int k = 1; k <= c.NS_2; ++k) ftn::write(k333, "(1I6,3E15.6)", c.isup_2(k), c.RH(k, 1), c.RH(k, 2), c.RH(k, 3));
}

}  // namespace tuz
