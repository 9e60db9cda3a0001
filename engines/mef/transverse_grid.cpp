// The transverse grid of a section, the lever-rule line, the resampling of the transverse lines,
// the lane factors and the girder's shares of the permanent loads.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

#include "engines/mef/transverse.h"
#include "engines/shared/frame.h"
#include "engines/shared/vehicle_placing.h"
#include "runtime/fortran/io.h"

namespace mef {

namespace {

// INT((x + 0.0001)/DX + 1): the grid index of a grid coordinate.
int32_t grid_index(float x, float DX) { return static_cast<int32_t>((x + 0.0001f) / DX + 1.0f); }

}  // namespace

float Grid::EFY(int32_t I) const { return static_cast<float>(I - 1) * DX - X0; }

float Grid::ordinate(const Vec& Y, int32_t p) const {
    if (p >= 1 && p <= NGRID) return Y(p);
    if (p > NGRID) return Y(NGRID) + static_cast<float>(p - NGRID) * (Y(NGRID) - Y(NGRID - 1));
    return Y(1) + static_cast<float>(p - 1) * (Y(2) - Y(1));
}

float Grid::ordinate_at(const Vec& Y, float x) const { return ordinate(Y.section(1, NGRID).data(), spot(x)); }

Grid::Spot Grid::spot(float x) const {
    const float steps = x / DX;
    // The whole steps below: the steps cut to a whole number, one less where that lies above
    // (std::floor, without the library's call; a grid coordinate is far within the range).
    float below = static_cast<float>(static_cast<int32_t>(steps));
    if (below > steps) below = below - 1;
    const float t = steps - below;
    const int32_t p = static_cast<int32_t>(below) + 1;
    // A point within a ten-thousandth of a metre of a grid point stands on it.
    if (t * DX < 0.0001f) return {p, 0};
    if ((1 - t) * DX < 0.0001f) return {p + 1, 0};
    return {p, t};
}

void Grid::set_limits(Limits limits) {
    // Left: the clearance from the left kerb; right: the clearance of the load's left wheel line
    // from the right kerb (the load's width and its right clearance).
    float left = 0.5f, right = 2.3f;
    if (limits == Limits::crawler) left = 0.65f, right = 4.2f;
    if (limits == Limits::trailer) left = 1.0f, right = 3.7f;
    XFIRST = XCEN - BL + left;
    XLAST = XCEN + BR - right;
}

void Grid::set_special_limits(float span) {
    XFIRST = XCEN - BL + 1.0f;
    XLAST = XCEN - span + BR - 1.0f;
}

Grid::Placings& Grid::placings() const {
    const auto [found, made] = placings_.try_emplace({XFIRST, XLAST, DX});
    Placings& p = found->second;
    if (!made) return p;
    constexpr float kSame = 0.0001f;  // positions closer than this are one
    if (XLAST < XFIRST - kSame) return p;
    const auto steps = static_cast<int>(std::floor((XLAST - XFIRST + kSame) / DX));
    // The steps from the left limit rise and those from the right one fall: the two merged
    // give every position in order.
    std::vector<float> left, right;
    for (int k = 0; k <= steps; ++k) {
        left.push_back(XFIRST + static_cast<float>(k) * DX);
        right.push_back(XLAST - static_cast<float>(k) * DX);
    }
    std::reverse(right.begin(), right.end());
    std::vector<float> x(left.size() + right.size());
    std::merge(left.begin(), left.end(), right.begin(), right.end(), x.begin());
    for (float v : x)
        if (p.starts.empty() || v - p.starts.back() > kSame) p.starts.push_back(v);
    return p;
}

void Grid::take_placings(Grid& from) {
    // Kept for the run: every girder of a section type places its loads within the same limits,
    // and a deck of one width has a few dozen of them in all. More are a deck of many widths,
    // whose placings are worked out anew.
    constexpr std::size_t kKept = 256;
    placings_ = std::move(from.placings_);
    if (placings_.size() > kKept) placings_.clear();
}

const std::vector<float>& Grid::starts() const { return placings().starts; }

const std::vector<Grid::Spot>& Grid::spots(std::span<const float> offsets) const {
    Placings& p = placings();
    for (const Footprints& f : p.footprints)
        if (std::ranges::equal(f.offsets, offsets)) return f.spots;
    Footprints& f = p.footprints.emplace_back();
    f.offsets.assign(offsets.begin(), offsets.end());
    f.spots.resize(p.starts.size() * offsets.size());
    Spot* at = f.spots.data();
    for (const float x : p.starts)
        for (const float d : offsets) *at++ = spot(x + d);
    return f.spots;
}

bool Grid::within(std::span<const Spot> spots, std::size_t n) const {
    if (spots.size() < n) return true;
    const auto inside = [&](const Spot& s) { return within(s); };
    return std::ranges::all_of(spots.first(n), inside) && std::ranges::all_of(spots.last(n), inside);
}

const std::vector<int>& Grid::starts_before(float apart) const {
    Placings& p = placings();
    const auto [found, made] = p.before.try_emplace(apart);
    std::vector<int>& before = found->second;
    if (!made) return before;
    const std::vector<float>& x = p.starts;
    before.resize(x.size());
    // The starts rise, and so does the last one far enough left of each.
    for (std::size_t i = 0, j = 0; i < x.size(); ++i) {
        while (j < i && x[i] - x[j] >= apart) ++j;
        before[i] = static_cast<int>(j) - 1;
    }
    return before;
}

Grid section_grid(float XSC, const float* SC0, int32_t NG, float BL, float BR, float DX) {
    Grid g;
    g.DX = DX;
    g.NG = NG;
    g.BL = BL, g.BR = BR;
    // The grid points every DX across the deck, as many as its width holds, centred on the
    // deck: where the width is no whole number of steps, the remainder lies half at each edge,
    // so that a deck that is its own mirror image has a grid that is too, and mirror girders
    // get their lines sampled, and their loads placed, alike. Grid point 1 lies `half` inside
    // the left deck edge.
    const float width = SC0[NG + 1] - SC0[0];
    g.NGRID = grid_index(width, g.DX);
    const float half = 0.5f * (width - static_cast<float>(g.NGRID - 1) * g.DX);
    g.XCEN = -(XSC + SC0[0]) - half;
    g.X0 = -SC0[0] - half;
    for (int k = 1; k <= NG + 2; ++k) g.XP(k) = SC0[k - 1] - SC0[0] - half;
    return g;
}

void deck_positions(const Grid& g, float XSC, const float* SC0, const float* XPAV, float* GPAV, float* GGIR) {
    for (int j = 0; j < 10; ++j) GPAV[j] = XPAV[j] + g.XCEN;
    for (int k = 1; k <= g.NG; ++k) GGIR[k - 1] = XSC + SC0[k] + g.XCEN;
}

float radius_ratio(float RSPAN, float e, int32_t span) {
    if (RSPAN == 0)
        engine::refuse(" 第" + std::to_string(span) + "跨的平面曲线半径为零, 无法计算主梁的半径比, 请检查平面线型");
    return (RSPAN - e) / RSPAN;
}

void lever_rule_points(const Grid& g, int32_t IG, Vec& values) {
    const int NG = g.NG;
    for (int k = 1; k <= NG + 2; ++k) values(k) = 0;
    values(IG + 1) = 1;
    const auto chord = [IG](float divisor) {
        if (divisor == 0)
            engine::refuse(" 主梁" + std::to_string(IG) + " 与相邻主梁(或桥面边缘)横向位置重合, 无法按杠杆原理计算横向分配系数, 请检查截面主梁位置");
        return divisor;
    };
    if (IG == 1) values(1) = (g.XP(3) - g.XP(1)) / chord(g.XP(3) - g.XP(2));
    if (IG == NG) values(NG + 2) = (g.XP(NG + 2) - g.XP(NG)) / chord(g.XP(NG + 1) - g.XP(NG));
}

void SPRI(int32_t N, const Vec& X, const Vec& Y, int32_t K, int32_t NOUT, float DX, Vec& OUT) {
    // The line at every grid point, (i - 1)·DX: the grid lies within the transverse points,
    // centred between the deck edges X(1) and X(N), so every point is on the splines.
    engine::spline_samples(OUT.section(1, NOUT), 0.0f, 0, DX, N, X, Y, K);
}

void read_girder_areas(const std::string& name, int32_t NODES, int32_t NG, std::vector<std::vector<float>>& GAA) {
    constexpr int kSE3 = 9;
    // The file stays open after the nodes asked for, so that the next call goes on reading
    // where this one stopped instead of reading the file again from the start; an empty GAA
    // starts the file anew.
    if (GAA.empty()) {
        if (ftn::is_open(kSE3)) ftn::close(kSE3);
        ftn::open(kSE3, name, ftn::Status::Old);
    }
    std::vector<float> v(static_cast<std::size_t>(4 * NG));
    for (int n = static_cast<int>(GAA.size()) + 1; n <= NODES; ++n) {
        ftn::scan_key(kSE3, 12, " (GIU(J),GID");
        ftn::read_list(kSE3, std::span<float>(v));
        std::vector<float>& areas = GAA.emplace_back(static_cast<std::size_t>(NG));
        for (int k = 0; k < NG; ++k) areas[static_cast<std::size_t>(k)] = v[static_cast<std::size_t>(4 * k + 2)];
    }
}

Share MHH(const Grid& g, const Vec& Y, const float* PAV, const float* GPAV, const float* GGIR, const float* GAA,
          float DG, float RSPAN, float XSC) {
    float F = 0, M = 0, W = 0;
    const float* y = Y.section(1, g.NGRID).data();
    // An item at grid coordinate x, with the radius ratio r, has the lever x - X0 about the
    // section axis.
    const auto add = [&](float load, float x, float r) {
        W = W + load;
        const float eta = g.ordinate(y, g.spot(x));
        F = F + load * eta * r;
        M = M + (x - g.X0) * load * eta * r;
    };
    // A deck item's radius is taken at XPAV + XSC; a girder's at its section coordinate.
    for (int j = 0; j < 10; ++j) add(PAV[j], GPAV[j], (RSPAN - (GPAV[j] - g.XCEN) - XSC) / RSPAN);
    for (int k = 0; k < g.NG; ++k) add(GAA[k] * DG, GGIR[k], (RSPAN - (GGIR[k] - g.X0)) / RSPAN);
    // Loads that weigh nothing in sum have no share to give.
    if (W == 0) return {};
    return {F / W, M / W};
}

std::vector<int32_t> force_spans(int32_t NFL, const ftn::Array<float, 2>& FLOAD, const int32_t* SN, int32_t NSPAN) {
    std::vector<int32_t> spans(static_cast<std::size_t>(std::max(NFL, 0)));
    for (int i = 1; i <= NFL; ++i) {
        const auto KF = static_cast<int32_t>(FLOAD(i, 1));
        int32_t span = 0;  // a force on a support node or outside the girder lies in no span
        for (int b = 1; b <= NSPAN; ++b)
            if (SN[b - 1] < KF && KF < SN[b]) span = b;
        spans[static_cast<std::size_t>(i - 1)] = span;
    }
    return spans;
}

Share MHH3(const Grid& g, const Vec& Y, int32_t NFL, const ftn::Array<float, 2>& FLOAD, const int32_t* span_of,
           int32_t ISPAN, float RSPAN, float XSC) {
    float F = 0, M = 0, W = 0;
    // The transverse positions, the forces and the line, their bounds checked once.
    const std::span<const float> across = FLOAD.section(1, NFL, 2), force = FLOAD.section(1, NFL, 3);
    const float* y = Y.section(1, g.NGRID).data();
    for (int i = 1; i <= NFL; ++i) {
        const int32_t span = span_of[i - 1];
        const float P = force[static_cast<std::size_t>(i - 1)], x = across[static_cast<std::size_t>(i - 1)];
        const float w = span == ISPAN ? 3 * P : std::abs(span - ISPAN) == 1 ? 2 * P : P;
        W = W + w;
        const float eta = g.ordinate(y, g.spot(x + g.XCEN)), r = (RSPAN - XSC - x) / RSPAN;
        F = F + r * w * eta;
        M = M + (x + g.XCEN - g.X0) * w * r * eta;
    }
    if (W == 0) return {};
    return {F / W, M / W};
}

}  // namespace mef
