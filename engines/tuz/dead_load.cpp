// The dead load (self-weight with deck, diaphragms and pier-top loads, column 1) and the
// permanent concentrated deck forces (column 2) solved together: support forces, pier-top
// displacements, the largest deflection of every span and the section forces in .333.
#include <algorithm>
#include <cmath>
#include <string>

#include "engines/tuz/tuz.h"
#include "runtime/fortran/io.h"

namespace tuz {

// The element lengths of a span may differ from the span by rounding (0.01 m a span), so a
// force the input put at the end of the girder may lie that far beyond the last node.
float girder_reach(const Common& c) { return 0.01f * static_cast<float>(c.NSPAN); }

void check_deck_forces(const Common& c) {
    for (int j = 1; j <= c.NFL; ++j) {
        const float x = c.FLOAD(j, 1);
        if (x >= c.XL(1) - girder_reach(c) && x <= c.XL(c.M + 1) + girder_reach(c)) continue;
        ftn::write(kLog, "(' 第',I3,' 个桥面永久性集中力的纵坐标',F10.3,' 不在主梁上 (',F9.3,' 至',F9.3,' m), 请检查可变荷载数据 *.0A7')",
                   j, x, c.XL(1), c.XL(c.M + 1));
        ftn::stop(1);
    }
}

void PFLOAD(const Common& c, int& NPF, Vec& PFN, Vec& PFX, Vec& PFP) {
    for (int r = 1; r <= 2 * c.NFL; ++r) PFN(r) = PFX(r) = PFP(r) = 0;
    for (int j = 1; j <= c.NFL; ++j) {
        // check_deck_forces has refused a force beyond the girder's reach; within it, the
        // force is held at the girder's end.
        const float x = std::clamp(c.FLOAD(j, 1), c.XL(1), c.XL(c.M + 1));
        int k = 1;
        while (k < c.M && !(c.XL(k) <= x && x <= c.XL(k + 1))) ++k;
        const float xi = (c.XL(k + 1) - x) / c.LL(k);
        const float Pk = c.FLOAD(j, 3) * xi, Pk1 = c.FLOAD(j, 3) - Pk;
        PFN(2 * j - 1) = static_cast<float>(k), PFX(2 * j - 1) = c.FLOAD(j, 2), PFP(2 * j - 1) = Pk;
        PFN(2 * j) = static_cast<float>(k + 1), PFX(2 * j) = c.FLOAD(j, 2), PFP(2 * j) = Pk1;
    }
    NPF = 0;
    for (int r = 1; r <= 2 * c.NFL; ++r) {
        if (std::fabs(PFP(r)) < 0.001f) continue;
        ++NPF;
        PFN(NPF) = PFN(r), PFX(NPF) = PFX(r), PFP(NPF) = PFP(r);
    }
}

namespace {

void text(const std::string& line) { ftn::write(k333, "(A)", line); }

}  // namespace

void write_result_banner(const std::string& middle) {
    const std::string pad(10, ' '), ats(53, '@'), frame = pad + "@" + std::string(51, ' ') + "@";
    ftn::write_list(k333);
    text(pad + ats);
    text(frame);
    text(pad + "@" + middle + "@");
    text(frame);
    text(pad + ats);
}

namespace {

// The displacements of the support node of program support k in column K.
void node_displacements(const Common& c, int k, int K, double D[7]) {
    const int I0 = 7 * (c.INS(k, 1) - 1);
    for (int d = 1; d <= 7; ++d) D[d - 1] = c.R(I0 + d, K);
}

void support_forces(Common& c) {
    ftn::write_list(k333);
    text("    恒载对墩台的作用力:");
    ftn::write_list(k333);
    text("墩台 竖向轴力 绕水平横轴力矩 绕水平纵轴力矩 水平横向剪力  绕竖轴扭矩 水平纵向剪力");
    text("       (KN)         (KNM)        (KNM)        (KN)        (KNM)        (KN)");
    DMat A{"A11", 6, 6};
    DVec F1{"F1", 6};
    for (int k = 1; k <= c.NS_2; ++k) {
        PILE11(kPILread, A, F1);
        double D[7], F[6], G[6];
        node_displacements(c, k, 1, D);
        PILEF(A, D, F);
        node_displacements(c, k, 2, D);
        PILEF(A, D, G);
        ftn::write(k333, "(I2,6E13.6)", k, F[0] + G[0], -(F[1] + G[1]), F[2] + G[2], F[3] + G[3], F[4] + G[4],
                   F[5] + G[5]);
        c.VSH(k) = static_cast<float>(F[0] + G[0]);
        c.MSH(k) = static_cast<float>(-(F[1] + G[1]));
        c.TSH(k) = static_cast<float>(F[2] + G[2]);
    }
    ftn::write_list(k333);
    ftn::write_list(k333);
    ftn::write_list(k333);
    text("    恒载作用下墩顶位移:");
    text("   竖向位移     绕横轴转动   绕纵轴转动   径向位移     绕竖轴转动   纵向位移");
    for (int k = 1; k <= c.NS_2; ++k) {
        double D1[7], D2[7], S[6];
        node_displacements(c, k, 1, D1);
        node_displacements(c, k, 2, D2);
        int i = 0;
        for (int d : {1, 2, 3, 5, 6, 7}) S[i++] = D1[d - 1] + D2[d - 1];
        ftn::write(k333, "(6E13.6)", S[0], S[1], S[2], S[3], S[4], S[5]);
    }
}

void largest_deflections(Common& c) {
    ftn::write_list(k333, "   恒载作用下各跨挠度绝对值最大所在截面：");
    ftn::write_list(k333, "   跨号   截面号      绝对值最大挠度(M)");
    auto w = [&c](int u) { return c.R(7 * (u - 1) + 1, 1) + c.R(7 * (u - 1) + 1, 2); };
    for (int f = 1; f <= c.NSPAN_2; ++f) {
        const int A = c.ZN(f), B = c.ZN(f + 1);
        double DMIN = 100000.0, DMAX = -100000.0;
        int NMIN = 0, NMAX = 0;
        for (int u = A + 1; u <= B - 1; ++u) {
            const double d = w(u);
            if (d < DMIN) DMIN = d, NMIN = u;
            if (d > DMAX) DMAX = d, NMAX = u;
        }
        double value = 0;
        if (f == 1 && c.isup_2(1) >= 2) {
            c.MID(f) = A, value = w(A);
        } else if (f == c.NSPAN_2 && c.isup_2(c.NS_2) < c.M + 1) {
            c.MID(f) = B, value = w(B);
        } else if (NMIN == 0) {
            // A span between two supports on neighbouring nodes has no node to report.
            ftn::write(kLog, "(' 程序跨',I3,' (结点',I4,' 至',I4,') 内没有计算截面, 请在跨内至少设一个结点')", f, A, B);
            ftn::stop(1);
        } else if (std::fabs(DMIN) > DMAX) {
            c.MID(f) = NMIN, value = DMIN;
        } else {
            c.MID(f) = NMAX, value = DMAX;
        }
        ftn::write(k333, "(1I8,1I10,1F15.5)", f, c.MID(f), static_cast<float>(value));
    }
    const int N = c.NS_2 + c.NSPAN_2;
    for (int k = 1; k <= c.NS_2; ++k) c.MIDISUP_2(k) = c.isup_2(k);
    for (int f = 1; f <= c.NSPAN_2; ++f) c.MIDISUP_2(c.NS_2 + f) = c.MID(f);
    for (int i = 1; i <= N - 1; ++i)
        for (int j = i + 1; j <= N; ++j)
            if (c.MIDISUP_2(j) < c.MIDISUP_2(i)) std::swap(c.MIDISUP_2(i), c.MIDISUP_2(j));
}

void section_forces(Common& c) {
    ftn::write_list(k333);
    text("  恒载使各计算截面受到的水平弯矩和轴向力");
    XYFORCE(c, k333);
    ftn::write_list(k333);
    text("  恒载使各计算截面受到的挠曲扭转内力");
    YZFORCE(c, k333, 1);
    for (int I = 1; I <= c.NI; ++I) c.MXHP(I) = c.FORCE(I, 1), c.QYHP(I) = c.FORCE(I, 2), c.TZHP(I) = c.FORCE(I, 3);
    ftn::write_list(k333);
    text("  桥面永久性集中力使各计算截面受到的挠曲扭转内力");
    YZFORCE(c, k333, 2);
    for (int I = 1; I <= c.NI; ++I)
        c.MXHP3(I) = c.FORCE(I, 1), c.QYHP3(I) = c.FORCE(I, 2), c.TZHP3(I) = c.FORCE(I, 3);
    for (int I = 1; I <= c.NI; ++I) {
        c.TVHP(I) = st_venant_torque(c, c.INF(I, 1), 1);
        c.TVHP3(I) = st_venant_torque(c, c.INF(I, 1), 2);
    }
}

}  // namespace

void dead_load(Common& c) {
    ftn::write_list(kLog, "计算恒载下产生的内力");
    write_result_banner("       恒     载     作     用     结     果       ");
    ftn::open(kPILread, c.project.file(".PIL"), ftn::Status::Old);
    for (int j = 1; j <= c.NDOF; ++j) c.R(j, 1) = c.R(j, 2) = 0;
    for (int t = 1; t <= c.M + 1; ++t) {
        c.R(7 * (t - 1) + 1, 1) = c.PH(t);
        c.R(7 * (t - 1) + 3, 1) = c.MT(t);
    }
    check_deck_forces(c);
    PFLOAD(c, c.NPF, c.PFN, c.PFX, c.PFP);
    for (int v = 1; v <= c.NPF; ++v) {
        const int u = static_cast<int>(c.PFN(v));
        const float e = c.PFX(v) - c.types.XSC(c.KTS(u));
        c.R(7 * (u - 1) + 1, 2) += c.PFP(v);
        c.R(7 * (u - 1) + 3, 2) += e * c.PFP(v);
        c.PH(u) += c.PFP(v);
        c.MT(u) += e * c.PFP(v);
    }
    loads_on_shear_centre(c);
    DMat A{"A11", 6, 6};
    DVec F1{"F1", 6};
    for (int k = 1; k <= c.NS_2; ++k) {
        PILE11(kPILread, A, F1);
        const int I0 = 7 * (c.isup_2(k) - 1);
        for (int d = 1; d <= 3; ++d) c.R(I0 + d, 1) += F1(d);
        for (int d = 4; d <= 6; ++d) c.R(I0 + d + 1, 1) += F1(d);
    }
    ftn::rewind(kPILread);
    SOLVE(c.SK, c.R, c.ID, c.NDOF);
    support_forces(c);
    ftn::close(kPILread);
    ECQM(c);
    largest_deflections(c);
    section_forces(c);
}

}  // namespace tuz
