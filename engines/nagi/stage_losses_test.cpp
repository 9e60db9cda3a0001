// The stage losses of the active tendons from the increments of the stage analysis: a tendon
// of the stage before, shortened by the prestress of a tendon tensioned in this stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/nagi/nagi.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace nagi {
namespace {

// A straight girder of two 10 m elements, centroid 0.8 m deep, with the tendon reports open.
struct Girder {
    process::testing::ProgramFolder folder;
    Common c;
    static constexpr float kVCI = 0.8f;
    Girder() {
        c.M = 2, c.NG = 1, c.NSTAGE = 1, c.NG_TRUE = 1, c.G_NUMBER(1) = 1;
        GirderLine& g = c.girder;
        g.M = 2, g.NG = 1, g.kind = "BOX";
        for (int32_t J = 1; J <= 3; ++J) {
            g.RR0(J) = g.RG(J) = 1.0e15f, g.KTS(J) = 1, g.VCI(J) = kVCI, g.XG(J) = 10.0f * static_cast<float>(J - 1);
            if (J <= 2) g.LL(J) = 10;
        }
        c.loss.Ey = 1.95e5f;
        // E = 34.5 GPa, A = 5 m², I = 2.5 m⁴ at every node.
        c.E = 3.45e7f;
        c.GAA = ftn::Array<float, 2>{"GAA", 3, 1}, c.GIU = ftn::Array<float, 2>{"GIU", 3, 1};
        for (int32_t J = 1; J <= 3; ++J) c.GAA(J, 1) = 5, c.GIU(J, 1) = 2.5f;
        c.AGTEN = ftn::Array<int32_t, 2>{"AGTEN", 2, 1};
        c.strains.emplace_back(2, 1);
        ftn::open(kLog, folder.project() + "/NAGI.DAT", ftn::Status::Replace);
        ftn::open(kACT, folder.project() + "/PS.ACT", ftn::Status::Replace);
        ftn::open(kNAG, folder.project() + "/PS.NAG", ftn::Status::Replace);
    }
    ~Girder() { ftn::close_all(); }
    // The tendon of the stage before, 10 cm², e below the centroid, active in the stage.
    void old_tendon(float e) {
        Tendon t;
        t.M1 = 1, t.M2 = 3, t.left = 1, t.PJACK[0] = 1000, t.AREA = 10;
        for (int32_t J = 1; J <= 3; ++J) t.YTEN(J) = kVCI + e;
        c.tendons = {{t}};
        c.GTEN(1) = 1, c.AGTEN(1, 1) = 1;
    }
    std::vector<std::string> lines(const char* file) {
        ftn::close(kACT), ftn::close(kNAG);
        return folder.read_lines(std::string("project/") + file);
    }
};

// A tendon of P2 = 1000 kN tensioned in the stage at e2 = 0.6 m below the centroid of a
// section of E = 34.5 GPa, A = 5 m², I = 2.5 m⁴ shortens the concrete at the old tendon by
// P2/(EA) + e1 e2 P2/(EI): the old tendon (Ey 195 GPa, 10 cm²) loses Ey Ap times that.
TEST(StageLosses, ElasticShorteningOfTheOldTendon) {
    const float E = 3.45e7f, A = 5, I = 2.5f, P2 = 1000, e2 = 0.6f;
    const struct {
        float e1, loss;
        const char* printed;
    } cases[] = {{0, 1.130f, "        -1.1304"}, {0.6f, 1.944f, "        -1.9443"}};  // at the centroid: axial strain only
    for (const auto& k : cases) {
        Girder g;
        g.old_tendon(k.e1);
        for (int32_t i = 1; i <= 2; ++i) {
            g.c.strains[0].EPS1(i, 1) = P2 / (E * A);
            g.c.strains[0].EPS2(i, 1) = -P2 * e2 / (E * I);  // the tendon below the centroid bends the girder up
        }
        g.c.JXRUN = 1;
        ftn::Array<float, 1> TACT{"TACT", 15};
        ACT46(g.c, 1, 1, TACT);
        // A pair of forces at the anchorages, the loss times its eccentricity as moments.
        EXPECT_NEAR(TACT(4), -k.loss, 1e-3) << k.e1;
        EXPECT_NEAR(TACT(3), -k.loss * k.e1, 1e-3) << k.e1;
        EXPECT_NEAR(TACT(14), k.loss, 1e-3) << k.e1;
        for (int32_t n : {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 15}) EXPECT_NEAR(TACT(n), 0, 1e-4) << k.e1 << " " << n;
        const std::vector<std::string> act = g.lines("PS.ACT");
        const std::string loss = k.printed;
        EXPECT_EQ(act, (std::vector<std::string>{"   1 ----主梁  1 中老钢索根数, 下为老钢索的索号", "   1",
                                                 "   1   3 ----老钢索  1 的起点、终点, 下为张力损失 (KN):", loss + loss}))
            << k.e1;
        const std::vector<std::string> nag = g.lines("PS.NAG");
        ASSERT_EQ(nag.size(), 4u);
        EXPECT_EQ(nag[0], " 本阶段末恒载和预加力作用下绕横轴曲率增量 EPS2:");
        EXPECT_EQ(nag[2], " 本阶段末轴向弹性压缩及收缩和徐变应变之和 EPS1:");
        EXPECT_EQ(nag[3], "    .579710E-05    .579710E-05");
    }
}

// Tendons of 1000 kN at anchoring (relaxation comes after), 10 cm², tensioned one after another
// in the stage: in an element that m of them pass through, each loses (m-1)/(2m) Ey/E σpc Ap,
// σpc = N/A + N ep²/I the concrete stress that all m put at their centroid ep below the
// centroid of the section. Three at 0.6 m: σpc = 3000/5 + 3000·0.36/2.5 = 1032 kN/m² and
// 2/6·195000·1032/3.45e7 MPa on 10 cm² is 1.9443 kN; the third at the centroid: ep = 0.4 m,
// σpc = 792, 1.4922 kN; the third ending at node 2: element 2 has m = 2, σpc = 688, 1/4 of
// the stress, 0.9722 kN; one tendon alone loses nothing.
TEST(StageLosses, TendonsTensionedInTurnShortenOneAnother) {
    const struct {
        const char* name;
        std::vector<std::pair<float, int32_t>> tendons;  // eccentricity below the centroid, last node
        std::vector<std::string> losses;                  // printed per tendon
        float end1, end3;                                 // longitudinal forces at nodes 1 and 3
    } cases[] = {
        {"three at 0.6 m", {{0.6f, 3}, {0.6f, 3}, {0.6f, 3}},
         {"        -1.9443        -1.9443", "        -1.9443        -1.9443", "        -1.9443        -1.9443"},
         -3 * 1.94435f, 3 * 1.94435f},
        {"the third at the centroid", {{0.6f, 3}, {0.6f, 3}, {0, 3}},
         {"        -1.4922        -1.4922", "        -1.4922        -1.4922", "        -1.4922        -1.4922"},
         -3 * 1.49217f, 3 * 1.49217f},
        {"the third ending at node 2", {{0.6f, 3}, {0.6f, 3}, {0.6f, 2}},
         {"        -1.9443        -0.9722", "        -1.9443        -0.9722", "        -1.9443"}, -3 * 1.94435f,
         2 * 0.97217f},
        {"one tendon", {{0.6f, 3}}, {"         0.0000         0.0000"}, 0, 0},
    };
    for (const auto& k : cases) {
        Girder g;
        g.c.loss.RELAX = 0.05f;
        std::vector<Tendon> tendons;
        std::vector<int32_t> tensioned;
        float moment = 0;  // of the losses at node 1 about the centroid
        for (const auto& [e, M2] : k.tendons) {
            Tendon t;
            t.M1 = 1, t.M2 = M2, t.left = 1, t.PJACK[0] = 1000, t.AREA = 10;
            for (int32_t J = 1; J <= M2; ++J) t.YTEN(J) = Girder::kVCI + e;
            tendons.push_back(t);
            tensioned.push_back(static_cast<int32_t>(tendons.size()));
            moment += k.end1 / static_cast<float>(k.tendons.size()) * e;
        }
        g.c.tendons = {tendons};
        ftn::Array<float, 1> TACT{"TACT", 15};
        batch_losses(g.c, 1, {tensioned}, TACT);
        EXPECT_NEAR(TACT(4), k.end1, 1e-3) << k.name;
        EXPECT_NEAR(TACT(3), moment, 1e-3) << k.name;
        EXPECT_NEAR(TACT(14), k.end3, 1e-3) << k.name;
        EXPECT_NEAR(TACT(4) + TACT(9) + TACT(14), 0, 1e-4) << k.name;  // the losses pull within the girder
        for (int32_t n : {1, 2, 5, 6, 7, 10, 11, 12, 15}) EXPECT_NEAR(TACT(n), 0, 1e-4) << k.name << " " << n;

        std::vector<std::string> expected{
            "   " + std::to_string(tendons.size()) + " ----主梁  1 中本阶段分批张拉的钢索根数, 下为其索号",
            std::string("   1   2   3").substr(0, 4 * tendons.size())};
        for (std::size_t i = 0; i < tendons.size(); ++i) {
            expected.push_back("   1   " + std::to_string(tendons[i].M2) + " ----本阶段钢索  " + std::to_string(i + 1) +
                               " 的起点、终点, 下为分批张拉混凝土弹性压缩损失 (KN):");
            expected.push_back(k.losses[i]);
        }
        EXPECT_EQ(g.lines("PS.ACT"), expected) << k.name;
    }
}

// Two girder lines side by side, each of A = 5 m², I = 2.5 m⁴; two tendons of the stage in line
// 1 and one in line 2, all at 0.6 m below the centroid. As one member (a box) the three shorten
// one another on A = 10, I = 5: σpc = 3000/10 + 3000·0.36/5 = 516 kN/m², (m-1)/(2m) = 1/3, and each
// loses 1/3·195000·516/3.45e7 MPa on 10 cm², 0.9722 kN, line 2's tendon too. As members each (precast
// girders) line 1's two have σpc = 688 and 1/4: 0.9722 kN again, and line 2's tendon alone nothing.
TEST(StageLosses, TheTendonsOfOneMemberShortenOneAnother) {
    for (const bool one_member : {true, false}) {
        SCOPED_TRACE(one_member);
        Girder g;
        Common& c = g.c;
        c.NG = 2, c.NG_TRUE = 2, c.G_NUMBER(2) = 2, c.girder.NG = 2;
        c.one_member = one_member;
        for (int32_t J = 1; J <= 3; ++J) {
            const int32_t n = 3 + J;  // line 2, 5 m beside line 1
            c.girder.RG(n) = 1.0e15f, c.girder.VCI(n) = Girder::kVCI;
            c.girder.XG(n) = c.girder.XG(J), c.girder.YG(n) = c.girder.YG(J) + 5;
        }
        c.GAA = ftn::Array<float, 2>{"GAA", 3, 2}, c.GIU = ftn::Array<float, 2>{"GIU", 3, 2};
        for (int32_t J = 1; J <= 3; ++J)
            for (int32_t line = 1; line <= 2; ++line) c.GAA(J, line) = 5, c.GIU(J, line) = 2.5f;
        c.loss.RELAX = 0.05f;
        Tendon t;
        t.M1 = 1, t.M2 = 3, t.left = 1, t.PJACK[0] = 1000, t.AREA = 10;
        for (int32_t J = 1; J <= 3; ++J) t.YTEN(J) = Girder::kVCI + 0.6f;
        c.tendons = {{t, t}, {t}};
        const std::vector<std::vector<int32_t>> tensioned = {{1, 2}, {1}};
        ftn::Array<float, 1> line1{"TACT", 15}, line2{"TACT", 15};
        batch_losses(c, 1, tensioned, line1);
        batch_losses(c, 2, tensioned, line2);
        EXPECT_NEAR(line1(4), -2 * 0.97217f, 1e-3);
        EXPECT_NEAR(line2(4), one_member ? -0.97217f : 0.0f, 1e-3);
        EXPECT_NEAR(line2(14), one_member ? 0.97217f : 0.0f, 1e-3);
    }
}

// Two tendons of 1000 kN at anchoring, 10 cm², 0.6 m below the centroid, tensioned in turn in
// stage 1: σpc = 2000/5 + 2000·0.36/2.5 = 688 kN/m², each loses 1/4·195000·688/3.45e7 MPa on
// 10 cm², 0.9722 kN. Stage 2 takes tendon 2 out: it releases 1000 - 0.9722 = 999.03 kN, which
// lengthens the concrete at the tendons' level by P/(EA) + P·0.36/(EI) = 9.9708e-9·999.03; the
// stage analysis gives that strain, and both tendons, active in the stage, take it back:
// 0.1·195000·10·9.9708e-9·999.03 = 1.9424 kN, the whole shortening that tendon 2 put on tendon
// 1 (twice the share of the batch rule, which took the mean of the two orders of tensioning).
// Tendon 2 gives back what it holds, -0.9722 + 1.9424 = 0.9702 kN, so that with its tension
// all its actions over the two stages come to nothing; tendon 1 keeps its own and can give it
// back in turn.
TEST(StageLosses, ATendonTakenOutGivesBackWhatItHolds) {
    Girder g;
    Common& c = g.c;
    Tendon t;
    t.M1 = 1, t.M2 = 3, t.left = 1, t.PJACK[0] = 1000, t.AREA = 10;
    for (int32_t J = 1; J <= 3; ++J) t.YTEN(J) = Girder::kVCI + 0.6f;
    c.tendons = {{t, t}};
    ftn::Array<float, 1> TACT{"TACT", 15};
    batch_losses(c, 1, {{1, 2}}, TACT);
    const float batch = 0.25f * 195000 * 688 / 3.45e7f, released = 1000 - batch;
    EXPECT_NEAR(TACT(4), -2 * batch, 1e-3);

    const float E = 3.45e7f, A = 5, I = 2.5f, e = 0.6f;
    for (int32_t i = 1; i <= 2; ++i) {
        c.strains[0].EPS1(i, 1) = -released / (E * A);
        c.strains[0].EPS2(i, 1) = released * e / (E * I);  // the girder's upward bend given back
    }
    c.JXRUN = 1;
    c.GTEN(1) = 2, c.AGTEN(1, 1) = 1, c.AGTEN(2, 1) = 2;
    ACT46(c, 1, 1, TACT);
    const float regain = 0.1f * 195000 * 10 * released * (1 / (E * A) + e * e / (E * I));
    EXPECT_NEAR(regain, 1.9424f, 1e-3);
    EXPECT_NEAR(TACT(4), 2 * regain, 1e-3);

    // Released: the actions of what tendon 2 holds, its loss at both anchorages with its moment,
    // taken off the girder with its tension at anchoring.
    release_held(c, 1, {2}, TACT);
    EXPECT_NEAR(TACT(4), regain - batch, 1e-3);
    EXPECT_NEAR(TACT(3), (regain - batch) * e, 1e-3);
    EXPECT_NEAR(TACT(14), -(regain - batch), 1e-3);
    for (int32_t n : {1, 2, 5, 6, 7, 10, 11, 12, 15}) EXPECT_NEAR(TACT(n), 0, 1e-4) << n;
    // Given back once: tendon 2 holds nothing more, tendon 1 still its own.
    release_held(c, 1, {2}, TACT);
    EXPECT_EQ(TACT(4), 0.0f);
    release_held(c, 1, {1}, TACT);
    EXPECT_NEAR(TACT(4), regain - batch, 1e-3);
}

TEST(StageLosses, WithoutOldTendonsOrWithoutTheStageAnalysis) {
    for (int32_t JXRUN : {1, 0}) {
        Girder g;
        g.old_tendon(0.6f);
        g.c.GTEN(1) = 0;  // no tendon active yet
        g.c.strains[0].EPS1(1, 1) = 1.0e-5f;
        g.c.JXRUN = JXRUN;
        ftn::Array<float, 1> TACT{"TACT", 15};
        TACT(4) = 7;
        ACT46(g.c, 1, 1, TACT);
        for (int32_t n = 1; n <= 15; ++n) EXPECT_EQ(TACT(n), 0.0f) << JXRUN << " " << n;
        const std::vector<std::string> act = g.lines("PS.ACT"), nag = g.lines("PS.NAG");
        if (JXRUN == 1) {
            EXPECT_EQ(act, std::vector<std::string>{"   0 ----主梁  1 中老钢索根数, 下为老钢索的索号"});
            EXPECT_EQ(nag.size(), 4u);
        } else {
            EXPECT_TRUE(act.empty());
            EXPECT_EQ(nag, (std::vector<std::string>{" 未找到文件 *.JX0", " 不考虑轴向弹性压缩、收缩和徐变应变影响",
                                                     " 不考虑恒载和预加力作用下绕横轴曲率增量影响"}));
        }
    }
}

}  // namespace
}  // namespace nagi
