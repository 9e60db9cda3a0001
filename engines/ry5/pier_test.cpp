// The pier forces of the pier summary: the statics of the stage reactions on a pier, the choice
// between the dead loads of two stages, and the stage reactions read stage by stage.
#include <gtest/gtest.h>

#include <string>

#include "engines/ry5/pier.h"
#include "runtime/files/temp_folder.h"
#include "runtime/fortran/io.h"
#include "runtime/fortran/text.h"

namespace ry5 {
namespace {

// Three supports: two on pier 2 at sections 3 and 4, one on pier 1 at section 1.
struct Girder {
    Vec X{"X", 5};
    Ints isup{"isup", 2}, isup_1{"isup_1", 2};
    Vec ED_C{"ED_C", 2};
    Girder() {
        for (int i = 1; i <= 5; ++i) X(i) = 10.0f * static_cast<float>(i - 1);
        isup(1) = 1, isup(2) = 3;
        isup_1(1) = 1, isup_1(2) = 2;
        ED_C(1) = 0, ED_C(2) = 0.5f;
    }
    PierGeometry geometry() const { return {X, isup, isup_1, ED_C, 2}; }
};

StageReactions reactions() {
    StageReactions r(3);
    r.section = {1, 3, 4};
    r.pier = {1, 2, 2};
    r.ecc = {0, 1.5f, -0.5f};
    r.node = {1, 3, 4};
    // Permanent load: vertical, longitudinal, transverse force, torque, moments (body order).
    const float D[3][6] = {{500, 1, 2, 3, 4, 5}, {1000, 10, 20, 0, 0, 0}, {1000, -4, 6, 0, 0, 0}};
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t k = 0; k < 6; ++k) r.D[k][j] = D[j][k], r.P[k][j] = 0.5f * D[j][k];
    return r;
}

TEST(PierForces, StageReactionsOnAPier) {
    const Girder g;
    const StageReactions r = reactions();
    BodyForces RD{}, A{}, RP{}, B{};
    // Pier 1: one support at its own node on the pier centre: the reactions themselves; the
    // base adds the horizontal forces times the height.
    PILE_PD(r, 1, g.geometry(), 8, RD, A, RP, B);
    EXPECT_EQ(RD, (BodyForces{500, 1, 2, 3, 4, 5}));
    EXPECT_EQ(A, (BodyForces{500, 1, 2, 3, 4 + 2 * 8, 5 - 1 * 8}));
    EXPECT_EQ(RP, (BodyForces{250, 0.5f, 1, 1.5f, 2, 2.5f}));
    EXPECT_EQ(B, (BodyForces{250, 0.5f, 1, 1.5f, 2 + 1 * 8, 2.5f - 0.5f * 8}));

    // Pier 2 (centre at node 3, eccentricity 0.5): supports 1 m either side of the centre with
    // equal vertical reactions cancel in the moment about the longitudinal axis; the support
    // 10 m on gives its moments about the vertical and transverse axes. Pier 1's support is
    // not counted.
    PILE_PD(r, 2, g.geometry(), 5, RD, A, RP, B);
    EXPECT_FLOAT_EQ(RD[0], 2000);
    EXPECT_FLOAT_EQ(RD[1], 6);
    EXPECT_FLOAT_EQ(RD[2], 26);
    EXPECT_FLOAT_EQ(RD[3], (0 * 20 - 1 * 10) + (10 * 6 - (-1) * (-4)));
    EXPECT_FLOAT_EQ(RD[4], 1 * 1000 + (-1) * 1000);
    EXPECT_FLOAT_EQ(RD[5], -10 * 1000);
    EXPECT_FLOAT_EQ(A[4], RD[4] + 26 * 5);
    EXPECT_FLOAT_EQ(A[5], RD[5] - 6 * 5);
    EXPECT_FLOAT_EQ(RP[5], -10 * 500);

    // A pier without supports gets zeros.
    PILE_PD(r, 3, g.geometry(), 5, RD, A, RP, B);
    EXPECT_EQ(RD, BodyForces{});
    EXPECT_EQ(B, BodyForces{});
}

TEST(PierForces, DeadLoadOfTheDecidingStage) {
    const Forces S{100, 5, -3, 0, 0, 0}, L{120, 5, -4, 0, 0, 0};
    EXPECT_EQ(&MAX_DEAD_SL(S, L, 1), &L);
    EXPECT_EQ(&MIN_DEAD_SL(S, L, 1), &S);
    EXPECT_EQ(&MAX_DEAD_SL(S, L, 2), &S);  // a tie keeps the first stage
    EXPECT_EQ(&MIN_DEAD_SL(S, L, 2), &S);
    EXPECT_EQ(&MAX_DEAD_SL(S, L, 3), &S);
    EXPECT_EQ(&MIN_DEAD_SL(S, L, 3), &L);
    EXPECT_EQ(force_order({1, 2, 3, 4, 5, 6}), (Forces{1, 5, 6, 2, 3, 4}));
}

// Two stages of four supports, the last two at one node: the second stage has lost the support
// at node 5, so that its rows are those of the first, third and fourth support.
const char* kStageReactions =
    "\n"
    "  4  ------------------ 全部支座总数\n"
    "\n"
    " 支座所在截面  墩台号 相对桥梁中线偏心 节点号\n"
    "  3  1  0.0  3\n"
    "  5  2  0.5  5\n"
    "  9  3  1.0  9\n"
    "  9  3 -1.0  9\n"
    "########  施工阶段  1\n"
    "  本期恒载下支座受力累计:\n"
    "  4\n"
    " ----\n"
    " 支点   竖向力      绕纵轴力矩  绕横轴力矩  绕竖轴力矩  纵向力      横向力\n"
    " ----\n"
    " 3.  100. 1. 2. 3. 4. 5.\n"
    " 5.  200. 6. 7. 8. 9. 10.\n"
    " 9.  300. 0. 0. 0. 0. 0.\n"
    " 9.  400. 0. 0. 0. 0. 0.\n"
    "\n\n\n\n\n\n"
    " 3.  10. 0. 0. 0. 0. 0.\n"
    " 5.  20. 0. 0. 0. 0. 0.\n"
    " 9.  30. 0. 0. 0. 0. 0.\n"
    " 9.  40. 0. 0. 0. 0. 0.\n"
    "########  施工阶段  2\n"
    "  本期恒载下支座受力累计:\n"
    "  3\n"
    " ----\n ----\n ----\n"
    " 3.  110. 0. 0. 0. 0. 0.\n"
    " 9.  310. 0. 0. 0. 0. 0.\n"
    " 9.  410. 0. 0. 0. 0. 0.\n"
    "\n\n\n\n\n\n"
    " 3.  11. 0. 0. 0. 0. 0.\n"
    " 9.  31. 0. 0. 0. 0. 0.\n"
    " 9.  41. 0. 0. 0. 0. 0.\n";

TEST(PierForces, StageReactionsReadStageByStage) {
    files::TempFolder folder("ry5_jx5");
    folder.write("P.JX5", ftn::detail::to_cp936(kStageReactions));
    const std::string name = folder / "P.JX5";
    EXPECT_EQ(support_count_JX5(name), 4);
    StageReactions r(4);
    for (int stage : {0, 1}) {
        SCOPED_TRACE(stage);
        READ_JX5(name, stage, {9, 3}, r);
        EXPECT_EQ(r.section, (std::vector<int32_t>{3, 5, 9, 9}));
        EXPECT_EQ(r.pier, (std::vector<int32_t>{1, 2, 3, 3}));
        EXPECT_EQ(r.node, (std::vector<int32_t>{3, 5, 9, 9}));
        // The file's columns go to the body order: vertical, longitudinal, transverse, torque,
        // moment about the longitudinal axis, about the transverse axis.
        const float expected[6] = {200, 9, 10, 8, 6, 7};
        for (std::size_t k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(r.D[k][1], expected[k]) << k;
        EXPECT_EQ(r.D[0], (std::vector<float>{100, 200, 300, 400}));
        EXPECT_EQ(r.P[0], (std::vector<float>{10, 20, 30, 40}));
    }
    // The second stage has no row for the support at node 5: it has no reaction there, whatever
    // the row read before, and the rows after it still reach their own supports, the two at one
    // node in the order of the list.
    READ_JX5(name, 2, {9, 3}, r);
    EXPECT_EQ(r.D[0], (std::vector<float>{110, 0, 310, 410}));
    EXPECT_EQ(r.P[0], (std::vector<float>{11, 0, 31, 41}));
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(r.D[k][1], 0) << k;
}

}  // namespace
}  // namespace ry5
