// The old-edition design of a prestressed section against values worked out by hand: the
// compression zone over web and flanges, the ordinary steel with tension and compression
// tendons, the tendon groups at a node, and the stirrup formulas with the axial prestress.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engines/sklo/old_edition.h"
#include "runtime/process/testing/program_folder.h"

namespace {

using namespace sklo::old_edition;

constexpr float kRa = 23, kRg = 340;

Prestressed section_without_tendons() { return {1.0E6f, 1.0E11f, 0, 400, 195000, 34500}; }

// Compression at the top, M = 1000 kN·m, web 500 mm, bars at 1000 mm: the section carries
// 0.8·Ra·(Ac·h0 − S) with the concrete Ac of the web and each flange to min(x, its thickness) and
// S its first moment, and the bars balance Ra·Ac. Flanges of 20 mm (left) and 100 mm (right):
// 500·x² − 1e6·x + 44,447,826 = 0, x = 45.48 and As = 23·(1000·x + 10,000)/340.
TEST(SkloOldFlexure, ZoneAndSteelOverWebAndFlanges) {
    struct Case {
        const char* what;
        sklo::CompressionZone zone;
        float x, As;
    };
    const Case cases[] = {
        {"flanges 1500 wide in all, thicker than the zone", {500, 500, 500, 100, 100}, 36.91f, 3745.6f},
        {"no flanges: the rectangular web", {500, 0, 0, 200, 200}, 115.35f, 3901.5f},
        {"left flange 20 mm, right 100 mm", {500, 500, 500, 20, 100}, 45.48f, 3753.2f},
        {"both flanges 20 mm", {500, 500, 500, 20, 20}, 71.66f, 3776.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const sklo::Balance b = MM5(1, 1.0E9f, c.zone, 1050, 525, kRa, kRg, 50, 1260, {}, section_without_tendons());
        EXPECT_NEAR(b.x, c.x, 0.01f);
        EXPECT_NEAR(b.As, c.As, 0.2f);
    }
}

// T02 girder 1 node 9 (sagging, Mj = 470.5 + 1.2·3,402.9 = 4,554 kN·m; Ra 23, Ry 1260, Rg 340;
// web 200, overhangs 896 × 225 and 1,180 × 193, h 1,921.5, bars 50 above the bottom): tendons of
// 1,680 mm² 150 and of 2,380 mm² 1,650 below the top. Alone they balance a zone of
// 1260·4060/(23·2276) = 97.7 mm, above both, and carry
// 0.8·(1260·(1680·150 + 2380·1650) − 23·2276·x²/2) = 4,013 kN·m, short of Mj: the bars take the
// rest, x = ds − √(ds² − 2·(Mj/0.8 − Ry·ΣAd + Ry·Ap·ds)/(Ra·w)) and As = (Ra·w·x − Ry·Ap)/Rg.
TEST(SkloOldFlexure, TendonsShortOfTheMomentGetBars) {
    const sklo::CompressionZone zone{200, 896, 1180, 225, 193};
    const TendonGroup group{{{1680, 150, 1.0E6f}, {2380, 1650, 1.0E6f}}, 0};
    const double w = 2276, Ap = 4060, Ad = 1680.0 * 150 + 2380.0 * 1650, ds = 1871.5, Mj = (470.5 + 1.2 * 3402.9) * 1e6;
    const sklo::Balance alone = MM5(1, 0, zone, 1921.5f, 900, kRa, kRg, 50, 1260, group, section_without_tendons());
    const double x0 = 1260 * Ap / (kRa * w);
    EXPECT_NEAR(alone.x, x0, 0.01);
    EXPECT_NEAR(alone.Mu, 0.8 * (1260 * Ad - kRa * w * x0 * x0 / 2), 1e-5 * Mj);
    EXPECT_NEAR(alone.Mu / 1e6, 4013, 1);
    const sklo::Balance b = MM5(1, static_cast<float>(Mj), zone, 1921.5f, 900, kRa, kRg, 50, 1260, group,
                                section_without_tendons());
    const double x = ds - std::sqrt(ds * ds - 2 * (Mj / 0.8 - 1260 * Ad + 1260 * Ap * ds) / (kRa * w));
    ASSERT_LT(x, 150);
    EXPECT_NEAR(b.x, x, 0.01);
    EXPECT_NEAR(b.As, (kRa * w * x - 1260 * Ap) / kRg, 0.5);
    EXPECT_NEAR(b.Mu, Mj, 1e-5 * Mj);
}

TEST(SkloOldFlexure, TendonsInTheTensionAndTheCompressionZone) {
    const sklo::CompressionZone f{500, 500, 500, 100, 100};
    // A tension tendon of 1000 mm² at the depth of the ordinary steel carries 1260 N/mm².
    TendonGroup tension{{{1000, 1000, 1.0E6f}}, 0};
    EXPECT_NEAR(MM5(1, 1.0E9f, f, 1050, 525, kRa, kRg, 50, 1260, tension, section_without_tendons()).As,
                3745.6f - 1260.0f * 1000 / 340, 0.2f);
    // A moment of 0: the tendon's Ry Ay is balanced by the concrete, and no steel is needed.
    EXPECT_EQ(MM5(2, 0, f, 1050, 525, kRa, kRg, 50, 1260, tension, section_without_tendons()).As, 0.0f);
    // A tendon within the zone keeps σ'y = Ry' − Ey/Eh × (N/A − Mp e / I) − σpe (e its depth
    // below the centroid): 20 below the top of a section whose centroid is 500 below, with
    // N = 2,000 kN over 1e6 mm², σpe 1000: σ'y = 400 − 195000/34500·2 − 1000 = −611.3 MPa, a pull
    // of 611.3·500 N at 20 that the bars balance besides the concrete of the zone (case 1,
    // x = 36.9 mm at M = 1000 kN·m without it).
    Prestressed s = section_without_tendons();
    s.N = 2.0E6f;
    const double sigma = 400 - 195000.0 / 34500 * 2 - 1000;
    const sklo::Balance b =
        MM5(1, 1.0E9f, f, 1050, 500, kRa, kRg, 50, 1260, {{{500, 20, 5.0E5f}}, 0}, s);
    ASSERT_GT(b.x, 20);
    EXPECT_NEAR(b.compression_force, sigma * 500, 0.5);
    EXPECT_NEAR(b.compression_depth, 20, 1e-3);
    EXPECT_NEAR(b.As, (kRa * 1500 * b.x + sigma * 500) / kRg, 0.2);
    EXPECT_NEAR(b.Mu, 0.8 * (kRg * b.As * 1000.0 - kRa * 1500 * b.x * b.x / 2 - sigma * 500 * 20), 1e-5 * 1e9);
}

// A group whose zone is deeper than ξjy·h0 fails (kFailed) and is named: a rectangle 500 wide with
// 8,000 mm² of tendons at 900 of 1,050 (Ry 1260) balances x = 1260·8000/(23·500) = 876.5 mm
// whatever the moment, beyond 0.40·900.
TEST(SkloOldFlexure, ZoneDeeperThanTheLimit) {
    FlexureInput in;
    const float U[7] = {-250, 0, 250, -250, 0, 250, 0}, V[7] = {-500, -500, -500, 500, 500, 500, 0};
    std::copy(U, U + 7, in.section.U);
    std::copy(V, V + 7, in.section.V);
    in.section.T[0] = in.section.T[1] = 100;
    in.section.T[4] = 500;
    in.moment[0] = 1.0E8f;
    in.groups.left.tendons = in.groups.right.tendons = {{8000, 900, 0}};
    in.prestressed = section_without_tendons();
    in.Ra = kRa, in.Rg = kRg, in.Ry = 1260, in.a_top = in.a_bot = 50, in.xi = 0.40f;
    std::vector<ZoneTooDeep> too_deep;
    const LongitudinalSteel steel = flexure(in, &too_deep);
    EXPECT_EQ(steel.bottom_left, sklo::kFailed);
    // Rows 1 and 2 (a moment of 0 is sagging too); the right group of a node without anchorage
    // is not named apart.
    ASSERT_EQ(too_deep.size(), 2u);
    EXPECT_EQ(too_deep[0].side, "下缘");
    EXPECT_EQ(too_deep[1].row, 2);
    EXPECT_NEAR(too_deep[0].balance.x, 1260.0 * 8000 / (kRa * 500), 0.01);
    in.xi = 1.0f;
    EXPECT_EQ(flexure(in).bottom_left, 0.0f);
}

// Tendon 1 passes node 3, tendon 2 starts there, tendon 3 ends there, tendon 4 starts and ends
// there, tendon 5 passes but is not installed, tendon 6 does not reach the node.
// The compression zone of a girder's I-section as .111 gives it: the effective widths Bm are the
// flanges' overhangs beyond the web's faces, so web and overhangs span the slab the girder owns
// between its outline points, cut back where Bm is less than the plate's width B. Sections of
// the examples (mm): T02 girder 3 at midspan, top slab from U1 = −1312 to U3 = 1313 with both
// overhangs cut from 1212 to 1180: 2625 − 2 × 32 = 2560; T02 girder 1, the outer girder: web 200
// and overhangs 896 and 1180 of thickness 225 and 193: 2276; A01 girder 2 beside a pier, bottom
// slab whole from U4 = −1247 to U6 = 1253: 2500. No tendon and a zone within the flange: by hand
// x = h0·(1 − √(1 − 2.5·M/(Ra·w·h0²))) and As = Ra·w·x/Rg, h0 = h − 50 with the depth h from
// V2 and V5 and the flanges' mid-planes (a T girder's top face half its thicker flange above
// point 2), as a section without its drawing has it.
TEST(SkloOldFlexure, CompressionZoneSpansTheGirdersSlab) {
    const auto section = [](std::initializer_list<float> U, std::initializer_list<float> V,
                            std::initializer_list<float> B, std::initializer_list<float> Bm,
                            std::initializer_list<float> T) {
        sklo::ISection s;
        std::copy(U.begin(), U.end(), s.U);
        std::copy(V.begin(), V.end(), s.V);
        std::copy(B.begin(), B.end(), s.B);
        std::copy(Bm.begin(), Bm.end(), s.Bm);
        std::copy(T.begin(), T.end(), s.T);
        return s;
    };
    struct Case {
        const char* what;
        sklo::ISection s;
        float M;      // N·mm, negative hogging
        float width;  // of the compression zone, by hand from the outline
        float h;      // depth by hand
    };
    const Case cases[] = {
        {"T02 girder 3, sagging: the top slab",
         section({-1312, 0, 1313, -250, 0, 250, 0}, {-586, -605, -586, 1298, 1298, 1298, 0}, {1212, 1212, 0, 0, 1904},
                 {1180, 1180, 0, 0, 1904}, {193, 193, 0, 0, 200}),
         5.0E9f, 2560, 1298 + 605 + 193 / 2.0f},
        {"T02 girder 1, sagging: overhangs of unequal width and thickness",
         section({-6250, -5250, -3938, -5500, -5250, -5000, -5250}, {-512, -527, -546, 1298, 1298, 1298, 0},
                 {900, 1212, 0, 0, 1825}, {896, 1180, 0, 0, 1825}, {225, 193, 0, 0, 200}),
         5.0E9f, 2276, 1298 + 527 + 225 / 2.0f},
        {"A01 girder 2, hogging: the bottom slab",
         section({-1748, 2, 1752, -1247, 3, 1253, 3}, {-1221, -1256, -1222, 1830, 1829, 1829, 0},
                 {1500, 1500, 1000, 1000, 3086}, {1351, 1351, 1000, 1000, 3086}, {340, 340, 240, 240, 500}),
         -2.0E10f, 2500, 1829 + 1256 + (340 + 340 + 240 + 240) / 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlexureInput in;
        in.section = c.s;
        in.moment[0] = in.moment[1] = c.M;
        in.prestressed = section_without_tendons();
        in.Ra = kRa, in.Rg = kRg, in.Ry = 1260, in.a_top = in.a_bot = 50, in.xi = 0.40f;
        const LongitudinalSteel steel = flexure(in);
        const double M = std::fabs(c.M), h0 = c.h - 50;
        const double x = h0 * (1 - std::sqrt(1 - 2.5 * M / (kRa * c.width * h0 * h0)));
        ASSERT_LT(x, 193);  // within the thinner flange
        const double As = kRa * c.width * x / kRg;
        EXPECT_NEAR(c.M < 0 ? steel.top_left : steel.bottom_left, As, 2e-4 * As);
        EXPECT_EQ(c.M < 0 ? steel.bottom_left : steel.top_left, 0.0f);
    }
}

TEST(SkloOldTendons, GroupsAtANode) {
    const int32_t M1[] = {1, 3, 1, 3, 1, 4}, M2[] = {5, 5, 3, 3, 5, 5};
    std::vector<sklo::Tendon> tendons;
    std::vector<std::vector<float>> tensions;
    for (int32_t k = 1; k <= 6; ++k) {
        sklo::Tendon t;
        t.number = k;
        t.M1 = M1[k - 1];
        t.M2 = M2[k - 1];
        t.area = static_cast<float>(k);
        t.Y.assign(static_cast<std::size_t>(t.M2 - t.M1 + 1), 0.1f * static_cast<float>(k));
        tensions.emplace_back(t.Y.size(), 10.0f * static_cast<float>(k));
        tendons.push_back(t);
    }
    sklo::StageScan stages;
    stages.installed = {{1, 2, 3, 4, 6}};
    const Groups g = tendon_groups(tendons, tensions, stages, 1, 3);
    auto areas = [](const TendonGroup& group) {
        std::vector<float> a;
        for (const GroupTendon& x : group.tendons) a.push_back(x.area);
        return a;
    };
    EXPECT_EQ(areas(g.left), (std::vector<float>{100, 300}));
    EXPECT_EQ(areas(g.right), (std::vector<float>{100, 200, 400}));
    EXPECT_FLOAT_EQ(g.left.tendons[1].Y, 300);
    EXPECT_FLOAT_EQ(g.left.tendons[1].P, 30000);
}

// A T-beam of 1.5 m: top flanges 0.9 m each side and 0.2 m thick, a web of 0.3 m.
ShearInput t_beam(float radius) {
    ShearInput in;
    in.section = {{-1000, 0, 1000, -150, 0, 150, 0}, {-500, -500, -500, 900, 900, 900, 0},
                  {900, 900, 0, 0, 1400}, {900, 900, 0, 0, 1400}, {200, 200, 0, 0, 300}, 4.5E11f};
    in.kind = "TTTT";
    for (int r = 4; r < 8; ++r) {
        in.V[r] = 8.0E5f;
        in.T[r] = 2.0E8f;
    }
    in.A = 0.8E6f;
    in.radius = radius;
    for (float& h0 : in.h0) h0 = 1450;
    in.m = {23, 2.15f, 240, 340, 40};
    return in;
}

// The torque of a T-beam is designed wherever it exceeds the threshold 0.175·Rl·Wt·γb/γc, on a
// straight girder as on a curve; a torque below it asks for no torsion steel.
TEST(SkloOldShear, TBeamTorqueWhereverItExceedsTheThreshold) {
    const sklo::SectionDesign curved = shear_torsion(t_beam(500));
    const sklo::SectionDesign straight = shear_torsion(t_beam(1.0E6f));
    EXPECT_GT(straight.left.web_torsion, 0.0f);
    EXPECT_GT(straight.left.flange[0], 0.0f);
    EXPECT_EQ(straight.left.web_torsion, curved.left.web_torsion);
    EXPECT_EQ(straight.left.flange[0], curved.left.flange[0]);
    EXPECT_EQ(straight.right.web_shear, 0.0f);  // not an anchorage node
    // The web of 300 × 1000 (Wt = 300²·(3·1000 − 300)/6 = 40.5e6 mm³) takes 40.5/(40.5 + 2·10.67)
    // of the torque (flanges 200²·(3·600 − 200)/6, their overhangs capped at 3·200); 1.0e6 N·mm on
    // the whole section stays below 0.175·2.15·40.5e6·0.76.
    ShearInput small = t_beam(1.0E6f);
    for (float& T : small.T) T = 1.0E6f;
    const sklo::SectionDesign none = shear_torsion(small);
    EXPECT_EQ(none.left.web_torsion, 0.0f);
    EXPECT_EQ(none.left.flange[0], 0.0f);
    EXPECT_GT(none.left.web_shear, 0.0f);
}

// The web's effective depth runs to the resultant of the longitudinal tension steel (JTJ 023-85):
// the T-beam above (h = 1500, centroid 600 below the top) with a tendon of 1000 mm² at
// 1400 mm and one of 500 mm² at 300 mm below the top, 2000 mm² of bottom bars 60 mm above the
// soffit and 800 mm² of top bars 50 mm below the top, Ry = 1000, Rg = 340. Sagging: the lower
// tendon and the bottom bars, h0 = (1000·1000·1400 + 340·2000·1440)/(1000·1000 + 340·2000)
// = 1416.19 mm; hogging: the upper tendon and the top bars, h0 = (1000·500·1200 + 340·800·1450)
// /(1000·500 + 340·800) = 1288.08 mm. The web's stirrups for V = 8e5 N then follow formula
// (V − 0.07·KGC·Ra·b·h0)/(KGS·Rgk·h0)·2/3 with that depth.
TEST(SkloOldShear, EffectiveDepthToTheTensionSteel) {
    ShearInput in = t_beam(1.0E6f);
    const Depth d = section_depth(in.section, false, false, false);
    ASSERT_FLOAT_EQ(d.h, 1500);
    ASSERT_FLOAT_EQ(d.yt, 600);
    TendonGroup group;
    group.tendons = {{1000, 1400, 0}, {500, 300, 0}};
    const TensionFaces bars{800, 2000, 50, 60};
    const double sag = (1000.0 * 1000 * 1400 + 340.0 * 2000 * 1440) / (1000.0 * 1000 + 340.0 * 2000);
    const double hog = (1000.0 * 500 * 1200 + 340.0 * 800 * 1450) / (1000.0 * 500 + 340.0 * 800);
    EXPECT_NEAR(web_depth(1.0E9f, d, group, bars, 1000, 340), sag, 0.01);
    EXPECT_NEAR(web_depth(-1.0E9f, d, group, bars, 1000, 340), hog, 0.01);
    // No tendon on the tension side and no bars yet: the depth of the bars to be laid.
    EXPECT_FLOAT_EQ(web_depth(-1.0E9f, d, TendonGroup{}, TensionFaces{0, 0, 50, 60}, 1000, 340), 1450);

    for (float& T : in.T) T = 0;
    for (float& h0 : in.h0) h0 = static_cast<float>(sag);
    const double stirrups = (8.0E5 - 0.07 * 0.76 * 23 * 300 * sag) / (0.76 * 240 * sag) * 2 / 3;
    EXPECT_NEAR(shear_torsion(in).left.web_shear, stirrups, 1e-4);
}

// At an anchorage node the web is designed twice: with the axial force of the element before
// the node and with that of the element after it, whose prestress saves stirrups.
TEST(SkloOldShear, BothSidesOfAnAnchorage) {
    ShearInput in = t_beam(1.0E6f);
    in.anchored = true;
    in.N_after = 5.0E6f;
    const sklo::SectionDesign r = shear_torsion(in);
    EXPECT_FLOAT_EQ(r.left.web_shear, shear_torsion(t_beam(1.0E6f)).left.web_shear);
    EXPECT_LT(r.right.web_shear, r.left.web_shear);
}

// A box with a right bottom flange only: panel 1 takes the shear of the vertical force and of
// the shear flow, (−500 / 4.5E11) × 8E5 × 200 × 900² / 2 + 500 × 900 = 378000 N, and its
// stirrups (378000 − 0.07 × 0.76 × 23 × 200 × 900) / (0.76 × 240 × 900) × 2/3; the missing left
// bottom flange keeps 0.
TEST(SkloOldShear, BoxFlangePanels) {
    ShearInput in = t_beam(1.0E6f);
    in.kind = "BOX1";
    in.section.T[3] = 200;
    in.section.B[3] = in.section.Bm[3] = 900;
    for (int r = 4; r < 8; ++r) in.q3[r] = 500;
    const sklo::SectionDesign r = shear_torsion(in);
    EXPECT_NEAR(r.left.flange[0], 0.64064f, 1e-4f);
    EXPECT_EQ(r.left.flange[2], 0.0f);
}

// The tension of a tendon at the end of a stage: the initial tension plus the changes of the
// stages up to it, element values made node values (the end nodes take their element's value,
// an inner node the mean of its two); changes of another girder's tendons leave it alone.
TEST(SkloOldTendons, TensionsAtTheEndOfAStage) {
    process::testing::ProgramFolder folder;
    folder.write_text("project/SK.ACT",
                      "  主梁号=   1\n 1\n     @@@@@@@\n 1\n 1 3\n 20\n 0\n 5\n"
                      " 钢索竖座标 \n 1 1 1\n\n 钢索对水平座标轴的倾角 \n 0 0 0\n 钢索在各截面的初始张力 \n 900 900 900\n"
                      "  主梁号=   2\n 1\n     @@@@@@@\n 1\n 1 3\n 20\n 0\n 5\n"
                      " 钢索竖座标 \n 1 1 1\n\n 钢索对水平座标轴的倾角 \n 0 0 0\n 钢索在各截面的初始张力 \n 1000 1000 1000\n"
                      " 分阶段输出每根钢索的:弹性压缩\n\n 阶段 1\n 1\n 1\n 1 3\n -100 -100\n 0\n 1\n 1\n 1 3\n -10 -20\n 0\n"
                      "\n 阶段 2\n 0\n 0\n 1\n 1\n 1 3\n -4 -6\n 0\n");
    engine::Project project;
    project.path = folder.project() + "/SK";
    project.LEN = static_cast<int32_t>(project.path.size());
    engine::RepresentedGirders girders;
    girders.NG = girders.NG_TRUE = 2;
    girders.G_NUMBER(1) = 1;
    girders.G_NUMBER(2) = 2;
    sklo::Tendon tendon;
    tendon.number = 1;
    tendon.M1 = 1;
    tendon.M2 = 3;
    EXPECT_EQ(sklo::FLFL(project, girders, 2, 1, {tendon}), (std::vector<std::vector<float>>{{990, 985, 980}}));
    EXPECT_EQ(sklo::FLFL(project, girders, 2, 2, {tendon}), (std::vector<std::vector<float>>{{986, 980, 974}}));
    EXPECT_EQ(sklo::FLFL(project, girders, 1, 2, {tendon}), (std::vector<std::vector<float>>{{800, 800, 800}}));
}

}  // namespace
