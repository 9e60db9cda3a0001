// The loads of wul placed along the girder on the influence lines of every computing section,
// pier, support and support or mid-span section, and across the deck for the pier rows.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "outside/live_loading/run_data.h"

namespace wul::detail {

Line node_line(const Data& d, const Floats& Y, int IBRK) {
    Line l;
    l.X = d.X, l.Y = Y, l.IBRK = IBRK;
    return l;
}

// A line of M+2 ordinates: the section's node holds the values left and right of it.
Line split_line(const Data& d, const Floats& Y, int node) {
    Line l;
    l.X = d.X;
    l.X.insert(l.X.begin() + node, d.X[z(node - 1)]);
    l.Y = Y, l.IBRK = node;
    return l;
}

Loaded load_all(Placer& placer, const std::vector<Line>& lines, const std::vector<Arrangement>& arrangements) {
    placer.set_lines(lines);
    Loaded r;
    for (int load = 0; load < 4; ++load)
        for (std::size_t j = 0; j < arrangements.size(); ++j) {
            const Placed p = placer.place(static_cast<Load>(load), arrangements[j]);
            r.block[z(load)].push_back(p.effect);
            if (j == 1) r.F[z(load)][0] = p.concentrated;
            if (j == 4) r.F[z(load)][1] = p.concentrated;
        }
    return r;
}

// The arrangements of a section on its six lines (moment, shear and torque lines, each pair P
// and T): the largest and the least moment, shear and torque.
const std::vector<Arrangement> kSectionArrangements = {{0, 1, false}, {2, 1, true}, {5, 1, false},
                                                       {0, -1, false, true}, {2, -1, true}, {5, -1, false}};

// The lines of a section, each loaded for the largest and the least moment, shear and torque;
// for an open deck (`st_venant`) also the section on its St Venant lines, which differ from
// the section's own in the torque lines alone. Its moment and shear arrangements are then the
// same placings, so the two St Venant lines are added to the set and the loads are placed
// anew only on the St Venant torque line; the two blocks are taken apart afterwards.
std::pair<Loaded, Loaded> load_section(const Data& d, Placer& placer, int I, bool st_venant) {
    const int node = d.INF1[z(I)];
    const auto& y = d.section_lines[z(I)];
    std::vector<Line> lines{node_line(d, y[0], node), node_line(d, y[1], node), split_line(d, y[2], node),
                            node_line(d, y[3], node), node_line(d, y[4], node), split_line(d, y[5], node)};
    if (!st_venant) {
        Loaded own = load_all(placer, lines, kSectionArrangements);
        own.lanes = section_lanes(d, placer, lines, {0, 1, 2, 3, 4, 5}, d.bsc1(node), d.bsc2(node));
        return {std::move(own), {}};
    }
    const auto& v = d.st_venant_lines[z(I)];
    lines.push_back(node_line(d, v[0], node)), lines.push_back(node_line(d, v[1], node));
    // The section's arrangements, then the St Venant torque line's: lines 6 and 7 of the set
    // stand in the St Venant block where lines 4 and 5 stand in the section's.
    std::vector<Arrangement> arrangements = kSectionArrangements;
    arrangements.push_back({7, 1, false}), arrangements.push_back({7, -1, false});
    const Loaded both = load_all(placer, lines, arrangements);
    const auto columns = [](const Floats& e, std::initializer_list<int> of) {
        Floats out;
        for (int l : of) out.push_back(e[z(l)]);
        return out;
    };
    Loaded own, st;
    own.F = st.F = both.F;
    for (int load = 0; load < 4; ++load) {
        const Block& b = both.block[z(load)];
        for (std::size_t j = 0; j < kSectionArrangements.size(); ++j) {
            own.block[z(load)].push_back(columns(b[j], {0, 1, 2, 3, 4, 5}));
            // The torque arrangements (2 and 5) from the St Venant torque line's placings.
            const std::size_t from = j == 2 ? 6 : j == 5 ? 7 : j;
            st.block[z(load)].push_back(columns(b[from], {0, 1, 2, 3, 6, 7}));
        }
    }
    own.lanes = section_lanes(d, placer, lines, {0, 1, 2, 3, 4, 5}, d.bsc1(node), d.bsc2(node));
    st.lanes = section_lanes(d, placer, lines, {0, 1, 2, 3, 6, 7}, d.bsc1(node), d.bsc2(node));
    return {std::move(own), std::move(st)};
}

// The eight pier lines of a set of supports (their sum), loaded for VS, TZ and MS; for a pier
// (`torques`) also the rows of its largest and least torque across the carriageway from −BSC1
// to BSC2. `alone`, where given, takes the loads before the torque rows are added: those of the
// one support of a pier that has one, which the supports' own block repeats.
Loaded load_supports(const Data& d, Placer& placer, const Ints& supports, bool torques = false,
                     std::optional<Loaded>* alone = nullptr) {
    std::vector<Line> lines;
    const int node = d.isup_2[z(supports.front() - 1)];
    for (int l = 0; l < 8; ++l) {
        Floats sum(z(d.g.M + 1), 0.0f);
        for (int s : supports)
            for (std::size_t n = 0; n < sum.size(); ++n) sum[n] += d.support_lines[z(s - 1)][z(l)][n];
        lines.push_back(node_line(d, sum, node));
    }
    Loaded r = load_all(placer, lines,
                        {{0, 1, true}, {5, 1, false}, {2, 1, false}, {0, -1, true}, {5, -1, false}, {2, -1, false}});
    if (alone) *alone = r;
    if (torques) torque_rows(d, placer, lines, d.bsc1(node), d.bsc2(node), r);
    return r;
}

Loaded load_deflection(const Data& d, Placer& placer, int i) {
    const int node = d.MIDISUP_2[z(i)];
    std::vector<Line> lines;
    for (const Floats& y : d.deflection_lines[z(i)]) lines.push_back(node_line(d, y, node));
    // The live-load deflections are checked without the vehicle's impact.
    return load_all(placer, lines, {{0, 1, false, false, true}, {3, 1, false, false, true}, {3, -1, false, false, true}});
}

Rows pier_rows(const Data& d, Load load, const Loaded& pier, float BSC1, float BSC2) {
    const Block& b = pier.block[z(load)];
    // Row: arrangement, quantity placed for (0 VS, 1 TZ, 2 MS), largest or least.
    struct Row {
        int arrangement, quantity;
        bool largest;
    };
    static const Row rows[8] = {{0, 0, true},  {0, 1, true},  {1, 1, true},  {2, 2, true},
                                {3, 0, false}, {3, 1, false}, {4, 1, false}, {5, 2, false}};
    static const int column[4] = {0, 4, 2, 6};  // VS, TZ, MS, QZ: the P line of each
    Rows out{};
    for (int r = 0; r < 8; ++r) {
        const Floats& e = b[z(rows[r].arrangement)];
        const int q = column[rows[r].quantity];
        const AcrossPair a =
            across(load, d.g, d.wheel_span, d.DL, d.DR, e[z(q)], e[z(q + 1)], BSC1, BSC2, d.code_edition);
        const Across& at = rows[r].largest ? a.at_max : a.at_min;
        for (int c = 0; c < 4; ++c) out[z(r)][z(c)] = at.of(e[z(column[c])], e[z(column[c] + 1)]);
    }
    out[2] = pier.torque[z(load)][0];
    out[6] = pier.torque[z(load)][1];
    return out;
}

Results place_everything(const Data& d) {
    Placer placer(d.g, d.g.LD3 == 1 ? &d.special : nullptr, d.X.back(), largest_span(d), d.impact);
    Results r;
    for (int I = 0; I < d.NI; ++I) {
        auto [own, st_venant] = load_section(d, placer, I, d.open_deck);
        r.sections.push_back(std::move(own));
        if (d.open_deck) r.st_venant_sections.push_back(std::move(st_venant));
    }
    // A support that is the only one of its pier is loaded once, for both.
    std::vector<std::optional<Loaded>> alone(z(d.g.NS_2));
    for (int u = 1; u <= d.g.NS; ++u) {
        Ints supports;
        for (int s = 1; s <= d.g.NS_2; ++s)
            if (d.isup_1[z(s - 1)] == u) supports.push_back(s);
        if (supports.empty()) engine::refuse("墩台 " + std::to_string(u) + " 没有对应的程序墩台");
        r.piers.push_back(load_supports(d, placer, supports, true,
                                        supports.size() == 1 ? &alone[z(supports.front() - 1)] : nullptr));
    }
    for (int s = 1; s <= d.g.NS_2; ++s)
        r.supports.push_back(alone[z(s - 1)] ? std::move(*alone[z(s - 1)]) : load_supports(d, placer, {s}));
    for (int i = 0; i < d.listed(); ++i) r.deflections.push_back(load_deflection(d, placer, i));
    return r;
}

}  // namespace wul::detail
