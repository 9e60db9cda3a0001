#include "engines/sklo/section_balance.h"

#include <algorithm>
#include <limits>

#include "runtime/fortran/io.h"

namespace sklo {

namespace {

// The halvings of a depth: far below a thousandth of a millimetre on any girder.
constexpr int kHalvings = 60;

// The tendons of a side at the zone's depth x, each at the stress of its layer: those below the
// zone pull (their force and its first moment about the compression face), those within it act
// on the compression side (their force, compression positive, and its first moment).
struct Split {
    double tension_force = 0, tension_moment = 0;
    double compression_force = 0, compression_moment = 0, compression_area = 0, compression_area_moment = 0;
};

Split split(const FlexuralSection& s, const std::vector<BalanceTendon>& tendons, const PrestressedSection& ps,
            const Strengths& f, double x) {
    Split r;
    for (const BalanceTendon& t : tendons) {
        if (!(t.area > 0.0f)) continue;
        // A tendon that the data put outside the section acts at the section's face: no design
        // takes an effective depth beyond the girder it designs.
        const double d = std::clamp(static_cast<double>(s.hogging ? s.h - t.Y : t.Y), 0.0, static_cast<double>(s.h));
        // Its stress at zero concrete stress: the effective tension with the concrete's
        // prestress σpc at its level (compression positive) taken off.
        const double sigma_pc = (ps.A > 0.0f ? ps.N / ps.A : 0.0) -
                                (ps.I > 0.0f ? ps.Mp * (static_cast<double>(t.Y) - ps.yc) / ps.I : 0.0);
        const double sigma0 = t.P / t.area + ps.alpha * sigma_pc;
        const double force = tendon_stress(f, d, x, sigma0) * t.area;
        if (d > x) {
            r.tension_force += force;
            r.tension_moment += force * d;
        } else {
            r.compression_force -= force;
            r.compression_moment -= force * d;
            r.compression_area += t.area;
            r.compression_area_moment += t.area * d;
        }
    }
    return r;
}

// The compression less the tension at depth x with the bars As: it grows with x (the deeper the
// zone, the less every layer below it is strained).
double excess(const FlexuralSection& s, const Split& t, const Strengths& f, double x, double As) {
    return f.fc * zone_area(s.zone, static_cast<float>(x)) + t.compression_force - t.tension_force -
           bar_stress(f, s.bars_depth, x) * As;
}

// The balance at depth x with the bars' force `bars` (of the area As).
Balance state(const FlexuralSection& s, const Split& t, const Strengths& f, double x, double bars, double As) {
    Balance b;
    b.x = static_cast<float>(x);
    b.As = static_cast<float>(As);
    b.zone = s.zone;
    b.f = f;
    b.compression_force = static_cast<float>(t.compression_force);
    b.compression_depth = static_cast<float>(
        t.compression_force != 0.0 ? t.compression_moment / t.compression_force
        : t.compression_area > 0.0 ? t.compression_area_moment / t.compression_area
                                   : 0.0);
    const double pull = t.tension_force + bars;
    const double pull_moment = t.tension_moment + bars * s.bars_depth;
    b.h0 = pull > 0.0 ? static_cast<float>(pull_moment / pull) : s.bars_depth;
    const double couple = pull_moment - f.fc * zone_moment(s.zone, static_cast<float>(x)) - t.compression_moment;
    b.Mu = static_cast<float>(f.factor * couple);
    return b;
}

}  // namespace

float Balance::limited_moment(float xi) const {
    const float xb = xi * h0;
    const double concrete = static_cast<double>(zone_area(zone, xb)) * h0 - zone_moment(zone, xb);
    return static_cast<float>(f.factor * (f.fc * concrete + static_cast<double>(compression_force) *
                                                                (h0 - compression_depth)));
}

PlaneSection new_edition_plane_section(int32_t grade, float Ep, float Es) {
    const float t = std::clamp((static_cast<float>(grade) - 50.0f) / 30.0f, 0.0f, 1.0f);
    return {0.0033f - 0.0003f * t, 0.80f - 0.06f * t, Ep, Es};
}

PlaneSection old_edition_plane_section(float Ey, float Eg) { return {0.003f, 0.9f, Ey, Eg}; }

double tendon_stress(const Strengths& f, double depth, double x, double sigma0) {
    const double upper = f.fp, lower = sigma0 - f.fp_c;
    if (!(f.plane.eps_cu > 0.0f)) return depth > x ? upper : lower;
    if (!(x > 0.0)) return depth > 0.0 ? upper : lower;
    const double strained = static_cast<double>(f.plane.eps_cu) * f.plane.Ep * (f.plane.beta * depth / x - 1.0);
    return std::max(lower, std::min(upper, strained + sigma0));
}

double bar_stress(const Strengths& f, double depth, double x) {
    if (!(f.plane.eps_cu > 0.0f) || !(x > 0.0)) return f.fs;
    const double strained = static_cast<double>(f.plane.eps_cu) * f.plane.Es * (f.plane.beta * depth / x - 1.0);
    return std::max(-static_cast<double>(f.fs), std::min(static_cast<double>(f.fs), strained));
}

Balance balance(const FlexuralSection& s, const std::vector<BalanceTendon>& tendons, const PrestressedSection& ps,
                const Strengths& f, float As) {
    const auto at = [&](double x) {
        return state(s, split(s, tendons, ps, f, x), f, x, bar_stress(f, s.bars_depth, x) * As, As);
    };
    // The least depth at which the compression reaches the tension; a zone the whole depth that
    // still falls short stays the whole depth.
    double lo = 0, hi = s.h;
    if (excess(s, split(s, tendons, ps, f, lo), f, lo, As) >= 0.0) return at(lo);
    if (excess(s, split(s, tendons, ps, f, hi), f, hi, As) < 0.0) return at(hi);
    for (int k = 0; k < kHalvings; ++k) {
        const double mid = (lo + hi) / 2;
        (excess(s, split(s, tendons, ps, f, mid), f, mid, As) >= 0.0 ? hi : lo) = mid;
    }
    return at(hi);
}

Balance design(const FlexuralSection& s, const std::vector<BalanceTendon>& tendons, const PrestressedSection& ps,
               const Strengths& f, float M) {
    const Balance without = balance(s, tendons, ps, f, 0.0f);
    if (without.Mu >= M || !(f.fs > 0.0f)) return without;
    // Deeper zones with the bars that balance them carry more, up to a zone reaching the bars:
    // the least depth that carries M. The couple depends on the bars' force alone; their area is
    // that force over the stress the plane section leaves them.
    const auto at = [&](double x) {
        const Split t = split(s, tendons, ps, f, x);
        const double bars =
            std::max(0.0, f.fc * zone_area(s.zone, static_cast<float>(x)) + t.compression_force - t.tension_force);
        const double stress = bar_stress(f, s.bars_depth, x);
        const double As = !(bars > 0.0) ? 0.0 : stress > 0.0 ? bars / stress : std::numeric_limits<double>::infinity();
        return state(s, t, f, x, bars, As);
    };
    double lo = without.x, hi = std::max(static_cast<double>(s.bars_depth), lo);
    Balance found = at(hi);
    if (found.Mu < M) return found;
    for (int k = 0; k < kHalvings; ++k) {
        const double mid = (lo + hi) / 2;
        const Balance b = at(mid);
        if (b.Mu >= M) {
            hi = mid;
            found = b;
        } else {
            lo = mid;
        }
    }
    return found;
}

void write_zone_too_deep(int unit, bool new_edition, int32_t row, const std::string& side, const Balance& b, float xi,
                         float M) {
    // The edition's name of the limit, its clause and its design moment.
    const std::string limit = new_edition ? "ξb" : "ξjy";
    const std::string clause = new_edition ? "新公规第 5.2.2 条" : "桥规 JTJ 023-85";
    const std::string moment = new_edition ? "γ0*Md" : "Mj";
    ftn::write(unit,
               "(' 情况',I2,1X,A,' 受压区高度 x=',F8.1,' MM 大于 " + limit + "*h0=',F8.1,' MM, ','不满足" + clause +
                   ", 需加大截面或配置受压钢筋')",
               row, side, b.x, xi * b.h0);
    ftn::write(unit,
               "('         按 x=" + limit + "*h0 的抗弯承载力 Mu=',F10.1,' KN-M,  " + moment + "=',F10.1,' KN-M')",
               b.limited_moment(xi) / 1.0e6f, M / 1.0e6f);
}

}  // namespace sklo
