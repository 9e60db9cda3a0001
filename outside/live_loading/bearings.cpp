// The bearings that the stage analysis holds in its last stage, found from the stage file
// .0P5 as the grillage pass files them and as the stage analysis installs and removes them;
// and the shares of a support's vertical force and moment that its bearings take.
#include <algorithm>
#include <string>

#include "engines/prestress/bearings.h"
#include "engines/prestress/prestress.h"
#include "engines/shared/general_data.h"
#include "outside/live_loading/live_loading.h"
#include "runtime/fortran/io.h"

namespace wul {

std::vector<Stage> read_stage_piers(int unit, const std::string& file, int32_t last_node) {
    ftn::open(unit, file, ftn::Status::Old);
    engine::skip(unit);
    int32_t NSTAGE = 0;
    ftn::read_list(unit, NSTAGE);
    std::vector<Stage> stages(static_cast<std::size_t>(std::max(NSTAGE, 0)));
    for (Stage& stage : stages) {
        ftn::scan_key(unit, 21, "#########  计算时段  ");
        engine::skip(unit);
        int32_t piers = 0;
        ftn::read_list(unit, piers);
        for (int32_t i = 0; i < piers; ++i) {
            prestress::StagePier p;
            prestress::read_stage_pier(unit, last_node, p);
            stage.push_back(prestress::pier_entry(p));
        }
    }
    ftn::close(unit);
    return stages;
}

LastStage last_stage_bearings(const std::vector<Stage>& stages, const std::vector<std::vector<float>>& lines,
                              const std::vector<float>& XCC) {
    // The pier blocks and the support table as the grillage pass files them, each support on
    // its node of the grid.
    std::vector<prestress::PierBlock> blocks;
    for (std::size_t s = 0; s < stages.size(); ++s) prestress::file_stage(blocks, stages[s], static_cast<int32_t>(s));
    std::vector<Bearing> table;
    std::vector<prestress::SupportAt> supports;
    for (const prestress::PierBlock& b : blocks)
        for (const prestress::FiledPoint& f : b.points) {
            const float ecc = b.E0P + f.point.EY;
            const std::size_t i = static_cast<std::size_t>(f.point.section - 1);
            table.push_back({f.point.section, ecc});
            supports.push_back({f.point.section, lines.at(i), ecc - XCC.at(i)});
        }
    const std::vector<prestress::Place> places = prestress::place_supports(supports);
    std::vector<prestress::PlacedSupport> placed;
    for (std::size_t k = 0; k < places.size(); ++k) placed.push_back({supports[k].section, places[k]});
    const int32_t NG = lines.empty() ? 0 : static_cast<int32_t>(lines.front().size());
    const prestress::GridNodes grid = prestress::number_nodes(placed, static_cast<int32_t>(lines.size()), NG);
    std::vector<std::size_t> first_row(blocks.size(), 0);
    for (std::size_t b = 1; b < blocks.size(); ++b) first_row[b] = first_row[b - 1] + blocks[b - 1].points.size();

    // The nodes present, stage by stage, as the stage analysis installs and removes them.
    std::vector<int32_t> present;
    for (const Stage& stage : stages) {
        std::vector<int32_t> installed, removed;
        for (const PierEntry& p : stage)
            for (std::size_t j = 0; j < p.supports.size(); ++j)
                if (const auto at = prestress::find_point(blocks, p.I0P, p.E0P, p.supports[j]))
                    (j + static_cast<std::size_t>(p.NREM) >= p.supports.size() ? removed : installed)
                        .push_back(grid.node[first_row[at->block] + at->point]);
        prestress::install_and_remove(present, installed, removed);
    }
    LastStage last;
    last.count = static_cast<int32_t>(present.size());
    for (std::size_t k = 0; k < table.size(); ++k)
        if (std::binary_search(present.begin(), present.end(), grid.node[k])) last.bearings.push_back(table[k]);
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
                                      float BSC2, int32_t code_edition) {
    std::array<float, 2> r{};
    bool first = true;
    for (const std::vector<float>& e : placings) {
        const AcrossPair a = across(load, g, wheel_span, PA, PB, share.V * e[0] + share.T * e[4],
                                    share.V * e[1] + share.T * e[5], BSC1, BSC2, code_edition);
        r = {first ? a.max : std::max(r[0], a.max), first ? a.min : std::min(r[1], a.min)};
        first = false;
    }
    return r;
}

}  // namespace wul
