// Loads that stand each on their own torque line along the girder: the vehicle lanes of a
// section's torques and every load of a pier top's torques, each placed on the line of its own
// position across the deck.
#include <array>
#include <map>
#include <set>
#include <tuple>
#include <vector>
#include "outside/live_loading/run_data.h"

namespace wul::detail {

// Groups of loads across the deck, each load of a group standing on its own line.
using Groups = std::vector<std::vector<engine::Placing>>;

void add_positions(const Groups& groups, std::set<float>& positions) {
    for (const auto& group : groups)
        for (const engine::Placing& p : group) positions.insert(p.e);
}

// The groups of the largest and of the least value, value(group, sign) for the largest (sign 1)
// and the least (−1); the first of equal values kept. There is at least one group.
template <class Value>
std::array<std::size_t, 2> extreme_groups(const Groups& groups, Value value) {
    std::array<std::size_t, 2> at{};
    std::array<float, 2> best{value(groups[0], 1), value(groups[0], -1)};
    for (std::size_t k = 1; k < groups.size(); ++k) {
        if (const float v = value(groups[k], 1); v > best[0]) best[0] = v, at[0] = k;
        if (const float v = value(groups[k], -1); v < best[1]) best[1] = v, at[1] = k;
    }
    return at;
}

// A torque line P + e·T of two lines of a set, at the stations of the longer one: a line that
// jumps at its own section holds that station twice, and the other takes its one value there
// on both sides.
Line torque_line(const Line& P, const Line& T, float e) {
    Line l = P.Y.size() >= T.Y.size() ? P : T;
    const auto at_stations = [&](const Line& line) {
        Floats y = line.Y;
        if (y.size() < l.Y.size()) y.insert(y.begin() + line.IBRK, y[z(line.IBRK - 1)]);
        return y;
    };
    const Floats p = at_stations(P), t = at_stations(T);
    for (std::size_t n = 0; n < l.Y.size(); ++n) l.Y[n] = p[n] + e * t[n];
    return l;
}

// Loads that stand each on its own torque line P + x·T (lines P and T of the placer's set) at
// the positions x across the deck: the line of each position is added to the lines to place by,
// and a load placed on it for its largest (sign 1) or least (−1) value gives its effects on the
// lines of the set, each placing worked out once. `shear`: the lines are those of a reaction,
// loaded with the shear intensities.
class OwnLines {
public:
    OwnLines(Placer& placer, const std::vector<Line>& lines, int P, int T, const std::set<float>& positions, bool shear)
        : placer_(placer), shear_(shear) {
        std::vector<Line> added;
        for (float x : positions) added.push_back(torque_line(lines[z(P)], lines[z(T)], x));
        if (added.empty()) return;
        int at = placer.add_governing_lines(added);
        for (float x : positions) line_at_[x] = at++;
    }
    const Floats& effects(Load load, float x, int sign) {
        const auto key = std::tuple{static_cast<int>(load), x, sign};
        auto found = placed_.find(key);
        if (found == placed_.end())
            found = placed_.emplace(key, placer_.place(load, {line_at_.at(x), sign, shear_}).effect).first;
        return found->second;
    }

private:
    Placer& placer_;
    bool shear_;
    std::map<float, int> line_at_;
    std::map<std::tuple<int, float, int>, Floats> placed_;
};

// The lanes of a group, each placed on its own line for its largest (sign 1) or least (−1)
// torque, with the section values of its placing on the lines `columns` of the set (moment,
// shear and torque, each P and T).
engine::Lanes placed_lanes(OwnLines& own, const std::vector<engine::Placing>& group, int sign,
                           const std::array<int, 6>& columns) {
    engine::Lanes lanes;
    for (const engine::Placing& p : group) {
        const Floats& e = own.effects(kVehicle, p.e, sign);
        engine::Lane& l = lanes.emplace_back();
        l.e = p.e, l.factor = p.factor;
        for (std::size_t c = 0; c < 6; ++c) l.C[c] = e[z(columns[c])];
    }
    return lanes;
}

// The vehicle lanes of a section's largest and least torque on the carriageway from −BSC1 to
// BSC2: each lane of each group of engine::lane_groups placed along the girder on its own
// torque line (the lines columns[4] and columns[5] of the set, TZP + e·TZT), JTG D60-2004 4.3.1,
// the group's torque the sum of its lanes' with their reduction; the groups of the largest and
// the least torque, the first of equal values kept.
engine::LaneExtremes section_lanes(const Data& d, Placer& placer, const std::vector<Line>& lines,
                                   const std::array<int, 6>& columns, float BSC1, float BSC2) {
    if (d.g.LD1 == 0) return {};
    const Groups groups = engine::lane_groups(d.g.KQI, BSC1, BSC2, d.code_edition);
    if (groups.empty()) return {};
    std::set<float> positions;
    add_positions(groups, positions);
    OwnLines own(placer, lines, columns[4], columns[5], positions, false);
    const auto at = extreme_groups(groups, [&](const auto& group, int sign) {
        return engine::lanes_sum(placed_lanes(own, group, sign, columns), 5);
    });
    return {placed_lanes(own, groups[at[0]], 1, columns), placed_lanes(own, groups[at[1]], -1, columns)};
}

// The placings across the deck that a load chooses from at a section of the carriageway
// from −BSC1 to BSC2 (none for a load the project does not have).
std::vector<engine::Placing> placings_of(const Data& d, Load load, float BSC1, float BSC2) {
    switch (load) {
    case kVehicle: return d.g.LD1 == 0 ? std::vector<engine::Placing>{} : engine::vehicle_placings(d.g.KQI, BSC1, BSC2, d.code_edition);
    case kTrailer: return engine::trailer_placings(d.g.LD2, BSC1, BSC2);
    case kSpecial:
        return d.g.LD3 == 0 || d.wheel_span <= 0 ? std::vector<engine::Placing>{}
                                                 : engine::special_placings(d.g.LD3, d.wheel_span, BSC1, BSC2);
    case kCrowd: return d.g.QREN == 0 ? std::vector<engine::Placing>{} : engine::crowd_placings(d.DL, d.DR, BSC1, BSC2);
    }
    return {};
}

// The pier values VS, TZ, MS, QZ of a load placed along the girder with the effects e on the
// eight pier lines and across the deck at p.
PierRow pier_row(const Floats& e, const engine::Placing& p) {
    static const int column[4] = {0, 4, 2, 6};  // VS, TZ, MS, QZ: the P line of each
    PierRow row{};
    for (int c = 0; c < 4; ++c) row[z(c)] = p.factor * (e[z(column[c])] + e[z(column[c] + 1)] * p.e);
    return row;
}

// The placings across the deck of a load for the torques of a pier top, each a group of loads
// that stand each on its own torque line: the vehicle lanes of engine::lane_groups, a trailer,
// special vehicle or crowd as one load at each of its placings.
Groups torque_groups(const Data& d, Load load, float BSC1, float BSC2) {
    if (load == kVehicle) return d.g.LD1 == 0 ? Groups{} : engine::lane_groups(d.g.KQI, BSC1, BSC2, d.code_edition);
    Groups groups;
    for (const engine::Placing& p : placings_of(d, load, BSC1, BSC2)) groups.push_back({p});
    return groups;
}

// The rows of the largest and the least torque of each load: the torque of a load at
// eccentricity x is TSP + x·TST, so each load of a group across the deck (each vehicle lane at
// its own position, JTG D60-2004 4.3.1) is placed along the girder on its own line, with the
// shear intensities of a reaction, and the group's row is the sum of its loads' rows times their
// factors (the lane reduction of the group); the group of the largest (least) torque over all of
// them is taken, the first of equal values kept. On a deck that is its own mirror image the least
// is then the largest turned over. The placer holds the eight pier lines; the torque lines are
// added to them as lines to place by, and a placing gives its effects on the pier lines.
void torque_rows(const Data& d, Placer& placer, const std::vector<Line>& lines, float BSC1, float BSC2, Loaded& r) {
    std::array<Groups, 4> groups;
    std::set<float> positions;
    for (int load = 0; load < 4; ++load) {
        groups[z(load)] = torque_groups(d, static_cast<Load>(load), BSC1, BSC2);
        add_positions(groups[z(load)], positions);
    }
    OwnLines own(placer, lines, 4, 5, positions, true);
    for (int load = 0; load < 4; ++load) {
        const auto group_row = [&](const std::vector<engine::Placing>& group, int sign) {
            PierRow row{};
            for (const engine::Placing& p : group) {
                const PierRow one = pier_row(own.effects(static_cast<Load>(load), p.e, sign), p);
                for (std::size_t c = 0; c < row.size(); ++c) row[c] += one[c];
            }
            return row;
        };
        const Groups& g = groups[z(load)];
        if (g.empty()) continue;
        const auto at = extreme_groups(g, [&](const auto& group, int sign) { return group_row(group, sign)[1]; });
        r.torque[z(load)] = {group_row(g[at[0]], 1), group_row(g[at[1]], -1)};
    }
}

}  // namespace wul::detail
