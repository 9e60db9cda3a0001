// The routines of the reinforced-concrete check against hand calculations: the material tables,
// the shear and torsion clauses of both editions, the crack width and the counting helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/zonx/bars.h"
#include "engines/zonx/clauses.h"
#include "engines/zonx/crack.h"
#include "engines/zonx/flexure.h"
#include "engines/zonx/materials.h"
#include "engines/zonx/units.h"
#include "engines/zonx/zonx.h"
#include "engines/shared/frame.h"
#include "engines/shared/testing/i_section.h"
#include "runtime/files/temp_folder.h"
#include "runtime/fortran/error.h"
#include "runtime/fortran/io.h"
#include "runtime/text/codepage.h"

namespace zonx {
namespace {

void expect_close(double expected, float actual, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 2e-6 + 1e-6) << what;
}

// Runs the body with the report unit open on a file of a temporary folder and returns what
// was written to it.
template <typename Body>
std::string report_of(Body body) {
    files::TempFolder folder("zonx");
    ftn::open(kReportUnit, folder / "R.773", ftn::Status::Replace);
    body();
    ftn::close(kReportUnit);
    return cp936::decode(folder.read("R.773"));
}

TEST(ZonxMaterials, ConcreteTables) {
    struct Case {
        int grade;
        bool known;
        float compression, tension;
    };
    const Case new_cases[] = {{15, true, 6.9f, 0.88f},  {32, true, 14.72f, 1.442f}, {30, true, 13.8f, 1.39f},
                              {80, true, 34.6f, 2.14f}, {14, false, 0, 0},          {85, false, 0, 0}};
    auto check = [](const auto& cases, Concrete (*table)(int32_t)) {
        for (const Case& c : cases) {
            const Concrete got = table(c.grade);
            EXPECT_EQ(got.known, c.known) << c.grade;
            EXPECT_FLOAT_EQ(got.compression, c.compression) << c.grade;
            EXPECT_FLOAT_EQ(got.tension, c.tension) << c.grade;
        }
    };
    check(new_cases, new_edition::CONCRETE);
    EXPECT_EQ(new_edition::CONCRETE(85).message, "错误! 桥规上查不到标号80以下混凝土数据, 请选用其它标号");

    const Case old_cases[] = {{15, true, 8.5f, 1.05f}, {35, true, 20.25f, 1.95f}, {40, true, 23.0f, 2.15f},
                              {60, true, 32.5f, 2.65f}, {10, false, 6.0f, 0.8f},  {65, false, 0, 0}};
    check(old_cases, old_edition::CONCRETE);
    EXPECT_EQ(old_edition::CONCRETE(10).message, "错误! 桥规上查不到标号15以下混凝土数据, 请选用其它标号");
}

TEST(ZonxMaterials, SteelTables) {
    struct Case {
        int steel, concrete;
        float strength, xib, modulus;
    };
    const Case cases[] = {{3, 55, 330, 0.51f, 200000}, {3, 50, 330, 0.53f, 200000}, {2, 65, 280, 0.52f, 200000},
                          {5, 40, 195, 0.62f, 210000}, {1, 60, 195, 0.60f, 210000}};
    for (const Case& c : cases) {
        const Steel s = new_edition::STELL(c.steel, c.concrete);
        EXPECT_EQ(s.strength, c.strength);
        EXPECT_EQ(s.xib, c.xib);
        EXPECT_EQ(s.modulus, c.modulus);
    }
    EXPECT_STREQ(new_edition::steel_name(5), "5");
    EXPECT_STREQ(new_edition::steel_name(2), "HRB335");
    EXPECT_STREQ(old_edition::steel_name(3), "III");
    EXPECT_EQ(old_edition::STELL(4).strength, 550);
    EXPECT_EQ(old_edition::STELL(1).modulus, 210000);
    EXPECT_EQ(old_edition::bending_strength(2, 28), 320);
    EXPECT_EQ(old_edition::bending_strength(2, 25), 340);
    EXPECT_EQ(old_edition::STELL(2).strength, 340);  // the stirrups of grade II keep 340
    EXPECT_THROW(old_edition::steel_name(6), ftn::RuntimeError);
}

// The steel of a piece and the start of its report line (none when the message is empty).
template <typename Case>
void expect_piece(const Case& c, const PieceSteel& s, const std::string& report) {
    expect_close(c.AVS, s.AVS, "AVS");
    expect_close(c.ATS, s.ATS, "ATS");
    expect_close(c.ATL, s.ATL, "ATL");
    const std::string message = c.message;
    if (message.empty()) {
        EXPECT_EQ(report, "");
    } else {
        EXPECT_EQ(report.substr(0, message.size()), message) << report;
    }
}

// A web 300 wide, 1000 deep to the steel, 1100 high; core 40 inside its faces.
constexpr float b = 300, h0 = 1000, h = 1100, Wt = 45.0e6f, core = 40;

TEST(ZonxClauses, NewEdition) {
    struct Case {
        float T, V, b;
        int ISIGN;
        double AVS, ATS, ATL;
        const char* message;  // the start of the report line, empty for none
    };
    const double fail = kFailed;
    const Case cases[] = {
        {0, 0, b, 1, 0, 0, 0, ""},                                   // nothing acts
        {0, 140000, b, 1, 0, 0, 0, ""},                              // shear below 0.035 fcd b h0
        {0, 200000, b, 1, 0, 0, 0, ""},                              // shear below 0.5 ftd b h0
        {0, 300000, b, 1, 0.2494837, 0, 0, ""},                      // shear stirrups
        {0, 300000, b, -1, 0.3080046, 0, 0, ""},                     // a hogging section: alpha1 0.9
        {0, 900000, b, 1, fail, 0, 0, "  情况 3   腹板不满足 γ0*V < 0.51*SQRT(fcu,k)*b*h0"},
        {50.0e6f, 0, b, 1, 0, 0.3403059, 1012.7503, ""},             // torsion alone
        // a torque alone beyond the section limit: T/Wt = 130/45 = 2.889 > 0.51·√30 = 2.793
        {130.0e6f, 0, b, 1, fail, fail, fail, "  情况 3   腹板不满足 γ0*(V/b/h0+T/Wt)<0.51*sqrt(fcu,k)"},
        // shear and torsion: the concrete's share of formula 5.5.4-1 with βt = 1.5/(1 + 0.5·V·Wt/(T·b·h0))
        // = 0.857, Asv/s = b·(γ0·V/(0.05·(10 − 2βt)·1.1·b·h0))²/((2 + 0.6P)·√fcu,k·fsv)
        {30.0e6f, 300000, b, 1, 0.2943522, 0.1360255, 404.81188, ""},
        {200.0e6f, 300000, b, 1, fail, fail, fail, "  情况 3   腹板不满足 γ0*(V/b/h0+T/Wt)<0.51*sqrt(fcu,k)"},
        // a web too slender for shear with torsion: the clause not met, the shear's stirrups
        // b·(γ0·V/(0.495·b·h0))²/((2 + 0.6P)·√fcu,k·fsv) designed all the same
        {30.0e6f, 300000, 140, 1, 0.5346080, 0, 0, "  腹板的厚度与高度之比<0.15,不满足新公规第5.5.5条注"},
    };
    for (const Case& c : cases) {
        PieceSteel s;
        const std::string report = report_of([&] {
            s = new_edition::TVACT(3, 5, c.T, c.V, 1.0f, c.b, h0, h, Wt, 30, core, 13.8f, 1.39f, 280, 280, c.ISIGN, 2.0f);
        });
        expect_piece(c, s, report);
    }
    // The shear-limit message with its values.
    const std::string report = report_of([] { new_edition::SECT10(2, 1, 9.0e5f, 1.1f, 30, 300, 1000); });
    EXPECT_EQ(report,
              "  情况 2 左上翼不满足 γ0*V < 0.51*SQRT(fcu,k)*b*h0(公规第 5.2.9 条)\r\n"
              "   γ0          V(N)         MBC      b(mm)       h0(mm)\r\n"
              "   1.100    .900000E+06    30     300.000    1000.000\r\n");
}

TEST(ZonxClauses, OldEdition) {
    const float G = old_edition::GAMABC;
    EXPECT_FLOAT_EQ(old_edition::HWB(4, 1), 0.25f);
    EXPECT_FLOAT_EQ(old_edition::HWB(5, 1), 0.225f);
    EXPECT_FLOAT_EQ(old_edition::HWB(7, 1), 0.2f);
    struct Case {
        float T, V, b;
        double AVS, ATS, ATL;
        const char* message;
    };
    const double fail = kFailed;
    const Case cases[] = {
        {0, 0, b, 0, 0, 0, ""},
        {0, 150000, b, 0, 0, 0, ""},  // above 0.035 but below 0.07 Ra b h0 γb/γc: no stirrups
        {0, 300000, b, 0.07565789, 0, 0, ""},
        {0, 1.2e6f, b, fail, 0, 0, "  情况 4   腹板不满足 V < 0.25fc*b*h0*γb/γc(混规第 4.2.1 条)"},
        {50.0e6f, 0, b, 0, 0.53996294, 1606.9297, ""},
        // a torque alone beyond the section limit: 160/45 = 3.556 > 0.25·17.5·0.76 = 3.325
        {160.0e6f, 0, b, fail, fail, fail, "  情况 4   腹板不满足 V/b/h0+T/Wt < 0.25*fc*γb/γc (混规公式 4.3.1-1)"},
        {30.0e6f, 300000, b, 0.44024123, 0.22386554, 666.22385, ""},
        {200.0e6f, 300000, b, fail, fail, fail, "  情况 4   腹板不满足 V/b/h0+T/Wt < 0.25*fc*γb/γc (混规公式 4.3.1-1)"},
        // h0/b of 6 under shear and torque: the clause not met, the shear's stirrups
        // (V − 0.07·Ra·b·h0·γb/γc)/(γb/γs·Rgk·h0)·2/3 designed all the same
        {30.0e6f, 300000, 1000.0f / 6, 0.5293616, 0, 0, "  情况 4   腹板不满足 h0/b < 6 (混规第 4.3.1 条注), h0/b=  6.00"},
    };
    for (const Case& c : cases) {
        PieceSteel s;
        const std::string report = report_of([&] {
            s = old_edition::TVACT(4, 5, c.T, c.V, c.b, h0, h, Wt, core, 17.5f, 1.75f, 240, 240, G,
                                   old_edition::GAMABS);
        });
        expect_piece(c, s, report);
    }
}

TEST(ZonxClauses, EmptyTorsionCoreCarriesTheMark) {
    // A flange 60 thick has no core inside covers of 40: its torsion steel cannot be placed.
    const PieceSteel s = new_edition::TVACT(1, 1, 5.0e6f, 0, 1.0f, 60, 800, 800, 3.0e6f, 30, 40, 13.8f, 1.39f,
                                            280, 280, 1, 2.0f);
    EXPECT_EQ(s.ATS, kFailed);
    EXPECT_EQ(s.ATL, kFailed);
}

// The edge strip of the two slab tests below, girder 1 at section 1, by the old edition.
void old_edition_edge_strip(Common& c) {
    c.edition = Edition::Old;
    c.GKIND = "PLAT";
    c.IGIR = 1;
    c.J = 1;
    c.T(1, 1) = 210, c.T(2, 1) = 720, c.Bm(1, 1) = 2000, c.Bm(2, 1) = 500;
    c.H = 465, c.AT = c.AB = 45;
}

// A solid slab's edge strip: 2,000 mm over the 210 mm wing and 500 mm over the 720 mm slab, the
// top flush, bars 45 mm from their face. The bars lie evenly over the strip, each at the depth of
// the part under it: h0 = (2000·(210 − 45) + 500·(720 − 45)) / 2500 = 267 mm for either face
// (not the mean depth's 465 − 45 = 420). The old edition's bottom steel for M = 300 kN·m, the
// compression zone over the whole strip (x within the wing's 210 mm):
// KC1 = 1 − √(1 − 2·1.25·M/(Ra·b·h0²)), As = Ra·b·KC1·h0/Rg.
TEST(ZonxSlab, EdgeStripDepthAtItsBars) {
    Plates p;
    p.T[0] = 210, p.T[1] = 720, p.Bm[0] = 2000, p.Bm[1] = 500;
    EXPECT_FLOAT_EQ(slab_bar_depth(p, 45), 267);
    EXPECT_FLOAT_EQ(edge(false, 465, 45, 45, p, "PLAT").h0, 267);
    EXPECT_FLOAT_EQ(edge(true, 465, 45, 45, p, "PLAT").h0, 267);
    Plates inner;
    inner.T[0] = inner.T[1] = 720, inner.Bm[0] = inner.Bm[1] = 1000;
    EXPECT_FLOAT_EQ(slab_bar_depth(inner, 45), 675);

    Common c;
    old_edition_edge_strip(c);
    c.RA = 23, c.RGM = 340, c.XIB = 0.55f;
    c.MX(1) = 300e6f;
    flexural_design(c);
    const double h0 = 267, b = 2500, KC1 = 1 - std::sqrt(1 - 2 * 1.25 * 300e6 / (23 * b * h0 * h0));
    ASSERT_LT(KC1 * h0, 210);
    EXPECT_NEAR(c.A_BOT(1), 23 * b * KC1 * h0 / 340, 0.5);  // 4,339 mm²
}

// The shear of the same edge strip takes the depth of its bars too: b·h0 = 2500·267 mm², where
// the mean depth's 2500·420 would carry V = 1,200 kN on the concrete alone. By the old edition
// (GBJ 10-89 4.2.1 and 4.2.3, γb/γc = γb/γs = 0.76, Rgk = 240 MPa), no torque:
// Asv/s = (V − 0.07·Ra·b·h0·0.76) / (0.76·Rgk·h0) · 2/3 = 5.246 mm²/mm, within 0.25·Ra·b·h0·0.76.
TEST(ZonxSlab, EdgeStripShearAtTheDepthOfItsBars) {
    Common c;
    old_edition_edge_strip(c);
    c.RA = 23, c.RL = 2.15f, c.RGK = 240, c.RGT = 340, c.CSV = 30, c.DSV = 8;
    for (int cs = 5; cs <= 8; ++cs) c.MX(cs) = 100e6f, c.QY(cs) = 0, c.TZ(cs) = 0;
    c.QY(5) = 1.2e6f;
    shear_torsion_design(c);
    EXPECT_NEAR(c.A_SV(1), 5.246, 1e-3);
}

TEST(ZonxCrack, WidthAndAdditionalSteel) {
    Plates p;
    const float T[5] = {200, 200, 0, 0, 300}, Bm[5] = {800, 800, 0, 0, 0};
    std::copy(T, T + 5, p.T);
    std::copy(Bm, Bm + 5, p.Bm);
    const Edge bottom = edge(false, 1300, 45, 50, p, "TTTT");
    EXPECT_FLOAT_EQ(bottom.h0, 1250);
    EXPECT_FLOAT_EQ(bottom.A, 375000);  // the web alone
    const Edge top = edge(true, 1300, 45, 50, p, "TTTT");
    // b·h0 + (bf − b)·hf with bf − b the two net overhangs of 800: nothing taken off at the web.
    EXPECT_FLOAT_EQ(top.A, 200 * 800 * 2 + 300 * 1255);

    // W = C1 C2 C3 σ / Es (30 + d) / (0.28 + 10 ρ), σ = M / (0.87 As h0).
    const float sigma = steel_stress(500e6f, 3000, 1250);
    expect_close(153.256705, sigma, "sigma");
    expect_close(0.196679438, crack_width(1.4f, 1.2f, 1.0f, sigma, 2e5f, 25, ratio(3000, 375000).adopted), "W");
    EXPECT_FLOAT_EQ(steel_stress(10, 0, 1), 11494.253f);  // no steel: 0.001 mm² in its place
    EXPECT_FLOAT_EQ(ratio(1000, 375000).adopted, 0.006f);
    EXPECT_FLOAT_EQ(ratio(9000, 375000).adopted, 0.02f);
    EXPECT_FLOAT_EQ(ratio(9000, 375000).computed, 0.024f);
    EXPECT_FLOAT_EQ(surface_coefficient(0), 1.4f);
    EXPECT_FLOAT_EQ(surface_coefficient(1), 1.0f);
    EXPECT_FLOAT_EQ(member_coefficient("PLAT"), 1.15f);
    EXPECT_FLOAT_EQ(long_term_coefficient_bottom(500, 400), 1.4f);
    EXPECT_FLOAT_EQ(long_term_coefficient_top(-500, 400), 1.0f);
    EXPECT_FLOAT_EQ(long_term_coefficient_old(300, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(long_term_coefficient_old(-300, 600), 1.0f);
    EXPECT_FLOAT_EQ(long_term_coefficient_old(300, 600), 1.25f);
    // A combination moment that the variable actions have nearly cancelled: the whole moment is
    // permanent, C2 = 1.5 (not 1 + 0.5 · 3772 / 5.7 = 332, which overflows its field in .772).
    EXPECT_FLOAT_EQ(long_term_coefficient_old(3.77208e9f, 5.69824e6f), 1.5f);
    EXPECT_FLOAT_EQ(long_term_coefficient_old(-1.06704e10f, -6.20015e9f), 1.5f);

    // New edition: five passes to a crack width of 0.15 with bars of 16 beside bars of 25.
    const CrackSearch search = search_crack_steel(3000, 500e6f, 1.4f, 1.2f, 1.0f, bottom, 2e5f, 25, 16, 0.15f);
    ASSERT_EQ(search.passes.size(), 5u);
    EXPECT_TRUE(search.settled);
    expect_close(933.58875, search.passes[0].DASREQ, "DASREQ 1");
    expect_close(466.79437, search.passes[1].DAS, "DAS 2");
    // The equivalent diameter of 3000 mm² of 25 and 466.79 of 16: Σnd²/Σnd = ΣA / Σ(A/d).
    expect_close((3000 + 466.79437) / (3000 / 25.0 + 466.79437 / 16.0), search.passes[1].d, "d 2");
    // The settled area keeps the width at the limit (within the search's half per cent).
    const float total = 3000 + search.additional;
    const float W = crack_width(1.4f, 1.2f, 1.0f, steel_stress(500e6f, total, bottom.h0), 2e5f,
                                DD(3000, 25, search.additional, 16), ratio(total, bottom.A).adopted);
    EXPECT_NEAR(W, 0.15, 0.15 * 0.01);
    // Steel that already keeps the width: one pass, nothing added.
    const CrackSearch enough = search_crack_steel(3000, 500e6f, 1.4f, 1.2f, 1.0f, bottom, 2e5f, 25, 16, 0.2f);
    EXPECT_EQ(enough.passes.size(), 1u);
    EXPECT_EQ(enough.additional, 0);
    // The pass limit ends a search that has not settled.
    const CrackSearch cut = search_crack_steel(3000, 500e6f, 1.4f, 1.2f, 1.0f, bottom, 2e5f, 25, 16, 0.15f, 3);
    EXPECT_EQ(cut.passes.size(), 3u);
    EXPECT_FALSE(cut.settled);
    EXPECT_NEAR(cut.additional, (cut.passes[2].DAS + cut.passes[2].DASREQ) / 2, 0.01);

    // Old edition: the area at which the formula gives exactly the allowed width.
    expect_close(3731.4224, required_area_old(500e6f, 1.4f, 1.2f, 1.0f, bottom, 2e5f, 25, 0.15f), "Areq");
    EXPECT_EQ(required_area_old(0.05f, 1.4f, 1.2f, 1.0f, bottom, 2e5f, 25, 0.15f), 0);
}

// A flange 1600 wide and 150 thick over a web 300 wide.
const engine::CompressionZone kFlanged{300, 650, 650, 150, 150};

// The compression-zone routines: D = 1 - 2 (γ0 M + (h0 - y1) N) / (fcd b h0²), x/h0 = 1 - √D,
// As = (fcd b x - N) / fsd with N compression positive (a flange adds its overhang); the old
// edition with γc and Ra.
TEST(ZonxFlexure, CompressionZoneRoutines) {
    float KC1 = 0, AS = 0;
    new_edition::MM52212(500e6f, 0, 1.0f, 1600, 1247.5f, 600, 22.4f, 280, 0.56f, KC1, AS);
    expect_close(0.0090049376, KC1, "KC1");
    expect_close(1437.9084, AS, "AS");
    new_edition::MM52212(500e6f, 200e3f, 1.0f, 1600, 1247.5f, 600, 22.4f, 280, 0.56f, KC1, AS);
    EXPECT_NEAR(AS, 1098.1763, 0.01) << "AS with a compression";
    new_edition::MM52323(8000e6f, 0, 1.0f, kFlanged, 1247.5f, 600, 22.4f, 280, 0.56f, KC1, AS);
    expect_close(0.32954439, KC1, "KC1 flanged");
    expect_close(25466.559, AS, "AS flanged");
    old_edition::MM41612(500e6f, 0, 1600, 1247.5f, 600, old_edition::GAMAC, 28.5f, 340, 0.55f, KC1, AS);
    EXPECT_NEAR(AS, 1480.0819, 0.01);  // a shallow zone: 1 - √D loses digits in single precision
    // A zone deeper than the limit, and one that cannot form (with its message in the report).
    new_edition::MM52323(8000e6f, 0, 1.0f, kFlanged, 1247.5f, 600, 22.4f, 280, 0.3f, KC1, AS);
    EXPECT_EQ(AS, kNoArea);
    files::TempFolder folder("zonx");
    ftn::open(engine::kLogUnit, folder / "LOG.DAT", ftn::Status::Replace);
    const std::string report = report_of([&] {
        new_edition::MM52323(20000e6f, 0, 1.0f, kFlanged, 1247.5f, 600, 22.4f, 280, 0.56f, KC1, AS);
    });
    ftn::close(engine::kLogUnit);
    EXPECT_EQ(AS, kNoArea);
    EXPECT_EQ(report.substr(0, report.find('\r')), " 应用桥规JTG D62-2004公式(5.2.3.-2,3)计算受压区高度系数 开平方出错");
}

// Eccentric axial force on a rectangle 400 wide, 800 deep, centroid 400 below the top, steel
// 750 deep (h0 - y1 = 350), M = 300 kN·m. By hand: the moment about the steel is
// N e = M + 350 N, the zone depth x solves fcd b x (h0 - x/2) = N e, and the steel carries the
// rest of the force: fsd As = fcd b x - N.
//   compression N = 500 kN: N e = 475 kN·m, x = 125.18118, As = (691000.1 - 500000) / 280;
//   tension N = -200 kN: N e = 230 kN·m, x = 57.781345, As = (318953.0 + 200000) / 280;
//   a small eccentricity (M = 20 kN·m, N = 2000 kN): the concrete alone carries the force and the
//   area comes out negative (none needed); old edition, compression: γc N e = Ra b x (h0 - x/2).
TEST(ZonxFlexure, EccentricAxialForce) {
    struct Case {
        bool old;
        float M, N;
        double x, AS;
    };
    const Case cases[] = {
        {false, 300e6f, 500e3f, 125.18118, 682.14337},    // compression asks less steel than bending alone
        {false, 300e6f, -200e3f, 57.781345, 1853.4037},   // tension asks more
        {false, 300e6f, 0, 76.349981, 1505.1853},         // bending alone
        {false, 20e6f, 2000e3f, 200.79108, -3184.4044},   // small eccentricity
        {true, 300e6f, 500e3f, 123.21683, 698.58178},     // old edition: γc = 1.25, Ra 17.5, Rg 340
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.N);
        float KC1 = 0, AS = 0;
        if (c.old)
            old_edition::MM41612(c.M, c.N, 400, 750, 400, old_edition::GAMAC, 17.5f, 340, 0.55f, KC1, AS);
        else
            new_edition::MM52212(c.M, c.N, 1.0f, 400, 750, 400, 13.8f, 280, 0.56f, KC1, AS);
        EXPECT_NEAR(KC1 * 750, c.x, 1e-3);
        EXPECT_NEAR(AS, c.AS, 0.05);
    }
    // The flanged zone takes the force the same way: a flange 1600 by 150 over a web 300 wide.
    float KC1 = 0, AS = 0;
    new_edition::MM52323(8000e6f, 1000e3f, 1.0f, kFlanged, 1247.5f, 600, 22.4f, 280, 0.56f, KC1, AS);
    EXPECT_NEAR(KC1 * 1247.5f, 535.56915, 1e-2);
    EXPECT_NEAR(AS, 24882.231, 0.5);
}

// The zone of a girder's web and flange overhangs by the force balance, each overhang with its own
// thickness (JTG D62-2004 5.2.2, 5.2.3; JTJ 023-85 as the old edition with γc = 1.25), computed by
// hand: x solves fc·(A + w·x·(h0 − x/2)) = M' with A the moment of the overhangs already whole
// about the steel and w the width still growing, fs·As = fc·(concrete of the zone). fcd 13.8,
// fsd 280 (old: Ra 17.5, Rg 340), γ0 1, N 0, h0 900, ξb 0.56.
//   T girder, web 200, overhangs 700 by 120: M 800 kN·m stays in the flange, x = 900·(1 −
//   √(1 − 2·800e6/(13.8·1600·900²))) = 41.201, As = 13.8·1600·x/280 = 3249.0.
//   Overhangs 700 by 100 and 700 by 160: M 2000 kN·m passes the thinner one (the rectangle gives
//   107.01), and with it whole (A = 700·100·850) goes on over 900: x = 112.497, As = 8440.0.
//   M 2500 kN·m passes the thicker one too (165.39 over 900), and with both whole (A += 700·160·820)
//   goes on over the web: x = 184.594, As = 13.8·(200·x + 70,000 + 112,000)/280 = 10789.6. The mean
//   thickness 130 of a flange 1600 wide gave 180.204 and 10746.3.
//   The old edition: 1.25·2500e6/17.5 over the same zone, x = 166.729, As = 17.5·(200·x +
//   182,000)/340 = 11084.0.
//   M 2950 kN·m: x = 469.05 within ξb·h0 = 504; 3000 kN·m: x = 513.36 beyond it, no area.
//   A box hogging, its web line 300 across over 1600 down (web 200 thick, 203.485 wide), bottom
//   overhangs 500 by 180 and 400 by 220 (the top ones 900 by 200 take no part), h0 1650, M 6000
//   kN·m: 259.14 over 1103.485 passes 180, 328.30 over 603.485 passes 220, x = 572.464 over the
//   web, As = 13.8·(203.485·x + 90,000 + 88,000)/280 = 14514.1.
TEST(ZonxFlexure, ZoneOfWebAndOverhangsByTheForceBalance) {
    const engine::CompressionZone tee{200, 700, 700, 120, 120}, unequal{200, 700, 700, 100, 160};
    const engine::ISection box = engine::testing::i_section({-1100, 0, 1100, -700, 300, 1300, 0},
                                                            {-700, -700, -700, 900, 900, 900, 0},
                                                            {900, 900, 500, 400, 0}, {200, 200, 180, 220, 200});
    const engine::CompressionZone hogging = engine::compression_zone(box, true);
    struct Case {
        const char* what;
        bool old;
        engine::CompressionZone z;
        float h0, M;
        double x, As;
    };
    const Case cases[] = {
        {"in the flange", false, tee, 900, 800e6f, 41.201, 3248.97},
        {"past the thinner overhang", false, unequal, 900, 2000e6f, 112.497, 8440.04},
        {"past both overhangs", false, unequal, 900, 2500e6f, 184.594, 10789.57},
        {"old edition", true, unequal, 900, 2500e6f, 166.729, 11083.98},
        {"within the limit", false, unequal, 900, 2950e6f, 469.049, 13593.4},
        {"beyond the limit", false, unequal, 900, 3000e6f, 513.365, kNoArea},
        {"box with sloped webs, hogging", false, hogging, 1650, 6000e6f, 572.464, 14514.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float KC1 = 0, AS = 0;
        if (c.old)
            old_edition::zone_steel(c.M, 0, c.z, c.h0, 450, old_edition::GAMAC, 17.5f, 340, 0.56f, KC1, AS);
        else
            new_edition::zone_steel(c.M, 0, 1.0f, c.z, c.h0, 450, 13.8f, 280, 0.56f, KC1, AS);
        EXPECT_NEAR(KC1 * c.h0, c.x, 0.0005 * c.x);
        EXPECT_NEAR(AS, c.As, 0.0005 * c.As);
    }
}

// The hogging zone of an arc-bottom box's outer girder is its own concrete (engine::arc_outer_zone),
// its width growing with the depth: x solves fc·(A(x)·h0 − S(x)) = γc·M (old edition; γ0·M in the
// new one) with A and S its area and first moment, and fs·As = fc·A(x). WK3 girder 1 at node 10
// (mm): its arc slab 256 thick from point 5 (-2444, 751) to point 6 (-1889, 1022), 291.72 wide at
// the face (128 · 617.63 / 271, to point 6, where girder 2 begins) and 555 / 271 = 2.048 wider for
// every mm up: A(x) = 291.72·x + 1.024·x², S(x) = 145.86·x² + 0.6827·x³; h0 1,702.
//   Old edition, Ra 23, Rg 340: x = 120 carries 23·(49,752.2·1702 − 3,280,032)/1.25 = 1,497.72
//   kN·m with As = 23 · 49,752.2 / 340 = 3,365.58 mm² (the slab's whole cut of 583.44 gave x = 84.0).
//   New edition, fcd 18.4, fsd 330, γ0 1: x = 140 carries 1,820.47 kN·m, As 3,396.26 (the whole cut
//   102.7).
//   A moment the whole depth cannot carry: no area, and the rectangular zone's message.
TEST(ZonxFlexure, ZoneOfAnOuterArcGirderByTheForceBalance) {
    const engine::ISection wk3 = engine::testing::i_section(
        {-4000, -3200, -2167, -3200, -2444, -1889, -3200}, {-524, -536, -553, -115, 751, 1022, 0},
        {564, 708, 0, 532, 0}, {367, 408, 0, 256, 400});
    const engine::CompressionZone z = engine::compression_zone(wk3, true, {true, true, false});
    float KC1 = 0, AS = 0;
    old_edition::zone_steel(1497.7203e6f, 0, z, 1702, 900, old_edition::GAMAC, 23, 340, 0.55f, KC1, AS);
    EXPECT_NEAR(KC1 * 1702, 120, 0.01) << "old edition";
    EXPECT_NEAR(AS, 3365.575, 0.5) << "old edition";
    new_edition::zone_steel(1820.4715e6f, 0, 1.0f, z, 1702, 900, 18.4f, 330, 0.56f, KC1, AS);
    EXPECT_NEAR(KC1 * 1702, 140, 0.01) << "new edition";
    EXPECT_NEAR(AS, 3396.257, 0.5) << "new edition";
    files::TempFolder folder("zonx");
    ftn::open(engine::kLogUnit, folder / "LOG.DAT", ftn::Status::Replace);
    const std::string report = report_of([&] {
        old_edition::zone_steel(1.0e12f, 0, z, 1702, 900, old_edition::GAMAC, 23, 340, 0.55f, KC1, AS);
    });
    ftn::close(engine::kLogUnit);
    EXPECT_EQ(AS, kNoArea);
    EXPECT_EQ(report.substr(0, report.find('\r')), " 应用桥规JTJ023-85公式(4.1.6.-1,2)计算受压区高度系数 开平方出错");
}

// The torsion moduli of a T girder's pieces, each rectangle's b²(3h − b)/6: a web 400 thick and
// 1,200 deep, 400²·(3·1200 − 400)/6 = 85.333e6 mm³; a flange 150 thick over its effective
// overhang of 400 (under the cap 3·150 = 450, the whole flange at most b + 6·hf),
// 150²·(3·400 − 150)/6 = 3.9375e6; an overhang of 2,000 capped at 450:
// 150²·(1350 − 150)/6 = 4.5e6.
TEST(ZonxClauses, TBeamTorsionModuli) {
    const TBeamModuli W = t_beam_moduli(1200, 400, 150, 150, 400, 2000);
    EXPECT_FLOAT_EQ(W.web, 85.333333e6f);
    EXPECT_FLOAT_EQ(W.b1, 400);
    EXPECT_FLOAT_EQ(W.flange1, 3.9375e6f);
    EXPECT_FLOAT_EQ(W.b2, 450);
    EXPECT_FLOAT_EQ(W.flange2, 4.5e6f);
    EXPECT_FLOAT_EQ(W.total(), W.web + W.flange1 + W.flange2);
    EXPECT_FLOAT_EQ(rectangle_modulus(1200, 400), rectangle_modulus(400, 1200));
    // The flange halves in one column: mean stirrups, summed bars; a failed half stays failed
    // (not a mean of half the mark, nor a sum of two marks that overflows the report's field).
    const PieceSteel both = flange_halves({0, 1.0f, 800}, {0, 3.0f, 1200});
    EXPECT_FLOAT_EQ(both.ATS, 2.0f);
    EXPECT_FLOAT_EQ(both.ATL, 2000);
    const PieceSteel failed_half = flange_halves({0, kFailed, kFailed}, {0, kFailed, kFailed});
    EXPECT_EQ(failed_half.ATS, kFailed);
    EXPECT_EQ(failed_half.ATL, kFailed);
    EXPECT_EQ(flange_halves({0, kFailed, kFailed}, {0, 1.0f, 10}).ATS, kFailed);
}

TEST(ZonxBars, CountsMaximaAndDiameters) {
    EXPECT_EQ(NGANG(600, 200), 3);
    EXPECT_EQ(NGANG(601, 200), 4);
    EXPECT_EQ(NGANG(0, 200), 0);
    const float v[2] = {-5, -3};
    EXPECT_EQ(SMAX(2, v), -3);
    EXPECT_EQ(SMAX(0, v), -1e10f);
    EXPECT_EQ(DD(0, 25, 0, 16), 0);
    EXPECT_NEAR(DD(1000, 25, 0, 16), 25, 1e-4);
    // The equivalent diameter Σn·d²/Σn·d (JTG D62-2004 6.4.3): one bar of 25 and one of 16 give
    // 881/41, four of 25 and two of 12 give (4·625 + 2·144)/(4·25 + 2·12) = 2788/124.
    EXPECT_NEAR(DD(bar_area(25), 25, bar_area(16), 16), 881.0 / 41.0, 1e-3);
    EXPECT_NEAR(DD(4 * bar_area(25), 25, 2 * bar_area(12), 12), 2788.0 / 124.0, 1e-3);
    // n bars of d in one layer take n d + (n - 1) s, the clear spacing s at least 30 mm and d:
    // 13 bars of 25 take 325 + 12 × 30 = 685 mm, 3 bars of 32 take 96 + 2 × 32 = 160 mm.
    struct Fit {
        int32_t n;
        float d, width;
        bool fits;
    };
    const Fit fits[] = {{13, 25, 685, true}, {13, 25, 684.9f, false}, {14, 25, 739, false}, {1, 25, 25, true},
                        {1, 25, 24, false},  {0, 25, 0, true},         {3, 32, 160, true},  {3, 32, 159.9f, false}};
    for (const Fit& f : fits) EXPECT_EQ(fit_in_one_layer(f.n, f.d, f.width), f.fits) << f.n << " " << f.width;
}

// Stirrups closer than 100 mm cannot be built: noted as unmet, the stirrups of the steel data
// named with what to change. Stirrups not needed (9999) and a piece that failed by its own
// message are not noted.
TEST(ZonxBars, StirrupsTooTightToBuild) {
    struct Case {
        float spacing;
        bool failed, noted;
    };
    const Case cases[] = {{25.7f, false, true}, {99.9f, false, true}, {100.0f, false, false},
                          {9999.0f, false, false}, {0.0002f, true, false}, {0.0f, false, false}};
    std::vector<TightStirrups> tight;
    for (const Case& c : cases) {
        const std::size_t before = tight.size();
        mark_tight_stirrups(7, "腹板剪箍", 2, c.spacing, c.failed, tight);
        EXPECT_EQ(tight.size() - before, c.noted ? 1u : 0u) << c.spacing;
    }
    const std::string report = report_of([&] { write_tight_stirrup_notes(kReportUnit, 1, 12, {tight.front()}); });
    EXPECT_EQ(report, " 主梁  1 截面    7 腹板剪箍 箍筋直径 12. MM 2 肢, 间距  25.7 MM 小于 100. MM, "
                      "不满足布筋要求, 需增加箍筋肢数或加大箍筋直径\r\n");
}

// T01 girder 1 section 5: 15 bars of 25 in a web of 400 between stirrups of 10 under a clear
// cover of 30, 320 mm of room. At 30 mm clear (more than the diameter) a layer holds six
// (6·25 + 5·30 = 300 ≤ 320 < 355): layers of 6, 6 and 3, 55 mm apart, their centroid
// (6·0 + 6·55 + 3·110)/15 = 44 mm above the lowest layer's (984.5 → 940.5 mm).
TEST(ZonxBars, BottomBarsOfAWebInLayers) {
    struct Case {
        int32_t n;
        float d, width;
        int32_t per_layer, layers;
        float shift;
        bool fits;
    };
    const Case cases[] = {
        {15, 25, 320, 6, 3, 44.0f, true},
        {6, 25, 320, 6, 1, 0.0f, true},
        {12, 25, 320, 6, 2, 27.5f, true},
        {19, 25, 320, 6, 4, 0, false},          // a fourth layer: cannot be laid
        {4, 32, 200, 3, 2, 16.0f, true},        // bars of 32: clear spacing 32, layers 64 apart
        {1, 25, 20, 0, 0, 0, false},            // no room for one bar
        {0, 25, 320, 0, 0, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const BarLayers b = lay_in_layers(c.n, c.d, c.width);
        EXPECT_EQ(b.fits, c.fits);
        if (!c.fits) continue;
        EXPECT_EQ(b.per_layer, c.per_layer);
        EXPECT_EQ(b.layers, c.layers);
        EXPECT_NEAR(b.shift, c.shift, 1e-4);
    }
}

}  // namespace
}  // namespace zonx
