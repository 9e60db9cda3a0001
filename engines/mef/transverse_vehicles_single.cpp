// Single heavy vehicles across the deck: the crawler (class 50: two tracks of eight grid points,
// their starts 2.5 m apart), the trailer (class 80 and more: four wheel lines 0.9 m apart) and
// the special trailer (NWH wheel lines at the user's spacings). A vehicle's value on a line is
// the mean load share of its footprint: the crawler's 16 ordinates divided by 8 (two tracks),
// the trailer's 4 by 4, the special trailer's NWH by NWH.
#include <cstdio>
#include <string>

#include "engines/mef/transverse.h"
#include "engines/shared/frame.h"

namespace mef {

namespace {

constexpr int kTrackPoints = 8, kTrackStart = 25, kTrailerWheels = 4, kTrailerStep = 9;

bool crawler_class(int32_t LD2) { return LD2 < 80; }

// The value and first moment of a footprint, its grid indices given by `at`. The search for the
// best place needs the value only (`moment` false leaves the moment 0).
template <class Index>
Share footprint(const Grid& g, const Vec& Y, int n, float divisor, Index at, bool moment) {
    float S = 0, SX = 0;
    for (int i = 0; i < n; ++i) {
        const int32_t k = at(i);
        S = S + Y(k);
        if (moment) SX = SX + g.EFY(k) * Y(k);
    }
    return {S / divisor, SX / divisor};
}

// The crawler with its first track starting at index b: both tracks point by point.
Share crawler(const Grid& g, const Vec& Y, int32_t b, bool moment = true) {
    return footprint(g, Y, 2 * kTrackPoints, kTrackPoints,
                     [b](int i) { return b + i / 2 + (i % 2 == 0 ? kTrackStart : 0); }, moment);
}

Share trailer(const Grid& g, const Vec& Y, int32_t b, bool moment = true) {
    return footprint(g, Y, kTrailerWheels, kTrailerWheels, [b](int i) { return b + kTrailerStep * i; }, moment);
}

Share special(const Grid& g, const Loads& loads, const Vec& Y, int32_t b, bool moment = true) {
    return footprint(g, Y, loads.NWH, static_cast<float>(loads.NWH),
                     [&loads, b](int i) { return b + loads.IWH.at(static_cast<std::size_t>(i)); }, moment);
}

// The best start index within KFIRST..KLAST: the leftmost of the largest positive values; 0
// when no start gives a positive value or the load does not fit. value(b, moment) is the
// footprint at b, its moment taken only for the start found.
template <class Value>
VehiclePlacing search(const Grid& g, Value value) {
    VehiclePlacing p;
    for (int32_t b = g.KFIRST; b <= g.KLAST; ++b) {
        const float V = value(b, false).F;
        if (V > p.S) p.S = V, p.POS = b;
    }
    if (p.POS != 0) p.SX = value(p.POS, true).M;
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
    if (crawler_class(loads.LD2)) return search(g, [&](int32_t b, bool moment) { return crawler(g, Y, b, moment); });
    return search(g, [&](int32_t b, bool moment) { return trailer(g, Y, b, moment); });
}

Share EYG(const Grid& g, const Loads& loads, const Vec& Y, int32_t POS) {
    if (POS == 0 || loads.LD2 == 0) return {};
    return loads.LD2 == 50 ? crawler(g, Y, POS) : trailer(g, Y, POS);
}

Share GMM(const Grid& g, const Loads& loads, const Vec& Y, float XC) {
    if (loads.LD2 == 50) {
        // The first track from XC - 1.6 m, the second 2.5 m further.
        return crawler(g, Y, static_cast<int32_t>((XC + g.X0 - 1.5999f) / g.DX + 1.0f));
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
    return search(g, [&](int32_t b, bool moment) { return special(g, loads, Y, b, moment); });
}

Share EYTG(const Grid& g, const Loads& loads, const Vec& Y, int32_t POS) {
    if (loads.LD3 == 0 || POS == 0) return {};
    return special(g, loads, Y, POS);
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
