// Single heavy vehicles across the deck: the crawler (class 50: two tracks of eight grid points,
// their starts 2.5 m apart), the trailer (class 80 and more: four wheel lines 0.9 m apart) and
// the special trailer (NWH wheel lines at the user's spacings). A vehicle's value on a line is
// the mean load share of its footprint: the crawler's 16 ordinates divided by 8 (two tracks),
// the trailer's 4 by 4, the special trailer's NWH by NWH.
#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "engines/mef/transverse.h"
#include "engines/shared/frame.h"
#include "runtime/fortran/error.h"

namespace mef {

namespace {

constexpr int kTrackPoints = 8, kTrailerWheels = 4;
constexpr float kTrackStart = 2.5f, kTrackStep = 0.1f, kTrailerStep = 0.9f;

bool crawler_class(int32_t LD2) { return LD2 < 80; }

// A footprint: the offsets (m) of its points from its start, in the order they are summed, and
// the divisor of its sum.
struct Footprint {
    std::array<float, 2 * kTrackPoints> at{};
    int n = 0;
    float divisor = 1;
};

// The crawler: both tracks point by point, 0.1 m apart, the second track 2.5 m from the start.
Footprint crawler_points() {
    Footprint f;
    f.n = 2 * kTrackPoints, f.divisor = kTrackPoints;
    for (int i = 0; i < f.n; ++i)
        f.at[static_cast<std::size_t>(i)] = static_cast<float>(i / 2) * kTrackStep + (i % 2 == 0 ? kTrackStart : 0.0f);
    return f;
}

Footprint trailer_points() {
    Footprint f;
    f.n = kTrailerWheels, f.divisor = kTrailerWheels;
    for (int i = 0; i < f.n; ++i) f.at[static_cast<std::size_t>(i)] = kTrailerStep * static_cast<float>(i);
    return f;
}

// The special trailer: its first wheel line at the start, the others at their spacings.
Footprint special_points(const Loads& loads) {
    if (loads.NWH < 1 || loads.NWH > 8) ftn::fail("special trailer wheel lines NWH=" + std::to_string(loads.NWH));
    Footprint f;
    f.n = loads.NWH, f.divisor = static_cast<float>(loads.NWH);
    for (int i = 0; i < f.n; ++i) f.at[static_cast<std::size_t>(i)] = loads.WSP.at(static_cast<std::size_t>(i));
    return f;
}

// A wheel beyond the deck edge means the carriageway cannot hold the vehicle: the run ends with
// that reason instead of reading beyond the line. x is a grid coordinate.
void on_the_deck(const Grid& g, float x, const char* vehicle) {
    constexpr float kSlack = 0.0001f;
    if (x >= -kSlack && x <= static_cast<float>(g.NGRID - 1) * g.DX + kSlack) return;
    char at[32];
    std::snprintf(at, sizeof at, "%.2f", x - g.X0);
    engine::refuse(std::string(vehicle) + "的车轮 (横向位置 " + at + " M) 落在桥面之外, 车行道宽度不足以布置" + vehicle +
                   ", 请检查车行道宽度或车辆的车轮间距");
}

// The value and first moment of a footprint starting at grid coordinate x, each point taking
// the line where it stands.
Share footprint(const Grid& g, const Vec& Y, const Footprint& f, float x, const char* vehicle = nullptr) {
    float S = 0, SX = 0;
    const float* line = Y.section(1, g.NGRID).data();
    for (int i = 0; i < f.n; ++i) {
        const float k = x + f.at[static_cast<std::size_t>(i)];
        if (vehicle) on_the_deck(g, k, vehicle);
        const float y = g.ordinate(line, g.spot(k));
        S = S + y;
        SX = SX + (k - g.X0) * y;
    }
    return {S / f.divisor, SX / f.divisor};
}

// The best start within the limits: the leftmost of the largest positive values; not placed
// when no start gives a positive value or the load does not fit. With `far`, also the best start
// on the line turned over, whose ordinates are the negated ones: its value at a start is the
// negated value (but for the sign of a zero, which never places a load), its first moment is
// taken on the negated ordinates.
VehiclePlacing search(const Grid& g, const Vec& Y, const Footprint& f, VehiclePlacing* far) {
    VehiclePlacing p;
    if (far) *far = {};
    const std::vector<float>& x = g.starts();
    // The footprint's points at every start, read off the line as footprint() reads them.
    const std::vector<Grid::Spot>& spots = g.spots(std::span(f.at).first(static_cast<std::size_t>(f.n)));
    const float* y = Y.section(1, g.NGRID).data();
    const auto n = static_cast<std::size_t>(f.n);
    const auto each_start = [&](auto ordinate) {
        // The first moment only of a start that is the best so far.
        const auto take = [&](VehiclePlacing& best, std::size_t i, float S, float sign) {
            float SX = 0;
            const Grid::Spot* at = spots.data() + i * n;
            for (std::size_t k = 0; k < n; ++k) SX = SX + (x[i] + f.at[k] - g.X0) * (sign * ordinate(at[k]));
            best.S = S / f.divisor, best.SX = SX / f.divisor, best.POS = x[i], best.placed = true;
        };
        for (std::size_t i = 0; i < x.size(); ++i) {
            const Grid::Spot* at = spots.data() + i * n;
            float S = 0;
            for (std::size_t k = 0; k < n; ++k) S = S + ordinate(at[k]);
            if (S / f.divisor > p.S) take(p, i, S, 1);
            if (far && -S / f.divisor > far->S) take(*far, i, -S, -1);
        }
    };
    // A footprint that stays on the line everywhere is read off it without asking at each point.
    if (g.within(spots, n)) each_start([y](const Grid::Spot& s) { return Grid::ordinate_within(y, s); });
    else each_start([&](const Grid::Spot& s) { return g.ordinate(y, s); });
    return p;
}

}  // namespace

VehiclePlacing TRGUA(const Grid& g, const Loads& loads, const Vec& Y, VehiclePlacing* far) {
    if (far) *far = {};
    if (loads.LD2 == 0) return {};
    // A carriageway narrower than the vehicle leaves it unplaced.
    return search(g, Y, crawler_class(loads.LD2) ? crawler_points() : trailer_points(), far);
}

Share EYG(const Grid& g, const Loads& loads, const Vec& Y, const VehiclePlacing& p) {
    if (!p.placed || loads.LD2 == 0) return {};
    return footprint(g, Y, loads.LD2 == 50 ? crawler_points() : trailer_points(), p.POS);
}

Share GMM(const Grid& g, const Loads& loads, const Vec& Y, float XC) {
    // The crawler's first track from XC - 1.6 m, the trailer's wheel lines from XC - 1.35 m.
    if (loads.LD2 == 50) return footprint(g, Y, crawler_points(), XC + g.X0 - 1.6f, "履带车");
    if (loads.LD2 < 80) return {};
    return footprint(g, Y, trailer_points(), XC + g.X0 - 1.35f, "挂车");
}

VehiclePlacing TRTEGUA(const Grid& g, const Loads& loads, const Vec& Y, VehiclePlacing* far) {
    if (far) *far = {};
    if (loads.LD3 == 0) return {};
    return search(g, Y, special_points(loads), far);
}

Share EYTG(const Grid& g, const Loads& loads, const Vec& Y, const VehiclePlacing& p) {
    if (loads.LD3 == 0 || !p.placed) return {};
    return footprint(g, Y, special_points(loads), p.POS);
}

Share TGMM(const Grid& g, const Loads& loads, const Vec& Y, float XC) {
    if (loads.LD3 == 0) return {};
    const Footprint f = special_points(loads);
    const float half = loads.WSP.at(static_cast<std::size_t>(loads.NWH - 1)) / 2;
    return footprint(g, Y, f, XC - half + g.X0, "特种挂车");
}

}  // namespace mef
