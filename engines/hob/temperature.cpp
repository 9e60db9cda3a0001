// Vertical temperature: the project's curve (.0AA), the profiles of a section type, the
// uniform strain and curvature of the whole section, and the self-stress a plane section
// locks in.
#include <cmath>

#include "engines/hob/hob.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"

namespace hob {

namespace {

// A curve of n points: its count, a label, the n-1 spacings of the points from the top
// downward, a label, the n temperatures. The count is held to the table, each spacing to a step
// down (the profile divides by the steps) within the outline's reach.
void read_points(Ints& count, Mat& spacing, Mat& temperature, int m) {
    ftn::read_list(k0AA, count(m));
    const int32_t most = temperature.dim(1).hi;
    if (count(m) < 1 || count(m) > most)
        engine::refuse_value(engine::last_read(k0AA), "温度曲线点数", engine::value_text(count(m)),
                             "不在 1-" + std::to_string(most) + " 之间");
    skip(k0AA);
    const engine::ReadPlace at = engine::next_read(k0AA);
    ftn::read_list(k0AA, spacing.section(1, count(m) - 1, m));
    for (int k = 1; k < count(m); ++k)
        if (!(spacing(k, m) > 0) || spacing(k, m) > 1.0E4f)
            engine::refuse_value(at.ended(k0AA), "温度曲线点" + std::to_string(k) + " 与点" + std::to_string(k + 1) + " 的间距",
                                 engine::value_text(spacing(k, m)), "应大于 0 且不超过 10000 M");
    skip(k0AA);
    ftn::read_list(k0AA, temperature.section(1, count(m), m));
}

}  // namespace

void read_temperature_curve(TemperatureCurve& cv) {
    ftn::scan_key(k0AA, 16, "竖向温度曲线模型");
    ftn::read_list(k0AA, cv.KTMOD);
    switch (cv.KTMOD) {
    case 0:
    case 1:
        skip(k0AA);
        ftn::read_list(k0AA, cv.TUP(1, 1));
        skip(k0AA);
        ftn::read_list(k0AA, cv.TUP(1, 2));
        break;
    case 2:
        for (int m = 1; m <= 2; ++m) {
            skip(k0AA, 2);
            read_points(cv.NUP, cv.DUP, cv.TUP, m);
        }
        break;
    case 3:
        for (int m = 1; m <= 2; ++m) {
            skip(k0AA, m == 1 ? 2 : 3);
            read_points(cv.NUP, cv.DUP, cv.TUP, m);
            skip(k0AA, 2);
            read_points(cv.NLO, cv.DLO, cv.TLO, m);
        }
        break;
    default:
        // No other curve model exists: the data cannot be read, nor the temperature computed.
        ftn::write_list(kLog, "竖向温度曲线模型 KTMOD=", cv.KTMOD, "  只能为 0, 1, 2 或 3, 程序无法继续");
        ftn::stop(1);
    }
}

void NTTYYT(const TemperatureCurve& cv, int IS, int NW, const Mat& YWL, const Mat& BWL, TemperatureProfile& p) {
    for (int m = 1; m <= 2; ++m) {
        const float T = cv.TUP(1, m);
        if (cv.KTMOD == 1) {
            // The upper half of the top slab at the top temperature, falling to 0 below it.
            p.NTPT(m) = NW + 1;
            p.YTPT(1, m) = 0;
            p.TTPT(1, m) = T;
            p.BTPT(1, m) = BWL(IS, 1);
            p.YTPT(2, m) = YWL(IS, 2) / 2;
            p.TTPT(2, m) = T;
            p.BTPT(2, m) = BWL(IS, 1);
            for (int K = 2; K <= NW; ++K) {
                p.YTPT(K + 1, m) = YWL(IS, K);
                p.TTPT(K + 1, m) = 0;
                p.BTPT(K + 1, m) = BWL(IS, K);
            }
            continue;
        }
        if (cv.KTMOD != 2 && cv.KTMOD != 3) {
            // The whole top slab at the top temperature.
            p.NTPT(m) = NW;
            for (int K = 1; K <= NW; ++K) {
                p.YTPT(K, m) = YWL(IS, K);
                p.TTPT(K, m) = K <= 2 ? T : 0.0f;
                p.BTPT(K, m) = BWL(IS, K);
            }
            continue;
        }

        // A curve from the top down (model 3: an upper curve, and a lower one up from the
        // bottom), held in the profile arrays while the merged list is built.
        Mat& CY = p.YTPT;
        Mat& CT = p.TTPT;
        const int nu = cv.NUP(m);
        CY(1, m) = 0;
        CT(1, m) = cv.TUP(1, m);
        for (int j = 2; j <= nu; ++j) {
            CY(j, m) = CY(j - 1, m) + cv.DUP(j - 1, m);
            CT(j, m) = cv.TUP(j, m);
        }
        int n = nu;
        if (cv.KTMOD == 3) {
            const int nl = cv.NLO(m);
            n = nu + nl;
            CY(n, m) = YWL(IS, NW);
            CT(n, m) = cv.TLO(nl, m);
            for (int k = 1; k <= nl - 1; ++k) {
                CY(n - k, m) = CY(n - k + 1, m) - cv.DLO(nl - k, m);
                CT(n - k, m) = cv.TLO(nl - k, m);
            }
        }

        // The width levels with the curve's temperature at their depth; a level that no
        // curve segment reaches takes the temperature of the last curve point.
        Vec WY{"WY", 13}, WT{"WT", 13}, WB{"WB", 13};
        int count = NW;
        WY(1) = YWL(IS, 1);
        WT(1) = CT(1, m);
        WB(1) = BWL(IS, 1);
        for (int K = 2; K <= NW; ++K) {
            const float y = YWL(IS, K);
            float t = CT(n, m);
            for (int j = 1; j <= n - 1; ++j) {
                if (CY(j, m) < y && y < CY(j + 1, m)) {
                    t = CT(j, m) + (CT(j + 1, m) - CT(j, m)) * (y - CY(j, m)) / (CY(j + 1, m) - CY(j, m));
                    break;
                }
                if (CY(j + 1, m) == y) {
                    t = CT(j + 1, m);
                    break;
                }
            }
            WY(K) = y;
            WT(K) = t;
            WB(K) = BWL(IS, K);
        }

        // The curve points between two levels, from the deepest up (model 3 brackets them in
        // the list built so far; the bottom point lies on the last level).
        const bool in_list = cv.KTMOD == 3;
        for (int j = in_list ? n - 1 : n; j >= 2; --j) {
            const float d = CY(j, m);
            const int top = in_list ? count - 1 : NW - 1;
            for (int L = top; L >= 1; --L) {
                const float above = in_list ? WY(L) : YWL(IS, L);
                const float below = in_list ? WY(L + 1) : YWL(IS, L + 1);
                if (!(above < d && d < below)) continue;
                for (int k = count; k >= L + 1; --k) {
                    WY(k + 1) = WY(k);
                    WT(k + 1) = WT(k);
                    WB(k + 1) = WB(k);
                }
                ++count;
                const float yl = YWL(IS, L), yl1 = YWL(IS, L + 1);
                WY(L + 1) = d;
                WT(L + 1) = CT(j, m);
                WB(L + 1) = BWL(IS, L) + (BWL(IS, L + 1) - BWL(IS, L)) * (d - yl) / (yl1 - yl);
                break;
            }
        }

        p.NTPT(m) = count;
        for (int k = 1; k <= count; ++k) {
            p.YTPT(k, m) = WY(k);
            p.TTPT(k, m) = WT(k);
            p.BTPT(k, m) = WB(k);
        }
    }
}

void VERTICAL(const TemperatureProfile& p, float ALPHAT, int K, float YC, float A, float AI, Mat& RU, Mat& EPS0) {
    for (int m = 1; m <= 2; ++m) {
        float SA = 0, SM = 0;
        for (int k = 1; k <= p.NTPT(m) - 1; ++k) {
            const float y1 = p.YTPT(k, m) - YC, y2 = p.YTPT(k + 1, m) - YC;
            const float T1 = p.TTPT(k, m), T2 = p.TTPT(k + 1, m);
            const float b1 = p.BTPT(k, m), b2 = p.BTPT(k + 1, m);
            const float h = y2 - y1, dT = T2 - T1, db = b2 - b1;
            SA = SA + h * ((b1 + 2 * b2) * T2 + (b2 + 2 * b1) * T1) / 6;
            SM = SM + h * (dT * ((y1 / 3 + h / 4) * db + (h / 3 + y1 / 2) * b1) +
                           T1 * (b1 * (y1 + h / 2) + (h / 3 + y1 / 2) * db));
        }
        EPS0(K, m) = SA / A * ALPHAT;
        const float kappa = -SM / AI * ALPHAT;
        RU(K, m) = std::fabs(kappa) >= 1.0E-15f ? 1 / kappa : 1.0E15f;
    }
}

FiveDepths self_stress(const Common& c, Mat& TSTRESS, int K, int m, int J, float YCI) {
    const TemperatureProfile& p = c.profile;
    const int n = p.NTPT(m);
    const float eps = c.EPS0(K, m), curvature = 1 / c.RU(K, m);
    for (int k = 1; k <= n; ++k)
        TSTRESS(k, J) = ((p.YTPT(k, m) - c.YCC(K)) * curvature + p.TTPT(k, m) * c.ALPHAT - eps) * c.EE;

    // The value at a depth on the segment that holds it; a depth that no segment holds (above
    // the top, or at and below the bottom) takes the value of the profile end nearest to it.
    auto at_depth = [&](float d) {
        float value = d < p.YTPT(1, m) ? TSTRESS(1, J) : TSTRESS(n, J);
        for (int k = 1; k <= n - 1; ++k) {
            if (p.YTPT(k, m) <= d && d < p.YTPT(k + 1, m)) {
                value = TSTRESS(k, J) +
                        (TSTRESS(k + 1, J) - TSTRESS(k, J)) / (p.YTPT(k + 1, m) - p.YTPT(k, m)) * (d - p.YTPT(k, m));
            }
        }
        return value;
    };
    return FiveDepths{{TSTRESS(1, J), at_depth(0.5f), at_depth(YCI), at_depth(p.YTPT(n, m) - 0.45f), TSTRESS(n, J)}};
}

void write_self_stress(Common& c, int I, const Vec& YCI) {
    const int K = c.KTS(I);
    NTTYYT(c.curve, K, c.NW(K), c.YWL, c.BWL, c.profile);
    for (int m = 1; m <= 2; ++m) {
        ftn::write(kSE4, "('      计算截面号:',I3,'  竖温度模式',I1,'  正截面温度自应力')", I, m);
        for (int J = 1; J <= c.NG; ++J) {
            const FiveDepths s = self_stress(c, c.TSTRESS, K, m, J, YCI(J));
            ftn::write(kSE4, "(' 主梁 J=',I2,' 梁顶,顶面下0.5M,形心,底面上0.45M,梁底5点的自应力(KN/M**2):')", J);
            ftn::write(kSE4, "(6E13.6)", s.value[0], s.value[1], s.value[2], s.value[3], s.value[4]);
        }
    }
}

}  // namespace hob
