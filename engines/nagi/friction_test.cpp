#include "engines/nagi/friction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engines/shared/frame.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace nagi {
namespace {

using process::testing::ProgramFolder;

// A girder of M equal elements of length h on a plan radius R (1e15: straight), one section
// type with the shear centre on the centre line.
void line(GirderLine& g, int32_t M, float h, float R = 1.0e15f) {
    g.M = M;
    g.NG = 1;
    g.kind = "BOX";
    for (int32_t J = 1; J <= M + 1; ++J) {
        g.RR0(J) = R;
        g.KTS(J) = 1;
        if (J <= M) g.LL(J) = h;
    }
}

// A tendon over all M+1 sections at the ordinate y(x), jacked with P0 at the ends asked for.
void tendon_on(Tendon& t, const GirderLine& g, const std::function<float(float)>& y, bool left, bool right,
               float P0 = 1000) {
    t.M1 = 1;
    t.M2 = g.M + 1;
    t.left = left;
    t.right = right;
    t.PJACK[0] = t.PJACK[1] = P0;
    t.AREA = 10;
    for (int32_t J = 1; J <= g.M + 1; ++J) t.YTEN(J) = y((J - 1) * g.LL(1));
}

LossData losses(float MU, float AKAPPA, float DELTAL = 0) {
    LossData l;
    l.MU = MU;
    l.AKAPPA = AKAPPA;
    l.DELTAL = DELTAL;
    l.Ey = 1.95e5f;
    return l;
}

// Runs f with the log open on unit 40; returns the log lines and the stop code (-1: no stop).
std::vector<std::string> with_log(const std::function<void()>& f, int& stop) {
    ProgramFolder scratch;
    ftn::open(engine::kLogUnit, scratch.project() + "/NAGI.DAT", ftn::Status::Replace);
    stop = -1;
    try {
        f();
    } catch (const ftn::Stop& s) {
        stop = s.code();
    }
    ftn::close(engine::kLogUnit);
    return scratch.read_lines("project/NAGI.DAT");
}

// The tendon of a 40 m girder (20 elements of 2 m) that dips by d = 1 m from 0.2 m at its ends
// to 1.2 m at mid-span, laid out as the spline through those three points or as the polyline
// through them with an arc of 30 m radius at the turning point. Both are symmetric: the
// inclinations at the ends are equal and opposite, 0 at the middle.
//
// The spline through three equally spaced points has the second derivative -3d/h^2 at the middle
// (h = 20 m) and 0 at the ends: its slope 1.5 d/h - 1.5 d x^2/h^3 on the first half runs from
// 0.075 down to 0, and the curve turns 2 atan(0.075) in all. The polyline's legs have the slopes
// +-0.05, and its arc turns 2 atan(0.05) between them, 1.5 m either side of the turning point.
TEST(Friction, TendonTurnsAndSlopesAsItsOwnCurve) {
    const double h = 20, d = 1;
    auto spline_slope = [&](double x) {
        const double u = x <= h ? x : 2 * h - x;
        return (x <= h ? 1 : -1) * (1.5 * d / h - 1.5 * d * u * u / (h * h * h));
    };
    auto spline_y = [&](double x) {
        const double u = x <= h ? x : 2 * h - x;
        return 0.2 + 1.5 * d * u / h - 0.5 * d * u * u * u / (h * h * h);
    };
    struct Case {
        const char* layout;
        std::function<void(prestress::TendonCurve&)> lay;
        std::function<double(double)> slope;  // of the curve at x
        double end_slope;
    };
    const Case cases[] = {
        {"spline", [](prestress::TendonCurve& c) { c.lay_spline({0, 20, 40}, {0.2f, 1.2f, 0.2f}); }, spline_slope,
         0.075},
        {"polyline",
         [](prestress::TendonCurve& c) { c.lay_polyline({0, 20, 40}, {0.2f, 1.2f, 0.2f}, {0, 30, 0}); },
         [](double x) {
             // On the arc from 20 - 1.5 cos a to 20 + 1.5 cos a the sine of the inclination falls evenly.
             const double a = std::atan(0.05), za = 20 - 1.5 * std::cos(a), zb = 20 + 1.5 * std::cos(a);
             if (x <= za) return 0.05;
             if (x >= zb) return -0.05;
             return std::tan(std::asin(std::sin(a) * (1 - 2 * (x - za) / (zb - za))));
         },
         0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        GirderLine g;
        line(g, 20, 2);
        Tendon t;
        tendon_on(t, g, [&](float x) { return static_cast<float>(spline_y(x)); }, true, false);
        c.lay(t.curve);
        Friction fr;
        FRIC(1, 1, g, losses(0.25f, 0.0015f), t, fr);
        EXPECT_NEAR(fr.ATEN(1), c.end_slope, 1e-6);
        EXPECT_NEAR(fr.ATEN(21), -c.end_slope, 1e-6);
        EXPECT_NEAR(fr.ATEN(11), 0, 1e-6);
        for (int32_t J = 1; J <= 21; ++J) {
            const double x = (J - 1) * 2.0;
            EXPECT_NEAR(fr.ATEN(J), c.slope(x), 1e-6) << J;
            // The curve turns one way only: its turn to x is the change of its inclination.
            const double theta = std::atan(c.end_slope) - std::atan(c.slope(x));
            EXPECT_NEAR(fr.TTEN(J) / (1000 * std::exp(-0.0015 * fr.SL(J) - 0.25 * theta)), 1, 1e-5) << J;
        }
        EXPECT_NEAR(fr.SANG, 2 * std::atan(c.end_slope), 1e-6);
        EXPECT_FLOAT_EQ(fr.ELEN, fr.SL(21));
    }
}

TEST(Friction, PlanCurvedTendonTurnsWithTheCentreLine) {
    GirderLine g;
    line(g, 20, 2, 100);
    Tendon t;
    tendon_on(t, g, [](float) { return 0.5f; }, true, false);
    Friction fr;
    FRIC(1, 1, g, losses(0.25f, 0.0015f), t, fr);
    EXPECT_NEAR(fr.TTEN(11), 923.12, 0.005);
    EXPECT_NEAR(fr.TTEN(21), 852.14, 0.005);
    EXPECT_NEAR(fr.SANG, 0.4, 1e-5);
}

TEST(Friction, ElongationOfAStraightTendon) {
    GirderLine g;
    line(g, 60, 1);
    Tendon t;
    Friction one, both;
    tendon_on(t, g, [](float) { return 0.3f; }, true, false);
    FRIC(1, 1, g, losses(0.25f, 0.0015f), t, one);
    EXPECT_NEAR(one.ELONG[1], 294.25, 0.01);  // P0(1 - exp(-kL))/(k EA)

    tendon_on(t, g, [](float) { return 0.3f; }, true, true);
    FRIC(1, 1, g, losses(0.25f, 0.0015f), t, both);
    EXPECT_NEAR(both.ELONG[1], both.ELONG[4], 1e-3);
    EXPECT_NEAR(both.ELONG[2], both.ELONG[3], 1e-3);
    EXPECT_GT(both.ELONG[2], 0);
    EXPECT_EQ(both.ISHORT, 0);
}

TEST(Friction, AnchorageSetReleasesTheDeformationNearTheJack) {
    GirderLine g;
    line(g, 60, 1);
    Tendon t;
    tendon_on(t, g, [](float) { return 0.3f; }, true, false);
    Friction fr;
    FRIC(1, 1, g, losses(0, 0.0015f, 6), t, fr);
    // The anchored profile mirrors the friction profile about the level PR near the jack.
    const float PR = (fr.TTEN(10) + fr.PF0(10, 1)) / 2;
    // The search stops at a bracket of 0.001 in the ratio, about 0.5 kN in PR.
    EXPECT_NEAR(std::log(1000 / PR) / 0.0015, 28.33, 0.05);  // influence length
    EXPECT_NEAR(PR, 958.40, 0.1);
    for (int32_t J = 30; J <= 61; ++J) EXPECT_EQ(fr.TTEN(J), fr.PF0(J, 1)) << J;
    EXPECT_LT(fr.TTEN(29), fr.PF0(29, 1));
    EXPECT_NEAR(fr.TTEN(1), 2 * 958.40 - 1000, 0.2);  // the jack on the mirrored line
    float lost = 0;
    for (int32_t J = 1; J < 61; ++J)
        lost += (fr.PF0(J, 1) - fr.TTEN(J) + fr.PF0(J + 1, 1) - fr.TTEN(J + 1)) / 2;
    EXPECT_NEAR(lost * 10000 / (10 * 1.95e5f), 6, 0.06);
    EXPECT_EQ(fr.RELEASE[1], 0);  // no over-tension: nothing released before the set
}

// A tendon jacked at its left end with 1,395 kN (10 cm², 1,395 MPa) that falls steeply over the
// first element (6.85 m across, turning 0.34 rad at section 2) and runs level over two more of
// 10 m; μ = 0.25, k = 0.0015, Ep = 1.95e5 MPa. After friction, σ = 1395·e^-(k·s + μ·θ) at the
// length s along the tendon: 1,395.0, 1,267.44, 1,248.57 and 1,229.98 MPa at the four sections
// (s = 6.85/cos 0.34 = 7.2853, 17.2853, 27.2853 m). The set Δ lets the anchored profile mirror the
// friction profile about a level u that closes the released area: the stress removed,
// 2·(σ − u), over the length down to where σ falls to u, equals Δ·Ep. Piecewise linear between
// sections, the zone ending in element e, l_e long, is a quadratic in u:
//   Σ_{i<e} l_i·(σ_i + σ_i+1 − 2u)/2 + l_e·(σ_e − u)²/(2·(σ_e − σ_e+1)) = Δ·Ep/2.
// 2 mm: ends in element 1, u = 1,312.25; 6 mm: element 2, u = 1,255.71; 7.5 mm: element 3,
// u = 1,246.52. The jack keeps 2u − 1,395 of the mirrored line: 1,229.51, 1,116.43, 1,098.05 MPa.
// The search on the ratio stops at a bracket of 0.001, about 0.6 MPa at the jack.
TEST(Friction, AnchorageSetClosesTheReleasedArea) {
    const double sigma[4] = {1395.0, 1267.4354, 1248.5658, 1229.9770};
    struct Case {
        float set;
        int zone_ends;  // the last section inside the released zone
        double u;
    };
    const Case cases[] = {{2, 1, 1312.2532}, {6, 2, 1255.7148}, {7.5f, 3, 1246.5249}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        GirderLine g;
        line(g, 3, 10);
        g.LL(1) = 6.85f;
        const float fall = 6.85f * std::tan(0.34f);
        Tendon t;
        tendon_on(t, g, [](float) { return 0.3f; }, true, false, 1395);
        for (int32_t J = 2; J <= 4; ++J) t.YTEN(J) = 0.3f + fall;
        ASSERT_TRUE(t.curve.lay_polyline({0, 6.85f, 26.85f}, {0.3f, 0.3f + fall, 0.3f + fall}, {0, 0, 0}));
        Friction fr;
        LossData l = losses(0.25f, 0.0015f, c.set);
        l.RELAX = 0.025f;
        FRIC(1, 1, g, l, t, fr);
        for (int32_t J = 1; J <= 4; ++J) {
            EXPECT_NEAR(fr.PF0(J, 1), sigma[J - 1], 0.01) << J;
            const double anchored = J <= c.zone_ends ? 2 * c.u - sigma[J - 1] : sigma[J - 1];
            EXPECT_NEAR(fr.TANCH(J), anchored, 0.6) << J;
            EXPECT_NEAR(fr.TTEN(J), fr.TANCH(J) * 0.975, 0.01) << J;
        }
    }
}

TEST(Friction, RelaxationAndOverTension) {
    GirderLine g;
    line(g, 10, 1);
    Tendon t;
    tendon_on(t, g, [](float) { return 0.3f; }, true, false);
    LossData l = losses(0, 0);
    l.OVERT = 1.05f;
    l.RELAX = 0.02f;
    Friction fr;
    FRIC(1, 1, g, l, t, fr);
    // Without friction the whole tendon slides back to the force the jack is let go to,
    // 1050/1.05 (the over-tension mirrored about 1025); then 2 % relaxation.
    for (int32_t J = 1; J <= 11; ++J) EXPECT_NEAR(fr.TTEN(J), 1000 * 0.98, 0.01) << J;
    EXPECT_GT(fr.RELEASE[1], 0);
}

TEST(Friction, BothEndsWithUnequalForcesNeedNoCrossing) {
    GirderLine g;
    line(g, 4, 1);
    Tendon t;
    tendon_on(t, g, [](float) { return 0.3f; }, true, true);
    t.PJACK[1] = 500;
    Friction fr;
    fr.ELONG[2] = 99;
    FRIC(1, 3, g, losses(0.25f, 0.0015f), t, fr);
    EXPECT_TRUE(std::isfinite(fr.ELONG[2]));
    EXPECT_EQ(fr.ISHORT, 1.0f);  // the right jack's profile never overtakes
    EXPECT_EQ(fr.TTEN(5), fr.PF(5, 1));
}

// The log names the record of the value refused (the tendon's of .0P2, the radii and lengths of
// .0AA, the anchorage set of .0P1), the value, and the girder and tendon with their records.
TEST(Friction, RunEndsWithGirderAndTendonInTheLog) {
    struct Case { const char* what; std::function<void(GirderLine&, Tendon&, LossData&)> spoil; const char* says; };
    const std::vector<Case> cases{
        {"no jacked end", [](GirderLine&, Tendon& t, LossData&) { t.left = t.right = 0; },
         " 文件 BX.0P2 第 8-12 行: 主梁2 钢束7 两端的张拉代码=0,0 均无张拉 (应有一端不小于 1), 程序无法计算"},
        {"set out of reach", [](GirderLine&, Tendon&, LossData& l) { l.DELTAL = 1000; },
         " 文件 BX.0P1 第 5 行: 锚具变形回缩量=1000 MM 在超张拉系数 1 至 2 之间达不到, "
         "无法计算主梁2 钢束7 (文件 BX.0P2 第 8-12 行) 的锚固损失, 程序无法计算"},
        {"zero radius", [](GirderLine& g, Tendon&, LossData&) { g.RR0(2) = 0; g.RR0(3) = 0; },
         " 文件 BX.0AA 第 45 行: RR0(2),RR0(3)=0,0 之和为零: 主梁2 钢束7 (文件 BX.0P2 第 8-12 行) 在截面2--3 "
         "的设计中心线半径为零, 请检查平面线型, 程序无法计算"},
        {"zero plan length", [](GirderLine& g, Tendon&, LossData&) { g.LL(3) = 0; },
         " 文件 BX.0AA 第 45-47 行: LL(3),RR0(3),RR0(4)=0,1e+15,1e+15 使主梁2 的线形在截面3--4 的平面长度为零 "
         "(其半径 1e+15,1e+15), 主梁2 钢束7 (文件 BX.0P2 第 8-12 行) 的斜率无法计算, 程序无法计算"},
        {"one section", [](GirderLine&, Tendon& t, LossData&) { t.M2 = t.M1; },
         " 文件 BX.0P2 第 8-12 行: 主梁2 钢束7 的起止截面 M1,M2=1,1 不在本梁截面 1-7 范围内或不足两个截面, 程序无法计算"},
    };
    const auto file = [](const char* name) { return std::make_shared<const std::string>(name); };
    for (const Case& c : cases) {
        GirderLine g;
        line(g, 6, 1);
        g.RR0_at = {file("BX.0AA"), 45, 45};
        g.LL_at = {g.RR0_at.file_name, 47, 47};
        Tendon t;
        tendon_on(t, g, [](float) { return 0.3f; }, true, false);
        t.at = {file("BX.0P2"), 8, 12};
        LossData l = losses(0.25f, 0.0015f, 6);
        l.DELTAL_at = {file("BX.0P1"), 5, 5};
        c.spoil(g, t, l);
        Friction fr;
        int stop = 0;
        const auto log = with_log([&] { FRIC(2, 7, g, l, t, fr); }, stop);
        EXPECT_EQ(stop, 1) << c.what;
        ASSERT_EQ(log.size(), 1u) << c.what;
        EXPECT_EQ(log[0], c.says) << c.what;
    }
}

TEST(ReleaseSearch, EdgeCases) {
    GirderLine g;
    line(g, 4, 1);
    Tendon t;
    tendon_on(t, g, [](float) { return 0.3f; }, true, false);
    Friction fr;
    const LossData l = losses(0.25f, 0.0015f);
    FRIC(1, 1, g, l, t, fr);
    fr.PF(3, 1) = -1;
    FF(1, 1.0f, t, l, fr);  // no release at a ratio of one: the friction profile again
    EXPECT_EQ(fr.RELEASE[1], 0);
    EXPECT_EQ(fr.PF(3, 1), fr.PF0(3, 1));
    EXPECT_FLOAT_EQ(HLG_0618(1.2f, 1.2f, 0.001f, 1, 5, t, l, fr), 1.2f);
    const float x = HLG_0618(1.0f, 1.05f, 0.001f, 1, 0.5f, t, l, fr);
    EXPECT_NEAR(fr.RELEASE[1], 0.5f, 0.02f) << x;
}

TEST(ArcWeb, LengthsAlongTheTableOfItsSectionType) {
    ProgramFolder scratch;
    const std::string file = scratch.project() + "/A.002";
    ftn::open(13, file, ftn::Status::Replace);
    for (const char* record : {"弧线形腹板中心线竖坐标与弧长的对应关系:", "3", "0 1 2", "0 1.5 3",
                               "弧线形腹板中心线竖坐标与弧长的对应关系:", "4", "0.0 0.5", "1.0 1.5", "0 1 2", "4"})
        ftn::write(13, "(A)", std::string(record));
    ftn::close(13);
    ArcTables tables(file);
    const ArcTable& second = tables.table(2);
    ASSERT_EQ(second.YV.size(), 4u);
    float d = -1;
    EXPECT_TRUE(YYARC(second, 0.25f, 1.25f, d));
    EXPECT_FLOAT_EQ(d, 2.5f);
    EXPECT_TRUE(YYARC(tables.table(1), 0.5f, 0.5f, d));
    EXPECT_FLOAT_EQ(d, 0);
    d = 7;
    EXPECT_FALSE(YYARC(second, 0.5f, 1.6f, d));  // outside the table: no length
    EXPECT_EQ(d, 7);
}

TEST(ArcWeb, OuterGirderOfAnArcBottomBoxMeasuresAlongTheWeb) {
    ProgramFolder scratch;
    const std::string file = scratch.project() + "/A.002";
    ftn::open(13, file, ftn::Status::Replace);
    for (const char* record : {"弧线形腹板中心线竖坐标与弧长的对应关系:", "2", "0 2", "0 4"})
        ftn::write(13, "(A)", std::string(record));
    ftn::close(13);
    GirderLine g;
    line(g, 2, 1);
    g.kind = "QAR";
    g.NG = 3;
    g.arcs = ArcTables(file);
    Tendon t;
    tendon_on(t, g, [](float x) { return 0.5f + x; }, true, false);  // rises 1 m per element
    t.M2 = 3;
    Friction fr;
    FRIC(3, 1, g, losses(0, 0), t, fr);
    EXPECT_NEAR(fr.SL(2), std::sqrt(1 + 4.0f), 1e-5);  // the web doubles the vertical length
    EXPECT_NEAR(fr.ATEN(2), 1, 1e-6);                  // the slope keeps the plain difference
    t.YTEN(3) = 3;                                     // beyond the table: the plain difference
    FRIC(3, 1, g, losses(0, 0), t, fr);
    EXPECT_NEAR(fr.SL(3) - fr.SL(2), std::sqrt(1 + 1.5f * 1.5f), 1e-5);
}

}  // namespace
}  // namespace nagi
