// The limit zone checked against the mechanics it stands for: the fibre stresses of a section
// under an axial force N at the depth of a limit line, moved by the extreme moment.
#include <gtest/gtest.h>

#include <string>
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

// The fibre stresses of a pressure line by hand on the rectangle: the line 0.2 below the centroid
// under N 10000 gives the prestress moment -2000; with EMIN -3000 the top fibre carries
// 5000 - 5000 x 1 / (2/3) = -2500 kN/m2, with EMAX 2000 the bottom fibre 5000 - 0 = 5000.
TEST(LimitZone, FibreStressesByHand) {
    const FibreStresses s = fibre_stresses(1, 1, 2.0f / 3, 2, kEMAX, kEMIN, kN, 1.2f);
    EXPECT_NEAR(s.top, -2500, 0.1);
    EXPECT_NEAR(s.bottom, 5000, 0.1);
    // On limit 1 the fibre it guards carries nothing, on limit 2 the allowable tension.
    const Limits z = limits(kRectangle, kEMAX, kEMIN, kN, kSIGT);
    EXPECT_NEAR(fibre_stresses(1, 1, 2.0f / 3, 2, kEMAX, kEMIN, kN, z.U1).bottom, 0, 0.5);
    EXPECT_NEAR(fibre_stresses(1, 1, 2.0f / 3, 2, kEMAX, kEMIN, kN, z.L2).top, kSIGT, 0.5);
}

// WK's girder 4 over its first pier at the end of stage 5, by hand from the project's files: the
// web's share of the box, A 2.18864 m², I 2.69334 m⁴ (.SE3), centroid 1.44003 m below the top
// (.PDA), bottom face 2.83020 + (0.4617 + 0.3132)/2 m below the top slab's mid-plane (.PDA), that
// is 3.21765 m; element 9 at its left end, N 9423.21 kN of prestress (.GEL), EMAX -6384.94 -
// 1418.86 = -7803.80 and EMIN -12371.00 - 1418.86 = -13789.86 kN·m (the smaller of sections 8
// and 10 of .664 less the peak allowance 28377.1 / 8 x (1.6 + 1.6) / 8 of the pier's reaction in
// .LD1), SIGT -2.38 MPa (.0P1). The kern point lies r²/yb = 1.23060/1.77762 = 0.69227 above the
// centroid, at 0.74776, and the hogging lifts U1 to 0.74776 - 0.82815 = -0.08039: above the top
// face, where the bottom fibre is pressed whatever the line inside the section, and U2 on to
// -0.08039 - 2.69334 x 2380 / (9423.21 x 1.77762) = -0.46307. L1 = 1.44003 + 0.85457 - 1.46339 =
// 0.83120. The pressure line of that end, 0.1812 m below the top (.HIR), lies within the zone:
// the prestress moment about the centroid is 9423.21 x (1.44003 - 0.1812) = 11862.2, so under
// EMIN the top fibre carries 4305.5 - 1927.6 x 1.44003 / 2.69334 = 3274.9 kN/m2 and under EMAX
// the bottom fibre 4305.5 - 4058.4 x 1.77762 / 2.69334 = 1626.9: both pressed, and the note
// names the limits held at the top alone.
TEST(LimitZone, OverAPierTheUpperLimitsLieAboveTheTopAndAreHeldToIt) {
    const Section pier{2.18864f, 2.69334f, 1.44003f, 3.21765f};
    const float N = 9423.21f, EMAX = -7803.80f, EMIN = -13789.86f, SIGT = -2380;
    Limits z = limits(pier, EMAX, EMIN, N, SIGT);
    EXPECT_NEAR(z.U1, -0.08039, 2e-4);
    EXPECT_NEAR(z.U2, -0.46307, 2e-4);
    EXPECT_NEAR(z.L1, 0.83120, 2e-4);
    expect_fibres_on_their_limits(pier, z, EMAX, EMIN, N, SIGT, 1.0);

    const ZoneFaces f = held_to_section(z, pier.h, N);
    EXPECT_EQ(z.U1, 0.0f);
    EXPECT_EQ(z.U2, 0.0f);
    EXPECT_EQ(f.U1, Face::HeldAtTop);
    EXPECT_EQ(f.U2, Face::HeldAtTop);
    EXPECT_NEAR(z.L1, 0.83120, 2e-4);
    EXPECT_EQ(f.L1, Face::Inside);
    EXPECT_GT(z.L2, z.L1);

    const float PL = 0.1812f;
    const FibreStresses s = fibre_stresses(pier.yci, pier.h - pier.yci, pier.I, pier.A, EMAX, EMIN, N, PL);
    EXPECT_NEAR(s.top, 3274.9, 0.5);
    EXPECT_NEAR(s.bottom, 1626.9, 0.5);
    EXPECT_EQ(zone_note(z, f, PL, s, SIGT), "上限1、2取顶面, 下缘不控制");
}

// A limit beyond a face is held there only where its condition holds on the whole section, and
// left where it is where no line inside the section meets it: checked on the fibre stresses at
// both faces, under compression and under tension, on the rectangle.
TEST(LimitZone, HeldOnlyWhereTheFaceBounds) {
    const struct {
        const char* name;
        float EMAX, EMIN, N;
    } cases[] = {{"sagging, small N", 3000, 2500, 1000},
                 {"hogging, small N", -2500, -3000, 1000},
                 {"inside", kEMAX, kEMIN, kN},
                 {"tension", -3000, -4000, -1000}};
    int held = 0, governs = 0;
    for (const auto& k : cases) {
        const Limits raw = limits(kRectangle, k.EMAX, k.EMIN, k.N, kSIGT);
        Limits z = raw;
        const ZoneFaces f = held_to_section(z, kRectangle.h, k.N);
        // The stress of the fibre a limit guards with the line at depth d, less what it may carry.
        const auto margin = [&](const char* line, float d) {
            const std::string l = line;
            const bool upper = l[0] == 'U';
            const float stress = upper ? kRectangle.bottom(k.N, d - k.EMAX / k.N) : kRectangle.top(k.N, d - k.EMIN / k.N);
            return stress - (l[1] == '2' ? kSIGT : 0.0f);
        };
        for (const auto& [line, face, value, was] : {std::tuple{"U2", f.U2, z.U2, raw.U2}, std::tuple{"U1", f.U1, z.U1, raw.U1},
                                                     std::tuple{"L1", f.L1, z.L1, raw.L1}, std::tuple{"L2", f.L2, z.L2, raw.L2}}) {
            SCOPED_TRACE(std::string(k.name) + " " + line);
            const bool at_top = margin(line, 0) >= 0, at_bottom = margin(line, kRectangle.h) >= 0;
            switch (face) {
                case Face::Inside:
                    EXPECT_EQ(value, was);
                    EXPECT_TRUE(was >= 0 && was <= kRectangle.h) << was;
                    break;
                case Face::HeldAtTop:
                case Face::HeldAtBottom:
                    ++held;
                    EXPECT_EQ(value, face == Face::HeldAtTop ? 0.0f : kRectangle.h);
                    EXPECT_TRUE(at_top && at_bottom) << "a held limit whose condition fails in the section";
                    break;
                case Face::AboveTop:
                case Face::BelowBottom:
                    ++governs;
                    EXPECT_EQ(value, was);
                    EXPECT_EQ(was < 0, face == Face::AboveTop) << was;
                    EXPECT_TRUE(!at_top && !at_bottom) << "a governing limit met in the section";
                    break;
            }
        }
    }
    EXPECT_GT(held, 0);
    EXPECT_GT(governs, 0);
}

// The words at the end of a row: a held limit with the fibre that does not govern, a limit
// beyond a face with the fibre that does, the fibres in tension, and a line outside the zone
// shown with both fibres pressed; nothing for a line inside its zone.
TEST(LimitZone, RowNotes) {
    const Limits inside{0.8f, 1.2f, 0.6f, 1.4f};
    const struct {
        const char* name;
        Limits z;
        ZoneFaces f;
        float PL;
        FibreStresses s;
        std::string note;
    } cases[] = {
        {"inside", inside, {}, 1.0f, {500, 800}, ""},
        {"limit 2 held at the bottom", {0.8f, 1.9f, 0.6f, 2.0f}, {Face::Inside, Face::Inside, Face::Inside, Face::HeldAtBottom},
         1.0f, {500, 800}, "下限2取底面, 上缘不控制"},
        {"lower limit 1 above the top, top fibre in tension",
         {0.0324f, -0.0259f, 0.0f, 0.2939f}, {Face::HeldAtTop, Face::Inside, Face::AboveTop, Face::Inside}, 0.0346f,
         {-397, 19}, "上限2取顶面, 下缘不控制; 下限1在顶面以上, 上缘控制; 上缘受拉, 未超过容许值"},
        {"both lower limits above the top", {0, -0.3f, 0, -0.1f},
         {Face::HeldAtTop, Face::HeldAtTop, Face::AboveTop, Face::AboveTop}, -0.2f, {-600, 300},
         "上限1、2取顶面, 下缘不控制; 下限1、2在顶面以上, 上缘控制; 上缘受拉, 未超过容许值"},
        {"upper limits below the bottom", {2.1f, 2.0f, 2.05f, 2.0f},
         {Face::BelowBottom, Face::BelowBottom, Face::HeldAtBottom, Face::HeldAtBottom}, 1.5f, {900, -2500},
         "上限1、2在底面以下, 下缘控制; 下限1、2取底面, 上缘不控制; 下缘拉应力超过容许值"},
        {"below the zone shown", inside, {}, 1.25f, {0, 100}, "压力线在限制区外, 两缘无拉应力"},
    };
    for (const auto& c : cases) EXPECT_EQ(zone_note(c.z, c.f, c.PL, c.s, kSIGT), c.note) << c.name;
}

}  // namespace
}  // namespace hirtel
