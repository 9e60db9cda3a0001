// The limit zone checked against the mechanics it stands for: the fibre stresses of a section
// under an axial force N at the depth of a limit line, moved by the extreme moment.
#include <gtest/gtest.h>

#include <tuple>

#include "engines/hirtel/hirtel.h"

namespace hirtel {
namespace {

// A section: area, inertia, the depths of its centroid and of its bottom face below the top.
struct Section {
    float A, I, yci, h;
    // Fibre stresses (kN/m2, compression positive) under the axial force N at depth d.
    float top(float N, float d) const { return N / A - N * (d - yci) * yci / I; }
    float bottom(float N, float d) const { return N / A + N * (d - yci) * (h - yci) / I; }
};

// The rectangle b 1, h 2: area 2, inertia 2/3, centroid 1 below the top, kern points 1/3 above
// and below it. N 10000 kN, EMAX 2000 and EMIN -3000 kN·m, SIGT -1 MPa (tension, in kN/m2).
constexpr Section kRectangle{2, 2.0f / 3, 1, 2};
constexpr float kN = 10000, kEMAX = 2000, kEMIN = -3000, kSIGT = -1000;

Limits limits(const Section& s, float EMAX, float EMIN, float N, float SIGT) {
    return limit_lines(s.yci, s.h - s.yci, s.I, s.A, EMAX, EMIN, N, SIGT);
}

// A pressure line on an upper limit sits, under the largest moment, where the bottom fibre
// carries no stress (limit 1) or the allowable tension (limit 2); on a lower limit, under the
// smallest moment, the same holds for the top fibre.
void expect_fibres_on_their_limits(const Section& s, const Limits& z, float EMAX, float EMIN, float N, float SIGT,
                                   float tolerance) {
    struct Case {
        const char* line;
        float stress, expected;
    };
    for (const Case& c : {Case{"U1", s.bottom(N, z.U1 - EMAX / N), 0}, Case{"U2", s.bottom(N, z.U2 - EMAX / N), SIGT},
                          Case{"L1", s.top(N, z.L1 - EMIN / N), 0}, Case{"L2", s.top(N, z.L2 - EMIN / N), SIGT}})
        EXPECT_NEAR(c.stress, c.expected, tolerance) << c.line;
}

TEST(LimitZone, RectangleByHand) {
    const Limits z = limits(kRectangle, kEMAX, kEMIN, kN, kSIGT);
    EXPECT_NEAR(z.U1, 0.8667, 1e-4);
    EXPECT_NEAR(z.U2, 0.8, 1e-4);
    EXPECT_NEAR(z.L1, 1.0333, 1e-4);
    EXPECT_NEAR(z.L2, 1.1, 1e-4);
    expect_fibres_on_their_limits(kRectangle, z, kEMAX, kEMIN, kN, kSIGT, 1.0);

    // Without allowable tension both limits coincide.
    const Limits none = limits(kRectangle, kEMAX, kEMIN, kN, 0);
    EXPECT_EQ(none.U2, none.U1);
    EXPECT_EQ(none.L2, none.L1);
}

// WK's girder 4 over its first pier at the end of stage 5, by hand from the project's files: the
// web's share of the box, A 1.96388 m², I 1.54603 m⁴ (.SE3), centroid 1.02033 m below the top
// (.PDA), bottom face 2.1354 + (0.4477 + 0.3035)/2 m below the top slab's mid-plane (.HA4, .PDA),
// that is 2.51105 m; element 9 at its left end, N 10086.3 kN of prestress (.GEL), EMAX -9826.17
// and EMIN -14849.38 kN·m (the smaller neighbour less the peak allowance), SIGT -2.1 MPa.
// The kern point lies r²/yb = 0.78723/1.49072 = 0.52809 above the centroid, at 0.49224, and the
// hogging lifts U1 to 0.49224 - 0.97421 = -0.48197: above the top face, where the bottom fibre
// is pressed whatever the line inside the section. L1 = 1.02033 + 0.77154 - 1.47222 = 0.31965.
TEST(LimitZone, OverAPierTheUpperLimitsLieAboveTheTopAndAreHeldToIt) {
    const Section pier{1.96388f, 1.54603f, 1.02033f, 2.51105f};
    const float N = 10086.3f, EMAX = -9826.17f, EMIN = -14849.38f, SIGT = -2100;
    Limits z = limits(pier, EMAX, EMIN, N, SIGT);
    EXPECT_NEAR(z.U1, -0.48197, 2e-4);
    EXPECT_NEAR(z.L1, 0.31965, 2e-4);
    expect_fibres_on_their_limits(pier, z, EMAX, EMIN, N, SIGT, 1.0);

    held_to_section(z, pier.h);
    EXPECT_EQ(z.U1, 0.0f);
    EXPECT_EQ(z.U2, 0.0f);
    EXPECT_NEAR(z.L1, 0.31965, 2e-4);
    EXPECT_GT(z.L2, z.L1);
    // On the top face, under the largest moment, the bottom fibre is pressed.
    EXPECT_GT(pier.bottom(N, 0 - EMAX / N), 0.0f);
}

// Every limit held between the faces, in a sagging span with little axial force: the lower limits
// fall below the bottom face and come back to it; a zone inside the section is left as it is.
TEST(LimitZone, HeldBetweenTheFaces) {
    const struct {
        const char* name;
        float EMAX, EMIN, N;
    } cases[] = {{"sagging, small N", 3000, 2500, 1000}, {"hogging, small N", -2500, -3000, 1000}, {"inside", kEMAX, kEMIN, kN}};
    for (const auto& k : cases) {
        const Limits raw = limits(kRectangle, k.EMAX, k.EMIN, k.N, kSIGT);
        Limits z = raw;
        held_to_section(z, kRectangle.h);
        for (const auto& [line, held, was] : {std::tuple{"U1", z.U1, raw.U1}, std::tuple{"L1", z.L1, raw.L1},
                                              std::tuple{"U2", z.U2, raw.U2}, std::tuple{"L2", z.L2, raw.L2}}) {
            EXPECT_GE(held, 0.0f) << k.name << " " << line;
            EXPECT_LE(held, kRectangle.h) << k.name << " " << line;
            if (was >= 0 && was <= kRectangle.h) {
                EXPECT_EQ(held, was) << k.name << " " << line;
            }
        }
    }
    Limits sagging = limits(kRectangle, 3000, 2500, 1000, kSIGT);
    EXPECT_GT(sagging.L1, kRectangle.h);  // 1.3333 + 2.5
    held_to_section(sagging, kRectangle.h);
    EXPECT_EQ(sagging.L1, kRectangle.h);
    EXPECT_EQ(sagging.L2, kRectangle.h);
}

}  // namespace
}  // namespace hirtel
