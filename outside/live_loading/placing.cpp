// Placing the live loads along the girder on resampled influence lines, and across the deck.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engines/shared/transverse_placing.h"
#include "outside/live_loading/live_loading.h"
#include "runtime/fortran/error.h"

namespace wul {

namespace {

constexpr float kDX = 0.2f;

}  // namespace

Train trailer_train(int32_t LD2, float DX) {
    Train t;
    if (LD2 <= 0) return t;
    if (LD2 < 60) {
        // The crawler: its weight spread over the 4.5 m of its tracks, one share per grid point.
        const int n = engine::grid_steps(4.5f, DX) + 1;
        for (int i = 0; i < n; ++i) t.offset.push_back(i), t.load.push_back(static_cast<float>(LD2) * 10.0f / n);
        return t;
    }
    const float at[4] = {0, 1.2f, 5.2f, 6.4f};
    for (float d : at) t.offset.push_back(engine::grid_steps(d, DX)), t.load.push_back(static_cast<float>(LD2) * 2.5f);
    return t;
}

Train special_train(const engine::SpecialVehicle& s, float DX) {
    Train t;
    float d = 0;
    for (int i = 0; i < s.axles; ++i) {
        if (i > 0) d += s.spacing[static_cast<std::size_t>(i - 1)];
        t.offset.push_back(engine::grid_steps(d, DX));
        t.load.push_back(s.load[static_cast<std::size_t>(i)]);
    }
    return t;
}

float impact(float Lmax) {
    if (Lmax <= 5) return 1.3f;
    if (Lmax >= 45) return 1.0f;
    return 1.3f - 0.3f * (Lmax - 5) / 40;
}

Impact span_impact(float Lmax) {
    Impact i;
    i.sagging = i.hogging = impact(Lmax);
    i.L = Lmax;
    return i;
}

float impact_of_frequency(float f) {
    if (f < 1.5f) return 1.05f;
    if (f > 14) return 1.45f;
    return 1 + 0.1767f * std::log(f) - 0.0157f;
}

Impact frequency_impact(float L, float E, float Ic, float G, bool one_span) {
    constexpr double g = 9.81, pi = 3.14159265358979;
    Impact i;
    i.by_frequency = true;
    i.one_span = one_span;
    i.L = L;
    const double root = std::sqrt(double(E) * Ic / (G / g)) / (double(L) * L);
    if (one_span) {
        i.f1 = static_cast<float>(pi / 2 * root);
        i.sagging = i.hogging = impact_of_frequency(i.f1);
        return i;
    }
    i.f1 = static_cast<float>(13.616 / (2 * pi) * root);
    i.f2 = static_cast<float>(23.651 / (2 * pi) * root);
    i.sagging = impact_of_frequency(i.f1);
    i.hogging = impact_of_frequency(i.f2);
    return i;
}

Placer::Placer(const engine::GeneralData& g, const engine::SpecialVehicle* special, float L, float Lmax,
               Impact impact)
    : g_(g), L_(L), impact_(impact) {
    N0_ = static_cast<int>((L + 0.0001f) * 5 + 1);
    N_ = static_cast<int>((L + 12.8001f) * 5 + 1);
    NV_ = static_cast<int>((L + 4.0001f) * 0.05263158f + 1);
    engine::PAB(g.LD1, kDX, Lmax, g.KQI, v_);
    trailer_ = trailer_train(g.LD2, kDX);
    if (special && g.LD3 == 1) special_ = special_train(*special, kDX), has_special_ = true;
}

void Placer::set_lines(const std::vector<Line>& lines) {
    resampled_.clear();
    for (auto& side : sides_) side.clear();
    reported_ = lines.size();
    resample(lines, true);
    reach_.clear();
    covered_.clear();
}

int Placer::add_governing_lines(const std::vector<Line>& lines) {
    const auto from = static_cast<int>(sides_[0].size());
    resample(lines, false);
    return from;
}

// Adds the lines to the grids: each resampled once, the other sides of a line whose two values
// at the break station differ taken as copies of it that differ there alone.
void Placer::resample(const std::vector<Line>& lines, bool reported) {
    // Whole steps from the girder start to the break station, and as many after it as the
    // girder holds.
    const Line& first = lines.front();
    const float at = first.X[static_cast<std::size_t>(first.IBRK - 1)];
    const int before = engine::grid_steps(at - first.X.front(), kDX);
    const int samples = std::min(N0_, before + 1 + engine::grid_steps(L_ - at, kDX));
    break_ = v_.NVL + before + 1;
    resampled_.reserve(resampled_.size() + 3 * lines.size());
    for (auto& side : sides_) side.reserve(side.size() + lines.size());
    for (const Line& line : lines) {
        const int NP = static_cast<int>(line.X.size());
        ftn::Array<float, 1> X{"X", NP}, Y{"Y", NP};
        std::copy(line.X.begin(), line.X.end(), X.all().begin());
        std::copy(line.Y.begin(), line.Y.end(), Y.all().begin());
        engine::Grid G;
        engine::spline_samples(G.G.section(v_.NVL + 1, v_.NVL + samples), at, -before, kDX, NP, X, Y, line.IBRK);
        // At the break station the line's own ordinates, before and after it (a line that jumps
        // there holds the station twice).
        const std::size_t k = static_cast<std::size_t>(line.IBRK - 1);
        const bool jumps = k + 1 < line.X.size() && line.X[k + 1] == line.X[k];
        const float before_value = line.Y[k], after_value = line.Y[jumps ? k + 1 : k];
        G(break_) = before_value;
        const std::size_t own = resampled_.size();
        resampled_.push_back(std::move(G));
        sides_[0].push_back(own);
        if (std::bit_cast<uint32_t>(before_value) == std::bit_cast<uint32_t>(after_value)) {
            // The mean of a value and itself is the value: one grid serves every side.
            sides_[1].push_back(own), sides_[2].push_back(own);
            continue;
        }
        engine::Grid after = resampled_[own];
        after(break_) = after_value;
        sides_[1].push_back(resampled_.size());
        resampled_.push_back(std::move(after));
        // The mean is read for a line of the set, or where the line governs a placing and its
        // two values compare equal (side()); a line only placed by is read on its own side.
        if (!reported && after_value != before_value) {
            sides_[2].push_back(own);
            continue;
        }
        engine::Grid mean = resampled_[own];
        mean(break_) = 0.5f * (before_value + after_value);
        sides_[2].push_back(resampled_.size());
        resampled_.push_back(std::move(mean));
    }
}

// A load standing at the break station counts on the side where the governing line is the
// worse for the arrangement: the larger ordinate for the largest value, the smaller for the
// least (0 before the station, 1 after it). Where the governing line does not jump there, the
// load stands on the station itself and the other lines take the mean of their two sides
// (2): a shear concurrent with a largest moment is then the same, turned, at a section and at
// its mirror image.
int Placer::side(const Arrangement& a) const {
    const auto l = static_cast<std::size_t>(a.line);
    const float before = grid(0, l)(break_), after = grid(1, l)(break_);
    if (after == before) return 2;
    return (a.sign < 0 ? after < before : after > before) ? 1 : 0;
}

// The line of an arrangement, turned over for its least value.
engine::Grid Placer::governing(const Arrangement& a) const {
    engine::Grid G = line_of(a);
    if (a.sign < 0)
        for (int i = 1; i <= engine::kGridPoints; ++i) G(i) = -G(i);
    return G;
}

// The lane load and the crowd of an arrangement cover the same grid points: the sums are
// taken once. Ordinates of the turned-over line are the negated ones, so the points covered
// are those where the line itself is below zero.
const Placer::Covered& Placer::covered(const Arrangement& a) {
    const auto key = std::make_pair(a.line, a.sign);
    if (auto found = covered_.find(key); found != covered_.end()) return found->second;
    const int s = side(a);
    const engine::Grid& G = grid(s, static_cast<std::size_t>(a.line));
    const int first = v_.NVL + 1, last = end();
    const auto g = G.G.section(first, last);
    Covered c;
    adds_.resize(g.size());
    std::size_t count = 0;
    // The points where the (turned) line is above zero, and the first of its largest there.
    const auto cover = [&](auto value) {
        float largest = 0;
        for (std::size_t j = 0; j < g.size(); ++j) {
            const float v = value(g[j]);
            adds_[count] = j;
            count += v > 0 ? 1 : 0;
            if (v > largest) largest = v, c.IMAX = first + static_cast<int>(j);
        }
    };
    if (a.sign < 0) cover([](float y) { return -y; });
    else cover([](float y) { return y; });
    std::vector<const engine::Grid*> lines;
    for (std::size_t l = 0; l < reported_; ++l) lines.push_back(&grid(s, l));
    c.sum = covered_sums(lines, first, last, std::span(adds_).first(count));
    return covered_.emplace(key, std::move(c)).first->second;
}

// The sum of each line's ordinates at the points `adds` (offsets from grid point `first`), each
// sum taking its points in grid order; four or two lines at a time, so that their sums go on
// side by side.
std::vector<float> Placer::covered_sums(std::span<const engine::Grid* const> lines, int first, int last,
                                        std::span<const std::size_t> adds) {
    std::vector<float> sum(lines.size(), 0.0f);
    const auto ordinates = [&](std::size_t l) { return lines[l]->G.section(first, last).data(); };
    std::size_t l = 0;
    for (; l + 4 <= lines.size(); l += 4) {
        const float *h0 = ordinates(l), *h1 = ordinates(l + 1), *h2 = ordinates(l + 2), *h3 = ordinates(l + 3);
        float s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        for (const std::size_t i : adds) s0 += h0[i], s1 += h1[i], s2 += h2[i], s3 += h3[i];
        sum[l] = s0, sum[l + 1] = s1, sum[l + 2] = s2, sum[l + 3] = s3;
    }
    for (; l + 2 <= lines.size(); l += 2) {
        const float *h0 = ordinates(l), *h1 = ordinates(l + 1);
        float s0 = 0, s1 = 0;
        for (const std::size_t i : adds) s0 += h0[i], s1 += h1[i];
        sum[l] = s0, sum[l + 1] = s1;
    }
    for (; l < lines.size(); ++l) {
        const float* h = ordinates(l);
        float s = 0;
        for (const std::size_t i : adds) s += h[i];
        sum[l] = s;
    }
    return sum;
}

// The load spread on the part of the governing grid where it adds (q per metre), with a
// concentrated load at the first largest ordinate there.
Placed Placer::area(float q, float concentrated, const Arrangement& a) {
    const Covered& c = covered(a);
    const int s = side(a);
    Placed p;
    for (std::size_t l = 0; l < reported_; ++l)
        p.effect.push_back(q * kDX * c.sum[l] + (c.IMAX ? concentrated * grid(s, l)(c.IMAX) : 0.0f));
    if (c.IMAX) {
        const float at = grid(s, static_cast<std::size_t>(a.line))(c.IMAX);
        p.concentrated = concentrated * (a.sign < 0 ? -at : at);
    }
    return p;
}

// The effect of a train with its first axle at every grid point, taken at once for the line:
// one pass per axle over the ordinates padded with zeros beyond the grid. Each sum still takes
// its axles in order, and an axle off the grid adds a zero.
const Placer::Reach& Placer::reach(Load load, const Arrangement& a) {
    const std::array<int, 3> key{static_cast<int>(load), a.line, side(a)};
    if (auto found = reach_.find(key); found != reach_.end()) return found->second;
    const Train& t = load == kTrailer ? trailer_ : special_;
    const engine::Grid& G = line_of(a);
    const int n = end();
    int far = 0;
    for (int32_t o : t.offset) far = std::max(far, std::abs(o));
    std::vector<float> padded(static_cast<std::size_t>(n + 2 * far), 0.0f);
    const auto g = G.G.section(1, n);
    std::copy(g.begin(), g.end(), padded.begin() + far);
    auto effects = [&](int d) {
        std::vector<float> e(static_cast<std::size_t>(n), 0.0f);
        for (std::size_t j = 0; j < t.offset.size(); ++j)
            engine::add_scaled(e.data(), padded.data() + far + d * t.offset[j], t.load[j], e.size());
        return e;
    };
    Reach r{effects(1), effects(-1)};
    return reach_.emplace(key, std::move(r)).first->second;
}

// A fixed set of axles at its best position and direction on the governing line: the first
// axle at grid point i, the others behind it (d = 1) or ahead (d = -1). The least value of a
// line is the largest of the line turned over, whose effects are the negated ones.
Placed Placer::train(Load load, const Arrangement& a) {
    const Train& t = load == kTrailer ? trailer_ : special_;
    const Reach& r = reach(load, a);
    float best = 0;
    int at = 0, dir = 0;
    const int n = end();
    // Grid point by grid point, behind before ahead: the first of the largest values wins.
    auto pick = [&](auto value) {
        for (int i = 1; i <= n; ++i) {
            const auto k = static_cast<std::size_t>(i - 1);
            if (const float e = value(r.behind[k]); e > best) best = e, at = i, dir = 1;
            if (const float e = value(r.ahead[k]); e > best) best = e, at = i, dir = -1;
        }
    };
    if (a.sign < 0) pick([](float x) { return -x; });
    else pick([](float x) { return x; });
    // The placing found, on every line; an axle off the grid adds nothing.
    auto effect = [&](std::span<const float> h) {
        float e = 0;
        for (std::size_t j = 0; j < t.offset.size(); ++j) {
            const int k = at + dir * t.offset[j];
            if (k >= 1 && k <= n) e += h[static_cast<std::size_t>(k - 1)] * t.load[j];
        }
        return e;
    };
    Placed p;
    const int s = side(a);
    for (std::size_t l = 0; l < reported_; ++l) p.effect.push_back(at ? effect(grid(s, l).G.section(1, n)) : 0.0f);
    return p;
}

Placed Placer::vehicle(const Arrangement& a) {
    Placed p;
    if (g_.LD1 >= 5) {
        engine::Grid work = governing(a);
        engine::Arrangement column(NV_);
        engine::MAXVU(work, N_, NV_, g_.LD1, v_, column);
        const int s = side(a);
        for (std::size_t l = 0; l < reported_; ++l) p.effect.push_back(engine::EFZ(grid(s, l), g_.LD1, v_, column));
    } else {
        // The lane load: the uniform load of moments or of shears, the concentrated load (raised
        // by its factor for shears).
        const float P3 = a.shear ? v_.P3 * v_.P4 : v_.P3;
        p = area(a.shear ? v_.P2 : v_.P1, P3, a);
    }
    return p;
}

Placed Placer::place(Load load, const Arrangement& a) {
    Placed p;
    switch (load) {
    case kVehicle: {
        if (g_.LD1 != 0) p = vehicle(a);
        const float factor = a.without_impact ? 1.0f : a.hogging ? impact_.hogging : impact_.sagging;
        for (float& e : p.effect) e *= factor;
        p.concentrated *= factor;
        break;
    }
    case kTrailer:
        if (!trailer_.load.empty()) p = train(kTrailer, a);
        break;
    case kSpecial:
        if (has_special_) p = train(kSpecial, a);
        break;
    case kCrowd:
        if (g_.QREN != 0) p = area(g_.QREN, 0, a);
        break;
    }
    p.effect.resize(reported_, 0.0f);
    p.concentrated *= static_cast<float>(a.sign);
    return p;
}

AcrossPair across(Load load, const engine::GeneralData& g, float wheel_span, float PA, float PB, float TP, float TT,
                  float BSC1, float BSC2, int32_t code_edition) {
    AcrossPair r;
    engine::Extremes x;
    switch (load) {
    case kVehicle: {
        if (g.LD1 == 0) return r;
        std::array<float, 4> E{};
        x = engine::QMAXMIN(g.KQI, TP, TT, BSC1, BSC2, E, code_edition);
        r.at_max = {E[0], engine::lanes_factor(E[1], code_edition)};
        r.at_min = {E[2], engine::lanes_factor(E[3], code_edition)};
        break;
    }
    case kTrailer:
    case kSpecial: {
        if (load == kTrailer ? g.LD2 == 0 : g.LD3 == 0 || wheel_span <= 0) return r;
        std::array<float, 2> E{};
        x = load == kTrailer ? engine::GMAXMIN(g.LD2, TP, TT, BSC1, BSC2, E)
                             : engine::TGMAXMIN(g.LD3, wheel_span, TP, TT, BSC1, BSC2, E);
        r.at_max = {E[0], 1}, r.at_min = {E[1], 1};
        break;
    }
    case kCrowd: {
        if (g.QREN == 0) return r;
        std::array<float, 4> E{};
        x = engine::RMAXMIN(TP, TT, PA, PB, BSC1, BSC2, E);
        r.at_max = {E[0], E[1]}, r.at_min = {E[2], E[3]};
        break;
    }
    }
    r.max = x.max, r.min = x.min;
    return r;
}

Matrix rigid_crossbeam(const std::vector<float>& x) {
    const std::size_t n = x.size() - 2;
    Matrix m(n, std::vector<float>(x.size(), 0.0f));
    float mean = 0, sum2 = 0;
    for (std::size_t i = 1; i <= n; ++i) mean += x[i] / static_cast<float>(n);
    for (std::size_t i = 1; i <= n; ++i) sum2 += (x[i] - mean) * (x[i] - mean);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < x.size(); ++k)
            m[i][k] = 1.0f / static_cast<float>(n) + (sum2 > 0 ? (x[i + 1] - mean) * (x[k] - mean) / sum2 : 0.0f);
    return m;
}

Matrix lever_rule(const std::vector<float>& x) {
    const std::size_t n = x.size() - 2;
    Matrix m(n, std::vector<float>(x.size(), 0.0f));
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (n == 1) {
            m[0][k] = 1;
            continue;
        }
        // The two girders whose bay holds the point (the outer bays for points beyond them),
        // the load shared by the lever arms.
        std::size_t i = 1;
        while (i + 1 < n && x[k] > x[i + 1]) ++i;
        const float w = (x[k] - x[i]) / (x[i + 1] - x[i]);
        m[i - 1][k] = 1 - w;
        m[i][k] = w;
    }
    return m;
}

}  // namespace wul
