// Single heavy vehicles across the deck: the crawler (class 50: two tracks of eight grid points,
// their starts 2.5 m apart), the trailer (class 80 and more: four wheel lines 0.9 m apart) and
// the special trailer (NWH wheel lines at the user's spacings). A vehicle's value on a line is
// the mean load share of its footprint: the crawler's 16 ordinates divided by 8 (two tracks),
// the trailer's 4 by 4, the special trailer's NWH by NWH.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "engines/mef/transverse.h"
#include "engines/shared/frame.h"
#include "engines/shared/vehicle_placing.h"

namespace mef {

namespace {

constexpr int kTrackPoints = 8, kTrackStart = 25, kTrailerWheels = 4, kTrailerStep = 9;

bool crawler_class(int32_t LD2) { return LD2 < 80; }

// A footprint: the grid offsets of its points from its start, in the order they are summed, and
// the divisor of its sum.
struct Footprint {
    std::array<int32_t, 2 * kTrackPoints> at{};
    int n = 0;
    float divisor = 1;
};

// The crawler: both tracks point by point, the first track kTrackStart points from the start.
Footprint crawler_points() {
    Footprint f;
    f.n = 2 * kTrackPoints, f.divisor = kTrackPoints;
    for (int i = 0; i < f.n; ++i) f.at[static_cast<std::size_t>(i)] = i / 2 + (i % 2 == 0 ? kTrackStart : 0);
    return f;
}

Footprint trailer_points() {
    Footprint f;
    f.n = kTrailerWheels, f.divisor = kTrailerWheels;
    for (int i = 0; i < f.n; ++i) f.at[static_cast<std::size_t>(i)] = kTrailerStep * i;
    return f;
}

Footprint special_points(const Loads& loads) {
    Footprint f;
    f.n = loads.NWH, f.divisor = static_cast<float>(loads.NWH);
    for (int i = 0; i < f.n; ++i) f.at.at(static_cast<std::size_t>(i)) = loads.IWH.at(static_cast<std::size_t>(i));
    return f;
}

// The value and first moment of a footprint starting at grid index b.
Share footprint(const Grid& g, const Vec& Y, const Footprint& f, int32_t b) {
    float S = 0, SX = 0;
    for (int i = 0; i < f.n; ++i) {
        const int32_t k = b + f.at[static_cast<std::size_t>(i)];
        S = S + Y(k);
        SX = SX + g.EFY(k) * Y(k);
    }
    return {S / f.divisor, SX / f.divisor};
}

// The best start index within KFIRST..KLAST: the leftmost of the largest positive values; 0
// when no start gives a positive value or the load does not fit. The values of every start are
// summed at once, one pass per point of the footprint (each sum still takes its points in
// order); the moment is taken only for the start found.
VehiclePlacing search(const Grid& g, const Vec& Y, const Footprint& f) {
    VehiclePlacing p;
    if (g.KLAST < g.KFIRST) return p;
    const auto starts = static_cast<std::size_t>(g.KLAST - g.KFIRST + 1);
    std::vector<float> S(starts, 0.0f);
    for (int i = 0; i < f.n; ++i) {
        const int32_t o = f.at[static_cast<std::size_t>(i)];
        // Y.section checks both ends: a footprint beyond the line ends the run as a single
        // point beyond it would.
        engine::add_scaled(S.data(), Y.section(g.KFIRST + o, g.KLAST + o).data(), 1.0f, starts);
    }
    for (std::size_t b = 0; b < starts; ++b) {
        const float V = S[b] / f.divisor;
        if (V > p.S) p.S = V, p.POS = g.KFIRST + static_cast<int32_t>(b);
    }
    if (p.POS != 0) p.SX = footprint(g, Y, f, p.POS).M;
    return p;
}

// The ordinate under the wheel line at section coordinate w of a vehicle centred where the
// live-loading program placed it. A wheel beyond the deck edge means the carriageway cannot
// hold the vehicle: the run ends with that reason instead of reading outside the line.
float wheel_ordinate(const Grid& g, const Vec& Y, float w, const char* vehicle) {
    const int32_t p = g.index_of(w);
    if (p < 1 || p > g.NGRID) {
        char at[32];
        std::snprintf(at, sizeof at, "%.2f", w);
        engine::refuse(std::string(vehicle) + "的车轮 (横向位置 " + at +
                       " M) 落在桥面之外, 车行道宽度不足以布置" + vehicle + ", 请检查车行道宽度或车辆的车轮间距");
    }
    return Y(p);
}

}  // namespace

VehiclePlacing TRGUA(const Grid& g, const Loads& loads, const Vec& Y) {
    if (loads.LD2 == 0) return {0, 0, 1};
    // A carriageway narrower than the vehicle leaves it unplaced (start index 0).
    return search(g, Y, crawler_class(loads.LD2) ? crawler_points() : trailer_points());
}

Share EYG(const Grid& g, const Loads& loads, const Vec& Y, int32_t POS) {
    if (POS == 0 || loads.LD2 == 0) return {};
    return footprint(g, Y, loads.LD2 == 50 ? crawler_points() : trailer_points(), POS);
}

Share GMM(const Grid& g, const Loads& loads, const Vec& Y, float XC) {
    if (loads.LD2 == 50) {
        // The first track from XC - 1.6 m, the second 2.5 m further.
        return footprint(g, Y, crawler_points(), static_cast<int32_t>((XC + g.X0 - 1.5999f) / g.DX + 1.0f));
    }
    if (loads.LD2 < 80) return {};
    float S = 0, SX = 0;
    for (const float off : {-1.35f, -0.45f, 0.45f, 1.35f}) {
        const float w = XC + off;
        const float y = wheel_ordinate(g, Y, w, "挂车");
        S = S + y;
        SX = SX + y * w;
    }
    return {S / kTrailerWheels, SX / kTrailerWheels};
}

VehiclePlacing TRTEGUA(const Grid& g, const Loads& loads, const Vec& Y) {
    if (loads.LD3 == 0) return {0, 0, 1};
    return search(g, Y, special_points(loads));
}

Share EYTG(const Grid& g, const Loads& loads, const Vec& Y, int32_t POS) {
    if (loads.LD3 == 0 || POS == 0) return {};
    return footprint(g, Y, special_points(loads), POS);
}

Share TGMM(const Grid& g, const Loads& loads, const Vec& Y, float XC) {
    if (loads.LD3 == 0) return {};
    float S = 0, SX = 0;
    const float half = loads.WSP.at(static_cast<std::size_t>(loads.NWH - 1)) / 2;
    for (int k = 0; k < loads.NWH; ++k) {
        const float w = loads.WSP.at(static_cast<std::size_t>(k)) - half + XC;
        const float y = wheel_ordinate(g, Y, w, "特种挂车");
        S = S + y;
        SX = SX + y * w;
    }
    return {S / static_cast<float>(loads.NWH), SX / static_cast<float>(loads.NWH)};
}

}  // namespace mef
