#include "engines/sklo/section_balance.h"

#include <algorithm>

#include "runtime/fortran/io.h"

namespace sklo {

namespace {

// The halvings of a depth: far below a thousandth of a millimetre on any girder.
constexpr int kHalvings = 60;

// The tendons of a side split at the zone's depth x: those below it pull with fp (their area and
// the first moment of their area about the compression face), those within it act with
// (f'p − σ'p0)·A'p at their centroid.
struct Split {
    double tension_area = 0, tension_moment = 0;
    double compression_force = 0, compression_depth = 0;
};

Split split(const FlexuralSection& s, const std::vector<BalanceTendon>& tendons, const PrestressedSection& ps,
            const Strengths& f, double x) {
    Split r;
    double area = 0, depth = 0, below_top = 0, tension = 0;
    for (const BalanceTendon& t : tendons) {
        // A tendon that the data put outside the section acts at the section's face: no design
        // takes an effective depth beyond the girder it designs.
        const double d = std::clamp(static_cast<double>(s.hogging ? s.h - t.Y : t.Y), 0.0, static_cast<double>(s.h));
        if (d > x) {
            r.tension_area += t.area;
            r.tension_moment += static_cast<double>(t.area) * d;
        } else {
            area += t.area;
            depth += static_cast<double>(t.area) * d;
            below_top += static_cast<double>(t.area) * t.Y;
            tension += t.P;
        }
    }
    if (!(area > 0.0)) return r;
    // The concrete stress at their centroid under the prestress (compression positive), and the
    // tendons' stress when that stress is taken off.
    const double y = below_top / area - ps.yc;
    const double sigma_pc = (ps.A > 0.0f ? ps.N / ps.A : 0.0) - (ps.I > 0.0f ? ps.Mp * y / ps.I : 0.0);
    const double sigma0 = tension / area + ps.alpha * sigma_pc;
    r.compression_force = (f.fp_c - sigma0) * area;
    r.compression_depth = depth / area;
    return r;
}

// The compression less the tension at depth x with the bars As: it grows with x (a tendon that
// the zone takes in leaves fp and pulls with σ'p0 − f'p, less).
double excess(const FlexuralSection& s, const Split& t, const Strengths& f, double x, double As) {
    return f.fc * zone_area(s.zone, static_cast<float>(x)) + t.compression_force - f.fp * t.tension_area - f.fs * As;
}

Balance state(const FlexuralSection& s, const Split& t, const Strengths& f, double x, double As) {
    Balance b;
    b.x = static_cast<float>(x);
    b.As = static_cast<float>(As);
    b.zone = s.zone;
    b.f = f;
    b.compression_force = static_cast<float>(t.compression_force);
    b.compression_depth = static_cast<float>(t.compression_depth);
    const double pull = f.fp * t.tension_area + f.fs * As;
    const double pull_moment = f.fp * t.tension_moment + f.fs * As * s.bars_depth;
    b.h0 = pull > 0.0 ? static_cast<float>(pull_moment / pull) : s.bars_depth;
    const double couple = pull_moment - f.fc * zone_moment(s.zone, static_cast<float>(x)) -
                          t.compression_force * t.compression_depth;
    b.Mu = static_cast<float>(f.factor * couple);
    return b;
}

}  // namespace

float zone_area(const CompressionZone& z, float x) {
    return z.b * x + z.bf1 * std::min(x, z.hf1) + z.bf2 * std::min(x, z.hf2);
}

float zone_moment(const CompressionZone& z, float x) {
    const float m1 = std::min(x, z.hf1), m2 = std::min(x, z.hf2);
    return (z.b * x * x + z.bf1 * m1 * m1 + z.bf2 * m2 * m2) / 2;
}

float Balance::limited_moment(float xi) const {
    const float xb = xi * h0;
    const double concrete = static_cast<double>(zone_area(zone, xb)) * h0 - zone_moment(zone, xb);
    return static_cast<float>(f.factor * (f.fc * concrete + static_cast<double>(compression_force) *
                                                                (h0 - compression_depth)));
}

Balance balance(const FlexuralSection& s, const std::vector<BalanceTendon>& tendons, const PrestressedSection& ps,
                const Strengths& f, float As) {
    // The least depth at which the compression reaches the tension; a zone the whole depth that
    // still falls short stays the whole depth.
    double lo = 0, hi = s.h;
    if (excess(s, split(s, tendons, ps, f, lo), f, lo, As) >= 0.0) return state(s, split(s, tendons, ps, f, lo), f, lo, As);
    if (excess(s, split(s, tendons, ps, f, hi), f, hi, As) < 0.0) return state(s, split(s, tendons, ps, f, hi), f, hi, As);
    for (int k = 0; k < kHalvings; ++k) {
        const double mid = (lo + hi) / 2;
        (excess(s, split(s, tendons, ps, f, mid), f, mid, As) >= 0.0 ? hi : lo) = mid;
    }
    return state(s, split(s, tendons, ps, f, hi), f, hi, As);
}

Balance design(const FlexuralSection& s, const std::vector<BalanceTendon>& tendons, const PrestressedSection& ps,
               const Strengths& f, float M) {
    const Balance without = balance(s, tendons, ps, f, 0.0f);
    if (without.Mu >= M || !(f.fs > 0.0f)) return without;
    // Deeper zones with the bars that balance them carry more, up to a zone reaching the bars:
    // the least depth that carries M.
    const auto at = [&](double x) {
        const Split t = split(s, tendons, ps, f, x);
        const double As = std::max(0.0, (f.fc * zone_area(s.zone, static_cast<float>(x)) + t.compression_force -
                                         f.fp * t.tension_area) /
                                            f.fs);
        return state(s, t, f, x, As);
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
