// The pier combinations: the forms of combinations I and II that differ from the girder forms,
// and the choice of the governing combination with its concurrent forces.
#include "engines/shared/pier_combination.h"

#include <gtest/gtest.h>

namespace engine::pier {
namespace {

TEST(PierCombination, CombinationsIAndII) {
    // A small vehicle of the opposite sense is combined as opposite: no exception for it.
    EXPECT_FLOAT_EQ(CBI1(0.08f, 0, -100), -89.888f);
    // Same sense: 1.4·10 + 1.2·100 = 134, r = 0.0746 -> 1.05.
    EXPECT_FLOAT_EQ(CBI1(10, 0, 100), 134 * 1.05f);
    // A further action of negative sign is combined, not dropped.
    EXPECT_FLOAT_EQ(CBI2(1, 0, 100, 0, 0, 0, 0, 0), 111.3f);
    EXPECT_FLOAT_EQ(CBI2(1, 0, 100, -10, 0, 0, 0, 0), 98.3f);
    EXPECT_FLOAT_EQ(CBI2(1, 0, 100, -4, 0, 0, -3, -3), 98.3f);
    EXPECT_FLOAT_EQ(CBI2(-20, 0, 100, 5, 0, 0, 0, 0), 1.3f * (-20 + 5) + 80);
}

TEST(PierCombination, GoverningCombination) {
    const Forces zero{};
    // Vehicle against the permanent load, no trailer: I gives 62, II 54, III and IV 120 each;
    // the tie goes to combination 4, whose companions are 1.2·G.
    Forces G{100, 50, -40, 10, 0, 5}, Q1{}, R{};
    Q1[2] = -20;
    G[2] = 100;
    int32_t n = 0;
    COMBI(R, n, 3, Q1, zero, G, zero, zero, zero, zero, zero, zero, zero);
    EXPECT_EQ(n, 4);
    EXPECT_FLOAT_EQ(R[2], 120);
    for (int j : {0, 1, 3, 4, 5}) EXPECT_FLOAT_EQ(R[j], CBI3(0, G[j])) << j;
    EXPECT_FLOAT_EQ(CBI1(-20, 0, 100), 62);
    EXPECT_FLOAT_EQ(CBI2(-20, 0, 100, 0, 0, 0, 0, 0), 54);

    // Everything zero: combination 4, zeros.
    COMBI(R, n, 1, zero, zero, zero, zero, zero, zero, zero, zero, zero, zero);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(R, zero);

    // A large temperature action makes II govern; the companions take II of their own actions.
    Forces Q{10, 1, 2, 3, 4, 5}, E1{0, 0, 0, 0, 0, 0}, E5{0, 7, 0, 0, 0, 0};
    Forces Gp{100, 20, 20, 20, 20, 20};
    E1[1] = 300;
    COMBI(R, n, 2, Q, zero, Gp, E1, zero, zero, zero, zero, zero, E5);
    EXPECT_EQ(n, 2);
    EXPECT_FLOAT_EQ(R[1], CBI2(1, 0, 20, 300, 0, 0, 0, 7));
    EXPECT_FLOAT_EQ(R[0], CBI2(10, 0, 100, 0, 0, 0, 0, 0));
    EXPECT_FLOAT_EQ(R[5], CBI2(5, 0, 20, 0, 0, 0, 0, 0));
}

TEST(PierCombination, TemperatureAction) {
    const Forces A{5, 1, -1, 0, 0, 0}, B{5, 2, -2, 0, 0, 0}, C{-1, 3, 3, 0, 0, 0}, D{-2, -3, 3, 0, 0, 0};
    Forces R{};
    MAXMAX(A, B, C, D, 1, R);  // equal rise and fall take the fall; no sunshine is positive
    EXPECT_EQ(R, B);
    MAXMAX(A, B, C, D, 3, R);  // only the third elements decide: the fall loses, then D (tie)
    EXPECT_EQ(R, D);
}

}  // namespace
}  // namespace engine::pier
