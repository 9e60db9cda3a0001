// The bearing and pier eccentricity tables and the three temperature cases of the girder: a
// uniform rise of 1 °C and the two vertical temperature modes (an axial strain and a curvature
// per section type), each solved with the factorised matrix and reported in .333.
#include <cmath>
#include <string>

#include "engines/tuz/tuz.h"
#include "runtime/fortran/io.h"

namespace tuz {

namespace {

// The case names, 14 bytes each in the reports.
const char* const kCaseName[4] = {"", "均匀温升 1°Ｃ", "竖向温度模式一", "竖向温度模式二"};

void write_eccentricities(const Common& c, const char* title, const char* heads, const Vec& E, const Vec& ESC) {
    ftn::write_list(k333);
    ftn::write_list(k333, title);
    ftn::write_list(k333, heads);
    for (int k = 1; k <= c.NS_2; ++k) ftn::write(k333, "(4X,1I6,16X,2F9.4)", c.isup_2(k), E(k), ESC(k));
}

// The axial temperature strain of element e in a case: ALPHAT for the uniform rise, else the
// mean equivalent strain of the mode at its two end sections.
float strain(const Common& c, int ICASE, int e) {
    if (ICASE == 1) return c.ALPHAT;
    return 0.5f * c.types.EPS0(c.KTS(e + 1), ICASE - 1) + 0.5f * c.types.EPS0(c.KTS(e), ICASE - 1);
}

// The free thermal deformation of element e in a case (zero for the uniform rise).
void free_deformation(const Common& c, int ICASE, int e, double V[8]) {
    for (int j = 0; j < 8; ++j) V[j] = 0;
    if (ICASE == 1) return;
    TMEMBER(c.RR0(e), c.RR0(e + 1), c.types.RU(c.KTS(e), ICASE - 1), c.types.RU(c.KTS(e + 1), ICASE - 1), c.LL(e), V);
}

}  // namespace

void PPTEM1(const Common& c, int IE, float FAC, double F[6]) {
    const float d = c.AA(IE) * FAC * c.ALPHAT * c.E;
    const double P[6] = {0, 0, -d, 0, 0, d};
    DMat T{"T", 6, 6};
    TGTL(c, IE, T);
    DMUL(6, 6, 1, &T(1, 1), P, F);
}

void TMEMBER(float R1, float R2, float H1, float H2, float LEN, double V[8]) {
    for (int end = 0; end < 2; ++end) {
        const double Rn = end == 0 ? R1 : R2, H = end == 0 ? H1 : H2;
        double* v = V + 4 * end;
        if (H >= 1.0e15) {
            v[0] = v[1] = v[2] = v[3] = 0;
            continue;
        }
        const double A = std::fabs(Rn), s = Rn < 0 ? -1.0 : 1.0;
        const double h = (H / A) * (H / A) + 1, q = std::sqrt(h);
        const double p1 = A / h, p2 = H / h, p3 = H / (q * A), p4 = 1 / q, r = H / q;
        const double cs = std::cos(double(LEN) / (2 * r)), sn = std::sin(double(LEN) / (2 * r));
        const double X = p3 * cs * r + p1, Y = sn * r, Z = p2 - cs * r * p4, D = std::sqrt(X * X + Y * Y);
        const double u = Z / (D * D);
        v[0] = Z;
        if (end == 0) {
            v[1] = -sn * p4;
            v[2] = -s * Z / D;
            v[3] = s * ((u * X * p3 + p4) * sn - u * cs) / D;
        } else {
            v[1] = sn * p4;
            v[2] = -s * Z / D;
            v[3] = s * (u * cs - (u * X * p3 + p4) * sn) / D;
        }
    }
}

void TEMPERATURE(Common& c, int ICASE) {
    const std::string name = kCaseName[ICASE];
    ftn::write(kLog, "(' 计算',1A14,'产生的内力、位移和墩台力')", name);
    for (int j = 1; j <= c.NDOF; ++j) c.R(j, 1) = c.R(j, 2) = 0;
    for (int I = 1; I <= c.NI; ++I) c.HM(I) = c.AN(I) = 0;
    for (int IE = 1; IE <= c.M; ++IE) {
        const float FAC = ICASE == 1 ? 1.0f : strain(c, ICASE, IE) / c.ALPHAT;
        double F[6];
        PPTEM1(c, IE, FAC, F);
        const int N0 = 7 * (IE - 1);
        for (int i = 1; i <= 3; ++i) {
            c.R(N0 + 4 + i, 1) += F[i - 1];
            c.R(N0 + 11 + i, 1) += F[i + 2];
        }
    }
    if (ICASE >= 2) {
        DMat S{"S", 8, 8};
        for (int IE = 1; IE <= c.M; ++IE) {
            double V[8], F[8];
            free_deformation(c, ICASE, IE, V);
            FORMKC(c, c.E, c.G, IE, S);
            DMUL(8, 8, 1, &S(1, 1), V, F);
            const int N0 = 7 * (IE - 1);
            for (int i = 1; i <= 4; ++i) {
                c.R(N0 + i, 1) += F[i - 1];
                c.R(N0 + 7 + i, 1) += F[i + 3];
            }
        }
    }
    // The end forces of an element whose end is offset to a bearing point are those of its
    // shear-centre freedoms, as the dead load is.
    loads_on_shear_centre(c);
    SOLVE(c.SK, c.R, c.ID, c.NDOF);

    ftn::write_list(k333);
    ftn::write(k333, "('  由于上部结构',1A14,'而在墩台和跨中截面产生位移:')", name);
    ftn::write(k333, "('截面   竖向位移     绕横轴转动   绕纵轴转动','   径向位移     绕竖轴转动   纵向位移')");
    for (int i = 1; i <= c.NS_2 + c.NSPAN_2; ++i) {
        const int n = c.MIDISUP_2(i), N0 = 7 * (n - 1);
        ftn::write(k333, "(1I3,6E12.5)", n, c.R(N0 + 1, 1), c.R(N0 + 2, 1), c.R(N0 + 3, 1), c.R(N0 + 5, 1),
                   c.R(N0 + 6, 1), c.R(N0 + 7, 1));
    }

    // In-plane forces of the displacements less the free thermal elongation of each element.
    for (int I = 1; I <= c.NI; ++I) {
        const int n = c.INF(I, 1);
        auto add = [&](int e, int from) {
            const double w = 0.5 * c.LL(e) * strain(c, ICASE, e);
            const double U0[6] = {0, 0, w, 0, 0, -w};
            DMat T{"T", 6, 6};
            TGTL(c, e, T);
            double W[6], U[6], F[3] = {0, 0, 0};
            DMUL(6, 6, 1, &T(1, 1), U0, W);
            for (int i = 1; i <= 3; ++i) {
                U[i - 1] = c.R(7 * (from - 1) + 4 + i, 1) + W[i - 1];
                U[i + 2] = c.R(7 * from + 4 + i, 1) + W[i + 2];
            }
            if (e == n - 1) MNQ1(c, n, U, F);
            else MNQ2(c, n, U, F);
            c.HM(I) += static_cast<float>(F[1]);
            c.AN(I) += static_cast<float>(F[2]);
        };
        if (n >= 2) add(n - 1, n - 1);
        if (n < c.M + 1) add(n, n);
        if (n > 1 && n < c.M + 1) {
            c.HM(I) = 0.5f * c.HM(I);
            c.AN(I) = 0.5f * c.AN(I);
        }
    }
    ECQM(c);
    ftn::write(k333, "(/,2X,1A14,'使各计算截面受到的横弯矩和轴向力')", name);
    ftn::write(k333, "('  水平弯矩.  面向 Z 轴前进方向、右侧受拉为正',/,'  轴向力.  压力为正',/,"
                     "'  =============================================')");
    ftn::write_list(k333, "  截面  水平弯矩(KN*M)  轴向力(KN)");
    for (int I = 1; I <= c.NI; ++I) ftn::write(k333, "(2X,I4,4X,2E13.6)", c.INF(I, 1), c.HM(I), c.AN(I));
    FTEMP(c, ICASE);
}

void FTEMP(Common& c, int ICASE) {
    const double D2[8] = {};
    for (int I = 1; I <= c.NI; ++I) {
        const int n = c.INF(I, 1);
        double V[8], D1[8];
        // The St Venant torque of the element ends beside the node, from the twist the girder
        // is held to beyond its free thermal twist.
        double sv_left = 0, sv_right = 0;
        if (n < c.M + 1) {
            free_deformation(c, ICASE, n, V);
            for (int j = 1; j <= 4; ++j) {
                D1[j - 1] = c.R(7 * (n - 1) + j, 1) - V[j - 1];
                D1[j + 3] = c.R(7 * n + j, 1) - V[j + 3];
            }
            MQTB2(c, n, D1, D2);
            sv_right = st_venant_end(c, n, D1[3], D1[1]);
        }
        if (n >= 2) {
            free_deformation(c, ICASE, n - 1, V);
            for (int j = 1; j <= 4; ++j) {
                D1[j - 1] = c.R(7 * (n - 2) + j, 1) - V[j - 1];
                D1[j + 3] = c.R(7 * (n - 1) + j, 1) - V[j + 3];
            }
            MQTB1(c, n, D1, D2);
            sv_left = st_venant_end(c, n - 1, D1[7], D1[5]);
        }
        for (int f = 1; f <= 4; ++f) {
            const float left = c.SFL(2 * f - 1), right = c.SFR(2 * f - 1);
            c.FORCE(I, f) = n == c.M + 1 ? left : n == 1 ? right : 0.5f * right + 0.5f * left;
        }
        c.TVTEMP(I, ICASE) = static_cast<float>(n == c.M + 1 ? sv_left : n == 1 ? sv_right : 0.5 * sv_right + 0.5 * sv_left);
    }
    ftn::write(k333, "(/,2X,1A14,'所产生的上部结构挠曲扭转内力:',/,' 截面       绕横轴弯矩      绕纵轴扭矩      竖向剪力',"
                     "'        双力矩',/,'            MX(KN*M)        TZ(KN*M)        QY(KN)','          BI(KN*M*M)')",
               kCaseName[ICASE]);
    for (int I = 1; I <= c.NI; ++I)
        ftn::write(k333, "(I6,2X,4E16.8)", c.INF(I, 1), c.FORCE(I, 1), c.FORCE(I, 2), c.FORCE(I, 3), c.FORCE(I, 4));
}

void temperature_cases(Common& c) {
    // The strain of the vertical modes is handed over as a multiple of the expansion coefficient.
    if (c.ALPHAT == 0) refuse(" 温度线膨胀系数 ALPHAT 为零, 无法计算温度作用, 请检查总体信息");
    write_eccentricities(c, "   支座中心相对桥梁设计中心、剪力中心的偏心距(M):", " 墩台截面号    偏心EB_C    偏心EB_SC(M)",
                         c.EB_C, c.EB_SC);
    write_eccentricities(c, "   墩台中心相对桥梁设计中心、剪力中心的偏心距(M):", " 墩台截面号    偏心ED_C    偏心ED_SC(M)",
                         c.ED_C, c.ED_SC);
    static const char* const middles[4] = {
        "", "         温  升  1°Ｃ   作   用   结   果         ", "      日  照  温  差 (模式一)  作  用  结  果      ",
        "      日  照  温  差 (模式二)  作  用  结  果      "};
    for (int ICASE = 1; ICASE <= 3; ++ICASE) {
        write_result_banner(middles[ICASE]);
        TEMPERATURE(c, ICASE);
    }
    ftn::close(k331);
}

}  // namespace tuz
