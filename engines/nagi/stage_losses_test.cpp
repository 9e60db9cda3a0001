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
