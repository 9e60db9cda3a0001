// Creep and shrinkage of the girder elements cast before the stage. Each element's creep
// history is kept in its record of .CRP: per group (dead-load bending, prestress bending,
// prestress axial force) the mean force of the previous stage, three delayed-elastic state
// values and the sum of the stresses applied so far. The creep step turns the stage's creep
// curvatures and axial creep-and-shrinkage strain into equivalent nodal loads.
#include <algorithm>
#include <cmath>

#include "engines/jx/jx.h"
#include "runtime/fortran/io.h"

namespace jx {

namespace {

// The creep law: delayed-elastic terms (rate, weight) and flow terms (rate, weight), per day.
constexpr float kLambda[3] = {0.352f, 0.0128f, 0.00222f};
constexpr float kC[3] = {0.372f, 0.354f, 0.302f};
constexpr float kD[3] = {0.181f, 0.00861f, 0.000937f};
constexpr float kB[3] = {0.254f, 0.293f, 0.403f};

// The initial term of a stress sigma applied at age tau.
float initial_term(float tau, float sigma, float Ep) {
    const float x = tau / (0.85f * tau + 4.2f);
    return 0.8f * sigma * (1.0f - 0.7836990f * std::pow(x, 1.5f)) / Ep;
}

// The flow over tau .. tau + dt of every stress applied so far (Sigma already holds sigma).
float flow_term(float tau, float dt, float Sigma, float Ep) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) sum += kB[i] * std::exp(-kD[i] * tau) * (1.0f - std::exp(-kD[i] * dt));
    return 3.0f * (Sigma / Ep) * sum;
}

bool creep_considered(const Common& c) { return c.CREEPYN == "Y" || c.CREEPYN == "y"; }

}  // namespace

float CRP123(const Common& c, float tau, float t, float sigma, float Ep, const float s[3], float& Sigma) {
    const float Y1 = initial_term(tau, sigma, Ep);
    const float dt = t - tau;
    float S1 = 0;
    for (int i = 0; i < 3; ++i) S1 += (1.0f - std::exp(-kLambda[i] * dt)) * (0.4f * kC[i] * sigma / Ep + s[i]);
    Sigma += sigma;
    const float S2 = flow_term(tau, dt, Sigma, Ep);
    return (Y1 + S1 + S2) * c.CREEPFAC;
}

float FCRP123(const Common& c, float tau, float t, float sigma, float Ep, float s[3], float& Sigma) {
    const float Y1 = initial_term(tau, sigma, Ep);
    const float dt = t - tau;
    float S1 = 0;
    for (int i = 0; i < 3; ++i) {
        const float delayed = 0.4f * kC[i] * sigma / Ep + s[i];
        S1 += (1.0f - std::exp(-kLambda[i] * dt)) * delayed;
        s[i] = delayed * std::exp(-kLambda[i] * dt);
    }
    Sigma += sigma;
    const float S2 = flow_term(tau, dt, Sigma, Ep);
    const float creep = S2 + S1 + Y1;
    // The creep factor scales the shrinkage of the stage as well.
    return (creep - prestress::SHRING(tau, c.EPSSH) + prestress::SHRING(t, c.EPSSH)) * c.CREEPFAC;
}

Vec CRPMOV(float L, float kappa) {
    Vec F{"F", 12};
    if (std::fabs(kappa) < 1.0e-15f) return F;
    const float theta = 0.5f * L * kappa;
    F(1) = F(7) = -(1.0f - std::cos(theta)) / kappa;
    F(3) = theta;
    F(9) = -theta;
    return F;
}

void CREEP(Common& c, int32_t ISTG, int32_t e, int32_t g, const Mat& K, float L, float A1, float A2, int32_t na,
           int32_t nb) {
    const int32_t r = (g - 1) * c.M + e;
    Vec v{"CRP", 15};
    ftn::read_raw(kCRP, r, v.all());

    // The stresses are taken a thousand times larger, over a modulus a thousand times larger:
    // σ/E' is the curvature M/(EI) of groups 1 and 2 and the strain N/(EA) of group 3.
    const float sigma1 = 1000.0f * v(1) / c.CIX(e), sigma2 = 1000.0f * v(6) / c.CIX(e);
    const float sigma3 = 1000.0f * v(11) / c.CA(e);
    const float Ep = 1000.0f * c.E;
    const float t = static_cast<float>(c.AGE(e));
    const float tau = std::max(0.0f, static_cast<float>(c.AGE(e) - (c.DAY(ISTG) - c.DAY(ISTG - 1))));

    // The curvature of the element turned into the frames of its end nodes and pressed back by
    // the element's stiffness: the load that holds the element at its free creep deformation.
    Mat T = LTG(A1, A2);
    REVERSE(T);
    auto bend = [&](float kappa, int32_t column) {
        const Vec F = CRPMOV(L, kappa);
        Mat f{"F", 12, 1}, w{"W", 12, 1}, p{"P", 12, 1};
        for (int32_t i = 1; i <= 12; ++i) f(i, 1) = F(i);
        MUL(12, 12, 1, T, f, w);
        MUL(12, 12, 1, K, w, p);
        Vec P{"P", 12};
        for (int32_t i = 1; i <= 12; ++i) P(i) = p(i, 1);
        INTO1PP(na, nb, column, P, c.pp);
    };

    float s1[3] = {v(2), v(3), v(4)}, s2[3] = {v(7), v(8), v(9)}, s3[3] = {v(12), v(13), v(14)};
    float Sigma1 = v(5), Sigma2 = v(10), Sigma3 = v(15);
    c.CRPK1(r) = CRP123(c, tau, t, sigma1, Ep, s1, Sigma1);
    bend(c.CRPK1(r), 1);
    c.CRPK2(r) = CRP123(c, tau, t, sigma2, Ep, s2, Sigma2);
    bend(c.CRPK2(r), 2);
    // The axial creep and shrinkage: the force of a free shortening, along the chord.
    c.CRPE3(r) = FCRP123(c, tau, t, sigma3, Ep, s3, Sigma3);
    INTO2PP(na, nb, 2, A1, A2, c.CA(e) * c.CRPE3(r) * c.E, c.pp);

    // The state of groups 1 and 2 goes back as it was read; group 3 carries its memory on.
    ftn::read_raw(kCRP, r, v.all());
    ftn::write_raw(kCRP, r, v(1), s1[0], s1[1], s1[2], Sigma1, v(6), s2[0], s2[1], s2[2], Sigma2, v(11), s3[0], s3[1],
                   s3[2], Sigma3);
}

bool creeps(const Common& c, int32_t e) { return c.NEW(e) != e && creep_considered(c); }

}  // namespace jx
