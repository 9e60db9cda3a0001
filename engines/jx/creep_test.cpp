// Creep and shrinkage of the old girder elements: the creep law driven stage by stage as the
// stage loop drives it, the shrinkage increment, the curvature deformation of an element and
// the creep step of one element with its record of .CRP.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engines/jx/test_support.h"
#include "runtime/fortran/io.h"

namespace jx {
namespace {

constexpr float kE = 3.45e7f;  // kN/m²

// The creep coefficient of a stress applied at age tau over a stage of dt days, the flow
// running on to the age t_end: 0.8(1 − 0.7837x^1.5) + 0.4Σcᵢ(1 − e^(−λᵢdt)) + 3Σbᵢ(e^(−dᵢτ) − e^(−dᵢt_end)).
double creep_coefficient(double tau, double dt, double t_end) {
    const double lambda[3] = {0.352, 0.0128, 0.00222}, c[3] = {0.372, 0.354, 0.302};
    const double d[3] = {0.181, 0.00861, 0.000937}, b[3] = {0.254, 0.293, 0.403};
    const double x = tau / (0.85 * tau + 4.2);
    double phi = 0.8 * (1 - 0.7836990 * std::pow(x, 1.5));
    for (int i = 0; i < 3; ++i)
        phi += 0.4 * c[i] * (1 - std::exp(-lambda[i] * dt)) + 3 * b[i] * (std::exp(-d[i] * tau) - std::exp(-d[i] * t_end));
    return phi;
}

// An element cast at the age of 7 days, loaded by the stage that casts it, then stages of 30,
// 60 and 300 days: the stress comes from the mean force of the previous stage (the load of the
// first, nothing after it on a structure that creep does not restrain) and the sums run on.
struct History {
    float kappa = 0, Sigma = 0;
    float s[3] = {0, 0, 0};
};
History creep_over_stages(const Common& c, float sigma, float Ep, bool axial) {
    History h;
    const float ages[4] = {7, 37, 97, 397};
    for (int k = 1; k < 4; ++k) {
        const float stress = k == 1 ? sigma : 0.0f;
        h.kappa += axial ? FCRP123(c, ages[k - 1], ages[k], stress, Ep, h.s, h.Sigma)
                         : CRP123(c, ages[k - 1], ages[k], stress, Ep, h.s, h.Sigma);
    }
    return h;
}

TEST(CreepLaw, SevenDaysThenStagesOfThirtySixtyAndThreeHundredDays) {
    Common c;
    c.E = kE;
    const float Ep = 1000 * kE, sigma = 1000 * 500.0f / 0.6f;  // 500 kN·m on I = 0.6 m⁴
    for (float factor : {1.0f, 1.2f}) {
        c.CREEPFAC = factor;
        const History h = creep_over_stages(c, sigma, Ep, false);
        EXPECT_NEAR(h.kappa / (sigma / Ep), 2.0237 * factor, 2e-4 * factor) << factor;
        EXPECT_NEAR(h.kappa / (sigma / Ep), factor * creep_coefficient(7, 30, 397), 2e-4) << factor;
        EXPECT_FLOAT_EQ(h.Sigma, sigma);
        for (float s : h.s) EXPECT_EQ(s, 0.0f);  // the bending groups keep no delayed memory
    }
    c.CREEPFAC = 1;
    // A stage of no days leaves the initial term alone; no stress, no creep.
    float s[3] = {0, 0, 0}, Sigma = 0;
    const float x = 28.0f / (0.85f * 28 + 4.2f);
    EXPECT_NEAR(CRP123(c, 28, 28, sigma, Ep, s, Sigma) / (sigma / Ep), 0.8 * (1 - 0.7836990 * std::pow(x, 1.5)), 1e-5);
    Sigma = 0;
    EXPECT_EQ(CRP123(c, 28, 100, 0, Ep, s, Sigma), 0.0f);
}

TEST(CreepLaw, ShrinkageIncrementOfTheAxialGroup) {
    Common c;
    c.EPSSH = 3.0e-4f;
    for (float factor : {1.0f, 1.5f}) {
        c.CREEPFAC = factor;
        float s[3] = {0, 0, 0}, Sigma = 0;
        EXPECT_NEAR(FCRP123(c, 7, 100, 0, 1000 * kE, s, Sigma), factor * 0.33248f * c.EPSSH, 1e-9) << factor;
    }
}

// The axial creep of the prestress, as the creep step hands it to the law (1000·N/A over
// 1000·E): 10 MN on 5 m² creeps by N/(EA)·φ over these stages, and a tendon (Ey 195 GPa)
// shortened with the concrete loses about 25 MPa.
TEST(CreepLaw, AxialCreepIsTheStrainOfTheForceTimesTheCoefficient) {
    Common c;
    c.E = kE, c.CREEPFAC = 1, c.EPSSH = 0;
    const float N = 10000, A = 5, Ey = 1.95e5f;
    const History h = creep_over_stages(c, 1000 * N / A, 1000 * kE, true);
    // The delayed elasticity of this group runs on over the later stages.
    double delayed = 0;
    const double lambda[3] = {0.352, 0.0128, 0.00222}, cw[3] = {0.372, 0.354, 0.302};
    for (int i = 0; i < 3; ++i) delayed += 0.4 * cw[i] * (std::exp(-lambda[i] * 30) - std::exp(-lambda[i] * 390));
    const double phi = creep_coefficient(7, 30, 397) + delayed;
    EXPECT_NEAR(phi, 2.1814, 1e-4);
    const double loss = Ey * phi * N / (kE * A);
    EXPECT_NEAR(loss, 24.66, 0.01);
    EXPECT_NEAR(Ey * h.kappa, loss, 1e-4 * loss);
}

TEST(CreepLaw, CurvatureDeformationOfAnElement) {
    Common c;
    c.E = kE, c.G = 1.38e7f;
    const Vec zero = CRPMOV(10, 1.0e-16f);
    for (int32_t i = 1; i <= 12; ++i) EXPECT_EQ(zero(i), 0.0f) << i;
    // Held at the end deformations of a uniform curvature the element carries the constant
    // moment EIκ and no shear.
    const float I = 0.6f;
    for (float L : {2.0f, 10.0f})
        for (float kappa : {2.0e-4f, -5.0e-5f}) {
            const Mat K = FORMKC12(c, I, 0.4f, 0, 1.5f, 2.0f, L);
            const Vec F = CRPMOV(L, kappa);
            auto force = [&](int32_t i) {
                float p = 0;
                for (int32_t k = 1; k <= 12; ++k) p += K(i, k) * F(k);
                return p;
            };
            const float M = kE * I * kappa;
            EXPECT_NEAR(force(3), M, 1e-4f * std::fabs(M)) << L << " " << kappa;
            EXPECT_NEAR(force(9), -M, 1e-4f * std::fabs(M)) << L << " " << kappa;
            for (int32_t i : {1, 2, 4, 5, 6, 7, 8, 10, 11, 12}) EXPECT_NEAR(force(i), 0, 1e-4f * std::fabs(M)) << i;
        }
}

// One girder element of 10 m turned by its end angles, cast in stage 1 at 7 days, creeping
// through stage 2 of 30 days with the mean forces of stage 1 in its record.
struct OneElement {
    Scratch s;
    Common& c = s.c;
    static constexpr float kL = 10, kI = 0.6f, kA = 2, kA1 = 0.05f, kA2 = -0.05f;
    Mat K{"K", 12, 12};
    OneElement() {
        c.M = 1, c.NG = 1, c.E = kE, c.G = 1.38e7f, c.CREEPFAC = 1, c.EPSSH = 2.0e-4f;
        c.NL(1, 1) = 1, c.NL(2, 1) = 2;
        c.NEQ = 12;
        c.pp = Mat{"pp", 12, 2};
        c.CIX(1) = kI, c.CA(1) = kA;
        c.DAY(1) = 7, c.DAY(2) = 37, c.AGE(1) = 37;
        K = FORMKC12(c, kI, 0.4f, 0, 1.5f, kA, kL);
        ROTATION(kA1, kA2, K);
        ftn::open(kCRP, c.project.file(".CRP"), ftn::Status::Replace,
                  {.access = ftn::Access::Direct, .form = ftn::Form::Unformatted});
        std::vector<float> record(15, 0.0f);
        record[0] = 500, record[5] = -300, record[10] = 4000;  // MBAR dead load, MBAR prestress, NBAR
        ftn::write_raw(kCRP, 1, record);
    }
    Vec record() {
        Vec v{"CRP", 15};
        ftn::read_raw(kCRP, 1, v.all());
        return v;
    }
    // The loads of column `k` at the element's ends turned back into its chord frame.
    std::vector<float> chord_loads(int32_t k) {
        const Mat T = LTG(kA1, kA2);
        std::vector<float> out(12, 0.0f);
        for (int32_t i = 1; i <= 12; ++i)
            for (int32_t j = 1; j <= 12; ++j) out[i - 1] += T(i, j) * c.pp(j, k);
        return out;
    }
};

TEST(CreepStep, OneElementLoadsAndRecord) {
    OneElement e;
    Common& c = e.c;
    CREEP(c, 2, 1, 1, e.K, OneElement::kL, OneElement::kA1, OneElement::kA2, 1, 2);
    const double phi = creep_coefficient(7, 30, 37), Ep = 1000.0 * kE;
    const double s1 = 1000 * 500 / 0.6, s2 = 1000 * -300 / 0.6, s3 = 1000 * 4000 / 2.0;
    EXPECT_NEAR(c.CRPK1(1), phi * s1 / Ep, 1e-5 * std::fabs(phi * s1 / Ep));
    EXPECT_NEAR(c.CRPK2(1), phi * s2 / Ep, 1e-5 * std::fabs(phi * s2 / Ep));
    const double shrink = c.EPSSH * (prestress::SHRING(37, 1) - prestress::SHRING(7, 1));
    EXPECT_NEAR(c.CRPE3(1), phi * s3 / Ep + shrink, 1e-5 * shrink);

    // Loads −K·Tᵀ·F: in the chord frame end moments ∓EIκ, no shear; the axial group a pair of
    // chord forces ±N of the free shortening.
    const std::vector<float> dead = e.chord_loads(1), prestress_loads = e.chord_loads(2);
    const double EI = kE * OneElement::kI, N = OneElement::kA * c.CRPE3(1) * kE;
    const double M1 = EI * c.CRPK1(1), M2 = EI * c.CRPK2(1);
    const std::vector<double> want1{0, 0, -M1, 0, 0, 0, 0, 0, M1, 0, 0, 0};
    const std::vector<double> want2{0, 0, -M2, 0, N, 0, 0, 0, M2, 0, -N, 0};
    for (int32_t i = 0; i < 12; ++i) {
        EXPECT_NEAR(dead[i], want1[i], 1e-4 * std::fabs(M1)) << i + 1;
        EXPECT_NEAR(prestress_loads[i], want2[i], 1e-4 * std::fabs(M2)) << i + 1;
    }

    // The record keeps the forces, sums the stresses and carries the axial delayed elasticity.
    const Vec v = e.record();
    const double lambda[3] = {0.352, 0.0128, 0.00222}, cw[3] = {0.372, 0.354, 0.302};
    EXPECT_EQ(v(1), 500.0f);
    EXPECT_EQ(v(6), -300.0f);
    EXPECT_EQ(v(11), 4000.0f);
    EXPECT_NEAR(v(5), s1, 1e-6 * s1);
    EXPECT_NEAR(v(10), s2, 1e-6 * std::fabs(s2));
    EXPECT_NEAR(v(15), s3, 1e-6 * s3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(v(2 + i), 0.0f);
        EXPECT_EQ(v(7 + i), 0.0f);
        EXPECT_NEAR(v(12 + i), 0.4 * cw[i] * s3 / Ep * std::exp(-lambda[i] * 30), 1e-5 * s3 / Ep) << i;
    }
}

TEST(CreepStep, OnlyOldElementsOfAProjectThatConsidersCreep) {
    Common c;
    c.M = 2;
    c.NEW(1) = 1;  // element 1 new in the stage, element 2 cast before
    for (const char* flag : {"Y", "y", "N"}) {
        c.CREEPYN = flag;
        EXPECT_FALSE(creeps(c, 1)) << flag;
        EXPECT_EQ(creeps(c, 2), c.CREEPYN != "N") << flag;
    }
}

}  // namespace
}  // namespace jx
