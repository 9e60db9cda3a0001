#include "engines/nagi/friction.h"

#include <array>
#include <cmath>
#include <vector>

#include "engines/shared/frame.h"
#include "engines/shared/read_value.h"
#include "runtime/fortran/io.h"

namespace nagi {
namespace {

using Vec = ftn::Array<float, 1>;

constexpr int kArcUnit = 12;

std::string girder_tendon(int32_t JG, int32_t I) {
    return "主梁" + std::to_string(JG) + " 钢束" + std::to_string(I);
}

// The tendon as a refusal of a value read elsewhere names it: "主梁2 钢束7 (文件 F 第 8-12 行)".
std::string tendon_read(int32_t JG, int32_t I, const Tendon& tendon) {
    return girder_tendon(JG, I) + " (" + tendon.at.text() + ")";
}

// The design centre line's radii at sections j and j + 1 of .0AA that sum to zero leave the
// element's plan turn to the tendon without a radius.
[[noreturn]] void refuse_radius_sum(const GirderLine& girder, int32_t JG, int32_t I, const Tendon& tendon, int32_t j) {
    const std::string sections = std::to_string(j) + "--" + std::to_string(j + 1);
    engine::refuse_value(girder.RR0_at, "RR0(" + std::to_string(j) + "),RR0(" + std::to_string(j + 1) + ")",
                         engine::values_text(std::array{girder.RR0(j), girder.RR0(j + 1)}),
                         "之和为零: " + tendon_read(JG, I, tendon) + " 在截面" + sections +
                             " 的设计中心线半径为零, 请检查平面线型");
}

// The element J - 1..J of girder line JG whose plan length, made of LL(J - 1) of .0AA and the
// radii of the line (the centre line's less the line's offset: `own1`, `own2`), is zero leaves
// the tendon without a slope.
[[noreturn]] void refuse_plan_length(const GirderLine& girder, int32_t JG, int32_t I, const Tendon& tendon, int32_t J,
                                     float own1, float own2) {
    const std::string before = std::to_string(J - 1);
    engine::refuse_value(girder.RR0_at.through(girder.LL_at),
                         "LL(" + before + "),RR0(" + before + "),RR0(" + std::to_string(J) + ")",
                         engine::values_text(std::array{girder.LL(J - 1), girder.RR0(J - 1), girder.RR0(J)}),
                         "使主梁" + std::to_string(JG) + " 的线形在截面" + before + "--" + std::to_string(J) +
                             " 的平面长度为零 (其半径 " + engine::values_text(std::array{own1, own2}) + "), " +
                             tendon_read(JG, I, tendon) + " 的斜率无法计算");
}

// The arc length at the vertical coordinate Y, false outside the table.
bool arc_length_at(const ArcTable& t, float Y, float& S) {
    for (std::size_t k = 0; k + 1 < t.YV.size(); ++k) {
        if (t.YV[k] <= Y && Y <= t.YV[k + 1]) {
            S = t.SA[k] + (t.SA[k + 1] - t.SA[k]) * (Y - t.YV[k]) / (t.YV[k + 1] - t.YV[k]);
            return true;
        }
    }
    return false;
}

// The trapezoidal integral of column c of PF (minus column d when d > 0) over sections a..b.
float integral(const Friction& f, int c, int d, int32_t a, int32_t b) {
    float sum = 0;
    for (int32_t J = a; J < b; ++J) {
        float F1 = f.PF(J, c) - (d > 0 ? f.PF(J, d) : 0.0f);
        float F2 = f.PF(J + 1, c) - (d > 0 ? f.PF(J + 1, d) : 0.0f);
        sum += (F1 + F2) / 2 * (f.SL(J + 1) - f.SL(J));
    }
    return sum;
}

// The anchorage set at end `side`: the release of a fictitious over-tension ratio whose
// shortening exceeds that of the real over-tension by DELTAL.
void anchorage_set(int side, int32_t JG, int32_t I, const Tendon& tendon, const LossData& loss, Friction& f) {
    FF(side, loss.OVERT, tendon, loss, f);
    const float target = f.RELEASE[side] + loss.DELTAL;
    float x1 = loss.OVERT, x2;
    for (;;) {
        x2 = loss.DELTAL == 0 ? x1 : x1 + 0.05f;
        FF(side, x2, tendon, loss, f);
        if (f.RELEASE[side] >= target) break;
        x1 = x2;
        if (x2 > 2.0f)
            engine::refuse_value(loss.DELTAL_at, "锚具变形回缩量", engine::value_text(loss.DELTAL),
                                 "MM 在超张拉系数 " + engine::value_text(loss.OVERT) + " 至 2 之间达不到, 无法计算" +
                                     tendon_read(JG, I, tendon) + " 的锚固损失");
    }
    HLG_0618(x1, x2, 0.001f, side, target, tendon, loss, f);
    f.RELEASE[side] = target - loss.DELTAL;
}

}  // namespace

const ArcTable& ArcTables::table(int32_t KS) {
    auto found = tables_.find(KS);
    if (found != tables_.end()) return found->second;
    ArcTable t;
    ftn::open(kArcUnit, file_, ftn::Status::Old);
    for (int32_t k = 1; k <= KS; ++k) ftn::scan_key(kArcUnit, 39, "弧线形腹板中心线竖坐标与弧长的对应关系:");
    int32_t N = 0;
    const engine::ReadPlace at = engine::next_read(kArcUnit);
    ftn::read_list(kArcUnit, N);
    engine::refuse_outside(at.ended(kArcUnit), "截面类型 " + std::to_string(KS) + " 的弧线形腹板对应关系点数", N, 2, 20);
    ftn::Array<float, 1> YV{"YV", 20}, SA{"SA", 20};
    ftn::read_list(kArcUnit, YV.section(1, N));
    ftn::read_list(kArcUnit, SA.section(1, N));
    ftn::close(kArcUnit);
    for (int32_t k = 1; k <= N; ++k) {
        t.YV.push_back(YV(k));
        t.SA.push_back(SA(k));
    }
    return tables_.emplace(KS, std::move(t)).first->second;
}

bool YYARC(const ArcTable& table, float Y1, float Y2, float& DARC) {
    float S1 = 0, S2 = 0;
    if (!arc_length_at(table, Y1, S1) || !arc_length_at(table, Y2, S2)) return false;
    DARC = S2 - S1;
    return true;
}

void FF(int side, float X, const Tendon& tendon, const LossData& loss, Friction& f) {
    const int32_t M1 = tendon.M1, M2 = tendon.M2;
    const int32_t jack = side == 1 ? M1 : M2, far = side == 1 ? M2 : M1, step = side == 1 ? 1 : -1;
    for (int32_t J = M1; J <= M2; ++J) f.PF(J, side) = f.PF0(J, side);
    f.RELEASE[side] = 0;
    if (!(X > 1.0f)) return;
    // The jack lets go from its force down to that force over X; near it the tendon slides back
    // against friction, its force the friction profile mirrored about the level PR halfway
    // between the two, so that the mirrored line passes through the released jack force. W is
    // the area between the friction profile and the released one, twice that of the profile
    // above PR: at the jack the difference is 2·Dprev.
    float W = 0;
    const float jacked = f.PF(jack, side);
    f.PF(jack, side) = jacked / X;
    const float PR = (jacked + f.PF(jack, side)) / 2;
    float Dprev = jacked - PR;
    for (int32_t J = jack + step; J != far + step; J += step) {
        const float length = std::fabs(f.SL(J) - f.SL(J - step));
        if (f.PF(J, side) >= PR) {
            const float D = f.PF(J, side) - PR;
            f.PF(J, side) = f.PF(J, side) - 2 * D;
            W = W + length * (D + Dprev);
            Dprev = D;
            if (D <= 1.0e-5f) break;
        } else {
            const float D = PR - f.PF(J, side);
            const float K = length * Dprev / (D + Dprev);
            W = W + K * Dprev;
            break;
        }
    }
    f.RELEASE[side] = W * 10000 / (tendon.AREA * loss.Ey);
}

float HLG_0618(float A, float B, float TOL, int side, float TARGET, const Tendon& tendon, const LossData& loss,
               Friction& f) {
    const float g = (std::sqrt(5.0f) - 1) / 2;
    auto objective = [&](float x) {
        FF(side, x, tendon, loss, f);
        return std::fabs(TARGET - f.RELEASE[side]);
    };
    float a = A, b = B, L = b - a;
    float x2 = a + g * L, x1 = a + (1 - g) * L;
    float f1 = objective(x1), f2 = objective(x2);
    while (L > TOL) {
        if (f2 < f1) {
            a = x1, x1 = x2, f1 = f2, L = b - a;
            x2 = a + g * L;
            f2 = objective(x2);
        } else {
            b = x2, x2 = x1, f2 = f1, L = b - a;
            x1 = a + (1 - g) * L;
            f1 = objective(x1);
        }
    }
    return (a + b) / 2;
}

void FRIC(int32_t JG, int32_t I, GirderLine& girder, const LossData& loss, const Tendon& tendon, Friction& f) {
    const int32_t M1 = tendon.M1, M2 = tendon.M2, M = girder.M;
    f.ISHORT = 0;
    if (!(M1 >= 1 && M1 < M2 && M2 <= M + 1))
        engine::refuse_value(tendon.at, girder_tendon(JG, I) + " 的起止截面 M1,M2",
                             std::to_string(M1) + "," + std::to_string(M2),
                             "不在本梁截面 1-" + std::to_string(M + 1) + " 范围内或不足两个截面");
    if (tendon.left < 1 && tendon.right < 1)
        engine::refuse_value(tendon.at, girder_tendon(JG, I) + " 两端的张拉代码",
                             std::to_string(tendon.left) + "," + std::to_string(tendon.right),
                             "均无张拉 (应有一端不小于 1)");

    // The tendon's path: plan length on the girder's own line, slopes and spatial length.
    const bool arc_web = girder.kind.rfind("QAR", 0) == 0 && (JG == 1 || JG == girder.NG);
    auto principal = [&](int32_t j, float& u, float& v) {
        const float alpha = girder.ALPHA((JG - 1) * (M + 1) + j);
        const float w = tendon.YTEN(j) / std::cos(alpha);
        u = w * std::sin(girder.THETA(j) - alpha);
        v = w * std::cos(girder.THETA(j) - alpha);
    };
    auto own_radius = [&](int32_t j) {
        const int32_t k = girder.KTS(j);
        return girder.RR0(j) - girder.SC0(k, JG + 1) - girder.XSC(k);
    };
    auto radius_sum = [&](int32_t j) {
        const float sum = girder.RR0(j) + girder.RR0(j + 1);
        if (sum == 0) refuse_radius_sum(girder, JG, I, tendon, j);
        return sum;
    };
    // The distance of every section from section 1 along the design centre line, the abscissa of
    // the tendon's own curve; a tendon given by its ordinates alone follows the spline through them.
    Vec Z{"Z", 251};
    Z(1) = 0;
    for (int32_t J = 2; J <= M2; ++J) Z(J) = Z(J - 1) + girder.LL(J - 1);
    prestress::TendonCurve through_ordinates;
    const prestress::TendonCurve* curve = &tendon.curve;
    if (curve->empty()) {
        std::vector<float> z, y;
        for (int32_t J = M1; J <= M2; ++J) z.push_back(Z(J)), y.push_back(tendon.YTEN(J));
        through_ordinates.lay_spline(z, y);
        curve = &through_ordinates;
    }
    // The slopes at every section: the curve's slope in the web, turned into the principal axes
    // and taken over the plan length of the girder's own line.
    auto slope_factor = [&](int32_t j, float& toV, float& toU) {
        const float alpha = girder.ALPHA((JG - 1) * (M + 1) + j);
        const float own = girder.RR0(j) != 0 ? own_radius(j) / girder.RR0(j) : 1.0f;
        toV = std::cos(girder.THETA(j) - alpha) / std::cos(alpha) / own;
        toU = std::sin(girder.THETA(j) - alpha) / std::cos(alpha) / own;
    };
    Vec toV{"toV", 251};
    for (int32_t J = M1; J <= M2; ++J) {
        float toU = 0;
        slope_factor(J, toV(J), toU);
        const float slope = curve->slope(Z(J));
        f.TY(J) = toV(J) * slope;
        f.TX(J) = toU * slope;
        f.ATEN(J) = f.TY(J);
        f.PF(J, 1) = 0;
        f.PF(J, 2) = 0;
    }
    // The turn of the tendon over element J..J+1: the curve's own turn in elevation, and in plan
    // the centre line's turn with the change of the tendon's sideways slope.
    auto turn = [&](int32_t J) {
        const float dV = 0.5f * (toV(J) + toV(J + 1)) * curve->turn(Z(J), Z(J + 1));
        const float dH = 2 * girder.LL(J) / radius_sum(J) + f.TX(J + 1) - f.TX(J);
        return std::sqrt(dV * dV + dH * dH);
    };
    for (int32_t J = M1; J <= M2; ++J) f.SL(J) = 0;
    for (int32_t J = M1 + 1; J <= M2; ++J) {
        float u0, v0, u1, v1;
        principal(J - 1, u0, v0);
        principal(J, u1, v1);
        const float DX = u1 - u0;
        float DY = v1 - v0;
        const float DL = girder.LL(J - 1) * (own_radius(J - 1) + own_radius(J)) / radius_sum(J - 1);
        if (DL == 0) refuse_plan_length(girder, JG, I, tendon, J, own_radius(J - 1), own_radius(J));
        if (arc_web) {
            // The outer webs of an arc-bottom box are arcs: the length along the web between the
            // two vertical coordinates; outside the arc table the straight difference stays.
            float here = 0, before = 0;
            if (YYARC(girder.arcs.table(girder.KTS(J)), v1, v0, here) &&
                YYARC(girder.arcs.table(girder.KTS(J - 1)), v1, v0, before))
                DY = (here + before) / 2;
        }
        f.SL(J) = f.SL(J - 1) + std::sqrt(DX * DX + DY * DY + DL * DL);
    }
    f.ELEN = f.SL(M2);

    // Duct friction from each jacked end.
    if (tendon.left >= 1) {
        f.PF(M1, 1) = loss.OVERT > 1.0f ? tendon.PJACK[0] * loss.OVERT : tendon.PJACK[0];
        float theta = 0;
        for (int32_t J = M1 + 1; J <= M2; ++J) {
            theta = theta + turn(J - 1);
            f.PF(J, 1) = f.PF(M1, 1) * std::exp(-(loss.AKAPPA * f.SL(J) + loss.MU * theta));
        }
        f.THL = theta;
    }
    if (tendon.right >= 1) {
        f.PF(M2, 2) = loss.OVERT > 1.0f ? tendon.PJACK[1] * loss.OVERT : tendon.PJACK[1];
        float theta = 0;
        for (int32_t J = M2 - 1; J >= M1; --J) {
            theta = theta + turn(J);
            f.PF(J, 2) = f.PF(M2, 2) * std::exp(-(loss.AKAPPA * (f.SL(M2) - f.SL(J)) + loss.MU * theta));
        }
        f.THR = theta;
    }
    for (int32_t J = M1; J <= M2; ++J)
        for (int c = 1; c <= 2; ++c) f.PF0(J, c) = f.PF(J, c);
    for (float& e : f.ELONG) e = 0;
    const float per_mm = 10000 / (tendon.AREA * loss.Ey);

    if (tendon.left >= 1 && tendon.right < 1) {
        f.SANG = f.THL;
        f.RELEASE[2] = 0;
        f.ELONG[1] = integral(f, 1, 0, M1, M2) * per_mm;
        anchorage_set(1, JG, I, tendon, loss, f);
        for (int32_t J = M1; J <= M2; ++J) f.TTEN(J) = f.PF(J, 1);
    } else if (tendon.right >= 1 && tendon.left < 1) {
        f.SANG = f.THR;
        f.RELEASE[1] = 0;
        f.ELONG[2] = integral(f, 2, 0, M1, M2) * per_mm;
        anchorage_set(2, JG, I, tendon, loss, f);
        for (int32_t J = M1; J <= M2; ++J) f.TTEN(J) = f.PF(J, 2);
    } else {
        f.SANG = (f.THL + f.THR) / 2;
        // Where the right jack's profile overtakes the left one's; without a crossing (unequal
        // end forces) the middle section with no offset.
        int32_t IC = (M1 + M2) / 2;
        float XC = 0;
        for (int32_t J = M1; J <= M2 - 1; ++J) {
            if (f.PF(J, 2) < f.PF(J, 1) && f.PF(J + 1, 2) >= f.PF(J + 1, 1)) {
                IC = J;
                const float D1 = f.PF(J, 1) - f.PF(J, 2), D2 = f.PF(J + 1, 2) - f.PF(J + 1, 1);
                XC = (f.SL(J + 1) - f.SL(J)) * D1 / (D1 + D2);
            }
        }
        f.ELONG[1] = integral(f, 1, 0, M1, M2) * per_mm;
        f.ELONG[2] = ((f.SL(IC + 1) - f.SL(IC) - XC) * (f.PF(IC + 1, 2) - f.PF(IC + 1, 1)) / 2 +
                      integral(f, 2, 1, IC + 1, M2)) * per_mm;
        f.ELONG[3] = (integral(f, 1, 2, M1, IC) + (f.PF(IC, 1) - f.PF(IC, 2)) * XC / 2) * per_mm;
        f.ELONG[4] = integral(f, 2, 0, M1, M2) * per_mm;
        anchorage_set(1, JG, I, tendon, loss, f);
        anchorage_set(2, JG, I, tendon, loss, f);
        int32_t IS = 0;
        for (int32_t J = M1; J <= M2 - 1; ++J)
            if (f.PF(J, 2) < f.PF(J, 1) && f.PF(J + 1, 2) >= f.PF(J + 1, 1)) IS = J;
        if (IS == 0)
            for (int32_t J = M1; J <= M2 - 1; ++J)
                if (f.PF(J, 2) >= f.PF(J, 1) && f.PF(J + 1, 2) <= f.PF(J + 1, 1)) IS = J;
        if (IS >= 1) {
            for (int32_t J = M1; J <= M2; ++J) f.TTEN(J) = J <= IS ? f.PF(J, 1) : f.PF(J, 2);
        } else {
            for (int32_t J = M1; J <= M2; ++J) f.TTEN(J) = f.PF(J, 1);
            f.ISHORT = 1.0f;
            f.ELONG[2] = f.ELONG[3] = f.ELONG[4] = 0;
            f.RELEASE[2] = 0;
        }
    }
    for (int32_t J = M1; J <= M2; ++J) {
        f.TANCH(J) = f.TTEN(J);
        f.TTEN(J) = f.TTEN(J) * (1 - loss.RELAX);
    }
}

}  // namespace nagi
