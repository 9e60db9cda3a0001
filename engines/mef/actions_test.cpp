// The per-section routines of mef on one girder of a hand-set section: the single actions with
// their axial totals and the trailer's placing limits, and the live-load blocks.
#include <gtest/gtest.h>

#include "engines/mef/mef.h"
#include "runtime/process/testing/program_folder.h"

namespace mef {
namespace {

using process::testing::ProgramFolder;

// Two girders at -2 and 2 m on a 10 m deck, kerbs 4 m from the centre line, girder 1 at the
// first computing section (node 1) of span 1.
void set_section(Mef& m) {
    m.NG = 2, m.NTS = 1, m.NS_2 = 2, m.NSPAN_2 = 1;
    m.XSC = Vec{"XSC", 1}, m.BL = Vec{"BL", 1}, m.BR = Vec{"BR", 1}, m.BO = Vec{"BO", 1};
    m.SC0 = Mat{"SC0", 1, kMaxPoints};
    const float points[] = {-5, -2, 2, 5};
    for (int k = 1; k <= 4; ++k) m.SC0(1, k) = points[k - 1];
    m.BL(1) = m.BR(1) = 4, m.BO(1) = 1;
    m.IG = 1, m.ISPAN = 1, m.K = 1, m.IS = 1, m.IT = 1;
    m.RSPAN(1) = 1e8f, m.RATIO = 1;
    m.SN(1) = 1, m.SN(2) = 3;
    m.W(1) = 0.5f, m.W(2) = 0.5f, m.W(3) = 0.5f;
    m.LD1 = 1, m.KQI = 2;
    grid_setup(m);
}

// Girder 1's moment and shear lines by the rigid cross-beam rule: 0.5 - x/4, x from the
// carriageway centre.
void set_rigid_lines(Mef& m) {
    for (int i = 1; i <= m.grid.NGRID; ++i) {
        const float x = static_cast<float>(i - 1) * m.grid.DX - 5;
        m.Y_M(i) = m.Y_Q(i) = 0.5f - x / 4;
    }
}

TEST(MefActions, SingleActionsAndAxialTotals) {
    ProgramFolder folder;
    std::string se3 = " (GIU(J),GID(J),GAA(J),GIV(J),J=1,NG) OF ALL SECT.\n 1 1 0.5 1\n 1 1 0.5 1\n";
    folder.write_text("project/BR.SE3", se3);
    Mef m;
    m.project.path = folder.project() + "/BR";
    m.project.LEN = static_cast<int32_t>(m.project.path.size());
    set_section(m);
    m.DG = 25;
    for (int k = 1; k <= 4; ++k) m.TRA(1, k) = 0.3f, m.TRB(1, k) = 0.4f;
    m.MXHP(1) = 100, m.TZHP(1) = 8, m.QYHP(1) = 50;
    m.MXHP3(1) = 10, m.TZHP3(1) = 2, m.QYHP3(1) = 5;
    m.NFL = 1, m.FLOAD(1, 1) = 2, m.FLOAD(1, 2) = 0, m.FLOAD(1, 3) = 40;
    m.force_span = {1};  // node 2 between the support nodes 1 and 3
    // Every settlement, gradient and temperature axial force positive: the least total is the
    // axial force of t2 and of the dead load, the largest adds the larger one of each pair.
    m.F_DEAD = 100, m.F_UNIT = 1, m.T(2) = 1;
    m.F_SMAX = 3, m.F_SMIN = 1, m.F_MODE1 = 2, m.F_MODE2 = 5;
    m.ACT(kF, kRise) = 2, m.ACT(kF, kFall) = 0.5f;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 4; ++c) m.LD2R(c, r) = static_cast<float>(10 * r + c);

    for (const auto& [LD2, XFIRST] : {std::pair{20, 1.5f}, {50, 1.65f}, {100, 2.0f}}) {
        m.LD2 = LD2;
        single_actions(m);
        EXPECT_NEAR(m.grid.XFIRST, XFIRST, 1e-5f) << "the trailer's limits stay in force for class " << LD2;
    }
    EXPECT_FLOAT_EQ(m.FMAX, 3 + 5 + 2 + 1 + 100.0f);
    EXPECT_FLOAT_EQ(m.FMIN, 1 + 100.0f);
    EXPECT_NEAR(m.ACT(kMX, kDead), 30.0f, 1e-4f);  // the deck's share on a line of 0.3
    EXPECT_NEAR(m.ACT(kQY, kDead), 20.0f, 1e-4f);
    EXPECT_FLOAT_EQ(m.ACT(kQL, kDead), 2.0f);
    EXPECT_FLOAT_EQ(m.ACT(kF, kDead), 100.0f);
    EXPECT_NEAR(m.ACT(kMX, kPermanent), 3.0f, 1e-5f);
    EXPECT_EQ(m.ACT(kF, kPermanent), 0.0f);
    EXPECT_FLOAT_EQ(m.ACT(kQR, kGradientMax), 24.0f);
    EXPECT_FLOAT_EQ(m.ACT(kMX, kSettlementMin), 51.0f);
    EXPECT_FLOAT_EQ(m.ACT(kF, kSettlementMin), 1.0f);
    // The lever rule of girder 1: 1 at the girder, 0 at girder 2, more than 1 at the left edge;
    // one vehicle train takes the most of it.
    EXPECT_GT(m.K_VEHICLE, 0.9f);
}

TEST(MefActions, VehicleTrainBlock) {
    Mef m;
    set_section(m);
    for (int i = 1; i <= m.grid.NGRID; ++i) m.Y_M(i) = 0.5f, m.Y_Q(i) = 0.25f;
    LiveLoad& v = m.vehicle;
    // The section values along the girder, each labelled row's the extreme of its kind.
    const float moments[] = {40, 20, 10, -30, 5, 10}, shears[] = {100, 100, 100, -10, -100, -10};
    for (int J = 1; J <= kArrangements; ++J) v.C(1, J) = moments[J - 1], v.C(3, J) = shears[J - 1];
    v.F(1) = 10, v.F(2) = 20;
    m.K_VEHICLE = 2;
    m.QEK(1) = 0, m.QEK(2) = 2.9f, m.QEK(3) = 0, m.QEK(4) = 1;
    vehicle_block(m);
    // Two trains fit on 8 m and both count.
    EXPECT_EQ(v.NV(1), 2);
    EXPECT_FLOAT_EQ(v.MMX(1), 1.0f);
    EXPECT_FLOAT_EQ(v.MQY(2), 0.5f);
    EXPECT_EQ(v.NV(3), 2);
    // Arrangements 4 and 5 repeat the factors of 1 and 2, with their own section values.
    EXPECT_EQ(v.MMX(4), v.MMX(1));
    EXPECT_EQ(v.EEE(5), v.EEE(2));
    EXPECT_EQ(v.NV(5), v.NV(2));
    EXPECT_FLOAT_EQ(v.MX(1), 40.0f);
    EXPECT_FLOAT_EQ(v.MX(4), -30.0f);
    // The shear factor below the lever rule raises the shear of arrangements 2 and 5 only, and
    // the factor keeps its value.
    EXPECT_FLOAT_EQ(v.QY(2), 50 + 1.5f * 10);
    EXPECT_FLOAT_EQ(v.QY(5), -50 + 1.5f * 20);
    EXPECT_FLOAT_EQ(v.QY(1), 50.0f);
    EXPECT_FLOAT_EQ(v.MX(2), 20.0f);
}

// Girder 1 of two girders at -2 and 2 m under the rigid cross-beam rule: its line is
// 0.5 - x/4 (x from the carriageway centre), below nothing beyond x = 2. On the far side one
// train, wheels at 1.7 and 3.5 m (the right kerb 4 m, 0.5 m clearance), gives
// 0.5·((0.5 - 1.7/4) + (0.5 - 3.5/4)) = -0.15; two trains on the near side, wheels at -3.5,
// -1.7, -0.4 and 1.4 m, 0.5·(1.375 + 0.925 + 0.6 + 0.15) = 1.525. With a least moment along the
// girder of -500 against a largest of 40, the far train gives the largest girder moment,
// -0.15·-500 = 75 against 1.525·40 = 61; with a least shear of -5 against a largest of 100
// it gives the least girder shear, -0.15·100 = -15 against 1.525·-5 = -7.625. Each of those
// rows takes the far train's factors, eccentricity (2.6 m), number and concurrent values.
TEST(MefActions, LabelledRowsTakeTheFarSideWhereItGivesMore) {
    Mef m;
    set_section(m);
    set_rigid_lines(m);
    LiveLoad& v = m.vehicle;
    const float moments[] = {40, 10, 0, -500, 0, 0}, shears[] = {0, 100, 0, 0, -5, 0};
    for (int J = 1; J <= kArrangements; ++J) v.C(1, J) = moments[J - 1], v.C(3, J) = shears[J - 1];
    m.K_VEHICLE = 0;
    vehicle_block(m);
    EXPECT_NEAR(v.MX(1), 75.0f, 1e-3f);
    EXPECT_NEAR(v.MMX(1), -0.15f, 1e-5f);
    EXPECT_NEAR(v.EEE(1), 2.6f, 1e-5f);
    EXPECT_EQ(v.NV(1), 1);
    EXPECT_EQ(v.ALONG(1), 4);  // the least moment's arrangement along the girder: its impact
    EXPECT_NEAR(v.QY(1), -0.15f * 0, 1e-4f);
    EXPECT_NEAR(v.MX(4), 1.525f * -500, 1e-2f);
    EXPECT_NEAR(v.QY(5), -15.0f, 1e-3f);
    EXPECT_NEAR(v.MQY(5), -0.15f, 1e-5f);
    EXPECT_NEAR(v.MX(5), -0.15f * 10, 1e-4f);
    EXPECT_NEAR(v.QY(2), 152.5f, 1e-2f);
    // Every labelled row is the extreme of its column over the six rows.
    for (int J = 1; J <= kArrangements; ++J) {
        EXPECT_GE(v.MX(1), v.MX(J));
        EXPECT_LE(v.MX(4), v.MX(J));
        EXPECT_GE(v.QY(2), v.QY(J));
        EXPECT_LE(v.QY(5), v.QY(J));
    }
}

// The same girder and trains with a least moment along the girder at which the far train gives
// the largest moment of the near trains, 1.525·40 = 61, to a part in two million above it
// (-0.15·(-61/0.15)·(1 + 5e-7)): the two tie, and the labelled row keeps its own placing, the two
// near trains with their shear 1.525·8 = 12.2 and eccentricity. A part in a hundred thousand is
// more: the far train's row, one train with its shear -0.15·-20 = 3.
TEST(MefActions, ALabelledRowKeepsItsPlacingOnATie) {
    struct Case {
        double above;
        int NV;
        float QY;
    };
    for (const Case& c : {Case{5e-7, 2, 12.2f}, Case{1e-5, 1, 3.0f}}) {
        SCOPED_TRACE(c.above);
        Mef m;
        set_section(m);
        set_rigid_lines(m);
        LiveLoad& v = m.vehicle;
        const float least = static_cast<float>(-61.0 / 0.15 * (1 + c.above));
        const float moments[] = {40, 10, 0, least, 0, 0}, shears[] = {8, 0, 0, -20, 0, 0};
        for (int J = 1; J <= kArrangements; ++J) v.C(1, J) = moments[J - 1], v.C(3, J) = shears[J - 1];
        m.K_VEHICLE = 0;
        vehicle_block(m);
        EXPECT_NEAR(v.MX(1), 61.0f, 1e-3f);
        EXPECT_EQ(v.NV(1), c.NV);
        EXPECT_NEAR(v.QY(1), c.QY, 1e-4f);
        EXPECT_EQ(v.ALONG(1), c.NV == 2 ? 1 : 4);
    }
}

// The same girder and trains under the new code, the impacts 1.25 of sagging moments and
// 1.45 of hogging ones. Along the girder the largest moment 40 (shear 8) and the least
// -433.33 (shear -20): the near trains give 1.525·40 = 61 with the shear 1.525·8 = 12.2, the
// far train -0.15·-433.33 = 65 with -0.15·-20 = 3 under the least moment's impact. With impact
// the far train is the largest moment (.CB1 and the basic combination, 1.4·65 = 91); without
// it the near trains are, 61/1.25 = 48.8 against 65/1.45 = 44.83, so the short-term row
// carries 0.7·48.8 = 34.16 with 0.7·12.2/1.25 = 6.832 and the long-term 0.4·48.8 = 19.52.
// With equal impacts both choices agree on the far train: 0.7·65/1.25 = 36.4 with
// 0.7·3/1.25 = 1.68, 0.4·65/1.25 = 20.8.
TEST(MefActions, ShortAndLongTermRowsTakeTheExtremeWithoutImpact) {
    struct Case {
        float hogging, short_MX, short_QY, long_MX;
    };
    for (const Case& c : {Case{1.45f, 34.16f, 6.832f, 19.52f}, Case{1.25f, 36.4f, 1.68f, 20.8f}}) {
        SCOPED_TRACE(c.hogging);
        Mef m;
        set_section(m);
        set_rigid_lines(m);
        LiveLoad& v = m.vehicle;
        const float moments[] = {40, 10, 0, -1300.0f / 3, 0, 0}, shears[] = {8, 100, 0, -20, -5, 0};
        for (int J = 1; J <= kArrangements; ++J) v.C(1, J) = moments[J - 1], v.C(3, J) = shears[J - 1];
        m.K_VEHICLE = 0;
        m.CODE_EDITION = 1, m.IMPORTANCE = 1;
        m.IMPACT.sagging = 1.25f, m.IMPACT.hogging = c.hogging;
        vehicle_block(m);
        combination_cases(m);
        EXPECT_NEAR(v.MX(1), 65.0f, 1e-3f);
        EXPECT_NEAR(v.QY(1), 3.0f, 1e-4f);
        EXPECT_NEAR(m.CASE_VALUE(1, 1, 1), 91.0f, 1e-3f);
        EXPECT_NEAR(m.CASE_VALUE(2, 1, 1), 1.4f * 3.0f, 1e-4f);
        EXPECT_NEAR(m.CASE_VALUE(1, 1, 2), c.short_MX, 1e-3f);
        EXPECT_NEAR(m.CASE_VALUE(2, 1, 2), c.short_QY, 1e-4f);
        EXPECT_NEAR(m.CASE_VALUE(1, 1, 3), c.long_MX, 1e-3f);
        EXPECT_NEAR(m.CASE_VALUE(1, 1, 4), 65.0f, 1e-3f);
    }
}

TEST(MefActions, TorqueArrangementsTakeTheSectionValuesThatGaveTheirTorque) {
    // Arrangement 3 has a rising torque line (1 per metre of eccentricity), arrangement 6 the
    // mirror of it. The largest torque of .TR1 at an eccentricity on the right comes from 3, on
    // the left from 6; the least the other way round; at the centre each keeps its own. The
    // girder moment of each torque arrangement takes the moment value (10 J) of that one.
    struct Case {
        float e3, e6;
        int along3, along6;
    } cases[] = {{1, 1, 3, 6}, {-1, -1, 6, 3}, {1, -1, 3, 3}, {0, 0, 3, 6}};
    for (const Case& c : cases) {
        Mef m;
        set_section(m);
        for (int i = 1; i <= m.grid.NGRID; ++i) m.Y_M(i) = 0.5f, m.Y_Q(i) = 0.25f;
        LiveLoad& v = m.vehicle;
        for (int J = 1; J <= kArrangements; ++J) v.C(1, J) = 10.0f * static_cast<float>(J);
        v.C(6, 3) = 1, v.C(6, 6) = -1;
        m.QEK(1) = c.e3, m.QEK(2) = 2, m.QEK(3) = c.e6, m.QEK(4) = 2;
        vehicle_block(m);
        ASSERT_GT(v.MMX(3), 0);
        EXPECT_FLOAT_EQ(v.MX(3), v.MMX(3) * 10.0f * static_cast<float>(c.along3)) << c.e3;
        EXPECT_FLOAT_EQ(v.MX(6), v.MMX(6) * 10.0f * static_cast<float>(c.along6)) << c.e6;
    }
}

// Vehicle lanes that stood each on its own torque line along the girder: girder 1's line
// 0.5 − x/4 (rigid cross-beam, x from the carriageway centre). A lane at x has its wheels at
// x ± 0.9: at −2.6 (−3.5, −1.7) the ordinates 1.375 and 0.925, share 0.5·(1.375 + 0.925) = 1.15
// and first moment 0.5·(1.375·−3.5 + 0.925·−1.7) = −3.1925; at 2.6 (1.7, 3.5) 0.075 and −0.375,
// share −0.15 and first moment 0.5·(0.075·1.7 − 0.375·3.5) = −0.5925. Each lane takes the
// section values of its own placing along the girder: the largest torque's lanes at −2.6
// (moment 100 + 10·e, shear 50) and 2.6 (moment −40, shear 20 + 2·e) give the girder
// 1.15·100 − 3.1925·10 − 0.15·−40 = 89.075 and 1.15·50 − 0.15·20 − 0.5925·2 = 53.315; the
// least torque's one lane at 2.6 (moment 30, shear 5) gives −4.5 and −0.75. The torques are
// those of .TR1, the web's half of them.
TEST(MefActions, TorqueArrangementsOfLanesEachOnItsOwnLine) {
    Mef m;
    set_section(m);
    set_rigid_lines(m);
    const auto lane = [](float e, std::array<float, 6> C) {
        engine::Lane l;
        l.e = e, l.factor = 1, l.C = C;
        return l;
    };
    m.lanes = {{engine::Lanes{lane(-2.6f, {100, 10, 50, 0, 0, 0}), lane(2.6f, {-40, 0, 20, 2, 0, 0})},
                engine::Lanes{lane(2.6f, {30, 0, 5, 0, 0, 0})}}};
    m.QEK(1) = 0, m.QEK(2) = 2, m.QEK(3) = 2.6f, m.QEK(4) = 1;
    m.TZTZQ(1) = 120, m.TZTZQ(2) = -80;
    LiveLoad& v = m.vehicle;
    vehicle_block(m);
    EXPECT_NEAR(v.MX(3), 89.075f, 1e-3f);
    EXPECT_NEAR(v.QY(3), 53.315f, 1e-3f);
    EXPECT_NEAR(v.MMX(3), 1.0f, 1e-5f);
    EXPECT_NEAR(v.MMXE(3), -3.785f, 1e-4f);
    EXPECT_NEAR(v.MX(6), -4.5f, 1e-4f);
    EXPECT_NEAR(v.QY(6), -0.75f, 1e-4f);
    EXPECT_EQ(v.NV(3), 2);
    EXPECT_EQ(v.NV(6), 1);
    EXPECT_FLOAT_EQ(v.EEE(6), 2.6f);
    EXPECT_FLOAT_EQ(v.QL(3), 60.0f);
    EXPECT_FLOAT_EQ(v.QR(6), -40.0f);
}

TEST(MefActions, CrawlerBlock) {
    Mef m;
    set_section(m);
    m.LD2 = 50;
    for (int i = 1; i <= m.grid.NGRID; ++i) m.Y_M(i) = 0.5f, m.Y_Q(i) = 0.5f;
    LiveLoad& t = m.trailer;
    for (int J = 1; J <= kArrangements; ++J) t.C(5, J) = 1, t.C(6, J) = 2;
    m.GEE(1) = 0.5f, m.GEE(2) = -0.5f, m.TZTZG(1) = 7, m.TZTZG(2) = -7;
    trailer_block(m);
    // The crawler from 0.65 m inside the left kerb (1.65 m from the left deck edge), its centre
    // 1.6 m further: 3.25 m from the left deck edge, 1.75 m left of the carriageway centre.
    EXPECT_FLOAT_EQ(t.MMX(1), 1.0f);
    EXPECT_NEAR(t.EEE(1), -1.75f, 1e-5f);
    EXPECT_EQ(t.EEE(4), t.EEE(1));
    EXPECT_FLOAT_EQ(t.EEE(3), 0.5f);
    EXPECT_FLOAT_EQ(t.EEE(6), -0.5f);
    EXPECT_NEAR(t.QL(1), 0.5f * (-1.75f * 2 + 1), 1e-5f);
    EXPECT_FLOAT_EQ(t.QR(3), 0.5f * 7);
}

TEST(MefActions, CrowdBlock) {
    Mef m;
    set_section(m);
    m.QREN = 3.5f, m.DL = 1, m.DR = 1;
    for (int i = 1; i <= m.grid.NGRID; ++i) m.Y_M(i) = 0.5f, m.Y_Q(i) = 0.5f;
    LiveLoad& c = m.crowd;
    for (int J = 1; J <= kArrangements; ++J) c.C(3, J) = static_cast<float>(J);
    // Both sidewalks for arrangement 3, the left one alone for arrangement 6.
    m.EDR(1) = 1, m.EDR(2) = 2, m.EDR(3) = -1, m.EDR(4) = 1;
    crowd_block(m);
    EXPECT_FLOAT_EQ(c.MQY(1), 1.0f);
    EXPECT_FLOAT_EQ(c.MQY(3), 1.0f);
    EXPECT_FLOAT_EQ(c.MQY(6), 0.5f);
    // Rows 2 and 5 hold the largest and the least shear: 5 (row 5, with its factors) and none,
    // the sidewalks unloaded, since the line has no part below nothing to load.
    EXPECT_FLOAT_EQ(c.QY(2), 5.0f);
    EXPECT_FLOAT_EQ(c.MQY(2), c.MQY(1));
    EXPECT_FLOAT_EQ(c.QY(5), 0.0f);
    EXPECT_FLOAT_EQ(c.MQY(5), 0.0f);
    EXPECT_FLOAT_EQ(c.QY(6), 3.0f);
}

}  // namespace
}  // namespace mef
