// The bearings that the stage analysis holds in its last stage, found from the stage file
// .0P5 as the grillage pass files them and as the stage analysis installs and removes them;
// and the shares of a support's vertical force and moment that its bearings take.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engines/prestress/prestress.h"
#include "engines/shared/general_data.h"
#include "outside/live_loading/live_loading.h"
#include "runtime/fortran/io.h"

namespace wul {

namespace {

std::size_t z(int i) { return static_cast<std::size_t>(i); }

// A pier block as the grillage pass files it: the pier as first entered and every support
// point it has had in any stage.
struct Block {
    int32_t I0P = 0;
    float E0P = 0;
    std::vector<StageSupport> rows;
};

// The exchange sort of the grillage pass: entry j changes places with entry i (j after i) when
// it comes first.
template <class T, class First>
void exchange_sort(std::vector<T>& v, First first) {
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j)
            if (first(v[j], v[i])) std::swap(v[i], v[j]);
}

// Files the piers of one stage: a pier entered for the first time opens a block with all its
// support points; a pier that comes again adds to its block (the last one at its section
// within 0.03 m, else the first block) the points it lacks (section, within 0.02 m). Blocks
// are kept in order of section and eccentricity, their rows likewise.
void file_stage(std::vector<Block>& blocks, const Stage& stage) {
    for (const StagePier& p : stage) {
        Block* block = nullptr;
        if (p.KPILE == 1) {
            blocks.push_back({p.I0P, p.E0P, p.supports});
            continue;
        }
        if (p.KPILE != 2) continue;
        for (auto b = blocks.rbegin(); b != blocks.rend() && !block; ++b)
            if (b->I0P == p.I0P && std::fabs(p.E0P - b->E0P) < 0.03f) block = &*b;
        if (!block && !blocks.empty()) block = &blocks.front();
        if (!block) continue;
        for (const StageSupport& s : p.supports)
            if (std::none_of(block->rows.begin(), block->rows.end(), [&](const StageSupport& r) {
                    return r.section == s.section && std::fabs(s.EY - r.EY) < 0.02f;
                }))
                block->rows.push_back(s);
    }
    exchange_sort(blocks, [](const Block& a, const Block& b) {
        return a.I0P < b.I0P || (a.I0P == b.I0P && a.E0P < b.E0P);
    });
    for (Block& b : blocks)
        exchange_sort(b.rows, [](const StageSupport& a, const StageSupport& b) {
            return a.section < b.section || (a.section == b.section && a.EY < b.EY);
        });
}

// A grillage node: its section and its place on that section's cross beam (0 the node of
// girder line 1).
using Node = std::pair<int32_t, int32_t>;

// The node of every support of the table: on a girder line when it stands within 0.01 m of
// one (a support beyond the outer lines stands on the outer line), else a node of its own
// between the two girder lines, numbered after the girder line on its left in table order.
std::vector<Node> support_nodes(const std::vector<Bearing>& table, const std::vector<std::vector<float>>& offsets) {
    struct Place {
        int GL = 1, GR = 1;
    };
    std::vector<Place> place(table.size());
    for (std::size_t k = 0; k < table.size(); ++k) {
        const std::vector<float>& D = offsets.at(z(table[k].section - 1));
        const int NG = static_cast<int>(D.size());
        const float E = std::clamp(table[k].ecc, D.front(), D.back());
        Place& p = place[k];
        bool placed = false;
        for (int l = 1; l <= NG && !placed; ++l)
            if (std::fabs(E - D[z(l - 1)]) < 0.01f) p.GL = p.GR = l, placed = true;
        for (int j = 2; j <= NG && !placed; ++j)
            if ((j == 2 && D[1] > E) || (j == NG && D[z(NG - 2)] < E) || (D[z(j - 2)] < E && E < D[z(j - 1)]))
                p.GL = j - 1, p.GR = j, placed = true;
    }
    std::vector<Node> nodes(table.size());
    std::vector<bool> done(table.size(), false);
    for (std::size_t k0 = 0; k0 < table.size(); ++k0) {
        if (done[k0]) continue;
        const int32_t section = table[k0].section;
        const int NG = static_cast<int>(offsets.at(z(section - 1)).size());
        // The place of each girder line's node on the cross beam: after the nodes of the
        // supports between it and the line before.
        std::vector<int32_t> NL(z(NG), 0);
        for (int m = 2; m <= NG; ++m) {
            int32_t u = 0;
            for (std::size_t k = 0; k < table.size(); ++k)
                u += table[k].section == section && place[k].GL == m - 1 && place[k].GR == m;
            NL[z(m - 1)] = NL[z(m - 2)] + u + 1;
        }
        int32_t c = 0, pl = 0, pr = 0;
        for (std::size_t k = k0; k < table.size(); ++k) {
            if (table[k].section != section) continue;
            done[k] = true;
            const Place& p = place[k];
            if (p.GL == p.GR) {
                nodes[k] = {section, NL[z(p.GL - 1)]};
                continue;
            }
            c = p.GL == pl || p.GR == pr ? c + 1 : 1;
            nodes[k] = {section, NL[z(p.GL - 1)] + c};
            pl = p.GL, pr = p.GR;
        }
    }
    return nodes;
}

// The table row of a support point as the stage analysis looks it up: in the first block at
// the pier's section within 0.1 m of its eccentricity that holds the point (section, within
// 0.01 m).
std::optional<std::size_t> table_row(const std::vector<Block>& blocks, const StagePier& p, const StageSupport& s) {
    std::size_t row = 0;
    for (const Block& b : blocks) {
        if (b.I0P == p.I0P && std::fabs(b.E0P - p.E0P) < 0.1f)
            for (std::size_t j = 0; j < b.rows.size(); ++j)
                if (b.rows[j].section == s.section && std::fabs(b.rows[j].EY - s.EY) < 0.01f) return row + j;
        row += b.rows.size();
    }
    return std::nullopt;
}

}  // namespace

std::vector<Stage> read_stage_piers(int unit, const std::string& file) {
    ftn::open(unit, file, ftn::Status::Old);
    engine::skip(unit);
    int32_t NSTAGE = 0;
    ftn::read_list(unit, NSTAGE);
    std::vector<Stage> stages(z(std::max(NSTAGE, 0)));
    for (Stage& stage : stages) {
        ftn::scan_key(unit, 21, "#########  计算时段  ");
        engine::skip(unit);
        int32_t piers = 0;
        ftn::read_list(unit, piers);
        for (int32_t i = 0; i < piers; ++i) {
            prestress::StagePier p;
            prestress::read_stage_pier(unit, p);
            StagePier& q = stage.emplace_back();
            q.I0P = p.I0P, q.E0P = p.E0P, q.KPILE = p.KPILE, q.NREM = p.NREM;
            for (int32_t j = 1; j <= p.NSUP; ++j) q.supports.push_back({p.section(j), p.EY(j)});
        }
    }
    ftn::close(unit);
    return stages;
}

LastStage last_stage_bearings(const std::vector<Stage>& stages, const std::vector<std::vector<float>>& offsets) {
    std::vector<Block> blocks;
    for (const Stage& stage : stages) file_stage(blocks, stage);
    std::vector<Bearing> table;
    for (const Block& b : blocks)
        for (const StageSupport& s : b.rows) table.push_back({s.section, b.E0P + s.EY});
    const std::vector<Node> nodes = support_nodes(table, offsets);

    // The nodes present, stage by stage: those a stage removes leave, those it keeps join.
    std::vector<Node> present;
    for (const Stage& stage : stages) {
        std::vector<Node> kept, removed;
        for (const StagePier& p : stage)
            for (std::size_t j = 0; j < p.supports.size(); ++j)
                if (const auto row = table_row(blocks, p, p.supports[j]))
                    (j + z(p.NREM) >= p.supports.size() ? removed : kept).push_back(nodes[*row]);
        for (const Node& n : removed)
            if (auto at = std::find(present.begin(), present.end(), n); at != present.end()) present.erase(at);
        for (const Node& n : kept)
            if (std::find(present.begin(), present.end(), n) == present.end()) present.push_back(n);
    }
    LastStage last;
    last.count = static_cast<int32_t>(present.size());
    for (std::size_t k = 0; k < table.size(); ++k)
        if (std::find(present.begin(), present.end(), nodes[k]) != present.end()) last.bearings.push_back(table[k]);
    return last;
}

std::vector<Share> rigid_cap(const std::vector<float>& a) {
    const float n = static_cast<float>(a.size());
    float mean = 0, sum2 = 0;
    for (float x : a) mean += x / n;
    for (float x : a) sum2 += (x - mean) * (x - mean);
    std::vector<Share> shares;
    for (float x : a) {
        const float lever = sum2 > 0 ? (x - mean) / sum2 : 0.0f;
        shares.push_back({1 / n - mean * lever, lever});
    }
    return shares;
}

std::array<float, 2> bearing_reaction(Load load, const engine::GeneralData& g, float wheel_span, float PA, float PB,
                                      const std::vector<std::vector<float>>& placings, Share share, float BSC1,
                                      float BSC2) {
    std::array<float, 2> r{};
    bool first = true;
    for (const std::vector<float>& e : placings) {
        const AcrossPair a = across(load, g, wheel_span, PA, PB, share.V * e[0] + share.T * e[4],
                                    share.V * e[1] + share.T * e[5], BSC1, BSC2);
        r = {first ? a.max : std::max(r[0], a.max), first ? a.min : std::min(r[1], a.min)};
        first = false;
    }
    return r;
}

}  // namespace wul
