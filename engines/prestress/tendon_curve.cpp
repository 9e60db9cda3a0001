#include "engines/prestress/tendon_curve.h"

#include <algorithm>
#include <cmath>

#include "engines/shared/curves.h"

namespace prestress {

namespace {

bool ascending(const std::vector<float>& x) {
    for (std::size_t i = 1; i < x.size(); ++i)
        if (!(x[i] > x[i - 1])) return false;
    return x.size() >= 2;
}

}  // namespace

bool TendonCurve::lay_spline(const std::vector<float>& x, const std::vector<float>& y) {
    pieces_.clear();
    if (!ascending(x) || y.size() != x.size()) return false;
    const int n = static_cast<int>(x.size());
    ftn::Array<float, 1> X{"X", n}, Y{"Y", n}, D2{"D2", n};
    for (int i = 1; i <= n; ++i) X(i) = x[i - 1], Y(i) = y[i - 1];
    engine::UU(1, n, X, Y, D2);
    x_ = x, y_ = y, d2_.assign(static_cast<std::size_t>(n), 0);
    for (int i = 1; i <= n; ++i) d2_[i - 1] = D2(i);
    // The curvature is linear over an interval: where it changes sign the inclination turns back.
    for (int a = 0; a + 1 < n; ++a) {
        const float k1 = d2_[a], k2 = d2_[a + 1];
        if (k1 * k2 < 0) {
            const float zc = x_[a] + (x_[a + 1] - x_[a]) * k1 / (k1 - k2);
            pieces_.push_back({x_[a], zc, a});
            pieces_.push_back({zc, x_[a + 1], a});
        } else {
            pieces_.push_back({x_[a], x_[a + 1], a});
        }
    }
    return true;
}

bool TendonCurve::lay_polyline(const std::vector<float>& x, const std::vector<float>& y, const std::vector<float>& R) {
    pieces_.clear();
    overlap_ = false;
    const std::size_t n = x.size();
    if (!ascending(x) || y.size() != n || R.size() != n) return false;
    auto leg_angle = [&](std::size_t i) { return std::atan((y[i + 1] - y[i]) / (x[i + 1] - x[i])); };
    // A centimetre of overlap is round-off of the input's own lay-out.
    constexpr float kFit = 0.01f;
    float z = x[0];
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // The arc touches both legs at the tangent length from the turning point.
        const float t1 = leg_angle(i - 1), t2 = leg_angle(i);
        const float T = std::tan(0.5f * std::fabs(t2 - t1)) * std::max(R[i], 0.0f);
        const float za = x[i] - T * std::cos(t1), zb = x[i] + T * std::cos(t2);
        if (za < z - kFit) overlap_ = true;
        pieces_.push_back({z, za, -1, t1, t1});
        pieces_.push_back({za, zb, -1, t1, t2});
        z = zb;
    }
    if (z > x[n - 1] + kFit) overlap_ = true;
    if (overlap_) {
        pieces_.clear();
        return false;
    }
    pieces_.push_back({z, x[n - 1], -1, leg_angle(n - 2), leg_angle(n - 2)});
    return true;
}

float TendonCurve::spline_slope(int a, float z) const {
    const float xa = x_[a], xb = x_[a + 1], h = xb - xa;
    return -d2_[a] * (xb - z) * (xb - z) / (2 * h) + d2_[a + 1] * (z - xa) * (z - xa) / (2 * h) +
           (y_[a + 1] - y_[a]) / h - h * (d2_[a + 1] - d2_[a]) / 6;
}

float TendonCurve::angle(const Piece& p, float z) const {
    if (p.spline >= 0) return std::atan(spline_slope(p.spline, z));
    if (!(p.zb > p.za)) return z < p.zb ? p.ta : p.tb;
    // On an arc the sine of the inclination changes in proportion to the distance.
    const float u = std::clamp((z - p.za) / (p.zb - p.za), 0.0f, 1.0f);
    return std::asin(std::sin(p.ta) + u * (std::sin(p.tb) - std::sin(p.ta)));
}

float TendonCurve::slope(float z) const {
    if (pieces_.empty()) return 0;
    const Piece* at = &pieces_.back();
    for (const Piece& p : pieces_)
        if (z <= p.zb && p.zb > p.za) {
            at = &p;
            break;
        }
    if (at->spline >= 0) return spline_slope(at->spline, std::clamp(z, x_.front(), x_.back()));
    return std::tan(angle(*at, z));
}

float TendonCurve::turn(float z0, float z1) const {
    float sum = 0;
    for (const Piece& p : pieces_) {
        if (!(p.zb > p.za)) {  // a kink turns where it stands
            if (z0 < p.za && p.za <= z1) sum += std::fabs(p.tb - p.ta);
            continue;
        }
        const float lo = std::max(z0, p.za), hi = std::min(z1, p.zb);
        if (hi > lo) sum += std::fabs(angle(p, hi) - angle(p, lo));
    }
    return sum;
}

bool lay_tendon(const TendonStore& t, int32_t KCMODE, int32_t k, TendonCurve& curve) {
    std::vector<float> x, y, R;
    for (int32_t j = 1; j <= t.NPT(k); ++j) {
        const int32_t q = IDD(t.NPT, k, j);
        x.push_back(t.XP(q));
        y.push_back(t.YP(q));
        R.push_back(j == 1 || j == t.NPT(k) ? 0.0f : t.RP(q));
    }
    return KCMODE == 1 ? curve.lay_spline(x, y) : curve.lay_polyline(x, y, R);
}

}  // namespace prestress
