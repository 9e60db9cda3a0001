// The routines of the reinforcement engines against hand calculations: the material tables,
// the shear and torsion formulas put back into the code's capacity equations, the panel checks
// with their limits and messages, and the web depth of a box panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engines/sklo/clauses.h"
#include "engines/sklo/bar_span.h"
#include "engines/sklo/flexure_2.h"
#include "engines/sklo/materials.h"
#include "engines/sklo/report.h"
#include "engines/shared/testing/i_section.h"
#include "engines/sklo/shear_2.h"
#include "engines/zonx/flexure.h"
#include "engines/zonx/materials.h"
#include "runtime/files/temp_folder.h"
#include "runtime/fortran/io.h"
#include "runtime/text/codepage.h"

namespace sklo {
namespace {

// Runs the body with the report unit open on a file of a temporary folder and returns what
// was written to it.
template <typename Body>
std::string report_of(Body body) {
    files::TempFolder folder("sklo");
    ftn::open(kReportUnit, folder / "R.SKL", ftn::Status::Replace);
    body();
    ftn::close(kReportUnit);
    return cp936::decode(folder.read("R.SKL"));
}

TEST(SkloMaterials, ConcreteByGrade) {
    struct Case {
        Concrete (*table)(int32_t);
        int32_t grade;
        float compression, tension;
        bool refused, message;
    };
    const Case cases[] = {
        {new_edition::CONCRETE, 42, 19.24f, 1.686f, false, false},
        {new_edition::CONCRETE, 15, 6.9f, 0.88f, false, false},
        {new_edition::CONCRETE, 80, 34.6f, 2.14f, false, false},
        {new_edition::CONCRETE, 85, 0, 0, true, true},
        {new_edition::CONCRETE, 14, 0, 0, true, true},
        {old_edition::CONCRETE, 35, 20.25f, 1.95f, false, false},
        {old_edition::CONCRETE, 60, 32.5f, 2.65f, false, false},
        {old_edition::CONCRETE, 12, 7.0f, 0.9f, false, true},  // extrapolated below 15, with the message
        {old_edition::CONCRETE, 65, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        const Concrete got = c.table(c.grade);
        EXPECT_NEAR(got.compression, c.compression, 1e-5f) << c.grade;
        EXPECT_NEAR(got.tension, c.tension, 1e-6f) << c.grade;
        EXPECT_EQ(got.refused, c.refused) << c.grade;
        EXPECT_EQ(!got.message.empty(), c.message) << c.grade;
    }
    EXPECT_EQ(old_edition::CONCRETE(12).message, " 错误! 桥规上查不到标号15以下混凝土数据, 请选用其它标号");
    EXPECT_EQ(new_edition::CONCRETE(85).message, " 错误! 桥规上查不到标号80以上混凝土数据, 请选用其它标号");
    EXPECT_EQ(old_edition::CONCRETE(65).message, " 错误! 桥规上查不到标号60以上混凝土数据, 请选用其它标号");
}

TEST(SkloMaterials, SteelByKind) {
    // The new edition's depth limit is capped by the tendons' limit of the concrete grade.
    struct NewCase {
        int32_t kind, grade;
        float fsd, XIB, ES;
    };
    const NewCase new_cases[] = {{1, 55, 195, 0.38f, 210000}, {3, 40, 330, 0.40f, 200000},
                                 {2, 65, 280, 0.36f, 200000}, {9, 30, 195, 0.40f, 210000}};
    for (const NewCase& c : new_cases) {
        const new_edition::Steel s = new_edition::STELL(c.kind, c.grade);
        EXPECT_FLOAT_EQ(s.fsd, c.fsd) << c.kind;
        EXPECT_FLOAT_EQ(s.XIB, c.XIB) << c.kind;
        EXPECT_FLOAT_EQ(s.ES, c.ES) << c.kind;
    }
    struct OldCase {
        int32_t kind;
        float FY, FYC, XIB;
    };
    const OldCase old_cases[] = {{2, 340, 340, 0.55f}, {4, 550, 400, 0.55f}, {5, 280, 280, 0.6f}, {7, 240, 240, 0.65f}};
    for (const OldCase& c : old_cases) {
        const old_edition::Steel s = old_edition::STELL(c.kind);
        EXPECT_FLOAT_EQ(s.FY, c.FY) << c.kind;
        EXPECT_FLOAT_EQ(s.FYC, c.FYC) << c.kind;
        EXPECT_FLOAT_EQ(s.XIB, c.XIB) << c.kind;
    }
    EXPECT_EQ(new_edition::steel_name(1), "R235  ");
    EXPECT_EQ(new_edition::steel_name(2), "HRB335");
    EXPECT_EQ(old_edition::steel_name(3), "III ");
}

// The shear capacity of the new edition (JTG D62-2004 5.2.7) with the stirrup ratio that VV5271
// gives: α1·α2·α3·0.45·b·h0·√((2 + 0.6P)·√fcu,k·ρsv·fsv) + 0.75·fpd·ΣApb·sinθp with α2 = 1,
// α3 = 1.1 and P = 100ρ of the section (at most 2.5) must equal γ0·V.
TEST(SkloFormulas, StirrupsMeetTheShearCapacity) {
    struct Case {
        float V, B, H0, GAMA0, FPD, APBSIN;
        int32_t IALPHA;
        float P, P_used;
    };
    const Case cases[] = {{900000, 400, 1600, 1.1f, 1260, 0, 1, 2.0f, 2.0f},
                          {900000, 400, 1600, 1.0f, 1260, 300, 1, 1.18f, 1.18f},
                          {1200000, 500, 1800, 1.1f, 1260, 500, -1, 0.27f, 0.27f},
                          {1200000, 500, 1800, 1.1f, 1260, 0, 1, 3.4f, 2.5f}};
    const int32_t grade = 50;
    const float fsv = 280;
    for (const Case& c : cases) {
        const float asv_s = new_edition::VV5271(c.V, grade, c.B, c.H0, c.GAMA0, c.FPD, c.APBSIN, fsv, c.IALPHA, c.P);
        const double rho = asv_s / c.B, alpha1 = c.IALPHA == 1 ? 1.0 : 0.9;
        const double capacity = alpha1 * 1.0 * 1.1 * 0.45 * c.B * c.H0 *
                                    std::sqrt((2 + 0.6 * c.P_used) * std::sqrt(double(grade)) * rho * fsv) +
                                0.75 * c.FPD * c.APBSIN;
        EXPECT_NEAR(capacity, c.GAMA0 * c.V, c.GAMA0 * c.V * 1e-5) << c.V << " P " << c.P;
    }
    // The bent tendons carrying the whole shear need no stirrups, and a sum that goes with the
    // shear (negative here) helps nothing: the stirrups of the concrete alone.
    EXPECT_FLOAT_EQ(new_edition::VV5271(900000, 50, 400, 1600, 1.0f, 1200, 1000, fsv, 1, 2), 0.0f);
    EXPECT_FLOAT_EQ(new_edition::VV5271(900000, 50, 400, 1600, 1.0f, 1200, -300, fsv, 1, 2),
                    new_edition::VV5271(900000, 50, 400, 1600, 1.0f, 1200, 0, fsv, 1, 2));
    // The ratio of the section: 100·As/(b·h0), capped at 2.5.
    EXPECT_FLOAT_EQ(zonx::new_edition::steel_percentage(1600, 400, 1000), 0.4f);
    EXPECT_FLOAT_EQ(zonx::new_edition::steel_percentage(16000, 400, 1000), 2.5f);
    EXPECT_FLOAT_EQ(zonx::new_edition::steel_percentage(0, 400, 1000), 0.0f);
}

// The pure torsion formula of the new edition: γ0·T = 0.35·ftd·Wt + 1.2·√ζ·fsv·Ast1·Acor/s with
// ζ = fsd·Ast·s/(fsv·Ast1·Ucor) = 1.2.
TEST(SkloFormulas, TorsionStirrupsMeetTheTorsionCapacity) {
    const float T = 3.0e8f, ftd = 1.83f, fsv = 280, fsd = 330, WT = 1.0e8f, GAMA0 = 1.1f;
    const zonx::Core core = zonx::torsion_core(600, 1500, 40);
    PanelSteel s;
    zonx::new_edition::TT5511(T, ftd, fsv, fsd, WT, core, GAMA0, s);
    const double capacity = 0.35 * ftd * WT + 1.2 * std::sqrt(1.2) * fsv * s.ATS * core.Acor;
    EXPECT_NEAR(capacity, GAMA0 * T, GAMA0 * T * 1e-5);
    const double zeta = fsd * s.ATL / (fsv * s.ATS * core.Ucor);
    EXPECT_NEAR(zeta, 1.2, 1e-5);
}

TEST(SkloPanels, NewEditionShearLimits) {
    const int32_t grade = 40;
    const float B = 300, H0 = 1000, GAMA0 = 1.0f, fcd = 18.4f, ftd = 1.65f;
    const float limit = new_edition::V529(grade, B, H0, GAMA0);
    EXPECT_NEAR(limit, 0.51 * std::sqrt(40.0) * B * H0, 1.0);
    struct Case {
        float factor;
        bool message;
        bool failed;
    };
    const Case cases[] = {{0.9f, false, false}, {1.03f, true, false}, {1.06f, true, true}};
    for (const Case& c : cases) {
        PanelSteel s;
        const std::string report = report_of([&] {
            s = new_edition::TVACT(6, 5, 0, c.factor * limit, GAMA0, B, H0, 1100, 1.0e8f, grade, 45, fcd, ftd,
                                   1260, 0, 280, 330, 1, 2);
        });
        EXPECT_EQ(report.find("  情况 6   腹板不满足 γ0*V < 0.51*SQRT(FCU_K)*b*h0(N)(新公规第 5.2.9 条)") !=
                      std::string::npos,
                  c.message)
            << report;
        if (c.failed) {
            EXPECT_EQ(s.AVS, kFailed);
        } else {
            EXPECT_FLOAT_EQ(s.AVS, new_edition::VV5271(c.factor * limit, grade, B, H0, GAMA0, 1260, 0, 280, 1, 2));
        }
        EXPECT_EQ(s.ATS, 0.0f);
        EXPECT_EQ(s.ATL, 0.0f);
    }
    // Below the lower limit 0.5·ftd·b·h0/γ0 no stirrups are computed.
    const PanelSteel none = new_edition::TVACT(5, 5, 0, 0.4f * ftd * B * H0, GAMA0, B, H0, 1100, 1.0e8f, grade, 45,
                                               fcd, ftd, 1260, 0, 280, 330, 1, 2);
    EXPECT_EQ(none.AVS, 0.0f);
}

TEST(SkloPanels, NewEditionShearWithTorsion) {
    const int32_t grade = 40;
    const float fcd = 18.4f, ftd = 1.65f;
    // A thin panel (b/h0 = 0.1 < 0.15): the message, the unmet clause on a line of its own, and
    // the stirrups of the shear alone, the torsion steel not designed.
    PanelSteel thin;
    const std::string report = report_of([&] {
        thin = new_edition::TVACT(7, 1, 5.0e7f, 3.0e5f, 1.0f, 100, 1000, 1100, 1.0e7f, grade, 40, fcd, ftd, 1260, 0,
                                  280, 330, 1, 2);
    });
    EXPECT_EQ(report,
              "剪扭构件的高厚比大于 6，H= 1000.00 B=  100.00 H0/B=   10.00\r\n截面承载力应符合专门规定(混规第 4.3.1 条注)\r\n"
              "  情况 7 左上翼不满足剪扭构件的截面要求, 剪扭钢筋未计算, 仅按受剪配置箍筋, 需加厚腹板\r\n");
    // 1.1·0.45·b·h0·√((2 + 0.6P)·√fcu,k·ρsv·fsv) = γ0·V
    const double rho = 3.0e5 * 3.0e5 / std::pow(0.495 * 100 * 1000, 2) / ((2 + 0.6 * 2) * std::sqrt(40.0) * 280);
    EXPECT_NEAR(thin.AVS, rho * 100, rho * 100 * 1e-5);
    EXPECT_EQ(thin.ATS + thin.ATL, 0.0f);
    // Too small a section: all three marked and the message of clause 5.5.3.
    PanelSteel small;
    const std::string failed = report_of([&] {
        small = new_edition::TVACT(8, 5, 4.0e8f, 2.0e6f, 1.0f, 400, 1000, 1100, 5.0e7f, grade, 40, fcd, ftd, 1260, 0,
                                   280, 330, 1, 2);
    });
    EXPECT_EQ(small.AVS, kFailed);
    EXPECT_EQ(small.ATS, kFailed);
    EXPECT_EQ(small.ATL, kFailed);
    EXPECT_NE(failed.find("  情况 8   腹板不满足 GAMA0*(V/B/H0+T/WT) <= 0.25*SQRT(fcu_k) (新公规公式 5.5.3-1)"),
              std::string::npos)
        << failed;
    // A torque alone beyond the section limit (5.0e7 / 1.0e7 = 5 > 0.51·√40): marked as well.
    PanelSteel twisted;
    const std::string torque_only = report_of([&] {
        twisted = new_edition::TVACT(6, 2, 5.0e7f, 0, 1.0f, 200, 1000, 1000, 1.0e7f, grade, 40, fcd, ftd, 1260, 0,
                                     280, 330, 1, 2);
    });
    EXPECT_EQ(twisted.ATS, kFailed);
    EXPECT_NE(torque_only.find("  情况 6 右上翼不满足 GAMA0*(V/B/H0+T/WT) <="), std::string::npos) << torque_only;
    // Within the limits both steels are designed; the shear term carries no tendon share, and the
    // concrete's share is that of formula 5.5.4-1, reduced by βt = 1.5/(1 + 0.5·V·Wt/(T·b·h0)):
    // 0.05·(10 − 2βt)·α1·α3·b·h0·√((2 + 0.6P)·√fcu,k·ρsv·fsv) = γ0·V.
    const PanelSteel both = new_edition::TVACT(5, 5, 2.0e7f, 6.0e5f, 1.0f, 400, 1000, 1100, 5.0e7f, grade, 40, fcd,
                                               ftd, 1260, 500, 280, 330, 1, 2);
    const double beta_t = 1.5 / (1 + 0.5 * 6.0e5 * 5.0e7 / (2.0e7 * 400 * 1000));
    const double capacity = 0.05 * (10 - 2 * beta_t) * 1.1 * 400 * 1000 *
                            std::sqrt((2 + 0.6 * 2) * std::sqrt(40.0) * both.AVS / 400 * 280);
    EXPECT_NEAR(beta_t, 0.5217, 1e-4);
    EXPECT_NEAR(capacity, 6.0e5, 6.0e5 * 1e-5);
    EXPECT_GT(both.AVS, new_edition::VV5271(6.0e5f, grade, 400, 1000, 1.0f, 1260, 0, 280, 1, 2));
    EXPECT_GT(both.ATS, 0.0f);
    EXPECT_GT(both.ATL, 0.0f);
}

TEST(SkloPanels, OldEditionFormulas) {
    const float Ra = 20.25f, Rl = 1.95f, fsv = 240, fyl = 340, KGC = old_edition::KGC, KGS = old_edition::KGS;
    // Shear alone: the concrete and the prestress share 0.07·KGC·Ra·b·h0 + 0.05·NP0.
    const float share = 0.07f * KGC * Ra * 400 * 1500 + 0.05f * 2.0e6f;
    EXPECT_EQ(old_edition::VV4231(0.99f * share, Ra, 400, 1500, fsv, 2.0e6f, KGC, KGS), 0.0f);
    EXPECT_NEAR(old_edition::VV4231(share + 1.0e5f, Ra, 400, 1500, fsv, 2.0e6f, KGC, KGS),
                1.0e5 / (KGS * fsv * 1500) * 2 / 3, 1e-4);
    // Shear and torsion between 0.7·Rl·KGC and 0.25·Ra·KGC: designed; above: marked.
    const PanelSteel designed =
        old_edition::TVACT(5, 5, 6.0e7f, 6.0e5f, 400, 1500, 1600, 5.0e7f, 40, Ra, Rl, fsv, fyl, 1.0e6f, 6.4e5f, KGC, KGS);
    EXPECT_GT(designed.AVS, 0.0f);
    EXPECT_GT(designed.ATS, 0.0f);
    EXPECT_NEAR(designed.ATL, designed.ATS / fyl * zonx::torsion_core(400, 1600, 40).Ucor * fsv * 1.2f, 1e-3);
    PanelSteel failed;
    const std::string report = report_of([&] {
        failed = old_edition::TVACT(6, 2, 6.0e8f, 3.0e6f, 400, 1500, 1600, 5.0e7f, 40, Ra, Rl, fsv, fyl, 0, 6.4e5f,
                                    KGC, KGS);
    });
    EXPECT_EQ(failed.AVS, kFailed);
    EXPECT_EQ(failed.ATL, kFailed);
    EXPECT_NE(report.find("  情况 6 右上翼不满足 V/B/H0+T/WT < 0.25*fc*GAMAB/GAMABC (混规公式 4.3.1-1)"),
              std::string::npos)
        << report;
    // A web too slender for shear with torsion (h0/b = 1500/250 = 6): the message, the unmet
    // clause, and the stirrups of the shear alone (V − 0.07·KGC·Ra·b·h0 − 0.05·NP0)/(KGS·fsv·h0)·2/3.
    PanelSteel slender;
    const std::string thin = report_of([&] {
        slender = old_edition::TVACT(5, 5, 6.0e7f, 6.0e5f, 250, 1500, 1600, 5.0e7f, 40, Ra, Rl, fsv, fyl, 1.0e6f,
                                     6.4e5f, KGC, KGS);
    });
    EXPECT_NE(thin.find("  情况 5   腹板不满足剪扭构件的截面要求"), std::string::npos) << thin;
    EXPECT_NEAR(slender.AVS, (6.0e5 - 0.07 * 0.76 * 20.25 * 250 * 1500 - 0.05 * 1.0e6) / (0.76 * 240 * 1500) * 2 / 3,
                1e-5);
    EXPECT_EQ(slender.ATS + slender.ATL, 0.0f);
    // Without torsion steel (strength 0) no torsion bars are designed, and a panel without area
    // takes no axial stress.
    PanelSteel pure;
    old_edition::TT4331(8.0e7f, Rl, fsv, 0, 5.0e7f, zonx::torsion_core(400, 1600, 40), KGC, KGS, 1.0e6f, 0, pure);
    EXPECT_GT(pure.ATS, 0.0f);
    EXPECT_EQ(pure.ATL, 0.0f);
}

TEST(SkloPanels, BoxWebDepth) {
    struct Case {
        float VS[7], TS[5];
        bool arc;
        float HW;
    };
    const Case cases[] = {
        // both bottom flanges: the thinner top and bottom flange
        {{0, -500, 0, 1000, 1000, 1000, 0}, {250, 200, 220, 240, 300}, false, 1500 + 110 + 100},
        // only the left bottom flange
        {{0, -500, 0, 1000, 1000, 1000, 0}, {250, 200, 220, 0, 300}, false, 1500 + 125 + 110},
        // a T-beam: no bottom flanges
        {{0, -500, 0, 1000, 1000, 1000, 0}, {250, 200, 0, 0, 300}, false, 1500 + 100},
        // an arc bottom deepest at point 6: its flange
        {{0, -500, 0, 1000, 1000, 1200, 0}, {250, 200, 220, 240, 300}, true, 1700 + 120 + 100},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(HBOX(c.VS, c.TS, c.arc), c.HW);
}

// The strength of a side by the force balance of JTG D62-2004 5.2.2, sections worked by hand:
// the zone's concrete, each flange overhang with its own thickness compressed to min(x, hf),
// fcd·Ac + (f'pd − σ'p0)·A'p = fpd·Ap + fsd·As, and the moment of that couple.
//  - Unequal overhangs, no tendons (fcd 20, fsd 300, bars at 950): web 300, overhangs 600 × 120
//    and 400 × 200; a zone 160 deep has 700·160 + 600·120 = 184,000 mm² of concrete at a first
//    moment of 350·160² + 300·120² = 13.28e6 mm³, so M = 20·(184,000·950 − 13.28e6) =
//    3,230.4 kN·m needs x = 160 and As = 20·184,000/300 = 12,266.7 mm². One mean flange
//    (152 mm, 1,000 wide) would have found a shallower zone and less steel.
//  - An outer arc girder's hogging side (C60: fcd 26.5, fpd 1260, fsd 280, ξb 0.38; h 1,247, bars
//    50 below the top): the zone is the arc slab's web 930 and the top overhangs 2,382 × 0 and
//    386 × 678; three tendons of 3,080 mm² 700 below the top (547 above the bottom). The tendons
//    alone balance x = 1260·9240/(26.5·1316) = 333.8 mm and carry 1260·9240·(547 − 333.8/2) =
//    4,425 kN·m, short of γ0·Md = 1.1·(1971.5 + 1.2·2490) = 5,455.5 kN·m; with bars at
//    ds = 1,197 the zone w·x (w = 1,316, x < 678) carries M where
//    fcd·w·x²/2 − fcd·w·ds·x + M + fpd·Ap·(ds − 547) = 0, As = (fcd·w·x − fpd·Ap)/fsd; h0 to the
//    resultant of fpd·Ap and fsd·As, far short of x/0.38.
//  - A T02-like sagging section whose top tendon lies within the zone (fcd 22.4, fpd 1260,
//    f'pd 390, fsd 280; web 200, overhangs 896 × 225 and 1,180 × 193; tendons 2,380 at 1,650 and
//    1,680 at 60 below the top with σ'p0 = 1,199.5 MPa): the top tendon pulls
//    (390 − 1199.5)·1680 = −1,360 kN at 60; M = 6,000 kN·m puts x in the thinner flange, with
//    bars at 1,871.5: fcd·w/2·x² − fcd·w·ds·x + M + fpd·Ap·(ds − 1650) − F'·(ds − 60) = 0,
//    w = 2,276, As = (fcd·w·x + F' − fpd·Ap)/fsd.
TEST(SkloFlexure, StrengthByTheForceBalance) {
    using namespace new_edition;
    struct Case {
        const char* what;
        CompressionZone z;
        float h, cover, fcd, fsd, fpd, fpd_c;
        std::vector<GroupTendon> tendons;
        bool hogging;
        PrestressedSection ps;
        double M;          // γ0·Md, N·mm
        double x, As;      // by hand
    };
    // The outer arc girder: the tendons and the bars of the design.
    const double wk_w = 1316, wk_Ap = 9240, wk_ds = 1197, wk_M = 1.1 * (1971.5 + 1.2 * 2490) * 1e6;
    const double wk_x = wk_ds - std::sqrt(wk_ds * wk_ds - 2 * (wk_M + 1260 * wk_Ap * (wk_ds - 547)) / (26.5 * wk_w));
    const double wk_As = (26.5 * wk_w * wk_x - 1260 * wk_Ap) / 280;
    // T02-like: σ'p0 = σpe + αEp·σpc with σpc = N/A − Mp·y/I at the tendon, y = 60 − 900 below the
    // centroid: 1,000 + 6·(33.333 − (−1e8)·(−840)/1e12) = 1,199.5 MPa.
    const double t_sigma0 = 1000 + 6 * (100.0 / 3 - (-1.0e8) * (60.0 - 900) / 1.0e12);
    const double t_w = 2276, t_ds = 1871.5, t_F = (390.0 - t_sigma0) * 1680, t_M = 6.0e9;
    const double t_x = t_ds - std::sqrt(t_ds * t_ds - 2 * (t_M + 1260 * 2380 * (t_ds - 1650) - t_F * (t_ds - 60)) /
                                                          (22.4 * t_w));
    const double t_As = (22.4 * t_w * t_x + t_F - 1260 * 2380) / 280;
    const PrestressedSection uniform{1.0e6f, 1.0e12f, 900, 100.0e6f / 3, -1.0e8f, 6};
    const Case cases[] = {
        {"unequal overhangs", {300, 600, 400, 120, 200}, 1000, 50, 20, 300, 1260, 390, {}, false, {}, 3230.4e6, 160,
         12266.67},
        {"outer arc girder, hogging", {930, 2382, 386, 0, 678}, 1247, 50, 26.5f, 280, 1260, 390,
         std::vector<GroupTendon>(3, GroupTendon{700, 3080, 0}), true, {}, wk_M, wk_x, wk_As},
        {"T02-like, a tendon within the zone", {200, 896, 1180, 225, 193}, 1921.5f, 50, 22.4f, 280, 1260, 390,
         {{1650, 2380, 2380 * 1000.0f}, {60, 1680, 1680 * 1000.0f}}, false, uniform, t_M, t_x, t_As},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Balance b = MM5(c.hogging ? 2 : 1, 1.0f, static_cast<float>(c.M), c.z, c.h, c.cover, c.fcd, c.fsd, c.fpd,
                              c.fpd_c, c.tendons, c.ps);
        EXPECT_NEAR(b.x, c.x, 0.01);
        EXPECT_NEAR(b.As, c.As, 1e-4 * c.As + 0.05);
        EXPECT_NEAR(b.Mu, c.M, 1e-5 * c.M);
    }
    // The outer arc girder: the tendons alone, and the zone against ξb·h0 with the bars designed.
    const CompressionZone wk{930, 2382, 386, 0, 678};
    const FlexuralSection side{wk, 1247, true, 1197};
    const Strengths f{26.5f, 1260, 390, 280, 1, {}};
    const std::vector<BalanceTendon> tendons(3, BalanceTendon{700, 3080, 0});
    const Balance alone = balance(side, tendons, {}, f, 0);
    EXPECT_NEAR(alone.x, 1260 * 9240 / (26.5 * 1316), 0.01);
    EXPECT_NEAR(alone.Mu, 1260 * 9240 * (547 - alone.x / 2), 1e3);
    EXPECT_NEAR(alone.Mu / 1e6, 4425, 1);
    const Balance designed = design(side, tendons, {}, f, static_cast<float>(wk_M));
    const double h0 = (1260 * wk_Ap * 547 + 280 * wk_As * wk_ds) / (1260 * wk_Ap + 280 * wk_As);
    EXPECT_NEAR(designed.h0, h0, 0.05);
    EXPECT_GT(designed.x, 0.38 * h0);
    const double xb = 0.38 * h0;
    EXPECT_NEAR(designed.limited_moment(0.38f), 26.5 * wk_w * xb * (h0 - xb / 2), 1e-5 * wk_M);
}

// Tendons in layers, each at the stress the plane section gives it (JTG D62-2004 5.2.1:
// σpi = εcu·Ep·(β·h0i/x − 1) + σp0i within fpd and σp0i − f'pd; JTJ 023-85 the same with its
// εh 0.003 and 0.9 of the neutral axis): a rectangle 500 wide, sagging, tendons of 1,000 mm² at
// 900 and 300 below the top with σp0 = 1,000 MPa (and, in the second case, 500 mm² at 50 within
// the zone). The deep layer reaches fpd, the layer at 300 does not; with e = εcu·Ep the balance
// fc·500·x = fpd·1000 (+ F3) + 1000·(e·(β·300/x − 1) + 1000) is the quadratic
// fc·500·x² − (fpd·1000 + F3 + 1000·(1000 − e))·x − 1000·e·β·300 = 0, and Mu is factor × the couple
// about the top. The layer within the zone is held at σp0 − f'pd = 610 MPa, a pull of 305 kN at
// 50. All layers at fpd (no strain rule) give x = 2,520 kN / (22.4 × 500) = 225 and a larger Mu.
TEST(SkloFlexure, LayersByThePlaneSection) {
    struct Case {
        const char* what;
        Strengths f;
        bool third;  // the layer within the zone
    };
    const Case cases[] = {
        {"new edition C40", {22.4f, 1260, 390, 280, 1, new_edition_plane_section(40, 195000, 200000)}, false},
        {"new edition C40, a layer within the zone", {22.4f, 1260, 390, 280, 1, new_edition_plane_section(40, 195000, 200000)}, true},
        {"old edition R40", {23.0f, 1260, 390, 340, 0.8f, old_edition_plane_section(195000, 200000)}, false},
    };
    const FlexuralSection rect{{500, 0, 0, 0, 0}, 1000, false, 950};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BalanceTendon> layers{{900, 1000, 1.0e6f}, {300, 1000, 1.0e6f}};
        if (c.third) layers.push_back({50, 500, 5.0e5f});
        const double e = static_cast<double>(c.f.plane.eps_cu) * c.f.plane.Ep, beta = c.f.plane.beta;
        const double F3 = c.third ? (1000.0 - 390) * 500 : 0.0;
        const double a = c.f.fc * 500.0, B = 1260.0 * 1000 + F3 + 1000 * (1000 - e), C = 1000 * e * beta * 300;
        const double x = (B + std::sqrt(B * B + 4 * a * C)) / (2 * a);
        const double s1 = e * (beta * 900 / x - 1) + 1000, s2 = e * (beta * 300 / x - 1) + 1000;
        ASSERT_GT(s1, 1260);  // the deep layer at fpd
        ASSERT_LT(s2, 1260);
        ASSERT_GT(x, 50);
        if (c.third) {
            ASSERT_LT(e * (beta * 50 / x - 1) + 1000, 610);
        }
        const Balance b = balance(rect, layers, {}, c.f, 0);
        EXPECT_NEAR(b.x, x, 0.01);
        const double Mu = c.f.factor * (1260.0 * 1000 * 900 + s2 * 1000 * 300 + F3 * 50 - a * x * x / 2);
        EXPECT_NEAR(b.Mu, Mu, 1e-5 * Mu);
        EXPECT_NEAR(b.h0, (1260.0 * 1000 * 900 + s2 * 1000 * 300) / (1260.0 * 1000 + s2 * 1000), 0.01);
        EXPECT_NEAR(b.compression_force, -F3, 1.0);
        // Every layer at fpd: a deeper zone and more moment.
        Strengths plain = c.f;
        plain.plane = {};
        const Balance at_fpd = balance(rect, layers, {}, plain, 0);
        EXPECT_GT(at_fpd.x, b.x);
        EXPECT_GT(at_fpd.Mu, b.Mu);
    }
    // εcu and β of the new edition by the concrete grade, linear from C50 to C80.
    struct Grade {
        int32_t grade;
        float eps_cu, beta;
    };
    for (const Grade& g : {Grade{40, 0.0033f, 0.80f}, Grade{50, 0.0033f, 0.80f}, Grade{65, 0.00315f, 0.77f},
                           Grade{80, 0.0030f, 0.74f}}) {
        const PlaneSection p = new_edition_plane_section(g.grade, 195000, 200000);
        EXPECT_NEAR(p.eps_cu, g.eps_cu, 1e-7) << g.grade;
        EXPECT_NEAR(p.beta, g.beta, 1e-6) << g.grade;
    }
}

// A side whose tendons alone overbalance the concrete: no bars, and the zone's depth is the one at
// which the tendons' pull meets the concrete, not the shallow zone the moment needs. F03 girder 1
// node 10, right of the pier, row 2 (hogging, γ0·Md = 1.1·7,346 kN·m; C50: fcd 22.4, fpd 1260,
// ξb 0.40; h 2,866.5): the zone is the web 800 and the right bottom overhang 1,311 × 243, the
// tendons 2 × 4,340 at 852.9, 2 × 3,780 and 3,080 at 1,150 and 2 × 3,080 at 1,300 below the top,
// all below the zone: fcd·(800·x + 1311·243) = 1260·25,480 gives x = 1,393.4 mm against
// h0 = ΣA·d/ΣA = 1,781.5 mm from the bottom, x/h0 = 0.78 > 0.40; the clause's moment with
// x = 0.40·h0 = 712.6: 22.4·((800·x + 1311·243)·h0 − 800·x²/2 − 1311·243²/2) = 30,044 kN·m.
TEST(SkloFlexure, TendonsThatOverbalanceTheZone) {
    using namespace new_edition;
    const CompressionZone zone{800, 0, 1311, 0, 243};
    const double h = 2866.5;
    const std::vector<GroupTendon> group{{852.9f, 4340, 4.7e6f}, {852.9f, 4340, 4.7e6f}, {1150, 3780, 4.2e6f},
                                         {1150, 3780, 4.2e6f},   {1300, 3080, 3.5e6f},   {1300, 3080, 3.5e6f},
                                         {1150, 3080, 3.4e6f}};
    double area = 0, moment = 0;
    for (const GroupTendon& t : group) area += t.area, moment += t.area * (h - t.Y);
    const double x = (1260 * area / 22.4 - 1311.0 * 243) / 800, h0 = moment / area;
    const Balance b = MM5(2, 1.1f, 7346.0e6f, zone, static_cast<float>(h), 50, 22.4f, 280, 1260, 390, group);
    EXPECT_EQ(b.As, 0.0f);
    EXPECT_NEAR(b.x, x, 0.01);
    EXPECT_NEAR(b.x, 1393.4, 0.1);
    EXPECT_NEAR(b.h0, h0, 0.01);
    EXPECT_NEAR(b.x / b.h0, 0.78, 0.005);
    const double xb = 0.40 * h0;
    const double limited = 22.4 * ((800 * xb + 1311.0 * 243) * h0 - 800 * xb * xb / 2 - 1311.0 * 243 * 243 / 2);
    EXPECT_NEAR(b.limited_moment(0.40f), limited, 1e-5 * limited);
    EXPECT_NEAR(b.limited_moment(0.40f) / 1e6, 30044, 2);
    const FlexuralSection rect{{500, 0, 0, 0, 0}, 1000, false, 950};
    // A tendon the data put 38 mm below a 2,162 mm deep section pulls at the
    // bottom face: fcd·500·x = fpd·3,080 and h0 = h, not the tendon's 2,200 mm.
    const FlexuralSection deep{{500, 0, 0, 0, 0}, 2162, false, 2112};
    const Balance outside = balance(deep, {BalanceTendon{2200, 3080, 0}}, {}, Strengths{22.4f, 1260, 390, 330, 1, {}}, 0);
    EXPECT_NEAR(outside.x, 1260.0 * 3080 / (22.4 * 500), 0.01);
    EXPECT_NEAR(outside.h0, 2162, 1e-3);
    EXPECT_NEAR(outside.Mu, 1260.0 * 3080 * (2162 - outside.x / 2), 1e-5 * outside.Mu);
    // No moment and no tendons: no zone and no bars.
    const Balance none = design(rect, {}, {}, Strengths{22.4f, 1260, 390, 330, 1, {}}, 0);
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.As, 0.0f);
}

// WK girder 1 at node 4, left, stage 5, row 2 (mm): a hogging design moment of 1.1 · (1.2 · 6,316.62
// − 3,809.49 / 1.1) = 4,528.4 kN·m over its end-span tendons of 22 strands (3,080 mm² each) 1,200
// mm under the top of its 2,820 mm (h0 1,620, ξb·h0 615.6). The bottom of the outer girder is its
// own concrete (engine::arc_outer_zone): from point 6's level, where girder 2 begins, the arc slab
// from its outer face to point 6, 300 · 595.383 / 441 = 405.02 wide and 400 / 441 wider for every
// mm up to 239.45, where that face ends at point 5's end of the slab (122,985 mm² up to there);
// then the slab's end and its corner with the web, 622.21 wide at 239.45, 616.12 at 378.41,
// 635.85 at 446.54, 535.38 at 609.27, straight between (209,023, 251,671 and 346,968 mm² up to
// those heights), and from 642.55 on (363,675 mm²) the web's cut, 468.49. Tendons pulled at fpd
// need 1260 · 3080 / 26.5 = 146,445 mm² a tendon: one reaches 239.45 + 37.75 = 277.20 mm (622.21·d
// − 0.04383·d²/2 = 23,460), two 446.54 + 67.00 = 513.54 (635.85·d − 0.61741·d²/2 = 41,220), within
// the limit, three 642.55 + 75,661 / 468.49 = 804.05, beyond it (the slab's whole cut of 810.05,
// whose right half is girder 2's, would have passed them at 542.4). Node 11, where the middle
// group lies 850 under the top (h0 1,970, ξb·h0 748.6): its two tendons of 31 strands (8,680
// mm², 412,709 mm² of zone) reach 642.55 + 49,035 / 468.49 = 747.22, within; two of 33 strands
// would reach the 804.05 of three end-span tendons, beyond.
TEST(SkloFlexure, AnOuterArcGirdersHoggingZoneIsItsOwnConcrete) {
    using namespace new_edition;
    const ISection wk1 = engine::testing::i_section({-8000, -5275, -4450, -5275, -4650, -4250, -5275},
                                                    {-1039, -1094, -1106, -419, 1064, 1505, 0}, {2382, 600, 0, 400, 0},
                                                    {437, 442, 0, 600, 450});
    const CompressionZone zone = engine::compression_zone(wk1, true, {true, true, false});
    const GroupTendon end{1200, 3080, 3.5e6f}, middle{850, 4340, 5.0e6f}, larger{850, 4620, 5.3e6f};
    struct Case {
        const char* what;
        std::vector<GroupTendon> group;
        float h0;
        double x;
        bool beyond;
    };
    const Case cases[] = {
        {"one tendon", {end}, 1620, 277.20, false},
        {"two tendons, as laid", {end, end}, 1620, 513.54, false},
        {"three tendons", {end, end, end}, 1620, 804.05, true},
        {"node 11, the middle group as laid", {middle, middle}, 1970, 747.22, false},
        {"node 11, two tendons of 33 strands", {larger, larger}, 1970, 804.05, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Balance b = MM5(2, 1.1f, 4528.4e6f / 1.1f, zone, 2820, 50, 26.5f, 280, 1260, 390, c.group);
        EXPECT_NEAR(b.x, c.x, 0.05);
        EXPECT_NEAR(b.h0, c.h0, 0.01);
        EXPECT_EQ(b.x > 0.38f * b.h0, c.beyond);
    }
}

// The compression zone of a girder's I-section as .111 gives it (WK, node 11, mm): the effective
// widths are the overhangs beyond the web's faces, so web and overhangs together span the slab the
// girder owns between its outline points: girder 2's top slab from U1 to U3 (700 + 600 + 412 =
// 1,712) and, in the arc-bottom box, its bottom slab from U4 to U6 (700 + 400 + 400 = 1,500),
// girder 4's bottom slab from U4 to U6 (450 + 550 + 475 = 1,475). Girder 2 at its joint in span 2,
// right of node 11 in stage 5 (γ0·Md = 1.1 × (8,178.26 / 1.1 + 1.2 × 6,449.15) = 1.1 × 15,173.76
// kN·m, h0 1,700 mm to the middle tendons, fcd 26.5), then keeps its zone in the top slab: x =
// h0·(1 − √(1 − 2·M/(fcd·bf·h0²))) with bf the slab's 1,712 mm, 232.3 mm by hand, within the
// slab's 442 and well inside ξb·h0 = 0.38 × 1,700 = 646 mm.
TEST(SkloFlexure, CompressionZoneSpansTheGirdersSlab) {
    using namespace new_edition;
    const auto section = [](std::initializer_list<float> U, std::initializer_list<float> Bm,
                            std::initializer_list<float> T) { return engine::testing::i_section(U, {}, Bm, T); };
    const ISection g2 = section({-4450, -3500, -2738, -4250, -3500, -2750, -3500}, {600, 412, 400, 400, 2701},
                                {442, 473, 600, 323, 700});
    const ISection g4 = section({-1400, -700, 0, -1475, -700, 0, -700}, {475, 475, 550, 475, 2830},
                                {462, 462, 313, 313, 450});
    struct Case {
        const char* what;
        const ISection& s;
        bool hogging, arc;
        float width, bf1_thickness;
    };
    const Case cases[] = {
        {"sagging: the top slab", g2, false, true, g2.U[2] - g2.U[0], 442},
        {"hogging box: the bottom slab", g4, true, false, g4.U[5] - g4.U[3], 313},
        {"hogging arc bottom: the girder's own bottom slab", g2, true, true, g2.U[5] - g2.U[3], 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CompressionZone z = engine::compression_zone(c.s, c.hogging, {c.arc});
        EXPECT_NEAR(z.b + z.bf1 + z.bf2, c.width, 1.0f);  // within the rounding of .111
        EXPECT_FLOAT_EQ(z.hf1, c.bf1_thickness);
    }
    const CompressionZone top = engine::compression_zone(g2, false, {true});
    const Balance b = new_edition::MM5(1, 1.1f, 15173.76e6f, top, 1750, 50, 26.5f, 280, 1260, 390, {});
    EXPECT_NEAR(b.x, 232.3f, 0.5f);
}

// The reinforced-concrete check designs a girder without tendons by the same zone: on the zones
// of a T girder whose zone stays in its flange, of overhangs 700 by 100 and 700 by 160 that the
// zone passes one and then both of, and of a box's bottom slab under a hogging moment below a
// sloped web (engine::compression_zone), the bars that carry the moment with the force balance
// here have the zone's depth and area that the check's routines give, in both editions (the old
// one carrying 1/γc of the couple of Ra and Rg).
TEST(SkloFlexure, ReinforcedConcreteCheckTakesTheSameZone) {
    const ISection box = engine::testing::i_section({-1100, 0, 1100, -700, 300, 1300, 0},
                                                    {-700, -700, -700, 900, 900, 900, 0}, {900, 900, 500, 400, 0},
                                                    {200, 200, 180, 220, 200});
    struct Case {
        const char* what;
        bool old;
        CompressionZone z;
        float h0, M;
    };
    const Case cases[] = {
        {"in the flange", false, {200, 700, 700, 120, 120}, 900, 800e6f},
        {"past the thinner overhang", false, {200, 700, 700, 100, 160}, 900, 2000e6f},
        {"past both overhangs", false, {200, 700, 700, 100, 160}, 900, 2500e6f},
        {"old edition", true, {200, 700, 700, 100, 160}, 900, 2500e6f},
        {"box with sloped webs, hogging", false, engine::compression_zone(box, true), 1650, 6000e6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float KC1 = 0, AS = 0;
        Strengths f{13.8f, 0, 0, 280, 1.0f, {}};
        if (c.old) {
            f = Strengths{17.5f, 0, 0, 340, 0.8f, {}};
            zonx::old_edition::zone_steel(c.M, 0, c.z, c.h0, 450, zonx::old_edition::GAMAC, 17.5f, 340, 0.56f, KC1,
                                          AS);
        } else {
            zonx::new_edition::zone_steel(c.M, 0, 1.0f, c.z, c.h0, 450, 13.8f, 280, 0.56f, KC1, AS);
        }
        const Balance b = design({c.z, c.h0 + 50, false, c.h0}, {}, {}, f, c.M);
        EXPECT_NEAR(b.x, KC1 * c.h0, 0.0005 * b.x);
        EXPECT_NEAR(b.As, AS, 0.0005 * b.As);
    }
}

// The span over which a girder lays its bending bars, on sections of the examples' .111 (mm): the
// effective widths Bm are the overhangs beyond the web's faces, so the span is the web and both
// overhangs, the girder's own slab between its outline points where Bm is its plate's width B
// (WK node 2: girders 2 and 4, the first with the slab's edges as they are, top U1 -4450 to U3
// -2738 and bottom U4 -4250 to U6 -2750, as .111's metres give them; T02 girder 3 at
// midspan, its top overhangs of 1212 cut to 1180: 2625 less 2 × 32; A01 girder 2 beside a pier,
// its bottom slab whole). A web leaning 800 in 1500 of depth is 300 × 1700 / 1500 = 340 wide
// across the deck; a box girder with one bottom overhang lays its bottom bars over that overhang
// and the web.
TEST(SkloBars, PlacingSpanIsTheWebAndItsOverhangs) {
    const auto section = engine::testing::i_section;
    struct Case {
        const char* what;
        ISection s;
        float top_start, top_end, bottom_start, bottom_end;
    };
    const Case cases[] = {
        {"WK girder 2", section({-4450, -3500, -2738, -4250, -3500, -2750, -3500}, {-1111, -1126, -1138, 1501, 1576, 1651, 0},
                                {600, 412, 400, 400, 2701}, {442, 473, 600, 323, 700}),
         -4450, -2738, -4250, -2750},
        {"WK girder 4", section({-1400, -700, 0, -1475, -700, 0, -700}, {-1164, -1180, -1180, 1651, 1651, 1651, 0},
                                {475, 475, 550, 475, 2830}, {462, 462, 313, 313, 450}),
         -1400, 0, -1475, 0},
        {"T02 girder 3", section({-1312, 0, 1313, -250, 0, 250, 0}, {-586, -605, -586, 1298, 1298, 1298, 0},
                                 {1180, 1180, 0, 0, 1904}, {193, 193, 0, 0, 200}),
         -1280, 1280, 0, 0},
        {"A01 girder 2", section({-1748, 2, 1752, -1247, 3, 1253, 3}, {-1221, -1256, -1222, 1830, 1829, 1829, 0},
                                 {1351, 1351, 1000, 1000, 3086}, {340, 340, 240, 240, 500}),
         -1599, 1603, -1247, 1253},
        {"leaning web, left bottom overhang only", section({-1000, 0, 1000, -400, 800, 800, 400}, {-700, -700, -700, 800, 800, 800, 0},
                                                            {600, 700, 500, 0, 1700}, {200, 200, 250, 0, 300}),
         -770, 870, 130, 970},
        {"right bottom overhang only", section({-1000, 0, 1000, 0, 0, 600, 0}, {-700, -700, -700, 800, 800, 800, 0},
                                               {800, 800, 0, 450, 1500}, {200, 200, 0, 250, 300}),
         -950, 950, -150, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BarSpan top = top_bar_span(c.s);
        EXPECT_NEAR(top.start, c.top_start, 0.5f);
        EXPECT_NEAR(top.end, c.top_end, 0.5f);
        if (c.s.T[2] == 0.0f && c.s.T[3] == 0.0f) continue;  // a T girder lays no bottom bars
        const BarSpan bottom = bottom_bar_span(c.s);
        EXPECT_NEAR(bottom.start, c.bottom_start, 0.5f);
        EXPECT_NEAR(bottom.end, c.bottom_end, 0.5f);
    }
}

// A box girder's I-section (mm): web 400 thick at U = 1500, 1,800 deep between the slabs' mid-planes,
// top overhangs 1,000 and 1,100, bottom overhangs 500 and 600, slabs 200 thick.
ISection box_girder() {
    ISection s;
    const float U[7] = {0, 1500, 3000, 700, 1500, 2300, 1500}, V[7] = {-700, -700, -700, 1100, 1100, 1100, 0};
    const float Bm[5] = {1000, 1100, 500, 600, 1800}, T[5] = {200, 200, 200, 200, 400};
    std::copy(U, U + 7, s.U);
    std::copy(V, V + 7, s.V);
    std::copy(Bm, Bm + 5, s.Bm);
    std::copy(T, T + 5, s.T);
    return s;
}

// The tables of a box girder (girder 2) over three sections, stirrups Φ12 of two legs
// (2 × 113.1 mm²): the placing ranges across the deck from its left edge, girder 1's top slab end
// at U = −2,500 at the same section (its overhang beyond the effective width plays no part): top
// 1500 − 200 − 1000 + 2500 = 2,800 to 1500 + 200 + 1100 + 2500 = 5,300, bottom 3,300 to 4,800.
// Node 10 needs 8.80 mm²/mm: 226.2 / 8.80 = 25.7 mm, too tight to build, noted as unmet; node 11
// 2.0 mm²/mm (113 mm) is not; node 12 failed by its own message and is not noted again.
TEST(SkloReport, RangesFromTheDeckEdgeAndStirrupsTooTight) {
    const ISection s = box_girder();
    ISection first;
    first.U[0] = -2500, first.B[0] = 1500, first.Bm[0] = 700;
    GirderTables t;
    t.girder = 2;
    t.held_kind = "BOX2";
    t.nodes = {10, 11, 12};
    t.anchored = {false, false, false};
    t.design.resize(3);
    t.design[0].left.web_shear = 8.80f;
    t.design[1].left.web_shear = 2.0f;
    t.design[2].left.web_shear = kFailed;
    t.sections = {s, s, s};
    t.first_girder = {first, first, first};
    t.bar_area = 490.9f, t.bar_diameter = 25;
    t.stirrup_area = 12 * 12 * 0.7853975f, t.stirrup_diameter = 12;
    const std::string report = report_of([&] { write_girder_tables(t); });
    EXPECT_NE(report.find("   10       0  9999.    2800.    5300.         0  9999.    3300.    4800."), std::string::npos)
        << report;
    EXPECT_NE(report.find("  10      26.      9999.      9999.      9999.      9999.\r\n"), std::string::npos) << report;
    const std::string note = " 主梁  2 截面   10 腹板剪箍 箍筋直径 12. MM 2 肢, 间距  25.7 MM 小于 100. MM, "
                             "不满足布筋要求, 需增加箍筋肢数或加大箍筋直径\r\n";
    EXPECT_NE(report.find(note), std::string::npos) << report;
    // One note only: the unmet spacing of node 10.
    std::size_t unmet = 0;
    for (std::size_t at = report.find("不满足"); at != std::string::npos; at = report.find("不满足", at + 1)) ++unmet;
    EXPECT_EQ(unmet, 1u) << report;
}

// Both sides of a node in every table. Girder 1 node 20, no anchorage: the left side's
// stirrups 0.46 mm²/mm (γ0·Vd 1,728.7 kN), the right side's 0.96 (2,251.6 kN, the secondary
// shears of the two elements differ), so its one row shows 0.96 and the spacing of two legs of
// Φ12, 2 × 113.1 / 0.96 = 236 mm; where the left side needs more (a top flange panel 0.30 against
// 0.10, top bars 6,000 against 5,000 mm², 13 bars of Φ25: 6,000 / 490.9 = 12.2) the row shows
// the left's, the bars 2,500 / 13 = 192 mm apart over the top slab from 300 to 2,800 mm. Node
// 21, an anchorage, keeps its two rows, left first: 2 × 113.1 / 0.50 = 452, / 0.70 = 323 mm.
TEST(SkloReport, WhatBothSidesOfANodeNeed) {
    const ISection s = box_girder();
    GirderTables t;
    t.girder = 1;
    t.held_kind = "BOX2";
    t.nodes = {20, 21};
    t.anchored = {false, true};
    t.design.resize(2);
    SectionDesign& n20 = t.design[0];
    n20.left.web_shear = 0.46f, n20.right.web_shear = 0.96f;
    n20.left.flange[0] = 0.30f, n20.right.flange[0] = 0.10f;
    n20.left.top = 6000, n20.right.top = 5000;
    t.design[1].left.web_shear = 0.50f, t.design[1].right.web_shear = 0.70f;
    t.sections = {s, s};
    t.first_girder = {s, s};
    t.bar_area = 490.9f, t.bar_diameter = 25;
    t.stirrup_area = 12 * 12 * 0.7853975f, t.stirrup_diameter = 12;
    const std::string report = report_of([&] { write_girder_tables(t); });
    const std::size_t note =
        report.find(" 以下三表中, 非锚固截面列一行, 取该截面左、右两侧所需的较大值; 锚固截面列两行, 先左侧, 后右侧.\r\n");
    ASSERT_NE(note, std::string::npos) << report;
    EXPECT_LT(note, report.find("截面  顶板抗弯"));
    const std::string rows[] = {
        "  20     6000.        0.      0.96      0.30      0.00      0.00      0.00\r\n",
        "  21        0.        0.      0.50      0.00      0.00      0.00      0.00\r\n"
        "  21        0.        0.      0.70      0.00      0.00      0.00      0.00\r\n",
        "   20      13   192.     300.    2800.         0  9999.     800.    2300.\r\n",
        "  20     236.       754.      9999.      9999.      9999.\r\n",
        "  21     452.      9999.      9999.      9999.      9999.\r\n"
        "  21     323.      9999.      9999.      9999.      9999.\r\n",
    };
    for (const std::string& row : rows) EXPECT_NE(report.find(row), std::string::npos) << row << report;
}

// The shear demand of a side of a prestressed section by JTG D62-2004 5.2.7 and JTG D60-2004
// 4.1.6. F03's side span, girder 1 node 2: .666 gives γ0·Vd = 1,666 kN with γ0 = 1.1 in it, the
// secondary shear of .JX2 is 682 kN in the same sense: γ0·(1666/1.1 + 1.2·682) = 2,566 kN. A
// secondary shear against the combined one enters with 1.0, and so does a secondary moment
// that turns the row's moment over to the other face.
TEST(SkloShear2, DesignShearWithTheSecondaryEffect) {
    using namespace new_edition;
    const float g0 = 1.1f;
    const RowShear with = row_shear(1666.0e3f / g0, 5.0e9f, EndForces{0, 682.0e3f, 0, 0}, 0);
    EXPECT_NEAR(g0 * with.V, 2566.2e3, 100.0);
    EXPECT_FALSE(with.hogging);
    const RowShear against = row_shear(-1666.0e3f / g0, -5.0e9f, EndForces{6.0e9f, 682.0e3f, 0, 0}, 0);
    EXPECT_NEAR(against.V, 1666.0e3 / 1.1 - 682.0e3, 1.0);
    EXPECT_FALSE(against.hogging);  // -5000 + 6000 kN·m: sagging
    // The bent tendons (ΣApb·sinθp = 300 mm², falling along the girder) carry a positive shear's
    // share and add to a negative shear: mirror sections get mirror requirements.
    EXPECT_FLOAT_EQ(row_shear(1.0e6f, 0, {}, 300).relief, 300.0f);
    EXPECT_FLOAT_EQ(row_shear(-1.0e6f, 0, {}, -300).relief, 300.0f);
    EXPECT_FLOAT_EQ(row_shear(-1.0e6f, 0, {}, 300).relief, -300.0f);
    const int32_t grade = 50;
    EXPECT_FLOAT_EQ(VV5271(1.0e6f, grade, 400, 1600, 1.0f, 1260, row_shear(1.0e6f, 0, {}, 300).relief, 280, 1, 2),
                    VV5271(-(-1.0e6f), grade, 400, 1600, 1.0f, 1260, row_shear(-1.0e6f, 0, {}, -300).relief, 280, 1,
                           2));
}

// The design moment of each face a row loads, the secondary moment P at 1.2 on the face it
// loads and at its favourable factor on the other (1.0 new edition, 0.9 old), kN·m.
TEST(SkloFlexure, DesignMomentOfEveryFaceTheRowLoads) {
    struct Case {
        const char* what;
        float M, P, favourable;
        double sagging, hogging;  // by hand
    };
    const Case cases[] = {
        // CU01 girder 2 node 10, stage 5: row 1 turned over to sagging by its secondary moment,
        // −5,003.8 + 1.2·5,739.9; row 2 stays hogging, 14,754.9 − 5,739.9.
        {"CU01 g2 n10 row 1", -5003.8f, 5739.9f, 1.0f, 1884.08, -736.1},
        {"CU01 g2 n10 row 2", -14754.9f, 5739.9f, 1.0f, -7867.02, 9015.0},
        // F03 girder 2 node 10 left, row 1: 1.1 × 13,136.18 = 14,449.8 kN·m of γ0·Md.
        {"F03 g2 n10 left row 1", -9148.9f, 18570.9f, 1.0f, 13136.18, -9422.0},
        // A row that loads both faces: −1,100 + 1.2·1,000 sagging, 1,100 − 1,000 hogging.
        {"both faces", -1100, 1000, 1.0f, 100, 100},
        // A01 girder 3 node 11, stage 9, row 1 (old edition): 1.2 on the face the secondary
        // moment loads, −4,098.1 + 1.2·13,373.5 = 11,950.1 (not 0.9: 7,938.1).
        {"A01 g3 n11 row 1", -4098.1f, 13373.5f, 0.9f, 11950.1, -7938.05},
        {"hogging relieved", -750, 500, 0.9f, -150, 300},
        {"no moment", 0, 0, 0.9f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FaceMoments m = face_moments(c.M, c.P, c.favourable);
        EXPECT_NEAR(m.sagging, c.sagging, 0.01);
        EXPECT_NEAR(m.hogging, c.hogging, 0.01);
    }
}

// h0 to the resultant of the longitudinal tension steel (JTG D62-2004 5.2.7): over a pier of
// depth 3,200 mm with its centroid 1,400 mm below the top, a hogging row puts in tension the
// tendons above the centroid (2,000 mm² at 200 and 3,000 mm² at 300 mm below the top; the one
// at 2,500 mm is in the compression zone) and 5,000 mm² of bars 60 mm below the top:
// h0 = (1260·2000·3000 + 1260·3000·2900 + 330·5000·3140) / (1260·5000 + 330·5000) = 2,981.5 mm.
TEST(SkloShear2, EffectiveDepthToTheTensionSteel) {
    using namespace new_edition;
    const std::vector<GroupTendon> group{{200, 2000}, {300, 3000}, {2500, 4000}};
    const TensionSteel top = tension_steel(true, 3200, 1400, group, 5000, 60, 1260, 330);
    EXPECT_NEAR(top.h0, (1260.0 * 2000 * 3000 + 1260.0 * 3000 * 2900 + 330.0 * 5000 * 3140) /
                            (1260.0 * 5000 + 330.0 * 5000),
                0.01);
    EXPECT_NEAR(top.h0, 2981.5, 0.1);
    EXPECT_FLOAT_EQ(top.area, 10000);
    // A sagging row: the tendon at 2,500 mm alone, no bars yet.
    const TensionSteel bottom = tension_steel(false, 3200, 1400, group, 0, 60, 1260, 330);
    EXPECT_FLOAT_EQ(bottom.h0, 2500);
    EXPECT_FLOAT_EQ(bottom.area, 4000);
    // Neither tendons nor bars: the depth of the bars to be laid.
    const TensionSteel none = tension_steel(false, 3200, 1400, std::vector<GroupTendon>{}, 0, 60, 1260, 330);
    EXPECT_FLOAT_EQ(none.h0, 3140);
    EXPECT_FLOAT_EQ(none.area, 0);
    // A tendon that the data put below the section (2,200 mm below the top of a girder the
    // engines take as 2,162 mm deep) counts at the bottom face: h0 never beyond the section.
    const std::vector<GroupTendon> low{{2200, 3000}};
    EXPECT_FLOAT_EQ(tension_steel(false, 2162, 900, low, 0, 60, 1260, 330).h0, 2162);
    // Above the top, under a hogging moment: at the top face, h0 = h.
    const std::vector<GroupTendon> high{{-40, 3000}};
    EXPECT_FLOAT_EQ(tension_steel(true, 2162, 900, high, 0, 60, 1260, 330).h0, 2162);
}

}  // namespace
}  // namespace sklo
