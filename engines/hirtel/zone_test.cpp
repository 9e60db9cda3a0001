// The limit zone checked against the mechanics it stands for: a rectangular section 1 m wide
// and 2 m deep.
#include <gtest/gtest.h>

#include "engines/hirtel/hirtel.h"

namespace hirtel {
namespace {

// The rectangle b 1, h 2: area 2, inertia 2/3, centroid 1 below the top, kern points 1/3 above
// and below it. N 10000 kN, EMAX 2000 and EMIN -3000 kN·m, SIGT -1 MPa (tension, in kN/m2).
constexpr float kA = 2, kI = 2.0f / 3, kH = 2, kYCI = 1, kN = 10000, kEMAX = 2000, kEMIN = -3000, kSIGT = -1000;

// Fibre stresses (kN/m2, compression positive) under the axial force N acting at the depth d.
float top_stress(float d) { return kN / kA - kN * (d - kYCI) * kYCI / kI; }
float bottom_stress(float d) { return kN / kA + kN * (d - kYCI) * (kH - kYCI) / kI; }

TEST(LimitZone, RectangleByHand) {
    const Limits z = limit_lines(0.6667f, 1.3333f, kYCI, kH - kYCI, kI, kEMAX, kEMIN, kN, kSIGT);
    EXPECT_NEAR(z.U1, 0.8667, 1e-4);
    EXPECT_NEAR(z.U2, 0.8, 1e-4);
    EXPECT_NEAR(z.L1, 1.0333, 1e-4);
    EXPECT_NEAR(z.L2, 1.1, 1e-4);

    // A pressure line on an upper limit sits, under the largest moment, where the bottom fibre
    // carries no stress (limit 1) or the allowable tension (limit 2); on a lower limit, under the
    // smallest moment, the same holds for the top fibre.
    struct Case {
        const char* line;
        float stress, expected;
    };
    for (const Case& c : {Case{"U1", bottom_stress(z.U1 - kEMAX / kN), 0}, Case{"U2", bottom_stress(z.U2 - kEMAX / kN), kSIGT},
                          Case{"L1", top_stress(z.L1 - kEMIN / kN), 0}, Case{"L2", top_stress(z.L2 - kEMIN / kN), kSIGT}})
        EXPECT_NEAR(c.stress, c.expected, 1.0) << c.line;

    // Without allowable tension both limits coincide.
    const Limits none = limit_lines(0.6667f, 1.3333f, kYCI, kH - kYCI, kI, kEMAX, kEMIN, kN, 0);
    EXPECT_EQ(none.U2, none.U1);
    EXPECT_EQ(none.L2, none.L1);
}

}  // namespace
}  // namespace hirtel
