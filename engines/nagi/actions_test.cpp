#include "engines/nagi/actions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/nagi/test_curved_girder.h"
#include "runtime/fortran/io.h"
#include "runtime/process/testing/program_folder.h"

namespace nagi {
namespace {

// One straight girder of M elements of length h along X, centroid VCI deep at every node.
void straight(GirderLine& g, int32_t M, float h, float VCI) {
    g.M = M;
    g.NG = 1;
    g.kind = "BOX";
    for (int32_t J = 1; J <= M + 1; ++J) {
        g.RR0(J) = g.RG(J) = 1.0e15f;
        g.KTS(J) = 1;
        g.VCI(J) = VCI;
        g.XG(J) = (J - 1) * h;
        if (J <= M) g.LL(J) = h;
    }
}

Tendon jacked_left(const GirderLine& g, float P, float (*y)(float x, float L)) {
    Tendon t;
    t.M1 = 1;
    t.M2 = g.M + 1;
    t.left = 1;
    t.PJACK[0] = P;
    t.AREA = 10;
    const float L = g.XG(g.M + 1);
    for (int32_t J = 1; J <= g.M + 1; ++J) t.YTEN(J) = y(g.XG(J), L);
    return t;
}

LossData no_losses() {
    LossData l;
    l.Ey = 1.95e5f;
    return l;
}

float at(const ftn::Array<float, 1>& TACT, int32_t node, int32_t component) { return TACT(5 * (node - 1) + component); }

TEST(Actions, StraightTendonLoadsOnlyItsAnchorages) {
    GirderLine g;
    straight(g, 4, 5, 0.5f);
    const std::vector<Tendon> tendons{jacked_left(g, 1000, [](float, float) { return 0.8f; })};
    Friction f;
    ftn::Array<float, 1> TACT{"TACT", 5 * 251};
    ACTION(1, g, no_losses(), tendons, {1, 1, 7}, f, TACT);  // listed twice: once; 7 is no tendon
    EXPECT_FLOAT_EQ(at(TACT, 1, 4), 1000);
    EXPECT_FLOAT_EQ(at(TACT, 1, 3), 0.3f * 1000);  // e x TH
    EXPECT_FLOAT_EQ(at(TACT, 5, 4), -1000);
    EXPECT_FLOAT_EQ(at(TACT, 5, 3), -0.3f * 1000);
    for (int32_t node = 1; node <= 5; ++node) {
        EXPECT_NEAR(at(TACT, node, 1), 0, 1e-3) << node;
        EXPECT_NEAR(at(TACT, node, 2), 0, 1e-3) << node;
        EXPECT_NEAR(at(TACT, node, 5), 0, 1e-3) << node;
        if (node > 1 && node < 5) {
            EXPECT_NEAR(at(TACT, node, 3), 0, 1e-3) << node;
            EXPECT_NEAR(at(TACT, node, 4), 0, 1e-3) << node;
        }
    }
    ACTION(1, g, no_losses(), tendons, {}, f, TACT);
    for (int32_t n = 1; n <= 25; ++n) EXPECT_EQ(TACT(n), 0) << n;
}

TEST(Actions, ParabolicTendonLiftsEveryInteriorNodeBy8PfhOverLSquared) {
    GirderLine g;
    straight(g, 20, 2, 0.5f);
    // L 40, sag 1 below the ends: 8 x 1000 x 1 x 2 / 40^2 = 10 kN at every interior node.
    const std::vector<Tendon> tendons{
        jacked_left(g, 1000, [](float x, float L) { return 0.5f + 4 * x * (L - x) / (L * L); })};
    Friction f;
    ftn::Array<float, 1> TACT{"TACT", 5 * 251};
    ACTION(1, g, no_losses(), tendons, {1}, f, TACT);
    // Each element pushes with the horizontal component P h / chord of the tension, so the lift
    // falls a little below 10 kN where the tendon is steep.
    auto y = [](double x) { return 0.5 + 4 * x * (40 - x) / 1600; };
    auto push = [&](int32_t e) {  // vertical drop over element e times its horizontal force, per metre
        const double d = y(2.0 * e) - y(2.0 * (e - 1));
        return d * 1000 / std::hypot(2.0, d);
    };
    for (int32_t node = 2; node <= 20; ++node)
        EXPECT_NEAR(at(TACT, node, 1), push(node) - push(node - 1), 2e-3) << node;
    EXPECT_NEAR(at(TACT, 11, 1), -10, 1e-3);
    EXPECT_NEAR(at(TACT, 1, 1) + at(TACT, 21, 1), 190, 1);  // the anchorages balance the lift
}

// A tendon pulls on the concrete at its anchorages and presses on it along its curves: forces
// in equilibrium. Summed in plan over the nodes of a girder curved either way or straight, with
// its web inclined and its principal axes turned, each node's values taken in the grid's frame
// at that node (vertical force downwards; the moments about the tangent and the transverse axis
// turning backwards and to the right, so that a tendon below the centroid gives its first
// anchorage +eP; longitudinal force along the tangent, radial force to the left), they leave no
// force and no moment.
TEST(Actions, ATendonOnACurvedGirderIsInEquilibrium) {
    const struct {
        float R, offset;
    } cases[] = {{40, 2}, {-60, -3}, {1.0e15f, 2}};
    for (const auto& k : cases) {
        testing::CurvedGirder c(32, 40, k.R, k.offset);
        Friction f;
        ftn::Array<float, 1> TACT{"TACT", 5 * 251};
        ACTION(1, c.girder, c.loss, {c.tendon}, {1}, f, TACT);
        double F[3] = {0, 0, 0}, Mo[3] = {0, 0, 0};
        for (int32_t j = 1; j <= 33; ++j) {
            const double a = c.tangent(j), t[2] = {std::cos(a), std::sin(a)}, n[2] = {-t[1], t[0]};
            const double x = c.girder.XG(j), y = c.girder.YG(j);
            const double Fv = at(TACT, j, 1), Mx = at(TACT, j, 2), My = at(TACT, j, 3), Fl = at(TACT, j, 4),
                         Fr = at(TACT, j, 5);
            const double fx = Fl * t[0] + Fr * n[0], fy = Fl * t[1] + Fr * n[1], fz = -Fv;
            F[0] += fx, F[1] += fy, F[2] += fz;
            Mo[0] += -Mx * t[0] - My * n[0] + y * fz;
            Mo[1] += -Mx * t[1] - My * n[1] - x * fz;
            Mo[2] += x * fy - y * fx;
        }
        EXPECT_GT(at(TACT, 1, 4), 800.0) << k.R;  // the anchorage force, after friction and the set
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(F[i], 0, 0.1) << k.R << " force " << i;
            EXPECT_NEAR(Mo[i], 0, 4.0) << k.R << " moment " << i;
        }
    }
}

TEST(Actions, BlockOfOneGirderInTheStageFile) {
    process::testing::ProgramFolder scratch;
    const std::string file = scratch.project() + "/A.NAG";
    ftn::open(14, file, ftn::Status::Replace);
    ftn::Array<float, 1> GACT{"GACT", 5 * 251};
    for (int32_t n = 1; n <= 10; ++n) GACT(n) = static_cast<float>(n);
    WACT(14, 3, 1, GACT);
    ftn::close(14);
    EXPECT_EQ(scratch.read_lines("project/A.NAG"),
              (std::vector<std::string>{"", " 主梁  3 内钢索对该主梁的作用力:",
                                        "    竖向力         绕纵轴力矩     绕横轴力矩     纵向力         径向力",
                                        "   .1000000E+01   .2000000E+01   .3000000E+01   .4000000E+01   .5000000E+01",
                                        "   .6000000E+01   .7000000E+01   .8000000E+01   .9000000E+01   .1000000E+02"}));
}

}  // namespace
}  // namespace nagi
