// The end of the girder analysis: the computing sections within a quarter span of a support,
// the equivalent rigidity of every span from half-sine loads compared with the closed form of
// a simply supported curved beam, the keyed summary blocks of .IN1 and the end message.
#include <cmath>
#include <string>

#include "engines/tuz/tuz.h"
#include "runtime/fortran/io.h"

namespace tuz {

namespace {
constexpr float kPi = 3.14159f, kOneOverPi = 0.31831014f, kPiSquared = 9.869589f;
}

void near_sections(Common& c) {
    for (int I = 1; I <= c.NI; ++I) {
        const int s = c.INF(I, 1), f = c.INF(I, 2);
        c.NEAR(I) = 0;
        c.SNEAR(I, 1) = c.SNEAR(I, 2) = 0;
        // The quarter of the span the section lies in; next to a support with two bearing
        // lines the program spans are numbered apart from the input spans.
        const float QL = 0.25f * c.Span_2(f);
        for (int u = 1; u <= c.NS; ++u) {
            const int cn = c.isup(u);
            const float d = std::fabs(c.XL(s) - c.XL(cn));
            if (!(d < QL)) continue;
            const float sign = s < cn ? -1.0f : 1.0f;
            c.NEAR(I) = s;
            c.SNEAR(I, 1) = sign * QL;
            c.SNEAR(I, 2) = sign * (QL - d);
        }
    }
}

float FF(float X1, float X2, float L) { return L * (std::cos(kPi * X1 / L) - std::cos(kPi * X2 / L)) * kOneOverPi; }

float FM(float X1, float X2, float XC, float L) {
    const float l = kOneOverPi * L, b = 1 / l, a1 = b * X1, a2 = b * X2;
    return l * ((std::sin(a2) - std::sin(a1) - a2 * std::cos(a2) + a1 * std::cos(a1)) * l -
                (std::cos(a1) - std::cos(a2)) * XC);
}

void D0R0(Common& c, int NODE) {
    for (int i = 1; i <= c.NSPAN_2; ++i) {
        if (c.MID(i) != NODE) continue;
        const double w = c.R(7 * NODE - 6, 1), phi = c.R(7 * NODE - 4, 2);
        const int A = c.ZN(i), B = c.ZN(i + 1);
        double wA = c.R(7 * A - 6, 1), phiA = c.R(7 * A - 4, 2), wB = c.R(7 * B - 6, 1), phiB = c.R(7 * B - 4, 2);
        if (A == 1 && c.isup(1) > 1) {
            wB = wA, phiB = phiA;
        } else if (B == c.M + 1 && c.isup(c.NS) < c.M + 1) {
            wA = wB, phiA = phiB;
        }
        c.EJGK(i, 1) = static_cast<float>(w - 0.5 * (wA + wB));
        c.EJGK(i, 2) = static_cast<float>(phi - 0.5 * (phiA + phiB));
    }
}

void EQUIVA(Common& c, int IS, float IWWS, float IXXS, float IDDS, float RS, float L) {
    const float E = c.E, G = c.G;
    const float k2 = kPiSquared / (L * L), k4 = k2 * k2, RS2 = RS * RS;
    const float a11 = (IWWS / RS2 + IXXS) * E * k4 + IDDS * G * k2 / RS2;
    const float a12 = ((IDDS * G + IXXS * E) * k2 + IWWS * E * k4) / RS;
    const float a22 = (IXXS / RS2 + IWWS * k4) * E + IDDS * G * k2;
    const float det = a22 * a11 - a12 * a12;
    const float num = (E * IXXS / RS2) * (G * IDDS * k2 / RS2) - (E * IXXS * k4) * (G * IDDS * k2);
    const float d1 = c.EJGK(IS, 1), d2 = c.EJGK(IS, 2);
    const float den = (G * IDDS * k2 / RS2) * (d1 * det - E * IWWS * k4) - (G * IDDS * k2) * (d2 * det - E * IWWS * k4 / RS2);
    // A span that ends at a free girder end measures nothing against the closed form (its
    // relative deflection and twist are zero, and so is the denominator): it keeps the
    // coefficient 1, the rigidity of the section itself.
    c.EJGK(IS, 1) = den == 0 ? 1.0f : num / den;
    c.EJGK(IS, 2) = 1.0f;
}

void equivalent_rigidity(Common& c) {
    ftn::write_list(kLog, " 开始计算各跨等效刚度系数");
    for (int f = 1; f <= c.NSPAN_2; ++f) {
        const int A = c.ZN(f), B = c.ZN(f + 1);
        const float SL = c.Span_2(f);
        c.RSPAN(f) = c.RR0(c.MID(f));
        for (int j = 1; j <= c.NDOF; ++j) c.R(j, 1) = c.R(j, 2) = 0;
        // The half-sine load lumped to the nodes: a vertical load in column 1, a torque in
        // column 2, each as a force and a moment about the node.
        auto load = [&c](int node, float force, float moment) {
            const int N0 = 7 * (node - 1);
            c.R(N0 + 1, 1) = force, c.R(N0 + 2, 1) = moment;
            c.R(N0 + 3, 2) = force, c.R(N0 + 4, 2) = moment;
        };
        load(A, FF(0, c.LL(A) / 2, SL), FM(0, c.LL(A) / 2, 0, SL));
        float x = 0;
        for (int j = A + 1; j <= B - 1; ++j) {
            x += c.LL(j - 1);
            const float xl = x - c.LL(j - 1) / 2, xr = x + c.LL(j) / 2;
            load(j, FF(xl, xr, SL), FM(xl, xr, x, SL));
        }
        const float xl = SL - c.LL(B - 1) / 2;
        load(B, FF(xl, SL, SL), FM(xl, SL, SL, SL));
        loads_on_shear_centre(c);
        SOLVE(c.SK, c.R, c.ID, c.NDOF);
        ECQM(c);
        D0R0(c, c.MID(f));
        const int n = c.ISTAN(f), t = c.KTS(n);
        EQUIVA(c, f, c.types.IWW(t), c.SIUU(n), c.types.IDD(t), c.RSPAN(f), SL);
    }
    ftn::write(k333, "(A)", "");
    ftn::write(k333, "(A)", "");
    ftn::write(k333, "(A)", "  Coefficients of equivalent rigidity");
    ftn::write(k333, "(A)", "");
    ftn::write(k333, "(A)", "  STANDARD");
    ftn::write(k333, "(A)", "  SECTION        for EIX        for GID");
    for (int f = 1; f <= c.NSPAN_2; ++f) ftn::write(k333, "(I6,3X,2F15.4)", c.ISTAN(f), c.EJGK(f, 1), c.EJGK(f, 2));
}

namespace {

// The block that ends .IN1 of an open deck: the St Venant part of the torque of every computing
// section under the dead load and the deck forces (in pairs), under the temperature cases (a
// list per case) and under a 1 m settlement of each program support (a list per support), then
// the section's St Venant torque lines under a vertical force and under a torque (continuous
// at the section: a torque there steps only the warping torque). Its girders take their
// torques from these.
void write_st_venant_torques(Common& c) {
    const int NI = c.NI, nodes = c.M + 1;
    ftn::write_list(kIN1, engine::kStVenantLines);
    Vec dead{"TVD", 2 * kMaxSections};
    for (int I = 1; I <= NI; ++I) dead(2 * I - 1) = c.TVHP(I), dead(2 * I) = c.TVHP3(I);
    ftn::write(kIN1, "(6E13.6)", dead.section(1, 2 * NI));
    ftn::write_list(kIN1, "((TVTEMP(I,J),I=1,NI),J=1,3) 温升 1°C, 日照温差模式一, 模式二");
    for (int J = 1; J <= 3; ++J) ftn::write(kIN1, "(6E13.6)", c.TVTEMP.section(1, NI, J));
    ftn::write_list(kIN1, "((TVSET(I,K),I=1,NI),K=1,NS_2) 墩台沉降 1 M");
    for (int K = 1; K <= c.NS_2; ++K) ftn::write(kIN1, "(6E13.6)", c.TVSET.section(1, NI, K));
    static const char* const titles[2] = {"(I3,' #截面 TVP(P=1) 竖向力产生的、截面自由扭转扭矩影响线')",
                                          "(I3,' #截面 TVT(T=1) 扭矩产生的、  截面自由扭转扭矩影响线')"};
    for (int I = 1; I <= NI; ++I)
        for (int l = 1; l <= 2; ++l) {
            ftn::write(kIN1, titles[l - 1], c.INF(I, 1));
            ftn::write(kIN1, "(6E13.6)", c.TVL.section(1, nodes, l, I));
        }
}

}  // namespace

void write_summary(Common& c) {
    const int NI = c.NI, listed = c.NS_2 + c.NSPAN_2;
    ftn::write_list(kIN1, "NI");
    ftn::write(kIN1, "(10I6)", NI);
    ftn::write_list(kIN1, "((INF(I,J),I=1,NI),J=1,2)");
    ftn::write(kIN1, "(10I6)", c.INF.section(1, NI, 1), c.INF.section(1, NI, 2));
    ftn::write_list(kIN1, "(NEAR(I),I=1,NI)");
    ftn::write(kIN1, "(10I6)", c.NEAR.section(1, NI));
    ftn::write_list(kIN1, " ((SNEAR(I,J),J=1,2),I=1,NI)");
    ftn::ItemList snear;
    for (int I = 1; I <= NI; ++I) snear.add(c.SNEAR(I, 1)), snear.add(c.SNEAR(I, 2));
    ftn::write(kIN1, "(6E13.6)", snear);
    ftn::write_list(kIN1, "NFL************");
    ftn::write(kIN1, "(10I6)", c.NPF);
    ftn::write_list(kIN1, "((FLOAD(I,J),J=1,3),I=1,NFL)");
    Vec arm{"arm", 2 * kMaxDeckForces};
    ftn::ItemList deck;
    for (int v = 1; v <= c.NPF; ++v) {
        arm(v) = c.PFX(v) - c.types.XSC(c.KTS(static_cast<int>(c.PFN(v))));
        deck.add(c.PFN(v)), deck.add(arm(v)), deck.add(c.PFP(v));
    }
    ftn::write(kIN1, "(6E13.6)", deck);
    ftn::write_list(kIN1, " (VSH(I),MSH(I),TSH(I),I=1,NS_2)");
    ftn::ItemList supports;
    for (int k = 1; k <= c.NS_2; ++k) supports.add(c.VSH(k)), supports.add(c.MSH(k)), supports.add(c.TSH(k));
    ftn::write(kIN1, "(6E13.6)", supports);
    auto triples = [&c, NI](const char* title, Vec& a, Vec& b, Vec& d) {
        ftn::write_list(kIN1, title);
        ftn::ItemList list;
        for (int I = 1; I <= NI; ++I) list.add(a(I)), list.add(b(I)), list.add(d(I));
        ftn::write(kIN1, "(6E13.6)", list);
    };
    triples(" (MXHP(I),QYHP(I),TZHP(I),I=1,NI)", c.MXHP, c.QYHP, c.TZHP);
    triples(" (MXHP3(I),QYHP3(I),TZHP3(I),I=1,NI)", c.MXHP3, c.QYHP3, c.TZHP3);
    ftn::write_list(kIN1, " (DEFH(I),ROTH(I),I=1,NSPAN_2+NS_2)");
    ftn::ItemList deflections;
    for (int i = 1; i <= listed; ++i) deflections.add(c.DEFH(i)), deflections.add(c.ROTH(i));
    ftn::write(kIN1, "(6E13.6)", deflections);
    ftn::write_list(kIN1, " ((EJGK(I,J),J=1,2),I=1,NSPAN_2)");
    ftn::ItemList rigidity;
    for (int f = 1; f <= c.NSPAN_2; ++f) rigidity.add(c.EJGK(f, 1)), rigidity.add(c.EJGK(f, 2));
    ftn::write(kIN1, "(6E13.6)", rigidity);
    ftn::write_list(kIN1, " (MID(I),ISTAN(I),RSPAN(I),I=1,NSPAN_2)");
    for (int f = 1; f <= c.NSPAN_2; ++f) ftn::write(kIN1, "(2I6,1E13.6)", c.MID(f), c.ISTAN(f), c.RSPAN(f));
    ftn::write_list(kIN1, " (MIDISUP_2(I),I=1,NSPAN_2+NS_2)");
    ftn::write(kIN1, "(10I6)", c.MIDISUP_2.section(1, listed));
    const std::pair<const char*, Vec*> eccentricities[4] = {
        {"(EB_SC(I),I=1,NS_2)", &c.EB_SC}, {"(EB_C(I),I=1,NS_2)", &c.EB_C},
        {"(ED_SC(I),I=1,NS_2)", &c.ED_SC}, {"(ED_C(I),I=1,NS_2)", &c.ED_C}};
    for (const auto& [title, values] : eccentricities) {
        ftn::write_list(kIN1, title);
        ftn::write(kIN1, "(6E13.6)", values->section(1, c.NS_2));
    }
    if (c.OPEN_DECK) write_st_venant_torques(c);
    ftn::close(kIN1);
}

void write_end_message() {
    for (const char* line : {
             "", "  纵向影响线计算程序 TUZ 运行结束", "", "",
             "  ①恒载、均匀温升 1°Ｃ、竖向温度模式一、竖向温度模式二分别作用下",
             "    产生的墩台节点位移、平面内力、挠曲扭转内力见文件 *.333",
             "  ②各墩台单独沉降产生的平面内力、挠曲扭转内力见文件 *.332",
             "  ③各墩台单独沉降产生的墩台受力, 见文件 *.331",
             "  ④单位竖向力、单位扭矩产生的墩台受力、截面内力、位移影响线    见文件 *.IN1",
             "  ⑤单位水平力产生的墩台水平力影响线见文件 *.TUZ", "", "  请运行动态加载程序 WUL", "",
             "  或运行绘图程序 RY4, 然后进入 AUTOCAD, 绘制纵向影响线图", "", "", ""})
        ftn::write(kLog, "(A)", std::string(line));
}

}  // namespace tuz
